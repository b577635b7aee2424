#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <thread>

#include "platform/Database.h"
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
    EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO missing VALUES (1)")));
    EXPECT_EQ(db.LastError(), "no such table: missing (Unable to execute statement)");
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
         QStringLiteral("no such table: missing (Unable to execute statement)"), 0},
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
