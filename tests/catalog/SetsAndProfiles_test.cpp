// The sets editor (line meanings, arrow keys, the rebuild of the expanded sets
// on closing), the profiles editor, the set chooser by opening type and the
// glass picker, on the demo catalog.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <tuple>

#include "CatalogFixture.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/WmfImage.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "catalog/DataProfiles.h"
#include "catalog/DataSets.h"
#include "catalog/pickers/SelectGlass.h"
#include "catalog/pickers/Sets.h"
#include "catalog/engine/GlassChoice.h"
#include "catalog/engine/SetChooser.h"
#include "catalog/engine/SetLineMeaning.h"
#include "catalog/engine/SetsEditor.h"
#include "catalog/engine/SetsRebuild.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "support/RefusedReads.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

// Base for the tests below: each one starts with the set and profile caches freshly read from the
// test's own database and with no expanded sets. The caches are shared by the whole process, so a
// test that skipped this could see what an earlier one left behind.
struct SetsTest : test::CatalogFixture {
    void SetUp() override {
        test::CatalogFixture::SetUp();
        CollectedMessages loadNotes;
        ASSERT_GT(LoadSets(Db(), loadNotes), 0);
        LoadProfiles(Db(), loadNotes);
        // Expanded sets are built on demand by GetExpandedSet and then kept, so they are dropped
        // here; otherwise a test could be answered from an expansion of another test's data.
        ResetExpandedSets();
    }
    void TearDown() override {
        // The forms go first, while the expanded sets and the database they work on still exist.
        // Deleting a null pointer does nothing, so forms that a test did not open need no check.
        for (QWidget* w : {static_cast<QWidget*>(F_DataSets), static_cast<QWidget*>(F_DataProfiles),
                           static_cast<QWidget*>(F_Sets), static_cast<QWidget*>(F_SelectGlass)})
            delete w;
        FreeExpandedSets();
        test::CatalogFixture::TearDown();
    }
    // The values are bound to the ? marks in order. ASSERT_TRUE leaves only this helper: a failed
    // statement fails the test and prints its SQL, but the test body runs on.
    void Exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(Db().Exec(sql, params)) << qPrintable(sql); }
    // A key pressed in a widget; true when something took it.
    static bool Press(QWidget* w, int key, const QString& text = {}) {
        // The event goes straight to the widget, so it needs no focus. Qt can return true for a
        // key that the handler ignored; the accepted flag is therefore checked as well.
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        return QApplication::sendEvent(w, &e) && e.isAccepted();
    }
    static void Type(QWidget* w, const QString& text) {
        // Key code 0 is enough because a line edit inserts the event's text. One event per
        // character makes the form react after each key, as it does for a user: "61.5" passes
        // through "6", "61" and "61.".
        for (QChar c : text) Press(w, 0, QString(c));
    }
    static QStringList Column0(QTableWidget* t) {
        QStringList out;
        // Reads the first column from top to bottom, so comparisons check the order of the rows
        // too. Each row must have an item in column 0.
        for (int r = 0; r < t->rowCount(); ++r) out << t->item(r, 0)->text();
        return out;
    }
};

}  // namespace

// ShowLineMeaning tries the number as a role first, then as an item number, and answers an empty
// string when neither fits. The added items are named "item ..." so that the caption shows which
// of the two gave the answer.
TEST_F(SetsTest, LineMeaningOfEachKindOfNumber) {
    // Items that look like role numbers: a number the set language gives a
    // meaning wins over an item of the same number; the others are items.
    for (const char* no : {"3.2", "8X", "0$5", "7.8", "8", "0$2.8"})
        Exec(QStringLiteral("INSERT INTO ITEMS (ITEM_NO, ITEM_DESIGNATION, ITEM_DESIGN_1) VALUES (?, ?, ?)"),
             {QString::fromLatin1(no), QStringLiteral("item ") + QLatin1String(no), QStringLiteral("en ") + QLatin1String(no)});
    // Some readings of the table: "0$2.5" is accessory 5 of variant 2 of the adjoining profile.
    // "0$5" and "7.8" fall outside the role numbers and so reach the items. "3.2" also exists as
    // an item, yet the role wins. "8" needs a side letter, in either case, to be a role.
    struct Case {
        const char* number;
        const char* caption;
    } cases[] = {
        {"", ""},
        {"0", "AdjoiningProfile"},
        {"1", "Casement"},
        {"2", "KickPlate"},
        {"3", "Profile1/Casement"},
        {"4", "Profile2/Casement"},
        {"5", "Profile1/KickPlate"},
        {"6", "Profile2/KickPlate"},
        {"7", "MeetingRail"},
        {"8", "item 8"},
        {"8l", "Profile1/Left Frame"},
        {"8L", "Profile1/Left Frame"},
        {"8r", "Profile1/Right Frame"},
        {"9d", "Profile2/Down Frame"},
        {"9U", "Profile2/Up Frame"},
        {"8X", "item 8X"},
        {"3.2", "Acc2/Profile1/Casement"},
        {"0.7", "Acc7/AdjoiningProfile"},
        {"7.1", "Acc1/MeetingRail"},
        {"7.8", "item 7.8"},
        {"0$3", "AdjoiningProfile/3"},
        {"0$1", "AdjoiningProfile/1"},
        {"0$5", "item 0$5"},
        {"0$2.5", "Acc5/AdjoiningProfile/2"},
        {"0$2.8", "item 0$2.8"},
        {"0$4.7", "Acc7/AdjoiningProfile/4"},
        {"*HW-50", "Hardware, one casement"},
        {"*hw-50", "Hardware, one casement"},
        {"*NO-SUCH", ""},
        {"*C50-01", ""},  // an item behind "*" is not looked up
        {"*", ""},
        {"C50-01", "Coltar toc 50"},
        {"NO-SUCH", ""},
        {"' OR 1=1 --", ""},
    };
    // EXPECT rather than ASSERT, so one wrong caption does not hide the results of the numbers
    // after it.
    for (const Case& c : cases)
        EXPECT_EQ(ShowLineMeaning(QString::fromUtf8(c.number), Db(), false), QString::fromUtf8(c.caption))
            << "number " << c.number;
    // The last argument switches an item to its other designation. The caption of a role stays the
    // same, as the next check shows.
    EXPECT_EQ(ShowLineMeaning(QStringLiteral("C50-01"), Db(), true), "Corner cleat 50");
    EXPECT_EQ(ShowLineMeaning(QStringLiteral("3"), Db(), true), "Profile1/Casement");
}

// These rules are plain functions of their arguments, so the test needs neither the fixture nor a
// database.
TEST(SetsEditorRules, LineColumnsAndArrowMoves) {
    EXPECT_EQ(SetLineColumn(0, SetLinePart::Number), "SETS_01_NUMBER");
    EXPECT_EQ(SetLineColumn(9, SetLinePart::Piece), "SETS_10_PIECE");
    EXPECT_EQ(SetLineColumn(15, SetLinePart::Condition), "SETS_16_CONDITION");
    // The 64 boxes are numbered row by row, four to a line, so an arrow moves by 4. Box 61 goes up
    // to 57; down would be 65, past the last box 63, and gives -1. A start outside 0 to 63 gives
    // -1 as well.
    struct Case {
        int box;
        bool up;
        int to;
    } cases[] = {{0, true, -1}, {3, true, -1}, {0, false, 4}, {7, true, 3}, {61, false, -1},
                 {61, true, 57}, {63, false, -1}, {-1, false, -1}, {64, true, -1}};
    for (const Case& c : cases) EXPECT_EQ(SetLineBoxAfterArrow(c.box, c.up), c.to) << c.box << (c.up ? " up" : " down");
}

TEST_F(SetsTest, TheEditorShowsMeaningsAsTypedAndMovesBetweenLinesWithTheArrows) {
    // Set before the form is shown, since the form takes its mode then. Without it the line boxes
    // are read-only and the typing below would change nothing.
    state.AdministratorMode = true;
    TF_DataSets* f = ShowForm(F_DataSets);
    ASSERT_TRUE(f->Data().IsOpen());
    f->Editor().Search(QStringLiteral("SETS_NR"), QStringLiteral("DK-50"));
    ASSERT_EQ(f->EditFor("SETS_NR")->text(), "DK-50");
    EXPECT_EQ(f->LineEdits[0]->text(), "*HW-50");
    EXPECT_EQ(f->LineMeaningLabels[0]->text(), "Hardware, one casement");
    EXPECT_EQ(f->LineMeaningLabels[1]->text(), "Coltar toc 50");
    // Box 7 is 1 * 4 + 3: the second line, fourth column. The same sum finds the other boxes here,
    // while the meaning and number labels have one index per line.
    EXPECT_EQ(f->LineEdits[7]->text(), "1600<H") << "line 02, condition";
    EXPECT_EQ(f->LineMeaningLabels[2]->text(), "Casement") << "the casement bars of the set";
    EXPECT_EQ(f->LineMeaningLabels[6]->text(), "");
    EXPECT_EQ(f->LineNumberLabels[15]->text(), "16");

    // Typing a number: its meaning follows each key.
    QLineEdit* seventh = f->LineEdits[24];
    Type(seventh, QStringLiteral("3"));
    EXPECT_EQ(f->LineMeaningLabels[6]->text(), "Profile1/Casement");
    Type(seventh, QStringLiteral(".2"));
    EXPECT_EQ(f->LineMeaningLabels[6]->text(), "Acc2/Profile1/Casement");
    EXPECT_EQ(f->Data().Text("SETS_07_NUMBER"), "3.2") << "the box edits the record";
    // Another box of the line gives no meaning.
    Type(f->LineEdits[25], QStringLiteral("9"));
    // Box 25 is the piece box of the same line. The meaning is worked out from the number box
    // alone, so a 9 typed here must not be read as a role.
    EXPECT_EQ(f->LineMeaningLabels[6]->text(), "Acc2/Profile1/Casement");

    // Arrows: the same column one line up or down; taken also where the focus stays.
    f->LineEdits[1]->setFocus();
    // From the first line there is nowhere to go up, but the key must still count as taken. An
    // ignored key would be passed on to the parent widget.
    EXPECT_TRUE(Press(f->LineEdits[1], Qt::Key_Up));
    EXPECT_EQ(f->focusWidget(), f->LineEdits[1]);
    EXPECT_TRUE(Press(f->LineEdits[1], Qt::Key_Down));
    EXPECT_EQ(f->focusWidget(), f->LineEdits[5]);
    f->LineEdits[63]->setFocus();
    EXPECT_TRUE(Press(f->LineEdits[63], Qt::Key_Down));
    EXPECT_EQ(f->focusWidget(), f->LineEdits[63]);

    // Cancel restores the stored lines and their meanings.
    f->PressButton(Button::Cancel);
    EXPECT_EQ(f->LineEdits[24]->text(), "");
    EXPECT_EQ(f->LineMeaningLabels[6]->text(), "");
    // Another set shows its own meanings.
    f->Edit1->setText(QStringLiteral("DD"));
    // setText does not emit textEdited, so the last character is sent as a key to make the search
    // run as it does for a user. "DD-" is then enough to reach DD-50.
    Type(f->Edit1, QStringLiteral("-"));
    EXPECT_EQ(f->EditFor("SETS_NR")->text(), "DD-50");
    EXPECT_EQ(f->LineMeaningLabels[1]->text(), "MeetingRail");
}

// The Sets form as a user posts it with the navigator, in each language: a
// number of casement parts past 9 or no number, a flag other than Y or N (a
// small y too), a side other than I or A are each refused naming the box (by
// its caption as the form shows it) and what it takes, under the form's
// name; the record stays in edit with the value, and nothing is stored.
TEST_F(SetsTest, TheFormRefusesWhatItsHeaderBoxesCannotMean) {
    state.AdministratorMode = true;
    // Each row gives a column, a value just outside its meanings and the list the refusal must
    // show. The number of casement parts is one digit, so 10 is the first value too large. The
    // lower-case y shows that the flags are compared by case.
    const struct {
        const char* column;
        const char* typed;
        const char* takes;
    } cases[] = {{"SETS_NUMCA", "10", "0 ... 9"}, {"SETS_NUMCA", "abc", "0 ... 9"}, {"SETS_CAYN", "y", "Y, N"},
                 {"SETS_APYN", "Q", "Y, N"},      {"SETS_KPYN", "y", "Y, N"},       {"SETS_MRYN", "Q", "Y, N"},
                 {"SETS_IA", "Z", "I, A"}};
    for (const int32_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        // The form of the previous pass is dropped so that ShowForm builds a new one, with its
        // title and captions in the language just loaded.
        delete F_DataSets;
        TF_DataSets* f = ShowForm(F_DataSets);
        EXPECT_EQ(f->windowTitle(), lang == 1 ? "Sets" : "Seturi");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.column) + " = '" + c.typed + "'");
            // Each case starts on the same record. This works because the Cancel at the end of the
            // loop has ended the edit of the case before.
            ASSERT_TRUE(f->Data().First());
            const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM SETS"));
            QLineEdit* box = f->EditFor(QLatin1String(c.column));
            ASSERT_NE(box, nullptr);
            // The old value is removed by editing, not by setText, because the form starts an edit
            // when the user changes the text. With setText the Post below would have no edit to
            // refuse.
            box->selectAll();
            box->del();
            box->insert(QLatin1String(c.typed));  // as typed: textEdited
            // A box and its caption share a number: mid(6) cuts "DBEdit" off the name, so DBEdit12
            // leads to Label12. The caption is read from the form, which keeps the test
            // independent of the language.
            const QString caption = f->findChild<QLabel*>(QStringLiteral("Label") + box->objectName().mid(6))->text();
            dialogs.Clear();
            f->NavButton(Button::Post)->click();
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log()[0].kind, "message");
            // The expected text comes from the message table of the current language, filled with
            // the typed value, the caption and the accepted values. The last of these reads the
            // same in both languages.
            EXPECT_EQ(dialogs.Log()[0].text,
                      GetMessage(kMsgValueNotAmongMeanings).arg(QLatin1String(c.typed), caption, QLatin1String(c.takes)));
            EXPECT_EQ(dialogs.Log()[0].caption, f->windowTitle());
            EXPECT_TRUE(f->Data().IsEditing());
            EXPECT_EQ(box->text(), QLatin1String(c.typed));
            EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM SETS")), before);
            // Drops the refused value, so the next case finds the record unchanged and out of
            // edit.
            f->PressButton(Button::Cancel);
        }
        f->close();
    }
}

TEST_F(SetsTest, ClosingTheEditorAsAdministratorMakesTheCalculationExpandTheChangedSet) {
    // The designer shows a position whose first field uses DK-50.
    WDPosition shown;
    shown.Fields.SetFieldCount(0, 1);
    shown.Fields.Field[0].Sets_nr = QStringLiteral("DK-50");
    // The index 77 is planted so that the check after closing can tell whether the editor wrote
    // the new index into the field.
    shown.Fields.Field[0].ExpandedSetIndex = 77;
    // Stands in for the main window: the editor asks MainServices for the designer's position and
    // is given the one built above.
    struct Designer : MainServices {
        WDPosition* shown = nullptr;
        WDPosition* DesignerPosition() override { return shown; }
    } main;
    main.shown = &shown;
    // Declared after main, so it is destroyed before main and the installed pointer does not
    // outlive the object it points to.
    ScopedMainServices installed(&main);

    const int before = GetExpandedSet(QStringLiteral("DK-50"));
    ASSERT_GE(before, 0);
    EXPECT_EQ(ExpandedSetCache[size_t(before)].piece[1], "2");

    state.AdministratorMode = true;
    TF_DataSets* f = ShowForm(F_DataSets);
    f->Editor().Search(QStringLiteral("SETS_NR"), QStringLiteral("DK-50"));
    Type(f->LineEdits[5], QStringLiteral("5"));  // line 02, piece: "25"
    ASSERT_TRUE(f->PressButton(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    // FindSet gives an index into SetCache, looked up at the moment of use because a reload may
    // move the entries.
    EXPECT_EQ(SetCache[size_t(FindSet(QStringLiteral("DK-50")))].piece[1], "25") << "the set cache at once";
    EXPECT_EQ(ExpandedSetCache[size_t(GetExpandedSet(QStringLiteral("DK-50")))].piece[1], "2")
        << "the expanded set stays as it was until the editor closes";

    f->close();
    // The index is asked for again, not taken from before: a rebuild may put the set at another
    // place in the cache.
    const int after = GetExpandedSet(QStringLiteral("DK-50"));
    ASSERT_GE(after, 0);
    EXPECT_EQ(ExpandedSetCache[size_t(after)].piece[1], "25");
    EXPECT_EQ(shown.Fields.Field[0].ExpandedSetIndex, after) << "the designer's field follows";
    EXPECT_FALSE(LogExists()) << "sets are not logged";
}

// The counterpart of the test above: without administrator mode the editor cannot have changed a
// set, so closing it must leave the expansions, their indexes and their number alone.
TEST_F(SetsTest, ClosingTheEditorWithoutAdministratorLeavesTheExpandedSets) {
    const int before = GetExpandedSet(QStringLiteral("DK-50"));
    ASSERT_GE(before, 0);
    // Changes the table behind the caches. If closing rebuilt the expansion from the table, the
    // last check would find 9 instead of 2.
    Exec(QStringLiteral("UPDATE SETS SET SETS_02_PIECE = '9' WHERE SETS_NR = 'DK-50'"));
    TF_DataSets* f = ShowForm(F_DataSets);
    EXPECT_EQ(int(f->DBNavigator1->ShownButtons().size()), 4);
    EXPECT_TRUE(f->LineEdits[0]->isReadOnly());
    // Compared after closing, to show that no expansion was added or dropped, even one of another
    // set.
    const int nodes = ExpandedSetLast();
    f->close();
    EXPECT_EQ(ExpandedSetLast(), nodes);
    EXPECT_EQ(GetExpandedSet(QStringLiteral("DK-50")), before);
    EXPECT_EQ(ExpandedSetCache[size_t(before)].piece[1], "2");
}

TEST_F(SetsTest, ProfilesEditorShowsEveryColumnAndRefreshesTheProfileCache) {
    TF_DataProfiles* f = ShowForm(F_DataProfiles);
    EXPECT_EQ(f->FieldEdits().size(), 81);
    // Goes through the columns of the table itself, so a column added to PROFILES without a box
    // fails here by name. prof_lev is the one column without a box, matched in any case.
    for (const QString& column : Db().Columns(QStringLiteral("PROFILES"))) {
        if (column.compare(QStringLiteral("prof_lev"), Qt::CaseInsensitive) == 0) continue;
        EXPECT_NE(f->EditFor(column), nullptr) << qPrintable(column);
    }
    EXPECT_EQ(f->EditNamed(QStringLiteral("DBEdit81")), f->EditFor(QStringLiteral("PROF_DIFF9")));
    EXPECT_EQ(int(f->DBNavigator1->ShownButtons().size()), 4);
    EXPECT_TRUE(f->SButton->isHidden());

    state.AdministratorMode = true;
    // The form is already open, so changing the flag alone does not reach it; this call applies
    // the mode and brings the navigator from 4 buttons to 8.
    f->ApplyAdminMode();
    EXPECT_EQ(int(f->DBNavigator1->ShownButtons().size()), 8);
    f->Editor().Search(QStringLiteral("PROF_NR"), QStringLiteral("K50-101"));
    ASSERT_EQ(f->EditFor("PROF_NR")->text(), "K50-101");
    QLineEdit* width = f->EditFor(QStringLiteral("PROF_BREITE_INT"));
    // Selects the old width so that the first key replaces it; without this "61.5" would be added
    // to the digits already there.
    width->selectAll();
    Type(width, QStringLiteral("61.5"));
    ASSERT_TRUE(f->PressButton(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    // Post must refresh the cache as well as the table, since code that uses ProfileCache does not
    // read the table again.
    EXPECT_DOUBLE_EQ(ProfileCache[size_t(FindProfile(QStringLiteral("K50-101")))].prof_breite_int, 61.5);
    EXPECT_FALSE(LogExists());
}

TEST(SetChooserRules, OpeningTypeCodesAndPicturePlacement) {
    // The opening types form a grid of five rows of four: the digit is index / 4 + 1 and the
    // letter comes from index % 4. Index 9 gives row 3, letter B. An index outside 0 to 19 gives
    // an empty code.
    EXPECT_EQ(OpeningTypeCode(0), "1A");
    EXPECT_EQ(OpeningTypeCode(3), "1D");
    EXPECT_EQ(OpeningTypeCode(9), "3B");
    EXPECT_EQ(OpeningTypeCode(19), "5D");
    EXPECT_EQ(OpeningTypeCode(-1), "");
    EXPECT_EQ(OpeningTypeCode(20), "");

    // The picture is scaled until its longer side is 177 and centred in the square at (504, 8).
    // For 300 x 150 the height is 177 * 150 / 300 = 88.5, cut to 88, and the top is 8 + (177 - 88)
    // / 2 = 52 in whole numbers.
    EXPECT_EQ(SetPicturePlacement(300, 150), QRect(504, 52, 177, 88)) << "wide";
    EXPECT_EQ(SetPicturePlacement(150, 300), QRect(548, 8, 88, 177)) << "tall";
    EXPECT_EQ(SetPicturePlacement(40, 40), QRect(504, 8, 177, 177)) << "square, enlarged";
    // A picture without width or height has no proportions to keep, so the answer is an empty
    // rectangle.
    EXPECT_TRUE(SetPicturePlacement(0, 100).isEmpty());
    EXPECT_TRUE(SetPicturePlacement(100, 0).isEmpty());

    // The set number becomes a file name in the SETS folder, so a number that is empty, is "..",
    // or holds a slash or backslash gives no path at all.
    EXPECT_TRUE(SetPictureFile(QStringLiteral("../db2")).isEmpty());
    EXPECT_TRUE(SetPictureFile(QStringLiteral("..")).isEmpty());
    EXPECT_TRUE(SetPictureFile(QStringLiteral("a/b")).isEmpty());
    EXPECT_TRUE(SetPictureFile(QStringLiteral("a\\b")).isEmpty());
    EXPECT_TRUE(SetPictureFile(QString()).isEmpty());
    EXPECT_TRUE(SetPictureFile(QStringLiteral("DK-50")).endsWith(QStringLiteral("SETS/DK-50.wmf")));
}

TEST_F(SetsTest, ChooserListsTheSetsOfAnOpeningTypeBySeriesAndLevel) {
    Exec(QStringLiteral("DELETE FROM Series_Sets"));
    // Coords is an opening code, optionally followed by three flags for levels 0, 1 and 2. "3B"
    // alone holds on each level, "3B010" on level 1. "33B" contains 3B but does not begin with it,
    // so it must not match. The series "all" stands for every series.
    for (const auto& [series, coords, set] :
         std::vector<std::tuple<const char*, const char*, const char*>>{{"S1", "3B", "FIX-50"},
                                                                        {"S1", "3B010", "DK-50"},
                                                                        {"S1", "3B100", "HW-50"},
                                                                        {"all", "3B001", "DD-50"},
                                                                        {"S2", "3B", "HW-50"},
                                                                        {"S1", "3A", "DD-50"},
                                                                        {"S1", "33B", "DD-50"},
                                                                        {"S1", "3B100", "FIX-50"}})
        Exec(QStringLiteral("INSERT INTO Series_Sets (Series, Coords, Sets_Nr) VALUES (?, ?, ?)"),
             {QString::fromLatin1(series), QString::fromLatin1(coords), QString::fromLatin1(set)});
    // EXPECT is used because the lambda returns a value, and ASSERT works only in functions
    // returning void. The sets come back in the order of their numbers, not in the order of
    // insertion.
    auto list = [&](const QString& series, int level, const QString& code = QStringLiteral("3B")) {
        std::vector<SetChoice> out;
        CollectedMessages error;
        EXPECT_TRUE(SetsForOpeningType(Db(), code, series, level, out, error)) << qPrintable(error.Texts.join('\n'));
        QStringList sets;
        for (const SetChoice& c : out) sets << c.setNr;
        return sets;
    };
    EXPECT_EQ(list("S1", 0), QStringList({"FIX-50", "HW-50"})) << "FIX-50 under two Coords, once";
    EXPECT_EQ(list("S1", 1), QStringList({"DK-50", "FIX-50"})) << "3B010 on level 1 only";
    EXPECT_EQ(list("S1", 2), QStringList({"DD-50", "FIX-50"})) << "a row of every series";
    EXPECT_EQ(list("s1", 0), QStringList({"FIX-50", "HW-50"})) << "series compared as the database does";
    EXPECT_EQ(list("S3", 0), QStringList()) << "3B of another series";
    EXPECT_EQ(list("S1' OR Series LIKE '%", 0), QStringList()) << "the series is a value, not SQL";
    // As a pattern "%" would bring in the rows of S1 and S2 too. Taken as a plain value it matches
    // no series, which leaves the row for "all" on level 2.
    EXPECT_EQ(list("%", 2), QStringList({"DD-50"}));
    EXPECT_EQ(list("S1", 0, QStringLiteral("_B")), QStringList()) << "the code's characters match as themselves";

    std::vector<SetChoice> out;
    CollectedMessages error;
    EXPECT_FALSE(SetsForOpeningType(Db(), QStringLiteral("3B"), QStringLiteral("S1"), 3, out, error));
    EXPECT_EQ(error.Texts, QStringList{"Field level 3 is not 0, 1 or 2."});
    // The guards speak the user's language.
    for (const auto& [lang, level, none] :
         {std::tuple{1, "Field level 3 is not 0, 1 or 2.", "No opening type."},
          std::tuple{2, "Nivelul de campuri 3 nu este 0, 1 sau 2.", "Niciun tip de deschidere."}}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        CollectedMessages told;
        EXPECT_FALSE(SetsForOpeningType(Db(), QStringLiteral("3B"), QStringLiteral("S1"), 3, out, told));
        // The level is valid here, so the refusal is about the empty opening code. Both refusals
        // go to the same collector, which also checks their order.
        EXPECT_FALSE(SetsForOpeningType(Db(), QString(), QStringLiteral("S1"), 0, out, told));
        EXPECT_EQ(told.Texts, QStringList({level, none}));
    }
    // Drops the texts loaded last, which are those of language 2, so that they do not carry over
    // into what runs next.
    MessageTable.clear();
    error.Texts.clear();
    std::vector<SetChoice> designations;
    ASSERT_TRUE(SetsForOpeningType(Db(), QStringLiteral("3A"), QStringLiteral("S1"), 0, designations, error));
    ASSERT_EQ(designations.size(), 1u);
    EXPECT_EQ(designations[0].designation, "Double casement with meeting rail");
}

// The demo's series K50 offers its door set for the door opening type, so a
// newcomer draws a door without adding a Series-sets row first.
TEST_F(SetsTest, TheDemoSeriesOffersItsDoorSetForTheDoorOpeningType) {
    std::vector<SetChoice> out;
    CollectedMessages error;
    // Index 12 is row 4, column A of the grid, which the check below confirms as 4A. The level is
    // 0.
    ASSERT_TRUE(SetsForOpeningType(Db(), OpeningTypeCode(12), QStringLiteral("K50"), 0, out, error))
        << qPrintable(error.Texts.join('\n'));
    EXPECT_EQ(OpeningTypeCode(12), QStringLiteral("4A"));
    QStringList sets;
    for (const SetChoice& c : out) sets << c.setNr;
    EXPECT_TRUE(sets.contains(QStringLiteral("DOOR-50"))) << qPrintable(sets.join(' '));
}

TEST_F(SetsTest, DemoPicturesAreDrawnWideTallAndSquare) {
    // Reads the pictures from the source tree. A file that cannot be loaded gives an empty size,
    // which the ASSERTs below catch before the proportions are compared.
    auto size = [](const char* set) {
        return LoadWmf(QStringLiteral(KESTO_SOURCE_DIR "/data/SETS/") + QLatin1String(set) + QStringLiteral(".wmf")).size();
    };
    const QSize fix = size("FIX-50"), dd = size("DD-50"), hw = size("HW-50");
    ASSERT_FALSE(fix.isEmpty());
    ASSERT_FALSE(dd.isEmpty());
    ASSERT_FALSE(hw.isEmpty());
    EXPECT_GT(fix.height(), fix.width());
    EXPECT_GT(dd.width(), dd.height());
    EXPECT_EQ(hw.width(), hw.height());
}

TEST_F(SetsTest, ChooserFormAnswersTheClickedSetWithItsPicture) {
    // The program's folder is moved to the test's own directory, which holds a picture for DD-50
    // and none for FIX-50. That gives one set for each of the two displays checked below.
    ASSERT_TRUE(QDir().mkpath(dir.Path() + QStringLiteral("SETS")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTO_SOURCE_DIR "/data/SETS/DD-50.wmf"),
                            dir.Path() + QStringLiteral("SETS/DD-50.wmf")));
    state.AppDir = dir.Path();
    // EnsureForm creates the form without showing it, so the series and level can be set before
    // show() and apply to the first listing.
    TF_Sets* f = EnsureForm(F_Sets);
    f->SeriesCode = QStringLiteral("K50");
    f->Level = 0;
    f->show();
    EXPECT_EQ(f->DBGrid1->rowCount(), 0);
    // Index 6 is row 2, column C. Code that walks through BitBtn has to allow for a null entry
    // there.
    EXPECT_EQ(f->BitBtn[6], nullptr) << "row 2, column C has no opening type";
    ASSERT_NE(f->BitBtn[9], nullptr);
    EXPECT_EQ(f->BitBtn[9]->toolTip(), "Turn Tilt  / Turn");

    f->BitBtn[9]->click();  // 3B
    EXPECT_EQ(Column0(f->DBGrid1), QStringList({"DD-50"}));
    EXPECT_EQ(f->ChosenSet, "") << "listing chooses nothing";
    f->DBGrid1->setCurrentCell(0, 0);
    // Called directly in place of a mouse click on the cell made current just above.
    f->DBGrid1CellClick();
    EXPECT_EQ(f->ChosenSet, "DD-50");
    EXPECT_TRUE(f->Image1->isVisibleTo(f));
    EXPECT_TRUE(f->Label1->isHidden());
    const QImage img = LoadWmf(dir.Path() + QStringLiteral("SETS/DD-50.wmf"));
    // The expected place is worked out from the real size of the picture; the fixed width checked
    // next keeps the test from merely comparing the function with itself.
    EXPECT_EQ(f->Image1->geometry(), SetPicturePlacement(img.width(), img.height()));
    EXPECT_EQ(f->Image1->geometry().width(), 177) << "a wide picture";
    f->MyButton1->click();
    EXPECT_EQ(f->ChosenSet, "DD-50");

    // A set without a picture shows the two labels; Cancel answers nothing.
    f->show();
    // Showing the form again clears the last answer, so a caller cannot take an old choice for a
    // new one.
    EXPECT_EQ(f->ChosenSet, "");
    f->BitBtn[14]->click();  // 4C: fixed glazing with kick plate
    EXPECT_EQ(Column0(f->DBGrid1), QStringList({"FIX-50"}));
    // Making a cell current is enough to choose, and the set number is taken from the row even
    // when the cell is in another column.
    f->DBGrid1->setCurrentCell(0, 1);
    EXPECT_EQ(f->ChosenSet, "FIX-50");
    EXPECT_TRUE(f->Image1->isHidden());
    EXPECT_TRUE(f->Label1->isVisibleTo(f));
    EXPECT_TRUE(f->Label2->isVisibleTo(f));
    f->MyButton2->click();
    EXPECT_EQ(f->ChosenSet, "");

    // OK without a click answers nothing; an opening type without sets lists none.
    f->show();
    f->BitBtn[19]->click();  // 5D
    EXPECT_EQ(f->DBGrid1->rowCount(), 0);
    f->MyButton1->click();
    EXPECT_EQ(f->ChosenSet, "");
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
}

namespace {

// Adds to SetsTest a small, fully known stock of glass: codes by series in GEAM and items in group
// 29. The demo's own rows of both kinds are removed, so exact lists can be compared.
struct GlassTest : SetsTest {
    void SetUp() override {
        SetsTest::SetUp();
        if (!Db().HasTable(QStringLiteral("GEAM")))
            Exec(QStringLiteral("CREATE TABLE GEAM (id_geam INTEGER PRIMARY KEY, SERIA TEXT, GEAM TEXT)"));
        Exec(QStringLiteral("DELETE FROM GEAM"));
        // The rows include traps: "k50" repeats a code in another case, "all" must not be mixed
        // in, and "K50%" and "G_3" hold characters that LIKE would read as wildcards.
        for (const auto& [series, code] : std::vector<std::pair<const char*, const char*>>{
                 {"K50", "LOWE"}, {"K50", "FLOAT4"}, {"k50", "LOWE"}, {"all", "G33"}, {"X60", "FLOAT4"}, {"K50%", "G_3"}})
            Exec(QStringLiteral("INSERT INTO GEAM (SERIA, GEAM) VALUES (?, ?)"),
                 {QString::fromLatin1(series), QString::fromLatin1(code)});
        Exec(QStringLiteral("DELETE FROM ITEMS WHERE ITEM_GROUP = '29'"));
        // LOWE-PROFILE contains a code but is in group 10, so it must stay out. G33.1 and GX3.1
        // are what "G_3" would find if the underscore matched any character.
        for (const auto& [no, group] : std::vector<std::pair<const char*, const char*>>{
                 {"LOWE.G4-16-4", "29"}, {"ALOWE1", "29"}, {"LOWE-PROFILE", "10"}, {"FLOAT4.G4", "29"},
                 {"G33.1", "29"}, {"GX3.1", "29"}})
            Exec(QStringLiteral("INSERT INTO ITEMS (ITEM_NO, ITEM_GROUP, ITEM_DESIGNATION) VALUES (?, ?, ?)"),
                 {QString::fromLatin1(no), QString::fromLatin1(group), QStringLiteral("d ") + QLatin1String(no)});
    }
};

}  // namespace

TEST_F(GlassTest, CodesOfTheSeriesAndTheGlassItemsContainingACode) {
    QStringList codes;
    ASSERT_TRUE(GlassCodesOfSeries(Db(), QStringLiteral("K50"), codes, DialogsSink()));
    EXPECT_EQ(codes, QStringList({"LOWE", "FLOAT4"})) << "distinct, in table order, without the series all";
    // Read as a pattern, "K5_" would match K50 and return its codes.
    ASSERT_TRUE(GlassCodesOfSeries(Db(), QStringLiteral("K5_"), codes, DialogsSink()));
    EXPECT_TRUE(codes.isEmpty()) << "no wildcards";
    ASSERT_TRUE(GlassCodesOfSeries(Db(), QStringLiteral("K50%"), codes, DialogsSink()));
    EXPECT_EQ(codes, QStringList({"G_3"}));

    auto items = [&](const char* code) {
        std::vector<GlassItem> out;
        EXPECT_TRUE(GlassItemsContaining(Db(), QString::fromLatin1(code), out, DialogsSink()));
        QStringList nos;
        for (const GlassItem& g : out) nos << g.itemNo;
        return nos;
    };
    EXPECT_EQ(items("LOWE"), QStringList({"ALOWE1", "LOWE.G4-16-4"})) << "group 29 only, anywhere in the number";
    EXPECT_EQ(items("G_3"), QStringList()) << "an underscore is no wildcard";
    EXPECT_EQ(items("G33"), QStringList({"G33.1"}));
    // Every item number contains the empty string, so an empty code is answered with no items
    // rather than with all the glass.
    EXPECT_EQ(items(""), QStringList());
    EXPECT_EQ(items("' OR '1'='1"), QStringList());
}

// The pickers' look-ups, refused while another connection holds the database:
// told as reads that failed, never as an empty choice.
TEST_F(GlassTest, ALookUpTheDatabaseRefusesIsToldAsSuchInTheUsersLanguage) {
    QStringList codes;
    std::vector<GlassItem> items;
    std::vector<SetChoice> sets;
    // Each row names a look-up, its connection, the table it reads and the call itself. The call
    // must report to the sink it is handed, since that is where the refusal is looked for.
    test::ExpectEachRefusedReadIsTold(Db(), {
        {"glass codes", &Db(), "GEAM",
         [&](MessageSink& m) { return GlassCodesOfSeries(Db(), QStringLiteral("K50"), codes, m); }},
        {"glass items", &Db(), "ITEMS",
         [&](MessageSink& m) { return GlassItemsContaining(Db(), QStringLiteral("LOWE"), items, m); }},
        {"sets of an opening", &Db(), "Series_Sets",
         [&](MessageSink& m) {
             return SetsForOpeningType(Db(), QStringLiteral("3A"), QStringLiteral("K50"), 0, sets, m);
         }},
    });
}

// The same look-ups failing part-way (a view in the table's place stops with
// an error at a row of the choice after the first): nothing offered, told as
// a read that failed, never the rows read before the failure as if all. (The
// sets' join meets the failing row before it gives one: there it checks the
// refusal at the start.)
TEST_F(GlassTest, ALookUpThatFailsPartWayOffersNothingAndIsTold) {
    QStringList codes;
    std::vector<GlassItem> items;
    std::vector<SetChoice> sets;
    // failsAt is an SQL condition picking the row at which reading stops. offered is a function
    // because the size has to be taken after the read, not when the table of cases is built.
    const struct {
        const char* what;
        const char* table;
        QString failsAt;
        std::function<bool(MessageSink&)> read;
        std::function<size_t()> offered;
    } cases[] = {
        // The items come in the order of their numbers: ALOWE1 is given, then
        // LOWE.G4-16-4 fails.
        {"glass items", "ITEMS", "ITEM_GROUP = '29' AND ITEM_NO LIKE '%LOWE%' AND ITEM_NO > 'ALOWE1'",
         [&](MessageSink& m) { return GlassItemsContaining(Db(), QStringLiteral("LOWE"), items, m); },
         [&] { return items.size(); }},
        {"sets of an opening", "Series_Sets", test::AfterTheFirstRowWhere("Series_Sets", "Coords = '1A'"),
         [&](MessageSink& m) {
             return SetsForOpeningType(Db(), QStringLiteral("1A"), QStringLiteral("K50"), 0, sets, m);
         },
         [&] { return sets.size(); }},
    };
    test::InEachLanguage(Db(), [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            CollectedMessages told;
            // Starts as true so that the check below can pass only if the look-up itself returned
            // false.
            bool gave = true;
            {
                // Lives only in this inner block, so the real table is back before the results are
                // checked and before the next case replaces a table.
                test::ReadFailingPartWay failing(Db(), c.table, c.failsAt);
                ASSERT_TRUE(failing.Ok()) << qPrintable(Db().LastError());
                gave = c.read(told);
            }
            EXPECT_FALSE(gave);
            // A look-up that fails must leave its result empty: a caller that ignored the return
            // value would otherwise show part of the choice as if it were whole.
            EXPECT_EQ(c.offered(), 0u);
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, c.table, test::ReadFailingPartWay::Reason());
        }
    });
    // The tables are whole again.
    EXPECT_TRUE(GlassItemsContaining(Db(), QStringLiteral("LOWE"), items, DialogsSink()));
    EXPECT_EQ(items.size(), 2u);
}

TEST_F(GlassTest, PickerAnswersCodeItemInfillOrNothing) {
    TF_SelectGlass* f = EnsureForm(F_SelectGlass);
    // The series must be set before show(), which fills the list of codes: K50 gives LOWE and
    // FLOAT4, with no code selected.
    f->SeriesCode = QStringLiteral("K50");
    f->show();
    EXPECT_EQ(f->Button1->text(), "Shutters...");
    ASSERT_EQ(f->g->count(), 2);
    EXPECT_EQ(f->g->currentIndex(), -1);
    EXPECT_EQ(f->DBGrid2->rowCount(), 0);
    EXPECT_EQ(f->LathDirection, "-");

    // A code, then OK: the code.
    f->gChange(0);
    EXPECT_EQ(f->Cod->text(), "LOWE");
    EXPECT_EQ(Column0(f->DBGrid2), QStringList({"ALOWE1", "LOWE.G4-16-4"}));
    f->MyButton1->click();
    EXPECT_EQ(f->ChosenGlass, "LOWE");

    // A code, an item clicked, then OK: the item.
    f->show();
    EXPECT_EQ(f->ChosenGlass, "");
    EXPECT_EQ(f->Button1->text(), "Shutters...") << "the dots are added once";
    f->gChange(0);
    f->DBGrid2->setCurrentCell(1, 0);
    // The clicked item replaces the code in Cod, so OK now answers the item. Row 1 is LOWE.G4-16-4
    // because the items are sorted by number.
    f->DBGrid2CellClick();
    EXPECT_EQ(f->Cod->text(), "LOWE.G4-16-4");
    f->MyButton1->click();
    EXPECT_EQ(f->ChosenGlass, "LOWE.G4-16-4");

    // Cancel answers nothing, whatever was clicked.
    f->show();
    f->gChange(1);
    f->MyButton2->click();
    EXPECT_EQ(f->ChosenGlass, "");

    // "V" and "Riflaj...": the lath infill, vertical.
    f->show();
    // The direction is chosen before the button is pressed, because the button gives the answer.
    // The V choice is returned as "!", the other one as "-".
    f->RadioButton2->setChecked(true);
    f->Button2->click();
    EXPECT_EQ(f->ChosenGlass, "Riflaj");
    EXPECT_EQ(f->LathDirection, "!");
    f->show();
    f->RadioButton1->setChecked(true);
    f->Button1->click();
    // The answer is a fixed word, not the caption of the button, which shows "Shutters...".
    EXPECT_EQ(f->ChosenGlass, "Obloane");
    EXPECT_EQ(f->LathDirection, "-");

    // OK with nothing chosen answers "".
    f->show();
    // The form is the same one that has just answered an infill, so this also shows that show()
    // cleared that answer.
    f->MyButton1->click();
    EXPECT_EQ(f->ChosenGlass, "");
}
