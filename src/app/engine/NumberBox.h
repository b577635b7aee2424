#pragma once
// The one check of a box that takes a number: the number must be one, inside
// the box's range (and whole where only whole numbers make sense). A refused
// text is told with the box's caption and the range, so the user knows what
// to type; nothing is stored.

#include <QString>
#include <optional>

namespace kesto {

class MessageSink;

struct NumberRange {
    double Min = 0;
    double Max = 0;
    bool Whole = false;
};

// The value of `text` (blanks around it ignored, "." the decimal point) when it
// is a number inside `range`; nothing otherwise.
std::optional<double> ReadNumberBox(const QString& text, const NumberRange& range);

// "<caption>: "<text>" is not allowed. Type a (whole) number from <min> to <max>."
// in the user's language (messages 5405 and 5406); a ":" or "=" that ends the
// caption is left out.
QString NumberBoxRefusal(const QString& caption, const QString& text, const NumberRange& range);

// ReadNumberBox; a refused text is told to `messages`.
std::optional<double> CheckNumberBox(const QString& text, const QString& caption, const NumberRange& range,
                                     MessageSink& messages);

// The static check's two values, typed in the project header (its defaults)
// and in the static check window (a position's own): empty, or a number in
// these ranges.
inline constexpr NumberRange kWindPressureRange{0, 100, false};
inline constexpr NumberRange kBuildingHeightRange{0, 1000, false};

inline constexpr int kMsgNumberRefused = 5405;
inline constexpr int kMsgWholeNumberRefused = 5406;

}  // namespace kesto
