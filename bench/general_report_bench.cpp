// The general report of a project of 200 positions (the four demo positions
// chosen 50 times each), from the chosen rows to the finished page model:
// every position loaded and calculated, the merged list sorted, the cutting
// optimisation and the sections Necessary Materials (not optimised and
// optimised), Profiles and Glasses, the total lines. Goal: under 1 s.
// The same report with every section ticked: besides, each position's List of
// Parts with its picture and interior dimensions, Cutting Details (with the
// profile section pictures of the program folder) and the Shopping List
// (about 430 pages). Goal: under 1 s, the first run of the process included.
//
//   build/bin/general_report_bench
#include "support/BenchMain.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/contents/engine/GeneralReport.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {
namespace {

void Fail(const QString& why) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::exit(1);
}

void Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) Fail(program + ": " + p.readAllStandardError());
}

struct Demo {
    QTemporaryDir dir;
    Database projects{QStringLiteral("bench projects")};
    Database settings{QStringLiteral("bench settings")};
    QList<ReportedPosition> rows;

    Demo() {
        const QString db = QStringLiteral(KESTO_SOURCE_DIR "/db/");
        const QString p = dir.filePath("db1.mdb"), s = dir.filePath("db2.mdb");
        Run("kesto-mkdb", {p, db + "projects.sql", db + "projects_demo.sql"});
        Run("kesto-mkdb", {s, db + "settings.sql", db + "settings_demo.sql"});
        Run("kesto-mkdemo", {p, s});
        if (!projects.Open(p, ProjectsRequiredTables()) || !settings.Open(s, SettingsRequiredTables()))
            Fail("databases not opened");
        OpenCatalogLookups(settings, DialogsSink());
        LoadMessages(settings, 0);
        ResetExpandedSets();
        LoadProfiles(settings);
        LoadItems(settings);
        LoadItemGroups(settings);
        LoadColours(settings);
        LoadSets(settings);
        QList<ReportedPosition> demo;
        QSqlQuery q = projects.Query("SELECT POS_NR, POS_NAME, POS_TYPE FROM POSITIONS WHERE PG_NR = 1 AND Parent = -1");
        while (q.next()) demo.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
        if (demo.isEmpty()) Fail("no demo positions");
        while (rows.size() < 200) rows.append(demo[rows.size() % demo.size()]);
    }
};

struct ReportFigures {
    int Pages = 0;
    int MaterialLines = 0;
    size_t Messages = 0;
};

// One general report of the 200 rows; `allSections` ticks every section
// (the defaults of the configuration), else List of Parts, Cutting Details
// and the Shopping List are left out.
ReportFigures RunReport(Demo& demo, bool allSections) {
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    CollectedMessages messages;
    ReportCanvas canvas;
    canvas.StartReport(4);
    ProjectReportContext report{canvas, demo.projects, demo.settings, messages};
    report.Project = 1;
    if (allSections)
        report.AppDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    else
        for (int i : {1, 2, 6}) report.Config.r[size_t(i)].Checked = false;  // no List of Parts, no Cutting Details, no Shopping List
    GeneralReportRun run{report, CalcContext{&demo.settings, &demo.projects, QString(), 0, false, &messages}};
    run.PartsLists = report.Config.r[1].Checked;
    run.InteriorDimensions = report.Config.r11.Checked;
    run.SectionCount = report.Config.SectionCount();
    const GeneralReportTotals totals = RunGeneralReport(run, demo.rows);
    canvas.FinishReport();
    return {canvas.PageCount(), totals.MaterialLines, size_t(dialogs.Messages().size() + messages.Texts.size())};
}

void Report(benchmark::State& state, bool allSections) {
    static Demo demo;
    ReportFigures figures;
    for (auto _ : state) figures = RunReport(demo, allSections);
    state.counters["pages"] = figures.Pages;
    state.counters["material_lines"] = figures.MaterialLines;
    state.counters["messages"] = double(figures.Messages);
}

void BM_GeneralReport200Positions(benchmark::State& state) { Report(state, false); }
BENCHMARK(BM_GeneralReport200Positions)->Unit(benchmark::kMillisecond);

void BM_GeneralReport200PositionsAllSections(benchmark::State& state) { Report(state, true); }
BENCHMARK(BM_GeneralReport200PositionsAllSections)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto

KESTO_BENCHMARK_MAIN();
