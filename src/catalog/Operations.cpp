#include "catalog/Operations.h"

namespace kesto {

TF_Operations* F_Operations = nullptr;

TF_Operations::TF_Operations(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Operations"));
    setWindowTitle(QStringLiteral("Operations"));
    resize(480, 320);
}

}  // namespace kesto
