#include "exchange/ProjGlazingSets.h"

namespace kesto {

TF_ProjGlazingSets* F_ProjGlazingSets = nullptr;

TF_ProjGlazingSets::TF_ProjGlazingSets(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ProjGlazingSets"));
    setWindowTitle(QStringLiteral("Project - Glazing sets"));
    resize(480, 320);
}

}  // namespace kesto
