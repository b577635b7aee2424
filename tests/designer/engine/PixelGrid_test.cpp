// The pixel copy of the grid and the joints painted at its nodes.
#include <gtest/gtest.h>

#include "designer/DrawFixtures.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

using namespace kesto;
using namespace kesto::test;

namespace {

constexpr int kX0 = 20, kY0 = 20, kX1 = 120, kY1 = 120;

class JointTest : public DrawTest {};

}  // namespace

TEST_F(JointTest, PixelCopiesFollowTheSpansAndTheViewSide) {
    DrawingLayout layout;
    WDPosition p;
    MakeDrawGrid(p, 3, 3);
    p.PartWidth = QStringLiteral("250");
    p.UpdateSpans();
    ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
    ComputeCornerPixels(p, layout, kX0, kY0, kX1, kY1);
    ASSERT_EQ(layout.PixelLines.NRLINES, p.Lines.NRLINES);
    ASSERT_EQ(layout.PixelCorners.NRCORNERS, 9);
    EXPECT_EQ(layout.PixelCorners.Corner[4].POINTX, 45);  // 20 + 100 * 250 / 1000
    EXPECT_EQ(layout.PixelCorners.Corner[4].POINTY, 70);
    EXPECT_EQ(layout.PixelCorners.Corner[4].LINEDR, p.Corners.Corner[4].LINEDR);
    const GridLine& top = layout.PixelLines.Line[HorizontalSegmentId(0, 1, 3)];
    EXPECT_EQ(top.STARTPOINTX, 45);
    EXPECT_EQ(top.ENDPOINTX, 120);
    EXPECT_EQ(top.COLOR, 0xFF0000);
    // Mirrored: column line 1 on the right.
    p.ViewSide = 0;
    ComputeCornerPixels(p, layout, kX0, kY0, kX1, kY1);
    EXPECT_EQ(layout.PixelCorners.Corner[0].POINTX, 120);
    EXPECT_EQ(layout.PixelCorners.Corner[4].POINTX, 95);
    // The grid itself keeps its line numbers.
    EXPECT_EQ(p.Corners.Corner[4].POINTX, 2);
}

TEST_F(JointTest, PositionOfNoSizeDrawsNothing) {
    DrawingLayout layout;
    for (const auto& size : {std::pair{0.0f, 1000.0f}, std::pair{1000.0f, 0.0f}}) {
        WDPosition p;
        MakeDrawGrid(p, 3, 3);
        p.Width = size.first;
        p.Height = size.second;
        QImage img = Picture();
        const QImage before = img.copy();
        Canvas c(img);
        PositionDrawing(p, layout, c).DrawGridProfiles(kX0, kY0, kX1, kY1);
        PositionDrawing(p, layout, c).DrawGlazing(kX0, kY0, kX1, kY1);
        PositionDrawing(p, layout, c).DrawLabels();
        EXPECT_EQ(img, before);
        EXPECT_EQ(layout.PixelLines.NRLINES, 0);
        EXPECT_EQ(layout.PixelCorners.NRCORNERS, 0);
    }
}

TEST_F(JointTest, MitredCornersSplitTheSquareAlongTheDiagonal) {
    DrawingLayout layout;
    WDPosition p;
    MakeDrawGrid(p, 2, 2);
    // Top-left 2, top-right 3, bottom-left 4, bottom-right 5.
    for (int k = 0; k < 4; ++k) p.Corners.Corner[k].LAYER = 2 + k;
    QImage img = Picture();
    Canvas c(img);
    ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
    PositionDrawing(p, layout, c).DrawGlazing(kX0, kY0, kX1, kY1);

    // Kind 2 at (20, 20): the column's colour on the 78 pixels below the
    // diagonal, (14 + a, 14 + b) with a 1..12 and b a+1..13; the rest of the
    // square in the row's colour; the two outer edges and the mitre in blue.
    EXPECT_EQ(CountIn(c, kGreen, 0, 0, 40, 40), 78);
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 13; ++b) ASSERT_EQ(c.Pixel(14 + a, 14 + b), kGreen) << a << "," << b;
    EXPECT_EQ(c.Pixel(16, 15), kRed);
    EXPECT_EQ(c.Pixel(25, 15), kRed);
    EXPECT_EQ(c.Pixel(20, 20), kColourBlue);  // on the mitre
    EXPECT_EQ(c.Pixel(14, 26), kColourBlue);  // left edge
    EXPECT_EQ(c.Pixel(26, 14), kColourBlue);  // top edge
    EXPECT_EQ(c.Pixel(26, 20), kBackground);  // open towards the right bar
    EXPECT_EQ(c.Pixel(20, 27), kGreen);  // the triangle's last row lies below the square

    // Kind 3 at (120, 20): mirror image; kind 4 at (20, 120); kind 5 at (120, 120).
    EXPECT_EQ(c.Pixel(124, 23), kGreen);   // below the mitre from (126, 14) to (114, 26)
    EXPECT_EQ(c.Pixel(116, 15), kRed);
    EXPECT_EQ(c.Pixel(126, 20), kColourBlue);
    EXPECT_EQ(c.Pixel(24, 124), kRed);     // kind 4: square in the column's colour, triangle in the row's
    EXPECT_EQ(c.Pixel(16, 116), kGreen);
    EXPECT_EQ(c.Pixel(116, 124), kRed);    // kind 5: triangle below the mitre in the row's colour
    EXPECT_EQ(c.Pixel(124, 116), kGreen);
    EXPECT_EQ(c.Pixel(126, 126), kColourBlue);
}

TEST_F(JointTest, MitreColoursFollowThePositionColourAndEqualColours) {
    DrawingLayout layout;
    struct Case {
        int kind;
        QString row, col;
        int32_t square, triangle;  // at (x-3, y-3) above the mitre, at the triangle's pixel
    };
    // Kind 5 whose row colour is the position's: no triangle, the whole square
    // in the column's colour; kind 4 with the same colours: column's square,
    // row's triangle; row and column alike: no triangle.
    const QString surf = QStringLiteral("RED");
    for (const Case& k : {Case{5, surf, "GRN", kGreen, kGreen}, Case{4, surf, "GRN", kGreen, kRed},
                          Case{2, "GRN", "GRN", kGreen, kGreen}}) {
        SCOPED_TRACE(k.kind);
        WDPosition p;
        MakeDrawGrid(p, 2, 2, k.row, k.col);
        p.POS_SURF = surf;
        const int corner = k.kind - 2;
        p.Corners.Corner[corner].LAYER = k.kind;
        QImage img = Picture();
        Canvas c(img);
        ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
        PositionDrawing(p, layout, c).DrawGlazing(kX0, kY0, kX1, kY1);
        const int x = layout.PixelCorners.Corner[corner].POINTX, y = layout.PixelCorners.Corner[corner].POINTY;
        // Kind 2's triangle lies below-left of its mitre; kinds 4 and 5 have theirs below the mitre.
        const int tx = k.kind == 4 ? x + 3 : x - 3, ty = y + 4;
        const int sx = k.kind == 4 ? x - 4 : x + 3, sy = y - 4;
        EXPECT_EQ(c.Pixel(tx, ty), k.triangle);
        EXPECT_EQ(c.Pixel(sx, sy), k.square);
        if (k.kind == 2) EXPECT_EQ(c.Pixel(x, y + 7), kBackground) << "no triangle";
    }
}

TEST_F(JointTest, PassesTeesAndOpenEnds) {
    DrawingLayout layout;
    // 3 row lines x 2 column lines: the middle nodes sit on the frame's sides.
    WDPosition p;
    MakeDrawGrid(p, 3, 2);
    const int midLeft = CornerId(1, 0, 2), midRight = CornerId(1, 1, 2);
    p.Corners.Corner[midLeft].LAYER = 0;  // kind 0, no left link: an open row end
    // midRight: kind 1 with up, down and left links: a T.
    QImage img = Picture();
    Canvas c(img);
    ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
    PositionDrawing(p, layout, c).DrawGlazing(kX0, kY0, kX1, kY1);
    // T of kind 1 at (120, 70): side edges, no top or bottom edge, the column's colour.
    EXPECT_EQ(c.Pixel(114, 70), kColourBlue);
    EXPECT_EQ(c.Pixel(126, 70), kColourBlue);
    EXPECT_EQ(c.Pixel(120, 64), kGreen);
    EXPECT_EQ(c.Pixel(120, 70), kGreen);
    // Kind 0 at (20, 70) without left link: top, bottom and left edges, the row's colour.
    EXPECT_EQ(c.Pixel(20, 64), kColourBlue);
    EXPECT_EQ(c.Pixel(20, 76), kColourBlue);
    EXPECT_EQ(c.Pixel(14, 70), kColourBlue);
    EXPECT_EQ(c.Pixel(25, 70), kRed);
    EXPECT_EQ(c.Pixel(26, 70), kBackground);
    EXPECT_EQ(c.Pixel(20, 70), kRed);

    // Mirrored: the closing edge of the open end moves to x + d.
    p.ViewSide = 0;
    QImage img2 = Picture();
    Canvas c2(img2);
    ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
    PositionDrawing(p, layout, c2).DrawGlazing(kX0, kY0, kX1, kY1);
    const int x = layout.PixelCorners.Corner[midLeft].POINTX;
    ASSERT_EQ(x, 120);
    EXPECT_EQ(c2.Pixel(x + 6, 70), kColourBlue);
    EXPECT_EQ(c2.Pixel(x - 6, 70), kRed);

    // A straight vertical pass (the middle transom removed): only the two
    // side edges, the square open at top and bottom, the column's colour.
    WDPosition q;
    MakeDrawGrid(q, 3, 2);
    RemoveDrawSegment(q, HorizontalSegmentId(1, 0, 2));
    q.Corners.Corner[midLeft].LAYER = 0;  // whatever its kind
    QImage img3 = Picture();
    Canvas c3(img3);
    ComputeLinePixels(q, layout, kX0, kY0, kX1, kY1);
    PositionDrawing(q, layout, c3).DrawGlazing(kX0, kY0, kX1, kY1);
    EXPECT_EQ(c3.Pixel(14, 70), kColourBlue);
    EXPECT_EQ(c3.Pixel(26, 70), kColourBlue);
    EXPECT_EQ(c3.Pixel(20, 64), kGreen);
    EXPECT_EQ(c3.Pixel(20, 70), kGreen);
    EXPECT_EQ(c3.Pixel(20, 76), kBackground);  // the fill leaves out the bottom row
}

TEST_F(JointTest, NodesWithoutLinesAndNestedBordersAreLeftOut) {
    DrawingLayout layout;
    WDPosition p;
    MakeDrawGrid(p, 3, 3);
    const int centre = CornerId(1, 1, 3);
    // All four lines of the centre node removed: nothing at all there.
    for (int id : {HorizontalSegmentId(1, 0, 3), HorizontalSegmentId(1, 1, 3), VerticalSegmentId(1, 0, 3, 3),
                   VerticalSegmentId(1, 1, 3, 3)})
        p.Lines.Line[id].DELETED = 1;
    QImage img = Picture();
    Canvas c(img);
    ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
    PositionDrawing(p, layout, c).DrawGlazing(kX0, kY0, kX1, kY1);
    EXPECT_EQ(CountIn(c, kBackground, 62, 62, 78, 78), 17 * 17);
    EXPECT_NE(c.Pixel(20, 20), kBackground);

    // A nested position: no joint on the border of its grid, the inner one drawn.
    WDPosition n;
    MakeDrawGrid(n, 3, 3);
    n.Parent = 7;
    QImage img2 = Picture();
    Canvas c2(img2);
    ComputeLinePixels(n, layout, kX0, kY0, kX1, kY1);
    PositionDrawing(n, layout, c2).DrawGlazing(kX0, kY0, kX1, kY1);
    for (int k = 0; k < 9; ++k) {
        const int x = layout.PixelCorners.Corner[k].POINTX, y = layout.PixelCorners.Corner[k].POINTY;
        if (k == centre) EXPECT_NE(c2.Pixel(x, y), kBackground);
        else EXPECT_EQ(CountIn(c2, kBackground, x - 6, y - 6, x + 6, y + 6), 13 * 13) << k;
    }
}

TEST_F(JointTest, FirstCacheColourAndUnknownColours) {
    DrawingLayout layout;
    // The first record of the colour cache paints like any other; a colour
    // not in the cache leaves the square in the fill colour.
    WDPosition p;
    MakeDrawGrid(p, 2, 2, QStringLiteral("AAA"), QStringLiteral("NOPE"));
    p.Corners.Corner[0].LAYER = 2;
    QImage img = Picture();
    Canvas c(img);
    ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
    PositionDrawing(p, layout, c).DrawGlazing(kX0, kY0, kX1, kY1);
    EXPECT_EQ(c.Pixel(16, 15), kFirstColour);
    EXPECT_EQ(c.Pixel(15, 17), kFirstColour);  // no triangle for the unknown column colour
    // Two-sided colours show the half of the view side.
    WDPosition q;
    MakeDrawGrid(q, 2, 2, QStringLiteral("RED#GRN"), QStringLiteral("RED#GRN"));
    q.Corners.Corner[0].LAYER = 1;
    for (uint8_t side : {uint8_t(1), uint8_t(0)}) {
        q.ViewSide = side;
        QImage img2 = Picture();
        Canvas c2(img2);
        ComputeLinePixels(q, layout, kX0, kY0, kX1, kY1);
        PositionDrawing(q, layout, c2).DrawGlazing(kX0, kY0, kX1, kY1);
        const int x = layout.PixelCorners.Corner[0].POINTX;
        EXPECT_EQ(c2.Pixel(x, 20), side ? kRed : kGreen);
    }
}

TEST_F(JointTest, CurtainWallLayerDrawsTheMainGridAsPointsAndItsOwnJoints) {
    DrawingLayout layout;
    WDPosition p;
    MakeDrawGrid(p, 3, 3);
    layout.Layer = 0;
    Layer& l = p.Layers[0];
    BuildRegularGrid(3, 3, l.Lines, l.Corners);
    l.RowProfiles = p.RowProfiles;
    l.ColumnProfiles = p.ColumnProfiles;
    // Without a grid of its own only the main grid's joints show, as points.
    QImage img = Picture();
    Canvas c(img);
    ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
    PositionDrawing d(p, layout, c);
    d.DrawGlazing(kX0, kY0, kX1, kY1);
    EXPECT_EQ(c.Pixel(70, 70), kColourBlue);
    EXPECT_EQ(c.Pixel(73, 70), kBackground);
    EXPECT_EQ(d.ProfileOffset, kDefaultProfileOffset);
    // With its own grid the layer's joints are full squares.
    l.struct_defined = 1;
    PositionDrawing(p, layout, c).DrawGlazing(kX0, kY0, kX1, kY1);
    EXPECT_EQ(c.Pixel(64, 70), kColourBlue);
    EXPECT_EQ(c.Pixel(70, 70), kGreen);
}
