#include "projects/Editheader.h"

namespace kesto {

TF_EditHeader* F_EditHeader = nullptr;

TF_EditHeader::TF_EditHeader(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_EditHeader"));
    setWindowTitle(QStringLiteral("Header Defaults"));
    resize(480, 320);
}

}  // namespace kesto
