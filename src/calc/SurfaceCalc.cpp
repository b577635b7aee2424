// The per-surface step of the calculation (see calc/SurfaceCalc.h): the
// driver prepares the field values (the run's Calc) and calls the operation
// of the field's level for every surface the field owns.

#include "calc/SurfaceCalc.h"

#include <cmath>
#include <limits>

#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Helpers.h"
#include "model/Spans.h"
#include "platform/MessageSink.h"

namespace kesto {

inline constexpr int kMsgCasementLinesDoNotFit = 79;

namespace {

// A part-width entry: a number, "." as decimal separator; anything else is 0.
double EntryValue(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// A quantity counted in whole pieces, rounded up; 0 for what is no number.
int32_t PiecesRoundedUp(double x) {
    // A quotient that is whole but for the last bits of the division stays whole.
    const double up = std::ceil(x - 1e-9);
    // Both range tests must precede the cast, since converting an infinite or too large double to
    // int32_t is undefined. 6.67 gives 7, and a quotient of 3.0000000001 stays 3.
    if (!std::isfinite(up) || up <= 0) return 0;
    if (up >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(up);
}

// Levels 1 and 2 have their own inner width; any other level reads the general one.
double LevelWidth(const tagPROF& p, int level) {
    return level == 1 ? p.prof_breite_int1 : level == 2 ? p.prof_breite_int2 : p.prof_breite_int;
}

// The opening-code character of part k (1-based) is "@": the part gets no
// glazing. A code shorter than the part count leaves the later parts glazed.
bool PartClosed(const QString& openCode, int32_t k) {
    return k >= 1 && k <= openCode.size() && openCode.at(k - 1) == QLatin1Char('@');
}

}  // namespace

// Returns outer widths at indices 1 to n, with index 0 unused. They are shares of ClearWidth + Dw:
// with n = 2, ClearWidth = 1000, Dw = 40 and no entries, both parts get 520.
std::array<double, kMaxCasementParts + 1> CasementPartWidths(const PartWidthInput& in) {
    std::array<double, kMaxCasementParts + 1> part{};
    const int32_t n = in.Parts;
    // An impossible part count gives zeros throughout, which also keeps k inside the array.
    if (n < 1 || n > kMaxCasementParts) return part;
    const double e = in.Dw - 2 * in.Ds;
    // Two remainders run side by side: rest in outer widths, total in the measure of the given
    // entries. An entry passes through turned before it may be taken off rest.
    double rest = in.ClearWidth + in.Dw;
    double total = in.ColumnWidth;
    // At an outer frame line the whole left profile lies within the first entry, elsewhere only
    // half of it.
    const double q = in.LeftOuter ? 1.0 : 2.0;
    QString list = in.PartWidth;
    // A given width v (measured over the profiles' centres, or from the
    // outer edge of an outer frame line) as the outer width of part k.
    auto turned = [&](int32_t k, double v) {
        // The first part gives up its share of the left profile and gets half of the joint
        // allowance. With v = 600, LeftWidth = 50 at an outer line, Ds = 10, Dw = 40 and n = 2, e
        // is 20 and the result is 600 - 50 + 10 + 10 = 570.
        if (k == 1) return v - in.LeftWidth / q + in.Ds + RoundTo2(e * 0.5 / (n - 1));
        return v + RoundTo2(e / (n - 1));
    };
    for (int32_t k = 1; k <= n; ++k) {
        // The last part takes what is left, so rounding in earlier parts does not change the sum.
        // A single part also ends here, before any division by n - 1.
        if (k == n) {
            part[size_t(k)] = rest;
            break;
        }
        const int32_t left = n - k + 1;  // parts still to size, this one included
        double v = 0.0;
        if (!list.isEmpty()) {
            // Takes one entry off the front for each part. In "/500" the first entry is empty, so
            // v stays 0 and the first part is worked out from the later entry.
            const qsizetype slash = list.indexOf(QLatin1Char('/'));
            if (slash >= 0) {
                if (slash > 0) v = EntryValue(list.left(slash));
                list.remove(0, slash + 1);
            } else {
                v = EntryValue(list);
                list.clear();
            }
        }
        double b = 0.0;
        // No entry here and none to come: the remaining parts share the outer rest equally.
        if (v == 0.0 && list.isEmpty()) {
            b = RoundTo2(rest / left);
        } else if (v == 0.0) {
            // The later entries are given: this part shares what they leave.
            double sum = 0.0;
            int32_t counted = 0;
            for (const QString& entry : list.split(QLatin1Char('/'))) {
                if (entry.isEmpty()) continue;
                sum += EntryValue(entry);
                ++counted;
            }
            // Parts that have no entry of their own, this one included. For "/500" with two parts
            // it is 2 - 1 = 1, so the first part gets the whole total less 500.
            const int32_t divisor = left - counted;
            if (divisor > 0) {
                v = RoundTo2((total - sum) / divisor);
                b = turned(k, v);
            } else {
                // More entries than parts: share the rest equally.
                b = RoundTo2(rest / left);
            }
        } else {
            b = turned(k, v);
        }
        // An entry that would leave nothing for the following parts is replaced by a share of the
        // rest, and the remaining entries are dropped.
        if (b >= rest) {
            b = RoundTo2((rest + e) / (n - 1));
            list.clear();
        }
        part[size_t(k)] = b;
        // Only needed while later entries remain; once the list is empty, the parts are sized from
        // rest alone.
        total -= v;
        rest -= b;
    }
    return part;
}

// Gives the horizontal bead line, the vertical one, then a line for each gasket that has a code.
// Without BeadW there is nothing, gaskets included.
std::vector<MyNewLine> GlazingBeadLines(const GlazingBeadInput& in) {
    std::vector<MyNewLine> out;
    if (in.BeadW.isEmpty()) return out;
    const bool two = !in.BeadH.isEmpty();
    const QString& markCode = two ? in.BeadH : in.BeadW;
    // The last character of the deciding code chooses the corner joint. It exists because BeadW
    // was tested above and BeadH is taken only when it is not empty.
    const QChar mark = markCode.back();
    const double wH = in.BeadWidthW;              // width of the horizontal pieces
    const double wV = two ? in.BeadWidthH : in.BeadWidthW;  // of the vertical pieces

    QString widthColour = in.Colour, heightColour = in.Colour;
    // A colour "A-B" gives A to the horizontal and B to the vertical pieces; without a dash both
    // get the whole text.
    if (const qsizetype dash = in.Colour.indexOf(QLatin1Char('-')); dash >= 0) {
        widthColour = in.Colour.left(dash);
        heightColour = in.Colour.mid(dash + 1);
    }

    // By default the horizontal pieces run through and the vertical ones fit between them: 1000 by
    // 800 with beads 20 wide gives 1000 and 760.
    double lengthH = in.Width, lengthV = in.Height - 2 * wH;
    int32_t cut = kCutSquare;
    // Here the vertical pieces run through instead: the same opening gives 960 and 800.
    if (mark == QLatin1Char('!')) {
        lengthH = in.Width - 2 * wV;
        lengthV = in.Height;
    } else if (mark == QLatin1Char('*')) {
        // Both directions are shortened, giving 960 and 760 in the same opening.
        lengthH = in.Width - 2 * wV;
    } else if (mark == QLatin1Char('^')) {
        // Mitred pieces meet at the corners, so both keep the full outer length.
        lengthV = in.Height;
        cut = kCutMitre;
    }

    MyNewLine h;
    h.Length = lengthH;
    h.Kind = 1;
    h.LeftCut = h.RightCut = cut;
    h.Item = StripCodeMarker(in.BeadW);
    h.Colour = widthColour;
    h.Quantity = 2;
    h.Surface = in.SurfaceText;
    h.Level = in.Level;
    // Copied only after the shared values are set, so the vertical line differs just in length,
    // kind, item and colour.
    MyNewLine v = h;
    v.Length = lengthV;
    v.Kind = 0;
    v.Item = two ? StripCodeMarker(in.BeadH) : h.Item;
    v.Colour = heightColour;
    out.push_back(h);
    out.push_back(v);

    const double w = in.BeadWidthH != 0 ? in.BeadWidthH : in.BeadWidthW;
    for (int g = 0; g < 4; ++g) {
        const QString& code = in.Gaskets[size_t(g)];
        if (code.isEmpty()) continue;
        // The first two gaskets follow the horizontal beads, the last two the vertical ones, and
        // each copies its bead line's kind and cuts.
        const bool alongWidth = g < 2;
        MyNewLine l = alongWidth ? h : v;
        l.Item = code;
        // A horizontal gasket loses two bead widths: a bead of 1000 with w = 20 and a distance of
        // 5 gives 965. A vertical one starts from the bead length as it stands.
        l.Length = alongWidth ? h.Length - 2 * w + in.GasketDistW : v.Length + in.GasketDistH;
        // The bead line's 2 pieces are multiplied by the glass count, so 2 glass pieces need 4.
        l.Quantity = l.Quantity * in.GlassPieces;
        l.Colour.clear();
        out.push_back(l);
    }
    return out;
}

// The area comes from the unrounded sides and is then rounded on its own. 1200 by 1500 gives
// "1200*1500=1.8sm".
QString GlassDimText(double width, double height) {
    const double area = width * height * 0.000001;
    return QString::number(RoundHalfUp(width)) + QLatin1Char('*') + QString::number(RoundHalfUp(height)) +
           QLatin1Char('=') + ShortestDecimalText(RoundTo2(area)) + QStringLiteral("sm");
}

// The surface index counts from 0 and the part from 1: index 2, part 2 of 3 reads "3.2", and with
// a single part just "3".
QString PartSurfaceText(int32_t s, int32_t k, int32_t parts) {
    QString text = QString::number(s + 1);
    if (parts > 1) text += QLatin1Char('.') + QString::number(k);
    return text;
}

namespace {

// The working values of one surface calculation.
struct SurfaceWork {
    int32_t s = 0;
    int level = 0;
    int32_t parts = 0;            // n, the surface's casement parts on the level
    bool setFound = false;        // the field's set is in the catalog
    bool casementSet = false;     // ... and has casements
    double widthAllowance = 0;    // a_w: taken off a part's width inside the casement
    double casementHeight = 0;    // h_c: the clear height inside the casement
    int32_t node = -1;            // the field's expanded set
};

// Carries one surface on one level through the steps of Run. The steps pass results on through w_,
// the surface's measures and the run's Calc, so their order is fixed: the prescan decides the
// kick-plate share, the share decides the casement height, and beads and glass are cut to that
// height.
class SurfaceCalculation {
public:
    // Reads the field slot named by Calc.Field at once, so the index must be checked before
    // construction, as CalcSurface does.
    SurfaceCalculation(PositionCalculation& p, int32_t s, int level) : p_(p), f_(p.Fields.Field.Get(p.Calc.Field)) {
        w_.s = s;
        w_.level = level;
    }

    void Run() {
        if (!Measure()) return;
        KickPlateConnectors();
        CasementMeasures();
        BeadsAndGaskets();
        SetLinesAndCasementConnectors();
        NestedPositionOrGlass();
    }

private:
    MySurface& Surface() { return p_.Surfaces.Surface[w_.s]; }
    SurfaceMeasures& M() { return Surface().Measures[size_t(w_.level)]; }

    void Append(const MyNewLine& line) {
        MyNewLine* l = p_.Materials.Append();
        if (l) {
            // The new line's GridLayer is set aside, since copying the whole line over it would
            // lose the value.
            const int32_t grid = l->GridLayer;
            *l = line;
            l->GridLayer = grid;
        }
    }

    // Step 1: measures and part widths. False when the surface's corners are
    // not corners of the grid.
    bool Measure() {
        const int32_t nc = p_.NRCOLS();
        MySurface& surf = Surface();
        const int32_t corners = p_.Corners.NRCORNERS;
        for (int32_t id : {surf.CornerTL, surf.CornerTR, surf.CornerBL})
            if (nc <= 0 || id < 0 || id >= corners) return false;
        const int32_t colTL = surf.CornerTL % nc, rowTL = surf.CornerTL / nc;
        const int32_t colTR = surf.CornerTR % nc, rowBL = surf.CornerBL / nc;
        const int level = w_.level;
        // The direction flag runs opposite to the span functions: here 0 goes with a column line
        // and 1 with a row line, while GetClearSpan and GetLineDistance take 1 between columns and
        // 0 between rows.
        const double wL = GetProfileWidthByLevel(p_.Position(), colTL, 0, level);
        const double wR = GetProfileWidthByLevel(p_.Position(), colTR, 0, level);
        const double wU = GetProfileWidthByLevel(p_.Position(), rowTL, 1, level);
        const double wD = GetProfileWidthByLevel(p_.Position(), rowBL, 1, level);
        const GridCorner& tl = p_.Corners.Corner.Get(surf.CornerTL);
        const GridCorner& tr = p_.Corners.Corner.Get(surf.CornerTR);
        const GridCorner& bl = p_.Corners.Corner.Get(surf.CornerBL);

        double b = p_.GetClearSpan(colTL, colTR, 1);
        double h = p_.GetClearSpan(rowTL, rowBL, 0);
        SurfaceInsets& in = surf.Insets[size_t(level)];
        in = SurfaceInsets();
        // A side whose profile does not run along the surface counts into
        // the clear size; one that does is an inset.
        if (tl.LINEJOS == -1) b += wL; else in.IL = wL;
        if (tr.LINEJOS == -1) b += wR; else in.IR = wR;
        if (tl.LINEDR == -1) h += wU; else in.IU = wU;
        if (bl.LINEDR == -1) h += wD; else in.ID = wD;
        // M becomes the smallest of the four insets.
        in.M = in.IL;
        for (double v : {in.IR, in.ID, in.IU})
            if (v < in.M) in.M = v;

        const FieldCalcValues& c = p_.Calc;
        SurfaceMeasures& m = surf.Measures[size_t(level)];
        m.b = b;
        m.h = h;
        m.B = b + c.Ds2;
        m.H = h + c.Du2;
        m.B0 = 0;
        m.Bn.fill(0.0);
        w_.parts = c.PartCount;
        surf.CasementParts[size_t(level)] = c.PartCount;

        PartWidthInput pw;
        pw.Parts = c.PartCount;
        pw.ClearWidth = b;
        pw.Ds = c.Ds;
        pw.Dw = c.Dw;
        pw.ColumnWidth = p_.GetLineDistance(colTL, colTR, 1);
        pw.LeftWidth = wL;
        pw.LeftOuter = colTL == 0;
        pw.PartWidth = f_.PartWidth;
        const auto parts = CasementPartWidths(pw);
        // CasementPartWidths counts parts from 1 and Bn from 0, hence the shift; C and D below are
        // the first two part widths.
        for (int k = 1; k <= kMaxCasementParts; ++k) m.Bn[size_t(k - 1)] = parts[size_t(k)];
        m.C = m.Bn[0];
        m.D = m.Bn[1];
        m.G = ProfileCodeValue(f_.Glass);

        w_.casementHeight = h;  // a field without a set glazes the clear opening
        w_.widthAllowance = 0;
        w_.node = f_.ExpandedSetIndex;
        // Only a field without an expanded set of its own looks one up by number; a blank number
        // leaves the node at -1.
        if (w_.node < 0 && !c.SetNr.trimmed().isEmpty()) w_.node = GetExpandedSet(c.SetNr, p_.Context().Sink());
        return true;
    }

    // Step 2.
    void KickPlateConnectors() {
        // Reset first because the prescan only raises these values, and those of the previous
        // surface would otherwise be counted in.
        p_.Calc.KickFound = false;
        p_.Calc.KickLines = 0;
        p_.PrescanSetLines(w_.s, p_.Calc.Field, w_.node, w_.level);
        // Every kick-plate line gets two connectors.
        if (p_.Calc.KickFound) p_.AddJointSets(f_.KickPlate, QStringLiteral("EVB_P"), w_.level, 2 * p_.Calc.KickLines);
    }

    // Step 3, first half.
    void CasementMeasures() {
        const int si = FindSet(p_.Calc.SetNr);
        // Without a catalog set the clear-opening defaults from Measure stay, and BeadsAndGaskets
        // adds nothing.
        if (si < 0) return;
        w_.setFound = true;
        SurfaceMeasures& m = M();
        const FieldCalcValues& c = p_.Calc;
        if (SetCache[size_t(si)].sets_cayn == QLatin1String("Y")) {
            w_.casementSet = true;
            // What the casement takes off the height: normally two profile sides, with a kick
            // plate one side and the plate's widths. With CasementX = 60 that is 120; with plate
            // widths of 100 and 10 it is 170, so H = 2000 leaves 1880 or 1830.
            double share = 2 * c.CasementX;
            if (c.KickFound) {
                share = c.CasementX;
                const int ki = FindProfile(f_.KickPlate);
                if (ki >= 0) {
                    const tagPROF& k = ProfileCache[size_t(ki)];
                    share += LevelWidth(k, w_.level) + k.prof_breite_aex;
                }
            }
            // The width loses both sides even when a kick plate replaces one of them in the
            // height.
            w_.widthAllowance = 2 * c.CasementX;
            w_.casementHeight = m.H - share;
            m.T = c.CasementDepth;
            m.X = c.CasementX;
            m.KickPlateShare = share;
        } else {
            m.T = p_.FrameDepth;
        }
    }

    // Step 3, second half.
    void BeadsAndGaskets() {
        // A nested position gets no beads here, nor does a field whose set is not in the catalog.
        if (!w_.setFound || f_.HoldsNestedPosition()) return;
        const FieldCalcValues& c = p_.Calc;
        if (c.GlassPieces == 0) return;
        GlazingBeadInput in;
        in.BeadW = c.BeadW;
        in.BeadH = c.BeadH;
        in.BeadWidthW = c.BeadWidthW;
        in.BeadWidthH = c.BeadWidthH;
        in.Colour = f_.FGB_Color;
        in.Gaskets = {c.Gasket1, c.Gasket2, c.Gasket3, c.Gasket4};
        in.GasketDistW = c.GasketDistW;
        in.GasketDistH = c.GasketDistH;
        in.GlassPieces = c.GlassPieces;
        in.SurfaceText = QString::number(w_.s + 1);
        in.Level = w_.level;
        const SurfaceMeasures& m = M();
        auto add = [&](double width, double height) {
            in.Width = width;
            in.Height = height;
            for (const MyNewLine& l : GlazingBeadLines(in)) Append(l);
        };
        if (w_.casementSet) {
            const QString openCode = Surface().OpenCode[size_t(w_.level)];
            // Each glazed part gets its own beads, cut to its width inside the casement.
            for (int32_t k = 1; k <= w_.parts; ++k)
                if (!PartClosed(openCode, k)) add(m.Bn[size_t(k - 1)] - w_.widthAllowance, w_.casementHeight);
        } else {
            add(m.b, m.h);
        }
    }

    // Step 4.
    void SetLinesAndCasementConnectors() {
        FieldCalcValues& c = p_.Calc;
        // Cleared so that the count read after ExpandSet belongs to this surface alone.
        c.CasementLines = 0;
        p_.ExpandSet(w_.s, c.Field, w_.node, 1, w_.level);
        if (Surface().CasementParts[size_t(w_.level)] <= 0) return;
        // Stays -1 when the lines do not fit. Without a kick plate the count must be a multiple of
        // 4 and is used as it is. With one there must be 3 casement lines per kick line, of which
        // two thirds count: 2 kick lines and 6 casement lines give 4.
        int32_t count = -1;
        if (c.KickFound) {
            if (c.CasementLines == 3 * c.KickLines) count = 2 * c.CasementLines / 3;
        } else if (c.CasementLines % 4 == 0) {
            count = c.CasementLines;
        }
        if (count < 0) {
            // The mismatch is told with the set's number and the connectors are left out; the
            // calculation goes on with the glass.
            p_.Context().Sink().Message(GetMessage(kMsgCasementLinesDoNotFit) + c.SetNr);
            return;
        }
        c.CasementLines = count;
        p_.AddJointSets(c.Casement, QStringLiteral("EVB_B"), w_.level, count);
    }

    // Step 5.
    void NestedPositionOrGlass() {
        if (f_.Glass.trimmed().isEmpty()) return;
        // A position without a current number falls back on its old one. With neither, the nested
        // calculation is not started and the field's text is handled as a glass code.
        const int32_t number = p_.POS_NR != -1 ? p_.POS_NR : p_.OldPosNr;
        if (f_.HoldsNestedPosition() && number != -1) {
            p_.CalcNestedPosition(w_.s, w_.level, w_.widthAllowance, w_.casementHeight);
            return;
        }
        Glass();
    }

    void Glass() {
        SurfaceMeasures& m = M();
        // A field without casement parts is glazed as one part over its clear width. This must
        // follow step 4, which adds casement connectors as soon as the part count is above 0.
        if (w_.parts == 0) {
            w_.parts = 1;
            Surface().CasementParts[size_t(w_.level)] = 1;
            m.Bn[0] = m.b;
        }
        QString g = f_.Glass.trimmed();
        int32_t slatKind = -1;  // 1 horizontal slats, 0 vertical, -1 glass
        double slatWidth = 0;
        // A trailing "-" asks for horizontal slats, "!" for vertical ones. The mark is cut off
        // before the profile is looked up.
        if (g.endsWith(QLatin1Char('-')) || g.endsWith(QLatin1Char('!'))) {
            slatKind = g.endsWith(QLatin1Char('-')) ? 1 : 0;
            g.chop(1);
            const int pi = FindProfile(g);
            if (pi < 0) return;  // an unknown fill profile fills nothing
            slatWidth = LevelWidth(ProfileCache[size_t(pi)], w_.level);
        }
        if (g.isEmpty()) return;
        const FieldCalcValues& c = p_.Calc;
        const QString openCode = Surface().OpenCode[size_t(w_.level)];
        for (int32_t k = 1; k <= w_.parts; ++k) {
            if (PartClosed(openCode, k)) continue;
            const double w = m.Bn[size_t(k - 1)] - w_.widthAllowance + c.GlassDistW;
            const double t = w_.casementHeight + c.GlassDistH;
            MyNewLine l;
            l.Item = g;
            l.Surface = PartSurfaceText(w_.s, k, w_.parts);
            l.Level = w_.level;
            // A slat profile with no width on this level is handled as glass, which also keeps the
            // division below from dividing by zero.
            if (slatKind >= 0 && slatWidth > 0) {
                l.Kind = slatKind;
                l.LeftCut = l.RightCut = kCutSquare;
                l.Colour = f_.FGL_Color;
                // Horizontal slats are as long as the opening is wide and are stacked over its
                // height: a height of 1000 with slats of 150 needs 7.
                l.Length = slatKind == 1 ? w : t;
                l.Quantity = PiecesRoundedUp((slatKind == 1 ? t : w) / slatWidth);
            } else {
                // A glass count of 0 drops the pane only; slats do not depend on it.
                if (c.GlassPieces == 0) continue;
                l.Kind = 2;
                l.LeftCut = l.RightCut = kCutNone;
                // For glass, Length holds the area and not a length; the sides appear only in
                // DimText.
                l.Length = w * t * 0.000001;
                l.DimText = GlassDimText(w, t);
                l.Quantity = c.GlassPieces;
            }
            Append(l);
        }
    }

    PositionCalculation& p_;
    const MyField f_;  // a copy: the nested position's calculation must not change what is read here
    SurfaceWork w_;
};

void CalcSurface(PositionCalculation& p, int32_t s, int level) {
    if (s < 0 || s >= p.Surfaces.Count) return;
    // Must precede the construction, whose first act is to read this field slot.
    if (p.Calc.Field < 0 || p.Calc.Field >= kMaxFieldSlots) return;
    SurfaceCalculation(p, s, level).Run();
}

}  // namespace

void PositionCalculation::CalcSurfaceLayer0(int32_t s) { CalcSurface(*this, s, 0); }

void PositionCalculation::CalcSurfaceLayer1(int32_t s) { CalcSurface(*this, s, 1); }

void PositionCalculation::CalcSurfaceLayer2(int32_t s) { CalcSurface(*this, s, 2); }

}  // namespace kesto
