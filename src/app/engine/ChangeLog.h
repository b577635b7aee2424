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

namespace kesto {

class Database;

// `v` as an SQL literal: NULL, a number as written (with "." as the decimal
// separator), or a quoted text.
QString SqlLiteral(const QVariant& v);

// Appends `statement` + ";" as one line to App().UpdateLogPath, unless an
// administrator is logged in. A log that cannot be opened is reported
// ("Cannot open update log file for writing") and the change is not logged.
// Returns true when the line was written.
bool AppendChangeLog(const QString& statement);
// The same for a file of one's choice and an explicit administrator flag.
bool AppendChangeLog(const QString& logPath, bool administratorMode, const QString& statement);
// Appends several statements, one line each, opening the log once (so a log
// that cannot be opened is reported once). True when all were written.
bool AppendChangeLog(const QStringList& statements);
bool AppendChangeLog(const QString& logPath, bool administratorMode, const QStringList& statements);

struct ReplayCounts {
    int ok = 0;
    int failed = 0;
    int ignored = 0;
};

// Replays a change-log file statement by statement on `db`: comment lines
// ("-" or "#" first) and empty lines are ignored, every other whole line is run
// as it stands; a failing statement is counted and the replay goes on. Nothing
// when the file cannot be opened.
std::optional<ReplayCounts> ReplayChangeLog(Database& db, const QString& file);

// "Update finished: 3 queries ok, 0 queries failed, 2 queries were ignored."
QString ReplaySummary(const ReplayCounts& c);

}  // namespace kesto
