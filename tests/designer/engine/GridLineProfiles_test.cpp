// Grid line profiles and the double click on the drawing: which line, label
// or surface number a point hits on a real drawing, the entry of the profile
// lists it decides (mirrored view, nested positions), the Frame, Mullion and
// Transom writes, and the sizes typed on the dimension numbers with the
// part-size texts they rebuild.
#include <gtest/gtest.h>

#include "designer/DrawFixtures.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/GridLineProfiles.h"
#include "platform/MessageSink.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

using namespace kesto;
using namespace kesto::test;

namespace {

class LineProfileTest : public FixedWindowDrawTest {
protected:
    // A fixed window of rows x cols grid lines drawn as the designer draws it.
    void Draw(WDPosition& p, int rows, int cols) {
        FixedWindow(p, rows, cols);
        p.GridDefined = 1;
        Redraw(p);
    }
    void Redraw(WDPosition& p) {
        layout = DrawingLayout{};
        QImage img = Picture(800, 600, kColourWhite);
        Canvas c(img);
        PositionDrawing(p, layout, c).Draw(0, true, true);
    }
    // A point on vertical pixel column j (from the left), halfway down.
    QPoint OnColumn(int j) const {
        return {layout.ColumnLinePixels[size_t(j)],
                (layout.RowLinePixels[0] + layout.RowLinePixels[size_t(layout.RowLinePixelsLast)]) / 2 + 7};
    }
    QPoint OnRow(int k) const {
        return {(layout.ColumnLinePixels[0] + layout.ColumnLinePixels[1]) / 2 + 7, layout.RowLinePixels[size_t(k)]};
    }
    static QPoint Centre(const TRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    DrawingLayout layout;
};

TEST(ColumnMapping, MirroredViewShowsTheFirstEntryAtTheRight) {
    struct Case {
        int j, last, cols;
        bool mirrored;
        int entry;
    } cases[] = {
        {0, 3, 4, false, 0}, {3, 3, 4, false, 3}, {1, 3, 4, false, 1}, {2, 3, 4, false, 2},
        {0, 3, 4, true, 3},  {3, 3, 4, true, 0},  {1, 3, 4, true, 2},  {2, 3, 4, true, 1},
        {0, 1, 2, true, 1},  {1, 1, 2, true, 0},  {0, 1, 2, false, 0}, {1, 1, 2, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("j %1 mirrored %2").arg(c.j).arg(c.mirrored).toStdString());
        EXPECT_EQ(ColumnEntryOfPixelColumn(c.j, c.last, c.cols, c.mirrored), c.entry);
    }
}

TEST_F(LineProfileTest, ALineDecidesItsEntryAndRole) {
    WDPosition p;
    Draw(p, 3, 4);
    ASSERT_EQ(layout.ColumnLinePixelsLast, 3);
    ASSERT_EQ(layout.RowLinePixelsLast, 2);
    struct Case {
        const char* what;
        bool vertical;
        int pixel;
        bool mirrored, nested;
        bool rows;
        int entry;
        ProfileTool tool;
        bool writable;
    } cases[] = {
        {"left", true, 0, false, false, false, 0, ProfileTool::OuterVerticalLine, true},
        {"right", true, 3, false, false, false, 3, ProfileTool::OuterVerticalLine, true},
        {"inner", true, 1, false, false, false, 1, ProfileTool::InnerVerticalLine, true},
        {"left mirrored", true, 0, true, false, false, 3, ProfileTool::OuterVerticalLine, true},
        {"right mirrored", true, 3, true, false, false, 0, ProfileTool::OuterVerticalLine, true},
        {"inner mirrored", true, 1, true, false, false, 2, ProfileTool::InnerVerticalLine, true},
        {"top", false, 0, false, false, true, 0, ProfileTool::OuterHorizontalLine, true},
        {"bottom", false, 2, false, false, true, 2, ProfileTool::OuterHorizontalLine, true},
        {"middle", false, 1, false, false, true, 1, ProfileTool::InnerHorizontalLine, true},
        {"nested left", true, 0, false, true, false, 0, ProfileTool::OuterVerticalLine, false},
        {"nested top", false, 0, false, true, true, 0, ProfileTool::OuterHorizontalLine, false},
        {"nested inner", true, 2, false, true, false, 2, ProfileTool::InnerVerticalLine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.ViewSide = c.mirrored ? 0 : 1;
        p.Parent = c.nested ? 7 : -1;
        Redraw(p);
        const QPoint at = c.vertical ? OnColumn(c.pixel) : OnRow(c.pixel);
        for (const QPoint& d : {QPoint(0, 0), QPoint(c.vertical ? 3 : 0, c.vertical ? 0 : -3)}) {
            const LineTarget t = HitGridLine(p, layout, at.x() + d.x(), at.y() + d.y());
            ASSERT_TRUE(t.Hit);
            EXPECT_EQ(t.Rows, c.rows);
            EXPECT_EQ(t.Entry, c.entry);
            EXPECT_EQ(t.Tool, c.tool);
            EXPECT_EQ(t.Writable, c.writable);
        }
        // Four pixels off the line is no hit.
        const QPoint off = c.vertical ? QPoint(4, 0) : QPoint(0, 4);
        EXPECT_FALSE(HitGridLine(p, layout, at.x() + off.x(), at.y() + off.y()).Hit);
    }
}

TEST_F(LineProfileTest, DimensionNumbersStartFromTheirSizes) {
    WDPosition p;
    Draw(p, 3, 3);
    ASSERT_EQ(p.Surfaces.Count, 4);
    FixedSpans fixedColumn{}, fixedRow{};
    ASSERT_TRUE(ApplyTypedColumnWidth(p, fixedColumn, 1, 300));
    ASSERT_TRUE(ApplyTypedHeight(p, fixedRow, 900, false));
    Redraw(p);
    struct Case {
        TRect rect;
        double value;
    } cases[] = {
        {layout.WidthLabelRects.Get(0), 1000}, {layout.HeightLabelRects.Get(0), 900},
        {layout.HeightLabelRects.Get(1), 450}, {layout.HeightLabelRects.Get(2), 450},
        {layout.WidthLabelRects.Get(1), 700},  {layout.WidthLabelRects.Get(2), 300},
    };
    for (const Case& c : cases) {
        const QPoint at = Centre(c.rect);
        const DimensionLabelHit hit = DimensionLabelAt(layout, p.NRROWS(), p.NRCOLS(), at.x(), at.y());
        ASSERT_TRUE(hit);
        EXPECT_DOUBLE_EQ(DimensionValue(p, hit), c.value);
        EXPECT_FALSE(HitGridLine(p, layout, at.x(), at.y()).Hit);
    }
}

TEST(ProfileTools, FrameMullionTransomAndLayers) {
    WDPosition p;
    p.RowProfiles.Count = 4;
    p.ColumnProfiles.Count = 3;
    EXPECT_FALSE(InnerProfileToolWorks(p, true));  // no grid yet
    p.GridDefined = 1;
    EXPECT_TRUE(InnerProfileToolWorks(p, true));
    EXPECT_TRUE(InnerProfileToolWorks(p, false));
    SetFrameProfiles(p, "F1");
    SetInnerProfiles(p, true, -1, "H1");
    SetInnerProfiles(p, false, -1, "V1");
    const auto list = [](const ProfList& l, int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) out << l.Prof_nr.Get(i);
        return out;
    };
    EXPECT_EQ(list(p.RowProfiles, 4), (QStringList{"F1", "H1", "H1", "F1"}));
    EXPECT_EQ(list(p.ColumnProfiles, 3), (QStringList{"F1", "V1", "F1"}));
    // A curtain-wall layer's lists, indexed with the main grid's counts.
    SetInnerProfiles(p, true, 1, "L1");
    EXPECT_EQ(list(p.Layers[1].RowProfiles, 4), (QStringList{"", "L1", "L1", ""}));
    EXPECT_EQ(list(p.RowProfiles, 4), (QStringList{"F1", "H1", "H1", "F1"}));
    EXPECT_EQ(list(p.Layers[0].RowProfiles, 4), (QStringList{"", "", "", ""}));
    // Two lines across: no inner line to give a profile.
    p.ColumnProfiles.Count = 2;
    EXPECT_FALSE(InnerProfileToolWorks(p, false));
}

// A window of three columns (four vertical lines) and two rows.
WDPosition Spans(float width = 1200, float height = 1000) {
    WDPosition p;
    p.ColumnProfiles.Count = 4;
    p.RowProfiles.Count = 3;
    p.Width = width;
    p.Height = height;
    p.UpdateSpans();
    return p;
}

std::vector<double> Widths(const WDPosition& p) {
    return {p.ColumnWidths[0], p.ColumnWidths[1], p.ColumnWidths[2]};
}

TEST(TypedSizes, ColumnWidthsRebuildPartWidth) {
    WDPosition p = Spans();
    FixedSpans fixed{};
    struct Step {
        int column;
        double value;
        bool changed;
        const char* partWidth;
        std::vector<double> widths;
        float width;
    } steps[] = {
        {0, 600, true, "600/", {600, 300, 300}, 1200},
        {2, 200.5, true, "600//200.5", {600, 399.5, 200.5}, 1200},
        {0, -1, false, "600//200.5", {600, 399.5, 200.5}, 1200},  // the value it had
        {1, 400, true, "600/400/200.5", {600, 400, 200.5}, 1200.5},  // all fixed: the width is their sum
        {1, 0, true, "600//200.5", {600, 400, 200.5}, 1200.5},       // automatic again
        {2, 0, true, "600/", {600, 300.25, 300.25}, 1200.5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.partWidth);
        EXPECT_EQ(ApplyTypedColumnWidth(p, fixed, s.column, s.value), s.changed);
        EXPECT_EQ(p.PartWidth, QString::fromLatin1(s.partWidth));
        EXPECT_EQ(Widths(p), s.widths);
        EXPECT_FLOAT_EQ(p.Width, s.width);
        // The text reads back as the same spans.
        WDPosition again = p;
        again.UpdateSpans();
        EXPECT_EQ(Widths(again), s.widths);
    }
    EXPECT_FALSE(ApplyTypedColumnWidth(p, fixed, 3, 100));  // no such column
}

TEST(TypedSizes, OverallWidthSharesOrFreesTheColumns) {
    WDPosition p = Spans();
    FixedSpans fixed{};
    ASSERT_TRUE(ApplyTypedColumnWidth(p, fixed, 0, 600));
    EXPECT_FALSE(ApplyTypedWidth(p, fixed, 0));   // not a number
    EXPECT_FALSE(ApplyTypedWidth(p, fixed, -1));  // unchanged
    ASSERT_TRUE(ApplyTypedWidth(p, fixed, 1500));
    EXPECT_EQ(Widths(p), (std::vector<double>{600, 450, 450}));
    EXPECT_EQ(p.PartWidth, "600/");
    // Every column fixed: all become automatic, and stay so when the text is read again.
    ASSERT_TRUE(ApplyTypedColumnWidth(p, fixed, 1, 450));
    ASSERT_TRUE(ApplyTypedColumnWidth(p, fixed, 2, 450));
    ASSERT_EQ(p.PartWidth, "600/450/450");
    ASSERT_TRUE(ApplyTypedWidth(p, fixed, 900));
    EXPECT_EQ(Widths(p), (std::vector<double>{300, 300, 300}));
    EXPECT_EQ(fixed[0] + fixed[1] + fixed[2], 0);
    p.UpdateSpans();
    EXPECT_EQ(Widths(p), (std::vector<double>{300, 300, 300}));

    // One column between two lines.
    WDPosition one;
    one.ColumnProfiles.Count = 2;
    one.RowProfiles.Count = 2;
    FixedSpans f1{};
    ASSERT_TRUE(ApplyTypedColumnWidth(one, f1, 0, 700));
    EXPECT_EQ(one.PartWidth, "700");
    EXPECT_FLOAT_EQ(one.Width, 700);
    ASSERT_TRUE(ApplyTypedColumnWidth(one, f1, 0, 0));
    EXPECT_EQ(one.PartWidth, "");
}

TEST(TypedSizes, RowHeightsFromTheBottomUpAndTheOverallHeight) {
    WDPosition p = Spans();
    FixedSpans fixed{};
    ASSERT_TRUE(ApplyTypedRowHeight(p, fixed, 1, 400));  // the bottom row
    EXPECT_EQ(p.PartHeight, "400");                     // row 0 automatic: no trailing "/"
    EXPECT_DOUBLE_EQ(p.RowHeights[0], 600);
    ASSERT_TRUE(ApplyTypedRowHeight(p, fixed, 1, 0));
    ASSERT_TRUE(ApplyTypedRowHeight(p, fixed, 0, 300));
    EXPECT_EQ(p.PartHeight, "/300");
    ASSERT_TRUE(ApplyTypedRowHeight(p, fixed, 1, 250.25));
    EXPECT_EQ(p.PartHeight, "250.25/300");
    EXPECT_FLOAT_EQ(p.Height, 550.25f);
    WDPosition again = p;
    again.UpdateSpans();
    EXPECT_DOUBLE_EQ(again.RowHeights[0], 300);
    EXPECT_DOUBLE_EQ(again.RowHeights[1], 250.25);

    // The overall height of a curtain wall shares it among the fastening parts again.
    p.PartDimPrinderi = "100/200/250.25";
    p.ParsePartDimensions();
    ASSERT_EQ(p.LastPartIndex, 2);
    ASSERT_TRUE(ApplyTypedHeight(p, fixed, 900, true));
    EXPECT_EQ(p.PartDimPrinderi, "//");
    for (int k = 0; k <= 2; ++k) EXPECT_DOUBLE_EQ(p.PartDimPrinderiList[size_t(k)], 300);
    EXPECT_DOUBLE_EQ(p.RowHeights[0], 450);
    EXPECT_EQ(fixed[0] + fixed[1], 0);
}

}  // namespace

// What a typed dimension gives: the same number changes nothing; a size in
// the range is taken rounded to hundredths; anything else is refused with the
// number boxes' message naming the dimension.
TEST(TypedSizes, TakenUnchangedOrRefused) {
    const NumberRange overall = TypedSizeRange(DimensionLabelHit::OverallWidth);
    const NumberRange span = TypedSizeRange(DimensionLabelHit::Column);
    EXPECT_EQ(overall.Min, 1.0);
    EXPECT_EQ(span.Min, 0.0);
    EXPECT_EQ(overall.Max, kMaxTypedSize);
    struct Case {
        const char* text;
        NumberRange range;
        std::optional<double> size;
        bool refused;
    } cases[] = {{"1200", overall, {}, false},       {" 1200 ", overall, {}, false},
                 {"1500.125", overall, 1500.13, false}, {"0", span, 0.0, false},
                 {"99999", overall, 99999.0, false},  {"abc", overall, {}, true},
                 {"", overall, {}, true},             {"0", overall, {}, true},
                 {"-500", overall, {}, true},         {"99999999", overall, {}, true},
                 {"-1", span, {}, true},              {"12,5", span, {}, true}};
    for (const Case& c : cases) {
        CollectedMessages messages;
        EXPECT_EQ(TypedSize(QString::fromLatin1(c.text), 1200.0, c.range, "Width", messages), c.size) << c.text;
        EXPECT_EQ(messages.Texts.size(), c.refused ? 1 : 0) << c.text;
        if (c.refused && !messages.Texts.isEmpty())
            EXPECT_EQ(messages.Texts[0], NumberBoxRefusal("Width", QString::fromLatin1(c.text), c.range));
    }
}
