// The Detail and Cost sheets of a position: operation times, the material
// table with its group totals, the cost parameters of a project and the time
// and cost summary, over a small catalog made in the test; and the cost sheet
// of a demo position printed by kesto-calc, worked by hand.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "platform/Database.h"
#include "reports/contents/CanvasText.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/engine/DetailSheet.h"
#include "reports/output/engine/ReportCanvas.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

MyNewLine& AddLine(WDPosition& p, const QString& item, const QString& group, int quantity, double length,
                   int kind = 2, const QString& colour = QString(), const QString& dim = QString()) {
    MyNewLine* l = p.Materials.Append();
    l->Item = item;
    l->ItemGroup = group;
    l->Quantity = quantity;
    l->Length = length;
    l->Kind = kind;
    l->Colour = colour;
    l->DimText = dim;
    l->LeftCut = l->RightCut = 4;
    return *l;
}

class DetailSheetTest : public test::DemoStateFixture {
protected:
    void SetUp() override {
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        catalog = std::make_unique<test::CatalogScope>();
        Group("1", "Profiles", 1);
        Group("2", "Accessories", 2);
        Group("3", "Sheet metal", 3);
        Group("4", "Glass", 4);
        Item("KG", "1", -4, 1.2, "");        // a price per kilogram
        Item("ACC", "2", 2, 0.5, "A.B.C");
        Item("PCS", "2", 0.25, 0, "Z");
        Item("TAPE", "2", 1.5, 0.1, "");
        Item("SHEET", "3", 10, 0, "");
        Item("GL", "4", 20, 10, "");
        catalog->Colour(QStringLiteral("RAL9016"), 1);
        canvas.StartReport(kSheetDetail);
    }
    void TearDown() override {
        catalog.reset();
        DemoStateFixture::TearDown();
    }

    void Group(const char* nr, const char* listing, int matType) {
        catalog->Group(QString::fromLatin1(nr), matType);
        ItemGroupCache[size_t(FindItemGroup(QString::fromLatin1(nr)))].DesigListing = QString::fromLatin1(listing);
    }
    void Item(const char* no, const char* group, double price, double weight, const char* matchCode) {
        tagITEM& it = catalog->Item(QString::fromLatin1(no), QString::fromLatin1(group), QStringLiteral("M"));
        it.item_cod_fabrica = QStringLiteral("N-") + it.item_no;
        it.item_designation = QStringLiteral("D-") + it.item_no;
        it.item_price_unit = price;
        it.item_weight = weight;
        it.item_matchcode = QString::fromLatin1(matchCode);
    }

    SheetContext Context() {
        SheetContext c{canvas, state.ADOConnection1, state.ADOConnection2, messages};
        c.Project = 1;
        c.Options.DefaultCurrency = QStringLiteral("EUR");
        c.Options.SecondCurrency = QStringLiteral("RON");
        c.Options.ExchangeRate = 2;
        return c;
    }

    QStringList Labels() const { return test::CanvasLabels(canvas); }
    QStringList Rows() const { return test::CanvasRows(canvas); }

    std::unique_ptr<test::CatalogScope> catalog;
    CollectedMessages messages;
    ReportCanvas canvas;
};

TEST_F(DetailSheetTest, MaterialTableRowsByUnitClass) {
    auto p = std::make_unique<WDPosition>();
    p->PG_NR = 1;
    p->Width = 1200;
    p->Height = 1500;
    p->POS_PIECES = 2;
    for (int i = 0; i < 3; ++i) AddLine(*p, "KG", "1", 1, 6500, 0);
    AddLine(*p, "ACC", "2", 2, 1000);
    AddLine(*p, "ACC", "2", 1, 1500);
    AddLine(*p, "ACC", "2", 3, 500);
    AddLine(*p, "PCS", "2", 3, 0);
    AddLine(*p, "PCS", "2", 4, 0);
    AddLine(*p, "TAPE", "2", 1, 5000, 5);
    AddLine(*p, "TAPE", "2", 1, 200, 5);
    AddLine(*p, "ACC", "2", 1, 1000, 2, "RAL9016");
    AddLine(*p, "@ACC", "2", 1, 1000, 2, "RAL9016");
    AddLine(*p, "ACC", "2", 1, 500, 2, "RAL9016");
    AddLine(*p, "SHEET", "3", 1, 0);
    AddLine(*p, "GL", "4", 2, 0.3, 2, QString(), "500*600=0.3sm");

    SheetContext ctx = Context();
    const MaterialTotals t = WriteMaterialTable(ctx, kSheetDetail, *p, 2);
    const QString head = QStringLiteral("Code|Old code|Designation|Colour|Qty|Unit|Price EUR|kg");
    const QStringList expected = {
        head,
        // Three bars of 6.5 m at 4 per kg and 1.2 kg per metre: 19.5 x 4 x 1.2.
        "N-KG|KG|D-KG||19.5|m|93.6|23.4",
        head,
        // 0.001 x (2000 + 1500 + 1500) = 5 m at 2, 0.5 kg per metre.
        "N-ACC|ACC|D-ACC||5|m|10|2.5",
        "N-PCS|PCS|D-PCS||7|pcs|1.75|",
        // 5.2 m counted in whole metres: 6 pieces, valued by the 5.2 m.
        "N-TAPE|TAPE|D-TAPE||6|pcs|7.8|",
        // Another colour: a row and a group record of its own; a line of an
        // "@" code splits the item's run, the second row without its name.
        "N-ACC|ACC|D-ACC|RAL9016|1|m|2|0.5",
        "||||0.5|m|1|0.25",
        head,
        "N-SHEET|SHEET|D-SHEET||1|pcs|10|",
        head,
        // Two panes of 0.3 sqm at 20, 10 kg per sqm.
        "N-GL|GL|D-GL||0.6|sqm|12|6",
        "Material group|Colour|kg|Price",
        "Profiles||23.4|93.6 EUR",
        "Accessories||2.5|19.55 EUR",
        "Accessories|RAL9016|0.75|3 EUR",
        "Sheet metal|||10 EUR",
        "Glass||6|12 EUR",
    };
    EXPECT_EQ(Rows().join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    EXPECT_EQ(t.Groups.size(), 5u);
    EXPECT_EQ(t.DiscountType, -1);
    EXPECT_NEAR(t.MaterialPriceTotal, 93.6 + 19.55 + 3 + 10 + 12, 1e-9);
    EXPECT_NEAR(t.DiscountedPriceTotal, t.MaterialPriceTotal, 1e-9);
    EXPECT_NEAR(t.ProfilesTotal, 93.6, 1e-9);
    EXPECT_NEAR(t.AccessoriesTotal, 22.55, 1e-9);  // sheet metal counts in the whole only
    EXPECT_NEAR(t.GlassTotal, 12, 1e-9);
    EXPECT_NEAR(t.WeightTotal, 23.4 + 2.5 + 0.75 + 6, 1e-9);
    const QStringList labels = Labels();
    EXPECT_TRUE(labels.contains(QStringLiteral("Area of one piece = 1.8 sqm x 2 pcs = 3.6 sqm")));

    // The Cost sheet values alike and prints only the summary.
    canvas.StartReport(kSheetCost);
    const MaterialTotals cost = WriteMaterialTable(ctx, kSheetCost, *p, 2);
    EXPECT_NEAR(cost.MaterialPriceTotal, t.MaterialPriceTotal, 1e-9);
    EXPECT_EQ(Rows().size(), 6);
    EXPECT_EQ(Rows().front(), QStringLiteral("Material group|Colour|kg|Price"));
}

TEST_F(DetailSheetTest, PriceColumnsByCurrencyMode) {
    auto p = std::make_unique<WDPosition>();
    AddLine(*p, "PCS", "2", 4, 0);
    const struct {
        int pricesIn;
        const char* head;
        const char* row;
    } cases[] = {
        {0, "Code|Old code|Designation|Colour|Qty|Unit|Price EUR|kg", "N-PCS|PCS|D-PCS||4|pcs|1|"},
        {1, "Code|Old code|Designation|Colour|Qty|Unit|Price RON|kg", "N-PCS|PCS|D-PCS||4|pcs|2|"},
        {2, "Code|Old code|Designation|Colour|Qty|Unit|Price EUR|Price RON|kg", "N-PCS|PCS|D-PCS||4|pcs|1|2|"},
    };
    for (const auto& c : cases) {
        canvas.StartReport(kSheetDetail);
        SheetContext ctx = Context();
        ctx.Options.PricesIn = c.pricesIn;
        WriteMaterialTable(ctx, kSheetDetail, *p, 1);
        const QStringList rows = Rows();
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows[0], QString::fromLatin1(c.head));
        EXPECT_EQ(rows[1], QString::fromLatin1(c.row));
    }
}

TEST(MatchCodeDiscount, CutBackAtTheLastDot) {
    const QList<DiscountRow> rows = {{"A.B", 20}, {"A", 10}, {"X.Y.Z", 5}};
    const struct {
        const char* code;
        int discount;
    } cases[] = {{"A.B.C", 20}, {"A.B", 20}, {"A.Q.C", 10}, {"A", 10}, {"X.Y", 0}, {"X.Y.Z.W", 5}, {"B", 0},
                 {"", 0},       {"a.b", 0}};
    for (const auto& c : cases) EXPECT_EQ(MatchCodeDiscount(rows, QString::fromLatin1(c.code)), c.discount) << c.code;
}

TEST_F(DetailSheetTest, DiscountsByMatchCodeOnTheGroups) {
    ASSERT_TRUE(state.ADOConnection1.Exec(
        QStringLiteral("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (7, 'A.B', 20, 2), (7, 'Z', 10, 2)")));
    Item("D1", "2", 100, 0, "A.B.C");
    Item("D2", "2", 100, 0, "Z.Q");
    auto p = std::make_unique<WDPosition>();
    p->PG_NR = 7;
    AddLine(*p, "D1", "2", 1, 0);
    AddLine(*p, "D2", "2", 1, 0);
    SheetContext ctx = Context();
    const MaterialTotals t = WriteMaterialTable(ctx, kSheetCost, *p, 1);
    EXPECT_EQ(t.DiscountType, 2);
    EXPECT_EQ(t.DiscountPercent, 10);  // the last run's
    ASSERT_EQ(t.Groups.size(), 1u);
    EXPECT_NEAR(t.Groups[0].price, 200, 1e-9);
    EXPECT_NEAR(t.Groups[0].discountedPrice, 170, 1e-9);
    EXPECT_NEAR(t.DiscountedPriceTotal, 170, 1e-9);
    EXPECT_EQ(Rows(), (QStringList{"Material group|Colour|kg|Price|After discount", "Accessories|||200 EUR|170 EUR"}));

    // Another type: the first row's percent, no discount column.
    ASSERT_TRUE(state.ADOConnection1.Exec(
        QStringLiteral("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (8, '', 15, 0)")));
    p->PG_NR = 8;
    canvas.StartReport(kSheetCost);
    const MaterialTotals other = WriteMaterialTable(ctx, kSheetCost, *p, 1);
    EXPECT_EQ(other.DiscountType, 0);
    EXPECT_EQ(other.DiscountPercent, 15);
    EXPECT_NEAR(other.DiscountedPriceTotal, 200, 1e-9);
    EXPECT_EQ(Rows().front(), QStringLiteral("Material group|Colour|kg|Price"));
}

TEST_F(DetailSheetTest, OperationTimesOneRecordPerItem) {
    // Times of two items in the catalog table; TAPE has no row there.
    ASSERT_TRUE(state.ADOConnection2.Exec(QStringLiteral(
        "INSERT INTO ITEMS (ITEM_NO, ITEM_OP1, ITEM_OP2, ITEM_OP3, ITEM_OP10) VALUES ('KG', 1, 2, 3, 10), ('acc', 4, 0, 0, 0)")));
    const struct {
        const char* name;
        bool costPerPiece;
        std::vector<std::tuple<const char*, const char*, int, double, int, const char*>> lines;  // item, group, q, len, kind, dim
        std::vector<std::pair<const char*, float>> records;
    } cases[] = {
        {"bars", true, {{"KG", "1", 2, 1000, 0, ""}, {"KG", "1", 2, 900, 0, ""}, {"KG", "1", 1, 800, 1, ""}}, {{"KG", 15}}},
        {"run per unit", false, {{"ACC", "2", 2, 1500, 2, ""}, {"ACC", "2", 4, 500, 2, ""}}, {{"ACC", 15}}},
        {"run per piece", true, {{"ACC", "2", 2, 1500, 2, ""}, {"ACC", "2", 4, 500, 2, ""}}, {{"ACC", 3}}},
        {"whole metres", true, {{"TAPE", "2", 1, 5000, 5, ""}, {"TAPE", "2", 1, 200, 2, ""}}, {{"TAPE", 18}}},
        {"glass per piece", true, {{"GL", "4", 2, 0.3, 2, "500*600"}}, {{"GL", 6}}},
        {"glass per unit", false, {{"GL", "4", 2, 0.3, 2, "500*600"}}, {{"GL", 0.9f}}},
        {"one blank", true, {{"GL", "4", 2, 0.3, 2, " "}}, {{"GL", 3}}},
        {"pieces", true, {{"PCS", "2", 3, 0, 2, ""}, {"PCS", "2", 4, 0, 2, ""}}, {{"PCS", 21}}},
        // An item the caches lack keeps a record of its own; the next item's
        // times stay with it.
        {"unknown item", true, {{"KG", "1", 1, 1000, 0, ""}, {"NONE", "2", 5, 0, 2, ""}, {"ACC", "2", 1, 0, 2, ""}},
         {{"KG", 3}, {"NONE", 0}, {"ACC", 3}}},
        {"only @ lines", true, {{"@KG", "1", 1, 1000, 0, ""}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_unique<WDPosition>();
        for (const auto& [item, group, q, len, kind, dim] : c.lines)
            AddLine(*p, item, group, q, len, kind, QString(), QString::fromLatin1(dim));
        const std::vector<OperationRecord> records =
            CollectOperationTimes(state.ADOConnection2, messages, *p, 3, c.costPerPiece);
        ASSERT_EQ(records.size(), c.records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].Item, QString::fromLatin1(c.records[i].first));
            EXPECT_FLOAT_EQ(records[i].Quantity, c.records[i].second) << records[i].Item.toStdString();
            if (records[i].Item == QLatin1String("KG"))
                EXPECT_EQ(records[i].Times, (std::vector<float>{1, 2, 3, 0, 0, 0, 0, 0, 0, 10}));
            else if (records[i].Item == QLatin1String("ACC"))
                EXPECT_EQ(records[i].Times.size(), 10u);
            else
                EXPECT_TRUE(records[i].Times.empty());
        }
    }
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(DetailSheetTest, CostParametersClearedAndPerMinute) {
    ASSERT_TRUE(state.ADOConnection1.Exec(QStringLiteral(
        "INSERT INTO PROJ_PREFERENCES (PG_NR, PP_TRANSP_MP, PP_TRANSP_PR, PP_CHARGE, PP_PR, PP_CUT_P, PP_GEN, "
        "PP_c_manufactura, PP_c_montaj, PP_c_op_sup, PP_COST_EXEC, PP_COST_EXEC_VAL) "
        "VALUES (5, 1, 2, 3, 4, 5, 19, 60, 30, 0, 2, 12.5)")));
    CostParameters cp;
    ASSERT_TRUE(LoadCostParameters(state.ADOConnection1, 5, cp, messages));
    EXPECT_DOUBLE_EQ(cp.pp_c_manufactura, 1.0);
    EXPECT_DOUBLE_EQ(cp.pp_c_montaj, 0.5);
    EXPECT_DOUBLE_EQ(cp.pp_c_op_sup, 0.0);
    EXPECT_EQ(cp.pp_cost_exec, 2);
    EXPECT_DOUBLE_EQ(cp.pp_cost_exec_val, 12.5);
    EXPECT_DOUBLE_EQ(cp.PP_TRANSP_PR, 2);
    EXPECT_DOUBLE_EQ(cp.PP_GEN, 19);

    // A project without preferences: zeros, nothing kept of project 5.
    ASSERT_TRUE(LoadCostParameters(state.ADOConnection1, 99, cp, messages));
    EXPECT_EQ(cp.pp_cost_exec, 0);
    EXPECT_DOUBLE_EQ(cp.PP_GEN, 0);
    EXPECT_DOUBLE_EQ(cp.pp_c_manufactura, 0);

    // A value that is no number: message 17 once, the fields before it filled,
    // the others 0 rather than an earlier project's.
    ASSERT_TRUE(LoadCostParameters(state.ADOConnection1, 5, cp, messages));
    ASSERT_TRUE(state.ADOConnection1.Exec(QStringLiteral("UPDATE PROJ_PREFERENCES SET PP_GEN = 'abc' WHERE PG_NR = 5")));
    EXPECT_FALSE(LoadCostParameters(state.ADOConnection1, 5, cp, messages));
    EXPECT_EQ(messages.Texts, QStringList{GetMessage(kMsgCostsNotComputed)});
    EXPECT_DOUBLE_EQ(cp.PP_CUT_P, 5);
    EXPECT_DOUBLE_EQ(cp.PP_GEN, 0);
    EXPECT_DOUBLE_EQ(cp.pp_c_manufactura, 0);
    EXPECT_EQ(cp.pp_cost_exec, 0);
}

// The cost parameters that cannot be read are told as a read that failed,
// in the user's language, and no cost is computed from them.
TEST_F(DetailSheetTest, CostParametersThatCannotBeReadAreTold) {
    ASSERT_TRUE(state.ADOConnection1.Exec(
        QStringLiteral("INSERT INTO PROJ_PREFERENCES (PG_NR, PP_GEN, PP_COST_EXEC) VALUES (5, 19, 2)")));
    test::ExpectEachRefusedReadIsTold(
        state.ADOConnection2, {{"the cost parameters", &state.ADOConnection1, "PROJ_PREFERENCES", [&](MessageSink& told) {
                                    CostParameters cp;
                                    return LoadCostParameters(state.ADOConnection1, 5, cp, told);
                                }}});
}

// The build-up worked by hand: M 1000 of which profiles 600, accessories 300,
// glass 100; waste 10 %, 5 %, 2 %; charge 10 %; no transport; execution 20 %
// of the materials (mode 1); addition 10 %; general 19 %; 2 pieces.
//   wP 60, wA 15, wG 2; B = 1077; C = 107.7; E = 200; S = 1384.7;
//   X = 138.47; T = 1523.17; V = 1.19 x T = 1812.5723.
struct CostCase {
    MaterialTotals m;
    CostParameters cp;
};

CostCase HandWorked() {
    CostCase c;
    c.m.MaterialPriceTotal = c.m.DiscountedPriceTotal = 1000;
    c.m.ProfilesTotal = 600;
    c.m.AccessoriesTotal = 300;
    c.m.GlassTotal = 100;
    c.m.WeightTotal = 12.346;
    c.cp.PP_CUT_P = 10;
    c.cp.PP_CUT_A = 5;
    c.cp.PP_CUT_G = 2;
    c.cp.PP_CHARGE = 10;
    c.cp.pp_cost_exec = 1;
    c.cp.pp_cost_exec_val = 20;
    c.cp.PP_PR = 10;
    c.cp.PP_GEN = 19;
    return c;
}

TEST_F(DetailSheetTest, CostBuildUpByExecutionMode) {
    auto p = std::make_unique<WDPosition>();
    p->POS_PIECES = 2;
    const auto none = [](int) { return 0.0; };
    // The build-up with the execution of `pieces` pieces and these operation
    // records, operation-2 time and operation costs.
    const auto buildUp = [&](const CostCase& c, int32_t pieces, const std::vector<OperationRecord>& ops, bool detailed,
                             double operation2Time, const std::function<double(int)>& operationCost) {
        return ComputeCostBuildUp(c.m, c.cp,
                                  PieceExecutionCost(c.cp, *p, c.m.MaterialPriceTotal, pieces, ops, detailed,
                                                     operation2Time, operationCost));
    };
    {
        const CostCase c = HandWorked();
        const CostBuildUp r = buildUp(c, 2, {}, false, 0, none);
        const std::pair<double, double> values[] = {{r.wP, 60},  {r.wA, 15},      {r.wG, 2},       {r.B, 1077},
                                                    {r.C, 107.7}, {r.E, 200},     {r.S, 1384.7},   {r.X, 138.47},
                                                    {r.T, 1523.17}, {r.V, 1812.5723}, {r.R1, 0},   {r.Tm, 0}};
        for (const auto& [got, want] : values) EXPECT_NEAR(got, want, 1e-9);
    }
    {
        // Mode 2: the position's times at the hourly costs 60, 40, 0.
        CostCase c = HandWorked();
        c.cp.pp_cost_exec = 2;
        c.cp.pp_c_manufactura = 60.0 / 60;
        c.cp.pp_c_montaj = 40.0 / 60;
        p->POS_t_manufactura = 90;
        p->POS_t_montaj = 30;
        const CostBuildUp r = buildUp(c, 2, {}, false, 0, none);
        EXPECT_NEAR(r.E, 110, 1e-9);
        EXPECT_NEAR(r.Tm, 90, 1e-9);
        p->POS_t_manufactura = p->POS_t_montaj = 0;
    }
    {
        // Mode 3: 15 x (1 + 2) minutes over 3 pieces, operation 2 left to the
        // bar ends (4 minutes): 19 minutes at 1 per minute.
        CostCase c = HandWorked();
        c.cp.pp_cost_exec = 3;
        c.cp.pp_c_manufactura = 1;
        const std::vector<OperationRecord> ops = {{"A", {1, 5, 2, 0, 0, 0, 0, 0, 0, 0}, 15}, {"B", {}, 4}};
        const CostBuildUp plain = buildUp(c, 3, ops, false, 4, none);
        EXPECT_NEAR(plain.Tm, 19, 1e-9);
        EXPECT_NEAR(plain.E, 19, 1e-9);
        // Detailed: operation k costs k x 0.1 a minute: 15 x (0.1 + 0.6) / 3 + 4 x 0.2.
        const CostBuildUp detailed = buildUp(c, 3, ops, true, 4, [](int k) { return k * 0.1; });
        EXPECT_NEAR(detailed.Tm, 19, 1e-9);
        EXPECT_NEAR(detailed.E, 4.3, 1e-9);
        // No records: the operation-2 time alone.
        EXPECT_NEAR(buildUp(c, 3, {}, false, 4, none).Tm, 4, 1e-9);
    }
    {
        CostCase c = HandWorked();
        c.cp.pp_cost_exec = 0;
        EXPECT_EQ(buildUp(c, 2, {}, false, 0, none).E, 0);
        // Discounts: type 2 takes the groups' discounts off the price the client
        // pays for them, with the price addition of 10 %; another type its percent.
        c.m.DiscountType = 2;
        c.m.DiscountedPriceTotal = 900;
        CostBuildUp r = buildUp(c, 2, {}, false, 0, none);
        EXPECT_NEAR(r.T, r.TBeforeDiscount - 110, 1e-9);
        c.m.DiscountType = 0;
        c.m.DiscountPercent = 10;
        r = buildUp(c, 2, {}, false, 0, none);
        EXPECT_NEAR(r.T, r.TBeforeDiscount * 0.9, 1e-9);
    }
}

TEST_F(DetailSheetTest, SummaryRowsOfTheHandWorkedPosition) {
    ASSERT_TRUE(state.ADOConnection1.Exec(QStringLiteral(
        "INSERT INTO PROJ_PREFERENCES (PG_NR, PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_CHARGE, PP_TRANSP_MP, PP_TRANSP_PR, "
        "PP_COST_EXEC, PP_COST_EXEC_VAL, PP_PR, PP_GEN, PP_c_manufactura, PP_c_montaj, PP_c_op_sup) "
        "VALUES (9, 10, 5, 2, 10, 0, 0, 1, 20, 10, 19, 0, 0, 0)")));
    auto p = std::make_unique<WDPosition>();
    p->POS_PIECES = 2;
    p->POS_t_op_sup = 45;
    SheetContext ctx = Context();
    ctx.Project = 9;
    const CostCase c = HandWorked();
    WriteTimeAndCostSummary(ctx, *p, 2, c.m);
    const QStringList expected = {
        "Working times",
        "      Manufacturing 0h 0min",
        "      Mounting 0h 0min",
        "      Supplementary operations 0h 45min",
        "Costs",
        "     Totals 12.35 kg",
        "     Price : 1000 EUR",
        "     Waste : ",
        "          Profiles : 60 EUR",
        "          Accessories : 15 EUR",
        "          Glass : 2 EUR",
        "     Charge : 107.7 EUR",
        "     Transport of materials : 0 EUR",
        "     Transport of products : 0 EUR",
        "     Execution : 200 EUR",
        "----------------------------------",
        "     Subtotal : 1384.7 EUR",
        "     Price addition : 138.47 EUR",
        "     Total : 1523.17 EUR",
        "     General percentage 19% = 289.4 EUR",
        "     Total with the general percentage : 1812.57 EUR",
        "Amounts of the position",
        "     Without the general percentage:  1523.17 x 2 = 3046.34 EUR",
        "     With the general percentage:  1812.57 x 2 = 3625.14 EUR",
    };
    EXPECT_EQ(Labels().join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));

    // With a discount row the total after it follows the total.
    canvas.StartReport(kSheetCost);
    CostCase d = HandWorked();
    d.m.DiscountType = 2;
    WriteTimeAndCostSummary(ctx, *p, 2, d.m);
    const QStringList labels = Labels();
    const qsizetype total = labels.indexOf(QStringLiteral("     Total : 1523.17 EUR"));
    ASSERT_GE(total, 0);
    EXPECT_EQ(labels.at(total + 1), QStringLiteral("     After discount : 1523.17 EUR"));

    // Preferences that cannot be read: message 17, no rows.
    ASSERT_TRUE(state.ADOConnection1.Exec(QStringLiteral("UPDATE PROJ_PREFERENCES SET PP_CHARGE = 'x' WHERE PG_NR = 9")));
    canvas.StartReport(kSheetCost);
    WriteTimeAndCostSummary(ctx, *p, 2, c.m);
    EXPECT_TRUE(Labels().isEmpty());
    EXPECT_EQ(messages.Texts, QStringList{GetMessage(kMsgCostsNotComputed)});
}

// The catalog reads the cost sheets make for each position (the items'
// operation times, the operations' costs) that fail, at once or part-way,
// are told as reads that failed, once, in the user's language, and stop the
// sheet before its cost rows: no cost is written without what could not be
// read.
TEST_F(DetailSheetTest, CatalogReadsThatFailAreToldOnceARun) {
    ASSERT_TRUE(state.ADOConnection1.Exec(QStringLiteral(
        "INSERT INTO PROJ_PREFERENCES (PG_NR, PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_CHARGE, PP_TRANSP_MP, PP_TRANSP_PR, "
        "PP_COST_EXEC, PP_COST_EXEC_VAL, PP_PR, PP_GEN, PP_c_manufactura, PP_c_montaj, PP_c_op_sup) "
        "VALUES (9, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 60, 0, 0)")));
    Database& settings = state.ADOConnection2;
    ASSERT_TRUE(settings.Exec("INSERT OR REPLACE INTO ITEMS (ITEM_NO, ITEM_GROUP, ITEM_OP1, ITEM_OP3) VALUES "
                              "('ACC', '2', 1.5, 2), ('PCS', '2', 0.5, 1)"));
    ASSERT_TRUE(settings.Exec("INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (1, 'a', 30), (3, 'b', 60)"));
    auto p = std::make_unique<WDPosition>();
    p->POS_PIECES = 2;
    AddLine(*p, "ACC", "2", 4, 0);
    AddLine(*p, "PCS", "2", 2, 0);
    struct Case {
        const char* what;
        QString partWay;  // the table failing part-way; empty: the catalog held
        QString failsAt;
        QStringList told;  // the tables told, once each
    };
    const std::vector<Case> cases{
        {"held", QString(), QString(), {"ITEMS"}},
        {"an operation's cost", "OpCost", "IdOp = 3", {"OpCost"}},
        {"an item's times", "ITEMS", "ITEM_NO = 'PCS'", {"ITEMS"}},
    };
    Database holder("catalog holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    test::InEachLanguage(settings, [&](int lang) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " in language " << lang);
            messages.Texts.clear();
            SheetContext ctx = Context();
            ctx.Project = 9;
            ctx.Options.DetailedOpCosts = true;
            int stopped = 0;
            const QString reason =
                test::RunRefused(settings, holder, !c.partWay.isEmpty(), c.partWay, c.failsAt, [&] {
                    canvas.StartReport(kSheetCost);
                    try {
                        WriteTimeAndCostSummary(ctx, *p, 2, HandWorked().m);
                    } catch (const RunStopped&) {
                        ++stopped;
                    }
                });
            EXPECT_EQ(stopped, 1);
            EXPECT_EQ(messages.Texts.size(), c.told.size()) << qPrintable(messages.Texts.join('|'));
            if (messages.Texts.size() != c.told.size()) continue;
            for (int i = 0; i < c.told.size(); ++i)
                test::ExpectToldOnceAsNotRead({messages.Texts[i]}, kMsgTableNotRead, c.told[i], reason);
            // No cost is written without what could not be read.
            EXPECT_TRUE(Labels().isEmpty()) << qPrintable(Labels().join('|'));
        }
    });
}

TEST_F(DetailSheetTest, NoPiecesCountAsOneWithAMessage) {
    auto p = std::make_unique<WDPosition>();
    p->POS_NAME = QStringLiteral("W0");
    p->POS_PIECES = 0;
    p->PG_NR = 1;
    AddLine(*p, "PCS", "2", 4, 0);
    SheetContext ctx = Context();
    ctx.Options.DetailedOpCosts = false;
    ReportPosition(ctx, kSheetCost, *p, QImage());
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts.front().endsWith(QStringLiteral(" W0")));
    const QStringList labels = Labels();
    EXPECT_TRUE(labels.filter(QStringLiteral("Without the general percentage:")).front().contains(QStringLiteral(" x 1 = ")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Area of one piece = 1 sqm x 1 pcs = 1 sqm")));
}

// --- the cost sheet of demo position F1, printed by kesto-calc ---

TEST(DemoCostSheet, TotalsOfF1WorkedByHand) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    test::ProgramFolder folder;
    folder.MakeProjectsDb("db1.mdb", true);
    folder.MakeSettingsDb("db2.mdb", true);
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    const QString pdf = folder.File("cost.pdf");
    QProcess calc;
    calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"),
               {"--sheet", "--kind", "2", folder.File("db1.mdb"), "Demo", "F1", pdf});
    ASSERT_TRUE(calc.waitForFinished(120000));
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    QProcess text;
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(120000));
    QStringList lines;
    for (const QString& l : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty()) lines << l.simplified();

    // F1, 800 x 1000, one piece, its materials at the demo catalog's prices
    // (colour price group 1 for RAL9016 and RAL7016):
    const double beads = 3.12 * (1.2 + 0.5 * 60 * 0.001);  // K50-401: 2 x 700 + 2 x 860 mm
    const double frame = 3.4 * (6.4 + 1.9 * 210 * 0.001);  // K50-101: 2 x 700 + 2 x 1000 mm
    const double joints = 4 * 0.42, silicone = 2 * 5.2;    // P50.S, SIL-300
    const double glass = 0.710 * 0.910 * 24;               // GL4-16-4, one pane
    const double gaskets = 6.24 * 0.65;                    // G-EPDM-4: 2 x (2 x 680 + 2 x 880) mm
    const double M = beads + frame + joints + silicone + glass + gaskets;
    // Project 1: waste 5 / 3 / 2 %, no charge, transports 2 % and 3 %,
    // execution 10 % of the materials, addition 15 %, general 24 %.
    const double B = M + (beads + frame) * 0.05 + (joints + silicone + gaskets) * 0.03 + glass * 0.02;
    const double E = M * 0.10;
    const double S = B + B * 0.02 + B * 0.03 + E;
    const double T = S * 1.15;
    const double V = T * 1.24;
    const auto money = [](double v) { return ShortestDecimalText(RoundTo2(v)) + QStringLiteral(" EUR"); };
    const QStringList expected = {
        "Price : " + money(M),
        "Execution : " + money(E),
        "Subtotal : " + money(S),
        "Total : " + money(T),
        "General percentage 24% = " + money(T * 0.24),
        "Total with the general percentage : " + money(V),
        "Without the general percentage: " + ShortestDecimalText(RoundTo2(T)) + " x 1 = " + money(T),
        "With the general percentage: " + ShortestDecimalText(RoundTo2(V)) + " x 1 = " + money(V),
    };
    EXPECT_EQ(money(T), QStringLiteral("80.08 EUR"));
    EXPECT_EQ(money(V), QStringLiteral("99.3 EUR"));
    for (const QString& l : expected) EXPECT_TRUE(lines.contains(l)) << l.toStdString() << "\n" << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("Position: F1")));  // the Cost sheet has no position lines
}


// kesto-calc's cost sheet and project report over a catalog that could not be
// loaded whole (ITEMS without a column the catalog reads), or with a read the
// prices need that fails (the project's discounts): the message (the sheet
// not finished and why), status 1 and no file; never a sheet or a report of totals that leave it out.
TEST(DemoCostSheet, AReadThePricesNeedThatFailsWritesNoFileAndEndsWithOne) {
    struct Case {
        const char* what;
        const char* db;   // the database changed
        const char* sql;  // how
        QStringList args;  // before the databases' arguments
        QString told;      // in what standard error tells
    };
    const std::vector<Case> cases{
        {"sheet, items not loaded", "db2.mdb", "ALTER TABLE ITEMS DROP COLUMN ITEM_OP2", {"--sheet", "--kind", "2"},
         "Error while loading the items into memory!"},
        {"report, items not loaded", "db2.mdb", "ALTER TABLE ITEMS DROP COLUMN ITEM_OP2", {"--report"},
         "Error while loading the items into memory!"},
        {"sheet, discounts not read", "db1.mdb",
         "ALTER TABLE Discounts RENAME TO Discounts_whole; INSERT INTO Discounts_whole (PG_nr, MatType, Discount, "
         "Type) VALUES (1, '', 0, 1); CREATE VIEW Discounts AS SELECT * FROM Discounts_whole WHERE "
         "abs(-9223372036854775808) >= 0",
         {"--sheet", "--kind", "2"},
         "The cost sheet was not finished: the table Discounts could not be read: integer overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ProgramFolder folder;
        folder.MakeProjectsDb("db1.mdb", true);
        folder.MakeSettingsDb("db2.mdb", true);
        ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
        {
            Database db("changed");
            ASSERT_TRUE(db.Open(folder.File(c.db)));
            for (const QString& statement : QString::fromLatin1(c.sql).split(QStringLiteral("; ")))
                ASSERT_TRUE(db.Exec(statement)) << qPrintable(db.LastError());
        }
        const QString pdf = folder.File("out.pdf");
        QStringList args = c.args;
        args << folder.File("db1.mdb") << "Demo";
        if (c.args.first() == QLatin1String("--sheet")) args << "F1";
        args << pdf;
        QProcess calc;
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), args);
        ASSERT_TRUE(calc.waitForFinished(120000));
        const QString err = QString::fromUtf8(calc.readAllStandardError());
        EXPECT_EQ(calc.exitCode(), 1) << qPrintable(err);
        EXPECT_EQ(err.count(c.told), 1) << qPrintable(err);
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

}  // namespace
