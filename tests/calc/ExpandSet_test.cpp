// Expansion of set lines into material lines, against a fixture of set nodes,
// items and a material list.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/engine/Messages.h"
#include "calc/ExpandSet.h"
#include "platform/UserDialogs.h"
#include "support/DemoDatabases.h"

namespace kesto {
namespace {

// Sixteen line slots, each spread over parallel arrays at the same index. sub must start at -1,
// since 0 is a real node number: a zeroed slot would lead into the first set added.
struct FixtureSet {
    QString name;
    QString number[16], piece[16], length[16], condition[16];
    int32_t sub[16];
    FixtureSet() { std::fill(std::begin(sub), std::end(sub), -1); }
};

// The expansion reads its sets, items and measures through this host and hands its results back
// through it. A node number is an index into sets, dependent supplies the results for code numbers
// such as "1", and lines and the counters record what happened, so a test can check the output as
// well as the calls made.
class FixtureHost : public SetExpansionHost {
public:
    std::vector<FixtureSet> sets;
    std::set<QString> items;  // upper case
    SurfaceSetMeasures measures;
    std::vector<SetMaterialLine> lines;
    size_t capacity = 1000;
    int casementLines = 0, kickLines = 0, resolveCalls = 0;
    std::map<QString, std::pair<QString, QString>> dependent;  // number -> item, colour

    // Returns the index as the node number. Keep that rather than a reference, because a further
    // Add can move the vector's elements.
    int Add(const QString& name) {
        sets.emplace_back();
        sets.back().name = name;
        return int(sets.size()) - 1;
    }
    void Line(int set, int i, QString number, QString piece, QString length,
              QString condition = QString(), int32_t sub = -1) {
        auto& s = sets[set];
        s.number[i] = number; s.piece[i] = piece; s.length[i] = length; s.condition[i] = condition;
        s.sub[i] = sub;
    }

    // A number outside the vector is refused, which covers -1, the mark of a line without a
    // sub-set.
    bool Node(int32_t node, SetNodeRef& out) const override {
        if (node < 0 || node >= int32_t(sets.size()))
            return false;
        const auto& s = sets[node];
        out = {s.name, s.number, s.piece, s.length, s.condition, s.sub};
        return true;
    }
    bool IsItem(QStringView key) const override {
        // as the item cache: only the part before the first "#" is sought
        qsizetype h = key.indexOf(u'#');
        return items.count((h < 0 ? key : key.first(h)).toString().toUpper()) > 0;
    }
    QString ResolveDependentCode(int32_t, const QString& number, QString& colour) override {
        ++resolveCalls;
        auto it = dependent.find(number);
        if (it == dependent.end())
            return QStringLiteral("??");
        colour = it->second.second;
        return it->second.first;
    }
    const SetMeasures& Measures() const override { return measures; }
    bool Append(const SetMaterialLine& line) override {
        if (lines.size() >= capacity)
            return false;
        lines.push_back(line);
        return true;
    }
    void CountCasementLine() override { ++casementLines; }
    void CountKickPlateLine() override { ++kickLines; }
};

FixtureHost MakeHost() {
    FixtureHost h;
    // "CAS" is absent from the items: as the result of a dependent code it is listed all the same,
    // as the first expansion test expects.
    h.items = {"I1", "I2", "I3", "I4", "S1", "S2", "AT", "HASH"};
    h.measures.B = 1000; h.measures.b = 980; h.measures.H = 1200; h.measures.h = 1180;
    h.measures.IL = 60; h.measures.T = h.measures.LevelZeroT = 75;
    return h;
}

std::vector<QString> Items(const FixtureHost& h) {
    std::vector<QString> r;
    for (const auto& l : h.lines)
        r.push_back(l.Item);
    return r;
}

// What the expansion leaves out is told in the words of the message table:
// the demo's, English unless a case loads another language.
class ExpandSetTold : public test::DemoDatabasesTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenDemoDatabases());
        LoadDemoMessages(1);
    }
};

// A set whose sub-sets lead back to it: A, with B, which names A again.
int CycleOfTwo(FixtureHost& h) {
    // Traced from A: I1, then into B for I3, where both sub-set lines lead to sets still being
    // expanded and are left out; back in A the line naming A is left out too and I2 follows. The
    // expected list is therefore I1, I3, I2.
    const int a = h.Add("A");
    const int b = h.Add("B");
    h.Line(a, 0, "I1", "", "B");
    h.Line(a, 1, "*B", "", "", "", b);
    h.Line(a, 2, "*A", "", "", "", a);
    h.Line(a, 3, "I2", "", "B");
    h.Line(b, 0, "I3", "", "B");
    h.Line(b, 1, "*A", "", "", "", a);
    h.Line(b, 2, "*B", "", "", "", b);
    return a;
}

// Sets D0 .. D<n-1>, each naming the next as its sub-set.
int Chain(FixtureHost& h, int n) {
    // The next set's node number is written as i + 1 before that set exists, and 0 is returned as
    // the start. Both hold only if h has no sets yet.
    for (int i = 0; i < n; ++i) {
        const int s = h.Add(QStringLiteral("D%1").arg(i));
        h.Line(s, 0, "I1", "", "B");
        if (i + 1 < n) h.Line(s, 1, QStringLiteral("*D%1").arg(i + 1), "", "", "", i + 1);
    }
    return 0;
}

// TOP asks for 2147483647 x 2 pieces in its first line, and MID for a
// sub-set of 100000 x 100000.
int Overflowing(FixtureHost& h) {
    // With multiplier 2, I1 would need 4294967294 pieces and is refused. MID stands at 50000 x 2 =
    // 100000, so SUB would need 10000000000 and is refused, while S2 gives 3 x 100000 = 300000 and
    // I2 gives 5 x 2 = 10.
    const int top = h.Add("TOP");
    const int mid = h.Add("MID");
    const int sub = h.Add("SUB");
    h.Line(sub, 0, "S1", "1000", "B");
    h.Line(mid, 0, "*SUB", "100000", "", "", sub);
    h.Line(mid, 1, "S2", "3", "H");
    h.Line(top, 0, "I1", "2147483647", "1");
    h.Line(top, 1, "*MID", "50000", "", "", mid);
    h.Line(top, 2, "I2", "5", "2");
    return top;
}

TEST(PieceText, Table) {
    struct C { const char* piece; int nSource; int count; int left, right; int kind; bool nMissing; };
    // A digit after the point picks the pair of cuts, as 1 gives 1/1 and 6 gives 3/0; without a
    // digit, or with 0 or 9, both are 4. A "-" sets kind 1, "!" kind 0, neither of them kind 2. A
    // source of -1 means none: "N" and "V" then count 1 and set NMissing, whereas -3 is taken as a
    // source.
    const C cases[] = {
        {"", -1, 1, 4, 4, 2, false},
        {"3", -1, 3, 4, 4, 2, false},
        {"2.1", -1, 2, 1, 1, 2, false},
        {"1.6-", -1, 1, 3, 0, 1, false},
        {"N.4", 6, 3, 0, 0, 2, false},
        {"V!", 5, 1, 4, 4, 0, false},
        {"V", 4, 0, 4, 4, 2, false},
        {"V", -3, 0, 4, 4, 2, false},
        {"N", -1, 1, 4, 4, 2, true},
        {"V.1", -1, 1, 1, 1, 2, true},
        {"x.2", -1, 1, 1, 0, 2, false},
        {"2 / spare", -1, 2, 4, 4, 2, false},
        {"2.9", -1, 2, 4, 4, 2, false},
        {"2.5-", -1, 2, 2, 2, 1, false},
        {"2.", -1, 2, 4, 4, 2, false},
        {"1.3", -1, 1, 0, 1, 2, false},
        {"1.4", -1, 1, 0, 0, 2, false},
        {"1.7", -1, 1, 0, 3, 2, false},
        {"1.8!", -1, 1, 3, 3, 0, false},
        {"1.0", -1, 1, 4, 4, 2, false},
        {"0", -1, 0, 4, 4, 2, false},
        {"-2.1", -1, -2, 1, 1, 2, false},  // counts are not bounded
    };
    for (const auto& c : cases) {
        const PieceText p = ReadPieceText(QString::fromUtf8(c.piece), c.nSource);
        int left = 0, right = 0;
        CutsOfDigit(p.HasCutDigit, p.CutDigit, left, right);
        EXPECT_EQ(p.Count, c.count) << c.piece;
        EXPECT_EQ(left, c.left) << c.piece;
        EXPECT_EQ(right, c.right) << c.piece;
        EXPECT_EQ(p.Kind, c.kind) << c.piece;
        EXPECT_EQ(p.NMissing, c.nMissing) << c.piece;
    }
}

TEST(ExpandSet, LinesBecomeMaterialLines) {
    FixtureHost h = MakeHost();
    h.dependent["1"] = {"CAS", "RAL9016"};
    const int s = h.Add("S1");
    // The "$" parts the length formula from the text: 1000 - 2 x 60 = 880, and "left side" remains
    // once the blanks and the final comma are gone.
    h.Line(s, 0, "I1", "2.1", "B-2*IL$ left side ,");
    h.Line(s, 1, "@AT", "1.6-", "h");
    h.Line(s, 2, "1", "V!", "H", "B=1000");
    h.Line(s, 3, "I2", "", "#B");
    h.Line(s, 4, "I3", "", "B", "B=1");  // false condition
    // Slot 5 stays blank between this line and HASH, so the expected list also shows that a blank
    // slot is passed over and does not end the set.
    h.Line(s, 6, "HASH#7", "4", "");
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    ExpandSetLines(h, 4, 0, s, 1, 1);

    ASSERT_EQ(Items(h), (std::vector<QString>{"I1", "@AT", "CAS", "HASH#7"}));
    const auto& a = h.lines[0];
    EXPECT_EQ(a.Quantity, 2);
    EXPECT_EQ(a.LeftCut, 1);
    EXPECT_EQ(a.RightCut, 1);
    EXPECT_EQ(a.Kind, 2);
    EXPECT_EQ(a.Length, 880);
    EXPECT_EQ(a.Text, "left side");
    // The call counts surfaces from 0 and the line from 1: index 4 is written as "5".
    EXPECT_EQ(a.Surface, "5");
    EXPECT_EQ(a.Level, 1);
    EXPECT_EQ(a.Colour, "");
    EXPECT_EQ(h.lines[1].Kind, 1);
    EXPECT_EQ(h.lines[1].LeftCut, 3);
    EXPECT_EQ(h.lines[1].Length, 1180);
    EXPECT_EQ(h.lines[2].Colour, "RAL9016");
    EXPECT_EQ(h.lines[2].Kind, 0);
    EXPECT_EQ(h.lines[3].Quantity, 4);
    EXPECT_EQ(h.lines[3].Length, 0);
    EXPECT_EQ(h.casementLines, 1);
    // "V" without an N source: the N message, count 1
    EXPECT_EQ(h.lines[2].Quantity, 1);
    const QString nMsg = GetMessage(76) + " \"B=1000\" " + GetMessage(77) + " S1" + GetMessage(78);
    EXPECT_EQ(d.Messages(), QStringList{nMsg});
}

TEST(ExpandSet, SubSetInPlaceWithMultiplier) {
    FixtureHost h = MakeHost();
    const int top = h.Add("TOP");
    const int sub = h.Add("SUB");
    h.Line(sub, 0, "S1", "2", "B");
    h.Line(sub, 1, "S2", "", "H");
    h.Line(top, 0, "I1", "", "1");
    h.Line(top, 1, "I2", "", "2");
    h.Line(top, 2, "*SUB", "3", "", "", sub);
    h.Line(top, 3, "I4", "", "4");
    ExpandSetLines(h, 0, 0, top, 2, 0);
    ASSERT_EQ(Items(h), (std::vector<QString>{"I1", "I2", "S1", "S2", "I4"}));
    EXPECT_EQ(h.lines[0].Quantity, 2);
    EXPECT_EQ(h.lines[2].Quantity, 12);  // 2 (multiplier) x 3 (sub-set count) x 2
    EXPECT_EQ(h.lines[3].Quantity, 6);

    // counts that are not whole numbers of at least 1 count 1; "N" is half the N source
    struct C { const char* piece; int nSource; int quantity; };
    // A written count of 0 is raised to 1, but a 0 computed from "N" stays: half of 1 is 0, and S1
    // is listed with quantity 0. With a source of 6, "N" gives 3 and S1 becomes 3 x 2 = 6.
    for (const C c : {C{"0", -1, 2}, C{"-2", -1, 2}, C{"x", -1, 2}, C{"V", 5, 2}, C{"", -1, 2},
                      C{"N", 1, 0}, C{"N", 6, 6}}) {
        h.lines.clear();
        h.measures.NSourceValue = c.nSource;
        h.sets[top].piece[2] = c.piece;
        ExpandSetLines(h, 0, 0, top, 1, 0);
        ASSERT_EQ(h.lines.size(), 5u);
        EXPECT_EQ(h.lines[2].Quantity, c.quantity) << c.piece;
    }
}

// Quantities stay within 32 bits: a line or a sub-set whose count times the
// multiplier would not fit is left out with one message, never wrapped.
TEST_F(ExpandSetTold, QuantityBeyond32BitsIsRefused) {
    FixtureHost h = MakeHost();
    const int top = Overflowing(h);
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    ExpandSetLines(h, 0, 0, top, 2, 0);
    ASSERT_EQ(Items(h), (std::vector<QString>{"S2", "I2"}));
    EXPECT_EQ(h.lines[0].Quantity, 300000);
    EXPECT_EQ(h.lines[1].Quantity, 10);
    for (const SetMaterialLine& l : h.lines) EXPECT_GT(l.Quantity, 0);
    // Two entries are refused, I1 and MID's sub-set, yet the first alone is told.
    ASSERT_EQ(d.Messages().size(), 1) << "one message per expansion";
    EXPECT_EQ(d.Messages()[0],
              "Line 1 of set TOP asks for 2147483647 x 2 pieces, more than a quantity can hold; the line was left out.");

    // A huge count that fits is kept as it is.
    h.lines.clear();
    ExpandSetLines(h, 0, 0, top, 1, 0);
    EXPECT_EQ(h.lines.front().Quantity, 2147483647);
}

TEST(ExpandSet, ItemSetsDropCodesThatAreNoItems) {
    FixtureHost h = MakeHost();
    h.dependent["1"] = {"CAS", "C"};
    const int s = h.Add("S");
    h.Line(s, 0, "1", "", "B");
    h.Line(s, 1, "I1", "", "B");
    h.Line(s, 2, "7", "", "B");  // resolves to "??" for a field: dropped
    // With a negative surface index the code numbers have no field to refer to: "1" and "7" are
    // dropped as no items, without a resolve call. With index 0 the same set resolves both, and
    // CAS is kept.
    ExpandSetLines(h, -1, -2, s, 1, 0);
    EXPECT_EQ(Items(h), std::vector<QString>{"I1"});
    EXPECT_EQ(h.resolveCalls, 0);
    EXPECT_EQ(h.lines[0].Surface, "");
    h.lines.clear();
    ExpandSetLines(h, 0, 0, s, 1, 0);
    EXPECT_EQ(Items(h), (std::vector<QString>{"CAS", "I1"}));
    EXPECT_EQ(h.resolveCalls, 2);
}

TEST(ExpandSet, FirstLinesOnly) {
    FixtureHost h = MakeHost();
    const int top = h.Add("TOP");
    const int sub = h.Add("SUB");
    h.Line(sub, 0, "S1", "", "B");
    h.Line(sub, 5, "S2", "", "B");
    h.Line(top, 0, "I1", "", "B");
    h.Line(top, 1, "*SUB", "", "", "", sub);
    h.Line(top, 2, "I2", "", "B");
    // The last argument limits the outer set to its first two slots. The sub-set it reaches is
    // still read in full, which S2 in slot 5 shows.
    ExpandSetLines(h, 0, 0, top, 1, 0, 2);
    EXPECT_EQ(Items(h), (std::vector<QString>{"I1", "S1", "S2"}));
    h.lines.clear();
    ExpandSetLines(h, 0, 0, top, 1, 0, 0);
    EXPECT_TRUE(h.lines.empty());
}

TEST(ExpandSet, CasementLinesCountedAfterTheCondition) {
    FixtureHost h = MakeHost();
    const int s = h.Add("S");
    h.Line(s, 0, "1", "", "#", "B=1");  // false: not counted
    h.Line(s, 1, "1", "", "#");         // counted, not listed
    h.Line(s, 2, "1", "2*", "#");       // a "*" in the piece: not counted
    h.Line(s, 3, "1", "", "B");         // counted; no item: dropped
    ExpandSetLines(h, 0, 0, s, 1, 0);
    EXPECT_EQ(h.casementLines, 2);
    EXPECT_TRUE(h.lines.empty());
}

TEST_F(ExpandSetTold, SetThatContainsItselfIsStopped) {
    FixtureHost h = MakeHost();
    const int a = CycleOfTwo(h);
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    ExpandSetLines(h, 0, 0, a, 1, 0);
    EXPECT_EQ(Items(h), (std::vector<QString>{"I1", "I3", "I2"}));
    EXPECT_EQ(d.Messages(),
              QStringList{"Set A contains itself through its sub-sets; the repeated sub-set was left out."});

    // the prescan stops too, silently
    h.Line(a, 4, "2", "", "B");
    d.Clear();
    PrescanSetLinesIn(h, 0, a);
    EXPECT_EQ(h.kickLines, 1);
    EXPECT_TRUE(d.Messages().isEmpty());
}

TEST_F(ExpandSetTold, DeepNestingStopsAtTheLimit) {
    FixtureHost h = MakeHost();
    Chain(h, kMaxSetDepth + 5);
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    ExpandSetLines(h, 0, 0, 0, 1, 0);
    // One line per set entered. If the limit were 3, D0, D1 and D2 would give a line each and the
    // message would name D3, the first set left out. A single arg call fills both %1.
    EXPECT_EQ(h.lines.size(), size_t(kMaxSetDepth));
    EXPECT_EQ(d.Messages(), QStringList{QStringLiteral("Set D%1 nests its sub-sets more than %1 deep; the deeper "
                                                       "sub-sets were left out.")
                                            .arg(kMaxSetDepth)});
}

// Each of these is told in the language of the message table, whole.
TEST_F(ExpandSetTold, WhatIsLeftOutIsToldInTheChosenLanguage) {
    // make builds the sets and returns the one to start from. It is a plain function pointer, so a
    // lambda placed here must capture nothing. A chain of kMaxSetDepth + 1 sets is the shortest
    // that passes the limit.
    const struct {
        const char* what;
        int (*make)(FixtureHost&);
        int multiplier;
        QString english, romanian;
    } cases[] = {
        {"a set that contains itself", CycleOfTwo, 1,
         "Set A contains itself through its sub-sets; the repeated sub-set was left out.",
         "Setul A se contine pe sine prin subseturile sale; subsetul repetat a fost omis."},
        {"sub-sets nested too deep", [](FixtureHost& h) { return Chain(h, kMaxSetDepth + 1); }, 1,
         QStringLiteral("Set D%1 nests its sub-sets more than %1 deep; the deeper sub-sets were left out.")
             .arg(kMaxSetDepth),
         QStringLiteral("Setul D%1 are subseturi imbricate pe mai mult de %1 niveluri; subseturile mai adanci au "
                        "fost omise.")
             .arg(kMaxSetDepth)},
        {"a quantity too large", Overflowing, 2,
         "Line 1 of set TOP asks for 2147483647 x 2 pieces, more than a quantity can hold; the line was left out.",
         "Linia 1 a setului TOP cere 2147483647 x 2 bucati, mai mult decat poate cuprinde o cantitate; linia a "
         "fost omisa."},
    };
    for (const int lang : {2, 1}) {
        LoadDemoMessages(lang);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (lang == 2 ? " (Romanian)" : " (English)"));
            // A new host for each run, because Chain counts on node numbers that start at 0.
            FixtureHost h = MakeHost();
            const int top = c.make(h);
            ScriptedDialogs d;
            ScopedDialogs scope(d);
            ExpandSetLines(h, 0, 0, top, c.multiplier, 0);
            EXPECT_EQ(d.Messages(), QStringList{lang == 2 ? c.romanian : c.english});
        }
    }
}

TEST(ExpandSet, FullMaterialListStopsTheExpansion) {
    FixtureHost h = MakeHost();
    h.capacity = 2;
    const int top = h.Add("S");
    const int sub = h.Add("SUB");
    h.Line(sub, 0, "I1", "", "7");
    h.Line(sub, 1, "I1", "", "8");
    h.Line(top, 0, "I1", "", "0");
    h.Line(top, 1, "*SUB", "", "", "", sub);
    // A condition with an unknown name would bring up a message if it were evaluated, so the empty
    // message list shows that the expansion had stopped.
    for (int i = 2; i < 5; ++i)
        h.Line(top, i, "I1", "", QString::number(i), "zz=1");
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    ExpandSetLines(h, 0, 0, top, 1, 0);
    ASSERT_EQ(h.lines.size(), 2u);
    EXPECT_EQ(h.lines[1].Length, 7);
    // the sub-set's refused line ends the whole expansion: nothing after it is evaluated
    EXPECT_TRUE(d.Messages().isEmpty());
}

TEST(ExpandSet, PrescanCountsKickPlateLines) {
    FixtureHost h = MakeHost();
    const int top = h.Add("TOP");
    const int sub = h.Add("SUB");
    h.Line(sub, 0, "2", "", "B");
    h.Line(top, 0, "2", "", "B");
    h.Line(top, 1, "2.1", "", "B");
    h.Line(top, 2, "2", "", "#");        // not listed
    h.Line(top, 3, "2", "", "B", "B=1");  // false
    h.Line(top, 4, "I2", "", "B");        // an item
    h.Line(top, 5, "*SUB", "4", "", "", sub);
    PrescanSetLinesIn(h, 0, top);
    // Slots 0 and 1 of TOP and the one line of SUB. The sub-set's count of 4 does not multiply
    // them: lines are counted, not pieces.
    EXPECT_EQ(h.kickLines, 3);
    EXPECT_TRUE(h.lines.empty());
    h.kickLines = 0;
    PrescanSetLinesIn(h, -3, top);
    EXPECT_EQ(h.kickLines, 0);
    PrescanSetLinesIn(h, 0, -1);
    EXPECT_EQ(h.kickLines, 0);
}

TEST(ExpandSet, FaultyConditionIsReportedWithItsSetLine) {
    FixtureHost h = MakeHost();
    const int s = h.Add("S9");
    h.Line(s, 1, "I1", "", "B", "Q<5");
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    PrescanSetLinesIn(h, 0, s);
    ExpandSetLines(h, 0, 0, s, 1, 0);
    const QString msg = GetMessage(76) + " \"Q\" " + GetMessage(77) +
                        " \"Q<5\" in set S9, line 2, condition field";
    EXPECT_EQ(d.Messages(), (QStringList{msg, msg}));
    EXPECT_EQ(h.lines.size(), 1u);
}

}  // namespace
}  // namespace kesto
