#include "catalog/OptParams.h"

namespace kesto {

TF_OptParams* F_OptParams = nullptr;

TF_OptParams::TF_OptParams(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_OptParams"));
    setWindowTitle(QStringLiteral("Optimising parameters"));
    resize(480, 320);
}

}  // namespace kesto
