#include "exchange/ProjOptParam.h"

namespace kesto {

TF_ProjOptParam* F_ProjOptParam = nullptr;

TF_ProjOptParam::TF_ProjOptParam(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ProjOptParam"));
    setWindowTitle(QStringLiteral("Project - Opt param"));
    resize(480, 320);
}

}  // namespace kesto
