#pragma once
// The one printer of the program: printer set-up, the report window and every
// printout use it. The program's owner makes it and installs it for the run.

#include <QString>
#include <functional>

class QPrinter;

namespace kesto {

QPrinter& SharedPrinter();
bool HasSharedPrinter();
// Installs `p` (not owned) and returns the previous one.
QPrinter* SetSharedPrinter(QPrinter* p);

// The shared printer when it can print; nullptr when none is installed or it
// is Qt's stand-in without a printer (PDF output to no file).
QPrinter* UsableSharedPrinter();
// Asks for a PDF file (dialog caption `title`) and runs `print` on a PDF
// printer writing it, in the shared printer's page layout when there is one.
// False when the user chose no file.
bool PrintToPdfFile(const QString& title, const std::function<void(QPrinter&)>& print);

}  // namespace kesto
