/*
 * Types key sequences into CalculatorEngine and checks what its display reads along the way. Keys
 * turns the characters of a string into calls on the engine and collects the display at each "|",
 * so a case is one string and the list of texts expected. The state stays in the engine passed in,
 * so a test can go on typing or read the pending operator and accumulator afterwards.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "app/engine/CalculatorEngine.h"

using namespace kesto;

namespace {

// Runs keys as typed: digits, "+-*/", ".", "=", "s" square, "b" backspace,
// "n" change of sign, "c" clear; the display after each "|" is collected.
QStringList Keys(CalculatorEngine& e, const QString& keys) {
    QStringList shown;
    for (const QChar k : keys) {
        switch (k.unicode()) {
            case u' ': break;
            case u'|': shown << e.Display(); break;
            case u's': e.Square(); break;
            case u'b': e.Backspace(); break;
            case u'n': e.ChangeSign(); break;
            case u'c': e.Clear(); break;
            // Digits, operators, "." and "=" go to Key, which must accept them, so a mistyped
            // sequence fails here.
            default: EXPECT_TRUE(e.Key(k)) << qPrintable(QString(k));
        }
    }
    return shown;
}

}  // namespace

TEST(Calculator, KeySequences) {
    struct Case {
        const char* keys;
        QStringList shown;
    };
    // "2+3=|=|=|" repeats the last operation: 5, then 5 + 3 = 8, then 8 + 3 = 11. In "5nb|" the
    // backspace on "-5" gives "0", not a lone minus.
    const Case cases[] = {
        {"2+3=|=|=|", {"5", "8", "11"}},
        {"9-4=|=|", {"5", "1"}},
        {"1/0=|", {"Error"}},
        {"1/0=7|", {"7"}},
        {"2+3+|", {"5"}},
        {"5nb|", {"0"}},
        {"12b|", {"1"}},
        {"1.5b|", {"1."}},
        {"n|5n|n|", {"0", "-5", "5"}},
        {"1..5|", {"1.5"}},
        {".5|", {"0.5"}},
        {"007|", {"7"}},
        {"3s|", {"9"}},
        {"6*7=|", {"42"}},
        {"0.1+0.2=|", {"0.3"}},
        {"5+c|3=|", {"0", "3"}},
        {"8/2=|", {"4"}},
    };
    for (const Case& c : cases) {
        CalculatorEngine e;
        EXPECT_EQ(Keys(e, QString::fromLatin1(c.keys)), c.shown) << c.keys;
    }
}

TEST(Calculator, ErrorStopsOperatorsAndClearKeepsTheAccumulator) {
    CalculatorEngine e;
    Keys(e, "1/0=+");
    EXPECT_EQ(e.Display(), "Error") << "an operator after an error does nothing";
    CalculatorEngine f;
    // Typing "+" leaves 4 in the accumulator; Clear drops the operator but not that total.
    Keys(f, "4+");
    f.Clear();
    EXPECT_EQ(f.Display(), "0");
    EXPECT_EQ(f.PendingOperator(), 0);
    EXPECT_EQ(f.Accumulator(), 4.0);
}

// After "Error" the next key starts afresh: no pending operator, total or
// repeated operand of the failed calculation is used again.
TEST(Calculator, AfterAnErrorTheNextKeyStartsAfresh) {
    struct Case {
        const char* keys;
        QStringList shown;
    };
    const Case cases[] = {
        {"5+1/0=|3=|", {"Error", "3"}},  // not 5 + 3 nor 1 / 3
        {"9-2=|1/0=|4=|=|", {"7", "Error", "4", "4"}},
        {"2*0=|1/0=|n|", {"0", "Error", "Error"}},  // "+ / -" leaves "Error" alone
        {"1/0=|n5|", {"Error", "5"}},
        {"1/0=|.5+1=|", {"Error", "1.5"}},
    };
    for (const Case& c : cases) {
        CalculatorEngine e;
        EXPECT_EQ(Keys(e, QString::fromLatin1(c.keys)), c.shown) << c.keys;
    }
    CalculatorEngine e;
    // Read straight after the error: neither the 7 nor a pending division is left for the next
    // key.
    Keys(e, "7+1/0=");
    EXPECT_EQ(e.PendingOperator(), 0);
    EXPECT_EQ(e.Accumulator(), 0.0);
}

TEST(Calculator, KeyboardMapsEscapeAndBackspace) {
    CalculatorEngine e;
    Keys(e, "12");
    EXPECT_TRUE(e.Key(QChar(u'\b')));
    EXPECT_EQ(e.Display(), "1");
    EXPECT_TRUE(e.Key(QChar(0x1B)));
    EXPECT_EQ(e.Display(), "0");
    EXPECT_FALSE(e.Key(QChar(u'x')));
}
