// The cutting optimisation of a project of 10,000 pieces in 20 profile groups
// (500 pieces each, 300 to 2500 mm, straight and mitred ends, the wastes of a
// usual saw), into bars of 6000 mm. Goal: under 100 ms.
// The same pieces, 100,000 of them, in one group of one profile and colour (a
// curtain wall or a season's orders optimised together). Goal: under 1 s.
//
// Its quality is reported beside the time: the number of bars cut and the
// lower bound, the sum over the groups of ceil(sum of the pieces' needs / bar
// length), where a piece's need is its length with the allowances of its ends.
//
//   build/bin/cutting_bench [--benchmark_filter=...]
#include "support/BenchMain.h"

#include <QRandomGenerator>
#include <cmath>

#include "app/engine/CatalogCache.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/CuttingOptimisation.h"

using namespace kesto;

namespace {

constexpr int kGroups = 20;
constexpr int kBar = 6000;

// `pieces` pieces in `groups` groups of one profile each.
void OptimisePieces(benchmark::State& state, int pieces, int groups) {
    ClearCatalogCaches();
    tagITEM_GROUP group;
    group.GroupNr = "10";
    group.MatType = 1;
    ItemGroupCache.push_back(group);
    for (int g = 0; g < groups; ++g) {
        tagITEM item;
        item.item_no = QStringLiteral("K-%1").arg(g, 2, 10, QLatin1Char('0'));
        item.item_group = "10";
        item.item_optimise = "1";
        item.item_price_unit = 10;
        item.item_weight = 1.2;
        ItemCache.push_back(item);
    }
    SortItemCache();

    const CuttingWastes wastes{10, 10, 0, 4};  // front, end, positioning, blade
    const double mitre = MitreAllowance(wastes);
    QRandomGenerator rng(40);
    auto list = std::make_unique<MyNewLines>();
    std::vector<double> needs(size_t(groups), 0.0);
    for (int i = 0; i < pieces; ++i) {
        const int g = int(int64_t(i) * groups / pieces);
        MyNewLine* l = list->Append();
        l->Item = QStringLiteral("K-%1").arg(g, 2, 10, QLatin1Char('0'));
        l->ItemGroup = "10";
        l->Colour = "RAL9016";
        l->Length = rng.bounded(300, 2501);
        l->LeftCut = l->RightCut = rng.bounded(2) ? 1 : 0;
        l->Quantity = 1;
        l->PosName = QStringLiteral("P%1").arg(i % 37);
        needs[size_t(g)] += l->Length + 2 * (l->LeftCut ? mitre : double(wastes.Blade));
    }
    double lowerBound = 0;
    for (double n : needs) lowerBound += std::ceil(n / kBar);

    CollectedMessages messages;
    CuttingContext ctx{messages};
    ctx.Wastes = wastes;
    ctx.ParamsOf = [](const QString&) { return std::optional<OptParams>(OptParams{kBar, kBar, 0, 500}); };
    int bars = 0;
    for (auto _ : state) {
        OptimisationResults r;
        OptimiseCutting(*list, r, ctx);
        bars = 0;
        for (const LItemsD& t : r.totals.items)
            for (int c : t.counts) bars += c;
        benchmark::DoNotOptimize(r.patterns.data());
    }
    state.counters["bars"] = bars;
    state.counters["lower_bound"] = lowerBound;
    state.counters["over_bound"] = bars - lowerBound;
    ClearCatalogCaches();
}

void BM_Optimise10000Pieces(benchmark::State& state) { OptimisePieces(state, int(state.range(0)), kGroups); }
BENCHMARK(BM_Optimise10000Pieces)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Optimise100000PiecesOneGroup(benchmark::State& state) { OptimisePieces(state, int(state.range(0)), 1); }
BENCHMARK(BM_Optimise100000PiecesOneGroup)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

KESTO_BENCHMARK_MAIN();
