// The grid of a position in pixels, and the joints at its nodes.
#include <QString>
#include <array>
#include <cmath>

#include "app/engine/CatalogCache.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/PixelGrid.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

// Refuses NaN, infinity and zero on either axis. The conversions below ask this before they build
// a PixelMapper.
bool HasDrawableSize(const WDPosition& p) {
    return std::isfinite(p.Width) && std::isfinite(p.Height) && p.Width != 0.0f && p.Height != 0.0f;
}

// Null means that no layer is current, which callers take as "use the main grid". A layer that is
// returned need not have a structure: struct_defined has to be tested separately.
const Layer* CurrentLayerOf(const WDPosition& p, const DrawingLayout& layout) {
    if (layout.Layer < 0 || layout.Layer >= kMaxLayers) return nullptr;
    return &p.Layers[size_t(layout.Layer)];
}

Layer* CurrentLayerOf(WDPosition& p, const DrawingLayout& layout) {
    if (layout.Layer < 0 || layout.Layer >= kMaxLayers) return nullptr;
    return &p.Layers[size_t(layout.Layer)];
}

// Counts only what the arrays report, not the layout object itself. An array added to the layout
// has to be added to this sum too.
size_t DrawingLayout::HeapBytes() const {
    return PixelLines.Line.HeapBytes() + PixelCorners.Corner.HeapBytes() + WidthLabelRects.HeapBytes() +
           HeightLabelRects.HeapBytes() + SurfaceLabelRects.HeapBytes() + SurfaceNumberRects.HeapBytes() +
           SectionRowPickRects.HeapBytes() + SectionColumnPickRects.HeapBytes();
}

// Converts each column and row once, so that the many lines and corners sharing them need only a
// table lookup. Grid numbers start at 1 and index the tables directly, which leaves entry 0
// unused. The tables reflect the grid as it is now; a mapper should not be kept across a change of
// sizes.
PixelMapper::PixelMapper(const WDPosition& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    : p_(p), x0_(x0), y0_(y0), x1_(x1), y1_(y1) {
    cols_ = std::min<int32_t>(p.NRCOLS(), kMaxProfilesPerAxis);
    rows_ = std::min<int32_t>(p.NRROWS(), kMaxProfilesPerAxis);
    for (int32_t c = 1; c <= cols_; ++c) colPx_[size_t(c)] = PixelFromDouble(p.ColumnToPixelX(x0, x1, c));
    for (int32_t r = 1; r <= rows_; ++r) rowPx_[size_t(r)] = PixelFromDouble(p.RowToPixelY(y0, y1, r));
}

// A number outside the table, such as 0 or one beyond the cap, is converted on the spot by the
// same formula, so the result does not depend on whether it was stored.
int32_t PixelMapper::X(int32_t column) const {
    if (column >= 1 && column <= cols_) return colPx_[size_t(column)];
    return PixelFromDouble(p_.ColumnToPixelX(x0_, x1_, column));
}

int32_t PixelMapper::Y(int32_t row) const {
    if (row >= 1 && row <= rows_) return rowPx_[size_t(row)];
    return PixelFromDouble(p_.RowToPixelY(y0_, y1_, row));
}

namespace {

// Copies `source` into `out` with the coordinates of `placement`'s lines
// (the same block, or the main grid for a layer) in pixels. A position of no
// size has no pixels: the copy keeps no line.
void LinesToPixels(const WDPosition& p, const GridLines& source, const GridLines& placement, GridLines& out,
                   int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // The whole block is copied first so that flags such as DELETED come from `source`; only the
    // coordinates are replaced below. For a layer this means its own lines at the main grid's
    // places, which requires line i to be the same line in both blocks.
    out = source;
    if (!HasDrawableSize(p)) {
        out.NRLINES = 0;
        return;
    }
    const PixelMapper map(p, x0, y0, x1, y1);
    // The count is capped for the loop only; NRLINES in the copy keeps its value.
    const int32_t n = std::min(out.NRLINES, int32_t(kMaxGridLines));
    for (int32_t i = 0; i < n; ++i) {
        const GridLine& g = placement.Line.Get(i);
        GridLine& l = out.Line[i];
        l.STARTPOINTX = map.X(g.STARTPOINTX);
        l.ENDPOINTX = map.X(g.ENDPOINTX);
        l.STARTPOINTY = map.Y(g.STARTPOINTY);
        l.ENDPOINTY = map.Y(g.ENDPOINTY);
    }
}

void CornersToPixels(const WDPosition& p, const GridCorners& source, const GridCorners& placement,
                     GridCorners& out, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // As with the lines, the links and the joint kind of each corner stay those of `source`, while
    // its place comes from the corner with the same index in `placement`.
    out = source;
    if (!HasDrawableSize(p)) {
        out.NRCORNERS = 0;
        return;
    }
    const PixelMapper map(p, x0, y0, x1, y1);
    const int32_t n = std::min(out.NRCORNERS, int32_t(kMaxGridCorners));
    for (int32_t i = 0; i < n; ++i) {
        const GridCorner& g = placement.Corner.Get(i);
        GridCorner& c = out.Corner[i];
        c.POINTX = map.X(g.POINTX);
        c.POINTY = map.Y(g.POINTY);
    }
}

// Whether segment `id` of the pixel grid is there to join: a link to no
// segment, to a segment beyond the grid or to a removed one does not count.
bool LinkPresent(const GridLines& lines, int32_t id) {
    // The range test has to come first, because -1 stands for no link and must not be used as an
    // index.
    return id >= 0 && id < lines.NRLINES && lines.Line.Get(id).DELETED == 0;
}

// One node's joint; see DrawNodeJoints.
class JointPainter {
public:
    // Holds the node's centre in pixels and the half width d of its square; with d = 2 the square
    // reaches from x - 2 to x + 2.
    JointPainter(Canvas& c, int32_t x, int32_t y, int32_t d) : c_(c), x_(x), y_(y), d_(d) {}

    // The colour value of cache record k exactly as stored, to compare with
    // what the canvas holds.
    static int32_t Stored(int k) { return ColourCache[size_t(k)].rgb; }
    // Lets a caller skip painting where the colour is already there. k indexes the cache
    // unchecked, so callers test k >= 0 first.
    bool PixelDiffers(int32_t px, int32_t py, int k) const { return c_.Pixel(px, py) != Stored(k); }

    void FillSquare(int k) {
        c_.SetBrushColour(CacheColour(k));
        c_.FillRect(x_ - d_, y_ - d_, x_ + d_, y_ + d_);
    }
    // Pixels (x - d + a, y - d + b) for a from aFrom up (or down) to aTo,
    // b from bFrom(a) to bTo; an empty range in its direction paints nothing.
    template <class BFrom>
    void Triangle(int k, int32_t aFrom, int32_t aTo, bool upwards, BFrom bFrom, int32_t bTo) {
        // The direction serves only to recognise an empty range; the pixels are then painted in
        // ascending order either way. With d = 0, the range from 1 up to 0 or from -1 down to 1
        // stops here, so a joint shrunk to a point gets no triangle.
        if (upwards ? aFrom > aTo : aFrom < aTo) return;
        const int32_t colour = CacheColour(k);
        const int32_t lo = std::min(aFrom, aTo), hi = std::max(aFrom, aTo);
        // For d = 2 and a start of a + 1, with a from 1 to 4 and bTo = 5, column a = 1 gets b from
        // 2 to 5 and column a = 4 only b = 5: the part below the falling diagonal.
        for (int32_t a = lo; a <= hi; ++a)
            for (int32_t b = bFrom(a); b <= bTo; ++b) c_.SetPixel(x_ - d_ + a, y_ - d_ + b, colour);
    }
    void Line(int32_t ax, int32_t ay, int32_t bx, int32_t by) { DrawLineInclusive(c_, ax, ay, bx, by); }

private:
    Canvas& c_;
    int32_t x_, y_, d_;
};

}  // namespace

void ComputeLinePixels(const WDPosition& p, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    LinesToPixels(p, p.Lines, p.Lines, layout.PixelLines, x0, y0, x1, y1);
}

void ComputeCornerPixels(const WDPosition& p, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1,
                         int32_t y1) {
    CornersToPixels(p, p.Corners, p.Corners, layout.PixelCorners, x0, y0, x1, y1);
}

// With no current layer the layout keeps the pixel lines it had. Layer and main grid share
// layout.PixelLines, so the later call decides which lines the joints are tested against.
void ComputeLayerLinePixels(const WDPosition& p, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1,
                            int32_t y1) {
    const Layer* layer = CurrentLayerOf(p, layout);
    if (!layer) return;
    LinesToPixels(p, layer->Lines, p.Lines, layout.PixelLines, x0, y0, x1, y1);
}

// Replaces the main grid's corners in layout.PixelCorners, so whoever still needs those must use
// them before this call.
void ComputeLayerCornerPixels(const WDPosition& p, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1,
                              int32_t y1) {
    const Layer* layer = CurrentLayerOf(p, layout);
    if (!layer) return;
    CornersToPixels(p, layer->Corners, p.Corners, layout.PixelCorners, x0, y0, x1, y1);
}

// Expects layout_.PixelLines to be filled already, since DrawNodeJoints counts a node's links in
// it and only corners are computed here. Afterwards PixelCorners holds the layer's corners if a
// defined layer is current, otherwise the main grid's.
void PositionDrawing::DrawGlazing(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    ComputeCornerPixels(pos_, layout_, x0, y0, x1, y1);
    const Layer* layer = CurrentLayerOf(pos_, layout_);
    {
        // Under a current curtain-wall layer the main grid's joints shrink to points.
        const ProfileOffsetFor offset(*this, layer ? 0 : ProfileOffset);
        // The main grid has to be drawn before the layer's corners are computed, because both use
        // the same pixel corners. `offset` lives for this block only, so the layer's joints come
        // after its end.
        DrawNodeJoints(layout_.PixelCorners);
    }
    if (layer && layer->struct_defined) {
        ComputeLayerCornerPixels(pos_, layout_, x0, y0, x1, y1);
        DrawNodeJoints(layout_.PixelCorners);
    }
}

// Draws each node in steps: a plain square, then the colours of the row and column bars meeting
// there, then the edges. A node with two opposite links is a straight pass; otherwise its LAYER
// value picks the joint. `corners` holds pixels, while grid places are read from the position's
// own corners under the same index.
void PositionDrawing::DrawNodeJoints(const GridCorners& corners) {
    const WDPosition& p = pos_;
    Canvas& canvas = canvas_;
    const DrawingLayout& layout = layout_;
    const int32_t cols = p.NRCOLS(), rows = p.NRROWS();
    const bool mirrored = p.ViewSide == 0;
    const Layer* layer = CurrentLayerOf(p, layout);
    // The profile lists that colour the nodes: the main grid's, a defined
    // layer's, or none (both colours stay the position's).
    const ProfList* rowList = layer ? (layer->struct_defined ? &layer->RowProfiles : nullptr) : &p.RowProfiles;
    const ProfList* colList = layer ? (layer->struct_defined ? &layer->ColumnProfiles : nullptr) : &p.ColumnProfiles;
    const int32_t n = std::min(corners.NRCORNERS, int32_t(kMaxGridCorners));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t d = ProfileOffset;
        // Set anew for each node, because filling a square in a bar's colour changes the brush.
        canvas.SetBrushColour(FillColour);
        canvas.SetPenColour(kColourBlue);
        // Nodes are numbered row by row. With 4 columns and 3 rows, 0 to 3 are the top, 8 to 11
        // the bottom, 4 and 7 the sides, so only 5 and 6 are drawn. cols > 0 also guards the
        // remainders against division by zero.
        if (p.Parent != -1 && cols > 0 &&
            (i < cols || i >= (rows - 1) * cols || i % cols == 0 || (i + 1) % cols == 0))
            continue;  // the border of a nested position belongs to its parent
        const GridCorner& k = corners.Corner.Get(i);
        const int32_t x = k.POINTX, y = k.POINTY;
        // These flags tell only that a link is recorded; `links` counts those whose line is still
        // present in the pixel grid.
        const bool down = k.LINEJOS != -1, up = k.LINESUS != -1;
        const bool left = k.LINEST != -1, right = k.LINEDR != -1;
        const GridLines& px = layout.PixelLines;
        const int links = int(LinkPresent(px, k.LINEJOS)) + int(LinkPresent(px, k.LINESUS)) +
                          int(LinkPresent(px, k.LINEST)) + int(LinkPresent(px, k.LINEDR));
        // A node whose lines are all removed or missing leaves no mark.
        if (links == 0) continue;
        canvas.FillRect(x - d, y - d, x + d, y + d);

        QString cr = p.POS_SURF, cc = p.POS_SURF;
        // The pixel corner no longer knows its row and column, so they are taken from the main
        // grid, where they count from 1; hence the - 1 for the profile lists.
        const GridCorner& g = p.Corners.Corner.Get(i);
        if (rowList) {
            const int32_t r = g.POINTY - 1;
            // A row without a profile number keeps the position's colour, even if its colour entry
            // is filled.
            if (r >= 0 && r < kMaxProfilesPerAxis && !rowList->Prof_nr.Get(r).isEmpty()) cr = rowList->Color.Get(r);
        }
        if (colList) {
            const int32_t c = g.POINTX - 1;
            if (c >= 0 && c < kMaxProfilesPerAxis && !colList->Prof_nr.Get(c).isEmpty()) cc = colList->Color.Get(c);
        }
        cr = ViewSideColour(cr, p.ViewSide);
        cc = ViewSideColour(cc, p.ViewSide);
        // A negative index means that the colour is not in the cache; each painting step below
        // tests for it and then leaves what is already drawn.
        const int ir = FindColour(cr), ic = FindColour(cc);
        const bool crDiffers = cr != p.POS_SURF, ccDiffers = cc != p.POS_SURF;

        JointPainter j(canvas, x, y, d);
        // A straight pass: the square in the colour of the bar that runs
        // through, then its two edges (filled after them, the square would
        // wipe out the edge on its left or top side).
        if (links == 2 && down && up) {
            if (ic >= 0 && ccDiffers && j.PixelDiffers(x, y, ic)) j.FillSquare(ic);
            j.Line(x - d, y - d, x - d, y + d);
            j.Line(x + d, y - d, x + d, y + d);
        } else if (links == 2 && left && right) {
            if (ir >= 0 && crDiffers && j.PixelDiffers(x, y, ir)) j.FillSquare(ir);
            j.Line(x - d, y - d, x + d, y - d);
            j.Line(x - d, y + d, x + d, y + d);
        } else {
            // e is the side of the square, as Triangle counts from its top left corner. `below`
            // starts each column just under the diagonal falling to the right, `beyond` just under
            // the one rising to the right.
            const int32_t e = 2 * d;
            const auto below = [](int32_t a) { return a + 1; };
            const auto beyond = [e](int32_t a) { return e - a + 1; };
            switch (k.LAYER) {
                // The row bar runs through: its colour fills the square, the top and bottom edges
                // are drawn, and a side without a link is closed. Mirrored, a missing right link
                // closes the left side, because the grid's right then appears on the left.
                case 0:
                    if (ir >= 0 && crDiffers && j.PixelDiffers(x, y, ir)) j.FillSquare(ir);
                    j.Line(x - d, y - d, x + d, y - d);
                    j.Line(x - d, y + d, x + d, y + d);
                    if (!right) {
                        if (!mirrored) j.Line(x + d, y + d, x + d, y - d);
                        else j.Line(x - d, y + d, x - d, y - d);
                    }
                    if (!left) {
                        if (!mirrored) j.Line(x - d, y - d, x - d, y + d);
                        else j.Line(x + d, y - d, x + d, y + d);
                    }
                    break;
                // The column bar runs through. Up and down are not exchanged in the mirrored view,
                // so the closing edges need no second form.
                case 1:
                    if (ic >= 0 && ccDiffers && j.PixelDiffers(x, y, ic)) j.FillSquare(ic);
                    j.Line(x - d, y - d, x - d, y + d);
                    j.Line(x + d, y - d, x + d, y + d);
                    if (!up) j.Line(x - d, y - d, x + d, y - d);
                    if (!down) j.Line(x - d, y + d, x + d, y + d);
                    break;
                // A mitre in the top left corner: the row's colour fills the square, the column's
                // colour covers the half under the diagonal, and the edges come last so that the
                // fills cannot cover them. Mirrored, it takes the lines of kind 3.
                case 2:
                    if (ir >= 0 && crDiffers && j.PixelDiffers(x, y, ir)) j.FillSquare(ir);
                    // Compared with ir rather than with the position's colour: if only the row has
                    // a colour of its own, the square was just filled with it, and the column's
                    // half must be painted back.
                    if (ic >= 0 && ic != ir && j.PixelDiffers(x - 1, y + 1, ic)) {
                        if (!mirrored) j.Triangle(ic, 1, e, true, below, e + 1);
                        else j.Triangle(ic, e - 1, 1, false, beyond, e + 1);
                    }
                    if (!mirrored) {
                        j.Line(x - d, y - d, x - d, y + d);
                        j.Line(x - d, y - d, x + d, y - d);
                        j.Line(x - d, y - d, x + d, y + d);
                    } else {
                        j.Line(x + d, y - d, x + d, y + d);
                        j.Line(x + d, y - d, x - d, y - d);
                        j.Line(x + d, y - d, x - d, y + d);
                    }
                    break;
                // The mitre in the top right corner, with the diagonal falling to the left and the
                // column's colour in the lower right half.
                case 3:
                    if (ir >= 0 && crDiffers && j.PixelDiffers(x, y, ir)) j.FillSquare(ir);
                    if (ic >= 0 && ic != ir && j.PixelDiffers(x + 1, y + 1, ic)) {
                        if (!mirrored) j.Triangle(ic, e - 1, 1, false, beyond, e + 1);
                        else j.Triangle(ic, 1, e, true, below, e + 1);
                    }
                    if (!mirrored) {
                        j.Line(x + d, y - d, x + d, y + d);
                        j.Line(x + d, y - d, x - d, y - d);
                        j.Line(x + d, y - d, x - d, y + d);
                    } else {
                        j.Line(x - d, y - d, x - d, y + d);
                        j.Line(x - d, y - d, x + d, y - d);
                        j.Line(x - d, y - d, x + d, y + d);
                    }
                    break;
                // The mitre in the bottom left corner. Here the column's colour fills the square
                // and the row's goes under the diagonal, since the row bar now lies along the
                // lower edge.
                case 4:
                    if (ic >= 0 && ccDiffers && j.PixelDiffers(x, y, ic)) j.FillSquare(ic);
                    if (ir >= 0 && ir != ic && j.PixelDiffers(x + 1, y + 1, ir)) {
                        if (!mirrored) j.Triangle(ir, e - 1, 1, false, beyond, e);
                        else j.Triangle(ir, 0, e, true, below, e);
                    }
                    if (!mirrored) {
                        j.Line(x - d, y + d, x - d, y - d);
                        j.Line(x - d, y + d, x + d, y + d);
                        j.Line(x - d, y + d, x + d, y - d);
                    } else {
                        j.Line(x + d, y + d, x + d, y - d);
                        j.Line(x + d, y + d, x - d, y + d);
                        j.Line(x + d, y + d, x - d, y - d);
                    }
                    break;
                // The mitre in the bottom right corner; mirrored, it exchanges its triangle and
                // lines with kind 4.
                case 5:
                    if (ic >= 0 && j.PixelDiffers(x - 1, y + 1, ic)) j.FillSquare(ic);
                    if (ir >= 0 && ir != ic && crDiffers && j.PixelDiffers(x, y, ir)) {
                        if (!mirrored) j.Triangle(ir, 0, e, true, below, e);
                        else j.Triangle(ir, e - 1, 1, false, beyond, e);
                    }
                    if (!mirrored) {
                        j.Line(x + d, y + d, x + d, y - d);
                        j.Line(x + d, y + d, x - d, y + d);
                        j.Line(x + d, y + d, x - d, y - d);
                    } else {
                        j.Line(x - d, y + d, x - d, y - d);
                        j.Line(x - d, y + d, x + d, y + d);
                        j.Line(x - d, y + d, x + d, y - d);
                    }
                    break;
                default:
                    break;  // an unknown kind keeps the plain square
            }
        }
        // Leaves the fill colour in the brush for whatever is drawn after the last node; the pen
        // stays blue.
        canvas.SetBrushColour(FillColour);
    }
}

}  // namespace kesto
