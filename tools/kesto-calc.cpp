// kesto-calc [--settings SETTINGS.mdb] PROJECTS.mdb PROJECT [POSITION]
// kesto-calc [--settings SETTINGS.mdb] --cut PROJECTS.mdb PROJECT
// kesto-calc [--settings SETTINGS.mdb] --sheet [--kind 0|1|2] PROJECTS.mdb PROJECT POSITION OUT.pdf
// kesto-calc [--settings SETTINGS.mdb] --report PROJECTS.mdb PROJECT OUT.pdf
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
// With --report it prints the project report of the whole project to a PDF
// file: the cutting optimisation as --cut makes it, then Cutting Details,
// Profiles, Necessary Materials not optimised and optimised, the Shopping List
// (without booking) and Glasses, every column chosen.
// With --sheet it prints the computation sheet of one position to a PDF file
// instead, as the designer's report buttons lay it out: kind 0 the list of
// parts with the interior dimensions (the default), 1 the detail sheet, 2 the
// cost sheet.
// Messages go to standard error. The settings database defaults to "db2.mdb"
// beside the projects database. Exit code 0 when every position was loaded
// and calculated (and the sheet printed); 1 when the project or position is
// not found, the catalog could not be loaded whole, or the run stopped: a
// position that could not be loaded or that the calculation refused, or a
// read the run needs that failed (the list of the project's positions, the
// glazing rows, the added materials, a nested position, the stock, the
// optimising parameters, the prices' reads; with --report, --cut or --sheet
// a position with a grid line, or a nested position one, without a
// profile), told once as the list, plan,
// report or sheet not finished and why, with nothing printed on standard
// output and no file written; 1 also when the file was not written; 2 on a
// usage error; 3 with --cut when a piece fits no bar (what could be cut is
// printed).
#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "app/engine/RunStop.h"
#include "calc/CalcContext.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "calc/MaterialOrder.h"
#include "calc/PositionCalculation.h"
#include "reports/contents/engine/CuttingOptimisation.h"
#include "reports/contents/engine/DocumentRun.h"
#include "reports/contents/engine/ReportDriver.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportConfig.h"
#include "stock/engine/StockRules.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/contents/engine/PositionReport.h"
#include "reports/output/ReportPrint.h"
#include "reports/output/engine/ReportCanvas.h"
#include "ToolSession.h"

using namespace kesto;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitNotLoaded = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPieceFitsNoBar = 3;

int Usage() {
    std::fprintf(stderr,
                 "usage: kesto-calc [--settings SETTINGS.mdb] PROJECTS.mdb PROJECT [POSITION]\n"
                 "       kesto-calc [--settings SETTINGS.mdb] --cut PROJECTS.mdb PROJECT\n"
                 "       kesto-calc [--settings SETTINGS.mdb] --report PROJECTS.mdb PROJECT OUT.pdf\n"
                 "       kesto-calc [--settings SETTINGS.mdb] --sheet [--kind 0|1|2] PROJECTS.mdb PROJECT POSITION "
                 "OUT.pdf\n"
                 "exit status: 0 done; 1 the project or position not found, the catalog not loaded whole, or\n"
                 "the run stopped (a position not loaded, refused by the calculation or, but for the list,\n"
                 "with a grid line without a profile, a read the run needs\n"
                 "not read: told once, nothing printed and no file written), or the file not written; 2 a\n"
                 "usage error; 3 (--cut) a piece fits no bar: everything else was cut and printed.\n");
    return kExitUsage;
}

void Err(const QString& text) { std::fprintf(stderr, "kesto-calc: %s\n", qPrintable(text)); }

QString Field(QString s) {
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

// The position's name on a line of its own, then its material lines.
QByteArray ListText(const WDPosition& p) {
    QByteArray out = p.POS_NAME.toUtf8() + '\n';
    for (int32_t i = 0; i < p.Materials.Count; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        const QStringList fields{Field(l.Surface), Field(l.Item), QString::number(l.Kind),
                                 QString::number(l.Length, 'f', 2), QString::number(l.LeftCut),
                                 QString::number(l.RightCut), QString::number(l.Quantity), Field(l.Colour),
                                 Field(l.Text), Field(l.DimText)};
        out += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    return out;
}

// The calculation's context in the tool: the session's connections and
// project, messages to `messages` (standard error, one line each, or the
// run's record).
CalcContext ToolCalcContext(tool::ToolSession& session, MessageSink& messages) {
    CalcContext context;
    context.Settings = &session.State().ADOConnection2;
    context.Projects = &session.State().ADOConnection1;
    context.PositionFilesFolder = session.State().PositionFilesFolder();
    context.CornerType = session.State().ProjectCornerType;
    context.DetailedOpCosts = session.State().DetailedOpCosts;
    context.Messages = &messages;
    return context;
}

QString Num(double x) { return ShortestDecimalText(x); }

QByteArray CuttingText(const OptimisationResults& r) {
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
    return out;
}

// Every top-level position of project `pg`, by number; a list that cannot be
// read whole, at once or part-way, is told to `record`: a run over part of
// the project is no run of the project.
std::vector<int32_t> TopLevelPositions(Database& db, int32_t pg, RunRecord& record) {
    std::vector<int32_t> positions;
    QSqlQuery q =
        db.Query(QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE PG_NR = ? AND Parent = -1 ORDER BY POS_NR"), {pg});
    while (q.next()) positions.push_back(q.value(0).toInt());
    if (db.ReadFailed(q)) TellTableNotRead(record, QStringLiteral("POSITIONS"), db.LastError());
    return positions;
}

int PrintProjectReport(tool::ToolSession& session, const MyNewLines& merged, const QString& out);

int Run(tool::ToolSession& session, const QString& projectsPath, const QString& settingsPath,
        const QString& project, const QString& position, bool cut, const QString& reportOut = QString()) {
    const bool report = !reportOut.isEmpty();
    if (!session.Open(projectsPath, settingsPath)) return kExitNotLoaded;
    const auto pg = session.SelectProject(project);
    if (!pg) return kExitNotLoaded;
    Database& db = session.State().ADOConnection1;
    std::vector<int32_t> positions;
    if (!position.isEmpty()) {
        const auto nr = session.FindPosition(position);
        if (!nr) return kExitNotLoaded;
        positions.push_back(*nr);
    }

    // One record over the whole run: every read that fails and every refusal
    // on its way (the list of positions, a position, the calculation, the
    // stock, the optimising parameters) is kept there, and a run with any
    // stops, told once, with nothing printed: the list or plan is printed
    // whole or not at all.
    const RunDocument document = report ? RunDocument::Report
                                 : cut  ? RunDocument::CuttingPlan
                                        : RunDocument::MaterialsList;
    StderrMessageSink messages;
    RunRecord record(messages);
    const CalcContext context = ToolCalcContext(session, record);
    QByteArray out;
    int rc = kExitOk;
    MyNewLines merged(kUnboundedMaterials);
    try {
        if (position.isEmpty()) positions = TopLevelPositions(db, *pg, record);
        record.Check();
        for (const int32_t nr : positions) {
            auto p = std::make_unique<WDPosition>();
            // From the tables: they hold what the position file holds.
            LoadForDocument(*p, nr, QString(), QString(), db, record);
            if (cut || report) {
                // A plan or report of a position that cannot be priced would be short.
                CalculateForDocument(*p, context, record);
            } else {
                p->UpdateSpans();
                p->BuildSurfaces(&record);
                // Refused, or short of a read its materials need: told to the record.
                Calculate(*p, context);
                record.Check();
                out += ListText(*p);
                continue;
            }
            for (int32_t i = 0; i < p->Materials.Count; ++i) {
                MyNewLine* l = merged.Append();
                *l = p->Materials.Line.Get(i);
                l->Quantity *= p->POS_PIECES;
                l->Level = 0;
            }
        }
        if (cut) {
            SortMaterialLines(merged);
            CuttingContext ctx{record};
            ReadCutConfig(CutConfigFile(), &ctx.Wastes);
            Database& settings = session.State().ADOConnection2;
            ctx.ParamsOf = [&settings, &record](const QString& nr) { return ReadOptParams(settings, nr, record); };
            // The remnants in stock are cut first: without them the plan is not the plan.
            std::optional<std::vector<StockBars>> stock = LoadStockBars(db, record);
            record.Check();
            if (stock) ctx.Stock = std::move(*stock);
            bool pieceFitsNoBar = false;
            ctx.PieceFitsNoBar = &pieceFitsNoBar;
            OptimisationResults results;
            OptimiseCutting(PiecesToCut(merged, record), results, ctx);
            record.Check();
            out = CuttingText(results);
            if (pieceFitsNoBar) rc = kExitPieceFitsNoBar;
        }
        record.Check();
    } catch (const RunStopped&) {
        TellRunStopped(document, record);
        return kExitNotLoaded;
    }
    if (report) {
        SortMaterialLines(merged);
        return PrintProjectReport(session, merged, reportOut);
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
    return rc;
}

// The report canvas of a PDF file: its pages are as high as the file's pages.
class PdfSheetCanvas : public ReportCanvas {
public:
    explicit PdfSheetCanvas(const QPrinter& printer) : printer_(printer) {}

protected:
    PrinterPage QueryPrinterPage() const override {
        PrinterPage page;
        page.Width = printer_.width();
        page.Height = printer_.height();
        page.Valid = page.Width > 0 && page.Height > 0;
        return page;
    }

private:
    const QPrinter& printer_;
};

// Prints every sheet of `canvas`, the title block included, on `printer`;
// false, with why on standard error, when no sheet was printed.
bool PrintAllSheets(const ReportCanvas& canvas, QPrinter& printer) {
    StderrMessageSink messages;
    PageSelection all;
    all.PrintTitleBlock = true;
    const int sheets = PrintReportSheets(canvas, printer, all, messages);
    if (sheets == 0) Err(QStringLiteral("nothing to print"));
    return sheets > 0;
}

int RunSheet(tool::ToolSession& session, const QString& projectsPath, const QString& settingsPath,
             const QString& project, const QString& position, const QString& out, int kind) {
    if (!session.Open(projectsPath, settingsPath)) return kExitNotLoaded;
    if (!session.SelectProject(project)) return kExitNotLoaded;
    const auto nr = session.FindPosition(position);
    if (!nr) return kExitNotLoaded;
    AppState& state = session.State();
    Database& db = state.ADOConnection1;
    if (state.DefaultCurrency.isEmpty()) state.DefaultCurrency = QStringLiteral("EUR");

    StderrMessageSink messages;
    auto p = std::make_unique<WDPosition>();
    {
        // A position that cannot be loaded stops the sheet, told once.
        RunRecord record(messages);
        try {
            LoadForDocument(*p, *nr, QString(), QString(), db, record);
        } catch (const RunStopped&) {
            TellRunStopped(DocumentOfSheet(kind), record);
            return kExitNotLoaded;
        }
    }
    p->UpdateSpans();
    p->NormaliseOuterProfiles();
    p->BuildSurfaces(&messages);
    p->ViewSide = 1;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    static const char* const kTitles[] = {"List of Parts", "Detail", "Cost"};
    state.ReportTitle = QString::fromLatin1(kTitles[kind]);
    PdfSheetCanvas canvas(printer);
    SheetContext context{canvas, db, state.ADOConnection2, messages};
    context.Project = state.CurrentProject;
    context.Options = SheetOptionsOf(state);
    // The same run as the designer's report: drawn, checked, calculated,
    // sorted (merged for the list of parts) and laid out.
    const CalcContext calc = ToolCalcContext(session, messages);
    PositionReportRun run{context, calc, {}};
    if (!RunPositionReport(run, kind, *p)) return kExitNotLoaded;

    return PrintAllSheets(canvas, printer) ? kExitOk : kExitNotLoaded;
}

// The project report of the merged list with every section chosen, as the
// positions list's Reports command lays it out, printed to a PDF file.
int PrintProjectReport(tool::ToolSession& session, const MyNewLines& merged, const QString& out) {
    AppState& state = session.State();
    Database& db = state.ADOConnection1;
    if (state.DefaultCurrency.isEmpty()) state.DefaultCurrency = QStringLiteral("EUR");

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    state.ReportTitle = QStringLiteral("General Report");
    PdfSheetCanvas canvas(printer);
    canvas.ShowNavigation(true);
    canvas.StartReport(4);
    StderrMessageSink messages;
    // One record of what fails on the report's way, told once: no file then.
    RunRecord record(messages);
    ProjectReportContext context{canvas, db, state.ADOConnection2, record};
    context.Project = state.CurrentProject;
    context.Options = SheetOptionsOf(state);
    context.AppDir = state.AppDir;
    ReadCutConfig(CutConfigFile(), &context.Wastes);
    try {
        BuildReports(context, merged);
        record.Check();
    } catch (const RunStopped&) {
        TellRunStopped(RunDocument::Report, record);
        return kExitNotLoaded;
    } catch (const std::exception& e) {
        Err(QString::fromStdString(e.what()));
        return kExitNotLoaded;
    }
    canvas.FinishReport();

    return PrintAllSheets(canvas, printer) ? kExitOk : kExitNotLoaded;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QString settingsPath;
    bool sheet = false;
    bool cut = false;
    bool report = false;
    int kind = kSheetPartsWithInterior;
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--settings")) {
            if (i + 1 >= args.size()) return Usage();
            settingsPath = args[++i];
        } else if (a == QLatin1String("--sheet")) {
            sheet = true;
        } else if (a == QLatin1String("--cut")) {
            cut = true;
        } else if (a == QLatin1String("--report")) {
            report = true;
        } else if (a == QLatin1String("--kind")) {
            if (i + 1 >= args.size()) return Usage();
            bool ok = false;
            kind = args[++i].toInt(&ok);
            if (!ok || kind < 0 || kind > 2) return Usage();
        } else if (a.startsWith(QLatin1String("--"))) {
            return Usage();
        } else {
            rest << a;
        }
    }
    if (int(sheet) + int(cut) + int(report) > 1) return Usage();
    if (sheet ? rest.size() != 4
              : report ? rest.size() != 3 : (rest.size() < 2 || rest.size() > (cut ? 2 : 3)))
        return Usage();
    if (!sheet && kind != kSheetPartsWithInterior) return Usage();
    const QFileInfo projects(rest.at(0));
    const QString settings = settingsPath.isEmpty() ? QString() : QFileInfo(settingsPath).absoluteFilePath();

    if (sheet) {
        // The sheet is laid out with the report fonts and printed: a GUI
        // application on the screenless platform unless another is asked for.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        tool::ToolSession session("kesto-calc");
        return RunSheet(session, projects.absoluteFilePath(), settings, rest.at(1), rest.at(2),
                        QFileInfo(rest.at(3)).absoluteFilePath(), kind);
    }
    if (report) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        tool::ToolSession session("kesto-calc");
        return Run(session, projects.absoluteFilePath(), settings, rest.at(1), QString(), false,
                   QFileInfo(rest.at(2)).absoluteFilePath());
    }
    QCoreApplication app(argc, argv);
    tool::ToolSession session("kesto-calc");
    return Run(session, projects.absoluteFilePath(), settings, rest.at(1), rest.size() > 2 ? rest.at(2) : QString(),
               cut);
}
