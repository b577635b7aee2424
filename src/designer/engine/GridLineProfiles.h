#pragma once
// The profiles of the grid lines and the sizes typed on the drawing, without
// the window. The designer's Frame, Mullion and Transom tools and its double
// click on a line give grid lines a profile code; a double click on a
// dimension number types an overall size or the size of one row or column.
// The window asks the user (the profile picker, the in-place editors) and
// hands the answers to these functions, which change the position only.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "app/engine/NumberBox.h"

#include "designer/engine/DrawingHitTest.h"
#include "designer/engine/ProfileQuery.h"
#include "model/Structures.h"

namespace kesto {

struct DrawingLayout;
class MessageSink;

// One flag per grid column (row): 1 when the user typed its size.
using FixedSpans = std::array<uint8_t, kMaxProfilesPerAxis>;

// --- the profile tools ---

// Frame: the first and last entries of both lists of the main grid.
void SetFrameProfiles(WDPosition& p, const QString& code);
// Whether the Mullion (rows) or Transom (columns) tool works: a grid with
// more than two lines across.
bool InnerProfileToolWorks(const WDPosition& p, bool rows);
// Every inner entry (1 .. count - 2) of the rows (columns) list of the main
// grid, or of curtain-wall layer `layer` when it is 0 to 2. A layer's lists
// are indexed with the main grid's counts.
void SetInnerProfiles(WDPosition& p, bool rows, int32_t layer, const QString& code);

// --- the double click on a grid line ---

// The entry of the columns list that the j-th vertical line from the left of
// the drawing shows (`lastPixel` the index of the rightmost one). The
// mirrored view draws entry 0 at the right.
int32_t ColumnEntryOfPixelColumn(int32_t j, int32_t lastPixel, int32_t nrcols, bool mirrored);

// The grid line a double click decided.
struct LineTarget {
    bool Hit = false;        // a line with a grid index was hit
    bool Rows = false;       // a horizontal line (rows list), else a vertical one
    int32_t Entry = -1;      // the entry of the main grid's list
    ProfileTool Tool = ProfileTool::InnerVerticalLine;  // which role codes are offered
    bool Writable = false;   // false for an outer line of a nested position
};

// The line of the last drawing at the point (GridLineAt) and the entry of
// the main grid's lists it stands for.
LineTarget HitGridLine(const WDPosition& p, const DrawingLayout& layout, int32_t x, int32_t y);

// --- dimension numbers ---

// The current value of the dimension number (DimensionLabelAt) that the
// in-place editor starts from.
double DimensionValue(const WDPosition& p, const DimensionLabelHit& hit);

// --- typed sizes ---

// The largest size (mm) a typed overall size, row or column may have.
inline constexpr double kMaxTypedSize = 99999;
// What a dimension number takes: an overall width or height from 1 mm, a row
// or column from 0 (0 makes it automatic again), each up to kMaxTypedSize.
NumberRange TypedSizeRange(DimensionLabelHit::Kind which);
// The name of the dimension in messages: "Width", "Height", "Row 2", "Column 1"
// (messages 131, 132, 251, 252; rows and columns counted from 1).
QString TypedSizeCaption(const DimensionLabelHit& hit);
// What the in-place editor's `text` gives for a dimension of `value`: nothing
// when it is the same number (nothing changed) or when it is refused (not a
// number, or outside `range`: told to `messages` as every number box tells it,
// naming `caption`); else the number rounded half up to two decimals.
std::optional<double> TypedSize(const QString& text, double value, const NumberRange& range, const QString& caption,
                                MessageSink& messages);

// `value` is the in-place editor's answer: below 0 nothing was changed, 0 an
// automatic span. Each returns whether the position changed; spans are then
// shared out again (DistributeSpans).

// A new overall width (only above 0). When every column was fixed they all
// become automatic; otherwise the automatic ones are shared out again.
bool ApplyTypedWidth(WDPosition& p, FixedSpans& fixedColumn, double value);
// The same for the height; a curtain wall's fastening parts then share the
// height again.
bool ApplyTypedHeight(WDPosition& p, FixedSpans& fixedRow, double value, bool curtainWall);
// The width of column `column`: fixed when not 0, automatic when 0. When all
// columns are fixed the overall width becomes their sum. PartWidth is rebuilt.
bool ApplyTypedColumnWidth(WDPosition& p, FixedSpans& fixedColumn, int32_t column, double value);
// The same for row `row` (0 the top row) and PartHeight.
bool ApplyTypedRowHeight(WDPosition& p, FixedSpans& fixedRow, int32_t row, double value);

// The part-size texts of the spans as they stand (an automatic span has size
// 0): PartWidth from the first column on, PartHeight from the bottom row up,
// "/" between entries, an empty entry automatic, no trailing "/".
QString PartWidthFromSpans(const WDPosition& p);
QString PartHeightFromSpans(const WDPosition& p);

}  // namespace kesto
