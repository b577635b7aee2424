#pragma once
// What every drawing of a position shares: the small colour and pixel rules
// the drawing steps apply (the drawing itself is designer/engine/PositionDrawing.h).

#include <QString>
#include <cstdint>

namespace kesto {

class Canvas;

// Half the width in pixels of a profile bar and of a joint square as a
// drawing begins (PositionDrawing::ProfileOffset).
inline constexpr int32_t kDefaultProfileOffset = 6;
// The screen colour of colour-cache record k: its rgb, white when the rgb is
// negative (no screen value). k must be a valid index.
int32_t CacheColour(int k);

// Gives the brush the colour of a colour code when the code is in the colour
// cache; leaves it as it is otherwise. True when the code was found.
bool BrushToCodeColour(Canvas& canvas, const QString& code);

// The half of a two-sided colour code A#B that shows from the side the
// position is seen: A in the normal view (viewSide not 0), B in the mirrored
// view (viewSide 0); a code without "#" is returned as it is.
QString ViewSideColour(const QString& code, uint8_t viewSide);

// The section mode's right (bottom) edge of a drawing whose edge is `edge`:
// edge - 0.4 x edge cut toward zero, worked out in extended precision (570
// gives 341: the difference comes out just below 342).
int32_t SectionModeEdge(int32_t edge);

// A computed pixel coordinate cut toward zero, kept inside the range a
// picture can have (NaN gives 0), so that no conversion overflows.
int32_t PixelFromDouble(double v);

// Black or white, whichever stands out on the colour: black when red + green
// + blue is above 375.
int32_t ContrastTextColour(int32_t colour);

}  // namespace kesto
