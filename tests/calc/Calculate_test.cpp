#include <gtest/gtest.h>

#include <QProcess>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/Calculate.h"
#include "model/Helpers.h"
#include "model/ModelFixtures.h"
#include "model/Structures.h"
#include "platform/UserDialogs.h"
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
    p.AddGridBars();
    p.CalcClearSizes();
    p.SetBarPositions();
    p.SetBarEnds();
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
    static void Set(const QString& nr, const QString& numca = "1") {
        tagSET s;
        s.sets_nr = nr;
        s.sets_numca = numca;
        s.sets_ds = 4;
        s.sets_du = 3;
        s.sets_dw = 2;
        SetCache.push_back(s);
        SortSetCache();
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
    single.CalcClearSizes();
    EXPECT_DOUBLE_EQ(single.ClearColumnWidths[0], 860);
    EXPECT_DOUBLE_EQ(single.ClearRowHeights[0], 380);

    WDPosition p;
    Frame(p, 2, 3, 1200, 500, "W60");
    p.PartWidth = "500/700";
    p.ColumnProfiles.Prof_nr[1] = "W80";
    p.RowProfiles.Prof_nr[1] = "UNKNOWN";  // width 0
    p.UpdateSpans();
    p.CalcClearSizes();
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
        EXPECT_DOUBLE_EQ(p.GetClearSpan(c.i, c.j, c.axis), c.clear) << c.i << "," << c.j << " axis " << c.axis;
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
    p.Calculate();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages()[0], GetMessage(74));
    EXPECT_EQ(p.LastPartIndex, 0);
    EXPECT_EQ(Pieces(p, 0, -1), (std::vector<std::tuple<double, int, int, int>>{{6000, 0, 0, 4}}));
    p.Calculate();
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
    state.ProjectCornerType = 1;
    p.AddJointSets("P", "T_VERB", 1, 2);
    ASSERT_EQ(p.Materials.Count, 4);
    const std::vector<std::pair<QString, int>> expected{{"Z", 6}, {"*A", 2}, {"K*x", 2}, {"K.SS", 2}};
    for (int i = 0; i < 4; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        EXPECT_EQ(l.Item, expected[size_t(i)].first);
        EXPECT_EQ(l.Quantity, expected[size_t(i)].second);
        EXPECT_EQ(l.Kind, 2);
        EXPECT_EQ(l.LeftCut, 4);
        EXPECT_EQ(l.RightCut, 4);
        EXPECT_EQ(l.Level, 1);
        EXPECT_FALSE(IsGridBar(l));
    }
    p.AddJointSets("@P", "T_VERB", 0, 1);
    p.AddJointSets("P", "OTHER", 0, 1);
    EXPECT_EQ(p.Materials.Count, 4);
}

TEST_F(Calc, FullMaterialListTakesNoMoreConnectors) {
    Profile("P", 50).prof_x_verb = {"", "A", "B", "", "", "", "", ""};
    WDPosition p;
    p.Materials.Count = kMaxMaterials;  // full: nothing is written past it
    p.AddJointSets("P", "X_VERB", 0, 1);
    p.AddJointSets("P", "X_VERB", 0, 1);
    EXPECT_EQ(p.Materials.Count, kMaxMaterials);
    EXPECT_EQ(p.Materials.Line.Allocated(), 0);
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
    auto count = [](const WDPosition& p) {
        std::map<QString, int> q;
        for (int i = 0; i < p.Materials.Count; ++i) q[p.Materials.Line.Get(i).Item] += p.Materials.Line.Get(i).Quantity;
        return q;
    };
    // 3 x 3 grid: four corners of 2 links, four T nodes of 3 links, one cross.
    // A T node adds once per line on the side the joint kind names.
    WDPosition p;
    Frame(p, 3, 3, 1000, 1000);
    for (int r = 0; r < 3; ++r) p.RowProfiles.Prof_nr[r] = "RJ";
    for (int c = 0; c < 3; ++c) p.ColumnProfiles.Prof_nr[c] = "CJ";
    p.AddGridJoints();  // joint kind 1: the row profiles' connectors at corners, Ts and the cross
    EXPECT_EQ(count(p), (std::map<QString, int>{{"EP-R", 4}, {"T-R", 6}, {"X-R", 4}})) << "kind 1";

    p.Materials.Clear();
    for (int k = 0; k < 9; ++k) p.Corners.Corner[k].LAYER = 0;
    p.AddGridJoints();  // joint kind 0: the column profiles'
    EXPECT_EQ(count(p), (std::map<QString, int>{{"EP-C", 4}, {"T-C", 18}, {"X-C", 2}})) << "kind 0";

    p.Materials.Clear();
    for (int k = 0; k < 9; ++k) p.Corners.Corner[k].LAYER = 2;
    p.AddGridJoints();  // mitred: the corners only
    EXPECT_EQ(count(p), (std::map<QString, int>{{"EB-R", 4}})) << "mitred";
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
        p.Calculate();
        return p;
    }
};

TEST_F(Op2, EndsThatMeetACrossingProfile) {
    // R: ITEM_OP2 2, C: 3.
    EXPECT_DOUBLE_EQ(FrameOf(1).SumOperation2(), 4 * 2.0);  // top and bottom at both ends
    EXPECT_DOUBLE_EQ(FrameOf(0).SumOperation2(), 4 * 3.0);  // the verticals at both ends
    EXPECT_DOUBLE_EQ(FrameOf(2).SumOperation2(), 0.0);      // mitred: none
    // A mullion (C) between top and bottom with joint kind 1 everywhere: the
    // four horizontal bars count at both ends, the mullion at neither.
    EXPECT_DOUBLE_EQ(FrameOf(1, 2, 3).SumOperation2(), 8 * 2.0);

    // A bar whose item has no ITEMS row adds nothing.
    WDPosition p = FrameOf(1);
    p.Materials.Line[0].Item = "NO-ROW";
    EXPECT_DOUBLE_EQ(p.SumOperation2(), 2 * 2.0);
}

TEST_F(Op2, CostedTotals) {
    const WDPosition p = FrameOf(1);
    state.DetailedOpCosts = false;
    EXPECT_DOUBLE_EQ(p.SumOperation2Cost(), p.SumOperation2());
    state.DetailedOpCosts = true;
    EXPECT_DOUBLE_EQ(p.SumOperation2Cost(), 0.0);  // no OpCost row for operation 2
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (2, 'a', 30), (2, 'b', 12), (3, 'c', 99)"));
    EXPECT_DOUBLE_EQ(GetOperationCost(2), 0.7);
    EXPECT_NEAR(p.SumOperation2Cost(), 8 * 0.7, 1e-12);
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
    p.Calculate();
    int pieces = 0;
    for (int i = 0; i < p.Materials.Count; ++i) pieces += p.Materials.Line.Get(i).Kind == 0;
    EXPECT_EQ(pieces, 6);
    EXPECT_DOUBLE_EQ(p.SumOperation2(), 3 * 2 * 3.0);  // three vertical bars, both ends each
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
        p.Calculate();
        EXPECT_EQ(p.Materials.Count, 0);
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].startsWith(GetMessage(1201)));
    }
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
    p.Calculate();
    for (const Bar& b : BarsOf(p)) EXPECT_DOUBLE_EQ(b.length, 1000 + 2 * 5 - 2 * 1) << b;
    EXPECT_EQ(p.Materials.Line.Get(0).ItemGroup, "10");

    // Square ends lose prof_diff9; a code with "@" gains the allowance but
    // keeps its length in the deductions; a nested position gets neither.
    WDPosition q;
    Frame(q, 2, 2, 1000, 1000, "M");
    q.ColumnProfiles.Prof_nr[0] = "@M";
    Joint(q, {0, 2}, 2);
    q.Calculate();
    const std::vector<Bar> bars = BarsOf(q);
    EXPECT_DOUBLE_EQ(bars[0].length, 1000 - 50 + 5 - 1 - 0.5);  // top: mitred left, square right
    EXPECT_DOUBLE_EQ(bars[2].length, 1000 + 5 + 5);              // "@M": allowance, no deduction
    EXPECT_DOUBLE_EQ(bars[3].length, 1000 - 2 * 0.5);

    WDPosition nested;
    Frame(nested, 2, 2, 1000, 1000, "M");
    Joint(nested, {0, 1, 2, 3}, 2);
    nested.Parent = 7;
    nested.Calculate();
    for (const Bar& b : BarsOf(nested)) EXPECT_DOUBLE_EQ(b.length, 1000) << b;
    EXPECT_EQ(nested.Materials.Line.Get(0).ItemGroup, "");

    // Item codes end at their first "#", in nested positions too.
    WDPosition h;
    Frame(h, 2, 2, 1000, 1000, "F#12");
    h.RowProfiles.Prof_nr[0] = "#x";
    h.Parent = 3;
    h.Calculate();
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
        p.Calculate();
        EXPECT_DOUBLE_EQ(p.DISTANCE_W, c.distanceW) << c.glass << " " << c.bead;
        EXPECT_DOUBLE_EQ(p.DISTANCE_H, c.distanceH) << c.glass << " " << c.bead;
        EXPECT_EQ(p.GlassPieces, c.pieces) << c.glass << " " << c.bead;
        EXPECT_EQ(p.GARNITURA1, c.gasket1) << c.glass << " " << c.bead;
        EXPECT_EQ(p.GARNITURA3, c.gasket3) << c.glass << " " << c.bead;
        EXPECT_DOUBLE_EQ(p.CasementFullWidth, 68);
        EXPECT_DOUBLE_EQ(p.CasementDepth, 70);
        EXPECT_DOUBLE_EQ(p.SetDs2, 8);
        EXPECT_DOUBLE_EQ(p.SetDu2, 6);
        EXPECT_EQ(p.CasementPartCount, 1);
    }
    {
        WDPosition p;
        Frame(p, 2, 2, 1000, 1000);
        test::AddField(p, 0, "S");
        p.Fields.Field[0].GlazingBead = "B1$@B2*";
        p.Calculate();
        EXPECT_EQ(p.BeadCodeB, "@B2*");
        EXPECT_EQ(p.BeadProfileB, "B2");
        EXPECT_DOUBLE_EQ(p.BeadWidthA, 20);
        EXPECT_DOUBLE_EQ(p.BeadWidthB, 14);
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
    p.MaxGlassValue = 99;
    p.Calculate();
    EXPECT_EQ(p.GlassPieces, 0);
    EXPECT_EQ(p.CurrentField, 2);
    EXPECT_EQ(p.MaxGlassValue, 4);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages()[0], GetMessage(75));

    dialogs.Clear();
    test::AddField(p, 0, "BAD");
    p.Calculate();
    ASSERT_EQ(dialogs.Messages().size(), 2);
    EXPECT_TRUE(dialogs.Messages()[1].startsWith(GetMessage(1202)));
}

// --- the demo project ---

class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        folder.MakeProjectsDb("db1.mdb", true);
        folder.MakeSettingsDb("db2.mdb", true);
        QProcess mk;
        mk.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-mkdemo"), {folder.File("db1.mdb"), folder.File("db2.mdb")});
        ASSERT_TRUE(mk.waitForFinished(60000));
        ASSERT_EQ(mk.exitCode(), 0) << mk.readAllStandardError().toStdString();
    }
    test::ProgramFolder folder;
};

TEST_F(Demo, EveryPositionCalculatesWithoutAMessage) {
    QProcess calc;
    calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {folder.File("db1.mdb"), "Demo"});
    ASSERT_TRUE(calc.waitForFinished(60000));
    const QString out = QString::fromUtf8(calc.readAllStandardOutput());
    EXPECT_EQ(calc.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(calc.readAllStandardError()), "");
    for (const char* name : {"F1", "W2", "CW1", "W3"}) EXPECT_TRUE(out.split('\n').contains(name)) << name;

    QProcess missing;
    missing.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {folder.File("db1.mdb"), "Demo", "NO-SUCH"});
    ASSERT_TRUE(missing.waitForFinished(60000));
    EXPECT_NE(missing.exitCode(), 0);
}

// W2: 1500 x 1600, columns 750/750, rows 1200 (top light) over 400; frame
// K50-101 (width 50), transom and mullion K50-102 (width 70, 0.5 cleaning
// deduction at square ends); every joint kind 1, the mullion only in the lower row.
TEST_F(Demo, TwoCasementWindowBarsWorkedByHand) {
    QProcess calc;
    calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {folder.File("db1.mdb"), "1", "W2"});
    ASSERT_TRUE(calc.waitForFinished(60000));
    ASSERT_EQ(calc.exitCode(), 0);
    QStringList lines = QString::fromUtf8(calc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(), "W2");
    QStringList bars;
    for (const QString& l : lines)
        if (l.section('\t', 2, 2) != "2") bars << l.section('\t', 1, 6);
    const QStringList expected{
        // top: 1500 - 50 - 50 (runs between the outer verticals)
        "K50-101\t1\t1400.00\t0\t0\t1",
        // transom, two bars: 750 - 50 (outer vertical) - 70/2 (mullion below) - 2 x 0.5
        "K50-102\t1\t664.00\t0\t0\t1",
        "K50-102\t1\t664.00\t0\t0\t1",
        // bottom, split by the mullion that runs over it: 750 - 50 - 35
        "K50-101\t1\t665.00\t0\t0\t1",
        "K50-101\t1\t665.00\t0\t0\t1",
        // outer verticals run over the frame: the whole height
        "K50-101\t0\t1600.00\t0\t0\t1",
        // mullion: 400 + 70/2 (through the transom above) - 2 x 0.5
        "K50-102\t0\t434.00\t0\t0\t1",
        "K50-101\t0\t1600.00\t0\t0\t1",
    };
    EXPECT_EQ(bars, expected);
}

}  // namespace
}  // namespace kesto
