/*
 * Turns an amount in the first currency into report text, using a currency mode, names and rate
 * copied beforehand from the application state, so that a later change of the state does not reach
 * a format already taken.
 */
#include "reports/contents/engine/PriceFormat.h"

#include "app/engine/AppState.h"
#include "model/Helpers.h"

namespace kesto {

PriceFormat PriceFormatOf(const AppState& state) {
    PriceFormat f;
    f.PricesIn = state.PricesIn;
    f.DefaultCurrency = state.DefaultCurrency;
    f.SecondCurrency = state.ProjectCurrency2;
    f.ExchangeRate = state.ProjectExchangeRate;
    return f;
}

QString FormatPrice(double value, const PriceFormat& format) {
    QString text;
    if (format.PricesIn != 1)
        text += ShortestDecimalText(RoundTo2(value)) + QLatin1Char(' ') + format.DefaultCurrency;
    if (format.PricesIn != 0) {
        // The brackets are needed only when the first amount stands before the second.
        if (format.PricesIn != 1) text += QStringLiteral(" ( ");
        text += ShortestDecimalText(RoundTo2(value * format.ExchangeRate)) + QLatin1Char(' ') +
                format.SecondCurrency;
        if (format.PricesIn != 1) text += QStringLiteral(" )");
    }
    return text;
}

}  // namespace kesto
