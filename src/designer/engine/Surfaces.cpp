// The surfaces of a position: per surface the casement parts of its field's
// set, their fills (glass or panel), glazing-bead bands, casement frames and
// opening symbols, and the nested position a "#" glass names.
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/OpeningSymbols.h"
#include "designer/engine/PixelGrid.h"
#include "designer/engine/PositionDrawing.h"
#include "designer/engine/Primitives.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// Casement parts one surface can show.
constexpr int32_t kMaxDrawnParts = 9;
constexpr int kMsgTooManyParts = 1601;

// Chosen by the three entry points at the end. Designer takes the normal colour halves and is the
// one mode that draws bead bands, Mirrored takes the mirrored halves, and Thumbnail works on level
// 0 with the thumbnail primitives.
enum class SurfaceMode { Designer, Mirrored, Thumbnail };

// The normal half of a two-sided colour code (before the first "#") and the
// mirrored half (after it); a code without "#" is both.
QString NormalHalf(const QString& code) {
    const qsizetype p = code.indexOf(QLatin1Char('#'));
    return p < 0 ? code : code.left(p);
}
QString MirroredHalf(const QString& code) {
    const qsizetype p = code.indexOf(QLatin1Char('#'));
    // Only the first "#" separates the halves, so "A#B#C" gives "B#C".
    return p < 0 ? code : code.mid(p + 1);
}

// A glazing-bead colour "A#B-E#F" reduced to the normal halves "A-E".
QString BeadNormalColour(const QString& code) {
    const qsizetype hash = code.indexOf(QLatin1Char('#'));
    if (hash < 0) return code;
    const qsizetype dash = code.indexOf(QLatin1Char('-'));
    if (dash < 0 || dash < hash) return code.left(hash);
    // For "A#B-E#F" the joined text is "A-E#F", and the second cut at "#" leaves "A-E". A dash
    // before the first "#" belongs to the normal half already, so "A-B#C" returned "A-B" above.
    return NormalHalf(code.left(hash) + code.mid(dash));
}

// The last character of the bead code picks the style handed to the inset band; without one of the
// three marks it is 0.
int32_t BeadCornerStyle(const QString& bead) {
    if (bead.endsWith(QLatin1Char('!'))) return 1;
    if (bead.endsWith(QLatin1Char('*'))) return 2;
    if (bead.endsWith(QLatin1Char('^'))) return 3;
    return 0;
}

// Set for a code that names something (not empty, not "@...").
bool Flag(const QString& code) { return !code.isEmpty() && !code.startsWith(QLatin1Char('@')); }

// Counts from 1, like the casement parts. Past the end it gives a null character, which is not
// "@", so a part without a character of its own is still drawn.
QChar CodeChar(const QString& code, int32_t k) {
    return k >= 1 && k <= code.size() ? code.at(k - 1) : QChar();
}

int32_t Trunc(double v) { return PixelFromDouble(v); }

// The entries of a part-width list: "a/b/c".
double PartWidthEntry(const QString& text) {
    // Empty, unreadable and infinite entries all give 0, which the part measuring takes as "no
    // width given".
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// The width in mm of the columns a surface spans, from its top-left corner's
// column line to its top-right corner's.
double SurfaceWidthMm(const WDPosition& p, const MySurface& s) {
    const int32_t cols = p.NRCOLS();
    if (cols < 2) return 0.0;
    const int32_t c0 = std::clamp(s.CornerTL % cols, 0, kMaxProfilesPerAxis - 1);
    const int32_t c1 = std::clamp(s.CornerTR % cols, 0, kMaxProfilesPerAxis);
    double w = 0.0;
    for (int32_t c = std::min(c0, c1); c < std::max(c0, c1) && c < cols - 1; ++c) w += p.ColumnWidths[size_t(c)];
    return w;
}

// What one call of the surface drawing works with.
struct SurfacePass {
    // The members are filled by position in DrawSurfacePass, so a change in their order must be
    // made there too.
    PositionDrawing& drawing;
    const WDPosition& p;
    DrawingLayout& layout;
    Canvas& c;
    SurfaceMode mode;
    int32_t level;
    int32_t x0, y0, x1, y1;
    bool labels;
    int32_t marker;
    uint8_t savedView;
    bool tooManyReported = false;

    bool Mirrored() const { return mode == SurfaceMode::Mirrored; }
    // The columns run from the right (the position seen from the other side).
    bool Flipped() const { return savedView == 0; }
    bool Thumbnail() const { return mode == SurfaceMode::Thumbnail; }

    void Symbol(uint8_t localView, int32_t xa, int32_t ya, int32_t xb, int32_t yb, QChar ch) {
        if (Thumbnail()) DrawOpeningSymbolThumbnail(c, localView, xa, ya, xb, yb, ch);
        else DrawOpeningSymbol(c, localView, drawing.ProfileOffset, xa, ya, xb, yb, ch);
    }

    int32_t PartCount(const QString& setNr);
    void Surface(int32_t s);
    bool Nested(const QString& glass, bool casement, bool kick, const QString& code, int32_t parts,
                const std::vector<double>& r, const std::vector<double>& u, int32_t ya, int32_t yb, uint8_t local);
};

// The number of casement parts of the surface's set: 0 when the set is not in
// the catalog or its count is not a whole number; -1 (nothing drawn) for a
// count below 0 or above what a surface can show.
int32_t SurfacePass::PartCount(const QString& setNr) {
    const int k = FindSet(setNr);
    if (k < 0) return 0;
    bool ok = false;
    const int32_t n = SetCache[size_t(k)].sets_numca.trimmed().toInt(&ok);
    if (!ok) return 0;
    if (n < 0) return -1;
    if (n > kMaxDrawnParts) {
        // The flag lasts for the whole pass, so a position with many such surfaces adds a single
        // message, naming the first set met.
        if (!tooManyReported) {
            tooManyReported = true;
            layout.Faults.append(GetMessage(kMsgTooManyParts) + QStringLiteral(" ") + setNr);
        }
        return -1;
    }
    return n;
}

void SurfacePass::Surface(int32_t s) {
    const MySurface& sf = p.Surfaces.Surface.Get(s);
    // The pixel corners must have been computed for the current box beforehand. In a flipped view
    // the top-left corner lies to the right, so xa is greater than xb.
    const GridCorner& tl = layout.PixelCorners.Corner.Get(sf.CornerTL);
    const GridCorner& br = layout.PixelCorners.Corner.Get(sf.CornerBR);
    const int32_t xa = tl.POINTX, ya = tl.POINTY, xb = br.POINTX, yb = br.POINTY;

    const int32_t lv = Thumbnail() ? 0 : level;
    const int32_t f = sf.Owner[size_t(lv)];
    const MyField& field = f >= 0 ? p.Fields.Field.Get(f) : decltype(p.Fields.Field)::Empty();
    // A field of another layer is left to the pass of its own level. Surfaces without a field go
    // on, and thumbnails skip the test.
    if (f >= 0 && !Thumbnail() && field.Layernr != QString::number(level)) return;

    uint8_t local = p.ViewSide;
    QString code = sf.OpenCode[size_t(lv)];
    // A field with this property is read from the opposite side: the opening code runs backwards,
    // so "AB" gives B to part 1, and the symbols take the other view. The reversed code is a local
    // copy, so the surface keeps its own.
    if (f >= 0 && field.Properties.contains(QLatin1String("*side=R"))) {
        std::reverse(code.begin(), code.end());
        local = Flipped() ? 1 : 0;
    }
    const QString setNr = lv == 0 ? p.SurfaceSetNrA(s) : lv == 1 ? p.SurfaceSetNrB(s) : p.SurfaceSetNrC(s);
    const int32_t n = PartCount(setNr);
    c.SetBrushStyle(BrushStyle::Clear);

    const QString glass = f >= 0 ? field.Glass : QString();
    const bool casement = f >= 0 && Flag(field.Casement);
    const bool bead = f >= 0 && Flag(field.GlazingBead) && !field.HoldsNestedPosition();
    const bool kick = f >= 0 && Flag(field.KickPlate);
    QString widths = f >= 0 ? field.PartWidth : QString();

    // Positive in both views, as the subtraction is turned round when xa lies to the right.
    const double W = Flipped() ? double(xa) - xb : double(xb) - xa;
    // Pixels per millimetre across. Division by zero is ruled out by the size check in
    // DrawSurfacePass.
    const double scale = double(x1 - x0) / double(p.Width);
    double w = SurfaceWidthMm(p, sf);
    // r(k): the pixel width left after parts 1..k; u(k): the boundary after part k.
    const int32_t parts = n == 0 ? 1 : std::max(n, 0);
    std::vector<double> r(size_t(parts) + 1, 0.0), u(size_t(parts) + 1, 0.0);
    r[0] = W;
    // Boundaries are measured back from xb. With 200 pixels left, a surface from 0 to 300 has its
    // boundary at 100; flipped, from 300 to 0, it is at 200.
    const auto boundary = [&](double rest) { return Flipped() ? xb + rest : xb - rest; };
    u[0] = xa;
    // r[1] stays 0, so a nested position sees the whole width as the size of the single part.
    if (n == 0) u[1] = xb;

    // Fixed glazing.
    if (n == 0 && code == QLatin1String("0") && !Thumbnail()) {
        c.SetPenColour(marker);
        // The cross is a quarter of the smaller side: a box of 400 by 200 gives 50, so each arm
        // reaches 25 pixels from the centre.
        const int32_t sz = std::min(int32_t(W) / 4, (yb - ya) / 4);
        const int32_t cx = (xa + xb) / 2, cy = (ya + yb) / 2;
        c.Line(cx - sz / 2, cy, cx + sz / 2, cy);
        c.Line(cx, cy - sz / 2, cx, cy + sz / 2);
    }

    // The casement parts, measured one after the other.
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t left = n - k + 1;  // parts still to place, this one included
        double m = 0.0, px = 0.0;
        // The last part takes all the pixels left, so the parts fill the surface exactly whatever
        // the listed widths add up to.
        if (k == n) {
            px = r[size_t(k - 1)];
        } else {
            if (!widths.isEmpty()) {
                // Takes the first entry off the list. With 3 parts in 1000 mm and the list "300",
                // part 1 gets 300; the list is then empty and the other two share the remaining
                // 700 equally.
                const qsizetype slash = widths.indexOf(QLatin1Char('/'));
                m = PartWidthEntry(slash < 0 ? widths : widths.left(slash));
                widths = slash < 0 ? QString() : widths.mid(slash + 1);
            }
            if (m != 0.0) {
                px = scale * m;
            } else if (widths.isEmpty()) {
                px = r[size_t(k - 1)] / left;
                m = w / left;
            } else {
                // This part has no width but entries remain, so it shares what the given widths
                // leave. For 3 parts in 1000 mm with "//400", part 1 finds "/400": the sum is 400,
                // one entry is given, the divisor is 3 - 1 = 2, and the part gets 300 mm.
                double sum = 0.0;
                int32_t given = 0;
                for (const QString& e : widths.split(QLatin1Char('/'))) {
                    sum += PartWidthEntry(e);
                    if (!e.isEmpty()) ++given;
                }
                const int32_t divisor = left - given;
                if (divisor > 0) {
                    m = (w - sum) / divisor;
                    px = scale * m;
                } else {
                    // More widths given than parts remain: equal shares.
                    px = r[size_t(k - 1)] / left;
                    m = w / left;
                }
            }
            // A width that would leave nothing for the parts after it is replaced by an equal
            // share, and the rest of the list is dropped so that they share equally too.
            if (px >= r[size_t(k - 1)]) {
                px = r[size_t(k - 1)] / left;
                widths.clear();
            }
        }
        r[size_t(k)] = r[size_t(k - 1)] - px;
        u[size_t(k)] = boundary(r[size_t(k)]);
        // An "@" part gets no symbol, but its boundary is recorded all the same, so the parts
        // after it keep their places.
        const QChar ch = CodeChar(code, k);
        if (ch != QLatin1Char('@')) {
            c.SetPenColour(marker);
            Symbol(local, Trunc(u[size_t(k - 1)]), ya, Trunc(u[size_t(k)]), yb, ch);
        }
        w -= m;
    }

    // A square of 36 pixels around the centre: a surface from 100 to 300 gets 182 to 218. When
    // this position is drawn as a child, the parent writes the surface numbers into these squares.
    layout.SurfaceLabelRects[s] = TRect{(xa + xb - 36) / 2, (ya + yb - 36) / 2, (xa + xb + 36) / 2, (ya + yb + 36) / 2};

    bool lookupMade = false;
    // The mirrored view needs the result before it fills the glass, so the nested position comes
    // first here; the other modes draw it after the fills.
    if (Mirrored()) lookupMade = Nested(glass, casement, kick, code, parts, r, u, ya, yb, local);

    for (int32_t j = 1; j <= parts && n >= 0; ++j) {
        const QChar ch = n == 0 ? CodeChar(code, 1) : CodeChar(code, j);
        if (ch == QLatin1Char('@')) continue;
        const int32_t ua = Trunc(u[size_t(j - 1)]), ub = Trunc(u[size_t(j)]);
        c.SetPenColour(kColourBlue);
        if (mode == SurfaceMode::Designer) {
            // The fill starts inside the profile, and a casement moves it 2 pixels further in.
            const int32_t d = drawing.ProfileOffset + (casement ? 2 : 0);
            const int32_t il = Trunc(u[size_t(j - 1)] + d), ir = Trunc(u[size_t(j)] - d + 1);
            if (!glass.isEmpty()) {
                const QString glassColour = NormalHalf(field.FGL_Color);
                c.SetBrushColour(kGlassColour);
                if (glass.startsWith(QLatin1Char('#'))) {
                    // Only an outline is drawn for a glass that names a position, as the nested
                    // drawing follows inside it.
                    c.SetBrushStyle(BrushStyle::Clear);
                    c.Rectangle(il, ya + d, ir, yb - d + 1);
                } else {
                    DrawPanelFill(drawing, glass, il, ya + d, ir, yb - d + 1, glassColour);
                }
            }
            const QString beadColour = bead ? BeadNormalColour(field.FGB_Color) : QString();
            const int32_t style = bead ? BeadCornerStyle(field.GlazingBead) : 0;
            const QString kickColour = kick ? NormalHalf(field.FKP_Color) : QString();
            if (casement) {
                c.SetBrushStyle(BrushStyle::Solid);
                if (bead) {
                    // The band in a casement has fixed insets: a part from 0 to 100 gets a band
                    // from 12 to 89, or to 88 with corner style 3. A kick plate raises the lower
                    // edge by 2 more.
                    const int32_t in = style == 3 ? 12 : 11;
                    const int32_t bottom = yb - in - (kick ? 2 : 0);
                    DrawInsetBand(drawing, Trunc(u[size_t(j - 1)] + 12), ya + 12, Trunc(u[size_t(j)] - in), bottom, kick,
                                  beadColour, style);
                }
                DrawBar(drawing, ua, ya, ub, yb, kick, NormalHalf(field.FCA_Color), kickColour);
            } else if (bead) {
                DrawInsetBand(drawing, il, ya + d, ir, yb - d + 1, false, beadColour, style);
            }
        } else if (mode == SurfaceMode::Mirrored) {
            const QString kickColour = kick ? MirroredHalf(field.FKP_Color) : QString();
            if (!glass.isEmpty()) {
                c.SetBrushColour(kGlassColour);
                // Once a nested position was looked up it has already been drawn in this mode, and
                // a panel fill now would go over it.
                if (!lookupMade) {
                    DrawPanelFill(drawing, glass, ua, ya, ub, yb, MirroredHalf(field.FGL_Color));
                    c.SetBrushStyle(BrushStyle::Solid);
                }
            }
            if (casement) {
                c.SetBrushStyle(BrushStyle::Solid);
                DrawBar(drawing, ua, ya, ub, yb, kick, MirroredHalf(field.FCA_Color), kickColour);
            }
        } else {
            const bool mirroredColours = savedView == 0;
            // Thumbnails serve both viewing sides in one mode, so the colour half follows the
            // position's view side.
            const auto half = [&](const QString& colourCode) {
                return mirroredColours ? MirroredHalf(colourCode) : NormalHalf(colourCode);
            };
            if (!glass.isEmpty()) c.SetBrushColour(kGlassColour);
            if (casement) {
                c.SetBrushStyle(BrushStyle::Solid);
                DrawBarThumbnail(drawing, ua, ya, ub, yb, kick, half(field.FCA_Color), half(field.FKP_Color));
            }
        }
        // The symbols drawn while measuring lie beneath the fills and frames, so each is drawn
        // again on top.
        c.SetPenColour(marker);
        Symbol(local, ua, ya, ub, yb, ch);
    }

    if (!Mirrored()) Nested(glass, casement, kick, code, parts, r, u, ya, yb, local);
}

// The nested position a "#" glass names, drawn in every casement part of the
// surface. True when the child was looked up (the mirrored view then leaves
// the glass of the surface out).
bool SurfacePass::Nested(const QString& glass, bool casement, bool kick, const QString& code, int32_t parts,
                         const std::vector<double>& r, const std::vector<double>& u, int32_t ya, int32_t yb,
                         uint8_t local) {
    // The old number stands in while the position has no number of its own. Without either, or
    // when the position itself has a parent, no nested position is drawn and the caller hears
    // false.
    const int32_t number = p.POS_NR != -1 ? p.POS_NR : p.OldPosNr;
    if (glass.isEmpty() || p.Parent != -1 || number == -1 || !glass.startsWith(QLatin1Char('#'))) return false;
    c.SetBrushStyle(BrushStyle::Clear);
    const QString name = glass.mid(1);
    const auto source = drawing.Inputs().Nested.constFind(name);
    if (source != drawing.Inputs().Nested.constEnd() && *source) {
        // The child is drawn from a copy of its own, seen from the parent's
        // side and sized to each casement part in turn.
        WDPosition child = **source;
        child.ViewSide = Flipped() ? 0 : 1;
        // The child takes the parent's surface finish only where it has none.
        if (child.POS_SURF.isEmpty()) child.POS_SURF = p.POS_SURF;
        child.UpdateSpans();
        // What building the child's surfaces reports is collected and passed on to the parent's
        // faults.
        CollectedMessages told;
        child.BuildSurfaces(&told);
        layout.Faults += told.Texts;
        DrawingLayout childLayout;
        const int32_t e = casement ? drawing.ProfileOffset : 0;
        // With a kick plate the bottom inset is 32 less the side inset: a profile offset of 8 in a
        // casement gives 8 at the sides and 24 at the bottom.
        const int32_t eb = kick ? 32 - e : e;
        for (int32_t m = 1; m <= parts; ++m) {
            // Turns the part's pixels back into millimetres by the parent's scale: 150 pixels in a
            // box of 500 pixels for 1000 mm make the child 300 wide. The spans are updated again
            // after each change of size.
            child.Width = float(RoundTo2((r[size_t(m - 1)] - r[size_t(m)]) * double(p.Width) / double(x1 - x0)));
            child.Height = float(RoundTo2(double(yb - ya) * double(p.Height) / double(y1 - y0)));
            child.UpdateSpans();
            // A part whose own opening character is "@" holds no child.
            const bool leftOut = !code.isEmpty() && ((m == 1 && code.front() == QLatin1Char('@')) ||
                                                     (m == parts && code.back() == QLatin1Char('@')));
            if (!leftOut) {
                // Boundaries fall from right to left in a flipped view, so the part's left edge is
                // then the boundary after it rather than the one before.
                const int32_t bl = Flipped() ? Trunc(u[size_t(m)] + e) : Trunc(u[size_t(m - 1)] + e);
                const int32_t br = Flipped() ? Trunc(u[size_t(m - 1)] - e) : Trunc(u[size_t(m)] - e);
                PositionDrawing nested(child, childLayout, c, drawing.Inputs());
                nested.BackgroundColour = drawing.BackgroundColour;
                if (Thumbnail()) nested.DrawNestedThumbnail(bl, ya + e, br, yb - eb);
                else nested.DrawNested(level, bl, ya + e, br, yb - eb);
                layout.Faults += childLayout.Faults;
                // The child layout is reused for the next part, so its faults are cleared once
                // passed on; otherwise they would be reported again.
                childLayout.Faults.clear();
                c.SetBrushStyle(BrushStyle::Clear);
                if (labels || Mirrored())
                    for (int32_t i = 0; i < child.Surfaces.Count; ++i) {
                        const TRect& t = childLayout.SurfaceLabelRects.Get(i);
                        c.TextRect(t.left, t.top, t.right, t.bottom, t.left + 8, t.top + 8, QString::number(i + 1));
                    }
            }
            // The child's drawing shares this canvas and changes its brush and pen. They are set
            // again before the part's own symbol goes over the child.
            c.SetBrushStyle(BrushStyle::Solid);
            c.SetPenColour(marker);
            Symbol(local, Trunc(u[size_t(m - 1)]), ya, Trunc(u[size_t(m)]), yb, CodeChar(code, m));
        }
    }
    c.SetBrushStyle(BrushStyle::Solid);
    return true;
}

void DrawSurfacePass(PositionDrawing& d, SurfaceMode mode, int32_t level, int32_t x0, int32_t y0, int32_t x1,
                     int32_t y1, bool labels) {
    if (level < 0 || level >= kFieldLevels) return;
    const WDPosition& p = d.Position();
    // The marker colour tells a position with a parent (magenta) from one without (red). The view
    // side is taken once here and decides the direction for the whole pass.
    SurfacePass pass{d,  p,      d.Layout(), d.Picture(), mode, level, x0, y0, x1, y1, labels,
                     p.Parent == -1 ? kColourRed : kColourMagenta, p.ViewSide};
    // A position or a box of no size has no scale: nothing is drawn.
    if (HasDrawableSize(p) && x1 != x0 && y1 != y0) {
        // Must come before the loop, since each surface reads its corners from the layout.
        ComputeCornerPixels(p, d.Layout(), x0, y0, x1, y1);
        for (int32_t s = 0; s < p.Surfaces.Count && s < kMaxSurfaces; ++s) pass.Surface(s);
    }
    // Left white for whatever is drawn next, even when the size check drew nothing.
    d.Picture().SetBrushColour(kColourWhite);
}

}  // namespace

void PositionDrawing::DrawSurfaces(int32_t level, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool labels) {
    if (pos_.ViewSide == 0) {
        // The mirrored drawing has its labels on, whatever the caller passed in `labels`.
        DrawSurfacesMirrored(level, x0, y0, x1, y1);
        return;
    }
    DrawSurfacePass(*this, SurfaceMode::Designer, level, x0, y0, x1, y1, labels);
}

void PositionDrawing::DrawSurfacesMirrored(int32_t level, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    DrawSurfacePass(*this, SurfaceMode::Mirrored, level, x0, y0, x1, y1, true);
}

void PositionDrawing::DrawSurfacesThumbnail(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool labels) {
    DrawSurfacePass(*this, SurfaceMode::Thumbnail, 0, x0, y0, x1, y1, labels);
}

}  // namespace kesto
