#pragma once
// The Detail and Cost sheets of a position: after the header of the
// computation sheet, its materials valued
// per unit (Detail: a table per material group; Cost: only the summary of the
// groups), and the build-up of its price from the value of the materials.

#include <QString>
#include <cstdint>
#include <vector>

#include "app/engine/DiscountStore.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/contents/engine/CostParameters.h"
#include "reports/contents/engine/PiecePrice.h"
#include "reports/contents/engine/PriceFormat.h"

namespace kesto {

inline constexpr int kMsgPiecesCountedAsOne = 1801;

// The amounts in money of the sheets, as FormatPrice writes them.
PriceFormat PriceFormatOf(const SheetOptions& options);

// The pieces the sheet counts with: POS_PIECES, or 1 (the user told) when
// the position has 0 or fewer pieces.
int32_t SheetPieces(SheetContext& context, const WDPosition& position);

// --- material table ---
struct GroupSubtotal {
    QString groupName;
    QString colour;
    int32_t matType = 0;  // 1 profiles, 2 accessories, 3 sheet metal, 4 glass; 0 unknown group
    double weight = 0;
    double price = 0;            // first currency
    double discountedPrice = 0;  // after the discounts by match code (type 2), else the price
};

struct MaterialTotals {
    std::vector<GroupSubtotal> Groups;
    int32_t DiscountType = -1;  // the project's first Discounts row; -1 without one
    int32_t DiscountPercent = 0;
    double MaterialPriceTotal = 0;
    double DiscountedPriceTotal = 0;
    double WeightTotal = 0;
    double ProfilesTotal = 0;
    double AccessoriesTotal = 0;
    double GlassTotal = 0;
};

// The discount of an item by its match code among the project's type-2
// discount rows (match code, percent): the code as a whole, then cut before
// its last "." again and again; 0 when nothing matches.
int32_t MatchCodeDiscount(const QList<DiscountRow>& rows, QString matchCode);

// Values every item and colour of the material list, writes (Detail) the
// group tables, then (both kinds) the summary table of the groups and the
// area lines, and returns the totals the cost summary builds on. Discounts
// that cannot be read are told and throw RunStopped.
MaterialTotals WriteMaterialTable(SheetContext& context, int kind, const WDPosition& position, int32_t pieces);

// --- time and cost summary ---
struct CostBuildUp {
    double wP = 0, wA = 0, wG = 0;  // waste of profiles, accessories, glass
    double B = 0;                   // materials with waste
    double C = 0;                   // charge
    double R1 = 0, R2 = 0;          // the two transports
    double E = 0;                   // execution
    double Tm = 0;                  // manufacturing time, minutes
    double S = 0;                   // subtotal
    double X = 0;                   // price addition
    double T = 0;                   // total of one piece, after the discount
    double TBeforeDiscount = 0;
    double V = 0;                   // total with the general percentage
};

// The build-up of one piece's price from the material totals and the
// execution of one piece (PieceExecutionCost).
CostBuildUp ComputeCostBuildUp(const MaterialTotals& m, const CostParameters& cp, const PieceExecution& execution);

// Writes the working times and the 22 cost rows. Preferences, items' times,
// ITEM_OP2 or operations' costs that cannot be read are told and throw
// RunStopped before any of them.
void WriteTimeAndCostSummary(SheetContext& context, const WDPosition& position, int32_t pieces,
                             const MaterialTotals& totals);

// The sheet of kind 1 (Detail) or 2 (Cost) after its header.
void WriteDetailSheet(SheetContext& context, int kind, const WDPosition& position);

}  // namespace kesto
