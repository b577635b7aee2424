// The report of the position open in the designer: the list of parts merges
// equal lines, the other sheets keep them; a grid without its main profiles
// is calculated but gets no report.
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/PositionChecks.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/PositionReport.h"
#include "reports/output/engine/ReportCanvas.h"
#include "support/DemoDatabases.h"

namespace kesto {
namespace {

class PositionReport : public test::DemoDatabasesTest {
protected:
    void SetUp() override {
        OpenDemoDatabases();
        LoadDemoCatalog();
        LoadDemoMessages(1);
        calc = DemoCalc();
    }

    // The demo's fixed window: 800 x 1000, four frame bars, one glazed field.
    static std::unique_ptr<WDPosition> FixedWindow() {
        auto p = std::make_unique<WDPosition>();
        p->POS_NAME = "F1";
        p->PG_NR = 1;
        p->POS_SERIES = "K50";
        p->POS_SURF = "RAL9016";
        p->POS_PIECES = 1;
        p->Width = 800;
        p->Height = 1000;
        EXPECT_TRUE(BuildRegularGrid(2, 2, p->Lines, p->Corners));
        p->RowProfiles.Count = p->ColumnProfiles.Count = 2;
        for (int i = 0; i < 2; ++i) p->RowProfiles.Prof_nr[i] = p->ColumnProfiles.Prof_nr[i] = "K50-101";
        p->GridDefined = 1;
        MyField& f = p->Fields.Field[0];
        f.Sets_nr = "FIX-50";
        f.Field_nr = "1";
        f.Layernr = "0";
        f.Glass = "GL4-16-4";
        f.GlazingBead = "K50-401";
        p->Fields.SetFieldCount(0, 1);
        p->UpdateSpans();
        p->BuildSurfaces();
        return p;
    }

    // The frame bars of length `length` and their quantities, in list order.
    static std::vector<int32_t> Bars(const WDPosition& p, double length) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < p.Materials.Count; ++i) {
            const MyNewLine& l = p.Materials.Line.Get(i);
            if (l.Item == "K50-101" && l.Length == length) out.push_back(l.Quantity);
        }
        return out;
    }

    bool Run(int kind, WDPosition& p) {
        SheetContext sheet{canvas, projects, settings, messages};
        sheet.Project = 1;
        PositionReportRun run{sheet, calc, [this] { ++before; }};
        return RunPositionReport(run, kind, p);
    }

    CalcContext calc;
    ReportCanvas canvas;
    int before = 0;
};

TEST_F(PositionReport, TheListOfPartsMergesTwoIdenticalBars) {
    auto p = FixedWindow();
    // Calculated alone, the two horizontal bars are lines of their own.
    Calculate(*p, calc);
    ASSERT_EQ(Bars(*p, 700.0), (std::vector<int32_t>{1, 1}));

    ASSERT_TRUE(Run(kSheetPartsWithInterior, *p));
    EXPECT_EQ(Bars(*p, 700.0), (std::vector<int32_t>{2}));
    EXPECT_EQ(Bars(*p, 1000.0), (std::vector<int32_t>{2}));
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(canvas.IsFinished());
    EXPECT_EQ(canvas.ReportNumber, kSheetPartsWithInterior);
    ASSERT_EQ(canvas.Pictures.size(), 1u) << "the position's picture";
    EXPECT_LE(canvas.Pictures[0].Image.width(), kPositionPictureWidth);
    // The list of parts shows one row of the bar, quantity 2.
    int rows = 0;
    for (const ReportTable& t : canvas.Tables)
        for (int r = 0; r < t.RowCount; ++r) {
            QStringList cells;
            for (int c = 0; c < t.ColCount; ++c) cells << t.Text(r, c);
            if (cells.contains("K50-101") && cells.contains("700")) {
                ++rows;
                EXPECT_TRUE(cells.contains("2")) << cells.join('|').toStdString();
            }
        }
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('\n').toStdString();
}

TEST_F(PositionReport, DetailAndCostKeepTheLinesApart) {
    for (int kind : {kSheetDetail, kSheetCost}) {
        auto p = FixedWindow();
        ASSERT_TRUE(Run(kind, *p));
        EXPECT_EQ(Bars(*p, 700.0), (std::vector<int32_t>{1, 1})) << kind;
        EXPECT_EQ(canvas.ReportNumber, kind);
        EXPECT_TRUE(canvas.IsFinished());
    }
}

TEST_F(PositionReport, AGridWithoutItsMainProfilesIsCalculatedButNotReported) {
    auto p = FixedWindow();
    p->RowProfiles.Prof_nr[0].clear();  // three frame bars left: nothing fills the fourth
    EXPECT_FALSE(Run(kSheetPartsWithInterior, *p));
    // Told once, as the list of parts not finished, naming the position and
    // why as the designer's report button tells it.
    const auto toldOnce = [&](const QString& why) {
        ASSERT_EQ(messages.Texts.size(), 1) << messages.Texts.join('|').toStdString();
        EXPECT_TRUE(messages.Texts[0].startsWith(GetMessage(kMsgPartsListNotFinished).section("%1", 0, 0)))
            << messages.Texts[0].toStdString();
        EXPECT_TRUE(messages.Texts[0].contains("F1: " + why)) << messages.Texts[0].toStdString();
    };
    toldOnce(GetMessage(kMsgGridLineWithoutProfile));
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(canvas.IsOpen()) << "no report was started";
    EXPECT_GT(p->Materials.Count, 0) << "the list is calculated all the same";
    EXPECT_EQ(Bars(*p, 1000.0), (std::vector<int32_t>{2})) << "and merged";

    // A frame profile on one side only: the others take it.
    auto q = FixedWindow();
    for (int i = 0; i < 2; ++i) q->ColumnProfiles.Prof_nr[i].clear();
    q->RowProfiles.Prof_nr[1].clear();
    messages.Texts.clear();
    EXPECT_TRUE(Run(kSheetPartsWithInterior, *q));
    EXPECT_EQ(q->ColumnProfiles.Prof_nr.Get(0), "K50-101");
    EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('\n').toStdString();

    // No row lines listed at all: the frame has no profiles.
    auto r = FixedWindow();
    r->RowProfiles.Count = 0;
    messages.Texts.clear();
    EXPECT_FALSE(Run(kSheetPartsWithInterior, *r));
    toldOnce(GetMessage(67));
}

}  // namespace
}  // namespace kesto
