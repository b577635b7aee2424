#include "catalog/engine/SetsRebuild.h"

#include <algorithm>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "model/Structures.h"

namespace kesto {

namespace {
// The one hook of the run, set by the program's owner before any form runs.
std::function<WDPosition*()>& DesignerSource() {
    static std::function<WDPosition*()> source;
    return source;
}
}  // namespace

void SetDesignerPositionSource(std::function<WDPosition*()> source) { DesignerSource() = std::move(source); }

WDPosition* VisibleDesignerPosition() { return DesignerSource() ? DesignerSource()() : nullptr; }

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
