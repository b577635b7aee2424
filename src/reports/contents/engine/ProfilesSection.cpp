/*
 * Condenses the cutting patterns into one summary of lengths per run of equal group_index, then
 * lays the summaries out as four tables: used, loss, offcut and their sum. The summaries are
 * worked out once and every table reads the same list. The group index leads from a summary back
 * to its entry in the totals, which gives the row its item, colour and prices. Patterns of one
 * group must stand next to each other.
 */
#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "reports/contents/engine/ItemPricing.h"
#include "reports/contents/engine/OptimisationResults.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

std::vector<ProfileSummary> SummariseProfiles(const ProjectReportContext&, const std::vector<cut_details>& patterns,
                                              const ListaItems& totals) {
    std::vector<ProfileSummary> list;
    size_t i = 0;
    // The inner loop moves i on, and its first pattern always matches its own group, so each round
    // uses up at least one pattern. A group that came back later in the list would get a second
    // summary.
    while (i < patterns.size()) {
        ProfileSummary s;
        s.group_index = patterns[i].group_index;
        // at() throws when a pattern's group index lies outside the totals.
        const LItemsD& total = totals.items.at(size_t(s.group_index));
        for (; i < patterns.size() && patterns[i].group_index == s.group_index; ++i) {
            const cut_details& pat = patterns[i];
            const double n = pat.nr_bars;
            double pieces = 0;
            for (const cut_details_int& cut : pat.cuts) pieces += cut.length * cut.pieces;
            // What a bar loses to the trims, the positioning and the blade is
            // what is left of it besides its pieces and its rest (the rest that
            // the cutting computed with the same wastes), so that used + loss +
            // offcut is the length of the bars cut.
            s.used += pieces * n;
            s.loss += (pat.bar_length - pieces - pat.rest) * n;
            // Three bars of 6000 with pieces of 5000 and a rest of 940 give used 15000 and loss
            // 180. With min_rest 1000 the rests add 2820 to the loss; with min_rest 940 or less
            // they are offcut. Either way the three sums make 18000.
            if (total.min_rest > pat.rest)
                s.loss += n * pat.rest;
            else
                s.offcut += n * pat.rest;
        }
        // Converted once the whole group is summed, because weight and price are per metre.
        s.used *= 0.001;
        s.loss *= 0.001;
        s.offcut *= 0.001;
        const ProfileRowPrice price = PriceProfileRow(total);
        s.weight_per_metre = price.WeightPerMetre;
        s.price_per_metre = price.PricePerMetre;
        list.push_back(s);
    }
    return list;
}

void ReportProfiles(ProjectReportContext& ctx, const std::vector<cut_details>& patterns, ListaItems& totals) {
    ReportCanvas& f = ctx.Canvas;
    BeginReportSection(ctx);
    f.AddTextLines(GetMessage(175));
    f.AddTextLines(QString());
    const int nameMode = ctx.Config.f1;
    const std::vector<ProfileSummary> summaries = SummariseProfiles(ctx, patterns, totals);
    const auto& box = ctx.Config.f;

    // The totals add the rows as they are shown, rounded to 2 decimals.
    ShownSums consumed;
    const double rate = ctx.Options.ExchangeRate;
    const int headings[] = {171, 172, 173, 174};
    for (int table = 0; table < 4; ++table) {
        f.AddTextLines(GetMessage(headings[table]));
        WriteProfilesTableHead(ctx, 3);
        ShownSums sums;
        for (const ProfileSummary& s : summaries) {
            const double a = table == 0 ? s.used
                             : table == 1 ? s.loss
                             : table == 2 ? s.offcut
                                          : s.used + s.loss + s.offcut;
            // A profile with nothing in this table gets no row. The test is on the unrounded
            // length, so a tiny one still gets a row showing 0.
            if (a == 0) continue;
            const LItemsD& total = MaterialTotalAt(totals, s.group_index);
            // An index outside the item cache leaves the first identity cell empty instead of
            // reading past the cache.
            const bool known = total.item_index >= 0 && total.item_index < int(ItemCache.size());
            WriteItemIdentityCells(ctx, nameMode, known ? ItemCache[size_t(total.item_index)].item_cod_fabrica : QString(),
                                   total.item, ItemDesignation(ctx, total.item_index), total.colour);
            const double weight = RoundTo2(s.weight_per_metre * a);
            // A negative price is one per unit of weight, with the sign as its mark: 10 m at -4
            // and 1.5 per metre cost 10 x 4 x 1.5 = 60.
            const double v = s.price_per_metre >= 0 ? a * s.price_per_metre : -a * s.price_per_metre * s.weight_per_metre;
            if (box[8].Checked) f.AddCell(ReportNumber(RoundTo2(a)));
            if (box[9].Checked) f.AddCell(ReportNumber(weight));
            if (box[10].Checked) f.AddCell(ReportNumber(RoundTo2(v)));
            if (box[11].Checked) f.AddCell(ReportNumber(RoundTo2(v * ctx.Options.ExchangeRate)));
            // Summed whether or not the column is checked, since the consumption line shows
            // length, weight and price regardless of the boxes.
            sums.length += RoundTo2(a);
            sums.weight += weight;
            sums.price += RoundTo2(v);
            sums.secondPrice += RoundTo2(v * rate);
        }
        WriteProfilesTotalRow(ctx, nameMode, sums);
        f.EndTable();
        f.AddTextLines(QString());
        // Only used and loss count as consumed. Offcuts are left out, and the fourth table would
        // count the first two again.
        if (table <= 1) {
            consumed.length += sums.length;
            consumed.weight += sums.weight;
            consumed.price += sums.price;
            consumed.secondPrice += sums.secondPrice;
        }
        // Written after the loss table, when both parts of the consumption are in. The first
        // currency is shown in every mode, the second added unless PricesIn is 0.
        if (table == 1) {
            QString line = GetMessage(178) + QLatin1Char(' ') + ReportNumber(RoundTo2(consumed.length)) +
                           QStringLiteral(" m ") + ReportNumber(RoundTo2(consumed.weight)) + QLatin1Char(' ') +
                           GetMessage(113) + QStringLiteral(" , ") + ReportNumber(RoundTo2(consumed.price)) +
                           QLatin1Char(' ') + ctx.Options.DefaultCurrency;
            if (ctx.Options.PricesIn != 0)
                line += QStringLiteral(" ( ") + ReportNumber(RoundTo2(consumed.secondPrice)) +
                        QLatin1Char(' ') + ctx.Options.SecondCurrency + QStringLiteral(" )");
            f.AddTextLines(line);
            f.AddTextLines(QString());
        }
    }
}

}  // namespace kesto
