// The grid structure editor without its window: lattice indexes, hover and
// clicks, bulk deletions, zoom steps and refused counts.

#include <QImage>
#include <gtest/gtest.h>

#include "designer/engine/GridEditor.h"
#include "platform/Canvas.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"

using namespace kesto;

namespace {

// Drives the grid editor on an in-memory image, with no window. A test draws a lattice, moves the
// pointer with a hover helper, then clicks. PointerMove paints the highlight and records the node
// or segment under the pointer, and Click takes no position but acts on that record, so a hover
// must come before it. Click paints nothing either: a pixel check after it needs a Redraw or
// another hover. Nodes are addressed column first and from 1, whereas Draw takes rows first.
class GridEditorTest : public ::testing::Test {
protected:
    GridEditorTest() : image(kGridCanvasSize, kGridCanvasSize, QImage::Format_RGB32), canvas(image) {
        image.fill(Qt::white);
    }
    void Draw(int rows, int cols) {
        // A failed ASSERT leaves just this helper, not the calling test, which would go on with
        // the previous lattice.
        ASSERT_TRUE(ed.Draw(QString::number(rows), QString::number(cols), DialogsSink()));
        ed.Redraw(canvas);
    }
    // Pointer on the node (c, r), or on the middle of the segment between two nodes.
    void HoverNode(int c, int r) {
        const QPoint p = ed.NodePixel(c, r);
        ed.PointerMove(canvas, p.x(), p.y());
    }
    // The midpoint is far from both nodes (125 pixels each way at zoom 250), so the pointer hits
    // the segment and not a corner.
    void HoverBetween(int c1, int r1, int c2, int r2) {
        const QPoint a = ed.NodePixel(c1, r1), b = ed.NodePixel(c2, r2);
        ed.PointerMove(canvas, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    }
    // The index found goes straight into Get, so (c, r) must be a node of the current lattice.
    int32_t Kind(int c, int r) const { return ed.Corners.Corner.Get(ed.FindGridCorner(c, r)).LAYER; }
    // Deleting a segment sets its flag and leaves it in the array, so NRLINES does not tell how
    // many are left.
    int Present() const {
        int n = 0;
        for (int i = 0; i < ed.Lines.NRLINES; ++i) n += ed.Lines.Line.Get(i).DELETED ? 0 : 1;
        return n;
    }

    // Members are initialised in the order declared: canvas is built from image and scoped from
    // dialogs, so each pair must keep its order.
    QImage image;
    Canvas canvas;
    GridEditor ed;
    ScriptedDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

TEST_F(GridEditorTest, LatticeOfThreeRowsAndTwoColumnsIsNumberedRowByRow) {
    Draw(3, 2);
    EXPECT_EQ(ed.Lines.NRLINES, 7);
    EXPECT_EQ(ed.Corners.NRCORNERS, 6);
    // The zoom is the whole part of 500 over the intervals of the longer axis: three rows have
    // two, 500 / 2 = 250.
    EXPECT_EQ(ed.Zoom, 250);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(ed.FindGridLine(1, r, 2, r), r - 1) << "horizontal of row " << r;
    // Verticals are numbered after all the horizontals, one row gap at a time: 3 and 4 join rows 1
    // and 2, then 5 and 6 join rows 2 and 3.
    EXPECT_EQ(ed.FindGridLine(1, 1, 1, 2), 3);
    EXPECT_EQ(ed.FindGridLine(2, 1, 2, 2), 4);
    EXPECT_EQ(ed.FindGridLine(1, 2, 1, 3), 5);
    EXPECT_EQ(ed.FindGridLine(2, 2, 2, 3), 6);
    const GridCorner& c0 = ed.Corners.Corner.Get(0);
    // LINEDR, LINEJOS, LINEST and LINESUS hold the segment to the right, below, to the left and
    // above; -1 means there is none.
    EXPECT_EQ(std::tuple(c0.POINTX, c0.POINTY, c0.LINEDR, c0.LINEJOS, c0.LINEST, c0.LINESUS),
              std::tuple(1, 1, 0, 3, -1, -1));
    const GridCorner& c5 = ed.Corners.Corner.Get(5);
    EXPECT_EQ(std::tuple(c5.POINTX, c5.POINTY, c5.LINEST, c5.LINESUS, c5.LINEDR, c5.LINEJOS),
              std::tuple(2, 3, 2, 6, -1, -1));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ed.Corners.Corner.Get(i).LAYER, 1);
    EXPECT_EQ(ed.Lines.Line.Get(6).CORNER1, 3);
    EXPECT_EQ(ed.Lines.Line.Get(6).CORNER2, 5);

    Draw(8, 8);
    // 8 rows of 7 horizontals and 8 columns of 7 verticals: 56 + 56 = 112.
    EXPECT_EQ(ed.Lines.NRLINES, 112);
    EXPECT_EQ(ed.Corners.NRCORNERS, 64);
    EXPECT_EQ(ed.Zoom, 71);
    // Seven steps of 71 pixels are 497, and the margin of 30 brings the last node to 527.
    EXPECT_EQ(ed.NodePixel(8, 8), QPoint(527, 527));
    // Segments are drawn as two blue strokes 3 px either side of the line.
    const QPoint a = ed.NodePixel(1, 1);
    EXPECT_EQ(canvas.Pixel(a.x() + 20, a.y() - 3), kGridSegmentColour);
    EXPECT_EQ(canvas.Pixel(a.x() + 20, a.y() + 3), kGridSegmentColour);
    EXPECT_EQ(canvas.Pixel(a.x() + 20, a.y()), kColourWhite);
}

TEST_F(GridEditorTest, CountsThatAreNoLatticeAreRefusedWithAMessageAndChangeNothing) {
    Draw(4, 5);
    const GridLines before = ed.Lines;
    struct Case {
        const char* rows;
        const char* cols;
    };
    // Text, a fraction, blanks, zero and a negative are no counts; 1 x 1 has no segment. 71 x 2 is
    // a small lattice, so it is one axis that is too long there, while 64 x 64 has too many
    // elements in total although 70 rows are accepted below.
    for (const Case& c : {Case{"abc", "8"}, Case{"8", "2.5"}, Case{"", ""}, Case{"1", "1"}, Case{"0", "5"},
                          Case{"-3", "4"}, Case{"71", "2"}, Case{"64", "64"}}) {
        CollectedMessages told;
        EXPECT_FALSE(ed.Draw(c.rows, c.cols, told)) << c.rows << " x " << c.cols;
        EXPECT_EQ(told.Texts.size(), 1) << c.rows << " x " << c.cols;
        EXPECT_EQ(ed.RowCount, 4);
        EXPECT_EQ(ed.ColCount, 5);
        EXPECT_TRUE(ed.Lines.Line == before.Line && ed.Lines.NRLINES == before.NRLINES);
    }
    // The largest lattices that fit, and a single row.
    EXPECT_TRUE(ed.Draw("63", "63", DialogsSink()));
    // 63 rows of 62 horizontals and as many verticals: 2 * 3906 = 7812.
    EXPECT_EQ(ed.Lines.NRLINES, 7812);
    EXPECT_TRUE(ed.Draw("70", "57", DialogsSink()));
    EXPECT_TRUE(ed.Draw("1", "4", DialogsSink()));
    EXPECT_EQ(ed.Lines.NRLINES, 3);
    EXPECT_EQ(ed.Zoom, 166);
}

TEST_F(GridEditorTest, ClicksCycleTheJointKindOfACorner) {
    Draw(3, 3);
    // A T node (three links): 1, 0, 1.
    HoverNode(2, 1);
    ASSERT_EQ(ed.HoverCorner, ed.FindGridCorner(2, 1));
    // Click returns false when it changes a corner and true when it deletes or restores a segment.
    EXPECT_FALSE(ed.Click());
    EXPECT_EQ(Kind(2, 1), 0);
    ed.Click();
    EXPECT_EQ(Kind(2, 1), 1);
    // The top-left L (down and right): 1, 0, 2, 1.
    HoverNode(1, 1);
    std::vector<int32_t> kinds;
    // The hover outlasts a click on a corner, so repeated clicks go on cycling the same node
    // without moving the pointer.
    for (int i = 0; i < 3; ++i) {
        ed.Click();
        kinds.push_back(Kind(1, 1));
    }
    EXPECT_EQ(kinds, (std::vector<int32_t>{0, 2, 1}));
    // The bottom-right L mitres as kind 5.
    HoverNode(3, 3);
    ed.Click();
    ed.Click();
    EXPECT_EQ(Kind(3, 3), 5);
    // Two links in a straight line: no change.
    ed.Lines.Line[ed.FindGridLine(1, 2, 2, 2)].DELETED = 1;
    // The deleted flag and the corners' links are separate state. Node (1, 2) has links up, down
    // and right; without the right one just the vertical pair is left.
    ed.UnlinkGridLine(ed.FindGridLine(1, 2, 2, 2));
    HoverNode(1, 2);
    const int32_t k = Kind(1, 2);
    ed.Click();
    EXPECT_EQ(Kind(1, 2), k);
}

TEST_F(GridEditorTest, ASegmentIsDeletedAndRestoredByClicksAndTheHoverIsNeverStored) {
    Draw(3, 3);
    const int32_t seg = ed.FindGridLine(1, 1, 2, 1);
    HoverBetween(1, 1, 2, 1);
    ASSERT_EQ(ed.HoverLine, seg);
    // Drawn red, stored blue.
    const QPoint a = ed.NodePixel(1, 1);
    EXPECT_EQ(canvas.Pixel(a.x() + 20, a.y() + 3), kGridHoverColour);
    EXPECT_EQ(ed.Lines.Line.Get(seg).COLOR, kGridSegmentColour);

    EXPECT_TRUE(ed.Click());
    ed.Redraw(canvas);
    EXPECT_EQ(ed.Lines.Line.Get(seg).DELETED, 1);
    // Both ends must drop the link: corner 0 had the segment on its right, corner 1 on its left.
    EXPECT_EQ(ed.Corners.Corner.Get(0).LINEDR, -1);
    EXPECT_EQ(ed.Corners.Corner.Get(1).LINEST, -1);
    // Corner (1, 1) is left with its single downward link: kind 1.
    EXPECT_EQ(Kind(1, 1), 1);
    EXPECT_EQ(canvas.Pixel(a.x() + 20, a.y() + 3), kGridDeletedColour);
    // Under the pointer a deleted segment shows black; the click restores it.
    HoverBetween(1, 1, 2, 1);
    EXPECT_TRUE(ed.HoverOnDeleted);
    EXPECT_EQ(canvas.Pixel(a.x() + 20, a.y() + 3), 0);
    HoverNode(2, 1);
    ed.Click();  // T-node kind 0 ...
    HoverBetween(1, 1, 2, 1);
    EXPECT_TRUE(ed.Click());
    EXPECT_EQ(ed.Lines.Line.Get(seg).DELETED, 0);
    EXPECT_EQ(ed.Corners.Corner.Get(0).LINEDR, seg);
    EXPECT_EQ(ed.Corners.Corner.Get(1).LINEST, seg);
    EXPECT_EQ(Kind(2, 1), 1) << "... and kind 1 again when its segment comes back";
    // A hover colour written into a line would outlive the pointer's move, so every stored colour
    // must still be the plain one.
    for (int i = 0; i < ed.Lines.NRLINES; ++i) EXPECT_EQ(ed.Lines.Line.Get(i).COLOR, kGridSegmentColour);

    // Deleting a vertical segment leaves corners with one horizontal link as kind 0.
    Draw(2, 2);
    HoverBetween(1, 1, 1, 2);
    ed.Click();
    EXPECT_EQ(Kind(1, 1), 0);
    EXPECT_EQ(Kind(1, 2), 0);
}

TEST_F(GridEditorTest, BulkDeletions) {
    Draw(3, 3);
    ed.ClearVerticals();
    // A 3 x 3 lattice has 6 horizontals and 6 verticals, so removing either kind leaves 6.
    EXPECT_EQ(Present(), 6);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(Kind(1, r), 0);
        EXPECT_EQ(Kind(3, r), 0);
        const GridCorner& m = ed.Corners.Corner.Get(ed.FindGridCorner(2, r));
        EXPECT_TRUE(m.LINEST != -1 && m.LINEDR != -1 && m.LINESUS == -1 && m.LINEJOS == -1);
    }
    Draw(3, 3);
    ed.ClearHorizontals();
    EXPECT_EQ(Present(), 6);
    ed.ClearAll();
    EXPECT_EQ(Present(), 0);

    Draw(4, 4);
    HoverNode(1, 1);
    ed.Click();  // a ring corner with kind 0 keeps it
    ed.Perimeter();
    // The ring of a 4 x 4 lattice is 4 sides of 3 segments; the other 12 of its 24 are deleted.
    EXPECT_EQ(Present(), 12);
    for (int i = 1; i < 4; ++i) {
        EXPECT_NE(ed.Lines.Line.Get(ed.FindGridLine(i, 1, i + 1, 1)).DELETED, 1);
        EXPECT_NE(ed.Lines.Line.Get(ed.FindGridLine(4, i, 4, i + 1)).DELETED, 1);
    }
    EXPECT_EQ(Kind(1, 1), 0);
    EXPECT_EQ(Kind(4, 4), 1);
}

TEST_F(GridEditorTest, ZoomSteps) {
    Draw(8, 8);
    const QSize in = ed.ZoomInSize(QSize(556, 556));
    EXPECT_EQ(in, QSize(657, 657));
    ed.ZoomInStep();
    EXPECT_EQ(ed.Zoom, 83);
    // The step out undoes the step in exactly, 556 to 657 and back, as the zoom does with 71 and
    // 83, despite whole numbers.
    EXPECT_EQ(GridEditor::ZoomOutSize(in, QSize(560, 560)), QSize(556, 556));
    ed.ZoomOutStep();
    EXPECT_EQ(ed.Zoom, 71);
    // An empty size means no step. 556 is already below the 560 passed in, whereas 657 was
    // accepted above although its result is below 560, so the limit applies to the size before the
    // step.
    EXPECT_TRUE(GridEditor::ZoomOutSize(QSize(556, 556), QSize(560, 560)).isEmpty());
    // At these sizes a step changes nothing. Zoom 3 likewise refuses to shrink, since from 2 no
    // step in would lead back.
    for (int z : {1, 2}) {
        ed.Zoom = z;
        ed.ZoomInStep();
        EXPECT_EQ(ed.Zoom, z);
    }
    ed.Zoom = 3;
    ed.ZoomOutStep();
    EXPECT_EQ(ed.Zoom, 3);
    // No lattice, or a single line on both axes: no division by zero.
    ed.ClearGrid();
    EXPECT_EQ(ed.FittingZoom(), 500);
    ed.Redraw(canvas);
    ed.PointerMove(canvas, 100, 100);
    EXPECT_FALSE(ed.Click());
}

TEST_F(GridEditorTest, ReadoutsNameTheGridLineUnderThePointer) {
    Draw(4, 5);
    HoverBetween(1, 2, 1, 3);
    EXPECT_EQ(ed.Edit3, "START");
    HoverBetween(5, 2, 5, 3);
    EXPECT_EQ(ed.Edit3, "END");
    HoverBetween(3, 2, 3, 3);
    // Inner lines count from the START line as 0, so column 3 reads 2.
    EXPECT_EQ(ed.Edit3, "2");
    HoverBetween(2, 4, 3, 4);
    // Rows are counted from the bottom: row 4, the lowest on screen, is START and row 1 is END.
    EXPECT_EQ(ed.Edit4, "START");
    HoverBetween(2, 1, 3, 1);
    EXPECT_EQ(ed.Edit4, "END");
}

TEST_F(GridEditorTest, PreviewIsAHundredPixelSquareOfTheGrid) {
    Draw(8, 8);
    ed.Lines.Line[0].DELETED = 1;
    const QImage img = ed.Preview();
    EXPECT_EQ(img.size(), QSize(100, 100));
    // The preview is drawn with a smaller zoom and margin, which must not stay in the editor, or
    // later node positions would be wrong.
    EXPECT_EQ(ed.Zoom, 71) << "the editor's zoom comes back";
    EXPECT_EQ(ed.Margin, kGridMargin);
    // Zoom 12, margin 5: the first segment (deleted) yellow, the next blue.
    EXPECT_EQ(RgbToColour(img.pixel(5 + 6, 5 + 3)), kGridDeletedColour);
    // The second segment starts one step of 12 after the margin, at 5 + 12 = 17; the sample lies 6
    // pixels along it, on the lower stroke.
    EXPECT_EQ(RgbToColour(img.pixel(17 + 6, 5 + 3)), kGridSegmentColour);
}

}  // namespace
