// The profile bars of a position's grid: each segment painted as a bar in the
// colour of its profile, or as a thin line in a thumbnail; and the settling of
// the one-face colours of two-colour bars before a drawing.
#include <QHash>
#include <QString>
#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/SeriesProfiles.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/PixelGrid.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/Database.h"

namespace kesto {

namespace {

// The profile-list entry a segment takes its profile and colour from.
template <class List>
struct BarEntry {
    List* list = nullptr;
    int32_t index = -1;
};

// Walks the segments of `lines` as the bar drawings do: skips, profile-list
// entry, profile and colour; then `visit(line, vertical, entry, prof, col)`.
// `Pos` is a const position for the paint, a position to change for the
// settling of the one-face colours.
template <class Pos, class Visit>
void ForEachBarEntry(Pos& p, const DrawingLayout& layout, const GridLines& lines, Visit visit) {
    using List = std::remove_reference_t<decltype((p.RowProfiles))>;
    const int32_t cols = p.NRCOLS(), rows = p.NRROWS();
    auto* layer = CurrentLayerOf(p, layout);
    const int32_t n = std::min(lines.NRLINES, int32_t(kMaxGridLines));
    for (int32_t i = 0; i < n; ++i) {
        const GridLine& l = lines.Line.Get(i);
        visit.Line(l);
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
            BarEntry<List> e;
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
            visit.Bar(l, vertical, e, prof, col);
        }
    }
}

// Paints each segment with the brush set to its colour: the view side's half
// of a two-colour code (the one-face colours are settled before the paint).
template <class Paint>
void ForEachBar(const PositionDrawing& d, const GridLines& lines, Paint paint) {
    const WDPosition& p = d.Position();
    Canvas& canvas = d.Picture();
    canvas.SetPenStyle(PenStyle::Solid);
    struct Painter {
        const WDPosition& p;
        const PositionDrawing& d;
        Canvas& canvas;
        Paint& paint;
        void Line(const GridLine& l) { canvas.SetPenColour(l.COLOR); }
        void Bar(const GridLine& l, bool vertical, const BarEntry<const ProfList>&, const QString&,
                 const QString& col) {
            canvas.SetBrushColour(d.FillColour);
            if (!col.isEmpty()) BrushToCodeColour(canvas, ViewSideColour(col, p.ViewSide));
            paint(l, vertical);
            canvas.SetBrushColour(d.FillColour);
        }
    };
    ForEachBarEntry(p, d.Layout(), lines, Painter{p, d, canvas, paint});
}

}  // namespace

void SettleOneFaceColours(WDPosition& p, int32_t layer, Database* settings, MessageSink& messages) {
    if (!settings || !settings->IsConnected() || !HasDrawableSize(p)) return;
    DrawingLayout grid;
    grid.Layer = layer;
    // The profiles' type codes, each asked once.
    QHash<QString, QString> types;
    // Series_Profiles could not be read (told once): no bar is settled from then on.
    bool notRead = false;
    struct Settler {
        WDPosition& p;
        Database& db;
        QHash<QString, QString>& types;
        MessageSink& messages;
        bool& notRead;
        void Line(const GridLine&) {}
        void Bar(const GridLine&, bool, const BarEntry<ProfList>& e, const QString& prof, const QString& col) {
            const qsizetype hash = col.indexOf(QLatin1Char('#'));
            if (hash < 0 || !e.list || notRead) return;
            auto it = types.constFind(prof);
            if (it == types.constEnd()) {
                const std::optional<QString> read = SeriesProfileTypeCode(db, prof, p.POS_SERIES, messages);
                if (!read) {
                    notRead = true;
                    return;
                }
                it = types.insert(prof, *read);
            }
            const QString& type = *it;
            if (type.isEmpty() || (type.front() != QLatin1Char('+') && type.front() != QLatin1Char('-'))) return;
            e.list->Color[e.index] = type.front() == QLatin1Char('+') ? col.mid(hash + 1) : col.left(hash);
        }
    };
    // The main grid's bars, then a defined layer's, as the drawing paints them.
    ForEachBarEntry(p, grid, p.Lines, Settler{p, *settings, types, messages, notRead});
    const Layer* current = CurrentLayerOf(std::as_const(p), grid);
    if (current && current->struct_defined) {
        // The layer's segments lie where the main grid's of the same number do.
        GridLines lines = current->Lines;
        const int32_t n = std::min(lines.NRLINES, int32_t(kMaxGridLines));
        for (int32_t i = 0; i < n; ++i) {
            const GridLine& g = p.Lines.Line.Get(i);
            GridLine& l = lines.Line[i];
            l.STARTPOINTX = g.STARTPOINTX;
            l.ENDPOINTX = g.ENDPOINTX;
            l.STARTPOINTY = g.STARTPOINTY;
            l.ENDPOINTY = g.ENDPOINTY;
        }
        ForEachBarEntry(p, grid, lines, Settler{p, *settings, types, messages, notRead});
    }
}

void PositionDrawing::DrawGridProfiles(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool thumbnail) {
    const auto bars = thumbnail ? &PositionDrawing::DrawProfileBarsThumbnail : &PositionDrawing::DrawProfileBars;
    ComputeLinePixels(pos_, layout_, x0, y0, x1, y1);
    const Layer* layer = CurrentLayerOf(pos_, layout_);
    {
        // Under a current curtain-wall layer the main grid shows as thin lines.
        const ProfileOffsetFor offset(*this, layer ? 0 : ProfileOffset);
        canvas_.SetBrushColour(FillColour);
        (this->*bars)(layout_.PixelLines);
    }
    if (layer && layer->struct_defined) {
        ComputeLayerLinePixels(pos_, layout_, x0, y0, x1, y1);
        (this->*bars)(layout_.PixelLines);
    }
}

void PositionDrawing::DrawProfileBars(const GridLines& lines) {
    const int32_t d = ProfileOffset;
    Canvas& canvas = canvas_;
    ForEachBar(*this, lines, [&](const GridLine& l, bool vertical) {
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

void PositionDrawing::DrawProfileBarsThumbnail(const GridLines& lines) {
    Canvas& canvas = canvas_;
    ForEachBar(*this, lines, [&](const GridLine& l, bool) {
        canvas.Line(l.STARTPOINTX, l.STARTPOINTY, l.ENDPOINTX, l.ENDPOINTY);
    });
}

}  // namespace kesto
