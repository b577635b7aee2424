// Casement frames, glazing-bead bands and panel fills inside a surface.
#include <gtest/gtest.h>
#include <optional>

#include "designer/DrawFixtures.h"
#include "designer/engine/PositionDrawing.h"
#include "designer/engine/Primitives.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

using namespace kesto;
using namespace kesto::test;

namespace {

class PrimitiveTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        p.POS_SURF = QStringLiteral("WHT");
    }
    // A black pen on a grey picture.
    Canvas& Fresh(int w = 220, int h = 220) {
        img = Picture(w, h);
        canvas.emplace(img);
        canvas->SetPenColour(kColourBlack);
        return *canvas;
    }
    // A drawing of p on canvas c whose fill colour is `fill`.
    PositionDrawing& On(Canvas& c) {
        drawing.emplace(p, layout, c);
        drawing->FillColour = fill;
        return *drawing;
    }
    WDPosition p;
    DrawingLayout layout;
    int32_t fill = kColourWhite;
    std::optional<PositionDrawing> drawing;
    QImage img;
    std::optional<Canvas> canvas;
};

}  // namespace

TEST_F(PrimitiveTest, CasementFrameWithMitredMembers) {
    Canvas& c = Fresh();
    DrawBar(On(c), 0, 0, 100, 200, false, QStringLiteral("RED"), QString());
    // Top member (2, 2), (12, 12), (88, 12), (98, 2): outlined in the pen, filled red.
    EXPECT_EQ(c.Pixel(2, 2), kColourBlack);
    EXPECT_EQ(c.Pixel(50, 2), kColourBlack);
    EXPECT_EQ(c.Pixel(50, 12), kColourBlack);
    EXPECT_EQ(c.Pixel(50, 7), kRed);
    EXPECT_EQ(c.Pixel(7, 7), kColourBlack);  // the mitre between top and left member
    EXPECT_EQ(c.Pixel(7, 5), kRed);
    // Side members and the bottom member, whose outer edge lies on y = 198.
    EXPECT_EQ(c.Pixel(7, 100), kRed);
    EXPECT_EQ(c.Pixel(93, 100), kRed);
    EXPECT_EQ(c.Pixel(50, 198), kColourBlack);
    EXPECT_EQ(c.Pixel(50, 193), kRed);
    EXPECT_EQ(c.Pixel(50, 199), kBackground);
    EXPECT_EQ(c.Pixel(1, 100), kBackground);
    EXPECT_EQ(c.Pixel(50, 100), kBackground);  // the opening is not painted
    EXPECT_EQ(c.BrushColour(), fill);

    // The two x values in either order paint the same frame.
    const QImage first = img.copy();
    Canvas& c2 = Fresh();
    DrawBar(On(c2), 100, 0, 0, 200, false, QStringLiteral("RED"), QString());
    EXPECT_EQ(img, first);
}

TEST_F(PrimitiveTest, CasementColoursAndKickPlate) {
    struct Case {
        QString casement, kick;
        int32_t member, plate;
    };
    // Kick plate in its own colour, in the casement's when its code is empty or
    // the same; a casement code equal to the position's, or unknown, keeps FillColour.
    for (const Case& k : {Case{"RED", "GRN", kRed, kGreen}, Case{"RED", "", kRed, kRed},
                          Case{"RED", "RED", kRed, kRed}, Case{"WHT", "GRN", kColourWhite, kGreen},
                          Case{"NOPE", "", kColourWhite, kColourWhite}}) {
        SCOPED_TRACE((k.casement + "/" + k.kick).toStdString());
        Canvas& c = Fresh();
        DrawBar(On(c), 0, 0, 100, 200, true, k.casement, k.kick);
        EXPECT_EQ(c.Pixel(50, 7), k.member);
        EXPECT_EQ(c.Pixel(7, 195), k.member);  // the side members run down to the bottom
        EXPECT_EQ(c.Pixel(50, 183), k.plate);  // kick plate from y 168 to 198
        EXPECT_EQ(c.Pixel(50, 168), kColourBlack);
        EXPECT_EQ(c.Pixel(50, 160), kBackground);
        EXPECT_EQ(c.BrushColour(), fill);
    }
}

TEST_F(PrimitiveTest, ThumbnailFrameIsTheOutline) {
    Canvas& c = Fresh();
    c.SetBrushColour(kGreen);
    DrawBarThumbnail(On(c), 0, 0, 100, 200, true, QStringLiteral("RED"), QStringLiteral("GRN"));
    for (const QPoint& q : {QPoint(0, 0), QPoint(50, 0), QPoint(0, 100), QPoint(100, 100), QPoint(50, 200)})
        EXPECT_EQ(c.Pixel(q.x(), q.y()), kColourBlack) << q.x() << "," << q.y();
    EXPECT_EQ(CountIn(c, kRed, 0, 0, 220, 220), 0);
    EXPECT_EQ(CountIn(c, kGreen, 0, 0, 220, 220), 0);
    EXPECT_EQ(c.Pixel(1, 1), kBackground);
    EXPECT_EQ(c.Pixel(50, 100), kBackground);
    EXPECT_EQ(c.BrushColour(), fill);
}

TEST_F(PrimitiveTest, InsetBandColours) {
    struct Case {
        QString code, surf;
        int32_t topBottom, sides;
    };
    for (const Case& k : {Case{"RED-GRN", "WHT", kRed, kGreen}, Case{"RED-GRN", "RED-GRN", kColourWhite, kColourWhite},
                          Case{"NOPE-GRN", "WHT", kColourWhite, kGreen}, Case{"GRN", "WHT", kGreen, kGreen},
                          Case{"RED-NOPE", "WHT", kRed, kRed}}) {
        SCOPED_TRACE(k.code.toStdString());
        p.POS_SURF = k.surf;
        Canvas& c = Fresh();
        DrawInsetBand(On(c), 10, 10, 110, 110, false, k.code, 0);
        EXPECT_EQ(c.Pixel(50, 12), k.topBottom);
        EXPECT_EQ(c.Pixel(50, 107), k.topBottom);
        EXPECT_EQ(c.Pixel(12, 50), k.sides);
        EXPECT_EQ(c.Pixel(107, 50), k.sides);
        EXPECT_EQ(c.Pixel(50, 50), kBackground);
        EXPECT_EQ(c.BrushColour(), fill);
    }
}

TEST_F(PrimitiveTest, InsetBandCornersAndRaisedBottom) {
    const QString code = QStringLiteral("RED-GRN");
    // Style 0: top and bottom run through the corners; 1: the sides; 2: neither.
    const int32_t corner[3] = {kRed, kGreen, kBackground};
    for (int style = 0; style < 3; ++style) {
        Canvas& c = Fresh();
        DrawInsetBand(On(c), 10, 10, 110, 110, false, code, style);
        EXPECT_EQ(c.Pixel(12, 12), corner[style]) << style;
        EXPECT_EQ(c.Pixel(107, 107), corner[style]) << style;
    }
    // Style 3 mitres the corners; any other style paints like style 3.
    Canvas& m = Fresh();
    DrawInsetBand(On(m), 10, 10, 110, 110, false, code, 3);
    EXPECT_EQ(m.Pixel(13, 11), kRed);    // above the mitre: the top band
    EXPECT_EQ(m.Pixel(11, 13), kGreen);  // below it: the left band
    const QImage mitred = img.copy();
    Canvas& other = Fresh();
    DrawInsetBand(On(other), 10, 10, 110, 110, false, code, 7);
    EXPECT_EQ(img, mitred);
    // Raised bottom: the frame ends 18 px higher.
    Canvas& r = Fresh();
    DrawInsetBand(On(r), 10, 10, 110, 110, true, code, 0);
    EXPECT_EQ(r.Pixel(50, 89), kRed);
    EXPECT_EQ(r.Pixel(50, 102), kBackground);
    EXPECT_EQ(r.Pixel(12, 80), kGreen);
}

TEST_F(PrimitiveTest, PanelFills) {
    // Glass: light blue whatever the colour code.
    Canvas& g = Fresh();
    DrawPanelFill(On(g), QStringLiteral("GL4"), 110, 20, 10, 120, QStringLiteral("RED"));
    EXPECT_EQ(g.Pixel(50, 50), kGlassColour);
    EXPECT_EQ(g.Pixel(10, 50), kColourBlack);
    EXPECT_EQ(g.BrushColour(), kGlassColour);

    // Horizontal ribs every 20 px from the top edge: y 20, 40, 60, 80, 100.
    Canvas& h = Fresh();
    DrawPanelFill(On(h), QStringLiteral("P-"), 10, 20, 110, 120, QStringLiteral("GRN"));
    for (int y = 20; y < 120; ++y)
        EXPECT_EQ(h.Pixel(50, y), (y % 20 == 0 || y == 119) ? kColourBlack : kGreen) << y;
    EXPECT_EQ(h.Pixel(110, 40), kBackground);  // the rib stops short of its end point
    EXPECT_EQ(h.BrushColour(), kGreen);

    // Vertical ribs every 20 px from the left edge, in FillColour without a colour code.
    Canvas& v = Fresh();
    DrawPanelFill(On(v), QStringLiteral("P!"), 10, 20, 110, 120, QString());
    for (int x = 10; x < 110; ++x)
        EXPECT_EQ(v.Pixel(x, 70), (x % 20 == 10 || x == 109) ? kColourBlack : kColourWhite) << x;

    // No glass code: nothing painted, the brush untouched.
    Canvas& n = Fresh();
    n.SetBrushColour(kRed);
    const QImage before = img.copy();
    DrawPanelFill(On(n), QString(), 10, 20, 110, 120, QStringLiteral("GRN"));
    EXPECT_EQ(img, before);
    EXPECT_EQ(n.BrushColour(), kRed);

    // A rectangle given upside down gets no horizontal ribs; one far larger
    // than the picture is ribbed where it shows.
    Canvas& u = Fresh();
    DrawPanelFill(On(u), QStringLiteral("P-"), 10, 120, 110, 20, QStringLiteral("GRN"));
    EXPECT_EQ(u.Pixel(50, 40), kGreen);
    Canvas& big = Fresh();
    DrawPanelFill(On(big), QStringLiteral("P-"), -2000000000, -2000000000, 2000000000, 2000000000, QString());
    EXPECT_EQ(big.Pixel(50, 0), kColourBlack);  // -2e9 + 20 k lands on 0
    EXPECT_EQ(big.Pixel(50, 10), kColourWhite);
}
