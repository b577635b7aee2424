#include "reports/contents/engine/PiecePrice.h"

#include "model/Structures.h"

namespace kesto {

double PieceExecutionCost(const CostParameters& cp, const WDPosition& p, double materials,
                          const std::function<double()>& byOperations) {
    switch (cp.pp_cost_exec) {
    case 1:
        return materials * cp.pp_cost_exec_val * 0.01;
    case 2:
        return double(p.POS_t_manufactura) * cp.pp_c_manufactura + double(p.POS_t_montaj) * cp.pp_c_montaj +
               double(p.POS_t_op_sup) * cp.pp_c_op_sup;
    case 3:
        return byOperations ? byOperations() : 0;
    default:
        return 0;
    }
}

PiecePrice PriceOnePiece(const PieceMaterials& m, const CostParameters& cp, double executionCost,
                         int32_t discountType, int32_t discount) {
    PiecePrice r;
    r.wP = m.Profiles * cp.PP_CUT_P * 0.01;
    r.wA = m.Accessories * cp.PP_CUT_A * 0.01;
    r.wG = m.Glass * cp.PP_CUT_G * 0.01;
    r.B = m.Total + r.wP + r.wA + r.wG;
    r.C = r.B * cp.PP_CHARGE * 0.01;
    r.R1 = r.B * cp.PP_TRANSP_MP * 0.01;
    r.R2 = r.B * cp.PP_TRANSP_PR * 0.01;
    r.E = executionCost;
    r.S = r.B + r.C + r.R1 + r.R2 + r.E;
    r.Addition = 1 + cp.PP_PR * 0.01;
    r.X = r.S * cp.PP_PR * 0.01;
    r.TBeforeDiscount = r.S + r.X;
    if (discountType == kDiscountByMaterialType) r.D = (m.Total - m.Discounted) * r.Addition;
    else if (discountType != kNoDiscount && discountType != kFixedDiscount) r.D = discount * r.TBeforeDiscount * 0.01;
    r.T = r.TBeforeDiscount - r.D;
    return r;
}

}  // namespace kesto
