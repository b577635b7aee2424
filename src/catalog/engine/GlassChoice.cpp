/*
 * Runs the two lookups behind the glass picker: the codes of a series, then the glass items whose
 * number contains a code. Both clear the output first and clear it again on a failed read, so a
 * caller never gets part of a list.
 */
#include "catalog/engine/GlassChoice.h"

#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "catalog/engine/GlassItems.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// A read of `table` that failed, at once or part-way, told as such with the
// database's reason.
bool NotRead(Database& settings, const QString& table, MessageSink& messages) {
    // Always returns false, so a caller can report and fail in one statement.
    TellTableNotRead(messages, table, settings.LastError());
    return false;
}

}  // namespace

bool GlassCodesOfSeries(Database& settings, const QString& seriesCode, QStringList& out, MessageSink& messages) {
    out.clear();
    // Grouping gives each code once, placed by its first row: rows B, A, B give B, A. NOCASE
    // ignores case for ASCII letters only.
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT GEAM FROM GEAM WHERE SERIA = ? COLLATE NOCASE GROUP BY GEAM ORDER BY MIN(rowid)"),
        {seriesCode});
    while (q.next()) out << q.value(0).toString();
    if (!settings.ReadFailed(q)) return true;
    out.clear();
    return NotRead(settings, QStringLiteral("GEAM"), messages);
}

bool GlassItemsContaining(Database& settings, const QString& code, std::vector<GlassItem>& out,
                          MessageSink& messages) {
    out.clear();
    // Every number contains an empty text, so without this all glass items would be listed.
    if (code.isEmpty()) return true;
    QSqlQuery q = settings.Query(QStringLiteral("SELECT ITEM_NO, ITEM_DESIGNATION FROM ITEMS "
                                                "WHERE ITEM_GROUP = ? AND ITEM_NO LIKE ? ESCAPE '\\' ORDER BY ITEM_NO"),
                                 {QString::fromLatin1(kGlassItemGroup), ContainingPattern(code)});
    while (q.next()) out.push_back({q.value(0).toString(), q.value(1).toString()});
    if (!settings.ReadFailed(q)) return true;
    out.clear();
    return NotRead(settings, QStringLiteral("ITEMS"), messages);
}

}  // namespace kesto
