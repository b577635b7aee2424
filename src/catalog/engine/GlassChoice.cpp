#include "catalog/engine/GlassChoice.h"

#include <QSqlError>
#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "catalog/engine/GlassItems.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// A read of `table` that failed, told as such, with the database's reason.
bool NotRead(const QString& table, const QSqlQuery& q, MessageSink& messages) {
    messages.Message(TableNotRead(table, ErrorText(q.lastError())), MsgIcon::Error);
    return false;
}

}  // namespace

bool GlassCodesOfSeries(Database& settings, const QString& seriesCode, QStringList& out, MessageSink& messages) {
    out.clear();
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT GEAM FROM GEAM WHERE SERIA = ? COLLATE NOCASE GROUP BY GEAM ORDER BY MIN(rowid)"),
        {seriesCode});
    if (!q.isActive()) return NotRead(QStringLiteral("GEAM"), q, messages);
    while (q.next()) out << q.value(0).toString();
    return true;
}

bool GlassItemsContaining(Database& settings, const QString& code, std::vector<GlassItem>& out,
                          MessageSink& messages) {
    out.clear();
    if (code.isEmpty()) return true;
    QSqlQuery q = settings.Query(QStringLiteral("SELECT ITEM_NO, ITEM_DESIGNATION FROM ITEMS "
                                                "WHERE ITEM_GROUP = ? AND ITEM_NO LIKE ? ESCAPE '\\' ORDER BY ITEM_NO"),
                                 {QString::fromLatin1(kGlassItemGroup), ContainingPattern(code)});
    if (!q.isActive()) return NotRead(QStringLiteral("ITEMS"), q, messages);
    while (q.next()) out.push_back({q.value(0).toString(), q.value(1).toString()});
    return true;
}

}  // namespace kesto
