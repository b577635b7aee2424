#include <gtest/gtest.h>

#include "platform/UserDialogs.h"

using namespace kesto;

// The forms give file filters as "Label|*.a;*.b" pairs; Qt's file dialog
// filters only by the patterns inside the parentheses of "Label (*.a *.b)".
TEST(QtFileFilter, PipePairsBecomeQtFilters) {
    const struct {
        const char* pipe;
        const char* qt;
    } cases[] = {
        {"Database files (*.mdb)|*.mdb", "Database files (*.mdb)"},
        {"Database update files (*.log,*.txt)|*.log;*.txt", "Database update files (*.log *.txt)"},
        {"Kesto projects (*.kpr)|*.kpr", "Kesto projects (*.kpr)"},
        {"Pictures|*.bmp;*.jpg;*.wmf", "Pictures (*.bmp *.jpg *.wmf)"},
        {"Text|*.txt|All files|*.*", "Text (*.txt);;All files (*.*)"},
        {"Excel (*.xls)|*.xls; *.xlsx", "Excel (*.xls *.xlsx)"},
        {"*.txt", "*.txt"},  // already a plain pattern
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QtFileFilter(QString::fromUtf8(c.pipe)), QString::fromUtf8(c.qt)) << c.pipe;
}
