// Zoom and pan steps of the designer's view and the in-place dimension editor.
#include <gtest/gtest.h>

#include "designer/engine/ViewTools.h"

using namespace kesto;

TEST(ViewTools, ZoomStepsBySixthsAndSnapsBackForAnOrdinaryUser) {
    EXPECT_EQ(ZoomedInSize(QSize(600, 400)), QSize(700, 466));  // 400/6 = 66
    EXPECT_EQ(ZoomedInSize(QSize(5, 5)), QSize(5, 5));          // too small to grow
    const QSize box(604, 404);                                  // fits 600 x 400
    struct Case { QSize picture; bool admin; QSize expected; };
    const Case cases[] = {
        {QSize(840, 560), false, QSize(700, 466)},  // still larger than the fit: 560 - 93.3
        {QSize(700, 500), true, QSize(583, 416)},   // the sixth taken exactly, then truncated
        {QSize(600, 400), false, QSize(600, 400)},  // below the fit: snaps back
        {QSize(600, 400), true, QSize(500, 333)},   // an administrator goes further
        {QSize(600, 480), false, QSize(500, 400)},  // only one side below: kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomedOutSize(c.picture, box, c.admin), c.expected) << c.picture.width() << " " << c.admin;
    EXPECT_EQ(FittedSize(box), QSize(600, 400));
}

TEST(ViewTools, AZoomStopsBeforeThePictureTakesTheMemory) {
    EXPECT_TRUE(PictureSizeAllowed(QSize(1100, 780)));
    EXPECT_TRUE(PictureSizeAllowed(QSize(8192, 8192)));    // exactly 256 MB
    EXPECT_FALSE(PictureSizeAllowed(QSize(8192, 8193)));
    EXPECT_FALSE(PictureSizeAllowed(QSize(100000, 100000)));  // no overflow of the product
    EXPECT_FALSE(PictureSizeAllowed(QSize(0, 500)));
    // From the fit of a full-screen designer, a dozen steps still zoom.
    QSize s(1100, 780);
    int steps = 0;
    while (PictureSizeAllowed(ZoomedInSize(s)) && steps < 100) {
        s = ZoomedInSize(s);
        ++steps;
    }
    EXPECT_GE(steps, 12);
    EXPECT_LT(steps, 100);
}

TEST(ViewTools, PanningStaysWithinTheScrollRange) {
    EXPECT_EQ(PannedScrollPosition(50, 100, 80, 300), 70);   // pointer left: view moves right
    EXPECT_EQ(PannedScrollPosition(50, 100, 130, 300), 20);
    EXPECT_EQ(PannedScrollPosition(10, 100, 150, 300), 0);   // never negative at the left edge
    EXPECT_EQ(PannedScrollPosition(290, 100, 50, 300), 300); // capped at the right end
    EXPECT_EQ(PannedScrollPosition(0, 100, 50, 0), 0);       // nothing to scroll
}

TEST(ViewTools, InPlaceDimensionResults) {
    struct Case { const char* text; double value; double expected; };
    const Case cases[] = {
        {"1200", 1200.0, -1.0},      // unchanged
        {"1200.5", 1200.5, -1.0},
        {"1500", 1200.0, 1500.0},
        {"1500.125", 1200.0, 1500.13},  // half up to two decimals
        {"abc", 1200.0, 0.0},        // not a number
        {"", 1200.0, 0.0},
        {"0", 1200.0, 0.0},          // 0 reads the same as not a number
        {"12,5", 1200.0, 0.0},       // "." is the only decimal separator
        {"1200.333", 1200.333, -1.0},  // compared with the value passed, not its text
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(InPlaceDimensionResult(QString::fromLatin1(c.text), c.value), c.expected) << c.text;
    // The text starts as the value rounded to two decimals.
    EXPECT_EQ(InPlaceDimensionText(1200.0), QStringLiteral("1200"));
    EXPECT_EQ(InPlaceDimensionText(1200.333), QStringLiteral("1200.33"));
    // Unchanged text of a value with more decimals is a change to the rounded value.
    EXPECT_DOUBLE_EQ(InPlaceDimensionResult(InPlaceDimensionText(1200.333), 1200.333), 1200.33);
}
