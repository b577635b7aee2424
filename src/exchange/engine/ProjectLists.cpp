/*
 * Reads, adds and deletes lines of the per-project list tables, with SQL built from the table and
 * key column that a CatalogList names. SQL cannot bind such names, so they are set into the text
 * in double quotes, while project numbers, keys and rowids are bound. The rowid that ReadListRows
 * gives for a line is what DeleteListRow takes.
 */
#include "exchange/engine/ProjectLists.h"

#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

// Letter case does not count: "PROJ_ITEMS" finds Proj_Items. The result points into the
// CatalogLists() entries and is not the caller's to delete.
const CatalogList* FindCatalogList(const QString& listTable) {
    for (const CatalogList& l : CatalogLists())
        if (l.listTable.compare(listTable, Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

bool ReadListRows(Database& projects, const CatalogList& list, int32_t pgNr, std::vector<ListRow>& rows,
                  MessageSink& messages) {
    rows.clear();
    // NOCASE ranks "a" and "A" as equal; the rowid then decides, so equal keys keep a fixed order.
    QSqlQuery q = projects.Query(
        QStringLiteral("SELECT rowid, \"%1\" FROM \"%2\" WHERE PG_nr = ? ORDER BY \"%1\" COLLATE NOCASE, rowid").arg(list.listKey, list.listTable),
        {pgNr});
    while (q.next()) rows.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    // A read that stops part-way is no shorter list.
    if (projects.ReadFailed(q)) {
        rows.clear();
        TellTableNotRead(messages, list.listTable, projects.LastError());
        return false;
    }
    return true;
}

bool AddListRow(Database& projects, const CatalogList& list, int32_t pgNr, const QString& key,
                MessageSink& messages) {
    // Only the project and the key are given; other columns take their defaults.
    if (!projects.Exec(QStringLiteral("INSERT INTO \"%1\" (PG_nr, \"%2\") VALUES (?, ?)").arg(list.listTable, list.listKey),
                       {pgNr, key})) {
        messages.Message(AsSentence(GetMessageOr(kMsgListLineNotAdded, QStringLiteral("The line \"%1\" was not added to the list %2: %3"))
                                        .arg(key, list.listTable, projects.LastError())),
                         MsgIcon::Error);
        return false;
    }
    return true;
}

bool DeleteListRow(Database& projects, const CatalogList& list, qint64 rowid, MessageSink& messages) {
    // Goes by rowid, not by key: of two lines with the same key, one stays.
    if (!projects.Exec(QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(list.listTable), {rowid})) {
        messages.Message(AsSentence(GetMessageOr(kMsgListLineNotRemoved, QStringLiteral("A line was not removed from the list %1: %2"))
                                        .arg(list.listTable, projects.LastError())),
                         MsgIcon::Error);
        return false;
    }
    return true;
}

}  // namespace kesto
