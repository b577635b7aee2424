#include "app/widgets/SharedPrinter.h"

#include "platform/Installed.h"

namespace kesto {

namespace {
Installed<QPrinter> g_printer{"shared printer"};
}  // namespace

QPrinter& SharedPrinter() { return g_printer.Get(); }
bool HasSharedPrinter() { return g_printer.Has(); }
QPrinter* SetSharedPrinter(QPrinter* p) { return g_printer.Set(p); }

}  // namespace kesto
