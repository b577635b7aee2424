#pragma once
// Money amounts as report text, in the currency mode the user chose: the first
// currency, the open project's second currency, or both side by side. Amounts
// are always computed in the first currency; the second is derived here.

#include <QString>
#include <cstdint>

namespace kesto {

struct AppState;

struct PriceFormat {
    int32_t PricesIn = 0;     // 0 first currency, 1 second currency, 2 (or anything else) both
    QString DefaultCurrency;  // name of the first currency
    QString SecondCurrency;   // name of the project's second currency
    double ExchangeRate = 0;  // first-currency amount x rate = second-currency amount
};

// The options and the open project's currency as the program holds them.
PriceFormat PriceFormatOf(const AppState& state);

// Mode 0: "1234.57 EUR"; mode 1: the amount x rate, "2469.13 USD"; mode 2:
// "1234.57 EUR ( 2469.13 USD )". Each amount is rounded half up to 2 decimals
// (the second from the unrounded amount x rate) and written in its shortest
// form ("1234.5", "1200", "0").
QString FormatPrice(double value, const PriceFormat& format);

}  // namespace kesto
