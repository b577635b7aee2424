#include "reports/contents/engine/PositionReport.h"

#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "dialogs/engine/ProfileColours.h"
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

    // A grid without its main profiles gets no report; the list is still
    // calculated, as the designer shows it afterwards.
    const int32_t missing = MissingMainProfileMessage(p);
    if (missing != 0) run.Sheet.Messages.Message(GetMessage(missing), MsgIcon::Error);

    // Refused, or short of a read the list needs (a nested position).
    bool refused = true;
    if (p.NRCOLS() >= 2 && p.NRROWS() >= 2) refused = !Calculate(p, run.Calc);
    SortMaterialLines(p.Materials);
    if (kind == kSheetPartsWithInterior) MergeEqualMaterialLines(p.Materials);
    // A calculation that was refused or is short of a read (and said why)
    // has no list to show.
    if (missing != 0 || refused) return false;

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
