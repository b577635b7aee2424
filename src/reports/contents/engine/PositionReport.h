#pragma once
// The report of the position open in the designer: its list of parts (kind
// 0), detail (1) or cost (2) sheet. The designer's position is brought up to
// date, drawn into the sheet's picture, checked for its profiles,
// calculated, its material list sorted (and, for the list of parts, its equal
// lines merged), then the sheet is laid out as a report of its own.

#include <QImage>
#include <functional>

#include "reports/contents/engine/ComputationSheet.h"

namespace kesto {

class MessageSink;
class WDPosition;
struct CalcContext;

// The size of the position's picture on the sheet.
inline constexpr int kPositionPictureWidth = 882;
inline constexpr int kPositionPictureHeight = 630;

struct PositionReportRun {
    SheetContext& Sheet;  // its Messages are told a position that cannot be priced
    const CalcContext& Calc;
    // Called once the report is sure to be laid out, after the navigation is
    // shown and before the report starts (the report window fits itself to
    // the screen and hides its progress).
    std::function<void()> BeforeReport;
};

// Runs the report of `kind` for `position` (which keeps the calculated,
// sorted and merged material list). A position that a document cannot price
// (CheckPositionPriceable: a grid line, or a nested position's, without its
// profile) is calculated all the same but gets no report: false, the sheet's
// messages told why, naming the position; so does a position whose
// calculation was refused (the calculation's messages told why) or whose
// nested position could not be looked up. A read the sheet's prices need that fails is told once and ends
// the report where it stood, unfinished: false too. True when the report was
// laid out and finished.
bool RunPositionReport(PositionReportRun& run, int kind, WDPosition& position);

// The picture of the position as the sheet shows it: 882 x 630 pixels, the
// main level with its labels. What the drawing could not show goes to `messages`.
QImage PositionReportPicture(WDPosition& position, MessageSink& messages);

}  // namespace kesto
