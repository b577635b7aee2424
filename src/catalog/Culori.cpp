#include "catalog/Culori.h"

namespace kesto {

TF_Culori* F_Culori = nullptr;

TF_Culori::TF_Culori(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Culori"));
    setWindowTitle(QStringLiteral("Colors"));
    resize(480, 320);
}

}  // namespace kesto
