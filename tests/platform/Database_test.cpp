#include <QElapsedTimer>
#include <QSqlDatabase>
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
