#include "app/widgets/ItemInfoLink.h"

namespace kesto {

namespace {
// Set by the main window for its lifetime.
ItemInfoHandlers g_handlers;
ItemInfoHandlers& Handlers() { return g_handlers; }
}  // namespace

void ShowItemInfo(const QString& itemNo) {
    if (Handlers().showItem) Handlers().showItem(itemNo);
}

void ShowSetInfo(const QString& setNo) {
    if (Handlers().showSet) Handlers().showSet(setNo);
}

bool ItemInfoVisible() { return Handlers().visible && Handlers().visible(); }

void SetItemInfoHandlers(ItemInfoHandlers h) { Handlers() = std::move(h); }

}  // namespace kesto
