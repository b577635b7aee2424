#pragma once
// The pocket calculator window; its logic is CalculatorEngine.

#include <QDialog>

#include "app/engine/CalculatorEngine.h"

class QLabel;
class QPushButton;

namespace kesto {

class TF_Calculator : public QDialog {
    Q_OBJECT
public:
    explicit TF_Calculator(QWidget* parent = nullptr);
    QLabel* st = nullptr;  // the display
    CalculatorEngine Engine;
    QPushButton* MyButton20 = nullptr;  // "="

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;  // FormKeyPress

private:
    void Refresh();
};

extern TF_Calculator* F_Calculator;

}  // namespace kesto
