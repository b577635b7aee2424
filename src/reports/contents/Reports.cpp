/*
 * Runs the project report on a window with the program's own state. BuildReports first fits the
 * window, then has ProgramReportContext gather the connections, the open project and the
 * configuration's choices into one context, and hands that to the engine's BuildReports, which
 * takes the context instead of the window. Two results of the run, the first-section mark and the
 * executed state, are carried back afterwards.
 */
#include "reports/contents/Reports.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "app/engine/AppState.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/contents/engine/ReportDriver.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/Rconfig.h"

namespace kesto {

void FitReportWindowOnce(TFR_ListOfParts& window) {
    AppState& app = App();
    // The flag is set only once a size was given, so on a larger screen the test is made again at
    // each report.
    if (!app.ReportWindowSized) {
        QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->geometry();
            if (const auto size = SmallScreenReportSize(area.size())) {
                window.resize(*size);
                window.move(area.center() - QPoint(size->width() / 2, size->height() / 2));
                app.ReportWindowSized = true;
            }
        }
    }
}

ProjectReportContext ProgramReportContext(TFR_ListOfParts& window, TF_RConfig& config) {
    AppState& app = App();
    ProjectReportContext ctx{window, app.ADOConnection1, app.ADOConnection2, DialogsSink()};
    ctx.Project = app.CurrentProject;
    ctx.Config = config.State();
    ctx.FirstSection = config.FirstSection;
    ctx.Wastes = {config.FrontWaste, config.EndWaste, config.PositioningWaste, config.BladeWaste};
    ctx.Options = SheetOptionsOf(app);
    ctx.AppDir = app.AppDir;
    ctx.ProjectName = app.ProjectDirName;
    ctx.ProjectCustomer = app.ProjectRef;
    ctx.ProjectRemarks = app.ProjectRemarks;
    ctx.ProjectExecuted = app.ProjectExecuted;
    // A project already executed is not booked again, even when the configuration asks for it.
    ctx.BookConsumption = config.BookStock && !app.ProjectExecuted;
    ctx.ConfirmBooking = [](const QString& question, const QString& caption) {
        return Dialogs().AskYesNo(question, caption, MsgIcon::Question);
    };
    // This callback and the next hold the window by reference, so the context must not outlive it.
    ctx.ProgressText = [&window](const QString& text) {
        if (window.Label4) window.Label4->setText(text);
    };
    ctx.ProgressStep = [&window] {
        if (window.pb) window.pb->setValue(std::min(window.pb->maximum(), window.pb->value() + 1));
    };
    ctx.Pump = [] { QCoreApplication::processEvents(); };
    return ctx;
}

void BuildReports(TFR_ListOfParts& window, TF_RConfig& config, const MyNewLines& list) {
    AppState& app = App();
    FitReportWindowOnce(window);
    ProjectReportContext ctx = ProgramReportContext(window, config);
    BuildReports(ctx, list);
    config.FirstSection = ctx.FirstSection;
    // The state is only ever raised here: a run that leaves the project unexecuted does not clear
    // it.
    if (ctx.ProjectExecuted) app.ProjectExecuted = true;
}

}  // namespace kesto
