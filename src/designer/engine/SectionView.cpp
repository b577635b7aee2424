// The dimension chains of a drawing and the section view of the designer's
// section mode: one chain routine serves both, the section view reducing the
// frame and adding the span markers, then drawing the row and the column
// section from the profiles' DXF drawings.

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/engine/CatalogCache.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/DxfSection.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

constexpr int32_t kMagenta = 0xFF00FF;
constexpr int32_t kGreenPen = 0x008000;
constexpr int32_t kRedPen = 0x0000FF;

int T(double v) { return PixelFromDouble(v); }

QString NumberText(double v) { return QString::number(v, 'g', 15); }

// The section mode's additions to the chains.
struct SectionMarks {
    int32_t row = -1, column = -1;  // the chosen spans
    double W = 0, H = 0;            // the reduced frame
};

// Appends v to the sorted list unless it is there; false when the list is full.
void AddPixel(std::array<int32_t, kMaxProfilesPerAxis>& list, int32_t& last, int32_t v) {
    for (int32_t i = 0; i <= last; ++i)
        if (list[size_t(i)] == v) return;
    if (last + 1 >= kMaxProfilesPerAxis) return;
    list[size_t(++last)] = v;
}

}  // namespace

// Shared by DrawDimensionChains and DrawSectionView: `marks` null for a plain drawing.
static void DrawChains(WDPosition& p, Canvas& canvas, const SectionMarks* marks, double& W, double& H, int& XR,
                       int& YB) {
    const int d = DrawProfileOffset;
    const double IW = canvas.Width(), IH = canvas.Height();
    // 1. Pixel lists.
    p.PixelColumnsLast = p.PixelRowsLast = -1;
    for (int32_t i = 0; i < p.PixelLines.NRLINES; ++i) {
        const GridLine& g = p.PixelLines.Line.Get(i);
        if (g.DELETED) continue;
        if (g.STARTPOINTX == g.ENDPOINTX) AddPixel(p.PixelColumns, p.PixelColumnsLast, g.STARTPOINTX);
        if (g.STARTPOINTY == g.ENDPOINTY) AddPixel(p.PixelRows, p.PixelRowsLast, g.STARTPOINTY);
    }
    std::sort(p.PixelColumns.begin(), p.PixelColumns.begin() + (p.PixelColumnsLast + 1));
    std::sort(p.PixelRows.begin(), p.PixelRows.begin() + (p.PixelRowsLast + 1));
    // 2. Brush.
    canvas.SetBrushColour(DrawBackgroundColour);
    // 3. Frame.
    const double q = IH > 0 ? (IW - 50) / IH : 1.0;
    const double pr = p.Width > 0 && p.Height > 0 ? double(p.Width) / double(p.Height) : 1.0;
    double sx = 1, sy = 1;
    if (pr > q)
        sy = q / pr;
    else
        sx = pr / q;
    W = (IW - 150) * sx;
    H = (IH - 100) * sy;
    XR = T(50 + W);
    YB = T(50 + H);
    if (marks) {
        W = W - (0.4 * W + 20);
        H = H - (0.4 * H + 20);
        XR = T(XR - 0.4 * XR);
        YB = T(YB - 0.4 * YB);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenMode(PenMode::Copy);
    const auto line = [&](int x1, int y1, int x2, int y2) { DrawLineInclusive(canvas, x1, y1, x2, y2); };
    const auto text = [&](const TRect& r, int x, int y, const QString& s) {
        canvas.TextRect(r.left, r.top, r.right, r.bottom, x, y, s);
    };
    // 4. Overall width.
    canvas.SetPenColour(kMagenta);
    line(50 - d, 25, T(W + 50 + d), 25);
    line(50 - d, 15, 50 - d, 35);
    line(T(W + 50 + d), 15, T(W + 50 + d), 35);
    {
        const TRect r{T(W / 2 + 35), 10, T(W / 2 + 80), 40};
        text(r, r.left, 20, NumberText(double(p.Width)));
        p.ColumnDimRects[0] = r;
    }
    // 5. Overall height.
    {
        const bool cw = p.CurtainWall != 0;
        const int X = cw ? T(W + 105) : T(W + 75);
        line(X, 50 - d, X, T(H + 50 + d));
        line(X - 10, 50 - d, X + 10, 50 - d);
        line(X - 10, T(H + 50 + d), X + 10, T(H + 50 + d));
        const TRect r = cw ? TRect{T(W + 95), T(H / 2 + 42), T(W + 140), T(H / 2 + 58)}
                           : TRect{T(W + 60), T(H / 2 + 42), T(W + 100), T(H / 2 + 58)};
        text(r, cw ? T(W + 100) : T(W + 65), r.top, NumberText(double(p.Height)));
        p.RowDimRects[0] = r;
    }
    // 6. Row chain.
    canvas.SetPenColour(0);
    const int32_t nRows = p.NRROWS(), nCols = p.NRCOLS();
    for (int32_t i = 0; i + 2 <= nRows && i < kMaxProfilesPerAxis; ++i) {
        int yA = T(p.RowToPixelY(50, YB, i + 1));
        int yB = T(p.RowToPixelY(50, YB, i + 2));
        if (i == 0) yA -= d;
        if (i == nRows - 2) yB += d;
        line(15, yA, 35, yA);
        line(25, yA, 25, yB);
        line(22, yA + 4, 25, yA + 1);
        line(25, yA + 1, 28, yA + 4);
        line(22, yB - 4, 25, yB - 1);
        line(25, yB - 1, 28, yB - 4);
        if (i == nRows - 2) line(15, yB, 35, yB);
        const double m = (yA + yB) / 2.0;
        const TRect r{10, T(m - 8), 40, T(m + 8)};
        text(r, 10, r.top, NumberText(RoundTo2(p.RowHeights[size_t(i)])));
        if (i + 1 < 101) p.RowDimRects[i + 1] = r;
        if (marks) {
            const double Wr = marks->W;
            const int a = p.CurtainWall ? 130 : 100, b = p.CurtainWall ? 140 : 110;
            p.SectionRowPickRects[i] = TRect{T(Wr + a), T(m - 5), T(Wr + b), T(m + 5)};
            if (i == marks->row) {
                canvas.SetPenColour(kRedPen);
                canvas.SetPenStyle(PenStyle::Dot);
                line(15, T(m + 10), 35, T(m - 10));
                line(35, T(m - 10), T(Wr + 85), T(m - 10));
                line(T(Wr + 85), T(m - 10), T(Wr + 65), T(m + 10));
                line(T(Wr + 65), T(m + 10), 15, T(m + 10));
                canvas.SetPenStyle(PenStyle::Solid);
            } else {
                canvas.SetPenColour(kGreenPen);
            }
            line(T(Wr + a), T(m), T(Wr + b), T(m + 5));
            line(T(Wr + a), T(m), T(Wr + b), T(m - 5));
            canvas.SetPenColour(0);
        }
    }
    // 7. Fastening chain of a curtain wall.
    if (p.CurtainWall && p.Height > 0) {
        double before = 0;
        const int32_t last = std::min<int32_t>(p.LastPartIndex, kMaxCurtainParts - 1);
        for (int32_t k = 0; k <= last; ++k) {
            const double span = p.PartDimPrinderiList[size_t(k)];
            int yA = int(std::floor(50 + (YB - 50) * before / double(p.Height) + 0.5));
            int yB = int(std::floor(50 + (YB - 50) * (before + span) / double(p.Height) + 0.5));
            before += span;
            if (k == 0) yA -= d;
            if (k == last) yB += d;
            const int X = XR + 20;
            line(X, yA, X, yB);
            line(X - 3, yA + 4, X, yA + 1);
            line(X + 3, yA + 4, X, yA + 1);
            line(X - 3, yB - 4, X, yB - 1);
            line(X + 3, yB - 4, X, yB - 1);
            canvas.SetPenColour(kRedPen);
            line(XR + 8, yA, XR + 30, yA);
            line(XR + 8, yB, XR + 30, yB);
            canvas.SetPenColour(0);
            const double m = (yA + yB) / 2.0;
            const TRect r{XR + 7, T(m - 8), XR + 37, T(m + 8)};
            text(r, r.left, r.top, NumberText(RoundTo2(span)));
        }
    }
    // 8. Column chain.
    const int s = p.ViewSide == 0 ? -1 : 1;
    for (int32_t i = 0; i + 2 <= nCols && i < kMaxProfilesPerAxis; ++i) {
        int xA = T(p.ColumnToPixelX(50, XR, i + 1));
        int xB = T(p.ColumnToPixelX(50, XR, i + 2));
        if (i == 0) xA -= s * d;
        if (i == nCols - 2) xB += s * d;
        const int y65 = T(H + 65), y75 = T(H + 75), y85 = T(H + 85);
        line(xA, y65, xA, y85);
        line(xA, y75, xB, y75);
        line(xA + 4 * s, T(H + 72), xA + s, y75);
        line(xA + s, y75, xA + 4 * s, T(H + 78));
        line(xB - 4 * s, T(H + 72), xB - s, y75);
        line(xB - s, y75, xB - 4 * s, T(H + 78));
        if (i == nCols - 2) line(xB, y65, xB, y85);
        const double m = (xA + xB) / 2.0;
        const TRect r{T(m - 18), T(H + 60), T(m + 18), T(H + 90)};
        text(r, T(m - 17), T(H + 70), NumberText(RoundTo2(p.ColumnWidths[size_t(i)])));
        if (i + 1 < 101) p.ColumnDimRects[i + 1] = r;
        if (marks) {
            const double Hr = marks->H;
            p.SectionColumnPickRects[i] = TRect{T(m - 5), T(Hr + 100), T(m + 5), T(Hr + 110)};
            if (i == marks->column) {
                canvas.SetPenColour(kRedPen);
                canvas.SetPenStyle(PenStyle::Dot);
                line(T(m - 10), T(Hr + 85), T(m + 10), T(Hr + 65));
                line(T(m + 10), T(Hr + 65), T(m + 10), 15);
                line(T(m + 10), 15, T(m - 10), 35);
                line(T(m - 10), 35, T(m - 10), T(Hr + 85));
                canvas.SetPenStyle(PenStyle::Solid);
            } else {
                canvas.SetPenColour(kGreenPen);
            }
            line(T(m), T(Hr + 100), T(m + 5), T(Hr + 110));
            line(T(m), T(Hr + 100), T(m - 5), T(Hr + 110));
            canvas.SetPenColour(0);
        }
    }
}

void WDPosition::DrawDimensionChains(Canvas& canvas) {
    double W = 0, H = 0;
    int XR = 0, YB = 0;
    DrawChains(*this, canvas, nullptr, W, H, XR, YB);
}

void WDPosition::DrawSectionView(Canvas& canvas, int32_t level, int32_t sectionRow, int32_t sectionColumn,
                                 DxfSections& sections) {
    // The reduced frame first, so that the markers know it.
    const double IW = canvas.Width(), IH = canvas.Height();
    SectionMarks marks;
    marks.row = sectionRow;
    marks.column = sectionColumn;
    {
        const double q = IH > 0 ? (IW - 50) / IH : 1.0;
        const double pr = Width > 0 && Height > 0 ? double(Width) / double(Height) : 1.0;
        const double sx = pr > q ? 1.0 : pr / q, sy = pr > q ? q / pr : 1.0;
        const double W0 = (IW - 150) * sx, H0 = (IH - 100) * sy;
        marks.W = W0 - (0.4 * W0 + 20);
        marks.H = H0 - (0.4 * H0 + 20);
    }
    double Wr = 0, Hr = 0;
    int XR = 0, YB = 0;
    DrawChains(*this, canvas, &marks, Wr, Hr, XR, YB);

    const int32_t nCols = NRCOLS(), nRows = NRROWS();
    const auto rowOf = [&](int32_t id) { return nCols > 0 ? id / nCols : 0; };
    const auto colOf = [&](int32_t id) { return nCols > 0 ? id % nCols : 0; };
    const auto exchangeSort = [](std::vector<int32_t>& v, auto key) {
        for (size_t a = 0; a < v.size(); ++a)
            for (size_t b = a + 1; b < v.size(); ++b)
                if (key(v[b]) < key(v[a])) std::swap(v[a], v[b]);
    };
    const auto beadOf = [&](int32_t s, bool heightSide) {
        const int32_t f = level >= 0 && level < kFieldLevels ? Surfaces.Surface.Get(s).Owner[size_t(level)] : -1;
        if (f < 0 || f >= kMaxFieldSlots) return QString();
        const QString g = Fields.Field.Get(f).GlazingBead;
        const qsizetype k = g.indexOf(QLatin1Char('$'));
        if (k < 0) return g;
        return heightSide ? g.mid(k + 1) : g.left(k);
    };
    const auto widthOf = [](const QString& code) {
        const int i = FindProfile(code);
        return i >= 0 ? ProfileCache[size_t(i)].prof_breite_int : 0.0;
    };

    std::vector<int32_t> rowSurfaces, colSurfaces;
    for (int32_t s = 0; s < Surfaces.Count; ++s) {
        const MySurface& m = Surfaces.Surface.Get(s);
        if (sectionRow != -1 && (rowOf(m.CornerTL) == sectionRow || rowOf(m.CornerTR) == sectionRow ||
                                 rowOf(m.CornerBL) == sectionRow + 1 || rowOf(m.CornerBR) == sectionRow + 1))
            rowSurfaces.push_back(s);
        if (sectionColumn != -1 &&
            (colOf(m.CornerTL) == sectionColumn || colOf(m.CornerBL) == sectionColumn ||
             colOf(m.CornerTR) == sectionColumn + 1 || colOf(m.CornerBR) == sectionColumn + 1))
            colSurfaces.push_back(s);
    }
    exchangeSort(rowSurfaces, [&](int32_t s) { return colOf(Surfaces.Surface.Get(s).CornerTL); });
    exchangeSort(colSurfaces, [&](int32_t s) { return Surfaces.Surface.Get(s).CornerTL; });

    QStringList rowProfiles, colProfiles, rowBeads, colBeads;
    for (int32_t s : rowSurfaces) {
        rowProfiles << ColumnProfiles.Prof_nr.Get(colOf(Surfaces.Surface.Get(s).CornerTL));
        rowBeads << beadOf(s, true) << beadOf(s, true);
    }
    if (!rowSurfaces.empty())
        rowProfiles << ColumnProfiles.Prof_nr.Get(colOf(Surfaces.Surface.Get(rowSurfaces.back()).CornerTR));
    for (int32_t s : colSurfaces) {
        colProfiles << RowProfiles.Prof_nr.Get(rowOf(Surfaces.Surface.Get(s).CornerTL));
        colBeads << beadOf(s, false) << beadOf(s, false);
    }
    if (!colSurfaces.empty())
        colProfiles << RowProfiles.Prof_nr.Get(rowOf(Surfaces.Surface.Get(colSurfaces.back()).CornerBL));

    // 5. Scale, axes and stations.
    const int n = std::max(nCols, nRows);
    float z = float(IW * 0.002 - 0.3 * (n - 2));
    if (z < 0) z = 0.3f;
    const double zd = double(z);
    const int L = T(IH - 100 * zd);
    const int yR = T(IH - (IH - Hr - 85) / 3);
    canvas.SetPenColour(0);
    canvas.SetPenStyle(PenStyle::Solid);
    DrawLineInclusive(canvas, T(50 * zd), yR, T(IH - 50 * zd), yR);
    const int xC = T(IW - (IW - Wr - 115) / 3);
    DrawLineInclusive(canvas, xC, T(50 * zd), xC, T(IH - 50 * zd));

    const auto item = [&](const QString& code, const TRect& label, double angle, bool v, bool h, int x, int y) {
        DrawSectionLabel(canvas, label, code);
        sections.DrawDxfSection(canvas, code, angle, v, h, x, y, zd);
    };
    const auto at = [](const QStringList& l, qsizetype i) { return i >= 0 && i < l.size() ? l[i] : QString(); };

    // 6. Row section.
    const qsizetype nr = qsizetype(rowSurfaces.size());
    if (nr >= 1 && nCols >= 2) {
        const int px = L / (nCols - 1);
        int x = T(50 * zd);
        const int t1 = T(yR + 25 * zd), t2 = T(yR + 25 * zd + 15), t3 = T(yR + 25 * zd + 30);
        for (qsizetype k = 0; k <= nr; ++k, x += px) {
            const double w = widthOf(at(rowProfiles, k));
            const double q = x + w * zd / 2;
            if (k == 0) {
                item(at(rowProfiles, 0), {x - 50, t1, x, t2}, -90, false, false, x, yR);
                item(at(rowBeads, 0), {x, t2, x + 50, t3}, -90, false, false, x, yR);
            } else if (k < nr) {
                item(at(rowProfiles, k), {T(q - 50), t1, T(q), t2}, -90, false, false, T(q), yR);
                item(at(rowBeads, 2 * k), {T(q), t2, T(q + 50), t3}, -90, false, false, T(q), yR);
                item(at(rowBeads, 2 * k - 1), {T(q - 100), t2, T(q - 50), t3}, -90, false, true,
                     T(x - w * zd / 2), yR);
            } else {
                item(at(rowProfiles, nr), {x, t1, x + 50, t2}, -90, false, true, x, yR);
                item(at(rowBeads, 2 * nr - 1), {x - 50, t2, x, t3}, -90, false, true, x, yR);
            }
        }
    }
    // 7. Column section.
    const qsizetype nc = qsizetype(colSurfaces.size());
    if (nc >= 1 && nRows >= 2) {
        const int py = L / (nRows - 1);
        int y = T(50 * zd);
        const int a1 = T(xC + 30 * zd), a2 = T(xC + 30 * zd + 50);
        const int b1 = T(xC + 20 * zd), b2 = T(xC + 20 * zd + 50);
        for (qsizetype k = 0; k <= nc; ++k, y += py) {
            const double w = widthOf(at(colProfiles, k));
            const double e = y - w * zd / 2;
            if (k == 0) {
                item(at(colProfiles, 0), {a1, y - 15, a2, y}, 0, true, false, xC, y);
                item(at(colBeads, 0), {b1, y + 15, b2, y + 30}, 0, true, false, xC, y);
            } else if (k < nc) {
                item(at(colProfiles, k), {a1, T(e), a2, T(e + 15)}, 0, false, false, xC, T(e));
                item(at(colBeads, 2 * k - 1), {b1, T(e - 30), b2, T(e - 15)}, 0, false, false, xC, T(e));
                item(at(colBeads, 2 * k), {b1, T(e + 30), b2, T(e + 45)}, 0, true, false, xC, T(y + w * zd / 2));
            } else {
                item(at(colProfiles, nc), {a1, y, a2, y + 15}, 0, false, false, xC, y);
                item(at(colBeads, 2 * nc - 1), {b1, y - 30, b2, y - 15}, 0, false, false, xC, y);
            }
        }
    }
}

}  // namespace kesto
