#include "catalog/engine/SetsRebuild.h"

#include <algorithm>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "model/Helpers.h"
#include "model/Structures.h"

namespace kesto {

int RebuildExpandedSets(WDPosition* shown) {
    FreeExpandedSets();
    ResetExpandedSets();
    if (CatalogTables[kSetsTable]) RequeryCatalogTable(kSetsTable);
    const int n = LoadSets();
    if (shown) RefreshExpandedSets(*shown);
    return n;
}

}  // namespace kesto
