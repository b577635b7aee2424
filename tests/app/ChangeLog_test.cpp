/*
 * Checks that SQL statements appended to a text log come back unchanged when the log is run
 * against a database. AppendChangeLog writes one statement per line to state.UpdateLogPath, and
 * ReplayChangeLog reads such a file line by line and counts what succeeded, failed or was ignored.
 * RunUpdateFile and RunUpdates put a question and a result message around a replay. SqlLiteral
 * turns values into text that fits on one line, which the line-based format depends on. The
 * fixture tests share a small table T, scripted dialogs and a message collector, so answers and
 * paths must be set before the call that uses them.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/ChangeLog.h"
#include "app/ChangeLogCommands.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Replaces whatever the file held. A failed ASSERT in here returns only from this helper: the test
// is marked as failed but its next lines still run. The data is on disk once the QFile goes out of
// scope.
void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// A file that cannot be opened reads as empty, so this cannot tell a missing log from an empty
// one. Tests where that matters ask QFile::exists instead.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// K is the primary key, so inserting the same K twice is a ready way to get a failing statement.
struct ChangeLogFixture : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the table would be created on a database that may not be open.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(state.ADOConnection2.Exec(QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT)")));
    }
    // The result is used without a check, which holds as long as T exists: COUNT(*) gives a row
    // even for an empty table.
    int Rows() { return state.ADOConnection2.Scalar(QStringLiteral("SELECT COUNT(*) FROM T"))->toInt(); }
    // What the change log tells while it is written.
    CollectedMessages messages;
};

}  // namespace

TEST_F(ChangeLogFixture, ThreeStatementsACommentAndAnEmptyLine) {
    const QString file = dir.File("update.log");
    WriteFile(file,
              "INSERT INTO T VALUES (1, 'a');\n"
              "# a comment\n"
              "INSERT INTO T VALUES (2, 'b');\n"
              "\n"
              "UPDATE T SET V = 'c' WHERE K = 1;\n");
    // The answer has to be in place before the call, because RunUpdateFile asks before it runs
    // anything.
    dialogs.AnswerYes(true);
    const auto counts = RunUpdateFile(file);
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(dialogs.Messages().value(0),
              "Update finished: 3 queries ok, 0 queries failed, 2 queries were ignored.");
    // The log of dialogs holds the question ahead of the result, while Messages() starts with the
    // result text.
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(308));
    EXPECT_EQ(dialogs.Log()[0].caption, GetMessage(65));
    // Three statements succeeded but only the two INSERTs add rows; the UPDATE changes one in
    // place.
    EXPECT_EQ(Rows(), 2);
}

TEST_F(ChangeLogFixture, ReplayCountsFailuresAndGoesOnAndReadsTheLastUnendedLine) {
    const QString file = dir.File("other.txt");
    // A duplicate key fails; a blank before "-" is not a comment; CRLF line ends;
    // the last line has no line end.
    WriteFile(file,
              "INSERT INTO T VALUES (1, 'a');\r\n"
              "INSERT INTO T VALUES (1, 'again');\r\n"
              "-- comment\r\n"
              " -- not a comment\r\n"
              "\r\n"
              "INSERT INTO T VALUES (2, 'last')");
    const auto c = ReplayChangeLog(state.ADOConnection2, file);
    ASSERT_TRUE(c.has_value());
    // By line: insert ok, duplicate key failed, comment ignored, indented comment failed (it is
    // passed on as a statement), empty line ignored, last insert ok. That makes 2, 2 and 2.
    EXPECT_EQ(c->ok, 2);
    EXPECT_EQ(c->failed, 2);
    EXPECT_EQ(c->ignored, 2);
    EXPECT_EQ(Rows(), 2);
}

TEST_F(ChangeLogFixture, NotConfirmedRunsNothingAndMissingFileIsReported) {
    const QString file = dir.File("update.log");
    WriteFile(file, "INSERT INTO T VALUES (1, 'a');\n");
    dialogs.AnswerYes(false);
    // No value means that nothing was run, unlike counts that are all zero.
    EXPECT_FALSE(RunUpdateFile(file).has_value());
    EXPECT_EQ(Rows(), 0);

    // Drops the dialogs of the refused run, so that value(0) below is the message of the next
    // call.
    dialogs.Clear();
    dialogs.AnswerYes(true);
    EXPECT_FALSE(RunUpdateFile(dir.File("none.log")).has_value());
    EXPECT_EQ(dialogs.Messages().value(0), GetMessage(309) + " (" + dir.File("none.log") + ")!");

    dialogs.Clear();
    // RunUpdates takes no path and looks for update.log in the test's folder, so the file written
    // above has to go first.
    QFile::remove(file);
    RunUpdates();
    EXPECT_EQ(dialogs.Messages().value(0), GetMessage(310) + " " + dir.File("update.log") + " !");
}

TEST_F(ChangeLogFixture, LoggedValueWithQuoteAndLineBreakReplaysExactly) {
    // Holds what could break a line-based log: a quote, both kinds of line break, a semicolon and
    // a comment sign inside the text.
    const QString value = QStringLiteral("It's a\nline break\r\nand 100% _x_ ; -- not a comment");
    ASSERT_TRUE(AppendChangeLog(QStringLiteral("INSERT INTO T VALUES (7, %1)").arg(SqlLiteral(value)), messages));
    const QByteArray log = ReadFile(state.UpdateLogPath);
    EXPECT_EQ(log.count('\n'), 1) << "one statement, one line";
    EXPECT_TRUE(log.endsWith(";\n"));

    const auto c = ReplayChangeLog(state.ADOConnection2, state.UpdateLogPath);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->ok, 1);
    EXPECT_EQ(c->failed, 0);
    EXPECT_EQ(state.ADOConnection2.Scalar(QStringLiteral("SELECT V FROM T WHERE K = 7"))->toString(), value);
}

TEST_F(ChangeLogFixture, AStatementLoggedAfterALastLineWithoutItsLineEndStartsALineOfItsOwn) {
    // A hand note, and an interrupted statement, each the last line without its line end.
    for (const QByteArray& last : {QByteArray("-- hand note"), QByteArray("INSERT INTO T VALUES (1, 'a');")}) {
        SCOPED_TRACE(last.toStdString());
        // Both passes insert K = 2, so a row left by the first would make the second fail on a
        // duplicate key.
        ASSERT_TRUE(state.ADOConnection2.Exec(QStringLiteral("DELETE FROM T")));
        WriteFile(state.UpdateLogPath, last);
        ASSERT_TRUE(AppendChangeLog(QStringLiteral("INSERT INTO T VALUES (2, 'b')"), messages));
        EXPECT_EQ(ReadFile(state.UpdateLogPath), last + "\nINSERT INTO T VALUES (2, 'b');\n");
        const auto c = ReplayChangeLog(state.ADOConnection2, state.UpdateLogPath);
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->failed, 0);
        // The note gives 1 ok and 1 ignored, the INSERT gives 2 ok. Were the new statement glued
        // to the note, the whole line would count as one comment and the statement would be lost.
        EXPECT_EQ(c->ok + c->ignored, 2) << "both lines are read, each on its own";
        EXPECT_EQ(state.ADOConnection2.Scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE K = 2"))->toInt(), 1);
    }
    // A log that ends its last line, and an empty one, get no blank line.
    WriteFile(state.UpdateLogPath, "DELETE FROM T;\n");
    ASSERT_TRUE(AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = 1"), messages));
    EXPECT_EQ(ReadFile(state.UpdateLogPath), "DELETE FROM T;\nDELETE FROM T WHERE K = 1;\n");
    WriteFile(state.UpdateLogPath, "");
    ASSERT_TRUE(AppendChangeLog(QStringLiteral("DELETE FROM T"), messages));
    EXPECT_EQ(ReadFile(state.UpdateLogPath), "DELETE FROM T;\n");
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(ChangeLogFixture, LongLineIsRunWhole) {
    const QString value(10000, QLatin1Char('x'));
    ASSERT_TRUE(AppendChangeLog(QStringLiteral("INSERT INTO T VALUES (1, %1)").arg(SqlLiteral(value)), messages));
    const auto c = ReplayChangeLog(state.ADOConnection2, state.UpdateLogPath);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->ok, 1);
    // A reader that took the line in pieces would count the remainder as further lines.
    EXPECT_EQ(c->failed + c->ignored, 0) << "no fragment of the line is run on its own";
    EXPECT_EQ(state.ADOConnection2.Scalar(QStringLiteral("SELECT length(V) FROM T"))->toInt(), 10000);
}

TEST_F(ChangeLogFixture, AdministratorModeLogsNothing) {
    state.AdministratorMode = true;
    // False without a message: in this mode the statement is left out on purpose, so callers
    // cannot take false alone as a write error.
    EXPECT_FALSE(AppendChangeLog(QStringLiteral("DELETE FROM T"), messages));
    EXPECT_TRUE(ReadFile(state.UpdateLogPath).isEmpty());
    state.AdministratorMode = false;
    EXPECT_TRUE(AppendChangeLog(QStringLiteral("DELETE FROM T"), messages));
    EXPECT_TRUE(AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = 1"), messages));
    EXPECT_EQ(ReadFile(state.UpdateLogPath), "DELETE FROM T;\nDELETE FROM T WHERE K = 1;\n");
    EXPECT_TRUE(messages.Texts.isEmpty());
    EXPECT_TRUE(dialogs.Log().empty());
}

TEST_F(ChangeLogFixture, UnwritableLogIsReported) {
    state.UpdateLogPath = dir.File("no-such-folder/update.log");
    EXPECT_FALSE(AppendChangeLog(QStringLiteral("DELETE FROM T"), messages));
    EXPECT_EQ(messages.Texts, QStringList{"Cannot open update log file for writing"});
}

// A disk that fills up in the middle of the lines: told, and the log is
// left as it was, with no line cut short for a replay to run.
TEST_F(ChangeLogFixture, ALogTheDiskCannotTakeIsLeftAsItWas) {
    ASSERT_TRUE(AppendChangeLog(QStringLiteral("DELETE FROM T"), messages));
    const QByteArray before = ReadFile(state.UpdateLogPath);
    {
        // The log holds 15 bytes and each new line needs 27, so a limit of 35 is reached inside
        // the first of the two. The limit must end with this block, since the later append grows
        // the file to 42 bytes.
        const test::ScopedFileSizeLimit disk(before.size() + 20);
        EXPECT_FALSE(AppendChangeLog(QStringList{QStringLiteral("DELETE FROM T WHERE K = 1"),
                                                 QStringLiteral("DELETE FROM T WHERE K = 2")},
                                     messages));
    }
    EXPECT_EQ(messages.Texts, QStringList{"Cannot open update log file for writing"});
    EXPECT_EQ(ReadFile(state.UpdateLogPath), before);
    messages.Texts.clear();
    EXPECT_TRUE(AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = 3"), messages)) << "the log goes on";
    EXPECT_EQ(ReadFile(state.UpdateLogPath), before + "DELETE FROM T WHERE K = 3;\n");
}

TEST_F(ChangeLogFixture, ABatchWritesOnlyWhenItsWorkHasLanded) {
    {
        ChangeLogBatch rolledBack;
        // True here means accepted, not written: the open batch holds the line back, although the
        // call does not name the batch.
        EXPECT_TRUE(AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = 1"), messages));
        EXPECT_FALSE(QFile::exists(state.UpdateLogPath));
    }
    EXPECT_FALSE(QFile::exists(state.UpdateLogPath)) << "a batch without Commit logs nothing";
    {
        // Of the three lines, K = 2 belongs to the outer batch, K = 3 is handed up by the inner
        // Commit, and K = 4 is discarded with its uncommitted batch. Only the first two reach the
        // file, in the order they were appended.
        ChangeLogBatch outer;
        AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = 2"), messages);
        {
            ChangeLogBatch inner;
            AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = 3"), messages);
            EXPECT_TRUE(inner.Commit(messages));
        }
        {
            ChangeLogBatch dropped;
            AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = 4"), messages);
        }
        EXPECT_FALSE(QFile::exists(state.UpdateLogPath)) << "an inner batch hands its lines to the outer one";
        EXPECT_TRUE(outer.Commit(messages));
    }
    EXPECT_EQ(ReadFile(state.UpdateLogPath), "DELETE FROM T WHERE K = 2;\nDELETE FROM T WHERE K = 3;\n");
    EXPECT_TRUE(AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = 5"), messages)) << "no batch left open";
    EXPECT_TRUE(ReadFile(state.UpdateLogPath).endsWith("K = 5;\n"));

    state.UpdateLogPath = dir.File("no-such-folder/update.log");
    ChangeLogBatch many;
    for (int i = 0; i < 5; ++i) AppendChangeLog(QStringLiteral("DELETE FROM T WHERE K = %1").arg(i), messages);
    // With a batch open the write error shows up at Commit, and once for all five lines rather
    // than once per line.
    EXPECT_FALSE(many.Commit(messages));
    EXPECT_EQ(messages.Texts, QStringList{"Cannot open update log file for writing"});
}

// A change log changes the tables of the database it is run on and nothing else.
TEST_F(ChangeLogFixture, StatementsReachingOutsideTheDatabaseAreNotRun) {
    const QString other = dir.File("other.db");
    const QByteArray file = "INSERT INTO T VALUES (1, 'a');\n"
                            "ATTACH DATABASE '" + other.toUtf8() + "' AS x;\n"
                            "  attach '" + other.toUtf8() + "' as y;\n"
                            "/* c */ PRAGMA writable_schema = 1;\n"
                            "pragma journal_mode = off;\n"
                            "DETACH x;\n"
                            "VACUUM INTO '" + dir.File("copy.db").toUtf8() + "';\n"
                            "EXPLAIN ATTACH '" + other.toUtf8() + "' AS z;\n"
                            "INSERT INTO T VALUES (2, 'pragma');\n";
    WriteFile(dir.File("u.log"), file);
    const auto c = ReplayChangeLog(state.ADOConnection2, dir.File("u.log"));
    ASSERT_TRUE(c.has_value());
    // Only the two INSERTs run. The seven others are refused in either letter case, after leading
    // blanks or a comment, and behind EXPLAIN; each counts as failed and the replay goes on to the
    // last line.
    EXPECT_EQ(c->ok, 2);
    EXPECT_EQ(c->failed, 7);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(QFile::exists(dir.File("copy.db")));
    EXPECT_EQ(Rows(), 2);

    // The keyword counts only as the statement's first whole word: not inside a quoted value, not
    // as the start of a longer name, and not within a comment ahead of the statement.
    for (const char* fine : {"UPDATE T SET V = 'ATTACH'", "DELETE FROM T", "INSERT INTO pragma_x VALUES (1)",
                             "-- PRAGMA\nSELECT 1"})
        EXPECT_FALSE(IsStatementOutsideTheTables(QString::fromUtf8(fine))) << fine;
}

TEST(SqlLiteral, Values) {
    struct Case {
        QVariant value;
        QString literal;
    };
    // A null string becomes NULL but an empty one stays '', so the two remain distinct after a
    // replay. Quotes are doubled, and a line break is joined in as char(10) to keep the statement
    // on one line.
    const Case cases[] = {
        {QVariant(), "NULL"},
        {QVariant(QMetaType(QMetaType::QString)), "NULL"},
        {QVariant(42), "42"},
        {QVariant(qlonglong(-7)), "-7"},
        {QVariant(1.5), "1.5"},
        {QVariant(true), "1"},
        {QVariant(QStringLiteral("O'Neil")), "'O''Neil'"},
        {QVariant(QStringLiteral("a\nb")), "'a' || char(10) || 'b'"},
        {QVariant(QStringLiteral("")), "''"},
    };
    for (const Case& c : cases) EXPECT_EQ(SqlLiteral(c.value), c.literal) << qPrintable(c.value.toString());
}
