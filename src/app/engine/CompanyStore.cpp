/*
 * Reads the Companies table with a fresh query on each call and keeps no state in between.
 * Look-ups by name and of the own company go through FirstCompany, so the query's ORDER BY Cust_ID
 * decides between duplicates. Lists go through FirstColumn, which gives up the whole list when the
 * read fails.
 */
#include "app/engine/CompanyStore.h"

#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "platform/Database.h"

namespace kesto {

namespace {

// The first column of every row of `q`; nothing, told to `messages`, when
// the read fails, at once or part-way: a list cut short is no list.
std::optional<QStringList> FirstColumn(Database& settings, QSqlQuery q, MessageSink& messages) {
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    // next() returns false at the last row and on an error alike, so the check has to follow the
    // loop. A table without matching rows gives an empty list, not nullopt.
    if (!settings.ReadFailed(q)) return out;
    TellTableNotRead(messages, QStringLiteral("Companies"), settings.LastError());
    return std::nullopt;
}

std::optional<CompanyRef> FirstCompany(QSqlQuery& q) {
    // Reads by position: the query must select Cust_ID first and Company second.
    if (!q.next()) return std::nullopt;
    return CompanyRef{q.value(0), q.value(1).toString()};
}

}  // namespace

std::optional<CompanyRef> FindCompany(Database& settings, const QString& company, bool* failed) {
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT Cust_ID, Company FROM Companies WHERE Company = ? ORDER BY Cust_ID"),
        {company});
    // A query that ran but matched no row is still active, so `failed` becomes false for a name
    // that is merely unknown.
    if (failed) *failed = !q.isActive();
    return FirstCompany(q);
}

std::optional<QString> CompanyName(Database& settings, const QVariant& custId) {
    QSqlQuery q = settings.Query(QStringLiteral("SELECT Company FROM Companies WHERE Cust_ID = ?"), {custId});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

std::optional<CompanyRef> OwnCompany(Database& settings) {
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT Cust_ID, Company FROM Companies WHERE Client = 0 AND Furnizor = 0 ORDER BY Cust_ID"));
    return FirstCompany(q);
}

QStringList CompanyNames(Database& settings, const QString& prefix, MessageSink& messages) {
    QSqlQuery q = prefix.isEmpty()
                      ? settings.Query(QStringLiteral("SELECT DISTINCT Company FROM Companies ORDER BY Company"))
                      : settings.Query(QStringLiteral("SELECT DISTINCT Company FROM Companies WHERE %1 ORDER BY Company")
                                           .arg(FoldedLike(QStringLiteral("Company"))),
                                       {BeginningPattern(prefix)});
    // A failed read becomes an empty list here, and only the message sets it apart from a table
    // without matches; SupplierNames passes the nullopt on.
    return FirstColumn(settings, q, messages).value_or(QStringList());
}

std::optional<QStringList> SupplierNames(Database& settings, MessageSink& messages) {
    return FirstColumn(
        settings, settings.Query(QStringLiteral("SELECT Company FROM Companies WHERE Furnizor = -1 ORDER BY Cust_ID")),
        messages);
}

}  // namespace kesto
