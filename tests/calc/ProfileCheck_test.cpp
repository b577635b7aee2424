/*
 * Checks the profile test that CheckProfiles makes at mitred corners, and the bars that
 * AddGridBars puts into the material list. Each test builds a regular grid, marks chosen corners
 * by setting LAYER to 2 or 3, and compares the result and the exact messages. The fixture's
 * profiles R and C differ in inner depth, so a marked corner where they meet fails until a test
 * changes the catalog. Messages go through DialogsSink to the scripted dialogs, which must be
 * cleared between two checks in one test.
 */
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "calc/Calculate.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"

namespace kesto {
namespace {

// Fills the lines, corners and profile names it is given, but writes the counts to the position
// even when the lists belong to a layer. A layer must therefore get the same number of rows and
// columns as the main grid, or the main grid's counts change with it.
void Grid(WDPosition& p, GridLines& lines, GridCorners& corners, ProfList& rowsList, ProfList& colsList, int rows,
          int cols, const QString& rowProfile, const QString& colProfile) {
    BuildRegularGrid(rows, cols, lines, corners);
    for (int r = 0; r < rows; ++r) rowsList.Prof_nr[r] = rowProfile;
    for (int c = 0; c < cols; ++c) colsList.Prof_nr[c] = colProfile;
    p.RowProfiles.Count = rows;
    p.ColumnProfiles.Count = cols;
}

void Window(WDPosition& p, int rows, int cols, const QString& rowProfile = "R", const QString& colProfile = "C") {
    Grid(p, p.Lines, p.Corners, p.RowProfiles, p.ColumnProfiles, rows, cols, rowProfile, colProfile);
}

class ProfileCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ClearCatalogCaches();
        Add("R", 70, 0, 0);
        Add("C", 60, 0, 0);
    }
    void TearDown() override { ClearCatalogCaches(); }
    static void Add(const char* code, double depth, double aex, double aint, double width = 50) {
        tagPROF p;
        p.prof_Nr = code;
        p.prof_tiefe_int = depth;
        p.prof_tiefe_aex = aex;
        p.prof_tiefe_aint = aint;
        p.prof_breite_int = width;
        ProfileCache.push_back(p);
        // Sorted after every addition, so the catalog is ready for look-ups whichever profiles a
        // test adds.
        SortProfileCache();
    }
    static QString Mismatch(const QString& row, const QString& col) {
        return GetMessage(15) + " " + row + " , " + col + " " + GetMessage(246);
    }

    // Must stand before the scope that refers to it: members are destroyed in reverse order, so
    // the scope ends first.
    ScriptedDialogs d;
    ScopedDialogs scoped{d};
};

TEST_F(ProfileCheck, WithoutMitredCornersNothingIsLookedUp) {
    WDPosition p;
    // Neither name is in the catalog, so a look-up at any corner would be reported.
    Window(p, 3, 3, "unknown", "unknown");
    EXPECT_TRUE(CheckProfiles(p, DialogsSink()));
    EXPECT_TRUE(d.Messages().isEmpty());
}

TEST_F(ProfileCheck, MitredCornerNeedsMatchingDepths) {
    WDPosition p;
    Window(p, 2, 2);
    p.Corners.Corner[0].LAYER = 2;
    // Depths 70 and 60 differ. The aint depths are equal here too, but both are 0, and that does
    // not count as a match.
    EXPECT_FALSE(CheckProfiles(p, DialogsSink()));
    EXPECT_EQ(d.Messages(), QStringList{Mismatch("R", "C")});

    // Equal inner depths, neither 0, let different outer depths pass.
    ProfileCache[size_t(FindProfile(QStringLiteral("R")))].prof_tiefe_aint = 20;
    ProfileCache[size_t(FindProfile(QStringLiteral("C")))].prof_tiefe_aint = 20;
    d.Clear();
    EXPECT_TRUE(CheckProfiles(p, DialogsSink()));
    EXPECT_TRUE(d.Messages().isEmpty());

    // ... but not different widths.
    ProfileCache[size_t(FindProfile(QStringLiteral("C")))].prof_breite_aex = 1;
    // Width 1 against 0 in prof_breite_aex is enough to refuse the pair, with the same message as
    // for the depths.
    EXPECT_FALSE(CheckProfiles(p, DialogsSink()));
    EXPECT_EQ(d.Messages(), QStringList{Mismatch("R", "C")});
}

TEST_F(ProfileCheck, UnknownRowProfileIsNamedFirst) {
    WDPosition p;
    Window(p, 2, 2, "NOPE", "NADA");
    p.Corners.Corner[3].LAYER = 3;
    EXPECT_FALSE(CheckProfiles(p, DialogsSink()));
    // Both profiles are unknown, yet one message comes: the check stops at the row's.
    EXPECT_EQ(d.Messages(), QStringList{GetMessage(42) + "NOPE"});
    d.Clear();
    Window(p, 2, 2, "R", QString());
    // Marked again because Window has built the corners anew. The row's profile is known this
    // time, so the column's empty name is reported and the message ends without one.
    p.Corners.Corner[3].LAYER = 3;
    EXPECT_FALSE(CheckProfiles(p, DialogsSink()));
    EXPECT_EQ(d.Messages(), QStringList{GetMessage(42)});
}

TEST_F(ProfileCheck, NestedPositionSkipsItsBorderButNotItsInside) {
    WDPosition p;
    Window(p, 3, 3);
    p.Parent = 8;
    p.Corners.Corner[0].LAYER = 2;
    // Corners count along the rows, so in a 3 x 3 grid corner 5 ends the middle row on the right
    // border and corner 4 is the centre.
    p.Corners.Corner[5].LAYER = 2;
    EXPECT_TRUE(CheckProfiles(p, DialogsSink()));
    p.Corners.Corner[4].LAYER = 2;  // the centre
    EXPECT_FALSE(CheckProfiles(p, DialogsSink()));
    EXPECT_EQ(d.Messages(), QStringList{Mismatch("R", "C")});
}

TEST_F(ProfileCheck, CurtainWallLayersAreCheckedWithTheirOwnProfiles) {
    WDPosition p;
    // The main grid uses R both ways and cannot mismatch, so the refusal below can come from the
    // layer alone.
    Window(p, 2, 2, "R", "R");
    p.CurtainWall = 1;
    Layer& l = p.Layers[1];
    Grid(p, l.Lines, l.Corners, l.RowProfiles, l.ColumnProfiles, 2, 2, "R", "C");
    l.Corners.Corner[0].LAYER = 2;  // a border corner: layers check those too
    EXPECT_TRUE(CheckProfiles(p, DialogsSink()));  // not defined yet
    l.struct_defined = 1;
    EXPECT_FALSE(CheckProfiles(p, DialogsSink()));
    EXPECT_EQ(d.Messages(), QStringList{Mismatch("R", "C")});
}

TEST_F(ProfileCheck, LayerBarsFollowTheMainGridBars) {
    WDPosition p;
    Window(p, 3, 3, "M", "M");
    p.CurtainWall = 1;
    Layer& l0 = p.Layers[0];
    Grid(p, l0.Lines, l0.Corners, l0.RowProfiles, l0.ColumnProfiles, 3, 3, "L", "L");
    l0.RowProfiles.Prof_nr[1].clear();  // no bar on this line, though the main grid has one
    l0.struct_defined = 1;
    Layer& l2 = p.Layers[2];
    Grid(p, l2.Lines, l2.Corners, l2.RowProfiles, l2.ColumnProfiles, 3, 3, "X", "X");  // not defined
    p.AddGridBars();
    // The main grid gives 9 bars: two for each of its three rows and one for each column. Layer 0
    // gives 2 * 2 row bars, its middle row having no profile, and 3 column bars; layer 2 is not
    // defined and gives none.
    ASSERT_EQ(p.Materials.Count, 9 + 4 + 3);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.Materials.Line[i].GridLayer, -1);
    for (int i = 9; i < 16; ++i) {
        const MyNewLine& b = p.Materials.Line[i];
        EXPECT_EQ(b.GridLayer, 0);
        EXPECT_EQ(b.Item, "L");
        EXPECT_TRUE(IsGridBar(b));
    }
    EXPECT_EQ(p.Materials.Line[9].Kind, 1);
    EXPECT_EQ(p.Materials.Line[9].StartCorner, 0);
    // Bars 9 and 10 belong to the upper row, so bar 11 starts the lower one at corner 2 * 3 = 6.
    // The columns follow from bar 13 on, with kind 0.
    EXPECT_EQ(p.Materials.Line[11].StartCorner, 6);  // the middle row was skipped
    EXPECT_EQ(p.Materials.Line[13].Kind, 0);
}

}  // namespace
}  // namespace kesto
