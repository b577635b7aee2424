// Set property dialog definitions: loading, the tree and flat forms, saving,
// and the property values text the dialogs give.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "dialogs/engine/FieldsGrid.h"
#include "dialogs/engine/SetHelp.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

// Makes one flat row of a dialog. ParentIndex is the parent's position in the list's Items, not
// its ID, and -1 puts the row at the top level. The ID is not set here; saving and building the
// tree write it.
SetHelpItem Row(int type, const QString& caption, const QString& var = {}, const QString& value = {},
                int parent = -1, int left = 0, int top = 0, int w = 0, int h = 0) {
    SetHelpItem r;
    r.Type = type;
    r.Caption = caption;
    r.VarName = var;
    r.Value = value;
    r.ParentIndex = parent;
    r.Left = left;
    r.Top = top;
    r.Width = w;
    r.Height = h;
    return r;
}

// A frame with three texts, then a radio group with two items.
SetHelpTree FrameAndGroup() {
    ObiectEcran2 frame = MakeObiectEcran2(Row(TIP_FRAME, "Frame", {}, {}, -1, 10, 0, 200, 80));
    // These rows say parent -1 although they belong to the frame: in a tree the nesting in
    // Children counts, and flattening turns it into ParentIndex 0.
    for (const char* t : {"one", "two", "three"})
        frame.Children.push_back(MakeObiectEcran2(Row(TIP_TEXT, t, {}, {}, -1, 5, 20, 60, 17)));
    ObiectEcran2 group = MakeObiectEcran2(Row(TIP_RADIOGROUP, "Side", "*SIDE", "R", -1, 220, 0, 185, 105));
    // Items of a radio group are kept in RadioItems, not in Children, each with its caption and
    // the value it stands for. The group's own Value "R" names the chosen one, here the second.
    group.RadioItems = {{"Left", "L", nullptr}, {"Right", "R", nullptr}};
    return {frame, group};
}

// Flattening goes depth first: the frame is row 0, its texts rows 1 to 3, the group row 4 and its
// items rows 5 and 6. A parent is thus in the list before a child refers to its position.
TEST(SetHelpTree, FlattenPutsEveryParentBeforeItsChildrenAndBuildGivesTheTreeBack) {
    SetHelpItems list;
    list.Code = "C";
    FlattenSetHelpTree(list, FrameAndGroup());
    ASSERT_EQ(list.Items.size(), 7u);
    const std::vector<int> types{TIP_FRAME, TIP_TEXT, TIP_TEXT, TIP_TEXT, TIP_RADIOGROUP, TIP_RADIOBUT, TIP_RADIOBUT};
    const std::vector<int> parents{-1, 0, 0, 0, -1, 4, 4};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(list.Items[i].Type, types[i]) << i;
        EXPECT_EQ(list.Items[i].ParentIndex, parents[i]) << i;
    }
    // A radio item becomes a row with its own value but no size, although its group is 185 wide.
    EXPECT_EQ(list.Items[5].Value, "L");
    EXPECT_EQ(list.Items[5].Width, 0);
    // Flattening fills the rows only; the code set beforehand stays.
    EXPECT_EQ(list.Code, "C");

    SetHelpTree back;
    BuildSetHelpTree(list, back);
    ASSERT_EQ(back.size(), 2u);
    // The top-level rows now carry their tree indexes.
    EXPECT_EQ(list.Items[0].ID, 0);
    // The group is row 4 of the list but the second entry of the tree, hence 1. Building
    // overwrites the IDs of these rows, so row IDs from the database must be used before it, not
    // after.
    EXPECT_EQ(list.Items[4].ID, 1);
    ASSERT_EQ(back[0].Children.size(), 3u);
    EXPECT_EQ(back[0].Children[2].Caption, "three");
    ASSERT_EQ(back[1].RadioItems.size(), 2u);
    EXPECT_EQ(back[1].RadioItems[1].Caption, "Right");
    EXPECT_EQ(back[1].Value, "R");
    EXPECT_EQ(back[1].Width, 185);
}

// Under the frame only the text of row 2 is kept. The check box of row 1 is no child a frame can
// hold, and row 3 hangs below a text, one level too deep; neither turns up at the top or among the
// frame's children.
TEST(SetHelpTree, RowsOutsideTheOneLevelModelAreDroppedOrKeptAtTheTop) {
    SetHelpItems list;
    list.Items = {Row(TIP_FRAME, "F"), Row(TIP_CHECKBOX, "nested check", "X", {}, 0),
                  Row(TIP_TEXT, "text", {}, {}, 0), Row(TIP_TEXT, "grandchild", {}, {}, 2)};
    SetHelpTree tree;
    BuildSetHelpTree(list, tree);
    ASSERT_EQ(tree.size(), 1u);
    ASSERT_EQ(tree[0].Children.size(), 1u);
    EXPECT_EQ(tree[0].Children[0].Caption, "text");
}

// Gives each test a settings database of its own in a fresh folder. The folder is declared before
// the database and so is destroyed after it.
struct SetHelpDb : ::testing::Test {
    test::ProgramFolder dir;
    Database db{"sethelp-test"};
    void SetUp() override {
        dir.MakeSettingsDb("db2.mdb", false);
        ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    }
    int Count(const QString& code) {
        return db.Scalar("SELECT COUNT(*) FROM Set_Help WHERE Code = ?", {code})->toInt();
    }
};

TEST_F(SetHelpDb, ASavedDialogLoadsBackIntoAnEqualTreeWithChildrenPointingAtTheNewRows) {
    SetHelpItems list;
    list.Code = "O'Brien";  // a quote in the code is bound, not spliced
    const SetHelpTree tree = FrameAndGroup();
    FlattenSetHelpTree(list, tree);
    ASSERT_TRUE(SaveSetHelp(db, list, DialogsSink()));
    // Seven rows: the frame, its three texts, the group and its two radio items.
    EXPECT_EQ(Count("O'Brien"), 7);
    // Every row's new ID is in the list, and each child's Parent names its parent's new row.
    QSqlQuery q = db.Query("SELECT ID, Parent FROM Set_Help WHERE Code = ? ORDER BY ID", {list.Code});
    // Read in ID order and compared by position, so the new IDs must also rise in the order of the
    // list.
    std::vector<std::pair<int, int>> rows;
    while (q.next()) rows.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    ASSERT_EQ(rows.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(rows[i].first, list.Items[i].ID);
        const int parent = list.Items[i].ParentIndex;
        // Saving turns positions into IDs: the text at position 1 has ParentIndex 0 and is stored
        // with the ID the frame at position 0 was given. A top-level row is stored with Parent -1.
        EXPECT_EQ(rows[i].second, parent < 0 ? -1 : list.Items[size_t(parent)].ID);
    }

    SetHelpItems loaded;
    ASSERT_TRUE(LoadSetHelp(db, loaded, "O'Brien", DialogsSink()));
    SetHelpTree again;
    BuildSetHelpTree(loaded, again);
    SetHelpItems a, b;
    FlattenSetHelpTree(a, tree);
    FlattenSetHelpTree(b, again);
    // IDs say where a row is stored, not what the dialog holds, so they are levelled on both
    // sides; every other field that the row comparison covers has to survive the round trip.
    for (auto& r : a.Items) r.ID = 0;
    for (auto& r : b.Items) r.ID = 0;
    EXPECT_EQ(a.Items, b.Items);
}

TEST_F(SetHelpDb, SavingReplacesTheCodeWholeOrNotAtAll) {
    ASSERT_TRUE(db.Exec("INSERT INTO Set_Help (ID, Code, Type, Caption, Parent) VALUES "
                        "(1, 'A', 2, 'old', -1), (2, 'A', 2, 'old2', -1), (3, 'B', 2, 'b', -1)"));
    SetHelpItems list;
    ASSERT_TRUE(LoadSetHelp(db, list, "B", DialogsSink()));
    // The list still carries the ID of B's row. Saving it under "A" must take the two old rows of
    // "A" away and leave that row of "B" alone, which the counts of 1 and 1 check.
    list.Code = "A";  // a copy onto an existing code replaces its rows
    ASSERT_TRUE(SaveSetHelp(db, list, DialogsSink()));
    EXPECT_EQ(Count("A"), 1);
    EXPECT_EQ(Count("B"), 1);
    EXPECT_EQ(SetHelpCodes(db, DialogsSink()), (QStringList{"A", "B"}));

    // A failing append leaves the old rows: the whole save is one transaction.
    ASSERT_TRUE(db.Exec("CREATE TRIGGER no_more BEFORE INSERT ON Set_Help WHEN NEW.Caption = 'bad' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // "good" can be inserted before "bad" sets off the trigger, so without a rollback a
    // half-written dialog would remain.
    list.Items = {Row(TIP_CHECKBOX, "good"), Row(TIP_CHECKBOX, "bad")};
    CollectedMessages error;
    EXPECT_FALSE(SaveSetHelp(db, list, error));
    ASSERT_EQ(error.Texts.size(), 1);
    // The dialog not saved, by its code, then the database's reason.
    EXPECT_TRUE(error.Texts[0].startsWith("The dialog \"A\" was not saved: ")) << qPrintable(error.Texts[0]);
    EXPECT_TRUE(error.Texts[0].contains("refused")) << qPrintable(error.Texts[0]);
    // The caption "b" comes from the copy saved above; "good" here would mean that part of the
    // failed save had stayed.
    EXPECT_EQ(db.Scalar("SELECT Caption FROM Set_Help WHERE Code = 'A'")->toString(), "b");
    EXPECT_EQ(Count("A"), 1);
}

// The dialogs' reads, refused while another connection holds the database:
// told as reads that failed, never as no dialogs or a code that is free.
TEST(SetHelpDemoDb, AReadTheDatabaseRefusesIsToldAsSuchInTheUsersLanguage) {
    test::ProgramFolder dir;
    dir.MakeSettingsDb("db2.mdb", true);
    Database db{"sethelp-demo"};
    ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    ASSERT_TRUE(db.Exec("INSERT INTO Set_Help (ID, Code, Type, Caption, Parent) VALUES (1, 'A', 2, 'a', -1)"));
    // The message table outlives the test, so it is kept and put back; otherwise a language loaded
    // during the checks would reach later tests.
    const auto kept = MessageTable;
    SetHelpItems list;
    test::ExpectEachRefusedReadIsTold(db, {
        {"the codes", &db, "Set_Help", [&](MessageSink& m) { return SetHelpCodes(db, m).has_value(); }},
        {"a code taken", &db, "Set_Help", [&](MessageSink& m) { return SetHelpCodeExists(db, "A", m).has_value(); }},
        {"a dialog", &db, "Set_Help", [&](MessageSink& m) { return LoadSetHelp(db, list, "A", m); }},
        // Not "the set has no dialog".
        {"a set's dialog", &db, "SETS",
         [&](MessageSink& m) {
             // Two answers are kept apart: the return value says whether the read worked, the code
             // whether the set has a dialog. An empty code alone could not show a failure.
             std::optional<QString> code;
             return SetDialogCode(db, "DKP-50", code, m);
         }},
        // Not "no defaults".
        {"a set's defaults", &db, "SETS",
         [&](MessageSink& m) { return DefaultSetProperties(db, "DKP-50", m).has_value(); }},
    });
    MessageTable = kept;
}

// The rows of a dialog, or of its codes, whose read fails after the first
// rows: told as a read that failed, in the user's language, with the
// database's reason; no shorter dialog, list or defaults are given.
TEST(SetHelpDemoDb, ADialogReadThatFailsPartWayIsToldAndGivesNothing) {
    test::ProgramFolder dir;
    dir.MakeSettingsDb("db2.mdb", true);
    Database db{"sethelp-demo"};
    ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    CollectedMessages told;
    // The same read while nothing fails, so that an empty result further down can only come from
    // the failure set up there.
    ASSERT_EQ(DefaultSetProperties(db, "DKP-50", told), std::optional<QString>("DRAIN|*LOCK=|*W=700|*side=L|"));
    // Gives the read of the codes a row to fail at; "ZZ" sorts after "DKP-OPT", so a code has
    // already been read by then.
    ASSERT_TRUE(db.Exec("INSERT INTO Set_Help (Code, Type, Caption, Parent) VALUES ('ZZ', 2, 'z', -1)"));
    const auto kept = MessageTable;
    const struct {
        const char* what;
        QString failsAt;
        std::function<bool(MessageSink&)> read;
    } reads[] = {
        {"a set's defaults",
         test::AfterTheFirstRowWhere("Set_Help", "Code = 'DKP-OPT'"),
         [&](MessageSink& m) { return DefaultSetProperties(db, "DKP-50", m).has_value(); }},
        {"a dialog",
         test::AfterTheFirstRowWhere("Set_Help", "Code = 'DKP-OPT'"),
         [&](MessageSink& m) {
             SetHelpItems list;
             return LoadSetHelp(db, list, "DKP-OPT", m);
         }},
        {"the codes", "Code = 'ZZ'", [&](MessageSink& m) { return SetHelpCodes(db, m).has_value(); }},
    };
    // Both languages are run because the text told comes from the message table loaded last.
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db, lang, loadNotes));
        for (const auto& r : reads) {
            SCOPED_TRACE(testing::Message() << r.what << ", language " << lang);
            test::ReadFailingPartWay failing(db, "Set_Help", r.failsAt);
            ASSERT_TRUE(failing.Ok()) << qPrintable(db.LastError());
            // The collector is shared by all passes and must be emptied, or the check for exactly
            // one message would count those of earlier reads.
            told.Texts.clear();
            EXPECT_FALSE(r.read(told));
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "Set_Help", test::ReadFailingPartWay::Reason());
        }
    }
    // Language 2 is still loaded after the loop. Its wording shows that the table really changed
    // between the passes.
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith("Tabelul"));
    MessageTable = kept;
}

TEST_F(SetHelpDb, AParentThatIsNotAmongTheRowsLeavesTheRowAtTheTop) {
    ASSERT_TRUE(db.Exec("INSERT INTO Set_Help (ID, Code, Type, Caption, Parent) VALUES "
                        "(5, 'A', 4, 'orphan', 99), (6, 'A', 1, 'frame', -1), (7, 'A', 4, 'inside', 6)"));
    // The orphan has the lowest ID, 5, yet comes last, after the frame and its child. Parent 6 of
    // "inside" becomes position 0, where the frame landed; parent 99 matches no row and becomes
    // -1.
    SetHelpItems list;
    ASSERT_TRUE(LoadSetHelp(db, list, "A", DialogsSink()));
    ASSERT_EQ(list.Items.size(), 3u);
    EXPECT_EQ(list.Items[0].Caption, "frame");  // top-level rows first
    EXPECT_EQ(list.Items[1].Caption, "inside");
    EXPECT_EQ(list.Items[1].ParentIndex, 0);
    EXPECT_EQ(list.Items[2].Caption, "orphan");
    EXPECT_EQ(list.Items[2].ParentIndex, -1);
}

TEST_F(SetHelpDb, TheFirstConditionBeginningWithTheMarkNamesTheDialog) {
    ASSERT_TRUE(db.Exec("INSERT INTO SETS (SETS_NR, SETS_01_CONDITION, SETS_02_CONDITION, SETS_03_CONDITION, "
                        "SETS_16_CONDITION) VALUES ('S1', ' *$NO', 'H<900', '*$ DLG', '*$LAST'), "
                        "('S2', 'X', '', '', ''), ('S3', '', '', '', '*$LAST')"));
    const auto codeOf = [&](const char* set) {
        // Starts with a value so that a set without a dialog is seen to clear it, not merely to
        // leave it alone.
        std::optional<QString> code{"left over"};
        CollectedMessages told;
        EXPECT_TRUE(SetDialogCode(db, set, code, told)) << set;
        EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
        return code;
    };
    // The first condition has a space before the mark and does not count, the second has no mark,
    // so the third wins over the sixteenth. Only the mark is cut off; the space after it stays in
    // the code.
    EXPECT_EQ(codeOf("S1"), std::optional<QString>(" DLG"));
    EXPECT_EQ(codeOf("S2"), std::nullopt);
    EXPECT_EQ(codeOf("S3"), std::optional<QString>("LAST"));
    // A set that does not exist is a read that worked and found no dialog, so nothing is told.
    EXPECT_EQ(codeOf("NONE"), std::nullopt);
}

// A part counts only when closed by "|": in "X|Y" the Y is dropped. The first "=" splits name from
// value, so "A=1=2|" gives A the value "1=2". Empty parts are skipped, and of two equal names the
// first is kept. "#@#" asks for the defaults only when it is the whole text; with a bar it is an
// ordinary flag.
TEST(PropertyValues, TextIsReadIntoFlagsAndNamedValues) {
    struct Case {
        const char* text;
        bool defaults;
        QStringList flags;
        QList<std::pair<QString, QString>> named;
    };
    const std::vector<Case> cases{
        {"X|*SIDE=L|*W=700|", false, {"X"}, {{"*SIDE", "L"}, {"*W", "700"}}},
        {"A=1=2|", false, {}, {{"A", "1=2"}}},
        {"#@#", true, {}, {}},
        {"#@#|", false, {"#@#"}, {}},
        {"X|Y", false, {"X"}, {}},
        {"||*A=1|*A=2|", false, {}, {{"*A", "1"}}},
        {"", false, {}, {}},
    };
    for (const Case& c : cases) {
        const PropertyValues v = PropertyValues::Parse(c.text);
        EXPECT_EQ(v.Defaults, c.defaults) << c.text;
        EXPECT_EQ(v.Flags, c.flags) << c.text;
        // The size is compared too, since the loop below looks up expected names only and would
        // miss an extra one.
        EXPECT_EQ(v.Named.size(), c.named.size()) << c.text;
        for (const auto& [name, value] : c.named) EXPECT_EQ(v.Named.value(name), value) << c.text;
    }
}

// A name beginning with "*" is written with its value, even an empty one. Any other name is a
// flag, written alone and only when its value is "*": X is kept, Y with nothing and G with "L" are
// left out.
TEST(PropertyValues, AnswersComposeTheText) {
    EXPECT_EQ(ComposePropertyValues({{"X", "*"}, {"Y", ""}, {"*SIDE", "L"}, {"*W", "700"}}), "X|*SIDE=L|*W=700|");
    EXPECT_EQ(ComposePropertyValues({{"*C", ""}, {"G", "L"}}), "*C=|");
    EXPECT_EQ(ComposePropertyValues({}), "");
}

// The dialog of the demo set: check box X (ticked by default), check box *C,
// edit *W (700), radio group *SIDE (L/R, default L), radio group G (items
// "*" and "-"), a text and an empty radio group.
SetHelpTree Dialog() {
    SetHelpTree t;
    t.push_back(MakeObiectEcran2(Row(TIP_CHECKBOX, "x", "X", "*")));
    t.push_back(MakeObiectEcran2(Row(TIP_CHECKBOX, "c", "*C", "")));
    t.push_back(MakeObiectEcran2(Row(TIP_EDIT, "", "*W", "700")));
    ObiectEcran2 side = MakeObiectEcran2(Row(TIP_RADIOGROUP, "side", "*SIDE", "L"));
    side.RadioItems = {{"Left", "L", nullptr}, {"Right", "R", nullptr}};
    t.push_back(side);
    ObiectEcran2 g = MakeObiectEcran2(Row(TIP_RADIOGROUP, "g", "G", "-"));
    g.RadioItems = {{"yes", "*", nullptr}, {"no", "-", nullptr}};
    t.push_back(g);
    t.push_back(MakeObiectEcran2(Row(TIP_TEXT, "note")));
    // Without items it can have no choice, yet its name begins with "*", so it still adds "*E=|"
    // to the text.
    t.push_back(MakeObiectEcran2(Row(TIP_RADIOGROUP, "empty", "*E", "")));
    return t;
}

// Goes through the dialog as if it were opened on the stored text and confirmed unchanged. With
// the defaults, X is "*" and gives its flag, while G is "-" and gives nothing. An empty text is
// not the same as the defaults: X is then unticked and *SIDE loses its L.
TEST(PropertyValues, ReopeningAndConfirmingKeepsWhatWasAnswered) {
    struct Case {
        const char* stored;
        const char* silent;
    };
    const std::vector<Case> cases{
        // The defaults.
        {"#@#", "X|*C=|*W=700|*SIDE=L|*E=|"},
        // Every kind restored: an edit from its named value, a "*" check box
        // from its named value, a plain radio group from its flag.
        {"*C=*|*W=650|*SIDE=R|G|", "*C=*|*W=650|*SIDE=R|G|*E=|"},
        // Nothing answered: nothing ticked, no item; an edit keeps its default.
        {"", "*C=|*W=700|*SIDE=|*E=|"},
        // Unknown names are dropped.
        {"Q|*Z=1|X|", "X|*C=|*W=700|*SIDE=|*E=|"},
    };
    for (const Case& c : cases) {
        const QString once = SilentPropertyValues(Dialog(), c.stored);
        EXPECT_EQ(once, c.silent) << c.stored;
        // Feeding the result in again must change nothing, or a dialog's values would drift each
        // time it is confirmed.
        EXPECT_EQ(SilentPropertyValues(Dialog(), once), once) << c.stored;
    }
}

TEST(PropertyValues, RadioStepsFollowTheGroupHeight) {
    struct Case {
        int height, count, step;
    };
    // Items stand 15 apart while there is room and closer when there is not: ten in a height of
    // 100 get 8, five in 40 get 5. A height of 10, too low for two items, still gives 15, and no
    // items give 0 rather than a division by zero.
    for (const Case& c : std::vector<Case>{{100, 3, 15}, {100, 10, 8}, {105, 2, 15}, {10, 2, 15}, {40, 5, 5}, {100, 0, 0}})
        EXPECT_EQ(RadioItemStep(c.height, c.count), c.step) << c.height << " " << c.count;
}

}  // namespace
}  // namespace kesto
