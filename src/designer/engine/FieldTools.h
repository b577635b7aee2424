#pragma once
// The designer's field tools without the window: the casement, kick plate,
// adjoining profile and meeting rail of a surface's field (each only where its
// set has that member), its glazing bead (chosen by the depth it must fit)
// and its glass (searched in GEAM). A value chosen for a surface goes into a
// field of the surface's own, so that it never reaches the other surfaces of
// a shared field.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "designer/engine/OpeningSets.h"

namespace kesto {

class Database;
class MessageSink;
class WDPosition;

// The members of a field the tools set.
enum class FieldMember { Casement, KickPlate, AdjProfile, MeetingRail, GlazingBead, Glass };

// The profile candidates of a field-profile tool (casement, kick plate,
// adjoining profile, meeting rail) for field slot k, in the order the picker
// shows them. Empty, with `applies` false, when there is no field or its set
// does not have that member: the tool then does nothing. So too when the set
// or the candidates cannot be read whole, which is told to `messages` (the
// table not read, then why).
QStringList FieldProfileCandidates(Database& settings, const WDPosition& p, int32_t k, FieldMember member,
                                   MessageSink& messages, bool* applies = nullptr);

// What the glazing-bead tool offers for field slot k.
struct BeadChoice {
    bool Applies = false;  // false: no field, the field holds a nested position, or its beads were not read
    int Message = 0;       // 311, 312 or 313: no profile to take the depth from
    double Depth = 0;
    QStringList Candidates;
};
// Beads that cannot be read whole are told to `messages`.
BeadChoice GlazingBeadChoice(Database& settings, const WDPosition& p, int32_t k, MessageSink& messages);

// Gives surface number n (1-based) on level L a field of its own and sets its
// member to `value`. The slot of that field, -1 (nothing changed, `error`
// says why) when the surface cannot have a field of its own.
int32_t SetSurfaceFieldMember(WDPosition& p, int32_t n, int32_t L, FieldMember member, const QString& value,
                              FieldSplitError* error = nullptr);

// The glass search of the designer: the glass codes of the series (or "all")
// containing the typed text; when exactly one matches, the glass items (item
// group 29) whose code contains that glass code instead. Nothing, told to
// `messages`, when either cannot be read whole.
QStringList SearchGlass(Database& settings, const QString& series, const QString& typed, MessageSink& messages);

}  // namespace kesto
