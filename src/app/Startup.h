#pragma once

namespace kesto {

struct AppState;

// The four forms that live for the whole run (main window, designer, report
// window, profile picker), created in that order.
void CreateStartupForms(AppState& state);
// Destroys them and the splash, in reverse order of creation.
void DestroyStartupForms();

// The program entry: builds everything in its fixed order, runs the message
// loop and tears everything down. Always returns 0.
int RunProgram(int argc, char** argv);
}  // namespace kesto
