#include "exchange/ProjSeriesSets.h"

namespace kesto {

TF_ProjSeriesSets* F_ProjSeriesSets = nullptr;

TF_ProjSeriesSets::TF_ProjSeriesSets(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ProjSeriesSets"));
    setWindowTitle(QStringLiteral("Project - Series Sets"));
    resize(480, 320);
}

}  // namespace kesto
