#pragma once
// The cost preferences of a project (its row of PROJ_PREFERENCES): the
// percentages of price addition, waste, charge and transport, the labour costs
// and the mode in which the execution cost of a position is computed. The
// cost sheet of a position and the client report price with them.

#include <cstdint>

namespace kesto {

class Database;
class MessageSink;

// Fields named after their columns. Percentages are plain numbers (15 means
// 15 %), applied as value x percentage x 0.01.
struct CostParameters {
    double PP_TRANSP_MP = 0;  // first transport, on the materials with waste
    double PP_TRANSP_PR = 0;  // second transport, on the same sum
    double PP_CHARGE = 0;     // charge, on the same sum
    double PP_PR = 0;         // price addition
    double PP_CUT_P = 0;      // waste of the profiles' value
    double PP_CUT_A = 0;      // waste of the accessories' value
    double PP_CUT_G = 0;      // waste of the glass value
    int32_t PP_GEN_COST_CFG = 0;  // read with the others, used by nothing
    double PP_GEN = 0;        // general percentage
    // Labour costs per minute (the columns hold them per hour).
    double pp_c_manufactura = 0;
    double pp_c_montaj = 0;
    double pp_c_op_sup = 0;
    // Execution cost: 1 a percentage of the materials, 2 the position's work
    // times at the labour costs, 3 the operation times of the items; any
    // other value none.
    int32_t pp_cost_exec = 0;
    double pp_cost_exec_val = 0;  // the percentage of mode 1
};

inline constexpr int kMsgCostsNotComputed = 17;

// Fills `out` for project `project`. The record is cleared first, so a
// project without preferences gives zeros and a failed read leaves nothing of
// an earlier project. False when the statement cannot run (the database's
// error told as a failure, MessageSink::Failure) or a value is not a number
// (message 17 told as a failure; the fields before it are filled, the others
// stay 0): in a document's run either stops the document.
bool LoadCostParameters(Database& projects, int32_t project, CostParameters& out, MessageSink& messages);

}  // namespace kesto
