#include "catalog/EditStrings.h"

namespace kesto {

TF_EditStrings* F_EditStrings = nullptr;

TF_EditStrings::TF_EditStrings(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_EditStrings"));
    setWindowTitle(QStringLiteral("Edit Ascii - Files"));
    resize(480, 320);
}

}  // namespace kesto
