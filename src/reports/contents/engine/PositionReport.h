#pragma once
// The report of the position open in the designer: its list of parts (kind
// 0), detail (1) or cost (2) sheet. The designer's position is brought up to
// date, drawn into the sheet's picture, checked for its main profiles,
// calculated, its material list sorted (and, for the list of parts, its equal
// lines merged), then the sheet is laid out as a report of its own.

#include <QImage>
#include <functional>

#include "app/engine/RunStop.h"
#include "reports/contents/engine/ComputationSheet.h"

namespace kesto {

class MessageSink;
class WDPosition;
struct CalcContext;

// The size of the position's picture on the sheet.
inline constexpr int kPositionPictureWidth = 882;
inline constexpr int kPositionPictureHeight = 630;

struct PositionReportRun {
    SheetContext& Sheet;  // its Messages are told a missing main profile
    const CalcContext& Calc;
    // Called once the report is sure to be laid out, after the navigation is
    // shown and before the report starts (the report window fits itself to
    // the screen and hides its progress).
    std::function<void()> BeforeReport;
};

// Runs the report of `kind` for `position` (which keeps the calculated,
// sorted and merged material list). A position that a document cannot price
// (CheckForDocument: a grid line, or a nested position's, without its
// profile) is calculated all the same but gets no report. The run keeps one record of what fails on its way (RunRecord
// around the sheet's Messages): the calculation's reads and refusals, a
// nested position that could not be read, the reads of the sheet's prices
// and cost parameters. Anything failed ends the sheet unfinished (before it
// starts when the calculation failed, else where it stood, StopReport), told
// once, "The cost sheet was not finished: ...": false. True when the report
// was laid out and finished.
bool RunPositionReport(PositionReportRun& run, int kind, WDPosition& position);

// The document a sheet of `kind` is: the list of parts, the detail or the cost sheet.
RunDocument DocumentOfSheet(int kind);

// The picture of the position as the sheet shows it: 882 x 630 pixels, the
// main level with its labels. What the drawing could not show goes to `messages`.
QImage PositionReportPicture(WDPosition& position, MessageSink& messages);

}  // namespace kesto
