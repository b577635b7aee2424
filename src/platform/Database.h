#pragma once
// One database connection of the program (PROJECTS, SETTINGS, exchange files)
// over Qt Sql with the SQLite driver. Every statement takes bound parameters;
// table and column names are matched by SQLite without regard to case.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

namespace kesto {

// The common reasons a database refuses, told by the engine's error code.
enum class DatabaseCause {
    None,         // no failure
    InUse,        // busy or locked: another program holds the database
    NotWritable,  // read-only, or the file failed on a write
    NotReadable,  // the file failed on a read
    DiskFull,     // no room left for the database
    Damaged,      // corrupt, or not a database
    CannotOpen,   // the file could not be opened
    // A table or a column a statement names that the database lacks (the
    // file damaged, or of another version): told with its name.
    NoTable,          // the database has no such table
    NoColumn,         // no table has the column (or which one lacks it is not known)
    NoColumnInTable,  // the statement's table lacks the column
    Other,        // none of the above: the engine's own text tells it
};
// The cause of the engine's (extended or primary) result code `code`.
DatabaseCause CauseOfCode(int code);
// The cause of `error`, from its native error code (a table or a column
// missing from the engine's text); Other when it has none that is among the
// common ones.
DatabaseCause CauseOf(const QSqlError& error);

// The words a common cause is told in, given its English words: installed by
// the layer that knows the user's language, which returns its own text for
// the cause (or the English one where it has none). Returns the previous
// one; null keeps the English.
using DatabaseCauseWords = QString (*)(DatabaseCause cause, const QString& english);
DatabaseCauseWords SetDatabaseCauseWords(DatabaseCauseWords words);
// The English words of a common cause ("another program is using the
// database"); empty for None and Other. A cause that carries a name has its
// place in the words: %1 the table or the column, %2 the column of a table.
QString EnglishCauseWords(DatabaseCause cause);
// The words of a common cause as ErrorText tells it (in the installed words),
// with the names of a missing table or column in their places.
QString CauseWords(DatabaseCause cause, const QStringList& names = {});

// Told with `waiting` true once a statement has waited about a second for
// another program to let go of the database at `path` (the wait itself lasts
// a few seconds at most), and with `waiting` false when that wait is over,
// whether the statement then ran or gave up: installed by a caller that
// shows the wait. Returns the previous one; null tells nothing.
using BusyNotice = void (*)(const QString& path, bool waiting);
BusyNotice SetBusyNotice(BusyNotice notice);
// How long a statement waits for another program to let go of the database
// before it gives up (5 s unless set), in milliseconds; returns the previous.
// Once a statement gave up, a form's or an action's further statements on the
// same file are refused at once, without a wait of their own, until the event
// loop that ran the action (the program's main one at least) waits for the
// user again; with no event loop (a tool), for the rest of the run.
int SetBusyWaitMs(int ms);

class Database {
public:
    // `name` is the connection's own name; two Database objects never share one.
    // The connection is registered with Qt under that name while it is open and
    // removed again when it is closed.
    explicit Database(QString name);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing SQLite file read/write. A missing file, a file that is not
    // SQLite or one that lacks any of `requiredTables` cannot be opened: the
    // connection then stays closed and nothing is created on disk.
    bool Open(const QString& path, const QStringList& requiredTables = {});
    void Close();
    bool IsConnected() const;
    QString Path() const { return path_; }
    QString LastError() const { return lastError_; }
    // The cause of the last failure of the database engine (None when the
    // last failure was none of the engine's, or there was none).
    DatabaseCause LastCause() const { return lastCause_; }

    // Why the last Open failed, for a caller that says it in its own words:
    // LastError() then holds this layer's English text, or the database
    // engine's own one (Engine).
    enum class OpenFailure { None, FileMissing, NotADatabase, TableMissing, Engine };
    OpenFailure LastOpenFailure() const { return openFailure_; }

    // Runs one statement; `params` bind to "?" placeholders in order.
    bool Exec(const QString& sql, const QVariantList& params = {});
    // Prepares and runs a query; the caller walks it with next(). Check isActive().
    QSqlQuery Query(const QString& sql, const QVariantList& params = {});
    // Whether `q` (a query of this connection) failed: it could not be run,
    // or it stopped with an error before its last row, so the rows it gave
    // are not all of them. LastError() then tells why. Asked once its rows
    // are walked, never taken as their end.
    bool ReadFailed(const QSqlQuery& q);
    // First column of the first row, or nothing when there is no row or it fails.
    std::optional<QVariant> Scalar(const QString& sql, const QVariantList& params = {});

    bool HasTable(const QString& table) const;
    // Whether the table (or a view) exists; nothing when the database could
    // not be read, LastError() telling why.
    std::optional<bool> FindTable(const QString& table);
    QStringList Columns(const QString& table) const;

    // Transactions nest: a Begin inside an open transaction starts a savepoint,
    // which its Commit releases and its Rollback undoes alone.
    bool Begin();
    bool Commit();
    bool Rollback();
    bool InTransaction() const { return depth_ > 0; }

    // The Qt connection under this object's name (invalid when closed).
    QSqlDatabase Handle() const;

private:
    static int BusyWait(void* self, int count);
    // A wait told as begun, whether its statement then ran or gave up: told over.
    void WaitOver() const {
        if (toldWaiting_) TellWaitOver();
    }
    void TellWaitOver() const;
    // Ends each statement of this connection's own calls.
    struct StatementEnd {
        const Database& db;
        ~StatementEnd() { db.WaitOver(); }
    };
    void Remember(const QSqlQuery& q);
    // Keeps `error` (of this connection) as the last failure, with the
    // connection's own error code where the driver did not give one.
    void Remember(QSqlError error);

    QString name_;
    QString path_;
    QString openingPath_;
    // The file as the engine names it: waits given up are kept by it.
    QString busyFile_;
    mutable bool toldWaiting_ = false;
    QString lastError_;
    DatabaseCause lastCause_ = DatabaseCause::None;
    OpenFailure openFailure_ = OpenFailure::None;
    int depth_ = 0;
};

// The text of a database failure, to follow the colon of a message: a common
// cause in the program's words and the user's language; any other in the
// database engine's own words (EngineText).
QString ErrorText(const QSqlError& error);
// The text of the last failure of `q`: a column missing is told with the
// table of the statement that lacks it, where that is one.
QString ErrorText(const QSqlQuery& q);
// The database engine's own reason first, then, apart from it in brackets,
// what the Qt driver was doing ("no such table: X (Unable to execute
// statement)"); either alone where the other is empty.
QString EngineText(const QSqlError& error);

// Searches by a text the user types. FoldedLike(column) is the condition that
// the column's value matches the pattern bound to its "?", with the case of
// every letter folded on both sides (accented letters too, not only a-z);
// BeginningPattern and ContainingPattern make that pattern from the typed
// text, in which "%", "_" and "\" stand for themselves. The SQL function
// casefold(x), registered on every connection, applies FoldCase.
QString FoldCase(const QString& text);
QString FoldedLike(const QString& column);
QString BeginningPattern(const QString& typed);
QString ContainingPattern(const QString& typed);

// Rolls back unless Commit() was called: a unit of work that either lands
// whole or leaves the database as it was.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    bool Ok() const { return ok_; }
    bool Commit();

private:
    Database& db_;
    bool ok_ = false;
    bool done_ = false;
};

// Runs `body` in a transaction, committed when the body returns true: a write
// that lands whole or not at all. Empty when everything was stored; else,
// once the transaction is rolled back, the reason of the first refusal as it
// stood then: the begin or the commit refused, or the body returning false
// (the reason it put in `why`, else the database's last error).
std::optional<QString> WhyNotStored(Database& db, const std::function<bool(QString& why)>& body);

}  // namespace kesto
