#include "catalog/Companies.h"

namespace kesto {

TF_Companies* F_Companies = nullptr;

TF_Companies::TF_Companies(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Companies"));
    setWindowTitle(QStringLiteral("Clients and suppliers"));
    resize(480, 320);
}

}  // namespace kesto
