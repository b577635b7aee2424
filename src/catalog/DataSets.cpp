#include "catalog/DataSets.h"

namespace kesto {

TF_DataSets* F_DataSets = nullptr;

TF_DataSets::TF_DataSets(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_DataSets"));
    setWindowTitle(QStringLiteral("Sets"));
    resize(480, 320);
}

void TF_DataSets::ApplyAdminMode() {}

}  // namespace kesto
