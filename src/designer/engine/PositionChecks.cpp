#include "designer/engine/PositionChecks.h"

#include <QStringList>
#include <algorithm>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "dialogs/engine/ProfileColours.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// Why a grid cannot be priced, as a message number; 0 when it can.
int32_t UnpricedGridMessage(const WDPosition& p) {
    if (const int32_t missing = MissingGridLineProfile(p)) return missing;
    return MissingMainProfileMessage(p);
}

// A nested position's outer lines lie on its holder's field, which gives them
// no profile: only its inner lines need one.
int32_t NestedInnerLineWithoutProfile(const WDPosition& p) {
    for (const ProfList* list : {&p.ColumnProfiles, &p.RowProfiles}) {
        const int32_t n = std::clamp<int32_t>(list->Count, 0, kMaxProfilesPerAxis);
        for (int32_t i = 1; i + 1 < n; ++i)
            if (list->Prof_nr.Get(i).isEmpty()) return kMsgGridLineWithoutProfile;
    }
    return 0;
}

// A field whose set opens as a casement but that has no casement profile:
// its casement would be priced without its profiles.
int32_t CasementWithoutProfile(const WDPosition& p) {
    for (int level = 0; level < kFieldLevels; ++level)
        for (int k = 0; k < p.Fields.FieldCount(level); ++k) {
            const MyField& f = p.Fields.Field.Get(MyFields::FirstSlot(level) + k);
            if (f.Sets_nr.trimmed().isEmpty() || !f.Casement.trimmed().isEmpty()) continue;
            const int si = FindSet(f.Sets_nr);
            if (si >= 0 && SetCache[size_t(si)].sets_cayn.trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
                return kMsgCasementWithoutProfile;
        }
    return 0;
}

QString UnpricedGridText(int32_t id) {
    return GetMessageOr(id, {{kMsgGridLineWithoutProfile, "Every line of the grid must have a profile!"},
                             {67, "Give the frame its profiles first!"},
                             {68, "Give the vertical bars their profiles first!"},
                             {69, "Give the horizontal bars their profiles first!"},
                             {kMsgCasementWithoutProfile,
                              "The casement of this field has no profile yet: choose the casement first."}});
}

}  // namespace

int32_t MissingGridLineProfile(const WDPosition& p) {
    for (const ProfList* list : {&p.ColumnProfiles, &p.RowProfiles}) {
        const int32_t n = std::clamp<int32_t>(list->Count, 0, kMaxProfilesPerAxis);
        for (int32_t i = 0; i < n; ++i)
            if (list->Prof_nr.Get(i).isEmpty()) return kMsgGridLineWithoutProfile;
    }
    return 0;
}

bool CheckPositionPriceable(const WDPosition& p, const CalcContext& calc) {
    int32_t id = UnpricedGridMessage(p);
    if (id == 0) id = CasementWithoutProfile(p);
    if (id != 0) {
        calc.Sink().Failure(p.POS_NAME + QStringLiteral(": ") + UnpricedGridText(id));
        return false;
    }
    // The children as the calculation will read them; what cannot be read
    // is the calculation's to tell, once.
    CollectedMessages readFailures;
    CalcContext quiet = calc;
    quiet.Messages = &readFailures;
    const NestedSources nested = ReadNestedPositions(p, quiet);
    QStringList names = nested.keys();
    names.sort();
    for (const QString& name : names) {
        const WDPosition& child = *nested.value(name);
        int32_t id = NestedInnerLineWithoutProfile(child);
        if (id == 0) id = CasementWithoutProfile(child);
        if (id != 0) {
            calc.Sink().Failure(p.POS_NAME + QStringLiteral(" / ") + name + QStringLiteral(": ") +
                                UnpricedGridText(id));
            return false;
        }
    }
    return true;
}

}  // namespace kesto
