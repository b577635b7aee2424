// The stock report: a price and a value per balance by the item's kind, and
// the total of the stock, laid out as one table of report 3.
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/output/engine/ReportCanvas.h"
#include "stock/engine/StockReport.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Gives each test its own settings database with a small price list. The catalogue caches live
// outside the fixture, so SetUp fills them from that database and TearDown empties them again.
// Members are destroyed in reverse order, so the database goes before the folder that holds its
// file.
struct StockReportTest : ::testing::Test {
    test::ProgramFolder dir;
    Database settings{QStringLiteral("stock_report_settings")};
    CollectedMessages messages;

    void SetUp() override {
        dir.MakeSettingsDb();
        ASSERT_TRUE(settings.Open(dir.File("db2.mdb")));
        // Two bar items priced through a colour of price class 2 (surface price 1.0):
        // 1.5 + 1.0 = 2.5 per metre, and -3.5 + 1.0 = -2.5 per kilogram at 1.2 kg/m.
        ASSERT_TRUE(settings.Exec("INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('C2', 'two', 2, 0)"));
        ASSERT_TRUE(settings.Exec(
            "INSERT INTO ITEMS (ITEM_NO, ITEM_GROUP, ITEM_UNIT, ITEM_PRICE_UNIT, ITEM_PRICE_SURF2, ITEM_WEIGHT) "
            "VALUES ('BAR-M', '10', 'M', 1.5, 1.0, 0), ('BAR-KG', '10', 'M', -3.5, 1.0, 1.2), "
            "('PCS', '20', 'S', 1.25, 0, 0), ('PCS-NEG', '20', 'S', -2, 0, 0), ('GASKET', '30', 'M', 0.8, 0, 0), "
            "('PANE', '29', 'Q', -40, 0, 0), ('ODD', '20', 'X', 3, 0, 0)"));
        // Loading must come after the inserts, since the report prices items and colours from the
        // caches. The loaders get a sink of their own so that nothing they tell ends up in
        // messages, which the tests expect to be empty or to hold exactly one text.
        CollectedMessages loadNotes;
        LoadItems(settings, loadNotes);
        LoadColours(settings, loadNotes);
    }
    // Runs even when an ASSERT in SetUp fails, so no test starts with another's items or colours.
    void TearDown() override { ClearCatalogCaches(); }
};

// The new code differs from the item number, so swapped columns would show. An empty optional
// stands for a quantity the item keeps none of.
StockRow Row(const char* item, std::optional<int> pieces, std::optional<int> length, const char* colour = "") {
    StockRow r;
    r.itemNo = item;
    r.newCode = QString(item) + "-new";
    r.pieces = pieces;
    r.length = length;
    r.colour = colour;
    return r;
}

}  // namespace

TEST_F(StockReportTest, ValuesPerKindAndTheTotal) {
    // Lengths are in mm for bars and metre goods: 3 bars of 6000 are 18 m, at 2.5 worth 45; for
    // BAR-KG the 18 m weigh 21.6 kg, worth 54. A pane's 350 counts as 3.5 m². A row that cannot be
    // priced stays in the report with an empty price and a value of 0.
    const struct {
        StockRow row;
        const char* price;  // as shown
        const char* value;
    } cases[] = {
        {Row("BAR-M", 3, 6000, "C2"), "2.5", "45"},
        {Row("BAR-KG", 3, 6000, "C2"), "2.5", "54"},
        {Row("PCS", 10, std::nullopt), "1.25", "12.5"},
        {Row("PCS-NEG", 3, std::nullopt), "2", "6"},          // a negative price counts as positive
        {Row("GASKET", std::nullopt, 12500), "0.8", "10"},    // metre goods in mm
        {Row("PANE", std::nullopt, 350), "40", "140"},        // 3.5 m², negative price shown positive
        {Row("BAR-M", 1, 1000, "NO-COLOUR"), "", "0"},        // a bar's colour not in the cache
        {Row("BAR-M", 2, 1000, ""), "1.5", "3"},              // a bar without colour: no surface price
        {Row("MISSING", 5, std::nullopt), "", "0"},           // item not in the cache
        {Row("ODD", 5, 10), "", "0"},                          // unit neither M, S nor Q
    };
    std::vector<StockRow> rows;
    for (const auto& c : cases) rows.push_back(c.row);
    ReportCanvas canvas;
    // The caption function returns the message number itself, so the heads can be checked without
    // any language's texts.
    const std::optional<double> total =
        BuildStockReport(canvas, settings, rows, [](int id) { return QString("m%1").arg(id); }, messages);
    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('\n'));
    ASSERT_TRUE(total.has_value());
    // The three rows without a price add nothing; the other seven make 270.5.
    EXPECT_NEAR(*total, 45 + 54 + 12.5 + 6 + 10 + 140 + 3, 1e-9);
    EXPECT_EQ(canvas.ReportNumber, 3);
    EXPECT_TRUE(canvas.IsFinished());
    ASSERT_EQ(canvas.Tables.size(), 1u);
    const ReportTable& t = canvas.Tables[0];
    ASSERT_EQ(t.ColCount, 7);
    // One row of heads, ten balances and the total row make 12, so balance i stands in row i + 1.
    ASSERT_EQ(t.RowCount, int(std::size(cases)) + 2);
    const QStringList heads{"m99", "m100", "m87", "m88", "m102", "m317", "m318"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(t.Text(0, c), heads[c]);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(qPrintable(cases[i].row.itemNo));
        const int r = int(i) + 1;
        EXPECT_EQ(t.Text(r, 0), cases[i].row.newCode);
        EXPECT_EQ(t.Text(r, 1), cases[i].row.itemNo);
        // A missing quantity must show as an empty cell, not as 0.
        EXPECT_EQ(t.Text(r, 2), cases[i].row.pieces ? QString::number(*cases[i].row.pieces) : QString());
        EXPECT_EQ(t.Text(r, 3), cases[i].row.length ? QString::number(*cases[i].row.length) : QString());
        EXPECT_EQ(t.Text(r, 5), cases[i].price);
        EXPECT_EQ(t.Text(r, 6), cases[i].value);
    }
    const int last = t.RowCount - 1;
    EXPECT_EQ(t.Text(last, 0), "m134");
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(t.Text(last, c), "");
    EXPECT_EQ(t.Text(last, 6), "270.5 EUR");
}

TEST_F(StockReportTest, AnEmptyStockGivesTheHeadsAndAZeroTotal) {
    ReportCanvas canvas;
    // The comparison also fails on an empty optional: no stock is a result of zero, not a failure.
    EXPECT_EQ(BuildStockReport(canvas, settings, {}, [](int id) { return QString::number(id); }, messages), 0.0);
    ASSERT_EQ(canvas.Tables.size(), 1u);
    EXPECT_EQ(canvas.Tables[0].RowCount, 2);
    EXPECT_EQ(canvas.Tables[0].Text(1, 6), "0 EUR");
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(StockReportTest, AFailingBarTestEndsTheReportAndTellsWhy) {
    // Renamed only after SetUp has filled the caches, so the failure comes from the report's own
    // read of the groups.
    ASSERT_TRUE(settings.Exec("ALTER TABLE Item_Groups RENAME TO Groups_gone"));
    ReportCanvas canvas;
    const std::vector<StockRow> rows{Row("PCS", 10, std::nullopt), Row("BAR-M", 3, 6000, "C2")};
    // This checks for an empty optional; a total of 0.0 would still count as a result.
    EXPECT_FALSE(BuildStockReport(canvas, settings, rows, [](int id) { return QString::number(id); }, messages));
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].contains("the database has no table Item_Groups")) << qPrintable(messages.Texts[0]);
    // A failed report is still finished and keeps its table, with the heads in place.
    EXPECT_TRUE(canvas.IsFinished());
    ASSERT_EQ(canvas.Tables.size(), 1u);
    const ReportTable& t = canvas.Tables[0];
    EXPECT_EQ(t.Text(0, 0), "99");
    // The pieces item comes before the bar, yet its row must be blank too: no partial stock list
    // is shown.
    for (int r = 1; r < t.RowCount; ++r)
        for (int c = 0; c < t.ColCount; ++c) EXPECT_EQ(t.Text(r, c), "") << "the heads only: " << r << "/" << c;
}
