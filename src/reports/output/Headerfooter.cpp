#include "reports/output/Headerfooter.h"

namespace kesto {

TF_HeaderFooter* F_HeaderFooter = nullptr;

TF_HeaderFooter::TF_HeaderFooter(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_HeaderFooter"));
    setWindowTitle(QStringLiteral("Report title and description"));
    resize(480, 320);
}

}  // namespace kesto
