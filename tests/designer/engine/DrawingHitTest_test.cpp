// What the pointer is over on a drawn position: grid lines with their 3-pixel
// margins, surface numbers and dimension labels, as the hand cursor and the
// double-click see them.
#include <QImage>
#include <algorithm>
#include <utility>
#include <gtest/gtest.h>

#include "designer/DrawFixtures.h"
#include "designer/engine/DrawingHitTest.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

using namespace kesto;
using namespace kesto::test;

namespace {

TRect Centre(const TRect& r) { return r; }

class DrawingHitTest : public DrawTest {
protected:
    // 3 x 3 grid lines (four surfaces) drawn at the designer's 800 x 600.
    void SetUp() override {
        DrawTest::SetUp();
        MakeDrawGrid(p, 3, 3);
        p.BuildSurfaces();
        QImage img = Picture(800, 600);
        Canvas c(img);
        PositionDrawing(p, layout, c).Draw(0, true);
        ASSERT_EQ(layout.ColumnLinePixelsLast, 2);
        ASSERT_EQ(layout.RowLinePixelsLast, 2);
        x0 = layout.ColumnLinePixels[0], x1 = layout.ColumnLinePixels[1], x2 = layout.ColumnLinePixels[2];
        y0 = layout.RowLinePixels[0], y1 = layout.RowLinePixels[1], y2 = layout.RowLinePixels[2];
    }
    WDPosition p;
    DrawingLayout layout;
    int32_t x0 = 0, x1 = 0, x2 = 0, y0 = 0, y1 = 0, y2 = 0;
};

TEST_F(DrawingHitTest, GridLinesWithinThreePixelsAndAwayFromTheirEnds) {
    const int32_t my = (y0 + y1) / 2, mx = (x1 + x2) / 2;
    struct Case { int32_t x, y; bool hit; bool vertical; int32_t index; bool outer; };
    const Case cases[] = {
        {x1, my, true, true, 1, false},         // on the inner vertical line
        {x1 - 3, my, true, true, 1, false},     // 3 px beside it
        {x1 + 3, my, true, true, 1, false},
        {x1 + 4, my, false, false, -1, false},  // 4 px: off
        {x1, y0 + 3, true, true, 1, false},     // 3 px below its upper end
        {x1, y0 + 2, false, false, -1, false},  // nearer the end: not on the line
        {x0 + 1, my, true, true, 0, true},      // the left frame line
        {x2, my, true, true, 2, true},          // the right frame line
        {mx, y1 + 2, true, false, 1, false},    // the inner horizontal line
        {mx, y2 - 3, true, false, 2, true},     // the bottom frame line
        {x1 + 3, y1 + 3, true, false, 1, false}, // near both: the first in the list (rows first) decides
        {(x0 + x1) / 2 - 40, my - 40, false, false, -1, false},  // inside a pane
    };
    for (const Case& c : cases) {
        const GridLineHit hit = GridLineAt(layout, c.x, c.y);
        ASSERT_EQ(bool(hit), c.hit) << c.x << "," << c.y;
        if (!c.hit) continue;
        EXPECT_EQ(hit.Vertical, c.vertical) << c.x << "," << c.y;
        EXPECT_EQ(hit.Index, c.index) << c.x << "," << c.y;
        EXPECT_EQ(hit.Outer, c.outer) << c.x << "," << c.y;
        const GridLine& l = layout.PixelLines.Line.Get(hit.Line);
        EXPECT_EQ(l.STARTPOINTX == l.ENDPOINTX, c.vertical);
    }
    // A removed segment is no target; the other segment of the line still is.
    const GridLineHit upper = GridLineAt(layout, x1, my);
    layout.PixelLines.Line[upper.Line].DELETED = 1;
    EXPECT_FALSE(GridLineAt(layout, x1, my));
    EXPECT_TRUE(GridLineAt(layout, x1, (y1 + y2) / 2));
    // A line whose pixel is not in the column list (stale layout) is passed over.
    layout.ColumnLinePixelsLast = 0;
    EXPECT_FALSE(GridLineAt(layout, x1, (y1 + y2) / 2));
    EXPECT_FALSE(GridLineAt(DrawingLayout{}, x1, my));
}

TEST_F(DrawingHitTest, DimensionLabelsInTheirTestOrder) {
    const auto inside = [](const TRect& r) { return std::pair{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    struct Case { TRect rect; DimensionLabelHit::Kind kind; int32_t index; };
    const Case cases[] = {
        {layout.WidthLabelRects.Get(0), DimensionLabelHit::OverallWidth, -1},
        {layout.HeightLabelRects.Get(0), DimensionLabelHit::OverallHeight, -1},
        {layout.HeightLabelRects.Get(1), DimensionLabelHit::Row, 0},
        {layout.HeightLabelRects.Get(2), DimensionLabelHit::Row, 1},
        {layout.WidthLabelRects.Get(1), DimensionLabelHit::Column, 0},
        {layout.WidthLabelRects.Get(2), DimensionLabelHit::Column, 1},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.rect.left, c.rect.right);  // the drawing stored the box
        const auto [x, y] = inside(c.rect);
        const DimensionLabelHit hit = DimensionLabelAt(layout, p.NRROWS(), p.NRCOLS(), x, y);
        EXPECT_EQ(hit.Which, c.kind) << x << "," << y;
        EXPECT_EQ(hit.Index, c.index) << x << "," << y;
        EXPECT_EQ(hit.Rect, c.rect);
        // The corners of the box count, one pixel outside does not.
        EXPECT_TRUE(DimensionLabelAt(layout, p.NRROWS(), p.NRCOLS(), c.rect.right, c.rect.bottom));
        const DimensionLabelHit beside = DimensionLabelAt(layout, p.NRROWS(), p.NRCOLS(), c.rect.right + 1, c.rect.bottom);
        EXPECT_FALSE(beside && beside.Rect == c.rect);
    }
    // Spans beyond the position's rows and columns are not asked, whatever the layout holds.
    const auto [rx, ry] = inside(layout.HeightLabelRects.Get(2));
    EXPECT_FALSE(DimensionLabelAt(layout, 2, p.NRCOLS(), rx, ry));
}

TEST_F(DrawingHitTest, HandCursorTargets) {
    const TRect s = layout.SurfaceLabelRects.Get(3);
    EXPECT_EQ(SurfaceLabelAt(layout, p.Surfaces.Count, s.left, s.top), 3);
    EXPECT_EQ(SurfaceLabelAt(layout, 3, s.left, s.top), -1);  // only the position's surfaces
    const int32_t my = (y0 + y1) / 2;
    const TRect w = layout.WidthLabelRects.Get(0);
    struct Case { int32_t x, y; bool target; };
    const Case cases[] = {
        {s.left + 1, s.top + 1, true},           // a surface number
        {x1, my, true},                          // an inner line
        {x0, my, true},                          // a frame line of a top-level position
        {w.left, w.top, true},                   // the overall width
        {x1 + 10, my, false},                    // glass
        {5, 5, false},                           // the empty corner of the picture
    };
    for (const Case& c : cases) EXPECT_EQ(IsPointerOverTarget(p, layout, c.x, c.y), c.target) << c.x << "," << c.y;
    // A nested position's frame lines belong to its parent: no hand over them.
    p.Parent = 0;
    EXPECT_FALSE(IsPointerOverTarget(p, layout, x0, my));
    EXPECT_FALSE(IsPointerOverTarget(p, layout, x2, my));
    EXPECT_TRUE(IsPointerOverTarget(p, layout, x1, my));
}

// The middle of the ink of surface number `n` as the drawing writes it in the
// label box `t`: 8 px in from the box's upper left corner, clipped to the box.
std::pair<int32_t, int32_t> DrawnNumberCentre(const TRect& t, int32_t n) {
    QImage img(t.right - t.left, t.bottom - t.top, QImage::Format_RGB32);
    img.fill(ColourToRgb(kColourWhite));
    Canvas c(img);
    c.SetFontColour(kColourBlack);
    c.SetBrushStyle(BrushStyle::Clear);
    c.TextRect(0, 0, img.width(), img.height(), 8, 8, QString::number(n));
    int32_t x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int32_t y = 0; y < img.height(); ++y)
        for (int32_t x = 0; x < img.width(); ++x)
            if (c.Pixel(x, y) != kColourWhite) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    EXPECT_GE(x1, 0) << "number " << n << " leaves no ink";
    return {t.left + (x0 + x1) / 2, t.top + (y0 + y1) / 2};
}

// A double-click on a surface's number chooses that surface however small its
// row or column is drawn: the number boxes, 36 px each way, used to reach over
// the neighbours drawn before it.
TEST_F(DrawingHitTest, ASurfaceNumberChoosesItsOwnSurfaceInSmallRowsAndColumns) {
    struct Case { float width, height; };
    const Case cases[] = {
        {6000, 1100},  // rows of about 10 px
        {6000, 700},   // rows of about 7 px, the numbers overlap
        {6000, 250},   // rows of about 2 px
        {700, 3000},   // narrow columns
    };
    for (const Case& c : cases) {
        // A 12 x 12 curtain wall: 11 x 11 surfaces, numbered from the bottom row up.
        WDPosition wall;
        MakeDrawGrid(wall, 12, 12);
        wall.CurtainWall = 1;
        wall.Width = c.width;
        wall.Height = c.height;
        wall.UpdateSpans();
        wall.BuildSurfaces();
        ASSERT_EQ(wall.Surfaces.Count, 121);
        DrawingLayout wallLayout;
        QImage img = Picture(800, 600);
        Canvas canvas(img);
        PositionDrawing(wall, wallLayout, canvas).Draw(0, true);
        const auto label = [&](int32_t n) { return wallLayout.SurfaceLabelRects.Get(n - 1); };
        // 116, 105 and 94 stand one below the other in the same column.
        ASSERT_EQ(label(94).left, label(116).left);
        ASSERT_LT(label(116).top, label(105).top);
        ASSERT_LT(label(105).top, label(94).top);
        const int32_t rowHeight = label(105).top - label(116).top;
        for (const int32_t n : {116, 105, 94}) {
            const auto [x, y] = DrawnNumberCentre(label(n), n);
            EXPECT_EQ(SurfaceLabelAt(wallLayout, wall.Surfaces.Count, x, y) + 1, n)
                << "rows of " << rowHeight << " px, number " << n << " at " << x << "," << y;
        }
        for (int32_t n = 1; n <= wall.Surfaces.Count; ++n) {
            const auto [x, y] = DrawnNumberCentre(label(n), n);
            EXPECT_EQ(SurfaceLabelAt(wallLayout, wall.Surfaces.Count, x, y) + 1, n)
                << c.width << " x " << c.height << ", number " << n;
        }
    }
}

}  // namespace
