#pragma once
// Taking a grid (from the grid editor, a typed Row x Col or a predefined
// structure) into a position: the main grid or one of a curtain wall's
// further layers. The profile lists follow the new shape: the entry of the old
// last line (the right-hand or bottom frame) moves to the new last line, new
// lines in between start empty, and the entries of lines that remain keep
// their profiles.

#include <array>
#include <cstdint>

#include "model/Structures.h"

namespace kesto {

using FixedFlags = std::array<uint8_t, kMaxProfilesPerAxis>;

// Gives the position's main grid (`layer` -1) or curtain-wall layer `layer`
// (0..2) the grid `lines` / `corners` of `newRows` horizontal and `newCols`
// vertical lines. For the main grid: a grid of the same shape keeps the typed
// column widths and row heights (`fixedColumn` / `fixedRow`), one of another
// shape makes them all automatic and, in a curtain wall, drops the layers
// whose grid no longer matches. Spans are distributed again; surfaces are the
// caller's. False, with nothing changed, when the counts cannot be held.
bool ApplyGridToLayer(WDPosition& p, int32_t layer, const GridLines& lines, const GridCorners& corners,
                      int32_t newRows, int32_t newCols, bool curtainWall, FixedFlags& fixedColumn,
                      FixedFlags& fixedRow);

// Empties curtain-wall layer `layer` (0..2): no longer defined, its profile
// entries cleared for as many lines as the main grid has. Its lines stay in
// memory but count no more.
void ClearCurtainWallLayer(WDPosition& p, int32_t layer);

}  // namespace kesto
