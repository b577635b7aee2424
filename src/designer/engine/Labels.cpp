// The profile code written on every bar run of a drawn grid.
#include <QFont>
#include <QString>

#include "app/engine/CatalogCache.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/PixelGrid.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

// Walks the segments of one grid line and writes the label of every run of
// segments that forms one bar. A run goes on through a node while
// `goesOn(node)` holds and the next segment is there.
class RunWalker {
public:
    RunWalker(const DrawingLayout& layout, const QString& prof) : p_(layout), prof_(prof) {}

    template <class SegmentId, class GoesOn, class Label>
    void Walk(int32_t segments, SegmentId segmentId, GoesOn goesOn, Label label) {
        for (int32_t s = 0; s < segments; ++s) {
            const int32_t id = segmentId(s);
            const bool present = id >= 0 && id < p_.PixelLines.NRLINES;
            const GridLine& seg = p_.PixelLines.Line.Get(id);
            const bool deleted = !present || seg.DELETED != 0;
            if (open_) {
                if (!deleted && goesOn(Corner(seg.CORNER1))) {
                    end_ = seg.CORNER2;
                } else {
                    open_ = false;
                    pending_ = true;
                }
            }
            if (!open_ && !deleted && !prof_.isEmpty()) {
                if (pending_) {
                    label(Corner(start_), Corner(end_));
                    pending_ = false;
                }
                open_ = true;
                start_ = seg.CORNER1;
                end_ = seg.CORNER2;
            }
            if (!prof_.isEmpty() && (open_ || pending_) && s == segments - 1) label(Corner(start_), Corner(end_));
        }
    }

private:
    const GridCorner& Corner(int32_t id) const {
        return id >= 0 && id < p_.PixelCorners.NRCORNERS ? p_.PixelCorners.Corner.Get(id)
                                                          : CheckedArray<GridCorner, kMaxGridCorners>::Empty();
    }

    const DrawingLayout& p_;
    const QString& prof_;
    bool open_ = false, pending_ = false;
    int32_t start_ = 0, end_ = 0;
};

// The text colour for a bar's colour code: contrasting with the colour the
// bar is drawn in, the code's colour when the colour cache has it, else the
// position's fill colour. Every bar sets it anew, so a label never takes the
// colour meant for the bar written before it.
void TextColourForBar(Canvas& canvas, const QString& code, uint8_t viewSide, int32_t fillColour) {
    const int k = code.isEmpty() ? -1 : FindColour(ViewSideColour(code, viewSide));
    canvas.SetFontColour(ContrastTextColour(k >= 0 ? CacheColour(k) : fillColour));
}

}  // namespace

void PositionDrawing::DrawLabels() {
    const WDPosition& p = pos_;
    Canvas& canvas = canvas_;
    const DrawingLayout& layout = layout_;
    const Layer* layer = CurrentLayerOf(p, layout);
    if (layer && !layer->struct_defined) return;
    const ProfList& rowList = layer ? layer->RowProfiles : p.RowProfiles;
    const ProfList& colList = layer ? layer->ColumnProfiles : p.ColumnProfiles;
    const int32_t cols = std::min(p.NRCOLS(), int32_t(kMaxProfilesPerAxis));
    const int32_t rows = std::min(p.NRROWS(), int32_t(kMaxProfilesPerAxis));
    const int32_t d = ProfileOffset;

    const int32_t brushColour = canvas.BrushColour();
    const QFont font = canvas.Font();
    const int32_t fontColour = canvas.FontColour();
    const int escapement = canvas.FontEscapement();
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColour(ContrastTextColour(FillColour));

    // Rows: the text lies along the bar, from its top edge, centred.
    for (int32_t r = 0; r < rows; ++r) {
        const QString prof = rowList.Prof_nr.Get(r);
        TextColourForBar(canvas, rowList.Color.Get(r), p.ViewSide, FillColour);
        RunWalker walker(layout, prof);
        walker.Walk(
            cols - 1, [&](int32_t s) { return HorizontalSegmentId(r, s, cols); },
            [](const GridCorner& k) {
                return k.LAYER == 0 || (k.LAYER == 1 && k.LINEJOS == -1 && k.LINESUS == -1);
            },
            [&](const GridCorner& a, const GridCorner& b) {
                canvas.TextOut((a.POINTX + b.POINTX) / 2 - canvas.TextWidth(prof) / 2, a.POINTY - d, prof);
            });
    }

    // Columns: the text turned to read upwards from the middle of the bar.
    QFont turned(QStringLiteral("Times New Roman"));
    turned.setPixelSize(13);
    canvas.SetFont(turned);
    canvas.SetFontEscapement(900);
    for (int32_t c = 0; c < cols; ++c) {
        const QString prof = colList.Prof_nr.Get(c);
        TextColourForBar(canvas, colList.Color.Get(c), p.ViewSide, FillColour);
        RunWalker walker(layout, prof);
        walker.Walk(
            rows - 1, [&](int32_t s) { return VerticalSegmentId(c, s, cols, rows); },
            [](const GridCorner& k) {
                return k.LAYER == 1 || (k.LAYER == 0 && k.LINEST == -1 && k.LINEDR == -1);
            },
            [&](const GridCorner& a, const GridCorner& b) {
                canvas.TextOut(a.POINTX - d, (a.POINTY + b.POINTY) / 2 + canvas.TextWidth(prof) / 2, prof);
            });
    }

    canvas.SetFont(font);
    canvas.SetFontColour(fontColour);
    canvas.SetFontEscapement(escapement);
    canvas.SetBrushColour(brushColour);
}

}  // namespace kesto
