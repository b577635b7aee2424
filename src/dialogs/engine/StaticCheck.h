#pragma once
// The static check of a position as the static check window runs it: the
// wind pressure (POS_Pv) and the building height (POS_L) typed into the
// position, the values kept when the window was shown (Cancel puts them back),
// and the text of the last check.

#include <QString>

namespace kesto {

class MessageSink;
class WDPosition;
struct CalcContext;

class StaticCheck {
public:
    // The window is shown: keeps the position's values to restore.
    void Show(const WDPosition& p);
    // OK: stores the typed values into the position.
    static void Store(WDPosition& p, const QString& pv, const QString& height);
    // Cancel: the position gets back the values kept at Show.
    void Restore(WDPosition& p) const;
    // "Do it !": stores the values, then with both given calculates the
    // position and returns (and keeps) its check text; with either empty the
    // text is message 1 and nothing is calculated. Values that are not
    // numbers are told to `messages` by the check itself.
    QString Run(WDPosition& p, const QString& pv, const QString& height, const CalcContext& context,
                MessageSink& messages);

    const QString& KeptPv() const { return keptPv_; }
    const QString& KeptHeight() const { return keptHeight_; }
    const QString& LastText() const { return lastText_; }

private:
    QString keptPv_, keptHeight_, lastText_;
};

}  // namespace kesto
