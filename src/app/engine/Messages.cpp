/*
 * Loads the message texts of one language into a shared table and looks them up by number. A load
 * reads into a separate vector and swaps it in only on success, so a failed one leaves the
 * previous texts in use. Lookups search the table by halves, and the wording of database errors
 * goes through the same lookups.
 */
#include "app/engine/Messages.h"

#include <QSqlQuery>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

// Must stay sorted by ascending ID, because FindLoadedMessage relies on it; the query's ORDER BY
// provides that order.
std::vector<tagMESSAGE> MessageTable;

namespace {
bool ReadMessages(Database& db, int32_t langId, std::vector<tagMESSAGE>& out, bool& full, MessageSink& messages) {
    QSqlQuery q = db.Query(QStringLiteral("SELECT ID, MSG FROM Messages WHERE LangID = ? ORDER BY ID"), {langId});
    while (q.isActive() && q.next()) {
        // Tested before appending, so full means that at least one row beyond the capacity exists;
        // a table of exactly that many rows is not reported.
        if (int(out.size()) >= kMessageCapacity) {
            full = true;
            break;
        }
        tagMESSAGE m;
        m.ID = q.value(0).toInt();
        m.MSG = q.value(1).isNull() ? QString() : q.value(1).toString();
        out.push_back(std::move(m));
    }
    // A read stopped part-way is no table of messages: none of it is kept.
    if (!full && db.ReadFailed(q)) return TellTableNotRead(messages, QStringLiteral("Messages"), db.LastError());
    return true;
}
}  // namespace

bool LoadMessages(MessageSink& messages) { return LoadMessages(App().ADOConnection2, App().LangId, messages); }

std::optional<std::vector<tagMESSAGE>> ReadMessageTable(Database& settings, int32_t langId, MessageSink& messages) {
    std::vector<tagMESSAGE> rows;
    bool full = false;
    if (!ReadMessages(settings, langId, rows, full, messages)) return std::nullopt;
    // Language 1 stands in only when the wanted language has no rows at all; single missing
    // messages are not filled in from it, and a failed read does not lead here.
    if (rows.empty() && !ReadMessages(settings, 1, rows, full, messages)) return std::nullopt;
    if (full)
        messages.Message(QStringLiteral("The table Messages holds more than %1 messages for this language: "
                                        "only the first %1 were loaded.")
                             .arg(kMessageCapacity));
    return rows;
}

// Replacing the table invalidates pointers obtained from FindLoadedMessage, so they must not be
// kept across a load.
void UseMessageTable(std::vector<tagMESSAGE> rows) { MessageTable = std::move(rows); }

bool LoadMessages(Database& settings, int32_t langId, MessageSink& messages) {
    std::optional<std::vector<tagMESSAGE>> rows = ReadMessageTable(settings, langId, messages);
    if (!rows) return false;
    UseMessageTable(std::move(*rows));
    return true;
}

namespace {
// The loaded text of message `id`, or null.
const QString* FindLoadedMessage(int id) {
    // With IDs 3, 7 and 12, a search for 12 looks at 7 first, moves lo to 2 and finds it there.
    int lo = 0;
    int hi = MessageTableLast();
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int32_t v = MessageTable[size_t(mid)].ID;
        if (v == id) return &MessageTable[size_t(mid)].MSG;
        if (v < id)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}
}  // namespace

namespace {
// A database's refusal told in the loaded language: installed for every
// program that holds the message table.
QString DatabaseCauseInLanguage(DatabaseCause cause, const QString& english) {
    // Causes without a case of their own wording, and messages not loaded, keep the English text
    // passed in.
    switch (cause) {
        case DatabaseCause::InUse: return GetMessageOr(kMsgDbInUse, english);
        case DatabaseCause::NotWritable: return GetMessageOr(kMsgDbNotWritable, english);
        case DatabaseCause::NotReadable: return GetMessageOr(kMsgDbNotReadable, english);
        case DatabaseCause::DiskFull: return GetMessageOr(kMsgDiskFull, english);
        case DatabaseCause::Damaged: return GetMessageOr(kMsgDbDamaged, english);
        case DatabaseCause::CannotOpen: return GetMessageOr(kMsgDbCannotOpen, english);
        case DatabaseCause::NoTable: return GetMessageOr(kMsgDbNoTable, english);
        case DatabaseCause::NoColumn: return GetMessageOr(kMsgDbNoColumn, english);
        case DatabaseCause::NoColumnInTable: return GetMessageOr(kMsgDbNoColumnInTable, english);
        case DatabaseCause::None:
        case DatabaseCause::Other: break;
    }
    return english;
}
// The initialiser runs for its side effect during static initialisation. The table may still be
// empty then, since the function consults it only when a cause is told.
[[maybe_unused]] const bool g_causeWordsInstalled = (SetDatabaseCauseWords(&DatabaseCauseInLanguage), true);
}  // namespace

QString GetMessage(int id) {
    const QString* text = FindLoadedMessage(id);
    return text ? *text : QStringLiteral("Unknown message (id=%1) !").arg(id);
}

// A message loaded with an empty or NULL text counts as found and gives an empty string, not the
// fallback.
QString GetMessageOr(int id, const QString& otherwise) {
    const QString* text = FindLoadedMessage(id);
    return text ? *text : otherwise;
}

// The list is searched only for the fallback; a loaded text still wins. An id in neither place
// gives GetMessage's "Unknown message" text.
QString GetMessageOr(int id, std::initializer_list<EnglishMessage> english) {
    for (const EnglishMessage& m : english)
        if (m.id == id) return GetMessageOr(id, QString::fromUtf8(m.text));
    return GetMessage(id);
}

int32_t FindMessageId(const QString& text) { return FindMessageId(App().ADOConnection2, text); }

// Asks the database, not the loaded table, and in no particular language: a text of any LangID
// matches exactly as stored.
int32_t FindMessageId(Database& settings, const QString& text) {
    const auto v = settings.Scalar(QStringLiteral("SELECT ID FROM Messages WHERE MSG = ? LIMIT 1"), {text});
    if (!v) return -1;
    return v->toInt();
}

}  // namespace kesto
