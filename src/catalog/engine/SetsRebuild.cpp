/*
 * Drops the expanded sets, reloads the set cache and only then refreshes the shown position.
 */
#include "catalog/engine/SetsRebuild.h"

#include <algorithm>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {

int RebuildExpandedSets(WDPosition* shown, MessageSink& messages) {
    FreeExpandedSets();
    ResetExpandedSets();
    if (CatalogTables[kSetsTable]) RequeryCatalogTable(kSetsTable);
    const int n = LoadSets(CatalogConnection(), messages);
    // Comes last, since the fields' old indexes refer to the expanded sets dropped above.
    if (shown) RefreshExpandedSets(*shown);
    return n;
}

}  // namespace kesto
