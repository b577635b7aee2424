#include "stock/Stocks.h"

namespace kesto {

TF_Stocks* F_Stocks = nullptr;

TF_Stocks::TF_Stocks(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Stocks"));
    setWindowTitle(QStringLiteral("Stocks"));
    resize(480, 320);
}

}  // namespace kesto
