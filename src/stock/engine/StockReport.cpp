/*
 * Prices balances from the cached catalog and prints them as a seven-column table closed by their
 * total. For each row BuildStockReport fetches the material type of the item's group, and
 * ValueOfBalance uses it to choose between the bar formula and the formulas by unit. The total
 * adds unrounded values, so it can differ slightly from the sum of the printed ones.
 */
#include "stock/engine/StockReport.h"

#include "app/engine/CatalogCache.h"
#include "model/Helpers.h"
#include "platform/Database.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

StockValue ValueOfBalance(const StockRow& row, std::optional<int> groupMatType) {
    StockValue v;
    const int i = FindItem(row.itemNo);
    if (i < 0) return v;
    const tagITEM& item = ItemCache[i];
    const double L = row.length.value_or(0);
    const double P = row.pieces.value_or(0);
    if (groupMatType.value_or(0) == 1) {
        // A bar without colour has no surface price; a colour the catalog lacks leaves it unpriced.
        int code = 0;
        if (!row.colour.isEmpty()) {
            const int c = FindColour(row.colour);
            if (c < 0) return v;
            code = ColourCache[c].cod_pret;
        }
        // Codes outside 1 to 10 add nothing and never reach the array index.
        const double surf = code >= 1 && code <= 10 ? item.item_price_surf[code] : 0.0;
        const double price = item.item_price_unit + surf;
        v.priced = true;
        v.price = FloatAbs(price);
        // With L 6000, P 4 and a price of 2.5 + 0.5 = 3 the value is 6 * 3 * 4 = 72; at -3 and a
        // weight of 1.2 it is 6 * 1.2 * 3 * 4 = 86.4. The sign tested is that of the sum, surface
        // price included.
        v.value = price < 0 ? 0.001 * L * item.item_weight * FloatAbs(price) * P : 0.001 * L * FloatAbs(price) * P;
        return v;
    }
    const double price = FloatAbs(item.item_price_unit);
    if (item.item_unit == QLatin1String("M")) {
        v.value = 0.001 * L * price;
    } else if (item.item_unit == QLatin1String("S")) {
        v.value = P * price;
    } else if (item.item_unit == QLatin1String("Q")) {
        // 250 hundredths at a price of 8 give 2.5 * 8 = 20.
        v.value = 0.01 * L * price;
    } else {
        return v;
    }
    v.priced = true;
    v.price = price;
    return v;
}

QString StockNumberText(double v) { return QString::number(v, 'g', 15); }

std::optional<double> BuildStockReport(ReportCanvas& canvas, Database& settings, const std::vector<StockRow>& rows,
                                       const std::function<QString(int)>& message, MessageSink& messages) {
    canvas.ShowNavigation(false);
    canvas.StartReport(kStockReportNumber);
    canvas.BeginTable(50, canvas.PageY, 7, false);
    for (int id : {99, 100, 87, 88, 102, 317, 318}) canvas.AddCell(message(id));
    auto number = [](const std::optional<int>& n) { return n ? QString::number(*n) : QString(); };
    double total = 0;
    for (const StockRow& r : rows) {
        std::optional<int> matType;
        // Table and report are closed before leaving, so a failed lookup does not leave the canvas
        // inside an open table.
        if (!ItemGroupMatType(settings, r.itemNo, matType, messages)) {
            canvas.EndTable();
            canvas.FinishReport();
            return std::nullopt;
        }
        const StockValue v = ValueOfBalance(r, matType);
        canvas.AddCell(r.newCode);
        canvas.AddCell(r.itemNo);
        canvas.AddCell(number(r.pieces));
        canvas.AddCell(number(r.length));
        canvas.AddCell(r.colour);
        canvas.AddCell(v.priced ? StockNumberText(RoundTo2(v.price)) : QString());
        canvas.AddCell(StockNumberText(RoundTo2(v.value)));
        total += v.value;
    }
    canvas.AddCell(message(134));
    // The label takes column one and five cells are passed over, which puts the sum in column
    // seven, under the values.
    for (int k = 0; k < 5; ++k) canvas.NextCell();
    canvas.AddCell(StockNumberText(RoundTo2(total)) + QStringLiteral(" EUR"));
    canvas.EndTable();
    canvas.FinishReport();
    return total;
}

}  // namespace kesto
