#include "projects/Projectheader.h"

namespace kesto {

TF_ProjectHeader* F_ProjectHeader = nullptr;

TF_ProjectHeader::TF_ProjectHeader(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ProjectHeader"));
    setWindowTitle(QStringLiteral("Project header..."));
    resize(480, 320);
}

}  // namespace kesto
