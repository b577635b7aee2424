// The calculation run with no application state installed: everything it
// reads from outside the position comes from the context it is given.
#include <gtest/gtest.h>

#include <QProcess>
#include <memory>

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
