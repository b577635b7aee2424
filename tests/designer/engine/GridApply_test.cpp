// A new grid taken into a position: the frame profiles move to the new last
// lines, typed sizes survive only a grid of the same shape, layers follow.
#include <gtest/gtest.h>

#include "designer/DrawFixtures.h"
#include "designer/engine/GridApply.h"
#include "model/Structures.h"

using namespace kesto;
using namespace kesto::test;

namespace {

struct Grid {
    GridLines Lines;
    GridCorners Corners;
    Grid(int rows, int cols) { BuildRegularGrid(rows, cols, Lines, Corners); }
};

// A 3 x 3 window 1200 x 900 whose column lines carry C0, C1, C2 and whose
// first column is typed 400 wide.
void MakeWindow(WDPosition& p, FixedFlags& fixedColumn) {
    MakeDrawGrid(p, 3, 3);
    for (int c = 0; c < 3; ++c) {
        p.ColumnProfiles.Prof_nr[size_t(c)] = QStringLiteral("C%1").arg(c);
        p.ColumnProfiles.Color[size_t(c)] = QStringLiteral("K%1").arg(c);
    }
    p.Width = 1200;
    p.Height = 900;
    p.PartWidth = QStringLiteral("400/");
    p.UpdateSpans();
    fixedColumn[0] = 1;
}

}  // namespace

TEST(GridApply, ProfileEntriesMoveWithTheFrameLine) {
    struct Case { int newCols; std::vector<QString> codes; };
    const Case cases[] = {
        {5, {"C0", "C1", "", "", "C2"}},  // grown: old frame entry at the new last line
        {3, {"C0", "C1", "C2"}},          // same shape: unchanged
        {2, {"C0", "C2"}},                // shrunk: entry 0 kept, frame moved to 1
    };
    for (const Case& c : cases) {
        WDPosition p;
        FixedFlags fc{}, fr{};
        MakeWindow(p, fc);
        Grid g(3, c.newCols);
        ASSERT_TRUE(ApplyGridToLayer(p, -1, g.Lines, g.Corners, 3, c.newCols, false, fc, fr));
        ASSERT_EQ(p.ColumnProfiles.Count, c.newCols);
        for (int i = 0; i < c.newCols; ++i) {
            EXPECT_EQ(p.ColumnProfiles.Prof_nr[size_t(i)], c.codes[size_t(i)]) << c.newCols << " @" << i;
            // An empty entry has no colour either.
            EXPECT_EQ(p.ColumnProfiles.Color[size_t(i)].isEmpty(), c.codes[size_t(i)].isEmpty());
        }
        EXPECT_EQ(p.ColumnProfiles.Color[size_t(c.newCols - 1)], QStringLiteral("K2"));
        EXPECT_EQ(p.Lines.NRLINES, g.Lines.NRLINES);
        EXPECT_EQ(p.GridDefined, 1);
    }
}

TEST(GridApply, TypedSizesSurviveOnlyTheSameShape) {
    WDPosition same;
    FixedFlags fc{}, fr{};
    MakeWindow(same, fc);
    Grid g3(3, 3);
    ASSERT_TRUE(ApplyGridToLayer(same, -1, g3.Lines, g3.Corners, 3, 3, false, fc, fr));
    EXPECT_EQ(fc[0], 1);
    EXPECT_DOUBLE_EQ(same.ColumnWidths[0], 400.0);
    EXPECT_DOUBLE_EQ(same.ColumnWidths[1], 800.0);

    WDPosition other;
    FixedFlags oc{}, orow{};
    MakeWindow(other, oc);
    Grid g4(3, 4);
    ASSERT_TRUE(ApplyGridToLayer(other, -1, g4.Lines, g4.Corners, 3, 4, false, oc, orow));
    EXPECT_EQ(oc[0], 0);
    EXPECT_TRUE(other.PartWidth.isEmpty());
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(other.ColumnWidths[size_t(i)], 400.0) << i;
}

TEST(GridApply, LayersOfACurtainWall) {
    WDPosition p;
    FixedFlags fc{}, fr{};
    MakeWindow(p, fc);
    // A layer takes the grid and the layer's own lists; the main grid stays.
    Grid g(3, 3);
    const GridLines mainLines = p.Lines;
    ASSERT_TRUE(ApplyGridToLayer(p, 1, g.Lines, g.Corners, 3, 3, true, fc, fr));
    EXPECT_EQ(p.Layers[1].struct_defined, 1);
    EXPECT_EQ(p.Lines.NRLINES, mainLines.NRLINES);
    EXPECT_EQ(p.ColumnProfiles.Prof_nr[2], QStringLiteral("C2"));  // main list untouched
    EXPECT_EQ(p.PartWidth, QStringLiteral("400/"));
    // A main grid of another shape drops the layer that no longer matches.
    Grid bigger(4, 3);
    ASSERT_TRUE(ApplyGridToLayer(p, -1, bigger.Lines, bigger.Corners, 4, 3, true, fc, fr));
    EXPECT_EQ(p.Layers[1].struct_defined, 0);
    // Emptying a layer clears its entries for the main grid's lines.
    ASSERT_TRUE(ApplyGridToLayer(p, 0, bigger.Lines, bigger.Corners, 4, 3, true, fc, fr));
    p.Layers[0].ColumnProfiles.Prof_nr[0] = QStringLiteral("L");
    ClearCurtainWallLayer(p, 0);
    EXPECT_EQ(p.Layers[0].struct_defined, 0);
    EXPECT_TRUE(p.Layers[0].ColumnProfiles.Prof_nr[0].isEmpty());
    // Counts that cannot be held change nothing.
    EXPECT_FALSE(ApplyGridToLayer(p, -1, g.Lines, g.Corners, 3, kMaxProfilesPerAxis + 1, false, fc, fr));
    EXPECT_FALSE(ApplyGridToLayer(p, 3, g.Lines, g.Corners, 3, 3, true, fc, fr));
    EXPECT_EQ(p.RowProfiles.Count, 4);
}
