#pragma once
// The static check of a position as the static check window runs it: the
// wind pressure (POS_Pv) and the building height (POS_L) typed into the
// position, the values kept when the window was shown (Cancel puts them back),
// and the text of the last check. Both values are number boxes with the ranges
// the project header gives them: empty, or a number in the range; a refused
// one is told with its box's caption, and nothing is stored.

#include <QString>

namespace kesto {

class MessageSink;
class WDPosition;
struct CalcContext;

class StaticCheck {
public:
    // The window is shown: keeps the position's values to restore.
    void Show(const WDPosition& p);
    // The captions of the two boxes, which name a refused value.
    struct Captions {
        QString Pv, Height;
    };

    // OK: stores the typed values into the position. False, with the refusal
    // told to `messages` and the position unchanged, when either is refused.
    static bool Store(WDPosition& p, const QString& pv, const QString& height, const Captions& captions,
                      MessageSink& messages);
    // Cancel: the position gets back the values kept at Show.
    void Restore(WDPosition& p) const;
    // "Do it !": stores the values (as OK; a refused one ends it: nothing
    // stored, no check, an empty text), then with both given calculates the
    // position and returns (and keeps) its check text; with either empty the
    // text is message 1 and nothing is calculated (blanks are empty). A check that cannot be
    // made tells `messages` why and gives an empty text.
    QString Run(WDPosition& p, const QString& pv, const QString& height, const Captions& captions,
                const CalcContext& context, MessageSink& messages);

    const QString& KeptPv() const { return keptPv_; }
    const QString& KeptHeight() const { return keptHeight_; }
    const QString& LastText() const { return lastText_; }

private:
    QString keptPv_, keptHeight_, lastText_;
};

}  // namespace kesto
