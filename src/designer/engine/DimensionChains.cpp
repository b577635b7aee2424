// The dimension chains around a drawn position: overall width above, overall
// height at the right, row heights at the left, column widths below and, for
// a curtain wall, the spans between its fastening points. The same pass
// records the pixel lists of the grid lines and the boxes of the numbers that
// the designer hit-tests.
#include <QString>
#include <algorithm>
#include <cmath>

#include "designer/engine/DimensionChains.h"
#include "designer/engine/PositionDrawing.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/PixelGrid.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

// A number as the chains print it: up to 15 significant digits, "." as
// decimal separator, no thousands separator.
QString DimensionText(double v) { return QString::number(v, 'g', 15); }

// `last` is the index of the last used entry, -1 for an empty list, so the length is last + 1. A
// new value that comes when the list is full is dropped, and GridLineAt then finds no index for
// its line.
void AddDistinct(std::array<int32_t, kMaxProfilesPerAxis>& list, int32_t& last, int32_t v) {
    for (int32_t i = 0; i <= last; ++i)
        if (list[size_t(i)] == v) return;
    if (last + 1 >= kMaxProfilesPerAxis) return;
    list[size_t(++last)] = v;
}

// Cuts toward zero and limits the result, so 362.5 becomes 362 and an enormous size cannot
// overflow the conversion.
int32_t T(double v) { return PixelFromDouble(v); }

constexpr int32_t kColourDarkGreen = 0x008000;  // the section markers

void Label(Canvas& c, const TRect& r, int32_t x, int32_t y, const QString& text) {
    c.TextRect(r.left, r.top, r.right, r.bottom, x, y, text);
}

}  // namespace

void PositionDrawing::DrawDimensionChains() { DrawChains(*this, nullptr); }

// The order matters: the frame must be known, and reduced when `marks` is given, before a chain is
// placed against it. Pixel lists and number boxes go into the drawing's layout, where the hit
// tests read them after the drawing is gone.
ChainFrame DrawChains(const PositionDrawing& drawing, const SectionChainMarks* marks) {
    const WDPosition& p = drawing.Position();
    DrawingLayout& layout = drawing.Layout();
    Canvas& c = drawing.Picture();
    // 1. The pixel lists.
    layout.ColumnLinePixelsLast = -1;
    layout.RowLinePixelsLast = -1;
    for (int32_t i = 0; i < layout.PixelLines.NRLINES && i < kMaxGridLines; ++i) {
        const GridLine& l = layout.PixelLines.Line.Get(i);
        if (l.DELETED) continue;
        // A slanted line enters neither list. Lines that share a coordinate give one entry: x
        // values of 50, 300, 50 and 550 leave 50, 300, 550.
        if (l.STARTPOINTX == l.ENDPOINTX) AddDistinct(layout.ColumnLinePixels, layout.ColumnLinePixelsLast, l.STARTPOINTX);
        if (l.STARTPOINTY == l.ENDPOINTY) AddDistinct(layout.RowLinePixels, layout.RowLinePixelsLast, l.STARTPOINTY);
    }
    // GridLineAt takes the first and last entries for the outer lines, which holds only once the
    // lists are sorted. Only the used part is sorted; with last at -1 the range is empty.
    std::sort(layout.ColumnLinePixels.begin(), layout.ColumnLinePixels.begin() + (layout.ColumnLinePixelsLast + 1));
    std::sort(layout.RowLinePixels.begin(), layout.RowLinePixels.begin() + (layout.RowLinePixelsLast + 1));

    const int32_t iw = c.Width(), ih = c.Height();
    // Guards the division by ih below. The pixel lists are already new at this point, the number
    // boxes are not.
    if (ih <= 0) return ChainFrame{};
    // 2. Number boxes in the background colour.
    c.SetBrushColour(drawing.BackgroundColour);
    c.SetPenStyle(PenStyle::Solid);
    const int32_t d = drawing.ProfileOffset;

    // 3. The frame at the default margin.
    const double q = double(iw - 50) / double(ih);
    const double pr = p.Width > 0 && p.Height > 0 ? double(p.Width) / double(p.Height) : 1.0;
    double sx = 1, sy = 1;
    // One side is scaled down, the other keeps factor 1. A picture of 800 x 600 gives q = 1.25; a
    // position twice as wide as high has pr = 2, so sy = 0.625, W = 650, H = 312.5, XR = 700 and
    // YB = 362.
    if (pr > q) sy = q / pr;
    else sx = pr / q;
    double W = (iw - 150) * sx, H = (ih - 100) * sy;
    int32_t XR = T(50 + W), YB = T(50 + H);
    // The section mode draws at about 60 %.
    if (marks) {
        // Matches what SectionModeEdge does to the edges: 0.6 x (50 + W) equals 50 + (0.6 x W -
        // 20), hence the extra 20. W = 520 becomes 292, while its edge 570 becomes 341, one pixel
        // short of 50 + 292 because edges are cut.
        W -= 0.4 * W + 20;
        H -= 0.4 * H + 20;
        XR = SectionModeEdge(XR);
        YB = SectionModeEdge(YB);
    }

    // 4. Overall width.
    c.SetPenColour(kColourMagenta);
    DrawLineInclusive(c, 50 - d, 25, T(W + 50 + d), 25);
    DrawLineInclusive(c, 50 - d, 15, 50 - d, 35);
    DrawLineInclusive(c, T(W + 50 + d), 15, T(W + 50 + d), 35);
    layout.WidthLabelRects[0] = TRect{T(W / 2 + 35), 10, T(W / 2 + 80), 40};
    Label(c, layout.WidthLabelRects.Get(0), T(W / 2 + 35), 20, DimensionText(double(p.Width)));

    // 5. Overall height.
    const bool wall = p.CurtainWall != 0;
    const int32_t X = wall ? T(W + 105) : T(W + 75);
    DrawLineInclusive(c, X, 50 - d, X, T(H + 50 + d));
    DrawLineInclusive(c, X - 10, 50 - d, X + 10, 50 - d);
    DrawLineInclusive(c, X - 10, T(H + 50 + d), X + 10, T(H + 50 + d));
    // Box 0 is the overall size in both label lists; the spans start at box 1. A curtain wall's
    // box sits further right to leave room for the fastening chain beside the frame.
    layout.HeightLabelRects[0] = wall ? TRect{T(W + 95), T(H / 2 + 42), T(W + 140), T(H / 2 + 58)}
                               : TRect{T(W + 60), T(H / 2 + 42), T(W + 100), T(H / 2 + 58)};
    Label(c, layout.HeightLabelRects.Get(0), wall ? T(W + 100) : T(W + 65), T(H / 2 + 42), DimensionText(double(p.Height)));

    // 6. Row chain at the left. A position of no size has no spans to show.
    c.SetPenColour(kColourBlack);
    const bool sized = HasDrawableSize(p);
    const int32_t rows = sized ? std::min(p.NRROWS(), kMaxProfilesPerAxis) : 0;
    for (int32_t i = 0; i <= rows - 2; ++i) {
        int32_t yA = T(p.RowToPixelY(50, YB, i + 1)), yB = T(p.RowToPixelY(50, YB, i + 2));
        // The grid runs through the middle of the bars, so the two outer ends move out by half a
        // bar to reach its edge.
        if (i == 0) yA -= d;
        if (i == rows - 2) yB += d;
        DrawLineInclusive(c, 15, yA, 35, yA);
        DrawLineInclusive(c, 25, yA, 25, yB);
        DrawLineInclusive(c, 22, yA + 4, 25, yA + 1);
        DrawLineInclusive(c, 25, yA + 1, 28, yA + 4);
        DrawLineInclusive(c, 22, yB - 4, 25, yB - 1);
        DrawLineInclusive(c, 25, yB - 1, 28, yB - 4);
        // Each span draws the tick at its start; the last one also closes the chain.
        if (i == rows - 2) DrawLineInclusive(c, 15, yB, 35, yB);
        const double m = (yA + yB) / 2.0;
        layout.HeightLabelRects[i + 1] = TRect{10, T(m - 8), 40, T(m + 8)};
        Label(c, layout.HeightLabelRects.Get(i + 1), 10, T(m - 8), DimensionText(RoundTo2(p.RowHeights[size_t(i)])));
        if (marks) {
            // The row span's marker, an arrowhead pointing left, and the band of the chosen span.
            const int32_t a = wall ? 130 : 100, b = wall ? 140 : 110;
            // Pick box i belongs to span i, without the shift by one that the number boxes have.
            layout.SectionRowPickRects[i] = TRect{T(W + a), T(m - 5), T(W + b), T(m + 5)};
            if (i == marks->row) {
                c.SetPenColour(kColourRed);
                c.SetPenStyle(PenStyle::Dot);
                DrawLineInclusive(c, 15, T(m + 10), 35, T(m - 10));
                DrawLineInclusive(c, 35, T(m - 10), T(W + 85), T(m - 10));
                DrawLineInclusive(c, T(W + 85), T(m - 10), T(W + 65), T(m + 10));
                DrawLineInclusive(c, T(W + 65), T(m + 10), 15, T(m + 10));
                c.SetPenStyle(PenStyle::Solid);
            } else {
                c.SetPenColour(kColourDarkGreen);
            }
            DrawLineInclusive(c, T(W + a), T(m), T(W + b), T(m + 5));
            DrawLineInclusive(c, T(W + a), T(m), T(W + b), T(m - 5));
            // Back to black, because the next span's lines are drawn with whatever pen is left.
            c.SetPenColour(kColourBlack);
        }
    }

    // 7. Fastening spans of a curtain wall.
    if (wall && sized && p.Height > 0) {
        const int32_t last = std::min(p.LastPartIndex, kMaxCurtainParts - 1);
        double before = 0;
        for (int32_t k = 0; k <= last; ++k) {
            const double span = p.PartDimPrinderiList[size_t(k)];
            // Rounded to the nearest pixel, where the other chains cut. One span's end and the
            // next one's start come from the same sum, so they meet: with Height 3000 and YB 650,
            // spans of 1000 and 2000 give 50 to 250 and 250 to 650, before the outer ends move by
            // d.
            int32_t yA = int32_t(std::floor(50 + (YB - 50) * before / double(p.Height) + 0.5));
            int32_t yB = int32_t(std::floor(50 + (YB - 50) * (before + span) / double(p.Height) + 0.5));
            before += span;
            if (k == 0) yA -= d;
            if (k == last) yB += d;
            DrawLineInclusive(c, XR + 20, yA, XR + 20, yB);
            DrawLineInclusive(c, XR + 17, yA + 4, XR + 20, yA + 1);
            DrawLineInclusive(c, XR + 23, yA + 4, XR + 20, yA + 1);
            DrawLineInclusive(c, XR + 17, yB - 4, XR + 20, yB - 1);
            DrawLineInclusive(c, XR + 23, yB - 4, XR + 20, yB - 1);
            c.SetPenColour(kColourRed);
            DrawLineInclusive(c, XR + 8, yA, XR + 30, yA);
            DrawLineInclusive(c, XR + 8, yB, XR + 30, yB);
            c.SetPenColour(kColourBlack);
            const double m = (yA + yB) / 2.0;
            // This box is not kept in the layout, so DimensionLabelAt does not find these numbers.
            Label(c, TRect{XR + 7, T(m - 8), XR + 37, T(m + 8)}, XR + 7, T(m - 8), DimensionText(RoundTo2(span)));
        }
    }

    // 8. Column chain below; it starts at the right in the mirrored view.
    const int32_t s = p.ViewSide == 0 ? -1 : 1;
    const int32_t cols = sized ? std::min(p.NRCOLS(), kMaxProfilesPerAxis) : 0;
    const int32_t yl = T(H + 75);
    for (int32_t i = 0; i <= cols - 2; ++i) {
        int32_t xA = T(p.ColumnToPixelX(50, XR, i + 1)), xB = T(p.ColumnToPixelX(50, XR, i + 2));
        if (i == 0) xA -= s * d;
        if (i == cols - 2) xB += s * d;
        DrawLineInclusive(c, xA, T(H + 65), xA, T(H + 85));
        DrawLineInclusive(c, xA, yl, xB, yl);
        DrawLineInclusive(c, xA + 4 * s, T(H + 72), xA + s, yl);
        DrawLineInclusive(c, xA + s, yl, xA + 4 * s, T(H + 78));
        DrawLineInclusive(c, xB - 4 * s, T(H + 72), xB - s, yl);
        DrawLineInclusive(c, xB - s, yl, xB - 4 * s, T(H + 78));
        if (i == cols - 2) DrawLineInclusive(c, xB, T(H + 65), xB, T(H + 85));
        const double m = (xA + xB) / 2.0;
        layout.WidthLabelRects[i + 1] = TRect{T(m - 18), T(H + 60), T(m + 18), T(H + 90)};
        Label(c, layout.WidthLabelRects.Get(i + 1), T(m - 17), T(H + 70), DimensionText(RoundTo2(p.ColumnWidths[size_t(i)])));
        if (marks) {
            // The column span's marker, an arrowhead pointing up, and the band of the chosen span.
            layout.SectionColumnPickRects[i] = TRect{T(m - 5), T(H + 100), T(m + 5), T(H + 110)};
            // With column at -1 no span matches and the markers stay green.
            if (i == marks->column) {
                c.SetPenColour(kColourRed);
                c.SetPenStyle(PenStyle::Dot);
                DrawLineInclusive(c, T(m - 10), T(H + 85), T(m + 10), T(H + 65));
                DrawLineInclusive(c, T(m + 10), T(H + 65), T(m + 10), 15);
                DrawLineInclusive(c, T(m + 10), 15, T(m - 10), 35);
                DrawLineInclusive(c, T(m - 10), 35, T(m - 10), T(H + 85));
                c.SetPenStyle(PenStyle::Solid);
            } else {
                c.SetPenColour(kColourDarkGreen);
            }
            DrawLineInclusive(c, T(m), T(H + 100), T(m + 5), T(H + 110));
            DrawLineInclusive(c, T(m), T(H + 100), T(m - 5), T(H + 110));
            c.SetPenColour(kColourBlack);
        }
    }
    return ChainFrame{W, H, XR, YB};
}

}  // namespace kesto
