#include "reports/output/Antet.h"

namespace kesto {

TF_Antet* F_Antet = nullptr;

TF_Antet::TF_Antet(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Antet"));
    setWindowTitle(QStringLiteral("Antet"));
    resize(480, 320);
}

}  // namespace kesto
