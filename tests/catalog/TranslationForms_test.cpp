#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "catalog/EditStrings.h"
#include "catalog/ModifyPrice.h"
#include "catalog/TranslateStrings.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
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
