#pragma once
// Runs a file of SQL statements (the schema scripts and their demo data) on a
// connection, statement by statement.

#include <QString>
#include <QStringList>

namespace kesto {

class Database;
class MessageSink;

// Splits a script into whole statements: a ";" inside quotes, identifiers or
// comments does not end one.
QStringList SplitSqlStatements(const QString& script);

// Runs every statement in one transaction; on the first failure nothing of the
// script stays and `messages` hears why, naming the statement.
bool RunSqlScript(Database& db, const QString& script, MessageSink& messages);

// Creates a new SQLite file at `path` (replacing any) from the given scripts;
// false, `messages` told why, when that fails.
bool CreateDatabaseFromScripts(const QString& path, const QStringList& scriptFiles, MessageSink& messages);

}  // namespace kesto
