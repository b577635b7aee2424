#pragma once
// The fields of one level of a position as the fields dialog edits them,
// without widgets: one row per field with its nine cells, the set property
// values of the row and the slot the field came from; which cells a row's set
// lets the user fill; the catalog values offered for a cell; the glass code
// and the glazing-bead candidates of a pane; the check of the rows before they
// are stored, and storing them into the field slots of the level.
//
// The designer's field tools (casement, glazing bead, glass of a surface) use
// the same glass code, bead depth and bead look-ups.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/engine/Messages.h"

namespace kesto {

class Database;
class MessageSink;
class WDPosition;

// The columns of the grid, left to right.
enum FieldColumn : int {
    kFieldSet = 0,
    kFieldCasement = 1,
    kFieldAdjoining = 2,
    kFieldGlass = 3,
    kFieldBead = 4,
    kFieldKickPlate = 5,
    kFieldMeetingRail = 6,
    kFieldPartWidth = 7,
    kFieldNumbers = 8,
};
inline constexpr int kFieldColumns = 9;
// The message whose text heads each column.
inline constexpr std::array<int, kFieldColumns> kFieldHeaderMessages{253, 93, 314, 254, 255, 96, 258, 256, 257};
// A level holds at most this many fields.
inline constexpr int kMaxFieldsPerLevel = 10;
// Told when an eleventh field is typed or stored.
inline constexpr int kTooManyFieldsMessage = 4002;
// Told at Save for a row with something typed into it but no set (%1 the
// row, from 1).
inline constexpr int kFieldRowWithoutSetMessage = kMsgFieldRowWithoutSet;
// Told at Save for a surface number typed that the position does not have
// (%1 the row, %2 the column, %3 the number or range, %4 the surface count),
// and for a part width that is no width (%1 the row, %2 the column, %3 the entry).
inline constexpr int kFieldNoSuchSurfaceMessage = kMsgFieldNoSuchSurface;
inline constexpr int kFieldNoSurfacesMessage = kMsgFieldNoSurfaces;
inline constexpr int kFieldPartWidthNotANumberMessage = kMsgFieldPartWidthNotANumber;
// Told at Save for a surface list with a comma that no number comes before
// (%1 the row, %2 the column, %3 the list), and for a meeting rail the
// catalog has no profile of (%1 the row, %2 the column, %3 the code).
inline constexpr int kFieldEmptySurfaceItemMessage = kMsgFieldEmptySurfaceItem;
inline constexpr int kFieldUnknownProfileMessage = kMsgFieldUnknownProfile;
// The text of message `id` for the fields' check: the English text of the
// check's own messages where the settings database has none.
QString FieldsMessage(int id);

// One row of the grid. `Last` holds the value last taken over for each cell,
// so that a repeated notification of the same value is no change.
struct FieldRow {
    std::array<QString, kFieldColumns> Cells;
    std::array<QString, kFieldColumns> Last;
    // The cells as the field was stored (all empty for a new row): what the
    // user did not change is not refused at Save.
    std::array<QString, kFieldColumns> Stored;
    QString Properties;       // the set property values text of the field
    int32_t SourceSlot = -1;  // the field slot the row was loaded from, -1 for a new row
};

// What the SETS row of a set allows. A set that is not in SETS allows nothing
// and has no parts; nor does one whose row cannot be read, which is named in
// `notRead` (when given and still empty): a sentence: the table, then why.
struct FieldSetFlags {
    bool Found = false;
    bool Casement = false;     // SETS_CAYN = "Y"
    bool Adjoining = false;    // SETS_APYN = "Y"
    bool KickPlate = false;    // SETS_KPYN = "Y"
    bool MeetingRail = false;  // SETS_MRYN = "Y"
    int32_t Parts = 0;         // SETS_NUMCA as a whole number
};
FieldSetFlags ReadFieldSetFlags(Database& settings, const QString& setsNr, QString* notRead = nullptr);

// Whether cell `column` of a row holding `setCell` and `glassCell` may be
// selected: the set, the surface numbers always; casement, adjoining profile,
// kick plate and meeting rail by the set's flags; the glass once a set is
// typed; the glazing bead unless the glass is a nested position ("#");
// the part widths when the set has more than one casement part.
bool FieldCellSelectable(int column, const QString& setCell, const QString& glassCell, const FieldSetFlags& flags);

// The part widths of a field as the mirrored drawing shows them (and back):
// the entries in reverse order for the casement parts of set `setsNr`
// (SETS_NUMCA in the set cache), empty entries automatic, decimals kept,
// entries past the last part dropped. Empty when the text or the set is
// empty, the set is unknown or has fewer than two parts.
QString MirroredPartWidths(const QString& text, const QString& setsNr);

// The series' profile code of a set (Series_Sets.Prof_Code of the series or of
// "all", first row), empty when none. In these look-ups a read that fails is
// named in `notRead` (when given and still empty): a sentence: the table, then why.
QString SeriesProfileCode(Database& settings, const QString& series, const QString& setsNr,
                          QString* notRead = nullptr);

// The profiles of Series_Profiles whose TypeCode contains one of `roles`, of
// `series` or "all" (every series when it is empty), each once, ordered by
// stock text (no ITEMS row "Z", an empty stock "ZZ"), then by code.
QStringList ProfilesOfRoles(Database& settings, const QStringList& roles, const QString& series,
                            QString* notRead = nullptr);

// The values offered for a cell of `column` on field level `level`: the sets
// of the series for the level (column 0), the casement (06 + the set's
// profile code), adjoining (14 + profile code), infill (15 or 16), kick-plate
// (07) and meeting-rail (08) profiles. Empty for the glazing bead (see
// GlazingBeadCandidates) and the typed columns.
QStringList FieldColumnValues(Database& settings, int column, int level, const QString& series,
                              const QString& profileCode, QString* notRead = nullptr);

// The glasses a glass cell is offered besides the infill profiles: the
// codes of GEAM for `series` or "all" (every series when it is empty), each
// once, in order.
QStringList GlassesOfSeries(Database& settings, const QString& series, QString* notRead = nullptr);

// The glass code of a glass cell: the text after its first "." in upper case.
// A code that does not begin with "G" and names a profile (after a final "-"
// or "!", the direction of its laths) is an infill; its glass code is "G" +
// the profile's depth rounded half up. A marked code that names no profile
// is an unknown infill; an unmarked one a glass code as it stands.
struct GlassCode {
    enum Fault { None, NoDirection, UnknownInfill };
    QString Code;
    Fault Error = None;
    QString Infill;  // the infill profile code looked up (without its mark)
};
// `needDirection`: an infill profile without "-" or "!" is a fault (the
// check); otherwise the profile is taken without its mark (the bead list).
GlassCode GlassCodeOfCell(const QString& glassCell, bool needDirection);

// The depth a glazing bead must fit: the casement's when the set has one,
// else the first column profile of a top-level position, else (nested) the
// first profile of its columns or rows. Message 311, 312 or 313 when that
// profile is missing (depth 0 then). A profile not in the catalog gives 0.
struct BeadDepth {
    double Depth = 0;
    int Message = 0;
};
BeadDepth GlazingBeadDepth(const WDPosition& p, bool setHasCasement, const QString& casement);

// The glazing beads of glass `glassCode` for `series` (or "all"; every series
// when empty) whose depth is `depth` or not given, ordered by stock text, then
// by code. A bead of several rows is offered once for each. A read that
// fails, at once or part-way, is named in `notRead` (the list is then none).
QStringList GlazingBeadCandidates(Database& settings, const QString& glassCode, const QString& series, double depth,
                                  QString* notRead = nullptr);

// Whether the project's glazing bead fits the pane: its GEAM row of the glass
// (series or "all") gives no depth, or the same depth. A row that cannot be
// read fits nothing; it is named in `notRead`.
bool ProjectBeadFits(Database& settings, const QString& projectBead, const QString& series, const QString& glass,
                     double depth, QString* notRead = nullptr);

// The set property values a set gets without showing its dialog (its
// defaults); empty for a set without a dialog; nothing, told to `messages`,
// when the set or its dialog cannot be read.
std::optional<QString> DefaultSetProperties(Database& settings, const QString& setsNr, MessageSink& messages);

// --- the grid ---

// The rows of level `level`: one per field, then the empty last row. On a
// mirrored position (ViewSide 0) the part widths are shown reversed.
std::vector<FieldRow> LoadFieldRows(const WDPosition& p, int level);

// What taking over a changed cell did.
struct FieldTakeOver {
    bool Changed = false;      // the value differs from the one taken last
    bool RowAppended = false;  // the last row was filled: a new empty row below
    bool RowRemoved = false;   // the set of a row was deleted: the row is gone
    bool BeadCleared = false;  // a nested position in the glass: no bead
    bool Refused = false;      // an eleventh field: the cell is emptied again
};

// Takes over value `value` typed (or chosen) into cell (`row`, `column`).
// `deleteKey`: the last key was Backspace or Delete. `defaults` gives the
// property values of a newly chosen set.
FieldTakeOver TakeOverFieldCell(std::vector<FieldRow>& rows, int row, int column, const QString& value,
                                bool deleteKey, const std::function<QString(const QString&)>& defaults);

// Whether nothing is typed into any cell of the row (blanks count as
// nothing): such a row is no field, and is not stored.
bool FieldRowEmpty(const FieldRow& row);

// A fault the check found: its text and the cell to select.
struct FieldCheckFault {
    int Row = -1;
    int Column = 0;
    QString Text;
};

// The first item of a surface list ("1,3-5") that names no surface of a
// position of `surfaceCount` surfaces: not a number, 0, past the last
// surface, a range running backwards, or an empty item (an empty text). A
// closing comma ends the list ("1," is 1). None when every item is good.
std::optional<QString> BadSurfaceItem(const QString& list, int32_t surfaceCount);

// The first entry of a part-width list ("500//700") that is no width: not a
// number, or below 0. Empty entries (and 0) leave the part to share the rest.
std::optional<QString> BadPartWidthEntry(const QString& list);

// Checks the field rows (without the empty last row) top to bottom; an empty
// row is passed over, a row with something typed but no set is a fault at its
// set cell. A meeting rail, part widths or surface numbers changed from what
// was stored are checked too: a profile the catalog has, widths that are
// numbers, surfaces the position (of `surfaceCount` surfaces) has. A cell
// the row's set has not is not checked: it is not stored. The first
// fault ends the check. `message` gives the text of a message number. A list
// a value is checked against that cannot be read is a fault too, its text the
// table not read and why, never the value's refusal.
std::optional<FieldCheckFault> CheckFieldRows(Database& settings, const QString& series, int32_t surfaceCount,
                                              const std::vector<FieldRow>& rows,
                                              const std::function<QString(int)>& message);

// Stores the field rows (without the empty last row) into the slots of level
// `level`: the level's count, then each row's cells and property values;
// empty rows are left out. A cell its row's set has not (FieldCellSelectable
// by the set's flags in `settings`) is stored empty, whatever the row holds
// there. The colours and expanded-set index of a field go with its row (from
// the slot it was loaded from; a new row has none). False, with nothing
// changed, for more than ten rows, a bad level, or a set whose flags cannot
// be read (named in `notRead`, when given and still empty).
bool StoreFieldRows(WDPosition& p, int level, const std::vector<FieldRow>& rows, Database& settings,
                    QString* notRead = nullptr);

}  // namespace kesto
