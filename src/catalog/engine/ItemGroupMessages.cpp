/*
 * Keeps the messages that head item groups in step between table Messages of the settings database
 * and the sorted in-memory MessageTable. Adding first looks for a group message with the same text
 * to share, then writes a row for each language in one transaction, and touches the memory table
 * after that has succeeded. Deleting first checks that no item group uses the text any more, then
 * removes the rows and last the entries in memory.
 */
#include "catalog/engine/ItemGroupMessages.h"

#include <QSqlQuery>
#include <algorithm>

#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

auto FindInTable(int32_t id) {
    // A binary search, so MessageTable must stay sorted by ID. For an ID that is not there the
    // result is the place to insert it, possibly end(), so callers compare the ID before they use
    // the entry.
    return std::lower_bound(MessageTable.begin(), MessageTable.end(), id,
                            [](const tagMESSAGE& m, int32_t v) { return m.ID < v; });
}

}  // namespace

int32_t NextGroupMessageId(Database& settings) {
    const auto max = settings.Scalar(QStringLiteral("SELECT MAX(ID) FROM Messages"));
    // MAX over an empty table gives NULL, taken as 0 here. A highest ID of 512 leads to 100000,
    // one of 100007 to 100008.
    const int64_t highest = max && !max->isNull() ? max->toLongLong() : 0;
    return int32_t(std::max<int64_t>(highest + 1, kFirstGroupMessageId));
}

namespace {
// The lowest group message holding `text` in any language, or -1.
int32_t GroupMessageWithText(Database& settings, const QString& text) {
    const auto id = settings.Scalar(QStringLiteral("SELECT MIN(ID) FROM Messages WHERE Msg = ? AND ID >= ?"),
                                    {text, kFirstGroupMessageId});
    // MIN gives one row holding NULL when nothing matches, so a result alone does not mean that a
    // message was found.
    return id && !id->isNull() ? id->toInt() : -1;
}
}  // namespace

int32_t AddGroupMessage(Database& settings, const QString& group, const QString& text, MessageSink& messages) {
    // Groups with one listing designation share one message.
    const int32_t existing = GroupMessageWithText(settings, text);
    if (existing >= 0) return existing;
    int32_t id = -1;
    const std::optional<QString> why = WhyNotStored(settings, [&](QString&) {
        const int32_t next = NextGroupMessageId(settings);
        QSqlQuery langs = settings.Query(QStringLiteral("SELECT ID FROM Languages ORDER BY ID"));
        if (!langs.isActive()) return false;
        // The language IDs are read to the end before the first insert, so that no rows are
        // written in the middle of the read.
        QList<int> ids;
        while (langs.next()) ids << langs.value(0).toInt();
        for (const int lang : ids)
            if (!settings.Exec(QStringLiteral("INSERT INTO Messages (ID, LangID, Msg) VALUES (?, ?, ?)"),
                               {next, lang, text}))
                return false;
        id = next;
        return true;
    });
    if (why) {
        // Told once the transaction is rolled back.
        messages.Message(GetMessageOr(kMsgGroupMessageNotSaved,
                                      QStringLiteral("The message of the item group \"%1\" was not saved: %2"))
                             .arg(group, *why),
                         MsgIcon::Error);
        return -1;
    }
    // Known at once in the current language, the table kept in ID order.
    const auto at = FindInTable(id);
    if (at != MessageTable.end() && at->ID == id) {
        at->MSG = text;
    } else if (int(MessageTable.size()) < kMessageCapacity) {
        // The place found by the search is where the ID belongs, which keeps the order FindInTable
        // relies on.
        MessageTable.insert(at, tagMESSAGE{id, text});
    } else {
        messages.Message(GetMessageOr(kMsgMessageTableFull,
                                      QStringLiteral("The message table holds its maximum of %1 messages: the group's "
                                                     "heading is shown after the program is started again."))
                             .arg(kMessageCapacity));
    }
    return id;
}

int32_t FindGroupMessageId(Database& settings, const QString& text) {
    if (text.isEmpty()) return -1;
    // The count takes in every row with this text, so the deleted group's own row must be gone
    // from Item_Groups before the call, or its message counts as still in use.
    const auto users = settings.Scalar(QStringLiteral("SELECT COUNT(*) FROM Item_Groups WHERE DesigListing = ?"), {text});
    if (users && users->toInt() > 0) return -1;
    return GroupMessageWithText(settings, text);
}

int32_t DeleteGroupMessage(Database& settings, const QString& group, const QString& text, MessageSink& messages) {
    const int32_t first = FindGroupMessageId(settings, text);
    if (first < 0) return -1;
    // Every group message of that text (a catalog that went through other
    // hands may hold more than one), in every language, at once.
    QList<int32_t> ids;
    // The IDs are collected before the DELETE, since afterwards the text no longer leads to them
    // and the memory table is cleared by ID.
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT DISTINCT ID FROM Messages WHERE Msg = ? AND ID >= ? ORDER BY ID"),
        {text, kFirstGroupMessageId});
    while (q.next()) ids << q.value(0).toInt();
    // Rows are deleted by ID and not by text, so a translation with other words under the same ID
    // goes too. A failed read stops before the DELETE.
    if (!q.isActive() ||
        !settings.Exec(QStringLiteral("DELETE FROM Messages WHERE ID IN (SELECT ID FROM Messages WHERE Msg = ? AND "
                                      "ID >= ?)"),
                       {text, kFirstGroupMessageId})) {
        messages.Message(GetMessageOr(kMsgGroupMessageNotDeleted,
                                      QStringLiteral("The message of the item group \"%1\" was not deleted: %2"))
                             .arg(group, settings.LastError()),
                         MsgIcon::Error);
        return -1;
    }
    for (const int32_t id : ids) {
        // Searched anew for each ID, because an erase moves the entries behind it and makes
        // earlier iterators invalid.
        const auto at = FindInTable(id);
        if (at != MessageTable.end() && at->ID == id) MessageTable.erase(at);
    }
    return first;
}

}  // namespace kesto
