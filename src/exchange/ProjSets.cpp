#include "exchange/ProjSets.h"

namespace kesto {

TF_ProjSets* F_ProjSets = nullptr;

TF_ProjSets::TF_ProjSets(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ProjSets"));
    setWindowTitle(QStringLiteral("Project - Sets"));
    resize(480, 320);
}

}  // namespace kesto
