#pragma once
// The opening symbol of a casement part: one character of a surface's opening
// code drawn as lines (and, for "B" and "C", half an ellipse) inside the
// part's box. In the mirrored view (ViewSide 0) the symbols that point left
// or right are exchanged for their mirror images.

#include <QChar>
#include <cstdint>

namespace kesto {

class Canvas;

// The symbol of `c` in the box (x1, y1)-(x2, y2), corners in any order, kept
// `inset` pixels inside it (the drawing's profile offset), with the canvas's
// pen, seen from `viewSide` (0 mirrored). Characters without a symbol draw
// nothing.
void DrawOpeningSymbol(Canvas& canvas, uint8_t viewSide, int32_t inset, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2, QChar c);
// The same without inset, in the grey of thumbnails; the pen colour is put
// back afterwards.
void DrawOpeningSymbolThumbnail(Canvas& canvas, uint8_t viewSide, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                QChar c);

// The grey in which thumbnail symbols are drawn (the application-workspace
// colour of the desktop).
inline constexpr int32_t kThumbnailSymbolColour = 0xABABAB;

}  // namespace kesto
