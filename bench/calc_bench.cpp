// Calculate() from a prepared position (loaded, spans and surfaces made) to
// its finished material list, on the demo catalog, with the position-level
// pass (the curtain-wall profile names an item set; every profile line gets
// its finish colour, a two-colour one in the two-colour case).
//
// The "Fresh" cases calculate a position object that has never been
// calculated, as the tools and the reports do with a position they have just
// loaded: its lists grow from nothing. Goals there: a typical window of two
// casements under 0.5 ms, a curtain wall of 30 x 30 grid lines under 10 ms.
// The others calculate the same object again and again (its lists already
// grown). The counter heap_kB is the position's memory after the calculation.
//
//   build/bin/calc_bench [--benchmark_filter=...]
#include "support/BenchMain.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "model/Structures.h"
#include "platform/SqlScript.h"

using namespace kesto;

namespace {

void Fail(const QString& what) {
    std::fprintf(stderr, "calc_bench: %s\n", qPrintable(what));
    std::exit(1);
}

// The demo SETTINGS database, opened as the application's and loaded into the caches.
class DemoCatalog {
public:
    DemoCatalog() {
        const QString path = dir_.path() + QStringLiteral("/db2.mdb");
        CollectedMessages made;
        if (!CreateDatabaseFromScripts(path,
                                       {QStringLiteral(KESTO_SOURCE_DIR "/db/settings.sql"),
                                        QStringLiteral(KESTO_SOURCE_DIR "/db/settings_demo.sql")},
                                       made))
            Fail(made.Texts.join(QLatin1Char('\n')));
        if (!App().ADOConnection2.Open(path, SettingsRequiredTables())) Fail(App().ADOConnection2.LastError());
        CollectedMessages lookupFailure;
        if (!OpenCatalogLookups(lookupFailure)) Fail(lookupFailure.Texts.join(QLatin1Char('\n')));
        ResetExpandedSets();
        LoadProfiles();
        LoadItems();
        LoadItemGroups();
        LoadColours();
        LoadSets();
    }
    ~DemoCatalog() {
        FreeExpandedSets();
        ClearCatalogCaches();
        CloseCatalogLookups();
    }

private:
    QTemporaryDir dir_;
};

void Grid(WDPosition& p, int rows, int cols, const QString& profile) {
    if (!BuildRegularGrid(rows, cols, p.Lines, p.Corners)) Fail(QStringLiteral("grid does not fit"));
    p.RowProfiles.Count = rows;
    p.ColumnProfiles.Count = cols;
    for (int r = 0; r < rows; ++r) p.RowProfiles.Prof_nr[r] = profile;
    for (int c = 0; c < cols; ++c) p.ColumnProfiles.Prof_nr[c] = profile;
}

MyField& Field(WDPosition& p, const QString& set, const QString& surfaces) {
    const int slot = p.Fields.FieldCount(0);
    MyField& f = p.Fields.Field[slot];
    f.Sets_nr = set;
    f.Field_nr = surfaces;
    f.Layernr = QStringLiteral("0");
    f.Glass = QStringLiteral("GL4-16-4");
    f.GlazingBead = QStringLiteral("K50-401");
    p.Fields.SetFieldCount(0, slot + 1);
    return f;
}

std::unique_ptr<WDPosition> TwoCasementWindow() {
    auto p = std::make_unique<WDPosition>();
    p->POS_NAME = QStringLiteral("W2");
    p->POS_SERIES = QStringLiteral("K50");
    p->Width = 1500;
    p->Height = 1600;
    Grid(*p, 3, 3, QStringLiteral("K50-101"));
    p->RowProfiles.Prof_nr[1] = QStringLiteral("K50-102");
    p->ColumnProfiles.Prof_nr[1] = QStringLiteral("K50-102");
    const int32_t top = VerticalSegmentId(1, 0, 3, 3);
    for (int k = 0; k < p->Corners.NRCORNERS; ++k) {
        GridCorner& c = p->Corners.Corner[k];
        for (int32_t* link : {&c.LINEJOS, &c.LINESUS, &c.LINEST, &c.LINEDR})
            if (*link == top) *link = -1;
    }
    p->Lines.Line[top].DELETED = 1;
    p->PartWidth = QStringLiteral("750/750");
    p->PartHeight = QStringLiteral("1200/400");
    Field(*p, QStringLiteral("DK-50"), QStringLiteral("1")).Casement = QStringLiteral("K50-201");
    Field(*p, QStringLiteral("DK-50"), QStringLiteral("2")).Casement = QStringLiteral("K50-201");
    Field(*p, QStringLiteral("FIX-50"), QStringLiteral("3"));
    p->UpdateSpans();
    p->BuildSurfaces();
    return p;
}

std::unique_ptr<WDPosition> CurtainWall30() {
    auto p = std::make_unique<WDPosition>();
    p->POS_NAME = QStringLiteral("CW30");
    p->POS_SERIES = QStringLiteral("K50");
    p->POS_SURF = QStringLiteral("RAL9016");
    p->CurtainWall = 1;
    p->Width = 29 * 1200;
    p->Height = 29 * 1500;
    Grid(*p, 30, 30, QStringLiteral("K50-103"));
    p->PartDimPrinderi = QStringLiteral("3000");
    p->PartRostDil = QStringLiteral("10");
    p->PartPrindMont = QStringLiteral("300");
    p->ParsePartDimensions();
    Layer& caps = p->Layers[0];
    BuildRegularGrid(30, 30, caps.Lines, caps.Corners);
    caps.struct_defined = 1;
    for (int k = 0; k < 30; ++k) caps.RowProfiles.Prof_nr[k] = caps.ColumnProfiles.Prof_nr[k] = QStringLiteral("K50-302");
    Field(*p, QStringLiteral("FIX-50"), QString());
    p->UpdateSpans();
    p->BuildSurfaces();
    return p;
}

void Run(benchmark::State& state, WDPosition& p) {
    const CalcContext context = ProgramCalcContext();
    for (auto _ : state) {
        Calculate(p, context);
        benchmark::DoNotOptimize(p.Materials.Count);
    }
    state.counters["lines"] = p.Materials.Count;
    state.counters["surfaces"] = p.Surfaces.Count;
    state.counters["heap_kB"] = double(p.HeapBytes()) / 1024.0;
}

// Each iteration calculates a new copy of the prepared, never calculated
// position; making the copy is not timed.
void RunFresh(benchmark::State& state, const WDPosition& prepared) {
    const CalcContext context = ProgramCalcContext();
    std::unique_ptr<WDPosition> p;
    for (auto _ : state) {
        state.PauseTiming();
        p = std::make_unique<WDPosition>(prepared);
        state.ResumeTiming();
        Calculate(*p, context);
        benchmark::DoNotOptimize(p->Materials.Count);
    }
    state.counters["lines"] = p->Materials.Count;
    state.counters["surfaces"] = p->Surfaces.Count;
    state.counters["heap_kB"] = double(p->HeapBytes()) / 1024.0;
}

void BM_CalculateFreshTwoCasementWindow(benchmark::State& state) {
    DemoCatalog catalog;
    const auto p = TwoCasementWindow();
    RunFresh(state, *p);
}
BENCHMARK(BM_CalculateFreshTwoCasementWindow)->Unit(benchmark::kMicrosecond);

void BM_CalculateFreshCurtainWall30x30(benchmark::State& state) {
    DemoCatalog catalog;
    const auto p = CurtainWall30();
    RunFresh(state, *p);
}
BENCHMARK(BM_CalculateFreshCurtainWall30x30)->Unit(benchmark::kMillisecond);

void BM_CalculateTwoCasementWindow(benchmark::State& state) {
    DemoCatalog catalog;
    auto p = TwoCasementWindow();
    Run(state, *p);
}
BENCHMARK(BM_CalculateTwoCasementWindow)->Unit(benchmark::kMicrosecond);

void BM_CalculateCurtainWall30x30(benchmark::State& state) {
    DemoCatalog catalog;
    auto p = CurtainWall30();
    Run(state, *p);
}
BENCHMARK(BM_CalculateCurtainWall30x30)->Unit(benchmark::kMillisecond);

// The same in two colours: each profile line asks Series_Profiles for its face.
void BM_CalculateCurtainWall30x30TwoColours(benchmark::State& state) {
    DemoCatalog catalog;
    auto p = CurtainWall30();
    p->POS_SURF = QStringLiteral("RAL9016#RAL7016");
    Run(state, *p);
}
BENCHMARK(BM_CalculateCurtainWall30x30TwoColours)->Unit(benchmark::kMillisecond);

}  // namespace

KESTO_BENCHMARK_MAIN();
