#pragma once
// The pocket calculator's logic, without its window: the display text, the
// accumulator, the pending operator and the typing flags. The calculator
// window only forwards its buttons and keys here.

#include <QString>

namespace kesto {

class CalculatorEngine {
public:
    enum Op { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };

    const QString& Display() const { return display_; }

    void Digit(int d);         // "0" .. "9"
    void Point();              // "."
    void Backspace();          // "<-"
    void ChangeSign();         // "+ / -"
    void Operator(int op);     // "+", "-", "*", "/" (1..4)
    void Equals();             // "="
    void Square();             // "x²"
    void Clear();              // "C"

    // One key of the keyboard; false when the key means nothing here.
    bool Key(QChar key);

    double Accumulator() const { return acc_; }
    int PendingOperator() const { return op_; }
    bool Typing() const { return entry_; }

private:
    bool DisplayValue(double& v) const;
    void Show(double v);
    void ShowError();

    QString display_ = QStringLiteral("0");
    double acc_ = 0;
    int op_ = None;
    bool entry_ = false;
    bool point_ = false;
    double lastOperand_ = 0;
    double lastResult_ = 0;
};

}  // namespace kesto
