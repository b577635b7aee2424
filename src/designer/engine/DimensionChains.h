#pragma once
// The one routine behind the dimension chains of a drawing and the chains of
// the section view.

#include <cstdint>

namespace kesto {

class Canvas;
class PositionDrawing;

// What the section mode adds: the frame reduced to about 60 %, a marker beside
// every row span and below every column span, a red band through the chosen
// ones.
struct SectionChainMarks {
    int32_t row = -1;     // chosen row span, -1 none
    int32_t column = -1;  // chosen column span, -1 none
};

// The frame the chains were drawn for (reduced in the section mode).
struct ChainFrame {
    double W = 0, H = 0;
    int32_t XR = 0, YB = 0;
};

// Draws the chains of the drawing's position from the pixel grid of its layout, and keeps the pixel
// lists and number boxes there (marks null: as every drawing does).
ChainFrame DrawChains(const PositionDrawing& drawing, const SectionChainMarks* marks);

}  // namespace kesto
