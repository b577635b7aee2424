#pragma once
// What the pointer is over on the designer's drawing: a surface number, a grid
// line or a dimension label, found in the layout the last drawing left. The
// cursor feedback and the double-click on the drawing both ask these.

#include <cstdint>

#include "designer/engine/DrawingLayout.h"
#include "model/Structures.h"

namespace kesto {

// Whether a label box (left, top, right, bottom, all inclusive) holds the point.
bool RectContains(const TRect& r, int32_t x, int32_t y);

// The first surface (0-based) whose number box (the layout's SurfaceNumberRects,
// where the drawing wrote the numbers) holds the point, -1 for none.
int32_t SurfaceLabelAt(const DrawingLayout& layout, int32_t surfaces, int32_t x, int32_t y);

// A grid line near the point. A vertical line is near within 3 pixels left or
// right and from 3 pixels below its upper end to 3 pixels above its lower end;
// a horizontal line within 3 pixels above or below and between its ends, each
// moved 3 pixels inwards. Lines marked deleted and lines whose pixel is not in
// the layout's column (row) pixel list are passed over; the first line of the
// list that is near decides.
struct GridLineHit {
    int32_t Line = -1;      // index in the layout's pixel lines, -1 for none
    bool Vertical = false;
    int32_t Index = -1;     // its entry in ColumnLinePixels (RowLinePixels)
    bool Outer = false;     // the first or last entry: a frame line
    explicit operator bool() const { return Line >= 0; }
};
GridLineHit GridLineAt(const DrawingLayout& layout, int32_t x, int32_t y);

// The dimension label holding the point, tested in this order: the overall
// width, the overall height, the rows from row 0, the columns from column 0.
struct DimensionLabelHit {
    enum Kind { None, OverallWidth, OverallHeight, Row, Column };
    Kind Which = None;
    int32_t Index = -1;  // the row or column; -1 for the overall labels
    TRect Rect;
    explicit operator bool() const { return Which != None; }
};
DimensionLabelHit DimensionLabelAt(const DrawingLayout& layout, int32_t rows, int32_t columns, int32_t x,
                                   int32_t y);

// Whether the pointer is over something the double-click acts on, for the hand
// cursor: a surface number, a grid line (for a nested position not one of its
// frame lines) or a dimension label.
bool IsPointerOverTarget(const WDPosition& p, const DrawingLayout& layout, int32_t x, int32_t y);

}  // namespace kesto
