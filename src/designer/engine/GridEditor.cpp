/*
 * Keeps an editable lattice of grid segments and corners, paints it and follows the pointer over
 * it. Draw checks the typed counts and builds Lines and Corners. PointerMove finds what lies under
 * a pixel and leaves the result in the hover fields; Click acts on those fields and takes no
 * position, so a move must come first. Segments are flagged as deleted, not removed, which keeps
 * the indices in the corner links valid, and flag and links have to change together. Drawing and
 * hit testing share Zoom and Margin.
 */
#include "designer/engine/GridEditor.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "app/engine/Messages.h"
#include "platform/Canvas.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// A whole number typed into a count field; false for anything else.
bool ReadCount(const QString& text, int32_t& out) {
    // Blanks around the number are accepted; an empty text, "2.5" or a value beyond int fails, and
    // out then keeps its old value.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return false;
    out = v;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Lattice
// ---------------------------------------------------------------------------

QString GridEditor::LatticeRefusal(int32_t rows, int32_t cols) {
    // 1 x 1 is a single node without a segment and is refused, while 1 x 2 passes with its one
    // segment.
    if (rows < 1 || cols < 1 || (rows < 2 && cols < 2))
        return GetMessageOr(kMsgStructureTooSmall, QStringLiteral("A structure needs at least one row and one "
                                                                  "column and two grid lines in one direction."));
    if (rows > kMaxNodeAxis || cols > kMaxNodeAxis)
        return GetMessageOr(kMsgStructureTooWide, QStringLiteral("A structure has at most %1 grid lines in each "
                                                                 "direction."))
            .arg(kMaxNodeAxis);
    // Each horizontal line has cols - 1 pieces and each vertical one rows - 1, so 8 x 8 gives 8 *
    // 7 + 7 * 8 = 112. A total equal to kMaxGridLines is already refused, which is why the message
    // names one less.
    const int64_t segments = int64_t(rows) * (cols - 1) + int64_t(rows - 1) * cols;
    if (segments >= kMaxGridLines)
        return GetMessageOr(kMsgStructureTooManySegments,
                            QStringLiteral("%1 x %2 grid lines make %3 segments; a structure holds at most %4."))
            .arg(rows)
            .arg(cols)
            .arg(segments)
            .arg(kMaxGridLines - 1);
    return QString();
}

bool GridEditor::Draw(const QString& rowsText, const QString& colsText, MessageSink& messages) {
    int32_t rows = 0, cols = 0;
    if (!ReadCount(rowsText, rows) || !ReadCount(colsText, cols)) {
        messages.Message(GetMessageOr(kMsgRowsColumnsNotWhole,
                                      QStringLiteral("The numbers of rows and columns must be whole numbers.")));
        return false;
    }
    const QString why = LatticeRefusal(rows, cols);
    if (!why.isEmpty()) {
        messages.Message(why);
        return false;
    }
    // Nothing is stored before both checks have passed. The counts must be set before BuildGrid
    // and FittingZoom, which read them.
    RowCount = rows;
    ColCount = cols;
    BuildGrid();
    Zoom = FittingZoom();
    Edit3.clear();
    Edit4.clear();
    return true;
}

bool GridEditor::BuildGrid() {
    // The hover fields hold indices into the blocks about to be replaced, so they must not outlive
    // them.
    HoverLine = HoverCorner = -1;
    HoverOnDeleted = false;
    if (!LatticeRefusal(RowCount, ColCount).isEmpty()) return false;
    return BuildRegularGrid(RowCount, ColCount, Lines, Corners);
}

void GridEditor::ClearGrid() {
    RowCount = ColCount = 0;
    Lines.Line.Release();
    Lines.NRLINES = 0;
    Corners.Corner.Release();
    Corners.NRCORNERS = 0;
    HoverLine = HoverCorner = -1;
    HoverOnDeleted = false;
}

// Compares the end points in their stored order: a segment kept as (1, 1) to (2, 1) is not found
// as (2, 1) to (1, 1). Deleted segments are found too, which is what lets Click restore them.
// Among duplicates the lowest index wins.
int32_t GridEditor::FindGridLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    const auto is = [&](int32_t i) {
        const GridLine& g = Lines.Line.Get(i);
        return g.STARTPOINTX == x1 && g.STARTPOINTY == y1 && g.ENDPOINTX == x2 && g.ENDPOINTY == y2;
    };
    for (int32_t i = 0; i < Lines.NRLINES; ++i)
        if (is(i)) return i;
    return -1;
}

int32_t GridEditor::FindGridCorner(int32_t x, int32_t y) const {
    // A lattice keeps node (x, y) at (y - 1) * ColCount + x - 1: look there first.
    if (x >= 1 && y >= 1 && x <= ColCount && y <= RowCount) {
        const int32_t k = (y - 1) * ColCount + (x - 1);
        if (k < Corners.NRCORNERS) {
            bool earlier = false;
            const GridCorner& c = Corners.Corner.Get(k);
            if (c.POINTX == x && c.POINTY == y) {
                // With 8 columns node (3, 2) is expected at 1 * 8 + 2 = 10. That hit counts only
                // if no earlier corner has the same coordinates, so the answer equals that of the
                // plain search below.
                for (int32_t i = 0; i < k && !earlier; ++i) {
                    const GridCorner& e = Corners.Corner.Get(i);
                    earlier = e.POINTX == x && e.POINTY == y;
                }
                if (!earlier) return k;
            }
        }
    }
    for (int32_t i = 0; i < Corners.NRCORNERS; ++i) {
        const GridCorner& c = Corners.Corner.Get(i);
        if (c.POINTX == x && c.POINTY == y) return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

QPoint GridEditor::NodePixel(int32_t c, int32_t r) const {
    // Grid coordinates of stored rows may be anything: keep the pixels in range.
    const auto px = [&](int32_t v) {
        // With Zoom 71 and Margin 30, column 3 lies at 2 * 71 + 30 = 172. The product is taken in
        // 64 bits so that it cannot overflow before the clamp.
        const int64_t p = int64_t(v - int64_t(1)) * Zoom + Margin;
        return int(std::clamp<int64_t>(p, -1000000, 1000000));
    };
    return QPoint(px(c), px(r));
}

void GridEditor::DrawStroke(Canvas& canvas, int x1, int y1, int x2, int y2) {
    DrawLineInclusive(canvas, x1, y1, x2, y2);
    if (Zoom <= 0) return;
    if (x1 == x2) {
        // Strokes lie 3 pixels to either side of the node; adding 3 puts the left one on it and
        // the right one 6 past it, so both divide to the same index. At Zoom 71 and Margin 30, 169
        // and 175 both give 2.
        const int n = (x1 + 3 - Margin) / Zoom;
        Edit3 = n == 0 ? QStringLiteral("START") : n == ColCount - 1 ? QStringLiteral("END") : QString::number(n);
    }
    if (y1 == y2) {
        // Rows are counted from the bottom: of 8 rows the lowest gives 8 - (7 + 1) = 0 and reads
        // START, the top one gives 7 and reads END.
        const int n = RowCount - ((y1 + 3 - Margin) / Zoom + 1);
        Edit4 = n == 0 ? QStringLiteral("START") : n == RowCount - 1 ? QStringLiteral("END") : QString::number(n);
    }
}

// Paints two parallel strokes that stop 4 pixels short of the nodes, leaving the squares there to
// DrawGridCorner. The deleted colour wins over the hover colour, so PointerMove needs an extra
// step to highlight a deleted segment.
void GridEditor::DrawGridLine(Canvas& canvas, int32_t i) {
    const GridLine& g = Lines.Line.Get(i);
    canvas.SetPenColour(g.DELETED ? kGridDeletedColour : i == HoverLine ? kGridHoverColour : g.COLOR);
    const QPoint a = NodePixel(g.STARTPOINTX, g.STARTPOINTY);
    const QPoint b = NodePixel(g.ENDPOINTX, g.ENDPOINTY);
    if (a.x() == b.x()) {
        DrawStroke(canvas, a.x() - 3, a.y() + 4, b.x() - 3, b.y() - 4);
        DrawStroke(canvas, a.x() + 3, a.y() + 4, b.x() + 3, b.y() - 4);
    } else if (a.y() == b.y()) {
        DrawStroke(canvas, a.x() + 4, a.y() + 3, b.x() - 4, b.y() + 3);
        DrawStroke(canvas, a.x() + 4, a.y() - 3, b.x() - 4, b.y() - 3);
    }
}

void GridEditor::DrawGridLines(Canvas& canvas) {
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenMode(PenMode::Copy);
    for (int32_t i = 0; i < Lines.NRLINES; ++i) DrawGridLine(canvas, i);
}

int GridEditor::LinkCount(const GridCorner& k) const {
    return (k.LINEJOS != -1) + (k.LINESUS != -1) + (k.LINEST != -1) + (k.LINEDR != -1);
}

// Draws the joint with the pen colour the caller has set. LAYER picks the shape: 0 lets the
// horizontal run through, 1 the vertical, and 2 to 5 are mitred corners. Two links in a straight
// line ignore LAYER.
void GridEditor::DrawGridCorner(Canvas& canvas, int32_t i) {
    const GridCorner& k = Corners.Corner.Get(i);
    const QPoint p = NodePixel(k.POINTX, k.POINTY);
    const int x = p.x(), y = p.y();
    canvas.SetBrushColour(kColourWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    // Wiped first, so that a joint of another kind drawn here before does not show through. A node
    // without links stays blank.
    canvas.FillRect(x - 3, y - 3, x + 4, y + 4);
    const int n = LinkCount(k);
    if (n == 0) return;
    const auto s = [&](int x1, int y1, int x2, int y2) { DrawStroke(canvas, x1, y1, x2, y2); };
    if (n == 2 && k.LINEJOS != -1 && k.LINESUS != -1) {
        s(x - 3, y - 3, x - 3, y + 3);
        s(x + 3, y - 3, x + 3, y + 3);
        return;
    }
    if (n == 2 && k.LINEST != -1 && k.LINEDR != -1) {
        s(x - 3, y - 3, x + 3, y - 3);
        s(x - 3, y + 3, x + 3, y + 3);
        return;
    }
    switch (k.LAYER) {
        case 0:
            s(x - 3, y - 3, x + 3, y - 3);
            s(x - 3, y + 3, x + 3, y + 3);
            // A side where no segment arrives is closed off.
            if (k.LINEDR == -1) s(x + 3, y + 3, x + 3, y - 3);
            if (k.LINEST == -1) s(x - 3, y - 3, x - 3, y + 3);
            break;
        case 1:
            s(x - 3, y - 3, x - 3, y + 3);
            s(x + 3, y - 3, x + 3, y + 3);
            if (k.LINESUS == -1) s(x - 3, y - 3, x + 3, y - 3);
            if (k.LINEJOS == -1) s(x - 3, y + 3, x + 3, y + 3);
            break;
        // A mitre closes the two outer sides and adds a diagonal from the corner between them.
        // Here the links go down and right, so left and top are closed; the next three cases
        // mirror this one.
        case 2:
            s(x - 3, y - 3, x - 3, y + 3);
            s(x - 3, y - 3, x + 3, y - 3);
            s(x - 3, y - 3, x + 3, y + 3);
            break;
        case 3:
            s(x + 3, y - 3, x + 3, y + 3);
            s(x + 3, y - 3, x - 3, y - 3);
            s(x + 3, y - 3, x - 3, y + 3);
            break;
        case 4:
            s(x - 3, y + 3, x - 3, y - 3);
            s(x - 3, y + 3, x + 3, y + 3);
            s(x - 3, y + 3, x + 3, y - 3);
            break;
        case 5:
            s(x + 3, y - 3, x + 3, y + 3);
            s(x + 3, y + 3, x - 3, y + 3);
            s(x + 3, y + 3, x - 3, y - 3);
            break;
        default:
            break;
    }
}

void GridEditor::DrawGridCorners(Canvas& canvas) {
    canvas.SetPenColour(kGridSegmentColour);
    for (int32_t i = 0; i < Corners.NRCORNERS; ++i) DrawGridCorner(canvas, i);
}

void GridEditor::Redraw(Canvas& canvas) {
    canvas.SetBrushColour(kColourWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    DrawGridLines(canvas);
    DrawGridCorners(canvas);
}

QImage GridEditor::Preview() {
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    Canvas canvas(img);
    // The drawing methods read scale, offset and highlight from the members and write the
    // readouts, so these are saved, swapped for the picture and put back.
    const int32_t zoom = Zoom, margin = Margin, hoverLine = HoverLine;
    const QString e3 = Edit3, e4 = Edit4;
    const int32_t m = std::max(RowCount, ColCount) - 1;
    // Fits the lattice into 90 pixels: 8 lines give 90 / 7 = 12 and span 84.
    Zoom = m >= 1 ? 90 / m : 90;
    Margin = 5;
    HoverLine = -1;
    DrawGridLines(canvas);
    DrawGridCorners(canvas);
    Zoom = zoom;
    Margin = margin;
    HoverLine = hoverLine;
    Edit3 = e3;
    Edit4 = e4;
    return img;
}

// ---------------------------------------------------------------------------
// Hover and clicks
// ---------------------------------------------------------------------------

void GridEditor::SetHoverLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // HoverOnDeleted is set here but not cleared; PointerMove does that beforehand.
    HoverLine = FindGridLine(x1, y1, x2, y2);
    if (HoverLine != -1 && Lines.Line.Get(HoverLine).DELETED) {
        HoverOnDeleted = true;
        DeletedUnderPointer = {x1, y1, x2, y2};
    }
}

// Xor drawing lets the same call both show and remove the circle. The two calls must use the same
// node, Zoom and Margin, or a ring stays behind. The pen is left in Copy mode with the segment
// colour, which the last corner drawn by PointerMove relies on.
void GridEditor::DrawHoverCircle(Canvas& canvas) const {
    const GridCorner& k = Corners.Corner.Get(HoverCorner);
    const QPoint p = NodePixel(k.POINTX, k.POINTY);
    const BrushStyle brush = canvas.GetBrushStyle();
    canvas.SetPenColour(kColourWhite);
    canvas.SetPenMode(PenMode::Xor);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Arc(p.x() - 10, p.y() - 10, p.x() + 10, p.y() + 10, p.x() + 10, p.y(), p.x() + 10, p.y());
    canvas.SetBrushStyle(brush);
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetPenColour(kGridSegmentColour);
}

void GridEditor::PointerMove(Canvas& canvas, int X, int Y) {
    if (Zoom <= 0) return;
    // Take the previous highlight down.
    if (HoverCorner != -1) DrawHoverCircle(canvas);
    if (HoverLine != -1) {
        const int32_t old = HoverLine;
        // Cleared before the repaint, or DrawGridLine would use the hover colour again.
        HoverLine = -1;
        DrawGridLine(canvas, old);
    }
    if (HoverCorner != -1) {
        canvas.SetPenColour(kGridSegmentColour);
        DrawGridCorner(canvas, HoverCorner);
    }
    HoverLine = HoverCorner = -1;
    HoverOnDeleted = false;

    // Finds the cell under the pointer: X = 175 with Margin 30 and Zoom 71 gives 145 / 71 = 2, so
    // the columns beside it are 3 and 4. Positions left of or above the lattice count as the first
    // cell.
    const int c0 = std::max(0, (X - Margin) / Zoom);
    const int r0 = std::max(0, (Y - Margin) / Zoom);
    const std::array<QPoint, 4> nodes{QPoint(c0 + 1, r0 + 1), QPoint(c0 + 2, r0 + 1), QPoint(c0 + 2, r0 + 2),
                                      QPoint(c0 + 1, r0 + 2)};
    bool nodeNear = false;
    for (const QPoint& n : nodes) {
        const QPoint p = NodePixel(n.x(), n.y());
        if (std::hypot(double(X - p.x()), double(Y - p.y())) <= 5.0) {
            // A near node ends the search even if the grid holds no corner there; the segments
            // beside it are not tried.
            nodeNear = true;
            HoverCorner = FindGridCorner(n.x(), n.y());
            break;
        }
    }
    if (!nodeNear) {
        // Verticals come before horizontals, and the first line within 5 pixels decides even when
        // its segment does not exist. For X = 175, column 3 at 172 is 3 pixels away and is taken.
        const auto nearV = [&](int v) { return std::abs(X - ((v - 1) * Zoom + Margin)) <= 5; };
        const auto nearH = [&](int h) { return std::abs(Y - ((h - 1) * Zoom + Margin)) <= 5; };
        if (nearV(c0 + 1))
            SetHoverLine(c0 + 1, r0 + 1, c0 + 1, r0 + 2);
        else if (nearV(c0 + 2))
            SetHoverLine(c0 + 2, r0 + 1, c0 + 2, r0 + 2);
        else if (nearH(r0 + 1))
            SetHoverLine(c0 + 1, r0 + 1, c0 + 2, r0 + 1);
        else if (nearH(r0 + 2))
            SetHoverLine(c0 + 1, r0 + 2, c0 + 2, r0 + 2);
    }

    // Show the new highlight.
    if (HoverCorner != -1) DrawHoverCircle(canvas);
    if (HoverLine != -1) {
        DrawGridLine(canvas, HoverLine);
        if (HoverOnDeleted) {
            // A deleted segment under the pointer shows black.
            const int32_t saved = Lines.Line.Get(HoverLine).COLOR;
            // Flag, colour and HoverLine are changed for one DrawGridLine call and then restored,
            // so the stored grid ends up as it was.
            Lines.Line[HoverLine].COLOR = 0;
            const bool deleted = Lines.Line.Get(HoverLine).DELETED;
            Lines.Line[HoverLine].DELETED = 0;
            const int32_t hover = HoverLine;
            HoverLine = -1;
            DrawGridLine(canvas, hover);
            HoverLine = hover;
            Lines.Line[HoverLine].DELETED = deleted;
            Lines.Line[HoverLine].COLOR = saved;
        }
        canvas.SetPenColour(kGridSegmentColour);
    }
    if (HoverCorner != -1) DrawGridCorner(canvas, HoverCorner);
}

// Where three or four segments meet, a click swaps LAYER between 0 and 1. An L passes through its
// mitre as well: with links down and right it goes 0, 2, 1 and back to 0. Line ends and straight
// runs are left alone.
void GridEditor::CycleJointKind(int32_t corner) {
    if (corner < 0 || corner >= Corners.NRCORNERS) return;
    GridCorner& k = Corners.Corner[corner];
    if (LinkCount(k) >= 3) {
        if (k.LAYER == 0)
            k.LAYER = 1;
        else if (k.LAYER == 1)
            k.LAYER = 0;
        return;
    }
    const std::array<std::pair<bool, int32_t>, 4> ells{
        std::pair{k.LINEJOS != -1 && k.LINEDR != -1, 2}, std::pair{k.LINEJOS != -1 && k.LINEST != -1, 3},
        std::pair{k.LINESUS != -1 && k.LINEDR != -1, 4}, std::pair{k.LINESUS != -1 && k.LINEST != -1, 5}};
    for (const auto& [is, mitre] : ells) {
        if (!is) continue;
        if (k.LAYER == 0)
            k.LAYER = mitre;
        else if (k.LAYER == mitre)
            k.LAYER = 1;
        else if (k.LAYER == 1)
            k.LAYER = 0;
        return;
    }
}

bool GridEditor::Click() {
    if (HoverCorner != -1) {
        // No full redraw is asked for, as the next PointerMove paints this corner again with its
        // new joint.
        CycleJointKind(HoverCorner);
        return false;
    }
    // HoverLine is set as well over a deleted segment, so restoring has to be tested before
    // deleting.
    if (HoverOnDeleted) {
        const auto& d = DeletedUnderPointer;
        const int32_t i = FindGridLine(d[0], d[1], d[2], d[3]);
        if (i != -1) {
            Lines.Line[i].DELETED = 0;
            RelinkGridLine(i);
        }
        HoverOnDeleted = false;
        return true;
    }
    if (HoverLine != -1) {
        Lines.Line[HoverLine].DELETED = 1;
        UnlinkGridLine(HoverLine);
        return true;
    }
    return false;
}

void GridEditor::UnlinkGridLine(int32_t i) {
    for (int32_t n = 0; n < Corners.NRCORNERS; ++n) {
        GridCorner& k = Corners.Corner[n];
        for (int32_t* link : {&k.LINEJOS, &k.LINESUS, &k.LINEST, &k.LINEDR})
            if (*link == i) *link = -1;
        // A node left with one link takes the direction of that link, which also ends a mitre that
        // has lost a side. Nodes with more links keep their LAYER.
        if (LinkCount(k) == 1) k.LAYER = (k.LINEST != -1 || k.LINEDR != -1) ? 0 : 1;
    }
}

void GridEditor::RelinkGridLine(int32_t i) {
    const GridLine& g = Lines.Line.Get(i);
    const bool horizontal = g.STARTPOINTY == g.ENDPOINTY;
    // Stored direction decides which end gets which link: for (2, 1) to (3, 1) the first corner
    // gets LINEDR and the second LINEST; stored the other way round, they swap.
    const bool forward = horizontal ? g.STARTPOINTX <= g.ENDPOINTX : g.STARTPOINTY <= g.ENDPOINTY;
    const int32_t a = FindGridCorner(g.STARTPOINTX, g.STARTPOINTY);
    const int32_t b = FindGridCorner(g.ENDPOINTX, g.ENDPOINTY);
    const auto link = [&](int32_t corner, bool toRightOrDown) {
        if (corner < 0) return;
        GridCorner& k = Corners.Corner[corner];
        if (horizontal)
            (toRightOrDown ? k.LINEDR : k.LINEST) = i;
        else
            (toRightOrDown ? k.LINEJOS : k.LINESUS) = i;
        // The joint starts again with the vertical running through, whatever it was before.
        k.LAYER = 1;
    };
    link(a, forward);
    link(b, !forward);
}

void GridEditor::DeleteSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t i = FindGridLine(x1, y1, x2, y2);
    if (i == -1) return;  // a segment the grid does not hold is left out
    Lines.Line[i].DELETED = 1;
    UnlinkGridLine(i);
}

void GridEditor::ClearVerticals() {
    for (int32_t r = 2; r <= RowCount; ++r)
        for (int32_t c = 1; c <= ColCount; ++c) DeleteSegment(c, r - 1, c, r);
}

void GridEditor::ClearHorizontals() {
    for (int32_t r = 1; r <= RowCount; ++r)
        for (int32_t c = 2; c <= ColCount; ++c) DeleteSegment(c - 1, r, c, r);
}

void GridEditor::ClearAll() {
    for (int32_t r = 1; r <= RowCount; ++r)
        for (int32_t c = 1; c <= ColCount; ++c) {
            // Each node takes the segment to its left and the one above it, so none is visited
            // twice.
            if (c >= 2) DeleteSegment(c - 1, r, c, r);
            if (r >= 2) DeleteSegment(c, r - 1, c, r);
        }
}

void GridEditor::Perimeter() {
    // Removes the inner lines and keeps the frame: a 3 x 3 lattice loses the two segments of row 2
    // and the two of column 2, leaving 8 of 12.
    for (int32_t r = 2; r <= RowCount - 1; ++r)
        for (int32_t c = 1; c <= ColCount - 1; ++c) DeleteSegment(c, r, c + 1, r);
    for (int32_t r = 1; r <= RowCount - 1; ++r)
        for (int32_t c = 2; c <= ColCount - 1; ++c) DeleteSegment(c, r, c, r + 1);
}

// ---------------------------------------------------------------------------
// Zoom
// ---------------------------------------------------------------------------

int32_t GridEditor::FittingZoom() const {
    // 8 lines give 500 / 7 = 71. The test also covers an emptied grid, where m is -1.
    const int32_t m = std::max(RowCount, ColCount) - 1;
    return m >= 1 ? 500 / m : 500;
}

QSize GridEditor::ZoomInSize(QSize canvas) const {
    // Grows each side by two elevenths: 556 becomes 556 + 101 = 657.
    return QSize(canvas.width() + canvas.width() * 2 / 11, canvas.height() + canvas.height() * 2 / 11);
}

// Adds a rounded sixth: 71 gives 71 + 11 + 1 = 83, as the remainder 5 rounds up.
void GridEditor::ZoomInStep() { Zoom = Zoom + Zoom / 6 + (Zoom % 6 >= 3 ? 1 : 0); }

QSize GridEditor::ZoomOutSize(QSize canvas, QSize inner) {
    if (canvas.width() <= kGridCanvasSize && canvas.height() <= kGridCanvasSize) return QSize();
    // Undoes ZoomInSize up to rounding: 657 gives 555. A result smaller than the scroll box in
    // both directions is raised to the box size less 4.
    QSize s(canvas.width() * 11 / 13, canvas.height() * 11 / 13);
    if (s.width() < inner.width() - 4 && s.height() < inner.height() - 4)
        s = QSize(inner.width() - 4, inner.height() - 4);
    return s;
}

// Takes six sevenths, rounded: 83 gives 498 / 7 = 71, the value before the step in. There is no
// lower limit here; the empty size from ZoomOutSize tells the caller to stop.
void GridEditor::ZoomOutStep() { Zoom = (6 * Zoom) / 7 + ((6 * Zoom) % 7 >= 4 ? 1 : 0); }

}  // namespace kesto
