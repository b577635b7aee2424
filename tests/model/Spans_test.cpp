/*
 * Checks how a position splits its width and height into spans between grid lines, and how those
 * lines map to pixels. UpdateSpans turns the overall size and the slash-separated part texts into
 * ColumnWidths and RowHeights, which the pixel mapping reads, so size and texts must be set before
 * it runs. Some tests write the arrays directly to isolate one step. The remaining tests look up
 * set numbers through surface owners and profile widths through a cache shared between tests.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <numeric>

#include "app/engine/CatalogCache.h"
#include "model/ModelFixtures.h"
#include "model/Spans.h"
#include "model/Structures.h"

namespace kesto {
namespace {

struct SpanCase {
    const char* text;
    int lines;        // grid lines on the axis
    double overall;   // Width or Height
    std::vector<double> expected;  // columns from the left / rows from the top
};

class ColumnSpans : public ::testing::TestWithParam<SpanCase> {};

// n grid lines enclose n - 1 columns. Columns without a usable number share what the fixed ones
// leave: "500//300" on 1000 gives 500, 200, 300. That remainder may be negative, as "1200" shows
// with 1200 and -200.
TEST_P(ColumnSpans, FromPartWidth) {
    const SpanCase& c = GetParam();
    WDPosition p;
    test::MakeGrid(p, 2, c.lines);
    p.Width = float(c.overall);
    p.PartWidth = QString::fromUtf8(c.text);
    p.UpdateSpans();
    double sum = 0;
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_NEAR(p.ColumnWidths[i], c.expected[i], 1e-9) << "column " << i;
        sum += p.ColumnWidths[i];
    }
    EXPECT_DOUBLE_EQ(sum, c.overall);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnSpans,
    ::testing::Values(SpanCase{"", 4, 1000, {1000.0 / 3, 1000.0 / 3, 1000.0 / 3}},
                      SpanCase{"500//300", 4, 1000, {500, 200, 300}},
                      SpanCase{"500/", 3, 1000, {500, 500}},
                      SpanCase{"400", 4, 1000, {400, 300, 300}},
                      // every span fixed and too wide: the first takes the excess
                      SpanCase{"600/600", 3, 1000, {400, 600}},
                      SpanCase{"1200", 3, 1000, {1200, -200}},
                      // not numbers are automatic; the decimal point is "."
                      SpanCase{"abc/200", 3, 1000, {800, 200}},
                      SpanCase{"500,5/", 3, 1000, {500, 500}},
                      SpanCase{"500.5/", 3, 1000, {500.5, 499.5}},
                      SpanCase{"/", 3, 1000, {500, 500}},
                      // entries beyond the spans change no span
                      SpanCase{"100/200/300/400", 3, 1000, {800, 200}}));

TEST(Spans, SevenAutomaticColumnsAddUpExactly) {
    WDPosition p;
    test::MakeGrid(p, 2, 8);
    p.Width = 1000;
    p.UpdateSpans();
    double sum = 0;
    for (int i = 0; i < 7; ++i) sum += p.ColumnWidths[size_t(i)];
    // Seven rounded values of 1000 / 7 need not add up to 1000, so this exact comparison demands
    // that the spans absorb the rounding error.
    EXPECT_EQ(sum, 1000.0);
    EXPECT_NEAR(p.ColumnWidths[1], 1000.0 / 7, 1e-12);
}

// The first entry belongs to the bottom row, while RowHeights[0] is the top row. With "100/200"
// and four lines the bottom row gets 100, the next 200 and the top 1000 - 300 = 700.
TEST(Spans, RowsAreReadFromTheBottomUp) {
    struct Case {
        const char* text;
        int lines;
        std::vector<double> topDown;
    };
    const Case cases[] = {
        {"300", 3, {700, 300}},
        {"800", 3, {200, 800}},
        {"100/200", 4, {700, 200, 100}},
        {"100/200/300/400", 3, {900, 100}},  // entries above the top row are dropped
        {"", 3, {500, 500}},
    };
    for (const Case& c : cases) {
        WDPosition p;
        test::MakeGrid(p, c.lines, 2);
        p.Height = 1000;
        p.PartHeight = c.text;
        p.UpdateSpans();
        for (size_t i = 0; i < c.topDown.size(); ++i)
            EXPECT_NEAR(p.RowHeights[i], c.topDown[i], 1e-9) << c.text << " row " << i;
    }
}

TEST(Spans, DistributeKeepsWhatTheCallerFixed) {
    WDPosition p;
    test::MakeGrid(p, 2, 4);
    p.Width = 900;
    p.ColumnWidths = {};
    p.ColumnWidths[1] = 500;
    // Works from the widths already in the array and takes zero as free: (900 - 500) / 2 = 200 for
    // each of the other two columns.
    p.DistributeSpans();
    EXPECT_DOUBLE_EQ(p.ColumnWidths[0], 200);
    EXPECT_DOUBLE_EQ(p.ColumnWidths[1], 500);
    EXPECT_DOUBLE_EQ(p.ColumnWidths[2], 200);
}

TEST(Spans, GridWithoutSpansChangesNothing) {
    WDPosition p;
    p.ColumnProfiles.Count = 1;
    p.RowProfiles.Count = 0;
    p.PartWidth = "1/2/3";
    p.PartHeight = "4/5";
    p.UpdateSpans();
    EXPECT_EQ(p.ColumnWidths[0], 1.0);  // stored, but there is no span to share
    EXPECT_EQ(p.RowHeights[0], 0.0);
}

TEST(Spans, ManyEntriesStayInsideTheArrays) {
    WDPosition p;
    test::MakeGrid(p, 100, 100);
    QStringList many;
    for (int i = 0; i < 250; ++i) many << "1";
    p.PartWidth = many.join('/');
    p.PartHeight = many.join('/');
    p.UpdateSpans();
    EXPECT_EQ(p.WidthPartCount, 250);
    EXPECT_DOUBLE_EQ(p.ColumnWidths[98], 1.0);
    EXPECT_DOUBLE_EQ(p.RowHeights[98], 1.0);
    // The 99 rows of 1 leave 901 of a height of 1000, which this test does not set itself; the top
    // row adds it to its own 1.
    EXPECT_DOUBLE_EQ(p.RowHeights[0], 1.0 + 901.0);
}

TEST(PixelMapping, ColumnsNormalAndMirrored) {
    WDPosition p;
    test::MakeGrid(p, 2, 3);
    p.Width = 1000;
    p.PartWidth = "400/600";
    p.UpdateSpans();
    struct Case {
        int view;
        double line, expected;
    };
    for (const Case c : {Case{1, 1, 50}, Case{1, 2, 250}, Case{1, 3, 550}, Case{0, 1, 550}, Case{0, 2, 350},
                         Case{0, 3, 50}}) {
        p.ViewSide = uint8_t(c.view);
        EXPECT_EQ(p.ColumnToPixelX(50, 550, c.line), c.expected) << c.view << "/" << c.line;
    }
}

TEST(PixelMapping, RowsRoundHalfUpAndAreNeverMirrored) {
    WDPosition p;
    test::MakeGrid(p, 3, 2);
    p.Height = 1000;
    p.ViewSide = 0;
    struct Case {
        double top, bottom, firstRow, expected;
    };
    // y = floor(box * s / 1000 + top + 0.5) at line 2 (s = first row)
    for (const Case c : {Case{0, 1000, 250.5, 251}, Case{0, 1000, 250.49, 250}, Case{-500, 500, 499.5, 0},
                         Case{10, 110, 0, 10}}) {
        p.RowHeights[0] = c.firstRow;
        EXPECT_EQ(p.RowToPixelY(c.top, c.bottom, 2), c.expected) << c.firstRow;
        EXPECT_EQ(p.RowToPixelY(c.top, c.bottom, 1), c.top);
    }
}

TEST(PixelMapping, PositionOfSizeZeroMapsToTheBoxStart) {
    WDPosition p;
    test::MakeGrid(p, 2, 3);
    p.Width = 0;
    p.Height = 0;
    p.UpdateSpans();
    EXPECT_EQ(p.ColumnToPixelX(10, 90, 3), 10);
    EXPECT_EQ(p.RowToPixelY(20, 80, 2), 20);
}

TEST(Spans, SurfaceSetNumbersByLevel) {
    WDPosition p;
    test::MakeGrid(p, 2, 2);
    test::AddField(p, 0, "S0");
    test::AddField(p, 1, "S1");
    p.Surfaces.Count = 2;
    // An owner is ten times the field group plus the index in it, so 10 is the first field of
    // group 1; -1 means none.
    p.Surfaces.Surface[0].Owner = {0, 10, -1};
    p.Surfaces.Surface[1].Owner = {-1, -1, -1};
    EXPECT_EQ(p.SurfaceSetNrA(0), "S0");
    EXPECT_EQ(p.SurfaceSetNrB(0), "S1");
    EXPECT_EQ(p.SurfaceSetNrC(0), "");
    EXPECT_EQ(p.SurfaceSetNrA(1), "");
    EXPECT_EQ(p.SurfaceSetNrA(5), "");
    EXPECT_EQ(p.SurfaceSetNrA(-1), "");
}

class ProfileWidths : public ::testing::Test {
protected:
    void SetUp() override {
        ClearCatalogCaches();
        Add("ROW", 50, 30, 20);
        Add("COL", 60, 0, 25);
    }
    void TearDown() override { ClearCatalogCaches(); }
    static void Add(const char* code, double w0, double w1, double w2) {
        tagPROF p;
        p.prof_Nr = code;
        p.prof_breite_int = w0;
        p.prof_breite_int1 = w1;
        p.prof_breite_int2 = w2;
        ProfileCache.push_back(p);
        SortProfileCache();
    }
};

TEST_F(ProfileWidths, ByAxisAndLevel) {
    WDPosition p;
    test::MakeGrid(p, 3, 3, "ROW");
    for (int c = 0; c < 3; ++c) p.ColumnProfiles.Prof_nr[c] = "COL";
    p.RowProfiles.Prof_nr[2] = "MISSING";
    struct Case {
        int index, axis, level;
        double first, second;  // ByLevel, ByLevel2
    };
    // For axis 1 ByLevel reads the row's profile and ByLevel2 the column's; for 0, and also for 7,
    // they swap. An unknown profile, a level of 3 or an index off the grid gives 0.
    const Case cases[] = {
        {0, 1, 0, 50, 60}, {0, 1, 1, 30, 0}, {0, 1, 2, 20, 25}, {0, 0, 0, 60, 50},
        {0, 7, 1, 0, 30},  {2, 1, 0, 0, 60}, {2, 0, 0, 60, 0},  {0, 1, 3, 0, 0},
        {5, 1, 0, 0, 0},   {-1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetProfileWidthByLevel(p, c.index, c.axis, c.level), c.first)
            << c.index << "/" << c.axis << "/" << c.level;
        EXPECT_EQ(GetProfileWidthByLevel2(p, c.index, c.axis, c.level), c.second)
            << c.index << "/" << c.axis << "/" << c.level;
    }
}

}  // namespace
}  // namespace kesto
