/*
 * Titles the report in AppState, then has BuildDemoReport lay it out for the current project, or
 * project 1 when none is set; without FR_ListOfParts it does nothing.
 */
#include "reports/output/DemoReport.h"

#include "app/engine/AppState.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/engine/DemoReportLayout.h"

namespace kesto {

namespace {
constexpr int kDemoProject = 1;
}

void ShowDemoReport() {
    if (!FR_ListOfParts) return;
    AppState& s = App();
    const int project = s.CurrentProject > 0 ? s.CurrentProject : kDemoProject;
    s.ReportTitle = QStringLiteral("Demo report");
    BuildDemoReport(*FR_ListOfParts, s.ADOConnection1, s.ADOConnection2, project);
}

}  // namespace kesto
