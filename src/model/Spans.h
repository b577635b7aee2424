#pragma once
// Spans of a position's grid and their mapping to pixels, shared by the
// calculation and the drawing.
//
// The members of WDPosition that live here (declared in Structures.h):
//
//   ParsePartSizes()    ColumnWidths from PartWidth (left to right) and
//                       RowHeights (index 0 = top row) from PartHeight (first
//                       entry = bottom row); an empty or non-numeric entry is 0,
//                       which marks the span as automatic.
//   DistributeSpans()   shares what Width (Height) leaves after the fixed
//                       spans equally among the automatic ones; the first span
//                       (leftmost column, top row) takes any difference so that
//                       the spans add up to the overall size.
//   UpdateSpans()       ParsePartSizes(), then DistributeSpans(). Run after
//                       every change of sizes or grid, before spans are read.
//   ColumnToPixelX(x0, x1, c), RowToPixelY(y0, y1, r)
//                       the pixel of column (row) line c (r), 1-based, inside
//                       the box x0..x1 (y0..y1), rounded half up; columns are
//                       mirrored when ViewSide is 0. A position of size 0 maps
//                       every line to x0 (y0).
//   SurfaceSetNrA/B/C(s) the set number of the field owning surface s on
//                       level 0/1/2, empty when no field owns it.
//
// Only the first 100 entries of each span array are ever written.

#include <cstdint>

namespace kesto {

class WDPosition;

// The width on field level `level` (prof_breite_int, _int1, _int2) of the
// profile of entry `index` of a profile list; 0 for a profile not in the
// catalog, an entry outside the list or a level other than 0..2.
// GetProfileWidthByLevel reads the rows list for axis 1 and the columns list
// for any other axis; GetProfileWidthByLevel2 the other way round.
double GetProfileWidthByLevel(const WDPosition& p, int32_t index, int32_t axis, int32_t level);
double GetProfileWidthByLevel2(const WDPosition& p, int32_t index, int32_t axis, int32_t level);

}  // namespace kesto
