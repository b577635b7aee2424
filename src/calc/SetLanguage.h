#pragma once
// The set language: the condition and length texts of accessory-set lines.
//
// Grammar of a length expression (no brackets, no blanks trimmed):
//
//   expression := operand { op operand }        op := "+" | "-" | "*"
//
//   - Operators are looked for from the SECOND character on, so a sign in front
//     of the first operand belongs to it ("-5" is one operand).
//   - "*" binds first, the products taken from the left; then "+" and "-"
//     strictly from the left.
//   - Every partial result is rounded to 15 significant digits (the precision
//     in which the catalog's numbers are printed) before it is used again.
//   - An operand is the exact text between two operators, blanks included:
//       ""                  0
//       B b H h C D G T X M  a measure letter (case-sensitive)
//       B1..B9 IL IR IU ID   a measure letter
//       N                   the N source halved (error while there is none)
//       anything else       a decimal number ("." separator, optional sign and
//                           exponent, blanks around it ignored)
//     An operand that is neither shows the operand message and counts 0.
//
// Grammar of a condition, the first rule that applies decides:
//
//   "!" (kind -1) | "-" (kind -2) | "" | "$..." | "(WD)"      true
//   "(SP)"                                                    false
//   a "," b        a AND b   (cut at the first ",", b not read when a is false)
//   a "'" b        a OR b    (cut at the first "'", b not read when a is true)
//   x "<=" y ["<=" z]        x - 1e-9 <= y [and y - 1e-9 <= z]
//   x "=" y                  |x - y| < 1e-9
//   x "<" y ["<" z]          x - 1e-9 < y  [and y - 1e-9 < z]
//   word           a property of the owning field: "|" + Properties holds
//                  "=" + word + "|" or "|" + word + "|"; false for item sets.
//   x, y and z are length expressions.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kesto {

class MessageSink;

// The measure letters that an operand can name.
enum class SetLetter : uint8_t {
    B, C, D, H, T, b, h, X, G, M,
    B1, B2, B3, B4, B5, B6, B7, B8, B9,
    IL, IR, IU, ID,
};

// What the language reads of a surface (or of the position level): the
// values of the letters, the N source and the owning field's properties.
class SetMeasures {
public:
    virtual ~SetMeasures() = default;
    // The value of a measure letter; letters without a value give 0.
    virtual double Letter(SetLetter l) const = 0;
    // The N source of the material line whose item sets are expanded; -1 for none.
    virtual int32_t NSource() const = 0;
    // The property text of the field that owns the surface on the evaluated
    // level; nullptr when there is no such field.
    virtual const QString* Properties() const = 0;
};

// The letters of one surface on one field level.
class SurfaceSetMeasures final : public SetMeasures {
public:
    double B = 0, C = 0, D = 0, H = 0, T = 0, b = 0, h = 0, X = 0, G = 0;
    double Bn[10] = {};  // B1..B9 at 1..9
    double IL = 0, IR = 0, IU = 0, ID = 0, M = 0;
    double LevelZeroT = 0;  // the surface's T on level 0: when 0, "T" reads FrameDepth
    int32_t FrameDepth = 0;
    int32_t NSourceValue = -1;
    const QString* FieldProperties = nullptr;

    double Letter(SetLetter l) const override;
    int32_t NSource() const override { return NSourceValue; }
    const QString* Properties() const override { return FieldProperties; }
};

// The letters at position level: the material line whose item sets are
// expanded, and the position's size.
class PositionSetMeasures final : public SetMeasures {
public:
    double ItemLength = -1.0;  // -1: no material line
    double Width = 0, Height = 0;
    int32_t MaxGlassValue = 0;
    int32_t FrameDepth = 0;
    int32_t NSourceValue = -1;

    double Letter(SetLetter l) const override;
    int32_t NSource() const override { return NSourceValue; }
    const QString* Properties() const override { return nullptr; }
};

// Where a text stands, for the operand message. Either a plain text, or the
// parts of a set line: "\"" + quoted + "\" in set " + setName + ", line " +
// line + ", " + field. Formatted only when a message is shown.
struct SetContext {
    QStringView plain;
    QStringView quoted;
    QStringView setName;
    int line = 0;
    const char* field = nullptr;  // "condition field" or "length field"; null: plain
    // Hears the operand messages; null: the user through the dialogs.
    MessageSink* messages = nullptr;

    static SetContext Plain(QStringView text) {
        SetContext c;
        c.plain = text;
        return c;
    }
    static SetContext SetLine(QStringView quoted, QStringView setName, int line, const char* field) {
        SetContext c;
        c.quoted = quoted;
        c.setName = setName;
        c.line = line;
        c.field = field;
        return c;
    }
    QString Text() const;
    SetContext& TellingTo(MessageSink& sink) {
        messages = &sink;
        return *this;
    }
};

// Tolerance of every comparison of a condition.
inline constexpr double kConditionTolerance = 1e-9;

// The value of a length expression. Shows a message for every operand that
// cannot be read; such an operand counts 0 and the evaluation goes on.
double EvalLengthText(const SetMeasures& m, QStringView text, const SetContext& context);

// True when the condition holds for the set kind (>= 0: the owning field's
// index; -1 vertical bar, -2 horizontal bar, -3 other material line).
bool EvalConditionText(const SetMeasures& m, QStringView text, const SetContext& context,
                       int32_t kind);

// A partial result as the language carries it: rounded to 15 significant digits.
double RoundToPrinted(double x);

// The text of a number operand read as the language reads it; nothing when it
// is not a number.
bool ReadSetNumber(QStringView text, double& value);

// A whole number as counts and cut digits are read: optional blanks in front,
// optional sign, digits, nothing after.
bool ReadWholeNumber(QStringView text, int32_t& value);

// The operand message: message 76, the operand in quotes, message 77 and the
// context (and message 78 for the N operand without an N source).
QString OperandMessage(QStringView operand, const SetContext& context, bool nSource);

}  // namespace kesto
