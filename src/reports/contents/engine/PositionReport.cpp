#include "reports/contents/engine/PositionReport.h"

#include "app/engine/Messages.h"
#include "app/engine/RunStop.h"
#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "dialogs/engine/ProfileColours.h"
#include "model/Helpers.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/MessageSink.h"
#include "calc/MaterialOrder.h"
#include "reports/contents/engine/DocumentRun.h"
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

RunDocument DocumentOfSheet(int kind) {
    switch (kind) {
    case kSheetDetail: return RunDocument::DetailSheet;
    case kSheetCost: return RunDocument::CostSheet;
    default: return RunDocument::PartsList;
    }
}

bool RunPositionReport(PositionReportRun& run, int kind, WDPosition& p) {
    // One record of what fails on the sheet's way; its messages pass until then.
    RunRecord record(run.Sheet.Messages);
    SheetContext sheet{run.Sheet.Canvas, run.Sheet.Projects, run.Sheet.Settings, record};
    sheet.Project = run.Sheet.Project;
    sheet.Config = run.Sheet.Config;
    sheet.Options = run.Sheet.Options;

    RefreshPosition(p);
    const QImage picture = PositionReportPicture(p, record);

    // A grid without its profiles (a nested one's included) gets no report;
    // the list is still calculated, as the designer shows it afterwards.
    bool calculated = false;
    try {
        if (p.NRCOLS() >= 2 && p.NRROWS() >= 2) {
            CalculateForDocument(p, run.Calc, record, true);
            calculated = true;
        } else {
            CheckForDocument(p, run.Calc, record);
        }
    } catch (const RunStopped&) {
        // Told below, once.
    }
    SortMaterialLines(p.Materials);
    if (kind == kSheetPartsWithInterior) MergeEqualMaterialLines(p.Materials);
    // A calculation that failed on its way (a read, a refusal, a nested
    // position not read) has no sheet to show.
    if (record.Failed()) {
        TellRunStopped(DocumentOfSheet(kind), record);
        return false;
    }
    if (!calculated) return false;

    ReportCanvas& canvas = sheet.Canvas;
    canvas.ShowNavigation(true);
    if (run.BeforeReport) run.BeforeReport();
    canvas.StartReport(kind);
    try {
        ReportPosition(sheet, kind, p, picture);
        record.Check();
    } catch (const RunStopped&) {
        // The pages laid out so far stay, unfinished.
        TellRunStopped(DocumentOfSheet(kind), record);
        canvas.StopReport();
        return false;
    }
    canvas.FinishReport();
    return true;
}

}  // namespace kesto
