/*
 * Keeps a pocket calculator's state, with the display text doubling as the current operand. Keys
 * edit that text while entry_ is set. Operator first finishes a typed operand through Equals, then
 * stores the displayed value in acc_ with the new operator, so chains run left to right: 2 + 3 * 4
 * = gives 20. Results go back through Show, and failures end in ShowError.
 */
#include "app/engine/CalculatorEngine.h"

#include <QLocale>
#include <cmath>

namespace kesto {

namespace {
// Also serves as a state: it does not parse as a number, so DisplayValue fails on it, and Operator
// and ChangeSign test for it.
const QString kError = QStringLiteral("Error");
}

bool CalculatorEngine::DisplayValue(double& v) const {
    bool ok = false;
    v = QLocale::c().toDouble(display_, &ok);
    return ok && std::isfinite(v);
}

void CalculatorEngine::Show(double v) {
    if (!std::isfinite(v)) {
        ShowError();
        return;
    }
    if (v == 0) v = 0;  // no "-0"
    display_ = QString::number(v, 'g', 15);
}

void CalculatorEngine::ShowError() {
    // Nothing of the failed calculation survives: the next key starts afresh.
    display_ = kError;
    acc_ = 0;
    op_ = None;
    lastOperand_ = 0;
    entry_ = false;
    point_ = false;
}

void CalculatorEngine::Digit(int d) {
    if (d < 0 || d > 9) return;
    if (!entry_) {
        entry_ = true;
        display_.clear();
    }
    // Drops a lone leading zero, so 0 then 5 gives "5", while "0." keeps its zero.
    if (display_ == QLatin1String("0")) display_.clear();
    display_ += QChar(QLatin1Char('0' + d));
}

void CalculatorEngine::Point() {
    if (point_) return;
    if (!entry_) {
        entry_ = true;
        display_ = QStringLiteral("0");
    }
    display_ += QLatin1Char('.');
    point_ = true;
}

void CalculatorEngine::Backspace() {
    if (!entry_) return;
    const qsizetype n = display_.size();
    // A minus sign is not left alone: "-12" becomes "-1", but "-5" becomes "0".
    if (n >= 3 || (n == 2 && display_[0] != QLatin1Char('-')))
        display_.chop(1);
    else
        display_ = QStringLiteral("0");
}

void CalculatorEngine::ChangeSign() {
    if (display_ == QLatin1String("0") || display_ == kError) return;
    if (display_.startsWith(QLatin1Char('-')))
        display_.remove(0, 1);
    else
        display_.prepend(QLatin1Char('-'));
}

void CalculatorEngine::Operator(int op) {
    if (op < Add || op > Divide) return;
    // With nothing typed since the last operator, the calculation is not run again; a second
    // operator key just replaces the first.
    if (entry_) Equals();
    if (display_ == kError) return;
    double v = 0;
    if (!DisplayValue(v)) return;
    acc_ = v;
    op_ = op;
    entry_ = false;
    point_ = false;
}

void CalculatorEngine::Equals() {
    const bool typed = entry_;
    entry_ = false;
    point_ = false;
    double x = 0;
    if (!DisplayValue(x)) {
        ShowError();
        return;
    }
    // A repeated "=" reuses the last typed operand: 2 + 3 = shows 5, and the next "=" computes 5 +
    // 3 = 8.
    double left = typed ? acc_ : x;
    double right = typed ? x : lastOperand_;
    double r = x;
    switch (op_) {
        case Add: r = left + right; break;
        case Subtract: r = left - right; break;
        case Multiply: r = left * right; break;
        case Divide:
            if (right == 0) {
                ShowError();
                return;
            }
            r = left / right;
            break;
        default: r = x; break;
    }
    if (typed) lastOperand_ = x;
    if (!std::isfinite(r)) {
        ShowError();
        return;
    }
    lastResult_ = r;
    Show(r);
}

void CalculatorEngine::Square() {
    entry_ = false;
    point_ = false;
    double x = 0;
    if (!DisplayValue(x)) {
        ShowError();
        return;
    }
    const double r = x * x;
    if (!std::isfinite(r)) {
        ShowError();
        return;
    }
    lastResult_ = r;
    Show(r);
}

void CalculatorEngine::Clear() {
    display_ = QStringLiteral("0");
    entry_ = false;
    // Without a pending operator, Equals returns the displayed number, so the old acc_ has no
    // effect until Operator overwrites it.
    op_ = None;
    point_ = false;
}

bool CalculatorEngine::Key(QChar key) {
    const char16_t c = key.unicode();
    if (c >= u'0' && c <= u'9') {
        Digit(c - u'0');
        return true;
    }
    switch (c) {
        case u'+': Operator(Add); return true;
        case u'-': Operator(Subtract); return true;
        case u'*': Operator(Multiply); return true;
        case u'/': Operator(Divide); return true;
        case u'.': Point(); return true;
        case u'=': Equals(); return true;
        case u'\b': Backspace(); return true;
        case 0x1B: Clear(); return true;
        default: return false;
    }
}

}  // namespace kesto
