#include "catalog/ExpImp.h"

namespace kesto {

TF_ExpImp* F_ExpImp = nullptr;

TF_ExpImp::TF_ExpImp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ExpImp"));
    setWindowTitle(QStringLiteral("Export-Import"));
    resize(480, 320);
}

}  // namespace kesto
