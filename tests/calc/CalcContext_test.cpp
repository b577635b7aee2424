// The calculation run with no application state installed: everything it
// reads from outside the position comes from the context it is given.
#include <gtest/gtest.h>

#include <QProcess>
#include <functional>
#include <memory>
#include <optional>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "support/DemoDatabases.h"
#include "support/RefusedReads.h"

namespace kesto {
namespace {

// The demo databases opened by the test itself, the catalog loaded from them.
class EngineOnly : public test::DemoDatabasesTest {
protected:
    void SetUp() override {
        // No state at all: a use of it would fail the test.
        prevApp = SetApp(nullptr);
        ASSERT_FALSE(HasApp());
        OpenDemoDatabases(true);
        LoadDemoCatalog();
        LoadDemoMessages(0);
        context = DemoCalc();
    }
    void TearDown() override {
        DemoDatabasesTest::TearDown();
        SetApp(prevApp);
    }

    // The position's material list as kesto-calc prints it.
    static QString Printed(const WDPosition& p) {
        QString out = p.POS_NAME + '\n';
        for (int32_t i = 0; i < p.Materials.Count; ++i) {
            const MyNewLine& l = p.Materials.Line.Get(i);
            out += QStringList{l.Surface, l.Item, QString::number(l.Kind), QString::number(l.Length, 'f', 2),
                               QString::number(l.LeftCut), QString::number(l.RightCut),
                               QString::number(l.Quantity), l.Colour, l.Text, l.DimText}
                       .join('\t') +
                   '\n';
        }
        return out;
    }

    CalcContext context;
    AppState* prevApp = nullptr;
};

TEST_F(EngineOnly, DemoProjectGivesWhatTheToolPrints) {
    QString engine;
    QSqlQuery q = projects.Query("SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1 AND Parent = -1 ORDER BY POS_NR");
    int count = 0;
    while (q.next()) {
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(q.value(0).toInt(), QString(), QString(), projects));
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        Calculate(*p, context);
        EXPECT_GT(p->Materials.Count, 0) << p->POS_NAME.toStdString();
        engine += Printed(*p);
        ++count;
    }
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(engine.contains("1:\tK50-201\t1\t944.00\t0\t0\t1\tRAL9016\t\t"));  // W3's nested casement
    EXPECT_EQ(messages.Texts, QStringList());
    EXPECT_TRUE(dialogs.Log().empty());

    QProcess calc;
    calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {folder.File("db1.mdb"), "1"});
    ASSERT_TRUE(calc.waitForFinished(120000));
    ASSERT_EQ(calc.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(calc.readAllStandardOutput()), engine);
}

// Every set of the demo catalog, given to the fields of W2 as the designer's
// set picker gives it (DOOR-50 is the first door a newcomer draws),
// calculates without a message: the demo's own sets hold no cycle and no
// faulty line.
TEST_F(EngineOnly, EveryDemoSetCalculatesWithoutAMessage) {
    const std::optional<QVariant> w2 = projects.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W2'");
    ASSERT_TRUE(w2);
    QStringList names;
    for (QSqlQuery q = settings.Query("SELECT SETS_NR FROM SETS ORDER BY SETS_NR"); q.next();)
        names << q.value(0).toString();
    ASSERT_TRUE(names.contains("DOOR-50")) << names.join(' ').toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(w2->toInt(), QString(), QString(), projects));
        int given = 0;
        for (int k = 0; k < p->Fields.FieldCount0; ++k) {
            MyField& f = p->Fields.Field[k];
            if (f.Sets_nr.isEmpty()) continue;
            f.Sets_nr = name;
            f.ExpandedSetIndex = GetExpandedSet(name);
            ++given;
        }
        ASSERT_GT(given, 0);
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        Calculate(*p, context);
        EXPECT_GT(p->Materials.Count, 0);
        EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('\n').toStdString();
        EXPECT_TRUE(dialogs.Log().empty());
        messages.Texts.clear();
        dialogs.Clear();
    }
}

TEST_F(EngineOnly, MessagesGoToTheSinkAndMissingConnectionsStopOrSkip) {
    auto p = std::make_unique<WDPosition>();
    const std::optional<QVariant> w2 = projects.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W2'");
    ASSERT_TRUE(w2);
    ASSERT_TRUE(p->Load(w2->toInt(), QString(), QString(), projects));
    p->UpdateSpans();
    p->BuildSurfaces(&messages);

    // Without a SETTINGS connection the glazing rows cannot be read: the run stops, and says so.
    CalcContext noSettings = context;
    noSettings.Settings = nullptr;
    Calculate(*p, noSettings);
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].startsWith(GetMessage(1202))) << messages.Texts[0].toStdString();
    EXPECT_TRUE(messages.Texts[0].endsWith("GEAM: no SETTINGS connection"));

    // With both it runs through; a second sink hears the next run only.
    CollectedMessages second;
    CalcContext full = context;
    full.Messages = &second;
    Calculate(*p, full);
    EXPECT_GT(p->Materials.Count, 10);
    EXPECT_TRUE(second.Texts.isEmpty());

    // A position without size is refused with a message to the sink.
    // The refusal is returned with the text the sink heard.
    p->Width = 0;
    QString reason;
    EXPECT_FALSE(Calculate(*p, full, &reason));
    EXPECT_EQ(p->Materials.Count, 0);
    ASSERT_EQ(second.Texts.size(), 1);
    EXPECT_TRUE(second.Texts[0].startsWith(GetMessage(1201)));
    EXPECT_EQ(reason, second.Texts[0]);
    EXPECT_TRUE(dialogs.Log().empty());
}

// A calculation short of a read its materials need (the glazing rows, the
// added materials, a nested position), or whose set's casement count is no
// whole number, is no calculation: Calculate returns false with the failure
// as its reason, told once to the context's sink as a failure (a document's
// run keeps it in its record). A refusal leaves the list empty.
TEST_F(EngineOnly, ACalculationShortOfAReadOrRefusedFails) {
    struct Case {
        const char* what;
        const char* position;
        std::function<void()> make;  // inside a transaction of each database, rolled back after
        QString told;                // in the failure
        bool refused;                // the position itself refused: its list empty
    };
    const int setIndex = FindSet("DK-50");
    ASSERT_GE(setIndex, 0);
    const QString numca = SetCache[size_t(setIndex)].sets_numca;
    const std::vector<Case> cases{
        {"the glazing rows' table renamed", "W2",
         [&] { ASSERT_TRUE(settings.Exec("ALTER TABLE GEAM RENAME TO GEAM_gone")); },
         GetMessage(kMsgTableNotRead).section("%2", 0, 0).arg("GEAM"), true},
        {"the casement count not a whole number", "W2",
         [&] { SetCache[size_t(setIndex)].sets_numca = "1.5"; }, GetMessage(1202) + " '1.5' is not a whole number",
         true},
        {"the added materials' table renamed", "F1",
         [&] { ASSERT_TRUE(projects.Exec("ALTER TABLE mat_add RENAME TO mat_add_gone")); },
         GetMessage(kMsgTableNotRead).section("%2", 0, 0).arg("mat_add"), false},
        {"the nested position's rows gone", "W3",
         [&] {
             ASSERT_TRUE(projects.Exec("DELETE FROM WD_Positions WHERE POS_NR = (SELECT POS_NR FROM POSITIONS "
                                       "WHERE POS_NAME = 'A' AND Parent <> -1)"));
         },
         "\"A\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QVariant> nr =
            projects.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = ? AND Parent = -1", {c.position});
        ASSERT_TRUE(nr);
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(nr->toInt(), QString(), QString(), projects));
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        CalcContext whole = context;
        CollectedMessages none;
        whole.Messages = &none;
        ASSERT_TRUE(Calculate(*p, whole));
        const int32_t wholeCount = p->Materials.Count;
        ASSERT_TRUE(none.Texts.isEmpty()) << qPrintable(none.Texts.join('|'));

        ASSERT_TRUE(projects.Begin());
        ASSERT_TRUE(settings.Begin());
        c.make();
        CollectedMessages told;
        CalcContext failing = context;
        failing.Messages = &told;
        QString reason;
        const bool calculated = Calculate(*p, failing, &reason);
        // The same through CalculatePosition.
        CollectedMessages toldAgain;
        failing.Messages = &toldAgain;
        const CalcResult result = CalculatePosition(*p, failing);
        ASSERT_TRUE(projects.Rollback());
        ASSERT_TRUE(settings.Rollback());
        SetCache[size_t(setIndex)].sets_numca = numca;

        EXPECT_FALSE(calculated);
        EXPECT_TRUE(told.Failed);
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('|'));
        EXPECT_TRUE(told.Texts[0].contains(c.told)) << qPrintable(told.Texts[0]);
        EXPECT_EQ(reason, told.Texts[0]);
        if (c.refused) EXPECT_EQ(p->Materials.Count, 0);
        else EXPECT_LT(p->Materials.Count, wholeCount);
        EXPECT_TRUE(result.Refused);
        EXPECT_EQ(result.RefusalReason, reason);
        EXPECT_EQ(toldAgain.Texts, told.Texts);
        EXPECT_TRUE(dialogs.Log().empty());
    }
}

// The glazing rows read while another program holds the catalog, or failing
// part-way: the calculation fails, told once as the table not read and why,
// in the user's language.
TEST_F(EngineOnly, AGlazingRowRefusedByTheDatabaseFailsTheCalculation) {
    const std::optional<QVariant> w2 = projects.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W2'");
    ASSERT_TRUE(w2);
    auto p = std::make_unique<WDPosition>();
    ASSERT_TRUE(p->Load(w2->toInt(), QString(), QString(), projects));
    p->UpdateSpans();
    p->BuildSurfaces(&messages);
    test::HeldThenPartWay(settings, settings, [&](Database& holder, bool partWay) {
        CollectedMessages told;
        CalcContext failing = context;
        failing.Messages = &told;
        bool calculated = true;
        const QString reason = test::RunRefused(settings, holder, partWay, "GEAM", "1",
                                                [&] { calculated = Calculate(*p, failing); });
        EXPECT_FALSE(calculated);
        EXPECT_TRUE(told.Failed);
        test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "GEAM", reason);
        EXPECT_EQ(p->Materials.Count, 0);
    });
}

TEST_F(EngineOnly, OperationCostModeComesFromTheContext) {
    auto p = std::make_unique<WDPosition>();
    const std::optional<QVariant> w2 = projects.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W2'");
    ASSERT_TRUE(w2);
    ASSERT_TRUE(p->Load(w2->toInt(), QString(), QString(), projects));
    p->UpdateSpans();
    p->BuildSurfaces(&messages);
    Calculate(*p, context);
    ASSERT_TRUE(settings.Exec("DELETE FROM OpCost WHERE IdOp = 2"));
    ASSERT_TRUE(settings.Exec("INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (2, 'a', 90)"));
    const double counted = SumOperation2(*p, context);
    EXPECT_GT(counted, 0.0);
    CalcContext detailed = context;
    detailed.DetailedOpCosts = false;
    EXPECT_DOUBLE_EQ(SumOperation2Cost(*p, detailed), counted);
    detailed.DetailedOpCosts = true;
    EXPECT_DOUBLE_EQ(SumOperation2Cost(*p, detailed), counted * 1.5);
    // Without a SETTINGS connection no item's operation 2 can be read.
    detailed.Settings = nullptr;
    EXPECT_DOUBLE_EQ(SumOperation2Cost(*p, detailed), 0.0);
}

}  // namespace
}  // namespace kesto
