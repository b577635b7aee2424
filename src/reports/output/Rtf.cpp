#include "reports/output/Rtf.h"

namespace kesto {

TFR_ListOfParts* FR_ListOfParts = nullptr;

TFR_ListOfParts::TFR_ListOfParts(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FR_ListOfParts"));
    setWindowTitle(QStringLiteral("Computation"));
    resize(796, 568);
}

}  // namespace kesto
