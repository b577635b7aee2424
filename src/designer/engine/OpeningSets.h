#pragma once
// Giving a surface of the designer's position a set: the field of its own
// that a surface gets first (split out of a field it shares), the set and its
// default property values, then the opening codes derived again. No widgets:
// the property dialog, when one is to be shown, is asked through a callback.

#include <QString>
#include <cstdint>
#include <functional>

#include "dialogs/engine/SetHelp.h"

namespace kesto {

class Database;
class MessageSink;
class WDPosition;
struct MyField;

// "The set %1 has no property dialog": Properties on a surface whose set asks nothing.
inline constexpr int32_t kMsgSetWithoutPropertyDialog = 5402;
// "The series %1 has no set of the opening type %2 on this level."
inline constexpr int32_t kMsgNoSetOfOpeningType = 5403;

// Why a surface could not get a field of its own.
enum class FieldSplitError {
    None = 0,
    EmptyList,        // the field takes the remaining surfaces (empty Field_nr)
    NothingLeft,      // nothing would be left of the field's list
    RangeWithoutEnd,  // a range "a-" without its end number
    BadNumber,        // a number that cannot be read
    NoFreeSlot,       // the level already holds ten fields
    BadArguments,     // no such surface, field or level
};

// Takes surface number n out of a Field_nr list ("1-3,5"); true with the new
// list in `out`, false (with the reason) when it cannot be taken out.
bool RemoveSurfaceFromFieldList(const QString& list, int32_t n, QString& out, FieldSplitError* error = nullptr);

// Gives surface index s (number s + 1) a field that owns it alone on level L
// and returns its slot. k is the slot of the field that owns the surface on L
// now, -1 for none: a new empty field is made; a field that lists the surface
// alone is returned as it is; otherwise the surface is taken out of field k's
// list and a copy of field k lists it. Returns -1 and changes nothing when
// that cannot be done (`error` says why).
int32_t UpdateFieldAssignment(WDPosition& position, int32_t s, int32_t k, int32_t L,
                              FieldSplitError* error = nullptr);

// Runs the set's property dialog for a field: given the dialog definition and
// the field's values text, it shows the dialog and gives back the new text,
// or nothing when the user cancelled.
using PropertyDialogRunner = std::function<std::optional<QString>(const SetHelpTree& tree, const QString& values)>;

// Recomputes the Properties of field slot k from its set's property dialog:
// nothing changes when the set names no dialog; with a runner the dialog is
// shown (a cancel changes nothing), without one the answers the dialog would
// show are stored at once. False, with nothing changed, when the set or its
// dialog cannot be read (told to `messages`).
bool EditFieldProperties(WDPosition& position, int32_t k, Database& settings, const PropertyDialogRunner& runner,
                         MessageSink& messages);

// Gives surface number n the set `setsNr` on level L: a field of its own
// (UpdateFieldAssignment), the set, the project's glass when the field has
// none, the values text "#@#" and then the set's default property values
// silently (defaults that cannot be read are told to `messages`, and "#@#"
// stays); then the opening codes of levels 0, 1 and 2 are derived again.
// `changed` tells whether anything changed (the surface already had the set
// alone: nothing). False, with the position unchanged, when the surface cannot
// get a field of its own.
bool ApplyOpeningSet(WDPosition& position, int32_t L, int32_t n, const QString& setsNr, const QString& projectGlass,
                     Database& settings, MessageSink& messages, FieldSplitError* error = nullptr,
                     bool* changed = nullptr);

// The slot of the field that owns surface number n on level L, -1 for none.
int32_t OwningField(const WDPosition& position, int32_t n, int32_t L);

}  // namespace kesto
