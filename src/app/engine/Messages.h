#pragma once
// The numbered message table: every text the program shows from
// code is fetched by number in the current language. The rows of table
// `Messages` (ID, LangID, MSG) of the current language are read once into a
// table sorted by ID; GetMessage is a binary search in memory.

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/MessageSink.h"

namespace kesto {

class Database;

struct tagMESSAGE {
    int32_t ID = 0;
    QString MSG;
};

inline constexpr int kMessageCapacity = 3000;

// Records 0 .. MessageTableLast() in ascending order of ID.
extern std::vector<tagMESSAGE> MessageTable;
inline int MessageTableLast() { return int(MessageTable.size()) - 1; }

// Fills the table with the messages of App().LangId from App().ADOConnection2,
// replacing what it held. A language without any message takes the whole
// table of language 1. More than 3000 messages: the first 3000 are kept and
// `messages` is told. False (the table keeps what it held, `messages` told
// the database's error) when the query fails.
bool LoadMessages(MessageSink& messages);
bool LoadMessages(Database& settings, int32_t langId, MessageSink& messages);

// The text of message `id` in the loaded language, or
// "Unknown message (id=N) !" when the table has no such number.
QString GetMessage(int id);
// The text of message `id` in the loaded language, or `otherwise` when the
// table has no such number (not loaded yet, or a database without it).
QString GetMessageOr(int id, const QString& otherwise);

// The ID of a Messages row whose text is exactly `text`, in any language (the
// first the database returns), or -1. The text is a bound parameter.
int32_t FindMessageId(const QString& text);
int32_t FindMessageId(Database& settings, const QString& text);

}  // namespace kesto
