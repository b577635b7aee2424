#include "dialogs/Sethelp.h"

namespace kesto {

TF_SetHelp* F_SetHelp = nullptr;

TF_SetHelp::TF_SetHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_SetHelp"));
    setWindowTitle(QStringLiteral("Set help"));
    resize(480, 320);
}

void TF_SetHelp::ApplyAdminMode() {}

}  // namespace kesto
