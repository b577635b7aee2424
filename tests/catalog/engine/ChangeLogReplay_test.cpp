// The change log the editors write, replayed on a second copy of the demo
// catalog, gives the same rows; and the item-group messages.
#include "catalog/CatalogFixture.h"
#include "app/engine/ChangeLog.h"
#include "catalog/engine/EditorSetups.h"
#include "catalog/engine/ItemGroupMessages.h"
#include "catalog/engine/RecordEditor.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

// Runs catalog editors the way a user would and checks what they leave behind. The first test
// edits four catalog forms in one database, then replays the log they wrote on an untouched copy
// and compares the tables of both. The later tests add, edit and delete item groups and compare
// the Messages rows, one per language, with MessageTable, the list held in memory. An Attach
// function is called before the editor is opened and adds its form's own rules. The fixture's
// database, state and collected dialogs are shared by the steps of a test, so their order matters.
struct ReplayTest : test::CatalogFixture {
    // ASSERT_ macros return from the function they stand in, so this helper has to be void, and a
    // failure here ends the helper, not the calling test.
    void Find(RecordEditor& e, const QString& key) {
        e.Search(e.Setup().keyColumn, key);
        ASSERT_GE(e.Data().CurrentRow(), 0) << qPrintable(key);
    }
};

// Each query fixes its order so that two databases can be compared row by row. OpCost is sorted by
// all three columns and read without its rowid: an edited cost is logged as a delete and an
// insert, so the same row may sit elsewhere in the copy.
const char* kTables[] = {
    "SELECT * FROM ITEMS ORDER BY ITEM_NO",
    "SELECT IdOp, Componenta, Cost FROM OpCost ORDER BY IdOp, Componenta, Cost",
    "SELECT * FROM Operatii ORDER BY IdOp",
};

}  // namespace

TEST_F(ReplayTest, ALogReplayedOnASecondCatalogGivesTheSameRows) {
    dir.MakeSettingsDb(QStringLiteral("copy.mdb"));
    Database copy(QStringLiteral("replay-copy"));
    ASSERT_TRUE(copy.Open(dir.File("copy.mdb")));
    // The log carries changes only, so a difference present before the edits would still be there
    // after the replay and be blamed on it.
    for (const char* sql : kTables) ASSERT_EQ(test::Rows(Db(), sql), test::Rows(copy, sql)) << "same start";

    {  // Items: prices, an emptied number, a text with quote and percent.
        RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        Find(e, QStringLiteral("K50-201"));
        e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("8.125"));
        e.Data().SetText(QStringLiteral("ITEM_PRICE_SURF2"), QString());
        // Fifteen significant digits, as many as a number field keeps; a log that wrote fewer
        // would leave a different price in the copy.
        e.Data().SetText(QStringLiteral("ITEM_OP7"), QStringLiteral("0.333333333333333"));
        // The quote would end an SQL text early unless the log escapes it. The items check, which
        // limits this column to digits, is not attached here, so the text is accepted.
        e.Data().SetText(QStringLiteral("ITEM_OPTIMISE"), QStringLiteral("it's 10%"));
        ASSERT_TRUE(e.Press(Button::Post));
    }
    {  // Glass: a new pane with quotes and a line break, a renamed pane, a deleted pane.
        RecordEditor e(Db(), GlassEditorSetup(), DialogsSink());
        AttachGlassCode(e);
        ASSERT_TRUE(e.Open());
        ASSERT_TRUE(e.Press(Button::Insert));
        e.Data().SetText(QStringLiteral("ITEM_NO"), QStringLiteral("O'NEIL.G6"));
        e.Data().SetText(QStringLiteral("ITEM_MATCHCODE"), QStringLiteral("Glass"));
        e.Data().SetText(QStringLiteral("ITEM_GROUP"), QStringLiteral("29"));
        e.Data().SetText(QStringLiteral("ITEM_UNIT"), QStringLiteral("Q"));
        // The quotes are already doubled in the value itself, so the log must escape each one
        // again or the copy would get single ones. The line break must stay inside one log entry,
        // which the count further down relies on.
        e.Data().SetText(QStringLiteral("ITEM_DESIGNATION"), QStringLiteral("6 mm ''clear''\nsecond line"));
        e.Data().SetText(QStringLiteral("ITEM_WEIGHT"), QString());
        e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("14.2"));
        ASSERT_TRUE(e.Press(Button::Post));
        Find(e, QStringLiteral("FLOAT4.G4"));
        // The key itself changes, so the logged change has to find the copy's row by the old
        // number, FLOAT4.G4.
        e.Data().SetText(QStringLiteral("ITEM_NO"), QStringLiteral("FLOAT5.G4"));
        e.Data().SetText(QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("11"));
        ASSERT_TRUE(e.Press(Button::Post));
        Find(e, QStringLiteral("G33.1"));
        ASSERT_TRUE(e.DeleteAsks()) << "the form asks first";
        ASSERT_TRUE(e.Press(Button::Delete));
    }
    {  // Operations: a new name with a quote.
        RecordEditor e(Db(), OperationsEditorSetup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        ASSERT_TRUE(e.Data().MoveTo(2));
        e.Data().SetValue(QStringLiteral("Operatie"), QStringLiteral("Frame assembly 'K50'"));
        ASSERT_TRUE(e.Press(Button::Post));
    }
    {  // Operation costs: two columns of one row, a new row, a deleted row.
        RecordEditor e(Db(), OpCostEditorSetup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        e.Data().SetText(QStringLiteral("Componenta"), QStringLiteral("Labour (night)"));
        e.Data().SetText(QStringLiteral("Cost"), QStringLiteral("45.75"));
        // No Post is pressed for this row: moving to the next one posts the edit.
        ASSERT_TRUE(e.Press(Button::Next));
        ASSERT_TRUE(e.Press(Button::Insert));
        e.Data().SetText(QStringLiteral("IdOp"), QStringLiteral("7"));
        e.Data().SetText(QStringLiteral("Componenta"), QStringLiteral("Inspector's time"));
        // An empty cost goes through because the operation cost check is not attached to this
        // editor.
        e.Data().SetText(QStringLiteral("Cost"), QString());
        ASSERT_TRUE(e.Press(Button::Post));
        ASSERT_TRUE(e.Press(Button::Last));
        ASSERT_TRUE(e.DeleteAsks()) << "the form asks first";
        ASSERT_TRUE(e.Press(Button::Delete));
    }
    // A refused value would show up here as a dialog, before the log count goes wrong for a less
    // obvious reason.
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
    const QStringList log = LogLines();
    // In the order of the blocks: one item edit; a pane added, renamed and deleted; one operation
    // renamed; the edited cost as a delete plus an insert; one cost added; one cost deleted. That
    // makes 9.
    EXPECT_EQ(log.size(), 1 + 3 + 1 + 2 + 1 + 1) << qPrintable(log.join('\n'));

    const auto counts = ReplayChangeLog(copy, state.UpdateLogPath);
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->failed, 0);
    EXPECT_EQ(counts->ok, log.size());
    for (const char* sql : kTables) EXPECT_EQ(test::Rows(Db(), sql), test::Rows(copy, sql)) << sql;
    // Two equal tables could both hold a damaged text. The bound parameter compares the stored
    // designation with the original characters, with no SQL quoting in between.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_DESIGNATION = ?"),
                    {QStringLiteral("6 mm ''clear''\nsecond line")}),
              1);
}

// --- item-group messages ---

namespace {

struct GroupMessagesTest : test::CatalogFixture {
    // MAX over an empty table is NULL, which toInt turns into 0.
    int32_t Highest() { return Scalar(QStringLiteral("SELECT MAX(ID) FROM Messages")).toInt(); }
    int Rows(int32_t id) { return Count(QStringLiteral("SELECT COUNT(*) FROM Messages WHERE ID = ?"), {id}); }
    // Strictly ascending: two equal IDs side by side fail as well. An empty table or a single
    // entry counts as sorted.
    bool TableSorted() {
        for (size_t i = 1; i < MessageTable.size(); ++i)
            if (MessageTable[i - 1].ID >= MessageTable[i].ID) return false;
        return true;
    }
    // With AttachItemGroupMessages in place, the Post also creates the message for the listing
    // text.
    void AddGroup(RecordEditor& e, const QString& nr, const QString& listing) {
        ASSERT_TRUE(e.Press(Button::Insert));
        e.Data().SetText(QStringLiteral("GroupNr"), nr);
        e.Data().SetText(QStringLiteral("DesigListing"), listing);
        e.Data().SetText(QStringLiteral("MatType"), QStringLiteral("2"));
        ASSERT_TRUE(e.Press(Button::Post));
    }
    // Delete acts on the current row, so the row found is compared with the wanted number before
    // anything is removed.
    void DeleteGroup(RecordEditor& e, const QString& nr) {
        e.Search(QStringLiteral("GroupNr"), nr);
        ASSERT_EQ(e.Data().Text(QStringLiteral("GroupNr")), nr);
        ASSERT_TRUE(e.DeleteAsks()) << "the form asks first";
        ASSERT_TRUE(e.Press(Button::Delete));
    }
};

}  // namespace

TEST_F(GroupMessagesTest, AddAddDeleteAddNumbersEveryMessageAboveTheHighest) {
    state.AdministratorMode = true;
    RecordEditor e(Db(), ItemGroupsEditorSetup(), DialogsSink());
    AttachItemGroupMessages(e);
    ASSERT_TRUE(e.Open());
    const int languages = Count(QStringLiteral("SELECT COUNT(*) FROM Languages"));
    ASSERT_EQ(languages, 2);
    // New numbers follow the highest one in use, so the first group gets kFirstGroupMessageId only
    // while the stored IDs lie below it.
    ASSERT_LT(Highest(), kFirstGroupMessageId) << "the demo catalog holds program messages only";

    AddGroup(e, QStringLiteral("50"), QStringLiteral("Seals"));
    const int32_t a = FindMessageId(QStringLiteral("Seals"));
    EXPECT_EQ(a, kFirstGroupMessageId);
    EXPECT_EQ(Rows(a), languages) << "one row per language";
    EXPECT_EQ(GetMessage(a), "Seals") << "known at once";
    EXPECT_GE(FindItemGroup(QStringLiteral("50")), 0);

    AddGroup(e, QStringLiteral("51"), QStringLiteral("Screws"));
    const int32_t b = FindMessageId(QStringLiteral("Screws"));
    EXPECT_EQ(b, a + 1);

    DeleteGroup(e, QStringLiteral("50"));
    EXPECT_EQ(Rows(a), 0) << "its message in every language";
    EXPECT_TRUE(GetMessage(a).startsWith(QStringLiteral("Unknown message")));
    EXPECT_LT(FindItemGroup(QStringLiteral("50")), 0);

    AddGroup(e, QStringLiteral("52"), QStringLiteral("Foils"));
    const int32_t c = FindMessageId(QStringLiteral("Foils"));
    // With a as the first number, b is a + 1; deleting a leaves b the highest, so c is a + 2 and
    // the gap at a is not filled. Numbering by the count of groups would have hit b again.
    EXPECT_EQ(c, b + 1) << "one above the highest, never a number in use";
    EXPECT_EQ(Rows(b), languages);
    EXPECT_EQ(GetMessage(b), "Screws");
    EXPECT_EQ(GetMessage(c), "Foils");
    EXPECT_TRUE(TableSorted());

    // An edited group keeps its message and adds none.
    e.Search(QStringLiteral("GroupNr"), QStringLiteral("51"));
    e.Data().SetText(QStringLiteral("DesigListing"), QStringLiteral("Screws and bolts"));
    ASSERT_TRUE(e.Press(Button::Post));
    EXPECT_EQ(Highest(), c);
    // The listing now reads differently, but the message keeps the text it was created with.
    EXPECT_EQ(GetMessage(b), "Screws");
    EXPECT_TRUE(LogLines().isEmpty()) << "item groups are not logged";
}

TEST_F(GroupMessagesTest, DeletingAGroupNeverTakesAProgramMessageOrOneStillInUse) {
    state.AdministratorMode = true;
    RecordEditor e(Db(), ItemGroupsEditorSetup(), DialogsSink());
    AttachItemGroupMessages(e);
    ASSERT_TRUE(e.Open());
    // A group named like a program message: the program's message stays.
    const QString shared = GetMessage(65);
    ASSERT_FALSE(shared.startsWith(QStringLiteral("Unknown")));
    AddGroup(e, QStringLiteral("60"), shared);
    // Two messages now have the same text, so a search by text could return 65. The group's own
    // number is instead one below the next to be given out.
    const int32_t own = NextGroupMessageId(Db()) - 1;
    EXPECT_EQ(Rows(own), 2);
    DeleteGroup(e, QStringLiteral("60"));
    EXPECT_EQ(Rows(65), 2) << "the program's message";
    EXPECT_EQ(Rows(own), 0) << "the group's own";
    EXPECT_EQ(GetMessage(65), shared);

    // Two groups with one listing share its message until the last goes.
    AddGroup(e, QStringLiteral("61"), QStringLiteral("Tapes"));
    AddGroup(e, QStringLiteral("62"), QStringLiteral("Tapes"));
    const int32_t tapes = FindMessageId(QStringLiteral("Tapes"));
    // Two rows are one message in two languages; a message for each group would make four.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Messages WHERE Msg = 'Tapes'")), 2) << "one message, shared";
    DeleteGroup(e, QStringLiteral("61"));
    EXPECT_EQ(Rows(tapes), 2);
    DeleteGroup(e, QStringLiteral("62"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Messages WHERE Msg = 'Tapes'")), 0);
    EXPECT_TRUE(TableSorted());
}

// A group's message the database refuses to store or to delete: one message
// names the group, in the user's language, then the database's reason, and
// the messages stay as they were (none of a language stored without the
// others, none of several deleted without the rest).
TEST_F(GroupMessagesTest, AMessageTheDatabaseRefusesNamesTheGroupInTheUsersLanguage) {
    state.AdministratorMode = true;
    const auto messages = [this] { return test::Rows(Db(), QStringLiteral("SELECT ID, LangID, Msg FROM Messages")); };
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        for (const bool add : {true, false}) {
            SCOPED_TRACE(testing::Message() << (add ? "added" : "deleted") << " in language " << lang);
            RecordEditor e(Db(), ItemGroupsEditorSetup(), DialogsSink());
            AttachItemGroupMessages(e);
            ASSERT_TRUE(e.Open());
            // The flag counts as 1 or 0, giving 711 and 710 in language 1, then 721 and 720 in
            // language 2, so no round meets a group left by another.
            const QString group = QStringLiteral("7%1%2").arg(lang).arg(add);
            const QString listing = QStringLiteral("Gaskets ") + group;
            // A group to be deleted must exist with its message before the snapshot is taken and
            // before the trigger starts refusing.
            if (!add) AddGroup(e, group, listing);
            const QStringList before = messages();
            const size_t known = MessageTable.size();
            // The second language's row is refused: the first must not stay.
            ASSERT_TRUE(Db().Exec(add ? QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Messages WHEN NEW.LangID = 2 "
                                                       "BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                                      : QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Messages WHEN OLD.LangID = 2 "
                                                       "BEGIN SELECT RAISE(ABORT, 'refused here'); END")));
            // Only dialogs from the refused step are counted. AddGroup and DeleteGroup still
            // assert that Press returns true, so a refused message must not make the group's own
            // Post or Delete fail.
            dialogs.Clear();
            if (add)
                AddGroup(e, group, listing);
            else
                DeleteGroup(e, group);
            // Dropped before the checks, so that the next round can create a trigger of the same
            // name and write its own messages.
            ASSERT_TRUE(Db().Exec(QStringLiteral("DROP TRIGGER refuse")));
            ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
            const QString told = dialogs.Messages().front();
            const int id = add ? kMsgGroupMessageNotSaved : kMsgGroupMessageNotDeleted;
            // Only the text before %2 is compared, with the group number put in for %1; the
            // database's reason is looked for separately.
            EXPECT_TRUE(told.startsWith(GetMessage(id).section(QStringLiteral("%2"), 0, 0).arg(group))) << qPrintable(told);
            EXPECT_TRUE(told.contains(QStringLiteral("refused here"))) << qPrintable(told);
            // RAISE(ABORT) undoes just the statement that failed. A first language's row written
            // by an earlier statement disappears only if the whole change is rolled back.
            EXPECT_EQ(messages(), before) << "nothing half-stored";
            EXPECT_EQ(MessageTable.size(), known);
            EXPECT_TRUE(TableSorted());
        }
    }
    // Language 2 is still loaded after the loop. The fixed words prove the text is really
    // translated, which comparing with GetMessage alone cannot show.
    EXPECT_TRUE(GetMessage(kMsgGroupMessageNotSaved).startsWith(QStringLiteral("Mesajul grupei")));
}

// A heading stored while the message table is full: told in the user's
// language that it shows after the program is started again.
TEST_F(GroupMessagesTest, AHeadingBeyondTheMessageTablesMaximumIsToldInTheUsersLanguage) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        // Fills the list in memory only; the Messages table gets no filler rows, so the heading
        // can still be stored there.
        for (int32_t id = 900000; int(MessageTable.size()) < kMessageCapacity; ++id)
            MessageTable.push_back(tagMESSAGE{id, QStringLiteral("filler")});
        CollectedMessages told;
        const QString heading = QStringLiteral("Heading %1").arg(lang);
        // Called directly rather than through an editor, so that the notice lands in `told`, where
        // it can be compared whole.
        const int32_t id = AddGroupMessage(Db(), QStringLiteral("8%1").arg(lang), heading, told);
        EXPECT_GT(id, 0) << "stored all the same";
        EXPECT_EQ(Rows(id), Count(QStringLiteral("SELECT COUNT(*) FROM Languages")));
        EXPECT_EQ(told.Texts, QStringList{GetMessage(kMsgMessageTableFull).arg(kMessageCapacity)});
        EXPECT_EQ(int(MessageTable.size()), kMessageCapacity);
    }
    EXPECT_TRUE(GetMessage(kMsgMessageTableFull).startsWith(QStringLiteral("Tabelul de mesaje")));
}
