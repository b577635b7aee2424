#include "designer/Windowdoor2.h"

namespace kesto {

TF_WD* F_WD = nullptr;

TF_WD::TF_WD(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_WD"));
    setWindowTitle(QStringLiteral("Window/Door"));
}

}  // namespace kesto
