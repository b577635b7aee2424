// The set language: length expressions and conditions over a surface and at
// position level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "app/engine/Messages.h"
#include "calc/SetLanguage.h"
#include "platform/UserDialogs.h"

namespace kesto {
namespace {

// T differs from FrameDepth so that a test can tell which of them was read. No N source and no
// field properties are set; tests that need them add their own.
SurfaceSetMeasures SurfaceFixture() {
    SurfaceSetMeasures m;
    m.B = 1000; m.b = 980; m.H = 1200; m.h = 1180;
    // Counted from 1 here: Bn[1] answers "B1" and Bn[2] answers "B2".
    m.Bn[1] = 500; m.Bn[2] = 480;
    m.C = 500; m.D = 480;
    m.IL = 60; m.IR = 0; m.IU = 50; m.ID = 70; m.M = 0;
    m.T = 75; m.LevelZeroT = 75; m.X = 70; m.G = 24;
    m.FrameDepth = 68;
    return m;
}

// ItemLength keeps its default, so B and H read the width and the height until a test sets it.
PositionSetMeasures PositionFixture() {
    PositionSetMeasures m;
    m.Width = 1500; m.Height = 1300; m.MaxGlassValue = 24; m.FrameDepth = 70; m.NSourceValue = 7;
    return m;
}

// The message of an unreadable operand, built from the message table.
QString Bad(const QString& operand, const QString& context, bool nSource = false) {
    // Repeats the wording piece by piece, so a changed message text in the table does not break
    // the tests. The extra ending belongs to an N that has no source.
    QString t = GetMessage(76) + " \"" + operand + "\" " + GetMessage(77) + " " + context;
    if (nSource)
        t += GetMessage(78);
    return t;
}

struct LengthCase {
    const char* text;
    double expected;
    // An operand listed here counted as 0 in the expected value.
    std::vector<const char*> badOperands;  // operands reported, in order
};

void CheckLength(const SetMeasures& m, const LengthCase& c) {
    // New dialogs for each case, so messages do not add up over the table. The whole list is
    // compared, which means a case without bad operands also proves that nothing was reported.
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    const QString text = QString::fromUtf8(c.text);
    const double v = EvalLengthText(m, text, SetContext::Plain(u"ctx"));
    EXPECT_EQ(v, c.expected) << c.text;
    QStringList expected;
    for (const char* op : c.badOperands)
        expected << Bad(QString::fromUtf8(op), "ctx");
    EXPECT_EQ(d.Messages(), expected) << c.text;
}

TEST(SetLength, SurfaceTable) {
    const SurfaceSetMeasures m = SurfaceFixture();
    // Blanks around a number are accepted, but not after a letter: in "B + 10" the operand is "B "
    // with its blank, which is unknown and counts 0, leaving 10. "2*-3" is read as 2*0 - 3.
    // Products come before sums, so "A+Q*R" reports Q and R ahead of A.
    const LengthCase cases[] = {
        {"", 0, {}},
        {"-5", -5, {}},
        {"2+3*4", 14, {}},
        {"10-2-3", 5, {}},
        {"2*3*4", 24, {}},
        {"2*3+4*5", 26, {}},
        {"B-2*IL", 880, {}},
        {"2*-3", -3, {}},  // the empty operand between "*" and "-" counts 0
        {"B + 10", 10, {"B "}},
        {"1,5", 0, {"1,5"}},
        {"1.5", 1.5, {}},
        {"B0", 0, {"B0"}},
        {"B10", 0, {"B10"}},
        {"il", 0, {"il"}},
        {"b", 980, {}}, {"h", 1180, {}}, {"H", 1200, {}}, {"C", 500, {}}, {"D", 480, {}},
        {"B1", 500, {}}, {"B2", 480, {}}, {"B3", 0, {}},
        {"IL", 60, {}}, {"IR", 0, {}}, {"IU", 50, {}}, {"ID", 70, {}}, {"M", 0, {}},
        {"T", 75, {}}, {"X", 70, {}}, {"G", 24, {}},
        {"b+B1*2-ID", 980 + 1000 - 70, {}},
        {"1E3+1", 1001, {}},
        {" 12 ", 12, {}},
        {"3*0.1-0.3", 0, {}},
        {"0.00001*0.5", 0.000005, {}},
        {"0.00001*0.5+1", 1.000005, {}},
        {"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", 19, {}},          // 18 operators
        {"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", 25, {}},  // more
        {"X*Y+Z*2", 0, {"Y", "Z"}},
        {"A+Q*R", 0, {"Q", "R", "A"}},  // products are worked out first
    };
    for (const auto& c : cases)
        CheckLength(m, c);
}

TEST(SetLength, PartialResultsAreRoundedTo15Digits) {
    const SurfaceSetMeasures m = SurfaceFixture();
    // The number has 16 digits. Adding 0 makes it the result of an operation, which is cut to 15.
    EXPECT_EQ(EvalLengthText(m, u"1234567.891234567+0", SetContext{}), 1234567.89123457);
    // a single operand is read as written
    EXPECT_EQ(EvalLengthText(m, u"1234567.891234567", SetContext{}), 1234567.891234567);
    EXPECT_EQ(EvalLengthText(m, u"0.1+0.2", SetContext{}), 0.3);
    EXPECT_EQ(RoundToPrinted(0.1 + 0.2), 0.3);
    EXPECT_EQ(RoundToPrinted(1.0 / 3.0), 0.333333333333333);
    // The 15 digits count from the first one, so the rounding also reaches whole numbers: the last
    // three digits become 000.
    EXPECT_EQ(RoundToPrinted(123456789012345678.0), 123456789012346000.0);
    EXPECT_EQ(RoundToPrinted(-2.5), -2.5);
}

// N*2 is -2 here, so 10-N*2 has to be 10 + 2. Put back as text it would read "10--2", where the
// empty operand counts 0 and the result would be 8.
TEST(SetLength, NegativeProductKeepsItsSign) {
    for (int nSource : {-2, -3}) {  // N = -1
        SurfaceSetMeasures m = SurfaceFixture();
        m.NSourceValue = nSource;
        EXPECT_EQ(EvalLengthText(m, u"10-N*2", SetContext{}), 12);
        EXPECT_EQ(EvalLengthText(m, u"10+N*2", SetContext{}), 8);
        EXPECT_EQ(EvalLengthText(m, u"N*2-10", SetContext{}), -12);
    }
}

TEST(SetLength, PositionLevelTable) {
    PositionSetMeasures m = PositionFixture();
    // Width and height answer both the capital and the small letter. Letters that have no meaning
    // at position level, such as C or IL, count 0 without a message. "B-2*N" is 1500 - 2*3.
    const LengthCase cases[] = {
        {"B", 1500, {}}, {"b", 1500, {}}, {"H", 1300, {}}, {"h", 1300, {}},
        {"G", 24, {}}, {"T", 70, {}}, {"N", 3, {}},
        {"C", 0, {}}, {"D", 0, {}}, {"X", 0, {}}, {"M", 0, {}}, {"B1", 0, {}}, {"IL", 0, {}},
        {"B-2*N", 1494, {}},
    };
    for (const auto& c : cases)
        CheckLength(m, c);

    // One item length now stands for width and height alike.
    m.ItemLength = 2400;
    for (const char* l : {"B", "b", "H", "h"})
        CheckLength(m, {l, 2400, {}});
    // N is half the source cut toward zero: 7 gives 3, and -3 gives -1.
    m.NSourceValue = -3;
    CheckLength(m, {"N", -1, {}});
}

TEST(SetLength, NWithoutSourceIsReported) {
    SurfaceSetMeasures m = SurfaceFixture();
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    // The missing N counts 0 and the rest is still worked out.
    EXPECT_EQ(EvalLengthText(m, u"N+5", SetContext::Plain(u"where")), 5);
    EXPECT_EQ(d.Messages(), QStringList{Bad("N", "where", true)});
}

TEST(SetLength, DepthFallsBackToFrameDepthWhenLevelZeroHasNone) {
    SurfaceSetMeasures m = SurfaceFixture();
    // The level's own depth is used only while level 0 has one: 68 with LevelZeroT at 0, 90 with
    // it at 75.
    m.T = 90;  // say, level 1
    m.LevelZeroT = 0;
    EXPECT_EQ(EvalLengthText(m, u"T", SetContext{}), 68);
    m.LevelZeroT = 75;
    EXPECT_EQ(EvalLengthText(m, u"T", SetContext{}), 90);
}

TEST(SetLength, MessageNamesTheSetLine) {
    const SurfaceSetMeasures m = SurfaceFixture();
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    // "BX" is reported and counts 0, so 10 remains. The message quotes the whole expression
    // besides the operand.
    const double v =
        EvalLengthText(m, u"BX+10", SetContext::SetLine(u"BX+10", u"S12", 3, "length field"));
    EXPECT_EQ(v, 10);
    EXPECT_EQ(d.Messages(), QStringList{Bad("BX", "\"BX+10\" in set S12, line 3, length field")});
}

// A length beyond every number is no length: reported like an operand that
// cannot be read, and 0.
TEST(SetLength, InfiniteOrNotANumberIsReportedAndZero) {
    const SurfaceSetMeasures m = SurfaceFixture();
    // 1E308*10 overflows to infinity, and the difference of two such products is not a number.
    // Neither can be blamed on one operand, so the message names the whole text.
    for (const char16_t* text : {u"1E308*10", u"1E308*10-1E308*10", u"B+1E308*1E308", u"-1E308*10*1"}) {
        ScriptedDialogs d;
        ScopedDialogs scope(d);
        const QString t = QString::fromUtf16(text);
        const double v = EvalLengthText(m, t, SetContext::SetLine(t, u"S12", 3, "length field"));
        EXPECT_EQ(v, 0) << qPrintable(t);
        EXPECT_EQ(d.Messages(), QStringList{Bad(t, "\"" + t + "\" in set S12, line 3, length field")}) << qPrintable(t);
    }
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    EXPECT_EQ(EvalLengthText(m, u"1E308*1", SetContext{}), 1e308) << "the largest numbers are lengths still";
    EXPECT_TRUE(d.Messages().isEmpty());
}

TEST(SetNumber, Reading) {
    struct C { const char* text; bool ok; double value; };
    // A sign, an exponent and blanks at the ends are accepted, and one side of the point may be
    // empty but not both. The decimal comma is refused.
    const C cases[] = {
        {"12", true, 12},     {"-3.5", true, -3.5}, {"+4", true, 4},    {" 7 ", true, 7},
        {".5", true, 0.5},    {"5.", true, 5},      {"1E3", true, 1000}, {"2e-2", true, 0.02},
        {"1,5", false, 0},    {"", false, 0},       {"-", false, 0},    {".", false, 0},
        {"1E", false, 0},     {"1.2.3", false, 0},  {"B", false, 0},    {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(ReadSetNumber(QString::fromUtf8(c.text), v), c.ok) << c.text;
        // The value is compared only after a successful read; what a refused text leaves in v is
        // not tested.
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.text;
    }
}

// ---------------------------------------------------------------------------

struct ConditionCase {
    const char* text;
    double B;
    // Words from the field need a kind of 0 or more. Each negative kind has a mark of its own: "!"
    // holds for -1, "-" for -2 and "(WD)" for -3.
    int kind;
    bool expected;
    // Counts the messages only; their wording is tested separately.
    int messages;
};

TEST(SetCondition, Table) {
    const QString props = QStringLiteral("*Opening=Tilt|Handle|");
    // "<" includes its limit just as "<=" does, and "=" allows a tiny difference: 1e-10 passes,
    // 0.001 does not. ">" is no comparison, so "B>1000" is taken as a word and is false without a
    // message. In "500<B<=1500" the unreadable "500<B" counts 0, and 0 <= 1500 holds.
    const ConditionCase cases[] = {
        {"", 1000, 0, true, 0},
        {"500<=B<=1500", 500, 0, true, 0},
        {"500<=B<=1500", 1500, 0, true, 0},
        {"500<=B<=1500", 1500.1, 0, false, 0},
        {"500<B<1500", 500, 0, true, 0},
        {"500<B<1500", 1500, 0, true, 0},
        {"500<B<1500", 1500.1, 0, false, 0},
        {"B<=1000", 1000, 0, true, 0},
        {"B<1000", 1000, 0, true, 0},
        {"B<1000", 1000.001, 0, false, 0},
        {"B=1000", 1000.0000000001, 0, true, 0},
        {"B=1000", 1000.001, 0, false, 0},
        {"Tilt", 1000, 0, true, 0},
        {"Handle", 1000, 0, true, 0},
        {"Opening", 1000, 0, false, 0},
        {"tilt", 1000, 0, false, 0},
        {"Tilt", 1000, -1, false, 0},
        {"B>1000", 1000, 0, false, 0},
        {"B", 1000, 0, false, 0},
        {"!", 1000, -1, true, 0},
        {"!", 1000, -2, false, 0},
        {"!", 1000, 0, false, 0},
        {"-", 1000, -2, true, 0},
        {"-", 1000, -3, false, 0},
        {"(WD)", 1000, -3, true, 0},
        {"(SP)", 1000, 0, false, 0},
        {" (WD)", 1000, -1, false, 0},
        {"$B=7", 1000, 0, true, 0},
        // "," binds looser than "'"
        {"B=1,B=2'B=1000", 1000, 0, false, 0},  // a AND (b OR c)
        {"B=1000'B=2,B=3", 1000, 0, false, 0},  // (a OR b) AND c
        {"B=1000,B=2'Tilt", 1000, 0, true, 0},
        // the right side is not read when the left decides
        {"B=1,zz<1", 1000, 0, false, 0},
        {"B=1000'zz<1", 1000, 0, true, 0},
        // a mixed chain is cut at "<=": "500<B" is one operand
        {"500<B<=1500", 1000, 0, true, 1},
        {"B <= 1000", 5000, 0, true, 1},
        // the middle operand of a chain is read twice
        {"-1<=zz<=2", 1000, 0, true, 2},
    };
    for (const auto& c : cases) {
        SurfaceSetMeasures m = SurfaceFixture();
        m.B = c.B;
        // Only a pointer is kept in the measures, so props has to outlive the evaluation.
        m.FieldProperties = &props;
        ScriptedDialogs d;
        ScopedDialogs scope(d);
        EXPECT_EQ(EvalConditionText(m, QString::fromUtf8(c.text), SetContext{}, c.kind), c.expected)
            << c.text << " B=" << c.B << " kind " << c.kind;
        EXPECT_EQ(d.Messages().size(), c.messages) << c.text;
    }
}

TEST(SetCondition, ValuedVariablesAndTickedNames) {
    SurfaceSetMeasures m = SurfaceFixture();
    const QString props = QStringLiteral("*Colour=1|2|Lock|");
    m.FieldProperties = &props;
    // A lone number is a word as well: "1" matches the value of the variable and "2" a ticked
    // name.
    EXPECT_TRUE(EvalConditionText(m, u"1", SetContext{}, 0));
    EXPECT_TRUE(EvalConditionText(m, u"2", SetContext{}, 0));
    EXPECT_TRUE(EvalConditionText(m, u"Lock", SetContext{}, 3));
    // Words match whole entries, so the beginning of "Lock" is not enough, and the name of a
    // variable is no word.
    EXPECT_FALSE(EvalConditionText(m, u"Loc", SetContext{}, 0));
    EXPECT_FALSE(EvalConditionText(m, u"*Colour", SetContext{}, 0));
    m.FieldProperties = nullptr;  // no field on this level
    EXPECT_FALSE(EvalConditionText(m, u"Lock", SetContext{}, 0));
}

TEST(SetCondition, PositionLevelWordsAreFalse) {
    const PositionSetMeasures m = PositionFixture();
    // There is no owning field at position level, so a word is false, while comparisons with B or
    // N work as usual.
    EXPECT_FALSE(EvalConditionText(m, u"Tilt", SetContext{}, -1));
    EXPECT_TRUE(EvalConditionText(m, u"1000<=B<=2000", SetContext{}, -1));
    EXPECT_TRUE(EvalConditionText(m, u"N=3", SetContext{}, -2));
}

TEST(SetCondition, OperandMessageNamesTheConditionField) {
    SurfaceSetMeasures m = SurfaceFixture();
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    // True although B is 1000 only by chance of the limit: the operand "B " with its blank counts
    // 0, and 0 <= 1000 holds.
    EXPECT_TRUE(EvalConditionText(
        m, u"B <= 1000", SetContext::SetLine(u"B <= 1000", u"S7", 2, "condition field"), 0));
    EXPECT_EQ(d.Messages(), QStringList{Bad("B ", "\"B <= 1000\" in set S7, line 2, condition field")});
}

}  // namespace
}  // namespace kesto
