// The general data: every box checked before anything is stored, the series
// offered by kind, and the default manufacturing time from the items'
// operation times.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "calc/CalcContext.h"
#include "dialogs/engine/GeneralData.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/DemoDatabases.h"
#include "support/RefusedReads.h"

namespace kesto {
namespace {

class GeneralData : public test::DemoDatabasesTest {
protected:
    void SetUp() override {
        OpenDemoDatabases();
        LoadDemoCatalog();
    }
    static MyNewLine Line(const QString& item, double length, int quantity, const QString& text = "") {
        MyNewLine l;
        l.Item = item;
        l.ItemGroup = "10";
        l.Length = length;
        l.Quantity = quantity;
        l.Kind = 0;
        l.Text = text;
        return l;
    }
    const GeneralDataTexts texts{"no _", "no name", " is not valid!", "Pieces", "Manufacturing", "Fitting", "Other"};
};

TEST_F(GeneralData, OperationTimesOfTheItems) {
    ASSERT_TRUE(settings.Exec("UPDATE ITEMS SET ITEM_OP1=1.5, ITEM_OP2=7, ITEM_OP3=0.5, ITEM_OP4=0, ITEM_OP5=0, "
                              "ITEM_OP6=0, ITEM_OP7=0, ITEM_OP8=0, ITEM_OP9=0, ITEM_OP10=0 WHERE ITEM_NO='K50-101'"));
    // One profile on three bars of different lengths, 2 + 2 + 1 pieces: 5 x 2.0.
    MyNewLines list;
    *list.Append() = Line("K50-101", 1200, 2);
    *list.Append() = Line("K50-101", 800, 2);
    *list.Append() = Line("k50-101", 650, 1);
    MergeLinesForTime(list);
    EXPECT_EQ(list.Count, 3);  // different lengths stay apart
    EXPECT_DOUBLE_EQ(ItemOperationMinutes(list, settings, true, messages).value_or(-1), 10.0);

    // Codes with an at sign or not in the catalog add nothing.
    *list.Append() = Line("@K50-101", 100, 4);
    *list.Append() = Line("NOPE", 100, 4);
    EXPECT_DOUBLE_EQ(ItemOperationMinutes(list, settings, true, messages).value_or(-1), 10.0);

    // Lines equal but for their text merge, quantities added.
    MyNewLines twins;
    *twins.Append() = Line("K50-101", 500, 1, "a");
    *twins.Append() = Line("K50-102", 500, 1);
    *twins.Append() = Line("K50-101", 500, 3, "b");
    MergeLinesForTime(twins);
    ASSERT_EQ(twins.Count, 2);
    EXPECT_EQ(twins.Line.Get(0).Quantity, 4);
    EXPECT_EQ(twins.Line.Get(1).Item, "K50-102");
}

TEST_F(GeneralData, EveryBoxIsCheckedBeforeAnythingIsStored) {
    WDPosition p;
    p.POS_NAME = "W1";
    p.POS_PIECES = 2;
    p.POS_SURF = "RAL9016";
    p.POS_t_montaj = 5;
    struct Case {
        GeneralDataInput in;
        QString message;
    };
    const Case bad[] = {
        {{"W_1", "3", "X", "D", "1", "2", "3"}, "no _"},
        {{"", "3", "X", "D", "1", "2", "3"}, "no name"},
        {{"   ", "3", "X", "D", "1", "2", "3"}, "no name"},
        {{"W2", "2.5", "X", "D", "1", "2", "3"}, "Pieces is not valid!"},
        {{"W2", "3", "X", "D", "1", "abc", "3"}, "Fitting is not valid!"},
        {{"W2", "3", "X", "D", "1", "2", ""}, "Other is not valid!"},
        // No count below one piece, no time below 0.
        {{"W2", "-3", "X", "D", "1", "2", "3"}, "Pieces is not valid!"},
        {{"W2", "0", "X", "D", "1", "2", "3"}, "Pieces is not valid!"},
        {{"W2", "3", "X", "D", "-5", "2", "3"}, "Manufacturing is not valid!"},
        {{"W2", "3", "X", "D", "1", "-5", "3"}, "Fitting is not valid!"},
        {{"W2", "3", "X", "D", "1", "2", "-0.01"}, "Other is not valid!"},
    };
    for (const Case& c : bad) {
        messages.Texts.clear();
        bool changed = true;
        EXPECT_FALSE(ApplyGeneralData(p, c.in, texts, messages, changed));
        EXPECT_EQ(messages.Texts, QStringList{c.message});
        EXPECT_EQ(p.POS_NAME, "W1");
        EXPECT_EQ(p.POS_PIECES, 2);
        EXPECT_EQ(p.POS_SURF, "RAL9016");
        EXPECT_EQ(p.POS_t_montaj, 5.0f);
    }
    bool changed = false;
    ASSERT_TRUE(ApplyGeneralData(p, {" W2 ", "1", "RAL9016 ", " D ", "1.5", "0.25", "0"}, texts, messages, changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(p.POS_NAME, "W2");
    EXPECT_EQ(p.POS_PIECES, 1);
    EXPECT_EQ(p.POS_DESIGN, "D");
    EXPECT_EQ(p.POS_t_manufactura, 1.5f);
    EXPECT_EQ(p.POS_t_montaj, 0.25f);
    ASSERT_TRUE(ApplyGeneralData(p, {"W2", "3", "RAL7016", "", "0", "0", "0"}, texts, messages, changed));
    EXPECT_TRUE(changed);
}

TEST_F(GeneralData, SeriesByKindWithTheirWholeCodesAndTheCostMode) {
    ASSERT_TRUE(settings.Exec("INSERT INTO Serii (Seria, Descriere, tip) VALUES ('A-B', 'Hyphenated', 0)"));
    const auto codes = [](const std::optional<QList<SeriesEntry>>& entries) {
        QStringList out;
        EXPECT_TRUE(entries.has_value());
        for (const SeriesEntry& e : entries.value_or(QList<SeriesEntry>())) out << e.Code;
        return out;
    };
    const QStringList windows = codes(SeriesChoices(settings, false, messages));
    const QStringList walls = codes(SeriesChoices(settings, true, messages));
    EXPECT_TRUE(windows.contains("K50"));
    EXPECT_FALSE(windows.contains("C50"));
    EXPECT_TRUE(walls.contains("C50"));
    EXPECT_TRUE(windows.contains("A-B"));  // kept whole
    EXPECT_TRUE(walls.contains("A-B"));

    // The position's code in other letters or with end blanks is the catalog's.
    for (const char* own : {"k50", " K50 ", "K50"})
        EXPECT_EQ(codes(SeriesChoicesKeeping(settings, false, own, messages)), windows) << own;
    const QStringList kept = codes(SeriesChoicesKeeping(settings, false, "c50", messages));
    EXPECT_EQ(kept.size(), windows.size() + 1) << "a series of the other kind is still kept";

    ASSERT_TRUE(projects.Exec("UPDATE PROJ_PREFERENCES SET PP_COST_EXEC=3 WHERE PG_NR=1"));
    EXPECT_EQ(CostExecMode(projects, 1, messages), 3);
    EXPECT_EQ(CostExecMode(projects, 99999, messages), 0);
}

// The cost mode and the items' minutes, refused while another connection
// holds the database: told as reads that failed, never as mode 0 or as an
// item of no minutes.
TEST_F(GeneralData, AReadTheDatabaseRefusesIsToldAsSuchInTheUsersLanguage) {
    LoadDemoMessages(1);  // the messages are put back as they were at the end
    MyNewLines list;
    *list.Append() = Line("K50-101", 1200, 2);
    test::ExpectEachRefusedReadIsTold(settings, {
        {"cost mode", &projects, "PROJ_PREFERENCES",
         [&](MessageSink& m) { return CostExecMode(projects, 1, m).has_value(); }},
        {"items' minutes", &settings, "ITEMS",
         [&](MessageSink& m) { return ItemOperationMinutes(list, settings, true, m).has_value(); }},
        {"series", &settings, "Serii", [&](MessageSink& m) { return SeriesChoices(settings, false, m).has_value(); }},
        {"series keeping the position's", &settings, "Serii",
         [&](MessageSink& m) { return SeriesChoicesKeeping(settings, false, "C50", m).has_value(); }},
    });
}

// The default manufacturing time whose items cannot be read is not worked
// out short of them: nothing is given, and the failure is told once, in the
// user's language, never again by each read.
TEST_F(GeneralData, ATimeWhoseItemsCannotBeReadIsToldOnceAndNotGiven) {
    projects.Close();
    settings.Close();
    ASSERT_NO_FATAL_FAILURE(OpenDemoDatabases(true));
    const std::optional<QVariant> w2 = projects.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W2'");
    ASSERT_TRUE(w2);
    WDPosition p;
    ASSERT_TRUE(p.Load(w2->toInt(), QString(), QString(), projects));
    CollectedMessages calcTold;
    CalcContext context;
    context.Settings = &settings;
    context.Projects = &projects;
    context.Messages = &calcTold;
    ASSERT_TRUE(DefaultManufacturingTime(p, context, true, {}, messages).has_value());
    ASSERT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
    LoadDemoMessages(1);
    test::InEachLanguage(settings, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        std::optional<double> minutes = 0;
        CollectedMessages told;
        {
            test::ReadFailingPartWay failing(settings, "ITEMS", "1");
            ASSERT_TRUE(failing.Ok()) << qPrintable(settings.LastError());
            calcTold.Texts.clear();
            minutes = DefaultManufacturingTime(p, context, true, {}, told);
        }
        EXPECT_FALSE(minutes.has_value());
        EXPECT_TRUE(calcTold.Texts.isEmpty()) << qPrintable(calcTold.Texts.join('|'));
        test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "ITEMS", test::ReadFailingPartWay::Reason());
    });
}

// The series list failing part-way is no shorter list: nothing is offered,
// and the failure is told, whether or not the position's series was read.
TEST_F(GeneralData, ASeriesListThatFailsPartWayIsToldAndOffersNothing) {
    ASSERT_TRUE(settings.Exec("INSERT INTO Serii (Seria, Descriere, tip) VALUES ('ZZ1', 'Last', 0)"));
    test::InEachLanguage(settings, [&](int lang) {
        for (const char* own : {"", "K50", "C50"}) {
            SCOPED_TRACE(testing::Message() << "own \"" << own << "\", language " << lang);
            test::ReadFailingPartWay failing(settings, "Serii", "seria = 'ZZ1'");
            ASSERT_TRUE(failing.Ok()) << qPrintable(settings.LastError());
            CollectedMessages told;
            EXPECT_FALSE(SeriesChoicesKeeping(settings, false, own, told).has_value());
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "Serii", test::ReadFailingPartWay::Reason());
        }
    });
}

}  // namespace
}  // namespace kesto
