#pragma once
// Reads the database refuses: another connection holds the file while the
// read runs (and the reader waits for no lock), in English and in Romanian.
// A refused read is told as a read that failed: the table not read, in the
// user's language, then the database's reason; never as a missing table, an
// empty list or something that does not exist.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto::test {

struct RefusedRead {
    const char* what;
    Database* db;   // the database read
    QString table;  // the table the message names
    // Runs the read, telling to the sink; true when it gave a result.
    std::function<bool(MessageSink&)> read;
};

// Each read, with its database held by another connection, gives no result
// and tells exactly one message, "The table <table> could not be read: " and
// the database's reason, in the language of the messages read from
// `settings`; the messages are left in Romanian.
inline void ExpectEachRefusedReadIsTold(Database& settings, const std::vector<RefusedRead>& reads) {
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        for (const RefusedRead& r : reads) {
            SCOPED_TRACE(testing::Message() << r.what << ", language " << lang);
            Database holder(QStringLiteral("refusing holder"));
            ASSERT_TRUE(holder.Open(r.db->Path())) << qPrintable(holder.LastError());
            ASSERT_TRUE(r.db->Exec(QStringLiteral("PRAGMA busy_timeout = 0")));
            ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE"))) << qPrintable(holder.LastError());
            CollectedMessages told;
            const bool gave = r.read(told);
            ASSERT_TRUE(holder.Exec(QStringLiteral("ROLLBACK")));
            EXPECT_FALSE(gave);
            ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('|'));
            const QString& text = told.Texts.front();
            EXPECT_TRUE(text.startsWith(GetMessage(kMsgTableNotRead).section(QStringLiteral("%2"), 0, 0).arg(r.table)))
                << qPrintable(text);
            EXPECT_TRUE(text.contains(QStringLiteral("locked"))) << qPrintable(text);
        }
    }
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith(QStringLiteral("Tabelul")));
}

}  // namespace kesto::test
