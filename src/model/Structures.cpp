/*
 * Packs a surface's owners and a position's field counts into single integers and reads them back,
 * and looks after the records of a position: adding material lines, resetting, measuring memory
 * and building a regular grid. Each packing has a matching reader, so the two must change
 * together. Counts are kept apart from the record arrays, so code that empties or fills a list has
 * to set both. Corners and segments of a grid refer to each other by index, using the numbering
 * functions of the header.
 */
#include "model/Structures.h"

#include "app/engine/Messages.h"

#include "platform/MessageSink.h"

namespace kesto {

// --- SurfaceCode: a*900 + b*30 + c, integer division truncating towards zero ---

int32_t SurfaceCodeA(int32_t code) { return (code + 931) / 900 - 1; }
// Adding 31 shifts b and c from -1..28 to 0..29, so the division never sees a negative number for
// a valid code. Owners 0, 10, -1 pack to 299: a = 1230 / 900 - 1 = 0, b = 330 / 30 - 1 = 10, c =
// 299 - 300 = -1.
int32_t SurfaceCodeB(int32_t code) {
    const int32_t a = SurfaceCodeA(code);
    return (code - 900 * a + 31) / 30 - 1;
}
int32_t SurfaceCodeC(int32_t code) {
    const int32_t a = SurfaceCodeA(code);
    const int32_t b = SurfaceCodeB(code);
    return code - 900 * a - 30 * b;
}
// Returns a new code with only a replaced; the range of a is not checked.
int32_t SetSurfaceCodeA(int32_t code, int32_t a) {
    return 900 * a + 30 * SurfaceCodeB(code) + SurfaceCodeC(code);
}
int32_t SetSurfaceCodeB(int32_t code, int32_t b) {
    return 900 * SurfaceCodeA(code) + 30 * b + SurfaceCodeC(code);
}

// An owner of 29 spills into the next place: -1, -1, 29 packs to -901, which reads back as -1, 0,
// -1.
int32_t MySurface::SurfaceCode() const { return Owner[0] * 900 + Owner[1] * 30 + Owner[2]; }

// kNoOwnerCode (-931) sets all three owners to -1.
void MySurface::SetSurfaceCode(int32_t code) {
    Owner[0] = SurfaceCodeA(code);
    Owner[1] = SurfaceCodeB(code);
    Owner[2] = SurfaceCodeC(code);
}

// --- field counts ---

void MyFields::SetFieldCount(int level, int32_t n) {
    // Clamping to 0..10 keeps a level's slots from running into those of the next level, and keeps
    // each count a valid base-11 digit for PackNrFields. A level outside 0..2 changes nothing.
    if (n < 0) n = 0;
    if (n > kFieldsPerLevel) n = kFieldsPerLevel;
    if (level == 0) FieldCount0 = n;
    else if (level == 1) FieldCount1 = n;
    else if (level == 2) FieldCount2 = n;
}

int32_t MyFields::NrFields() const { return PackNrFields(FieldCount0, FieldCount1, FieldCount2); }

int32_t PackNrFields(int32_t c0, int32_t c1, int32_t c2) {
    if (c0 < 10 && c1 < 10 && c2 < 10) return c2 * 100 + c1 * 10 + c0;
    // The sign tells the reader which form was used. Counts 10, 2, 0 give -(1 + 10 + 22) = -33;
    // UnpackNrFields turns that into v = 32, then 32 % 11 = 10 and 32 / 11 = 2.
    return -(1 + c0 + 11 * c1 + 121 * c2);
}

bool UnpackNrFields(int32_t packed, int32_t& c0, int32_t& c1, int32_t& c2) {
    c0 = c1 = c2 = 0;
    if (packed >= 0) {
        if (packed > 999) return false;
        c0 = packed % 10;
        c1 = packed / 10 % 10;
        c2 = packed / 100;
        return true;
    }
    // The lowest code is -1331, for three counts of ten. Testing this before the negation below
    // also keeps INT32_MIN from overflowing.
    if (packed < -(1 + 10 + 11 * 10 + 121 * 10)) return false;
    const int32_t v = -packed - 1;
    const int32_t a = v % 11, b = v / 11 % 11, c = v / 121;
    if (c > 10) return false;
    c0 = a;
    c1 = b;
    c2 = c;
    return true;
}

// --- material list ---

MyNewLine* MyNewLines::Append() {
    if (Count < 0) Count = 0;
    if (Count >= limit_) {
        // One message per calculation: the flag stays set until Clear, while every further call
        // still returns nullptr, so callers must test the result.
        if (!fullReported_) {
            fullReported_ = true;
            (reportTo_ ? *reportTo_ : DialogsSink())
                .Message(GetMessageOr(kMsgMaterialListFull,
                                      QStringLiteral("The material list is full: a position cannot have more than %1 "
                                                     "material lines. The list is incomplete."))
                             .arg(limit_),
                         MsgIcon::Error);
        }
        return nullptr;
    }
    // A record beyond the allocated ones is made fresh by the list itself;
    // only one left from an earlier calculation needs clearing.
    const bool stale = Count < Line.Allocated();
    // Indexing can extend the allocated records, so the staleness test has to come before this
    // access. Clear only zeroes the count, which is why old records can still be here.
    MyNewLine& l = Line[Count];
    if (stale) l = MyNewLine();
    ++Count;
    return &l;
}

// --- node matrix ---

void NodeGrid::Resize(int cols, int rows) {
    // A negative size would become a huge number in the conversion to size_t below.
    if (cols < 0) cols = 0;
    if (rows < 0) rows = 0;
    cols_ = cols;
    rows_ = rows;
    // Every node is replaced by a default corner, with all four links -1; nothing of the former
    // grid survives a resize.
    nodes_.assign(size_t(cols) * size_t(rows), GridCorner());
}

// --- position ---

WDPosition::WDPosition() { Reset(); }

WDPosition::~WDPosition() = default;

// The copy is memberwise, so Materials in the copy reports to the same sink, which the list does
// not own.
WDPosition::WDPosition(const WDPosition&) = default;

WDPosition& WDPosition::operator=(const WDPosition&) = default;

// The constructor runs this after the member initialisers, so defaults such as 1000 x 1000, one
// piece and margin 100 have to be changed both here and in the class.
void WDPosition::Reset() {
    POS_NR = -1;
    Lines.NRLINES = 0;
    Corners.NRCORNERS = 0;
    Fields.FieldCount0 = Fields.FieldCount1 = Fields.FieldCount2 = 0;
    RowProfiles.Count = 0;
    ColumnProfiles.Count = 0;
    PartWidth.clear();
    PartHeight.clear();
    PartDimPrinderi.clear();
    PartRostDil.clear();
    PartPrindMont.clear();
    POS_NAME.clear();
    POS_SURF.clear();
    POS_SERIES.clear();
    POS_DESIGN.clear();
    POS_Pv.clear();
    POS_L.clear();
    Width = Height = 1000.0f;
    POS_PIECES = 1;
    // Besides the count, this allows the "list is full" message again and drops the sink of the
    // last calculation.
    Materials.Clear();
    Surfaces.Count = 0;
    Margin = 100;
    OldPosNr = -1;
    POS_t_manufactura = POS_t_montaj = POS_t_op_sup = 0;
    // A new position starts small again: the records beyond the cleared
    // counts are stale, so their memory goes back.
    Lines.Line.Release();
    Corners.Corner.Release();
    Fields.Field.Release();
    Materials.Line.Release();
    Surfaces.Surface.Release();
    RowProfiles.Prof_nr.Release();
    RowProfiles.Color.Release();
    ColumnProfiles.Prof_nr.Release();
    ColumnProfiles.Color.Release();
}

static size_t LinesBytes(const GridLines& l) { return l.Line.HeapBytes(); }
static size_t CornersBytes(const GridCorners& c) { return c.Corner.HeapBytes(); }
static size_t ProfBytes(const ProfList& p) { return p.Prof_nr.HeapBytes() + p.Color.HeapBytes(); }

size_t WDPosition::HeapBytes() const {
    // The object itself is included, so for the lists and layers embedded in it only the heap
    // memory behind them is added.
    size_t n = sizeof(WDPosition);
    n += LinesBytes(Lines) + CornersBytes(Corners);
    n += Fields.Field.HeapBytes() + Materials.Line.HeapBytes() + Surfaces.Surface.HeapBytes();
    n += ProfBytes(RowProfiles) + ProfBytes(ColumnProfiles);
    for (const Layer& l : Layers)
        n += LinesBytes(l.Lines) + CornersBytes(l.Corners) + ProfBytes(l.RowProfiles) + ProfBytes(l.ColumnProfiles);
    n += NodeMatrix.HeapBytes() + NodeList.capacity() * sizeof(int32_t);
    n += NestedPositions.capacity() * sizeof(pSinS);
    for (const pSinS& p : NestedPositions) {
        n += p.PartRecords.HeapBytes();
        // Goes by the allocated records rather than the counts, since stale records still hold
        // memory.
        for (int i = 0; i < p.PartRecords.Allocated(); ++i) {
            const SinS& s = p.PartRecords.Get(i);
            n += s.SinSurface.HeapBytes();
            for (int j = 0; j < s.SinSurface.Allocated(); ++j) n += s.SinSurface.Get(j).PartTexts.HeapBytes();
        }
    }
    return n;
}

bool BuildRegularGrid(int32_t rows, int32_t cols, GridLines& lines, GridCorners& corners) {
    if (rows < 1 || cols < 1 || rows > kMaxProfilesPerAxis || cols > kMaxProfilesPerAxis) return false;
    // A grid of 3 rows and 4 columns has 3 * 3 + 2 * 4 = 17 segments and 12 corners. Segments
    // usually reach the limit first: 63 x 63 needs 7812 and fits, 64 x 64 needs 8064 and does not.
    const int64_t nLines = int64_t(rows) * (cols - 1) + int64_t(rows - 1) * cols;
    const int64_t nCorners = int64_t(rows) * cols;
    // The stored formats keep one spare record after the last one in use.
    if (nLines >= kMaxGridLines || nCorners >= kMaxGridCorners) return false;
    // Released only after all checks have passed, so a refused size leaves the caller's grid as it
    // was.
    lines.Line.Release();
    corners.Corner.Release();
    for (int32_t t = 0; t < rows; ++t)
        for (int32_t c = 0; c < cols; ++c) {
            GridCorner& k = corners.Corner[CornerId(t, c, cols)];
            k = GridCorner();
            k.POINTX = c + 1;
            k.POINTY = t + 1;
            k.LAYER = 1;
            // With 3 rows and 4 columns, the corner at t = 1, c = 2 has id 6 and links left to 4,
            // right to 5, up to 11 and down to 15. The segments made below name the same corner as
            // their end, so both sides must use the same numbering.
            k.LINEST = c > 0 ? HorizontalSegmentId(t, c - 1, cols) : -1;
            k.LINEDR = c < cols - 1 ? HorizontalSegmentId(t, c, cols) : -1;
            k.LINESUS = t > 0 ? VerticalSegmentId(c, t - 1, cols, rows) : -1;
            k.LINEJOS = t < rows - 1 ? VerticalSegmentId(c, t, cols, rows) : -1;
        }
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t s = 0; s + 1 < cols; ++s) {
            GridLine& g = lines.Line[HorizontalSegmentId(r, s, cols)];
            g = GridLine();
            // Points are 1-based grid positions, while CORNER1 and CORNER2 hold 0-based corner
            // ids.
            g.STARTPOINTX = s + 1;
            g.STARTPOINTY = r + 1;
            g.ENDPOINTX = s + 2;
            g.ENDPOINTY = r + 1;
            g.LAYER1 = g.LAYER2 = 0;
            g.CORNER1 = CornerId(r, s, cols);
            g.CORNER2 = CornerId(r, s + 1, cols);
            g.COLOR = 0xFF0000;
        }
    for (int32_t c = 0; c < cols; ++c)
        for (int32_t s = 0; s + 1 < rows; ++s) {
            // Vertical ids follow the last horizontal one, 9 to 16 in the 3 by 4 grid, so the
            // records fill 0 .. nLines - 1 without gaps.
            GridLine& g = lines.Line[VerticalSegmentId(c, s, cols, rows)];
            g = GridLine();
            g.STARTPOINTX = c + 1;
            g.STARTPOINTY = s + 1;
            g.ENDPOINTX = c + 1;
            g.ENDPOINTY = s + 2;
            g.LAYER1 = g.LAYER2 = 1;
            g.CORNER1 = CornerId(s, c, cols);
            g.CORNER2 = CornerId(s + 1, c, cols);
            g.COLOR = 0xFF0000;
        }
    // The narrowing loses nothing, as both counts were checked to be below 8000. A 1 x 1 grid ends
    // with no segments and one corner.
    lines.NRLINES = int32_t(nLines);
    corners.NRCORNERS = int32_t(nCorners);
    return true;
}

}  // namespace kesto
