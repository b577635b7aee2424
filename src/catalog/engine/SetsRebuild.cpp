#include "catalog/engine/SetsRebuild.h"

#include <algorithm>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "model/Structures.h"

namespace kesto {

int RebuildExpandedSets(WDPosition* shown) {
    FreeExpandedSets();
    ResetExpandedSets();
    if (CatalogTables[kSetsTable]) RequeryCatalogTable(kSetsTable);
    const int n = LoadSets();
    if (shown) {
        for (int level = 0; level < kFieldLevels; ++level) {
            const int count = std::clamp(shown->Fields.FieldCount(level), 0, kFieldsPerLevel);
            for (int k = 0; k < count; ++k) {
                MyField& f = shown->Fields.Field[MyFields::FirstSlot(level) + k];
                f.ExpandedSetIndex = GetExpandedSet(f.Sets_nr);
            }
        }
    }
    return n;
}

}  // namespace kesto
