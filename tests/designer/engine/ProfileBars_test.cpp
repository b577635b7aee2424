// Profile bars of the grid and the two-colour rule of Series_Profiles.
#include <gtest/gtest.h>

#include "designer/DrawFixtures.h"
#include "app/engine/AppState.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;
using namespace kesto::test;

namespace {

constexpr int kX0 = 20, kY0 = 20, kX1 = 120, kY1 = 120;
constexpr int32_t kYellow = 0x00FFFF;

class BarTest : public DrawTest {
protected:
    QImage img = Picture();
};

}  // namespace

TEST_F(BarTest, BarEdgesInTheSegmentColourAndFillInTheProfileColour) {
    DrawingLayout layout;
    WDPosition p;
    MakeDrawGrid(p, 2, 2);
    p.Lines.Line[HorizontalSegmentId(0, 0, 2)].COLOR = kYellow;
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawGridProfiles(kX0, kY0, kX1, kY1);
    // The left frame bar: 12 px wide around x 20, from y 26 to 113.
    EXPECT_EQ(c.Pixel(20, 70), kGreen);
    EXPECT_EQ(c.Pixel(15, 70), kGreen);
    EXPECT_EQ(c.Pixel(14, 70), kColourBlue);
    EXPECT_EQ(c.Pixel(26, 70), kColourBlue);
    EXPECT_EQ(c.Pixel(13, 70), kBackground);
    EXPECT_EQ(c.Pixel(20, 26), kGreen);
    EXPECT_EQ(c.Pixel(20, 113), kGreen);
    EXPECT_EQ(c.Pixel(20, 114), kBackground);  // the joint square goes there
    EXPECT_EQ(c.Pixel(20, 20), kBackground);
    // The top bar in the row's colour with its own edge colour.
    EXPECT_EQ(c.Pixel(70, 20), kRed);
    EXPECT_EQ(c.Pixel(70, 14), kYellow);
    EXPECT_EQ(c.Pixel(70, 26), kYellow);
    EXPECT_EQ(c.BrushColour(), kColourWhite);  // the fill colour
    // The drawing leaves the grid in pixels behind.
    EXPECT_EQ(layout.PixelLines.Line[HorizontalSegmentId(0, 0, 2)].ENDPOINTX, 120);
}

TEST_F(BarTest, SkippedSegmentsAndMissingProfiles) {
    DrawingLayout layout;
    WDPosition p;
    MakeDrawGrid(p, 2, 2);
    p.Lines.Line[VerticalSegmentId(0, 0, 2, 2)].DELETED = 1;
    p.ColumnProfiles.Prof_nr[1].clear();  // the right column has no profile
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawGridProfiles(kX0, kY0, kX1, kY1);
    EXPECT_EQ(CountIn(c, kBackground, 10, 24, 25, 116), 16 * 93);  // no trace of the deleted bar
    EXPECT_EQ(c.Pixel(120, 70), kColourWhite);  // drawn in FillColour
    EXPECT_EQ(c.Pixel(114, 70), kColourBlue);

    // A nested position leaves its outer frame to the parent; inner bars are drawn.
    WDPosition n;
    MakeDrawGrid(n, 2, 3);
    n.Parent = 3;
    QImage img2 = Picture();
    Canvas c2(img2);
    PositionDrawing(n, layout, c2).DrawGridProfiles(kX0, kY0, kX1, kY1);
    EXPECT_EQ(c2.Pixel(70, 70), kGreen);
    EXPECT_EQ(c2.Pixel(20, 70), kBackground);
    EXPECT_EQ(c2.Pixel(120, 70), kBackground);
    EXPECT_EQ(c2.Pixel(45, 20), kBackground);
    EXPECT_EQ(c2.Pixel(45, 120), kBackground);
}

TEST_F(BarTest, MirroredViewRunsHorizontalBarsUnderTheJoints) {
    DrawingLayout layout;
    WDPosition p;
    MakeDrawGrid(p, 2, 2);
    p.ViewSide = 0;
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawGridProfiles(kX0, kY0, kX1, kY1);
    // The top bar runs from x 120 to 20 in pixels: its band reaches d beyond each node.
    EXPECT_EQ(c.Pixel(70, 20), kRed);
    EXPECT_EQ(c.Pixel(124, 20), kRed);
    EXPECT_EQ(c.Pixel(15, 20), kRed);
}

TEST_F(BarTest, ThumbnailAndCurtainWallLayer) {
    DrawingLayout layout;
    WDPosition p;
    MakeDrawGrid(p, 2, 2);
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawGridProfiles(kX0, kY0, kX1, kY1, true);
    EXPECT_EQ(c.Pixel(20, 70), kColourBlue);  // one line in the segment's colour
    EXPECT_EQ(c.Pixel(21, 70), kBackground);
    EXPECT_EQ(c.Pixel(70, 20), kColourBlue);
    EXPECT_EQ(CountIn(c, kGreen, 0, 0, 159, 159) + CountIn(c, kRed, 0, 0, 159, 159), 0);

    // Under a current layer without a grid of its own: thin main grid only.
    WDPosition w;
    MakeDrawGrid(w, 2, 2);
    w.POS_SURF = QStringLiteral("RED");
    layout.Layer = 1;
    Layer& l = w.Layers[1];
    BuildRegularGrid(2, 2, l.Lines, l.Corners);
    l.ColumnProfiles = w.ColumnProfiles;
    l.RowProfiles = w.RowProfiles;
    l.ColumnProfiles.Color[0].clear();  // a layer entry without colour shows POS_SURF
    QImage img2 = Picture();
    Canvas c2(img2);
    PositionDrawing d(w, layout, c2);
    d.DrawGridProfiles(kX0, kY0, kX1, kY1);
    EXPECT_EQ(c2.Pixel(20, 70), kColourBlue);
    EXPECT_EQ(c2.Pixel(22, 70), kBackground);
    EXPECT_EQ(d.ProfileOffset, kDefaultProfileOffset);
    // With its grid: the layer's bars in full over the thin main grid.
    l.struct_defined = 1;
    PositionDrawing(w, layout, c2).DrawGridProfiles(kX0, kY0, kX1, kY1);
    EXPECT_EQ(c2.Pixel(22, 70), kRed);
    EXPECT_EQ(c2.Pixel(120, 70), kGreen);
    EXPECT_EQ(layout.PixelLines.NRLINES, l.Lines.NRLINES);
}

namespace {

class TwoColourTest : public BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        folder.MakeSettingsDb(QStringLiteral("db2.mdb"), false);
        prev = SetApp(&state);
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb")));
        for (const auto& row : {QVariantList{"K50", "P+", "+01"}, QVariantList{"K50", "P-", "-01"},
                                QVariantList{"K50", "P9", "01"}, QVariantList{"all", "PALL", "+05"},
                                QVariantList{"K50", "K50-101", "+01"}, QVariantList{"X", "PX", "+01"}})
            ASSERT_TRUE(state.ADOConnection2.Exec(
                QStringLiteral("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES (?, ?, ?)"), row));
    }
    void TearDown() override {
        SetApp(prev);
        BarTest::TearDown();
    }
    ProgramFolder folder;
    AppState state;
    AppState* prev = nullptr;
};

}  // namespace

TEST_F(TwoColourTest, TypeCodeChoosesOneFaceForGood) {
    DrawingLayout layout;
    CollectedMessages told;
    struct Case {
        QString prof;
        int32_t normal, mirrored;
        QString stored;  // the row entry's colour after the drawing
    };
    const QString both = QStringLiteral("RED#GRN");
    // "+" keeps the second half, "-" the first, in both views and for good;
    // any other type code, no row, or a row of another series: the view side's
    // half. Codes are compared whole: "_" and "'" are plain characters.
    for (const Case& k : {Case{"P+", kGreen, kGreen, "GRN"}, Case{"P-", kRed, kRed, "RED"},
                          Case{"P9", kRed, kGreen, both}, Case{"NOROW", kRed, kGreen, both},
                          Case{"PALL", kGreen, kGreen, "GRN"}, Case{"PX", kRed, kGreen, both},
                          Case{"K50_101", kRed, kGreen, both}, Case{"K50'101", kRed, kGreen, both}}) {
        SCOPED_TRACE(k.prof.toStdString());
        for (const uint8_t side : {uint8_t(1), uint8_t(0)}) {
            WDPosition p;
            MakeDrawGrid(p, 2, 2, both, QStringLiteral("WHT"), k.prof);
            p.POS_SERIES = QStringLiteral("K50");
            p.ViewSide = side;
            QImage pic = Picture();
            Canvas c(pic);
            // The one-face colours are settled before the paint.
            SettleOneFaceColours(p, layout.Layer, &state.ADOConnection2, told);
            PositionDrawing(p, layout, c).DrawGridProfiles(kX0, kY0, kX1, kY1);
            EXPECT_EQ(c.Pixel(70, 20), side ? k.normal : k.mirrored) << int(side);
            EXPECT_EQ(p.RowProfiles.Color[0], k.stored);
            // The joints drawn after the bars show the same face.
            p.Corners.Corner[0].LAYER = 0;
            PositionDrawing(p, layout, c).DrawGlazing(kX0, kY0, kX1, kY1);
            const int x = layout.PixelCorners.Corner[0].POINTX;
            EXPECT_EQ(c.Pixel(x, 20), side ? k.normal : k.mirrored);
        }
    }
    EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
}

// Type codes that cannot be read (the catalog held by another connection)
// settle no colour: told once, in the user's language, and every two-sided
// bar keeps both faces.
TEST_F(TwoColourTest, TypeCodesThatCannotBeReadAreToldAndSettleNothing) {
    DrawingLayout layout;
    folder.MakeSettingsDb(QStringLiteral("texts.mdb"), true);
    Database texts(QStringLiteral("texts"));
    ASSERT_TRUE(texts.Open(folder.File("texts.mdb")));
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(state.ADOConnection2.Path()));
    test::InEachLanguage(texts, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        WDPosition p;
        MakeDrawGrid(p, 2, 2, QStringLiteral("RED#GRN"), QStringLiteral("WHT#BLK"), QStringLiteral("P+"));
        p.ColumnProfiles.Prof_nr[0] = p.ColumnProfiles.Prof_nr[1] = QStringLiteral("P-");
        p.POS_SERIES = QStringLiteral("K50");
        CollectedMessages told;
        const QString reason =
            test::RunRefused(state.ADOConnection2, holder, false, QStringLiteral("Series_Profiles"), QString(),
                             [&] { SettleOneFaceColours(p, layout.Layer, &state.ADOConnection2, told); });
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(p.RowProfiles.Color[i], QStringLiteral("RED#GRN")) << i;
            EXPECT_EQ(p.ColumnProfiles.Color[i], QStringLiteral("WHT#BLK")) << i;
        }
        test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, QStringLiteral("Series_Profiles"), reason);
    });
}

TEST_F(TwoColourTest, WithoutSettingsDatabaseTheViewSideDecides) {
    DrawingLayout layout;
    state.ADOConnection2.Close();
    WDPosition p;
    MakeDrawGrid(p, 2, 2, QStringLiteral("RED#GRN"), QStringLiteral("WHT"), QStringLiteral("P+"));
    p.POS_SERIES = QStringLiteral("K50");
    Canvas c(img);
    CollectedMessages told;
    SettleOneFaceColours(p, layout.Layer, &state.ADOConnection2, told);
    PositionDrawing(p, layout, c).DrawGridProfiles(kX0, kY0, kX1, kY1);
    EXPECT_EQ(c.Pixel(70, 20), kRed);
    EXPECT_EQ(p.RowProfiles.Color[0], QStringLiteral("RED#GRN"));
    // Nor without a connection at all.
    SettleOneFaceColours(p, layout.Layer, nullptr, told);
    EXPECT_EQ(p.RowProfiles.Color[0], QStringLiteral("RED#GRN"));
    EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
}
