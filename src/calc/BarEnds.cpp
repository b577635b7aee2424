// Bar lengths and positions from the spans, and the ends of the bars: where a
// bar stops against, runs over or meets the crossing profile in a mitre, its
// length is corrected and its end gets a cut code; the vertical bars of a
// curtain wall are split at the fastening points of its parts.

#include <cmath>

#include "app/engine/CatalogCache.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Structures.h"

namespace kesto {

bool IsMitreCut(int32_t code) {
    return code == kCutMitre || code == kCutMitreSlash || code == kCutMitreBackslash;
}

QString CutCodeText(int32_t code, bool rightEnd) {
    switch (code) {
    case kCutSquare: return rightEnd ? QStringLiteral("|90°") : QStringLiteral("90°|");
    case kCutMitre: return rightEnd ? QStringLiteral("\\45°") : QStringLiteral("45°/");
    case kCutPointed: return rightEnd ? QStringLiteral(">") : QStringLiteral("<");
    case kCutSpecial: return QStringLiteral("#");
    case kCutMitreSlash: return rightEnd ? QStringLiteral("/45°") : QStringLiteral("45°/");
    case kCutMitreBackslash: return rightEnd ? QStringLiteral("\\45°") : QStringLiteral("45°\\");
    default: return QString();
    }
}

namespace {

// The grid a bar belongs to: its corners and the profiles of its lines, with
// the corner numbering of the main grid.
struct BarGrid {
    const GridCorners& corners;
    const ProfList& rows;
    const ProfList& cols;
    int32_t nrCols;
    int32_t nrRows;

    int32_t Joint(int32_t k) const { return corners.Corner.Get(k).LAYER; }
    bool FirstRow(int32_t k) const { return k < nrCols; }
    bool LastRow(int32_t k) const { return k >= (nrRows - 1) * nrCols; }
    bool FirstColumn(int32_t k) const { return k % nrCols == 0; }
    bool LastColumn(int32_t k) const { return (k + 1) % nrCols == 0; }
};

// The level-0 width of a crossing profile; false when its code is not a profile.
bool CrossingWidth(const ProfList& list, int32_t line, double& w) {
    const int i = FindProfile(list.Prof_nr.Get(line));
    if (i < 0) return false;
    w = ProfileCache[size_t(i)].prof_breite_int;
    return true;
}

void BothMitred(MyNewLine& b) {
    if (IsMitreCut(b.LeftCut) && IsMitreCut(b.RightCut)) {
        b.LeftCut = kCutMitreSlash;
        b.RightCut = kCutMitreBackslash;
    }
}

// The ends of a vertical bar. `moveStart` also moves BarStart with the top end.
void VerticalEnds(MyNewLine& b, const BarGrid& g, bool moveStart) {
    const int32_t s = b.StartCorner, e = b.EndCorner;
    double w = 0;
    if (CrossingWidth(g.rows, b.StartSegment, w)) {
        double change = 0;  // of the top end, downwards
        if (g.FirstRow(s))
            change = g.Joint(s) == 0 ? w : 0;
        else
            change = g.Joint(s) == 0 ? w / 2 : -w / 2;
        b.Length -= change;
        if (moveStart) b.BarStart += change;
    }
    if (g.Joint(s) < 2)
        b.LeftCut = kCutSquare;
    else
        b.LeftCut = s == 0 ? kCutMitreSlash : s == g.nrCols - 1 ? kCutMitreBackslash : kCutMitre;
    if (CrossingWidth(g.rows, b.EndSegment, w)) {
        if (!g.LastRow(e))
            b.Length += g.Joint(e) == 0 ? -w / 2 : w / 2;
        else if (g.Joint(e) == 0)
            b.Length -= w;
    }
    if (g.Joint(e) < 2)
        b.RightCut = kCutSquare;
    else if (e == (g.nrRows - 1) * g.nrCols)
        b.RightCut = kCutMitreBackslash;
    else if (e == g.nrRows * g.nrCols - 1)
        b.RightCut = kCutMitreSlash;
    else
        b.RightCut = kCutMitre;
    BothMitred(b);
}

void HorizontalEnds(MyNewLine& b, const BarGrid& g) {
    const int32_t s = b.StartCorner, e = b.EndCorner;
    double w = 0;
    if (!CrossingWidth(g.cols, b.StartSegment, w)) w = 0;
    if (g.FirstColumn(s)) {
        if (g.Joint(s) == 1) b.Length -= w;
    } else {
        b.Length += g.Joint(s) == 1 ? -w / 2 : w / 2;
    }
    if (g.Joint(s) < 2)
        b.LeftCut = kCutSquare;
    else
        b.LeftCut = s == 0 ? kCutMitreBackslash : s == (g.nrRows - 1) * g.nrCols ? kCutMitreSlash : kCutMitre;
    if (!CrossingWidth(g.cols, b.EndSegment, w)) w = 0;
    if (g.LastColumn(e)) {
        if (g.Joint(e) == 1) b.Length -= w;
    } else {
        b.Length += g.Joint(e) == 1 ? -w / 2 : w / 2;
    }
    if (g.Joint(e) < 2)
        b.RightCut = kCutSquare;
    else
        b.RightCut = e == g.nrCols - 1 ? kCutMitreSlash : e == g.nrRows * g.nrCols - 1 ? kCutMitreBackslash : kCutMitre;
    BothMitred(b);
}

double RoundToTenth(double x) { return std::floor(x * 10.0 + 0.5) * 0.1; }

int32_t MountingValue(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 2147483648.0) return 0;
    return int32_t(std::trunc(v));
}

// Splits the vertical bar at index `bar` at the fastening points. On the main
// grid a piece leaves the expansion gap of its fastening point open; on a
// layer it runs up to the point.
void SplitAtFastenings(PositionCalculation& p, int32_t bar, bool leaveGap) {
    MyNewLine& b0 = p.Materials.Line[bar];
    double a = RoundToTenth(b0.BarStart);
    const double end = RoundToTenth(b0.BarEnd);
    int32_t leftCut = b0.LeftCut;
    const int32_t rightCut = b0.RightCut;
    bool split = false;
    double t = 0;
    const int last = p.LastPartIndex < kMaxCurtainParts ? p.LastPartIndex : kMaxCurtainParts - 1;
    for (int k = 0; k <= last; ++k) {
        t += p.PartDimPrinderiList[size_t(k)];
        const double gap = p.PartRostDilList[size_t(k)];
        if (t >= a && end - t >= 1.0 && (t - a) - gap > 0) {
            MyNewLine* piece = p.Materials.Append();
            if (!piece) return;
            *piece = p.Materials.Line[bar];
            piece->Length = leaveGap ? (t - a) - gap : t - a;
            piece->NSource = MountingValue(p.PartPrindMontList[size_t(k)]);
            piece->LeftCut = leftCut;
            piece->RightCut = kCutSquare;
            piece->Level = 0;
            a = t;
            leftCut = kCutSquare;
            split = true;
        } else if (t >= end - 1.0) {
            MyNewLine& b = p.Materials.Line[bar];
            if (t - end < 1.0)
                b.Length = leaveGap ? (t - a) - gap : t - a;
            else
                b.Length = end - a;
            // A bar that no point split keeps its own top cut.
            b.LeftCut = leftCut;
            b.RightCut = rightCut;
            b.NSource = MountingValue(p.PartPrindMontList[size_t(k)]);
            return;
        }
    }
    // The parts end above the bar's end: after the pieces split off, the bar
    // is the rest down to its end (not its whole length a second time), with
    // the mounting value of a window's bar.
    if (split) {
        MyNewLine& b = p.Materials.Line[bar];
        b.Length = end - a;
        b.LeftCut = leftCut;
        b.NSource = 4;
    }
}

// Both passes on the bars of one grid (-1: the main grid, 0..2: a layer).
void BarEndPasses(PositionCalculation& p, int32_t layer, const BarGrid& g) {
    const bool parts = p.CurtainWall && p.LastPartIndex != -1;
    if (g.nrCols <= 0 || g.nrRows <= 0) return;
    if (parts) {
        const int32_t count = p.Materials.Count;
        for (int32_t i = 0; i < count; ++i) {
            MyNewLine& b = p.Materials.Line[i];
            if (b.Kind != 0 || b.GridLayer != layer) continue;
            VerticalEnds(b, g, true);
            b.BarEnd = b.BarStart + b.Length;
            SplitAtFastenings(p, i, layer == -1);
        }
    }
    for (int32_t i = 0; i < p.Materials.Count; ++i) {
        MyNewLine& b = p.Materials.Line[i];
        if (b.GridLayer != layer || !IsGridBar(b)) continue;
        if (b.Kind == 1) {
            HorizontalEnds(b, g);
        } else if (!parts) {
            b.NSource = 4;
            VerticalEnds(b, g, false);
        }
    }
}

}  // namespace

void PositionCalculation::SetBarPositions() {
    const int32_t cols = NRCOLS();
    if (cols <= 0) return;
    for (int32_t i = 0; i < Materials.Count; ++i) {
        MyNewLine& b = Materials.Line[i];
        if (!IsGridBar(b)) continue;
        if (b.Kind == 1) {
            b.Length = GetLineDistance(b.StartCorner % cols, b.EndCorner % cols, 1);
        } else {
            const int32_t rs = b.StartCorner / cols, re = b.EndCorner / cols;
            b.BarStart = GetLineDistance(0, rs < re ? rs : re, 0);
            b.Length = GetLineDistance(rs, re, 0);
        }
    }
}

void PositionCalculation::SetBarEnds() {
    BarEndPasses(*this, -1, BarGrid{Corners, RowProfiles, ColumnProfiles, NRCOLS(), NRROWS()});
    if (CurtainWall) SetLayerBarEnds();
}

void PositionCalculation::SetLayerBarEnds() {
    for (int l = 0; l < kMaxLayers; ++l) {
        const Layer& layer = Layers[size_t(l)];
        BarEndPasses(*this, l, BarGrid{layer.Corners, layer.RowProfiles, layer.ColumnProfiles, NRCOLS(), NRROWS()});
    }
}

}  // namespace kesto
