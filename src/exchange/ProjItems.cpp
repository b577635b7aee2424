#include "exchange/ProjItems.h"

namespace kesto {

TF_ProjItems* F_ProjItems = nullptr;

TF_ProjItems::TF_ProjItems(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ProjItems"));
    setWindowTitle(QStringLiteral("Project - Items"));
    resize(480, 320);
}

}  // namespace kesto
