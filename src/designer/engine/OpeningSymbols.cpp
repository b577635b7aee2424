/*
 * Turns one opening-code character into lines or an arc inside a box on a canvas. Both public
 * functions go through Symbol, which sorts the corners, exchanges the character for its mirror
 * image when the view side is 0 and draws with the current pen. Characters with a mirrored partner
 * are exchanged before the switch, while "3" and "9" have none and turn inside their own case.
 */
#include "designer/engine/OpeningSymbols.h"

#include <algorithm>
#include <initializer_list>

#include "designer/engine/Drawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

struct Pt {
    int32_t x, y;
};

// Connected lines through the points (each end pixel left to the next line).
void Path(Canvas& c, std::initializer_list<Pt> pts) {
    // The first point is read without a test, so the list must not be empty.
    auto it = pts.begin();
    c.MoveTo(it->x, it->y);
    for (++it; it != pts.end(); ++it) c.LineTo(it->x, it->y);
}

// The character drawn in the mirrored view in place of `c`.
QChar MirrorExchange(QChar c) {
    // "<" draws the same shape as "2", so both become "1". Shapes that are symmetrical about the
    // vertical axis, such as "4", "5" and "6", need no exchange.
    switch (c.unicode()) {
    case '<':
    case '2': return QLatin1Char('1');
    case '1': return QLatin1Char('2');
    case '7': return QLatin1Char('8');
    case '8': return QLatin1Char('7');
    case 'B': return QLatin1Char('C');
    case 'C': return QLatin1Char('B');
    case 'D': return QLatin1Char('E');
    case 'E': return QLatin1Char('D');
    default: return c;
    }
}

void Symbol(Canvas& c, bool mirrored, int32_t x1, int32_t y1, int32_t x2, int32_t y2, QChar ch, int32_t d,
            bool thumbnail) {
    const int32_t L = std::min(x1, x2), R = std::max(x1, x2);
    const int32_t T = std::min(y1, y2), B = std::max(y1, y2);
    int32_t cx = (L + R) / 2, cy = (T + B) / 2;
    if (mirrored) ch = MirrorExchange(ch);
    // In a box 200 wide and 150 high, w is 20 and h is 10: without inset, the shaft of "7" runs
    // from 20 to 180, and its barbs end at 40, 10 pixels above and below the middle.
    const int32_t w = (R - L) / 10;  // arrows
    const int32_t h = (B - T) / 15;
    const auto wedgeRight = [&] { Path(c, {{L + d, T + d}, {R - d, cy}, {L + d, B - d}}); };
    const auto wedgeLeft = [&] { Path(c, {{R - d, T + d}, {L + d, cy}, {R - d, B - d}}); };
    const auto wedgeUp = [&] { Path(c, {{L + d, B - d}, {cx, T + d}, {R - d, B - d}}); };
    switch (ch.unicode()) {
    case '0': {
        int32_t pw = (R - L) / 10, ph = (B - T) / 10;
        if (!thumbnail) {
            Path(c, {{cx - pw / 2, cy}, {cx + pw / 2, cy}});
            Path(c, {{cx, cy - ph / 2}, {cx, cy + ph / 2}});
            break;
        }
        // Even sizes and centre keep the small cross regular, and each arm is at least 4 pixels: a
        // box 30 wide gives pw 3, raised to 4, and the half width 2 becomes 4.
        if (pw % 2 != 0) ++pw;
        if (ph % 2 != 0) ++ph;
        if (cx % 2 != 0) ++cx;
        if (cy % 2 != 0) ++cy;
        const int32_t hw = std::max(pw / 2, 4), hh = std::max(ph / 2, 4);
        Path(c, {{cx - hw, cy}, {cx + hw, cy}});
        Path(c, {{cx, cy - hh}, {cx, cy + hh}});
        break;
    }
    case '1': wedgeRight(); break;
    case '2':
    case '<': wedgeLeft(); break;
    case '3':
        // The exchange above has already turned the view; "3" keeps its own rule.
        if (mirrored) wedgeLeft();
        else wedgeRight();
        wedgeUp();
        break;
    case '4': Path(c, {{L + d, T + d}, {cx, B - d}, {R - d, T + d}}); break;
    case '5': wedgeUp(); break;
    // The first point is repeated to close the diamond.
    case '6': Path(c, {{cx, T + d}, {R - d, cy}, {cx, B - d}, {L + d, cy}, {cx, T + d}}); break;
    case '7':
        Path(c, {{L + d + w, cy}, {R - d - w, cy}});
        Path(c, {{L + d + w, cy}, {L + d + 2 * w, cy - h}});
        Path(c, {{L + d + w, cy}, {L + d + 2 * w, cy + h}});
        break;
    case '8':
        Path(c, {{L + d + w, cy}, {R - d - w, cy}});
        Path(c, {{R - d - w, cy}, {R - d - 2 * w, cy - h}});
        Path(c, {{R - d - w, cy}, {R - d - 2 * w, cy + h}});
        break;
    case '9':
        Path(c, {{R - d, B - d}, {cx, T + d}, {L + d, B - d}});
        if (!mirrored) {
            Path(c, {{L + d, B - d}, {L + d, cy}, {cx + w, cy}, {cx - w, cy - h}});
            Path(c, {{cx + w, cy}, {cx - w, cy + h}});
        } else {
            Path(c, {{R - d, B - d}, {R - d, cy}, {cx - w, cy}, {cx + w, cy - h}});
            Path(c, {{cx - w, cy}, {cx + w, cy + h}});
        }
        break;
    // The ellipse is centred on the box's left edge, so only its right half falls inside: with L =
    // 0, R = 100 and d = 5 it spans -95 to 95. "C" does the same about the right edge.
    case 'B': c.Arc(2 * L - R + d, T + d, R - d, B - d, L + d, B - d, L + d, T + d); break;
    case 'C': c.Arc(L + d, T + d, 2 * R - L - d, B - d, R - d, T + d, R - d, B - d); break;
    case 'D':
        // The arrow of "8" with a stem that rises from the lower left to the middle; "E" is its
        // mirror image.
        Path(c, {{L + d + w, B - d - 2 * h}, {L + d + w, cy}, {R - d - w, cy}, {R - d - 2 * w, cy - h}});
        Path(c, {{R - d - w, cy}, {R - d - 2 * w, cy + h}});
        break;
    case 'E':
        Path(c, {{R - d - w, B - d - 2 * h}, {R - d - w, cy}, {L + d + w, cy}, {L + d + 2 * w, cy - h}});
        Path(c, {{L + d + w, cy}, {L + d + 2 * w, cy + h}});
        break;
    default: break;
    }
}

}  // namespace

void DrawOpeningSymbol(Canvas& canvas, uint8_t viewSide, int32_t inset, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2, QChar c) {
    Symbol(canvas, viewSide == 0, x1, y1, x2, y2, c, inset, false);
}

void DrawOpeningSymbolThumbnail(Canvas& canvas, uint8_t viewSide, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                QChar c) {
    // Symbol uses whatever pen colour is set, so the old one is kept to be put back.
    const int32_t pen = canvas.PenColour();
    canvas.SetPenColour(kThumbnailSymbolColour);
    Symbol(canvas, viewSide == 0, x1, y1, x2, y2, c, 0, true);
    canvas.SetPenColour(pen);
}

}  // namespace kesto
