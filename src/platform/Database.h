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
    void Remember(const QSqlQuery& q);

    QString name_;
    QString path_;
    QString lastError_;
    OpenFailure openFailure_ = OpenFailure::None;
    int depth_ = 0;
};

// The text of a database failure: the database engine's own reason first,
// then, apart from it in brackets, what the Qt driver was doing ("database
// is locked (Unable to commit transaction)"); either alone where the other
// is empty.
QString ErrorText(const QSqlError& error);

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
