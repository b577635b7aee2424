/*
 * Evaluates the length and condition texts of set lines against the letter values, N source and
 * property text that a SetMeasures object supplies. A condition is cut recursively at its commas
 * and apostrophes until a comparison or a property word is left, and a comparison hands each side
 * to the length evaluator. That one splits the text at the operators and reads each operand as a
 * letter, as N or as a number. An operand that cannot be read does not stop the evaluation: it is
 * reported through the context and counts 0. No state is kept between calls.
 */
#include "calc/SetLanguage.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>

#include "app/engine/Messages.h"
#include "platform/MessageSink.h"

namespace kesto {

// ---------------------------------------------------------------------------
// Messages

QString SetContext::Text() const {
    if (!field)
        return plain.toString();
    QString t;
    t += QLatin1Char('"');
    t += quoted;
    t += QStringLiteral("\" in set ");
    t += setName;
    t += QStringLiteral(", line ") + QString::number(line) + QStringLiteral(", ") +
         QLatin1String(field);
    return t;
}

QString OperandMessage(QStringView operand, const SetContext& context, bool nSource) {
    QString text = GetMessage(76) + QStringLiteral(" \"");
    text += operand;
    text += QStringLiteral("\" ") + GetMessage(77) + QLatin1Char(' ') + context.Text();
    if (nSource)
        text += GetMessage(78);
    return text;
}

namespace {

void ReportOperand(QStringView operand, const SetContext& context, bool nSource) {
    (context.messages ? *context.messages : DialogsSink()).Message(OperandMessage(operand, context, nSource));
}

// ---------------------------------------------------------------------------
// Numbers

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Works by printing the number and reading it back, so binary noise disappears after each
// operation: 0.1 + 0.2 arrives as 0.30000000000000004 and leaves as 0.3.
double RoundToPrinted(double x) {
    // Whole numbers below 1e15 have at most 15 digits already.
    if (std::fabs(x) < 1e15 && x == std::trunc(x))
        return x + 0.0;  // -0 prints as 0
    // Infinity and NaN pass through unchanged, which lets EvalLengthText find an overflow once, at
    // the end of its sum.
    if (!std::isfinite(x))
        return x;
    char buf[40];
    // In scientific form the precision counts the digits after the point, so 14 of them and the
    // leading digit make 15.
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    double y = 0;
    std::from_chars(buf, r.ptr, y);
    return y + 0.0;
}

// Checks the whole grammar by hand before converting, so that words such as "inf" or "nan", which
// from_chars would take, are refused. The caller's value is written only on success.
bool ReadSetNumber(QStringView text, double& value) {
    qsizetype i = 0, n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    while (n > i && text[n - 1] == u' ')
        --n;
    // The limit of 60 characters keeps the copy inside buf; a text of blanks alone is no number.
    if (i >= n || n - i > 60)
        return false;
    char buf[64];
    int len = 0;
    for (qsizetype k = i; k < n; ++k) {
        char16_t c = text[k].unicode();
        // Must come before the narrowing to char: U+0130 would otherwise be cut to 0x30 and pass
        // as the digit 0.
        if (c > 127)
            return false;
        buf[len++] = char(c);
    }
    // [sign] digits [. digits] [E [sign] digits], at least one mantissa digit
    int p = 0;
    // The sign is taken off here because from_chars does not accept a leading plus; it is put back
    // after the conversion.
    bool negative = false;
    if (buf[p] == '+' || buf[p] == '-')
        negative = buf[p++] == '-';
    int start = p, digits = 0;
    while (p < len && IsDigit(buf[p]))
        ++p, ++digits;
    // Digits on both sides of the point go into one count, so "5." and ".5" are numbers while "."
    // alone is not.
    if (p < len && buf[p] == '.') {
        ++p;
        while (p < len && IsDigit(buf[p]))
            ++p, ++digits;
    }
    if (digits == 0)
        return false;
    if (p < len && (buf[p] == 'E' || buf[p] == 'e')) {
        ++p;
        if (p < len && (buf[p] == '+' || buf[p] == '-'))
            ++p;
        int expDigits = 0;
        while (p < len && IsDigit(buf[p]))
            ++p, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    if (p != len)
        return false;
    double v = 0;
    auto r = std::from_chars(buf + start, buf + len, v, std::chars_format::general);
    // A number outside the range of double, such as 1E999, fails here although its form is right.
    if (r.ec != std::errc() || r.ptr != buf + len)
        return false;
    value = negative ? -v : v;
    return true;
}

// Unlike ReadSetNumber, this refuses blanks behind the digits. The caller's value stays as it was
// on failure.
bool ReadWholeNumber(QStringView text, int32_t& value) {
    qsizetype i = 0, n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // Catches the empty text, blanks alone and a sign without digits.
    if (i >= n)
        return false;
    int64_t v = 0;
    for (; i < n; ++i) {
        char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
        // Stopping just past the int32 range keeps the next multiplication by ten far inside
        // int64. One more than INT32_MAX is let through because -2147483648 is valid; the range
        // check after the sign refuses the positive 2147483648.
        if (v > int64_t(INT32_MAX) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX || v < INT32_MIN)
        return false;
    value = int32_t(v);
    return true;
}

// ---------------------------------------------------------------------------
// Measures

double SurfaceSetMeasures::Letter(SetLetter l) const {
    switch (l) {
    case SetLetter::B: return B;
    case SetLetter::C: return C;
    case SetLetter::D: return D;
    case SetLetter::H: return H;
    case SetLetter::T: return LevelZeroT == 0.0 ? double(FrameDepth) : T;
    case SetLetter::b: return b;
    case SetLetter::h: return h;
    case SetLetter::X: return X;
    case SetLetter::G: return G;
    case SetLetter::M: return M;
    case SetLetter::IL: return IL;
    case SetLetter::IR: return IR;
    case SetLetter::IU: return IU;
    case SetLetter::ID: return ID;
    // Every other letter has its own case, so only B1 to B9 arrive here, and B3 reads Bn[3]. This
    // relies on B1 to B9 standing next to each other in SetLetter; a new letter needs its own
    // case, or it would index Bn wrongly.
    default: return Bn[int(l) - int(SetLetter::B1) + 1];
    }
}

// With a material line, the width and the height letters both read that line's length; without one
// they read the position's size. The remaining letters give 0 without a message.
double PositionSetMeasures::Letter(SetLetter l) const {
    switch (l) {
    case SetLetter::B:
    case SetLetter::b: return ItemLength != -1.0 ? ItemLength : Width;
    case SetLetter::H:
    case SetLetter::h: return ItemLength != -1.0 ? ItemLength : Height;
    case SetLetter::G: return double(MaxGlassValue);
    case SetLetter::T: return double(FrameDepth);
    default: return 0.0;  // no surface to read
    }
}

// ---------------------------------------------------------------------------
// Length expressions

namespace {

bool IsOperator(QChar c) { return c == u'+' || c == u'-' || c == u'*'; }

// The letter that a one- or two-character operand names, if any.
bool MatchLetter(QStringView op, SetLetter& l) {
    if (op.size() == 1) {
        switch (op[0].unicode()) {
        case u'B': l = SetLetter::B; return true;
        case u'b': l = SetLetter::b; return true;
        case u'H': l = SetLetter::H; return true;
        case u'h': l = SetLetter::h; return true;
        case u'C': l = SetLetter::C; return true;
        case u'D': l = SetLetter::D; return true;
        case u'G': l = SetLetter::G; return true;
        case u'T': l = SetLetter::T; return true;
        case u'X': l = SetLetter::X; return true;
        case u'M': l = SetLetter::M; return true;
        default: return false;
        }
    }
    if (op.size() == 2) {
        char16_t a = op[0].unicode(), c = op[1].unicode();
        if (a == u'B' && c >= u'1' && c <= u'9') {
            // Counts on from B1, so the order of the enum matters. "B0" and "B10" match no letter
            // and end as unreadable numbers.
            l = SetLetter(int(SetLetter::B1) + (c - u'1'));
            return true;
        }
        if (a == u'I') {
            switch (c) {
            case u'L': l = SetLetter::IL; return true;
            case u'R': l = SetLetter::IR; return true;
            case u'U': l = SetLetter::IU; return true;
            case u'D': l = SetLetter::ID; return true;
            default: return false;
            }
        }
    }
    return false;
}

// The value of one operand: a letter, "N", a number; else reported and 0.
double OperandValue(const SetMeasures& m, QStringView op, const SetContext& context) {
    // An operator with nothing behind it leaves an empty operand: "B+" equals B and "B*" equals 0,
    // both without a message.
    if (op.isEmpty())
        return 0.0;
    SetLetter l;
    if (MatchLetter(op, l))
        return m.Letter(l);
    if (op.size() == 1 && op[0] == u'N') {
        int32_t n = m.NSource();
        if (n == -1) {
            ReportOperand(op, context, true);
            return 0.0;
        }
        // Halved as whole numbers before the conversion, so an N source of 5 gives 2.
        return double(n / 2);
    }
    double v = 0;
    if (ReadSetNumber(op, v))
        return v;
    ReportOperand(op, context, false);
    return 0.0;
}

// One additive term: an operand not yet read, or a product already worked out.
struct Term {
    // A view into the evaluated text, so a term must not outlive the evaluation.
    QStringView text;
    double value = 0;
    bool known = false;
    char16_t op = u'+';  // the operator in front of the term
};

// Reads the operand at first use and keeps the value, so an unreadable operand of a term is
// reported once.
double TermValue(const SetMeasures& m, Term& t, const SetContext& context) {
    if (!t.known) {
        t.value = OperandValue(m, t.text, context);
        t.known = true;
    }
    return t.value;
}

}  // namespace

// With B = 100 and X = 3, "B-2*X+5" becomes the terms 100, -6 and +5: the product is done during
// the split, then the sum runs 100, 94, 99.
double EvalLengthText(const SetMeasures& m, QStringView text, const SetContext& context) {
    const qsizetype n = text.size();
    if (n == 0)
        return 0.0;

    // Split into operands at the operators (from the second character on).
    // Products are worked out while splitting, from the left, so that every
    // "*" is done before any "+" or "-"; an operand is read when its
    // operation is done, which keeps the messages in the language's order.
    QVarLengthArray<Term, 24> terms;
    Term current;
    qsizetype start = 0;
    auto operandAt = [&](qsizetype from, qsizetype to) { return text.sliced(from, to - from); };

    qsizetype i = 1;
    for (;; ++i) {
        // The end of the text is let through like an operator, which closes the last operand.
        if (i < n && !IsOperator(text[i]))
            continue;
        QStringView operand = operandAt(start, i);
        if (start == 0) {
            current.text = operand;
        } else {
            char16_t op = text[start - 1].unicode();
            if (op == u'*') {
                // The left factor is read before the right one, so messages come in reading order.
                // The term keeps the operator in front of it, and a minus is applied only in the
                // final sum.
                double left = TermValue(m, current, context);
                double right = OperandValue(m, operand, context);
                current.value = RoundToPrinted(left * right);
                current.known = true;
            } else {
                terms.append(current);
                current = Term{};
                current.text = operand;
                current.op = op;
            }
        }
        if (i >= n)
            break;
        start = i + 1;
    }
    terms.append(current);

    double acc = TermValue(m, terms[0], context);
    for (qsizetype k = 1; k < terms.size(); ++k) {
        double v = TermValue(m, terms[k], context);
        acc = RoundToPrinted(terms[k].op == u'-' ? acc - v : acc + v);
    }
    // A length beyond every number ("1E308*10") is no length: reported like an
    // operand that cannot be read, and 0.
    if (!std::isfinite(acc)) {
        // One check at the end is enough, since a partial result that is infinite or NaN cannot
        // become finite again through these operations.
        ReportOperand(text, context, false);
        return 0.0;
    }
    return acc;
}

// ---------------------------------------------------------------------------
// Conditions

namespace {

// x "<=" y or x "<" y, each side a length expression.
bool Compare(const SetMeasures& m, QStringView x, QStringView y, bool orEqual,
             const SetContext& context) {
    double a = EvalLengthText(m, x, context);
    double b = EvalLengthText(m, y, context);
    // The tolerance is taken off the left side in both forms, so equal sides satisfy "<" too: 100
    // < 100 tests 99.999999999 < 100.
    return orEqual ? a - kConditionTolerance <= b : a - kConditionTolerance < b;
}

// a OP b [OP c], cut at the first and the second operator.
bool CompareChain(const SetMeasures& m, QStringView text, qsizetype at, QStringView op,
                  const SetContext& context) {
    const bool orEqual = op.size() == 2;
    QStringView a = text.first(at);
    QStringView rest = text.sliced(at + op.size());
    // "500<=B<=900" is cut into 500, B and 900. A further operator would stay inside the last part
    // and be read as part of its operand.
    qsizetype second = rest.indexOf(op);
    if (second < 0)
        return Compare(m, a, rest, orEqual, context);
    QStringView b = rest.first(second);
    QStringView c = rest.sliced(second + op.size());
    // The middle part is evaluated for each comparison, and the last part is not read when the
    // first comparison fails.
    return Compare(m, a, b, orEqual, context) && Compare(m, b, c, orEqual, context);
}

// The word holds when "|" + props contains "=" + word + "|" or "|" + word + "|".
bool PropertyHolds(const QString& props, QStringView word) {
    // Tests the neighbours of each occurrence instead of building the longer text. In
    // "A=DARKRED|B=BLUE|" the word BLUE holds, but RED does not, because a K stands before it. The
    // word must not be empty, which EvalConditionText ensures.
    const qsizetype len = word.size();
    for (qsizetype i = props.indexOf(word); i >= 0; i = props.indexOf(word, i + 1)) {
        if (i + len >= props.size() || props[i + len] != u'|')
            continue;
        if (i == 0 || props[i - 1] == u'|' || props[i - 1] == u'=')
            return true;
    }
    return false;
}

}  // namespace

bool EvalConditionText(const SetMeasures& m, QStringView text, const SetContext& context,
                       int32_t kind) {
    if (kind == -1 && text == u"!")
        return true;
    if (kind == -2 && text == u"-")
        return true;
    if (text.isEmpty())
        return true;
    // Tested before any cut, so a leading "$" makes the whole text true, including what follows a
    // comma.
    if (text[0] == u'$')
        return true;
    if (text == u"(WD)")
        return true;
    if (text == u"(SP)")
        return false;

    // The comma is cut before the apostrophe and so binds weaker: "a,b'c" means a and (b or c).
    // Each part passes through all the rules again, so an empty part counts as true.
    qsizetype at = text.indexOf(u',');
    if (at >= 0)
        return EvalConditionText(m, text.first(at), context, kind) &&
               EvalConditionText(m, text.sliced(at + 1), context, kind);
    at = text.indexOf(u'\'');
    if (at >= 0)
        return EvalConditionText(m, text.first(at), context, kind) ||
               EvalConditionText(m, text.sliced(at + 1), context, kind);
    // Must be tried before "=", or "B<=900" would be cut into "B<" and 900.
    at = text.indexOf(u"<=");
    if (at >= 0)
        return CompareChain(m, text, at, u"<=", context);
    at = text.indexOf(u'=');
    if (at >= 0) {
        double a = EvalLengthText(m, text.first(at), context);
        double b = EvalLengthText(m, text.sliced(at + 1), context);
        return std::fabs(a - b) < kConditionTolerance;
    }
    at = text.indexOf(u'<');
    if (at >= 0)
        return CompareChain(m, text, at, u"<", context);

    // A word: a property of the field that owns the surface.
    if (kind < 0)
        return false;
    // Without an owning field there is no property text, and no word holds.
    const QString* props = m.Properties();
    return props && PropertyHolds(*props, text);
}

}  // namespace kesto
