// Evaluations of the set language over typical set lines. Goal: at least one
// million evaluations a second.
#include "support/BenchMain.h"

#include <QString>

#include "calc/SetLanguage.h"

namespace {

using namespace kesto;

// Builds the measures the three benchmarks share. The result keeps the address of the properties
// string rather than a copy, so each caller holds that string in a local that outlives the
// measures.
SurfaceSetMeasures Fixture(const QString* props) {
    SurfaceSetMeasures m;
    m.B = 1000; m.b = 980; m.H = 1200; m.h = 1180;
    m.Bn[1] = 500; m.Bn[2] = 480; m.C = 500; m.D = 480;
    m.IL = 60; m.IU = 50; m.ID = 70; m.T = m.LevelZeroT = 75; m.X = 70; m.G = 24;
    m.FieldProperties = props;
    return m;
}

// With the fixture's B = 1000 and IL = 60, the first text works out by plain arithmetic as 1000 -
// 2*60 = 880.
const QString kLengths[] = {
    QStringLiteral("B-2*IL"),      QStringLiteral("b+2*X-12"),    QStringLiteral("H-IU-ID+5"),
    QStringLiteral("B1-2*X+8"),    QStringLiteral("780"),         QStringLiteral("h-2*X+2*13.5"),
    QStringLiteral("B"),           QStringLiteral("0.5*b-35"),
};
// BM_SetLine pairs these with kLengths by index and runs to the size of kLengths, so a list
// shorter than its eight entries would be read past the end.
const QString kConditions[] = {
    QStringLiteral("500<=B<=1500"), QStringLiteral("B=1000"),        QStringLiteral("Tilt"),
    QStringLiteral("b<800,H<=2000"), QStringLiteral("B<600'Handle"), QStringLiteral(""),
    QStringLiteral("h-2*X<=1100"),  QStringLiteral("(WD)"),
};

void BM_EvalLength(benchmark::State& state) {
    const QString props = QStringLiteral("*Opening=Tilt|Handle|");
    const SurfaceSetMeasures m = Fixture(&props);
    const SetContext ctx;
    for (auto _ : state)
        for (const QString& t : kLengths)
            benchmark::DoNotOptimize(EvalLengthText(m, t, ctx));
    // One pass of the loop evaluates eight texts, so multiplying by the array size makes the
    // reported rate evaluations rather than passes.
    state.SetItemsProcessed(state.iterations() * std::size(kLengths));
}
BENCHMARK(BM_EvalLength);

void BM_EvalCondition(benchmark::State& state) {
    const QString props = QStringLiteral("*Opening=Tilt|Handle|");
    const SurfaceSetMeasures m = Fixture(&props);
    const SetContext ctx;
    for (auto _ : state)
        for (const QString& t : kConditions)
            benchmark::DoNotOptimize(EvalConditionText(m, t, ctx, 0));
    state.SetItemsProcessed(state.iterations() * std::size(kConditions));
}
BENCHMARK(BM_EvalCondition);

// A line as the expansion sees it: its condition, then its length.
void BM_SetLine(benchmark::State& state) {
    const QString props = QStringLiteral("*Opening=Tilt|Handle|");
    const SurfaceSetMeasures m = Fixture(&props);
    const SetContext ctx;
    for (auto _ : state)
        for (size_t i = 0; i < std::size(kLengths); ++i)
            if (EvalConditionText(m, kConditions[i], ctx, 0))
                benchmark::DoNotOptimize(EvalLengthText(m, kLengths[i], ctx));
    // Counts lines, not evaluations: a line whose condition fails still counts as one, though its
    // length is skipped.
    state.SetItemsProcessed(state.iterations() * std::size(kLengths));
}
BENCHMARK(BM_SetLine);

}  // namespace

KESTO_BENCHMARK_MAIN()
