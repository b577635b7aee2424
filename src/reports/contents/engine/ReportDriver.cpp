/*
 * Runs one project report from a static table that pairs each section with its writer and with
 * what that writer needs. BuildReports combines the needs of the chosen rows, reads the price
 * addition, then the stock, optimises the cutting, and finally calls the writers in table order.
 * The writers share one results object, which stays empty when no chosen section needs cutting. A
 * failed read of the addition or the stock leaves by RunStopped before a section starts.
 */
#include "reports/contents/engine/ReportDriver.h"

#include <QSqlQuery>
#include <algorithm>
#include <climits>
#include <iterator>
#include <tuple>
#include <stdexcept>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/CuttingOptimisation.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportSections.h"
#include "stock/engine/StockRules.h"

namespace kesto {

int ReadReportPpGen(ProjectReportContext& ctx) {
    QSqlQuery q = ctx.Projects.Query(QStringLiteral("SELECT PP_GEN FROM PROJ_PREFERENCES WHERE PG_NR = ?"),
                                     {ctx.Project});
    // next() is false both for a missing row and for a failed read; ReadFailed tells them apart,
    // so just the missing row gives 0.
    if (!q.next()) {
        // Not read, the prices would go without the addition: the run stops.
        if (ctx.Projects.ReadFailed(q)) {
            TellTableNotRead(ctx.Messages, QStringLiteral("PROJ_PREFERENCES"), ctx.Projects.LastError());
            throw RunStopped();
        }
        return 0;
    }
    bool ok = false;
    // A value that does not convert to a number counts as no addition.
    const double v = q.value(0).toDouble(&ok);
    return ok ? RoundHalfUp(v) : 0;
}

MyNewLines PiecesToCut(const MyNewLines& list, MessageSink& messages) {
    MyNewLines kept;
    for (int i = 0; i < list.Count; ++i) {
        const MyNewLine& l = list.Line.Get(i);
        const int g = FindItemGroup(l.ItemGroup);
        const bool profile = g >= 0 && ItemGroupCache[size_t(g)].MatType == 1;
        // A line is dropped when all of this holds: its group has type 1, its length is 0 or
        // below, it does not start with @, and FindItem knows it. A zero length on an item outside
        // the catalogue therefore stays in.
        if (profile && l.Length <= 0 && !l.Item.startsWith(QLatin1Char('@')) && FindItem(l.Item.toUpper()) >= 0) {
            messages.Message(GetMessage(1106).arg(l.Item, l.PosName, ShortestDecimalText(l.Length)));
            continue;
        }
        MyNewLine* copy = kept.Append();
        if (!copy) break;
        *copy = l;
    }
    return kept;
}

std::optional<std::vector<StockBars>> LoadStockBars(Database& projects, MessageSink& messages) {
    const std::optional<std::vector<StockRow>> rows = LoadAllStockRows(projects, QString(), messages);
    if (!rows) return std::nullopt;
    std::vector<StockBars> bars;
    // Rows with an unset count or length are skipped before either is dereferenced. The cap is
    // applied in 64 bits, ahead of the narrowing: 3000000000 pieces become 2147483647 instead of
    // wrapping.
    for (const StockRow& row : *rows)
        if (row.pieces && row.length && *row.pieces > 0 && *row.length > 0)
            bars.push_back({row.itemNo, row.colour, int32_t(std::min<qint64>(*row.length, INT32_MAX)),
                            int32_t(std::min<qint64>(*row.pieces, INT32_MAX))});
    return bars;
}

std::optional<QSize> SmallScreenReportSize(QSize screen) {
    if (screen.width() >= 1024 && screen.height() >= 768) return std::nullopt;
    // One short side is enough to get here: 1280 x 720 gives 1152 x 576. Multiplying before
    // dividing keeps the integer percentages from becoming 0.
    return QSize(screen.width() * 90 / 100, screen.height() * 80 / 100);
}

namespace {

void WriteCuttingDetails(ProjectReportContext& ctx, const ReportSectionInputs& in) {
    ReportCuttingDetails(ctx, in.Results.patterns, in.Results.totals);
}
void WriteProfiles(ProjectReportContext& ctx, const ReportSectionInputs& in) {
    ReportProfiles(ctx, in.Results.patterns, in.Results.totals);
}
void WriteMaterialsNotOptimised(ProjectReportContext& ctx, const ReportSectionInputs& in) {
    ReportMaterialsNotOptimised(ctx, in.List);
}
void WriteMaterialsOptimised(ProjectReportContext& ctx, const ReportSectionInputs& in) {
    ReportMaterialsOptimised(ctx, in.Results.totals);
}
void WriteShoppingList(ProjectReportContext& ctx, const ReportSectionInputs& in) {
    ReportShoppingList(ctx, in.Results.totals, in.Results.offcuts);
}
void WriteGlasses(ProjectReportContext& ctx, const ReportSectionInputs& in) { ReportGlasses(ctx, in.List); }

using enum SectionOptimisation;
// The materials sections close with their total and the total with the
// general addition (WriteMaterialsTotalLines).
constexpr bool kWithAddition = true;
// Row order is run order. The row without a writer is passed over when sections are counted, their
// needs collected and the report run, even if its box is ticked.
constexpr ReportSection kSections[] = {
    {1, "List of Parts (LoP)", "", ListOnly, nullptr},
    {2, "Cutting Details", " 2 !", Patterns, WriteCuttingDetails},
    {3, "Profiles", " 3 !", Patterns, WriteProfiles},
    {4, "Necessary Materials not optimised", " 4 !", ListOnly, WriteMaterialsNotOptimised, kWithAddition},
    {5, "Necessary Materials optimised", " 5 !", Totals, WriteMaterialsOptimised, kWithAddition},
    {6, "Shopping List", " 6!", Totals, WriteShoppingList, kWithAddition},
    {7, "Glasses", " 7 !", ListOnly, WriteGlasses},
};
// Chosen() indexes r by Id without a check. Ids run from 1 to 7, so r must hold at least 8 flags,
// hence "less than" and not "at most".
static_assert(std::size(kSections) < std::tuple_size_v<decltype(ReportConfigState::r)>,
              "every section has its flag in ReportConfigState::r");

}  // namespace

std::span<const ReportSection> ReportSectionTable() { return kSections; }

int ChosenSectionCount(const ReportConfigState& config) {
    int n = 0;
    for (const ReportSection& s : kSections) n += s.Write && s.Chosen(config) ? 1 : 0;
    return n;
}

ReportNeeds ChosenSectionNeeds(const ReportConfigState& config) {
    ReportNeeds needs;
    for (const ReportSection& s : kSections) {
        if (!s.Write || !s.Chosen(config)) continue;
        // The needs add up over the chosen rows: Glasses alone leaves all three false, the
        // Shopping List sets Optimisation and PriceAddition, and Profiles beside it adds Patterns.
        needs.Optimisation = needs.Optimisation || s.Optimisation != ListOnly;
        needs.Patterns = needs.Patterns || s.Optimisation == Patterns;
        needs.PriceAddition = needs.PriceAddition || s.PriceAddition;
    }
    return needs;
}

OptimisationResults BuildReports(ProjectReportContext& ctx, const MyNewLines& list) {
    // Only what the chosen sections need is read: a read none of them needs
    // cannot stop the report.
    const ReportNeeds needs = ChosenSectionNeeds(ctx.Config);
    ctx.ReportPpGen = needs.PriceAddition ? ReadReportPpGen(ctx) : 0;
    OptimisationResults results;

    if (needs.Optimisation) {
        // A stock that cannot be read (told as a failure) stops the report:
        // bars cut from new ones only would not be the plan.
        std::optional<std::vector<StockBars>> stock = LoadStockBars(ctx.Projects, ctx.Messages);
        if (!stock) throw RunStopped();
        CuttingContext cut{ctx.Messages};
        cut.Wastes = ctx.Wastes;
        cut.MakePatterns = needs.Patterns;
        Database& settings = ctx.Settings;
        MessageSink& messages = ctx.Messages;
        cut.ParamsOf = [&settings, &messages](const QString& nr) { return ReadOptParams(settings, nr, messages); };
        cut.Stock = std::move(*stock);
        cut.Pump = ctx.Pump;
        OptimiseCutting(PiecesToCut(list, ctx.Messages), results, cut);
    }

    // This holds references to the full list, not the one filtered for cutting, so sections that
    // read the list still see the pieces PiecesToCut left out.
    const ReportSectionInputs in{list, results};
    // The result of the guard is not needed: a section that failed has been told and taken back,
    // and the next one runs.
    for (const ReportSection& s : kSections)
        if (s.Write && s.Chosen(ctx.Config))
            RunReportSection(ctx, QString::fromLatin1(s.FailureSuffix), [&] { s.Write(ctx, in); });
    return results;
}

}  // namespace kesto
