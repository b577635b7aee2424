// The Necessary Materials sections, the Shopping List and the booking of a
// project's consumption in the stock, on a headless report canvas over the
// demo databases with a hand-filled catalog.
#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <tuple>
#include <QStringList>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/CanvasText.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/engine/DetailSheet.h"
#include "reports/contents/engine/OptimisationResults.h"
#include "reports/contents/engine/PriceFormat.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportDriver.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"
#include "stock/engine/StockDocuments.h"
#include "reports/contents/engine/CuttingOptimisation.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Fixture for reports and bookings: the catalog cache is filled by hand, while stock, documents
// and projects live in the demo databases. A test builds lines or totals, runs a section through
// ctx, then reads the canvas back as text rows and the tables through Dump or Query. The canvas,
// the messages and ctx->ProjectExecuted carry over between calls within a test, so a test that
// runs several cases resets them itself.
class Materials : public test::DemoStateFixture {
protected:
    void SetUp() override {
        // The base comes first because it provides the state whose connections the following lines
        // use.
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        // The expected texts are looked up with GetMessage, so the message table has to be loaded
        // before a test compares labels or units.
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        catalog = std::make_unique<test::CatalogScope>();
        catalog->Group("10", 1);
        catalog->Group("20", 2);
        catalog->Group("29", 4);
        catalog->Colour("RAL", 1);
        // K-1 has 0.2 square metres of surface per metre (200 x 0.001) but is given no surface
        // price, so a colour leaves its price at 13 and only the coated surface depends on it.
        tagITEM& k = catalog->Item("K-1", "10", "M");
        k.item_cod_fabrica = "N-K1";
        k.item_designation = "Rama";
        k.item_weight = 1.2;
        k.item_price_unit = 13;
        k.item_dev_chem = 200;
        tagITEM& g = catalog->Item("GL", "29", "Q");
        g.item_cod_fabrica = "N-GL";
        g.item_weight = 25;
        g.item_price_unit = 40;
        tagITEM& a = catalog->Item("A5", "20", "M");
        a.item_weight = 1;
        a.item_price_unit = 10;
        // The negative price is per kilogram: at 0.5 kg per metre a metre of KG is worth 1.5.
        tagITEM& kg = catalog->Item("KG", "20", "M");
        kg.item_weight = 0.5;
        kg.item_price_unit = -3;
        tagITEM& s = catalog->Item("S1", "20", "S");
        s.item_weight = 0.1;
        s.item_price_unit = 2;
        // GA gets no weight, so rows priced from the catalog show an empty weight cell for it.
        catalog->Item("GA", "20", "M").item_price_unit = 1;
        canvas.StartReport(4);
        ctx = std::make_unique<ProjectReportContext>(
            ProjectReportContext{canvas, state.ADOConnection1, state.ADOConnection2, messages});
        // The booking marks this project as executed; it is the PG_NR 1 row that is reset below
        // and queried by the tests.
        ctx->Project = 1;
        // The booking's question is put to the scripted dialogs, as the form puts it to the user.
        ctx->ConfirmBooking = [this](const QString& question, const QString& caption) {
            return dialogs.AskYesNo(question, caption, MsgIcon::Question);
        };
        ctx->Options.DefaultCurrency = "EUR";
        ctx->Options.SecondCurrency = "USD";
        // With a rate of 2 the last column of a row is twice the one before it, as in "104|208".
        ctx->Options.ExchangeRate = 2;
        // The stock starts empty, so the rows a test finds by rowid are its own, in the order it
        // added them. Executed must be 0, as a booking of an executed project is turned down as
        // already booked.
        ASSERT_TRUE(Projects().Exec("DELETE FROM Stocks"));
        ASSERT_TRUE(Projects().Exec("UPDATE PROJ_GENERAL SET Executed = 0 WHERE PG_NR = 1"));
    }
    // Teardown runs in the reverse order of SetUp: the catalog is given up while the base's state
    // still exists.
    void TearDown() override {
        catalog.reset();
        DemoStateFixture::TearDown();
    }
    Database& Projects() { return state.ADOConnection1; }
    Database& Settings() { return state.ADOConnection2; }

    QStringList Labels() const { return test::CanvasLabels(canvas); }
    QStringList Rows() const { return test::CanvasRows(canvas); }
    // Formats with the report's own options, so a total is compared as the text the report prints.
    QString Price(double v) const { return FormatPrice(v, PriceFormatOf(ctx->Options)); }

    // Adds one stock row. An absent pieces or length value is stored as NULL, as for piece items
    // (no length) and metre items (no pieces). Lengths are millimetres, or hundredths of a square
    // metre for area items. A failing ASSERT in here ends this helper but not the test that called
    // it.
    void Stock(const char* item, std::optional<int> pieces, std::optional<int> length, const QVariant& colour) {
        ASSERT_TRUE(Projects().Exec("INSERT INTO Stocks (Item_No, Pieces, Length, cod_culoare) VALUES (?, ?, ?, ?)",
                                    {item, pieces ? QVariant(*pieces) : QVariant(QMetaType(QMetaType::Int)),
                                     length ? QVariant(*length) : QVariant(QMetaType(QMetaType::Int)), colour}))
            << Projects().LastError().toStdString();
    }
    // Every row of the tables a booking writes, as text.
    QStringList Dump() {
        QStringList out;
        // The fixed orders make two dumps comparable line by line. PROJ_GENERAL is included
        // because the booking also changes the Executed mark.
        for (const char* sql : {"SELECT Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare FROM Stocks ORDER BY rowid",
                                "SELECT * FROM Transactions ORDER BY Id", "SELECT * FROM Trans_Details ORDER BY rowid",
                                "SELECT * FROM PROJ_GENERAL ORDER BY PG_NR"}) {
            QSqlQuery q = Projects().Query(sql);
            EXPECT_TRUE(q.isActive()) << sql;
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < q.record().count(); ++c)
                    cells << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString());
                // In the SELECT * statements the fourth word is the table name, so a document's
                // row starts with "Transactions:", which the fault test filters on to count
                // documents.
                out << QString::fromLatin1(sql).section(' ', 3, 3) + ":" + cells.join('|');
            }
        }
        return out;
    }
    // Gives each row as its cells joined by '|'. NULL is written out as a word so that it can be
    // told from an empty text: a colour of NULL ends in "|NULL", an empty one in "|".
    QStringList Query(const QString& sql) {
        QStringList out;
        QSqlQuery q = Projects().Query(sql);
        EXPECT_TRUE(q.isActive()) << sql.toStdString();
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.record().count(); ++c)
                cells << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString());
            out << cells.join('|');
        }
        return out;
    }

    // Unlike the totals the optimisation makes, weight and value are given by hand, so a test can
    // pick round figures and see how a section scales them. The four vectors get one element per
    // entry and stay parallel. The item must already be in the catalog for its index to be found.
    static LItemsD Total(const char* item, const char* group, QChar unit, const char* colour,
                         std::vector<std::array<double, 4>> entries) {  // length, count, weight, value
        LItemsD t;
        t.item = item;
        t.group = group;
        t.unit = unit;
        t.colour = colour;
        t.item_index = FindItem(QString::fromLatin1(item));
        for (const auto& e : entries) {
            t.lengths.push_back(int32_t(e[0]));
            t.counts.push_back(int32_t(e[1]));
            t.weights.push_back(e[2]);
            t.values.push_back(e[3]);
        }
        return t;
    }
    // A booking needs a customer found in Companies, so tests that book call this first. The
    // quotes and the SQL text in the name, project and remarks must arrive in the document
    // unchanged, which works only when they are bound as values.
    void BookingCustomer() {
        ASSERT_TRUE(Settings().Exec("INSERT INTO Companies (Company, Client, Furnizor) VALUES ('O''Brien & Co', 1, 0)"));
        ctx->ProjectCustomer = "O'Brien & Co";
        ctx->ProjectName = "Project 'one'";
        ctx->ProjectRemarks = "remarks; DROP TABLE Stocks --'";
    }

    std::unique_ptr<test::CatalogScope> catalog;
    ReportCanvas canvas;
    CollectedMessages messages;  // what the report and the booking tell
    std::unique_ptr<ProjectReportContext> ctx;
};

// Appends one line to the list. The length is in millimetres for bars and metre goods and in
// square metres for area items; kind 5 marks a material added by length. The defaults leave the
// line without colour, kind or dimension text.
MyNewLine* Line(MyNewLines& list, const char* item, const char* group, int qty, double length, const char* colour = "",
                int kind = 0, const char* dim = "") {
    MyNewLine* l = list.Append();
    l->Item = item;
    l->ItemGroup = group;
    l->Quantity = qty;
    l->Length = length;
    l->Colour = colour;
    l->Kind = kind;
    l->DimText = dim;
    return l;
}

// Lines of the same item and colour are summed into one row. The item is matched without regard to
// letter case, so "k-1" and "K-1" give 5 + 3 = 8 m, 9.6 kg and 104, while WHITE keeps its own row.
TEST_F(Materials, NotOptimisedSumsRunsByTheirFirstLine) {
    // This percentage is added in the second grand total: 217 becomes 238.7, checked below as
    // total * 1.1.
    ctx->ReportPpGen = 10;
    MyNewLines list;
    Line(list, "k-1", "10", 2, 2500, "RAL");  // 5 m
    Line(list, "K-1", "10", 3, 1000, "RAL");  // + 3 m, the same row
    Line(list, "K-1", "10", 1, 1000, "WHITE");
    Line(list, "A5", "20", 1, 2100, "", 5);   // added by length: 3 pieces shown, 2.1 m priced
    Line(list, "KG", "20", 1, 4000);          // -3 per kg, 0.5 kg/m: 4 m are worth 6
    Line(list, "S1", "20", 4, 0);
    Line(list, "S1", "20", 2, 1500);          // a length adds only its quantity to a piece sum
    // Neither this item nor NOPE is in the catalog, so they must leave no row and add nothing to
    // the totals.
    Line(list, "@X", "20", 1, 0);
    Line(list, "NOPE", "20", 1, 0);
    // Two panes of 0.75 square metres make 1.5, hence 37.5 kg at 25 and a value of 60 at 40.
    Line(list, "GL", "29", 2, 0.75, "", 0, "1000*750=0.75sm");
    Line(list, "GA", "77", 1, 1000);          // a group missing from the catalog
    ReportMaterialsNotOptimised(*ctx, list);
    const QString m108 = GetMessage(108), m109 = GetMessage(109);
    const QStringList rows = Rows();
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL|8|m|9.6|104|208")) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|WHITE|1|m|1.2|13|26"));
    EXPECT_TRUE(rows.contains("|A5|||3|" + m109 + "|2.1|21|42"));
    EXPECT_TRUE(rows.contains("|KG|||4|m|2|6|12"));
    EXPECT_TRUE(rows.contains("|S1|||6|" + m109 + "|0.6|12|24"));
    EXPECT_TRUE(rows.contains("N-GL|GL|||1.5|" + m108 + "|37.5|60|120"));
    EXPECT_TRUE(rows.contains("|GA|||1|m||1|2"));
    EXPECT_EQ(rows.filter("@X").size() + rows.filter("NOPE").size(), 0);
    // Four tables, each with its total row.
    EXPECT_EQ(rows.filter(GetMessage(157) + "|").size(), 4);
    EXPECT_TRUE(rows.contains(GetMessage(157) + "||||||10.8|117|234"));
    EXPECT_TRUE(Labels().contains(GetMessage(98)));
    const double total = 117 + 21 + 6 + 12 + 60 + 1;
    EXPECT_TRUE(Labels().contains(GetMessage(134) + " " + GetMessage(127) + " " + Price(total)));
    EXPECT_TRUE(Labels().contains(GetMessage(134) + " " + GetMessage(128) + " " + Price(total * 1.1)));
    EXPECT_EQ(Labels().first(), GetMessage(197));
}

// BestBars tries the lengths from Min in steps of Step and keeps the one that wastes least. For
// 23500 it compares 5 x 5000 (1500 wasted) with 3 x 10000 (6500), 2 x 15000 and 2 x 20000. The
// length that first passes Max is tried as well, so 14000 wins although Max is 12000. A Min or a
// total that is not positive gives no bars.
TEST(BestBars, Table) {
    const struct {
        int64_t total;
        OptParams p;
        std::optional<std::pair<int32_t, int32_t>> bars;
    } cases[] = {
        {23500, {5000, 20000, 5000, 0}, std::make_pair(5, 5000)},
        {13000, {6000, 6000, 0, 0}, std::make_pair(3, 6000)},
        {12000, {4000, 6000, 2000, 0}, std::make_pair(3, 4000)},  // equal wastes: the shorter
        // Min 5000, Max 12000, Step 3000: 5000, 8000, 11000 and 14000 are tried.
        {11000, {5000, 12000, 3000, 0}, std::make_pair(1, 11000)},
        {14000, {5000, 12000, 3000, 0}, std::make_pair(1, 14000)},
        {16000, {5000, 12000, 3000, 0}, std::make_pair(2, 8000)},
        // No positive step: Min alone, no endless walk.
        {13000, {5000, 20000, 0, 0}, std::make_pair(3, 5000)},
        {13000, {5000, 20000, -1000, 0}, std::make_pair(3, 5000)},
        {13000, {5000, 2000, 1000, 0}, std::make_pair(3, 5000)},
        {13000, {0, 20000, 1000, 0}, std::nullopt},
        {13000, {-500, 20000, 1000, 0}, std::nullopt},
        {0, {5000, 20000, 1000, 0}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BestBars(c.p, c.total), c.bars) << c.total << " " << c.p.Min << " " << c.p.Max << " " << c.p.Step;
}

// The 23500 mm needed are bought as 5 bars of 5000, so weight and value grow by 25000 / 23500:
// 23.5 becomes 25 and 47 becomes 50. The count passed in, 7, is replaced.
TEST_F(Materials, BarsForOptParamsScalesToWhatIsBought) {
    ASSERT_TRUE(Settings().Exec("INSERT INTO Opt_Params (OptNr, Min, Max, Step) VALUES ('T1', 5000, 20000, 5000)"));
    ItemCache[size_t(FindItem("GA"))].item_optimise = "T1";
    int32_t count = 7, length = 23500;
    double weight = 23.5, value = 47;
    BarsForOptParams(Settings(), DialogsSink(), FindItem("GA"), count, length, weight, value);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(length, 5000);
    EXPECT_DOUBLE_EQ(weight, 25);
    EXPECT_DOUBLE_EQ(value, 50);
    // No parameters (a quote is bound, not a failure): nothing changes.
    ItemCache[size_t(FindItem("GA"))].item_optimise = "T'2";
    count = 0, length = 23500, weight = 1, value = 2;
    BarsForOptParams(Settings(), DialogsSink(), FindItem("GA"), count, length, weight, value);
    EXPECT_EQ(std::tie(count, length), std::make_tuple(0, 23500));
    EXPECT_EQ(std::tie(weight, value), std::make_tuple(1.0, 2.0));
}

// Optimising parameters that cannot be read (the table gone, one of the
// columns the bars are worked out of missing, the database held by another
// program) are never taken as 0: the failure is told once, naming the table
// and why, and the run that needs them stops.
TEST_F(Materials, OptimisingParametersThatCannotBeReadStopTheRun) {
    ASSERT_TRUE(Settings().Exec("INSERT INTO Opt_Params (OptNr, Min, Max, Step, MinRest) VALUES ('T1', 5000, 20000, "
                                "5000, 300)"));
    ItemCache[size_t(FindItem("GA"))].item_optimise = "T1";
    struct Case {
        const char* what;
        const char* sql;   // brings the cause, in a transaction rolled back after
        const char* told;  // in the failure told
    };
    const std::vector<Case> cases{
        {"the table renamed", "ALTER TABLE Opt_Params RENAME TO Opt_Params_gone", "Opt_Params"},
        {"no Min", "ALTER TABLE Opt_Params DROP COLUMN Min", "Min"},
        {"no Max", "ALTER TABLE Opt_Params DROP COLUMN Max", "Max"},
        {"no Step", "ALTER TABLE Opt_Params DROP COLUMN Step", "Step"},
        {"no MinRest", "ALTER TABLE Opt_Params DROP COLUMN MinRest", "MinRest"},
        {"held by another program", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A second connection to the same settings file plays the other program, as a lock stops
        // only other connections.
        Database holder("parameters holder");
        ASSERT_TRUE(holder.Open(Settings().Path()));
        if (c.sql) {
            // SQLite can roll back changes to tables, so the rename or the dropped column lasts
            // for this case only.
            ASSERT_TRUE(Settings().Begin());
            ASSERT_TRUE(Settings().Exec(QString::fromLatin1(c.sql))) << qPrintable(Settings().LastError());
        } else {
            // Without this the read could wait for the lock to be given up before it fails. The
            // exclusive transaction then keeps this connection from reading.
            ASSERT_TRUE(Settings().Exec("PRAGMA busy_timeout = 0"));
            ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE"));
        }
        CollectedMessages told;
        bool stopped = false;
        try {
            // The failure is told to the sink and then thrown as RunStopped; both are recorded
            // here and checked after the cause is gone.
            ReadOptParams(Settings(), "T1", told);
        } catch (const RunStopped&) {
            stopped = true;
        }
        // Recognisable values, so that a partial result written before the stop would show.
        int32_t count = 7, length = 23500;
        double weight = 23.5, value = 47;
        CollectedMessages toldBars;
        bool barsStopped = false;
        try {
            BarsForOptParams(Settings(), toldBars, FindItem("GA"), count, length, weight, value);
        } catch (const RunStopped&) {
            barsStopped = true;
        }
        // The cause is removed before the expectations, because a failing ASSERT leaves the test
        // at once and would otherwise leave the transaction or the lock open.
        if (c.sql) ASSERT_TRUE(Settings().Rollback());
        else ASSERT_TRUE(holder.Exec("ROLLBACK"));
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(told.Failed);
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('|'));
        // The message template is cut before its second placeholder, so the fixed start with the
        // table name is compared exactly and the cause is checked apart from it.
        EXPECT_TRUE(told.Texts[0].startsWith(GetMessage(kMsgTableNotRead).section("%2", 0, 0).arg("Opt_Params")))
            << qPrintable(told.Texts[0]);
        EXPECT_TRUE(told.Texts[0].contains(c.told ? QString::fromLatin1(c.told) : test::HeldCause()))
            << qPrintable(told.Texts[0]);
        EXPECT_TRUE(barsStopped);
        // Both routes must tell the same single text: working out the bars adds no message of its
        // own.
        EXPECT_EQ(toldBars.Texts, told.Texts);
        EXPECT_EQ(std::tie(count, length), std::make_tuple(7, 23500)) << "nothing worked out of a short read";
    }
    // Read whole, every column by its name.
    CollectedMessages none;
    // With the rollbacks done the same key reads normally. The four values differ enough that a
    // swapped column would be noticed.
    const std::optional<OptParams> p = ReadOptParams(Settings(), "T1", none);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(std::make_tuple(p->Min, p->Max, p->Step, p->MinRest), std::make_tuple(5000, 20000, 5000, 300));
    EXPECT_TRUE(none.Texts.isEmpty());
}

// P entries print as given, while metre goods with optimising parameters are turned into bars. GA
// needs 13000 mm and the one length allowed is 6000, so 3 bars are shown, with weight 13 x 18 / 13
// = 18 and value 36.
TEST_F(Materials, OptimisedRowsAndCoatedSurface) {
    ASSERT_TRUE(Settings().Exec("INSERT INTO Opt_Params (OptNr, Min, Max, Step) VALUES ('T6', 6000, 6000, 0)"));
    ItemCache[size_t(FindItem("GA"))].item_optimise = "T6";
    ItemCache[size_t(FindItem("A5"))].item_optimise = "T6";
    // K-2 has half the surface of K-1 per metre. In the same colour both must end up in one
    // surface row, each with its own factor.
    catalog->Item("K-2", "10", "M").item_dev_chem = 100;
    ListaItems totals;
    totals.items.push_back(Total("K-1", "10", 'P', "RAL", {{6500, 3, 23.4, 253.5}, {5000, 1, 6, 65}}));
    totals.items.push_back(Total("K-2", "10", 'P', "RAL", {{6000, 1, 0, 10}}));
    totals.items.push_back(Total("GA", "20", 'M', "", {{13000, 0, 13, 26}}));
    totals.items.push_back(Total("A5", "20", 'M', "", {{0, 3, 3, 30}}));  // whole metres: unchanged
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 6, 0.6, 12}}));
    totals.items.push_back(Total("GL", "29", 'Q', "", {{150, 0, 37.5, 60}}));
    totals.items.push_back(Total("GL", "29", 'X', "", {{1, 1, 1, 1}}));  // an unknown unit: no row
    ReportMaterialsOptimised(*ctx, totals);
    const QStringList rows = Rows();
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL|3|6.5|19.5|m|23.4|253.5|507")) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL|1|5|5|m|6|65|130"));
    EXPECT_TRUE(rows.contains("|GA|||3|6|18|m|18|36|72")) << "13 m bought as 3 bars of 6 m";
    EXPECT_TRUE(rows.contains("|A5|||3|0|0|m|3|30|60"));
    EXPECT_TRUE(rows.contains("|S1||||6|6|" + GetMessage(109) + "|0.6|12|24"));
    EXPECT_TRUE(rows.contains("N-GL|GL||||1.5|1.5|" + GetMessage(108) + "|37.5|60|120"));
    // The area entry has a row; the one with the unknown unit has none and is left out of the
    // totals too.
    EXPECT_EQ(rows.filter("|GL|").size(), 1);
    // 3 x 6.5 x 0.2 + 1 x 5 x 0.2 + 1 x 6 x 0.1 square metres of RAL.
    EXPECT_TRUE(rows.contains("RAL|5.5 " + GetMessage(108)));
    // The header of the surface table appears once, whatever number of items share the colour.
    EXPECT_EQ(rows.filter(GetMessage(102) + "|" + GetMessage(107)).size(), 1);
    EXPECT_TRUE(Labels().contains(GetMessage(139) + " : "));
    // The total counts GA at the 36 of the bars bought, not at the 26 of the length needed.
    EXPECT_TRUE(Labels().contains(GetMessage(134) + " " + GetMessage(127) + " " +
                                  Price(253.5 + 65 + 10 + 36 + 30 + 12 + 60)));
}

// Each row shows the need less the stock, with weight and value cut in proportion. Of 5 bars of
// 6500 the stock has 3, so 2 are listed with 10 x 2 / 5 = 4 kg and 100 x 2 / 5 = 40. Bars must
// match in length and colour; the other kinds are compared with the first stock row of the item,
// whatever its colour.
TEST_F(Materials, ShoppingListShowsWhatTheStockLacks) {
    // Without optimising parameters GA stays in metres, so the 7500 mm lacking are printed as 7.5
    // m and not as bars.
    ItemCache[size_t(FindItem("GA"))].item_optimise.clear();
    catalog->Item("K-2", "10", "M");
    Stock("K-1", 3, 6500, "RAL");
    Stock("K-1", 9, 6000, "WHITE");     // another colour: not covered
    Stock("K-1", 9, 5000, "ral");       // letter case does not matter
    // Only one of the two matching rows counts: 3 needed less 1 leaves 2 to buy, although the rows
    // hold 3 together.
    Stock("K-2", 1, 6000, QVariant());  // an empty colour matches NULL ...
    Stock("K-2", 2, 6000, "");          // ... and '', the first of them only
    Stock("S1", 1, std::nullopt, "");
    Stock("S1", 3, std::nullopt, QVariant());  // not looked at: the first row of the item counts
    Stock("GL", std::nullopt, 100, "");
    Stock("GA", std::nullopt, 4500, "");
    Stock("A5", std::nullopt, 50000, "RED");  // only in another colour: counted all the same
    ListaItems totals;
    totals.items.push_back(Total("K-1", "10", 'P', "RAL", {{6500, 5, 10, 100}, {6000, 2, 4, 40}, {5000, 1, 2, 20}}));
    totals.items.push_back(Total("K-2", "10", 'P', "", {{6000, 3, 3, 30}}));
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 10, 1, 20}}));
    totals.items.push_back(Total("GL", "20", 'Q', "", {{250, 0, 37.5, 60}}));
    totals.items.push_back(Total("GA", "20", 'M', "", {{12000, 0, 12, 24}}));
    totals.items.push_back(Total("A5", "20", 'M', "", {{3000, 0, 3, 30}}));
    // Booking is asked for on purpose, to show that the question still stays away while something
    // has to be bought.
    ctx->BookConsumption = true;
    ReportShoppingList(*ctx, totals, {});
    const QString m108 = GetMessage(108), m109 = GetMessage(109);
    const QStringList rows = Rows();
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL|2|6.5|13|m|4|40|80")) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL|2|6|12|m|4|40|80")) << "the WHITE bars do not count";
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL||0|0|m||0|0")) << "covered: listed with zeros";
    EXPECT_TRUE(rows.contains("|K-2|||2|6|12|m|2|20|40"));
    EXPECT_TRUE(rows.contains("|S1||||9|9|" + m109 + "|0.9|18|36"));
    EXPECT_TRUE(rows.contains("N-GL|GL||||1.5|1.5|" + m108 + "|22.5|36|72"));
    EXPECT_TRUE(rows.contains("|GA||||7.5|7.5|m|7.5|15|30"));
    EXPECT_TRUE(rows.contains("|A5||||0|0|m||0|0"));
    // The group's total adds what is left to buy: 4 + 4 + 0 + 2 kg and 40 + 40 + 0 + 20.
    EXPECT_TRUE(rows.contains(GetMessage(157) + "||||||||10|100|200"));
    EXPECT_EQ(Labels().first(), GetMessage(163));
    EXPECT_TRUE(Labels().contains(GetMessage(134) + " " + GetMessage(127) + " " + Price(100 + 18 + 36 + 15)));
    EXPECT_TRUE(dialogs.Log().empty()) << "something to buy: no question";
}

// The stock of 6 is used up entry by entry. The first entry takes 4, leaving 2 for the second,
// which lacks 2 and shows half its value, 8 x 2 / 4 = 4. Compared separately, both would look
// covered and the booking question would come up wrongly.
TEST_F(Materials, TwoEntriesDoNotCountTheSameStock) {
    Stock("S1", 6, std::nullopt, "");
    ListaItems totals;
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 4, 0, 8}}));
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 4, 0, 8}}));
    ctx->BookConsumption = true;
    ReportShoppingList(*ctx, totals, {});
    const QStringList rows = Rows();
    EXPECT_TRUE(rows.contains("|S1||||0|0|" + GetMessage(109) + "||0|0")) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("|S1||||2|2|" + GetMessage(109) + "||4|8"));
    EXPECT_TRUE(dialogs.Log().empty());
}

// Each kind of material against the stock: the Shopping List's figure and
// the stock after the booking. The booking takes exactly what the list
// counted, from the rows it counted: when the list covers everything it is
// booked through the list's question, otherwise directly (it then takes
// what the counted rows hold).
TEST_F(Materials, ListAndBookingMeetTheSameStockRows) {
    struct Row {
        const char* item;
        std::optional<int> pieces, length;
        QVariant colour;
    };
    // One material, the stock it meets and the three results that must agree: the listed row, the
    // stock left and the booked lines.
    struct Case {
        const char* name;
        std::vector<Row> stock;
        LItemsD total;
        QString listed;        // the list's row
        bool covered;          // nothing to buy: the question is asked
        QStringList after;     // Item_No|Pieces|Length|cod_culoare, in table order
        QStringList document;  // the booked lines: Item_No|Qty|Length|Color
    };
    const QString m108 = GetMessage(108), m109 = GetMessage(109);
    // In the short bar case 3 are needed and 2 are there: the list shows 1, the booking takes 2
    // and deletes the emptied row. In the metre case with two colours 7500 meets the first row's
    // 5000, so 2.5 m are listed and 5000 booked, and the second row keeps its 9000 although its
    // colour is the one asked for.
    const Case cases[] = {
        {"bar: item, bar length and colour must match",
         {{"K-1", 5, 6500, "WHITE"}, {"K-1", 5, 6000, "RAL"}, {"K-1", 4, 6500, "ral"}, {"K-1", 9, 6500, "RAL"}},
         Total("K-1", "10", 'P', "RAL", {{6500, 3, 6, 60}}),
         "N-K1|K-1|Rama|RAL||0|0|m||0|0",
         true,
         {"K-1|5|6500|WHITE", "K-1|5|6000|RAL", "K-1|1|6500|ral", "K-1|9|6500|RAL"},
         {"K-1|3|6500|ral"}},
        {"bar short of the need",
         {{"K-1", 2, 6500, "RAL"}, {"K-1", 9, 6500, "WHITE"}},
         Total("K-1", "10", 'P', "RAL", {{6500, 3, 6, 60}}),
         "N-K1|K-1|Rama|RAL|1|6.5|6.5|m|2|20|40",
         false,
         {"K-1|9|6500|WHITE"},
         {"K-1|2|6500|RAL"}},
        {"piece item in stock in another colour",
         {{"S1", 12, std::nullopt, "WHITE"}},
         Total("S1", "20", 'S', "RAL", {{0, 10, 1, 20}}),
         "|S1||RAL||0|0|" + m109 + "||0|0",
         true,
         {"S1|2|NULL|WHITE"},
         {"S1|10|0|WHITE"}},
        {"metre item with rows in two colours: the first is compared",
         {{"GA", std::nullopt, 5000, "WHITE"}, {"GA", std::nullopt, 9000, "RAL"}},
         Total("GA", "20", 'M', "RAL", {{7500, 0, 7.5, 15}}),
         "|GA||RAL||2.5|2.5|m|2.5|5|10",
         false,
         {"GA|NULL|9000|RAL"},
         {"GA|0|5000|WHITE"}},
        {"metre item covered by its first row, whatever its colour",
         {{"GA", std::nullopt, 9000, QVariant()}, {"GA", std::nullopt, 1000, "RAL"}},
         Total("GA", "20", 'M', "RAL", {{7500, 0, 7.5, 15}}),
         "|GA||RAL||0|0|m||0|0",
         true,
         {"GA|NULL|1500|NULL", "GA|NULL|1000|RAL"},
         {"GA|0|7500|"}},
        {"square metres in another colour, short",
         {{"GL", std::nullopt, 100, "RED"}},
         Total("GL", "20", 'Q', "", {{250, 0, 37.5, 60}}),
         "N-GL|GL||||1.5|1.5|" + m108 + "|22.5|36|72",
         false,
         {},
         {"GL|0|100|RED"}},
        {"item with no stock",
         {{"K-1", 9, 3000, "RAL"}},
         Total("A5", "20", 'M', "", {{3000, 0, 3, 30}}),
         "|A5||||3|3|m|3|30|60",
         false,
         {"K-1|9|3000|RAL"},
         {}},
    };
    BookingCustomer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Projects().Exec("DELETE FROM Stocks"));
        // The earlier case has booked this project, so the mark in the table and the flag in ctx
        // both have to go back before the next booking is accepted.
        ASSERT_TRUE(Projects().Exec("UPDATE PROJ_GENERAL SET Executed = 0 WHERE PG_NR = 1"));
        for (const Row& r : c.stock) Stock(r.item, r.pieces, r.length, r.colour);
        ListaItems totals;
        totals.items.push_back(c.total);
        // A fresh canvas and empty logs, so that the rows, the question and the message counted
        // below belong to this case alone.
        canvas.StartReport(4);
        dialogs.Clear();
        messages.Texts.clear();
        ctx->FirstSection = true;
        ctx->ProjectExecuted = false;
        ctx->BookConsumption = true;
        // The yes is prepared for every case but used only by those whose list covers everything,
        // where the booking happens during the section run.
        dialogs.AnswerYes();
        ASSERT_TRUE(RunReportSection(*ctx, " 6!", [&] { ReportShoppingList(*ctx, totals, {}); }))
            << messages.Texts.join('\n').toStdString();
        EXPECT_TRUE(Rows().contains(c.listed)) << Rows().join('\n').toStdString();
        EXPECT_EQ(dialogs.Log().size(), c.covered ? 1u : 0u) << "the question only when nothing is to be bought";
        // With something left to buy the list never asks, so the booking is called directly. The
        // checks that follow are the same for both routes.
        if (!c.covered) ASSERT_EQ(BookShoppingList(*ctx, totals, {}, messages), BookingOutcome::Booked);
        EXPECT_TRUE(ctx->ProjectExecuted);
        EXPECT_EQ(messages.Texts, QStringList{GetMessage(14)});
        EXPECT_EQ(Query("SELECT Item_No, Pieces, Length, cod_culoare FROM Stocks ORDER BY rowid"), c.after);
        // The highest Id is the document just written. For the item with no stock the expected
        // lines are empty, which also shows that a new document was made: the one before it has a
        // line.
        EXPECT_EQ(Query("SELECT Item_No, Qty, Length, Color FROM Trans_Details "
                        "WHERE ID = (SELECT MAX(Id) FROM Transactions) ORDER BY rowid"),
                  c.document);
    }
}

// The stock covers the need exactly, so only the booking flag and the answer decide. Without the
// flag there is no question; with it, a no leaves the tables and the executed flag as they were.
TEST_F(Materials, CoveredListAsksAndNoBooksNothing) {
    BookingCustomer();
    Stock("S1", 10, std::nullopt, "");
    ListaItems totals;
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 10, 1, 20}}));
    const QStringList before = Dump();
    ctx->BookConsumption = false;
    ReportShoppingList(*ctx, totals, {});
    EXPECT_TRUE(dialogs.Log().empty()) << "not started for booking: no question";
    ctx->BookConsumption = true;
    // Passing false prepares the answer no.
    dialogs.AnswerYes(false);
    ReportShoppingList(*ctx, totals, {});
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(66));
    EXPECT_EQ(dialogs.Log()[0].caption, GetMessage(65));
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(ctx->ProjectExecuted);
}

// Follows one full booking through the tables. A row whose amount reaches 0 is deleted (3 bars of
// 6500, 10 pieces); otherwise it is lowered, 5 - 2 = 3 bars, 251 - 250 = 1 and 9000 - 7500 = 1500.
// Offcuts go back as bars of their own length.
TEST_F(Materials, BookingLowersDeletesAndReturnsOffcuts) {
    BookingCustomer();
    Stock("K-1", 3, 6500, "RAL");
    Stock("K-1", 5, 6000, "RAL");
    Stock("K-1", 1, 1200, "RAL");       // the offcut's row
    Stock("S1", 10, std::nullopt, "");  // need equals stock: deleted
    Stock("GL", std::nullopt, 251, QVariant());  // one above the need: 1 left
    Stock("GA", std::nullopt, 9000, "");
    ListaItems totals;
    totals.items.push_back(Total("K-1", "10", 'P', "RAL", {{6500, 3, 0, 0}, {6000, 2, 0, 0}}));
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 10, 0, 0}}));
    totals.items.push_back(Total("GL", "20", 'Q', "", {{250, 0, 0, 0}}));
    totals.items.push_back(Total("GA", "20", 'M', "", {{7500, 0, 0, 0}}));
    // The 1200 piece finds a row of its length and colour and raises it from 1 to 2; the 900 piece
    // finds none and gets a new row with 1.
    const std::vector<resturi_materiale> offcuts = {{"K-1", 1200, "RAL"}, {"K-1", 900, "RAL"}};
    ctx->BookConsumption = true;
    dialogs.AnswerYes();
    ASSERT_TRUE(RunReportSection(*ctx, " 6!", [&] { ReportShoppingList(*ctx, totals, offcuts); }));

    EXPECT_EQ(Query("SELECT Item_No, Pieces, Length, cod_culoare FROM Stocks ORDER BY rowid"),
              (QStringList{"K-1|3|6000|RAL", "K-1|2|1200|RAL", "GL|NULL|1|NULL", "GA|NULL|1500|", "K-1|1|900|RAL"}));
    const QStringList doc = Query("SELECT Id, Doc, Nr, Data, Cust_Id IS NOT NULL, Company, Tip, Observatii FROM Transactions "
                                  "WHERE Id = (SELECT MAX(Id) FROM Transactions)");
    ASSERT_EQ(doc.size(), 1);
    const QString id = doc[0].section('|', 0, 0);
    // The document's name is the project's, its remarks the project's remarks, and its date today.
    // Cust_Id must be filled from the customer's row in Companies.
    EXPECT_EQ(doc[0].section('|', 1), "Project 'one'|1|" + QDate::currentDate().toString(Qt::ISODate) +
                                          "|1|O'Brien & Co|1|remarks; DROP TABLE Stocks --'");
    // Consumed materials come first, in the order of the totals, then the offcuts. An offcut line
    // has no quantity and a negative length, which sets it apart from what was taken out.
    EXPECT_EQ(Query("SELECT Item_No, Item_cod_fabrica, Qty, Length, Color FROM Trans_Details WHERE ID = " + id +
                    " ORDER BY rowid"),
              (QStringList{"K-1|N-K1|3|6500|RAL", "K-1|N-K1|2|6000|RAL", "S1||10|0|", "GL|N-GL|0|250|",
                           "GA||0|7500|", "K-1|N-K1|NULL|-1200|RAL", "K-1|N-K1|NULL|-900|RAL"}));
    EXPECT_EQ(Query("SELECT Executed FROM PROJ_GENERAL WHERE PG_NR = 1"), QStringList{"1"});
    EXPECT_TRUE(ctx->ProjectExecuted);
    EXPECT_EQ(messages.Texts, QStringList{GetMessage(14)});

    // Booking twice books once.
    const QStringList after = Dump();
    dialogs.Clear();
    messages.Texts.clear();
    // Clearing the flag in ctx leaves only the Executed mark in the database to stop the second
    // booking, and the call must set the flag again.
    ctx->ProjectExecuted = false;
    EXPECT_EQ(BookShoppingList(*ctx, totals, offcuts, messages), BookingOutcome::AlreadyBooked);
    EXPECT_EQ(Dump(), after);
    EXPECT_TRUE(ctx->ProjectExecuted);
    EXPECT_EQ(messages.Texts, QStringList{GetMessage(4042)});
}

// Nothing goes below 0: 4 of the 10 pieces and 1 of the 3 bars are taken and both rows deleted.
// The 6000 bars have no stock row, so they get no document line either.
TEST_F(Materials, BookingTakesNoMoreThanTheStockHolds) {
    // The stock went down after the list was checked: what is there is taken, and the document says so.
    BookingCustomer();
    Stock("S1", 4, std::nullopt, "");
    Stock("K-1", 1, 6500, "RAL");
    ListaItems totals;
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 10, 0, 0}}));
    totals.items.push_back(Total("K-1", "10", 'P', "RAL", {{6500, 3, 0, 0}, {6000, 2, 0, 0}}));
    ASSERT_EQ(BookShoppingList(*ctx, totals, {}, messages), BookingOutcome::Booked);
    EXPECT_TRUE(Query("SELECT * FROM Stocks").isEmpty());
    EXPECT_EQ(Query("SELECT Item_No, Qty, Length FROM Trans_Details WHERE ID = (SELECT MAX(Id) FROM Transactions) "
                    "ORDER BY rowid"),
              (QStringList{"S1|4|0", "K-1|1|6500"}));
}

// BookingCustomer is left out here, so neither an empty name nor one holding a quote is found in
// Companies. The name has to be compared as a plain value; read as part of the SQL, the second one
// would match any row.
TEST_F(Materials, BookingWithoutCustomerBooksNothing) {
    Stock("S1", 10, std::nullopt, "");
    ListaItems totals;
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 10, 0, 0}}));
    const QStringList before = Dump();
    for (const QString& customer : {QString(), QStringLiteral("Nobody' OR '1'='1")}) {
        dialogs.Clear();
        messages.Texts.clear();
        ctx->ProjectCustomer = customer;
        EXPECT_EQ(BookShoppingList(*ctx, totals, {}, messages), BookingOutcome::NoCustomer);
        EXPECT_EQ(messages.Texts, QStringList{GetMessage(167)});
        EXPECT_EQ(Dump(), before);
        EXPECT_FALSE(ctx->ProjectExecuted);
    }
}

// How the injected fault raises: with ABORT the trigger's count goes back
// with the failing statement, so every later statement fails too; with FAIL
// the count stays, so the one statement is the only one that fails and a
// booking that went on past it would store the rest.
class BookingFault : public Materials, public ::testing::WithParamInterface<const char*> {};

// Runs the covered list again and again, failing one statement later each time, until a booking
// succeeds. After each failure the tables must equal the first dump, which also makes every round
// start from the same stock, and the printed list must be the same as without a booking.
TEST_P(BookingFault, AFailureAtAnyStatementLeavesEverythingAsItWas) {
    BookingCustomer();
    Stock("K-1", 3, 6500, "RAL");
    Stock("K-1", 5, 6000, "RAL");
    Stock("K-1", 1, 1200, "RAL");
    Stock("S1", 10, std::nullopt, "");
    Stock("GA", std::nullopt, 9000, "");
    ListaItems totals;
    totals.items.push_back(Total("K-1", "10", 'P', "RAL", {{6500, 3, 0, 0}, {6000, 2, 0, 0}}));
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 10, 0, 0}}));
    totals.items.push_back(Total("GA", "20", 'M', "", {{7500, 0, 0, 0}}));
    const std::vector<resturi_materiale> offcuts = {{"K-1", 1200, "RAL"}, {"K-1", 900, "RAL"}};

    // A trigger on every statement the booking can write counts down and
    // raises when it reaches 0: the booking fails at its n-th statement.
    ASSERT_TRUE(Projects().Exec("CREATE TABLE Fault (n INTEGER)"));
    // At 0 the triggers are idle: the first statement takes n to -1 and it never meets 0 again. A
    // positive n makes the n-th statement fail.
    ASSERT_TRUE(Projects().Exec("INSERT INTO Fault VALUES (0)"));
    int t = 0;
    for (const char* op : {"INSERT ON Stocks", "UPDATE ON Stocks", "DELETE ON Stocks", "INSERT ON Transactions",
                           "INSERT ON Trans_Details", "UPDATE ON PROJ_GENERAL"}) {
        ASSERT_TRUE(Projects().Exec(QStringLiteral("CREATE TRIGGER Fault%1 BEFORE %2 BEGIN "
                                                   "UPDATE Fault SET n = n - 1; "
                                                   "SELECT RAISE(%3, 'injected fault') WHERE (SELECT n FROM Fault) = 0; "
                                                   "END")
                                        .arg(++t)
                                        .arg(QLatin1String(op), QLatin1String(GetParam()))))
            << Projects().LastError().toStdString();
    }
    // Taken after the triggers are in place and before any booking. The Fault table is not part of
    // the dump, so its changing count does not disturb the comparison.
    const QStringList before = Dump();
    // The list as it is laid out when no booking is asked for: a booking
    // that fails takes none of it back.
    canvas.StartReport(4);
    ctx->BookConsumption = false;
    ctx->FirstSection = true;
    ASSERT_TRUE(RunReportSection(*ctx, " 6!", [&] { ReportShoppingList(*ctx, totals, offcuts); }));
    ASSERT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
    const QStringList laidOutLabels = Labels(), laidOutRows = Rows();
    const int laidOutPages = canvas.CurrentPage;
    ASSERT_TRUE(laidOutLabels.contains(GetMessage(163)));
    int n = 1;
    for (;; ++n) {
        // An upper limit, so that a booking that never succeeds ends the test and does not loop
        // for ever.
        ASSERT_LT(n, 50);
        // The count is set again in each round because the round before has used it. No trigger
        // watches the Fault table, so this update does not count itself.
        ASSERT_TRUE(Projects().Exec("UPDATE Fault SET n = ?", {n}));
        dialogs.Clear();
        messages.Texts.clear();
        canvas.StartReport(4);
        ctx->BookConsumption = true;
        ctx->FirstSection = true;
        dialogs.AnswerYes();
        // A refused booking does not make the section fail: the run still returns true and the
        // list stays on the canvas.
        EXPECT_TRUE(RunReportSection(*ctx, " 6!", [&] { ReportShoppingList(*ctx, totals, offcuts); })) << n;
        EXPECT_EQ(Labels(), laidOutLabels) << "failing at statement " << n;
        EXPECT_EQ(Rows(), laidOutRows) << n;
        EXPECT_EQ(canvas.CurrentPage, laidOutPages) << n;
        // The loop ends before the dump is compared, as the successful booking has changed the
        // tables.
        if (ctx->ProjectExecuted) break;
        EXPECT_EQ(Dump(), before) << "failing at statement " << n;
        // One message: the consumption not booked, then the cause the
        // database gave; no section that "could not be completed".
        ASSERT_EQ(messages.Texts.size(), 1) << n << " " << qPrintable(messages.Texts.join('|'));
        EXPECT_TRUE(messages.Texts[0].startsWith(
            GetMessage(kMsgConsumptionNotBooked).section("%2", 0, 0).arg("Project 'one'")))
            << n << " " << messages.Texts[0].toStdString();
        EXPECT_TRUE(messages.Texts[0].contains("injected fault")) << n << " " << messages.Texts[0].toStdString();
        EXPECT_FALSE(messages.Texts[0].contains(GetMessage(7))) << n << " " << messages.Texts[0].toStdString();
    }
    // The stock: the bars of 6500 deleted, those of 6000 lowered, the pieces
    // deleted, the metres lowered, one offcut row raised and one added; the
    // document and its 6 lines; the project: 14 statements, each failed once.
    EXPECT_EQ(n, 15);
    EXPECT_TRUE(ctx->ProjectExecuted);
    // One document more than before, although many bookings were started: none of the failed ones
    // left its document behind.
    EXPECT_EQ(Dump().filter("Transactions:").size(), before.filter("Transactions:").size() + 1);
}

// A booking the database refuses at any of its statements is told once,
// after its rollback, naming the project in the user's language, then why.
TEST_P(BookingFault, ARefusalIsToldOnceAfterTheRollbackInTheUsersLanguage) {
    // What was told, and whether the booking's transaction was still open then.
    struct AfterRollback : MessageSink {
        explicit AfterRollback(Database& db) : db_(db) {}
        // The transaction state is read at the moment of telling, since looking at it after the
        // call would not show whether the message came before the rollback.
        void Message(const QString& text, MsgIcon) override {
            Texts << text;
            OpenWhenTold << db_.InTransaction();
        }
        Database& db_;
        QStringList Texts;
        QList<bool> OpenWhenTold;
    };
    BookingCustomer();
    // These rows make 8 writing statements: one deletion, one lowered row (10 - 4 = 6), one new
    // offcut row, the document, its 3 lines and the project's mark.
    Stock("K-1", 3, 6500, "RAL");
    Stock("S1", 10, std::nullopt, "");
    ListaItems totals;
    totals.items.push_back(Total("K-1", "10", 'P', "RAL", {{6500, 3, 0, 0}}));
    totals.items.push_back(Total("S1", "20", 'S', "", {{0, 4, 0, 0}}));
    const std::vector<resturi_materiale> offcuts = {{"K-1", 900, "RAL"}};
    ASSERT_TRUE(Projects().Exec("CREATE TABLE Fault (n INTEGER)"));
    ASSERT_TRUE(Projects().Exec("INSERT INTO Fault VALUES (0)"));
    int t = 0;
    for (const char* op : {"INSERT ON Stocks", "UPDATE ON Stocks", "DELETE ON Stocks", "INSERT ON Transactions",
                           "INSERT ON Trans_Details", "UPDATE ON PROJ_GENERAL"})
        ASSERT_TRUE(Projects().Exec(QStringLiteral("CREATE TRIGGER Fault%1 BEFORE %2 BEGIN UPDATE Fault SET n = n - 1; "
                                                   "SELECT RAISE(%3, 'injected fault') WHERE (SELECT n FROM Fault) = 0; END")
                                        .arg(++t)
                                        .arg(QLatin1String(op), QLatin1String(GetParam()))))
            << Projects().LastError().toStdString();
    const QStringList before = Dump();
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        // Loading another language replaces the texts GetMessage gives, so the expected start of
        // the message changes along with the one told.
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        // The deleted bars, the lowered pieces, the offcut, the document, its
        // 3 lines and the project: each statement refused in turn.
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(testing::Message() << "statement " << n << ", language " << lang);
            ASSERT_TRUE(Projects().Exec("UPDATE Fault SET n = ?", {n}));
            messages.Texts.clear();
            AfterRollback told(Projects());
            EXPECT_EQ(BookShoppingList(*ctx, totals, offcuts, told), BookingOutcome::Failed);
            EXPECT_EQ(Dump(), before);
            EXPECT_FALSE(ctx->ProjectExecuted);
            // The booking must tell the sink it is given, not the one held by the context.
            EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
            ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('|'));
            EXPECT_FALSE(told.OpenWhenTold[0]) << "told before the rollback";
            EXPECT_TRUE(told.Texts[0].startsWith(GetMessage(kMsgConsumptionNotBooked)
                                                     .section("%2", 0, 0)
                                                     .arg("Project 'one'")))
                << qPrintable(told.Texts[0]);
            EXPECT_TRUE(told.Texts[0].contains("injected fault")) << qPrintable(told.Texts[0]);
        }
        // Checks that the language really changed. The comparison above uses GetMessage on both
        // sides and would pass with the wrong language loaded as well.
        EXPECT_TRUE(GetMessage(kMsgConsumptionNotBooked).startsWith(lang == 1 ? "The consumption" : "Consumul"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLaterStatementOrThatOneOnly, BookingFault, ::testing::Values("ABORT", "FAIL"));

// Runs the whole report from a list of lines, with only three sections switched on. Their titles
// must appear in order: not optimised, optimised, then the Shopping List, each section on a page
// of its own.
TEST_F(Materials, DriverRunsTheMaterialsSectionsInOrder) {
    // Everything is switched off first, so the page count of 3 does not depend on which sections
    // are on by default.
    for (auto& r : ctx->Config.r) r.Checked = false;
    ctx->Config.r[4].Checked = ctx->Config.r[5].Checked = ctx->Config.r[6].Checked = true;
    MyNewLines list;
    Line(list, "S1", "20", 4, 0);
    const OptimisationResults r = BuildReports(*ctx, list);
    ASSERT_EQ(r.totals.nr_items(), 1);
    const QStringList labels = Labels();
    const qsizetype a = labels.indexOf(GetMessage(197)), b = labels.indexOf(GetMessage(160)),
                    c = labels.indexOf(GetMessage(163));
    EXPECT_TRUE(a >= 0 && a < b && b < c) << labels.join('\n').toStdString();
    EXPECT_EQ(canvas.CurrentPage, 3);
    EXPECT_TRUE(messages.Texts.isEmpty());
}

}  // namespace

namespace {

// The deletion must undo each booked line: add what was taken, remove the offcuts returned. The
// 2300 length tests both at once: its one bar is consumed and its row deleted, then an offcut of
// the same length brings a row back, so the stock shows 1 before, between and after.
TEST_F(Materials, DeletingTheBookedDocumentRestoresTheStock) {
    // Items of the SETTINGS catalog, whose kinds the deletion looks up there.
    BookingCustomer();
    Stock("K50-101", 4, 6000, "RAL9016");
    Stock("K50-101", 1, 2300, "RAL9016");
    Stock("G-EPDM-4", std::nullopt, 50000, "");
    Stock("C50-01", 40, std::nullopt, "");
    // Sorted by item and length and not by rowid, because rows that were deleted and added again
    // come back in another table order.
    const QStringList stock = Query("SELECT Item_No, Pieces, Length, cod_culoare FROM Stocks ORDER BY Item_No, Length");
    ListaItems totals;
    totals.items.push_back(Total("K50-101", "10", 'P', "RAL9016", {{6000, 3, 0, 0}, {2300, 1, 0, 0}}));
    totals.items.push_back(Total("G-EPDM-4", "20", 'M', "", {{12500, 0, 0, 0}}));
    totals.items.push_back(Total("C50-01", "20", 'S', "", {{0, 12, 0, 0}}));
    ASSERT_EQ(BookShoppingList(*ctx, totals, {{"K50-101", 1400, "RAL9016"}, {"K50-101", 2300, "RAL9016"}}, messages),
              BookingOutcome::Booked);
    EXPECT_EQ(Query("SELECT Item_No, Pieces, Length, cod_culoare FROM Stocks ORDER BY Item_No, Length"),
              (QStringList{"C50-01|28|NULL|", "G-EPDM-4|NULL|37500|", "K50-101|1|1400|RAL9016",
                           "K50-101|1|2300|RAL9016", "K50-101|1|6000|RAL9016"}));
    const qint64 id = Projects().Scalar("SELECT MAX(Id) FROM Transactions")->toLongLong();
    ASSERT_TRUE(DeleteStockDocument(Projects(), Settings(), id).ok);
    EXPECT_EQ(Query("SELECT Item_No, Pieces, Length, cod_culoare FROM Stocks ORDER BY Item_No, Length"), stock);
}

}  // namespace

namespace {

TEST_F(Materials, WholeMetresMeetTheLengthInStock) {
    // A material added by length counts whole metres (length 0, a count): it
    // needs that many metres of the balance's millimetres, never its pieces.
    ASSERT_TRUE(Settings().Exec("INSERT INTO Opt_Params (OptNr, Min, Max, Step) VALUES ('T6', 6000, 6000, 0)"));
    ItemCache[size_t(FindItem("A5"))].item_optimise = "T6";  // shown as metres all the same
    Stock("A5", 7, 2000, "");
    ListaItems totals;
    // The count of 3 stands for 3000 mm. Against the 2000 in stock 1 m is lacking, with a third of
    // the weight and value; measured against the 7 pieces the need would have looked covered.
    totals.items.push_back(Total("A5", "20", 'M', "", {{0, 3, 3, 30}}));
    ReportShoppingList(*ctx, totals, {});
    EXPECT_TRUE(Rows().contains("|A5||||1|1|m|1|10|20")) << Rows().join('\n').toStdString();

    BookingCustomer();
    // The balance is raised above the need so that the booking can take all of it: 3500 - 3000 =
    // 500 remain and the 7 pieces stay untouched. The document shows the length taken, with a
    // quantity of 0.
    ASSERT_TRUE(Projects().Exec("UPDATE Stocks SET Length = 3500 WHERE Item_No = 'A5'"));
    ASSERT_EQ(BookShoppingList(*ctx, totals, {}, messages), BookingOutcome::Booked);
    EXPECT_EQ(Query("SELECT Pieces, Length FROM Stocks WHERE Item_No = 'A5'"), QStringList{"7|500"});
    EXPECT_EQ(Query("SELECT Qty, Length FROM Trans_Details WHERE ID = (SELECT MAX(Id) FROM Transactions)"),
              QStringList{"0|3000"});
}

}  // namespace
