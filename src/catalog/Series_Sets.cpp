#include "catalog/Series_Sets.h"

namespace kesto {

TF_Series_Sets* F_Series_Sets = nullptr;

TF_Series_Sets::TF_Series_Sets(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Series_Sets"));
    setWindowTitle(QStringLiteral("Series-sets"));
    resize(480, 320);
}

void TF_Series_Sets::ApplyAdminMode() {}

}  // namespace kesto
