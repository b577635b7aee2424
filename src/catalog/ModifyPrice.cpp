#include "catalog/ModifyPrice.h"

namespace kesto {

TF_ModifyPrice* F_ModifyPrice = nullptr;

TF_ModifyPrice::TF_ModifyPrice(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ModifyPrice"));
    setWindowTitle(QStringLiteral("Modify price in %"));
    resize(480, 320);
}

}  // namespace kesto
