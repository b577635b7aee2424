// The designer's cursor: the hand over what a double-click on the drawing acts
// on (grid lines, surface numbers, dimension labels), the arrow elsewhere.
#include <QRadioButton>
#include <gtest/gtest.h>

#include "support/DesignerOnDemo.h"
#include "designer/engine/DrawingLayout.h"

using namespace kesto;

namespace {

using DesignerCursor = test::DesignerOnDemo;

// Calls the form's move handler directly, with no mouse event sent, and returns the cursor shape
// that the handler leaves on Image1.
Qt::CursorShape MoveTo(int x, int y) {
    F_WD->Image1MouseMove(x, y);
    EXPECT_EQ(F_WD->MouseX, x);
    EXPECT_EQ(F_WD->MouseY, y);
    return F_WD->Image1->cursor().shape();
}

TEST_F(DesignerCursor, AHandOverLinesAndLabels) {
    Open("W2");
    const DrawingLayout& layout = F_WD->Session->Layout();
    // A last index of 1 means two lines, so entries 0 and 1 read below exist; ASSERT ends the test
    // before they are read otherwise.
    ASSERT_GE(layout.ColumnLinePixelsLast, 1);
    ASSERT_GE(layout.RowLinePixelsLast, 1);
    const int32_t left = layout.ColumnLinePixels[0];
    // Halfway between the first two row lines: lines at 40 and 240 give 140, a point on the column
    // line but clear of both rows.
    const int32_t midY = (layout.RowLinePixels[0] + layout.RowLinePixels[1]) / 2;
    const TRect width = layout.WidthLabelRects.Get(0);
    const TRect surface = layout.SurfaceLabelRects.Get(0);
    struct Case { const char* what; int x, y; Qt::CursorShape shape; };
    const Case cases[] = {
        {"the left frame line", left, midY, Qt::PointingHandCursor},
        {"just beside the line", left + 10, midY, Qt::ArrowCursor},
        {"the overall width", (width.left + width.right) / 2, (width.top + width.bottom) / 2, Qt::PointingHandCursor},
        {"the picture's corner", 2, 2, Qt::ArrowCursor},
        {"a surface number", surface.left + 2, surface.top + 2, Qt::PointingHandCursor},
    };
    // Hand and arrow alternate in the table, so each move must change the shape the previous one
    // left.
    for (const Case& c : cases) EXPECT_EQ(MoveTo(c.x, c.y), c.shape) << c.what;

    // A middle-button pan keeps its hand wherever the pointer goes.
    F_WD->Panning = 1;
    // The same corner gave the arrow above, so a hand that survives there shows the move handler
    // leaves the cursor alone during a pan.
    F_WD->Image1->setCursor(Qt::PointingHandCursor);
    EXPECT_EQ(MoveTo(2, 2), Qt::PointingHandCursor);
    F_WD->Panning = 0;
}

TEST_F(DesignerCursor, ACurtainWallLayerShowsNoHand) {
    Open("CW1", true);
    const DrawingLayout& layout = F_WD->Session->Layout();
    const int32_t left = layout.ColumnLinePixels[0];
    const int32_t midY = (layout.RowLinePixels[0] + layout.RowLinePixels[1]) / 2;
    // The hand here proves the point reacts before a layer is chosen, which ties the later arrow
    // to the layer.
    EXPECT_EQ(MoveTo(left, midY), Qt::PointingHandCursor);
    EXPECT_EQ(MoveTo(2, 2), Qt::ArrowCursor);
    // setChecked emits toggled but not clicked, so the test calls UpdateLayerButtons itself.
    F_WD->l2->setChecked(true);
    F_WD->UpdateLayerButtons();
    EXPECT_EQ(MoveTo(left, midY), Qt::ArrowCursor) << "a layer takes no double-click";
}

}  // namespace
