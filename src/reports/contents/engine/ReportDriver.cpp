#include "reports/contents/engine/ReportDriver.h"

#include <QSqlQuery>
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "reports/contents/engine/CuttingOptimisation.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportSections.h"
#include "stock/engine/StockRules.h"

namespace kesto {

int ReadReportPpGen(ProjectReportContext& ctx) {
    QSqlQuery q = ctx.Projects.Query(QStringLiteral("SELECT PP_GEN FROM PROJ_PREFERENCES WHERE PG_NR = ?"),
                                     {ctx.Project});
    if (!q.isActive() || !q.next()) return 0;
    bool ok = false;
    const double v = q.value(0).toDouble(&ok);
    return ok ? RoundHalfUp(v) : 0;
}

MyNewLines PiecesToCut(const MyNewLines& list, UserDialogs* dialogs) {
    MyNewLines kept;
    for (int i = 0; i < list.Count; ++i) {
        const MyNewLine& l = list.Line.Get(i);
        const int g = FindItemGroup(l.ItemGroup);
        const bool profile = g >= 0 && ItemGroupCache[size_t(g)].MatType == 1;
        if (profile && l.Length <= 0 && !l.Item.startsWith(QLatin1Char('@')) && FindItem(l.Item.toUpper()) >= 0) {
            if (dialogs)
                dialogs->Message(GetMessage(1106).arg(l.Item, l.PosName, ShortestDecimalText(l.Length)));
            continue;
        }
        MyNewLine* copy = kept.Append();
        if (!copy) break;
        *copy = l;
    }
    return kept;
}

std::vector<StockBars> LoadStockBars(Database& projects, QString* error) {
    std::vector<StockBars> bars;
    for (const StockRow& row : LoadAllStockRows(projects, QString(), error))
        if (row.pieces && row.length && *row.pieces > 0 && *row.length > 0)
            bars.push_back({row.itemNo, row.colour, int32_t(std::min<qint64>(*row.length, INT32_MAX)),
                            int32_t(std::min<qint64>(*row.pieces, INT32_MAX))});
    return bars;
}

std::optional<QSize> SmallScreenReportSize(QSize screen) {
    if (screen.width() >= 1024 && screen.height() >= 768) return std::nullopt;
    return QSize(screen.width() * 90 / 100, screen.height() * 80 / 100);
}

OptimisationResults BuildReports(ProjectReportContext& ctx, const MyNewLines& list) {
    ctx.ReportPpGen = ReadReportPpGen(ctx);
    OptimisationResults results;
    auto r = [&](int i) { return ctx.Config.r[size_t(i)].Checked; };

    if (r(2) || r(3) || r(5) || r(6)) {
        CuttingContext cut;
        cut.Wastes = ctx.Wastes;
        cut.MakePatterns = r(2) || r(3);
        Database& settings = ctx.Settings;
        cut.ParamsOf = [&settings](const QString& nr) { return ReadOptParams(settings, nr); };
        QString error;
        cut.Stock = LoadStockBars(ctx.Projects, &error);
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
        cut.Dialogs = &ctx.Dialogs;
        cut.Pump = ctx.Pump;
        OptimiseCutting(PiecesToCut(list, &ctx.Dialogs), results, cut);
    }

    if (r(2))
        RunReportSection(ctx, QStringLiteral(" 2 !"),
                         [&] { ReportCuttingDetails(ctx, results.patterns, results.totals); });
    if (r(3))
        RunReportSection(ctx, QStringLiteral(" 3 !"), [&] { ReportProfiles(ctx, results.patterns, results.totals); });
    if (r(4)) RunReportSection(ctx, QStringLiteral(" 4 !"), [&] { ReportMaterialsNotOptimised(ctx, list); });
    if (r(5)) RunReportSection(ctx, QStringLiteral(" 5 !"), [&] { ReportMaterialsOptimised(ctx, results.totals); });
    if (r(6))
        RunReportSection(ctx, QStringLiteral(" 6!"),
                         [&] { ReportShoppingList(ctx, results.totals, results.offcuts); });
    if (r(7)) RunReportSection(ctx, QStringLiteral(" 7 !"), [&] { ReportGlasses(ctx, list); });
    return results;
}

}  // namespace kesto
