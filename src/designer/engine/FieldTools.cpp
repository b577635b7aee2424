/*
 * Works on one field slot of a position for the designer: two functions list what may be put into
 * a member, one writes the chosen value, and a glass search stands apart from the slots. The
 * listing functions read the settings database and leave the position unchanged; only
 * SetSurfaceFieldMember writes to it. Each database read is followed by a test for failure, so
 * that a list cut short is told to the message sink and dropped instead of being offered as
 * complete.
 */
#include "designer/engine/FieldTools.h"

#include <QSqlQuery>
#include <optional>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "designer/engine/ProfileQuery.h"
#include "dialogs/engine/FieldsGrid.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// Null for a slot outside 0 .. kMaxFieldSlots - 1, so callers may pass the slot of a surface
// without a field.
const MyField* FieldAt(const WDPosition& p, int32_t k) {
    return k >= 0 && k < kMaxFieldSlots ? &p.Fields.Field.Get(k) : nullptr;
}

}  // namespace

QStringList FieldProfileCandidates(Database& settings, const WDPosition& p, int32_t k, FieldMember member,
                                   MessageSink& messages, bool* applies) {
    // Stays false on every early return; an empty list with `applies` true therefore means that
    // the member exists but no profile was found.
    if (applies) *applies = false;
    const MyField* field = FieldAt(p, k);
    if (!field) return {};
    // Nothing is offered from a set or a list not read whole.
    QString notRead;
    // Shared by the three reads below and asked after each one, so the first failure ends the work
    // and is told once.
    const auto told = [&] {
        if (notRead.isEmpty()) return false;
        messages.Message(notRead, MsgIcon::Error);
        return true;
    };
    const FieldSetFlags flags = ReadFieldSetFlags(settings, field->Sets_nr, &notRead);
    if (told()) return {};
    QString role;
    bool withProfileCode = false;
    // Whether the set has the member asked for. GlazingBead and Glass have no role here and leave
    // through the default branch.
    bool allowed = false;
    switch (member) {
        case FieldMember::Casement:
            role = QStringLiteral("06");
            withProfileCode = true;
            allowed = flags.Casement;
            break;
        case FieldMember::KickPlate:
            role = QStringLiteral("07");
            allowed = flags.KickPlate;
            break;
        case FieldMember::AdjProfile:
            role = QStringLiteral("14");
            withProfileCode = true;
            allowed = flags.Adjoining;
            break;
        case FieldMember::MeetingRail:
            role = QStringLiteral("08");
            allowed = flags.MeetingRail;
            break;
        default:
            return {};
    }
    // Comes before the profile reads: a set without the member costs no further query.
    if (!allowed) return {};
    // With a series, the role is followed by the set's profile code of that series.
    if (withProfileCode && !p.POS_SERIES.isEmpty())
        role += SeriesProfileCode(settings, p.POS_SERIES, field->Sets_nr, &notRead);
    if (told()) return {};
    QStringList out;
    BuildProfileQuery(settings, role, p.POS_SERIES, out, &notRead);
    if (told()) return {};
    if (applies) *applies = true;
    return out;
}

// A depth message leaves Applies true with no candidates, so the caller can tell "no profile to
// measure" from "the tool does not apply".
BeadChoice GlazingBeadChoice(Database& settings, const WDPosition& p, int32_t k, MessageSink& messages) {
    BeadChoice out;
    const MyField* field = FieldAt(p, k);
    if (!field || field->HoldsNestedPosition()) return out;
    out.Applies = true;
    // FindSet gives a negative index for an unknown set; it is tested before SetCache is indexed,
    // and such a set counts as having no casement.
    const int set = FindSet(field->Sets_nr);
    const bool casement = set >= 0 && SetCache[size_t(set)].sets_cayn == QLatin1String("Y");
    const BeadDepth depth = GlazingBeadDepth(p, casement, field->Casement);
    if (depth.Message) {
        out.Message = depth.Message;
        return out;
    }
    out.Depth = depth.Depth;
    // An infill profile's pane is found by its depth; a code that names no
    // infill is looked up as it stands.
    const GlassCode glass = GlassCodeOfCell(field->Glass, false);
    const QString code = glass.Error == GlassCode::None ? glass.Code : TextAfterDot(field->Glass);
    QString notRead;
    out.Candidates = GlazingBeadCandidates(settings, code, p.POS_SERIES, depth.Depth, &notRead);
    if (!notRead.isEmpty()) {
        messages.Message(notRead, MsgIcon::Error);
        // A fresh BeadChoice also drops the depth and turns Applies back to false.
        return BeadChoice{};
    }
    return out;
}

int32_t SetSurfaceFieldMember(WDPosition& p, int32_t n, int32_t L, FieldMember member, const QString& value,
                              FieldSplitError* error) {
    // The surface goes in 0-based here but 1-based to OwningField. The slot returned may differ
    // from the owning one, so the value must be written to this slot, not to the field looked up
    // before.
    const int32_t slot = UpdateFieldAssignment(p, n - 1, OwningField(p, n, L), L, error);
    if (slot < 0) return -1;
    MyField& f = p.Fields.Field[slot];
    switch (member) {
        case FieldMember::Casement: f.Casement = value; break;
        case FieldMember::KickPlate: f.KickPlate = value; break;
        case FieldMember::AdjProfile: f.AdjProfile = value; break;
        case FieldMember::MeetingRail: f.MeetingRail = value; break;
        case FieldMember::GlazingBead: f.GlazingBead = value; break;
        case FieldMember::Glass: f.Glass = value; break;
    }
    return slot;
}

QStringList SearchGlass(Database& settings, const QString& series, const QString& typed, MessageSink& messages) {
    // The first column of `q`, a query of `table`; nothing, told, when it
    // cannot be read whole.
    const auto column = [&](QSqlQuery q, const QString& table) -> std::optional<QStringList> {
        QStringList out;
        while (q.isActive() && q.next()) out << q.value(0).toString();
        // The loop ends in the same way after the last row and after an error; only this test
        // tells them apart.
        if (!settings.ReadFailed(q)) return out;
        TellTableNotRead(messages, table, settings.LastError());
        return std::nullopt;
    };
    const std::optional<QStringList> glasses =
        column(settings.Query(QStringLiteral("SELECT DISTINCT GEAM FROM GEAM WHERE (SERIA = ? OR SERIA = 'all') "
                                             "AND %1 ORDER BY GEAM")
                                  .arg(FoldedLike(QStringLiteral("GEAM"))),
                              {series, ContainingPattern(typed)}),
               QStringLiteral("GEAM"));
    if (!glasses) return {};
    // None or several codes are returned as they are. A single one is replaced by its items: if
    // "4-1" matches only "4-16-4", the items containing "4-16-4" are searched, not those
    // containing "4-1".
    if (glasses->size() != 1) return *glasses;
    // A failed read has been told inside `column`, so here it just becomes an empty list.
    return column(settings.Query(QStringLiteral("SELECT ITEM_NO FROM ITEMS WHERE ITEM_GROUP = '29' "
                                                "AND ITEM_NO LIKE ? ESCAPE '\\' ORDER BY ITEM_NO"),
                                 {ContainingPattern(glasses->first())}),
                  QStringLiteral("ITEMS"))
        .value_or(QStringList{});
}

}  // namespace kesto
