#include "projects/Editpositions.h"

namespace kesto {

TF_EditPositions* F_EditPositions = nullptr;

TF_EditPositions::TF_EditPositions(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_EditPositions"));
    setWindowTitle(QStringLiteral("Positions"));
    resize(480, 320);
}

}  // namespace kesto
