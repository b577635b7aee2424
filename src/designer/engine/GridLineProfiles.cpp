#include "designer/engine/GridLineProfiles.h"

#include <algorithm>
#include <cstdlib>

#include "designer/engine/DrawingLayout.h"
#include "model/Helpers.h"

namespace kesto {

namespace {

// Entries of a list that may be written: within the list's count and the capacity.
int32_t Writable(int32_t count) { return std::clamp(count, 0, kMaxProfilesPerAxis); }

void SetEntry(ProfList& list, int32_t entry, const QString& code) {
    if (entry < 0 || entry >= kMaxProfilesPerAxis) return;
    list.Prof_nr[entry] = code;
}

bool Contains(const TRect& r, int32_t x, int32_t y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// The first of entries 0 .. last of `pixels` equal to `v`; -1 when none.
int32_t PixelIndex(const std::array<int32_t, kMaxProfilesPerAxis>& pixels, int32_t last, int32_t v) {
    last = std::min(last, kMaxProfilesPerAxis - 1);
    for (int32_t i = 0; i <= last; ++i)
        if (pixels[size_t(i)] == v) return i;
    return -1;
}

QString Number(double v) { return QString::number(v, 'g', 15); }

// Spans 0 .. count - 2 of a grid axis with `lines` lines.
int32_t LastSpan(int32_t lines) { return std::min(lines - 2, kMaxProfilesPerAxis - 1); }

}  // namespace

void SetFrameProfiles(WDPosition& p, const QString& code) {
    const int32_t rows = Writable(p.NRROWS()), cols = Writable(p.NRCOLS());
    if (rows > 0) {
        SetEntry(p.RowProfiles, 0, code);
        SetEntry(p.RowProfiles, rows - 1, code);
    }
    if (cols > 0) {
        SetEntry(p.ColumnProfiles, 0, code);
        SetEntry(p.ColumnProfiles, cols - 1, code);
    }
}

bool InnerProfileToolWorks(const WDPosition& p, bool rows) {
    return p.GridDefined && (rows ? p.NRROWS() : p.NRCOLS()) > 2;
}

void SetInnerProfiles(WDPosition& p, bool rows, int32_t layer, const QString& code) {
    ProfList* list = rows ? &p.RowProfiles : &p.ColumnProfiles;
    if (layer >= 0 && layer < kMaxLayers) {
        Layer& l = p.Layers[size_t(layer)];
        list = rows ? &l.RowProfiles : &l.ColumnProfiles;
    }
    const int32_t count = Writable(rows ? p.NRROWS() : p.NRCOLS());
    for (int32_t i = 1; i <= count - 2; ++i) SetEntry(*list, i, code);
}

int32_t ColumnEntryOfPixelColumn(int32_t j, int32_t lastPixel, int32_t nrcols, bool mirrored) {
    if (j == 0) return mirrored ? nrcols - 1 : 0;
    if (j == lastPixel) return mirrored ? 0 : nrcols - 1;
    return mirrored ? nrcols - 1 - j : j;
}

LineTarget HitGridLine(const WDPosition& p, const DrawingLayout& layout, int32_t x, int32_t y) {
    const GridLines& lines = layout.PixelLines;
    const bool topLevel = p.Parent == -1;
    const int32_t n = std::min(lines.NRLINES, int32_t(GridLines{}.Line.Capacity));
    for (int32_t i = 0; i < n; ++i) {
        const GridLine& l = lines.Line.Get(i);
        if (l.DELETED) continue;
        LineTarget t;
        if (l.STARTPOINTX == l.ENDPOINTX) {
            if (std::abs(x - l.STARTPOINTX) > 3 || y < l.STARTPOINTY + 3 || y > l.ENDPOINTY - 3) continue;
            const int32_t last = layout.ColumnLinePixelsLast;
            const int32_t j = PixelIndex(layout.ColumnLinePixels, last, l.STARTPOINTX);
            if (j < 0) continue;
            const bool outer = j == 0 || j == last;
            t.Rows = false;
            t.Entry = ColumnEntryOfPixelColumn(j, last, p.NRCOLS(), p.ViewSide == 0);
            t.Tool = outer ? ProfileTool::OuterVerticalLine : ProfileTool::InnerVerticalLine;
            t.Writable = !outer || topLevel;
        } else if (l.STARTPOINTY == l.ENDPOINTY) {
            const int32_t a = std::min(l.STARTPOINTX + 3, l.ENDPOINTX - 3);
            const int32_t b = std::max(l.STARTPOINTX + 3, l.ENDPOINTX - 3);
            if (std::abs(y - l.STARTPOINTY) > 3 || x < a || x > b) continue;
            const int32_t last = layout.RowLinePixelsLast;
            const int32_t k = PixelIndex(layout.RowLinePixels, last, l.STARTPOINTY);
            if (k < 0) continue;
            const bool outer = k == 0 || k == last;
            t.Rows = true;
            t.Entry = k == 0 ? 0 : k == last ? p.NRROWS() - 1 : k;
            t.Tool = outer ? ProfileTool::OuterHorizontalLine : ProfileTool::InnerHorizontalLine;
            t.Writable = !outer || topLevel;
        } else {
            continue;
        }
        t.Hit = true;
        return t;
    }
    return {};
}

int32_t HitSurfaceLabel(const WDPosition& p, const DrawingLayout& layout, int32_t x, int32_t y) {
    const int32_t n = std::min(p.Surfaces.Count, kMaxSurfaces);
    for (int32_t i = 0; i < n; ++i)
        if (Contains(layout.SurfaceLabelRects.Get(i), x, y)) return i;
    return -1;
}

DimensionHit HitDimensionLabel(const WDPosition& p, const DrawingLayout& layout, int32_t x, int32_t y) {
    if (Contains(layout.WidthLabelRects.Get(0), x, y)) return {DimensionKind::Width, -1};
    if (Contains(layout.HeightLabelRects.Get(0), x, y)) return {DimensionKind::Height, -1};
    for (int32_t i = 0; i <= LastSpan(p.NRROWS()); ++i)
        if (Contains(layout.HeightLabelRects.Get(i + 1), x, y)) return {DimensionKind::Row, i};
    for (int32_t i = 0; i <= LastSpan(p.NRCOLS()); ++i)
        if (Contains(layout.WidthLabelRects.Get(i + 1), x, y)) return {DimensionKind::Column, i};
    return {};
}

double DimensionValue(const WDPosition& p, const DimensionHit& hit) {
    switch (hit.Kind) {
    case DimensionKind::Width: return double(p.Width);
    case DimensionKind::Height: return double(p.Height);
    case DimensionKind::Row: return p.RowHeights[size_t(hit.Index)];
    case DimensionKind::Column: return p.ColumnWidths[size_t(hit.Index)];
    case DimensionKind::None: break;
    }
    return 0.0;
}

namespace {

// A new overall size of one axis. When every span was fixed, they all become
// automatic (and the part-size text says so, or the next reading of it would
// bring the old sizes back); otherwise the automatic ones are shared out again.
void ApplyOverall(std::array<double, kMaxProfilesPerAxis>& spans, FixedSpans& fixed, int32_t lines,
                  bool& allWereFixed) {
    const int32_t last = LastSpan(lines);
    allWereFixed = last >= 0;
    for (int32_t i = 0; i <= last; ++i)
        if (!fixed[size_t(i)]) allWereFixed = false;
    for (int32_t i = 0; i <= last; ++i) {
        if (allWereFixed) fixed[size_t(i)] = 0;
        if (!fixed[size_t(i)]) spans[size_t(i)] = 0.0;
    }
}

// Span `index` takes `value` (fixed unless 0); the other automatic spans are
// shared out again. True when now every span is fixed.
bool ApplySpan(std::array<double, kMaxProfilesPerAxis>& spans, FixedSpans& fixed, int32_t lines, int32_t index,
               double value, bool round) {
    const int32_t last = LastSpan(lines);
    fixed[size_t(index)] = value != 0.0 ? 1 : 0;
    spans[size_t(index)] = round ? RoundTo2(value) : value;
    bool all = true;
    for (int32_t i = 0; i <= last; ++i) {
        if (!fixed[size_t(i)]) {
            spans[size_t(i)] = 0.0;
            all = false;
        }
    }
    return all && last >= 0;
}

double SumOfSpans(const std::array<double, kMaxProfilesPerAxis>& spans, int32_t lines) {
    double sum = 0.0;
    for (int32_t i = 0; i <= LastSpan(lines); ++i) sum += spans[size_t(i)];
    return sum;
}

}  // namespace

bool ApplyTypedWidth(WDPosition& p, FixedSpans& fixedColumn, double value) {
    if (!(value > 0.0)) return false;
    p.Width = float(value);
    bool allWereFixed = false;
    ApplyOverall(p.ColumnWidths, fixedColumn, p.NRCOLS(), allWereFixed);
    if (allWereFixed) p.PartWidth = PartWidthFromSpans(p);
    p.DistributeSpans();
    return true;
}

bool ApplyTypedHeight(WDPosition& p, FixedSpans& fixedRow, double value, bool curtainWall) {
    if (!(value > 0.0)) return false;
    p.Height = float(value);
    bool allWereFixed = false;
    ApplyOverall(p.RowHeights, fixedRow, p.NRROWS(), allWereFixed);
    if (allWereFixed) p.PartHeight = PartHeightFromSpans(p);
    if (curtainWall) {
        // Every fastening part shares the height again.
        p.PartDimPrinderi = QString(std::max(p.LastPartIndex, 0), QLatin1Char('/'));
        p.ParsePartDimensions();
    }
    p.DistributeSpans();
    return true;
}

bool ApplyTypedColumnWidth(WDPosition& p, FixedSpans& fixedColumn, int32_t column, double value) {
    if (value < 0.0 || column < 0 || column > LastSpan(p.NRCOLS())) return false;
    if (ApplySpan(p.ColumnWidths, fixedColumn, p.NRCOLS(), column, value, true))
        p.Width = float(SumOfSpans(p.ColumnWidths, p.NRCOLS()));
    p.PartWidth = PartWidthFromSpans(p);
    p.DistributeSpans();
    return true;
}

bool ApplyTypedRowHeight(WDPosition& p, FixedSpans& fixedRow, int32_t row, double value) {
    if (value < 0.0 || row < 0 || row > LastSpan(p.NRROWS())) return false;
    if (ApplySpan(p.RowHeights, fixedRow, p.NRROWS(), row, value, false))
        p.Height = float(SumOfSpans(p.RowHeights, p.NRROWS()));
    p.PartHeight = PartHeightFromSpans(p);
    p.DistributeSpans();
    return true;
}

QString PartWidthFromSpans(const WDPosition& p) {
    const int32_t last = LastSpan(p.NRCOLS());
    if (last < 0) return {};
    QString text;
    for (int32_t i = 0; i < last; ++i) {
        const double w = p.ColumnWidths[size_t(i)];
        text += w == 0.0 ? QStringLiteral("/") : Number(w) + QLatin1Char('/');
    }
    const double w = p.ColumnWidths[size_t(last)];
    if (w != 0.0) text += Number(w);
    else text.chop(1);
    return text;
}

QString PartHeightFromSpans(const WDPosition& p) {
    const int32_t last = LastSpan(p.NRROWS());
    if (last < 0) return {};
    QString text;
    for (int32_t i = last; i >= 1; --i) {
        const double h = p.RowHeights[size_t(i)];
        text += h == 0.0 ? QStringLiteral("/") : Number(h) + QLatin1Char('/');
    }
    const double h = p.RowHeights[0];
    if (h != 0.0) text += Number(h);
    else text.chop(1);
    return text;
}

}  // namespace kesto
