#pragma once
// The price of one piece of a position, built up from the value of its
// materials: waste, charge, transport, execution, the price addition and the
// project's discount. The Detail and Cost sheets write every step of it and
// the client offer its amounts; both take them from here, so that a
// position's offer and its cost sheet show the same price where they value
// the materials alike (the offer values every line in the position's colour).

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "reports/contents/engine/CostParameters.h"

namespace kesto {

class Database;
class MessageSink;
class WDPosition;

// The kinds of a project's discount (the Type of its first Discounts row).
inline constexpr int32_t kNoDiscount = -1;
inline constexpr int32_t kDiscountByMaterialType = 2;
inline constexpr int32_t kFixedDiscount = 11;  // a fixed amount off the project's total

// The values of one piece's materials in the first currency, before the
// price addition.
struct PieceMaterials {
    double Total = 0;                                 // every material
    double Profiles = 0, Accessories = 0, Glass = 0;  // those that have a waste percentage
    double Discounted = 0;  // every material after its discount by material type; without those discounts, Total
};

struct PiecePrice {
    double wP = 0, wA = 0, wG = 0;  // waste of profiles, accessories, glass
    double B = 0;                   // materials with waste
    double C = 0;                   // charge
    double R1 = 0, R2 = 0;          // the two transports
    double E = 0;                   // execution
    double S = 0;                   // subtotal
    double X = 0;                   // price addition: PP_PR % of the subtotal
    double Addition = 1;            // 1 + PP_PR %: what the addition makes of any part of the subtotal
    double TBeforeDiscount = 0;     // S + X
    double D = 0;                   // discount
    double T = 0;                   // after the discount
};

// --- execution cost ---
// One item of the material list with its ten operation times (ITEM_OP1 ..
// ITEM_OP10 of its ITEMS row, found in any letter case; none when the catalog
// has no row) and the quantity its times count with, for all pieces: the
// pieces times its bars, pieces, metres (whole metres for materials counted
// so) or lines; a line, or a run of lines taken together, without an amount
// counts once per piece.
struct OperationRecord {
    QString Item;
    std::vector<float> Times;  // empty, or 10 times (minutes)
    float Quantity = 0;
};

// One record per item, in the order of the (sorted) material list of
// `position`, which has `pieces` pieces. `costPerPiece` is the option "Cost
// per piece" (off: "Cost per unit"). A failed read of the times is told once.
std::vector<OperationRecord> CollectOperationTimes(Database& settings, MessageSink& messages,
                                                  const WDPosition& position, int32_t pieces, bool costPerPiece);

// The execution cost of one piece and the manufacturing time it counts with.
struct PieceExecution {
    double Cost = 0;               // E
    double ManufacturingTime = 0;  // Tm, minutes
    // A read the cost needs failed (told): the cost and time are not worked out.
    bool ReadFailed = false;
};

// The execution cost of one piece by the project's mode: 1 a percentage of
// `materials` (the value of the piece's materials), 2 the position's work
// times at the labour costs, 3 the operation times of `operations` over the
// position's `pieces`, the operation-2 time `operation2Time` of its bar ends,
// then its mounting and supplementary times at their labour costs; 0 in any
// other mode. With `detailedOpCosts` each operation's time is priced by
// `operationCost(k)` (a cost per minute) in place of the manufacturing labour
// cost. Mode 3 is rounded to two decimals.
PieceExecution PieceExecutionCost(const CostParameters& cp, const WDPosition& position, double materials,
                                  int32_t pieces, const std::vector<OperationRecord>& operations,
                                  bool detailedOpCosts, double operation2Time,
                                  const std::function<double(int)>& operationCost);

// Where the execution cost of mode 3 reads from, and the options it follows.
struct ExecutionSources {
    Database& Settings;     // the items' operation times and the operations' costs
    // A read that fails is told here, once; the cost is then not worked out
    // (PieceExecution::ReadFailed), never worked out short of what was not read.
    MessageSink& Messages;
    bool CostPerPiece = true;
    bool DetailedOpCosts = false;
};

// The execution cost of one piece of `position` (its material list
// calculated and sorted) with `pieces` pieces: the one computation the cost
// sheets and the client offer take it from. The operation times and costs
// are read only in mode 3.
PieceExecution PieceExecutionCost(const CostParameters& cp, const WDPosition& position, double materials,
                                  int32_t pieces, const ExecutionSources& from);

// The build-up of one piece's price. The price addition is taken on the whole
// subtotal, the execution included. The discount: none without discount rows;
// by material type, what the discounts take off each material's price with
// its addition, the price the client pays for it; a fixed amount none (it
// comes off the project's total once); any other kind `discount` percent of
// the total.
PiecePrice PriceOnePiece(const PieceMaterials& m, const CostParameters& cp, double executionCost,
                         int32_t discountType, int32_t discount);

}  // namespace kesto
