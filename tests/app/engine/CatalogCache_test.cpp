// The catalog caches: key order, searches, loaders with missing
// and bad columns, capacities, and the editors' slot refresh and removal.
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Gives each test its own program folder with a settings database, opened as db, and scripted
// dialogs in place of real ones. The order of the members matters: they are destroyed in reverse,
// so db goes before the folder its file lies in, and scope before the dialogs it refers to.
struct CacheFixture : ::testing::Test {
    test::ProgramFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    Database db{QStringLiteral("cache-test")};
    // What the loads tell.
    CollectedMessages messages;

    // The caches and MessageTable are globals shared by all tests, so both are emptied first. With
    // no messages loaded, a text asked by number comes out as "Unknown message (id=...) !", which
    // some tests below rely on.
    void SetUp() override {
        dir.MakeSettingsDb();
        ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
        ClearCatalogCaches();
        MessageTable.clear();
    }
    void TearDown() override { ClearCatalogCaches(); }

    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on with its
    // next statement.
    void Exec(const QString& sql, const QVariantList& params = {}) {
        ASSERT_TRUE(db.Exec(sql, params)) << qPrintable(sql) << ": " << qPrintable(db.LastError());
    }
    // Rows of a demo table (the demo catalog grows; the tests follow it).
    int Count(const char* table) {
        // The table name is put into the SQL text because a name cannot be a bound parameter.
        return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))->toInt();
    }
    // Hands back the first row only. The record holds its own field values, so it can be used
    // after the query is gone.
    QSqlRecord Row(const QString& sql, const QVariantList& params = {}) {
        QSqlQuery q = db.Query(sql, params);
        EXPECT_TRUE(q.isActive()) << qPrintable(db.LastError());
        EXPECT_TRUE(q.next());
        return q.record();
    }
};

// Only the key is set; ordering and searching look at nothing else.
tagPROF Prof(const QString& key) {
    tagPROF p;
    p.prof_Nr = key;
    return p;
}

}  // namespace

// --- key order ---

TEST(CatalogKeyOrder, OnlyAtoZFoldAndBytesCompareUnsigned) {
    EXPECT_EQ(CompareCatalogKeys(u"abc", u"ABC"), 0);
    EXPECT_EQ(CompareCatalogKeys(u"k50-101", u"K50-101"), 0);
    EXPECT_GT(CompareCatalogKeys(u"A_1", u"AZ1"), 0) << "'_' (95) is above 'Z' (90)";
    EXPECT_GT(CompareCatalogKeys(u"a_1", u"az1"), 0) << "letters fold to upper case before comparing";
    // These six characters have the codes 91 to 96, between 'Z' (90) and 'a' (97). Folding to
    // lower case instead would put them below the letters, as 'z' is 122, so they show which way
    // the fold goes.
    for (const char16_t* c : {u"[", u"\\", u"]", u"^", u"_", u"`"}) {
        EXPECT_GT(CompareCatalogKeys(c, u"Z"), 0) << QString::fromUtf16(c).toStdString();
        EXPECT_GT(CompareCatalogKeys(c, u"z"), 0) << "z folds to Z";
    }
    EXPECT_LT(CompareCatalogKeys(u"{", u"a"), 1000);
    EXPECT_GT(CompareCatalogKeys(u"{", u"a"), 0) << "'{' (123) stays above 'A' (65)";
    EXPECT_LT(CompareCatalogKeys(u"AB", u"ABC"), 0) << "a prefix is the smaller";
    // The code of this letter is 233; taken as a signed byte it would be -23 and sort before 'Z'
    // (90).
    EXPECT_GT(CompareCatalogKeys(u"\u00e9", u"Z"), 0) << "compared as unsigned, never negative";
    EXPECT_EQ(CompareCatalogKeys(u"", u""), 0);
}

TEST(CatalogKeyOrder, SortAndSearchAgreeForKeysAfterTheLetters) {
    ClearCatalogCaches();
    // Sorted, these become A, AZ1, A[, A\, a^, A_1, A`, b, c. The mixed case and the characters
    // just after 'Z' are where a sort and a search with different folding would disagree, and a
    // search that relies on the order would then miss keys that are there.
    const QStringList keys{"b", "A_1", "AZ1", "a^", "c", "A[", "A\\", "A`", "A"};
    for (const QString& k : keys) ProfileCache.push_back(Prof(k));
    SortProfileCache();
    for (int i = 1; i < int(ProfileCache.size()); ++i)
        EXPECT_LT(CompareProfileKeys(ProfileCache[i - 1], ProfileCache[i]), 0);
    EXPECT_EQ(ProfileCache[0].prof_Nr, "A");
    EXPECT_EQ(ProfileCache[1].prof_Nr, "AZ1");
    // Each key is sought in lower case, and the record found must still have its own spelling:
    // "a_1" finds "A_1".
    for (const QString& k : keys) {
        const int i = FindProfile(k.toLower());
        ASSERT_GE(i, 0) << qPrintable(k);
        EXPECT_EQ(ProfileCache[i].prof_Nr, k);
    }
    // Three ways to miss: the empty key, a key that would fall between "A_1" and "A`", and one
    // after the last.
    EXPECT_EQ(FindProfile(QString()), -1);
    EXPECT_EQ(FindProfile(QStringLiteral("A_2")), -1);
    EXPECT_EQ(FindProfile(QStringLiteral("zz")), -1);
    EXPECT_EQ(ProfileCacheLast(), int(keys.size()) - 1);
    ClearCatalogCaches();
}

// The last index of an empty cache is -1, and the searches must return -1 without touching an
// element.
TEST(CatalogSearch, EmptyCachesFindNothing) {
    ClearCatalogCaches();
    EXPECT_EQ(ProfileCacheLast(), -1);
    EXPECT_EQ(FindProfile(QString()), -1);
    EXPECT_EQ(FindItem(QStringLiteral("X")), -1);
    EXPECT_EQ(FindItemGroup(QStringLiteral("10")), -1);
    EXPECT_EQ(FindColour(QStringLiteral("RAL9016")), -1);
    EXPECT_EQ(FindSet(QStringLiteral("DK-50")), -1);
}

// "X#Y" is stored next to "X" on purpose: the search cuts the key at '#', so asking for "X#Y"
// seeks "X" and gives that record, not the one spelled alike. A key that starts with '#' is cut to
// nothing and is not found.
TEST(CatalogSearch, FindItemIgnoresHashAndWhatFollows) {
    ClearCatalogCaches();
    for (const char* k : {"X", "ABC", "X#Y"}) {
        tagITEM it;
        it.item_no = QString::fromLatin1(k);
        ItemCache.push_back(it);
    }
    SortItemCache();
    EXPECT_EQ(ItemCache[FindItem(QStringLiteral("X#Y"))].item_no, "X");
    EXPECT_EQ(ItemCache[FindItem(QStringLiteral("abc#12"))].item_no, "ABC");
    EXPECT_EQ(FindItem(QStringLiteral("#abc")), -1) << "seeks the empty key";
    // The other searches take '#' as an ordinary character.
    for (const char* k : {"X", "X#Y"}) ProfileCache.push_back(Prof(QString::fromLatin1(k)));
    SortProfileCache();
    EXPECT_EQ(ProfileCache[FindProfile(QStringLiteral("x#y"))].prof_Nr, "X#Y");
    EXPECT_EQ(FindProfile(QStringLiteral("X#Z")), -1);
    ClearCatalogCaches();
}

// --- loaders ---

TEST_F(CacheFixture, DemoCatalogLoadsSortedAndComplete) {
    // A loader returns the number of rows it stored; equal to the table's count, it shows that no
    // row was dropped.
    EXPECT_EQ(LoadProfiles(db, messages), Count("PROFILES"));
    EXPECT_EQ(LoadItems(db, messages), Count("ITEMS"));
    EXPECT_EQ(LoadItemGroups(db, messages), Count("Item_Groups"));
    EXPECT_EQ(LoadColours(db, messages), Count("culori"));
    EXPECT_EQ(LoadSets(db, messages), Count("SETS"));
    EXPECT_TRUE(messages.Texts.isEmpty());

    const int frame = FindProfile(QStringLiteral("k50-101"));
    ASSERT_GE(frame, 0);
    EXPECT_EQ(ProfileCache[frame].prof_Nr, "K50-101");
    EXPECT_DOUBLE_EQ(ProfileCache[frame].prof_breite_int, 50);
    EXPECT_EQ(ProfileCache[frame].prof_evb_b[1], "C50-01");
    EXPECT_TRUE(ProfileCache[frame].prof_evb_b[2].isEmpty());
    const int fly = FindProfile(QStringLiteral("K50-103"));
    ASSERT_GE(fly, 0);
    EXPECT_DOUBLE_EQ(ProfileCache[fly].prof_breite_int1, 25) << "a frame that takes a fly screen";
    EXPECT_EQ(ProfileCache[FindProfile(QStringLiteral("K50-301"))].prof_x_verb[1], "T50-01*2");

    // The part from '#' on is left out of the search, so an item number with a colour added still
    // finds its item.
    const int item = FindItem(QStringLiteral("K50-201#RAL9016"));
    ASSERT_GE(item, 0);
    EXPECT_EQ(ItemCache[item].item_unit, "M");
    EXPECT_DOUBLE_EQ(ItemCache[item].item_price_surf[2], 3.1);
    EXPECT_DOUBLE_EQ(ItemCache[item].item_price_surf[0], 0) << "element 0 is never loaded";
    EXPECT_DOUBLE_EQ(ItemCache[item].item_op[2], 3);

    EXPECT_EQ(ItemGroupCache[FindItemGroup(QStringLiteral("29"))].MatType, 4);
    EXPECT_EQ(ColourCache[FindColour(QStringLiteral("ral7016"))].rgb, 4341304);
    EXPECT_EQ(ColourCache[FindColour(QStringLiteral("NONE"))].rgb, -1);

    const int set = FindSet(QStringLiteral("dk-50"));
    ASSERT_GE(set, 0);
    // The arrays of a set are filled from element 0, unlike item_price_surf above, whose element 0
    // stays unused.
    EXPECT_EQ(SetCache[set].number[0], "*HW-50");
    EXPECT_EQ(SetCache[set].condition[1], "1600<H");
    EXPECT_DOUBLE_EQ(SetCache[set].sets_ds, 8);
    EXPECT_EQ(SetCache[set].sets_cayn, "Y");

    // Strictly smaller, so two keys that differ only in case would fail here as well as a wrong
    // order.
    for (int i = 1; i <= ProfileCacheLast(); ++i) EXPECT_LT(CompareProfileKeys(ProfileCache[i - 1], ProfileCache[i]), 0);
    for (int i = 1; i <= SetCacheLast(); ++i) EXPECT_LT(CompareSetKeys(SetCache[i - 1], SetCache[i]), 0);
}

// An empty table is no error: the load returns 0, tells nothing and leaves a cache in which even
// the empty key is not found.
TEST_F(CacheFixture, EmptyTableLeavesTheCacheEmpty) {
    Exec("DELETE FROM culori");
    EXPECT_EQ(LoadColours(db, messages), 0);
    EXPECT_EQ(ColourCacheLast(), -1);
    EXPECT_EQ(FindColour(QString()), -1);
    EXPECT_TRUE(messages.Texts.isEmpty());
}

// This column may be absent: its field is 0 in every record, all rows load and no message is
// given. PROF_JYW in the next test is a column the load cannot do without.
TEST_F(CacheFixture, MissingOptionalWidthColumnLoadsWithZero) {
    Exec("ALTER TABLE PROFILES DROP COLUMN PROF_BREITE_INT2");
    EXPECT_EQ(LoadProfiles(db, messages), Count("PROFILES"));
    EXPECT_TRUE(messages.Texts.isEmpty());
    for (const tagPROF& p : ProfileCache) EXPECT_EQ(p.prof_breite_int2, 0);
    // The neighbouring width still has its own value, so a dropped column does not shift the
    // others.
    EXPECT_DOUBLE_EQ(ProfileCache[FindProfile(QStringLiteral("K50-103"))].prof_breite_int1, 25);
}

TEST_F(CacheFixture, MissingRequiredColumnStopsAtTheFirstRowAndDropsIt) {
    Exec("ALTER TABLE PROFILES DROP COLUMN PROF_JYW");
    EXPECT_EQ(LoadProfiles(db, messages), 0);
    EXPECT_EQ(ProfileCacheLast(), -1) << "the failing row is dropped, not kept half-filled";
    // One message for the whole load, not one for each row, because the load ends at the first
    // failure. It names the missing column after the general text.
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].startsWith("Unknown message (id=214) !"));
    EXPECT_TRUE(messages.Texts[0].contains("prof_jyw"));
}

// A bad value ends the load at its row: P1 stays, P2 is dropped and P3 is never reached, so the
// result is 1 and not 2. The cache is then shorter than its table, and the message is what tells
// the caller.
TEST_F(CacheFixture, FailingRowIsDroppedNotKeptWithAnotherRowsValues) {
    // Three rows in table order; the second has a width that is not a number.
    Exec("DELETE FROM PROFILES");
    Exec("INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_JXW) VALUES ('P1', 50, 1)");
    Exec("INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_JXW) VALUES ('P2', 60, 'lots')");
    Exec("INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_JXW) VALUES ('P3', 70, 3)");
    // An earlier, longer load leaves nothing behind either.
    ProfileCache = {Prof("OLD1"), Prof("OLD2"), Prof("OLD3")};
    // With text 214 in the table the message opens with it instead of the "Unknown message" form.
    MessageTable = {{214, QStringLiteral("Error while loading the profiles into memory!")}};
    EXPECT_EQ(LoadProfiles(db, messages), 1);
    ASSERT_EQ(ProfileCacheLast(), 0);
    EXPECT_EQ(ProfileCache[0].prof_Nr, "P1");
    EXPECT_EQ(FindProfile(QStringLiteral("P2")), -1);
    EXPECT_EQ(FindProfile(QStringLiteral("OLD2")), -1);
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].startsWith("Error while loading the profiles into memory!"));
    MessageTable.clear();
}

// The second load replaces the cache instead of adding to it: only FIX-50 is left, in slot 0, and
// DK-50 can no longer be found.
TEST_F(CacheFixture, ReloadWithFewerRowsForgetsTheOldOnes) {
    EXPECT_EQ(LoadSets(db, messages), Count("SETS"));
    Exec("DELETE FROM SETS WHERE SETS_NR <> 'FIX-50'");
    EXPECT_EQ(LoadSets(db, messages), 1);
    EXPECT_EQ(SetCacheLast(), 0);
    EXPECT_EQ(FindSet(QStringLiteral("DK-50")), -1);
    EXPECT_EQ(FindSet(QStringLiteral("fix-50")), 0);
}

// NULL and the empty string both count as 0 in a number column, and NULL counts as empty in a text
// column. Neither is a failure, unlike a text such as 'lots', which stops the load.
TEST_F(CacheFixture, EmptyNumberIsZeroAndNullTextIsEmpty) {
    Exec("INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('X1', NULL, NULL, '')");
    EXPECT_EQ(LoadColours(db, messages), Count("culori"));
    const tagCULORI& c = ColourCache[FindColour(QStringLiteral("x1"))];
    EXPECT_EQ(c.rgb, 0);
    EXPECT_EQ(c.cod_pret, 0);
    EXPECT_TRUE(c.Descriere.isEmpty());
    EXPECT_TRUE(messages.Texts.isEmpty());
}

// 2.9 gives 2 and -1.7 gives -1. Rounding would give 3 and -2, and rounding down would give -2 for
// the second.
TEST_F(CacheFixture, MatTypeIsTruncatedTowardZero) {
    Exec("UPDATE Item_Groups SET MatType = 2.9 WHERE GroupNr = '20'");
    Exec("UPDATE Item_Groups SET MatType = -1.7 WHERE GroupNr = '30'");
    LoadItemGroups(db, messages);
    EXPECT_EQ(ItemGroupCache[FindItemGroup(QStringLiteral("20"))].MatType, 2);
    EXPECT_EQ(ItemGroupCache[FindItemGroup(QStringLiteral("30"))].MatType, -1);
}

TEST_F(CacheFixture, MoreRowsThanTheCapacityStopAtTheLimitWithAMessage) {
    Transaction t(db);
    // Five rows more than fit are added to the demo groups already there, so the limit is passed
    // however many of those the catalog has.
    for (int i = 0; i < kItemGroupCapacity + 5; ++i)
        Exec("INSERT INTO Item_Groups (GroupNr, DesigListing, MatType) VALUES (?, 'g', 2)",
             {QStringLiteral("G%1").arg(i, 4, 10, QLatin1Char('0'))});
    ASSERT_TRUE(t.Commit());
    // The cache is filled exactly to its capacity and kept. The rows beyond it bring one message
    // together, not one each.
    EXPECT_EQ(LoadItemGroups(db, messages), kItemGroupCapacity);
    EXPECT_EQ(int(ItemGroupCache.size()), kItemGroupCapacity);
    ASSERT_EQ(messages.Texts.size(), 1);
    // No messages are loaded yet, and the sentence about the limit still comes, in English.
    EXPECT_TRUE(messages.Texts[0].contains("more than 500 rows"));

    // Told in the user's language.
    const struct {
        int lang;
        const char* says;
    } cases[] = {
        {1, "The table Item_Groups holds more than 500 rows: only the first 500 were loaded."},
        {2, "Tabelul Item_Groups are mai mult de 500 randuri: au fost incarcate doar primele 500."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db, c.lang, loadNotes));
        // The sink keeps adding texts from load to load, so it is emptied for the first text to be
        // the one of this load.
        messages.Texts.clear();
        EXPECT_EQ(LoadItemGroups(db, messages), kItemGroupCapacity);
        ASSERT_EQ(messages.Texts.size(), 1);
        // The sentence about the limit is the last line of the message, after a line break that
        // follows the general text.
        EXPECT_TRUE(messages.Texts[0].endsWith(QLatin1Char('\n') + QString::fromUtf8(c.says))) << qPrintable(messages.Texts[0]);
    }
}

// Unlike an empty table, a missing one leaves the earlier records in place. The load then returns
// the same count as before, so the result alone does not show the failure; the message does.
TEST_F(CacheFixture, MissingTableKeepsTheCacheAndSaysSo) {
    const int colours = LoadColours(db, messages);
    Exec("DROP TABLE culori");
    EXPECT_EQ(LoadColours(db, messages), colours);
    EXPECT_EQ(messages.Texts.size(), 1);
    EXPECT_GE(FindColour(QStringLiteral("RAL9016")), 0);
}

TEST_F(CacheFixture, LoadersReadTheLookupConnection) {
    // The lookups must be opened before CatalogConnection() is used for the loads, and are closed
    // again before db ends with the test.
    ASSERT_TRUE(OpenCatalogLookups(db, DialogsSink()));
    EXPECT_EQ(LoadProfiles(CatalogConnection(), messages), Count("PROFILES"));
    EXPECT_EQ(LoadSets(CatalogConnection(), messages), Count("SETS"));
    EXPECT_TRUE(CatalogTables[kSetsTable]->HasCurrent()) << "a load leaves its table on the first row";
    CloseCatalogLookups();
    // A global pointer outlives the fixture's db, so it is set to null while db still exists.
    SettingsConnection = nullptr;
}

// Reopening the catalog reads the messages in the language asked and all
// five caches, one progress step each; without a message table it stops
// there and leaves the caches as they were.
TEST_F(CacheFixture, ReopenCatalogReadsMessagesAndTheFiveCaches) {
    int steps = 0;
    ASSERT_TRUE(ReopenCatalog(db, 2, [&steps] { ++steps; }, messages)) << qPrintable(messages.Texts.join('\n'));
    EXPECT_TRUE(messages.Texts.isEmpty());
    // One step for the messages and five for the caches.
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(GetMessage(3102), "Proiectul are deja o pozitie cu acest nume. O inlocuiti cu copia?");
    EXPECT_EQ(int(ProfileCache.size()), Count("PROFILES"));
    EXPECT_EQ(int(ItemCache.size()), Count("ITEMS"));
    EXPECT_EQ(int(ItemGroupCache.size()), Count("Item_Groups"));
    EXPECT_EQ(int(ColourCache.size()), Count("culori"));
    EXPECT_EQ(int(SetCache.size()), Count("SETS"));

    // The profiles are deleted so that a reload would show: had the second call gone on to the
    // caches, ProfileCache would now be empty.
    Exec("DELETE FROM PROFILES");
    Exec("DROP TABLE Messages");
    steps = 0;
    EXPECT_FALSE(ReopenCatalog(db, 1, [&steps] { ++steps; }, messages));
    ASSERT_EQ(messages.Texts.size(), 1) << "why the message table was not read";
    EXPECT_FALSE(messages.Texts[0].isEmpty());
    EXPECT_EQ(steps, 0);
    EXPECT_GT(ProfileCache.size(), 0u) << "the caches stay as they were";
    // English was asked this time, yet the Romanian text is still there: a failed read of the
    // messages does not empty the table loaded before.
    EXPECT_EQ(GetMessage(3102), "Proiectul are deja o pozitie cu acest nume. O inlocuiti cu copia?");
}

// --- editors: refresh and removal of single slots ---

TEST_F(CacheFixture, RefreshOfAChangedKeyMovesTheRecord) {
    LoadProfiles(db, messages);
    Exec("UPDATE PROFILES SET PROF_NR = '!NEW', PROF_BREITE_INT = 55 WHERE PROF_NR = 'K50-401'");
    const QSqlRecord row = Row("SELECT * FROM PROFILES WHERE PROF_NR = ?", {QStringLiteral("!NEW")});
    // The first argument is the key the cache still holds, the row carries the new one. '!' (33)
    // sorts before digits and letters, so the record moves to slot 0, and the slot returned is the
    // new place, not the old.
    const int slot = RefreshProfileSlot(QStringLiteral("K50-401"), row);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(FindProfile(QStringLiteral("K50-401")), -1);
    EXPECT_EQ(FindProfile(QStringLiteral("!new")), 0);
    EXPECT_DOUBLE_EQ(ProfileCache[0].prof_breite_int, 55);
    // The count is the same as before: the record was moved, and no second one was left under the
    // old key.
    EXPECT_EQ(ProfileCacheLast(), Count("PROFILES") - 1);
    for (int i = 1; i <= ProfileCacheLast(); ++i) EXPECT_LT(CompareProfileKeys(ProfileCache[i - 1], ProfileCache[i]), 0);
}

TEST_F(CacheFixture, RefreshOfANewRowAddsASlot) {
    LoadColours(db, messages);
    Exec("INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('RAL1015', 'Light ivory', 1, 11525606)");
    const QSqlRecord row = Row("SELECT * FROM culori WHERE cod_culoare = 'RAL1015'");
    // An empty old key means a row the cache has not seen, so a slot is added in key order. A key
    // that is given but not found adds nothing and returns -1, as checked below.
    const int slot = RefreshColourSlot(QString(), row);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(ColourCache[slot].Descriere, "Light ivory");
    EXPECT_EQ(ColourCacheLast(), Count("culori") - 1);
    // A remembered key the cache does not hold leaves it alone.
    EXPECT_EQ(RefreshColourSlot(QStringLiteral("NOPE"), row), -1);
    EXPECT_EQ(ColourCacheLast(), Count("culori") - 1);
}

// Removal ignores case, closes the gap so that B1 and C1 move to slots 0 and 1, and returns
// whether a record was removed. An empty key or one already removed returns false and leaves the
// cache as it is.
TEST_F(CacheFixture, RemovingTheFirstOfThreeLeavesTwoInOrder) {
    Exec("DELETE FROM ITEMS");
    for (const char* k : {"A1", "B1", "C1"})
        Exec("INSERT INTO ITEMS (ITEM_NO) VALUES (?)", {QString::fromLatin1(k)});
    EXPECT_EQ(LoadItems(db, messages), 3);
    EXPECT_TRUE(RemoveItemSlot(QStringLiteral("a1")));
    ASSERT_EQ(ItemCacheLast(), 1);
    EXPECT_EQ(ItemCache[0].item_no, "B1");
    EXPECT_EQ(ItemCache[1].item_no, "C1");
    EXPECT_FALSE(RemoveItemSlot(QString()));
    EXPECT_FALSE(RemoveItemSlot(QStringLiteral("A1")));
    EXPECT_EQ(ItemCacheLast(), 1);
}

TEST_F(CacheFixture, RowReaderRefusesARowWithoutAColumn) {
    QSqlRecord row = Row("SELECT SETS_NR, SETS_DESIGNATION FROM SETS WHERE SETS_NR = 'FIX-50'");
    tagSET s;
    // The row does hold SETS_NR, with 'FIX-50', so a reader that stored field by field would have
    // overwritten this value before it came to the missing column. The target must change only
    // when the whole row could be read.
    s.sets_nr = QStringLiteral("KEEP");
    EXPECT_FALSE(LoadSetRow(row, s, messages));
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].contains("sets_lev")) << qPrintable(messages.Texts[0]);
    EXPECT_EQ(s.sets_nr, "KEEP") << "nothing is stored from a row that failed";
}
