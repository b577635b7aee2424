// The message table.
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// MessageTable is one global shared by the whole test program, so it is emptied both before and
// after a test; texts left by one test would otherwise answer the look-ups of the next. The member
// order matters: scope holds on to dialogs, and db lies in dir, so each is declared after what it
// needs and destroyed before it.
struct MessagesFixture : ::testing::Test {
    test::ProgramFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    Database db{QStringLiteral("messages-test")};
    CollectedMessages messages;

    void SetUp() override {
        dir.MakeSettingsDb();
        ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
        MessageTable.clear();
    }
    void TearDown() override { MessageTable.clear(); }
    // An ASSERT in a helper leaves only the helper. A failed statement marks the test as failed,
    // with the database's error, but the test itself runs on.
    void Exec(const QString& sql, const QVariantList& params = {}) {
        ASSERT_TRUE(db.Exec(sql, params)) << qPrintable(db.LastError());
    }
};

}  // namespace

TEST(Messages, UnknownNumberReadsUnknownMessage) {
    MessageTable.clear();
    EXPECT_EQ(GetMessage(42), "Unknown message (id=42) !");
    EXPECT_EQ(GetMessage(0), "Unknown message (id=0) !");
    EXPECT_EQ(GetMessage(-5), "Unknown message (id=-5) !");
    // The numbers have gaps so that a number and its place in the table differ: 7 sits at index 2.
    // Below, 2 falls into a gap and 8 lies past the end, and both must read as unknown rather than
    // as a neighbour.
    MessageTable = {{1, "one"}, {3, "three"}, {7, "seven"}};
    EXPECT_EQ(GetMessage(1), "one");
    EXPECT_EQ(GetMessage(3), "three");
    EXPECT_EQ(GetMessage(7), "seven");
    EXPECT_EQ(GetMessage(2), "Unknown message (id=2) !");
    EXPECT_EQ(GetMessage(8), "Unknown message (id=8) !");
    MessageTable.clear();
}

TEST_F(MessagesFixture, LoadsTheChosenLanguageInOrderOfNumbers) {
    ASSERT_TRUE(LoadMessages(db, 2, messages));
    EXPECT_EQ(GetMessage(214), "Eroare la incarcarea profilelor in memorie!");
    EXPECT_EQ(GetMessage(30), "Nu este deschis niciun proiect sau proiectul deschis nu poate fi sters!");
    // MessageTableLast() is the index of the last entry, so i runs over each neighbouring pair.
    // Strictly less also rules out a number loaded twice.
    for (int i = 1; i <= MessageTableLast(); ++i) EXPECT_LT(MessageTable[i - 1].ID, MessageTable[i].ID);
    // A second load replaces the texts of the first: 214 turns from Romanian to English.
    ASSERT_TRUE(LoadMessages(db, 1, messages));
    EXPECT_EQ(GetMessage(214), "Error while loading the profiles into memory!");
}

TEST_F(MessagesFixture, LanguageWithoutMessagesFallsBackToLanguageOne) {
    ASSERT_TRUE(LoadMessages(db, 7, messages));
    EXPECT_EQ(GetMessage(214), "Error while loading the profiles into memory!");
    EXPECT_EQ(GetMessage(65), "Confirmation");
}

// The fallback is decided for a language as a whole. One row for language 3 is enough to switch it
// off, so 214 stays unknown although language 1 has a text for it.
TEST_F(MessagesFixture, NoFallbackForSingleMessages) {
    Exec("INSERT INTO Messages (ID, LangID, Msg) VALUES (65, 3, 'Bestaetigung')");
    ASSERT_TRUE(LoadMessages(db, 3, messages));
    EXPECT_EQ(GetMessage(65), "Bestaetigung");
    EXPECT_EQ(GetMessage(214), "Unknown message (id=214) !");
}

// Finding no messages, not even in the fallback language, still counts as a successful load; only
// a query that fails returns false.
TEST_F(MessagesFixture, EmptyTableGivesUnknownForEveryNumber) {
    Exec("DELETE FROM Messages");
    ASSERT_TRUE(LoadMessages(db, 2, messages));
    EXPECT_EQ(MessageTableLast(), -1);
    EXPECT_EQ(GetMessage(0), "Unknown message (id=0) !");
}

TEST_F(MessagesFixture, FailingQueryKeepsTheTable) {
    ASSERT_TRUE(LoadMessages(db, 1, messages));
    Exec("DROP TABLE Messages");
    // Language 2 is asked for while language 1 is loaded, so "Confirmation" below can only come
    // from the table kept from before.
    EXPECT_FALSE(LoadMessages(db, 2, messages));
    EXPECT_EQ(GetMessage(65), "Confirmation");
    ASSERT_EQ(messages.Texts.size(), 1) << "the database's error";
    EXPECT_TRUE(messages.Texts[0].contains("Messages")) << qPrintable(messages.Texts[0]);
}

TEST_F(MessagesFixture, LoadMessagesUsesTheCurrentLanguage) {
    AppState s;
    ASSERT_TRUE(s.ADOConnection2.Open(dir.File("db2.mdb")));
    s.LangId = 2;
    AppState* prev = SetApp(&s);
    // From here until the previous state is put back, the checks must not leave the test early: s
    // is local, and the installed pointer would outlive it.
    EXPECT_TRUE(LoadMessages(messages));
    EXPECT_EQ(GetMessage(65), "Confirmare");
    SetApp(prev);
}

TEST_F(MessagesFixture, FindMessageIdTakesTextsWithQuotes) {
    Exec("INSERT INTO Messages (ID, LangID, Msg) VALUES (900, 1, ?)", {QStringLiteral("Don't forget the sill")});
    EXPECT_EQ(FindMessageId(db, QStringLiteral("Don't forget the sill")), 900);
    // Pasted into the SQL text, this would make the condition true for every row. The answer -1
    // shows that it is compared as plain text.
    EXPECT_EQ(FindMessageId(db, QStringLiteral("x' OR '1'='1")), -1);
    EXPECT_EQ(FindMessageId(db, QStringLiteral("Confirmare")), 65) << "any language";
    EXPECT_EQ(FindMessageId(db, QStringLiteral("no such text")), -1);
}

TEST_F(MessagesFixture, MoreThanTheCapacityStopsAtTheLimit) {
    {
        Transaction t(db);
        // The numbers run from 0 to 3002 with a capacity of 3000, so 0 to 2999 are kept and the
        // last three are dropped.
        for (int i = 0; i < kMessageCapacity + 3; ++i)
            Exec("INSERT INTO Messages (ID, LangID, Msg) VALUES (?, 5, 'm')", {i});
        ASSERT_TRUE(t.Commit());
    }
    ASSERT_TRUE(LoadMessages(db, 5, messages));
    EXPECT_EQ(int(MessageTable.size()), kMessageCapacity);
    EXPECT_EQ(GetMessage(kMessageCapacity - 1), "m");
    EXPECT_EQ(GetMessage(kMessageCapacity), "Unknown message (id=3000) !");
    // Cutting the table short is no failure: the load returns true and tells the limit once to the
    // sink, with no dialog.
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].contains("3000"));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}
