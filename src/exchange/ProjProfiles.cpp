#include "exchange/ProjProfiles.h"

namespace kesto {

TF_ProjProfiles* F_ProjProfiles = nullptr;

TF_ProjProfiles::TF_ProjProfiles(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ProjProfiles"));
    setWindowTitle(QStringLiteral("Project - Profiles"));
    resize(480, 320);
}

}  // namespace kesto
