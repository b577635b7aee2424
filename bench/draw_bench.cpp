// Speed of the drawing engine: the grid of a 30 x 30 curtain wall (profile
// bars and node joints) drawn into an 800 x 600 picture, and whole drawings
// (DrawPosition, labels on) of a two-casement window and of that curtain wall.
#include "support/BenchMain.h"

#include <QImage>

#include "app/engine/CatalogCache.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {
namespace {

// Sorts after each append, so the cache is in order whenever a caller goes on to draw. The entry
// stays until ClearCatalogCaches, which each benchmark calls at its end.
void AddSet(const char* nr, const char* numca, const char* opencode) {
    tagSET s;
    s.sets_nr = QString::fromLatin1(nr);
    s.sets_numca = QString::fromLatin1(numca);
    s.sets_opencode = QString::fromLatin1(opencode);
    SetCache.push_back(s);
    SortSetCache();
}

// Appends to layer 0: the current count is the index of the new slot, and the count is raised once
// the slot is filled. The returned reference lets the caller set what differs, such as Casement.
MyField& AddField(WDPosition& p, const char* set, const char* surfaces) {
    const int slot = p.Fields.FieldCount(0);
    MyField& f = p.Fields.Field[slot];
    f.Sets_nr = QString::fromLatin1(set);
    f.Field_nr = QString::fromLatin1(surfaces);
    f.Layernr = QStringLiteral("0");
    f.Glass = QStringLiteral("GL4-16-4");
    f.GlazingBead = QStringLiteral("K50-401");
    f.FGB_Color = QStringLiteral("RAL9016");
    p.Fields.SetFieldCount(0, slot + 1);
    return f;
}

// lines counts grid lines, not fields, in both directions: 3 lines leave 2 x 2 = 4 cells. The
// colours go into the shared cache, so callers must clear the caches when done.
void CurtainWall(WDPosition& p, int lines) {
    // Without this, a second call would add both colours again.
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
    // Runs after the size is set. A caller that changes the size or the part dimensions afterwards
    // has to call it again, as the window benchmark does.
    p.UpdateSpans();
}

void BM_CurtainWallGrid(benchmark::State& state) {
    WDPosition p;
    CurtainWall(p, 30);
    QImage image(800, 600, QImage::Format_RGB32);
    Canvas canvas(image);
    DrawingLayout layout;
    for (auto _ : state) {
        // Each pass starts from a white picture; the fill is part of the measured time, as is
        // constructing the two PositionDrawing objects.
        image.fill(0xFFFFFFFF);
        PositionDrawing(p, layout, canvas).DrawGridProfiles(50, 50, 700, 537);
        PositionDrawing(p, layout, canvas).DrawGlazing(50, 50, 700, 537);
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
    DrawingLayout layout;
    for (auto _ : state) {
        image.fill(0xFFFFFFFF);
        // Draws the profiles alone, with the last argument set. The time is not directly
        // comparable with BM_CurtainWallGrid, which draws the glazing too.
        PositionDrawing(p, layout, canvas).DrawGridProfiles(50, 50, 700, 537, true);
        benchmark::DoNotOptimize(image.constBits());
    }
    ClearCatalogCaches();
}
BENCHMARK(BM_CurtainWallGridThumbnail)->Unit(benchmark::kMillisecond);

// A typical window: two casements under a fixed top light, 1500 x 1600 mm,
// glass, beads and casement frames, opening symbols, labels and chains.
void BM_DrawPositionWindow(benchmark::State& state) {
    WDPosition p;
    CurtainWall(p, 3);
    // CurtainWall has set this flag and a 6000 x 4500 size, so the window's own values must follow
    // that call.
    p.CurtainWall = 0;
    p.Width = 1500;
    p.Height = 1600;
    // The parts add up to the outer size: 750 + 750 = 1500 wide and 400 + 1200 = 1600 high.
    p.PartWidth = QStringLiteral("750/750");
    p.PartHeight = QStringLiteral("400/1200");
    p.UpdateSpans();
    // Removing one piece of the middle vertical joins two of the four cells, which leaves three
    // surfaces for the fields "1", "2" and "3" below.
    const int mullionTop = VerticalSegmentId(1, 0, 3, 3);
    for (int k = 0; k < p.Corners.NRCORNERS; ++k) {
        GridCorner& c = p.Corners.Corner[k];
        // Any of a corner's four links may name the removed segment. All are cut, so no corner
        // still leads to it.
        for (int32_t* link : {&c.LINEJOS, &c.LINESUS, &c.LINEST, &c.LINEDR})
            if (*link == mullionTop) *link = -1;
    }
    // Marked, not erased, so the other lines keep their indexes and the corner links to them stay
    // valid.
    p.Lines.Line[mullionTop].DELETED = 1;
    AddSet("FIX-50", "1", "0");
    AddSet("DK-50", "1", "3");
    for (const char* surface : {"1", "2"}) AddField(p, "DK-50", surface).Casement = QStringLiteral("K50-201");
    AddField(p, "FIX-50", "3");
    // Must follow the grid changes, or the surfaces would be found with the removed segment still
    // in place.
    p.BuildSurfaces();
    QImage image(800, 600, QImage::Format_RGB32);
    Canvas canvas(image);
    for (auto _ : state) {
        // Nothing is filled between passes, so the time is that of DrawPosition alone.
        DrawPosition(p, canvas, 0, true);
        benchmark::DoNotOptimize(image.constBits());
    }
    ClearCatalogCaches();
}
BENCHMARK(BM_DrawPositionWindow)->Unit(benchmark::kMillisecond);

// The 30 x 30 curtain wall, 841 glazed fields.
void BM_DrawPositionCurtainWall(benchmark::State& state) {
    WDPosition p;
    CurtainWall(p, 30);
    AddSet("FIX-50", "1", "0");
    AddField(p, "FIX-50", "");
    p.BuildSurfaces();
    QImage image(800, 600, QImage::Format_RGB32);
    Canvas canvas(image);
    for (auto _ : state) {
        DrawPosition(p, canvas, 0, true);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Lets a run be checked against the 29 x 29 = 841 cells between 30 lines each way.
    state.counters["surfaces"] = p.Surfaces.Count;
    ClearCatalogCaches();
}
BENCHMARK(BM_DrawPositionCurtainWall)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto

KESTO_BENCHMARK_MAIN()
