// The section view of the designer's section mode: the dimension chains of
// the reduced drawing with the span markers (DimensionChains.cpp), then the
// row and the column section drawn from the profiles' DXF drawings.

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/engine/CatalogCache.h"
#include "designer/engine/DimensionChains.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/DxfSection.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

// Every coordinate computed in double passes through here on its way to the integer canvas.
int T(double v) { return PixelFromDouble(v); }

}  // namespace

void PositionDrawing::DrawSectionView(int32_t level, int32_t sectionRow, int32_t sectionColumn,
                                      DxfSections& sections) {
    const WDPosition& p = pos_;
    Canvas& canvas = canvas_;
    DrawingLayout& layout = layout_;
    const double IW = canvas.Width(), IH = canvas.Height();
    SectionChainMarks marks;
    marks.row = sectionRow;
    marks.column = sectionColumn;
    // The chains are drawn first because the frame they return gives the width and height of the
    // reduced drawing, and both section axes are placed in the space left over from it.
    const ChainFrame frame = DrawChains(*this, &marks);
    const double Wr = frame.W, Hr = frame.H;

    const int32_t nCols = p.NRCOLS(), nRows = p.NRROWS();
    const auto rowOf = [&](int32_t id) { return nCols > 0 ? id / nCols : 0; };
    const auto colOf = [&](int32_t id) { return nCols > 0 ? id % nCols : 0; };
    // Sorts in place by key and swaps only on a strictly smaller one. The order of equal keys is
    // not kept: keys 2a, 2b, 1 end as 1, 2b, 2a.
    const auto exchangeSort = [](std::vector<int32_t>& v, auto key) {
        for (size_t a = 0; a < v.size(); ++a)
            for (size_t b = a + 1; b < v.size(); ++b)
                if (key(v[b]) < key(v[a])) std::swap(v[a], v[b]);
    };
    // A bead code may hold two halves around "$": "X$Y" gives Y for the height side and X
    // otherwise, and a code without "$" serves both. The result is empty when the level is out of
    // range, the surface has no field there, or the field holds a nested position.
    const auto beadOf = [&](int32_t s, bool heightSide) {
        const int32_t f = level >= 0 && level < kFieldLevels ? p.Surfaces.Surface.Get(s).Owner[size_t(level)] : -1;
        if (f < 0 || f >= kMaxFieldSlots || p.Fields.Field.Get(f).HoldsNestedPosition()) return QString();
        const QString g = p.Fields.Field.Get(f).GlazingBead;
        const qsizetype k = g.indexOf(QLatin1Char('$'));
        if (k < 0) return g;
        return heightSide ? g.mid(k + 1) : g.left(k);
    };
    // A code missing from the profile cache counts as 0 wide, so its half-width offsets below
    // vanish and the pieces stand on the station itself.
    const auto widthOf = [](const QString& code) {
        const int i = FindProfile(code);
        return i >= 0 ? ProfileCache[size_t(i)].prof_breite_int : 0.0;
    };

    // A section index of -1 leaves its list empty, and that section is then not drawn. A surface
    // joins the row section when a top corner lies on row line sectionRow or a bottom corner on
    // the next line; the column section tests left and right corners alike.
    std::vector<int32_t> rowSurfaces, colSurfaces;
    for (int32_t s = 0; s < p.Surfaces.Count; ++s) {
        const MySurface& m = p.Surfaces.Surface.Get(s);
        if (sectionRow != -1 && (rowOf(m.CornerTL) == sectionRow || rowOf(m.CornerTR) == sectionRow ||
                                 rowOf(m.CornerBL) == sectionRow + 1 || rowOf(m.CornerBR) == sectionRow + 1))
            rowSurfaces.push_back(s);
        if (sectionColumn != -1 &&
            (colOf(m.CornerTL) == sectionColumn || colOf(m.CornerBL) == sectionColumn ||
             colOf(m.CornerTR) == sectionColumn + 1 || colOf(m.CornerBR) == sectionColumn + 1))
            colSurfaces.push_back(s);
    }
    exchangeSort(rowSurfaces, [&](int32_t s) { return colOf(p.Surfaces.Surface.Get(s).CornerTL); });
    // The corner id itself is the key: it grows row by row, so the surfaces come out from top to
    // bottom.
    exchangeSort(colSurfaces, [&](int32_t s) { return p.Surfaces.Surface.Get(s).CornerTL; });

    // N surfaces give N + 1 profiles and 2N beads, where surface k owns beads 2k and 2k + 1. With
    // two surfaces the middle station therefore takes bead 1 from the surface before it and bead 2
    // from the one after.
    QStringList rowProfiles, colProfiles, rowBeads, colBeads;
    for (int32_t s : rowSurfaces) {
        rowProfiles << p.ColumnProfiles.Prof_nr.Get(colOf(p.Surfaces.Surface.Get(s).CornerTL));
        rowBeads << beadOf(s, true) << beadOf(s, true);
    }
    // The loop took the profile at each surface's left edge, so the right edge of the last surface
    // closes the row. The test is needed because back() on an empty vector is undefined.
    if (!rowSurfaces.empty())
        rowProfiles << p.ColumnProfiles.Prof_nr.Get(colOf(p.Surfaces.Surface.Get(rowSurfaces.back()).CornerTR));
    for (int32_t s : colSurfaces) {
        colProfiles << p.RowProfiles.Prof_nr.Get(rowOf(p.Surfaces.Surface.Get(s).CornerTL));
        colBeads << beadOf(s, false) << beadOf(s, false);
    }
    if (!colSurfaces.empty())
        colProfiles << p.RowProfiles.Prof_nr.Get(rowOf(p.Surfaces.Surface.Get(colSurfaces.back()).CornerBL));

    // 5. Scale, axes and stations.
    const int n = std::max(nCols, nRows);
    // The scale shrinks as the grid grows: a picture 1000 wide gives 2.0 for 2 lines and 1.4 for
    // 4. With 9 lines the result is -0.1, which is replaced by 0.3.
    float z = float(IW * 0.002 - 0.3 * (n - 2));
    if (z < 0) z = 0.3f;
    const double zd = double(z);
    // The usable length between margins of 50 * zd at both ends. Both sections take it from the
    // picture's height: 800 high at scale 2 leaves 600.
    const int L = T(IH - 100 * zd);
    // The axis stands a third of the free height above the bottom edge: a picture 800 high with a
    // drawing of 415 leaves 300, so the axis is at 700. The column axis is placed the same way
    // from the right edge.
    const int yR = T(IH - (IH - Hr - 85) / 3);
    canvas.SetPenColour(0);
    canvas.SetPenStyle(PenStyle::Solid);
    DrawLineInclusive(canvas, T(50 * zd), yR, T(IH - 50 * zd), yR);
    const int xC = T(IW - (IW - Wr - 115) / 3);
    DrawLineInclusive(canvas, xC, T(50 * zd), xC, T(IH - 50 * zd));

    const auto item = [&](const QString& code, const TRect& label, double angle, bool v, bool h, int x, int y) {
        DrawSectionLabel(canvas, label, code);
        sections.DrawDxfSection(canvas, code, angle, v, h, x, y, zd, layout.Faults);
    };
    // An index outside the list gives an empty code instead of reading past the end.
    const auto at = [](const QStringList& l, qsizetype i) { return i >= 0 && i < l.size() ? l[i] : QString(); };

    // 6. Row section.
    const qsizetype nr = qsizetype(rowSurfaces.size());
    if (nr >= 1 && nCols >= 2) {
        // Stations are evenly spaced and do not follow the real column widths: a length of 600
        // over 4 column lines puts one every 200 pixels. At least 2 lines are required above, or
        // this would divide by zero.
        const int px = L / (nCols - 1);
        int x = T(50 * zd);
        // Two label tiers of 15 pixels below the axis, profiles above beads. With the axis at 700
        // and scale 2 they start at 750 and 765.
        const int t1 = T(yR + 25 * zd), t2 = T(yR + 25 * zd + 15), t3 = T(yR + 25 * zd + 30);
        for (qsizetype k = 0; k <= nr; ++k, x += px) {
            const double w = widthOf(at(rowProfiles, k));
            // Half the profile's width, scaled, to the right of the station: at x 300, width 60
            // and scale 2 this is 360. An inner profile and the bead after it are drawn there, the
            // bead before it at 240; the two outer stations use x unshifted.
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
            // The column section shifts inner profiles upward instead: at y 300, width 60 and
            // scale 2 the profile and the upper bead stand at 240, the lower bead at 360.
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
