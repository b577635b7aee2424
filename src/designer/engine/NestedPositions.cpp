/*
 * Links a child position to a surface of its holder, finds the stored child and measures the room
 * it gets. The link is the text "#" + name in a field's glass, so the reference written and the
 * one searched for must be spelled alike. Surface numbers passed in count from 1, while the
 * surface array counts from 0. Sizes are read from the holder's surfaces, so the holder has to be
 * calculated before MeasuredChildSize is asked; SizeNestedChild does both in turn.
 */
#include "designer/engine/NestedPositions.h"

#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "designer/engine/OpeningSets.h"
#include "designer/engine/PositionSave.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"

namespace kesto {

bool IsNestedPositionRef(const QString& glass) { return glass.size() > 1 && glass.startsWith(QLatin1Char('#')); }

NestedSurface NestedSurfaceField(const WDPosition& p, int32_t surface, int32_t level) {
    NestedSurface out;
    if (surface < 1 || surface > p.Surfaces.Count || level < 0 || level >= kFieldLevels) return out;
    const int32_t slot = OwningField(p, surface, level);
    const int32_t first = MyFields::FirstSlot(level);
    // An owner outside the level's fields is no field at all.
    if (slot < first || slot >= first + p.Fields.FieldCount(level)) {
        out.State = NestedSurfaceState::NoField;
        return out;
    }
    out.Field = slot;
    // A reference in a field that lists no surfaces of its own would apply to every surface
    // sharing it, so this case is kept apart from Ok.
    out.State = p.Fields.Field.Get(slot).Field_nr.trimmed().isEmpty() ? NestedSurfaceState::SharedField
                                                                      : NestedSurfaceState::Ok;
    return out;
}

NestedNameAnswer CheckNestedName(const QString& value) {
    // Tested first, so "#a_b" is refused although it has the form of a reference; "#" alone ends
    // as Unchanged.
    if (value.contains(QLatin1Char('_'))) return NestedNameAnswer::Refused;
    return IsNestedPositionRef(value) ? NestedNameAnswer::Reference : NestedNameAnswer::Unchanged;
}

int32_t SetNestedReference(WDPosition& p, int32_t surface, int32_t field, int32_t level, const QString& reference) {
    // A negative slot leaves before the glass or bead is touched.
    const int32_t slot = UpdateFieldAssignment(p, surface - 1, field, level);
    if (slot < 0) return -1;
    MyField& f = p.Fields.Field[slot];
    f.Glass = reference;
    // The child brings its own glazing: the surface keeps no bead.
    f.GlazingBead.clear();
    return slot;
}

int32_t FindNestedChild(Database& projects, int32_t parentNr, const QString& childName) {
    if (parentNr < 0 || childName.isEmpty()) return -1;
    // The ordering makes the lowest POS_NR the answer when a holder has several children of one
    // name.
    const auto nr = projects.Scalar(
        QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = ? AND Parent = ? ORDER BY POS_NR"),
        {childName, parentNr});
    return nr && !nr->isNull() ? nr->toInt() : -1;
}

NestedChildSize MeasuredChildSize(const WDPosition& p, int32_t level, const QString& childName) {
    NestedChildSize out;
    if (level < 0 || level >= kFieldLevels) return out;
    const QString reference = QLatin1Char('#') + childName;
    for (int32_t s = 0; s < p.Surfaces.Count; ++s) {
        const MySurface& surface = p.Surfaces.Surface.Get(s);
        const int32_t slot = surface.Owner[size_t(level)];
        // The slot range is tested before the field is read, so a surface without an owner is
        // passed over.
        if (slot < 0 || slot >= kMaxFieldSlots || p.Fields.Field.Get(slot).Glass != reference) continue;
        out.Found = true;
        out.Width = surface.Measures[size_t(level)].b;
        out.Height = surface.Measures[size_t(level)].h;
        break;
    }
    return out;
}

NestedChildSize SizeNestedChild(WDPosition& p, const CalcContext& context, int32_t level, const QString& childName) {
    RefreshExpandedSets(p);
    p.UpdateSpans();
    p.BuildSurfaces(context.Messages);
    // Two lines each way are the least that enclose a surface, so a smaller grid is not
    // calculated.
    if (p.NRCOLS() >= 2 && p.NRROWS() >= 2) Calculate(p, context);
    return MeasuredChildSize(p, level, childName);
}

}  // namespace kesto
