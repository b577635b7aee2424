#include <limits>
#include <optional>
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "calc/SurfaceCalc.h"
#include "model/Helpers.h"
#include "model/ModelFixtures.h"
#include "model/Structures.h"
#include "platform/UserDialogs.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

// A grid of rows x cols lines with profile `profile` on every line, sized and spanned.
void Frame(WDPosition& p, int rows, int cols, double width, double height, const QString& profile = "F") {
    BuildRegularGrid(rows, cols, p.Lines, p.Corners);
    p.RowProfiles.Count = rows;
    p.ColumnProfiles.Count = cols;
    for (int r = 0; r < rows; ++r) p.RowProfiles.Prof_nr[r] = profile;
    for (int c = 0; c < cols; ++c) p.ColumnProfiles.Prof_nr[c] = profile;
    p.Width = float(width);
    p.Height = float(height);
    p.UpdateSpans();
}

void Joint(WDPosition& p, std::initializer_list<int> corners, int kind) {
    for (int k : corners) p.Corners.Corner[k].LAYER = kind;
}

// The bar steps of the calculation, without the rest of it.
void Bars(WDPosition& p) {
    PositionCalculation run(p, CalcContext());
    run.AddGridBars();
    run.CalcClearSizes();
    run.SetBarPositions();
    run.SetBarEnds();
    p.Materials = std::move(run.Materials);
}

struct Bar {
    int kind, start, end;
    double length;
    int left, right;
    int layer = -1;
    bool operator==(const Bar&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Bar& b) {
    return o << "{kind " << b.kind << ", " << b.start << "->" << b.end << ", " << b.length << ", cuts " << b.left
             << "/" << b.right << ", layer " << b.layer << "}";
}
std::vector<Bar> BarsOf(const WDPosition& p) {
    std::vector<Bar> out;
    for (int i = 0; i < p.Materials.Count; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        if (IsGridBar(l)) out.push_back({l.Kind, l.StartCorner, l.EndCorner, l.Length, l.LeftCut, l.RightCut, l.GridLayer});
    }
    return out;
}

class Calc : public ::testing::Test {
protected:
    void SetUp() override {
        prev = SetApp(&state);
        folder.MakeSettingsDb("db2.mdb", false);
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        ClearCatalogCaches();
        ResetExpandedSets();
        Group("10", 1);
        Group("20", 2);
        Profile("F", 50);
        Profile("R", 50);
        Profile("C", 50);
        Item("F", "10", 2);
        Item("R", "10", 2);
        Item("C", "10", 3);
    }
    void TearDown() override {
        ClearCatalogCaches();
        ResetExpandedSets();
        state.ADOConnection2.Close();
        SetApp(prev);
    }
    static tagPROF& Profile(const QString& code, double width) {
        tagPROF p;
        p.prof_Nr = code;
        p.prof_breite_int = width;
        ProfileCache.push_back(p);
        SortProfileCache();
        return ProfileCache[size_t(FindProfile(code))];
    }
    void Item(const QString& code, const QString& group, double op2 = 0) {
        tagITEM i;
        i.item_no = code;
        i.item_group = group;
        ItemCache.push_back(i);
        SortItemCache();
        ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO ITEMS (ITEM_NO, ITEM_GROUP, ITEM_OP2) VALUES (?, ?, ?)",
                                              {code, group, op2}));
    }
    static void Group(const QString& nr, int matType) {
        tagITEM_GROUP g;
        g.GroupNr = nr;
        g.MatType = matType;
        ItemGroupCache.push_back(g);
        SortItemGroupCache();
    }
    static tagSET& Set(const QString& nr, const QString& numca = "1", const QString& cayn = "N") {
        tagSET s;
        s.sets_nr = nr;
        s.sets_numca = numca;
        s.sets_cayn = cayn;
        s.sets_ds = 4;
        s.sets_du = 3;
        s.sets_dw = 2;
        SetCache.push_back(s);
        SortSetCache();
        return SetCache[size_t(FindSet(nr))];
    }
    void Glazing(const QString& series, const QString& glass, const QString& bead, double distance, int pieces,
                 const QString& gasket = "GK") {
        ASSERT_TRUE(state.ADOConnection2.Exec(
            "INSERT INTO GEAM (SERIA, GEAM, BAGHETA, GARNITURA1, GARNITURA2, GARNITURA3, GARNITURA4, DISTANCE_H, "
            "DISTANCE_W, GARN_DIST_W, GARN_DIST_H, Bucati_Geam) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {series, glass, bead, gasket + "1", gasket + "2", gasket + "3", gasket + "4", distance + 1, distance,
             distance + 2, distance + 3, pieces}));
    }

    AppState state;
    AppState* prev = nullptr;
    test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

// --- clear sizes and spans ---

TEST_F(Calc, ClearSizesAndSpans) {
    Profile("W60", 60);
    Profile("W80", 80);
    WDPosition single;
    Frame(single, 2, 2, 1000, 500, "W60");
    single.ColumnProfiles.Prof_nr[1] = "W80";
    PositionCalculation singleRun(single, CalcContext());
    singleRun.CalcClearSizes();
    EXPECT_DOUBLE_EQ(singleRun.ClearColumnWidths[0], 860);
    EXPECT_DOUBLE_EQ(singleRun.ClearRowHeights[0], 380);

    WDPosition p;
    Frame(p, 2, 3, 1200, 500, "W60");
    p.PartWidth = "500/700";
    p.ColumnProfiles.Prof_nr[1] = "W80";
    p.RowProfiles.Prof_nr[1] = "UNKNOWN";  // width 0
    p.UpdateSpans();
    PositionCalculation run(p, CalcContext());
    run.CalcClearSizes();
    struct Case {
        int i, j, axis;
        double distance, clear;
    };
    const Case cases[] = {
        {0, 1, 1, 500, 400}, {1, 2, 1, 700, 600}, {0, 2, 1, 1200, 1080}, {2, 0, 1, 1200, 1080},
        {2, 2, 1, 0, 0},     {1, 1, 0, 0, 0},     {0, 1, 0, 500, 440},   {1, 0, 0, 500, 440},
        {0, 1, 7, 500, 400},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(p.GetLineDistance(c.i, c.j, c.axis), c.distance) << c.i << "," << c.j << " axis " << c.axis;
        EXPECT_DOUBLE_EQ(run.GetClearSpan(c.i, c.j, c.axis), c.clear) << c.i << "," << c.j << " axis " << c.axis;
    }
}

// --- bar lengths and cuts ---

struct BarCase {
    const char* name;
    int rows, cols;
    std::vector<std::pair<std::vector<int>, int>> joints;  // corners, joint kind
    std::vector<Bar> expected;
};

class BarEnds : public Calc, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarEnds, LengthsAndCuts) {
    const BarCase& c = GetParam();
    WDPosition p;
    Frame(p, c.rows, c.cols, 1000, 1000);
    for (const auto& [corners, kind] : c.joints)
        for (int k : corners) p.Corners.Corner[k].LAYER = kind;
    Bars(p);
    EXPECT_EQ(BarsOf(p), c.expected) << c.name;
}

// Corners of a 2 x 3 grid: 0 1 2 on top, 3 4 5 at the bottom; the mullion is
// the middle column line, 500 from the left.
INSTANTIATE_TEST_SUITE_P(
    Table, BarEnds,
    ::testing::Values(
        BarCase{"joint kind 1 everywhere: the verticals run through",
                2,
                3,
                {},
                {{1, 0, 1, 425, 0, 0},
                 {1, 1, 2, 425, 0, 0},
                 {1, 3, 4, 425, 0, 0},
                 {1, 4, 5, 425, 0, 0},
                 {0, 0, 3, 1000, 0, 0},
                 {0, 1, 4, 1000, 0, 0},
                 {0, 2, 5, 1000, 0, 0}}},
        BarCase{"joint kind 0 at the mullion ends: top and bottom run through",
                2,
                3,
                {{{1, 4}, 0}},
                {{1, 0, 2, 900, 0, 0}, {1, 3, 5, 900, 0, 0}, {0, 0, 3, 1000, 0, 0}, {0, 1, 4, 900, 0, 0},
                 {0, 2, 5, 1000, 0, 0}}},
        BarCase{"mitred outer corners",
                2,
                2,
                {{{0, 1, 2, 3}, 2}},
                {{1, 0, 1, 1000, 10, 11}, {1, 2, 3, 1000, 10, 11}, {0, 0, 2, 1000, 10, 11}, {0, 1, 3, 1000, 10, 11}}},
        BarCase{"mitred outer corners and a mullion: mitred at one end only",
                2,
                3,
                {{{0, 2, 3, 5}, 2}},
                {{1, 0, 1, 475, 11, 0},
                 {1, 1, 2, 475, 0, 10},
                 {1, 3, 4, 475, 10, 0},
                 {1, 4, 5, 475, 0, 11},
                 {0, 0, 3, 1000, 10, 11},
                 {0, 1, 4, 1000, 0, 0},
                 {0, 2, 5, 1000, 10, 11}}},
        BarCase{"vertical from a mitred top corner to a joint kind 0",
                2,
                2,
                {{{0, 1}, 2}, {{2, 3}, 0}},
                {{1, 0, 1, 1000, 10, 11}, {1, 2, 3, 1000, 0, 0}, {0, 0, 2, 950, 10, 0}, {0, 1, 3, 950, 11, 0}}}));

TEST_F(Calc, CrossingProfileWithoutCodeKeepsTheCentreLineLength) {
    WDPosition p;
    Frame(p, 2, 3, 1000, 1000);
    p.ColumnProfiles.Prof_nr[0] = "NOT-A-PROFILE";
    Bars(p);
    const std::vector<Bar> bars = BarsOf(p);
    EXPECT_EQ(bars[0], (Bar{1, 0, 1, 475, 0, 0}));
    EXPECT_EQ(bars[1], (Bar{1, 1, 2, 425, 0, 0}));
}

TEST(CutCodes, ShownFormsOfBothEnds) {
    struct Case {
        int code;
        const char* left;
        const char* right;
    };
    const Case cases[] = {{0, "90°|", "|90°"}, {1, "45°/", "\\45°"}, {2, "<", ">"},      {3, "#", "#"},
                          {4, "", ""},         {10, "45°/", "/45°"}, {11, "45°\\", "\\45°"}, {7, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(CutCodeText(c.code, false), QString::fromUtf8(c.left)) << c.code;
        EXPECT_EQ(CutCodeText(c.code, true), QString::fromUtf8(c.right)) << c.code;
        EXPECT_EQ(IsMitreCut(c.code), c.code == 1 || c.code == 10 || c.code == 11) << c.code;
    }
}

// --- curtain walls ---

class CurtainWall : public Calc {
protected:
    // One vertical bar per outer column line of a 2 x 2 grid 6000 high.
    WDPosition Wall(std::vector<double> parts, std::vector<double> gaps, bool layer = false) {
        WDPosition p;
        Frame(p, 2, 2, 1000, 6000);
        p.CurtainWall = 1;
        p.LastPartIndex = int32_t(parts.size()) - 1;
        for (size_t i = 0; i < parts.size(); ++i) {
            p.PartDimPrinderiList[i] = parts[i];
            p.PartRostDilList[i] = gaps[i];
            p.PartPrindMontList[i] = 300 + double(i);
        }
        if (layer) {
            Layer& l = p.Layers[0];
            BuildRegularGrid(2, 2, l.Lines, l.Corners);
            l.struct_defined = 1;
            for (int k = 0; k < 2; ++k) l.RowProfiles.Prof_nr[k] = l.ColumnProfiles.Prof_nr[k] = "F";
        }
        return p;
    }
    static std::vector<std::tuple<double, int, int, int>> Pieces(const WDPosition& p, int start, int layer) {
        std::vector<std::tuple<double, int, int, int>> out;  // length, left, right, NSource
        for (int i = 0; i < p.Materials.Count; ++i) {
            const MyNewLine& l = p.Materials.Line.Get(i);
            if (l.Kind == 0 && l.GridLayer == layer && l.StartCorner == start)
                out.emplace_back(l.Length, l.LeftCut, l.RightCut, l.NSource);
        }
        return out;
    }
};

TEST_F(CurtainWall, MullionSplitAtTheFasteningPoints) {
    using P = std::tuple<double, int, int, int>;
    struct Case {
        const char* name;
        std::vector<double> parts, gaps;
        int cornerKind;
        std::vector<P> mainPieces, layerPieces;
    };
    const Case cases[] = {
        {"two parts of 3000, gaps 20", {3000, 3000}, {20, 20}, 1, {P{2980, 0, 0, 300}, P{2980, 0, 0, 301}},
         {P{3000, 0, 0, 300}, P{3000, 0, 0, 301}}},
        // The upper piece keeps the bar's top cut, the lower one its bottom cut.
        {"mitred corners", {3000, 3000}, {20, 20}, 2, {P{2980, 10, 0, 300}, P{2980, 0, 11, 301}},
         {P{3000, 10, 0, 300}, P{3000, 0, 11, 301}}},
        // One part as high as the wall: a single piece with both of its cuts.
        {"one part", {6000}, {0}, 2, {P{6000, 10, 11, 300}}, {P{6000, 10, 11, 300}}},
        // A part whose piece would not be longer than its gap splits nothing.
        {"piece not longer than its gap", {15, 5985}, {20, 0}, 1, {P{6000, 0, 0, 301}}, {P{6000, 0, 0, 301}}},
        // Parts that end above the bar's end: the rest of the bar is one piece.
        {"parts end above the bar's end", {2000}, {10}, 1, {P{4000, 0, 0, 4}, P{1990, 0, 0, 300}},
         {P{4000, 0, 0, 4}, P{2000, 0, 0, 300}}},
    };
    for (const Case& c : cases) {
        WDPosition p = Wall(c.parts, c.gaps, true);
        Joint(p, {0, 1, 2, 3}, c.cornerKind);
        for (int k = 0; k < 4; ++k) p.Layers[0].Corners.Corner[k].LAYER = c.cornerKind;
        Bars(p);
        auto sorted = [](std::vector<P> v) {
            std::sort(v.begin(), v.end());
            return v;
        };
        EXPECT_EQ(sorted(Pieces(p, 0, -1)), sorted(c.mainPieces)) << c.name;
        EXPECT_EQ(sorted(Pieces(p, 0, 0)), sorted(c.layerPieces)) << c.name;
    }
}

TEST_F(CurtainWall, WithoutPartsTheDriverUsesOnePartAndSaysSoOnce) {
    WDPosition p = Wall({}, {});
    p.LastPartIndex = -1;
    Calculate(p, ProgramCalcContext());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages()[0], GetMessage(74));
    EXPECT_EQ(p.LastPartIndex, 0);
    EXPECT_EQ(Pieces(p, 0, -1), (std::vector<std::tuple<double, int, int, int>>{{6000, 0, 0, 4}}));
    Calculate(p, ProgramCalcContext());
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

// --- joint connectors ---

TEST_F(Calc, ConnectorSuffixByCornerType) {
    Item("K.S", "20");
    Item("K.SS", "20");
    Item("Q.S", "20");
    Item("Z", "20");
    Item("Z.S", "20");
    struct Case {
        const char* code;
        int cornerType;
        const char* expected;
    };
    const Case cases[] = {
        {"K", 0, "K.S"}, {"K", 1, "K.SS"}, {"K", 2, "K.S"},  {"K", 3, "K.SS"}, {"K", 4, "K.S"},
        {"K", 5, "K.SS"}, {"Q", 3, "Q.S"}, {"Q", 1, "Q.S"},  {"K", 6, "K"},    {"K", -1, "K"},
        {"N", 0, "N"},    {"Q", 4, "Q.S"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConnectorCodeForCornerType(c.code, c.cornerType), c.expected) << c.code << " type " << c.cornerType;

    // A code that is an item itself keeps no suffix, and the entry's multiplier is read.
    tagPROF& prof = Profile("P", 50);
    prof.prof_t_verb = {"", "Z*3", "*A", "K*x", "K", "", "", ""};
    WDPosition p;
    CalcContext context;
    context.CornerType = 1;
    PositionCalculation run(p, context);
    run.AddJointSets("P", "T_VERB", 1, 2);
    ASSERT_EQ(run.Materials.Count, 4);
    const std::vector<std::pair<QString, int>> expected{{"Z", 6}, {"*A", 2}, {"K*x", 2}, {"K.SS", 2}};
    for (int i = 0; i < 4; ++i) {
        const MyNewLine& l = run.Materials.Line.Get(i);
        EXPECT_EQ(l.Item, expected[size_t(i)].first);
        EXPECT_EQ(l.Quantity, expected[size_t(i)].second);
        EXPECT_EQ(l.Kind, 2);
        EXPECT_EQ(l.LeftCut, 4);
        EXPECT_EQ(l.RightCut, 4);
        EXPECT_EQ(l.Level, 1);
        EXPECT_FALSE(IsGridBar(l));
    }
    run.AddJointSets("@P", "T_VERB", 0, 1);
    run.AddJointSets("P", "OTHER", 0, 1);
    EXPECT_EQ(run.Materials.Count, 4);
}

TEST_F(Calc, FullMaterialListTakesNoMoreConnectors) {
    Profile("P", 50).prof_x_verb = {"", "A", "B", "", "", "", "", ""};
    WDPosition p;
    PositionCalculation run(p, CalcContext());
    run.Materials.Count = kMaxMaterials;  // full: nothing is written past it
    run.AddJointSets("P", "X_VERB", 0, 1);
    run.AddJointSets("P", "X_VERB", 0, 1);
    EXPECT_EQ(run.Materials.Count, kMaxMaterials);
    EXPECT_EQ(run.Materials.Line.Allocated(), 0);
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

TEST_F(Calc, GridJointsByNode) {
    tagPROF& row = Profile("RJ", 50);
    row.prof_evb_p[1] = "EP-R";
    row.prof_evb_b[1] = "EB-R";
    row.prof_t_verb[1] = "T-R";
    row.prof_x_verb[1] = "X-R*2";
    tagPROF& col = Profile("CJ", 50);
    col.prof_evb_p[1] = "EP-C";
    col.prof_t_verb[1] = "T-C*3";
    col.prof_x_verb[1] = "X-C";
    auto count = [](const PositionCalculation& run) {
        std::map<QString, int> q;
        for (int i = 0; i < run.Materials.Count; ++i)
            q[run.Materials.Line.Get(i).Item] += run.Materials.Line.Get(i).Quantity;
        return q;
    };
    // 3 x 3 grid: four corners of 2 links, four T nodes of 3 links, one cross.
    // A T node adds once per line on the side the joint kind names.
    WDPosition p;
    Frame(p, 3, 3, 1000, 1000);
    for (int r = 0; r < 3; ++r) p.RowProfiles.Prof_nr[r] = "RJ";
    for (int c = 0; c < 3; ++c) p.ColumnProfiles.Prof_nr[c] = "CJ";
    {
        PositionCalculation run(p, CalcContext());
        run.AddGridJoints();  // joint kind 1: the row profiles' connectors at corners, Ts and the cross
        EXPECT_EQ(count(run), (std::map<QString, int>{{"EP-R", 4}, {"T-R", 6}, {"X-R", 4}})) << "kind 1";
    }
    for (int k = 0; k < 9; ++k) p.Corners.Corner[k].LAYER = 0;
    {
        PositionCalculation run(p, CalcContext());
        run.AddGridJoints();  // joint kind 0: the column profiles'
        EXPECT_EQ(count(run), (std::map<QString, int>{{"EP-C", 4}, {"T-C", 18}, {"X-C", 2}})) << "kind 0";
    }
    for (int k = 0; k < 9; ++k) p.Corners.Corner[k].LAYER = 2;
    PositionCalculation run(p, CalcContext());
    run.AddGridJoints();  // mitred: the corners only
    EXPECT_EQ(count(run), (std::map<QString, int>{{"EB-R", 4}})) << "mitred";
}

// --- operation totals ---

class Op2 : public Calc {
protected:
    WDPosition FrameOf(int kind, int rows = 2, int cols = 2) {
        WDPosition p;
        Frame(p, rows, cols, 1000, 1000);
        for (int r = 0; r < rows; ++r) p.RowProfiles.Prof_nr[r] = "R";
        for (int c = 0; c < cols; ++c) p.ColumnProfiles.Prof_nr[c] = "C";
        for (int k = 0; k < p.Corners.NRCORNERS; ++k) p.Corners.Corner[k].LAYER = kind;
        Calculate(p, ProgramCalcContext());
        return p;
    }
};

TEST_F(Op2, EndsThatMeetACrossingProfile) {
    // R: ITEM_OP2 2, C: 3.
    EXPECT_DOUBLE_EQ(SumOperation2(FrameOf(1), ProgramCalcContext()), 4 * 2.0);  // top and bottom at both ends
    EXPECT_DOUBLE_EQ(SumOperation2(FrameOf(0), ProgramCalcContext()), 4 * 3.0);  // the verticals at both ends
    EXPECT_DOUBLE_EQ(SumOperation2(FrameOf(2), ProgramCalcContext()), 0.0);      // mitred: none
    // A mullion (C) between top and bottom with joint kind 1 everywhere: the
    // four horizontal bars count at both ends, the mullion at neither.
    EXPECT_DOUBLE_EQ(SumOperation2(FrameOf(1, 2, 3), ProgramCalcContext()), 8 * 2.0);

    // A bar whose item has no ITEMS row adds nothing.
    WDPosition p = FrameOf(1);
    p.Materials.Line[0].Item = "NO-ROW";
    EXPECT_DOUBLE_EQ(SumOperation2(p, ProgramCalcContext()), 2 * 2.0);
}

TEST_F(Op2, CostedTotals) {
    const WDPosition p = FrameOf(1);
    state.DetailedOpCosts = false;
    EXPECT_DOUBLE_EQ(SumOperation2Cost(p, ProgramCalcContext()), SumOperation2(p, ProgramCalcContext()));
    state.DetailedOpCosts = true;
    EXPECT_DOUBLE_EQ(SumOperation2Cost(p, ProgramCalcContext()), 0.0);  // no OpCost row for operation 2
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (2, 'a', 30), (2, 'b', 12), (3, 'c', 99)"));
    CollectedMessages told;
    EXPECT_DOUBLE_EQ(GetOperationCost(state.ADOConnection2, 2, told), 0.7);
    EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
    EXPECT_NEAR(SumOperation2Cost(p, ProgramCalcContext()), 8 * 0.7, 1e-12);
}

// An ITEM_OP2 that cannot be read, at once or part-way through the items, is
// told once a total as a read that failed, in the user's language, never
// counted silently as an operation of nothing; an item without a row is a
// real answer and tells nothing.
TEST_F(Op2, EndsWhoseItemCannotBeReadAreToldOnceATotal) {
    WDPosition p = FrameOf(0, 2, 3);  // the three verticals C at both ends: 6 ends
    WDPosition noRow = p;
    for (int i = 0; i < noRow.Materials.Count; ++i)
        if (noRow.Materials.Line[i].Kind == 0 && IsGridBar(noRow.Materials.Line[i])) {
            noRow.Materials.Line[i].Item = "NO-ROW";
            break;
        }
    folder.MakeSettingsDb("texts.mdb", true);
    Database texts("texts");
    ASSERT_TRUE(texts.Open(folder.File("texts.mdb")));
    struct Case {
        const char* what;
        const WDPosition* position;
        std::optional<QString> failsAt;  // part-way where this holds; none: the catalog held
        double want;
        bool told;
    };
    const std::vector<Case> cases{
        {"held", &p, std::nullopt, 0.0, true},
        {"the mullion's item failing", &p, QString("ITEM_NO = 'C'"), 0.0, true},
        {"another item failing", &p, QString("ITEM_NO = 'R'"), 6 * 3.0, false},
        {"an item without a row", &noRow, QString("ITEM_NO = 'R'"), 4 * 3.0, false},
    };
    Database holder("op2 holder");
    ASSERT_TRUE(holder.Open(state.ADOConnection2.Path()));
    test::InEachLanguage(texts, [&](int lang) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            CollectedMessages told;
            CalcContext context;
            context.Settings = &state.ADOConnection2;
            context.Messages = &told;
            double total = -1;
            const QString reason = test::RunRefused(state.ADOConnection2, holder, c.failsAt.has_value(), "ITEMS",
                                                    c.failsAt.value_or(QString()),
                                                    [&] { total = SumOperation2(*c.position, context); });
            EXPECT_DOUBLE_EQ(total, c.want);
            if (c.told) test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "ITEMS", reason);
            else EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
        }
    });
}

TEST_F(Op2, SplitMullionCountsItsEndsOnce) {
    WDPosition p;
    Frame(p, 2, 3, 2000, 6000);
    for (int r = 0; r < 2; ++r) p.RowProfiles.Prof_nr[r] = "R";
    for (int c = 0; c < 3; ++c) p.ColumnProfiles.Prof_nr[c] = "C";
    for (int k = 0; k < 6; ++k) p.Corners.Corner[k].LAYER = 0;
    p.CurtainWall = 1;
    p.LastPartIndex = 1;
    p.PartDimPrinderiList[0] = p.PartDimPrinderiList[1] = 3000;
    Calculate(p, ProgramCalcContext());
    int pieces = 0;
    for (int i = 0; i < p.Materials.Count; ++i) pieces += p.Materials.Line.Get(i).Kind == 0;
    EXPECT_EQ(pieces, 6);
    EXPECT_DOUBLE_EQ(SumOperation2(p, ProgramCalcContext()), 3 * 2 * 3.0);  // three vertical bars, both ends each
}

// --- the driver ---

TEST_F(Calc, PositionWithoutSizeOrGridIsNotCalculated) {
    struct Case {
        double width, height;
        int rows, cols;
    };
    for (const Case c : {Case{0, 1000, 2, 2}, Case{1000, 0, 2, 2}, Case{1000, 1000, 1, 2}, Case{1000, 1000, 2, 0},
                         Case{-5, 1000, 2, 2}}) {
        dialogs.Clear();
        WDPosition p;
        Frame(p, c.rows, c.cols, c.width, c.height);
        p.Materials.Append()->Item = "stale";
        QString reason;
        EXPECT_FALSE(Calculate(p, ProgramCalcContext(), &reason));
        EXPECT_EQ(p.Materials.Count, 0);
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].startsWith(GetMessage(1201)));
        EXPECT_EQ(reason, dialogs.Messages()[0]);
    }
}

// An infinite size or a span left negative by the part sizes is refused with
// a message naming the size; no bar of negative length is made.
TEST_F(Calc, InfiniteSizesAndNegativeSpansAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double width, height;
        const char* partWidth;
        const char* partHeight;
        const char* named;
    } cases[] = {
        {inf, 1000, "", "", "width: inf"},
        {1000, inf, "", "", "height: inf"},
        {1500, 1000, "-750/2250", "", "width of column 1: -750"},
        {1500, 1000, "", "-200/1200", "height of row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        dialogs.Clear();
        WDPosition p;
        p.POS_NAME = "W1";
        Frame(p, 2, 3, c.width, c.height);
        if (*c.partHeight) Frame(p, 3, 2, c.width, c.height);
        p.PartWidth = c.partWidth;
        p.PartHeight = c.partHeight;
        p.UpdateSpans();
        p.Materials.Append()->Item = "stale";
        EXPECT_FALSE(Calculate(p, ProgramCalcContext()));
        EXPECT_EQ(p.Materials.Count, 0);
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].startsWith(GetMessage(1201) + " W1 (")) << qPrintable(dialogs.Messages()[0]);
        EXPECT_TRUE(dialogs.Messages()[0].contains(c.named)) << qPrintable(dialogs.Messages()[0]);
    }
    // The same grid with sound parts is calculated, every bar of positive length.
    dialogs.Clear();
    WDPosition ok;
    Frame(ok, 2, 3, 1500, 1000);
    ok.PartWidth = "750/750";
    ok.UpdateSpans();
    EXPECT_TRUE(Calculate(ok, ProgramCalcContext()));
    EXPECT_GT(ok.Materials.Count, 0);
    for (int i = 0; i < ok.Materials.Count; ++i) EXPECT_GE(ok.Materials.Line.Get(i).Length, 0);
}

TEST_F(Calc, MitreAllowancesEndDeductionsItemGroupsAndCodes) {
    tagPROF& m = Profile("M", 50);
    m.prof_breite_aex = 5;
    m.prof_diff4 = 1;
    m.prof_diff9 = 0.5;
    Item("M", "10");
    WDPosition p;
    Frame(p, 2, 2, 1000, 1000, "M");
    Joint(p, {0, 1, 2, 3}, 2);
    Calculate(p, ProgramCalcContext());
    for (const Bar& b : BarsOf(p)) EXPECT_DOUBLE_EQ(b.length, 1000 + 2 * 5 - 2 * 1) << b;
    EXPECT_EQ(p.Materials.Line.Get(0).ItemGroup, "10");

    // Square ends lose prof_diff9; a code with "@" gains the allowance but
    // keeps its length in the deductions; a nested position gets neither.
    WDPosition q;
    Frame(q, 2, 2, 1000, 1000, "M");
    q.ColumnProfiles.Prof_nr[0] = "@M";
    Joint(q, {0, 2}, 2);
    Calculate(q, ProgramCalcContext());
    const std::vector<Bar> bars = BarsOf(q);
    EXPECT_DOUBLE_EQ(bars[0].length, 1000 - 50 + 5 - 1 - 0.5);  // top: mitred left, square right
    EXPECT_DOUBLE_EQ(bars[2].length, 1000 + 5 + 5);              // "@M": allowance, no deduction
    EXPECT_DOUBLE_EQ(bars[3].length, 1000 - 2 * 0.5);

    WDPosition nested;
    Frame(nested, 2, 2, 1000, 1000, "M");
    Joint(nested, {0, 1, 2, 3}, 2);
    nested.Parent = 7;
    Calculate(nested, ProgramCalcContext());
    for (const Bar& b : BarsOf(nested)) EXPECT_DOUBLE_EQ(b.length, 1000) << b;
    EXPECT_EQ(nested.Materials.Line.Get(0).ItemGroup, "");

    // Item codes end at their first "#", in nested positions too.
    WDPosition h;
    Frame(h, 2, 2, 1000, 1000, "F#12");
    h.RowProfiles.Prof_nr[0] = "#x";
    h.Parent = 3;
    Calculate(h, ProgramCalcContext());
    EXPECT_EQ(h.Materials.Line.Get(0).Item, "");
    EXPECT_EQ(h.Materials.Line.Get(1).Item, "F");
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(Calc, FieldValuesAndGlazingRows) {
    Set("S");
    Set("BAD", "one");
    tagPROF& cas = Profile("CAS", 60);
    cas.prof_breite_aex = 8;
    cas.prof_tiefe_int = 70;
    Profile("B1", 20);
    Profile("B2", 14);
    tagPROF& infill = Profile("INF", 10);
    infill.prof_tiefe_int = 23.5;
    // Each glazing row's allowance tells which row was taken.
    Glazing("all", "G4", "B1", 12, 1);
    Glazing("K50", "G4", "B1", 10, 2);
    Glazing("all", "G4", "B1", 14, 1);
    Glazing("all", "G4", "@B2", 6, 3, "HK");
    Glazing("all", "G24", "B1", 30, 1);
    Glazing("all", "K'50", "B1", 40, 1);

    struct Case {
        const char* glass;
        const char* bead;
        double distanceW, distanceH;
        int pieces;
        const char* gasket1;
        const char* gasket3;
    };
    const Case cases[] = {
        {"G4", "B1", 10, 11, 2, "GK1", "GK3"},         // the series row before the "all" rows
        {"x.G4-", "B1!", 10, 11, 2, "GK1", "GK3"},     // text after ".", last "-" and bead marker dropped
        {" G4\t", "B1$@B2*", 10, 7, 3, "GK1", "HK3"},  // width sides from B1, height sides from @B2
        {"G4", "B1$", 10, 11, 2, "GK1", "GK3"},        // a text ending in "$" is the code before it
        {"INF-", "B1", 30, 31, 1, "GK1", "GK3"},       // a glass that is a profile: by its depth
        {"K'50", "B1", 40, 41, 1, "GK1", "GK3"},       // a quote is only text
        {"G9", "B1", 0, 0, 1, "", ""},                 // no row: one pane, no gaskets
    };
    for (const Case& c : cases) {
        WDPosition p;
        Frame(p, 2, 2, 1000, 1000);
        p.POS_SERIES = "K50";
        test::AddField(p, 0, "S");
        p.Fields.Field[0].Glass = c.glass;
        p.Fields.Field[0].GlazingBead = c.bead;
        p.Fields.Field[0].Casement = "CAS";
        PositionCalculation run(p, ProgramCalcContext());
        run.Run();
        EXPECT_DOUBLE_EQ(run.Calc.GlassDistW, c.distanceW) << c.glass << " " << c.bead;
        EXPECT_DOUBLE_EQ(run.Calc.GlassDistH, c.distanceH) << c.glass << " " << c.bead;
        EXPECT_EQ(run.Calc.GlassPieces, c.pieces) << c.glass << " " << c.bead;
        EXPECT_EQ(run.Calc.Gasket1, c.gasket1) << c.glass << " " << c.bead;
        EXPECT_EQ(run.Calc.Gasket3, c.gasket3) << c.glass << " " << c.bead;
        EXPECT_DOUBLE_EQ(run.Calc.CasementX, 68);
        EXPECT_DOUBLE_EQ(run.Calc.CasementDepth, 70);
        EXPECT_DOUBLE_EQ(run.Calc.Ds2, 8);
        EXPECT_DOUBLE_EQ(run.Calc.Du2, 6);
        EXPECT_EQ(run.Calc.PartCount, 1);
    }
    {
        WDPosition p;
        Frame(p, 2, 2, 1000, 1000);
        test::AddField(p, 0, "S");
        p.Fields.Field[0].GlazingBead = "B1$@B2*";
        PositionCalculation run(p, ProgramCalcContext());
        run.Run();
        EXPECT_EQ(run.Calc.BeadH, "@B2*");
        EXPECT_EQ(run.Calc.BeadProfileH, "B2");
        EXPECT_DOUBLE_EQ(run.Calc.BeadWidthW, 20);
        EXPECT_DOUBLE_EQ(run.Calc.BeadWidthH, 14);
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // A blank set clears the values without a message; an unknown set is told
    // and skipped; a casement count that is not a number stops the calculation.
    WDPosition p;
    Frame(p, 2, 2, 1000, 1000);
    test::AddField(p, 0, "S");
    p.Fields.Field[0].Glass = "G4";
    p.Fields.Field[0].GlazingBead = "B1";
    test::AddField(p, 0, " \t");
    test::AddField(p, 0, "UNKNOWN");
    p.Fields.Field[0].Glass = "G4";
    PositionCalculation run(p, ProgramCalcContext());
    run.MaxGlassValue = 99;
    run.Run();
    EXPECT_EQ(run.Calc.GlassPieces, 0);
    EXPECT_EQ(run.Calc.Field, 2);
    EXPECT_EQ(run.MaxGlassValue, 4);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages()[0], GetMessage(75));

    dialogs.Clear();
    test::AddField(p, 0, "BAD");
    Calculate(p, ProgramCalcContext());
    ASSERT_EQ(dialogs.Messages().size(), 2);
    EXPECT_TRUE(dialogs.Messages()[1].startsWith(GetMessage(1202)));
}

// --- the surface calculation ---

TEST(SurfaceParts, WidthsFromThePartList) {
    struct Case {
        const char* name;
        int parts;
        double b, ds, dw, columnWidth, leftWidth;
        bool leftOuter;
        const char* list;
        std::vector<double> expected;  // B1..Bn
    };
    const Case cases[] = {
        {"one part: b + dw whatever the list", 1, 900, 4, 2, 1000, 50, true, "600/", {902}},
        {"two parts, empty list: half, then the rest", 2, 901, 4, 2, 1000, 50, true, "", {451.5, 451.5}},
        {"two parts, 600 given, outer left profile counts whole", 2, 1380, 10, 20, 1500, 60, true, "600/", {550, 850}},
        {"two parts, 600 given, inner left profile counts half", 2, 1380, 10, 20, 1500, 60, false, "600/", {580, 820}},
        {"three parts, 0/500: the first shares what 500 leaves", 3, 1380, 10, 20, 1500, 60, true, "0/500",
         {450, 500, 450}},
        // e = dw - 2 ds = -12: part 1 gains e / 2 / (n - 1), later given parts e / (n - 1).
        {"three parts, 0/500, casement overlap", 3, 1380, 8, 4, 1500, 60, true, "0/500", {445, 494, 445}},
        {"more entries than parts left: shared equally", 2, 1000, 0, 0, 1000, 50, true, "/1/2/3", {500, 500}},
        {"as many entries as parts left: shared equally", 2, 1000, 0, 0, 1000, 50, true, "0/300/400", {500, 500}},
        {"a width that reaches the rest: the others share", 3, 1000, 0, 0, 1000, 50, true, "2000/", {500, 250, 250}},
        {"decimal comma is no number", 2, 1000, 0, 0, 1000, 50, true, "600,5/", {500, 500}},
        {"decimal point", 2, 1000, 0, 0, 1000, 50, true, "600.5/", {550.5, 449.5}},
        {"no parts", 0, 1000, 0, 0, 1000, 50, true, "", {}},
        {"more parts than a surface holds", 10, 1000, 0, 0, 1000, 50, true, "", {}},
    };
    for (const Case& c : cases) {
        PartWidthInput in;
        in.Parts = c.parts;
        in.ClearWidth = c.b;
        in.Ds = c.ds;
        in.Dw = c.dw;
        in.ColumnWidth = c.columnWidth;
        in.LeftWidth = c.leftWidth;
        in.LeftOuter = c.leftOuter;
        in.PartWidth = c.list;
        std::array<double, kMaxCasementParts + 1> expected{};
        for (size_t k = 0; k < c.expected.size(); ++k) expected[k + 1] = c.expected[k];
        const auto got = CasementPartWidths(in);
        for (size_t k = 0; k < expected.size(); ++k) EXPECT_DOUBLE_EQ(got[k], expected[k]) << c.name << ", part " << k;
    }
}

// A material line as "item kind length cuts quantity colour".
std::string BeadText(const MyNewLine& l) {
    return QStringLiteral("%1 %2 %3 %4/%5 x%6 %7")
        .arg(l.Item)
        .arg(l.Kind)
        .arg(l.Length, 0, 'f', 2)
        .arg(l.LeftCut)
        .arg(l.RightCut)
        .arg(l.Quantity)
        .arg(l.Colour)
        .trimmed()
        .toStdString();
}

// Opening 1000 x 800, bead widths 20 (first code) and 14 (second code),
// gasket allowances 5 along the width and 3 along the height.
TEST(GlazingBeads, LengthsByMarkerAndGaskets) {
    struct Case {
        const char* beadW;
        const char* beadH;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"B1", "", {"B1 1 1000.00 0/0 x2 C", "B1 0 760.00 0/0 x2 C", "G1 1 965.00 0/0 x2", "G2 1 965.00 0/0 x2",
                    "G3 0 763.00 0/0 x2", "G4 0 763.00 0/0 x2"}},
        {"B1!", "", {"B1 1 960.00 0/0 x2 C", "B1 0 800.00 0/0 x2 C", "G1 1 925.00 0/0 x2", "G2 1 925.00 0/0 x2",
                     "G3 0 803.00 0/0 x2", "G4 0 803.00 0/0 x2"}},
        {"B1*", "", {"B1 1 960.00 0/0 x2 C", "B1 0 760.00 0/0 x2 C", "G1 1 925.00 0/0 x2", "G2 1 925.00 0/0 x2",
                     "G3 0 763.00 0/0 x2", "G4 0 763.00 0/0 x2"}},
        {"B1^", "", {"B1 1 1000.00 1/1 x2 C", "B1 0 800.00 1/1 x2 C", "G1 1 965.00 1/1 x2", "G2 1 965.00 1/1 x2",
                     "G3 0 803.00 1/1 x2", "G4 0 803.00 1/1 x2"}},
        // Two codes: the width gaskets are shortened by the second bead's width.
        {"B1", "B2", {"B1 1 1000.00 0/0 x2 C", "B2 0 760.00 0/0 x2 C", "G1 1 977.00 0/0 x2", "G2 1 977.00 0/0 x2",
                      "G3 0 763.00 0/0 x2", "G4 0 763.00 0/0 x2"}},
        {"B1", "B2!", {"B1 1 972.00 0/0 x2 C", "B2 0 800.00 0/0 x2 C", "G1 1 949.00 0/0 x2", "G2 1 949.00 0/0 x2",
                       "G3 0 803.00 0/0 x2", "G4 0 803.00 0/0 x2"}},
        {"B1", "B2*", {"B1 1 972.00 0/0 x2 C", "B2 0 760.00 0/0 x2 C", "G1 1 949.00 0/0 x2", "G2 1 949.00 0/0 x2",
                       "G3 0 763.00 0/0 x2", "G4 0 763.00 0/0 x2"}},
        {"B1", "B2^", {"B1 1 1000.00 1/1 x2 C", "B2 0 800.00 1/1 x2 C", "G1 1 977.00 1/1 x2", "G2 1 977.00 1/1 x2",
                       "G3 0 803.00 1/1 x2", "G4 0 803.00 1/1 x2"}},
        // The second code's marker decides: none here.
        {"B1!", "@B2", {"B1 1 1000.00 0/0 x2 C", "@B2 0 760.00 0/0 x2 C", "G1 1 977.00 0/0 x2",
                        "G2 1 977.00 0/0 x2", "G3 0 763.00 0/0 x2", "G4 0 763.00 0/0 x2"}},
    };
    for (const Case& c : cases) {
        GlazingBeadInput in;
        in.Width = 1000;
        in.Height = 800;
        in.BeadW = c.beadW;
        in.BeadH = c.beadH;
        in.BeadWidthW = 20;
        in.BeadWidthH = in.BeadH.isEmpty() ? 0 : 14;
        in.Colour = "C";
        in.Gaskets = {"G1", "G2", "G3", "G4"};
        in.GasketDistW = 5;
        in.GasketDistH = 3;
        in.GlassPieces = 1;
        in.SurfaceText = "3";
        in.Level = 2;
        std::vector<std::string> got;
        for (const MyNewLine& l : GlazingBeadLines(in)) {
            got.push_back(BeadText(l));
            EXPECT_EQ(l.Surface, "3");
            EXPECT_EQ(l.Level, 2);
        }
        EXPECT_EQ(got, c.expected) << c.beadW << "$" << c.beadH;
    }
}

TEST(GlazingBeads, ColoursPanesAndMissingCodes) {
    GlazingBeadInput in;
    in.Width = 1000;
    in.Height = 800;
    in.BeadW = "B1";
    in.BeadWidthW = 20;
    in.Gaskets = {"G1", "", "G3", ""};
    in.GlassPieces = 2;
    struct Case {
        const char* colour;
        const char* width;
        const char* height;
    };
    for (const Case& c : {Case{"W-H", "W", "H"}, Case{"-H", "", "H"}, Case{"RAL", "RAL", "RAL"}, Case{"A-B-C", "A", "B-C"}}) {
        in.Colour = c.colour;
        const std::vector<MyNewLine> lines = GlazingBeadLines(in);
        ASSERT_EQ(lines.size(), 4u) << c.colour;
        EXPECT_EQ(lines[0].Colour, c.width) << c.colour;
        EXPECT_EQ(lines[1].Colour, c.height) << c.colour;
        // Beads come in pairs per opening, gaskets per pane.
        EXPECT_EQ(lines[0].Quantity, 2);
        EXPECT_EQ(lines[2].Item, "G1");
        EXPECT_EQ(lines[2].Quantity, 4);
        EXPECT_EQ(lines[2].Colour, "");
        EXPECT_EQ(lines[3].Item, "G3");
        EXPECT_EQ(lines[3].Quantity, 4);
    }
    // No bead code: no bead lines, and no gaskets made from them.
    in.BeadW.clear();
    EXPECT_TRUE(GlazingBeadLines(in).empty());
}

TEST(GlassPanes, DimensionTextAndSurfaceText) {
    struct Case {
        double w, h;
        const char* text;
    };
    const Case cases[] = {
        {1000, 800, "1000*800=0.8sm"},
        {1200, 1500, "1200*1500=1.8sm"},
        {600, 600, "600*600=0.36sm"},
        {1000, 2000, "1000*2000=2sm"},
        {999.5, 1000.4, "1000*1000=1sm"},
        // The sides round half up, the area comes from the unrounded sides.
        {1000, 604.5, "1000*605=0.6sm"},
        {0, 0, "0*0=0sm"},
    };
    for (const Case& c : cases) EXPECT_EQ(GlassDimText(c.w, c.h), c.text) << c.w << " x " << c.h;
    EXPECT_EQ(PartSurfaceText(0, 1, 1), "1");
    EXPECT_EQ(PartSurfaceText(2, 2, 3), "3.2");
    EXPECT_EQ(PartSurfaceText(4, 1, 0), "5");
}

// A material line that is not a grid bar, as "surface item kind length cuts
// quantity colour dimension-text level".
std::string LineText(const MyNewLine& l) {
    return QStringLiteral("%1 %2 %3 %4 %5/%6 x%7 %8 %9 L%10")
        .arg(l.Surface, l.Item)
        .arg(l.Kind)
        .arg(l.Length, 0, 'f', 2)
        .arg(l.LeftCut)
        .arg(l.RightCut)
        .arg(l.Quantity)
        .arg(l.Colour, l.DimText)
        .arg(l.Level)
        .toStdString();
}
std::vector<std::string> SurfaceLines(const WDPosition& p) {
    std::vector<std::string> out;
    for (int i = 0; i < p.Materials.Count; ++i)
        if (!IsGridBar(p.Materials.Line.Get(i))) out.push_back(LineText(p.Materials.Line.Get(i)));
    return out;
}

// A glazing row that cannot be read is told as a read that failed, in the
// user's language, never taken as a glass without a row.
TEST_F(Calc, AGlazingRowThatCannotBeReadIsTold) {
    Glazing("S1", "4", "B1", 10, 1);
    folder.MakeSettingsDb("texts.mdb", true);
    Database texts("texts");
    ASSERT_TRUE(texts.Open(folder.File("texts.mdb")));
    const auto kept = MessageTable;
    for (const QString beadB : {QString(), QString("B2")}) {
        SCOPED_TRACE(beadB.isEmpty() ? "one bead" : "two beads");
        test::ExpectEachRefusedReadIsTold(
            texts, {{"the glazing row", &state.ADOConnection2, "GEAM", [&](MessageSink& told) {
                         GlazingRow row;
                         return SelectGlazingRow(state.ADOConnection2, "B1", beadB, "4", "S1", row, told);
                     }}});
    }
    MessageTable = kept;
}

class Surfaces : public Calc {
protected:
    void SetUp() override {
        Calc::SetUp();
        ProfileCache[size_t(FindProfile("F"))].prof_tiefe_int = 45;
        tagPROF& cas = Profile("CAS", 60);
        cas.prof_breite_aex = 8;
        cas.prof_tiefe_int = 70;
        cas.prof_evb_b[1] = "CB";
        tagPROF& kick = Profile("KP", 30);
        kick.prof_breite_aex = 5;
        kick.prof_evb_p[1] = "KPC";
        Profile("B1", 20);
        Profile("SL", 100);
        Set("CS", "1", "Y");
        Set("FS", "1", "N");
        Set("FS0", "0", "N");
    }
    // A 2 x 2 frame of profile F (50 wide) with one field of level 0 on its
    // surface, glazed with `glass` and bead B1.
    static WDPosition Window(double width, double height, const QString& set, const QString& glass) {
        WDPosition p;
        Frame(p, 2, 2, width, height);
        test::AddField(p, 0, set);
        MyField& f = p.Fields.Field[0];
        f.Glass = glass;
        f.GlazingBead = "B1";
        f.Casement = "CAS";
        f.KickPlate = "KP";
        f.FGB_Color = "RAL";
        f.FGL_Color = "GC";
        p.BuildSurfaces();
        return p;
    }
};

// 1000 x 1000 frame of 50: the clear opening is 900 x 900 with four insets of 50.
TEST_F(Surfaces, CasementAndFixedMeasuresAndLines) {
    Glazing("all", "G4", "B1", 10, 1);  // glass +10 / +11, gaskets +12 / +13
    WDPosition p = Window(1000, 1000, "CS", "G4");
    Calculate(p, ProgramCalcContext());
    ASSERT_EQ(p.Surfaces.Count, 1);
    const MySurface& s = p.Surfaces.Surface.Get(0);
    const SurfaceMeasures& m = s.Measures[0];
    EXPECT_DOUBLE_EQ(m.b, 900);
    EXPECT_DOUBLE_EQ(m.h, 900);
    EXPECT_EQ(s.Insets[0], (SurfaceInsets{50, 50, 50, 50, 50}));
    EXPECT_DOUBLE_EQ(m.B, 908);  // + 2 ds
    EXPECT_DOUBLE_EQ(m.H, 906);  // + 2 du
    EXPECT_DOUBLE_EQ(m.Bn[0], 902);  // b + dw
    EXPECT_DOUBLE_EQ(m.C, 902);
    EXPECT_DOUBLE_EQ(m.D, 0);
    EXPECT_DOUBLE_EQ(m.T, 70);
    EXPECT_DOUBLE_EQ(m.X, 68);
    EXPECT_DOUBLE_EQ(m.KickPlateShare, 136);
    EXPECT_DOUBLE_EQ(m.G, 4);
    EXPECT_EQ(s.CasementParts[0], 1);
    // Inside the casement: 902 - 2 x 68 = 766 wide, 906 - 136 = 770 high.
    const std::vector<std::string> casement{
        "1 B1 1 766.00 0/0 x2 RAL  L0",  "1 B1 0 730.00 0/0 x2 RAL  L0", "1 GK1 1 738.00 0/0 x2   L0",
        "1 GK2 1 738.00 0/0 x2   L0",    "1 GK3 0 743.00 0/0 x2   L0",   "1 GK4 0 743.00 0/0 x2   L0",
        " CB 2 0.00 4/4 x0   L0",  // a set with parts but no casement lines: count 0
        "1 G4 2 0.61 4/4 x1  776*781=0.61sm L0",
    };
    EXPECT_EQ(SurfaceLines(p), casement);
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // A fixed set glazes the clear opening; T is the frame depth; X and the
    // kick-plate share keep what they held.
    p.Fields.Field[0].Sets_nr = "FS";
    Calculate(p, ProgramCalcContext());
    const SurfaceMeasures& f = p.Surfaces.Surface.Get(0).Measures[0];
    EXPECT_DOUBLE_EQ(f.T, 45);
    EXPECT_DOUBLE_EQ(f.X, 68);
    const std::vector<std::string> fixed{
        "1 B1 1 900.00 0/0 x2 RAL  L0", "1 B1 0 860.00 0/0 x2 RAL  L0", "1 GK1 1 872.00 0/0 x2   L0",
        "1 GK2 1 872.00 0/0 x2   L0",   "1 GK3 0 873.00 0/0 x2   L0",   "1 GK4 0 873.00 0/0 x2   L0",
        " CB 2 0.00 4/4 x0   L0",  // one part: the casement connectors are asked for too
        "1 G4 2 0.83 4/4 x1  912*911=0.83sm L0",  // one part of b + dw = 902
    };
    EXPECT_EQ(SurfaceLines(p), fixed);

    // Without parts the glass is one part of width b.
    p.Fields.Field[0].Sets_nr = "FS0";
    Calculate(p, ProgramCalcContext());
    EXPECT_EQ(SurfaceLines(p).back(), "1 G4 2 0.83 4/4 x1  910*911=0.83sm L0");
    EXPECT_EQ(p.Surfaces.Surface.Get(0).CasementParts[0], 1);
    EXPECT_DOUBLE_EQ(p.Surfaces.Surface.Get(0).Measures[0].Bn[0], 900);

    // A field without a set: no panes, no beads, no message; its casement
    // height is the clear height.
    p.Fields.Field[0].Sets_nr = "";
    Calculate(p, ProgramCalcContext());
    EXPECT_TRUE(SurfaceLines(p).empty());
    p.Fields.Field[0].Glass = "SL-";
    Calculate(p, ProgramCalcContext());
    EXPECT_EQ(SurfaceLines(p), std::vector<std::string>{"1 SL 1 900.00 0/0 x9 GC  L0"});
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(Surfaces, OpenSideCountsIntoTheClearSize) {
    WDPosition p = Window(1000, 1000, "FS", "");
    const int32_t tl = p.Surfaces.Surface.Get(0).CornerTL;
    const int32_t bl = p.Surfaces.Surface.Get(0).CornerBL;
    p.Corners.Corner[tl].LINEJOS = -1;  // the left profile does not run along the surface
    p.Corners.Corner[bl].LINEDR = -1;   // nor the bottom one
    Calculate(p, ProgramCalcContext());
    const MySurface& s = p.Surfaces.Surface.Get(0);
    EXPECT_DOUBLE_EQ(s.Measures[0].b, 950);
    EXPECT_DOUBLE_EQ(s.Measures[0].h, 950);
    EXPECT_EQ(s.Insets[0], (SurfaceInsets{0, 50, 50, 0, 0}));
}

TEST_F(Surfaces, ConnectorCountsAndKickPlates) {
    struct Case {
        int kickLines, casementLines;
        const char* numca;
        int kickConnectors, casementConnectors;  // -1: none
        bool message;
    };
    const Case cases[] = {
        {0, 4, "1", -1, 4, false}, {0, 0, "1", -1, 0, false}, {0, 8, "1", -1, 8, false},
        {0, 6, "1", -1, -1, true}, {1, 3, "1", 2, 2, false},  {2, 6, "1", 4, 4, false},
        {1, 4, "1", 2, -1, true},  {0, 6, "0", -1, -1, false},
    };
    for (const Case& c : cases) {
        ClearCatalogCaches();
        ResetExpandedSets();
        SetUp();
        tagSET& set = Set("CN", c.numca, "Y");
        int line = 0;
        for (int k = 0; k < c.kickLines; ++k, ++line) set.number[size_t(line)] = "2", set.piece[size_t(line)] = "1";
        for (int k = 0; k < c.casementLines; ++k, ++line) {
            set.number[size_t(line)] = "1";
            set.piece[size_t(line)] = "1";
            set.length[size_t(line)] = "B";
        }
        // A casement line whose piece holds "*" is not counted.
        set.number[size_t(line)] = "1";
        set.piece[size_t(line)] = "1*";
        dialogs.Clear();
        WDPosition p = Window(1000, 1000, "CN", "");
        Calculate(p, ProgramCalcContext());
        int kick = -1, cas = -1;
        for (int i = 0; i < p.Materials.Count; ++i) {
            const MyNewLine& l = p.Materials.Line.Get(i);
            if (l.Item == "KPC") kick = l.Quantity;
            if (l.Item == "CB") cas = l.Quantity;
        }
        const std::string name = std::to_string(c.kickLines) + " kick-plate, " + std::to_string(c.casementLines) +
                                 " casement lines, parts " + c.numca;
        EXPECT_EQ(kick, c.kickConnectors) << name;
        EXPECT_EQ(cas, c.casementConnectors) << name;
        EXPECT_EQ(dialogs.Messages(), c.message ? QStringList{GetMessage(79) + "CN"} : QStringList{}) << name;
        // With kick-plate lines the casement height loses the casement and the kick plate.
        EXPECT_DOUBLE_EQ(p.Surfaces.Surface.Get(0).Measures[0].KickPlateShare, c.kickLines ? 68 + 30 + 5 : 136)
            << name;
    }
}

TEST_F(Surfaces, SlatPanels) {
    struct Case {
        const char* glass;
        std::vector<std::string> expected;
    };
    // The opening is 900 wide and 950 high; the slat profile is 100 wide.
    const Case cases[] = {
        {"SL-", {"1 SL 1 900.00 0/0 x10 GC  L0"}},
        {" SL! ", {"1 SL 0 950.00 0/0 x9 GC  L0"}},
        {"NOPE!", {}},
    };
    for (const Case& c : cases) {
        WDPosition p = Window(1000, 1050, "FS0", c.glass);
        p.Fields.Field[0].GlazingBead.clear();
        Calculate(p, ProgramCalcContext());
        EXPECT_EQ(SurfaceLines(p), c.expected) << c.glass;
    }
}

TEST_F(Surfaces, PartsMarkedInTheOpeningCodeGetNoGlazing) {
    Set("C2", "2", "Y").sets_opencode = "@";  // shorter than the two parts: part 2 is open
    WDPosition p = Window(1000, 1000, "C2", "G9");
    p.Fields.Field[0].Casement = "NONE";  // no casement profile: X = 0
    Calculate(p, ProgramCalcContext());
    EXPECT_EQ(p.Surfaces.Surface.Get(0).OpenCode[0], "@");
    // Parts of 451 each; only part 2 is glazed.
    const std::vector<std::string> expected{
        "1 B1 1 451.00 0/0 x2 RAL  L0",
        "1 B1 0 866.00 0/0 x2 RAL  L0",
        "1.2 G9 2 0.41 4/4 x1  451*906=0.41sm L0",
    };
    EXPECT_EQ(SurfaceLines(p), expected);
}

TEST_F(Surfaces, SetsThatCannotBeUsed) {
    Set("BIG", "10", "Y");
    WDPosition p = Window(1000, 1000, "BIG", "G4");
    Calculate(p, ProgramCalcContext());
    EXPECT_TRUE(SurfaceLines(p).empty());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(GetMessage(1301))) << dialogs.Messages()[0].toStdString();
    EXPECT_TRUE(dialogs.Messages()[0].contains("BIG"));

    // An unknown set is told once for the field, whatever it owns.
    dialogs.Clear();
    WDPosition two;
    Frame(two, 2, 3, 1000, 1000);
    test::AddField(two, 0, "UNKNOWN");
    two.Fields.Field[0].Glass = "G4";
    two.BuildSurfaces();
    ASSERT_EQ(two.Surfaces.Count, 2);
    Calculate(two, ProgramCalcContext());
    EXPECT_TRUE(SurfaceLines(two).empty());
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(75)});
}

// The top light of a two-column window (surface 3, spanning both columns)
// shares the width of the columns it spans, not of the column at its index.
TEST_F(Surfaces, PartWidthsOfASurfaceOverTwoColumns) {
    Set("F2", "2", "N");
    WDPosition p;
    Frame(p, 3, 3, 1500, 1600);
    test::RemoveSegment(p, VerticalSegmentId(1, 0, 3, 3));  // no mullion in the top row
    p.PartWidth = "750/750";
    p.PartHeight = "1200/400";
    p.UpdateSpans();
    test::AddField(p, 0, "F2", "3");
    p.Fields.Field[0].PartWidth = "0/500";
    p.BuildSurfaces();
    ASSERT_EQ(p.Surfaces.Count, 3);
    Calculate(p, ProgramCalcContext());
    const SurfaceMeasures& m = p.Surfaces.Surface.Get(2).Measures[0];
    EXPECT_DOUBLE_EQ(m.b, 1400);
    // Casement part 1: (1500 - 500) - 50 (outer left profile, whole) + ds 4 + (dw - 2 ds) / 2 = 951.
    EXPECT_DOUBLE_EQ(m.Bn[0], 951);
    EXPECT_DOUBLE_EQ(m.Bn[1], 1402 - 951);
    EXPECT_DOUBLE_EQ(m.C, 951);
    EXPECT_DOUBLE_EQ(m.D, 451);
}

// A fly screen (level 1) on the surface of a casement field (level 0).
TEST_F(Surfaces, LevelOneInsideALevelZeroField) {
    ProfileCache[size_t(FindProfile("F"))].prof_breite_int1 = 25;
    Profile("B1", 20).prof_breite_int1 = 10;
    Glazing("all", "G4", "B1", 0, 1);
    WDPosition p = Window(1000, 1000, "FS", "G4");
    test::AddField(p, 1, "FS0", "1");
    p.Fields.Field[10].Glass = "G4";
    p.Fields.Field[10].GlazingBead = "B1";
    p.BuildSurfaces();
    Calculate(p, ProgramCalcContext());
    const MySurface& s = p.Surfaces.Surface.Get(0);
    EXPECT_EQ(s.Owner[0], 0);
    EXPECT_EQ(s.Owner[1], 10);
    // The level-1 insets are the level-1 widths; level 0 keeps its own.
    EXPECT_EQ(s.Insets[1], (SurfaceInsets{25, 25, 25, 25, 25}));
    EXPECT_EQ(s.Insets[0], (SurfaceInsets{50, 50, 50, 50, 50}));
    EXPECT_DOUBLE_EQ(s.Measures[1].b, 900);
    EXPECT_DOUBLE_EQ(s.Measures[0].Bn[0], 902);
    EXPECT_DOUBLE_EQ(s.Measures[1].Bn[0], 900);
    EXPECT_EQ(s.CasementParts[1], 1);
    std::vector<std::string> level1;
    for (const std::string& l : SurfaceLines(p))
        if (l.ends_with(" L1")) level1.push_back(l);
    const std::vector<std::string> expected{
        "1 B1 1 900.00 0/0 x2   L1",  "1 B1 0 880.00 0/0 x2   L1",  // bead width 10 on level 1
        "1 GK1 1 882.00 0/0 x2   L1", "1 GK2 1 882.00 0/0 x2   L1", "1 GK3 0 883.00 0/0 x2   L1",
        "1 GK4 0 883.00 0/0 x2   L1", "1 G4 2 0.81 4/4 x1  900*901=0.81sm L1",
    };
    EXPECT_EQ(level1, expected);
}

// --- the demo project ---

class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        folder.MakeProjectsDb("db1.mdb", true);
        folder.MakeSettingsDb("db2.mdb", true);
        ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    }
    test::ProgramFolder folder;
};

TEST_F(Demo, EveryPositionCalculatesWithoutAMessage) {
    QProcess calc;
    calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {folder.File("db1.mdb"), "Demo"});
    ASSERT_TRUE(calc.waitForFinished(120000));
    const QString out = QString::fromUtf8(calc.readAllStandardOutput());
    EXPECT_EQ(calc.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(calc.readAllStandardError()), "");
    for (const char* name : {"F1", "W2", "CW1", "W3"}) EXPECT_TRUE(out.split('\n').contains(name)) << name;
    // The position-level pass: F1's added silicone and its two-colour frame,
    // the curtain wall's item set, W3's nested casement in its lower surface.
    for (const char* line : {"\tSIL-300\t2\t0.00\t4\t4\t2\t\tSealing\t", "\tK50-101\t1\t700.00\t0\t0\t1\tRAL9016#RAL7016\t\t",
                             "\tDC-50\t2\t0.00\t4\t4\t1\t\t\t", "1:1\tGL4-16-4\t2\t0.14\t4\t4\t1\t\t\t758*189=0.14sm",
                             "1:\tK50-201\t1\t944.00\t0\t0\t1\tRAL9016\t\t"})
        EXPECT_TRUE(out.split('\n').contains(line)) << line;

    QProcess missing;
    missing.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {folder.File("db1.mdb"), "Demo", "NO-SUCH"});
    ASSERT_TRUE(missing.waitForFinished(120000));
    EXPECT_NE(missing.exitCode(), 0);
}

// The tool fails, and says why, for a position the calculation refuses and
// for a PROJECTS database the program itself would refuse.
TEST_F(Demo, RefusedPositionsAndUnusableDatabasesFailTheTool) {
    auto run = [this](const QStringList& args, QString* err) {
        QProcess calc;
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), args);
        EXPECT_TRUE(calc.waitForFinished(120000));
        *err = QString::fromUtf8(calc.readAllStandardError());
        return calc.exitCode();
    };
    QString err;
    {
        Database db(QStringLiteral("calc-tool-edit"));
        ASSERT_TRUE(db.Open(folder.File("db1.mdb")));
        ASSERT_TRUE(db.Exec("UPDATE WD_Positions SET PartWidth = '-750/2250' WHERE POS_NR = "
                            "(SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W2' AND Parent = -1)"));
    }
    EXPECT_EQ(run({folder.File("db1.mdb"), "Demo", "W2"}, &err), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("W2 ("))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("-750"))) << err.toStdString();
    EXPECT_EQ(run({folder.File("db1.mdb"), "Demo", "F1"}, &err), 0) << err.toStdString();

    {
        Database db(QStringLiteral("calc-tool-drop"));
        ASSERT_TRUE(db.Open(folder.File("db1.mdb")));
        ASSERT_TRUE(db.Exec("DROP TABLE POSITIONS"));
    }
    EXPECT_EQ(run({folder.File("db1.mdb"), "Demo"}, &err), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("POSITIONS"))) << err.toStdString();
}

// W3's surface 1 holds the nested casement A. Stored with the glazing bead
// it had as a glazed surface, it is still charged no bead or gasket of its
// own: kesto-calc lists W3 line for line as without the bead, A's own
// glazing included.
TEST_F(Demo, ASurfaceHoldingANestedPositionIsChargedNoBeadItStillStores) {
    const auto list = [this] {
        QProcess calc;
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {folder.File("db1.mdb"), "Demo", "W3"});
        EXPECT_TRUE(calc.waitForFinished(120000));
        EXPECT_EQ(calc.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(calc.readAllStandardError()), "");
        return QString::fromUtf8(calc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    };
    const QStringList before = list();
    ASSERT_FALSE(before.filter(QRegularExpression("^1:1\tK50-401\t")).isEmpty()) << "A's own beads";
    {
        Database db(QStringLiteral("calc-tool-bead"));
        ASSERT_TRUE(db.Open(folder.File("db1.mdb")));
        ASSERT_TRUE(db.Exec("UPDATE WD_Fields SET GlazingBead = 'K50-401', FGB_Color = 'RAL9016' WHERE Glass = '#A' "
                            "AND POS_NR = (SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W3' AND Parent = -1)"));
        ASSERT_EQ(db.Scalar("SELECT COUNT(*) FROM WD_Fields WHERE Glass = '#A' AND GlazingBead = 'K50-401'")->toInt(), 1);
    }
    const QStringList after = list();
    EXPECT_TRUE(after.filter(QRegularExpression("^1\t(K50-401|G-EPDM-4)\t")).isEmpty()) << after.join('\n').toStdString();
    EXPECT_EQ(after, before);
}

// W2: 1500 x 1600, columns 750/750, rows 400 (top light) over 1200; frame
// K50-101 (width 50), transom and mullion K50-102 (width 70, 0.5 cleaning
// deduction at square ends); every joint kind 1, the mullion only in the
// lower row. Surfaces 1 and 2 below: casement set DK-50 (one part, overlaps
// ds = du = 8, casement K50-201 with X = 78 + 20 = 98); surface 3 the top
// light, fixed set FIX-50. Glass GL4-16-4 with bead K50-401 (width 20): the
// K50 glazing row adds 10 to the pane's sides and 20 to the gaskets', four
// gaskets G-EPDM-4, one pane.
TEST_F(Demo, TwoCasementWindowWholeListWorkedByHand) {
    QProcess calc;
    calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {folder.File("db1.mdb"), "1", "W2"});
    ASSERT_TRUE(calc.waitForFinished(120000));
    ASSERT_EQ(calc.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(calc.readAllStandardError()), "");
    QStringList lines = QString::fromUtf8(calc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(), "W2");
    std::vector<std::string> got;
    for (const QString& l : lines) got.push_back(l.toStdString());

    // Surface text, item, kind, length, cuts, quantity, colour, text, dimension text.
    const auto casement = [](const std::string& s) {
        return std::vector<std::string>{
            // Clear opening: 750 - 50 - 70/2 = 665 wide, 1200 - 70/2 - 50 = 1115 high.
            // B = 665 + 16 = 681, H = 1115 + 16 = 1131; one part B1 = b + dw = 665.
            // Inside the casement: 665 - 2 x 98 = 469 wide, 1131 - 2 x 98 = 935 high.
            s + "\tK50-401\t1\t469.00\t0\t0\t2\tRAL9016\t\t",  // beads across: 469
            s + "\tK50-401\t0\t895.00\t0\t0\t2\tRAL9016\t\t",  // beads up, between them: 935 - 2 x 20
            s + "\tG-EPDM-4\t1\t449.00\t0\t0\t2\t\t\t",         // 469 - 2 x 20 + 20
            s + "\tG-EPDM-4\t1\t449.00\t0\t0\t2\t\t\t",
            s + "\tG-EPDM-4\t0\t915.00\t0\t0\t2\t\t\t",  // 895 + 20
            s + "\tG-EPDM-4\t0\t915.00\t0\t0\t2\t\t\t",
            // The set: its hardware sub-set, then the four mitred casement bars (B and H).
            s + "\tH-100\t2\t0.00\t4\t4\t1\t\t\t",
            s + "\tHG-50\t2\t0.00\t4\t4\t2\t\t\t",
            s + "\tK50-201\t1\t681.00\t1\t1\t1\tRAL9016\t\t",
            s + "\tK50-201\t1\t681.00\t1\t1\t1\tRAL9016\t\t",
            s + "\tK50-201\t0\t1131.00\t1\t1\t1\tRAL9016\t\t",
            s + "\tK50-201\t0\t1131.00\t1\t1\t1\tRAL9016\t\t",
            // Four casement lines: the casement profile's corner cleats, four of them.
            "\tC50-01\t2\t0.00\t4\t4\t4\t\t\t",
            // Pane 469 + 10 by 935 + 10: 0.452655 square metres.
            s + "\tGL4-16-4\t2\t0.45\t4\t4\t1\t\t\t479*945=0.45sm",
        };
    };
    std::vector<std::string> expected{
        // Bars (see the driver): top 1500 - 2 x 50; transom 750 - 50 - 35 - 2 x 0.5;
        // bottom 750 - 50 - 35; outer verticals 1600; mullion 1200 + 35 - 2 x 0.5.
        "\tK50-101\t1\t1400.00\t0\t0\t1\tRAL9016\t\t",
        "\tK50-102\t1\t664.00\t0\t0\t1\tRAL9016\t\t",
        "\tK50-102\t1\t664.00\t0\t0\t1\tRAL9016\t\t",
        "\tK50-101\t1\t665.00\t0\t0\t1\tRAL9016\t\t",
        "\tK50-101\t1\t665.00\t0\t0\t1\tRAL9016\t\t",
        "\tK50-101\t0\t1600.00\t0\t0\t1\tRAL9016\t\t",
        "\tK50-102\t0\t1234.00\t0\t0\t1\tRAL9016\t\t",
        "\tK50-101\t0\t1600.00\t0\t0\t1\tRAL9016\t\t",
    };
    for (const std::string& s : {"1", "2"})
        for (const std::string& l : casement(s)) expected.push_back(l);
    const std::vector<std::string> topLight{
        // Fixed: b = 1500 - 2 x 50 = 1400 (over the mullion-free transom), h = 400 - 50 - 35 = 315.
        "3\tK50-401\t1\t1400.00\t0\t0\t2\tRAL9016\t\t",
        "3\tK50-401\t0\t275.00\t0\t0\t2\tRAL9016\t\t",  // 315 - 2 x 20
        "3\tG-EPDM-4\t1\t1380.00\t0\t0\t2\t\t\t",       // 1400 - 40 + 20
        "3\tG-EPDM-4\t1\t1380.00\t0\t0\t2\t\t\t",
        "3\tG-EPDM-4\t0\t295.00\t0\t0\t2\t\t\t",  // 275 + 20
        "3\tG-EPDM-4\t0\t295.00\t0\t0\t2\t\t\t",
        // No casement profile on the fixed field: no casement connectors.
        "3\tGL4-16-4\t2\t0.46\t4\t4\t1\t\t\t1410*325=0.46sm",  // 0.45825
        // Grid joints, node by node: the outer corners a butt joint each; the
        // transom's ends and the mullion's T nodes one T connector per side.
        "\tP50.S\t2\t0.00\t4\t4\t1\t\t\t",   // top left
        "\tP50.S\t2\t0.00\t4\t4\t1\t\t\t",   // top right (the top middle has no line down)
        "\tT50-01\t2\t0.00\t4\t4\t1\t\t\t",  // transom, left end
        "\tT50-01\t2\t0.00\t4\t4\t1\t\t\t",  // transom over the mullion, both sides
        "\tT50-01\t2\t0.00\t4\t4\t1\t\t\t",
        "\tT50-01\t2\t0.00\t4\t4\t1\t\t\t",  // transom, right end
        "\tP50.S\t2\t0.00\t4\t4\t1\t\t\t",   // bottom left
        "\tT50-01\t2\t0.00\t4\t4\t1\t\t\t",  // mullion on the bottom, both sides
        "\tT50-01\t2\t0.00\t4\t4\t1\t\t\t",
        "\tP50.S\t2\t0.00\t4\t4\t1\t\t\t",  // bottom right
    };
    for (const std::string& l : topLight) expected.push_back(l);
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace kesto
