#pragma once
// The general report of a project, run from the positions list: every chosen
// position is calculated anew, optionally laid out with its own List of
// Parts, and its material lines, times its pieces, go into one merged list;
// the list is sorted and handed to the report driver, which optimises and
// lays out the chosen sections; two total lines (area, glass) close it.
//
// The run lays out on a started report and leaves finishing it to the caller.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "calc/CalcContext.h"

namespace kesto {

struct MyNewLines;
struct ProjectReportContext;
class WDPosition;

// One chosen row of the positions list.
struct ReportedPosition {
    int32_t PosNr = 0;
    QString Name;
    int32_t Type = 0;  // 3: a special position, which is not calculated
};

struct GeneralReportRun {
    ProjectReportContext& Report;  // canvas, connections, chosen sections, options
    CalcContext Calc;              // how positions are calculated; its sink gets the run's messages
    QString PositionFilesFolder;   // where the position files are read (empty: the tables)
    bool PartsLists = false;          // a List of Parts sheet per position
    bool InteriorDimensions = false;  // ... with the interior dimensions table
    int SectionCount = 0;             // sections chosen besides the List of Parts
    // False once the user has closed the report window: the loop stops and
    // no section is laid out (the total lines still are). Null: always shown.
    std::function<bool()> WindowVisible;
    // Called after each position that went through (progress, pending events).
    std::function<void()> PositionDone;
};

struct GeneralReportTotals {
    double Area = 0;   // square millimetres, all pieces
    double Glass = 0;  // square metres, all pieces
    int MaterialLines = 0;  // lines of the merged list
    // The merged list as it went to the report driver (sorted when sections ran).
    std::shared_ptr<MyNewLines> Merged;
};

// Runs the report over `rows` in their order; see above. The run keeps one
// record of what failed on its way (RunRecord around run.Report.Messages):
// each position passes LoadForDocument and CalculateForDocument, and the
// record is checked after each position and after the sections. Anything
// failed (a position not loaded or refused, a read of the calculation, of
// the preferences, the stock or the optimising parameters, a section that
// could not be read) stops the run: the report is not to be finished, no
// section and no total is laid out after it, the user is told once, "The
// report was not finished: ..." (TellRunStopped), and RunStopped thrown.
GeneralReportTotals RunGeneralReport(GeneralReportRun& run, const QList<ReportedPosition>& rows);


// The number of pieces a report counts for `position`: POS_PIECES, or 1 (the
// user told through `messages`) when it is 0 or below.
int32_t ReportedPieces(const WDPosition& position, MessageSink& messages);

// The two total lines of a project report: total area (mm², written in m²)
// and glass area (m²), each rounded to two decimals.
void WriteAreaTotals(ProjectReportContext& report, double areaMm2, double glassM2);

}  // namespace kesto
