#pragma once
// The property dialogs of accessory sets. A dialog is data: the rows of table
// Set_Help (SETTINGS) that share one Code, one row per control. In memory a
// dialog is either the flat list of rows (SetHelpItems, the form the table
// holds) or the tree of controls (a vector of ObiectEcran2, the form the
// run-time dialog and the dialog designer use).
//
// The answers of a dialog are kept in a field of a position as its property
// values text: entries each closed by "|"; a variable whose name begins with
// "*" is written name "=" value, any other variable only as its bare name and
// only when its value is "*". The whole text "#@#" means: the dialog's
// defaults.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QHash>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/engine/NumberBox.h"

#include "platform/MessageSink.h"

namespace kesto {

class Database;

// Kinds of control (column Type).
enum SetHelpType : int32_t {
    TIP_FRAME = 1,       // captioned group box; holds texts
    TIP_CHECKBOX = 2,    // check box
    TIP_EDIT = 3,        // one-line edit
    TIP_TEXT = 4,        // label
    TIP_RADIOGROUP = 5,  // group of radio buttons; holds items
    TIP_RADIOBUT = 6,    // one item of a radio group
};

// One row of Set_Help in memory.
struct SetHelpItem {
    int32_t Type = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t ID = 0;
    int32_t ParentIndex = -1;  // index of the parent row in the same list
    QString Caption;
    QString VarName;
    QString Value;
    bool operator==(const SetHelpItem&) const = default;
};

// The rows of one dialog, every parent before its children.
struct SetHelpItems {
    std::vector<SetHelpItem> Items;
    QString Code;
};

// One item of a radio group.
struct PerecheRadio {
    QString Caption;
    QString Value;
    QObject* Button = nullptr;  // the radio button a window built for it
};

// One control of a dialog definition.
struct ObiectEcran2 {
    int32_t Type = 0;
    QObject* Control = nullptr;  // the control a window built for it
    QString Caption;
    QString VarName;
    QString Value;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    std::vector<PerecheRadio> RadioItems;  // radio group only
    std::vector<ObiectEcran2> Children;    // texts of a frame only
};

using SetHelpTree = std::vector<ObiectEcran2>;

ObiectEcran2 MakeObiectEcran2(const SetHelpItem& row);
PerecheRadio MakePerecheRadio(const SetHelpItem& row);
SetHelpItem MakeSetHelpItem(const ObiectEcran2& object, int32_t parentIndex);
SetHelpItem MakeRadioSetHelpItem(const PerecheRadio& item, int32_t parentIndex);

// Sets the list's Code and appends the rows of that code: the top-level rows
// first, in stored order, then the children grouped by parent. A parent that
// is not among the rows leaves the row at the top. False, told to `messages`
// (the table not read, then why), when the rows cannot be read whole.
bool LoadSetHelp(Database& settings, SetHelpItems& list, const QString& code, MessageSink& messages);

// Empties the tree and fills it from the list; the ID of each top-level row
// becomes its index in the tree.
void BuildSetHelpTree(SetHelpItems& list, SetHelpTree& tree);

// Empties the list's rows and fills them from the tree, each object followed
// by its radio items and its texts; the list's Code stays.
void FlattenSetHelpTree(SetHelpItems& list, const SetHelpTree& tree);

// Replaces every Set_Help row of the list's Code by the list's rows, as one
// transaction; the new ID of every row is written back into the list. False,
// with the database left as it was, on a failure (told to `messages` once
// it is rolled back: the dialog's code, then the database's reason).
bool SaveSetHelp(Database& settings, SetHelpItems& list, MessageSink& messages);

// The codes of the stored dialogs, each once, in ascending order; nothing
// when they cannot be read (told to `messages`).
std::optional<QStringList> SetHelpCodes(Database& settings, MessageSink& messages);
// Whether a dialog of the code is stored; nothing when that cannot be read
// (told to `messages`).
std::optional<bool> SetHelpCodeExists(Database& settings, const QString& code, MessageSink& messages);

// The property dialog a set names, into `code`: the text after "*$" of the
// first of its conditions SETS_01_CONDITION .. SETS_16_CONDITION that begins
// with "*$"; nothing when the set has no row or no such condition. False,
// told to `messages` (the table not read, then why), when SETS cannot be read.
bool SetDialogCode(Database& settings, const QString& setsNr, std::optional<QString>& code, MessageSink& messages);

// --- the property values text ---

// A values text read into its parts.
struct PropertyValues {
    bool Defaults = false;           // the text was "#@#"
    QStringList Flags;               // bare names
    QHash<QString, QString> Named;   // name -> value, the first occurrence
    static PropertyValues Parse(const QString& text);
};

inline constexpr const char* kDefaultPropertiesMarker = "#@#";

// One answer of a dialog.
struct Rezultat {
    QString VarName;
    QString Value;
    bool operator==(const Rezultat&) const = default;
};

// The values text of the answers, in their order.
QString ComposePropertyValues(const std::vector<Rezultat>& answers);

// What the run-time dialog shows in a control when it is built from a values
// text: a check box's tick, an edit's text, a radio group's checked item (-1:
// none). An answer is restored from either form the text can hold it in, so
// that reopening a dialog and pressing OK keeps the answers.
struct PropertyControlState {
    bool Checked = false;
    QString Text;
    int32_t CheckedItem = -1;
};
PropertyControlState InitialPropertyState(const ObiectEcran2& object, const PropertyValues& values);

// The answer a control in `state` gives (nothing for frames, texts and other
// kinds).
std::optional<Rezultat> AnswerOf(const ObiectEcran2& object, const PropertyControlState& state);

// The values text the dialog gives when it is built from `current` and read
// back without being shown.
QString SilentPropertyValues(const SetHelpTree& tree, const QString& current);

// --- number edits ---

// An edit whose default Value is a number is a number box: it takes numbers
// from 0 (from -kMaxPropertyNumber when the default is negative) up to
// kMaxPropertyNumber, whole numbers only when the default is whole. Nothing
// for an edit of text or another kind of control.
inline constexpr double kMaxPropertyNumber = 99999;
std::optional<NumberRange> PropertyNumberRange(const ObiectEcran2& object);
// The name of control `index` in messages: the text written nearest to its
// left on its line (the label the dialog puts before it), else its variable
// name without "*".
QString PropertyEditCaption(const SetHelpTree& tree, size_t index);
// The refusal (as every number box words it) of the first number edit whose
// text `textOf(index)` is no number of its range; empty when all are taken.
QString RefusedPropertyNumber(const SetHelpTree& tree, const std::function<QString(size_t index)>& textOf);

// The distance between the radio buttons of a group `height` pixels high with
// `count` items: (height - 15) / count, at most 15; 15 for a group lower than
// 15 pixels. 0 items: 0.
int32_t RadioItemStep(int32_t height, int32_t count);

// Size of the radio buttons, check boxes, edits and group boxes made at run time.
inline constexpr int32_t kRadioButtonWidth = 113, kRadioButtonHeight = 17;
inline constexpr int32_t kCheckBoxWidth = 97, kCheckBoxHeight = 17;
inline constexpr int32_t kEditWidth = 121, kEditHeight = 25;
inline constexpr int32_t kGroupBoxWidth = 185, kGroupBoxHeight = 105;

}  // namespace kesto
