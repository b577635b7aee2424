#include "stock/Input_mat.h"

namespace kesto {

TF_Input_mat* F_Input_mat = nullptr;

TF_Input_mat::TF_Input_mat(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Input_mat"));
    setWindowTitle(QStringLiteral("Input materials"));
    resize(480, 320);
}

}  // namespace kesto
