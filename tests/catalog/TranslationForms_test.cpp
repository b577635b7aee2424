#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QDeadlineTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "catalog/EditStrings.h"
#include "catalog/ModifyPrice.h"
#include "catalog/TranslateMessages.h"
#include "catalog/TranslateStrings.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "support/Keyboard.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

class TranslationForms : public ::testing::Test {
protected:
    void SetUp() override {
        prev = SetApp(&state);
        folder.MakeSettingsDb();
        state.UpdateLogPath = folder.File("update.log");
        state.LangId = 2;
        StartLangId = 2;
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        CollectedMessages loadNotes;
        LoadMessages(loadNotes);
    }
    void TearDown() override {
        delete F_TranslateStrings;
        delete F_TranslateMessages;
        delete F_EditStrings;
        delete F_ModifyPrice;
        state.ADOConnection2.Close();
        SetApp(prev);
        StartLangId = 0;
    }
    QString Text(int lang, const QString& component) {
        const auto v = state.ADOConnection2.Scalar(
            "SELECT Text FROM Strings WHERE Form='F_Main' AND Component=? AND Field='Caption' AND LangID=?",
            {component, lang});
        return v ? v->toString() : QString();
    }
    AppState state;
    AppState* prev = nullptr;
    test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
};

}  // namespace

TEST_F(TranslationForms, ANewLanguageIsTranslatedRowByRow) {
    TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
    EXPECT_EQ(f->SourceLanguage(), 1);
    EXPECT_EQ(f->TargetLanguage(), 2);
    // From language 2 to a new language "Deutsch".
    f->ComboBox1->setCurrentIndex(1);
    f->ListChange();
    dialogs.AnswerText(QStringLiteral("Deutsch"));
    f->MyButton2->click();
    const int32_t deutsch = f->TargetLanguage();
    ASSERT_GT(deutsch, 2) << qPrintable(dialogs.Messages().join(" | "));
    ASSERT_GT(f->RowCount(), 0);
    f->Edit1->setText("ignored");
    f->MyButton4->click();  // no row chosen since New: nothing is written
    int row = -1;
    for (int r = 0; r < f->DBGrid1->rowCount(); ++r)
        if (f->DBGrid1->item(r, 1)->text() == "File1") row = r;
    ASSERT_GE(row, 0);
    f->DBGrid1CellClick(row);
    EXPECT_EQ(f->Edit1->text(), Text(2, "File1")) << "the copied text";
    f->Edit1->setText("&Datei");
    f->MyButton4->click();
    EXPECT_EQ(Text(deutsch, "File1"), "&Datei");
    EXPECT_EQ(Text(2, "File1"), "&Fisier") << "the source keeps its text";

    // Deleting: asked first; the language in use cannot go.
    dialogs.AnswerYes(true);
    f->ComboBox2->setCurrentIndex(1);
    f->MyButton3->click();
    EXPECT_EQ(f->Languages.size(), 3) << "language 2 is in use";
}

// A text typed for a row and not stored is not dropped unasked, by any way
// out: Yes stores it and closes, No closes without it, Cancel stays with the
// text as typed. Nothing typed (or a text typed back as stored) closes
// without a question.
TEST_F(TranslationForms, ClosingWithATypedTranslationAsksWhetherToStoreIt) {
    TF_TranslateStrings* f = nullptr;
    int row = -1;
    // Shown with Romanian on both sides, on the row of the File menu.
    const auto open = [&] {
        f = ShowForm(F_TranslateStrings);
        for (int i = 0; i < f->Languages.size(); ++i)
            if (f->Languages[i].id == 2) f->ComboBox1->setCurrentIndex(i);
        f->ListChange();
        row = -1;
        for (int r = 0; r < f->DBGrid1->rowCount(); ++r)
            if (f->DBGrid1->item(r, 1)->text() == "File1") row = r;
        ASSERT_GE(row, 0);
        f->DBGrid1CellClick(row);
    };
    open();
    const QString stored = Text(2, "File1");
    ASSERT_FALSE(stored.isEmpty());
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Close", [f] { f->MyButton1->click(); }},
        {"Escape",
         [f] {
             QApplication::setActiveWindow(f);
             f->Edit1->setFocus();
             ASSERT_EQ(QApplication::focusWidget(), f->Edit1);
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(f->Edit1, &press);
         }},
        {"close box", [f] { f->close(); }},
    };
    struct Case {
        Answer answer;
        bool open;
        bool storedAfter;
    } cases[] = {{Answer::Cancel, true, false}, {Answer::No, false, false}, {Answer::Yes, false, true}};
    int n = 0;
    for (const auto& [way, leave] : ways) {
        for (const Case& c : cases) {
            const QString typed = QStringLiteral("&Fisier %1").arg(++n);
            SCOPED_TRACE(std::string(way) + " " + typed.toStdString());
            open();
            f->Edit1->setText(typed);
            dialogs.Clear();
            dialogs.AnswerYesNoCancel(c.answer);
            leave();
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
            EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveRecordOnExit));
            EXPECT_EQ(f->isVisible(), c.open);
            EXPECT_EQ(Text(2, "File1"), c.storedAfter ? typed : stored);
            if (c.open) EXPECT_EQ(f->Edit1->text(), typed) << "the text is kept";
            if (c.storedAfter) ASSERT_TRUE(state.ADOConnection2.Exec(
                "UPDATE Strings SET Text = ? WHERE Form='F_Main' AND Component='File1' AND Field='Caption' "
                "AND LangID=2",
                {stored}));
            f->hide();
        }
        // Nothing typed, or the stored text typed back: no question.
        for (const bool retyped : {false, true}) {
            open();
            if (retyped) {
                f->Edit1->setText("x");
                f->Edit1->setText(stored);
            }
            dialogs.Clear();
            leave();
            EXPECT_TRUE(dialogs.Log().empty()) << way;
            EXPECT_FALSE(f->isVisible()) << way;
        }
    }
}

// A row deleted behind the form: OK, and Yes on the way out (checked as Yes
// is given, before anything is written), say that the text is not there,
// titled with the form's name; the form stays with the typed text and the
// focus in its box. Both forms, the program in either language writing into
// its own with the other language's row kept, and Romanian on both sides.
TEST_F(TranslationForms, ARowDeletedBehindTranslateIsRefusedUnderTheFormsName) {
    const struct {
        int lang;
        bool messages;  // Translate Messages; else Translate Strings
        bool bothSides;  // the language on both sides: the File menu's caption
    } cases[] = {{2, false, true}, {1, false, false}, {2, false, false}, {1, true, false}, {2, true, false}};
    for (const auto& c : cases) {
        const int lang = c.lang;
        const bool messages = c.messages;
        state.LangId = lang;
        StartLangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        const QString language = lang == 1 ? QStringLiteral("English") : QStringLiteral("Romana");
        SCOPED_TRACE(std::string(messages ? "Translate Messages" : "Translate Strings") + ", language " +
                     std::to_string(lang) + (c.bothSides ? " on both sides" : ""));
        TF_TranslationEditor* f = messages ? static_cast<TF_TranslationEditor*>(ShowForm(F_TranslateMessages))
                                           : ShowForm(F_TranslateStrings);
        ASSERT_EQ(f->TargetLanguage(), lang);
        if (c.bothSides) {
            for (int i = 0; i < f->Languages.size(); ++i)
                if (f->Languages[i].id == lang) f->ComboBox1->setCurrentIndex(i);
            f->ListChange();
        }
        // The File menu's caption on both sides; else the grid's first row,
        // a text both languages have.
        int shown = c.bothSides ? -1 : 0;
        for (int r = 0; r < f->DBGrid1->rowCount() && c.bothSides; ++r)
            if (f->DBGrid1->item(r, 1)->text() == "File1") shown = r;
        ASSERT_GE(shown, 0);
        ASSERT_LT(shown, f->DBGrid1->rowCount());
        QStringList key;
        for (int col = 0; col < f->DBGrid1->columnCount() - 2; ++col) key << f->DBGrid1->item(shown, col)->text();
        f->DBGrid1CellClick(shown);
        f->Edit1->setText(QStringLiteral("Typed"));
        const QString table = messages ? QStringLiteral("Messages") : QStringLiteral("Strings");
        const QString text = messages ? QStringLiteral("Msg") : QStringLiteral("Text");
        const QString row = messages ? QStringLiteral(" WHERE ID=? AND LangID")
                                     : QStringLiteral(" WHERE Form=? AND Component=? AND Field=? AND LangID");
        const QVariantList keyValues =
            messages ? QVariantList{key[0].toInt()} : QVariantList{key[0], key[1], key[2]};
        const auto stored = state.ADOConnection2.Scalar("SELECT " + text + " FROM " + table + row + "=?",
                                                        keyValues + QVariantList{lang});
        ASSERT_TRUE(stored.has_value());
        ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM " + table + row + "=?", keyValues + QVariantList{lang}));
        if (!c.bothSides) {
            ASSERT_EQ(state.ADOConnection2.Scalar("SELECT COUNT(*) FROM " + table + row + "<>?",
                                                  keyValues + QVariantList{lang})
                          ->toInt(),
                      1)
                << "the other language's row is there";
        }
        const QString refusal = messages ? GetMessage(kMsgMessageRowMissing).arg(key[0], language)
                                         : GetMessage(kMsgStringRowMissing).arg(key[0], key[1], key[2], language);
        for (const bool wayOut : {false, true}) {
            SCOPED_TRACE(wayOut ? "Yes on the way out" : "OK");
            f->MyButton4->setFocus();
            dialogs.Clear();
            if (wayOut) {
                dialogs.AnswerYesNoCancel(Answer::Yes);
                f->MyButton1->click();
            } else {
                f->MyButton4->click();
            }
            const auto& said = dialogs.Log();
            ASSERT_EQ(said.size(), wayOut ? 2u : 1u);
            EXPECT_EQ(said.back().kind, "message");
            EXPECT_EQ(said.back().text, refusal);
            EXPECT_EQ(said.back().caption, f->windowTitle());
            EXPECT_TRUE(f->isVisible()) << "a refusal keeps its window";
            EXPECT_EQ(f->Edit1->text(), QStringLiteral("Typed"));
            EXPECT_EQ(f->focusWidget(), f->Edit1) << "the focus is not in the text box";
        }
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::No);
        f->MyButton1->click();
        EXPECT_FALSE(f->isVisible());
        // Put back for the next case.
        ASSERT_TRUE(state.ADOConnection2.Exec(
            messages ? QStringLiteral("INSERT INTO Messages (ID, LangID, Msg) VALUES (?, ?, ?)")
                     : QStringLiteral("INSERT INTO Strings (Form, Component, Field, LangID, Text) "
                                      "VALUES (?, ?, ?, ?, ?)"),
            keyValues + QVariantList{lang, *stored}));
    }
}

// Every way that leaves the row a text was typed for, and does not close the
// form, asks the close's question first: Yes stores the text and goes on, No
// drops it and goes on, Cancel stays on the row with the text and the
// languages as they were (an operation then does not start).
TEST_F(TranslationForms, LeavingARowWithATypedTranslationAsksWhetherToStoreIt) {
    TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
    QApplication::setActiveWindow(f);
    const QString stored = Text(2, "File1");
    ASSERT_FALSE(stored.isEmpty());
    int row = -1;
    int source = -1;
    int target = -1;
    // Romanian on both sides, on the row of the File menu.
    const auto open = [&] {
        for (int i = 0; i < f->Languages.size(); ++i)
            if (f->Languages[i].id == 2) f->ComboBox1->setCurrentIndex(i), f->ComboBox2->setCurrentIndex(i);
        f->ListChange();
        source = f->ComboBox1->currentIndex();
        target = f->ComboBox2->currentIndex();
        row = -1;
        for (int r = 0; r < f->DBGrid1->rowCount(); ++r)
            if (f->DBGrid1->item(r, 1)->text() == "File1") row = r;
        ASSERT_GE(row, 0);
        f->DBGrid1->setCurrentCell(row, 1);
        f->DBGrid1CellClick(row);
    };
    const auto rowCentre = [&](int r) { return f->DBGrid1->visualRect(f->DBGrid1->model()->index(r, 1)).center(); };
    // How each way leaves the row, and what it asks next when it goes on
    // (its own question, left unanswered: the operation does not happen).
    struct Way {
        const char* name;
        std::function<void()> leave;
        const char* next;  // the kind of the operation's own question; null for a move
        bool inGrid = false;
    };
    const Way ways[] = {
        {"click on another row",
         [&] {
             f->DBGrid1->scrollToItem(f->DBGrid1->item(row + 1, 1));
             QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, rowCentre(row + 1));
         },
         nullptr, true},
        {"Down in the grid",
         [&] {
             f->DBGrid1->setFocus();
             QTest::keyClick(f->DBGrid1, Qt::Key_Down);
         },
         nullptr, true},
        {"New", [&] { f->MyButton2->click(); }, "input"},
        {"Delete", [&] { f->MyButton3->click(); }, "yesno"},
        {"Export", [&] { f->BitBtn2->click(); }, "save"},
        {"Import", [&] { f->BitBtn1->click(); }, "open"},
    };
    int n = 0;
    for (const Way& way : ways) {
        for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
            const QString typed = QStringLiteral("&Fisier %1").arg(++n);
            SCOPED_TRACE(std::string(way.name) + " " + typed.toStdString());
            open();
            f->Edit1->setText(typed);
            dialogs.Clear();
            dialogs.AnswerYesNoCancel(answer);
            way.leave();
            // A move of the grid is asked about once the click or the key is done.
            for (QDeadlineTimer t(way.inGrid ? 60000 : 0); dialogs.Log().empty() && !t.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QCoreApplication::processEvents();
            if (dialogs.Log().empty()) {
                ADD_FAILURE() << "nothing was asked";
                f->SetNoRowChosen(true);
                continue;
            }
            EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
            EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveRecordOnExit));
            EXPECT_EQ(Text(2, "File1"), answer == Answer::Yes ? typed : stored);
            EXPECT_TRUE(f->isVisible());
            const bool goesOn = answer != Answer::Cancel;
            if (way.next) {
                ASSERT_EQ(dialogs.Log().size(), goesOn ? 2u : 1u);
                if (goesOn) EXPECT_EQ(dialogs.Log()[1].kind, way.next);
            } else {
                EXPECT_EQ(dialogs.Log().size(), 1u);
                const bool moved = f->DBGrid1->currentRow() != row || f->ComboBox1->currentIndex() != source ||
                                   f->ComboBox2->currentIndex() != target;
                EXPECT_EQ(moved, goesOn);
            }
            if (goesOn) {
                if (answer == Answer::No) EXPECT_NE(f->Edit1->text(), typed) << "the typed text is dropped";
                // An operation leaves the box as the answer left it: the text
                // just stored after Yes, the stored one after No.
                if (way.next) EXPECT_EQ(f->Edit1->text(), answer == Answer::Yes ? typed : stored);
                EXPECT_FALSE(f->TextTyped());
            } else {
                EXPECT_EQ(f->Edit1->text(), typed) << "the text is kept";
                EXPECT_TRUE(f->TextTyped());
                EXPECT_EQ(f->DBGrid1->currentRow(), row);
                EXPECT_EQ(f->ComboBox1->currentIndex(), source);
                EXPECT_EQ(f->ComboBox2->currentIndex(), target);
            }
            if (answer == Answer::Yes)
                ASSERT_TRUE(state.ADOConnection2.Exec(
                    "UPDATE Strings SET Text = ? WHERE Form='F_Main' AND Component='File1' AND Field='Caption' "
                    "AND LangID=2",
                    {stored}));
            f->SetNoRowChosen(true);  // the next case starts with nothing typed
        }
    }
    // With nothing typed the same ways ask nothing; a move chooses the row.
    open();
    dialogs.Clear();
    ways[1].leave();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_EQ(f->DBGrid1->currentRow(), row + 1);
    EXPECT_EQ(f->Edit1->text(), f->DBGrid1->item(row + 1, 4)->text());
}

// A change of the source or the target language keeps the edit box and the
// chosen row, with no question: a typed text stays typed, and OK still writes
// it to the row chosen (in the language it was chosen in).
TEST_F(TranslationForms, ALanguageChangeKeepsTheTypedText) {
    TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
    QApplication::setActiveWindow(f);
    const QString stored = Text(2, "File1");
    int romana = -1;
    for (int i = 0; i < f->Languages.size(); ++i)
        if (f->Languages[i].id == 2) romana = i;
    ASSERT_GE(romana, 0);
    ASSERT_GT(f->Languages.size(), 1);
    const int other = romana > 0 ? romana - 1 : romana + 1;  // the next one up or down
    const struct {
        const char* what;
        QComboBox* list;
    } lists[] = {{"From", f->ComboBox1}, {"to", f->ComboBox2}};
    int n = 0;
    for (const auto& l : lists) {
        SCOPED_TRACE(l.what);
        f->ComboBox1->setCurrentIndex(romana);
        f->ComboBox2->setCurrentIndex(romana);
        f->ListChange();
        int row = -1;
        for (int r = 0; r < f->DBGrid1->rowCount(); ++r)
            if (f->DBGrid1->item(r, 1)->text() == "File1") row = r;
        ASSERT_GE(row, 0);
        f->DBGrid1CellClick(row);
        const QString typed = QStringLiteral("&Fisier %1").arg(++n);
        f->Edit1->setText(typed);
        dialogs.Clear();
        l.list->setFocus();
        QTest::keyClick(l.list, other < romana ? Qt::Key_Up : Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.Log().empty()) << "nothing asked";
        EXPECT_EQ(l.list->currentIndex(), other) << "the language changed";
        EXPECT_EQ(f->Edit1->text(), typed);
        EXPECT_TRUE(f->TextTyped());
        EXPECT_EQ(Text(2, "File1"), stored);
        f->MyButton4->click();
        EXPECT_EQ(Text(2, "File1"), typed) << "OK writes the row chosen";
        EXPECT_FALSE(f->TextTyped());
        ASSERT_TRUE(state.ADOConnection2.Exec(
            "UPDATE Strings SET Text = ? WHERE Form='F_Main' AND Component='File1' AND Field='Caption' AND LangID=2",
            {stored}));
    }
}

// Once OK has written the box's text, the box holds the stored text: closing,
// New and another language ask nothing more.
TEST_F(TranslationForms, AfterOkNothingIsAskedAboutTheWrittenText) {
    TF_TranslateStrings* f = nullptr;
    const QString stored = Text(2, "File1");
    const struct {
        const char* what;
        std::function<void()> next;
        std::size_t asked;  // the questions of the step itself
    } steps[] = {
        {"Close", [&] { f->MyButton1->click(); }, 0},
        {"the close box", [&] { f->close(); }, 0},
        {"New", [&] { f->MyButton2->click(); }, 1},  // only its own name, left unanswered
        {"another target language",
         [&] {
             f->ComboBox2->setCurrentIndex(f->ComboBox2->currentIndex() == 0 ? 1 : 0);
             f->ListChange();
         },
         0},
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        f = ShowForm(F_TranslateStrings);
        // Romanian on both sides, on the row of the File menu.
        for (int i = 0; i < f->Languages.size(); ++i)
            if (f->Languages[i].id == 2) f->ComboBox1->setCurrentIndex(i);
        f->ListChange();
        int row = -1;
        for (int r = 0; r < f->DBGrid1->rowCount(); ++r)
            if (f->DBGrid1->item(r, 1)->text() == "File1") row = r;
        ASSERT_GE(row, 0);
        f->DBGrid1CellClick(row);
        const QString typed = QStringLiteral("&Fisier %1").arg(++n);
        f->Edit1->setText(typed);
        f->MyButton4->click();
        ASSERT_EQ(Text(2, "File1"), typed);
        dialogs.Clear();
        step.next();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.Log().size(), step.asked);
        if (!dialogs.Log().empty()) EXPECT_NE(dialogs.Log()[0].kind, "yesnocancel");
        f->hide();
    }
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "UPDATE Strings SET Text = ? WHERE Form='F_Main' AND Component='File1' AND Field='Caption' AND LangID=2",
        {stored}));
}

// The grid entered by the keyboard shows where the focus is: a current row,
// selected. With nothing typed the row is chosen (its text in the box); with
// a text typed the chosen row is shown, or the first one only marked, and the
// text stays, unasked.
// A text typed with no row chosen would have nowhere to go: the box takes
// typing only while a row is chosen, in both editors.
TEST_F(TranslationForms, TheTextBoxTakesTypingOnlyWhileARowIsChosen) {
    for (TF_TranslationEditor* f : std::initializer_list<TF_TranslationEditor*>{
             ShowForm(F_TranslateStrings), ShowForm(F_TranslateMessages)}) {
        SCOPED_TRACE(f->objectName().toStdString());
        ASSERT_GT(f->DBGrid1->rowCount(), 1);
        EXPECT_TRUE(f->NoRowChosen);
        EXPECT_TRUE(f->Edit1->isReadOnly()) << "typing taken with no row chosen";
        f->DBGrid1CellClick(1);
        EXPECT_FALSE(f->Edit1->isReadOnly()) << "a chosen row's text cannot be typed";
        f->SetNoRowChosen(true);
        EXPECT_TRUE(f->Edit1->isReadOnly());
        f->close();
    }
}

TEST_F(TranslationForms, TheGridEnteredByTabShowsACurrentRow) {
    for (const bool typedFirst : {false, true}) {
        SCOPED_TRACE(typedFirst ? "a text typed" : "nothing typed");
        TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
        QApplication::setActiveWindow(f);
        ASSERT_GT(f->DBGrid1->rowCount(), 1);
        if (typedFirst) {
            f->DBGrid1CellClick(1);
            f->Edit1->setText(QStringLiteral("typed"));
            // Other languages: the grid shows no row chosen in them.
            f->ComboBox2->setCurrentIndex(f->ComboBox1->currentIndex());
            f->ListChange();
        }
        ASSERT_EQ(f->DBGrid1->currentRow(), -1);
        f->Edit1->setFocus();
        dialogs.Clear();
        f->DBGrid1->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(f->DBGrid1->hasFocus());
        const int row = f->DBGrid1->currentRow();
        ASSERT_GE(row, 0) << "no current row";
        EXPECT_TRUE(f->DBGrid1->selectionModel()->isRowSelected(row, QModelIndex())) << "the row is not shown";
        EXPECT_TRUE(dialogs.Log().empty());
        if (typedFirst) {
            EXPECT_EQ(f->Edit1->text(), QStringLiteral("typed"));
            EXPECT_TRUE(f->TextTyped());
        } else {
            EXPECT_EQ(f->Edit1->text(), f->DBGrid1->item(row, 4)->text()) << "the row is chosen";
            EXPECT_FALSE(f->NoRowChosen);
        }
        f->SetNoRowChosen(true);
        f->hide();
    }
}

// The grid reached by the keys alone, the user never having clicked it: Tab
// from the box before it, Shift+Tab from the box after it, or the window
// activated again with the focus left in the grid: the grid shows a current
// row, chosen, its text in the box.
TEST_F(TranslationForms, TheGridReachedByTheKeysAloneShowsACurrentRow) {
    const struct {
        const char* what;
        std::function<void(TF_TranslateStrings*)> enter;
    } ways[] = {
        {"Tab", [](TF_TranslateStrings* f) {
             f->ComboBox2->setFocus(Qt::MouseFocusReason);
             for (int i = 0; i < 20 && !f->DBGrid1->hasFocus(); ++i) test::TypeKey(Qt::Key_Tab);
         }},
        {"Shift+Tab", [](TF_TranslateStrings* f) {
             f->Edit1->setFocus(Qt::MouseFocusReason);
             for (int i = 0; i < 20 && !f->DBGrid1->hasFocus(); ++i)
                 test::TypeKey(Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"the window activated again", [](TF_TranslateStrings* f) {
             QApplication::setActiveWindow(nullptr);
             QCoreApplication::processEvents();
             f->DBGrid1->setFocus(Qt::OtherFocusReason);
             QApplication::setActiveWindow(f);
             QCoreApplication::processEvents();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        ASSERT_GT(f->DBGrid1->rowCount(), 1);
        ASSERT_EQ(f->DBGrid1->currentRow(), -1);
        dialogs.Clear();
        way.enter(f);
        ASSERT_TRUE(f->DBGrid1->hasFocus()) << "the keys do not reach the grid";
        const int row = f->DBGrid1->currentRow();
        ASSERT_GE(row, 0) << "no current row";
        EXPECT_TRUE(f->DBGrid1->selectionModel()->isRowSelected(row, QModelIndex())) << "the row is not shown";
        EXPECT_FALSE(f->NoRowChosen);
        EXPECT_EQ(f->Edit1->text(), f->DBGrid1->item(row, 4)->text()) << "the row is not chosen";
        EXPECT_TRUE(dialogs.Log().empty());
        f->SetNoRowChosen(true);
        f->hide();
        delete F_TranslateStrings;
    }
}

// Texts as long as the Romanian ones widen the grid's columns, but the
// window stays within the screen's work area: the grid scrolls across.
TEST_F(TranslationForms, TheWindowStaysWithinTheScreen) {
    TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
    const QRect avail = f->screen()->availableGeometry();
    // A text as long as the screen is wide, in both languages.
    const QString longText = QString(QStringLiteral("Lungime ")).repeated(avail.width() / 20);
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "UPDATE Strings SET Text = ? WHERE Form='F_Main' AND Component='File1' AND Field='Caption'", {longText}));
    for (int i = 0; i < f->Languages.size(); ++i)
        if (f->Languages[i].id == 2) f->ComboBox1->setCurrentIndex(i);
    f->ListChange();
    QCoreApplication::processEvents();
    const QRect inside = f->geometry();
    EXPECT_LE(inside.width(), avail.width());
    EXPECT_GE(inside.left(), avail.left());
    EXPECT_LE(inside.right(), avail.right());
    EXPECT_GT(f->DBGrid1->horizontalScrollBar()->maximum(), 0) << "the grid scrolls across";
    EXPECT_TRUE(f->MyButton1->isVisible());
    EXPECT_LE(f->MyButton1->mapToGlobal(QPoint(f->MyButton1->width(), 0)).x(), avail.right() + 1) << "Close on the screen";
}

TEST_F(TranslationForms, EditStringsWritesTheShownLanguage) {
    TF_EditStrings* e = ShowForm(F_EditStrings);
    EXPECT_EQ(e->ShownLanguage(), 2);
    ASSERT_GT(e->DBGrid1->rowCount(), 0);
    const QString component = e->DBGrid1->item(0, 1)->text();
    const QString form = e->DBGrid1->item(0, 0)->text();
    e->Edit1->setText("Nou");
    e->Button1->click();
    const auto v = state.ADOConnection2.Scalar(
        "SELECT Text FROM Strings WHERE Form=? AND Component=? AND LangID=2 AND Field=?",
        {form, component, e->DBGrid1->item(0, 2)->text()});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->toString(), "Nou");
}

// Texts or languages that cannot be read whole (the table failing after its
// first row; a sorted read fails at once): the form shows no row, never the
// rows read before the failure as if all, and tells it once as a table that
// could not be read, in the user's language. OK then writes nothing over the
// stored texts.
TEST_F(TranslationForms, TextsNotReadWholeShowNoRowAndAreToldOnce) {
    const QString kEditStrings = QStringLiteral("Edit Strings"), kStrings = QStringLiteral("Translate strings"),
                  kMessages = QStringLiteral("Translate messages");
    struct Shown {
        QTableWidget* grid;
        QLineEdit* box;
        QPushButton* ok;
    };
    const std::function<Shown(const QString&)> show = [&](const QString& form) -> Shown {
        if (form == kEditStrings) {
            TF_EditStrings* f = ShowForm(F_EditStrings);
            return {f->DBGrid1, f->Edit1, f->Button1};
        }
        if (form == kStrings) {
            TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
            return {f->DBGrid1, f->Edit1, f->MyButton4};
        }
        TF_TranslateMessages* f = ShowForm(F_TranslateMessages);
        return {f->DBGrid1, f->Edit1, f->MyButton4};
    };
    const struct {
        const QString& form;
        const char* table;
    } cases[] = {
        {kEditStrings, "Strings"},  {kEditStrings, "Languages"}, {kStrings, "Strings"},
        {kStrings, "Languages"},    {kMessages, "Messages"},     {kMessages, "Languages"},
    };
    Database& db = state.ADOConnection2;
    const auto stored = [&] {
        return db.Scalar("SELECT (SELECT COUNT(*) FROM Strings WHERE [Text] = 'Tastat peste') + "
                         "(SELECT COUNT(*) FROM Messages WHERE Msg = 'Tastat peste')")
            ->toInt();
    };
    test::InEachLanguage(db, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << qPrintable(c.form) << ", " << c.table << ", language " << lang);
            delete F_EditStrings;
            delete F_TranslateStrings;
            delete F_TranslateMessages;
            dialogs.Clear();
            {
                test::ReadFailingPartWay failing(db, c.table,
                                                 test::AfterTheFirstRowWhere(c.table, QStringLiteral("1")));
                ASSERT_TRUE(failing.Ok()) << qPrintable(db.LastError());
                const Shown f = show(c.form);
                EXPECT_EQ(f.grid->rowCount(), 0);
                test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, c.table,
                                              test::ReadFailingPartWay::Reason());
                f.box->setText(QStringLiteral("Tastat peste"));
                f.ok->click();
            }
            EXPECT_EQ(stored(), 0) << "nothing written over the stored texts";
            // Whole again, the form shows its rows and tells nothing.
            dialogs.Clear();
            delete F_EditStrings;
            delete F_TranslateStrings;
            delete F_TranslateMessages;
            EXPECT_GT(show(c.form).grid->rowCount(), 1);
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        }
    });
}

// The languages could not be read when Translate Strings or Translate
// Messages was shown (told then). A language operation then reads them again:
// with the database free again, New copies the texts of the source language
// the lists show; still held, the failure is told once more, as the table not
// read, and nothing is asked or added. Never a language numbered -1.
TEST_F(TranslationForms, NewAfterTheLanguagesCouldNotBeReadReadsThemAgain) {
    const QString kStrings = QStringLiteral("Translate strings"), kMessages = QStringLiteral("Translate messages");
    const auto show = [&](const QString& which) -> TF_TranslationEditor* {
        if (which == kStrings) return ShowForm(F_TranslateStrings);
        return ShowForm(F_TranslateMessages);
    };
    Database& db = state.ADOConnection2;
    ASSERT_TRUE(db.Exec("PRAGMA busy_timeout = 0"));
    Database holder(QStringLiteral("refusing holder"));
    ASSERT_TRUE(holder.Open(db.Path())) << qPrintable(holder.LastError());
    const auto added = [&](const QString& name) {
        return db.Scalar("SELECT COUNT(*) FROM Languages WHERE [Language] = ?", {name})->toInt();
    };
    const struct {
        const QString& form;
        bool heldAtNew;
    } cases[] = {{kStrings, false}, {kStrings, true}, {kMessages, false}, {kMessages, true}};
    int made = 0;
    test::InEachLanguage(db, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << qPrintable(c.form) << (c.heldAtNew ? ", held at New" : ", free at New")
                                            << ", language " << lang);
            delete F_TranslateStrings;
            delete F_TranslateMessages;
            dialogs.Clear();
            ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE")) << qPrintable(holder.LastError());
            TF_TranslationEditor* f = show(c.form);
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, QStringLiteral("Languages"),
                                          test::HeldCause());
            EXPECT_EQ(f->ComboBox1->count(), 0);
            if (!c.heldAtNew) ASSERT_TRUE(holder.Exec("ROLLBACK"));
            dialogs.Clear();
            const QString name = QStringLiteral("Germana%1").arg(++made);
            dialogs.AnswerText(name);
            f->MyButton2->click();
            if (c.heldAtNew) {
                ASSERT_TRUE(holder.Exec("ROLLBACK"));
                test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, QStringLiteral("Languages"),
                                              test::HeldCause());
                EXPECT_TRUE(std::none_of(dialogs.Log().begin(), dialogs.Log().end(),
                                         [](const auto& a) { return a.kind == "input"; }))
                    << "no name asked for a language that cannot be copied";
                EXPECT_EQ(added(name), 0);
                continue;
            }
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
            ASSERT_EQ(added(name), 1);
            // The new language holds the texts of the source the lists show.
            EXPECT_EQ(f->ComboBox2->currentText(), name);
            EXPECT_EQ(f->SourceLanguage(), 1);
            const int32_t id = f->TargetLanguage();
            const QString table = c.form == kStrings ? QStringLiteral("Strings") : QStringLiteral("Messages");
            EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LangID = ?").arg(table), {id})->toInt(),
                      db.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LangID = 1").arg(table))->toInt());
            EXPECT_GT(f->RowCount(), 1);
        }
    });
}

TEST_F(TranslationForms, ModifyPriceRefusesBadInput) {
    TF_ModifyPrice* m = ShowForm(F_ModifyPrice);
    m->Edit2->setText("1);drop table ITEMS");
    m->MyButton1->click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(m->isVisible());
    m->Edit2->clear();
    m->ComboBox1->setCurrentIndex(1);
    m->Edit1->setText("abc");
    m->MyButton1->click();
    EXPECT_EQ(dialogs.Messages().last(), GetMessage(35));
}

// "Edit here" and OK as the form has them: the user types the whole text,
// chooses its row (choosing another row or language keeps the box and asks
// nothing) and OK writes the box into the row the grid shows as current, in
// the language shown. Every way out with a text typed and not written asks,
// naming that row and its language: Yes writes it there, No drops it, Cancel
// keeps the form, the row and the text.
class EditStringsRows : public TranslationForms {
protected:
    using Key = QStringList;
    Key KeyOf(int row) {
        return {e->DBGrid1->item(row, 0)->text(), e->DBGrid1->item(row, 1)->text(), e->DBGrid1->item(row, 2)->text()};
    }
    QString Stored(const Key& k, int lang = 2) {
        const auto v = state.ADOConnection2.Scalar(
            "SELECT Text FROM Strings WHERE Form=? AND Component=? AND Field=? AND LangID=?", {k[0], k[1], k[2], lang});
        return v ? v->toString() : QStringLiteral("<none>");
    }
    void Restore(const Key& k, const QString& text, int lang = 2) {
        ASSERT_TRUE(state.ADOConnection2.Exec(
            "UPDATE Strings SET Text = ? WHERE Form=? AND Component=? AND Field=? AND LangID=?",
            {text, k[0], k[1], k[2], lang}));
    }
    // Every text of every language, to see that nothing else changed.
    QStringList AllTexts() {
        QStringList out;
        QSqlQuery q = state.ADOConnection2.Query(
            "SELECT Form, Component, Field, LangID, Text FROM Strings ORDER BY Form, Component, Field, LangID");
        while (q.next())
            out << QStringLiteral("%1/%2/%3/%4=%5")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString());
        return out;
    }
    QByteArray Log() {
        QFile f(state.UpdateLogPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int IndexOfLanguage(int32_t id) {
        for (int i = 0; i < e->Languages.size(); ++i)
            if (e->Languages[i].id == id) return i;
        return -1;
    }
    void ChooseLanguage(int32_t id) {
        const int i = IndexOfLanguage(id);
        ASSERT_GE(i, 0);
        e->ComboBox1->setCurrentIndex(i);
        emit e->ComboBox1->activated(i);
    }
    void ClickRow(int row) {
        const QPoint at = e->DBGrid1->visualRect(e->DBGrid1->model()->index(row, 1)).center();
        QTest::mouseClick(e->DBGrid1->viewport(), Qt::LeftButton, {}, at);
    }
    // Shown afresh (in Romanian, on its first row), then `typed` typed on row 1.
    void TypeOnRow1(const QString& typed) {
        if (e) e->hide();
        e = ShowForm(F_EditStrings);
        QApplication::setActiveWindow(e);
        ASSERT_GT(e->DBGrid1->rowCount(), 3);
        e->DBGrid1->setCurrentCell(1, 1);
        e->Edit1->setFocus();
        e->Edit1->selectAll();
        QTest::keyClicks(e->Edit1, typed);
        ASSERT_TRUE(e->TextTyped());
    }
    TF_EditStrings* e = nullptr;
};

// Typed on one row, another row chosen (or another language), then a way out:
// the question names the row the grid shows and the language shown, and Yes
// writes there and nowhere else.
TEST_F(EditStringsRows, EveryWayOutAsksAboutATypedText) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Close", [&] { e->MyButton1->click(); }},
        {"Escape", [&] { QTest::keyClick(e->Edit1, Qt::Key_Escape); }},
        {"close box", [&] { e->close(); }},
        {"program's end", [&] { CloseFormsAsking({e}); }},
    };
    int n = 0;
    for (const bool english : {false, true}) {
        for (const auto& [way, leave] : ways) {
            for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
                const QString typed = QStringLiteral("Scris %1").arg(++n);
                SCOPED_TRACE(std::string(way) + (english ? " in English " : " ") + typed.toStdString());
                TypeOnRow1(typed);
                const QStringList before = AllTexts();
                const QByteArray logBefore = Log();
                if (english) ChooseLanguage(1);
                ClickRow(2);
                QCoreApplication::processEvents();
                ASSERT_TRUE(dialogs.Log().empty()) << "asked on choosing a row or language";
                ASSERT_EQ(e->Edit1->text(), typed) << "the box is kept";
                ASSERT_EQ(e->DBGrid1->currentRow(), 2);
                const int lang = english ? 1 : 2;
                const Key current = KeyOf(2);
                const QString currentText = Stored(current, lang);
                dialogs.AnswerYesNoCancel(answer);
                leave();
                QCoreApplication::processEvents();
                ASSERT_EQ(dialogs.Log().size(), 1u);
                EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
                const QString asked = dialogs.Log()[0].text;
                EXPECT_TRUE(asked.contains(current.join(" / "))) << "names the current row: " << asked.toStdString();
                EXPECT_TRUE(asked.contains(english ? "English" : "Romana")) << "names the language: " << asked.toStdString();
                EXPECT_EQ(e->isVisible(), answer == Answer::Cancel);
                EXPECT_EQ(Stored(current, lang), answer == Answer::Yes ? typed : currentText);
                if (answer == Answer::Yes) {
                    EXPECT_EQ(AllTexts().size(), before.size());
                    Restore(current, currentText, lang);
                    EXPECT_TRUE(Log().startsWith(logBefore));
                    EXPECT_TRUE(Log().mid(logBefore.size()).contains(typed.toUtf8()));
                }
                EXPECT_EQ(AllTexts(), before) << "nothing else written";
                if (answer == Answer::Cancel) {
                    EXPECT_EQ(e->Edit1->text(), typed);
                    EXPECT_TRUE(e->TextTyped());
                    EXPECT_EQ(e->DBGrid1->currentRow(), 2);
                    EXPECT_EQ(e->ShownLanguage(), lang);
                    dialogs.Clear();
                    dialogs.AnswerYesNoCancel(Answer::No);
                    e->close();
                    ASSERT_FALSE(e->isVisible());
                }
                // Shown again: nothing waits, nothing is asked, and what No
                // dropped is gone.
                e = ShowForm(F_EditStrings);
                EXPECT_FALSE(e->TextTyped());
                if (answer != Answer::Yes) EXPECT_NE(e->Edit1->text(), typed);
                dialogs.Clear();
                e->close();
                EXPECT_TRUE(dialogs.Log().empty());
                EXPECT_EQ(AllTexts(), before);
            }
        }
    }
}

// The form's own way: typed first, then the row (or the language and its
// row) chosen, then OK: the text goes into the row the grid shows, unasked,
// and the box keeps it; a way out then asks nothing.
TEST_F(EditStringsRows, OkWritesTheBoxIntoTheRowTheGridShows) {
    struct Way {
        const char* name;
        std::function<void()> choose;
        int lang;
    };
    const Way ways[] = {
        {"click on another row", [&] { ClickRow(2); }, 2},
        {"Down in the grid",
         [&] {
             e->DBGrid1->setFocus();
             QTest::keyClick(e->DBGrid1, Qt::Key_Down);
         },
         2},
        {"another language, then a row", [&] {
             ChooseLanguage(1);
             ClickRow(2);
         },
         1},
    };
    int n = 0;
    for (const Way& way : ways) {
        const QString typed = QStringLiteral("Rand %1").arg(++n);
        SCOPED_TRACE(std::string(way.name));
        TypeOnRow1(typed);
        const Key typedOn = KeyOf(1);
        const QString typedOnText = Stored(typedOn);
        const QStringList before = AllTexts();
        dialogs.Clear();
        way.choose();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.Log().empty()) << "asked on choosing a row or language";
        EXPECT_EQ(e->Edit1->text(), typed) << "the box is kept";
        EXPECT_EQ(e->ShownLanguage(), way.lang);
        const int row = e->DBGrid1->currentRow();
        ASSERT_EQ(row, 2);
        const Key current = KeyOf(row);
        const QString currentText = Stored(current, way.lang);
        e->Button1->click();
        EXPECT_TRUE(dialogs.Log().empty()) << "OK asks nothing";
        EXPECT_EQ(Stored(current, way.lang), typed);
        EXPECT_EQ(e->DBGrid1->item(row, 3)->text(), typed) << "the grid shows it at once";
        EXPECT_EQ(Stored(typedOn), typedOnText) << "never into the row typing began on";
        EXPECT_EQ(e->Edit1->text(), typed) << "the box keeps it";
        EXPECT_FALSE(e->TextTyped());
        e->close();
        EXPECT_FALSE(e->isVisible());
        EXPECT_TRUE(dialogs.Log().empty()) << "a written text is not asked about";
        Restore(current, currentText, way.lang);
        EXPECT_EQ(AllTexts(), before);
    }
}

// OK with an empty box, or with no row to write into (a language that has
// none), writes nothing and says why; the text typed in such a language is
// asked about on the way out and never reaches a row of another language.
TEST_F(EditStringsRows, OkWritesNothingWithAnEmptyBoxOrNoRow) {
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Languages (ID, Language) VALUES (9, 'Deutsch')"));
    e = ShowForm(F_EditStrings);
    ASSERT_GT(e->DBGrid1->rowCount(), 3);
    const QStringList before = AllTexts();
    const QByteArray logBefore = Log();
    // An empty box on row 3, and one of spaces only.
    e->DBGrid1->setCurrentCell(3, 1);
    for (const QString& empty : {QString(), QStringLiteral("   ")}) {
        dialogs.Clear();
        e->Edit1->setText(empty);
        e->Button1->click();
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].kind, "message");
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgNoTextToWrite));
        EXPECT_NE(e->DBGrid1->item(3, 3)->text(), empty);
        EXPECT_FALSE(e->TextTyped()) << "an empty box holds nothing to ask about";
    }
    EXPECT_EQ(AllTexts(), before);
    EXPECT_EQ(Log(), logBefore);

    // A language with no rows: the box takes a text, OK says there is no row.
    ChooseLanguage(9);
    ASSERT_EQ(e->DBGrid1->rowCount(), 0);
    e->Edit1->setText(QStringLiteral("Adresse"));
    dialogs.Clear();
    e->Button1->click();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "message");
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgNoStringToWriteInto).arg("Deutsch"));
    EXPECT_TRUE(e->TextTyped());
    // Leaving asks whether to drop the text: No (its default) keeps the form.
    for (const bool drop : {false, true}) {
        dialogs.Clear();
        dialogs.AnswerYes(drop);
        e->MyButton1->click();
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgDropTypedString).arg("Deutsch"));
        EXPECT_EQ(dialogs.Log()[0].byDefault, Answer::No);
        EXPECT_EQ(e->isVisible(), !drop);
    }
    // Shown again and OK pressed: nothing of the dropped text is written.
    e = ShowForm(F_EditStrings);
    EXPECT_FALSE(e->TextTyped());
    EXPECT_NE(e->Edit1->text(), QStringLiteral("Adresse"));
    dialogs.Clear();
    e->Button1->click();
    EXPECT_EQ(AllTexts(), before);
    EXPECT_FALSE(Log().contains("Adresse"));
    e->hide();
}

// A row deleted behind the form: OK, and Yes on the way out, say that the
// text of the shown language, named by its name, is not there, in the
// user's language and titled with the form's name; nothing is written and
// the form stays with the typed text.
TEST_F(EditStringsRows, ARowDeletedBehindTheFormIsRefusedNamingItsLanguage) {
    for (const int lang : {2, 1}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        TypeOnRow1(QStringLiteral("Scris"));
        ASSERT_EQ(e->ShownLanguage(), 2);
        const Key k = KeyOf(1);
        const QString stored = Stored(k);
        ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM Strings WHERE Form=? AND Component=? AND Field=? AND LangID=2",
                                              {k[0], k[1], k[2]}));
        const QStringList before = AllTexts();
        const QByteArray logBefore = Log();
        const QString refusal = GetMessage(kMsgStringRowMissing).arg(k[0], k[1], k[2], QStringLiteral("Romana"));
        EXPECT_TRUE(refusal.contains(lang == 1 ? "does not exist" : "nu (mai) exista")) << qPrintable(refusal);
        for (const bool wayOut : {false, true}) {
            SCOPED_TRACE(wayOut ? "Yes on the way out" : "OK");
            dialogs.Clear();
            if (wayOut) {
                dialogs.AnswerYesNoCancel(Answer::Yes);
                e->close();
            } else {
                e->Button1->click();
            }
            const auto& said = dialogs.Log();
            ASSERT_EQ(said.size(), wayOut ? 2u : 1u);
            EXPECT_EQ(said.back().kind, "message");
            EXPECT_EQ(said.back().text, refusal);
            EXPECT_EQ(said.back().caption, e->windowTitle());
            EXPECT_TRUE(e->isVisible()) << "a refusal keeps its window";
            EXPECT_TRUE(e->TextTyped());
            EXPECT_EQ(AllTexts(), before);
            EXPECT_EQ(Log(), logBefore);
        }
        ASSERT_TRUE(state.ADOConnection2.Exec(
            "INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES (?, ?, 2, ?, ?)", {k[0], k[1], k[2], stored}));
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::No);
        e->close();
        ASSERT_FALSE(e->isVisible());
    }
}

// A language whose texts are longer makes the window wider: it grows to both
// sides, so that it stays centred on the screen as it opened, wholly on it.
TEST_F(EditStringsRows, AWiderLanguageKeepsTheWindowCentredOnTheScreen) {
    StartLangId = 1;
    // A language with the English texts and one row of a longer form name.
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Languages (ID, Language) VALUES (9, 'Deutsch')"));
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "INSERT INTO Strings (Form, Component, LangID, Field, Text) SELECT Form, Component, 9, Field, Text "
        "FROM Strings WHERE LangID = 1"));
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_AFormOfALongerName', 'Label1', 9, "
        "'Caption', 'Text')"));
    e = ShowForm(F_EditStrings);
    QCoreApplication::processEvents();
    ASSERT_EQ(e->ShownLanguage(), 1);
    const QRect avail = e->screen()->availableGeometry();
    const QRect before = e->geometry();
    EXPECT_LE(std::abs(before.center().x() - avail.center().x()), 2) << "opens centred";
    ChooseLanguage(9);
    QCoreApplication::processEvents();
    const QRect after = e->geometry();
    ASSERT_GT(after.width(), before.width()) << "the longer texts widen the window";
    EXPECT_LE(std::abs(after.center().x() - avail.center().x()), 2) << "centred again";
    EXPECT_EQ(after.center().y(), before.center().y());
    EXPECT_GE(after.left(), avail.left());
    EXPECT_LE(after.right(), avail.right());
    e->hide();
}
