// The one check of a number box: numbers inside the range pass; anything
// else is refused with the box's caption and the range, in the user's language.
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// The wording of a refusal comes from the message table, so these tests need a settings database
// to load it from. Reading a number needs no texts, which is why the first test below does without
// the fixture. The table is global and is emptied afterwards.
struct NumberBoxTest : ::testing::Test {
    test::ProgramFolder dir;
    Database db{QStringLiteral("number-box-test")};
    void SetUp() override {
        dir.MakeSettingsDb();
        ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    }
    void TearDown() override { MessageTable.clear(); }
};

}  // namespace

TEST(NumberBox, ReadsNumbersInsideTheRangeOnly) {
    // Both ends belong to the range, as the cases 1 and 99999 show. The last member asks for a
    // whole number: 2.5 is refused for pieces, while 1200.5 passes for width.
    const NumberRange width{1, 99999, false}, pieces{1, 99999, true};
    struct Case {
        const char* text;
        NumberRange range;
        std::optional<double> value;
    } cases[] = {
        {"1200", width, 1200},   {" 1200.5 ", width, 1200.5}, {"1", width, 1},
        {"99999", width, 99999}, {"abc", width, {}},          {"", width, {}},
        {"0", width, {}},        {"-500", width, {}},         {"99999999", width, {}},
        {"1e400", width, {}},    {"nan", width, {}},          {"12 m", width, {}},
        {"3", pieces, 3},        {"2.5", pieces, {}},         {"1,5", width, {}},
    };
    // A refusal is an empty optional, not 0, so it cannot be mistaken for a typed number. The case
    // "nan" matters because it compares false with both ends, so a check for below or above alone
    // would let it through; "1e400" is too large for a double.
    for (const Case& c : cases) EXPECT_EQ(ReadNumberBox(QString::fromLatin1(c.text), c.range), c.value) << c.text;
}

TEST_F(NumberBoxTest, RefusalNamesTheBoxAndTheRangeInEachLanguage) {
    struct Case {
        int32_t lang;
        bool whole;
        const char* expected;
    } cases[] = {
        {1, false, "Width: \"abc\" is not allowed. Type a number from 1 to 99999."},
        {1, true, "Width: \"abc\" is not allowed. Type a whole number from 1 to 99999."},
        {2, false, "Width: \"abc\" nu este permis. Introduceti un numar de la 1 la 99999."},
        {2, true, "Width: \"abc\" nu este permis. Introduceti un numar intreg de la 1 la 99999."},
    };
    for (const Case& c : cases) {
        // Notes from loading go to a sink of their own, so that the count below covers the refusal
        // alone.
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db, c.lang, loadNotes));
        CollectedMessages sink;
        // The text is quoted in the refusal without its outer spaces: " abc " is told as "abc".
        EXPECT_FALSE(CheckNumberBox(" abc ", "Width", {1, 99999, c.whole}, sink));
        ASSERT_EQ(sink.Texts.size(), 1);
        EXPECT_EQ(sink.Texts[0], QString::fromUtf8(c.expected));
    }
    CollectedMessages sink;
    // An accepted number is returned as the value itself and leaves the sink empty.
    EXPECT_EQ(CheckNumberBox("750", "Width", {1, 99999, false}, sink), 750.0);
    EXPECT_TRUE(sink.Texts.isEmpty());
}

// A label that ends in its own colon or equals sign ("Value:", "1 EUR =",
// "Front Waste :") is named without it: one colon after the name.
TEST_F(NumberBoxTest, ALabelsOwnColonOrEqualsSignIsNotDoubled) {
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(db, 1, loadNotes));
    const struct {
        const char* caption;
        const char* named;
    } cases[] = {{"1 EUR =", "1 EUR: "}, {"Value:", "Value: "}, {"Front Waste :", "Front Waste: "},
                 {" TVA % ", "TVA %: "}};
    // Outer spaces go as well as the sign: "Front Waste :" loses its colon and then the space
    // before it. In " TVA % " the inner space and the percent sign stay.
    for (const auto& c : cases) {
        const QString told = NumberBoxRefusal(QString::fromLatin1(c.caption), "-1", {0, 100, false});
        EXPECT_TRUE(told.startsWith(QString::fromLatin1(c.named) + "\"-1\"")) << qPrintable(told);
    }
}
