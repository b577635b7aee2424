// The dimension chains around a drawn position: overall width above, overall
// height at the right, row heights at the left, column widths below and, for
// a curtain wall, the spans between its fastening points. The same pass
// records the pixel lists of the grid lines and the boxes of the numbers that
// the designer hit-tests.
#include <QString>
#include <algorithm>
#include <cmath>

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

void AddDistinct(std::array<int32_t, kMaxProfilesPerAxis>& list, int32_t& last, int32_t v) {
    for (int32_t i = 0; i <= last; ++i)
        if (list[size_t(i)] == v) return;
    if (last + 1 >= kMaxProfilesPerAxis) return;
    list[size_t(++last)] = v;
}

int32_t T(double v) { return PixelFromDouble(v); }

void Label(Canvas& c, const TRect& r, int32_t x, int32_t y, const QString& text) {
    c.TextRect(r.left, r.top, r.right, r.bottom, x, y, text);
}

}  // namespace

void WDPosition::DrawDimensionChains(Canvas& c) {
    // 1. The pixel lists.
    ColumnLinePixelsLast = -1;
    RowLinePixelsLast = -1;
    for (int32_t i = 0; i < PixelLines.NRLINES && i < kMaxGridLines; ++i) {
        const GridLine& l = PixelLines.Line.Get(i);
        if (l.DELETED) continue;
        if (l.STARTPOINTX == l.ENDPOINTX) AddDistinct(ColumnLinePixels, ColumnLinePixelsLast, l.STARTPOINTX);
        if (l.STARTPOINTY == l.ENDPOINTY) AddDistinct(RowLinePixels, RowLinePixelsLast, l.STARTPOINTY);
    }
    std::sort(ColumnLinePixels.begin(), ColumnLinePixels.begin() + (ColumnLinePixelsLast + 1));
    std::sort(RowLinePixels.begin(), RowLinePixels.begin() + (RowLinePixelsLast + 1));

    const int32_t iw = c.Width(), ih = c.Height();
    if (ih <= 0) return;
    // 2. Number boxes in the background colour.
    c.SetBrushColour(DrawBackgroundColour);
    c.SetPenStyle(PenStyle::Solid);
    const int32_t d = DrawProfileOffset;

    // 3. The frame at the default margin.
    const double q = double(iw - 50) / double(ih);
    const double pr = Width > 0 && Height > 0 ? double(Width) / double(Height) : 1.0;
    double sx = 1, sy = 1;
    if (pr > q) sy = q / pr;
    else sx = pr / q;
    const double W = (iw - 150) * sx, H = (ih - 100) * sy;
    const int32_t XR = T(50 + W), YB = T(50 + H);

    // 4. Overall width.
    c.SetPenColour(kColourMagenta);
    DrawLineInclusive(c, 50 - d, 25, T(W + 50 + d), 25);
    DrawLineInclusive(c, 50 - d, 15, 50 - d, 35);
    DrawLineInclusive(c, T(W + 50 + d), 15, T(W + 50 + d), 35);
    WidthLabelRects[0] = TRect{T(W / 2 + 35), 10, T(W / 2 + 80), 40};
    Label(c, WidthLabelRects.Get(0), T(W / 2 + 35), 20, DimensionText(double(Width)));

    // 5. Overall height.
    const bool wall = CurtainWall != 0;
    const int32_t X = wall ? T(W + 105) : T(W + 75);
    DrawLineInclusive(c, X, 50 - d, X, T(H + 50 + d));
    DrawLineInclusive(c, X - 10, 50 - d, X + 10, 50 - d);
    DrawLineInclusive(c, X - 10, T(H + 50 + d), X + 10, T(H + 50 + d));
    HeightLabelRects[0] = wall ? TRect{T(W + 95), T(H / 2 + 42), T(W + 140), T(H / 2 + 58)}
                               : TRect{T(W + 60), T(H / 2 + 42), T(W + 100), T(H / 2 + 58)};
    Label(c, HeightLabelRects.Get(0), wall ? T(W + 100) : T(W + 65), T(H / 2 + 42), DimensionText(double(Height)));

    // 6. Row chain at the left. A position of no size has no spans to show.
    c.SetPenColour(kColourBlack);
    const bool sized = HasDrawableSize(*this);
    const int32_t rows = sized ? std::min(NRROWS(), kMaxProfilesPerAxis) : 0;
    for (int32_t i = 0; i <= rows - 2; ++i) {
        int32_t yA = T(RowToPixelY(50, YB, i + 1)), yB = T(RowToPixelY(50, YB, i + 2));
        if (i == 0) yA -= d;
        if (i == rows - 2) yB += d;
        DrawLineInclusive(c, 15, yA, 35, yA);
        DrawLineInclusive(c, 25, yA, 25, yB);
        DrawLineInclusive(c, 22, yA + 4, 25, yA + 1);
        DrawLineInclusive(c, 25, yA + 1, 28, yA + 4);
        DrawLineInclusive(c, 22, yB - 4, 25, yB - 1);
        DrawLineInclusive(c, 25, yB - 1, 28, yB - 4);
        if (i == rows - 2) DrawLineInclusive(c, 15, yB, 35, yB);
        const double m = (yA + yB) / 2.0;
        HeightLabelRects[i + 1] = TRect{10, T(m - 8), 40, T(m + 8)};
        Label(c, HeightLabelRects.Get(i + 1), 10, T(m - 8), DimensionText(RoundTo2(RowHeights[size_t(i)])));
    }

    // 7. Fastening spans of a curtain wall.
    if (wall && sized && Height > 0) {
        const int32_t last = std::min(LastPartIndex, kMaxCurtainParts - 1);
        double before = 0;
        for (int32_t k = 0; k <= last; ++k) {
            const double span = PartDimPrinderiList[size_t(k)];
            int32_t yA = int32_t(std::floor(50 + (YB - 50) * before / double(Height) + 0.5));
            int32_t yB = int32_t(std::floor(50 + (YB - 50) * (before + span) / double(Height) + 0.5));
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
            Label(c, TRect{XR + 7, T(m - 8), XR + 37, T(m + 8)}, XR + 7, T(m - 8), DimensionText(RoundTo2(span)));
        }
    }

    // 8. Column chain below; it starts at the right in the mirrored view.
    const int32_t s = ViewSide == 0 ? -1 : 1;
    const int32_t cols = sized ? std::min(NRCOLS(), kMaxProfilesPerAxis) : 0;
    const int32_t yl = T(H + 75);
    for (int32_t i = 0; i <= cols - 2; ++i) {
        int32_t xA = T(ColumnToPixelX(50, XR, i + 1)), xB = T(ColumnToPixelX(50, XR, i + 2));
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
        WidthLabelRects[i + 1] = TRect{T(m - 18), T(H + 60), T(m + 18), T(H + 90)};
        Label(c, WidthLabelRects.Get(i + 1), T(m - 17), T(H + 70), DimensionText(RoundTo2(ColumnWidths[size_t(i)])));
    }
}

}  // namespace kesto
