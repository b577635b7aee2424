#include "reports/contents/engine/PositionReport.h"

#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "designer/engine/PositionChecks.h"
#include "model/Helpers.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/MessageSink.h"
#include "calc/MaterialOrder.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

QImage PositionReportPicture(WDPosition& position, MessageSink& messages) {
    QImage picture(kPositionPictureWidth, kPositionPictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    Canvas canvas(picture);
    for (const QString& fault : DrawPosition(position, canvas, 0, true, false, ProgramDrawingInputs(position)))
        messages.Message(fault);
    return picture;
}

bool RunPositionReport(PositionReportRun& run, int kind, WDPosition& p) {
    RefreshPosition(p);
    const QImage picture = PositionReportPicture(p, run.Sheet.Messages);

    // A grid without its profiles (a nested one's included) gets no report;
    // the list is still calculated, as the designer shows it afterwards.
    CalcContext check = run.Calc;
    check.Messages = &run.Sheet.Messages;
    const bool priceable = CheckPositionPriceable(p, check);

    bool refused = true;
    // A nested position that cannot be looked up leaves the list short.
    bool readsFailed = false;
    if (p.NRCOLS() >= 2 && p.NRROWS() >= 2) {
        CalcContext calc = run.Calc;
        calc.ReadsFailed = &readsFailed;
        refused = !Calculate(p, calc);
    }
    SortMaterialLines(p.Materials);
    if (kind == kSheetPartsWithInterior) MergeEqualMaterialLines(p.Materials);
    // A calculation that was refused or is short of a read (and said why)
    // has no list to show.
    if (!priceable || refused || readsFailed) return false;

    ReportCanvas& canvas = run.Sheet.Canvas;
    canvas.ShowNavigation(true);
    if (run.BeforeReport) run.BeforeReport();
    canvas.StartReport(kind);
    try {
        ReportPosition(run.Sheet, kind, p, picture);
    } catch (const RunStopped&) {
        // Told where it failed: the pages laid out so far stay, unfinished.
        return false;
    }
    canvas.FinishReport();
    return true;
}

}  // namespace kesto
