#pragma once
// The item information window belongs to the main window's library, above
// the catalog editors; the editors reach it through these two functions,
// which the main window connects when it is made (until then they do nothing).

#include <QString>
#include <functional>

namespace kesto {

// Shows an item (or a profile) in the item information window, creating it
// when needed.
void ShowItemInfo(const QString& itemNo);
// Shows a set's picture in the item information window.
void ShowSetInfo(const QString& setNo);
// Whether the item information window exists and is visible.
bool ItemInfoVisible();

struct ItemInfoHandlers {
    std::function<void(const QString&)> showItem;
    std::function<void(const QString&)> showSet;
    std::function<bool()> visible;
};
void SetItemInfoHandlers(ItemInfoHandlers h);

}  // namespace kesto
