#include "catalog/Serii.h"

namespace kesto {

TF_Serii* F_Serii = nullptr;

TF_Serii::TF_Serii(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Serii"));
    setWindowTitle(QStringLiteral("Series"));
    resize(480, 320);
}

void TF_Serii::ApplyAdminMode() {}

}  // namespace kesto
