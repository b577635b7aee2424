// Memory and speed of the position model: the heap a new position and a
// simple window take (counted by a replaced operator new), and the time of the
// position file, the surface detection and the grid bars.
#include "support/BenchMain.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "model/Structures.h"

namespace {

// Bytes requested and not yet freed, without headers or malloc's own overhead. It is atomic
// because any thread may allocate, and its constant initial value is in place before other static
// objects are constructed.
std::atomic<long long> g_live{0};

// Sits in front of each block and remembers its size, since a plain delete is not told it.
struct Header {
    size_t size;
    size_t pad;  // keeps the block 16-byte aligned
};

// A request for 100 bytes takes 116 from malloc with a 16-byte header, but adds 100 to the count.
// The caller gets the address just past the header.
void* Allocate(size_t n) {
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + n));
    if (!h) throw std::bad_alloc();
    h->size = n;
    g_live += (long long)n;
    return h + 1;
}

// Accepts only null or a pointer from Allocate: it steps back one header to find the size and the
// address malloc returned.
void Free(void* p) noexcept {
    if (!p) return;
    Header* h = static_cast<Header*>(p) - 1;
    g_live -= (long long)h->size;
    std::free(h);
}

}  // namespace

// These operators must be replaced together, since a block from Allocate can't go to another
// delete. Memory that code takes straight from malloc is not counted.
void* operator new(size_t n) { return Allocate(n); }
void* operator new[](size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, size_t) noexcept { Free(p); }
void operator delete[](void* p, size_t) noexcept { Free(p); }

namespace kesto {
namespace {

// rows and cols count grid lines, so 2 x 2 is a window with a single cell.
void MakeWindow(WDPosition& p, int rows, int cols) {
    p.POS_NAME = QStringLiteral("W1");
    BuildRegularGrid(rows, cols, p.Lines, p.Corners);
    p.RowProfiles.Count = rows;
    p.ColumnProfiles.Count = cols;
    for (int r = 0; r < rows; ++r) p.RowProfiles.Prof_nr[r] = QStringLiteral("P1");
    for (int c = 0; c < cols; ++c) p.ColumnProfiles.Prof_nr[c] = QStringLiteral("P1");
    MyField& f = p.Fields.Field[0];
    f.Sets_nr = QStringLiteral("S1");
    f.Layernr = QStringLiteral("0");
    p.Fields.FieldCount0 = 1;
}

// Live heap bytes of a new, empty position.
void BM_EmptyPositionMemory(benchmark::State& state) {
    long long bytes = 0;
    for (auto _ : state) {
        const long long before = g_live;
        auto p = std::make_unique<WDPosition>();
        // Read while p is alive. Temporaries already freed cancel out, leaving what the position
        // still holds.
        bytes = g_live - before;
        benchmark::DoNotOptimize(p.get());
    }
    state.counters["heap_bytes"] = double(bytes);
    // The model's own figure, shown beside the allocator's for comparison.
    state.counters["HeapBytes()"] = double(WDPosition().HeapBytes());
}
BENCHMARK(BM_EmptyPositionMemory);

// Live heap bytes of a window of rows x cols lines with its surfaces and bars.
void BM_WindowMemory(benchmark::State& state) {
    const int rows = int(state.range(0)), cols = int(state.range(1));
    long long bytes = 0;
    size_t counted = 0;
    for (auto _ : state) {
        const long long before = g_live;
        auto p = std::make_unique<WDPosition>();
        MakeWindow(*p, rows, cols);
        p->BuildSurfaces();
        p->AddGridBars();
        bytes = g_live - before;
        counted = p->HeapBytes();
        benchmark::DoNotOptimize(p.get());
    }
    state.counters["heap_bytes"] = double(bytes);
    state.counters["HeapBytes()"] = double(counted);
}
// The largest case, 63 x 63 lines, has 62 x 62 = 3844 cells.
BENCHMARK(BM_WindowMemory)->Args({2, 2})->Args({3, 3})->Args({10, 10})->Args({63, 63});

void BM_EncodePrj(benchmark::State& state) {
    WDPosition p;
    MakeWindow(p, int(state.range(0)), int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(p.EncodePrj());
}
BENCHMARK(BM_EncodePrj)->Arg(2)->Arg(20)->Arg(60);

void BM_DecodePrj(benchmark::State& state) {
    WDPosition p;
    MakeWindow(p, int(state.range(0)), int(state.range(0)));
    const QByteArray bytes = p.EncodePrj();
    // Reused by all iterations, so every decode but the first goes into a position that has been
    // decoded into before.
    WDPosition q;
    for (auto _ : state) benchmark::DoNotOptimize(q.DecodePrj(bytes));
}
BENCHMARK(BM_DecodePrj)->Arg(2)->Arg(20)->Arg(60);

void BM_BuildSurfaces(benchmark::State& state) {
    WDPosition p;
    MakeWindow(p, int(state.range(0)), int(state.range(0)));
    for (auto _ : state) {
        p.BuildSurfaces();
        benchmark::DoNotOptimize(p.Surfaces.Count);
    }
}
BENCHMARK(BM_BuildSurfaces)->Arg(3)->Arg(20)->Arg(63);

void BM_AddGridBars(benchmark::State& state) {
    WDPosition p;
    // BuildSurfaces is not called here, so the bars are timed on the bare grid.
    MakeWindow(p, int(state.range(0)), int(state.range(0)));
    for (auto _ : state) {
        p.AddGridBars();
        benchmark::DoNotOptimize(p.Materials.Count);
    }
}
BENCHMARK(BM_AddGridBars)->Arg(3)->Arg(60);

}  // namespace
}  // namespace kesto

KESTO_BENCHMARK_MAIN()
