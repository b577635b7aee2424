#pragma once
// Reads the database refuses: another connection holds the file while the
// read runs (and the reader waits for no lock), in English and in Romanian.
// A refused read is told as a read that failed: the table not read, in the
// user's language, then the database's reason; never as a missing table, an
// empty list or something that does not exist.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto::test {

// The cause a read refused by a database another connection holds is told
// by, in the loaded language.
inline QString HeldCause() { return GetMessageOr(kMsgDbInUse, EnglishCauseWords(DatabaseCause::InUse)); }
// The cause a table the database lacks is told by, in the loaded language.
inline QString NoTableCause(const QString& table) {
    return GetMessageOr(kMsgDbNoTable, EnglishCauseWords(DatabaseCause::NoTable)).arg(table);
}

struct RefusedRead {
    const char* what;
    Database* db;   // the database read
    QString table;  // the table the message names
    // Runs the read, telling to the sink; true when it gave a result.
    std::function<bool(MessageSink&)> read;
};

// `text`, a message told on its own, is a whole sentence: it ends with its
// full stop (or another closing mark), as every message of the program does.
inline void ExpectWholeSentence(const QString& text) {
    EXPECT_TRUE(text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) || text.endsWith(QLatin1Char('?')))
        << "not a whole sentence: " << qPrintable(text);
}

// Each read, with its database held by another connection, gives no result
// and tells exactly one message, "The table <table> could not be read: ", the
// database's reason and a full stop, in the language of the messages read from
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
            EXPECT_TRUE(text.contains(HeldCause())) << qPrintable(text);
            EXPECT_FALSE(text.contains(QStringLiteral("locked"))) << "the engine's English: " << qPrintable(text);
            ExpectWholeSentence(text);
        }
    }
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith(QStringLiteral("Tabelul")));
}

// A read of `table` that fails part-way, as a database does that stops with
// an error after giving some rows: while this lives, `table` is a view of its
// rows that gives every row up to the first for which `failsAt` (an SQL
// condition over its columns) holds, and fails there ("integer overflow").
// The table is put back as it was at the end.
class ReadFailingPartWay {
public:
    ReadFailingPartWay(Database& db, QString table, const QString& failsAt) : db_(db), table_(std::move(table)) {
        ok_ = db_.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_whole").arg(table_)) &&
              db_.Exec(QStringLiteral("CREATE VIEW %1 AS SELECT rowid AS rowid, * FROM %1_whole WHERE "
                                      "abs(CASE WHEN (%2) THEN -9223372036854775808 ELSE 0 END) >= 0")
                           .arg(table_, failsAt));
    }
    ~ReadFailingPartWay() {
        db_.Exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(table_));
        db_.Exec(QStringLiteral("ALTER TABLE %1_whole RENAME TO %1").arg(table_));
    }
    ReadFailingPartWay(const ReadFailingPartWay&) = delete;
    ReadFailingPartWay& operator=(const ReadFailingPartWay&) = delete;
    bool Ok() const { return ok_; }
    // The database's reason for the failure.
    static QString Reason() { return QStringLiteral("integer overflow"); }

private:
    Database& db_;
    QString table_;
    bool ok_ = false;
};

// A `failsAt` for ReadFailingPartWay: the rows of `table` for which
// `condition` holds fail from the second of them on.
inline QString AfterTheFirstRowWhere(const QString& table, const QString& condition) {
    return QStringLiteral("%2 AND rowid > (SELECT MIN(rowid) FROM %1_whole WHERE %2)").arg(table, condition);
}

// Runs `read` while `db` refuses it: held by another connection (`holder`,
// open on the same file, holding BEGIN EXCLUSIVE; `db` waits for no lock),
// or, with `partWay`, its `table` failing part-way at `failsAt`
// (ReadFailingPartWay). Gives the reason the database then says.
inline QString RunRefused(Database& db, Database& holder, bool partWay, const QString& table, const QString& failsAt,
                          const std::function<void()>& read) {
    std::optional<ReadFailingPartWay> failing;
    if (partWay) {
        failing.emplace(db, table, failsAt);
        EXPECT_TRUE(failing->Ok()) << qPrintable(db.LastError());
    } else {
        EXPECT_TRUE(db.Exec(QStringLiteral("PRAGMA busy_timeout = 0")));
        EXPECT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE"))) << qPrintable(holder.LastError());
    }
    read();
    if (!partWay) EXPECT_TRUE(holder.Exec(QStringLiteral("ROLLBACK")));
    return partWay ? ReadFailingPartWay::Reason() : HeldCause();
}

// Runs `body` with the messages of `settings` in English, then in Romanian
// (its argument the language), and puts the message table back as it was.
inline void InEachLanguage(Database& settings, const std::function<void(int)>& body) {
    const auto kept = MessageTable;
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        body(lang);
    }
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith(QStringLiteral("Tabelul")));
    MessageTable = kept;
}

// Runs `body` in each language of `settings` (InEachLanguage), first with
// `db` to be held by another connection, then with a table of it to fail
// part-way (its argument; see RunRefused, with `holder` open on `db`'s file).
inline void HeldThenPartWay(Database& settings, Database& db,
                            const std::function<void(Database& holder, bool partWay)>& body) {
    Database holder(QStringLiteral("refusing holder"));
    ASSERT_TRUE(holder.Open(db.Path())) << qPrintable(holder.LastError());
    InEachLanguage(settings, [&](int lang) {
        for (const bool partWay : {false, true}) {
            SCOPED_TRACE(testing::Message() << (partWay ? "part-way" : "held") << ", language " << lang);
            body(holder, partWay);
        }
    });
}

// `told` is one message, a whole sentence: the text of message `id` up to its
// "%2" with `what` for its "%1" (the table or list not read), then `reason`.
inline void ExpectToldOnceAsNotRead(const QStringList& told, int id, const QString& what, const QString& reason) {
    ASSERT_EQ(told.size(), 1) << qPrintable(told.join('|'));
    EXPECT_TRUE(told.front().startsWith(GetMessage(id).section(QStringLiteral("%2"), 0, 0).arg(what)))
        << qPrintable(told.front());
    EXPECT_TRUE(told.front().contains(reason)) << qPrintable(told.front());
    ExpectWholeSentence(told.front());
}

// Each read, its table failing part-way after its first row, gives no result
// and tells exactly one message naming the table and the reason, in the
// language of the messages loaded; whole again, it gives its result and tells
// nothing.
inline void ExpectEachPartWayReadIsTold(const std::vector<RefusedRead>& reads) {
    for (const RefusedRead& r : reads) {
        SCOPED_TRACE(r.what);
        CollectedMessages told;
        bool gave = true;
        {
            ReadFailingPartWay failing(*r.db, r.table, AfterTheFirstRowWhere(r.table, QStringLiteral("1")));
            ASSERT_TRUE(failing.Ok()) << qPrintable(r.db->LastError());
            gave = r.read(told);
        }
        EXPECT_FALSE(gave);
        ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, r.table, ReadFailingPartWay::Reason());
        CollectedMessages none;
        EXPECT_TRUE(r.read(none)) << qPrintable(none.Texts.join('|'));
    }
}

}  // namespace kesto::test
