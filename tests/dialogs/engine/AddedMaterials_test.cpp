// The added materials of a position: every row checked first, then all
// stored at once; a refused row leaves the stored rows as they were.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
#include "dialogs/engine/AddedMaterials.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/DatabaseFaults.h"
#include "support/DemoDatabases.h"
#include "support/RefusedReads.h"

namespace kesto {
namespace {

class AddedMaterials : public test::DemoDatabasesTest {
protected:
    void SetUp() override {
        OpenDemoDatabases();
    }
    static AddedMaterialRow Row(const QString& item, const QString& a1 = "", const QString& a2 = "",
                                const QString& text = "") {
        AddedMaterialRow r;
        r[0] = item;
        r[3] = "B";  // the width, a measure letter of the set language
        r[5] = "2";
        r[6] = a1;
        r[8] = a2;
        r[10] = text;
        return r;
    }
    // The stored rows of position `nr`, read whole.
    QList<AddedMaterialRow> Stored(int32_t nr) {
        CollectedMessages notRead;
        const std::optional<QList<AddedMaterialRow>> rows = LoadAddedMaterials(projects, nr, notRead);
        EXPECT_TRUE(rows.has_value()) << qPrintable(notRead.Texts.join('|'));
        EXPECT_TRUE(notRead.Texts.isEmpty());
        return rows.value_or(QList<AddedMaterialRow>{});
    }
    QStringList StoredItems(int32_t nr) {
        QStringList items;
        for (const AddedMaterialRow& r : Stored(nr)) items << r[0];
        return items;
    }

    const AddedMaterialTexts texts{" does not exist!", "angle 1", "angle 2", "Qty", "W7"};
    const int32_t nr = 4711;
};

TEST_F(AddedMaterials, RowsAreCheckedFirstThenReplacedTogether) {
    // Two rows, stored and read back in order with every column.
    QList<AddedMaterialRow> rows{Row("K50-101", "45", "90", "first"), Row("K50-101 ", "", "", "second")};
    rows[1][7] = "3";
    ASSERT_TRUE(SaveAddedMaterials(projects, settings, nr, rows, texts, messages));
    EXPECT_TRUE(messages.Texts.isEmpty());
    const QList<AddedMaterialRow> stored = Stored(nr);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0][10], "first");
    EXPECT_EQ(stored[0][6], "45");
    EXPECT_EQ(stored[1][0], "K50-101 ");  // checked trimmed, stored as typed
    EXPECT_EQ(stored[1][7], "3");

    // Each bad row is named; with any of them nothing changes.
    struct Case {
        AddedMaterialRow row;
        QString message;
    };
    const Case cases[] = {
        {Row("NOPE"), "NOPE does not exist!"},
        {Row("K50-101", "30"), "angle 1"},
        {Row("K50-101", "45 "), "angle 1"},  // compared as typed
        {Row("K50-101", "", "60"), "angle 2"},
    };
    for (const Case& c : cases) {
        messages.Texts.clear();
        QList<int> refused;
        EXPECT_FALSE(SaveAddedMaterials(projects, settings, nr, {Row("K50-101"), c.row}, texts, messages, &refused));
        EXPECT_EQ(messages.Texts, QStringList{c.message});
        EXPECT_EQ(refused, QList<int>{1});
        EXPECT_EQ(StoredItems(nr), QStringList({"K50-101", "K50-101 "}));
    }

    // Rows without an item are dropped silently; no rows at all empties the position.
    messages.Texts.clear();
    AddedMaterialRow blank = Row("  ", "30");
    ASSERT_TRUE(SaveAddedMaterials(projects, settings, nr, {blank, Row("K50-101")}, texts, messages));
    EXPECT_TRUE(messages.Texts.isEmpty());
    EXPECT_EQ(StoredItems(nr), QStringList{"K50-101"});
    ASSERT_TRUE(SaveAddedMaterials(projects, settings, nr, {}, texts, messages));
    EXPECT_TRUE(StoredItems(nr).isEmpty());
}

// The quantity is a number box: what the calculation cannot count is refused
// with the message every number box gives, and nothing is stored.
TEST_F(AddedMaterials, AQuantityThatIsNoCountIsRefused) {
    LoadDemoMessages(1);
    struct Case {
        const char* quantity;
        bool taken;
    } cases[] = {{"", true},       {"2", true},      {" 3 ", true},  {"2.5", true},   {"2.", true},
                 {"4!", true},     {"4-", true},     {"2.3!", true}, {"99999", true}, {"abc", false},
                 {"0", false},     {"-2", false},    {"2.9", false}, {"1e3", false},  {"100000", false},
                 {"2,5", false},   {"2.55", false},  {"x!", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(IsAddedQuantity(c.quantity), c.taken);
        ASSERT_TRUE(SaveAddedMaterials(projects, settings, nr, {Row("K50-101")}, texts, messages));
        messages.Texts.clear();
        AddedMaterialRow row = Row("K50-101", "", "", "new");
        row[5] = c.quantity;
        EXPECT_EQ(SaveAddedMaterials(projects, settings, nr, {row}, texts, messages), c.taken);
        const QList<AddedMaterialRow> stored = Stored(nr);
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored[0][10], c.taken ? "new" : "") << "a refused row stores nothing";
        if (!c.taken) {
            ASSERT_EQ(messages.Texts.size(), 1);
            EXPECT_TRUE(messages.Texts[0].startsWith(NumberBoxRefusal("Qty", c.quantity, {1, kMaxAddedQuantity, true})))
                << qPrintable(messages.Texts[0]);
            EXPECT_TRUE(messages.Texts[0].contains("from 1 to 99999")) << qPrintable(messages.Texts[0]);
        }
    }
}

TEST_F(AddedMaterials, DesignationFollowsTheExactCode) {
    EXPECT_EQ(ItemDesignation(settings, "K50-101", false, messages), "Toc 50 mm");
    EXPECT_EQ(ItemDesignation(settings, "K50-101", true, messages), "Frame 50 mm");
    EXPECT_EQ(ItemDesignation(settings, "K50-10", false, messages), "");
    EXPECT_EQ(ItemDesignation(settings, "", false, messages), "");
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(AddedMaterials, ManyRowsAreAllKept) {
    QList<AddedMaterialRow> rows;
    for (int i = 0; i < 150; ++i) rows << Row("K50-101", "", "", QString::number(i));
    ASSERT_TRUE(SaveAddedMaterials(projects, settings, nr, rows, texts, messages));
    const QList<AddedMaterialRow> stored = Stored(nr);
    ASSERT_EQ(stored.size(), 150);
    EXPECT_EQ(stored.back()[10], "149");
}

// The rows the database refuses (read only, a statement refused, the file held
// by another connection): one message names the position whose materials were
// not saved, in the user's language, then the database's reason, once they
// are rolled back; the stored rows stay as they were.
TEST_F(AddedMaterials, RowsTheDatabaseRefusesNameThePositionInTheUsersLanguage) {
    ASSERT_TRUE(SaveAddedMaterials(projects, settings, nr, {Row("K50-101", "", "", "kept")}, texts, messages));
    LoadDemoMessages(1);
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(projects.Path()));
    ASSERT_TRUE(projects.Exec("PRAGMA busy_timeout = 0"));
    const struct {
        const char *make, *undo, *reason;
        Database* on;
    } refusals[] = {
        {"PRAGMA query_only = ON", "PRAGMA query_only = OFF", test::kNotWritable, &projects},
        {"CREATE TRIGGER refuse BEFORE INSERT ON mat_add WHEN NEW.text = 'second' "
         "BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "refused here", &projects},
        {"BEGIN EXCLUSIVE", "ROLLBACK", test::kHeld, &holder},
    };
    const QList<AddedMaterialRow> rows{Row("K50-101", "", "", "first"), Row("K50-101", "", "", "second")};
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        for (const auto& k : refusals) {
            SCOPED_TRACE(testing::Message() << k.reason << ", language " << lang);
            ASSERT_TRUE(k.on->Exec(k.make)) << qPrintable(k.on->LastError());
            CollectedMessages told;
            QList<int> refused{0};
            EXPECT_FALSE(SaveAddedMaterials(projects, settings, nr, rows, texts, told, &refused));
            ASSERT_TRUE(k.on->Exec(k.undo));
            EXPECT_TRUE(refused.isEmpty()) << "no row of them is wrong";
            ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('|'));
            EXPECT_TRUE(told.Texts[0].startsWith(GetMessage(kMsgAddedMaterialsNotSaved).section("%2", 0, 0).arg("W7")))
                << qPrintable(told.Texts[0]);
            EXPECT_TRUE(test::TellsReason(told.Texts[0], k.reason)) << qPrintable(told.Texts[0]);
            EXPECT_EQ(StoredItems(nr), QStringList{"K50-101"}) << "nothing half-stored";
            EXPECT_EQ(Stored(nr).front()[10], "kept");
            EXPECT_FALSE(projects.InTransaction());
        }
    }
    EXPECT_TRUE(GetMessage(kMsgAddedMaterialsNotSaved).startsWith("Materialele"));
}

// The catalog that cannot be read: the item is not said not to exist.
TEST_F(AddedMaterials, AnItemThatCannotBeLookedUpIsToldAsAReadThatFailed) {
    LoadDemoMessages(1);
    test::ExpectEachRefusedReadIsTold(settings, {
        {"the item checked", &settings, "ITEMS",
         [&](MessageSink& m) {
             return SaveAddedMaterials(projects, settings, nr, {Row("K50-101")}, texts, m);
         }},
        // Not "no designation".
        {"the item's designation", &settings, "ITEMS",
         [&](MessageSink& m) { return ItemDesignation(settings, "K50-101", false, m).has_value(); }},
    });
    EXPECT_TRUE(StoredItems(nr).isEmpty());
}

// The stored rows that cannot be read, with the file held by another
// connection or the read failing after the first row: told as mat_add not
// read, in the user's language, with the database's reason; no list is given,
// not even the rows read before the failure.
TEST_F(AddedMaterials, RowsThatCannotBeReadAreToldAsAReadThatFailed) {
    ASSERT_TRUE(SaveAddedMaterials(projects, settings, nr, {Row("K50-101", "", "", "first"), Row("K50-101", "", "", "second")},
                                   texts, messages));
    LoadDemoMessages(1);
    test::ExpectEachRefusedReadIsTold(settings, {
        {"the stored rows", &projects, "mat_add",
         [&](MessageSink& m) { return LoadAddedMaterials(projects, nr, m).has_value(); }},
    });
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "part-way, language " << lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        test::ReadFailingPartWay failing(projects, "mat_add", "text = 'second'");
        ASSERT_TRUE(failing.Ok()) << qPrintable(projects.LastError());
        CollectedMessages told;
        EXPECT_FALSE(LoadAddedMaterials(projects, nr, told).has_value()) << "the first row alone is no list";
        test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "mat_add", test::ReadFailingPartWay::Reason());
    }
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith("Tabelul"));
    EXPECT_EQ(Stored(nr).size(), 2) << "the rows are still there to be read";
}

}  // namespace
}  // namespace kesto
