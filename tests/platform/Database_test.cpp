#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <gtest/gtest.h>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Database.h"
#include "support/DatabaseFaults.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

void MakeTable(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make-lock-db"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (v INTEGER)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make-lock-db"));
}

// A row of "held" needs a row of "needed", checked at the commit.
void MakeCheckedAtCommit(Database& db) {
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE needed (v INTEGER PRIMARY KEY)")));
    ASSERT_TRUE(db.Exec(
        QStringLiteral("CREATE TABLE held (v INTEGER REFERENCES needed(v) DEFERRABLE INITIALLY DEFERRED)")));
}

}  // namespace

// A second copy of the program writing to the same file holds its lock for a
// moment; a statement waits for it instead of failing with "database is locked".
TEST(Database, WriteWaitsForALockHeldByAnotherConnection) {
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("shared.mdb"));
    MakeTable(path);

    std::atomic<bool> locked{false};
    std::atomic<bool> committed{false};
    std::thread holder([&] {
        Database other(QStringLiteral("lock-holder"));
        EXPECT_TRUE(other.Open(path)) << qPrintable(other.LastError());
        EXPECT_TRUE(other.Begin());
        EXPECT_TRUE(other.Exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        locked = true;
        QThread::msleep(400);
        committed = true;
        EXPECT_TRUE(other.Commit()) << qPrintable(other.LastError());
        other.Close();
    });
    while (!locked) QThread::msleep(1);

    Database db(QStringLiteral("lock-waiter"));
    ASSERT_TRUE(db.Open(path)) << qPrintable(db.LastError());
    QElapsedTimer waited;
    waited.start();
    const bool written = db.Exec(QStringLiteral("INSERT INTO t VALUES (2)"));
    const bool afterCommit = committed;
    holder.join();
    EXPECT_TRUE(written) << qPrintable(db.LastError());
    EXPECT_TRUE(afterCommit) << "the write went through while the other connection still held its lock";
    EXPECT_GE(waited.elapsed(), 100);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM t"))->toInt(), 2);
}

// A failure names the database engine's cause apart from what the driver was
// doing, not run together with it ("database is locked Unable to commit
// transaction"); a transaction that cannot start says why.
TEST(Database, AFailureTellsTheCauseApartFromTheDriversText) {
    EXPECT_EQ(ErrorText(QSqlError("Unable to commit transaction", "database is locked")),
              "database is locked (Unable to commit transaction)");
    EXPECT_EQ(ErrorText(QSqlError("Unable to commit transaction", "")), "Unable to commit transaction");
    EXPECT_EQ(ErrorText(QSqlError("", "database is locked")), "database is locked");
    EXPECT_EQ(ErrorText(QSqlError()), "");

    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("failing.mdb"));
    MakeTable(path);
    Database db(QStringLiteral("failing"));
    ASSERT_TRUE(db.Open(path)) << qPrintable(db.LastError());
    // A statement the engine refuses.
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO t VALUES")));
    EXPECT_EQ(db.LastError(), "incomplete input (Unable to execute statement)");
    // A table the database lacks is the program's to tell.
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO missing VALUES (1)")));
    EXPECT_EQ(db.LastError(), "the database has no table missing");
    // A commit the engine refuses: a row that needs another, checked at the commit.
    MakeCheckedAtCommit(db);
    ASSERT_TRUE(db.Begin());
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO held VALUES (7)")));
    EXPECT_FALSE(db.Commit());
    EXPECT_EQ(db.LastError(), "FOREIGN KEY constraint failed (Unable to commit transaction)");
    ASSERT_TRUE(db.Rollback());
    // The connection gone: no transaction, and the reason.
    db.Close();
    EXPECT_FALSE(db.Begin());
    EXPECT_EQ(db.LastError(), "Not connected");
}

// The common reasons the engine refuses are told by its error code in the
// program's words, through the words installed for the user's language: the
// database held by another connection (a read, a write, a commit, and the
// required tables of an open), the connection that may only read, no room
// left, a damaged file. Any other keeps the engine's own text.
TEST(Database, ACommonRefusalIsToldByItsCodeInTheProgramsWords) {
    EXPECT_EQ(CauseOfCode(5), DatabaseCause::InUse);
    EXPECT_EQ(CauseOfCode(517), DatabaseCause::InUse);  // busy, snapshot
    EXPECT_EQ(CauseOfCode(6), DatabaseCause::InUse);
    EXPECT_EQ(CauseOfCode(8), DatabaseCause::NotWritable);
    EXPECT_EQ(CauseOfCode(778), DatabaseCause::NotWritable);  // I/O error on a write
    EXPECT_EQ(CauseOfCode(266), DatabaseCause::NotReadable);  // I/O error on a read
    EXPECT_EQ(CauseOfCode(13), DatabaseCause::DiskFull);
    EXPECT_EQ(CauseOfCode(11), DatabaseCause::Damaged);
    EXPECT_EQ(CauseOfCode(26), DatabaseCause::Damaged);
    EXPECT_EQ(CauseOfCode(14), DatabaseCause::CannotOpen);
    EXPECT_EQ(CauseOfCode(19), DatabaseCause::Other);
    EXPECT_EQ(ErrorText(QSqlError("Unable to fetch row", "database is locked", QSqlError::StatementError, "5")),
              "another program is using the database");
    EXPECT_EQ(ErrorText(QSqlError("Unable to fetch row", "disk I/O error", QSqlError::StatementError, "10")),
              "the database file cannot be written");

    // Words of the user's language, as the program installs them.
    const DatabaseCauseWords before = SetDatabaseCauseWords([](DatabaseCause c, const QString& english) {
        return c == DatabaseCause::InUse ? QStringLiteral("un alt program foloseste baza de date")
                                         : QStringLiteral("[%1]").arg(english);
    });
    const int waitBefore = SetBusyWaitMs(60);
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("refusing.mdb"));
    MakeTable(path);
    Database db(QStringLiteral("refusing"));
    ASSERT_TRUE(db.Open(path)) << qPrintable(db.LastError());
    {
        Database holder(QStringLiteral("holding"));
        ASSERT_TRUE(holder.Open(path));
        ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        EXPECT_EQ(db.LastCause(), DatabaseCause::InUse);
        EXPECT_EQ(db.LastError(), "un alt program foloseste baza de date");
        QSqlQuery q = db.Query(QStringLiteral("SELECT v FROM t"));
        while (q.next()) {
        }
        EXPECT_TRUE(db.ReadFailed(q));
        EXPECT_EQ(db.LastError(), "un alt program foloseste baza de date");
        Database opening(QStringLiteral("opening"));
        EXPECT_FALSE(opening.Open(path, {QStringLiteral("t")}));
        EXPECT_EQ(opening.LastOpenFailure(), Database::OpenFailure::Engine) << "not taken for a missing table";
        EXPECT_EQ(opening.LastCause(), DatabaseCause::InUse);
        EXPECT_EQ(opening.LastError(), "un alt program foloseste baza de date");
        holder.Exec(QStringLiteral("ROLLBACK"));
    }
    {
        // A commit the other connection's read keeps from landing.
        ASSERT_TRUE(db.Begin());
        ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        Database reader(QStringLiteral("reading"));
        ASSERT_TRUE(reader.Open(path));
        ASSERT_TRUE(reader.Exec(QStringLiteral("BEGIN")));
        QSqlQuery r = reader.Query(QStringLiteral("SELECT v FROM t"));
        ASSERT_TRUE(r.isActive());
        r.next();
        EXPECT_FALSE(db.Commit());
        EXPECT_EQ(db.LastCause(), DatabaseCause::InUse);
        EXPECT_EQ(db.LastError(), "un alt program foloseste baza de date");
        r.finish();
        reader.Exec(QStringLiteral("ROLLBACK"));
        db.Rollback();
    }
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA query_only = ON")));
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    EXPECT_EQ(db.LastCause(), DatabaseCause::NotWritable);
    EXPECT_EQ(db.LastError(), "[the database file cannot be written]");
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA query_only = OFF")));
    const auto pages = db.Scalar(QStringLiteral("PRAGMA page_count"));
    ASSERT_TRUE(pages);
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages->toLongLong())));
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO t VALUES (zeroblob(100000))")));
    EXPECT_EQ(db.LastCause(), DatabaseCause::DiskFull);
    EXPECT_EQ(db.LastError(), "[the disk is full]");
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO missing VALUES (1)")));
    EXPECT_EQ(db.LastCause(), DatabaseCause::NoTable);
    EXPECT_EQ(db.LastError(), "[the database has no table missing]");
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO t VALUES")));
    EXPECT_EQ(db.LastCause(), DatabaseCause::Other);
    EXPECT_EQ(db.LastError(), "incomplete input (Unable to execute statement)");
    db.Close();

    // A file whose pages past the header are garbage.
    const QString damaged = dir.File(QStringLiteral("damaged.mdb"));
    MakeTable(damaged);
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(100));
        f.write(QByteArray(int(f.size()) - 100, '\x5a'));
    }
    Database broken(QStringLiteral("broken"));
    EXPECT_FALSE(broken.Open(damaged, {QStringLiteral("t")}));
    EXPECT_EQ(broken.LastCause(), DatabaseCause::Damaged) << qPrintable(broken.LastError());
    EXPECT_EQ(broken.LastError(), "[the database file is damaged]");

    SetBusyWaitMs(waitBefore);
    SetDatabaseCauseWords(before);
}

// A write run through WhyNotStored lands whole or not at all, and the reason
// of its first refusal comes back only once the transaction is rolled back:
// the begin, a statement of the body, the body's own reason, the commit.
TEST(Database, WhyNotStoredRollsBackAndGivesTheFirstRefusalsReason) {
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("stored.mdb"));
    MakeTable(path);
    Database db(QStringLiteral("stored"));
    ASSERT_TRUE(db.Open(path)) << qPrintable(db.LastError());
    MakeCheckedAtCommit(db);
    const auto rows = [&] { return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM t"))->toInt(); };
    const auto insert = [&] { return db.Exec(QStringLiteral("INSERT INTO t VALUES (1)")); };
    const auto shown = [](const std::optional<QString>& why) { return why ? why->toStdString() : "(stored)"; };

    struct Case {
        const char* name;
        std::function<bool(QString&)> body;
        std::optional<QString> why;  // empty: stored
        int rowsAfter;
    };
    const Case cases[] = {
        {"everything stored", [&](QString&) { return insert() && insert(); }, std::nullopt, 2},
        {"a statement refused",
         [&](QString&) { return insert() && db.Exec(QStringLiteral("INSERT INTO missing VALUES (1)")) && insert(); },
         QStringLiteral("the database has no table missing"), 0},
        {"the body's own reason",
         [&](QString& why) {
             insert();
             why = QStringLiteral("row 3 is refused");
             return false;
         },
         QStringLiteral("row 3 is refused"), 0},
        {"the commit refused",
         [&](QString&) { return insert() && db.Exec(QStringLiteral("INSERT INTO held VALUES (7)")); },
         QStringLiteral("FOREIGN KEY constraint failed (Unable to commit transaction)"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db.Exec(QStringLiteral("DELETE FROM t")));
        bool inTransaction = false;
        const std::optional<QString> why = WhyNotStored(db, [&](QString& reason) {
            inTransaction = db.InTransaction();
            return c.body(reason);
        });
        EXPECT_TRUE(inTransaction);
        EXPECT_EQ(shown(why), shown(c.why));
        // Rolled back (or committed) before the reason is handed back.
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(rows(), c.rowsAfter);
    }

    // Inside a transaction of the caller's, a refusal undoes only its own part.
    ASSERT_TRUE(db.Exec(QStringLiteral("DELETE FROM t")));
    ASSERT_TRUE(db.Begin());
    ASSERT_TRUE(insert());
    EXPECT_EQ(shown(WhyNotStored(db, [&](QString& why) {
                  insert();
                  why = QStringLiteral("refused");
                  return false;
              })),
              "refused");
    EXPECT_TRUE(db.InTransaction());
    EXPECT_EQ(rows(), 1);
    ASSERT_TRUE(db.Commit());

    // A transaction that cannot begin runs nothing and says why.
    db.Close();
    bool ran = false;
    EXPECT_EQ(shown(WhyNotStored(db, [&](QString&) { return ran = true; })), "Not connected");
    EXPECT_FALSE(ran);
}

// A table or a column that a statement names and the database lacks (a file
// damaged, or of another version) is told in the program's words with its
// name, never in the engine's English: a column with the table of the
// statement that lacks it, where the statement says which one. Told through
// the connection's own calls and for a query run on its handle alike, in the
// words installed for the user's language.
TEST(Database, ATableOrColumnTheDatabaseLacksIsToldByItsName) {
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("older.mdb"));
    MakeTable(path);
    Database db(QStringLiteral("older"));
    ASSERT_TRUE(db.Open(path)) << qPrintable(db.LastError());
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE ITEMS (ITEM_NR INTEGER, ITEM_OP1 TEXT)")));
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE u (w INTEGER)")));
    const struct {
        const char* sql;
        DatabaseCause cause;
        const char* told;
    } cases[] = {
        {"SELECT v FROM Discounts", DatabaseCause::NoTable, "the database has no table Discounts"},
        {"INSERT INTO main.Discounts VALUES (1)", DatabaseCause::NoTable, "the database has no table Discounts"},
        {"SELECT ITEM_OP2 FROM ITEMS WHERE ITEM_NR = 1", DatabaseCause::NoColumnInTable,
         "the table ITEMS has no column ITEM_OP2"},
        {"SELECT i.ITEM_NR, i.ITEM_OP2 FROM ITEMS AS i", DatabaseCause::NoColumnInTable,
         "the table ITEMS has no column ITEM_OP2"},
        {"SELECT i.ITEM_OP2 FROM t JOIN ITEMS i ON i.ITEM_NR = t.v", DatabaseCause::NoColumnInTable,
         "the table ITEMS has no column ITEM_OP2"},
        {"SELECT items.item_op2 FROM ITEMS", DatabaseCause::NoColumnInTable, "the table ITEMS has no column item_op2"},
        {"UPDATE ITEMS SET ITEM_OP2 = 1", DatabaseCause::NoColumnInTable, "the table ITEMS has no column ITEM_OP2"},
        {"INSERT INTO ITEMS (ITEM_NR, ITEM_OP2) VALUES (1, 2)", DatabaseCause::NoColumnInTable,
         "the table ITEMS has no column ITEM_OP2"},
        // The name of a table in a string is none of the statement's tables.
        {"SELECT v FROM t WHERE gone = 'ITEMS'", DatabaseCause::NoColumnInTable, "the table t has no column gone"},
        // Two tables that both lack it: which one was meant is not known.
        {"SELECT gone FROM t, u", DatabaseCause::NoColumn, "the database has no column gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromLatin1(c.sql);
        EXPECT_FALSE(db.Exec(sql));
        EXPECT_EQ(db.LastCause(), c.cause);
        EXPECT_EQ(db.LastError(), c.told);
        QSqlQuery q = db.Query(sql);
        while (q.next()) {
        }
        EXPECT_TRUE(db.ReadFailed(q));
        EXPECT_EQ(db.LastError(), c.told);
        // A query run on the connection's handle.
        QSqlQuery own(db.Handle());
        EXPECT_FALSE(own.exec(sql));
        EXPECT_EQ(ErrorText(own), c.told);
        EXPECT_FALSE(ErrorText(own.lastError()).contains(QLatin1String("no such"))) << qPrintable(ErrorText(own.lastError()));
    }

    // In the words of the user's language.
    const DatabaseCauseWords before = SetDatabaseCauseWords([](DatabaseCause c, const QString& english) {
        switch (c) {
            case DatabaseCause::NoTable: return QStringLiteral("baza de date nu are tabelul %1");
            case DatabaseCause::NoColumn: return QStringLiteral("baza de date nu are coloana %1");
            case DatabaseCause::NoColumnInTable: return QStringLiteral("tabelul %1 nu are coloana %2");
            default: return english;
        }
    });
    EXPECT_FALSE(db.Exec(QStringLiteral("SELECT v FROM Discounts")));
    EXPECT_EQ(db.LastError(), "baza de date nu are tabelul Discounts");
    EXPECT_FALSE(db.Exec(QStringLiteral("SELECT ITEM_OP2 FROM ITEMS")));
    EXPECT_EQ(db.LastError(), "tabelul ITEMS nu are coloana ITEM_OP2");
    EXPECT_FALSE(db.Exec(QStringLiteral("SELECT gone FROM t, u")));
    EXPECT_EQ(db.LastError(), "baza de date nu are coloana gone");
    SetDatabaseCauseWords(before);
}


// A database another program holds is waited for once: a statement that gave
// up leaves the statements after it, on that connection or another one to the
// same file, to give up at once, with no wait of their own, until the program
// is back in its event loop. Another file is waited for on its own. Each wait
// is told, and told over when it gives up.
TEST(Database, AStatementThatGaveUpLeavesTheOthersOfTheActionToGiveUpAtOnce) {
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("held.mdb"));
    const QString other = dir.File(QStringLiteral("other.mdb"));
    MakeTable(path);
    MakeTable(other);
    test::BusyWaitsTold notices;
    Database db(QStringLiteral("action"));
    Database second(QStringLiteral("action-second"));
    ASSERT_TRUE(db.Open(path)) << qPrintable(db.LastError());
    ASSERT_TRUE(second.Open(path)) << qPrintable(second.LastError());
    Database holder(QStringLiteral("action-holder"));
    ASSERT_TRUE(holder.Open(path));
    ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));

    // The action's statements: one wait, and every one refused as in use.
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    EXPECT_EQ(db.LastCause(), DatabaseCause::InUse);
    QSqlQuery read = db.Query(QStringLiteral("SELECT v FROM t"));
    while (read.next()) {
    }
    EXPECT_TRUE(db.ReadFailed(read));
    EXPECT_EQ(db.LastCause(), DatabaseCause::InUse);
    EXPECT_FALSE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM t")).has_value());
    EXPECT_EQ(db.LastCause(), DatabaseCause::InUse);
    EXPECT_FALSE(second.FindTable(QStringLiteral("t")).has_value());
    EXPECT_EQ(second.LastCause(), DatabaseCause::InUse);
    Database opening(QStringLiteral("action-opening"));
    EXPECT_FALSE(opening.Open(path, {QStringLiteral("t")}));
    EXPECT_EQ(opening.LastCause(), DatabaseCause::InUse);
    EXPECT_EQ(test::BusyWaitsTold::Told(), QStringList({"waiting " + path, "over " + path}));

    // Another file held too is waited for on its own.
    Database otherDb(QStringLiteral("action-other"));
    ASSERT_TRUE(otherDb.Open(other));
    {
        Database otherHolder(QStringLiteral("action-other-holder"));
        ASSERT_TRUE(otherHolder.Open(other));
        ASSERT_TRUE(otherHolder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_FALSE(otherDb.Exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        EXPECT_EQ(otherDb.LastCause(), DatabaseCause::InUse);
        otherHolder.Exec(QStringLiteral("ROLLBACK"));
    }
    EXPECT_EQ(test::BusyWaitsTold::Waits(), 2) << qPrintable(test::BusyWaitsTold::Told().join('|'));

    // Let go, the file is written at once, in the same action.
    ASSERT_TRUE(holder.Exec(QStringLiteral("ROLLBACK")));
    EXPECT_TRUE(db.Exec(QStringLiteral("INSERT INTO t VALUES (1)"))) << qPrintable(db.LastError());
    ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
    EXPECT_FALSE(second.Exec(QStringLiteral("INSERT INTO t VALUES (2)")));
    EXPECT_EQ(test::BusyWaitsTold::Waits(), 2) << "the action's give-up still holds";

    // Back in the event loop, the next action waits once more.
    test::BackInTheEventLoop();
    test::BusyWaitsTold::Told().clear();
    EXPECT_FALSE(second.Exec(QStringLiteral("INSERT INTO t VALUES (2)")));
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO t VALUES (3)")));
    EXPECT_EQ(test::BusyWaitsTold::Told(), QStringList({"waiting " + path, "over " + path}));
    holder.Exec(QStringLiteral("ROLLBACK"));
}

// A wait told as begun is told over when the statement then runs after all
// (the other program let go in the meantime), for a read as for a write.
TEST(Database, AWaitThatEndsInTheStatementRunningIsToldOver) {
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("let-go.mdb"));
    MakeTable(path);
    test::BusyWaitsTold notices;
    Database db(QStringLiteral("let-go"));
    ASSERT_TRUE(db.Open(path)) << qPrintable(db.LastError());
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO t VALUES (5)")));
    auto holder = std::make_unique<Database>(QStringLiteral("let-go-holder"));
    // The other program lets go once the wait is told.
    test::BusyWaitsTold::OnNotice() = [&](bool waiting) {
        if (waiting && holder) holder->Exec(QStringLiteral("ROLLBACK"));
    };
    const std::vector<std::pair<const char*, std::function<bool()>>> statements{
        {"a write", [&] { return db.Exec(QStringLiteral("INSERT INTO t VALUES (6)")); }},
        {"a read",
         [&] {
             QSqlQuery q = db.Query(QStringLiteral("SELECT v FROM t"));
             int rows = 0;
             while (q.next()) ++rows;
             return !db.ReadFailed(q) && rows > 0;
         }},
        {"a transaction", [&] { return db.Begin() && db.Exec(QStringLiteral("DELETE FROM t WHERE v = 6")) && db.Commit(); }},
    };
    for (const auto& [what, run] : statements) {
        SCOPED_TRACE(what);
        test::BusyWaitsTold::Told().clear();
        ASSERT_TRUE(holder->Open(path));
        ASSERT_TRUE(holder->Exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_TRUE(run()) << qPrintable(db.LastError());
        EXPECT_EQ(test::BusyWaitsTold::Told(), QStringList({"waiting " + path, "over " + path}));
        holder->Close();
    }
}
