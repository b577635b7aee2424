// A settings database made before the newer messages (the designer's and the
// project header's word about a missing series, Operations' question, Edit
// Ascii's texts, Modify Price's refusal, the Sets editor's empty number,
// Stocks' end questions, a text row deleted behind a translation form): each
// place that shows one says it in English, never as an unknown message.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "catalog/DataSets.h"
#include "catalog/EditStrings.h"
#include "catalog/ModifyPrice.h"
#include "catalog/Operations.h"
#include "catalog/TranslateMessages.h"
#include "catalog/TranslateStrings.h"
#include "projects/Projectheader.h"
#include "stock/Stocks.h"
#include "stock/Stocks_op.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

// The messages the settings database lacks.
const QList<int> kMissing{kMsgPositionHasNoSeries, kMsgProjectHasNoSeries,      kMsgSaveOperationName,
                          kMsgNoTextToWrite,       kMsgNoStringToWriteInto,     kMsgWriteTypedStringInto,
                          kMsgDropTypedString,     kMsgPriceChangeChangesNothing, kMsgRowKeyNeedsValue,
                          kMsgStockMovesNotWrittenTakenOut, kMsgStockMovesNotWrittenBoth, kMsgStringRowMissing,
                          kMsgMessageRowMissing};

// Fixture whose database lacks the texts in kMissing, so an English sentence seen in a dialog has
// to come from the program itself. The helpers bring a form to the point just before or just after
// its message; what was said is read from the dialogs log, which is cleared after the preparation
// so that only the tested action counts.
class EnglishFallbacks : public test::DesignerOnDemo {
protected:
    void SetUp() override {
        test::DesignerOnDemo::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // deletions would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        state.AdministratorMode = true;
        // The condition names no LangID, so the message goes in all languages and no other
        // language's row can stand in for it.
        for (const int id : kMissing)
            ASSERT_TRUE(state.ADOConnection2.Exec(QStringLiteral("DELETE FROM Messages WHERE ID = ?"), {id}));
        // Loading again after the deletion brings the messages in memory in line with the table;
        // the texts loaded before would otherwise still be found.
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, notes));
        // Proves the premise: a plain lookup now gives the unknown-message text. If a text were
        // still found, the cases could pass on the table's wording without reaching the English
        // one.
        for (const int id : kMissing)
            ASSERT_EQ(GetMessage(id), QStringLiteral("Unknown message (id=%1) !").arg(id)) << "message " << id;
    }
    void TearDown() override {
        // One at a time: a dialog may live inside the form that showed it.
        delete F_Stocks_op;
        // Read after F_Stocks_op is gone: in the other order, a dialog living inside this form
        // would be destroyed with it and then deleted a second time.
        delete F_Stocks;
        // The list copies the pointers before the first delete, so this suits only forms that do
        // not own one another; the two stock forms are therefore handled above. Deleting a null
        // pointer does nothing, so a form that was never shown is no problem.
        for (QWidget* w : {static_cast<QWidget*>(F_ProjectHeader), static_cast<QWidget*>(F_Operations),
                           static_cast<QWidget*>(F_EditStrings), static_cast<QWidget*>(F_TranslateStrings),
                           static_cast<QWidget*>(F_TranslateMessages), static_cast<QWidget*>(F_ModifyPrice),
                           static_cast<QWidget*>(F_DataSets)})
            delete w;
        test::DesignerOnDemo::TearDown();
    }

    // What was told and asked since the last Clear: "kind: text" each.
    QStringList Said() const {
        // Keeps the order of the log, so a second dialog or one of another kind shows up as a
        // difference in the comparison, not just a wrong text.
        QStringList out;
        for (const auto& a : dialogs.Log()) out << a.kind + QStringLiteral(": ") + a.text;
        return out;
    }

    // The header shown on the open project, its series emptied, the picker
    // of `box` asked for.
    void PickInHeaderWithoutSeries(QLineEdit* TF_ProjectHeader::*box) {
        // The member pointer lets one helper serve both pickers: &TF_ProjectHeader::Edit5 or
        // &TF_ProjectHeader::Edit26 is resolved on the header shown here.
        TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
        h->SeriesCode.clear();
        h->Edit5->setText(QStringLiteral("G.GL4-16-4"));
        dialogs.Clear();
        // Button6Click takes no argument and learns from PickTarget which box asked, so the target
        // has to be set first.
        h->PickTarget = h->*box;
        h->Button6Click();
    }

    // Edit Ascii shown afresh on its first language, `typed` typed on row 1.
    TF_EditStrings* EditAsciiTyped(const QString& typed) {
        // Deleted first so that text, row and language left by an earlier case do not carry over
        // into this one.
        delete F_EditStrings;
        TF_EditStrings* e = ShowForm(F_EditStrings);
        // Qt gives keyboard focus only inside the active window, so the window is activated before
        // the box asks for focus.
        QApplication::setActiveWindow(e);
        // Rows count from 0, so this is the second text. It is chosen before the typing, so that
        // the typed text belongs to this row.
        e->DBGrid1->setCurrentCell(1, 1);
        e->Edit1->setFocus();
        // With all of the old text selected, the first key replaces it; otherwise the typed text
        // would be mixed into it.
        e->Edit1->selectAll();
        // Real key events make the box send textEdited, which setText does not.
        QTest::keyClicks(e->Edit1, typed);
        return e;
    }
    // Edit Ascii on a language of no texts ("Deutsch"), `typed` in its box.
    TF_EditStrings* EditAsciiWithoutRows(const QString& typed) {
        // Two cases use this helper on the same database, so the second insert meets an existing
        // ID 9; OR IGNORE makes that succeed without a change.
        EXPECT_TRUE(state.ADOConnection2.Exec("INSERT OR IGNORE INTO Languages (ID, Language) VALUES (9, 'Deutsch')"));
        // The form is made anew after the insert, so that its list of languages can include the
        // new one.
        delete F_EditStrings;
        TF_EditStrings* e = ShowForm(F_EditStrings);
        for (int i = 0; i < e->Languages.size(); ++i)
            if (e->Languages[i].id == 9) {
                // Relies on the combo box holding the languages in the same order as Languages, so
                // that one index serves both.
                e->ComboBox1->setCurrentIndex(i);
                // setCurrentIndex does not send activated, which Qt keeps for a choice by the
                // user, so it is sent by hand to make the form switch language.
                emit e->ComboBox1->activated(i);
            }
        // Guards the premise: with a row in the grid there would be a string to write into, and
        // another message would be due.
        EXPECT_EQ(e->DBGrid1->rowCount(), 0);
        e->Edit1->setText(typed);
        return e;
    }

    // Stocks with `moves` made (item, pieces, length, taken out), then the
    // program's end answered No.
    struct Move {
        // The values are the texts put in the boxes, not numbers; an empty string leaves the box
        // empty, as for an item given by pieces without a length.
        const char* item;
        const char* pieces;
        const char* length;
        bool out;
    };
    // Makes the moves through the form's own button, so that the end question has unwritten
    // movements to ask about.
    void StocksEndAfter(const std::vector<Move>& moves) {
        delete F_Stocks;
        TF_Stocks* f = ShowForm(F_Stocks);
        for (const Move& m : moves) {
            f->Edit1->setText(QLatin1String(m.item));
            f->Edit2->setText(QLatin1String(m.pieces));
            f->Edit3->setText(QLatin1String(m.length));
            f->Edit5->clear();
            // The assertion leaves only this helper, not the test: the calling case still returns
            // its text, and the comparison then fails as well.
            ASSERT_TRUE(f->MyButton1Click(m.out)) << m.item << qPrintable(dialogs.Messages().join('|'));
        }
        dialogs.Clear();
        // The answer is set before the close, because the question comes up during
        // CloseFormsAsking. The result true means that No does not hold up the program's end.
        dialogs.AnswerYesNoCancel(Answer::No);
        EXPECT_TRUE(CloseFormsAsking({f}));
    }

    // The Sets editor's first record posted with `column` emptied; the
    // refusal expected, named by the field's caption.
    QStringList SetsEditorPostedEmpty(const QString& column) {
        // The form is not deleted between the two Sets cases, so each call starts again from the
        // first record and must leave no edit behind.
        TF_DataSets* f = ShowForm(F_DataSets);
        EXPECT_TRUE(f->Data().First());
        QLineEdit* box = f->EditFor(column);
        box->selectAll();
        box->del();  // as typed: textEdited
        dialogs.Clear();
        f->NavButton(Button::Post)->click();
        // The caption is asked from the data set, so the expected text follows the caption in use
        // and not the column name.
        const QString caption = f->Data().FieldCaptionOf(column);
        // The refused record is still being edited; Cancel drops the change so that the next call
        // can move to the first record freely.
        f->PressButton(Button::Cancel);
        // An empty caption would let a refusal that names no field match the expected text.
        EXPECT_FALSE(caption.isEmpty());
        return {QStringLiteral("message: The field %1 needs a value; the record is not saved.").arg(caption)};
    }

    // A translation form on its first row with a text typed, the row
    // deleted behind it, then OK: the key of the row written to.
    QStringList TranslationRowDeletedThenOk(TF_TranslationEditor* f, const QString& table, const QString& keyWhere) {
        // Shared by both translation forms: they differ in table and key, while the steps and the
        // grid's layout, key columns first, are the same.
        QApplication::setActiveWindow(f);
        EXPECT_GT(f->DBGrid1->rowCount(), 0);
        f->DBGrid1CellClick(0);
        f->Edit1->setText(QStringLiteral("typed"));
        QStringList key;
        // The last two grid columns are not part of the key. For Strings, five columns give the
        // three values Form, Component and Field; for Messages, three columns give the ID alone.
        for (int c = 0; c < f->DBGrid1->columnCount() - 2; ++c) key << f->DBGrid1->item(0, c)->text();
        QVariantList params;
        for (const QString& k : key) params << k;
        // The language is not in the key taken from the grid and goes last, because LangID is the
        // last placeholder in both conditions.
        params << f->TargetLanguage();
        // Table and condition are put into the text because SQL placeholders can hold only values;
        // the key itself is bound. The form is bypassed, so it goes on showing the row.
        EXPECT_TRUE(state.ADOConnection2.Exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, keyWhere), params));
        dialogs.Clear();
        // OK has to report failure as well as say the message.
        EXPECT_FALSE(f->MyButton4Click());
        return key;
    }
    // Gives the name that the expected message carries; the id must have a row in Languages.
    QString LanguageName(int32_t id) {
        return state.ADOConnection2.Scalar("SELECT Language FROM Languages WHERE ID = ?", {id})->toString();
    }
};

}  // namespace

// One test runs the cases in order on one database, so deleted rows and open forms carry over to
// later cases. The helpers therefore take their keys from the grid at that moment instead of fixed
// ones.
TEST_F(EnglishFallbacks, EachPlaceSaysItsMessageInEnglish) {
    Open("F1");
    // The expected text is returned by the run itself because it can hold names and keys known
    // only once the form is shown.
    struct Case {
        const char* where;
        // Brings the message; returns the exact English texts expected.
        std::function<QStringList()> run;
    };
    const Case cases[] = {
        {"the designer's opening type without a series",
         [this] {
             // The series is emptied in the position being edited, before a type is entered, so
             // that the entry meets a position without one.
             F_WD->EditedPosition().POS_SERIES.clear();
             dialogs.Clear();
             F_WD->f->setText(QStringLiteral("1"));
             F_WD->BitBtn1Click(1);
             return QStringList{"message: The position has no series: choose one under Series in the designer's "
                                "General."};
         }},
        {"the header's glass picker without a series",
         [this] {
             PickInHeaderWithoutSeries(&TF_ProjectHeader::Edit5);
             return QStringList{"message: The project has no series: choose one under Series in this header."};
         }},
        {"the header's bead picker without a series",
         [this] {
             PickInHeaderWithoutSeries(&TF_ProjectHeader::Edit26);
             return QStringList{"message: The project has no series: choose one under Series in this header."};
         }},
        {"Operations closed with a name typed",
         [this] {
             TF_Operations* ops = ShowForm(F_Operations);
             const TableDataset& d = ops->Editor().Data();
             // Read before the box is changed, since the question quotes both the stored name and
             // the typed one. With name Drill and id 3 it reads: Save the name "Drill typed" typed
             // for operation 3 "Drill"?
             const QString id = d.Text(QStringLiteral("IdOp")), name = d.Text(QStringLiteral("Operatie"));
             ops->Edit1->setText(name + QStringLiteral(" typed"));
             dialogs.Clear();
             // Set before close(), which asks at once and needs the answer ready.
             dialogs.AnswerYesNoCancel(Answer::No);
             ops->close();
             return QStringList{QStringLiteral("yesnocancel: Save the name \"%1 typed\" typed for operation %2 \"%1\"?")
                                    .arg(name, id)};
         }},
        {"Edit Ascii's OK with an empty box",
         [this] {
             // Typing first and then clearing tests a box that was changed and ended up empty, not
             // one left untouched.
             TF_EditStrings* e = EditAsciiTyped(QStringLiteral("x"));
             e->Edit1->clear();
             dialogs.Clear();
             e->Button1->click();
             return QStringList{"message: Nothing is written: the box is empty. Type the whole new text of the "
                                "chosen string, then press OK."};
         }},
        {"Edit Ascii's OK in a language of no texts",
         [this] {
             TF_EditStrings* e = EditAsciiWithoutRows(QStringLiteral("Adresse"));
             dialogs.Clear();
             e->Button1->click();
             return QStringList{"message: Nothing is written: no string of Deutsch is chosen to write the text into."};
         }},
        {"Edit Ascii closed with a text typed in a language of no texts",
         [this] {
             TF_EditStrings* e = EditAsciiWithoutRows(QStringLiteral("Adresse"));
             dialogs.Clear();
             // This question offers only yes and no, and yes means dropping the text, so the form
             // may close without a row to write to.
             dialogs.AnswerYes(true);
             e->MyButton1->click();
             return QStringList{"yesno: The text typed is not written: no string of Deutsch is chosen to write it "
                                "into. Drop the text?"};
         }},
        {"Edit Ascii closed with a text typed",
         [this] {
             TF_EditStrings* e = EditAsciiTyped(QStringLiteral("Typed"));
             // Row 1 is the row EditAsciiTyped chose, and its first three columns are the key the
             // question quotes. It is taken while the form is still open.
             const QString key = QStringList{e->DBGrid1->item(1, 0)->text(), e->DBGrid1->item(1, 1)->text(),
                                             e->DBGrid1->item(1, 2)->text()}
                                     .join(QStringLiteral(" / "));
             const QString language = e->ComboBox1->currentText();
             dialogs.Clear();
             dialogs.AnswerYesNoCancel(Answer::No);
             e->close();
             return QStringList{
                 QStringLiteral("yesnocancel: The text typed is not written. Write it into %1 in %2?").arg(key, language)};
         }},
        {"Modify Price with every box 0",
         [this] {
             // No box is filled in: the form as first shown already stands for the case where
             // nothing would change.
             TF_ModifyPrice* m = ShowForm(F_ModifyPrice);
             dialogs.Clear();
             m->MyButton1->click();
             return QStringList{"message: Every percentage is 0 and no rounding is chosen: no price would change. "
                                "Nothing is changed."};
         }},
        {"the Sets editor with an empty number of casement parts",
         [this] { return SetsEditorPostedEmpty(QStringLiteral("SETS_NUMCA")); }},
        {"the Sets editor with an empty set number",
         [this] { return SetsEditorPostedEmpty(QStringLiteral("SETS_NR")); }},
        {"Stocks at the program's end after take-outs",
         [this] {
             // Both moves are take-outs, so the question speaks only of putting stock back; one
             // addition would call for the longer wording of the next case.
             StocksEndAfter({{"G-EPDM-4", "", "1200", true}, {"C50-01", "40", "", true}});
             return QStringList{"yesnocancel: The stock movements made here are not written in a document yet. Yes "
                                "writes their document, No puts what was taken out back into the stock."};
         }},
        {"Stocks at the program's end after an addition and a take-out",
         [this] {
             // One move of each direction is enough for the wording that explains both halves of
             // No: taking out what was added and putting back what was taken.
             StocksEndAfter({{"K50-401", "2", "2000", false}, {"C50-01", "5", "", true}});
             return QStringList{"yesnocancel: The stock movements made here are not written in a document yet. Yes "
                                "writes their document, No takes what was added back out of the stock and puts what "
                                "was taken out back in."};
         }},
        {"Edit Ascii's OK on a row deleted behind it",
         [this] {
             TF_EditStrings* e = EditAsciiTyped(QStringLiteral("Typed"));
             const QStringList k{e->DBGrid1->item(1, 0)->text(), e->DBGrid1->item(1, 1)->text(),
                                 e->DBGrid1->item(1, 2)->text()};
             // The row is deleted by the key shown and the form's current language, directly in
             // the table, so the form still believes it exists when OK is pressed.
             EXPECT_TRUE(state.ADOConnection2.Exec(
                 "DELETE FROM Strings WHERE Form=? AND Component=? AND Field=? AND LangID=?",
                 {k[0], k[1], k[2], e->ShownLanguage()}));
             const QString language = LanguageName(e->ShownLanguage());
             dialogs.Clear();
             e->Button1->click();
             return QStringList{QStringLiteral("message: The text %1 / %2 / %3 of the language %4 does not exist (any "
                                               "more); nothing is written.")
                                    .arg(k[0], k[1], k[2], language)};
         }},
        {"Translate Ascii's OK on a row deleted behind it",
         [this] {
             TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
             // The three key values come back in grid order, which is also the order in which the
             // message names them.
             const QStringList k = TranslationRowDeletedThenOk(
                 f, QStringLiteral("Strings"), QStringLiteral("Form = ? AND Component = ? AND Field = ? AND LangID = ?"));
             return QStringList{QStringLiteral("message: The text %1 / %2 / %3 of the language %4 does not exist (any "
                                               "more); nothing is written.")
                                    .arg(k.value(0), k.value(1), k.value(2), LanguageName(f->TargetLanguage()))};
         }},
        {"Translate Messages' OK on a row deleted behind it",
         [this] {
             TF_TranslateMessages* f = ShowForm(F_TranslateMessages);
             // Here the key is the ID alone, so the message uses one value and the language's
             // name.
             const QStringList k =
                 TranslationRowDeletedThenOk(f, QStringLiteral("Messages"), QStringLiteral("ID = ? AND LangID = ?"));
             return QStringList{QStringLiteral("message: The message %1 of the language %2 does not exist (any more); "
                                               "nothing is written.")
                                    .arg(k.value(0), LanguageName(f->TargetLanguage()))};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Run in a statement of its own: the log is filled by this call, and the order in which a
        // comparison's arguments are evaluated is not fixed.
        const QStringList expected = c.run();
        // Compares the whole log, so an extra dialog fails the case too. A failure does not stop
        // the loop, and the trace names the case it belongs to.
        EXPECT_EQ(Said().join('\n').toStdString(), expected.join('\n').toStdString());
    }
}
