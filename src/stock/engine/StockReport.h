#pragma once
// The stock report (report 3, "Stocks"): the balances with a unit price and a
// value each, and the total value of the stock, as one table on the report
// canvas. Prices and weights come from the item and colour caches.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "stock/engine/StockRules.h"

namespace kesto {

class Database;
class MessageSink;
class ReportCanvas;

inline constexpr int kStockReportNumber = 3;

// The price and value of one balance. `priced` is false when the item is not
// in the item cache, a bar's colour (when it has one) is not in the colour
// cache, or a non-bar
// item has a unit other than "M", "S" and "Q": its price is then shown empty
// and its value is 0.
struct StockValue {
    bool priced = false;
    double price = 0;  // per metre, piece or square metre, as shown (not negative)
    double value = 0;
};

// A bar (its item group has material type 1; `groupMatType` nothing when the
// item has no group row) is valued by its length and pieces at the unit price
// plus the colour's surface price; a negative price is per kilogram and uses
// the item weight. Other items by their unit: "M" length in mm, "S" pieces,
// "Q" hundredths of a square metre.
StockValue ValueOfBalance(const StockRow& row, std::optional<int> groupMatType);

// Lays out the whole report on `canvas` (StartReport to FinishReport) for the
// rows as given, making the bar test on `settings`; `message` gives the text
// of a message number (the column heads, the total). The total is returned;
// a failing bar test ends the report where it stood and gives nothing
// (`messages` told why).
std::optional<double> BuildStockReport(ReportCanvas& canvas, Database& settings, const std::vector<StockRow>& rows,
                                       const std::function<QString(int)>& message, MessageSink& messages);

// A number as the report writes it: the shortest general form, up to 15
// significant digits, "." as decimal point.
QString StockNumberText(double v);

}  // namespace kesto
