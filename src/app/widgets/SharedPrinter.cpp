#include "app/widgets/SharedPrinter.h"

#include <cassert>

namespace kesto {

namespace {
QPrinter* g_printer = nullptr;
}  // namespace

QPrinter& SharedPrinter() {
    assert(g_printer && "no printer installed");
    return *g_printer;
}

bool HasSharedPrinter() { return g_printer != nullptr; }

QPrinter* SetSharedPrinter(QPrinter* p) {
    QPrinter* prev = g_printer;
    g_printer = p;
    return prev;
}

}  // namespace kesto
