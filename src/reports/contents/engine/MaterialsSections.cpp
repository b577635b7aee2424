/*
 * Writes two project report sections on materials: one straight from the material lines, one from
 * the totals of the cutting optimisation. Both walk their input once and lean on
 * MaterialGroupTables, which turns a change of item group into a finished table and a new heading.
 * For each row a section calls Enter, writes the cells, then passes the same weight and value to
 * Add; Finish closes the last table and returns the price total for the closing lines. Input must
 * keep the lines of a group together, since a group that comes back later gets a second table.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "reports/contents/engine/CuttingOptimisation.h"
#include "reports/contents/engine/DetailSheet.h"
#include "reports/contents/engine/ItemPricing.h"
#include "reports/contents/engine/OptimisationResults.h"
#include "reports/contents/engine/PriceFormat.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

MaterialGroupTables::MaterialGroupTables(ProjectReportContext& ctx, int kind) : ctx_(ctx), kind_(kind) {}

// The open_ test matters for the first call: current_ starts empty, so a first group with an empty
// name would otherwise look already entered and get no table. CloseTable runs before anything else
// changes, because the total row still belongs to the old group's sums.
void MaterialGroupTables::Enter(const QString& group) {
    if (open_ && group == current_) return;
    CloseTable();
    ReportCanvas& f = ctx_.Canvas;
    current_ = group;
    f.EndTable();
    f.AddTextLines(QString());
    QString heading;
    const int g = FindItemGroup(group);
    if (g >= 0) {
        const tagITEM_GROUP& ig = ItemGroupCache[size_t(g)];
        // The group's name was entered in some language: show it in the user's.
        const int32_t id = FindMessageId(ctx_.Settings, ig.DesigListing);
        heading = id == -1 ? ig.DesigListing : GetMessage(id);
        unitText_ = ig.UnitOpt;
    } else {
        heading = GetMessage(98);  // a group not in the catalog keeps the previous unit text
    }
    f.AddTextLines(heading);
    f.BeginTable(50, f.PageY, ctx_.Config.ReportColumnCount(kind_), false);
    // Kind 4 passes no unit text to the head, as its rows can carry a unit cell of their own.
    WriteMaterialsTableHead(ctx_, kind_, kind_ == 4 ? QString() : unitText_);
    sums_ = ShownSums{};
    open_ = true;
}

// Each amount is rounded before it is summed, so the total agrees with rows read at two decimals:
// three values of 1.004 add up to 3.00, not 3.01. The second price is converted and rounded row by
// row too, so it can differ slightly from the first sum times the exchange rate.
void MaterialGroupTables::Add(double weight, double value) {
    sums_.weight += RoundTo2(weight);
    sums_.price += RoundTo2(value);
    sums_.secondPrice += RoundTo2(value * ctx_.Options.ExchangeRate);
}

// Does nothing when no table is open, so Enter can call it before the first group and Finish after
// an empty list. The group's price joins total_ here, which is why the grand total is complete
// only after Finish.
void MaterialGroupTables::CloseTable() {
    if (!open_) return;
    WriteMaterialsTotalRow(ctx_, kind_, sums_);
    total_ += sums_.price;
    open_ = false;
}

double MaterialGroupTables::Finish() {
    CloseTable();
    ctx_.Canvas.EndTable();
    return total_;
}

// The second line raises the total by ReportPpGen percent: with 20, a total of 1000 is followed by
// 1200.
void WriteMaterialsTotalLines(ProjectReportContext& ctx, double total) {
    const PriceFormat money = PriceFormatOf(ctx.Options);
    const QString head = GetMessage(134) + QLatin1Char(' ');
    ctx.Canvas.AddTextLines(head + GetMessage(127) + QLatin1Char(' ') + FormatPrice(total, money));
    ctx.Canvas.AddTextLines(head + GetMessage(128) + QLatin1Char(' ') +
                            FormatPrice(total * (ctx.ReportPpGen * 0.01 + 1), money));
}

// Picks the standard length that wastes least when a total is cut from bars of one length, and
// returns the number of bars with that length. For a total of 9000 with Min 4000, Step 1000 and
// Max 6000 the wastes are 3000, 1000 and 3000, so the result is 2 bars of 5000. There is no result
// for a total or Min that is not positive.
std::optional<std::pair<int32_t, int32_t>> BestBars(const OptParams& p, int64_t total) {
    if (total <= 0 || p.Min <= 0) return std::nullopt;
    // The standard lengths from Min by Step until one reaches Max (that one
    // may lie above Max); without a positive step Min is the only one.
    std::vector<int64_t> lengths{p.Min};
    if (p.Step > 0)
        for (int64_t l = p.Min; l < p.Max;) lengths.push_back(l += p.Step);
    int64_t best = p.Min;
    double bestWaste = 1e10;
    for (int64_t l : lengths) {
        const double waste = std::ceil(double(total) / double(l)) * double(l) - double(total);
        if (waste < bestWaste) {  // of equal wastes the shorter length stays
            bestWaste = waste;
            best = l;
        }
    }
    const double n = std::ceil(double(total) / double(best));
    // Checked while the count is still a double, because converting a value beyond int32_t would
    // be undefined.
    if (n > 2147483647.0 || best > 2147483647) return std::nullopt;
    return std::make_pair(int32_t(n), int32_t(best));
}

// On entry length holds the total to cover; on success count and length become the bars to buy.
// Every early return leaves all four arguments as they were, so the caller then shows the plain
// total.
void BarsForOptParams(Database& settings, MessageSink& messages, int itemIndex, int32_t& count, int32_t& length,
                      double& weight, double& value) {
    if (itemIndex < 0 || itemIndex >= int(ItemCache.size())) return;
    const int64_t total = length;
    const std::optional<OptParams> p = ReadOptParams(settings, ItemCache[size_t(itemIndex)].item_optimise, messages);
    if (!p) return;
    const auto bars = BestBars(*p, total);
    if (!bars) return;
    // Weight and value grow from the length needed to the length bought: 2 bars of 5000 for 9000
    // give a factor of 1.11, so 90 kg becomes 100 kg. BestBars has already refused a total of
    // zero, so the division is defined.
    const double factor = double(bars->first) * double(bars->second) / double(total);
    weight *= factor;
    value *= factor;
    count = bars->first;
    length = bars->second;
}

// Merges neighbouring lines of equal item and colour into one row. Equal lines that are not
// adjacent stay separate rows, so the result depends on the order of the list.
void ReportMaterialsNotOptimised(ProjectReportContext& ctx, const MyNewLines& list) {
    ReportCanvas& f = ctx.Canvas;
    BeginReportSection(ctx);
    f.AddTextLines(GetMessage(197));
    const int nameMode = ctx.Config.f1;
    const auto& box = ctx.Config.f;
    MaterialGroupTables tables(ctx, 4);
    const int n = std::max(0, list.Count);
    int i = 0;
    while (i < n) {
        const MyNewLine& first = list.Line.Get(i);
        tables.Enter(first.ItemGroup);
        const QString item = first.Item.toUpper();
        // Codes beginning with @ are not looked up and, like items the catalog lacks, are passed
        // over one line at a time.
        const int itemIndex = item.startsWith(QLatin1Char('@')) ? -1 : FindItem(item);
        if (itemIndex < 0) {
            ++i;
            continue;
        }
        const tagITEM& rec = ItemCache[size_t(itemIndex)];
        WriteItemIdentityCells(ctx, nameMode, rec.item_cod_fabrica, item, ItemDesignation(ctx, itemIndex),
                               first.Colour);
        const double w = rec.item_weight;
        const double p = ProfilePricePerColour(itemIndex, first.Colour);

        // The first line decides how the whole run is measured; later lines of the run are summed
        // by the same rule even if their own fields differ.
        enum { Area, AddedMetres, Metres, Pieces } rule;
        if (!first.DimText.isEmpty())
            rule = Area;
        else if (first.Length > 0)
            rule = first.Kind == 5 ? AddedMetres : Metres;
        else
            rule = Pieces;
        double q = 0;
        int end = i;
        for (; end < n; ++end) {
            const MyNewLine& l = list.Line.Get(end);
            if (end > i && (l.Colour != first.Colour || l.Item.toUpper() != item)) break;
            q += rule == Pieces ? double(l.Quantity) : double(l.Quantity) * l.Length;
        }
        // Lengths are in millimetres, so 10 pieces of 2500 become 25 m. Area and piece sums are
        // left as they are.
        if (rule == AddedMetres || rule == Metres) q *= 0.001;

        QString quantity, unit;
        double v = q * p;
        switch (rule) {
            case Area:
                quantity = ReportNumber(RoundTo2(q));
                unit = GetMessage(108);
                break;
            case AddedMetres:
                // The small subtraction keeps rounding noise from adding a metre: 12.0000000001
                // shows as 12, while 12.3 still shows as 13.
                quantity = ReportNumber(std::ceil(q - 1e-9));
                unit = GetMessage(109);
                break;
            case Metres:
                quantity = ReportNumber(RoundTo2(q));
                unit = QStringLiteral("m");
                // A negative price marks the per-kilogram case, and the minus sign turns the
                // result positive: 10 m at 2 kg per metre and a price of -3 cost 60.
                if (p <= 0) v = -q * p * w;  // a price per kilogram
                break;
            case Pieces:
                quantity = ReportNumber(q);
                unit = GetMessage(109);
                break;
        }
        if (box[4].Checked) f.AddCell(quantity);
        if (box[7].Checked) f.AddCell(unit);
        WriteWeightPriceCells(ctx, w * q, v);
        tables.Add(w * q, v);
        i = end;
    }
    const double total = tables.Finish();
    f.AddTextLines(QString());
    WriteMaterialsTotalLines(ctx, total);
    f.AddTextLines(QString());
}

// Writes one row per entry of each total, so a profile group has a row for each bar length. An
// item outside the cache still gets its rows, with an empty factory code and no surface area.
void ReportMaterialsOptimised(ProjectReportContext& ctx, const ListaItems& totals) {
    ReportCanvas& f = ctx.Canvas;
    BeginReportSection(ctx);
    f.AddTextLines(GetMessage(160));
    const int nameMode = ctx.Config.f1;
    MaterialGroupTables tables(ctx, 5);
    struct pspc {
        QString colour;
        double area = 0;
    };
    std::vector<pspc> surfaces;
    for (const LItemsD& t : totals.items) {
        tables.Enter(t.group);
        const bool known = t.item_index >= 0 && t.item_index < int(ItemCache.size());
        const tagITEM* rec = known ? &ItemCache[size_t(t.item_index)] : nullptr;
        const QChar unit = t.unit;
        // A unit none of P, M, S and Q has no quantities to show: no row.
        if (unit != QLatin1Char('P') && unit != QLatin1Char('M') && unit != QLatin1Char('S') &&
            unit != QLatin1Char('Q'))
            continue;
        for (int e = 0; e < t.nr_entries(); ++e) {
            const size_t k = size_t(e);
            WriteItemIdentityCells(ctx, nameMode, rec ? rec->item_cod_fabrica : QString(), t.item,
                                   ItemDesignation(ctx, t.item_index), t.colour);
            // These are copies, so BarsForOptParams may overwrite them without altering the
            // totals, which the caller passed as const.
            int32_t c = t.counts[k], l = t.lengths[k];
            double weight = k < t.weights.size() ? t.weights[k] : 0;
            double value = k < t.values.size() ? t.values[k] : 0;
            if (unit == QLatin1Char('P')) {
                WriteQuantityCells(ctx, c, l, QStringLiteral("m"));
                // Gives square metres from bar length, bar count and item_dev_chem: 4 bars of 6000
                // with 300 make 24 m x 300 x 0.001 = 7.2. The product is formed in 64 bits so long
                // lists don't overflow.
                const double a = double(int64_t(l) * c) * 0.001 * (rec ? rec->item_dev_chem : 0) * 0.001;
                auto s = std::find_if(surfaces.begin(), surfaces.end(),
                                      [&](const pspc& x) { return x.colour == t.colour; });
                if (s != surfaces.end())
                    s->area += a;
                else
                    surfaces.push_back({t.colour, a});
            } else if (unit == QLatin1Char('M')) {
                if (rec && !rec->item_optimise.isEmpty())
                    BarsForOptParams(ctx.Settings, ctx.Messages, t.item_index, c, l, weight, value);
                WriteQuantityCells(ctx, c, l, QStringLiteral("m"));
            } else if (unit == QLatin1Char('S')) {
                // The length argument is in thousandths, as for metres, so a count of 3 is passed
                // as 3000. The product is capped to fit int32_t.
                WriteQuantityCells(ctx, 0, int32_t(std::min<int64_t>(int64_t(c) * 1000, INT32_MAX)), GetMessage(109));
            } else {
                // Areas are stored as square metres x 100, so ten times that gives thousandths:
                // 2.5 is stored as 250 and passed as 2500.
                WriteQuantityCells(ctx, 0, int32_t(std::min<int64_t>(int64_t(l) * 10, INT32_MAX)), GetMessage(108));
            }
            WriteWeightPriceCells(ctx, weight, value);
            tables.Add(weight, value);
        }
    }
    const double total = tables.Finish();
    f.AddTextLines(QString());

    f.AddTextLines(GetMessage(139) + QStringLiteral(" : "));
    f.BeginTable(50, f.PageY, 2, false);
    f.AddCell(GetMessage(102));
    f.AddCell(GetMessage(107));
    for (const pspc& s : surfaces) {
        // Colours whose profiles all lack item_dev_chem add up to zero and are left out.
        if (s.area <= 0) continue;
        f.AddCell(s.colour);
        f.AddCell(ReportNumber(RoundTo2(s.area)) + QLatin1Char(' ') + GetMessage(108));
    }
    f.EndTable();
    f.AddTextLines(QString());
    WriteMaterialsTotalLines(ctx, total);
}

}  // namespace kesto
