#include "stock/Transactions.h"

namespace kesto {

TF_Transactions* F_Transactions = nullptr;

TF_Transactions::TF_Transactions(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Transactions"));
    setWindowTitle(QStringLiteral("Transactions"));
    resize(480, 320);
}

}  // namespace kesto
