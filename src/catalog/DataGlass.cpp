#include "catalog/DataGlass.h"

namespace kesto {

TF_DataGlass* F_DataGlass = nullptr;

TF_DataGlass::TF_DataGlass(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_DataGlass"));
    setWindowTitle(QStringLiteral("Glasses"));
    resize(480, 320);
}

}  // namespace kesto
