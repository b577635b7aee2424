/*
 * Builds SQL text for the change log from rows already stored; the only query run here is the
 * existence check. Three general builders turn column names and a record into insert, update and
 * delete statements, and the functions for each editor choose the table, columns and key for them.
 * Operation costs have no key, so they are matched by all their values instead.
 */
#include "catalog/engine/ChangeStatements.h"

#include "app/engine/CatalogLookups.h"
#include "app/engine/ChangeLog.h"
#include "platform/Database.h"

namespace kesto {

namespace {

// The name lookup ignores case, so "item_no" finds ITEM_NO. A column the row lacks gives a null
// value, not an error.
QVariant Field(const QSqlRecord& row, const QString& column) {
    const int i = row.indexOf(column);
    return i >= 0 ? row.value(i) : QVariant();
}

// Keys are compared as text, so the number 5 and the text "5" are the same key. Null equals only
// null, not an empty text.
bool SameKey(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a.toString() == b.toString();
}

}  // namespace

QString InsertStatement(const QString& table, const QStringList& columns, const QSqlRecord& row) {
    QStringList values;
    for (const QString& c : columns) values << SqlLiteral(Field(row, c));
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QString UpdateStatement(const QString& table, const QStringList& columns, const QSqlRecord& row,
                        const QString& keyColumn, const QVariant& oldKey) {
    QStringList sets;
    for (const QString& c : columns) sets << c + QStringLiteral(" = ") + SqlLiteral(Field(row, c));
    const QVariant newKey = Field(row, keyColumn);
    // A renamed record must still be found by its old key: with K changed from 'A1' to 'A2', the
    // result is "set ..., K = 'A2' where K = 'A1'". The key is not added when the caller's columns
    // already set it.
    if (!SameKey(newKey, oldKey) && !columns.contains(keyColumn, Qt::CaseInsensitive))
        sets << keyColumn + QStringLiteral(" = ") + SqlLiteral(newKey);
    return QStringLiteral("update %1 set %2 where %3 = %4")
        .arg(table, sets.join(QStringLiteral(", ")), keyColumn, SqlLiteral(oldKey));
}

QString DeleteStatement(const QString& table, const QString& keyColumn, const QVariant& key) {
    return QStringLiteral("delete from %1 where %2 = %3").arg(table, keyColumn, SqlLiteral(key));
}

bool KeyExists(Database& db, const QString& table, const QString& keyColumn, const QVariant& key) {
    // In SQL "= NULL" matches no row, so the answer is known without a query.
    if (key.isNull()) return false;
    return db
        .Scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                    .arg(SqlIdentifier(table), SqlIdentifier(keyColumn)),
                {key})
        .has_value();
}

const QStringList& ItemUserColumns() {
    // Built once, at the first call: 1 + 10 + 10 + 2 = 23 names. The item number is not among
    // them, so a renumbering reaches the log through the key rule of UpdateStatement.
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("item_price_unit")};
        for (int i = 1; i <= 10; ++i) c << QStringLiteral("item_op%1").arg(i);
        for (int i = 1; i <= 10; ++i) c << QStringLiteral("item_price_surf%1").arg(i);
        c << QStringLiteral("item_optimise") << QStringLiteral("item_optimise2");
        return c;
    }();
    return columns;
}

QString ItemsPostStatement(const PostedRow& p) {
    // A new row has no earlier key; using its stored number makes both keys equal, so no rename is
    // added.
    const QVariant key = p.inserted ? Field(p.stored, QStringLiteral("item_no")) : p.oldKey;
    return UpdateStatement(QStringLiteral("ITEMS"), ItemUserColumns(), p.stored, QStringLiteral("item_no"), key);
}

QString OperationPostStatement(const PostedRow& p) {
    return UpdateStatement(QStringLiteral("OPERATII"), {QStringLiteral("Operatie")}, p.stored,
                           QStringLiteral("IdOp"), p.inserted ? Field(p.stored, QStringLiteral("IdOp")) : p.oldKey);
}

namespace {

const QStringList& OpCostColumns() {
    static const QStringList c{QStringLiteral("IdOp"), QStringLiteral("Componenta"), QStringLiteral("Cost")};
    return c;
}

// Deletes one row holding exactly these values (two equal rows stay one fewer).
QString DeleteOneOpCost(const QSqlRecord& row) {
    QStringList conditions;
    // IS also matches NULL, where "=" would miss a row with an empty value.
    for (const QString& c : OpCostColumns()) conditions << c + QStringLiteral(" IS ") + SqlLiteral(Field(row, c));
    // The inner select narrows equal rows to one rowid. If no row matches, it gives NULL and
    // nothing is deleted.
    return QStringLiteral("delete from OPCOST where rowid = (select rowid from OPCOST where %1 limit 1)")
        .arg(conditions.join(QStringLiteral(" and ")));
}

}  // namespace

QStringList OpCostPostStatements(const PostedRow& p) {
    QStringList out;
    if (!p.inserted) out << DeleteOneOpCost(p.oldRow);
    out << InsertStatement(QStringLiteral("OPCOST"), OpCostColumns(), p.stored);
    return out;
}

QString OpCostDeleteStatement(const QSqlRecord& deleted) { return DeleteOneOpCost(deleted); }

}  // namespace kesto
