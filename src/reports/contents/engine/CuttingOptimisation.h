#pragma once
// The cutting optimisation of a project report. The merged, sorted material
// list is cut into groups of consecutive lines of one item in one colour; each
// group makes one total. A profile group's pieces are packed first into the
// stock's remnant bars, then into new bars whose lengths follow the group's
// optimisation parameters (greedy best fit: each step puts on the bar the piece
// that leaves the smallest rest, and each bar keeps the best of its
// intermediate states). Its bars are counted by length, recorded as bar
// patterns and, when long enough, give offcuts back to stock. Every other
// group sums its quantities by the item's unit. Every total is priced.
//
// The engine asks nothing: the wastes, the optimisation parameters, the stock
// remnants and the message sink come in with the call.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "reports/contents/engine/OptimisationResults.h"
#include "reports/output/engine/ReportConfig.h"

namespace kesto {

class Database;
class MessageSink;
struct MyNewLines;

// Bar lengths of one optimisation number (Opt_Params), whole millimetres.
struct OptParams {
    int32_t Min = 0;      // shortest new bar
    int32_t Max = 0;      // longest new bar
    int32_t Step = 0;     // step between the standard lengths
    int32_t MinRest = 0;  // shortest rest that goes back to stock
};

// The Opt_Params row of `optNr` (first row; values rounded to whole mm, a NULL
// as 0), or nothing when there is none. A read that fails, or a table without
// one of the columns, is told to `messages` as a failure (the table and the
// database's reason) and throws RunStopped: the run that needs it stops.
std::optional<OptParams> ReadOptParams(Database& settings, const QString& optNr, MessageSink& messages);

// One stock row of bars: `Pieces` bars of `Length` mm of an item in a colour
// (empty for a row without colour, NULL or empty). Items and colours match
// without regard to letter case, as the stock finds its rows.
struct StockBars {
    QString Item;
    QString Colour;
    int32_t Length = 0;
    int32_t Pieces = 0;
};

// One piece to cut, copied from its material line.
struct det_bare {
    double length = 0;
    int32_t left_cut = 0;
    int32_t right_cut = 0;
    QString colour;
    QString position;
    QString item;
};

// One packed bar: its length and its pieces (indexes into the piece list) in
// the order they are cut.
struct PackedBar {
    double length = 0;
    bool fromStock = false;
    std::vector<int32_t> pieces;
};

struct PackingResult {
    std::vector<PackedBar> bars;  // remnant bars first, then new bars
    bool failed = false;          // some piece fits no bar: the packing stopped
};

// The derived allowances of the wastes.
int32_t MitreAllowance(const CuttingWastes& w);  // RoundHalfUp(blade x sqrt 2)
int32_t BarTrim(const CuttingWastes& w);         // front + end, + positioning for each of them that is 0

// Packs `pieces` (in this order; ties go to the earlier piece) into the
// `remnants` (lengths, any order), then into new bars of `params`. A Step of 0
// or below with Min below Max is taken as bars of Max only (the caller says
// so). The lengths of the remnant bars used are those of the result's stock bars.
PackingResult PackPieces(const std::vector<det_bare>& pieces, std::vector<double> remnants,
                         const OptParams& params, const CuttingWastes& wastes);

// What is left of a bar after its pieces and allowances, as the patterns show it.
double BarRest(const PackedBar& bar, const std::vector<det_bare>& pieces, const CuttingWastes& wastes);

// The inputs of one run.
struct CuttingContext {
    // Where the run's messages go (11 no unit, 202 no optimisation number, 15 a
    // piece that fits no bar, 4001 parameters without a step).
    MessageSink& Messages;
    CuttingWastes Wastes;
    // Bar patterns are made only when a section shows them (Cutting Details,
    // Profiles); the tally and the offcuts are made in any case.
    bool MakePatterns = true;
    // The parameters of an optimisation number; nothing when it has none. One
    // that cannot be read throws RunStopped (see ReadOptParams).
    std::function<std::optional<OptParams>(const QString& optNr)> ParamsOf;
    // The stock's bars. A remnant bar cut for one group is not offered again to
    // a later group of the same run.
    std::vector<StockBars> Stock;
    // Set to true when a piece fits no bar (its group's packing stopped there).
    bool* PieceFitsNoBar = nullptr;
    // Called after each profile group's packing and each finished bar, to keep
    // a window alive.
    std::function<void()> Pump;
};

// Appends one total per group to `totals`, the bar patterns to `patterns`
// (emptied first) and the offcuts to `offcuts`. `list` is sorted with
// CompareMaterialLines. Lines whose item begins with "@" and lines of items
// not in the item cache are passed over.
void OptimiseCutting(const MyNewLines& list, ListaItems& totals, std::vector<cut_details>& patterns,
                     std::vector<resturi_materiale>& offcuts, const CuttingContext& ctx);
void OptimiseCutting(const MyNewLines& list, OptimisationResults& results, const CuttingContext& ctx);

}  // namespace kesto
