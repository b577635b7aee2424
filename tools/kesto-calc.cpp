// kesto-calc [--settings SETTINGS.mdb] PROJECTS.mdb PROJECT [POSITION]
// kesto-calc [--settings SETTINGS.mdb] --cut PROJECTS.mdb PROJECT
// Calculates one position, or every top-level position, of a project (given
// by its number or its name) and prints, for each position, its name on a line
// of its own and then one line per material line, tab-separated: surface
// text, item, kind, length, left cut, right cut, quantity, colour, text,
// dimension text.
// With --cut it optimises the cutting of the whole project instead (every
// top-level position times its pieces, the remnants of table Stocks first, the
// wastes of "cut.cfg" beside the projects database) and prints, tab-separated:
//   total   item  colour  unit  item group          one per group, then
//   bars    length  count  weight  value            one per entry of the total
//   pattern bar length  bars  rest                  one per distinct cut bar,
//   cut     pieces  length  left cut  right cut  position   with its cuts
//   offcut  item  length  colour                    at the end, one per offcut
//   sum     weight  value                           the whole project
// Messages go to standard error. The settings database defaults to "db2.mdb"
// beside the projects database. Exit code 0 when every position was loaded
// and calculated, 1 when one could not be loaded, 2 on a usage error.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "projects/engine/MaterialOrder.h"
#include "reports/contents/engine/CuttingOptimisation.h"
#include "reports/output/engine/ReportConfig.h"
#include "ToolSession.h"

using namespace kesto;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitNotLoaded = 1;
constexpr int kExitUsage = 2;

int Usage() {
    std::fprintf(stderr,
                 "usage: kesto-calc [--settings SETTINGS.mdb] PROJECTS.mdb PROJECT [POSITION]\n"
                 "       kesto-calc [--settings SETTINGS.mdb] --cut PROJECTS.mdb PROJECT\n");
    return kExitUsage;
}

void Err(const QString& text) { std::fprintf(stderr, "kesto-calc: %s\n", qPrintable(text)); }

QString Field(QString s) {
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

void Print(const WDPosition& p) {
    QByteArray out = p.POS_NAME.toUtf8() + '\n';
    for (int32_t i = 0; i < p.Materials.Count; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        const QStringList fields{Field(l.Surface), Field(l.Item), QString::number(l.Kind),
                                 QString::number(l.Length, 'f', 2), QString::number(l.LeftCut),
                                 QString::number(l.RightCut), QString::number(l.Quantity), Field(l.Colour),
                                 Field(l.Text), Field(l.DimText)};
        out += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
}

QString Num(double x) { return ShortestDecimalText(x); }

void PrintCutting(const OptimisationResults& r) {
    QByteArray out;
    auto line = [&](const QStringList& fields) { out += fields.join(QLatin1Char('\t')).toUtf8() + '\n'; };
    double weight = 0, value = 0;
    for (int32_t g = 0; g < r.totals.nr_items(); ++g) {
        const LItemsD& t = r.totals.items[size_t(g)];
        line({QStringLiteral("total"), Field(t.item), Field(t.colour), t.unit.isNull() ? QString() : QString(t.unit),
              Field(t.group)});
        for (int32_t e = 0; e < t.nr_entries(); ++e) {
            line({QStringLiteral("bars"), QString::number(t.lengths[size_t(e)]), QString::number(t.counts[size_t(e)]),
                  Num(t.weights[size_t(e)]), Num(t.values[size_t(e)])});
            weight += t.weights[size_t(e)];
            value += t.values[size_t(e)];
        }
        for (const cut_details& p : r.patterns) {
            if (p.group_index != g) continue;
            line({QStringLiteral("pattern"), Num(p.bar_length), QString::number(p.nr_bars), Num(p.rest)});
            for (const cut_details_int& c : p.cuts)
                line({QStringLiteral("cut"), QString::number(c.pieces), Num(c.length), QString::number(c.left_cut),
                      QString::number(c.right_cut), Field(c.position)});
        }
    }
    for (const resturi_materiale& o : r.offcuts)
        line({QStringLiteral("offcut"), Field(o.item), QString::number(o.length), Field(o.colour)});
    line({QStringLiteral("sum"), Num(RoundTo2(weight)), Num(RoundTo2(value))});
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
}

int Run(tool::ToolSession& session, const QString& projectsPath, const QString& settingsPath,
        const QString& project, const QString& position, bool cut) {
    if (!session.Open(projectsPath, settingsPath)) return kExitNotLoaded;
    const auto pg = session.SelectProject(project);
    if (!pg) return kExitNotLoaded;
    Database& db = session.State().ADOConnection1;

    std::vector<int32_t> positions;
    if (!position.isEmpty()) {
        const auto nr = session.FindPosition(position);
        if (!nr) return kExitNotLoaded;
        positions.push_back(*nr);
    } else {
        QSqlQuery q = db.Query(QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE PG_NR = ? AND Parent = -1 ORDER BY POS_NR"),
                               {*pg});
        while (q.next()) positions.push_back(q.value(0).toInt());
    }

    int rc = kExitOk;
    MyNewLines merged;
    for (const int32_t nr : positions) {
        auto p = std::make_unique<WDPosition>();
        // From the tables: they hold what the position file holds.
        if (!p->Load(nr, QString(), db)) {
            Err(QStringLiteral("position %1 could not be loaded").arg(nr));
            rc = kExitNotLoaded;
            continue;
        }
        p->UpdateSpans();
        p->BuildSurfaces();
        p->Calculate();
        if (!cut) {
            Print(*p);
            continue;
        }
        for (int32_t i = 0; i < p->Materials.Count; ++i) {
            MyNewLine* l = merged.Append();
            if (!l) break;
            *l = p->Materials.Line.Get(i);
            l->Quantity *= p->POS_PIECES;
            l->Level = 0;
        }
    }
    if (cut) {
        SortMaterialLines(merged);
        CuttingContext ctx;
        ReadCutConfig(CutConfigFile(), &ctx.Wastes);
        Database& settings = session.State().ADOConnection2;
        ctx.ParamsOf = [&settings](const QString& nr) { return ReadOptParams(settings, nr); };
        ctx.Stock = ReadStockBars(db);
        ctx.Dialogs = &Dialogs();
        OptimisationResults results;
        OptimiseCutting(merged, results, ctx);
        PrintCutting(results);
    }
    std::fflush(stdout);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString settingsPath;
    bool cut = false;
    while (!args.isEmpty() && args.front().startsWith(QLatin1String("--"))) {
        if (args.front() == QLatin1String("--cut")) {
            cut = true;
            args.removeFirst();
        } else if (args.front() == QLatin1String("--settings") && args.size() >= 2) {
            settingsPath = args.at(1);
            args = args.mid(2);
        } else {
            return Usage();
        }
    }
    if (args.size() < 2 || args.size() > (cut ? 2 : 3)) return Usage();
    const QFileInfo projects(args.at(0));

    tool::ToolSession session("kesto-calc");
    const int rc = Run(session, projects.absoluteFilePath(),
                       settingsPath.isEmpty() ? QString() : QFileInfo(settingsPath).absoluteFilePath(), args.at(1),
                       args.size() > 2 ? args.at(2) : QString(), cut);
    return rc;
}
