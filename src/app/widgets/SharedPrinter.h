#pragma once
// The one printer of the program: printer set-up, the report window and every
// printout use it. The program's owner makes it and installs it for the run.

class QPrinter;

namespace kesto {

QPrinter& SharedPrinter();
bool HasSharedPrinter();
// Installs `p` (not owned) and returns the previous one.
QPrinter* SetSharedPrinter(QPrinter* p);

}  // namespace kesto
