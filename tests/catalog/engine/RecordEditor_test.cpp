// The editor frame without widgets: search, moves, post, copy, delete, the
// change log after a post or delete that succeeded, and the catalog caches
// kept findable.
#include "catalog/CatalogFixture.h"
#include "catalog/engine/EditorSetups.h"
#include "catalog/engine/RecordEditor.h"

#include <QItemSelectionModel>

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

// Each test builds its own RecordEditor over the fixture's database and checks an edit in up to
// three places: the stored row (Count, Scalar), the in-memory cache (FindItem, ItemCache) and the
// change log (LogLines). These must agree after a post, and a refused or discarded edit must leave
// them as they were.
struct EditorTest : test::CatalogFixture {
    // Stands on the row of `key` by searching for it.
    void Find(RecordEditor& e, const QString& key) {
        // The search stays in force afterwards, so the editor then shows just the rows whose key
        // begins with this one. A test that needs neighbouring rows has to search again.
        e.Search(e.Setup().keyColumn, key);
        ASSERT_GE(e.Data().CurrentRow(), 0) << qPrintable(key);
        // The search goes by prefix and could stop on a longer key, so the key is compared in
        // full.
        ASSERT_EQ(e.Data().Text(e.Setup().keyColumn), key);
    }
    // Counts the rows of the table itself, whatever an editor has filtered or has not yet posted.
    int Items() { return Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS")); }
};

}  // namespace

// '%' stands for a run of characters, an empty one included, and '_' for exactly one: in 'k50-1_1'
// it takes the 0 of K50-101. 'K50-1010%' fails because the value ends before the last 0. Case
// folds but accents do not, so the final A of 'FEREASTRA%' does not match ă.
TEST(LikeMatch, PercentUnderscoreAndLetterCase) {
    struct Case {
        const char* value;
        const char* pattern;
        bool match;
    } cases[] = {
        {"K50-101", "K50%", true},   {"k50-101", "K50%", true},     {"K50-101", "k50-1_1", true},
        {"K50-101", "50%", false},   {"K50-101", "%50%", true},     {"K50-101", "K50-101%", true},
        {"K50-101", "K50-1010%", false}, {"", "%", true},           {"", "", true},
        {"A'B", "A'%", true},        {"ABC", "A%C%", true},          {"ABD", "A%C%", false},
        // Every letter's case folds, accented ones too.
        {"\u00e9t\u00e9", "\u00c9%", true},   {"Ștefan", "ște%", true},    {"ţiglă", "ŢIGLĂ", true},
        {"Fereastră", "FEREASTRA%", false},
    };
    // The cases hold letters such as Ș and ţ that Latin-1 lacks, so value and pattern are both
    // read as UTF-8.
    for (const Case& c : cases)
        EXPECT_EQ(LikeMatch(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)), c.match)
            << c.value << " LIKE " << c.pattern;
}

TEST_F(EditorTest, SearchKeepsKeysThatBeginWithTheTextAndNeverBuildsSql) {
    RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    EXPECT_EQ(e.Data().RecordCount(), Items());
    e.Search(QStringLiteral("ITEM_NO"), QStringLiteral("k50-1"));
    // The expected number comes from the database's own LIKE, so the editor's filter is measured
    // against an independent count.
    const int k501 = Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO LIKE 'K50-1%'"));
    // With a single hit the checks on the first row and on each row's prefix would prove little.
    ASSERT_GT(k501, 1);
    EXPECT_EQ(e.Data().RecordCount(), k501);
    EXPECT_EQ(e.Data().CurrentRow(), 0) << "a search stands on the first row that passes";
    for (int r = 0; r < e.Data().RecordCount(); ++r)
        EXPECT_TRUE(e.Data().RowValues(r).value(0).toString().startsWith(QStringLiteral("K50-1")));
    // The key the editor remembers has to move with the search, since a later post or delete is
    // carried out for that record.
    EXPECT_EQ(e.CurrentKey(), e.Data().Text(QStringLiteral("ITEM_NO")));

    // A quote is only a character of the search.
    e.Search(QStringLiteral("ITEM_NO"), QStringLiteral("x' OR '1'='1"));
    // Taken as plain characters, the text begins no key and so gives no rows and no message.
    // Pasted into a statement, it would end the literal and make the condition true for all rows.
    EXPECT_EQ(e.Data().RecordCount(), 0);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    // The second box's column.
    e.Search(QStringLiteral("item_cod_fabrica"), QStringLiteral("50901"));
    // The column was named in lower case, so column names are matched whatever their case.
    EXPECT_EQ(e.Data().RecordCount(), Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_COD_FABRICA LIKE '50901%'")));
    // An empty search text lifts the filter and brings the whole table back.
    e.Search(QStringLiteral("ITEM_NO"), QString());
    EXPECT_EQ(e.Data().RecordCount(), Items());
}

TEST_F(EditorTest, GlassRowsStayInTheirGroupWhateverTheSearch) {
    RecordEditor e(Db(), GlassEditorSetup(), DialogsSink());
    // The base filter is set before Open, so the first set of rows is already limited to the
    // group. Search narrows within it and does not replace it.
    e.SetBaseFilter(GlassRowsFilter(e.Data()));
    ASSERT_TRUE(e.Open());
    const int glass = Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_GROUP = '29'"));
    ASSERT_GE(glass, 3);
    EXPECT_EQ(e.Data().RecordCount(), glass);
    e.Search(QStringLiteral("ITEM_NO"), QStringLiteral("K"));
    // The table does hold keys beginning with K, such as K50-101, so zero rows shows that both
    // conditions apply together.
    EXPECT_EQ(e.Data().RecordCount(), 0) << "items beginning with K are not glass";
    e.Search(QStringLiteral("ITEM_NO"), QStringLiteral("F"));
    EXPECT_EQ(e.Data().RecordCount(), Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_GROUP = '29' AND ITEM_NO LIKE 'F%'")));
    e.Search(QStringLiteral("ITEM_NO"), QString());
    // Clearing the search returns to the group's rows, not to the whole table.
    EXPECT_EQ(e.Data().RecordCount(), glass);
}

TEST_F(EditorTest, InsertPostAndDeleteKeepTheCacheFindable) {
    RecordEditor e(Db(), GlassEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    const int before = int(ItemCache.size());
    ASSERT_TRUE(e.Press(Button::Insert));
    // CurrentKey is the key the record is stored under, so it stays empty until the first post.
    EXPECT_TRUE(e.CurrentKey().isEmpty());
    e.Data().SetText(QStringLiteral("ITEM_NO"), QStringLiteral("new-pane"));
    e.Data().SetText(QStringLiteral("ITEM_GROUP"), QStringLiteral("29"));
    e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("12.5"));
    ASSERT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    EXPECT_EQ(e.CurrentKey(), "new-pane");
    ASSERT_EQ(int(ItemCache.size()), before + 1);
    // The key was typed as 'new-pane' and is looked up in capitals: the cache search ignores case.
    // FindItem gives a slot index, or a negative number when there is none, so the result is
    // checked before it is used as an index.
    const int slot = FindItem(QStringLiteral("NEW-PANE"));
    ASSERT_GE(slot, 0);
    EXPECT_DOUBLE_EQ(ItemCache[size_t(slot)].item_price_unit, 12.5);

    // Posting the same record again changes its slot, it adds none.
    e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("13"));
    // After the first post the record has a current key, so this post is an edit that has to find
    // the existing slot by that key.
    ASSERT_TRUE(e.Press(Button::Post));
    EXPECT_EQ(int(ItemCache.size()), before + 1);
    EXPECT_DOUBLE_EQ(ItemCache[size_t(FindItem(QStringLiteral("new-pane")))].item_price_unit, 13);

    // A delete of a stored record is confirmed by the form first; it removes the slot.
    EXPECT_TRUE(e.DeleteAsks());
    const size_t asked = dialogs.Log().size();
    ASSERT_TRUE(e.Press(Button::Delete));
    EXPECT_EQ(dialogs.Log().size(), asked) << "the editor itself asks nothing";
    EXPECT_LT(FindItem(QStringLiteral("new-pane")), 0);
    // The size is back at its starting value, so the delete took out one slot and no more.
    EXPECT_EQ(int(ItemCache.size()), before);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO = 'new-pane'")), 0);
    EXPECT_EQ(e.CurrentKey(), e.Data().Text(QStringLiteral("ITEM_NO"))) << "the next record is current";
}

TEST_F(EditorTest, CopyMakesANewRecordThatPostsUnderANewKeyOnly) {
    RecordEditor e(Db(), GlassEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    Find(e, QStringLiteral("FLOAT4.G4"));
    // Taken before the copy, so the new record can be compared with its source value by value.
    const QVariantList source = e.Data().Values();
    ASSERT_TRUE(e.CopyAsNew());
    EXPECT_EQ(e.Data().GetState(), TableDataset::State::Insert);
    // A copy carries the source's key among its values but has no stored key of its own yet.
    // Keeping the two apart makes the post an insert and not an update of FLOAT4.G4.
    EXPECT_TRUE(e.CurrentKey().isEmpty());
    EXPECT_EQ(e.Data().Values(), source) << "every value, the key included";
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO = 'FLOAT4.G4'")), 1) << "nothing posted yet";

    // The unchanged key is refused by the table; the record stays new.
    EXPECT_FALSE(e.Press(Button::Post));
    EXPECT_EQ(dialogs.Messages().size(), 1);
    // Staying in Insert lets the user correct the key and post again, as the next steps do.
    EXPECT_EQ(e.Data().GetState(), TableDataset::State::Insert);
    EXPECT_TRUE(LogLines().isEmpty()) << "a refused post is not logged";

    e.Data().SetText(QStringLiteral("ITEM_NO"), QStringLiteral("FLOAT4.G5"));
    ASSERT_TRUE(e.Press(Button::Post));
    EXPECT_GE(FindItem(QStringLiteral("FLOAT4.G5")), 0);
    // The source must keep its slot: the copy is added beside it, not moved from it.
    EXPECT_GE(FindItem(QStringLiteral("FLOAT4.G4")), 0);
    EXPECT_EQ(LogLines().size(), 1);
    EXPECT_TRUE(LogLines().value(0).startsWith(QStringLiteral("insert into ITEMS ")));
}

TEST_F(EditorTest, AMoveDiscardsAnUnpostedChangeWithoutLoggingIt) {
    RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    Find(e, QStringLiteral("K50-101"));
    // Find left a filter on one key. The wider search brings in the neighbouring K50- rows, so
    // that the moves have somewhere to go.
    e.Search(QStringLiteral("ITEM_NO"), QStringLiteral("K50-"));
    const double price = Scalar(QStringLiteral("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO = 'K50-101'")).toDouble();
    // The order makes the edits start on different rows: the first, then the second, then the
    // last, and the final move returns to the first.
    for (Button move : {Button::Next, Button::Last, Button::First}) {
        e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("999"));
        ASSERT_TRUE(e.Press(move));
        EXPECT_FALSE(e.Data().IsEditing());
    }
    // A new search discards too.
    e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("999"));
    e.Search(QStringLiteral("ITEM_NO"), QStringLiteral("K50-101"));
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO = 'K50-101'")).toDouble(), price);
    // The 999 was typed on several rows, so the whole table is searched for it and not just
    // K50-101.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_PRICE_UNIT = 999")), 0);
    // Not even an empty log may appear, which is stricter than finding no lines in it: a post by
    // an administrator creates the log without writing a line.
    EXPECT_FALSE(LogExists());
    EXPECT_DOUBLE_EQ(ItemCache[size_t(FindItem(QStringLiteral("K50-101")))].item_price_unit, price);
}

TEST_F(EditorTest, APriceChangeUpdatesTheCacheAndLogsOneUpdate) {
    RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    Find(e, QStringLiteral("K50-101"));
    e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("7.25"));
    e.Data().SetText(QStringLiteral("ITEM_OP2"), QString());  // an emptied number box
    // Holds a percent sign and a quote to test how the log writes text: the quote must come out
    // doubled and the percent sign unchanged.
    e.Data().SetText(QStringLiteral("ITEM_OPTIMISE2"), QStringLiteral("50%'s"));
    ASSERT_TRUE(e.Press(Button::Post));
    EXPECT_DOUBLE_EQ(ItemCache[size_t(FindItem(QStringLiteral("K50-101")))].item_price_unit, 7.25);
    // An emptied number box is stored as NULL, not as 0.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT ITEM_OP2 FROM ITEMS WHERE ITEM_NO = 'K50-101'")).isNull());
    const QStringList log = LogLines();
    ASSERT_EQ(log.size(), 1);
    // The update lists the editor's open columns and not just the changed ones: item_op1 = 4 was
    // never typed here.
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("update ITEMS set item_price_unit = 7.25, item_op1 = 4, item_op2 = NULL, ")))
        << qPrintable(log[0]);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("item_optimise = '1', item_optimise2 = '50%''s' where item_no = 'K50-101';")))
        << qPrintable(log[0]);
    // Counting ' = ' counts the assignments: 23 in the set list and 1 in the where clause make 24.
    EXPECT_EQ(log[0].count(QStringLiteral(" = ")), 24) << "23 open columns and the key";

    // A number box holding no number is refused at the post and nothing is stored.
    e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("7,5x"));
    EXPECT_FALSE(e.Press(Button::Post));
    // The refused text stays in the open record for correction, and the log keeps its single line
    // from the earlier post.
    EXPECT_TRUE(e.Data().IsEditing());
    EXPECT_EQ(LogLines().size(), 1);
}

TEST_F(EditorTest, AnAdministratorsPostIsNotLoggedButTheLogIsCreated) {
    // The mode affects just the logging: the post still stores the row and refreshes the cache, as
    // the last check shows.
    state.AdministratorMode = true;
    RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    Find(e, QStringLiteral("K50-201"));
    e.Data().SetText(QStringLiteral("ITEM_DESIGNATION"), QStringLiteral("Renamed"));
    ASSERT_TRUE(e.Press(Button::Post));
    EXPECT_TRUE(LogExists());
    EXPECT_TRUE(LogLines().isEmpty());
    EXPECT_EQ(ItemCache[size_t(FindItem(QStringLiteral("K50-201")))].item_designation, "Renamed");
}

TEST_F(EditorTest, ARenamedRecordIsLoggedAsAnUpdateByItsOldKeyAndMovesInTheCache) {
    RecordEditor e(Db(), GlassEditorSetup(), DialogsSink());
    // Attaches the rule that derives the code from the item number. Here LOWE2.G4-16-4 gives
    // LOWE2, the part before the dot, without the test typing it.
    AttachGlassCode(e);
    ASSERT_TRUE(e.Open());
    Find(e, QStringLiteral("LOWE.G4-16-4"));
    e.Data().SetText(QStringLiteral("ITEM_NO"), QStringLiteral("LOWE2.G4-16-4"));
    ASSERT_TRUE(e.Press(Button::Post));
    // The old key must no longer be found, or the cache would hold the same item under two keys.
    EXPECT_LT(FindItem(QStringLiteral("LOWE.G4-16-4")), 0);
    const int slot = FindItem(QStringLiteral("LOWE2.G4-16-4"));
    ASSERT_GE(slot, 0);
    EXPECT_EQ(ItemCache[size_t(slot)].item_cod_fabrica, "LOWE2") << "the code follows a changed number";
    const QStringList log = LogLines();
    ASSERT_EQ(log.size(), 1);
    // The set list carries the new number and the where clause the old one. When the log is
    // replayed, the row still has its old key at that point.
    EXPECT_EQ(log[0], QStringLiteral("update ITEMS set item_designation = 'Geam termopan Low-E 4-16-4', item_weight = 20, "
                                     "item_price_unit = 31, item_cod_fabrica = 'LOWE2', item_no = 'LOWE2.G4-16-4' "
                                     "where item_no = 'LOWE.G4-16-4';"));
}

TEST_F(EditorTest, AnEditedRecordMissingFromTheCacheIsReportedAndTheCacheLeftAlone) {
    RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    Find(e, QStringLiteral("H-100"));
    // Takes the item out of memory alone. The row stays in the table, so table and cache disagree
    // before the edit begins.
    ASSERT_TRUE(RemoveItemSlot(QStringLiteral("H-100")));
    const size_t size = ItemCache.size();
    e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("7"));
    // The post succeeds because the row itself is stored. The missing slot is told as a message
    // and does not undo the write.
    ASSERT_TRUE(e.Press(Button::Post));
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(199)});
    // An edit does not add the missing slot, so the size stays as it was after the removal.
    EXPECT_EQ(ItemCache.size(), size);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO = 'H-100'")).toDouble(), 7)
        << "the row stays posted";
}

TEST_F(EditorTest, AFullCacheRefusesTheNewSlotWithAMessage) {
    RecordEditor e(Db(), ItemGroupsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    // Fills the cache with groups that exist in memory alone. The current size goes into the
    // number, so each one differs: at size 12 it is Z0012.
    while (int(ItemGroupCache.size()) < kItemGroupCapacity) {
        tagITEM_GROUP g;
        g.GroupNr = QStringLiteral("Z%1").arg(ItemGroupCache.size(), 4, 10, QLatin1Char('0'));
        ItemGroupCache.push_back(g);
    }
    // The entries were appended directly, so the cache's order is restored before the editor works
    // with it.
    SortItemGroupCache();
    // Told in the user's language.
    const struct {
        int lang;
        const char* group;
        const char* says;  // %1 the most records
    } cases[] = {
        {1, "77",
         "The record is saved, but the program holds at most %1 records of the table Item_Groups in memory: it is not "
         "seen before those of other records are deleted and the program is started again."},
        {2, "78",
         "Inregistrarea este salvata, dar programul tine in memorie cel mult %1 inregistrari ale tabelului "
         "Item_Groups: ea nu este vazuta pana cand nu sunt sterse altele si programul nu este pornit din nou."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.lang);
        CollectedMessages loadNotes;
        // Loads the message texts in the case's language, so the same refusal is told in English
        // first and then in Romanian.
        ASSERT_TRUE(LoadMessages(Db(), c.lang, loadNotes));
        dialogs.Clear();
        ASSERT_TRUE(e.Press(Button::Insert));
        e.Data().SetText(QStringLiteral("GroupNr"), QString::fromLatin1(c.group));
        // The post reports success because the row is saved. What is refused is the slot in
        // memory, hence the unchanged size and the failed lookup that follow.
        ASSERT_TRUE(e.Press(Button::Post));
        EXPECT_EQ(int(ItemGroupCache.size()), kItemGroupCapacity);
        EXPECT_LT(FindItemGroup(QString::fromLatin1(c.group)), 0);
        EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromUtf8(c.says).arg(kItemGroupCapacity)});
    }
}

TEST_F(EditorTest, OpCostChangesAreLoggedHoweverThePostWasTriggered) {
    RecordEditor e(Db(), OpCostEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();
    ASSERT_GE(d.RecordCount(), 2);
    // Kept from before the edit, because the log has to name the row by the values it used to
    // hold.
    const QVariantList old = d.Values();
    d.SetText(QStringLiteral("Cost"), QStringLiteral("31.5"));
    d.SetText(QStringLiteral("Componenta"), QStringLiteral("Labour 'A'"));
    // In this editor a move stores the open change, while in the items editor it throws the change
    // away. The log has to be written on this path as well as on the Post button.
    ASSERT_TRUE(e.Press(Button::Next)) << "a move posts here";
    EXPECT_EQ(d.CurrentRow(), 1);
    QStringList log = LogLines();
    // An edit here is logged as two lines, a delete of the old row and an insert of the new one.
    ASSERT_EQ(log.size(), 2);
    // The row is found by its three values. IS also matches NULL, which '=' would not, and the
    // limit to one rowid removes a single row where several are identical.
    EXPECT_EQ(log[0], QStringLiteral("delete from OPCOST where rowid = (select rowid from OPCOST where IdOp IS %1 and "
                                     "Componenta IS '%2' and Cost IS %3 limit 1);")
                          .arg(old[0].toString(), old[1].toString(), old[2].toString()));
    EXPECT_EQ(log[1], QStringLiteral("insert into OPCOST (IdOp, Componenta, Cost) values (%1, 'Labour ''A''', 31.5);")
                          .arg(old[0].toString()));

    // A deleted row: exactly its values.
    const QVariantList gone = d.Values();
    EXPECT_EQ(LogLines().size(), 2);
    ASSERT_TRUE(e.DeleteAsks());
    ASSERT_TRUE(e.Press(Button::Delete));
    log = LogLines();
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[2].contains(QStringLiteral("Componenta IS '%1'").arg(gone[1].toString()))) << qPrintable(log[2]);
}

TEST_F(EditorTest, TwoEditorsOnOneTableKeepEachOthersChanges) {
    RecordEditor items(Db(), ItemsEditorSetup(), DialogsSink());
    RecordEditor glass(Db(), GlassEditorSetup(), DialogsSink());
    ASSERT_TRUE(items.Open());
    ASSERT_TRUE(glass.Open());
    // Both editors read the row before either changes it, so the items editor still holds the old
    // designation when it posts.
    Find(items, QStringLiteral("GL4-16-4"));
    Find(glass, QStringLiteral("GL4-16-4"));
    glass.Data().SetText(QStringLiteral("ITEM_DESIGNATION"), QStringLiteral("Changed in the glass editor"));
    ASSERT_TRUE(glass.Press(Button::Post));
    items.Data().SetText(QStringLiteral("ITEM_OP3"), QStringLiteral("2.5"));
    ASSERT_TRUE(items.Press(Button::Post));
    // Had the items editor written back the whole row it had read, the old designation would have
    // returned here.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ITEM_DESIGNATION FROM ITEMS WHERE ITEM_NO = 'GL4-16-4'")).toString(),
              "Changed in the glass editor");
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT ITEM_OP3 FROM ITEMS WHERE ITEM_NO = 'GL4-16-4'")).toDouble(), 2.5);
    // The last post came from the editor with the outdated designation. The slot shows both
    // changes, so it was filled from the stored row and not from that editor's fields.
    const tagITEM& cached = ItemCache[size_t(FindItem(QStringLiteral("GL4-16-4")))];
    EXPECT_EQ(cached.item_designation, "Changed in the glass editor") << "the cache holds the row as stored";
    EXPECT_DOUBLE_EQ(cached.item_op[3], 2.5);
}

TEST_F(EditorTest, ACancelledNewRecordLeavesTheCurrentOneUnderItsKey) {
    RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    Find(e, QStringLiteral("C50-01"));
    const size_t size = ItemCache.size();
    // Covers both ways into a new record, the empty one and the copy. Each clears the current key,
    // and Cancel has to bring it back.
    for (bool copy : {false, true}) {
        ASSERT_TRUE(copy ? e.CopyAsNew() : e.Press(Button::Insert));
        ASSERT_TRUE(e.Press(Button::Cancel));
        EXPECT_EQ(e.CurrentKey(), e.Data().Text(QStringLiteral("ITEM_NO")));
        EXPECT_FALSE(e.CurrentKey().isEmpty());
    }
    // Posting after the cancels shows that the key is usable again. With the key still empty, this
    // edit would be taken for a new record.
    e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("1.05"));
    ASSERT_TRUE(e.Press(Button::Post));
    EXPECT_EQ(ItemCache.size(), size) << "an edit, not a new slot";
    EXPECT_DOUBLE_EQ(ItemCache[size_t(FindItem(e.CurrentKey()))].item_price_unit, 1.05);
}

// A new record without its key, or with a key another record has, is refused
// with a message naming the field or the key, never the database's wording;
// the record stays in edit and nothing is stored.
TEST_F(EditorTest, AMissingOrTakenKeyIsRefusedInTheEditorsWords) {
    RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    const int before = Items();
    struct Case {
        // A QVariant, so that a null, an empty text and blanks can be tried separately. All three
        // count as a missing key.
        QVariant key;
        const char* named;
    } cases[] = {{QVariant(), "ITEM_NO"}, {QString(), "ITEM_NO"}, {QStringLiteral("  "), "ITEM_NO"},
                 {QStringLiteral("T50-01"), "T50-01"}};
    // Insert is pressed once for all the cases: each refusal leaves the record in Insert, so the
    // next key is set in that same record.
    ASSERT_TRUE(e.Press(Button::Insert));
    for (const Case& c : cases) {
        dialogs.Clear();
        e.Data().SetValue(QStringLiteral("ITEM_NO"), c.key);
        EXPECT_FALSE(e.Press(Button::Post));
        ASSERT_EQ(dialogs.Messages().size(), 1) << c.named;
        const QString m = dialogs.Messages()[0];
        // For a missing key the message names the field, for a taken one the key itself.
        EXPECT_TRUE(m.contains(QString::fromLatin1(c.named))) << qPrintable(m);
        EXPECT_FALSE(m.contains("constraint", Qt::CaseInsensitive)) << qPrintable(m);
        EXPECT_FALSE(m.contains("fetch row", Qt::CaseInsensitive)) << qPrintable(m);
        EXPECT_EQ(e.Data().GetState(), TableDataset::State::Insert) << "the record stays in edit";
    }
    EXPECT_EQ(Items(), before);

    // An existing record renamed to another record's key.
    ASSERT_TRUE(e.Press(Button::Cancel));
    Find(e, QStringLiteral("DC-50"));
    dialogs.Clear();
    e.Data().SetText(QStringLiteral("ITEM_NO"), QStringLiteral("T50-01"));
    // A rename onto a taken key is refused like an insert. DC-50 keeps its row and the record
    // stays open with the typed key.
    EXPECT_FALSE(e.Press(Button::Post));
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("T50-01")) << qPrintable(dialogs.Messages()[0]);
    EXPECT_TRUE(e.Data().IsEditing());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO = 'DC-50'")), 1);
    EXPECT_TRUE(LogLines().isEmpty());
}

// A grid that edits Operations Costs in place posts the row it leaves. When
// a new row is dropped (Cancel, Delete), or an untouched one left, the grid
// moves off it while it goes: nothing is stored or logged for it, and the
// rows shown stay the table's rows. An edited row holding its stored values
// again writes nothing.
TEST_F(EditorTest, ADroppedOrUntouchedNewRowAndAnUnchangedRowStoreNothing) {
    // The snapshot includes the rowid, so a row deleted and inserted again would show up even if
    // its values were equal.
    const auto stored = [this] {
        return test::Rows(Db(), QStringLiteral("SELECT rowid, IdOp, Componenta, Cost FROM OpCost ORDER BY rowid"))
            .join('\n')
            .toStdString();
    };
    const std::string before = stored();
    struct Case {
        const char* name;
        bool typed;             // values typed into the new row
        Button drop;            // how it goes; Next: the grid moves off it
    } cases[] = {
        {"typed, Cancel", true, Button::Cancel},
        {"typed, Delete", true, Button::Delete},
        {"untouched, Cancel", false, Button::Cancel},
        {"untouched, Delete", false, Button::Delete},
        {"untouched, a move", false, Button::Next},
    };
    // The cases share one snapshot taken before the first of them, so a row left behind by one
    // would also fail those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordEditor e(Db(), OpCostEditorSetup(), DialogsSink());
        AttachOpCostCheck(e);
        ASSERT_TRUE(e.Open());
        TableDataset& d = e.Data();
        // The grid: its current row follows the data set's, and a move of its
        // own moves the data set (posting the row it leaves).
        QItemSelectionModel grid(&d);
        // Stands in for a grid view. When the new row is removed, the selection model moves to
        // another row while the drop is still going on, and that calls MoveTo, which posts the row
        // being left. The invalid index is skipped because there is then no row to move to.
        QObject::connect(&grid, &QItemSelectionModel::currentRowChanged, &grid,
                         [&](const QModelIndex& now) { if (now.isValid()) d.MoveTo(now.row()); });
        grid.setCurrentIndex(d.index(1, 0), QItemSelectionModel::ClearAndSelect);
        ASSERT_EQ(d.CurrentRow(), 1);
        const int rows = d.RecordCount();
        ASSERT_TRUE(e.Press(Button::Insert));
        // Puts the grid on the new row, so that dropping the row forces the grid off it.
        grid.setCurrentIndex(d.index(d.CurrentRow(), 0), QItemSelectionModel::ClearAndSelect);
        if (c.typed) {
            d.SetText(QStringLiteral("IdOp"), QStringLiteral("2"));
            d.SetText(QStringLiteral("Cost"), QStringLiteral("5"));
        }
        EXPECT_EQ(e.IsUntouchedNew(), !c.typed);
        // For the untouched row even Next must succeed: the row is dropped without being posted.
        ASSERT_TRUE(e.Press(c.drop));
        EXPECT_FALSE(d.IsEditing());
        EXPECT_EQ(d.RecordCount(), rows);
        EXPECT_EQ(stored(), before);
        EXPECT_FALSE(LogExists());
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
        for (int r = 0; r < d.RecordCount(); ++r) {
            QStringList shown;
            for (const QVariant& v : d.RowValues(r)) shown << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            // Takes line r of the snapshot and cuts the rowid off before comparing: '7|2|Cut|5'
            // becomes '2|Cut|5'. NULL is spelled '<null>' on both sides, so it differs from an
            // empty text.
            EXPECT_EQ(QString::fromStdString(before).section('\n', r, r).section('|', 1), shown.join('|'))
                << "row " << r << " shows what the table holds";
        }
    }

    // A cost typed over with the same number, posted by the button or by a move.
    RecordEditor e(Db(), OpCostEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();
    for (Button post : {Button::Post, Button::Next}) {
        // Types each field's own text back in, so the values equal the stored ones although the
        // fields were written to.
        d.SetText(QStringLiteral("Cost"), d.Text(QStringLiteral("Cost")));
        d.SetText(QStringLiteral("Componenta"), d.Text(QStringLiteral("Componenta")));
        EXPECT_FALSE(d.IsModified());
        // Both ways of posting report success and close the edit although there is nothing to
        // write.
        ASSERT_TRUE(e.Press(post));
        EXPECT_FALSE(d.IsEditing());
    }
    // An edit here would be logged as a delete and an insert, so an unchanged row has to be
    // noticed before any logging starts.
    EXPECT_FALSE(LogExists());
    EXPECT_EQ(stored(), before);
}
