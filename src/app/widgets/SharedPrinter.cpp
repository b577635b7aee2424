#include "app/widgets/SharedPrinter.h"

namespace kesto {

namespace {
QPrinter* g_printer = nullptr;
}

QPrinter* SharedPrinter() { return g_printer; }

QPrinter* SetSharedPrinter(QPrinter* printer) {
    QPrinter* previous = g_printer;
    g_printer = printer;
    return previous;
}

}  // namespace kesto
