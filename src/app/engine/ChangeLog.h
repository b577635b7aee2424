#pragma once
// The change log "update.log": every change an ordinary user makes to a
// SETTINGS table through the editors is appended as one SQL statement per line,
// so that it can be replayed on the SETTINGS database of another installation.
// Nothing is logged while an administrator is logged in.
//
// Values are written into the statements as SQL literals (SqlLiteral): texts in
// single quotes with their quotes doubled and their line breaks written as
// char() calls, so that every statement stays on its one line and replays to
// exactly the value that was stored.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/MessageSink.h"

namespace kesto {

class Database;

// `v` as an SQL literal: NULL, a number as written (with "." as the decimal
// separator), or a quoted text.
QString SqlLiteral(const QVariant& v);

// Appends `statement` + ";" as one line to App().UpdateLogPath, unless an
// administrator is logged in. A log that cannot be opened is told to
// `messages` ("Cannot open update log file for writing") and the change is not
// logged. Returns true when the line was written. While a ChangeLogBatch is
// open the line is kept in the batch instead (and true is returned).
bool AppendChangeLog(const QString& statement, MessageSink& messages);
// The same for a file of one's choice and an explicit administrator flag
// (never batched).
bool AppendChangeLog(const QString& logPath, bool administratorMode, const QString& statement,
                     MessageSink& messages);
// Appends several statements, one line each, opening the log once (so a log
// that cannot be opened is told once); within a ChangeLogBatch they join it.
// True when all were written.
bool AppendChangeLog(const QStringList& statements, MessageSink& messages);
// Several statements at once, the file opened once: at most one message.
bool AppendChangeLog(const QString& logPath, bool administratorMode, const QStringList& statements,
                     MessageSink& messages);

// The change-log lines of one unit of work (a save in one transaction), held
// until the work has landed. While a batch exists, AppendChangeLog(statement)
// adds to the newest one. Commit() hands the lines to the batch around this
// one, or, when there is none, writes them to the log together (reported
// once when the log cannot be written). A batch destroyed without Commit()
// logs nothing: the work it belonged to was rolled back.
class ChangeLogBatch {
public:
    ChangeLogBatch();
    ~ChangeLogBatch();
    ChangeLogBatch(const ChangeLogBatch&) = delete;
    ChangeLogBatch& operator=(const ChangeLogBatch&) = delete;

    void Add(const QString& statement) { lines_ << statement; }
    const QStringList& Lines() const { return lines_; }
    // False when the lines had to be written and could not be.
    bool Commit(MessageSink& messages);

private:
    QStringList lines_;
    ChangeLogBatch* outer_;
    bool open_ = true;
};

struct ReplayCounts {
    int ok = 0;
    int failed = 0;
    int ignored = 0;
};

// Replays a change-log file statement by statement on `db`: comment lines
// ("-" or "#" first) and empty lines are ignored, every other whole line is run
// as it stands; a failing statement is counted and the replay goes on. A
// statement that reaches beyond the database's own tables (ATTACH, DETACH,
// PRAGMA, VACUUM) is not run and counts as failed. Nothing when the file
// cannot be opened.
std::optional<ReplayCounts> ReplayChangeLog(Database& db, const QString& file);

// True for a statement a change log may not run: its first word (after
// blanks, comments and an EXPLAIN) is ATTACH, DETACH, PRAGMA or VACUUM.
bool IsStatementOutsideTheTables(const QString& statement);

// "Update finished: 3 queries ok, 0 queries failed, 2 queries were ignored."
// (one statement is counted as "1 query ok", in every language by its own message)
QString ReplaySummary(const ReplayCounts& c);

}  // namespace kesto
