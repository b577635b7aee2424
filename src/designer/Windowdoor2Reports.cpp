// The designer's position reports: list of parts, detail and cost of the
// position being edited, laid out on the report window.
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "calc/Calculate.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/PositionChecks.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/contents/engine/PositionReport.h"
#include "reports/contents/engine/ReportDriver.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/Rconfig.h"

namespace kesto {

void TF_WD::Button6Click() { PositionReportButton(kSheetPartsWithInterior, Button6); }
void TF_WD::Button7Click() { PositionReportButton(kSheetDetail, Button7); }
void TF_WD::Button8Click() { PositionReportButton(kSheetCost, Button8); }

void TF_WD::PositionReportButton(int kind, QToolButton* button) {
    if (e->isVisible() || f->isVisible() || !Session) return;
    App().ReportTitle = button->toolTip();
    WDPosition& p = EditedPosition();
    // The static check tells the user about Pv and L values that are no
    // numbers; the sheet does not use its result.
    if (kind != kSheetCost && !p.POS_Pv.isEmpty() && !p.POS_L.isEmpty()) CalcStatics(p, DialogsSink());
    if (const int32_t missing = MissingGridLineProfile(p)) {
        Dialogs().Message(GetMessage(missing));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowPositionReport(kind);
    QApplication::restoreOverrideCursor();
}

void TF_WD::ShowPositionReport(int kind) {
    if (!Session) return;
    // The report shows the main layer.
    l1->setChecked(true);
    if (CurtainWallMode) UpdateLayerButtons();
    else LayerRadioClick();
    TFR_ListOfParts* window = FR_ListOfParts;
    if (!window) return;
    AppState& s = App();
    TF_RConfig* config = EnsureForm(F_RConfig);
    SheetContext sheet{*window, s.ADOConnection1, s.ADOConnection2, DialogsSink()};
    sheet.Project = Project.Number;
    sheet.Config = config->State();
    sheet.Options = SheetOptionsOf(s);
    PositionReportRun run{sheet, Session->Context(), [window] {
                              // The first report on a small screen fits the window to it.
                              AppState& app = App();
                              QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
                              if (!app.ReportWindowSized && screen) {
                                  const QRect area = screen->geometry();
                                  if (const auto fitted = SmallScreenReportSize(area.size())) {
                                      window->resize(*fitted);
                                      window->move(area.center() -
                                                   QPoint(fitted->width() / 2, fitted->height() / 2));
                                      app.ReportWindowSized = true;
                                  }
                              }
                              if (window->pb) window->pb->hide();
                          }};
    RunPositionReport(run, kind, EditedPosition());
}

}  // namespace kesto
