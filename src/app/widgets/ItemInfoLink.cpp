#include "app/widgets/ItemInfoLink.h"

namespace kesto {

namespace {
ItemInfoHandlers& Handlers() {
    static ItemInfoHandlers h;
    return h;
}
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
