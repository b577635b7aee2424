/*
 * Joins consecutive segments of a grid line into bars and appends each bar as one material line.
 * AppendGridBars walks the rows, then the columns, and at every corner either stretches the open
 * bar or lets the next segment start another. The position and layer functions feed it the main
 * grid or a layer's own lines, both with the position's column and row counts.
 * NormaliseOuterProfiles fills gaps in the profile lists, which decide whether a line gets bars at
 * all.
 */
#include "model/GridBars.h"

#include <vector>

#include "model/Structures.h"

namespace kesto {

namespace {

// A segment not in use (beyond the count) makes no bar, like a removed one.
bool Usable(const GridLines& lines, int32_t id) {
    // The count is tested as well as the flag, because Get() answers an unwritten index with a
    // default record.
    return id >= 0 && id < lines.NRLINES && !lines.Line.Get(id).DELETED;
}

// Starts a bar that covers segment s alone. EndSegment is exclusive, so a bar over segments 2, 3
// and 4 ends with StartSegment 2 and EndSegment 5. On -1 the caller has no open bar, and the next
// usable segment tries again.
int32_t NewBar(MyNewLines& out, const GridLine& g, int32_t s, int32_t kind, const ProfList& profiles, int line,
               int32_t gridLayer) {
    MyNewLine* b = out.Append();
    if (!b) return -1;
    b->Kind = kind;
    b->StartCorner = g.CORNER1;
    b->EndCorner = g.CORNER2;
    b->StartSegment = s;
    b->EndSegment = s + 1;
    b->Item = profiles.Prof_nr.Get(line);
    b->Colour = profiles.Color.Get(line);
    b->Quantity = 1;
    b->GridLayer = gridLayer;
    b->Level = 0;
    return out.Count - 1;
}

}  // namespace

void AppendGridBars(MyNewLines& out, const GridLines& lines, const GridCorners& corners,
                    const ProfList& rowProfiles, const ProfList& columnProfiles, int32_t nrCols, int32_t nrRows,
                    int32_t gridLayer) {
    // Horizontal lines: a joint kind 0 lets the bar run through the corner, and
    // so does kind 1 where no vertical line meets it.
    for (int32_t r = 0; r < nrRows; ++r) {
        int32_t open = -1;
        // A row of nrCols corners has nrCols - 1 segments: 4 columns give segments 0, 1 and 2. If
        // the joint before segment 1 lets the bar through and the one before segment 2 does not,
        // the bars are 0..2 and 2..3.
        for (int32_t s = 0; s + 1 < nrCols; ++s) {
            const int32_t id = HorizontalSegmentId(r, s, nrCols);
            const GridLine& g = lines.Line.Get(id);
            const bool usable = Usable(lines, id);
            if (open >= 0) {
                const GridCorner& k = corners.Corner.Get(g.CORNER1);
                if (usable && (k.LAYER == 0 || (k.LAYER == 1 && k.LINEJOS == -1 && k.LINESUS == -1))) {
                    MyNewLine& b = out.Line[open];
                    b.EndCorner = g.CORNER2;
                    b.EndSegment = s + 1;
                    continue;
                }
                // The segment that ends a bar is not skipped: it falls through and may start the
                // next bar itself.
                open = -1;
            }
            if (usable && !rowProfiles.Prof_nr.Get(r).isEmpty())
                open = NewBar(out, g, s, 1, rowProfiles, r, gridLayer);
        }
    }
    for (int32_t c = 0; c < nrCols; ++c) {
        int32_t open = -1;
        for (int32_t s = 0; s + 1 < nrRows; ++s) {
            const int32_t id = VerticalSegmentId(c, s, nrCols, nrRows);
            const GridLine& g = lines.Line.Get(id);
            const bool usable = Usable(lines, id);
            if (open >= 0) {
                const GridCorner& k = corners.Corner.Get(g.CORNER1);
                // The mirror of the row test: kind 1 lets the vertical bar run through, and kind 0
                // does so only where no horizontal line meets the corner.
                if (usable && (k.LAYER == 1 || (k.LAYER == 0 && k.LINEST == -1 && k.LINEDR == -1))) {
                    MyNewLine& b = out.Line[open];
                    b.EndCorner = g.CORNER2;
                    b.EndSegment = s + 1;
                    continue;
                }
                open = -1;
            }
            if (usable && !columnProfiles.Prof_nr.Get(c).isEmpty())
                open = NewBar(out, g, s, 0, columnProfiles, c, gridLayer);
        }
    }
}

void AppendPositionGridBars(MyNewLines& out, const WDPosition& p) {
    AppendGridBars(out, p.Lines, p.Corners, p.RowProfiles, p.ColumnProfiles, p.NRCOLS(), p.NRROWS(), -1);
    if (p.CurtainWall == 1)
        for (int layer = 0; layer < kMaxLayers; ++layer) AppendLayerBars(out, p, layer);
}

void AppendLayerBars(MyNewLines& out, const WDPosition& p, int layer) {
    if (layer < 0 || layer >= kMaxLayers) return;
    const Layer& l = p.Layers[size_t(layer)];
    if (!l.struct_defined) return;
    AppendGridBars(out, l.Lines, l.Corners, l.RowProfiles, l.ColumnProfiles, p.NRCOLS(), p.NRROWS(), layer);
}

// Clears Materials first, so lines added earlier are lost. For a curtain wall the defined layers
// are already included; AddLayerBars afterwards would append that layer a second time.
void WDPosition::AddGridBars() {
    Materials.Clear();
    AppendPositionGridBars(Materials, *this);
}

void WDPosition::NormaliseOuterProfiles() {
    struct Entry {
        ProfList* list;
        int index;
    };
    // Clears the colour of an entry without a profile, then copies profile and colour to the empty
    // entries if exactly one entry is filled. With two filled, even alike, the empty ones stay
    // empty.
    auto fill = [](const std::vector<Entry>& group, bool fillEmpty) {
        int count = 0;
        QString code, colour;
        for (const Entry& e : group) {
            if (e.index < 0 || e.index >= e.list->Count || e.index >= kMaxProfilesPerAxis) continue;
            if (e.list->Prof_nr.Get(e.index).isEmpty()) {
                if (!e.list->Color.Get(e.index).isEmpty()) e.list->Color[e.index].clear();
            } else {
                ++count;
                code = e.list->Prof_nr.Get(e.index);
                colour = e.list->Color.Get(e.index);
            }
        }
        if (count != 1 || !fillEmpty) return;
        for (const Entry& e : group) {
            if (e.index < 0 || e.index >= e.list->Count || e.index >= kMaxProfilesPerAxis) continue;
            if (e.list->Prof_nr.Get(e.index).isEmpty()) {
                e.list->Prof_nr[e.index] = code;
                e.list->Color[e.index] = colour;
            }
        }
    };
    const int rows = NRROWS(), cols = NRCOLS();
    // The four frame sides form one group. On a curtain wall they are not filled, though stray
    // colours are still cleared.
    fill({{&RowProfiles, 0}, {&RowProfiles, rows - 1}, {&ColumnProfiles, 0}, {&ColumnProfiles, cols - 1}},
         CurtainWall != 1);
    std::vector<Entry> inner;
    for (int c = 1; c <= cols - 2; ++c) inner.push_back({&ColumnProfiles, c});
    fill(inner, true);
    inner.clear();
    for (int r = 1; r <= rows - 2; ++r) inner.push_back({&RowProfiles, r});
    fill(inner, true);
}

void WDPosition::AddLayerBars(int layer) { AppendLayerBars(Materials, *this, layer); }

}  // namespace kesto
