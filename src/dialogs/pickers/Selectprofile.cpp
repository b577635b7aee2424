#include "dialogs/pickers/Selectprofile.h"

namespace kesto {

TF_SelectProfile* F_SelectProfile = nullptr;

TF_SelectProfile::TF_SelectProfile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_SelectProfile"));
    setWindowTitle(QStringLiteral("Select profile"));
}

}  // namespace kesto
