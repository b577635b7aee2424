#include "designer/engine/PositionChecks.h"

#include "model/Structures.h"

namespace kesto {

namespace {

bool HasCode(const ProfList& list, int32_t i) {
    return i >= 0 && i < list.Count && i < kMaxProfilesPerAxis && !list.Prof_nr.Get(i).trimmed().isEmpty();
}

}  // namespace

int32_t MissingMainProfile(const WDPosition& p) {
    if (!HasCode(p.RowProfiles, 0) || !HasCode(p.ColumnProfiles, 0)) return kMsgNoFrameProfile;
    if (p.NRROWS() > 2 && !HasCode(p.RowProfiles, 1)) return kMsgNoSecondRowProfile;
    if (p.NRCOLS() > 2 && !HasCode(p.ColumnProfiles, 1)) return kMsgNoSecondColumnProfile;
    return 0;
}

int32_t MissingGridLineProfile(const WDPosition& p) {
    for (const ProfList* list : {&p.ColumnProfiles, &p.RowProfiles}) {
        const int32_t n = std::min<int32_t>(list->Count, kMaxProfilesPerAxis);
        for (int32_t i = 0; i < n; ++i)
            if (!HasCode(*list, i)) return kMsgGridLineWithoutProfile;
    }
    return 0;
}

}  // namespace kesto
