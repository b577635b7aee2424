#include "exchange/Export.h"

namespace kesto {

TF_Export* F_Export = nullptr;

TF_Export::TF_Export(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Export"));
    setWindowTitle(QStringLiteral("Export"));
    resize(480, 320);
}

}  // namespace kesto
