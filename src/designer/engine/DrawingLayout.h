#pragma once
// Where the last drawing of a position put things, and which curtain-wall
// layer it showed: the grid in pixels, the distinct pixel columns and rows of
// the grid lines, the boxes of the dimension numbers and of the surface
// numbers, and the section view's span markers. The designer hit-tests these;
// a drawing made only for its picture uses a layout of its own and drops it.

#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/CheckedArray.h"
#include "model/Structures.h"

namespace kesto {

struct DrawingLayout {
    // The curtain-wall layer drawn over the main grid (its bars full, the main
    // grid's thin, no surfaces); -1 the main grid with its surfaces.
    int32_t Layer = -1;

    // The grid in pixels: the main grid's, or the current layer's after its bars.
    GridLines PixelLines;
    GridCorners PixelCorners;
    // The distinct pixel x (y) of the vertical (horizontal) grid lines,
    // ascending, entries 0 .. ColumnLinePixelsLast (RowLinePixelsLast).
    int32_t ColumnLinePixelsLast = -1;
    int32_t RowLinePixelsLast = -1;
    std::array<int32_t, kMaxProfilesPerAxis> ColumnLinePixels{};
    std::array<int32_t, kMaxProfilesPerAxis> RowLinePixels{};
    // The boxes of the dimension numbers: entry 0 the overall width (height),
    // entry i + 1 column (row) span i.
    CheckedArray<TRect, kMaxProfilesPerAxis + 1> WidthLabelRects;
    CheckedArray<TRect, kMaxProfilesPerAxis + 1> HeightLabelRects;
    // The 36 x 36 px label box of each surface.
    CheckedArray<TRect, kMaxSurfaces> SurfaceLabelRects;
    // Where each surface's number, as last written, is hit: its label box cut
    // to a surface-sized box around the number, so that no two overlap.
    CheckedArray<TRect, kMaxSurfaces> SurfaceNumberRects;
    // The marker squares of the section view's row and column spans.
    CheckedArray<TRect, kMaxProfilesPerAxis> SectionRowPickRects;
    CheckedArray<TRect, kMaxProfilesPerAxis> SectionColumnPickRects;
    // What the last drawing could not show, in the order met (a set with more
    // casement parts than a surface can show). The drawing says nothing itself:
    // whoever asked for it tells the user.
    QStringList Faults;

    // Heap bytes held by the lists.
    size_t HeapBytes() const;
};

}  // namespace kesto
