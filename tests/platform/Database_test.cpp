#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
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
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE needed (v INTEGER PRIMARY KEY)")));
    ASSERT_TRUE(db.Exec(
        QStringLiteral("CREATE TABLE held (v INTEGER REFERENCES needed(v) DEFERRABLE INITIALLY DEFERRED)")));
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
