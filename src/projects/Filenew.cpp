#include "projects/Filenew.h"

namespace kesto {

TF_FileNew* F_FileNew = nullptr;

TF_FileNew::TF_FileNew(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_FileNew"));
    setWindowTitle(QStringLiteral("New project"));
    resize(480, 320);
}

}  // namespace kesto
