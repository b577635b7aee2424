/*
 * Paints a casement frame, a bead's bands and an opening's fill as polygons, rectangles and lines
 * on the drawing's picture. The brush is the state shared between the steps: it is set to
 * FillColour first, a colour code may then change it, and the shapes that follow take whatever it
 * holds. The order of brush changes and shapes therefore matters.
 */
#include "designer/engine/Primitives.h"

#include <QPoint>
#include <QVector>
#include <algorithm>

#include "designer/engine/Drawing.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

void Poly(Canvas& c, std::initializer_list<QPoint> points) { c.Polygon(QVector<QPoint>(points)); }

// The first place of a run of ribs every 20 px from `start` that is not left
// of (above) the picture.
int64_t FirstRibFrom(int64_t start) {
    if (start >= 0) return start;
    // Rounds the distance up to whole steps of 20, so the ribs keep their phase with the panel's
    // edge: -45 gives (45 + 19) / 20 = 3 steps and lands on 15, -40 gives 2 steps and lands on 0.
    return start + (-start + 19) / 20 * 20;
}

// The casement frame with its numbers: inset of the rectangle, member width,
// kick-plate height.
void CasementFrame(const PositionDrawing& d, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   bool kickPlate, const QString& casementColour, const QString& kickPlateColour,
                   int32_t inset, int32_t m, int32_t kick) {
    const WDPosition& p = d.Position();
    Canvas& c = d.Picture();
    // Only x is sorted; y1 has to be the top edge and y2 the bottom one.
    const int32_t L = std::min(x1, x2) + inset, R = std::max(x1, x2) - inset;
    const int32_t T = y1 + inset, B = y2 - inset;
    c.SetBrushColour(d.FillColour);
    if (!casementColour.isEmpty() && casementColour != p.POS_SURF) BrushToCodeColour(c, casementColour);
    Poly(c, {QPoint(L, T), QPoint(L + m, T + m), QPoint(R - m, T + m), QPoint(R, T)});
    if (kickPlate) {
        Poly(c, {QPoint(L, T), QPoint(L + m, T + m), QPoint(L + m, B), QPoint(L, B)});
        Poly(c, {QPoint(R, T), QPoint(R - m, T + m), QPoint(R - m, B), QPoint(R, B)});
        // The kick plate comes last because it may change the brush. With an empty code, or the
        // casement's own, it keeps the brush the members were painted with.
        if (!kickPlateColour.isEmpty() && kickPlateColour != casementColour)
            BrushToCodeColour(c, kickPlateColour);
        Poly(c, {QPoint(L + m, B), QPoint(L + m, B - kick), QPoint(R - m, B - kick), QPoint(R - m, B)});
    } else {
        Poly(c, {QPoint(L, T), QPoint(L + m, T + m), QPoint(L + m, B - m), QPoint(L, B)});
        Poly(c, {QPoint(R, T), QPoint(R - m, T + m), QPoint(R - m, B - m), QPoint(R, B)});
        Poly(c, {QPoint(L, B), QPoint(L + m, B - m), QPoint(R - m, B - m), QPoint(R, B)});
    }
    c.SetBrushColour(d.FillColour);
}

}  // namespace

void DrawBar(const PositionDrawing& d, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             bool kickPlate, const QString& casementColour, const QString& kickPlateColour) {
    // For x from 0 to 100 the outer edges lie at 2 and 98, the inner ones at 12 and 88; with y2 =
    // 100 the kick plate runs from 68 to 98.
    CasementFrame(d, x1, y1, x2, y2, kickPlate, casementColour, kickPlateColour, 2, 10, 30);
}

void DrawBarThumbnail(const PositionDrawing& d, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      bool kickPlate, const QString& casementColour, const QString& kickPlateColour) {
    // With zero inset, width and kick height each polygon collapses onto one edge, which leaves
    // the pen's line.
    CasementFrame(d, x1, y1, x2, y2, kickPlate, casementColour, kickPlateColour, 0, 0, 0);
}

void DrawInsetBand(const PositionDrawing& d, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   bool raisedBottom, const QString& colour, int32_t cornerStyle) {
    const WDPosition& p = d.Position();
    Canvas& c = d.Picture();
    // With bottom = 200 and raisedBottom, Bb is 182 and the bottom band runs from 177 to 182.
    const int32_t Bb = bottom - (raisedBottom ? 18 : 0);
    c.SetBrushColour(d.FillColour);
    bool twoCodes = false;
    QString codeA, codeB;
    // The whole string is compared, so a two-code colour equal to the position's is not split and
    // the bands stay in FillColour.
    if (!colour.isEmpty() && colour != p.POS_SURF) {
        const qsizetype dash = colour.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            BrushToCodeColour(c, colour);
        } else {
            twoCodes = true;
            codeA = colour.left(dash);
            codeB = colour.mid(dash + 1);
        }
    }
    if (twoCodes) BrushToCodeColour(c, codeA);
    switch (cornerStyle) {
        case 0:
            c.Rectangle(left, top, right, top + 5);
            c.Rectangle(left, Bb - 5, right, Bb);
            break;
        case 1:
        case 2:
            c.Rectangle(left + 5, top, right - 5, top + 5);
            c.Rectangle(left + 5, Bb - 5, right - 5, Bb);
            break;
        default:
            Poly(c, {QPoint(left, top), QPoint(right, top), QPoint(right - 5, top + 5), QPoint(left + 5, top + 5)});
            Poly(c, {QPoint(left + 5, Bb - 5), QPoint(right - 5, Bb - 5), QPoint(right, Bb), QPoint(left, Bb)});
            break;
    }
    // The sides need a second pass because the brush holds one colour at a time. Both switches
    // must agree on a style: for 1 the top and bottom stop 5 px short where the sides run through;
    // for 2 both stop short and the corner squares stay unpainted.
    if (twoCodes) BrushToCodeColour(c, codeB);
    switch (cornerStyle) {
        case 0:
        case 2:
            c.Rectangle(left, top + 5, left + 5, Bb - 5);
            c.Rectangle(right - 5, top + 5, right, Bb - 5);
            break;
        case 1:
            c.Rectangle(left, top, left + 5, Bb);
            c.Rectangle(right - 5, top, right, Bb);
            break;
        default:
            Poly(c, {QPoint(left, top), QPoint(left + 5, top + 5), QPoint(left + 5, Bb - 5), QPoint(left, Bb)});
            Poly(c, {QPoint(right - 5, top + 5), QPoint(right, top), QPoint(right, Bb), QPoint(right - 5, Bb - 5)});
            break;
    }
    c.SetBrushColour(d.FillColour);
}

void DrawPanelFill(const PositionDrawing& d, const QString& glass, int32_t x1, int32_t y1, int32_t x2,
                   int32_t y2, const QString& colour) {
    Canvas& c = d.Picture();
    if (glass.isEmpty()) return;
    const int32_t L = std::min(x1, x2), R = std::max(x1, x2);
    c.SetBrushStyle(BrushStyle::Solid);
    const QChar last = glass.back();
    if (last == QLatin1Char('-') || last == QLatin1Char('!')) {
        c.SetBrushColour(d.FillColour);
        if (!colour.isEmpty()) BrushToCodeColour(c, colour);
        c.Rectangle(L, y1, R, y2);
        // Ribs every 20 px from the top (left) edge; those outside the
        // picture are stepped over, not drawn one by one.
        if (last == QLatin1Char('-')) {
            // Ending at the picture's edge bounds the loop for a huge panel: y1 = -45, y2 = 500
            // and a height of 100 give ribs at 15, 35, 55, 75 and 95.
            const int64_t end = std::min<int64_t>(y2, c.Height());
            for (int64_t y = FirstRibFrom(y1); y < end; y += 20) c.Line(L, int32_t(y), R, int32_t(y));
        } else {
            const int64_t end = std::min<int64_t>(R, c.Width());
            for (int64_t x = FirstRibFrom(L); x < end; x += 20) c.Line(int32_t(x), y1, int32_t(x), y2);
        }
        return;
    }
    c.SetBrushColour(kGlassColour);
    c.Rectangle(L, y1, R, y2);
}

}  // namespace kesto
