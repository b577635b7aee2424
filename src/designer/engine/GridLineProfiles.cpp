/*
 * Turns hits on the lines and dimension labels of a drawing into changes of a position's profile
 * lists and sizes. HitGridLine names the list entry behind a pixel, while TypedSize checks a typed
 * number before one of the ApplyTyped methods stores it. Those methods share one scheme: automatic
 * spans are set to 0, the part-size text is written from the spans where needed, and
 * DistributeSpans runs last. That order matters, because the text can tell automatic spans from
 * fixed ones only while they are still 0.
 */
#include "designer/engine/GridLineProfiles.h"

#include <algorithm>

#include "app/engine/Messages.h"
#include "designer/engine/DrawingLayout.h"
#include "model/Helpers.h"

namespace kesto {

namespace {

// Entries of a list that may be written: within the list's count and the capacity.
int32_t Writable(int32_t count) { return std::clamp(count, 0, kMaxProfilesPerAxis); }

// Entries outside the fixed capacity are dropped silently.
void SetEntry(ProfList& list, int32_t entry, const QString& code) {
    if (entry < 0 || entry >= kMaxProfilesPerAxis) return;
    list.Prof_nr[entry] = code;
}

QString Number(double v) { return QString::number(v, 'g', 15); }

// Spans 0 .. count - 2 of a grid axis with `lines` lines.
int32_t LastSpan(int32_t lines) { return std::min(lines - 2, kMaxProfilesPerAxis - 1); }

}  // namespace

// Gives the first and last line of both axes the same code; with a single line both writes hit
// entry 0.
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

// More than two lines are needed, since the first and last belong to the frame.
bool InnerProfileToolWorks(const WDPosition& p, bool rows) {
    return p.GridDefined && (rows ? p.NRROWS() : p.NRCOLS()) > 2;
}

// A layer outside 0 .. kMaxLayers - 1, such as -1, means the main grid. The number of lines comes
// from the main grid even for a layer; with 5 lines, entries 1 to 3 are written.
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
    const GridLineHit hit = GridLineAt(layout, x, y);
    if (!hit) return {};
    LineTarget t;
    t.Hit = true;
    t.Rows = !hit.Vertical;
    if (hit.Vertical) {
        t.Entry = ColumnEntryOfPixelColumn(hit.Index, layout.ColumnLinePixelsLast, p.NRCOLS(), p.ViewSide == 0);
        t.Tool = hit.Outer ? ProfileTool::OuterVerticalLine : ProfileTool::InnerVerticalLine;
    } else {
        // Rows are not mirrored, but the last pixel line is likewise tied to the last entry.
        t.Entry = hit.Index == 0 ? 0 : hit.Index == layout.RowLinePixelsLast ? p.NRROWS() - 1 : hit.Index;
        t.Tool = hit.Outer ? ProfileTool::OuterHorizontalLine : ProfileTool::InnerHorizontalLine;
    }
    // The outer lines of a nested position belong to the position holding it.
    t.Writable = !hit.Outer || p.Parent == -1;
    return t;
}

double DimensionValue(const WDPosition& p, const DimensionLabelHit& hit) {
    switch (hit.Which) {
    case DimensionLabelHit::OverallWidth: return double(p.Width);
    case DimensionLabelHit::OverallHeight: return double(p.Height);
    case DimensionLabelHit::Row: return p.RowHeights[size_t(std::clamp(hit.Index, 0, kMaxProfilesPerAxis - 1))];
    case DimensionLabelHit::Column: return p.ColumnWidths[size_t(std::clamp(hit.Index, 0, kMaxProfilesPerAxis - 1))];
    case DimensionLabelHit::None: break;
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
    // An axis without spans does not count as wholly fixed. The flags are examined before the next
    // loop clears them.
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
    // The index must already be in range, which the callers check. A value of 0 hands the span
    // back to the automatic ones.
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

NumberRange TypedSizeRange(DimensionLabelHit::Kind which) {
    const bool overall = which == DimensionLabelHit::OverallWidth || which == DimensionLabelHit::OverallHeight;
    // A span may be 0, which makes it automatic; an overall size may not.
    return {overall ? 1.0 : 0.0, kMaxTypedSize, false};
}

QString TypedSizeCaption(const DimensionLabelHit& hit) {
    switch (hit.Which) {
    case DimensionLabelHit::OverallWidth: return GetMessage(131);
    case DimensionLabelHit::OverallHeight: return GetMessage(132);
    case DimensionLabelHit::Row: return GetMessage(251) + QLatin1Char(' ') + QString::number(hit.Index + 1);
    case DimensionLabelHit::Column: return GetMessage(252) + QLatin1Char(' ') + QString::number(hit.Index + 1);
    case DimensionLabelHit::None: break;
    }
    return QString();
}

std::optional<double> TypedSize(const QString& text, double value, const NumberRange& range, const QString& caption,
                                MessageSink& messages) {
    bool ok = false;
    const double typed = text.trimmed().toDouble(&ok);
    // An unchanged value is sorted out before the range check, so leaving an old value that is out
    // of range brings no message. The caller gets the same empty result for unchanged and refused
    // input.
    if (ok && typed == value) return std::nullopt;
    if (!CheckNumberBox(text, caption, range, messages)) return std::nullopt;
    return RoundTo2(typed);
}

bool ApplyTypedWidth(WDPosition& p, FixedSpans& fixedColumn, double value) {
    // Written as a negation so that NaN is refused too.
    if (!(value > 0.0)) return false;
    p.Width = float(value);
    bool allWereFixed = false;
    ApplyOverall(p.ColumnWidths, fixedColumn, p.NRCOLS(), allWereFixed);
    // With some spans automatic the text can stay, as the fixed sizes have not changed.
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
    // The new text has separators but no numbers: a LastPartIndex of 2 gives "//", and a negative
    // one gives an empty text.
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
    // Once no span is automatic, nothing can absorb a difference, so the overall width follows the
    // sum: 1000, 800 and 1100 give 2900. Otherwise the width stays and the automatic columns take
    // up the change.
    if (ApplySpan(p.ColumnWidths, fixedColumn, p.NRCOLS(), column, value, true))
        p.Width = float(SumOfSpans(p.ColumnWidths, p.NRCOLS()));
    p.PartWidth = PartWidthFromSpans(p);
    p.DistributeSpans();
    return true;
}

bool ApplyTypedRowHeight(WDPosition& p, FixedSpans& fixedRow, int32_t row, double value) {
    if (value < 0.0 || row < 0 || row > LastSpan(p.NRROWS())) return false;
    // Unlike column widths, the row height is stored without rounding here.
    if (ApplySpan(p.RowHeights, fixedRow, p.NRROWS(), row, value, false))
        p.Height = float(SumOfSpans(p.RowHeights, p.NRROWS()));
    p.PartHeight = PartHeightFromSpans(p);
    p.DistributeSpans();
    return true;
}

// An automatic span leaves its place empty: 1000, automatic, 500 becomes "1000//500". If the last
// span is automatic, its preceding separator is dropped, so 1000 and automatic become "1000".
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

// Written from the bottom row up: heights 400, automatic, 900 from the top become "900//400". Here
// it is the top row that drops the separator when automatic.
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
