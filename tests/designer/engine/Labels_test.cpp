// Profile codes written on the bar runs of a drawn grid.
#include <QFont>
#include <gtest/gtest.h>

#include "designer/DrawFixtures.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

using namespace kesto;
using namespace kesto::test;

namespace {

constexpr int kX0 = 20, kY0 = 40, kX1 = 220, kY1 = 140;

struct Box {
    int left = 100000, top = 100000, right = -1, bottom = -1, pixels = 0;
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
};

// The box of the pixels that differ from the background, inside x0..x1.
Box TextBox(const Canvas& c, int x0 = 0, int x1 = 100000) {
    Box b;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1 + 1, c.Width()); ++x)
            if (c.Pixel(x, y) != kBackground) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.pixels;
            }
    return b;
}

class LabelTest : public DrawTest {
protected:
    // 2 row lines x 4 column lines; only the top row carries a profile.
    void MakeRowGrid(WDPosition& p, const QString& rowColour = QStringLiteral("WHT")) {
        MakeDrawGrid(p, 2, 4, rowColour, QString(), QStringLiteral("K50-101"));
        p.RowProfiles.Prof_nr[1].clear();
        for (int c = 0; c < 4; ++c) p.ColumnProfiles.Prof_nr[c].clear();
        for (int k = 0; k < p.Corners.NRCORNERS; ++k) p.Corners.Corner[k].LAYER = 0;
    }
    Canvas& Draw(WDPosition& p, int32_t fill = kColourWhite) {
        img = Picture(260, 180);
        canvas.emplace(img);
        QFont f;
        f.setPixelSize(12);
        canvas->SetFont(f);
        ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
        ComputeCornerPixels(p, layout, kX0, kY0, kX1, kY1);
        PositionDrawing d(p, layout, *canvas);
        d.FillColour = fill;
        d.DrawLabels();
        return *canvas;
    }
    QImage img;
    std::optional<Canvas> canvas;
    DrawingLayout layout;
};

}  // namespace

TEST_F(LabelTest, OneRunPerBarCentredOnIt) {
    WDPosition p;
    MakeRowGrid(p);
    Canvas& c = Draw(p);
    const Box b = TextBox(c);
    ASSERT_GT(b.pixels, 0);
    EXPECT_NEAR(b.CentreX(), 120, 3);      // over the whole row, 20 .. 220
    EXPECT_GE(b.top, 34);                  // from the bar's top edge, 40 - 6
    EXPECT_LE(b.bottom, 34 + c.TextHeight(QStringLiteral("K50-101")));
    EXPECT_NEAR(b.right - b.left, c.TextWidth(QStringLiteral("K50-101")), 4);
}

TEST_F(LabelTest, RunsEndWhereTheVerticalRunsThroughOrASegmentIsMissing) {
    // The node at column line 2 of the top row: kind 1 with a link down ends the run.
    WDPosition p;
    MakeRowGrid(p);
    p.Corners.Corner[1].LAYER = 1;
    Canvas& c = Draw(p);
    const int x2 = layout.PixelCorners.Corner[1].POINTX, x4 = layout.PixelCorners.Corner[3].POINTX;
    const Box left = TextBox(c, 0, x2), right = TextBox(c, x2 + 1);
    EXPECT_NEAR(left.CentreX(), (kX0 + x2) / 2, 3);
    EXPECT_NEAR(right.CentreX(), (x2 + x4) / 2, 3);

    // Kind 1 without a vertical link lets the run go on.
    WDPosition q;
    MakeRowGrid(q);
    q.Corners.Corner[1].LAYER = 1;
    RemoveDrawSegment(q, VerticalSegmentId(1, 0, 4, 2));
    Canvas& c2 = Draw(q);
    EXPECT_NEAR(TextBox(c2).CentreX(), 120, 3);

    // A deleted last segment: the run before it is labelled at the row's end.
    WDPosition r;
    MakeRowGrid(r);
    r.Lines.Line[HorizontalSegmentId(0, 2, 4)].DELETED = 1;
    Canvas& c3 = Draw(r);
    const int x3 = layout.PixelCorners.Corner[2].POINTX;
    EXPECT_NEAR(TextBox(c3).CentreX(), (kX0 + x3) / 2, 3);

    // No segment left, or no profile: no label.
    WDPosition s;
    MakeRowGrid(s);
    for (int k = 0; k < 3; ++k) s.Lines.Line[HorizontalSegmentId(0, k, 4)].DELETED = 1;
    EXPECT_EQ(TextBox(Draw(s)).pixels, 0);
    WDPosition t;
    MakeRowGrid(t);
    t.RowProfiles.Prof_nr[0].clear();
    EXPECT_EQ(TextBox(Draw(t)).pixels, 0);
}

TEST_F(LabelTest, TextStandsOutAgainstTheBar) {
    struct Case {
        QString colour;
        int32_t fill, text;
    };
    // Bars in the colour cache set the text colour (black bars and the cache's
    // first colour too); an unknown colour keeps the one of the fill colour,
    // white up to a sum of 375, black from 376.
    for (const Case& k : {Case{"WHT", kColourWhite, kColourBlack}, Case{"DKB", kColourWhite, kColourWhite},
                          Case{"BLK", kColourWhite, kColourWhite}, Case{"AAA", kColourWhite, kColourWhite},
                          Case{"NEG", kColourWhite, kColourBlack}, Case{"WHT#DKB", kColourWhite, kColourBlack},
                          Case{"NOPE", 0x7D7D7D, kColourWhite}, Case{"NOPE", 0x7E7D7D, kColourBlack}}) {
        SCOPED_TRACE(k.colour.toStdString());
        WDPosition p;
        MakeRowGrid(p, k.colour);
        Canvas& c = Draw(p, k.fill);
        const int32_t other = k.text == kColourBlack ? kColourWhite : kColourBlack;
        EXPECT_GT(CountIn(c, k.text, 0, 0, 259, 179), 0);
        EXPECT_EQ(CountIn(c, other, 0, 0, 259, 179), 0);
    }
}

// A bar whose colour the cache does not know is drawn in the fill colour: its
// label contrasts with that, not with the colour of the bar written before it
// (a dark frame over a light mullion).
TEST_F(LabelTest, EachBarsTextStandsOutAgainstItsOwnColour) {
    struct Case {
        QString frame, mullion;
        int32_t frameText, mullionText;
    };
    for (const Case& k : {Case{"DKB", "", kColourWhite, kColourBlack}, Case{"DKB", "NOPE", kColourWhite, kColourBlack},
                          Case{"WHT", "DKB", kColourBlack, kColourWhite}, Case{"DKB", "WHT", kColourWhite, kColourBlack}}) {
        SCOPED_TRACE((k.frame + " / " + k.mullion).toStdString());
        WDPosition p;
        MakeDrawGrid(p, 3, 2, k.frame, QString(), QStringLiteral("K50-101"));
        p.RowProfiles.Color[1] = k.mullion;
        p.RowProfiles.Prof_nr[2].clear();
        for (int c = 0; c < 2; ++c) p.ColumnProfiles.Prof_nr[c].clear();
        for (int n = 0; n < p.Corners.NRCORNERS; ++n) p.Corners.Corner[n].LAYER = 0;
        Canvas& c = Draw(p);
        const int top = layout.PixelCorners.Corner[0].POINTY, middle = layout.PixelCorners.Corner[2].POINTY;
        ASSERT_LT(top + 20, middle);
        const auto other = [](int32_t colour) { return colour == kColourBlack ? kColourWhite : kColourBlack; };
        // Each label lies just above its bar's top edge.
        EXPECT_GT(CountIn(c, k.frameText, 0, top - 20, 259, top), 0);
        EXPECT_EQ(CountIn(c, other(k.frameText), 0, top - 20, 259, top), 0);
        EXPECT_GT(CountIn(c, k.mullionText, 0, middle - 20, 259, middle), 0);
        EXPECT_EQ(CountIn(c, other(k.mullionText), 0, middle - 20, 259, middle), 0);
    }
}

TEST_F(LabelTest, ColumnLabelsReadUpwardsAndTheCanvasIsRestored) {
    WDPosition p;
    MakeDrawGrid(p, 2, 4, QString(), QStringLiteral("WHT"), QStringLiteral("K50-301"));
    for (int r = 0; r < 2; ++r) p.RowProfiles.Prof_nr[r].clear();
    img = Picture(260, 180);
    Canvas c(img);
    QFont f;
    f.setPixelSize(20);
    c.SetFont(f);
    c.SetFontColour(kRed);
    c.SetBrushColour(kGreen);
    ComputeLinePixels(p, layout, kX0, kY0, kX1, kY1);
    ComputeCornerPixels(p, layout, kX0, kY0, kX1, kY1);
    PositionDrawing(p, layout, c).DrawLabels();
    // Column line 1 at x 20: the text lies on the bar from x 14, centred on y 90.
    const Box b = TextBox(c, 0, 40);
    ASSERT_GT(b.pixels, 0);
    EXPECT_GT(b.bottom - b.top, b.right - b.left);
    EXPECT_GE(b.left, 13);
    EXPECT_LE(b.right, 14 + 16);
    EXPECT_NEAR(b.CentreY(), 90, 3);
    EXPECT_EQ(CountIn(c, kGreen, 0, 0, 259, 179), 0);  // written without background
    EXPECT_EQ(c.Font(), f);
    EXPECT_EQ(c.FontColour(), kRed);
    EXPECT_EQ(c.FontEscapement(), 0);
    EXPECT_EQ(c.GetBrushStyle(), BrushStyle::Solid);
    EXPECT_EQ(c.BrushColour(), kGreen);
}

TEST_F(LabelTest, LayerWithoutGridOfItsOwnWritesNothing) {
    WDPosition p;
    MakeRowGrid(p);
    layout.Layer = 2;
    EXPECT_EQ(TextBox(Draw(p)).pixels, 0);
    // With its own grid the layer's lists are written.
    Layer& l = p.Layers[2];
    l.struct_defined = 1;
    l.RowProfiles = p.RowProfiles;
    l.ColumnProfiles = p.ColumnProfiles;
    EXPECT_GT(TextBox(Draw(p)).pixels, 0);
}
