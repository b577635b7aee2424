/*
 * Turns the frame dialog's edits into changes to a position's profile lists and sizes, with no
 * window code. FrameListsOf picks the lists to edit, the entry functions turn an edit or a chooser
 * item into an index, and FrameSnapshot holds the codes and colours from the moment of showing.
 * That copy serves both ways out: Restore puts it back, and ApplyFrame takes the colours of the
 * four frame lines from it, so Take has to run first. ApplyFrame writes sizes and lines, then, for
 * the main grid, works out spans, fastening parts and surfaces from them.
 */
#include "dialogs/engine/FrameDialog.h"

#include <QRegularExpression>
#include <algorithm>

#include "dialogs/engine/FrameParts.h"

namespace kesto {

namespace {

// Holds a count to the fixed length of the lists, so that a negative or oversized one cannot lead
// an index outside them.
int32_t Capacity(int32_t n) { return std::clamp<int32_t>(n, 0, kMaxProfilesPerAxis); }

// Writes `code` at `entry` of `list` with the colour the entry had when shown
// (a layer's lists keep no count of their own: the copy tells the entries).
void WriteFrameEntry(ProfList& list, int32_t entry, const QString& code, const QStringList& savedColors) {
    // The -1 of FrameEntry ends here, as does an entry the copy has no colour for: the list then
    // stays as it is.
    if (entry < 0 || entry >= kMaxProfilesPerAxis || entry >= savedColors.size()) return;
    list.Prof_nr[entry] = code;
    list.Color[entry] = savedColors[entry];
}

}  // namespace

FrameLists FrameListsOf(WDPosition& p, int32_t currentLayer) {
    if (currentLayer >= 0 && currentLayer < kMaxLayers) {
        Layer& l = p.Layers[size_t(currentLayer)];
        return {&l.ColumnProfiles, &l.RowProfiles};
    }
    return {&p.ColumnProfiles, &p.RowProfiles};
}

// With 4 column lines, Left is entry 0 in the plain view and entry 3 when viewSide is 0; Right is
// the other one.
int32_t FrameEntry(FrameEdit edit, int32_t nrRows, int32_t nrCols, uint8_t viewSide) {
    nrRows = Capacity(nrRows);
    nrCols = Capacity(nrCols);
    switch (edit) {
        case FrameEdit::Up:
            return nrRows > 0 ? 0 : -1;
        case FrameEdit::Down:
            return nrRows > 0 ? nrRows - 1 : -1;
        case FrameEdit::Left:
            return nrCols > 0 ? (viewSide != 0 ? 0 : nrCols - 1) : -1;
        case FrameEdit::Right:
            return nrCols > 0 ? (viewSide != 0 ? nrCols - 1 : 0) : -1;
        default:
            return -1;
    }
}

int32_t InnerRowEntry(int32_t k, int32_t nrRows) {
    nrRows = Capacity(nrRows);
    return k >= 1 && k <= nrRows - 2 ? nrRows - 1 - k : -1;
}

int32_t InnerColumnEntry(int32_t k, int32_t nrCols, uint8_t viewSide) {
    nrCols = Capacity(nrCols);
    if (k < 1 || k > nrCols - 2) return -1;
    return viewSide != 0 ? k : nrCols - 1 - k;
}

// The position of an item in this list is the k that InnerRowEntry and InnerColumnEntry expect;
// `first` sits at 0, which they answer with -1.
QStringList InnerLineItems(const QString& first, const QString& word, int32_t count) {
    QStringList items{first};
    for (int32_t i = 1; i <= Capacity(count) - 2; ++i) items << word + QLatin1Char(' ') + QString::number(i);
    return items;
}

QStringList FrameCandidateRoles(FrameEdit edit, bool curtainWall, bool layerCurrent) {
    const bool horizontal = edit == FrameEdit::Up || edit == FrameEdit::Down || edit == FrameEdit::InnerRow;
    if (!curtainWall)
        return {edit == FrameEdit::InnerRow || edit == FrameEdit::InnerColumn ? QStringLiteral("05")
                                                                                : QStringLiteral("01")};
    QStringList roles{horizontal ? QStringLiteral("04") : QStringLiteral("03")};
    if (layerCurrent) roles << QStringLiteral("09");
    return roles;
}

FrameSnapshot FrameSnapshot::Take(const FrameLists& lists, int32_t nrRows, int32_t nrCols) {
    FrameSnapshot s;
    // Taken stays false here, which makes both Restore and the line writing of ApplyFrame do
    // nothing.
    if (Capacity(nrRows) == 0 || !lists.Rows || !lists.Columns) return s;
    s.Taken = true;
    for (int32_t i = 0; i < Capacity(nrRows); ++i) {
        s.RowCodes << lists.Rows->Prof_nr[i];
        s.RowColors << lists.Rows->Color[i];
    }
    for (int32_t i = 0; i < Capacity(nrCols); ++i) {
        s.ColumnCodes << lists.Columns->Prof_nr[i];
        s.ColumnColors << lists.Columns->Color[i];
    }
    return s;
}

void FrameSnapshot::Restore(const FrameLists& lists) const {
    if (!Taken || !lists.Rows || !lists.Columns) return;
    // The length of the copy bounds the loop, not the position's present count.
    for (int32_t i = 0; i < RowCodes.size() && i < kMaxProfilesPerAxis; ++i) {
        lists.Rows->Prof_nr[i] = RowCodes[i];
        lists.Rows->Color[i] = RowColors[i];
    }
    for (int32_t i = 0; i < ColumnCodes.size() && i < kMaxProfilesPerAxis; ++i) {
        lists.Columns->Prof_nr[i] = ColumnCodes[i];
        lists.Columns->Color[i] = ColumnColors[i];
    }
}

bool ParseWholeSize(const QString& text, float& size) {
    // Nine digits at most keep the number within an int. Blanks around it and one leading plus
    // pass; on a refusal `size` is left untouched.
    static const QRegularExpression digits(QStringLiteral("^\\s*\\+?[0-9]{1,9}\\s*$"));
    if (!digits.match(text).hasMatch()) return false;
    const int v = text.trimmed().toInt();
    if (v <= 0) return false;
    size = float(v);
    return true;
}

QString ShownPartWidth(const WDPosition& p) {
    return p.ViewSide != 0 ? p.PartWidth : ReversePartList(p.PartWidth, p.NRCOLS());
}

FrameResult ApplyFrame(WDPosition& p, int32_t currentLayer, const FrameInput& in, const FrameSnapshot& saved,
                       MessageSink* messages) {
    FrameResult result;
    const float heightBefore = p.Height;
    float v = 0;
    if (ParseWholeSize(in.Width, v)) p.Width = v;
    if (ParseWholeSize(in.Height, v)) p.Height = v;
    // Undoes the reversal of ShownPartWidth: in a mirrored view with 4 column lines, "700//500" is
    // stored as "500//700".
    p.PartWidth = p.ViewSide != 0 ? in.PartWidth : ReversePartList(in.PartWidth, p.NRCOLS());
    p.PartHeight = in.PartHeight;

    // The frame lines; a grid without row or column lines has none to write.
    const FrameLists lists = FrameListsOf(p, currentLayer);
    if (saved.Taken) {
        const int32_t rows = p.NRROWS(), cols = p.NRCOLS();
        WriteFrameEntry(*lists.Rows, FrameEntry(FrameEdit::Up, rows, cols, p.ViewSide), in.Up, saved.RowColors);
        WriteFrameEntry(*lists.Rows, FrameEntry(FrameEdit::Down, rows, cols, p.ViewSide), in.Down, saved.RowColors);
        WriteFrameEntry(*lists.Columns, FrameEntry(FrameEdit::Left, rows, cols, p.ViewSide), in.Left,
                        saved.ColumnColors);
        WriteFrameEntry(*lists.Columns, FrameEntry(FrameEdit::Right, rows, cols, p.ViewSide), in.Right,
                        saved.ColumnColors);
    }

    // A layer has only its lines written; what follows concerns the position's own grid.
    if (currentLayer >= 0 && currentLayer < kMaxLayers) return result;
    result.MainGrid = true;
    p.ParsePartSizes();
    // Has to be read between ParsePartSizes and DistributeSpans: a span of 0 marks an automatic
    // part only until the sharing gives it a size.
    for (int32_t i = 0; i < Capacity(p.NRCOLS()); ++i) result.FixedColumn[size_t(i)] = p.ColumnWidths[size_t(i)] != 0.0;
    for (int32_t i = 0; i < Capacity(p.NRROWS()); ++i) result.FixedRow[size_t(i)] = p.RowHeights[size_t(i)] != 0.0;
    p.DistributeSpans();
    p.NormaliseOuterProfiles();
    // Only slashes means every part is empty: a LastPartIndex of 3 gives "///". This replaces the
    // old text, so it must come before ParsePartDimensions reads it.
    if (p.Height != heightBefore) p.PartDimPrinderi = QString(std::max(p.LastPartIndex, 0), QLatin1Char('/'));
    p.ParsePartDimensions();
    p.BuildSurfaces(messages);
    return result;
}

QString PositionDialogHelpFile(const QString& editName) {
    return QStringLiteral("help/F_WindowDoor-") + editName + QStringLiteral(".txt");
}

}  // namespace kesto
