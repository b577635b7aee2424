#include "catalog/Series_Profiles.h"

namespace kesto {

TF_Series_Profiles* F_Series_Profiles = nullptr;

TF_Series_Profiles::TF_Series_Profiles(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Series_Profiles"));
    setWindowTitle(QStringLiteral("Series-profiles"));
    resize(480, 320);
}

void TF_Series_Profiles::ApplyAdminMode() {}

}  // namespace kesto
