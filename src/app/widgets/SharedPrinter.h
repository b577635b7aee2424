#pragma once
// The one printer of the program: the main window owns it; Printer Setup
// changes it and every report prints on it.

class QPrinter;

namespace kesto {

// The printer in use, or nullptr while no main window holds one.
QPrinter* SharedPrinter();
// Installs `printer` (not owned; nullptr removes it) and returns the previous one.
QPrinter* SetSharedPrinter(QPrinter* printer);

}  // namespace kesto
