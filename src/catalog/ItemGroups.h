#pragma once
// "Item-Groups": the editor of table Item_Groups. Only an administrator
// changes groups; a new group's listing designation becomes a message in
// every language, and a deleted group takes its message with it.

#include "catalog/CatalogEditor.h"

namespace kesto {

class TF_ItemGroups : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_ItemGroups(QWidget* parent = nullptr);
};

extern TF_ItemGroups* F_ItemGroups;

}  // namespace kesto
