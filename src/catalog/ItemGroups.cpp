#include "catalog/ItemGroups.h"

namespace kesto {

TF_ItemGroups* F_ItemGroups = nullptr;

TF_ItemGroups::TF_ItemGroups(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ItemGroups"));
    setWindowTitle(QStringLiteral("Item-groups"));
    resize(480, 320);
}

void TF_ItemGroups::ApplyAdminMode() {}

}  // namespace kesto
