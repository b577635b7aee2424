// The client offer: the material values of a position (colour surcharges, a
// per-kilogram profile, discounts by category), its amounts worked by hand,
// the block of the position and the project's totals with VAT.
#include <gtest/gtest.h>

#include "support/RefusedReads.h"

#include <QStringList>
#include <memory>
#include <optional>

#include "app/engine/Messages.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/CanvasText.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/engine/ClientReport.h"
#include "reports/contents/engine/DetailSheet.h"
#include "reports/contents/engine/PriceFormat.h"
#include "reports/output/engine/ReportCanvas.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

class ClientReport : public test::DemoStateFixture {
protected:
    void SetUp() override {
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        catalog = std::make_unique<test::CatalogScope>();
        catalog->Group("10", 1);
        catalog->Group("20", 2);
        catalog->Group("29", 4);
        catalog->Colour("RAL", 2);
        catalog->Colour("OAK", 3);
        tagITEM& p1 = catalog->Item("P1", "10", "M");
        p1.item_price_unit = 10;
        p1.item_price_surf[2] = 50;
        p1.item_price_surf[3] = 100;
        p1.item_dev_chem = 200;
        p1.item_matchcode = "A.B.C";
        tagITEM& pk = catalog->Item("PK", "10", "M");
        pk.item_price_unit = -2.5;  // per kilogram
        pk.item_weight = 1.2;
        pk.item_matchcode = "X";
        tagITEM& ac = catalog->Item("AC", "20", "P");
        ac.item_price_unit = 5;
        ac.item_matchcode = "A.B";
        tagITEM& gl = catalog->Item("GL", "29", "Q");
        gl.item_price_unit = 40;
        gl.item_designation = "Float 4";

        p = std::make_unique<WDPosition>();
        p->POS_NAME = "W1";
        p->POS_PIECES = 2;
        p->POS_SURF = "RAL#OAK";  // two colours: surcharge column 3
        p->Width = 1000;
        p->Height = 1500;
        p->Fields.SetFieldCount(0, 2);  // the same glass twice: named once
        p->Fields.Field[0].Glass = "GL";
        p->Fields.Field[1].Glass = "GL";
        Line("P1", 0, 1500, 2);
        Line("PK", 0, 4000, 1);
        Line("AC#3", 2, 0, 4);  // priced by its key AC
        Line("GL", 2, 0.25, 2, "500x500");

        costs.PP_PR = 10;
        costs.PP_CUT_P = 5;
        costs.PP_CHARGE = 10;
        costs.pp_cost_exec = 1;
        costs.pp_cost_exec_val = 20;
        costs.PP_GEN = 19;
        canvas.StartReport(5);
    }
    void TearDown() override {
        catalog.reset();
        DemoStateFixture::TearDown();
    }
    void Line(const char* item, int kind, double length, int quantity, const char* dim = "") {
        MyNewLine* l = p->Materials.Append();
        l->Item = item;
        l->Kind = kind;
        l->Length = length;
        l->Quantity = quantity;
        l->DimText = dim;
    }
    ClientReportContext Context() {
        ClientReportContext ctx{canvas, state.ADOConnection1, state.ADOConnection2, messages};
        ctx.Project = 7;
        ctx.Costs = costs;
        ctx.Options.Sheet.DefaultCurrency = "EUR";
        return ctx;
    }
    QStringList Labels() const { return test::CanvasLabels(canvas); }
    void Discount(const char* matType, int discount, int type) {
        ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (7, ?, ?, ?)",
                                              {matType, discount, type}));
    }

    std::unique_ptr<test::CatalogScope> catalog;
    std::unique_ptr<WDPosition> p;
    CostParameters costs;
    CollectedMessages messages;
    ReportCanvas canvas;
};

TEST_F(ClientReport, AmountsOfAPositionWorkedByHand) {
    Discount("A", 10, 2);
    Discount("A.B.C.D", 5, 2);
    QList<QPair<QString, int>> rows;
    const DiscountRule rule = LoadDiscountRule(state.ADOConnection1, 7, &rows);
    EXPECT_EQ(rule.type, 2);
    EXPECT_EQ(CategoryDiscount("A.B.C", rows), 10);  // A.B.C, A.B, then A
    EXPECT_EQ(CategoryDiscount("", rows), 0);

    const MaterialValues v = ValueClientMaterials(*p, rule, rows, messages);
    // P1: 3 m at 10 + 100 x 200 x 0.001 = 30 (RAL#OAK: surcharge column 3) -> 90;
    // PK: 4 m x 2.5 x 1.2 kg = 12.
    EXPECT_DOUBLE_EQ(v.profiles, 102);
    EXPECT_DOUBLE_EQ(v.profilesDiscounted, 81 + 12);
    EXPECT_DOUBLE_EQ(v.accessories, 20);  // 4 x 5, the "#3" code priced as AC
    EXPECT_DOUBLE_EQ(v.accessoriesDiscounted, 18);
    EXPECT_DOUBLE_EQ(v.glass, 20);  // 2 x 0.25 m² x 40
    EXPECT_DOUBLE_EQ(v.glassDiscounted, 20);
    EXPECT_TRUE(messages.Texts.isEmpty());

    // P = 112.2, A = 22, G = 22, M = 156.2; W = 5.61; S = 161.81; C = 16.181;
    // E = 20 % of the materials, 28.4, with the addition 31.24; T = 209.231;
    // D = M - Md = 156.2 - 144.1 = 12.1.
    double t = 0, d = 0;
    const ClientReportAmounts a = ClientAmounts(v, rule, costs, 28.4, 2, &t, &d);
    EXPECT_NEAR(t, 209.231, 1e-9);
    EXPECT_NEAR(d, 12.1, 1e-9);
    EXPECT_NEAR(a.ProfilesValue, 224.4, 1e-9);
    EXPECT_NEAR(a.ProfilesDiscounted, 204.6, 1e-9);
    EXPECT_NEAR(a.Waste, 11.22, 1e-9);
    EXPECT_NEAR(a.MaterialsWithWaste, 323.62, 1e-9);
    EXPECT_NEAR(a.Charge, 32.362, 1e-9);
    EXPECT_NEAR(a.ExecutionCost, 62.48, 1e-9);
    EXPECT_NEAR(a.Total, 418.462, 1e-9);
    EXPECT_NEAR(a.DiscountAmount, 24.2, 1e-9);
    EXPECT_NEAR(a.TotalAfterDiscount, 394.262, 1e-9);

    // The block: one piece's total, after discount, all pieces.
    ClientReportContext ctx = Context();
    ReportClient(ctx, *p, QImage());
    const ReportTable& table = canvas.Tables.back();
    ASSERT_EQ(table.RowCount, 11);
    EXPECT_EQ(table.Text(8, 1), "209.23 EUR");
    EXPECT_EQ(table.Text(9, 1), "197.13 EUR");
    EXPECT_EQ(table.Text(10, 1), "394.26 EUR");
    EXPECT_EQ(table.Text(7, 1), "2x 1.5 = 3 " + GetMessage(108));
    EXPECT_EQ(table.Text(5, 1), "Float 4");
}

// The project's discounts that cannot be read, at once or part-way, are
// told as a read that failed, once, in the user's language, and stop the
// report before the position's block: never priced silently as if the
// project had no discount, or only some of its discounts.
TEST_F(ClientReport, DiscountsThatCannotBeReadAreToldOnceAReport) {
    Discount("A", 10, 2);
    Discount("A.B.C.D", 5, 2);
    Database holder("discounts holder");
    ASSERT_TRUE(holder.Open(state.ADOConnection1.Path()));
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        for (const bool partWay : {false, true}) {
            SCOPED_TRACE(testing::Message() << (partWay ? "part-way" : "held") << " in language " << lang);
            messages.Texts.clear();
            ClientReportContext ctx = Context();
            canvas.StartReport(5);
            bool stopped = false;
            const QString reason =
                test::RunRefused(state.ADOConnection1, holder, partWay, "Discounts",
                                 test::AfterTheFirstRowWhere("Discounts", "PG_nr = 7"), [&] {
                                     try {
                                         ReportClient(ctx, *p, QImage());
                                     } catch (const RunStopped&) {
                                         stopped = true;
                                     }
                                 });
            EXPECT_TRUE(stopped);
            test::ExpectToldOnceAsNotRead(messages.Texts, kMsgTableNotRead, "Discounts", reason);
            EXPECT_TRUE(canvas.Tables.empty()) << "no block laid out";
        }
    });
}

// The reads the offer makes again for each position (the series, the
// nested position whose glass it names, the items' operation times, the
// operations' costs) that fail, at once or part-way, are told as reads that
// failed, each table once a report however many positions it prices, in the
// user's language. A read the prices need stops the report before the
// position's block; one that only names a thing (the series, the glass) does
// not.
TEST_F(ClientReport, ReadsThatFailAreToldOnceAReport) {
    Database& settings = state.ADOConnection2;
    Database& projects = state.ADOConnection1;
    ASSERT_TRUE(settings.Exec("INSERT OR REPLACE INTO ITEMS (ITEM_NO, ITEM_GROUP, ITEM_OP1, ITEM_OP3) VALUES "
                              "('P1', '10', 1.5, 2), ('AC', '20', 0.5, 1)"));
    ASSERT_TRUE(settings.Exec("INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (1, 'a', 30), (3, 'b', 60)"));
    costs.pp_cost_exec = 3;
    p->Fields.Field[1].Glass = "#C";  // a nested position, looked up by its name
    struct Case {
        const char* what;
        Database* db;
        std::optional<std::pair<QString, QString>> failing;  // the table failing part-way and where; none: held
        QStringList told;                                      // the tables told, once each
        bool stops;                                            // the prices need it
    };
    const std::vector<Case> cases{
        {"the catalog held", &settings, std::nullopt, {"ITEMS", "Serii"}, true},
        {"an operation's cost", &settings, std::pair<QString, QString>{"OpCost", "IdOp = 3"}, {"OpCost"}, true},
        {"an item's times", &settings, std::pair<QString, QString>{"ITEMS", "ITEM_NO = 'AC'"}, {"ITEMS"}, true},
        {"the projects held", &projects, std::nullopt, {"Discounts"}, true},
        {"the positions", &projects, std::pair<QString, QString>{"POSITIONS", "1"}, {"POSITIONS"}, false},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " in language " << lang);
            Database holder("holder");
            ASSERT_TRUE(holder.Open(c.db->Path()));
            messages.Texts.clear();
            ClientReportContext ctx = Context();
            ctx.Options.Sheet.DetailedOpCosts = true;
            canvas.StartReport(5);
            int blocks = 0;
            bool stopped = false;
            const QString reason = test::RunRefused(
                *c.db, holder, c.failing.has_value(), c.failing ? c.failing->first : QString(),
                c.failing ? c.failing->second : QString(), [&] {
                    try {
                        for (int i = 0; i < 3; ++i, ++blocks) ReportClient(ctx, *p, QImage());
                    } catch (const RunStopped&) {
                        stopped = true;
                    }
                });
            EXPECT_EQ(stopped, c.stops);
            EXPECT_EQ(blocks, c.stops ? 0 : 3);
            EXPECT_EQ(int(canvas.Tables.size()), blocks);
            QStringList told = messages.Texts;
            told.sort();  // "The table <name> ...": by the table's name
            EXPECT_EQ(told.size(), c.told.size()) << qPrintable(told.join('|'));
            if (told.size() != c.told.size()) continue;
            for (int i = 0; i < c.told.size(); ++i)
                test::ExpectToldOnceAsNotRead({told[i]}, kMsgTableNotRead, c.told[i], reason);
        }
    });
}

TEST_F(ClientReport, DiscountsShowOnlyWhereTheyApply) {
    double t = 0, d = 0;
    const MaterialValues v{100, 50, 50, 0, 0, 0};
    // No discount rows: no discount, the total after discount is the total.
    ClientReportAmounts a = ClientAmounts(v, DiscountRule{}, costs, 0, 1, &t, &d);
    EXPECT_EQ(d, 0);
    EXPECT_DOUBLE_EQ(a.TotalAfterDiscount, a.Total);
    // Per category with no row for any item: the discounted values equal the values, no discount.
    a = ClientAmounts(MaterialValues{100, 50, 50, 100, 50, 50}, DiscountRule{2, 0}, costs, 0, 1, &t, &d);
    EXPECT_NEAR(d, 0, 1e-12);
    // A percentage of the total.
    a = ClientAmounts(v, DiscountRule{1, 10}, costs, 0, 3, &t, &d);
    EXPECT_NEAR(d, 0.1 * t, 1e-12);
    EXPECT_NEAR(a.TotalAfterDiscount, 3 * 0.9 * t, 1e-9);
    // A fixed amount is no percentage: nothing per position, taken once in the totals.
    a = ClientAmounts(v, DiscountRule{11, 50}, costs, 0, 1, &t, &d);
    EXPECT_EQ(d, 0);
}

TEST_F(ClientReport, TotalsWithVat) {
    ClientReportContext ctx = Context();
    ctx.Options.DetailedPrice = true;
    ctx.Options.TimeEstimation = true;
    ClientReportTotals totals;
    totals.Area = 2 * 2000.0 * 1500.0 + 1000.0 * 1000.0;
    totals.Sums.Total = 1000;
    totals.Sums.TotalAfterDiscount = 900;
    totals.Sums.DiscountAmount = 100;
    totals.Minutes[0] = 80;  // two positions of 40 minutes
    WriteClientTotals(ctx, totals, DiscountRule{1, 10});
    QStringList labels = Labels();
    EXPECT_EQ(labels.first(), GetMessage(107) + GetMessage(165) + " 7 " + GetMessage(108));
    EXPECT_TRUE(labels.contains("      " + GetMessage(296) + " 1h 20min"));
    ASSERT_GE(labels.size(), 4);
    EXPECT_EQ(labels.mid(labels.size() - 4),
              (QStringList{GetMessage(134) + " : 1000 EUR", GetMessage(116) + " : 900 EUR",
                           GetMessage(123) + " 171 EUR", GetMessage(125) + " 1071 EUR"}));

    // A fixed discount of 50 comes off the project's total once; without rows VAT is on the total.
    canvas.Labels.clear();
    totals.Sums.TotalAfterDiscount = totals.Sums.Total;
    WriteClientTotals(ctx, totals, DiscountRule{11, 50});
    labels = Labels();
    EXPECT_EQ(labels.mid(labels.size() - 3),
              (QStringList{GetMessage(116) + " : 950 EUR", GetMessage(123) + " 180.5 EUR", GetMessage(125) + " 1130.5 EUR"}));
    canvas.Labels.clear();
    WriteClientTotals(ctx, totals, DiscountRule{});
    labels = Labels();
    EXPECT_EQ(labels.mid(labels.size() - 3),
              (QStringList{GetMessage(134) + " : 1000 EUR", GetMessage(123) + " 190 EUR", GetMessage(125) + " 1190 EUR"}));
}

TEST_F(ClientReport, PiecesBelowOneCountOnce) {
    p->POS_PIECES = 0;
    ClientReportContext ctx = Context();
    const ClientReportAmounts a = ReportClient(ctx, *p, QImage());
    EXPECT_EQ(canvas.Tables.back().Text(2, 1), "1");
    EXPECT_GT(a.Total, 0);
    EXPECT_EQ(messages.Texts.size(), 1);
}

// Position `q`, one piece in `positionColour`, gets one material line: two
// pieces 2000 mm long (4 m) of item `item` in group 10, in `lineColour`.
void OneProfileLine(WDPosition& q, const char* item, const char* positionColour, const char* lineColour) {
    q.POS_PIECES = 1;
    q.POS_SURF = positionColour;
    MyNewLine* l = q.Materials.Append();
    l->Item = item;
    l->ItemGroup = "10";
    l->Kind = 0;
    l->Length = 2000;
    l->Quantity = 2;
    l->Colour = lineColour;
}

}  // namespace

// The offer prices every material in the position's colour. Of two colours
// joined by "#" the surcharge is column 7 when either is WOOD.EFFECT, else
// column 3, whatever groups the colours have; of one colour the column of its
// price group when it is known and has one, else none; a line's own colour is
// not used. A price per kilogram keeps its sign and takes the surcharge into
// its size. The Cost sheet prices each line in its own colour (the position's
// when it has none) and a two-colour code by its dearer side: its value of the
// same line is there to show where the two may differ.
TEST_F(ClientReport, TheOfferPricesInThePositionColour) {
    catalog->Colour("GREY", 5);
    catalog->Colour("WOOD.EFFECT", 6);
    catalog->Colour("NOGROUP", 0);
    tagITEM& p1 = ItemCache[size_t(FindItem("P1"))];  // 10 per metre, surcharge x 200 x 0.001
    p1.item_price_surf[5] = 500;
    p1.item_price_surf[6] = 600;
    p1.item_price_surf[7] = 300;
    tagITEM& pk = ItemCache[size_t(FindItem("PK"))];  // 2.5 per kg, 1.2 kg per metre
    pk.item_price_surf[3] = 1;
    pk.item_price_surf[7] = 2;
    const struct {
        const char* what;
        const char* item;
        const char* positionColour;
        const char* lineColour;
        double value;  // of 4 m in the offer, worked by hand
        double sheet;  // the same line on the Cost sheet
    } cases[] = {
        {"two codes, the second WOOD.EFFECT: column 7", "P1", "RAL#WOOD.EFFECT", "", 4 * (10 + 300 * 0.2),
         4 * (10 + 600 * 0.2)},
        {"two codes, the first WOOD.EFFECT: column 7", "P1", "WOOD.EFFECT#GREY", "", 4 * (10 + 300 * 0.2),
         4 * (10 + 600 * 0.2)},
        {"two codes with groups of their own: column 3", "P1", "RAL#GREY", "", 4 * (10 + 100 * 0.2),
         4 * (10 + 500 * 0.2)},
        {"two codes not in the catalog: column 3", "P1", "X1#X2", "", 4 * (10 + 100 * 0.2), 40},
        {"one code: its group's column", "P1", "GREY", "", 4 * (10 + 500 * 0.2), 4 * (10 + 500 * 0.2)},
        {"one code without a group: none", "P1", "NOGROUP", "", 40, 40},
        {"one code not in the catalog: none", "P1", "X1", "", 40, 40},
        {"the line's own colour is not used", "P1", "RAL", "GREY", 4 * (10 + 50 * 0.2), 4 * (10 + 500 * 0.2)},
        {"a line in one side of two colours: column 3", "P1", "RAL#GREY", "RAL", 4 * (10 + 100 * 0.2),
         4 * (10 + 50 * 0.2)},
        {"a line's colour without a position colour: none", "P1", "", "GREY", 40, 4 * (10 + 500 * 0.2)},
        {"per kg, no colour: 4 m x 2.5 x 1.2", "PK", "", "", 12, 12},
        {"per kg, two codes: (2.5 + 1) per kg", "PK", "RAL#OAK", "", 4 * 3.5 * 1.2, 4 * 3.5 * 1.2},
        {"per kg, wood effect: (2.5 + 2) per kg", "PK", "OAK#WOOD.EFFECT", "", 4 * 4.5 * 1.2, 4 * 3.5 * 1.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WDPosition q;
        OneProfileLine(q, c.item, c.positionColour, c.lineColour);
        EXPECT_NEAR(ValueClientMaterials(q, DiscountRule{}, {}, messages).profiles, c.value, 1e-9);
        canvas.StartReport(kSheetCost);
        SheetContext sheet{canvas, state.ADOConnection1, state.ADOConnection2, messages};
        EXPECT_NEAR(WriteMaterialTable(sheet, kSheetCost, q, 1).ProfilesTotal, c.sheet, 1e-9);
    }
    // Lines of one item in two colours, one after the other: one run, all of
    // it in the position's colour.
    WDPosition q;
    OneProfileLine(q, "P1", "RAL", "");
    OneProfileLine(q, "P1", "RAL", "GREY");
    EXPECT_NEAR(ValueClientMaterials(q, DiscountRule{}, {}, messages).profiles, 8 * (10 + 50 * 0.2), 1e-9);
    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
}

// The sheets and the offer take the final price and the value from one
// function: the same item in the same colour is worth the same on a Cost
// sheet and in the client offer, a profile priced per kilogram with its
// colour surcharge included.
TEST_F(ClientReport, AnItemInOneColourIsWorthTheSameOnTheSheetAndInTheOffer) {
    tagITEM& ps = catalog->Item("PS", "10", "M");
    ps.item_price_unit = -5;  // 5 per kg
    ps.item_weight = 1.5;     // kg per metre
    ps.item_price_surf[2] = 2;
    ps.item_price_surf[3] = 3;
    const struct {
        const char* what;
        const char* item;
        const char* positionColour;
        const char* lineColour;
        double value;  // worked by hand
    } cases[] = {
        // 4 m x (5 + 2) x 1.5 kg (the old rule took 5 - 2 per kg: 18).
        {"per kg, the position's colour", "PS", "RAL", "", 42},
        {"per kg, the line in the position's colour", "PS", "RAL", "RAL", 42},
        {"per kg, another group", "PS", "OAK", "OAK", 48},
        {"per kg, no colour", "PS", "", "", 30},
        {"per metre, a colour: 10 + 50 x 200 x 0.001", "P1", "RAL", "", 80},
        {"per metre, no colour", "P1", "", "", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WDPosition q;
        OneProfileLine(q, c.item, c.positionColour, c.lineColour);

        const MaterialValues offer = ValueClientMaterials(q, DiscountRule{}, {}, messages);
        canvas.StartReport(kSheetCost);
        SheetContext sheet{canvas, state.ADOConnection1, state.ADOConnection2, messages};
        const MaterialTotals onSheet = WriteMaterialTable(sheet, kSheetCost, q, 1);
        EXPECT_NEAR(offer.profiles, c.value, 1e-9);
        EXPECT_NEAR(onSheet.ProfilesTotal, c.value, 1e-9);
    }
    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
}

// A position with one item of each material type (a profile, an accessory,
// sheet metal, glass) costs in the offer what its Cost sheet totals, with the
// price addition, waste, charge, transport and execution on top, and with a
// discount by category that falls on the sheet metal. The offer's price
// details list every material: their rows and the waste add up to the
// materials with waste.
TEST_F(ClientReport, TheOfferPricesEveryMaterialTheCostSheetPrices) {
    catalog->Group("40", 3);
    tagITEM& sm = catalog->Item("SM", "40", "M");
    sm.item_price_unit = 7;  // per metre
    sm.item_matchcode = "S";
    const auto line = [](WDPosition& q, const char* item, const char* group, int kind, double length, int quantity,
                         const char* dim = "") {
        MyNewLine* l = q.Materials.Append();
        l->Item = item;
        l->ItemGroup = group;
        l->Kind = kind;
        l->Length = length;
        l->Quantity = quantity;
        l->DimText = dim;
    };
    const struct {
        const char* what;
        int project;
        double addition;  // PP_PR
        int sheetMetalDiscount;  // a discount row of type 2 on the sheet metal's category; 0: no row
    } cases[] = {
        {"with a price addition, no discounts", 21, 10, 0},
        {"with a discount on sheet metal", 22, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(state.ADOConnection1.Exec(
            "INSERT INTO PROJ_PREFERENCES (PG_NR, PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_CHARGE, PP_TRANSP_MP, PP_TRANSP_PR, "
            "PP_COST_EXEC, PP_COST_EXEC_VAL, PP_PR, PP_GEN, PP_c_manufactura, PP_c_montaj, PP_c_op_sup) "
            "VALUES (?, 5, 3, 2, 10, 2, 1, 1, 20, ?, 19, 0, 0, 0)",
            {c.project, c.addition}));
        if (c.sheetMetalDiscount)
            ASSERT_TRUE(state.ADOConnection1.Exec(
                "INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (?, 'S', ?, 2)",
                {c.project, c.sheetMetalDiscount}));
        WDPosition q;
        q.POS_NAME = "D1";
        q.PG_NR = c.project;
        q.POS_PIECES = 2;
        q.POS_SURF = "RAL";
        q.Width = 1000;
        q.Height = 2200;
        line(q, "P1", "10", 0, 1500, 2);
        line(q, "AC", "20", 2, 0, 4);
        line(q, "GL", "29", 2, 0.25, 2, "500x500");
        line(q, "SM", "40", 2, 1000, 1);

        canvas.StartReport(kSheetCost);
        SheetContext sheet{canvas, state.ADOConnection1, state.ADOConnection2, messages};
        sheet.Project = c.project;
        sheet.Options.DefaultCurrency = "EUR";
        WriteDetailSheet(sheet, kSheetCost, q);
        const QStringList sheetLines = Labels();

        canvas.StartReport(5);
        ClientReportContext ctx = Context();
        ctx.Project = c.project;
        ASSERT_TRUE(LoadCostParameters(state.ADOConnection1, c.project, ctx.Costs, messages));
        const ClientReportAmounts a = ReportClient(ctx, q, QImage());
        const ReportTable& block = canvas.Tables.back();
        ASSERT_EQ(block.RowCount, c.sheetMetalDiscount ? 11 : 10);
        const QString b5(5, QLatin1Char(' '));
        EXPECT_TRUE(sheetLines.contains(b5 + GetMessage(124) + " " + block.Text(8, 1)))
            << qPrintable(block.Text(8, 1) + "\n" + sheetLines.join('\n'));
        if (c.sheetMetalDiscount)
            EXPECT_TRUE(sheetLines.contains(b5 + GetMessage(116) + " : " + block.Text(9, 1)))
                << qPrintable(block.Text(9, 1) + "\n" + sheetLines.join('\n'));
        // 1 m of sheet metal at 7, with the addition, in both pieces.
        EXPECT_NEAR(a.SheetMetalValue, 2 * 7 * (1 + 0.01 * c.addition), 1e-9);
        EXPECT_NEAR(a.DiscountAmount, 2 * 7 * 0.01 * c.sheetMetalDiscount, 1e-9);

        canvas.StartReport(5);
        ctx.Options.DetailedPrice = true;
        ClientReportTotals totals;
        totals.Sums = a;
        WriteClientTotals(ctx, totals, LoadDiscountRule(state.ADOConnection1, c.project));
        const ReportTable& details = canvas.Tables.back();
        QStringList rows;
        for (int r = 1; r < details.RowCount; ++r) rows << details.Text(r, 0);
        EXPECT_EQ(rows, (QStringList{GetMessage(282), GetMessage(283), GetMessage(5454), GetMessage(254)}));
        EXPECT_EQ(details.Text(3, 1), FormatPrice(a.SheetMetalValue, PriceFormat{0, "EUR", {}, 0}));
        EXPECT_NEAR(a.ProfilesValue + a.AccessoriesValue + a.SheetMetalValue + a.GlassValue + a.Waste,
                    a.MaterialsWithWaste, 1e-9);
    }
    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
}

// The offer and the cost sheet of a position show one price: in every mode
// of the execution cost, with no discount, a percentage, discounts by
// material type or a fixed amount, with and without a price addition, the
// offer's price per piece and price after discount are the cost sheet's
// Total and "After discount". The price addition falls on the execution as
// on everything else, a discount by material type takes its percentage of the
// price the client pays for the material (with its addition), and the
// offer's amounts add up to its total.
TEST_F(ClientReport, TheOfferShowsTheCostSheetsPriceInEveryModeAndDiscount) {
    catalog->Group("40", 3);
    tagITEM& sm = catalog->Item("SM", "40", "M");
    sm.item_price_unit = 7;  // per metre
    sm.item_matchcode = "S";
    const auto line = [](WDPosition& q, const char* item, const char* group, int kind, double length, int quantity,
                         const char* dim = "") {
        MyNewLine* l = q.Materials.Append();
        l->Item = item;
        l->ItemGroup = group;
        l->Kind = kind;
        l->Length = length;
        l->Quantity = quantity;
        l->DimText = dim;
    };
    enum Discounts { None, Percent, ByMaterialType, Fixed };
    const char* const discountNames[] = {"no discount", "10 %", "by material type", "a fixed amount"};
    int project = 100;
    for (int mode = 1; mode <= 3; ++mode)
        for (Discounts discount : {None, Percent, ByMaterialType, Fixed})
            for (double addition : {0.0, 15.0}) {
                ++project;
                SCOPED_TRACE(QStringLiteral("execution mode %1, %2, price addition %3 %")
                                 .arg(mode)
                                 .arg(discountNames[discount])
                                 .arg(addition)
                                 .toStdString());
                // Labour 30 an hour, mounting 40 an hour; 20 % of the materials in mode 1.
                ASSERT_TRUE(state.ADOConnection1.Exec(
                    "INSERT INTO PROJ_PREFERENCES (PG_NR, PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_CHARGE, PP_TRANSP_MP, "
                    "PP_TRANSP_PR, PP_COST_EXEC, PP_COST_EXEC_VAL, PP_PR, PP_GEN, PP_c_manufactura, PP_c_montaj, "
                    "PP_c_op_sup) VALUES (?, 5, 3, 2, 10, 2, 1, ?, 20, ?, 19, 30, 40, 0)",
                    {project, mode, addition}));
                const auto discountRow = [&](const char* matType, int value, int type) {
                    ASSERT_TRUE(state.ADOConnection1.Exec(
                        "INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (?, ?, ?, ?)",
                        {project, matType, value, type}));
                };
                if (discount == Percent) discountRow("", 10, 10);
                if (discount == Fixed) discountRow("", 50, 11);
                if (discount == ByMaterialType) {
                    discountRow("A.B", 10, 2);  // the profile (A.B.C) and the accessory
                    discountRow("S", 20, 2);    // the sheet metal
                }
                WDPosition q;
                q.POS_NAME = "D1";
                q.PG_NR = project;
                q.POS_PIECES = 2;
                q.POS_SURF = "RAL";
                q.Width = 1000;
                q.Height = 2200;
                q.POS_t_manufactura = 60;
                q.POS_t_montaj = 30;
                line(q, "P1", "10", 0, 1500, 2);
                line(q, "AC", "20", 2, 0, 4);
                line(q, "GL", "29", 2, 0.25, 2, "500x500");
                line(q, "SM", "40", 2, 1000, 1);

                canvas.StartReport(kSheetCost);
                SheetContext sheet{canvas, state.ADOConnection1, state.ADOConnection2, messages};
                sheet.Project = project;
                sheet.Options.DefaultCurrency = "EUR";
                WriteDetailSheet(sheet, kSheetCost, q);
                const QStringList sheetLines = Labels();
                const QString b5(5, QLatin1Char(' '));
                const auto sheetLine = [&](const QString& label) {
                    for (const QString& l : sheetLines)
                        if (l.startsWith(b5 + label)) return l.mid(b5.size() + label.size());
                    return QStringLiteral("(none)");
                };

                canvas.StartReport(5);
                ClientReportContext ctx = Context();
                ctx.Project = project;
                ASSERT_TRUE(LoadCostParameters(state.ADOConnection1, project, ctx.Costs, messages));
                const ClientReportAmounts a = ReportClient(ctx, q, QImage());
                const ReportTable& block = canvas.Tables.back();
                ASSERT_EQ(block.RowCount, discount == None ? 10 : 11);
                EXPECT_EQ(sheetLine(GetMessage(124)).toStdString(), (" " + block.Text(8, 1)).toStdString())
                    << qPrintable(sheetLines.join('\n'));
                if (discount == None)
                    EXPECT_EQ(sheetLine(GetMessage(116)).toStdString(), "(none)");
                else
                    EXPECT_EQ(sheetLine(GetMessage(116)).toStdString(), (" : " + block.Text(9, 1)).toStdString())
                        << qPrintable(sheetLines.join('\n'));
                EXPECT_GT(a.ExecutionCost, 0);
                if (discount == ByMaterialType || discount == Percent) EXPECT_GT(a.DiscountAmount, 0);

                // The offer's price details add up to its total.
                EXPECT_NEAR(a.ProfilesValue + a.AccessoriesValue + a.SheetMetalValue + a.GlassValue + a.Waste,
                            a.MaterialsWithWaste, 1e-9);
                EXPECT_NEAR(a.MaterialsWithWaste + a.Charge + a.Transport + a.ExecutionCost, a.Total, 1e-9);
                if (discount == ByMaterialType)
                    EXPECT_NEAR(a.DiscountAmount,
                                a.ProfilesValue + a.AccessoriesValue + a.SheetMetalValue + a.GlassValue -
                                    (a.ProfilesDiscounted + a.AccessoriesDiscounted + a.SheetMetalDiscounted +
                                     a.GlassDiscounted),
                                1e-9);
                EXPECT_NEAR(a.TotalAfterDiscount, a.Total - a.DiscountAmount, 1e-9);
            }
    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
}

// The execution cost of a piece is one computation for the offer and the
// cost sheet. A position of 2 pieces whose items have operation times: a
// profile with a line without a colour and one in the position's, an
// accessory whose catalog number is written in other letter case, and an
// item with a line that has an amount and one that has none (each counts, the
// one without once per piece); "other operations" time and cost set. In each
// execution mode, with the option "Cost per piece" on and off and with plain
// and detailed operation costs, the offer's price per piece is the cost
// sheet's Total and both take the execution cost worked by hand.
TEST_F(ClientReport, TheOfferAndTheCostSheetTakeOneExecutionCost) {
    tagITEM& gs = catalog->Item("GS", "20", "P");
    gs.item_price_unit = 0.01;
    // Minutes per unit: P1 3 (op. 1) + 1 (op. 3), its 5 of op. 2 counted at
    // the bar ends only; "ac" 2 (op. 1) + 0.5 (op. 4); GS 1.5 (op. 1).
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "INSERT INTO ITEMS (ITEM_NO, ITEM_OP1, ITEM_OP2, ITEM_OP3, ITEM_OP4) VALUES ('P1', 3, 5, 1, 0), "
        "('ac', 2, 0, 0, 0.5), ('GS', 1.5, 0, 0, 0)"));
    // Detailed costs an hour: op. 1 60, op. 3 120, op. 4 30 (1, 2 and 0.5 a minute).
    ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM OpCost"));
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (1, 'Labour', 60), (3, 'Labour', 120), (4, 'Labour', 30)"));

    WDPosition q;
    q.POS_NAME = "E1";
    q.POS_PIECES = 2;
    q.POS_SURF = "RAL";
    q.Width = 1000;
    q.Height = 1500;
    q.POS_t_manufactura = 60;
    q.POS_t_montaj = 30;
    q.POS_t_op_sup = 20;
    // Sorted as the reports sort it: by group, colour, item.
    const auto line = [&q](const char* item, const char* group, const char* colour, int kind, double length,
                           int quantity, const char* dim = "") {
        MyNewLine* l = q.Materials.Append();
        l->Item = item;
        l->ItemGroup = group;
        l->Colour = colour;
        l->Kind = kind;
        l->Length = length;
        l->Quantity = quantity;
        l->DimText = dim;
    };
    line("P1", "10", "", 0, 1500, 2);     // 3 m at 10 + 50 x 0.2 (RAL): 60
    line("P1", "10", "RAL", 0, 1500, 1);  // 1.5 m at 20: 30
    line("AC", "20", "", 2, 0, 4);        // 4 at 5: 20
    line("GS", "20", "", 2, 0, 3, " ");   // a piece per line: 1 per piece; per unit its area, 0: none
    line("GS", "20", "", 2, 800, 2);      // 1.6 m: none per piece; 1.6 per unit
    // GS: 3 x 0 + 2 x 800 = 1600 units (its first line sets the unit) at 0.01: 16.

    const struct {
        const char* what;
        int mode;
        bool costPerPiece;
        bool detailed;
        double execution;  // of one piece, worked by hand
    } cases[] = {
        {"no execution cost", 0, true, false, 0},
        // 20 % of the materials, 126.
        {"a percentage of the materials", 1, true, false, 25.2},
        // 60 x 0.5 + 30 x 40 / 60 + 20 x 1.5.
        {"the position's times", 2, true, false, 80},
        // Records of all pieces: P1 2 x 3 bars = 6, AC 2 x 4 = 8, GS 2 x 1 for
        // its piece + 2 for its line without an amount = 4; (6 x 4 + 8 x 2.5 +
        // 4 x 1.5) / 2 = 25 minutes at 0.5, + 30 x 40 / 60 + 20 x 1.5.
        {"operation times, per piece", 3, true, false, 62.5},
        // GS: 2 for its line without an amount + 2 x 1.6 m = 5.2; 51.8 / 2 = 25.9 minutes.
        {"operation times, per unit", 3, false, false, 62.95},
        // (6 x (3 + 1 x 2) + 8 x (2 + 0.5 x 0.5) + 4 x 1.5) / 2 = 27, + 50.
        {"detailed operation costs, per piece", 3, true, true, 77},
        // (30 + 18 + 5.2 x 1.5) / 2 = 27.9, + 50.
        {"detailed operation costs, per unit", 3, false, true, 77.9},
    };
    int project = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++project;
        q.PG_NR = project;
        // Labour 30 an hour, mounting 40, other operations 90; addition 10 %.
        ASSERT_TRUE(state.ADOConnection1.Exec(
            "INSERT INTO PROJ_PREFERENCES (PG_NR, PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_CHARGE, PP_TRANSP_MP, PP_TRANSP_PR, "
            "PP_COST_EXEC, PP_COST_EXEC_VAL, PP_PR, PP_GEN, PP_c_manufactura, PP_c_montaj, PP_c_op_sup) "
            "VALUES (?, 5, 3, 2, 10, 2, 1, ?, 20, 10, 19, 30, 40, 90)",
            {project, c.mode}));

        canvas.StartReport(kSheetCost);
        SheetContext sheet{canvas, state.ADOConnection1, state.ADOConnection2, messages};
        sheet.Project = project;
        sheet.Options.DefaultCurrency = "EUR";
        sheet.Options.CostPerPiece = c.costPerPiece;
        sheet.Options.DetailedOpCosts = c.detailed;
        WriteDetailSheet(sheet, kSheetCost, q);
        const QStringList sheetLines = Labels();
        const QString b5(5, QLatin1Char(' '));
        const auto sheetLine = [&](const QString& label) {
            for (const QString& l : sheetLines)
                if (l.startsWith(b5 + label)) return l.mid(b5.size() + label.size());
            return QStringLiteral("(none)");
        };

        canvas.StartReport(5);
        ClientReportContext ctx = Context();
        ctx.Project = project;
        ctx.Options.Sheet.CostPerPiece = c.costPerPiece;
        ctx.Options.Sheet.DetailedOpCosts = c.detailed;
        ASSERT_TRUE(LoadCostParameters(state.ADOConnection1, project, ctx.Costs, messages));
        const ClientReportAmounts a = ReportClient(ctx, q, QImage());
        const ReportTable& block = canvas.Tables.back();
        ASSERT_EQ(block.RowCount, 10);

        EXPECT_EQ(sheetLine(GetMessage(124)).toStdString(), (" " + block.Text(8, 1)).toStdString())
            << qPrintable(sheetLines.join('\n'));
        const PriceFormat euro{0, "EUR", {}, 0};
        EXPECT_EQ(sheetLine(GetMessage(287)).toStdString(), (" " + FormatPrice(c.execution, euro)).toStdString())
            << qPrintable(sheetLines.join('\n'));
        // Both pieces, with the price addition.
        EXPECT_NEAR(a.ExecutionCost, 2 * 1.1 * c.execution, 1e-9);
    }
    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
}
