// The section view of a window: the reduced chains with their markers, the
// two axes, and the DXF sections of the demo profiles at their stations.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/DxfSection.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/UserDialogs.h"

using namespace kesto;

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kWhite = 0xFFFFFF;

// A demo window of 1000 x 1000 mm: 4 column and 4 row lines, K50-101 frame,
// K50-301 mullions and transoms, K50-401 beads (K50-402 on the height sides
// of the first opening).
void MakeWindow(WDPosition& p) {
    BuildRegularGrid(4, 4, p.Lines, p.Corners);
    p.ColumnProfiles.Count = p.RowProfiles.Count = 4;
    for (int i = 0; i < 4; ++i) {
        const QString code = i == 0 || i == 3 ? QStringLiteral("K50-101") : QStringLiteral("K50-301");
        p.ColumnProfiles.Prof_nr[i] = code;
        p.RowProfiles.Prof_nr[i] = code;
    }
    p.Width = p.Height = 1000;
    p.UpdateSpans();
    p.Fields.Field[0].GlazingBead = QStringLiteral("K50-401");
    p.Fields.Field[1].GlazingBead = QStringLiteral("K50-401$K50-402");
    p.Fields.SetFieldCount(0, 2);
    p.Surfaces.Count = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            MySurface& s = p.Surfaces.Surface[p.Surfaces.Count++];
            s.CornerTL = r * 4 + c;
            s.CornerTR = s.CornerTL + 1;
            s.CornerBL = s.CornerTL + 4;
            s.CornerBR = s.CornerTL + 5;
            s.Owner = {r == 0 && c == 0 ? 1 : 0, -1, -1};
        }
}

class SectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto add = [](const char* code, double w) {
            tagPROF r;
            r.prof_Nr = QString::fromLatin1(code);
            r.prof_breite_int = w;
            ProfileCache.push_back(r);
        };
        add("K50-101", 50);
        add("K50-301", 80);
        add("K50-401", 20);
        add("K50-402", 14);
        SortProfileCache();
        MakeWindow(p);
        image.fill(Qt::white);
        // The grid of the reduced drawing in pixels, as the section mode leaves it.
        ComputeLinePixels(p, layout, 50, 50, 341, 329);
    }
    void TearDown() override { ClearCatalogCaches(); }

    int32_t At(int x, int y) { return canvas.Pixel(x, y); }
    bool AnyOf(int32_t colour, const TRect& r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (At(x, y) == colour) return true;
        return false;
    }

    WDPosition p;
    DrawingLayout layout;
    QImage image{800, 600, QImage::Format_RGB32};
    Canvas canvas{image};
    ScriptedDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    DxfSections sections{QStringLiteral(KESTO_SOURCE_DIR "/data/")};
};

TEST_F(SectionViewTest, NothingChosenDrawsTheReducedChainsGreenMarkersAndBothAxes) {
    PositionDrawing(p, layout, canvas).DrawSectionView(0, -1, -1, sections);
    // Reduced frame: W' = 292, H' = 280; markers 100..110 right of W' and below H'.
    const TRect r0 = layout.SectionRowPickRects.Get(0);
    EXPECT_EQ(r0.left, 392);
    EXPECT_EQ(r0.right, 402);
    EXPECT_EQ(r0.bottom - r0.top, 10);
    const TRect c0 = layout.SectionColumnPickRects.Get(0);
    EXPECT_EQ(c0.top, 380);
    EXPECT_EQ(c0.bottom, 390);
    EXPECT_EQ(At(r0.left, (r0.top + r0.bottom) / 2), 0x008000) << "marker tip";
    // Axes: row axis at y 521 from 50 to 550, column axis at x 669 from 50 to 550.
    for (int x : {50, 300, 550}) EXPECT_EQ(At(x, 521), kBlack) << x;
    EXPECT_EQ(At(551, 521), kWhite);
    for (int y : {50, 300, 550}) EXPECT_EQ(At(669, y), kBlack) << y;
    // Chains reach 6 px beyond the reduced grid (x 50 .. 341).
    EXPECT_EQ(At(44, 25), 0xFF00FF);
    EXPECT_EQ(layout.ColumnLinePixelsLast, 3);
    EXPECT_EQ(layout.ColumnLinePixels[0], 50);
    EXPECT_EQ(layout.ColumnLinePixels[3], 341);
    // No section drawn: nothing below the row axis.
    EXPECT_FALSE(AnyOf(kBlack, TRect{0, 530, 560, 600}));
}

TEST_F(SectionViewTest, TheChosenSpansGetTheirBandsAndTheirDxfSections) {
    PositionDrawing(p, layout, canvas).DrawSectionView(0, 1, 0, sections);
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();
    // Red dotted band through row span 1, from x 35 to W' + 85 at m - 10.
    const TRect r1 = layout.SectionRowPickRects.Get(1);
    const int m = (r1.top + r1.bottom) / 2;
    bool red = false;
    for (int x = 100; x < 110; ++x) red = red || At(x, m - 10) == 0x0000FF;
    EXPECT_TRUE(red);
    EXPECT_EQ(At(r1.left, m), 0x0000FF) << "the chosen marker is red";

    // Row section (z = 1, stations 50, 216, 382, 548).
    // Frame K50-101 at (50, 521) turned by -90: its outer face runs at y 581
    // from x 0 to 38.
    EXPECT_EQ(At(20, 581), kBlack);
    EXPECT_EQ(At(20, 590), kWhite);
    // Its bead K50-401 right of the station: an edge at y 577 from x 50 to 70.
    EXPECT_EQ(At(60, 577), kBlack);
    // Mullion K50-301 (80 mm) at station 216: inserted at 256, its face at y 577
    // from x 176 to 188.
    EXPECT_EQ(At(180, 577), kBlack);
    // Its label in (206, 546, 256, 561).
    EXPECT_TRUE(AnyOf(kBlack, TRect{206, 546, 256, 561}));
    // The last frame, mirrored, at station 548 runs right of it: x 548 .. 598.
    EXPECT_EQ(At(580, 581), kBlack);
    EXPECT_EQ(At(520, 581), kWhite);

    // Column section at x 669 (angle 0): the top frame mirrored, its outer face
    // at y 50 - 50 = 0 is out of reach, its depth edge at x 669 + 60 = 729 from
    // y 12 to 50.
    EXPECT_EQ(At(729, 30), kBlack);
    EXPECT_EQ(At(740, 30), kWhite);
    // The insertion cross of the first bead at (669, 50).
    EXPECT_EQ(At(664, 45), kBlack);
}

// A field that holds a nested position shows no bead section, even one it
// still stores.
TEST_F(SectionViewTest, AFieldHoldingANestedPositionShowsNoBead) {
    // The row section through the field's surfaces: the frame's bead edge
    // at y 577, x 50 .. 70 (see above).
    p.Fields.Field[0].Glass = QStringLiteral("#A");
    PositionDrawing(p, layout, canvas).DrawSectionView(0, 1, 0, sections);
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();
    EXPECT_EQ(At(20, 581), kBlack) << "the frame is drawn";
    EXPECT_EQ(At(60, 577), kWhite);
    // Column section: the first surface's field is glazed, its bead is there.
    EXPECT_EQ(At(664, 45), kBlack);
}

TEST_F(SectionViewTest, DxfDrawerRefusesPathsOutsideItsFolderAndReportsBrokenFilesOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("DXFs"));
    const QString root = dir.path() + "/";
    QFile bad(root + "DXFs/BAD.dxf");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    bad.close();
    QFile outside(root + "evil.dxf");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTO_SOURCE_DIR "/data/DXFs/K50-101.dxf"), root + "evil.dxf"));
    DxfSections s(root);
    EXPECT_TRUE(s.PathOf("../evil").isEmpty());
    EXPECT_TRUE(s.PathOf("a/b").isEmpty());
    EXPECT_TRUE(s.PathOf("a\\b").isEmpty());
    EXPECT_TRUE(s.PathOf("..").isEmpty());
    EXPECT_TRUE(s.PathOf("C:x").isEmpty());
    EXPECT_EQ(s.PathOf("K50-101"), root + "DXFs/K50-101.dxf");

    // A code outside the folder and a missing file leave only the cross.
    QStringList faults;
    s.DrawDxfSection(canvas, "../evil", 0, false, false, 200, 200, 1.0, faults);
    s.DrawDxfSection(canvas, "NONE", 0, false, false, 300, 300, 1.0, faults);
    EXPECT_EQ(At(195, 195), kBlack);
    EXPECT_EQ(At(205, 195), kBlack);
    EXPECT_FALSE(AnyOf(kBlack, TRect{210, 100, 400, 190}));
    EXPECT_TRUE(faults.isEmpty());

    // A file without a drawing: one fault, not one per drawing, and no message
    // while painting.
    for (int i = 0; i < 3; ++i) s.DrawDxfSection(canvas, "BAD", 0, false, false, 100, 100, 1.0, faults);
    EXPECT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].endsWith(QDir::toNativeSeparators(root + "DXFs/BAD.dxf"))) << qPrintable(faults.join('|'));
    EXPECT_TRUE(dialogs.Log().empty());

    // Blocks are inserted at their base points: the screw channel of the frame
    // (a circle of radius 2.5 around (30, -29)) drawn at scale 2 from (400, 100).
    DxfShape shape;
    ASSERT_TRUE(ReadDxfShape(QStringLiteral(KESTO_SOURCE_DIR "/data/DXFs/K50-101.dxf"), shape));
    bool found = false;
    for (const auto& [a, b] : shape.Segments)
        found = found || (std::abs(a.x() - 32.5) < 1e-6 && std::abs(a.y() + 29) < 1e-6);
    EXPECT_TRUE(found);
    sections.DrawDxfSection(canvas, "K50-101", 0, false, false, 400, 100, 2.0, faults);
    EXPECT_EQ(At(400 + 65, 100 + 58), kBlack) << "the circle's rightmost point";
}

}  // namespace

// The section mode's whole drawing: the position in the upper left 60 % of its
// box (where the full drawing reaches to the right edge), then the section view
// of the reduced drawing.
TEST_F(SectionViewTest, TheSectionModeDrawsThePositionReducedBesideItsSections) {
    const auto anyDrawn = [this](const TRect& r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (At(x, y) != kWhite) return true;
        return false;
    };
    // Right of the reduced drawing and its markers, left of the sections.
    const TRect between{420, 60, 560, 370};
    DrawingLayout full;
    PositionDrawing(p, full, canvas).Draw(0, true);
    EXPECT_EQ(full.ColumnLinePixels[full.ColumnLinePixelsLast], 570);
    EXPECT_TRUE(anyDrawn(between)) << "the full drawing reaches there";

    image.fill(Qt::white);
    DrawingLayout reduced;
    PositionDrawing(p, reduced, canvas).DrawSections(0, true, 1, 0, sections);
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();
    EXPECT_EQ(reduced.ColumnLinePixels[0], 50);
    EXPECT_EQ(reduced.ColumnLinePixels[reduced.ColumnLinePixelsLast], 341);
    EXPECT_EQ(reduced.RowLinePixels[reduced.RowLinePixelsLast], 329);
    EXPECT_FALSE(anyDrawn(between));
    // The markers and sections of the section view, as it draws them alone.
    EXPECT_EQ(reduced.SectionRowPickRects.Get(0).left, 392);
    EXPECT_EQ(reduced.SectionColumnPickRects.Get(0).top, 380);
    EXPECT_TRUE(anyDrawn(TRect{0, 530, 560, 600})) << "the row section below its axis";
    // The surfaces of the reduced drawing are where its layout says.
    const TRect s0 = reduced.SurfaceLabelRects.Get(0);
    EXPECT_LT(s0.right, 341);
    EXPECT_LT(s0.bottom, 329);
}
