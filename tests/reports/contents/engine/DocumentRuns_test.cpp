// Every document's run over the demo project, with one thing it needs failing
// at a time, in English and in Romanian: the offer, the general report with
// every section, the cost sheet, the detail sheet, the list of parts, the
// shopping list and the cutting plan. A document the cause touches stops
// unfinished, with no total, and the user hears of it once: "The offer was
// not finished: ..." naming the cause. A document the cause does not touch
// is laid out whole, as it is with nothing failing.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/contents/CanvasText.h"
#include "reports/contents/engine/ClientReport.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/contents/engine/GeneralReport.h"
#include "reports/contents/engine/PositionReport.h"
#include "reports/contents/engine/PriceFormat.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"
#include "support/DatabaseFaults.h"
#include "support/DemoDatabases.h"
#include "support/RefusedReads.h"

namespace kesto {
namespace {

enum Doc { Offer, Report, CostSheet, DetailSheet, PartsList, ShoppingList, CuttingPlan, DocCount };

const char* DocName(int d) {
    static const char* const names[] = {"the offer",      "the general report", "the cost sheet",  "the detail sheet",
                                        "the list of parts", "the shopping list", "the cutting plan"};
    return names[d];
}

// The message of a document not finished, up to its cause.
QString StoppedHead(int d) {
    static const int ids[] = {kMsgOfferNotFinished,        kMsgReportNotFinished,   kMsgCostSheetNotFinished,
                              kMsgDetailSheetNotFinished,  kMsgPartsListNotFinished, kMsgReportNotFinished,
                              kMsgReportNotFinished};
    return GetMessage(ids[d]).section(QStringLiteral("%1"), 0, 0);
}

constexpr unsigned Bit(int d) { return 1u << d; }
constexpr unsigned kWholeProject = Bit(Offer) | Bit(Report) | Bit(ShoppingList) | Bit(CuttingPlan);
constexpr unsigned kSheets = Bit(CostSheet) | Bit(DetailSheet) | Bit(PartsList);
constexpr unsigned kEvery = kWholeProject | kSheets;

class DocumentRuns : public test::DemoDatabasesTest {
protected:
    void SetUp() override {
        prevApp = SetApp(nullptr);
        OpenDemoDatabases(true);
        LoadDemoCatalog();
        LoadDemoMessages(0);
        calc = DemoCalc();
        QSqlQuery q = projects.Query(
            "SELECT POS_NR, POS_NAME, POS_TYPE FROM POSITIONS WHERE PG_NR = 1 AND Parent = -1 ORDER BY POS_NAME");
        while (q.next()) rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
        ASSERT_GE(rows.size(), 3);
        // The position holding a nested one: the sheets are of it.
        QSqlQuery n = projects.Query(
            "SELECT c.POS_NR, c.POS_NAME, c.Parent FROM POSITIONS c JOIN POSITIONS p ON p.POS_NR = c.Parent "
            "WHERE p.PG_NR = 1 AND p.Parent = -1 ORDER BY c.POS_NR");
        ASSERT_TRUE(n.next()) << "the demo project has a nested position";
        nestedNr = n.value(0).toInt();
        nestedName = n.value(1).toString();
        for (const ReportedPosition& r : rows)
            if (r.PosNr == n.value(2).toInt()) holder = r;
        ASSERT_FALSE(holder.Name.isEmpty());
        QSqlQuery cw = projects.Query(
            "SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1 AND Parent = -1 AND POS_NR IN "
            "(SELECT POS_NR FROM LAYER_Lines)");
        ASSERT_TRUE(cw.next()) << "the demo project has a curtain wall";
        // A top-level position other than the sheets' one.
        for (const ReportedPosition& r : rows)
            if (r.Type != 3 && r.PosNr != holder.PosNr && other.Name.isEmpty()) other = r;
        ASSERT_FALSE(other.Name.isEmpty());
    }
    void TearDown() override {
        DemoDatabasesTest::TearDown();
        SetApp(prevApp);
    }

    // What one run of a document left.
    struct Outcome {
        bool stopped = false;   // RunStopped, or the sheet not laid out
        bool finished = false;  // the report finished
        bool total = false;     // its total laid out
        QStringList labels;     // the texts laid out
    };

    Outcome Run(int d) {
        Outcome o;
        ReportCanvas canvas;
        const auto totalShown = [&](int message) {
            return !test::CanvasLabels(canvas).filter(GetMessage(message)).isEmpty();
        };
        switch (d) {
        case Offer: {
            canvas.StartReport(5);
            ClientReportContext ctx{canvas, projects, settings, messages, calc};
            ctx.Project = 1;
            ctx.Options.Sheet.DefaultCurrency = "EUR";
            try {
                RunClientReport(ctx, rows);
                canvas.FinishReport();
            } catch (const RunStopped&) {
                o.stopped = true;
            }
            o.total = totalShown(125);
            break;
        }
        case Report:
        case ShoppingList:
        case CuttingPlan: {
            canvas.StartReport(4);
            ProjectReportContext report{canvas, projects, settings, messages};
            report.Project = 1;
            report.Options.DefaultCurrency = "EUR";
            for (ConfigBox& b : report.Config.r) b.Checked = d == Report;
            if (d == ShoppingList) report.Config.r[6].Checked = true;
            if (d == CuttingPlan) report.Config.r[2].Checked = true;
            GeneralReportRun run{report, calc};
            run.PartsLists = d == Report;
            run.InteriorDimensions = d == Report;
            run.SectionCount = ChosenSectionCount(report.Config);
            try {
                RunGeneralReport(run, rows);
                canvas.FinishReport();
            } catch (const RunStopped&) {
                o.stopped = true;
            }
            o.total = !test::CanvasLabels(canvas).filter(GetMessage(110) + GetMessage(165)).isEmpty();
            break;
        }
        default: {
            const int kind = d == CostSheet ? kSheetCost : d == DetailSheet ? kSheetDetail : kSheetPartsWithInterior;
            SheetContext sheet{canvas, projects, settings, messages};
            sheet.Project = 1;
            sheet.Options.DefaultCurrency = "EUR";
            PositionReportRun run{sheet, calc, {}};
            o.stopped = !RunPositionReport(run, kind, *open);
            o.total = d == PartsList ? canvas.IsFinished() : totalShown(128);
            break;
        }
        }
        o.finished = canvas.IsFinished();
        o.labels = test::CanvasLabels(canvas);
        return o;
    }

    CalcContext calc;
    QList<ReportedPosition> rows;
    ReportedPosition holder, other;
    int32_t nestedNr = 0;
    QString nestedName;
    // The position open in the designer (loaded before anything fails).
    std::unique_ptr<WDPosition> open;
    AppState* prevApp = nullptr;
};

// A table renamed while it lives.
struct Renamed {
    Renamed(Database& db, QString table) : db_(db), table_(std::move(table)) {
        ok = db_.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_gone").arg(table_));
    }
    ~Renamed() { db_.Exec(QStringLiteral("ALTER TABLE %1_gone RENAME TO %1").arg(table_)); }
    Database& db_;
    QString table_;
    bool ok = false;
};

// The grid row of a position moved away while it lives: the position cannot be read.
struct GridGone {
    GridGone(Database& db, int32_t nr) : db_(db), nr_(nr) {
        ok = db_.Exec(QStringLiteral("UPDATE WD_POSITIONS SET POS_NR = ? WHERE POS_NR = ?"), {-nr_ - 1000, nr_});
    }
    ~GridGone() { db_.Exec(QStringLiteral("UPDATE WD_POSITIONS SET POS_NR = ? WHERE POS_NR = ?"), {nr_, -nr_ - 1000}); }
    Database& db_;
    int32_t nr_;
    bool ok = false;
};

TEST_F(DocumentRuns, EveryCauseStopsEveryDocumentItTouchesToldOnce) {
    // With nothing failing: each document whole, with its total.
    std::vector<Outcome> whole(DocCount);
    const auto openSheetPosition = [&] {
        open = std::make_unique<WDPosition>();
        ASSERT_TRUE(open->Load(holder.PosNr, QString(), holder.Name, projects));
    };
    struct Cause {
        const char* what;
        unsigned stops;  // the documents it stops
        std::function<std::shared_ptr<void>()> apply;
        std::function<QString()> named;  // what the message names
    };
    const auto renamed = [this](Database& db, const char* table) {
        return [&db, table]() -> std::shared_ptr<void> {
            auto r = std::make_shared<Renamed>(db, QString::fromLatin1(table));
            EXPECT_TRUE(r->ok) << table << ": " << qPrintable(db.LastError());
            return r;
        };
    };
    const auto name = [](const char* text) { return [text] { return QString::fromLatin1(text); }; };
    const std::vector<Cause> causes{
        {"GEAM renamed", kEvery, renamed(settings, "GEAM"), name("GEAM")},
        {"the settings held by another connection", kEvery,
         [this]() -> std::shared_ptr<void> {
             auto f = std::make_shared<test::ScopedDbFault>(settings, test::DbFault::Held);
             EXPECT_TRUE(f->Ok());
             return f;
         },
         [] { return test::HeldCause(); }},
        {"mat_add renamed", kEvery, renamed(projects, "mat_add"), name("mat_add")},
        {"a nested position's rows gone", kEvery,
         [this]() -> std::shared_ptr<void> {
             auto g = std::make_shared<GridGone>(projects, nestedNr);
             EXPECT_TRUE(g->ok);
             return g;
         },
         [this] { return nestedName; }},
        {"a top-level position's rows gone", kWholeProject,
         [this]() -> std::shared_ptr<void> {
             auto g = std::make_shared<GridGone>(projects, other.PosNr);
             EXPECT_TRUE(g->ok);
             return g;
         },
         [this] { return other.Name; }},
        {"Opt_Params renamed", Bit(Report) | Bit(ShoppingList) | Bit(CuttingPlan), renamed(settings, "Opt_Params"),
         name("Opt_Params")},
        // The priced documents read the project's costs and general addition;
        // the cutting plan prints no price and reads neither.
        {"PROJ_PREFERENCES renamed", kEvery & ~Bit(PartsList) & ~Bit(CuttingPlan), renamed(projects, "PROJ_PREFERENCES"),
         name("PROJ_PREFERENCES")},
        {"LAYER_Lines renamed", kWholeProject, renamed(projects, "LAYER_Lines"), name("LAYER_Lines")},
        {"LAYER_Corners renamed", kWholeProject, renamed(projects, "LAYER_Corners"), name("LAYER_Corners")},
        {"LAYER_Vertical renamed", kWholeProject, renamed(projects, "LAYER_Vertical"), name("LAYER_Vertical")},
        {"LAYER_Horizontal renamed", kWholeProject, renamed(projects, "LAYER_Horizontal"), name("LAYER_Horizontal")},
        {"Stocks renamed", Bit(Report) | Bit(ShoppingList) | Bit(CuttingPlan), renamed(projects, "Stocks"),
         name("Stocks")},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (int d = 0; d < DocCount; ++d) {
            SCOPED_TRACE(testing::Message() << DocName(d) << ", nothing failing, language " << lang);
            openSheetPosition();
            messages.Texts.clear();
            whole[size_t(d)] = Run(d);
            const Outcome& o = whole[size_t(d)];
            EXPECT_FALSE(o.stopped);
            EXPECT_TRUE(o.finished);
            EXPECT_TRUE(o.total) << qPrintable(o.labels.join('|'));
            EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
        }
        for (const Cause& c : causes)
            for (int d = 0; d < DocCount; ++d) {
                SCOPED_TRACE(testing::Message() << DocName(d) << ", " << c.what << ", language " << lang);
                openSheetPosition();
                messages.Texts.clear();
                Outcome o;
                {
                    const std::shared_ptr<void> fault = c.apply();
                    o = Run(d);
                }
                if (c.stops & Bit(d)) {
                    EXPECT_TRUE(o.stopped);
                    EXPECT_FALSE(o.finished);
                    EXPECT_FALSE(o.total) << qPrintable(o.labels.join('|'));
                    ASSERT_EQ(messages.Texts.size(), 1) << qPrintable(messages.Texts.join('|'));
                    const QString& told = messages.Texts.front();
                    EXPECT_TRUE(told.startsWith(StoppedHead(d))) << qPrintable(told);
                    EXPECT_TRUE(told.contains(c.named())) << qPrintable(told);
                    test::ExpectWholeSentence(told);
                } else {
                    // Untouched: whole, to the cent as with nothing failing.
                    EXPECT_FALSE(o.stopped);
                    EXPECT_TRUE(o.finished);
                    EXPECT_EQ(o.labels, whole[size_t(d)].labels);
                    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
                }
            }
    });
}

// A read of the offer that only names a thing beside the figures (the
// series' description) does not stop it: the offer is finished with the same
// total, the failure told once however many positions read it.
TEST_F(DocumentRuns, AReadThatOnlyNamesDoesNotStopTheOffer) {
    test::InEachLanguage(settings, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        messages.Texts.clear();
        const Outcome whole = Run(Offer);
        ASSERT_TRUE(whole.finished);
        const QStringList totals = whole.labels.filter(GetMessage(125));
        ASSERT_EQ(totals.size(), 1);
        Outcome o;
        {
            Renamed serii(settings, "Serii");
            ASSERT_TRUE(serii.ok);
            o = Run(Offer);
        }
        EXPECT_FALSE(o.stopped);
        EXPECT_TRUE(o.finished);
        EXPECT_EQ(o.labels.filter(GetMessage(125)), totals);
        test::ExpectToldOnceAsNotRead(messages.Texts, kMsgTableNotRead, "Serii", test::NoTableCause("serii"));
    });
}

}  // namespace
}  // namespace kesto
