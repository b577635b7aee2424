#pragma once
// Saving and deleting the position open in the designer, without the window.
//
// A save runs in three calls so that the window can ask about a name clash
// between them, with everything checked before the question:
//
//     if (!PrepareSave(position, state, messages, texts)) return false;   // checks, part sizes
//     const int32_t clash = FindNameClash(position, state, projects);    // -1: none
//     bool replace = clash < 0 || AskTheUser(NameClashQuestion(...));
//     SaveResult r = StorePosition(position, state, projects, location, clash, replace, messages);
//
// The window then lists the children of r.PosNr, writes the picture of a
// predefined structure and remembers r.PosNr for the positions list.

#include <QString>
#include <array>
#include <cstdint>

#include "model/Structures.h"

namespace kesto {

class Database;
class MessageSink;

// The caption of the question before a position is deleted ("Delete position").
inline constexpr int32_t kMsgDeletePositionCaption = 5401;
// The caption of the question before a position of the same name is replaced
// ("Confirmation").
inline constexpr int32_t kMsgNameClashCaption = 65;
// A save that failed: "The position "%1" was not saved: %2", %2 the cause,
// which may be one of those below: an old position file that could not be
// removed (%1 the file, %2 why), a position file that could not be read
// (kMsgPositionFileNotRead, model/KeptFiles.h), a nested position that could
// not be read or copied (%1 its name, %2 why), the nested positions not
// listed (%1 why), or no reason.
inline constexpr int32_t kMsgPositionNotSaved = 6148;
inline constexpr int32_t kMsgOldPositionFileNotRemoved = 6149;
inline constexpr int32_t kMsgNestedPositionNotRead = 6151;
inline constexpr int32_t kMsgNestedPositionNotCopied = 6152;
inline constexpr int32_t kMsgNestedPositionsNotListed = 6153;
inline constexpr int32_t kMsgNoReasonGiven = 6154;
// The cause "the old position file "PATH" could not be removed: why".
QString OldPositionFileNotRemoved(const QString& path);
// A copy that did not land, and its causes (each after a colon: no capital,
// no full stop): the position a copy was to replace not deleted (%1 its
// name, %2 why), a position not read (%1 its name, %2 why), the project not
// copied (%1 the source, %2 why), a position of it not copied (%1 its name,
// %2 why: kMsgProjectPositionNotCopied in app/engine/Messages.h, which the
// project exchange tells too) and a nested one (%1 its name, %2 its holder's,
// %3 why).
inline constexpr int32_t kMsgReplacedPositionNotDeleted = 6160;
inline constexpr int32_t kMsgPositionNotRead = 6161;
inline constexpr int32_t kMsgProjectNotCopied = 6162;
inline constexpr int32_t kMsgProjectNestedPositionNotCopied = 6164;

// What the designer keeps beside its position that a save or a rename reads
// and changes.
struct DesignerSaveState {
    // The number the position is stored under; -1 until it is saved.
    int32_t PosNrToOpen = -1;
    // The number of the position that holds this one; -1 for a top-level one.
    int32_t ParentPosNr = -1;
    // The number the position had before the general data gave it a new name;
    // -1 when it was not renamed since it was saved.
    int32_t OldPosNr = -1;
    // Columns (rows) whose size the user typed; the others share what is left.
    std::array<uint8_t, kMaxProfilesPerAxis> FixedColumn{};
    std::array<uint8_t, kMaxProfilesPerAxis> FixedRow{};
};

// The texts the checks show (message table texts in the user's language).
struct SaveTexts {
    QString EmptyName;  // the name is empty
};

// The part-size texts of the grid as the user fixed them: the fixed columns'
// widths left to right and the fixed rows' heights bottom-up, "/" between the
// entries, an empty entry for an automatic one ("/500/" for a fixed middle
// column of three, "//" when all three are automatic, empty for one column).
QString FixedPartWidthText(const WDPosition& p, const std::array<uint8_t, kMaxProfilesPerAxis>& fixed);
QString FixedPartHeightText(const WDPosition& p, const std::array<uint8_t, kMaxProfilesPerAxis>& fixed);

// The checks before storing, in order: every field's expanded set is found
// again; an empty name is refused (texts.EmptyName to `messages`); a position
// without a grid is refused silently; a profile missing from the catalog is
// refused (CheckProfiles tells which). Then a top-level position gets the
// part sizes written back. A position renamed back to the name it is stored
// under (in any letter case, with or without end blanks) becomes that stored
// position again, under its stored name (no copy is made of it).
// False when the position must not be saved; nothing is stored either way.
bool PrepareSave(WDPosition& p, DesignerSaveState& state, Database& projects, MessageSink& messages,
                 const SaveTexts& texts);

// The number of another position of the same project, at the same level,
// that has the name of a position about to be stored as a new one (in any
// letter case, with or without end blanks; the closest first, as ClosestName
// finds it); -1 when none (and always for a position that is stored already).
// `storedName`, when given, takes the name the other position is stored under.
// `unread`, when given, is set when the positions could not be read whole
// (-1 then says nothing; the reason is the connection's LastError).
int32_t FindNameClash(const WDPosition& p, const DesignerSaveState& state, Database& projects,
                      QString* storedName = nullptr, bool* unread = nullptr);

struct SaveResult {
    bool Saved = false;
    // The number the position is stored under (PosNrToOpen).
    int32_t PosNr = -1;
};

// Stores the position. `clash` is FindNameClash's answer and `replaceClash`
// the user's: with a clash and no replace nothing is stored (Saved false).
// With replace, the other position goes first (with its children, added
// materials and files). A renamed position is stored as a new one and takes
// the added materials and the nested positions of the old one along as
// copies; the old one stays. The nested positions' files are read under the
// name the old position is stored under and written under the new name.
// Every save lands with its files, its replace and its copies or not at all:
// when any step fails (the transaction not started, the commit, a copy, a
// position file or a nested position's that cannot be written or read, an
// old file of the other position that cannot be removed), nothing of the
// save is stored, the other position keeps its rows and files, and the files
// written for the save are gone. Then, and only then, one message goes to
// `messages`, naming the position and the cause; the steps tell nothing of
// their own.
SaveResult StorePosition(WDPosition& p, DesignerSaveState& state, Database& projects,
                         const PositionFileLocation& location, int32_t clash, bool replaceClash,
                         MessageSink& messages);

// The general data dialog gave the position the name it now has, in place of
// `nameBefore`: from now on it is a new position (POS_NR -1) whose next save
// copies the stored one's added materials and children; the part sizes are
// put back to those from before the dialog. A second rename before a save
// keeps the first stored number. False (nothing changed) when the name is
// the same. A stored position renamed only in letter case or end blanks is
// not renamed and keeps `nameBefore`; a position not stored under
// `nameBefore` (renamed since its save, or never saved) takes such a name as
// a new one, which may be another position's.
bool ApplyRename(WDPosition& p, DesignerSaveState& state, const QString& nameBefore,
                 const QString& partWidthBefore, const QString& partHeightBefore);
// The same; and a new name that differs only in letter case or end blanks
// from the name the position is stored under (read from `projects`) becomes
// that stored name.
bool ApplyRename(WDPosition& p, DesignerSaveState& state, Database& projects, const QString& nameBefore,
                 const QString& partWidthBefore, const QString& partHeightBefore);

// Deletes the stored position: its rows, its children, its added materials
// and their files (WDPosition::Delete). A position never saved deletes nothing.
bool DeletePosition(WDPosition& p, Database& projects, const PositionFileLocation& location);

}  // namespace kesto
