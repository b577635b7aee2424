#include "designer/engine/PositionChecks.h"

#include <QStringList>
#include <algorithm>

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

QString UnpricedGridText(int32_t id) {
    return GetMessageOr(id, {{kMsgGridLineWithoutProfile, "Every line of the grid must have a profile!"},
                             {67, "Give the frame its profiles first!"},
                             {68, "Give the vertical bars their profiles first!"},
                             {69, "Give the horizontal bars their profiles first!"}});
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
    if (const int32_t id = UnpricedGridMessage(p)) {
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
        if (const int32_t id = UnpricedGridMessage(*nested.value(name))) {
            calc.Sink().Failure(p.POS_NAME + QStringLiteral(" / ") + name + QStringLiteral(": ") +
                                UnpricedGridText(id));
            return false;
        }
    }
    return true;
}

}  // namespace kesto
