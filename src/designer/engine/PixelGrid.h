#pragma once
// What the drawing steps share about the pixel grid of a position.

#include <array>
#include <cstdint>

#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"

namespace kesto {

// Whether the position has a size the pixel mapping can divide by; a position
// of width or height 0 has no pixel grid and draws nothing.
bool HasDrawableSize(const WDPosition& p);

// The curtain-wall layer a drawing shows (the layout's Layer), or nullptr
// while the main grid is current.
const Layer* CurrentLayerOf(const WDPosition& p, const DrawingLayout& layout);
Layer* CurrentLayerOf(WDPosition& p, const DrawingLayout& layout);

// Sets a drawing's profile offset for one scope and puts the old one back.
class ProfileOffsetFor {
public:
    ProfileOffsetFor(PositionDrawing& d, int32_t value) : d_(d), saved_(d.ProfileOffset) { d.ProfileOffset = value; }
    ~ProfileOffsetFor() { d_.ProfileOffset = saved_; }
    ProfileOffsetFor(const ProfileOffsetFor&) = delete;
    ProfileOffsetFor& operator=(const ProfileOffsetFor&) = delete;

private:
    PositionDrawing& d_;
    int32_t saved_;
};

// The pixel of every column and row line of a position inside one drawing
// box, each computed once (ColumnToPixelX / RowToPixelY cut toward zero).
class PixelMapper {
public:
    PixelMapper(const WDPosition& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    int32_t X(int32_t column) const;
    int32_t Y(int32_t row) const;

private:
    const WDPosition& p_;
    int32_t x0_, y0_, x1_, y1_;
    int32_t cols_ = 0, rows_ = 0;
    std::array<int32_t, kMaxProfilesPerAxis + 1> colPx_{};
    std::array<int32_t, kMaxProfilesPerAxis + 1> rowPx_{};
};

}  // namespace kesto
