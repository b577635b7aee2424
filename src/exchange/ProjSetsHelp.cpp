#include "exchange/ProjSetsHelp.h"

namespace kesto {

TF_ProjSetsHelp* F_ProjSetsHelp = nullptr;

TF_ProjSetsHelp::TF_ProjSetsHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ProjSetsHelp"));
    setWindowTitle(QStringLiteral("Project - Sets Help"));
    resize(480, 320);
}

}  // namespace kesto
