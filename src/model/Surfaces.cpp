// Surface detection: the corners of the main grid become the list of
// rectangular openings between profile lines, numbered in the order of their
// bottom-left corners (bottom row first, left to right); then the fields claim
// their surfaces level by level and the surfaces take their opening codes.

#include "model/Surfaces.h"

#include "app/engine/Messages.h"

#include "app/engine/CatalogCache.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

bool Linked(int32_t link) { return link != -1; }

// The corner id of matrix cell (c, r), r counted from the bottom.
int32_t CellId(const WDPosition& p, int c, int r) { return (p.NRROWS() - 1 - r) * p.NRCOLS() + c; }

// A dropped node keeps its slot, so the order of the ids still in NodeList, and with it the
// surface numbering, does not change.
void DropNode(WDPosition& p, int32_t id) {
    for (int i = 0; i < p.NodeCount; ++i)
        if (p.NodeList[size_t(i)] == id) p.NodeList[size_t(i)] = -1;
}

}  // namespace

// The first pass records the nodes and their missing directions, the second walks out in each of
// those directions. As the directions are taken before any link is written, extending one record
// does not change where a later one sets out; only settle can cancel it.
void ExtendLineEnds(WDPosition& p) {
    struct FreeEnd {
        int c, r;
        bool done;
        bool noUp, noDown, noLeft, noRight;
    };
    const int cols = p.NRCOLS(), rows = p.NRROWS();
    NodeGrid& m = p.NodeMatrix;
    std::vector<FreeEnd> ends;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const GridCorner& k = m.At(c, r);
            // A straight run (v = 2, h = 0), a T-joint, a crossing and a node without links all
            // fail the test below.
            const int v = int(Linked(k.LINEJOS)) + int(Linked(k.LINESUS));
            const int h = int(Linked(k.LINEST)) + int(Linked(k.LINEDR));
            if (v + h == 1 || (v == 1 && h == 1))
                ends.push_back({c, r, false, !Linked(k.LINESUS), !Linked(k.LINEJOS), !Linked(k.LINEST),
                                !Linked(k.LINEDR)});
        }
    // A walk that stops on a node settles that node: later records of it are not extended.
    auto settle = [&](size_t after, int c, int r) {
        for (size_t j = after + 1; j < ends.size(); ++j)
            if (ends[j].c == c && ends[j].r == r) ends[j].done = true;
    };
    for (size_t i = 0; i < ends.size(); ++i) {
        const FreeEnd e = ends[i];
        if (e.done) continue;
        if (e.noUp)
            for (int y = e.r + 1; y < rows; ++y) {
                // Both ends of each step are linked, since the later walks test the node they
                // stand on; Linked only compares with -1, so 1 will do as a mark. The stop test
                // leaves out the link back, which has just been set and would stop the walk at
                // once. If no line is met, the walk runs to the edge of the grid.
                m.At(e.c, y - 1).LINESUS = 1;
                GridCorner& k = m.At(e.c, y);
                k.LINEJOS = 1;
                if (Linked(k.LINEST) || Linked(k.LINEDR) || Linked(k.LINESUS)) {
                    settle(i, e.c, y);
                    break;
                }
            }
        if (e.noDown)
            for (int y = e.r - 1; y >= 0; --y) {
                m.At(e.c, y + 1).LINEJOS = 1;
                GridCorner& k = m.At(e.c, y);
                k.LINESUS = 1;
                if (Linked(k.LINEST) || Linked(k.LINEDR) || Linked(k.LINEJOS)) {
                    settle(i, e.c, y);
                    break;
                }
            }
        if (e.noRight)
            for (int x = e.c + 1; x < cols; ++x) {
                m.At(x - 1, e.r).LINEDR = 1;
                GridCorner& k = m.At(x, e.r);
                k.LINEST = 1;
                if (Linked(k.LINESUS) || Linked(k.LINEJOS) || Linked(k.LINEDR)) {
                    settle(i, x, e.r);
                    break;
                }
            }
        if (e.noLeft)
            for (int x = e.c - 1; x >= 0; --x) {
                m.At(x + 1, e.r).LINEST = 1;
                GridCorner& k = m.At(x, e.r);
                k.LINEDR = 1;
                if (Linked(k.LINESUS) || Linked(k.LINEJOS) || Linked(k.LINEST)) {
                    settle(i, x, e.r);
                    break;
                }
            }
    }
}

// Follows the bottom edge to the first line going up. That link is tested before the one to the
// right, so a node where the edge ends can still be the bottom-right corner.
int FindRightBound(const WDPosition& p, int c, int r) {
    const NodeGrid& m = p.NodeMatrix;
    if (!Linked(m.At(c, r).LINEDR)) return -1;
    for (int x = c + 1; x < p.NRCOLS(); ++x) {
        if (Linked(m.At(x, r).LINESUS)) return x;
        if (!Linked(m.At(x, r).LINEDR)) return -1;
    }
    return -1;
}

// Expects the right-hand column, so only a line leaving to the left counts as the top; one that
// only goes right belongs to the neighbour.
int FindTopBound(const WDPosition& p, int c, int r) {
    const NodeGrid& m = p.NodeMatrix;
    if (!Linked(m.At(c, r).LINESUS)) return -1;
    for (int y = r + 1; y < p.NRROWS(); ++y) {
        if (Linked(m.At(c, y).LINEST)) return y;
        if (!Linked(m.At(c, y).LINESUS)) return -1;
    }
    return -1;
}

// The first line going down must be at startColumn. With startColumn 0 and an upright hanging at
// column 2, a walk from column 4 stops at 2 and returns -1.
int CheckTopEdge(const WDPosition& p, int c, int r, int startColumn) {
    const NodeGrid& m = p.NodeMatrix;
    if (!Linked(m.At(c, r).LINEST)) return -1;
    for (int x = c - 1; x >= 0; --x) {
        if (Linked(m.At(x, r).LINEJOS)) return x == startColumn ? x : -1;
        if (!Linked(m.At(x, r).LINEST)) return -1;
    }
    return -1;
}

// Closes the circuit: a line leaving to the right above startRow would divide the area, so it
// gives -1.
int CheckLeftEdge(const WDPosition& p, int c, int r, int startRow) {
    const NodeGrid& m = p.NodeMatrix;
    if (!Linked(m.At(c, r).LINEJOS)) return -1;
    for (int y = r - 1; y >= 0; --y) {
        if (Linked(m.At(c, y).LINEDR)) return y == startRow ? y : -1;
        if (!Linked(m.At(c, y).LINEJOS)) return -1;
    }
    return -1;
}

int32_t NextFreeNode(const WDPosition& p) {
    for (int i = 0; i < p.NodeCount; ++i)
        if (p.NodeList[size_t(i)] != -1) return p.NodeList[size_t(i)];
    return -1;
}

// Column c1 and row r1 stay in use because their nodes can be the bottom-left corners of the
// surfaces to the right and above.
void MarkSurfaceNodes(WDPosition& p, int c0, int r0, int c1, int r1) {
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) DropNode(p, CellId(p, c, r));
}

// Traces right, up, left and back down from each node still in use; a closed trace is a candidate
// rectangle. Every pass drops at least the node it started from, which is what ends the loop.
void WDPosition::BuildSurfaces(MessageSink* messages) {
    const int cols = NRCOLS(), rows = NRROWS();
    Surfaces.Count = 0;
    if (cols > kMaxNodeAxis || rows > kMaxNodeAxis) {
        (messages ? *messages : DialogsSink())
            .Message(GetMessageOr(kMsgGridTooLargeForOpenings,
                                  QStringLiteral("The grid of the position \"%1\" has %2 x %3 lines; openings are "
                                                 "found only in grids of at most %4 lines each way."))
                         .arg(POS_NAME)
                         .arg(cols)
                         .arg(rows)
                         .arg(kMaxNodeAxis),
                     MsgIcon::Warning);
    }
    // An empty grid comes here without a message; the node data is cleared so that nothing from a
    // former run remains.
    if (cols <= 0 || rows <= 0 || cols > kMaxNodeAxis || rows > kMaxNodeAxis) {
        NodeCount = 0;
        NodeList.clear();
        NodeMatrix.Release();
    } else {
        NodeCount = rows * cols;
        NodeMatrix.Resize(cols, rows);
        NodeList.assign(size_t(NodeCount), -1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int32_t id = CellId(*this, c, r);
                // The matrix is a working copy: the extended links go into it, while Corners keeps
                // the real lines for the corner test below.
                NodeMatrix.At(c, r) = Corners.Corner.Get(id);
                // Slots run from the bottom row up, ids from the top row down. With 4 columns and
                // 3 rows, slot 0 holds id 8 and slot 11 holds id 3.
                NodeList[size_t(r * cols + c)] = id;
            }
        ExtendLineEnds(*this);
        for (int32_t s = NextFreeNode(*this); s != -1; s = NextFreeNode(*this)) {
            const int c0 = s % cols;
            // The inverse of CellId: with 4 columns and 3 rows, id 9 gives c0 = 1 and r0 = 3 - 1 -
            // 2 = 0.
            const int r0 = rows - 1 - s / cols;
            const int c1 = FindRightBound(*this, c0, r0);
            if (c1 < 0) {
                DropNode(*this, s);
                continue;
            }
            const int r1 = FindTopBound(*this, c1, r0);
            if (r1 < 0 || CheckTopEdge(*this, c1, r1, c0) != c0 || CheckLeftEdge(*this, c0, r1, r0) != r0) {
                DropNode(*this, s);
                continue;
            }
            // Done before the test on real lines, so a rectangle rejected there is not tried again
            // from its other nodes.
            MarkSurfaceNodes(*this, c0, r0, c1, r1);
            const int32_t tl = CellId(*this, c0, r1), tr = CellId(*this, c1, r1);
            const int32_t bl = CellId(*this, c0, r0), br = CellId(*this, c1, r0);
            // The rectangle must be bounded by real lines, not only by extended ones.
            const GridCorner& TL = Corners.Corner.Get(tl);
            const GridCorner& TR = Corners.Corner.Get(tr);
            const GridCorner& BL = Corners.Corner.Get(bl);
            const GridCorner& BR = Corners.Corner.Get(br);
            // One real link per corner along the rectangle's own sides is enough. A rejected
            // rectangle takes no number, since Count has not grown yet.
            if (!(Linked(TL.LINEDR) || Linked(TL.LINEJOS)) || !(Linked(TR.LINEST) || Linked(TR.LINEJOS)) ||
                !(Linked(BL.LINESUS) || Linked(BL.LINEDR)) || !(Linked(BR.LINEST) || Linked(BR.LINESUS)))
                continue;
            if (Surfaces.Count >= kMaxSurfaces) break;  // cannot happen within 70 x 70
            MySurface& sf = Surfaces.Surface[Surfaces.Count];
            sf = MySurface();
            sf.CornerTL = tl;
            sf.CornerTR = tr;
            sf.CornerBL = bl;
            sf.CornerBR = br;
            sf.Colour = 0xFFFFFF;
            sf.OpenCode = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
            ++Surfaces.Count;
        }
    }
    // Level 0 must come first, as its call resets the owners of all levels.
    for (int level = 0; level < kFieldLevels; ++level) AssignOpeningCodes(level);
}

// --- opening codes ---

namespace {

// Surface numbers start at 1, the array at 0. Nothing is checked here, so number and level must be
// valid on entry; a later claim replaces an earlier one.
void SetOwner(WDPosition& p, int surfaceNr, int32_t field, int level) {
    p.Surfaces.Surface[surfaceNr - 1].Owner[size_t(level)] = field;
}

// One item of a list: a surface number or a range a-b.
bool ParseNumberItem(WDPosition& p, int32_t field, const QString& item, int level) {
    const qsizetype dash = item.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        const int32_t a = SurfaceNumberFromText(p, item.left(dash));
        const int32_t b = SurfaceNumberFromText(p, item.mid(dash + 1));
        // Both ends are checked before the first claim. "3-5" claims 3, 4 and 5; "5-3" counts as
        // valid but claims nothing, as the loop does not run.
        if (a == 0 || b == 0) return false;
        for (int32_t n = a; n <= b; ++n) SetOwner(p, n, field, level);
        return true;
    }
    const int32_t n = SurfaceNumberFromText(p, item);
    if (n == 0) return false;
    SetOwner(p, n, field, level);
    return true;
}

// The catalog key has no leading "@" (a marker a field's set may carry); the
// "?? " text of an unknown set shows the number as the field holds it.
QString OpenCodeOfSet(const QString& setNr) {
    const int i = FindSet(setNr.startsWith(QLatin1Char('@')) ? QStringView(setNr).sliced(1) : QStringView(setNr));
    if (i < 0) return QStringLiteral("?? ") + setNr;
    return SetCache[size_t(i)].sets_opencode;
}

}  // namespace

bool ParseNumberList(WDPosition& p, int32_t field, const QString& text, int level) {
    if (level < 0 || level >= kFieldLevels) return false;
    // The items are applied from the left; the first that is not a valid
    // surface number or range ends the list. Walked in a loop, not by
    // recursion, so that a long list cannot exhaust the stack.
    QString rest = text;
    for (;;) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma < 0) return ParseNumberItem(p, field, rest, level);
        if (!ParseNumberItem(p, field, rest.left(comma), level)) return false;
        rest = rest.mid(comma + 1);
    }
}

// Owners are reset, then claimed by the fields' lists, then filled up with the default field; the
// codes are read only when the owners are final. Where two lists name the same surface, the field
// visited later keeps it.
void WDPosition::AssignOpeningCodes(int level) {
    if (level < 0 || level >= kFieldLevels) return;
    const size_t lv = size_t(level);
    for (int i = 0; i < Surfaces.Count; ++i) {
        MySurface& s = Surfaces.Surface[i];
        if (level == 0) s.Owner = {-1, -1, -1};
        else s.Owner[lv] = -1;
    }
    const QString digit = QString::number(level);
    int32_t defaultField = -1;
    for (int group = 0; group < kFieldLevels; ++group)
        for (int k = 0; k < Fields.FieldCount(group); ++k) {
            const int32_t slot = MyFields::FirstSlot(group) + k;
            const MyField& f = Fields.Field.Get(slot);
            if (f.Layernr != digit) continue;
            if (f.Field_nr.isEmpty()) {
                // The first field of the level without a list becomes the default; further ones
                // are passed over.
                if (defaultField < 0) defaultField = slot;
            } else {
                // The result is not needed: surfaces claimed before a bad item stay with the
                // field.
                ParseNumberList(*this, slot, f.Field_nr, level);
            }
        }
    if (defaultField >= 0)
        for (int i = 0; i < Surfaces.Count; ++i) {
            MySurface& s = Surfaces.Surface[i];
            if (s.Owner[lv] == -1) s.Owner[lv] = defaultField;
        }
    for (int i = 0; i < Surfaces.Count; ++i) {
        MySurface& s = Surfaces.Surface[i];
        s.OpenCode[lv] = QStringLiteral(" ");
        const int32_t f = s.Owner[lv];
        if (f < 0) continue;
        QString text;
        // Neighbours with the same owner share one lookup: the surface before has its code
        // already, as the loop ascends. An empty code is looked up again.
        if (i > 0 && Surfaces.Surface.Get(i - 1).Owner[lv] == f) text = Surfaces.Surface.Get(i - 1).OpenCode[lv];
        if (text.isEmpty()) text = OpenCodeOfSet(Fields.Field.Get(f).Sets_nr);
        s.OpenCode[lv] = text;
    }
}

}  // namespace kesto
