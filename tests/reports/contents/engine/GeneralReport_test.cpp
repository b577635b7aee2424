// The general report run over the demo project: calculation of each chosen
// position, the merged material list (pieces, levels), the total lines, the
// List of Parts pages, special and failing positions.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "calc/MaterialOrder.h"
#include "calc/PositionCalculation.h"
#include "reports/contents/engine/ClientReport.h"
#include "reports/contents/engine/CostParameters.h"
#include "reports/contents/engine/DetailSheet.h"
#include "reports/contents/engine/GeneralReport.h"
#include "reports/contents/engine/PriceFormat.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/contents/CanvasText.h"
#include "reports/output/engine/ReportCanvas.h"
#include "reports/contents/engine/PositionReport.h"
#include "reports/contents/engine/ReportDriver.h"
#include "designer/engine/PositionChecks.h"
#include "support/DemoDatabases.h"
#include "support/RefusedReads.h"

namespace kesto {
namespace {

class GeneralReport : public test::DemoDatabasesTest {
protected:
    void SetUp() override {
        prevApp = SetApp(nullptr);
        OpenDemoDatabases(true);
        LoadDemoCatalog();
        LoadDemoMessages(0);
        calc = DemoCalc();
        report = std::make_unique<ProjectReportContext>(ProjectReportContext{canvas, projects, settings, messages});
        report->Project = 1;
        for (ConfigBox& b : report->Config.r) b.Checked = false;
        canvas.StartReport(4);
        QSqlQuery q = projects.Query(
            "SELECT POS_NR, POS_NAME, POS_TYPE FROM POSITIONS WHERE PG_NR = 1 AND Parent = -1 ORDER BY POS_NAME");
        while (q.next()) rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
        ASSERT_GE(rows.size(), 3);
    }
    void TearDown() override {
        DemoDatabasesTest::TearDown();
        SetApp(prevApp);
    }

    GeneralReportTotals Run(const QList<ReportedPosition>& chosen, bool partsLists = false) {
        GeneralReportRun run{*report, calc};
        run.PartsLists = partsLists;
        run.InteriorDimensions = partsLists;
        return RunGeneralReport(run, chosen);
    }
    QStringList Labels() const { return test::CanvasLabels(canvas); }
    // Item, colour and length of a line with its pieces, summed.
    using Sums = QMap<QString, long long>;
    static void Add(Sums& sums, const MyNewLines& list, int factor) {
        for (int i = 0; i < list.Count; ++i) {
            const MyNewLine& l = list.Line.Get(i);
            sums[l.Item + '|' + l.Colour + '|' + QString::number(l.Length, 'f', 3)] += (long long)l.Quantity * factor;
        }
    }

    CalcContext calc;
    ReportCanvas canvas;
    std::unique_ptr<ProjectReportContext> report;
    QList<ReportedPosition> rows;
    AppState* prevApp = nullptr;
};

TEST_F(GeneralReport, MergedListHoldsEveryPositionsLinesTimesItsPieces) {
    // Three positions, one of them with 3 pieces.
    const QList<ReportedPosition> three = rows.mid(0, 3);
    ASSERT_TRUE(projects.Exec("UPDATE POSITIONS SET POS_PIECES = 3 WHERE POS_NR = ?", {three[1].PosNr}));
    Sums expected;
    double area = 0, glass = 0;
    for (const ReportedPosition& r : three) {
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(r.PosNr, QString(), r.Name, projects));
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        Calculate(*p, calc);
        ASSERT_GT(p->Materials.Count, 0);
        Add(expected, p->Materials, p->POS_PIECES);
        area += p->POS_PIECES * double(p->Width) * double(p->Height);
        glass += p->POS_PIECES * p->GlassArea;
    }
    ASSERT_GT(glass, 0);

    const GeneralReportTotals totals = Run(three);
    Sums merged;
    Add(merged, *totals.Merged, 1);
    EXPECT_EQ(merged, expected);
    for (int i = 0; i < totals.Merged->Count; ++i) EXPECT_EQ(totals.Merged->Line.Get(i).Level, 0);
    EXPECT_DOUBLE_EQ(totals.Area, area);
    EXPECT_DOUBLE_EQ(totals.Glass, glass);
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_TRUE(messages.Texts.isEmpty());

    // The total lines close the report: area and glass (empty lines place no label).
    const QStringList labels = Labels();
    ASSERT_GE(labels.size(), 2);
    EXPECT_EQ(labels.mid(labels.size() - 2),
              (QStringList{GetMessage(107) + GetMessage(165) + ' ' + ReportNumber(RoundTo2(area * 1e-6)) +
                                       ' ' + GetMessage(108),
                           GetMessage(110) + GetMessage(165) + ' ' + ReportNumber(RoundTo2(glass)) + ' ' +
                               GetMessage(108)}));
}

TEST_F(GeneralReport, ChosenSectionsRunOnTheSortedList) {
    report->Config.r[4].Checked = true;  // Necessary materials not optimised
    GeneralReportRun run{*report, calc};
    run.SectionCount = 1;
    const GeneralReportTotals totals = RunGeneralReport(run, rows);
    ASSERT_GT(totals.Merged->Count, 1);
    for (int i = 1; i < totals.Merged->Count; ++i)
        EXPECT_LE(CompareMaterialLines(totals.Merged->Line.Get(i - 1), totals.Merged->Line.Get(i)), 0) << i;
    EXPECT_FALSE(canvas.Tables.empty()) << "the section laid out its tables";
}

TEST_F(GeneralReport, PartsListsSpecialAndFailingPositions) {
    // A special position, one with no pieces; then a position that cannot be loaded.
    ASSERT_TRUE(projects.Exec("UPDATE POSITIONS SET POS_PIECES = 0 WHERE POS_NR = ?", {rows[0].PosNr}));
    QList<ReportedPosition> chosen{rows[0], {rows[1].PosNr, rows[1].Name, 3}};
    int done = 0;
    GeneralReportRun run{*report, calc};
    run.PartsLists = true;
    run.PositionDone = [&] { ++done; };
    const GeneralReportTotals totals = RunGeneralReport(run, chosen);

    // The position without pieces counts once, and the user hears of it.
    auto p = std::make_unique<WDPosition>();
    ASSERT_TRUE(p->Load(rows[0].PosNr, QString(), rows[0].Name, projects));
    EXPECT_DOUBLE_EQ(totals.Area, double(p->Width) * double(p->Height));
    EXPECT_TRUE(messages.Texts.join('\n').contains(rows[0].Name)) << messages.Texts.join('\n').toStdString();
    // The special one adds nothing.
    EXPECT_EQ(done, 2);
    // Each List of Parts has its page: the first sheet, an empty page (the special position), then the totals.
    EXPECT_GE(canvas.PageCount(), 3);

    // A position that cannot be loaded stops the report there, told once:
    // the report would leave it out.
    canvas.StartReport(4);
    messages.Texts.clear();
    done = 0;
    chosen.append({99999, "nothing", 1});
    EXPECT_THROW(RunGeneralReport(run, chosen), RunStopped);
    EXPECT_EQ(done, 2);
    ASSERT_FALSE(messages.Texts.isEmpty());
    const QString told = messages.Texts.back();
    EXPECT_TRUE(told.startsWith(GetMessage(kMsgReportNotFinished).section("%1", 0, 0))) << qPrintable(told);
    EXPECT_TRUE(told.contains("99999")) << qPrintable(told);
    EXPECT_FALSE(messages.Texts.contains(GetMessage(7) + " 1 !")) << messages.Texts.join('\n').toStdString();
    EXPECT_TRUE(Labels().filter(GetMessage(110) + GetMessage(165)).isEmpty()) << "no total";
}

TEST_F(GeneralReport, ClientOfferOverTheDemoProject) {
    // Simple mode: three blocks a page; the totals follow on the page of the fourth block.
    ClientReportContext ctx{canvas, projects, settings, messages, calc};
    ctx.Project = 1;
    ctx.Options.SimpleMode = true;
    ctx.Options.Sheet.DefaultCurrency = "EUR";
    ctx.Costs.PP_GEN = 19;
    const QList<ReportedPosition> four = rows.mid(0, 4);
    ASSERT_EQ(four.size(), 4);
    const ClientReportTotals totals = RunClientReport(ctx, four);
    EXPECT_GT(totals.Sums.Total, 0);
    EXPECT_GT(totals.Area, 0);
    EXPECT_EQ(canvas.Tables.size(), 4u);
    EXPECT_EQ(canvas.PageCount(), 2);
    const QString last = canvas.Labels.back().Caption;
    EXPECT_TRUE(last.startsWith(GetMessage(125))) << last.toStdString();
    EXPECT_TRUE(dialogs.Log().empty());
}

// Demo window F1 (one piece; its frame lines carry RAL9016#RAL7016, its beads
// RAL9016, both colours of price group 1) offered in its project: in one
// colour at the price of its Cost sheet; in two colours every material in the
// position's colour, at surcharge column 3 (neither is WOOD.EFFECT), so not at
// the price of white, while the Cost sheet keeps each line's own colour.
TEST_F(GeneralReport, TheOfferOfADemoWindowInTwoColoursTakesSurchargeColumnThree) {
    const auto f1 = std::find_if(rows.cbegin(), rows.cend(), [](const ReportedPosition& r) { return r.Name == "F1"; });
    ASSERT_NE(f1, rows.cend());
    const auto money = [](double v) { return FormatPrice(v, PriceFormat{0, "EUR", {}, 0}).toStdString(); };
    // One piece at the demo catalog's prices with the surcharges `frame` of
    // K50-101 (3.4 m, 6.4 + surcharge x 210 x 0.001) and `bead` of K50-401
    // (3.12 m, 1.2 + surcharge x 60 x 0.001); project 1: waste 5 / 3 / 2 %,
    // transports 2 % and 3 %, execution 10 % of the materials, addition 15 %.
    const auto piece = [](double frame, double bead) {
        const double profiles = 3.4 * (6.4 + frame * 0.21) + 3.12 * (1.2 + bead * 0.06);
        const double accessories = 4 * 0.42 + 2 * 5.2 + 6.24 * 0.65;  // P50.S, SIL-300, G-EPDM-4
        const double glass = 0.710 * 0.910 * 24;                      // GL4-16-4
        const double m = profiles + accessories + glass;
        const double b = m + profiles * 0.05 + accessories * 0.03 + glass * 0.02;
        return (b * 1.05 + m * 0.10) * 1.15;
    };
    const double white = piece(1.9, 0.5), column3 = piece(3.4, 0.9);
    EXPECT_EQ(money(white), "80.08 EUR");
    EXPECT_EQ(money(column3), "81.66 EUR");  // 81.66498
    const struct {
        const char* surf;
        double offer;  // price of one piece
        double sheet;  // the Cost sheet's Total
    } cases[] = {
        {"RAL9016", white, white},
        {"RAL9016#RAL7016", column3, white},
        {"RAL9016#WOOD-OAK", column3, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surf);
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(f1->PosNr, QString(), f1->Name, projects));
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        Calculate(*p, calc);
        SortMaterialLines(p->Materials);
        p->POS_SURF = c.surf;

        canvas.StartReport(5);
        ClientReportContext ctx{canvas, projects, settings, messages, calc};
        ctx.Project = 1;
        ctx.Options.Sheet.DefaultCurrency = "EUR";
        ASSERT_TRUE(LoadCostParameters(projects, 1, ctx.Costs, messages));
        ReportClient(ctx, *p, QImage());
        const ReportTable& block = canvas.Tables.back();
        ASSERT_EQ(block.Text(8, 0), GetMessage(133));
        EXPECT_EQ(block.Text(8, 1).toStdString(), money(c.offer));

        canvas.StartReport(kSheetCost);
        SheetContext sheet{canvas, projects, settings, messages};
        sheet.Project = 1;
        sheet.Options.DefaultCurrency = "EUR";
        WriteDetailSheet(sheet, kSheetCost, *p);
        const QStringList sheetLines = Labels();
        const std::string total = "     " + GetMessage(124).toStdString() + " " + money(c.sheet);
        EXPECT_TRUE(sheetLines.contains(QString::fromStdString(total)))
            << total << "\n" << sheetLines.join('\n').toStdString();
    }
    EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('|').toStdString();
    EXPECT_TRUE(dialogs.Log().empty());
}

TEST_F(GeneralReport, ExplicitDiscountsApplyToTheItemsOfTheirMaterialType) {
    // The demo's second project gives explicit discounts per material type:
    // 10 % on profiles (1) and 15 % on fittings (2.1). Priced over the demo
    // positions, an item loses the discount of the deepest type its match code
    // lies in (the code itself or a "."-level above it); every other item
    // keeps its value.
    QList<QPair<QString, int>> discounts;
    const DiscountRule rule = LoadDiscountRule(projects, 2, &discounts);
    ASSERT_EQ(rule.type, 2);
    ASSERT_EQ(discounts.size(), 2);
    const auto discountOf = [&](const QString& match) {
        int discount = 0;
        qsizetype depth = -1;
        for (const auto& [code, d] : discounts)
            if ((match == code || match.startsWith(code + '.')) && code.size() > depth) {
                discount = d;
                depth = code.size();
            }
        return discount;
    };

    QMap<QString, int> seen;  // item -> its discount, for the items the offer prices
    auto p = std::make_unique<WDPosition>();
    auto one = std::make_unique<WDPosition>();
    for (const ReportedPosition& r : rows) {
        if (r.Type == 3) continue;
        ASSERT_TRUE(p->Load(r.PosNr, QString(), r.Name, projects));
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        Calculate(*p, calc);
        QMap<QString, QList<int>> linesOf;
        for (int i = 0; i < p->Materials.Count; ++i) {
            const QString code = p->Materials.Line.Get(i).Item.toUpper();
            if (!code.startsWith('@')) linesOf[code] << i;
        }
        for (auto it = linesOf.cbegin(); it != linesOf.cend(); ++it) {
            const int k = FindItem(ItemKey(it.key()));
            ASSERT_GE(k, 0) << it.key().toStdString();
            const tagITEM& item = ItemCache[size_t(k)];
            one->POS_SURF = p->POS_SURF;
            one->Materials.Clear();
            for (int i : it.value()) *one->Materials.Append() = p->Materials.Line.Get(i);
            const MaterialValues v = ValueClientMaterials(*one, rule, discounts, messages);
            const double value = v.profiles + v.accessories + v.sheetMetal + v.glass;
            const double after =
                v.profilesDiscounted + v.accessoriesDiscounted + v.sheetMetalDiscounted + v.glassDiscounted;
            if (value == 0) continue;  // unpriced items
            const int d = discountOf(item.item_matchcode);
            EXPECT_NEAR(after, value * (1 - 0.01 * d), 1e-9)
                << item.item_no.toStdString() << " " << item.item_matchcode.toStdString();
            seen[item.item_no] = d;
        }
    }
    // Frame profiles, beads and a handle get theirs; connectors, gaskets and glass none.
    EXPECT_EQ(seen.value("K50-101", -1), 10);
    EXPECT_EQ(seen.value("K50-401", -1), 10);
    EXPECT_EQ(seen.value("H-100", -1), 15);
    EXPECT_EQ(seen.value("C50-01", -1), 0);
    EXPECT_EQ(seen.value("G-EPDM-4", -1), 0);
    EXPECT_EQ(seen.value("GL4-16-4", -1), 0);

    // The whole offer with those discounts: the same total, the discount is
    // what the discounted items lost, and glass keeps its value.
    // The offer reads each project's own costs: project 2's as project 1's.
    ASSERT_TRUE(projects.Exec("CREATE TEMP TABLE costs_of_1 AS SELECT * FROM PROJ_PREFERENCES WHERE PG_NR = 1"));
    ASSERT_TRUE(projects.Exec("UPDATE costs_of_1 SET PG_NR = 2"));
    ASSERT_TRUE(projects.Exec("DELETE FROM PROJ_PREFERENCES WHERE PG_NR = 2"));
    ASSERT_TRUE(projects.Exec("INSERT INTO PROJ_PREFERENCES SELECT * FROM costs_of_1"));
    ClientReportContext plainCtx{canvas, projects, settings, messages, calc};
    plainCtx.Project = 1;  // no discount rows
    const ClientReportAmounts plain = RunClientReport(plainCtx, rows).Sums;
    ClientReportContext ctx{canvas, projects, settings, messages, calc};
    ctx.Project = 2;
    const ClientReportAmounts s = RunClientReport(ctx, rows).Sums;
    EXPECT_NEAR(s.Total, plain.Total, 1e-6);
    EXPECT_NEAR(plain.DiscountAmount, 0, 1e-9);
    EXPECT_NEAR(s.ProfilesDiscounted, 0.9 * s.ProfilesValue, 1e-6);  // every demo profile is of type 1
    EXPECT_LT(s.AccessoriesDiscounted, s.AccessoriesValue);
    EXPECT_GT(s.AccessoriesDiscounted, 0.85 * s.AccessoriesValue);  // not every accessory is a fitting
    EXPECT_NEAR(s.GlassDiscounted, s.GlassValue, 1e-9);
    EXPECT_GT(s.DiscountAmount, 0);
    EXPECT_NEAR(s.DiscountAmount,
                s.ProfilesValue + s.AccessoriesValue + s.SheetMetalValue + s.GlassValue -
                    (s.ProfilesDiscounted + s.AccessoriesDiscounted + s.SheetMetalDiscounted + s.GlassDiscounted),
                1e-6);
    EXPECT_NEAR(s.TotalAfterDiscount, s.Total - s.DiscountAmount, 1e-6);
}

// The whole offer over positions with sheet metal, with a discount by
// material type on it and the price details shown: the "Sheet metal" row
// shows what the positions' sheet metal is worth, summed over them, before and
// after the discount; every material row is the sum of its positions, and the
// rows with the waste make the materials total.
TEST_F(GeneralReport, TheOffersPriceDetailsSumTheSheetMetalOfThePositions) {
    // An outer sill (S-200, sheet metal of match code 3) along the width of
    // the first two positions.
    int sills = 0;
    for (const ReportedPosition& r : rows) {
        if (r.Type == 3 || sills == 2) continue;
        ASSERT_TRUE(projects.Exec("INSERT INTO mat_add (pos_nr, item, dim1, quantity) VALUES (?, 'S-200', 'B', '1')",
                                  {r.PosNr}));
        ++sills;
    }
    ASSERT_EQ(sills, 2);
    constexpr int kProject = 9;  // its discounts: 20 % on sheet metal, 10 % on profiles
    ASSERT_TRUE(projects.Exec("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (?, '3', 20, 2)", {kProject}));
    ASSERT_TRUE(projects.Exec("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (?, '1', 10, 2)", {kProject}));
    CostParameters costs;
    costs.PP_PR = 15;
    costs.PP_CUT_P = 5;
    costs.PP_CUT_A = 3;
    costs.PP_CUT_G = 2;

    // Each position alone, as the offer prices it.
    ClientReportAmounts byHand;
    int withSheetMetal = 0;
    auto p = std::make_unique<WDPosition>();
    for (const ReportedPosition& r : rows) {
        if (r.Type == 3) continue;
        ASSERT_TRUE(p->Load(r.PosNr, QString(), r.Name, projects));
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        Calculate(*p, calc);
        SortMaterialLines(p->Materials);
        ReportCanvas scratch;
        ClientReportContext one{scratch, projects, settings, messages, calc};
        one.Project = kProject;
        one.Costs = costs;
        const ClientReportAmounts a = ReportClient(one, *p, QImage());
        if (a.SheetMetalValue > 0) ++withSheetMetal;
        byHand.ProfilesValue += a.ProfilesValue;
        byHand.ProfilesDiscounted += a.ProfilesDiscounted;
        byHand.AccessoriesValue += a.AccessoriesValue;
        byHand.AccessoriesDiscounted += a.AccessoriesDiscounted;
        byHand.SheetMetalValue += a.SheetMetalValue;
        byHand.SheetMetalDiscounted += a.SheetMetalDiscounted;
        byHand.GlassValue += a.GlassValue;
        byHand.GlassDiscounted += a.GlassDiscounted;
    }
    ASSERT_EQ(withSheetMetal, 2);
    EXPECT_NEAR(byHand.SheetMetalDiscounted, 0.8 * byHand.SheetMetalValue, 1e-9);

    // The offer reads the project's costs itself.
    ASSERT_TRUE(projects.Exec("DELETE FROM PROJ_PREFERENCES WHERE PG_NR = ?", {kProject}));
    ASSERT_TRUE(projects.Exec(
        "INSERT INTO PROJ_PREFERENCES (PG_NR, PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_CHARGE, PP_TRANSP_MP, PP_TRANSP_PR, "
        "PP_COST_EXEC, PP_COST_EXEC_VAL, PP_PR, PP_GEN, PP_c_manufactura, PP_c_montaj, PP_c_op_sup) "
        "VALUES (?, 5, 3, 2, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0)",
        {kProject}));
    ClientReportContext ctx{canvas, projects, settings, messages, calc};
    ctx.Project = kProject;
    ctx.Options.DetailedPrice = true;
    ctx.Options.Sheet.DefaultCurrency = "EUR";
    const ClientReportAmounts s = RunClientReport(ctx, rows).Sums;
    const ReportTable& details = canvas.Tables.back();
    ASSERT_EQ(details.ColCount, 3);
    const auto money = [](double v) { return FormatPrice(v, PriceFormat{0, "EUR", {}, 0}); };
    const struct {
        int message;
        double value, discounted;
    } expected[] = {
        {282, byHand.ProfilesValue, byHand.ProfilesDiscounted},
        {283, byHand.AccessoriesValue, byHand.AccessoriesDiscounted},
        {5454, byHand.SheetMetalValue, byHand.SheetMetalDiscounted},
        {254, byHand.GlassValue, byHand.GlassDiscounted},
    };
    ASSERT_EQ(details.RowCount, 1 + int(std::size(expected)));
    for (int r = 1; r < details.RowCount; ++r) {
        const auto& e = expected[r - 1];
        SCOPED_TRACE(e.message);
        EXPECT_EQ(details.Text(r, 0).toStdString(), GetMessage(e.message).toStdString());
        EXPECT_EQ(details.Text(r, 1).toStdString(), money(e.value).toStdString());
        EXPECT_EQ(details.Text(r, 2).toStdString(), money(e.discounted).toStdString());
    }
    EXPECT_NEAR(s.SheetMetalValue, byHand.SheetMetalValue, 1e-9);
    EXPECT_NEAR(s.SheetMetalDiscounted, byHand.SheetMetalDiscounted, 1e-9);
    EXPECT_NEAR(s.ProfilesValue + s.AccessoriesValue + s.SheetMetalValue + s.GlassValue + s.Waste,
                s.MaterialsWithWaste, 1e-6);
    EXPECT_TRUE(Labels().contains(GetMessage(134) + " " + GetMessage(165) + " " + money(s.MaterialsWithWaste)));
    EXPECT_TRUE(dialogs.Log().empty());
}

// The project report over the demo project: every total row is the sum of
// the rows above it as they are shown, in every section and column, and the
// same quantity shows the same total in every section that has it.
TEST_F(GeneralReport, EveryTotalIsTheSumOfItsRowsAsShownInEverySection) {
    for (ConfigBox& b : report->Config.f) b.Checked = true;
    report->Config.f1 = 1;  // the old codes, as the demo's items are named
    report->Options.PricesIn = 2;
    report->Options.DefaultCurrency = "EUR";
    report->Options.SecondCurrency = "RON";
    report->Options.ExchangeRate = 4.9731;
    const QString total = GetMessage(157);
    auto number = [](const QString& cell, double* v) {
        bool ok = false;
        *v = cell.toDouble(&ok);
        return ok;
    };
    // Runs one section alone on a page with room for every table whole; the tables it laid out.
    auto section = [&](int r) {
        for (ConfigBox& b : report->Config.r) b.Checked = false;
        report->Config.r[size_t(r)].Checked = true;
        canvas.StartReport(4);
        canvas.PageHeight = 100000000;
        report->FirstSection = true;
        GeneralReportRun run{*report, calc};
        run.SectionCount = 1;
        RunGeneralReport(run, rows);
        return canvas.Tables;
    };
    // The total rows of the tables: each numeric cell is the sum of the cells above it.
    struct Totals {
        QString firstItem;              // the item of the table's first row
        std::map<int, double> columns;  // column -> total
    };
    auto check = [&](int r, const std::vector<ReportTable>& tables) {
        std::vector<Totals> out;
        for (const ReportTable& t : tables) {
            if (t.RowCount < 2 || t.Text(t.RowCount - 1, 0) != total) continue;
            Totals tt;
            tt.firstItem = t.Text(1, 0);
            for (int c = 1; c < t.ColCount; ++c) {
                double shown = 0;
                if (!number(t.Text(t.RowCount - 1, c), &shown)) continue;
                double sum = 0;
                for (int row = 1; row + 1 < t.RowCount; ++row) {
                    double v = 0;
                    if (number(t.Text(row, c), &v)) sum += v;
                }
                EXPECT_NEAR(shown, sum, 1e-6) << "section " << r << ", table of " << qPrintable(tt.firstItem)
                                              << ", column " << c;
                tt.columns[c] = shown;
            }
            out.push_back(tt);
        }
        EXPECT_FALSE(out.empty()) << "section " << r << " has total rows";
        return out;
    };
    std::map<int, std::vector<Totals>> totals;
    for (int r : {3, 4, 5, 6, 7}) {
        SCOPED_TRACE(r);
        totals[r] = check(r, section(r));
    }

    // The Profiles section: the consumption line is the used and the lost
    // lengths, weights and prices as their tables' totals show them.
    section(3);
    const std::vector<Totals>& profiles = totals[3];
    ASSERT_GE(profiles.size(), 2u);
    // Columns of a Profiles table with the old codes: code, designation, colour, m, kg, EUR, RON.
    auto sum2 = [&](int c) { return RoundTo2(profiles[0].columns.at(c) + profiles[1].columns.at(c)); };
    const QString consumption = GetMessage(178) + ' ' + ReportNumber(sum2(3)) + " m " + ReportNumber(sum2(4)) + ' ' +
                                GetMessage(113) + " , " + ReportNumber(sum2(5)) + " EUR ( " +
                                ReportNumber(sum2(6)) + " RON )";
    EXPECT_TRUE(Labels().contains(consumption)) << qPrintable(consumption + "\n" + Labels().join('\n'));

    // The profiles the pieces use are the same quantity in the Profiles
    // section (its first table) and in the materials not optimised (the table
    // of the profile group): the same weight and price totals.
    const Totals* notOptimised = nullptr;
    for (const Totals& t : totals[4])
        if (t.firstItem == profiles[0].firstItem) notOptimised = &t;
    ASSERT_NE(notOptimised, nullptr) << qPrintable(profiles[0].firstItem);
    const auto last = [](const Totals& t, int fromEnd) { return std::prev(t.columns.end(), fromEnd)->second; };
    for (int fromEnd : {1, 2, 3})  // second price, price, weight
        EXPECT_NEAR(last(*notOptimised, fromEnd), last(profiles[0], fromEnd), 1e-6) << fromEnd;
}


// A read the prices need that fails (the project's discounts, its general
// addition) ends the offer, the cost sheet and the project report where they
// stand, whether it fails at the first position or at a later one, in each
// language: told once, no total laid out, the report not to be finished (the
// offer and the project report stop with RunStopped, the cost sheet is not
// finished). Nothing failing, each is laid out whole with its total.
TEST_F(GeneralReport, AReadThePricesNeedThatFailsEndsTheRunUnfinished) {
    // A discount of nothing, so that the offer and the cost sheet read a row.
    ASSERT_TRUE(projects.Exec("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (1, '', 0, 1)"));
    enum class Kind { Offer, CostSheet, ProjectReport };
    struct Case {
        const char* what;
        Kind kind;
        const char* table;  // failing from the start, or from after the first position
        bool later;
    };
    const std::vector<Case> cases{
        {"offer, nothing failing", Kind::Offer, nullptr, false},
        {"offer, first position", Kind::Offer, "Discounts", false},
        {"offer, later position", Kind::Offer, "Discounts", true},
        {"cost sheet, nothing failing", Kind::CostSheet, nullptr, false},
        {"cost sheet", Kind::CostSheet, "Discounts", false},
        {"project report, nothing failing", Kind::ProjectReport, nullptr, false},
        {"project report, first position", Kind::ProjectReport, "PROJ_PREFERENCES", false},
        {"project report, later position", Kind::ProjectReport, "PROJ_PREFERENCES", true},
    };
    const QList<ReportedPosition> two = rows.mid(0, 2);
    test::InEachLanguage(settings, [&](int lang) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            messages.Texts.clear();
            canvas.StartReport(c.kind == Kind::Offer ? 5 : c.kind == Kind::CostSheet ? kSheetCost : 4);
            std::optional<test::ReadFailingPartWay> failing;
            const auto fail = [&] {
                if (c.table && !failing) failing.emplace(projects, c.table, "1");
            };
            if (!c.later) fail();
            const auto afterFirst = [&] {
                if (c.later) fail();
            };
            bool stopped = false, finished = false;
            QString total;  // the text of the total line
            switch (c.kind) {
            case Kind::Offer: {
                ClientReportContext ctx{canvas, projects, settings, messages, calc};
                ctx.Project = 1;
                ctx.Options.Sheet.DefaultCurrency = "EUR";
                ctx.PositionDone = afterFirst;
                total = GetMessage(125);
                try {
                    RunClientReport(ctx, two);
                    finished = true;
                } catch (const RunStopped&) {
                    stopped = true;
                }
                EXPECT_EQ(canvas.Tables.size(), c.table ? (c.later ? 1u : 0u) : 2u);
                break;
            }
            case Kind::CostSheet: {
                auto p = std::make_unique<WDPosition>();
                ASSERT_TRUE(p->Load(two[0].PosNr, QString(), two[0].Name, projects));
                SheetContext sheet{canvas, projects, settings, messages};
                sheet.Project = 1;
                sheet.Options.DefaultCurrency = "EUR";
                PositionReportRun run{sheet, calc, {}};
                finished = RunPositionReport(run, kSheetCost, *p);
                stopped = !finished;
                EXPECT_EQ(canvas.IsFinished(), finished);
                total = GetMessage(128);
                break;
            }
            case Kind::ProjectReport: {
                GeneralReportRun run{*report, calc};
                run.SectionCount = 1;
                report->Config.r[4].Checked = true;  // Necessary Materials not optimised
                run.PositionDone = afterFirst;
                total = GetMessage(110);
                try {
                    RunGeneralReport(run, two);
                    finished = true;
                } catch (const RunStopped&) {
                    stopped = true;
                }
                report->Config.r[4].Checked = false;
                break;
            }
            }
            failing.reset();
            EXPECT_EQ(stopped, c.table != nullptr);
            EXPECT_EQ(finished, c.table == nullptr);
            const bool totalLaidOut = !Labels().filter(total).isEmpty();
            EXPECT_EQ(totalLaidOut, c.table == nullptr) << qPrintable(Labels().join('|'));
            if (c.table) {
                // One message: the document not finished, and the read that failed.
                const int stopped = c.kind == Kind::Offer       ? kMsgOfferNotFinished
                                    : c.kind == Kind::CostSheet ? kMsgCostSheetNotFinished
                                                                : kMsgReportNotFinished;
                ASSERT_EQ(messages.Texts.size(), 1) << qPrintable(messages.Texts.join('|'));
                const QString& told = messages.Texts.front();
                EXPECT_TRUE(told.startsWith(GetMessage(stopped).section("%1", 0, 0))) << qPrintable(told);
                EXPECT_TRUE(told.contains(GetMessage(kMsgTableNotRead).section("%2", 0, 0).arg(c.table).mid(1)))
                    << qPrintable(told);
                EXPECT_TRUE(told.contains(test::ReadFailingPartWay::Reason())) << qPrintable(told);
                test::ExpectWholeSentence(told);
            } else
                EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
        }
    });
}

// The project's general addition that cannot be read stops only a report
// whose chosen sections print it (the Necessary Materials and the Shopping
// List close with the total with the addition): one of Cutting Details,
// Profiles and Glasses is laid out whole without it, in each language.
TEST_F(GeneralReport, AGeneralAdditionThatCannotBeReadStopsOnlyAReportThatPrintsIt) {
    struct Case {
        std::vector<int> sections;
        bool stops;
    };
    const std::vector<Case> cases{
        {{2, 3, 7}, false}, {{7}, false}, {{4}, true}, {{5}, true}, {{6}, true}, {{2, 6, 7}, true},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "sections " << testing::PrintToString(c.sections) << ", language "
                                            << lang);
            messages.Texts.clear();
            for (ConfigBox& b : report->Config.r) b.Checked = false;
            for (int r : c.sections) report->Config.r[size_t(r)].Checked = true;
            canvas.StartReport(4);
            report->FirstSection = true;
            GeneralReportRun run{*report, calc};
            run.SectionCount = int(c.sections.size());
            bool stopped = false;
            {
                test::ReadFailingPartWay failing(projects, "PROJ_PREFERENCES", "1");
                ASSERT_TRUE(failing.Ok()) << qPrintable(projects.LastError());
                try {
                    RunGeneralReport(run, rows);
                } catch (const RunStopped&) {
                    stopped = true;
                }
            }
            EXPECT_EQ(stopped, c.stops);
            if (c.stops) {
                // One message: the report not finished, and the read that failed.
                ASSERT_EQ(messages.Texts.size(), 1) << qPrintable(messages.Texts.join('|'));
                const QString& told = messages.Texts.front();
                EXPECT_TRUE(told.startsWith(GetMessage(kMsgReportNotFinished).section("%1", 0, 0))) << qPrintable(told);
                EXPECT_TRUE(told.contains(GetMessage(kMsgTableNotRead).section("%2", 0, 0).arg("PROJ_PREFERENCES").mid(1)))
                    << qPrintable(told);
                EXPECT_TRUE(told.contains(test::ReadFailingPartWay::Reason())) << qPrintable(told);
                EXPECT_TRUE(canvas.Tables.empty()) << "no section laid out";
            } else {
                EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
                EXPECT_FALSE(canvas.Tables.empty()) << "the sections laid out their tables";
                EXPECT_FALSE(Labels().filter(GetMessage(110)).isEmpty()) << "the total lines close the report";
            }
            EXPECT_TRUE(dialogs.Log().empty());
        }
    });
}

// A position whose grid lines have no profiles, or whose nested casement has
// none, cannot be priced: the offer, the project report and the cost sheet
// each stop at it, told once and naming it, with no total laid out, in each
// language. The demo's own positions are all priced, the offer at the total
// its positions make one by one.
TEST_F(GeneralReport, APositionThatCannotBePricedStopsTheDocumentNamingIt) {
    const auto numberOf = [&](const QString& name) {
        for (const ReportedPosition& r : rows)
            if (r.Name == name) return r.PosNr;
        return -1;
    };
    const int32_t f1 = numberOf("F1"), w3 = numberOf("W3");
    ASSERT_NE(f1, -1);
    ASSERT_NE(w3, -1);
    const auto a = projects.Scalar("SELECT POS_NR FROM POSITIONS WHERE Parent = ? AND POS_NAME = 'A'", {w3});
    ASSERT_TRUE(a.has_value()) << "W3 holds the nested casement A";

    // The offer of the demo priced position by position.
    double demoTotal = 0;
    for (const ReportedPosition& r : rows) {
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(r.PosNr, QString(), r.Name, projects));
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        ASSERT_TRUE(Calculate(*p, calc));
        SortMaterialLines(p->Materials);
        ReportCanvas scratch;
        ClientReportContext one{scratch, projects, settings, messages, calc};
        one.Project = 1;
        ASSERT_TRUE(LoadCostParameters(projects, 1, one.Costs, messages));
        demoTotal += ReportClient(one, *p, QImage()).Total;
    }
    ASSERT_GT(demoTotal, 0);
    ASSERT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));

    struct Fixture {
        const char* what;
        int32_t withoutProfiles;  // the position whose grid lines and casements lose their profiles; -1 none
        QString named;            // the position the message names
        int32_t sheet;            // the position of the cost sheet
        int32_t why;              // the message that says why
    };
    // A nested position's outer lines lie on its holder's field: without
    // their profiles it is still priced by its casement's; without the
    // casement's profile too it is not.
    const std::vector<Fixture> fixtures{
        {"the demo", -1, QString(), w3, 0},
        {"grid lines without profiles", f1, "F1", f1, kMsgGridLineWithoutProfile},
        {"a nested casement without profiles", a->toInt(), "W3 / A", w3, kMsgCasementWithoutProfile},
    };
    enum class Doc { Offer, ProjectReport, CostSheet };
    test::InEachLanguage(settings, [&](int lang) {
        if (lang == 2) ASSERT_TRUE(GetMessage(kMsgGridLineWithoutProfile).startsWith("Fiecare linie"));
        for (const Fixture& f : fixtures) {
            ASSERT_TRUE(projects.Exec("SAVEPOINT fixture"));
            for (const char* table : {"WD_Vertical", "WD_Horizontal"})
                ASSERT_TRUE(projects.Exec(QStringLiteral("UPDATE %1 SET Prof_nr = '' WHERE POS_NR = ?").arg(table),
                                          {f.withoutProfiles}));
            ASSERT_TRUE(projects.Exec("UPDATE WD_Fields SET Casement = '' WHERE POS_NR = ?", {f.withoutProfiles}));
            for (const Doc doc : {Doc::Offer, Doc::ProjectReport, Doc::CostSheet}) {
                SCOPED_TRACE(testing::Message() << f.what << ", document " << int(doc) << ", language " << lang);
                messages.Texts.clear();
                messages.Failed = false;
                bool finished = false;
                QString total;  // the text of the total line
                switch (doc) {
                case Doc::Offer: {
                    canvas.StartReport(5);
                    ClientReportContext ctx{canvas, projects, settings, messages, calc};
                    ctx.Project = 1;
                    total = GetMessage(125);
                    try {
                        const double offered = RunClientReport(ctx, rows).Sums.Total;
                        finished = true;
                        EXPECT_NEAR(offered, demoTotal, 1e-9);
                    } catch (const RunStopped&) {
                    }
                    break;
                }
                case Doc::ProjectReport: {
                    canvas.StartReport(4);
                    for (ConfigBox& b : report->Config.r) b.Checked = false;
                    report->Config.r[4].Checked = true;  // Necessary Materials not optimised
                    report->FirstSection = true;
                    GeneralReportRun run{*report, calc};
                    run.SectionCount = 1;
                    total = GetMessage(110);
                    try {
                        RunGeneralReport(run, rows);
                        finished = true;
                    } catch (const RunStopped&) {
                    }
                    break;
                }
                case Doc::CostSheet: {
                    canvas.StartReport(kSheetCost);
                    auto p = std::make_unique<WDPosition>();
                    ASSERT_TRUE(p->Load(f.sheet, QString(), QString(), projects));
                    SheetContext sheet{canvas, projects, settings, messages};
                    sheet.Project = 1;
                    sheet.Options.DefaultCurrency = "EUR";
                    PositionReportRun run{sheet, calc, {}};
                    finished = RunPositionReport(run, kSheetCost, *p);
                    EXPECT_EQ(canvas.IsFinished(), finished);
                    total = GetMessage(128);
                    break;
                }
                }
                const bool priceable = f.named.isEmpty();
                EXPECT_EQ(finished, priceable);
                EXPECT_EQ(!Labels().filter(total).isEmpty(), priceable) << qPrintable(Labels().join('|'));
                if (priceable) {
                    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
                } else {
                    // One message: the document not finished, naming the position and why.
                    const int stop = doc == Doc::Offer       ? kMsgOfferNotFinished
                                     : doc == Doc::CostSheet ? kMsgCostSheetNotFinished
                                                             : kMsgReportNotFinished;
                    ASSERT_EQ(messages.Texts.size(), 1) << qPrintable(messages.Texts.join('|'));
                    EXPECT_TRUE(messages.Texts[0].startsWith(GetMessage(stop).section("%1", 0, 0)))
                        << qPrintable(messages.Texts[0]);
                    EXPECT_TRUE(messages.Texts[0].contains(f.named + ": " + GetMessage(f.why)))
                        << qPrintable(messages.Texts[0]);
                }
                EXPECT_TRUE(dialogs.Log().empty());
            }
            ASSERT_TRUE(projects.Exec("ROLLBACK TO fixture"));
            ASSERT_TRUE(projects.Exec("RELEASE fixture"));
        }
    });
}

}  // namespace
}  // namespace kesto
