#include "designer/engine/PositionChecks.h"

#include <algorithm>

#include "model/Structures.h"

namespace kesto {

int32_t MissingGridLineProfile(const WDPosition& p) {
    for (const ProfList* list : {&p.ColumnProfiles, &p.RowProfiles}) {
        const int32_t n = std::clamp<int32_t>(list->Count, 0, kMaxProfilesPerAxis);
        for (int32_t i = 0; i < n; ++i)
            if (list->Prof_nr.Get(i).isEmpty()) return kMsgGridLineWithoutProfile;
    }
    return 0;
}

}  // namespace kesto
