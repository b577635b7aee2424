#include "catalog/DataItems.h"

namespace kesto {

TF_DataItems* F_DataItems = nullptr;

TF_DataItems::TF_DataItems(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_DataItems"));
    setWindowTitle(QStringLiteral("Items"));
    resize(480, 320);
}

void TF_DataItems::ApplyAdminMode() {}

}  // namespace kesto
