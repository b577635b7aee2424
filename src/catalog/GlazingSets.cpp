#include "catalog/GlazingSets.h"

namespace kesto {

TF_GlazingSets* F_GlazingSets = nullptr;

TF_GlazingSets::TF_GlazingSets(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_GlazingSets"));
    setWindowTitle(QStringLiteral("Glazing sets"));
    resize(480, 320);
}

void TF_GlazingSets::ApplyAdminMode() {}

}  // namespace kesto
