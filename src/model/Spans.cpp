/*
 * Turns the slash-separated part sizes of a position into column widths and row heights, then uses
 * these to measure distances and place grid lines in a pixel box. ParsePartSizes() fills the two
 * span arrays with fixed sizes and zeros, and DistributeSpans() replaces the zeros with shares of
 * the overall size. The distance and pixel methods only read the arrays, so UpdateSpans() must
 * have run first. The lookups of set numbers and profile widths don't depend on the spans.
 */
#include "model/Spans.h"

#include <QStringList>
#include <cmath>
#include <utility>

#include "app/engine/CatalogCache.h"
#include "model/Structures.h"

namespace kesto {

namespace {

// An entry of PartWidth / PartHeight: a decimal number with "."; anything
// else (empty, a comma, not a number, not finite) is 0.
double EntryValue(const QString& text) {
    if (text.isEmpty()) return 0.0;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 0.0;
    return v;
}

// The number of spans of an axis with `lines` grid lines, within the arrays.
int SpanCount(int32_t lines) {
    if (lines < 2) return 0;
    return lines - 1 > kMaxProfilesPerAxis ? kMaxProfilesPerAxis : lines - 1;
}

// Zero marks an automatic span. With overall 1000 and spans 300, 0, 0 the rest is 700, so the
// result is 300, 350, 350.
void Distribute(std::array<double, kMaxProfilesPerAxis>& spans, int n, double overall) {
    if (n <= 0) return;
    int automatic = 0;
    double rest = overall;
    for (int i = 0; i < n; ++i) {
        if (spans[size_t(i)] == 0.0)
            ++automatic;
        else
            rest -= spans[size_t(i)];
    }
    if (automatic > 0) {
        const double share = rest / automatic;
        for (int i = 0; i < n; ++i)
            if (spans[size_t(i)] == 0.0) spans[size_t(i)] = share;
    }
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += spans[size_t(i)];
    // Covers rounding in the shares and the case without automatic spans: 300 and 300 in an
    // overall 1000 become 700 and 300.
    if (sum != overall) spans[0] += overall - sum;
}

// floor(box * s / size + start + 0.5); a size of 0 gives the start.
double MapToPixel(double start, double end, double s, double size) {
    if (size == 0.0) return std::floor(start + 0.5);
    return std::floor((end - start) * s / size + start + 0.5);
}

double LevelWidth(const ProfList& list, int32_t index, int32_t level) {
    if (index < 0 || index >= list.Count) return 0.0;
    const int i = FindProfile(list.Prof_nr.Get(index));
    if (i < 0) return 0.0;
    const tagPROF& p = ProfileCache[size_t(i)];
    switch (level) {
    case 0: return p.prof_breite_int;
    case 1: return p.prof_breite_int1;
    case 2: return p.prof_breite_int2;
    default: return 0.0;
    }
}

}  // namespace

void WDPosition::ParsePartSizes() {
    const int cols = NRCOLS() < kMaxProfilesPerAxis ? NRCOLS() : kMaxProfilesPerAxis;
    const int rows = NRROWS() < kMaxProfilesPerAxis ? NRROWS() : kMaxProfilesPerAxis;
    for (int i = 0; i < cols; ++i) ColumnWidths[size_t(i)] = 0.0;
    for (int i = 0; i < rows; ++i) RowHeights[size_t(i)] = 0.0;

    // Columns from the left; entries beyond the last span change no span.
    WidthPartCount = 0;
    if (!PartWidth.isEmpty()) {
        const QStringList entries = PartWidth.split(QLatin1Char('/'));
        for (const QString& e : entries) {
            // The count runs on past the array, so WidthPartCount ends as the number of entries in
            // the text, stored or not. "500//300" stores 500, 0, 300 and leaves the middle span
            // automatic.
            if (WidthPartCount < kMaxProfilesPerAxis) ColumnWidths[size_t(WidthPartCount)] = EntryValue(e);
            ++WidthPartCount;
        }
    }
    // Rows from the bottom up; entries above the top row are dropped.
    HeightPartIndex = NRROWS() - 2;
    if (!PartHeight.isEmpty()) {
        const QStringList entries = PartHeight.split(QLatin1Char('/'));
        for (const QString& e : entries) {
            // With 4 row lines the index starts at 2, so "400/600" sets row 2 to 400 and row 1 to
            // 600; row 0 stays automatic.
            if (HeightPartIndex >= 0 && HeightPartIndex < kMaxProfilesPerAxis)
                RowHeights[size_t(HeightPartIndex)] = EntryValue(e);
            --HeightPartIndex;
        }
    }
}

void WDPosition::DistributeSpans() {
    Distribute(ColumnWidths, SpanCount(NRCOLS()), double(Width));
    Distribute(RowHeights, SpanCount(NRROWS()), double(Height));
}

// Parsing must come first each time because it restores the zeros. Distributing again after a
// change of Width alone would find no automatic span and put the whole difference on the first
// one.
void WDPosition::UpdateSpans() {
    ParsePartSizes();
    DistributeSpans();
}

// Lines count from 0 here and may come in either order: 3 and 1 give spans 1 + 2. A nonzero axis
// measures columns, 0 rows.
double WDPosition::GetLineDistance(int32_t i, int32_t j, int32_t axis) const {
    if (i > j) std::swap(i, j);
    if (i < 0) i = 0;
    if (j > kMaxProfilesPerAxis) j = kMaxProfilesPerAxis;
    const auto& spans = axis != 0 ? ColumnWidths : RowHeights;
    double sum = 0.0;
    for (int32_t k = i; k < j; ++k) sum += spans[size_t(k)];
    return sum;
}

double WDPosition::ColumnToPixelX(double x0, double x1, double c) const {
    double s = 0.0;
    if (ViewSide != 0) {
        // c may be fractional, and a span begun counts whole: 2.5 gives the same place as 3.
        for (int i = 0; i < kMaxProfilesPerAxis && i < c - 1; ++i) s += ColumnWidths[size_t(i)];
    } else {
        s = double(Width);
        for (int i = 0; i < kMaxProfilesPerAxis && i < c - 1; ++i) s -= ColumnWidths[size_t(i)];
    }
    return MapToPixel(x0, x1, s, double(Width));
}

double WDPosition::RowToPixelY(double y0, double y1, double r) const {
    double s = 0.0;
    for (int i = 0; i < kMaxProfilesPerAxis && i < r - 1; ++i) s += RowHeights[size_t(i)];
    return MapToPixel(y0, y1, s, double(Height));
}

namespace {
// Goes from the surface to its owner's index on this level, then to that field; a negative index
// means no owner.
QString SurfaceSetNr(const WDPosition& p, int32_t s, int level) {
    if (s < 0 || s >= p.Surfaces.Count) return QString();
    const int32_t f = p.Surfaces.Surface.Get(s).Owner[size_t(level)];
    if (f < 0) return QString();
    return p.Fields.Field.Get(f).Sets_nr;
}
}  // namespace

QString WDPosition::SurfaceSetNrA(int32_t s) const { return SurfaceSetNr(*this, s, 0); }
QString WDPosition::SurfaceSetNrB(int32_t s) const { return SurfaceSetNr(*this, s, 1); }
QString WDPosition::SurfaceSetNrC(int32_t s) const { return SurfaceSetNr(*this, s, 2); }

double GetProfileWidthByLevel(const WDPosition& p, int32_t index, int32_t axis, int32_t level) {
    return LevelWidth(axis == 1 ? p.RowProfiles : p.ColumnProfiles, index, level);
}

double GetProfileWidthByLevel2(const WDPosition& p, int32_t index, int32_t axis, int32_t level) {
    return LevelWidth(axis == 1 ? p.ColumnProfiles : p.RowProfiles, index, level);
}

}  // namespace kesto
