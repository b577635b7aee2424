#pragma once
// The bars of one grid: runs of consecutive segments of a grid line that one
// piece of profile covers. Shared by the main grid and the curtain-wall layers.

#include <cstdint>

namespace kesto {

struct GridLines;
struct GridCorners;
struct ProfList;
struct MyNewLines;
class WDPosition;

// Appends one material line per bar of the grid, horizontal lines first (rows
// from the top, segments from the left), then vertical lines (columns from
// the left, segments from the top). `gridLayer` is -1 for the main grid, 0..2
// for a curtain-wall layer.
void AppendGridBars(MyNewLines& out, const GridLines& lines, const GridCorners& corners,
                    const ProfList& rowProfiles, const ProfList& columnProfiles, int32_t nrCols,
                    int32_t nrRows, int32_t gridLayer);

// The bars of the position's main grid and, for a curtain wall, of each
// defined layer in turn; and the bars of one layer (0..2) alone.
void AppendPositionGridBars(MyNewLines& out, const WDPosition& p);
void AppendLayerBars(MyNewLines& out, const WDPosition& p, int layer);

}  // namespace kesto
