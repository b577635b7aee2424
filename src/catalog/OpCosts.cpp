#include "catalog/OpCosts.h"

namespace kesto {

TF_OpCosts* F_OpCosts = nullptr;

TF_OpCosts::TF_OpCosts(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_OpCosts"));
    setWindowTitle(QStringLiteral("Operations Costs"));
    resize(480, 320);
}

}  // namespace kesto
