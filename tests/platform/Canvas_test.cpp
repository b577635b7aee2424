/*
 * Checks what a Canvas does to real pixels: the tests draw on a small QImage through it, then read
 * colours back with Pixel and compare them. Blank makes the starting picture, and CountColour
 * totals the pixels of one colour, which catches stray pixels as well as missing ones. Colours are
 * ints with red in the low byte, the reverse of QRgb, and the first test pins that conversion, on
 * which the rest rely. Pen, brush and font settings stay on the Canvas between calls, so the order
 * of setters and drawing matters within a test.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "platform/Canvas.h"

using namespace kesto;

namespace {

// Both values read the same from either end, so swapping red and blue leaves them unchanged.
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kGrey = 0x808080;

QImage Blank(int w = 40, int h = 40, int32_t colour = kColourWhite) {
    QImage img(w, h, QImage::Format_RGB32);
    // The fill goes straight to the QImage, without a Canvas, so the colour has to be turned into
    // Qt's byte order first.
    img.fill(ColourToRgb(colour));
    return img;
}

int CountColour(const Canvas& c, int32_t colour) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.Pixel(x, y) == colour) ++n;
    return n;
}

}  // namespace

TEST(CanvasColours, CatalogValuesKeepRedInTheLowByte) {
    EXPECT_EQ(ColourToRgb(kColourRed), qRgb(255, 0, 0));
    EXPECT_EQ(ColourToRgb(kColourBlue), qRgb(0, 0, 255));
    // Low byte first: C8 is red 200, EF is green 239, FF is blue 255.
    EXPECT_EQ(ColourToRgb(0xFFEFC8), qRgb(200, 239, 255));
    EXPECT_EQ(RgbToColour(qRgb(200, 239, 255)), 0xFFEFC8);
    // Only the colour bytes count.
    EXPECT_EQ(ColourToRgb(int32_t(0xFF0000FF)), qRgb(255, 0, 0));
    QImage img = Blank();
    Canvas c(img);
    c.SetPixel(3, 4, 0x123456);
    EXPECT_EQ(c.Pixel(3, 4), 0x123456);
    // Read from the image itself: the canvas draws into the caller's QImage, with 0x56 as red and
    // 0x12 as blue.
    EXPECT_EQ(img.pixel(3, 4), qRgb(0x56, 0x34, 0x12));
    // -1 marks a point outside the picture; it cannot be mistaken for a colour between 0 and
    // 0xFFFFFF. Row 40 is the first one past a height of 40.
    EXPECT_EQ(c.Pixel(-1, 0), -1);
    EXPECT_EQ(c.Pixel(0, 40), -1);
    c.SetPixel(40, 0, kColourRed);  // outside: nothing, no fault
}

TEST(CanvasLines, EndPointIsLeftOutAndInclusiveLinePaintsIt) {
    struct Case {
        // pixels is the longer of the two distances, since the start is painted and the end is
        // not: (3,1) to (6,13) spans 3 by 12, so 12.
        int x1, y1, x2, y2, pixels;
    };
    // Horizontal, vertical both ways, diagonal, steep.
    for (const Case& k : {Case{2, 5, 12, 5, 10}, Case{12, 5, 2, 5, 10}, Case{5, 2, 5, 20, 18},
                          Case{5, 20, 5, 2, 18}, Case{0, 0, 10, 10, 10}, Case{3, 1, 6, 13, 12}}) {
        SCOPED_TRACE(testing::Message() << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2);
        QImage img = Blank();
        Canvas c(img);
        c.SetPenColour(kColourRed);
        c.Line(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(c.Pixel(k.x1, k.y1), kColourRed);
        EXPECT_EQ(c.Pixel(k.x2, k.y2), kColourWhite);
        EXPECT_EQ(CountColour(c, kColourRed), k.pixels);
        // The pen moves to the end point even though that pixel stays unpainted, so a following
        // line can start there.
        EXPECT_EQ(c.PenPos(), QPoint(k.x2, k.y2));
        DrawLineInclusive(c, k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(c.Pixel(k.x2, k.y2), kColourRed);
        EXPECT_EQ(CountColour(c, kColourRed), k.pixels + 1);
    }
}

TEST(CanvasLines, ZeroLengthLineAndFarCoordinates) {
    QImage img = Blank();
    Canvas c(img);
    c.SetPenColour(kColourRed);
    c.Line(5, 5, 5, 5);
    EXPECT_EQ(CountColour(c, kColourRed), 0);
    DrawLineInclusive(c, 5, 5, 5, 5);
    EXPECT_EQ(CountColour(c, kColourRed), 1);
    // A line from far outside crosses the picture without a long walk.
    c.Line(-2000000000, 10, 2000000000, 10);
    for (int x = 0; x < 40; ++x) EXPECT_EQ(c.Pixel(x, 10), kColourRed) << x;
    // The span of 4,000,000,000 in each direction does not fit in a 32-bit int, so the clipping
    // needs wider arithmetic.
    c.Line(-2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_EQ(c.Pixel(20, 20), kColourRed);
}

TEST(CanvasLines, DottedAndClearPens) {
    QImage img = Blank();
    Canvas c(img);
    c.SetPenColour(kColourBlue);
    c.SetPenStyle(PenStyle::Dot);
    c.Line(0, 3, 10, 3);
    // The dots start painted at the first pixel: 0, 2, 4, 6 and 8 are blue, and the gaps keep the
    // background.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(c.Pixel(x, 3), x % 2 == 0 ? kColourBlue : kColourWhite) << x;
    c.SetPenStyle(PenStyle::Clear);
    c.Line(0, 6, 10, 6);
    EXPECT_EQ(c.Pixel(0, 6), kColourWhite);
}

TEST(CanvasLines, XorTwiceRestoresThePicture) {
    QImage img = Blank(60, 60, kGrey);
    Canvas c(img);
    c.SetBrushColour(kGreen);
    c.FillRect(10, 10, 30, 30);
    // copy() takes pixels of its own, so later drawing into img cannot change the reference.
    const QImage before = img.copy();
    c.SetPenColour(kColourWhite);
    c.SetPenMode(PenMode::Xor);
    for (PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
        c.SetPenStyle(style);
        c.Line(0, 20, 50, 20);
        c.Line(3, 1, 44, 57);
        c.Line(20, 0, 20, 50);
        // Grey 0x80 xor 0xFF gives 0x7F in each byte. This pixel and the next have an even x, so
        // the dotted pen paints them too, and neither lies on the other two lines, where a second
        // xor would restore the background.
        EXPECT_EQ(c.Pixel(6, 20), 0x7F7F7F);
        EXPECT_EQ(c.Pixel(12, 20), 0xFF00FF);  // green xor white
        EXPECT_NE(img, before);
        c.Line(0, 20, 50, 20);
        c.Line(3, 1, 44, 57);
        c.Line(20, 0, 20, 50);
        EXPECT_EQ(img, before);
    }
    c.SetPenStyle(PenStyle::Solid);
    c.Arc(5, 5, 45, 45, 45, 25, 25, 5);
    EXPECT_NE(img, before);
    c.Arc(5, 5, 45, 45, 45, 25, 25, 5);
    EXPECT_EQ(img, before);
}

TEST(CanvasShapes, FillRectLeavesOutRightAndBottomEdges) {
    QImage img = Blank();
    Canvas c(img);
    c.SetBrushColour(kColourRed);
    c.FillRect(2, 3, 12, 8);
    EXPECT_EQ(c.Pixel(2, 3), kColourRed);
    EXPECT_EQ(c.Pixel(11, 7), kColourRed);
    EXPECT_EQ(c.Pixel(12, 7), kColourWhite);
    EXPECT_EQ(c.Pixel(11, 8), kColourWhite);
    // 10 columns (2 to 11) by 5 rows (3 to 7).
    EXPECT_EQ(CountColour(c, kColourRed), 50);
    // Corners in any order paint the same; a clear brush paints nothing.
    QImage img2 = Blank();
    Canvas c2(img2);
    c2.SetBrushColour(kColourRed);
    c2.FillRect(12, 8, 2, 3);
    EXPECT_EQ(img2, img);
    c2.SetBrushStyle(BrushStyle::Clear);
    c2.FillRect(20, 20, 30, 30);
    EXPECT_EQ(c2.Pixel(25, 25), kColourWhite);
    // Setting a colour makes the brush solid again.
    c2.SetBrushColour(kColourBlue);
    EXPECT_EQ(c2.GetBrushStyle(), BrushStyle::Solid);
    // Only pixel (0, 0) of this rectangle falls inside the picture.
    c2.FillRect(-5, -5, 1, 1);  // partly outside
    EXPECT_EQ(c2.Pixel(0, 0), kColourBlue);
}

TEST(CanvasShapes, RectangleAndPolygonAreOutlinedAndFilled) {
    QImage img = Blank();
    Canvas c(img);
    c.SetPenColour(kColourBlue);
    c.SetBrushColour(kColourRed);
    // The outline lies within the half-open box, so its last column is 11 and its last row is 9.
    c.Rectangle(2, 2, 12, 10);
    EXPECT_EQ(c.Pixel(2, 2), kColourBlue);
    EXPECT_EQ(c.Pixel(11, 9), kColourBlue);
    EXPECT_EQ(c.Pixel(6, 9), kColourBlue);
    EXPECT_EQ(c.Pixel(6, 5), kColourRed);
    EXPECT_EQ(c.Pixel(12, 5), kColourWhite);
    EXPECT_EQ(c.Pixel(6, 10), kColourWhite);

    // A mitred bar member: the outline on every edge, the closing one too.
    c.Polygon({QPoint(20, 20), QPoint(30, 30), QPoint(30, 36), QPoint(20, 36)});
    EXPECT_EQ(c.Pixel(20, 20), kColourBlue);
    EXPECT_EQ(c.Pixel(25, 25), kColourBlue);  // on the diagonal
    EXPECT_EQ(c.Pixel(30, 33), kColourBlue);  // right edge, closing corner
    EXPECT_EQ(c.Pixel(25, 36), kColourBlue);  // bottom edge
    EXPECT_EQ(c.Pixel(20, 30), kColourBlue);  // left edge (the closing one)
    EXPECT_EQ(c.Pixel(23, 32), kColourRed);   // inside
    EXPECT_EQ(c.Pixel(25, 22), kColourWhite);  // above the diagonal
    // A polygon that collapses onto a line shows only the line.
    const int reds = CountColour(c, kColourRed);
    c.Polygon({QPoint(2, 30), QPoint(12, 30), QPoint(12, 30), QPoint(2, 30)});
    EXPECT_EQ(c.Pixel(2, 30), kColourBlue);
    EXPECT_EQ(c.Pixel(12, 30), kColourBlue);
    EXPECT_EQ(CountColour(c, kColourRed), reds);
}

TEST(CanvasShapes, ArcRunsCounterClockwise) {
    // From the ray to the right to the ray upwards: the top-right quarter.
    QImage img = Blank(50, 50);
    Canvas c(img);
    c.SetPenColour(kColourRed);
    // The last two points only give directions from the centre (25, 25): (25, 0) lies beyond the
    // circle, which reaches up to y 5.
    c.Arc(5, 5, 45, 45, 45, 25, 25, 0);
    int topRight = 0, others = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (c.Pixel(x, y) == kColourRed) (x >= 24 && y <= 26 ? topRight : others)++;
    EXPECT_GT(topRight, 20);
    EXPECT_EQ(others, 0);
    // The same rays the other way round: the other three quarters.
    QImage img2 = Blank(50, 50);
    Canvas c2(img2);
    c2.SetPenColour(kColourRed);
    c2.Arc(5, 5, 45, 45, 25, 0, 45, 25);
    // At x 35 the circle of radius 20 passes near y 8, so this pixel would be red if the top-right
    // quarter were drawn.
    EXPECT_EQ(c2.Pixel(35, 8), kColourWhite);
    int left = 0;
    for (int y = 0; y < 50; ++y)
        if (c2.Pixel(5, y) == kColourRed || c2.Pixel(6, y) == kColourRed) ++left;
    EXPECT_GT(left, 0);
}

TEST(CanvasText, TextRectFillsWithBrushAndClips) {
    QImage img = Blank(120, 40);
    Canvas c(img);
    QFont f;
    f.setPixelSize(14);
    c.SetFont(f);
    c.SetFontColour(kColourBlack);
    c.SetBrushColour(kColourRed);
    c.TextRect(10, 10, 30, 26, 10, 10, QStringLiteral("WWWWWWWWWW"));
    // The rectangle's corners are brush or text, nothing spills past it.
    EXPECT_EQ(c.Pixel(29, 25) == kColourRed || c.Pixel(29, 25) == kColourBlack, true);
    EXPECT_EQ(c.Pixel(30, 12), kColourWhite);
    EXPECT_EQ(c.Pixel(10, 26), kColourWhite);
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const int32_t p = c.Pixel(x, y);
            if (x < 10 || x >= 30 || y < 10 || y >= 26) EXPECT_EQ(p, kColourWhite) << x << "," << y;
            else if (p == kColourBlack) ++black;
            else EXPECT_TRUE(p == kColourRed || p == kColourBlack) << x << "," << y;
        }
    // Without this, a rectangle filled with the brush but holding no text would pass the loop
    // above.
    EXPECT_GT(black, 0);
    // The text is wider than the 20-pixel rectangle, which proves that the clipping was really put
    // to use.
    EXPECT_GT(c.TextWidth(QStringLiteral("WWWWWWWWWW")), 20);
}

TEST(CanvasText, TextOutWithClearBrushAndTurnedUpwards) {
    QImage img = Blank(100, 100);
    Canvas c(img);
    QFont f;
    f.setPixelSize(13);
    c.SetFont(f);
    c.SetFontColour(kColourBlue);
    c.SetBrushStyle(BrushStyle::Clear);
    // 900 is a quarter turn counter-clockwise, so the text's width runs up the picture and its
    // height runs to the right, as the bounds below expect.
    c.SetFontEscapement(900);
    const QString text = QStringLiteral("HHHH");
    c.TextOut(40, 80, text);
    // Upwards from (40, 80): every painted pixel lies right of x 40 and above y 80.
    int blue = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int32_t p = c.Pixel(x, y);
            if (p == kColourWhite) continue;
            EXPECT_TRUE(x >= 39 && x <= 40 + c.TextHeight(text) && y <= 81 && y >= 80 - c.TextWidth(text) - 1)
                << x << "," << y;
            if (p == kColourBlue) ++blue;
        }
    EXPECT_GT(blue, 10);
}
