#pragma once
// The client offer: per position a table of its data and prices with its
// picture (ReportClient), the amounts of its materials, waste, charge,
// transport, labour and discount; at the end the project's totals with VAT.

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

#include "calc/CalcContext.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/contents/engine/CostParameters.h"

namespace kesto {

class Database;
class ReportCanvas;
class WDPosition;
struct ReportedPosition;

// The project's discount rule: type -1 without discount rows, 2 discounts per
// item category, 11 a fixed amount, any other a percentage of the total.
struct DiscountRule {
    int32_t type = -1;
    int32_t discount = 0;
};

// The values of a position's materials by type; the discounted ones only with
// discounts per item category.
struct MaterialValues {
    double profiles = 0, accessories = 0, glass = 0;
    double profilesDiscounted = 0, accessoriesDiscounted = 0, glassDiscounted = 0;
    double sheetMetal = 0, sheetMetalDiscounted = 0;
};

// The amounts of one position (all pieces), or their sums over the project.
struct ClientReportAmounts {
    double ProfilesValue = 0, ProfilesDiscounted = 0, AccessoriesValue = 0, AccessoriesDiscounted = 0;
    double GlassValue = 0, GlassDiscounted = 0, MaterialsWithWaste = 0, Charge = 0, ExecutionCost = 0;
    double DiscountAmount = 0, Total = 0, TotalAfterDiscount = 0, Waste = 0, Transport = 0;
    double SheetMetalValue = 0, SheetMetalDiscounted = 0;
    ClientReportAmounts& operator+=(const ClientReportAmounts& o);
};

struct ClientReportOptions {
    SheetOptions Sheet;
    bool SimpleMode = false;
    bool TimeEstimation = false;
    bool DetailedPrice = false;
};

struct ClientReportContext {
    ReportCanvas& Canvas;
    Database& Projects;
    Database& Settings;
    MessageSink& Messages;
    CalcContext Calc;
    QString PositionFilesFolder;
    int32_t Project = 0;
    ClientReportOptions Options;
    // The reads made again for each position that only name things (the
    // series, the nested positions' glass) tell a failure here: once a report.
    EachTextOnce ReadFailuresOnce{Messages};
    CostParameters Costs;
    std::function<bool()> WindowVisible;  // null: always shown
    std::function<void()> PositionDone;
};

// --- the material passes ---
// The project's discount rows (first row's type; the rows go to `rows` as MatType -> Discount).
// No discount when they cannot be read (`failed` set then).
DiscountRule LoadDiscountRule(Database& projects, int32_t project, QList<QPair<QString, int>>* rows = nullptr,
                              bool* failed = nullptr);
// The discount of an item category: its match code, then the code cut at its last "." in turn.
int CategoryDiscount(const QString& matchCode, const QList<QPair<QString, int>>& rows);
// The values of one piece's materials, each run of an item priced in the
// position's colour (POS_SURF), whatever the colours of its lines: of two
// colours joined by "#" the surcharge column 7 when either is WOOD.EFFECT,
// else column 3; of one colour its price group's column. The cost sheets
// price each line in its own colour and a two-colour code by the side with
// the larger surcharge, so the two differ there.
MaterialValues ValueClientMaterials(const WDPosition& position, const DiscountRule& rule,
                                    const QList<QPair<QString, int>>& rows, MessageSink& messages);

// The amounts of one piece from its material values and execution cost (both
// before the price addition), built up as the cost sheet builds its price
// (PriceOnePiece), then times `pieces`. Every amount shown carries the price
// addition. `perPieceTotal` and `perPieceDiscount` get T and D of one piece.
ClientReportAmounts ClientAmounts(const MaterialValues& values, const DiscountRule& rule, const CostParameters& costs,
                                  double executionCost, int32_t pieces, double* perPieceTotal = nullptr,
                                  double* perPieceDiscount = nullptr);

// Lays out the block of one calculated position (material list sorted) and
// gives its amounts. A read its prices need that fails (the discounts, the
// items' operation times, ITEM_OP2, the operations' costs) is told and throws
// RunStopped before the block is laid out.
ClientReportAmounts ReportClient(ClientReportContext& ctx, const WDPosition& position, const QImage& picture);

// Work time of `pieces` pieces of `minutes` each: whole hours and the minutes left.
void WorkTime(int32_t pieces, float minutes, int32_t& hours, int32_t& rest);

struct ClientReportTotals {
    ClientReportAmounts Sums;
    double Area = 0;  // mm², all pieces
    int32_t Hours[3] = {0, 0, 0}, Minutes[3] = {0, 0, 0};
};

// The totals block: area, work times, the detail table, total, discount, VAT.
void WriteClientTotals(ClientReportContext& ctx, ClientReportTotals totals, const DiscountRule& rule);

// The whole offer over `rows` on a started report (the caller finishes it).
// The run keeps one record of what fails on its way (RunRecord around
// ctx.Messages): the project's cost parameters (read into ctx.Costs), each
// position loaded and calculated (LoadForDocument, CalculateForDocument), the
// reads its prices need (those of ReportClient), the discounts of the totals.
// Anything failed stops the run where it stands: the pages laid out so far
// stay, no total is laid out, the user is told once "The offer was not
// finished: ..." and RunStopped thrown; the report is not to be finished.
// Reads that only name things (the series' description, a nested glass's
// name) are told once and do not stop it.
ClientReportTotals RunClientReport(ClientReportContext& ctx, const QList<ReportedPosition>& rows);

}  // namespace kesto
