#pragma once

namespace kesto {
// The program entry: builds everything in its fixed order, runs the message
// loop and tears everything down. Always returns 0.
int RunProgram(int argc, char** argv);
}  // namespace kesto
