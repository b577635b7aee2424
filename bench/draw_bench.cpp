// Speed of the drawing engine: the grid of a 30 x 30 curtain wall (profile
// bars and node joints) drawn into an 800 x 600 picture.
#include "support/BenchMain.h"

#include <QImage>

#include "app/engine/CatalogCache.h"
#include "designer/engine/Drawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {
namespace {

void CurtainWall(WDPosition& p, int lines) {
    ColourCache.clear();
    for (const auto& [code, rgb] : {std::pair{"RAL9016", 15397105}, std::pair{"RAL7016", 4341304}}) {
        tagCULORI c;
        c.cod_culoare = QString::fromLatin1(code);
        c.rgb = rgb;
        ColourCache.push_back(c);
    }
    SortColourCache();
    p.CurtainWall = 1;
    BuildRegularGrid(lines, lines, p.Lines, p.Corners);
    p.RowProfiles.Count = lines;
    p.ColumnProfiles.Count = lines;
    for (int i = 0; i < lines; ++i) {
        p.RowProfiles.Prof_nr[i] = QStringLiteral("K50-301");
        p.RowProfiles.Color[i] = QStringLiteral("RAL9016");
        p.ColumnProfiles.Prof_nr[i] = QStringLiteral("K50-101");
        p.ColumnProfiles.Color[i] = QStringLiteral("RAL7016");
    }
    // Mitred frame corners, the horizontal running through on the frame's sides.
    p.Corners.Corner[CornerId(0, 0, lines)].LAYER = 2;
    p.Corners.Corner[CornerId(0, lines - 1, lines)].LAYER = 3;
    p.Corners.Corner[CornerId(lines - 1, 0, lines)].LAYER = 4;
    p.Corners.Corner[CornerId(lines - 1, lines - 1, lines)].LAYER = 5;
    p.Width = 6000;
    p.Height = 4500;
    p.POS_SURF = QStringLiteral("RAL9016");
    p.FillColour = 0xFFFFFF;
    p.UpdateSpans();
}

void BM_CurtainWallGrid(benchmark::State& state) {
    WDPosition p;
    CurtainWall(p, 30);
    QImage image(800, 600, QImage::Format_RGB32);
    Canvas canvas(image);
    for (auto _ : state) {
        image.fill(0xFFFFFFFF);
        p.DrawGridProfiles(canvas, 50, 50, 700, 537);
        p.DrawGlazing(canvas, 50, 50, 700, 537);
        benchmark::DoNotOptimize(image.constBits());
    }
    ClearCatalogCaches();
}
BENCHMARK(BM_CurtainWallGrid)->Unit(benchmark::kMillisecond);

void BM_CurtainWallGridThumbnail(benchmark::State& state) {
    WDPosition p;
    CurtainWall(p, 30);
    QImage image(800, 600, QImage::Format_RGB32);
    Canvas canvas(image);
    for (auto _ : state) {
        image.fill(0xFFFFFFFF);
        p.DrawGridProfilesThumbnail(canvas, 50, 50, 700, 537);
        benchmark::DoNotOptimize(image.constBits());
    }
    ClearCatalogCaches();
}
BENCHMARK(BM_CurtainWallGridThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto

KESTO_BENCHMARK_MAIN()
