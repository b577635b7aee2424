/*
 * Turns the chosen rows into one report: each row is loaded, recalculated, added to the area
 * totals and copied into a merged material list, and on request it also gets a drawing and a parts
 * sheet. One position object and one picture serve all rows in turn, so whatever a row contributes
 * must be taken from them before the next load. After the loop the merged list goes to the section
 * driver, and the area lines close the report. RunStopped leaves the whole run, while another
 * standard exception inside the loop ends only its row.
 */
#include "reports/contents/engine/GeneralReport.h"

#include <QImage>
#include <exception>

#include "app/engine/Messages.h"
#include "calc/PositionCalculation.h"
#include "model/Helpers.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/MessageSink.h"
#include "calc/MaterialOrder.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/contents/engine/ReportDriver.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

constexpr int kPictureWidth = 882;
constexpr int kPictureHeight = 630;

// Without a callback the window counts as shown, so a run that has no window goes through all its
// rows.
bool Visible(const GeneralReportRun& run) { return !run.WindowVisible || run.WindowVisible(); }

}  // namespace

// Counting 0 pieces as 1 keeps the position's area and materials from being multiplied away to
// nothing.
int32_t ReportedPieces(const WDPosition& position, MessageSink& messages) {
    if (position.POS_PIECES > 0) return position.POS_PIECES;
    messages.Message(QStringLiteral("%1: %2 %3 -> 1").arg(position.POS_NAME, GetMessage(87)).arg(position.POS_PIECES),
                     MsgIcon::Warning);
    return 1;
}

// Only the first figure is converted: 2 500 000 mm² x 0.000001 gives 2.5 m². The glass area
// arrives in m² and is just rounded.
void WriteAreaTotals(ProjectReportContext& report, double areaMm2, double glassM2) {
    ReportCanvas& c = report.Canvas;
    c.AddTextLines(QString(), kStyleNone, -1);
    c.AddTextLines(QString(), kStyleNone, -1);
    c.AddTextLines(GetMessage(107) + GetMessage(165) + QLatin1Char(' ') + SheetNumber(RoundTo2(areaMm2 * 0.000001)) +
                       QLatin1Char(' ') + GetMessage(108),
                   kStyleNone, -1);
    c.AddTextLines(GetMessage(110) + GetMessage(165) + QLatin1Char(' ') + SheetNumber(RoundTo2(glassM2)) +
                       QLatin1Char(' ') + GetMessage(108),
                   kStyleNone, -1);
    c.AddTextLines(QString(), kStyleNone, -1);
}

GeneralReportTotals RunGeneralReport(GeneralReportRun& run, const QList<ReportedPosition>& rows) {
    GeneralReportTotals totals;
    ProjectReportContext& report = run.Report;
    MessageSink& sink = run.Calc.Sink();
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    auto position = std::make_unique<WDPosition>();
    // The merged list has no fixed limit: it grows with the project.
    auto merged = std::make_shared<MyNewLines>(kUnboundedMaterials);

    SheetContext sheet{report.Canvas, report.Projects, report.Settings, sink};
    sheet.Project = report.Project;
    sheet.Config = report.Config;
    sheet.Options = report.Options;

    const CalcContext& calc = run.Calc;

    const int last = int(rows.size()) - 1;
    for (int i = 0; i < rows.size(); ++i) {
        const ReportedPosition& row = rows[i];
        bool done = true;
        try {
            // A row of type 3 adds nothing to the totals or the merged list, but still gets its
            // page break and its PositionDone call.
            if (row.Type != 3) {
                if (!position->Load(row.PosNr, run.PositionFilesFolder, row.Name, report.Projects))
                    throw std::runtime_error("position not loaded");
                position->UpdateSpans();
                position->BuildSurfaces(&sink);
                // A position refused, or short of a read it needs (told): no report.
                if (!Calculate(*position, calc)) throw RunStopped();
                const int32_t pieces = ReportedPieces(*position, sink);
                // The factors become doubles before they are multiplied: 1000 pieces of 3000 x
                // 2000 mm make 6 000 000 000 mm², more than a 32-bit product can hold.
                totals.Area += double(pieces) * double(position->Width) * double(position->Height);
                totals.Glass += double(pieces) * position->GlassArea;
                position->ViewSide = 1;
                if (run.PartsLists) {
                    // The picture still holds the previous position's drawing, or uninitialised
                    // pixels on the first round.
                    picture.fill(Qt::white);
                    Canvas canvas(picture);
                    DrawingInputs inputs = ReadDrawingInputs(*position, -1, calc);
                    for (const QString& fault : DrawPosition(*position, canvas, 0, false, false, std::move(inputs)))
                        sink.Message(fault);
                }
                const MyNewLines& own = position->Materials;
                // Copied before the position's own list is sorted and merged below. Only the copy
                // is multiplied (quantity 4 with 3 pieces becomes 12), so the parts sheet keeps
                // the quantities of a single piece.
                for (int j = 0; j < own.Count; ++j) {
                    MyNewLine& line = *merged->Append();
                    line = own.Line[j];
                    line.Quantity *= pieces;
                    line.Level = 0;
                }
                if (run.PartsLists) {
                    report.FirstSection = false;
                    SortMaterialLines(position->Materials);
                    MergeEqualMaterialLines(position->Materials);
                    ReportPosition(sheet, run.InteriorDimensions ? kSheetPartsWithInterior : kSheetParts, *position,
                                   picture);
                }
            }
            // No page is added after the last row, nor after a row that threw before reaching this
            // point.
            if (run.PartsLists && i != last) report.Canvas.NewPage();
        } catch (const RunStopped&) {
            // Caught ahead of the general handler, so that a stop is not mistaken for one failed
            // row.
            throw;
        } catch (const std::exception&) {
            done = false;
            report.Messages.Message(GetMessage(7) + QStringLiteral(" 1 !"));
        }
        // Asked before PositionDone, so the row just finished is still reported when the window
        // turns out to be closed.
        const bool visible = Visible(run);
        if (done && run.PositionDone) run.PositionDone();
        if (!visible) break;
    }
    position.reset();

    // Counted before the list is handed on, so the figure is the number of lines collected.
    totals.MaterialLines = merged->Count;
    if (run.SectionCount > 0 && Visible(run)) {
        SortMaterialLines(*merged);
        BuildReports(report, *merged);
    }
    WriteAreaTotals(report, totals.Area, totals.Glass);
    totals.Merged = std::move(merged);
    return totals;
}

}  // namespace kesto
