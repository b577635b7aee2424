// The profile bars of a position's grid: each segment painted as a bar in the
// colour of its profile, or as a thin line in a thumbnail.
#include <QHash>
#include <QString>
#include <optional>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/SeriesProfiles.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/PixelGrid.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

// The type codes of Series_Profiles asked during one pass over the bars, so
// that a profile met on many segments is looked up once per pass.
class TypeCodes {
public:
    explicit TypeCodes(const QString& series) : series_(series) {}
    QString Of(const QString& prof) {
        const auto it = known_.constFind(prof);
        if (it != known_.constEnd()) return *it;
        QString code;
        if (HasApp()) code = SeriesProfileTypeCode(App().ADOConnection2, prof, series_).value_or(QString());
        known_.insert(prof, code);
        return code;
    }

private:
    QString series_;
    QHash<QString, QString> known_;
};

// The profile-list entry a segment takes its profile and colour from.
struct BarEntry {
    ProfList* list = nullptr;
    int32_t index = -1;
};

// The colour code of a bar after the two-colour rule. A colour A#B on a
// profile whose type code begins with "+" (or "-") becomes B (or A) for good:
// it is written back into the list entry, so that later drawings, the
// calculation and the saved position keep that one face's colour. Any other
// two-half colour shows the half of the view side.
QString BarColour(WDPosition& p, const BarEntry& e, const QString& prof, QString col, TypeCodes& types) {
    const qsizetype hash = col.indexOf(QLatin1Char('#'));
    if (hash < 0) return col;
    const QString type = types.Of(prof);
    if (!type.isEmpty() && (type.front() == QLatin1Char('+') || type.front() == QLatin1Char('-'))) {
        col = type.front() == QLatin1Char('+') ? col.mid(hash + 1) : col.left(hash);
        if (e.list) e.list->Color[e.index] = col;
        return col;
    }
    return ViewSideColour(col, p.ViewSide);
}

// Walks the segments as both bar drawings do: skips, profile, colour; then
// `paint` draws the segment with the brush set to its colour.
template <class Paint>
void ForEachBar(WDPosition& p, Canvas& canvas, const DrawingLayout& layout, const GridLines& lines, Paint paint) {
    const int32_t cols = p.NRCOLS(), rows = p.NRROWS();
    Layer* layer = CurrentLayerOf(p, layout);
    TypeCodes types(p.POS_SERIES);
    canvas.SetPenStyle(PenStyle::Solid);
    const int32_t n = std::min(lines.NRLINES, int32_t(kMaxGridLines));
    for (int32_t i = 0; i < n; ++i) {
        const GridLine& l = lines.Line.Get(i);
        canvas.SetPenColour(l.COLOR);
        if (l.DELETED) continue;
        const GridCorner& first = p.Corners.Corner.Get(l.CORNER1);
        for (const bool vertical : {true, false}) {
            if (vertical ? l.STARTPOINTX != l.ENDPOINTX : l.STARTPOINTY != l.ENDPOINTY) continue;
            // A nested position leaves its outer frame to the parent's casement.
            if (p.Parent != -1 && cols > 0) {
                const int64_t a = l.CORNER1, b = l.CORNER2;
                const int64_t lastRow = int64_t(rows - 1) * cols;
                const bool outer = vertical ? (a % cols == 0 && b % cols == 0) ||
                                                  ((a + 1) % cols == 0 && (b + 1) % cols == 0)
                                            : (a < cols && b < cols) || (a >= lastRow && b >= lastRow);
                if (outer) continue;
            }
            BarEntry e;
            if (!layer) e.list = vertical ? &p.ColumnProfiles : &p.RowProfiles;
            else if (vertical) e.list = &layer->ColumnProfiles;
            else if (layer->struct_defined) e.list = &layer->RowProfiles;
            e.index = (vertical ? first.POINTX : first.POINTY) - 1;
            QString prof, col;
            if (e.list && e.index >= 0 && e.index < kMaxProfilesPerAxis &&
                !e.list->Prof_nr.Get(e.index).isEmpty()) {
                prof = e.list->Prof_nr.Get(e.index);
                col = e.list->Color.Get(e.index);
                if (layer && col.isEmpty()) col = p.POS_SURF;
            } else {
                e.list = nullptr;
            }
            canvas.SetBrushColour(p.FillColour);
            if (!col.isEmpty()) BrushToCodeColour(canvas, BarColour(p, e, prof, col, types));
            paint(l, vertical);
            canvas.SetBrushColour(p.FillColour);
        }
    }
}

}  // namespace

void WDPosition::DrawGridProfiles(Canvas& canvas, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    ComputeLinePixels(layout, x0, y0, x1, y1);
    const Layer* layer = CurrentLayerOf(*this, layout);
    {
        // Under a current curtain-wall layer the main grid shows as thin lines.
        ScopedProfileOffset offset(layer ? 0 : DrawProfileOffset);
        canvas.SetBrushColour(FillColour);
        DrawProfileBars(canvas, layout, layout.PixelLines);
    }
    if (layer && layer->struct_defined) {
        ComputeLayerLinePixels(layout, x0, y0, x1, y1);
        DrawProfileBars(canvas, layout, layout.PixelLines);
    }
}

void WDPosition::DrawGridProfilesThumbnail(Canvas& canvas, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    ComputeLinePixels(layout, x0, y0, x1, y1);
    const Layer* layer = CurrentLayerOf(*this, layout);
    {
        ScopedProfileOffset offset(layer ? 0 : DrawProfileOffset);
        canvas.SetBrushColour(FillColour);
        DrawProfileBarsThumbnail(canvas, layout, layout.PixelLines);
    }
    if (layer && layer->struct_defined) {
        ComputeLayerLinePixels(layout, x0, y0, x1, y1);
        DrawProfileBarsThumbnail(canvas, layout, layout.PixelLines);
    }
}

void WDPosition::DrawProfileBars(Canvas& canvas, const DrawingLayout& layout, const GridLines& lines) {
    const int32_t d = DrawProfileOffset;
    ForEachBar(*this, canvas, layout, lines, [&](const GridLine& l, bool vertical) {
        if (vertical) {
            const int32_t x = l.STARTPOINTX, ya = l.STARTPOINTY, yb = l.ENDPOINTY;
            canvas.FillRect(x - d, ya + d, x + d, yb - d);
            canvas.Line(x - d, ya + d, x - d, yb - d);
            canvas.Line(x + d, ya + d, x + d, yb - d);
        } else {
            const int32_t y = l.STARTPOINTY, xa = l.STARTPOINTX, xb = l.ENDPOINTX;
            canvas.FillRect(xa + d, y - d, xb - d, y + d);
            canvas.Line(xa + d, y + d, xb - d, y + d);
            canvas.Line(xa + d, y - d, xb - d, y - d);
        }
    });
}

void WDPosition::DrawProfileBarsThumbnail(Canvas& canvas, const DrawingLayout& layout, const GridLines& lines) {
    ForEachBar(*this, canvas, layout, lines, [&](const GridLine& l, bool) {
        canvas.Line(l.STARTPOINTX, l.STARTPOINTY, l.ENDPOINTX, l.ENDPOINTY);
    });
}

}  // namespace kesto
