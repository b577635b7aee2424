/*
 * Works out what it costs to make one piece, then builds the piece's price from its materials and
 * that cost. The overload that takes sources reads the operation times and costs and hands them to
 * the other overload, which only calculates and asks back for operation costs where it needs them.
 * PriceOnePiece takes the finished execution cost as it is, so ReadFailed has to be looked at
 * before: a failed result carries a cost of 0.
 */
#include "reports/contents/engine/PiecePrice.h"

#include <algorithm>
#include <array>
#include <optional>

#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// The operation times of a record added up, operation 2 left out (it is
// counted at the bar ends of the position), each time weighted by `factor(k)`.
template <class Factor>
double RecordTime(const OperationRecord& r, Factor&& factor) {
    double sum = 0;
    // k counts operations from 1 while Times starts at 0. The stop at 10 keeps k inside the 11
    // cost slots used below, and an empty Times gives 0.
    for (size_t k = 1; k <= r.Times.size() && k <= 10; ++k)
        if (k != 2) sum += double(r.Times[k - 1]) * factor(int(k));
    return sum;
}

}  // namespace

PieceExecution PieceExecutionCost(const CostParameters& cp, const WDPosition& p, double materials, int32_t pieces,
                                  const std::vector<OperationRecord>& operations, bool detailedOpCosts,
                                  double operation2Time, const std::function<double(int)>& operationCost) {
    PieceExecution r;
    const double mounting = double(p.POS_t_montaj) * cp.pp_c_montaj;
    const double supplementary = double(p.POS_t_op_sup) * cp.pp_c_op_sup;
    switch (cp.pp_cost_exec) {
    case 1:
        r.ManufacturingTime = double(p.POS_t_manufactura);
        r.Cost = materials * cp.pp_cost_exec_val * 0.01;
        break;
    case 2:
        r.ManufacturingTime = double(p.POS_t_manufactura);
        r.Cost = double(p.POS_t_manufactura) * cp.pp_c_manufactura + mounting + supplementary;
        break;
    case 3: {
        // The records hold the times of all pieces.
        const double n = double(std::max<int32_t>(1, pieces));
        // With 3 pieces and one record of Quantity 6 whose operations 1 and 3 take 2 and 3
        // minutes, work is 30 and a piece gets 10. The operation-2 time is added undivided, as the
        // time of one piece.
        double work = 0;
        for (const OperationRecord& o : operations) work += double(o.Quantity) * RecordTime(o, [](int) { return 1.0; });
        r.ManufacturingTime = work / n + operation2Time;
        // An empty operationCost falls back to the labour cost, because calling an empty
        // std::function throws.
        if (!detailedOpCosts || !operationCost) {
            r.Cost = RoundTo2(r.ManufacturingTime * cp.pp_c_manufactura + mounting + supplementary);
        } else {
            double cost = 0;
            for (const OperationRecord& o : operations) cost += double(o.Quantity) * RecordTime(o, operationCost);
            r.Cost = RoundTo2(cost / n + operation2Time * operationCost(2) + mounting + supplementary);
        }
        break;
    }
    default: break;
    }
    return r;
}

PieceExecution PieceExecutionCost(const CostParameters& cp, const WDPosition& p, double materials, int32_t pieces,
                                  const ExecutionSources& from) {
    if (cp.pp_cost_exec != 3) return PieceExecutionCost(cp, p, materials, pieces, {}, false, 0, {});
    // The items and the operations' costs are read for each piece: a table
    // that cannot be read is told once, and the cost is not worked out.
    EachTextOnce once(from.Messages);
    NotesTold messages(once);
    PieceExecution failed;
    failed.ReadFailed = true;
    const std::vector<OperationRecord> operations =
        CollectOperationTimes(from.Settings, messages, p, pieces, from.CostPerPiece);
    // Told is looked at after each stage, so a failure here spares the reads that follow.
    if (messages.Told) return failed;
    // The operation-2 time of the bar ends, counted as time.
    CalcContext calc;
    calc.Settings = &from.Settings;
    calc.Messages = &messages;
    // The result is multiplied by a cost per minute later, so it has to be minutes here even when
    // from.DetailedOpCosts is set.
    calc.DetailedOpCosts = false;
    const double operation2Time = SumOperation2(p, calc);
    if (messages.Told) return failed;
    // Each operation's cost asked once.
    std::array<std::optional<double>, 11> costs;
    const auto operationCost = [&](int k) {
        auto& slot = costs[size_t(k)];
        // An empty optional marks a cost not asked yet, so a cost of 0 is kept too and not read
        // again.
        if (!slot) slot = GetOperationCost(from.Settings, k, messages);
        return *slot;
    };
    const PieceExecution r =
        PieceExecutionCost(cp, p, materials, pieces, operations, from.DetailedOpCosts, operation2Time, operationCost);
    // The operation costs are read during the calculation itself, so a failure among them shows
    // only now and the computed result is dropped.
    return messages.Told ? failed : r;
}

PiecePrice PriceOnePiece(const PieceMaterials& m, const CostParameters& cp, double executionCost,
                         int32_t discountType, int32_t discount) {
    PiecePrice r;
    r.wP = m.Profiles * cp.PP_CUT_P * 0.01;
    r.wA = m.Accessories * cp.PP_CUT_A * 0.01;
    r.wG = m.Glass * cp.PP_CUT_G * 0.01;
    // Charge and transports are each a percentage of B, not of one another. Profiles of 60 within
    // a Total of 100, at 10 % waste and no other waste, give B = 106; a charge of 5 % is then 5.3.
    r.B = m.Total + r.wP + r.wA + r.wG;
    r.C = r.B * cp.PP_CHARGE * 0.01;
    r.R1 = r.B * cp.PP_TRANSP_MP * 0.01;
    r.R2 = r.B * cp.PP_TRANSP_PR * 0.01;
    r.E = executionCost;
    r.S = r.B + r.C + r.R1 + r.R2 + r.E;
    r.Addition = 1 + cp.PP_PR * 0.01;
    r.X = r.S * cp.PP_PR * 0.01;
    r.TBeforeDiscount = r.S + r.X;
    // With Total 100, Discounted 90 and PP_PR 20, D is 10 x 1.2 = 12; waste, charge, transport and
    // execution are not reduced.
    if (discountType == kDiscountByMaterialType) r.D = (m.Total - m.Discounted) * r.Addition;
    else if (discountType != kNoDiscount && discountType != kFixedDiscount) r.D = discount * r.TBeforeDiscount * 0.01;
    r.T = r.TBeforeDiscount - r.D;
    return r;
}

}  // namespace kesto
