#pragma once
// The price of one piece of a position, built up from the value of its
// materials: waste, charge, transport, execution, the price addition and the
// project's discount. The Detail and Cost sheets write every step of it and
// the client offer its amounts; both take them from here, so that a
// position's offer and its cost sheet show the same price.

#include <cstdint>
#include <functional>

#include "reports/contents/engine/CostParameters.h"

namespace kesto {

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

// The execution cost of one piece by the project's mode: 1 a percentage of
// `materials` (the value of the piece's materials), 2 the position's work
// times at the labour costs, 3 what `byOperations` gives (the operation times
// of its items); 0 in any other mode.
double PieceExecutionCost(const CostParameters& cp, const WDPosition& position, double materials,
                          const std::function<double()>& byOperations);

// The build-up of one piece's price. The price addition is taken on the whole
// subtotal, the execution included. The discount: none without discount rows;
// by material type, what the discounts take off each material's price with
// its addition, the price the client pays for it; a fixed amount none (it
// comes off the project's total once); any other kind `discount` percent of
// the total.
PiecePrice PriceOnePiece(const PieceMaterials& m, const CostParameters& cp, double executionCost,
                         int32_t discountType, int32_t discount);

}  // namespace kesto
