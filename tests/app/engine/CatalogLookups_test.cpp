// The catalog lookup service.
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "platform/Database.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// The look-ups keep their state in the globals CatalogTables and SettingsConnection, so each test
// builds its own folder and database and opens the tables on them afresh. The folder is declared
// before the connection, so it outlives it: members are destroyed in reverse order.
struct LookupFixture : ::testing::Test {
    test::ProgramFolder dir;
    Database db{QStringLiteral("lookup-test")};
    void SetUp() override {
        dir.MakeSettingsDb();
        ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
        CollectedMessages error;
        ASSERT_TRUE(OpenCatalogLookups(db, error)) << qPrintable(error.Texts.join('\n'));
    }
    // SettingsConnection points at the fixture's own db, which dies with the fixture, so it must
    // be cleared here. Several tests have closed the look-ups themselves, so closing a second time
    // has to be harmless.
    void TearDown() override {
        CloseCatalogLookups();
        SettingsConnection = nullptr;
    }
};

}  // namespace

TEST_F(LookupFixture, OpensTheFiveTablesInOrder) {
    for (int i = 0; i < kCatalogTableCount; ++i) {
        // Asserted rather than expected, since the next lines go through the pointer. The position
        // in CatalogTables must agree with CatalogTableName, because callers name a table by its
        // index alone.
        ASSERT_TRUE(CatalogTables[i]);
        EXPECT_EQ(CatalogTables[i]->TableName(), QString::fromLatin1(CatalogTableName(i)));
        EXPECT_TRUE(CatalogTables[i]->IsOpen());
    }
    EXPECT_EQ(CatalogTables[kSetsTable]->TableName(), "SETS");
    EXPECT_EQ(CatalogTables[kColoursTable]->TableName(), "culori");
    EXPECT_EQ(SettingsConnection, &db);
}

TEST_F(LookupFixture, FlagsNumbersAndTexts) {
    EXPECT_TRUE(LookupCatalogFlag(kSetsTable, "SETS_NR", "DK-50", "SETS_CAYN"));
    EXPECT_FALSE(LookupCatalogFlag(kSetsTable, "SETS_NR", "FIX-50", "SETS_CAYN"));
    EXPECT_TRUE(db.Exec("UPDATE SETS SET SETS_MRYN = 'y' WHERE SETS_NR = 'DD-50'"));
    // The update goes straight to the database, while a table may still hold rows it fetched
    // earlier. The requery makes the next look-up see the lower-case y.
    RequeryCatalogTable(kSetsTable);
    EXPECT_FALSE(LookupCatalogFlag(kSetsTable, "SETS_NR", "DD-50", "SETS_MRYN")) << "only Y counts";
    EXPECT_EQ(LookupCatalogNumber(kSetsTable, "SETS_NR", "DD-50", "SETS_NUMCA"), 2);
    // An unknown key gives 0 for a number and false for a flag, the same as a stored 0 or a flag
    // not set. Only the text look-up shows that the key was not found.
    EXPECT_EQ(LookupCatalogNumber(kSetsTable, "SETS_NR", "NOPE", "SETS_NUMCA"), 0);
    EXPECT_EQ(LookupCatalogText(kSetsTable, "SETS_NR", "DD-50", "SETS_OPENCODE"), "21");
    EXPECT_FALSE(LookupCatalogFlag(kSetsTable, "SETS_NR", "NOPE", "SETS_CAYN"));
}

TEST_F(LookupFixture, UnknownKeysSayWhatWasSought) {
    // The text from # on is cut off before the search, so A#B is sought, and reported, as A. In
    // the same way H-100#RAL9016 below finds the item H-100. A profile's leading @ is dropped for
    // the search only: the answer for an unknown one still shows it.
    EXPECT_EQ(LookupCatalogText(kItemsTable, "ITEM_NO", "A#B", "ITEM_DESIGNATION"), "?? A");
    EXPECT_EQ(LookupCatalogText(kProfilesTable, "PROF_NR", "@P", "PROF_TYPE_CODE"), "?? @P");
    EXPECT_EQ(LookupCatalogText(kItemsTable, "ITEM_NO", "H-100#RAL9016", "ITEM_DESIGNATION"), "Maner fereastra");
    EXPECT_EQ(LookupCatalogText(kProfilesTable, "PROF_NR", "@K50-201", "PROF_TYPE_CODE"), "06")
        << "a leading @ is dropped before the search";
}

TEST_F(LookupFixture, TwoLookupsOfTheSameKeySearchOnce) {
    // The count is compared with its value at this point, because opening the tables may have run
    // queries of its own. The first search adds one. The second search, the flag and the number
    // all find the table already on DD-50 and add none.
    const int before = CatalogTables[kSetsTable]->QueryCount();
    EXPECT_TRUE(LocateCatalogKey(kSetsTable, "SETS_NR", "DD-50"));
    EXPECT_TRUE(LocateCatalogKey(kSetsTable, "SETS_NR", "DD-50"));
    LookupCatalogFlag(kSetsTable, "SETS_NR", "DD-50", "SETS_KPYN");
    LookupCatalogNumber(kSetsTable, "SETS_NR", "DD-50", "SETS_NUMCA");
    EXPECT_EQ(CatalogTables[kSetsTable]->QueryCount(), before + 1);
    EXPECT_FALSE(LocateCatalogKey(kSetsTable, "SETS_NR", "NOPE"));
    // Callers may go on reading Current() after a failed search, so they must check the result:
    // the row there is still the one of the earlier key.
    EXPECT_EQ(CatalogTables[kSetsTable]->Current().value("SETS_NR").toString(), "DD-50")
        << "a key not found leaves the table where it was";
}

TEST_F(LookupFixture, KeysWithQuotesAreParameters) {
    ASSERT_TRUE(db.Exec("INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES (?, 'Quoted', 1, 5)",
                        {QStringLiteral("O'NEIL")}));
    EXPECT_EQ(LookupCatalogText(kColoursTable, "cod_culoare", "O'NEIL", "Descriere"), "Quoted");
    // Put into the statement as text, this key would turn the condition into one true for every
    // row and bring back some colour's description. Bound as a value it matches no row, so the
    // answer is the key itself after the question marks.
    EXPECT_EQ(LookupCatalogText(kColoursTable, "cod_culoare", "x' OR '1'='1", "Descriere"), "?? x' OR '1'='1");
}

TEST_F(LookupFixture, MissingTableFailsToOpen) {
    CloseCatalogLookups();
    // Closing the look-ups closes the connection too, so it is opened again by hand before the
    // table can be dropped. The other tests that start by closing do the same.
    ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    ASSERT_TRUE(db.Exec("DROP TABLE culori"));
    CollectedMessages error;
    EXPECT_FALSE(OpenCatalogLookups(db, error));
    ASSERT_EQ(error.Texts.size(), 1);
    EXPECT_TRUE(error.Texts[0].contains("culori")) << qPrintable(error.Texts[0]);
}

// The catalog tables held by another connection as they open: told once as a
// table that could not be read, a whole sentence in the user's language,
// never as a table missing.
TEST_F(LookupFixture, ATableThatCannotBeReadIsToldAsOneSentence) {
    CloseCatalogLookups();
    ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    // MessageTable is shared by the whole program. A copy is put back afterwards, so the texts
    // left by the check do not reach later tests.
    const auto kept = MessageTable;
    test::ExpectEachRefusedReadIsTold(
        db, {{"catalog lookups", &db, "SETS", [&](MessageSink& m) { return OpenCatalogLookups(db, m); }}});
    MessageTable = kept;
}

// A catalog table whose first row cannot be read as it opens is told as a
// table not read, in each language, and the look-ups do not open on it.
TEST_F(LookupFixture, ATableWhoseFirstRowCannotBeReadIsToldAsNotRead) {
    CloseCatalogLookups();
    ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    test::InEachLanguage(db, [&](int) {
        for (int i = 0; i < kCatalogTableCount; ++i) {
            const QString table = QString::fromLatin1(CatalogTableName(i));
            SCOPED_TRACE(qPrintable(table));
            CollectedMessages told;
            bool opened = true;
            {
                // The failing read lives only in this inner block, around the one call. The checks
                // after it and the next table in the loop then read normally.
                test::ReadFailingPartWay failing(db, table, QStringLiteral("1"));
                ASSERT_TRUE(failing.Ok()) << qPrintable(db.LastError());
                opened = OpenCatalogLookups(db, told);
            }
            EXPECT_FALSE(opened);
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, table, test::ReadFailingPartWay::Reason());
        }
    });
    CollectedMessages none;
    // The same connection must open every table once the failures are over, which shows that none
    // of the refused attempts left something behind.
    EXPECT_TRUE(OpenCatalogLookups(db, none)) << qPrintable(none.Texts.join('|'));
}

// A catalog table whose look-up in the database's list of tables is refused
// at its first row (the statement prepared, its step refused: another
// connection holds the file) is told as a table that could not be read, in
// each language, never as a table not there: whether the table is there or
// not, the database has not said.
TEST_F(LookupFixture, ATableWhoseLookUpIsRefusedAtItsFirstRowIsToldAsNotRead) {
    CloseCatalogLookups();
    ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    ASSERT_TRUE(db.Exec("DROP TABLE culori"));
    // With no waiting time SQLite refuses a held file at once, instead of retrying for a while on
    // each of the attempts below.
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA busy_timeout = 0")));
    Database holder(QStringLiteral("refusing holder"));
    ASSERT_TRUE(holder.Open(db.Path())) << qPrintable(holder.LastError());
    test::InEachLanguage(db, [&](int) {
        for (const char* table : {"SETS", "culori"}) {  // there, and not there
            SCOPED_TRACE(table);
            // With the schema already in memory, preparing a statement does not need the file, so
            // the lock is met only when the statement is stepped.
            ASSERT_TRUE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")));  // the schema read
            ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE"))) << qPrintable(holder.LastError());
            {
                // The look-up's statement is prepared; its first step is refused.
                QSqlQuery probe(db.Handle());
                // Proves the situation before the table is tried. If the lock already stopped the
                // preparing, the test would go through another failure path and say nothing about
                // this one.
                ASSERT_TRUE(probe.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?")));
                probe.addBindValue(QString::fromLatin1(table));
                ASSERT_FALSE(probe.exec());
            }
            CatalogTable t(&db, QString::fromLatin1(table));
            const bool opened = t.Open();
            // The lock is given up before the results are judged, so a failed expectation cannot
            // leave the file held for the next table or language.
            ASSERT_TRUE(holder.Exec(QStringLiteral("ROLLBACK")));
            EXPECT_FALSE(opened);
            EXPECT_FALSE(t.IsOpen());
            const QString told = t.LastError();
            // Takes the message up to its %2, where the cause goes, and fills in the table name.
            // The beginning can so be compared in whichever language is loaded, and the cause is
            // checked on its own below.
            EXPECT_TRUE(told.startsWith(
                GetMessage(kMsgTableNotRead).section(QStringLiteral("%2"), 0, 0).arg(QString::fromLatin1(table))))
                << qPrintable(told);
            EXPECT_TRUE(told.contains(test::HeldCause())) << qPrintable(told);
            EXPECT_FALSE(told.contains(QStringLiteral("locked"))) << qPrintable(told);
            EXPECT_FALSE(told.contains(QStringLiteral("exist"))) << qPrintable(told);
        }
    });
    // Readable again: the table there opens, the one not there is told so.
    CatalogTable there(&db, QStringLiteral("SETS")), gone(&db, QStringLiteral("culori"));
    EXPECT_TRUE(there.Open()) << qPrintable(there.LastError());
    EXPECT_FALSE(gone.Open());
    EXPECT_TRUE(gone.LastError().contains(QStringLiteral("does not exist"))) << qPrintable(gone.LastError());
}

TEST_F(LookupFixture, CloseReleasesTheTablesAndTheConnection) {
    CloseCatalogLookups();
    for (const auto& t : CatalogTables) EXPECT_FALSE(t);
    EXPECT_FALSE(db.IsConnected());
    // With the tables gone, a search must answer false instead of going through an empty pointer.
    EXPECT_FALSE(LocateCatalogKey(kSetsTable, "SETS_NR", "DK-50"));
}

TEST_F(LookupFixture, CopyRecordFieldsMatchesByPosition) {
    ASSERT_TRUE(db.Exec("CREATE TABLE Src (ID INTEGER PRIMARY KEY, Name TEXT, Value REAL, Extra TEXT)"));
    ASSERT_TRUE(db.Exec("CREATE TABLE Dst (NR INTEGER PRIMARY KEY, Title TEXT, Amount REAL)"));
    ASSERT_TRUE(db.Exec("INSERT INTO Src VALUES (5, 'It''s', 2.5, 'dropped')"));
    ASSERT_TRUE(db.Exec("INSERT INTO Dst VALUES (10, 'old', 1)"));
    QSqlQuery q = db.Query("SELECT * FROM Src");
    ASSERT_TRUE(q.next());
    const QSqlRecord src = q.record();
    CollectedMessages error;
    // Fields are paired by position and not by name: Name goes to Title and Value to Amount, while
    // Extra has no fourth column to go to. The source key 5 is not kept: the new row gets 11, the
    // next after the 10 already there.
    const int64_t nr = CopyRecordFields(src, db, "Dst", error);
    EXPECT_EQ(nr, 11);
    EXPECT_EQ(db.Scalar("SELECT Title FROM Dst WHERE NR = 11")->toString(), "It's");
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT Amount FROM Dst WHERE NR = 11")->toDouble(), 2.5);
    // This variant stores the row under the key the caller gives, so it can meet a key in use. The
    // second call with 42 has to fail with a message and not overwrite the row.
    EXPECT_TRUE(CopyRecordFieldsWithKey(src, db, "Dst", 42, error));
    EXPECT_TRUE(error.Texts.isEmpty());
    EXPECT_EQ(db.Scalar("SELECT Title FROM Dst WHERE NR = 42")->toString(), "It's");
    EXPECT_FALSE(CopyRecordFieldsWithKey(src, db, "Dst", 42, error)) << "a duplicate key";
    ASSERT_EQ(error.Texts.size(), 1);
    EXPECT_FALSE(error.Texts[0].isEmpty());
    // A failure is told by -1 in place of a key. The sink keeps the duplicate key's message from
    // before, so the new one is at index 1.
    EXPECT_EQ(CopyRecordFields(src, db, "NoSuchTable", error), -1);
    EXPECT_EQ(error.Texts.value(1), "Table NoSuchTable does not exist");
}

TEST(CatalogConnections, ProjectsConnectionIsTheMainWindows) {
    AppState s;
    AppState* prev = SetApp(&s);
    CacheProjectsConnection();
    EXPECT_EQ(ProjectsConnection, &s.ADOConnection1);
    SetApp(prev);
    // The cached pointer leads into s, which ends with this test. The connections are passed by
    // address because s is no longer the current application state by now.
    ForgetCatalogConnections(&s.ADOConnection1, &s.ADOConnection2);
    EXPECT_EQ(ProjectsConnection, nullptr);
}
