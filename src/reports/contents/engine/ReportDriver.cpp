#include "reports/contents/engine/ReportDriver.h"

#include <QSqlQuery>
#include <stdexcept>

#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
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
        for (const StockRow& row : LoadAllStockRows(ctx.Projects, QString(), &error))
            if (row.pieces && row.length) cut.Stock.push_back({row.itemNo, row.colour, *row.length, *row.pieces});
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
        cut.Dialogs = &ctx.Dialogs;
        cut.Pump = ctx.Pump;
        OptimiseCutting(list, results, cut);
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
