#pragma once
// The parts of a field painted inside a surface's pixel rectangle: the
// casement frame (DrawBar, and its outline twin for thumbnails), the bands a
// glazing bead forms inside the opening (DrawInsetBand) and the opening's fill
// as glass or as a ribbed panel (DrawPanelFill).
//
// Each paints with the pen the caller has set and a solid brush of its own
// choice: the drawing's FillColour, or the colour of a colour code when the
// code is in the colour cache. Each paints on the drawing's picture.

#include <QString>
#include <cstdint>

namespace kesto {

class Canvas;
class PositionDrawing;

// A casement frame 2 px inside the rectangle: four members 10 px wide with
// mitred corners, or, with a kick plate, square bottom ends of the side
// members and a kick plate 30 px high between them. The casement members take
// the colour of `casementColour` when it is set and is not the position's
// colour; the kick plate that of `kickPlateColour` when it is set and differs
// from the casement's. x1 and x2 may come in either order. The brush ends at
// FillColour.
void DrawBar(const PositionDrawing& d, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             bool kickPlate, const QString& casementColour, const QString& kickPlateColour);
// The same members with no inset and no width: the rectangle's outline.
void DrawBarThumbnail(const PositionDrawing& d, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      bool kickPlate, const QString& casementColour, const QString& kickPlateColour);

// Four 5-px bands along the inside of the rectangle, ending 18 px higher with
// `raisedBottom` (room for a kick plate). `colour` is one code for all four,
// or "A-B": top and bottom in A, the sides in B. `cornerStyle` 0: top and
// bottom run through the corners; 1: the sides do; 2: none does; any other
// value: mitred. The brush ends at FillColour.
void DrawInsetBand(const PositionDrawing& d, int32_t left, int32_t top, int32_t right,
                   int32_t bottom, bool raisedBottom, const QString& colour, int32_t cornerStyle);

// The opening: nothing for an empty glass code; a panel with horizontal ribs
// every 20 px for a code ending in "-", with vertical ribs for one ending in
// "!" (in the colour of `colour`, else FillColour); glass in light blue
// otherwise. x1 and x2 may come in either order. The brush keeps the colour
// it painted with.
void DrawPanelFill(const PositionDrawing& d, const QString& glass, int32_t x1, int32_t y1,
                   int32_t x2, int32_t y2, const QString& colour);

// The light blue of glass.
inline constexpr int32_t kGlassColour = 0xFFEFC8;

}  // namespace kesto
