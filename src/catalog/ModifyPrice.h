#pragma once
// "Modify Price": the prices of many items raised or lowered at once, each of
// the twelve price columns by its own percentage, rounded to a multiple when
// asked, for every item or for a list of item groups.

#include <QDialog>

#include "catalog/engine/PriceChange.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class TF_ModifyPrice : public QDialog {
    Q_OBJECT
public:
    explicit TF_ModifyPrice(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;  // rounding
    QLineEdit* Edit1 = nullptr;      // multiple
    QLineEdit* Edit2 = nullptr;      // item groups
    QLineEdit* Edit3 = nullptr;      // unit price
    QLineEdit* SurfaceEdits[11] = {};  // 1..10: surface prices
    QLineEdit* Edit13 = nullptr;     // price
    QPushButton* MyButton1 = nullptr;  // "Modify"
    QPushButton* MyButton2 = nullptr;  // Cancel

    // What the boxes hold, with the names of the percentage boxes as shown.
    PriceChangeRequest Request() const;
    void MyButton1Click();

private:
    QLabel* unitPriceLabel_ = nullptr;
    QLabel* priceLabel_ = nullptr;
    QLabel* surfacePricesLabel_ = nullptr;
};

extern TF_ModifyPrice* F_ModifyPrice;

}  // namespace kesto
