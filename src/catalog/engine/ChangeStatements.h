#pragma once
// The statements the catalog editors append to the change log "update.log"
// for a change an ordinary user made, so that another installation replays it
// on its SETTINGS database. Values come from the row as it was stored and are
// written through SqlLiteral (texts quoted with their quotes doubled, NULL for
// an empty number); table and column names come from the editors' code.

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kesto {

class Database;

// What a successful post of an editor changed.
struct PostedRow {
    bool inserted = false;  // no row with the key existed before the post
    QVariant oldKey;        // the key the row had before the edit (edited rows)
    QSqlRecord oldRow;      // the row before the edit (edited rows; empty for a new one)
    QSqlRecord stored;      // the row as stored now
};

// "insert into TABLE (c1, c2) values (v1, v2)" with the values of `row`.
QString InsertStatement(const QString& table, const QStringList& columns, const QSqlRecord& row);
// "update TABLE set c1 = v1, c2 = v2 where key = oldKey". When the row's key
// differs from `oldKey` (a renamed record) the key column is set too.
QString UpdateStatement(const QString& table, const QStringList& columns, const QSqlRecord& row,
                        const QString& keyColumn, const QVariant& oldKey);
// "delete from TABLE where key = value".
QString DeleteStatement(const QString& table, const QString& keyColumn, const QVariant& key);

// Whether a row of `table` has `key` in `keyColumn` (bound; `table` and
// `keyColumn` come from code). The editors ask it before a post: a key that
// exists gives an update, one that does not an insert.
bool KeyExists(Database& db, const QString& table, const QString& keyColumn, const QVariant& key);

// --- the statements of each editor ---

// Items: the columns an ordinary user may change (prices, operation times,
// optimisation parameters), as one update by the item's key before the edit.
const QStringList& ItemUserColumns();
QString ItemsPostStatement(const PostedRow& p);

// Operations: the new name of one operation.
QString OperationPostStatement(const PostedRow& p);

// Operation costs (a table without a key): an edited row is logged as the
// delete of exactly one row holding its old three values, then the insert of
// its new values; a new row as its insert; a deleted row as the delete of one
// row holding its values.
QStringList OpCostPostStatements(const PostedRow& p);
QString OpCostDeleteStatement(const QSqlRecord& deleted);

}  // namespace kesto
