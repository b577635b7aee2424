/*
 * Turns the text of a number box into a value, or into the message that refuses it. CheckNumberBox
 * runs ReadNumberBox and sends the text of NumberBoxRefusal to the caller's sink only when no
 * value came back, so a caller gets either a number it may use or a warning already told.
 */
#include "app/engine/NumberBox.h"

#include <cmath>

#include "app/engine/Messages.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

QString Bound(double v) { return QString::number(v, 'g', 15); }

}  // namespace

std::optional<double> ReadNumberBox(const QString& text, const NumberRange& range) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    // 3.0 passes as whole, 3.5 does not. Both ends of the range below are allowed.
    if (range.Whole && v != std::floor(v)) return std::nullopt;
    if (v < range.Min || v > range.Max) return std::nullopt;
    return v;
}

QString NumberBoxRefusal(const QString& caption, const QString& text, const NumberRange& range) {
    // A label that ends in its own ":" or "=" ("Value:", "1 EUR =") is named
    // without it: the message puts its own colon after the name.
    QString name = caption.trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char('='))) name = name.chopped(1).trimmed();
    // One arg call fills all four places at once, so a "%1" typed by the user stays as typed.
    return GetMessage(range.Whole ? kMsgWholeNumberRefused : kMsgNumberRefused)
        .arg(name, text.trimmed(), Bound(range.Min), Bound(range.Max));
}

std::optional<double> CheckNumberBox(const QString& text, const QString& caption, const NumberRange& range,
                                     MessageSink& messages) {
    const std::optional<double> v = ReadNumberBox(text, range);
    if (!v) messages.Message(NumberBoxRefusal(caption, text, range), MsgIcon::Warning);
    return v;
}

}  // namespace kesto
