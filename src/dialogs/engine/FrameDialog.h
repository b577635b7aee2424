#pragma once
// The frame dialog without its window: which profile-list entries its edits
// stand for, the candidates it offers, the inner-line choosers, the copy of
// the lists it takes when shown (Cancel puts it back) and what Save writes
// into the position.
//
// The dialog edits the position's own row and column profile lists, or those
// of the curtain-wall layer being edited; either way the entries are counted
// with the position's own NRROWS and NRCOLS.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "model/Structures.h"

namespace kesto {

class MessageSink;

// The profile edits of the dialog.
enum class FrameEdit { Up, Down, Left, Right, InnerRow, InnerColumn };

// The lists being edited: the position's own (currentLayer -1) or the layer's.
struct FrameLists {
    ProfList* Columns = nullptr;
    ProfList* Rows = nullptr;
};
FrameLists FrameListsOf(WDPosition& p, int32_t currentLayer);

// The list entry a frame edit stands for (Up/Down in the rows list, Left/Right
// in the columns list; left and right swap in the mirrored view, viewSide 0);
// -1 when that list has no entry.
int32_t FrameEntry(FrameEdit edit, int32_t nrRows, int32_t nrCols, uint8_t viewSide);

// The rows entry of item k of the inner-row chooser (items count the inner
// lines from the bottom), and the columns entry of item k of the inner-column
// chooser (from the side drawn on the left). -1 for item 0 and for an item
// that is not an inner line.
int32_t InnerRowEntry(int32_t k, int32_t nrRows);
int32_t InnerColumnEntry(int32_t k, int32_t nrCols, uint8_t viewSide);

// The items of the two choosers: `first`, then `word` + " " + i for every
// inner line i = 1 .. count - 2.
QStringList InnerLineItems(const QString& first, const QString& word, int32_t count);

// The role codes (Series_Profiles.TypeCode) whose profiles an edit offers, in order.
QStringList FrameCandidateRoles(FrameEdit edit, bool curtainWall, bool layerCurrent);

// The codes and colours of the edited lists when the dialog was shown.
struct FrameSnapshot {
    bool Taken = false;
    QStringList ColumnCodes, ColumnColors, RowCodes, RowColors;

    // Nothing is taken from a grid without row lines.
    static FrameSnapshot Take(const FrameLists& lists, int32_t nrRows, int32_t nrCols);
    // Puts the codes and colours back (nothing when none were taken).
    void Restore(const FrameLists& lists) const;
};

// What the dialog's edits hold when Save is pressed. PartWidth is as the
// dialog shows it (mirrored when the view is).
struct FrameInput {
    QString Width, Height, PartWidth, PartHeight;
    QString Up, Down, Left, Right;
};

// A size typed as a whole number of millimetres above 0; false for anything
// else (a fraction, a sign, letters, 0).
bool ParseWholeSize(const QString& text, float& size);

// The part widths as the dialog shows them: reversed in the mirrored view.
QString ShownPartWidth(const WDPosition& p);

struct FrameResult {
    // With the main grid current: the columns and rows whose size was typed
    // (the others share what is left), as the new part texts give them.
    std::array<uint8_t, kMaxProfilesPerAxis> FixedColumn{};
    std::array<uint8_t, kMaxProfilesPerAxis> FixedRow{};
    bool MainGrid = false;
};

// Save: the outer size (a size that is no whole number keeps the old one),
// the part sizes, and the four frame lines (each keeping the colour it had
// when the dialog was shown; nothing is written to a list without entries or
// when no copy was taken). With the main grid current the spans are shared
// again, empty outer profiles filled, the fastening parts made equal shares of
// a changed height, and the surfaces found again.
FrameResult ApplyFrame(WDPosition& p, int32_t currentLayer, const FrameInput& in, const FrameSnapshot& saved,
                       MessageSink* messages = nullptr);

// The help text of a position dialog's edit (the frame's measures, the general
// data's boxes), relative to the program folder.
QString PositionDialogHelpFile(const QString& editName);

}  // namespace kesto
