#include "catalog/DataProfiles.h"

namespace kesto {

TF_DataProfiles* F_DataProfiles = nullptr;

TF_DataProfiles::TF_DataProfiles(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_DataProfiles"));
    setWindowTitle(QStringLiteral("Profiles"));
    resize(480, 320);
}

void TF_DataProfiles::ApplyAdminMode() {}

}  // namespace kesto
