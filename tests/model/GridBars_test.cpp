/*
 * Checks how a position turns its grid of lines and corners into a list of material bars, and how
 * profiles and colours spread among the outer and inner lines. The tests build a regular grid with
 * test::MakeGrid, then adjust corners, segments, profiles or materials, and only then run the
 * calculation. The expected numbers rest on the grid's numbering, in which corners count row by
 * row and rows and columns keep separate profile lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelFixtures.h"
#include "model/Structures.h"

namespace kesto {
namespace {

// kind, start corner, end corner, start segment, end segment
using Bar = std::array<int32_t, 5>;

// Keeps five numbers of each material line, so that a whole list can be compared in one check,
// order included.
std::vector<Bar> Bars(const WDPosition& p) {
    std::vector<Bar> out;
    for (int i = 0; i < p.Materials.Count; ++i) {
        const MyNewLine& l = p.Materials.Line[i];
        out.push_back({l.Kind, l.StartCorner, l.EndCorner, l.StartSegment, l.EndSegment});
    }
    return out;
}

// Reaches only the corners that exist at the time of the call, so the grid must be built before it
// and the bars calculated after it.
void SetJointKind(WDPosition& p, int kind) {
    for (int k = 0; k < p.Corners.NRCORNERS; ++k) p.Corners.Corner[k].LAYER = kind;
}

// Horizontal bars (kind 1) come first, row by row, then vertical ones (kind 0), column by column.
// The end segment is one past the last one covered. With joint kind 1 the first column is {0, 0,
// 6, 0, 2}, a single bar over both segments, while the first row is cut at corner 1 into {1, 0, 1,
// 0, 1} and {1, 1, 2, 1, 2}.
TEST(GridBars, JointKindsDecideWhichBarRunsThrough) {
    const struct {
        const char* what;
        int kind;
        std::vector<Bar> bars;
    } cases[] = {
        {"vertical bars run through",
         1,
         {{1, 0, 1, 0, 1}, {1, 1, 2, 1, 2}, {1, 3, 4, 0, 1}, {1, 4, 5, 1, 2}, {1, 6, 7, 0, 1}, {1, 7, 8, 1, 2},
          {0, 0, 6, 0, 2}, {0, 1, 7, 0, 2}, {0, 2, 8, 0, 2}}},
        {"horizontal bars run through",
         0,
         {{1, 0, 2, 0, 2}, {1, 3, 5, 0, 2}, {1, 6, 8, 0, 2}, {0, 0, 3, 0, 1}, {0, 3, 6, 1, 2}, {0, 1, 4, 0, 1},
          {0, 4, 7, 1, 2}, {0, 2, 5, 0, 1}, {0, 5, 8, 1, 2}}},
        {"mitred corners stop both",
         2,
         {{1, 0, 1, 0, 1}, {1, 1, 2, 1, 2}, {1, 3, 4, 0, 1}, {1, 4, 5, 1, 2}, {1, 6, 7, 0, 1}, {1, 7, 8, 1, 2},
          {0, 0, 3, 0, 1}, {0, 3, 6, 1, 2}, {0, 1, 4, 0, 1}, {0, 4, 7, 1, 2}, {0, 2, 5, 0, 1}, {0, 5, 8, 1, 2}}},
    };
    for (const auto& c : cases) {
        WDPosition p;
        test::MakeGrid(p, 3, 3, "P1");
        SetJointKind(p, c.kind);
        p.AddGridBars();
        EXPECT_EQ(Bars(p), c.bars) << c.what;
    }
}

TEST(GridBars, BarsCarryTheirLinesProfileAndAreMarkedAsMainGridBars) {
    WDPosition p;
    test::MakeGrid(p, 2, 2, "P1");
    p.RowProfiles.Prof_nr[1] = "SILL";
    p.RowProfiles.Color[1] = "RAL9016";
    p.AddGridBars();
    // Two rows and two columns of one segment each give four bars. Rows come first, so index 1 is
    // the second row, the one given SILL.
    ASSERT_EQ(p.Materials.Count, 4);
    const MyNewLine& sill = p.Materials.Line[1];
    EXPECT_EQ(sill.Item, "SILL");
    EXPECT_EQ(sill.Colour, "RAL9016");
    EXPECT_EQ(sill.Quantity, 1);
    EXPECT_EQ(sill.GridLayer, -1);
    EXPECT_EQ(sill.Level, 0);
    EXPECT_TRUE(sill.Text.isEmpty() && sill.Surface.isEmpty() && sill.DimText.isEmpty());
    EXPECT_TRUE(IsGridBar(sill));
}

TEST(GridBars, RemovedSegmentsAndLinesWithoutProfile) {
    // 2 x 4 lines, horizontal bars running through every corner.
    WDPosition p;
    test::MakeGrid(p, 2, 4, "P1");
    SetJointKind(p, 0);
    p.Lines.Line[1].DELETED = 1;  // the middle of the top line
    p.RowProfiles.Prof_nr[1].clear();  // the bottom line has no profile
    p.AddGridBars();
    const std::vector<Bar> bars = Bars(p);
    // Segment 1 joins corners 1 and 2, so its removal splits the top line into 0 to 1 and 2 to 3
    // even though bars run through the corners. The bottom line gives nothing, and the four
    // columns give one bar each.
    ASSERT_EQ(bars.size(), 2u + 4u);
    EXPECT_EQ(bars[0], (Bar{1, 0, 1, 0, 1}));
    EXPECT_EQ(bars[1], (Bar{1, 2, 3, 2, 3}));
    for (size_t i = 2; i < bars.size(); ++i) EXPECT_EQ(bars[i][0], 0);
}

TEST(GridBars, EveryCalculationStartsAgain) {
    WDPosition p;
    test::MakeGrid(p, 3, 3, "P1");
    // This foreign line must be gone after the first calculation, and the second must not add to
    // the first.
    p.Materials.Append()->Item = "old";
    p.AddGridBars();
    const int n = p.Materials.Count;
    p.AddGridBars();
    EXPECT_EQ(p.Materials.Count, n);
    EXPECT_EQ(p.Materials.Line[0].Item, "P1");
}

TEST(OuterProfiles, OneProfileOfTheFrameGoesRound) {
    for (int curtainWall : {0, 1}) {
        WDPosition p;
        test::MakeGrid(p, 3, 3, QString());
        p.CurtainWall = uint8_t(curtainWall);
        p.ColumnProfiles.Prof_nr[0] = "F1";
        p.ColumnProfiles.Color[0] = "C1";
        // A colour on a line without a profile does not survive: it is replaced along with the
        // profile, or cleared when a curtain wall leaves the outer lines unfilled.
        p.RowProfiles.Color[0] = "stale";
        p.NormaliseOuterProfiles();
        const QString want = curtainWall ? QString() : QStringLiteral("F1");
        EXPECT_EQ(p.RowProfiles.Prof_nr[0], want);
        EXPECT_EQ(p.RowProfiles.Prof_nr[2], want);
        EXPECT_EQ(p.ColumnProfiles.Prof_nr[2], want);
        EXPECT_EQ(p.ColumnProfiles.Color[2], curtainWall ? QString() : QStringLiteral("C1"));
        EXPECT_EQ(p.RowProfiles.Color[0], curtainWall ? QString() : QStringLiteral("C1"));
        EXPECT_TRUE(p.RowProfiles.Prof_nr[1].isEmpty());  // inner rows are a group of their own
    }
}

TEST(OuterProfiles, InnerGroupsFillOnlyFromASingleProfile) {
    WDPosition p;
    // The inner columns 1 to 3 hold both A and B, so column 3 has no single profile to take and
    // loses its colour. The inner rows 1 and 2 hold only T, so row 1 takes T with its colour,
    // while the outer row 0 stays empty.
    test::MakeGrid(p, 4, 5, QString());
    p.ColumnProfiles.Prof_nr[1] = "A";
    p.ColumnProfiles.Prof_nr[2] = "B";
    p.ColumnProfiles.Color[3] = "stale";
    p.RowProfiles.Prof_nr[2] = "T";
    p.RowProfiles.Color[2] = "CT";
    p.NormaliseOuterProfiles();
    EXPECT_TRUE(p.ColumnProfiles.Prof_nr[3].isEmpty());
    EXPECT_TRUE(p.ColumnProfiles.Color[3].isEmpty());
    EXPECT_EQ(p.RowProfiles.Prof_nr[1], "T");
    EXPECT_EQ(p.RowProfiles.Color[1], "CT");
    EXPECT_TRUE(p.RowProfiles.Prof_nr[0].isEmpty());
}

}  // namespace
}  // namespace kesto
