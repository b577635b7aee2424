// Laying out a report of 10,000 table rows (five columns, a header row) on the
// report canvas, from the start of the report to its end: the table breaks
// into continuation tables page by page. Goal: under 100 ms.
//
// The benchmarks run without a GUI application, so text widths are the
// canvas's estimate (0.6 em per character) rather than font metrics; the
// program measures with a per-character table of the report font, built once.
//
//   build/bin/report_bench [--benchmark_filter=...]
#include "support/BenchMain.h"

#include <QString>
#include <vector>

#include "reports/output/engine/ReportCanvas.h"

using namespace kesto;

namespace {

void BM_LayOut10000Rows(benchmark::State& state) {
    const int rows = int(state.range(0));
    // The cell texts are made once, as a report builder holds them in its material list.
    std::vector<QString> cells;
    cells.reserve(size_t(rows) * 5);
    for (int r = 0; r < rows; ++r) {
        cells.push_back(QStringLiteral("K50-%1").arg(r % 900 + 100));
        cells.push_back(QStringLiteral("Profile bar %1 mm").arg(6000 - r % 4000));
        cells.push_back(QString::number(1 + r % 12));
        cells.push_back(QString::number(r * 0.75, 'f', 2));
        cells.push_back(QStringLiteral("RAL9016"));
    }
    int pages = 0;
    for (auto _ : state) {
        ReportCanvas canvas;
        canvas.StartReport(4);
        canvas.BeginTable(50, canvas.PageY, 5, false);
        for (const char* head : {"Item", "Text", "Pieces", "Length", "Colour"})
            canvas.AddCell(QString::fromLatin1(head));
        for (const QString& text : cells) canvas.AddCell(text);
        canvas.EndTable();
        canvas.FinishReport();
        pages = canvas.PageCount();
        benchmark::DoNotOptimize(canvas.Tables.data());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayOut10000Rows)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

KESTO_BENCHMARK_MAIN();
