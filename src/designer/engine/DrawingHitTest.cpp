// Hit tests on the layout of the designer's last drawing.
#include "designer/engine/DrawingHitTest.h"

#include <algorithm>

namespace kesto {

namespace {

constexpr int32_t kNear = 3;  // pixels around a line that still count as on it

// The first entry of the pixel list (entries 0 .. last) equal to v, -1 for none.
template <class List>
int32_t PixelIndex(const List& list, int32_t last, int32_t v) {
    // With last at -1 the loop does not run and the result is -1.
    const int32_t n = std::min(last, int32_t(list.size()) - 1);
    for (int32_t i = 0; i <= n; ++i)
        if (list[size_t(i)] == v) return i;
    return -1;
}

}  // namespace

bool RectContains(const TRect& r, int32_t x, int32_t y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

int32_t SurfaceLabelAt(const DrawingLayout& layout, int32_t surfaces, int32_t x, int32_t y) {
    // Where number boxes overlap, the surface with the lower index wins.
    const int32_t n = std::min(surfaces, int32_t(kMaxSurfaces));
    for (int32_t i = 0; i < n; ++i)
        if (RectContains(layout.SurfaceNumberRects.Get(i), x, y)) return i;
    return -1;
}

// Walks the lines in their stored order and returns the first hit. The point is compared with the
// pixel grid of the last drawing, and DrawChains must have filled the sorted pixel lists from that
// same grid, or Index and Outer would be wrong.
GridLineHit GridLineAt(const DrawingLayout& layout, int32_t x, int32_t y) {
    const int32_t n = std::min(layout.PixelLines.NRLINES, int32_t(kMaxGridLines));
    for (int32_t i = 0; i < n; ++i) {
        const GridLine& l = layout.PixelLines.Line.Get(i);
        if (l.DELETED) continue;
        GridLineHit hit;
        if (l.STARTPOINTX == l.ENDPOINTX) {
            const int32_t top = std::min(l.STARTPOINTY, l.ENDPOINTY), bottom = std::max(l.STARTPOINTY, l.ENDPOINTY);
            if (x < l.STARTPOINTX - kNear || x > l.STARTPOINTX + kNear) continue;
            // The ends are left out, so a joint at either end does not count as this line: from y
            // 50 to 350 it is hit from 53 to 347, and a line shorter than 6 pixels is never hit.
            if (y < top + kNear || y > bottom - kNear) continue;
            hit.Vertical = true;
            hit.Index = PixelIndex(layout.ColumnLinePixels, layout.ColumnLinePixelsLast, l.STARTPOINTX);
            hit.Outer = hit.Index == 0 || hit.Index == layout.ColumnLinePixelsLast;
        } else if (l.STARTPOINTY == l.ENDPOINTY) {
            // Drawn from x 100 to 200, the line is hit from 103 to 197.
            const int32_t left = std::min(l.STARTPOINTX + kNear, l.ENDPOINTX - kNear);
            const int32_t right = std::max(l.STARTPOINTX + kNear, l.ENDPOINTX - kNear);
            if (y < l.STARTPOINTY - kNear || y > l.STARTPOINTY + kNear) continue;
            if (x < left || x > right) continue;
            hit.Index = PixelIndex(layout.RowLinePixels, layout.RowLinePixelsLast, l.STARTPOINTY);
            hit.Outer = hit.Index == 0 || hit.Index == layout.RowLinePixelsLast;
        } else {
            continue;
        }
        // The coordinate is missing when its pixel list was already full; such a line is passed
        // over and the search goes on.
        if (hit.Index < 0) continue;
        hit.Line = i;
        return hit;
    }
    return GridLineHit{};
}

DimensionLabelHit DimensionLabelAt(const DrawingLayout& layout, int32_t rows, int32_t columns, int32_t x,
                                   int32_t y) {
    DimensionLabelHit hit;
    auto found = [&](DimensionLabelHit::Kind kind, int32_t index, const TRect& r) {
        hit.Which = kind;
        hit.Index = index;
        hit.Rect = r;
        return hit;
    };
    // The overall numbers come first, then rows, then columns; where boxes overlap, the earlier
    // one answers. An overall number belongs to no span, hence index -1.
    if (RectContains(layout.WidthLabelRects.Get(0), x, y))
        return found(DimensionLabelHit::OverallWidth, -1, layout.WidthLabelRects.Get(0));
    if (RectContains(layout.HeightLabelRects.Get(0), x, y))
        return found(DimensionLabelHit::OverallHeight, -1, layout.HeightLabelRects.Get(0));
    const int32_t maxSpans = int32_t(kMaxProfilesPerAxis);
    // Three row lines make two spans, tested in boxes 1 and 2 since box 0 holds the overall
    // height.
    for (int32_t i = 0; i <= std::min(rows, maxSpans) - 2; ++i)
        if (RectContains(layout.HeightLabelRects.Get(i + 1), x, y))
            return found(DimensionLabelHit::Row, i, layout.HeightLabelRects.Get(i + 1));
    for (int32_t i = 0; i <= std::min(columns, maxSpans) - 2; ++i)
        if (RectContains(layout.WidthLabelRects.Get(i + 1), x, y))
            return found(DimensionLabelHit::Column, i, layout.WidthLabelRects.Get(i + 1));
    return hit;
}

bool IsPointerOverTarget(const WDPosition& p, const DrawingLayout& layout, int32_t x, int32_t y) {
    if (SurfaceLabelAt(layout, p.Surfaces.Count, x, y) >= 0) return true;
    // A position with a Parent other than -1 offers its inner lines only; over an outer line the
    // test goes on to the numbers.
    if (const GridLineHit line = GridLineAt(layout, x, y); line && !(p.Parent != -1 && line.Outer)) return true;
    return bool(DimensionLabelAt(layout, p.NRROWS(), p.NRCOLS(), x, y));
}

}  // namespace kesto
