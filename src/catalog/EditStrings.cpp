/*
 * Lists the interface texts of one language in a read-only grid and replaces the text of the
 * current row with the one typed in the box. Showing the form reads the languages and fills the
 * grid, and choosing another language refills it. A row is addressed by form, component and field
 * together with the shown language. Whether something is unsaved is decided by comparing the box
 * with cleanText_, which changes on showing the form and after a successful write. On closing, the
 * question and the carrying out of its answer are separate steps, and a Yes writes through the
 * same method as the OK button.
 */
#include "catalog/EditStrings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/FormMessages.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_EditStrings* F_EditStrings = nullptr;

TF_EditStrings::TF_EditStrings(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_EditStrings"));
    setWindowTitle(QStringLiteral("Edit Strings"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Select language:"));
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("Edit here:"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 4);
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Form"), QStringLiteral("Component"), QStringLiteral("Field"), QStringLiteral("Text")});
    // Cells cannot be edited in place; a text changes through the box and OK, which also checks
    // it.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The last column takes the rest of the grid, up to its right edge.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(ComboBox1, 1);
    auto* edit = new QHBoxLayout;
    edit->addWidget(Label2);
    edit->addWidget(Edit1, 1);
    edit->addWidget(Button1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(edit);
    v->addWidget(DBGrid1, 1);
    v->addWidget(MyButton1, 0, Qt::AlignRight);
    resize(506, 403);
    // activated comes from the user's choice, not from clear or setCurrentIndex, so filling the
    // list in FormShow does not start ComboBox1Change. It also comes when the same entry is chosen
    // again, which ComboBox1Change sorts out.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(MyButton1, &QPushButton::clicked, this, &TF_EditStrings::reject);
    SetFormKeys(this, nullptr, MyButton1);
}

void TF_EditStrings::setVisible(bool visible) {
    // Only a change from hidden to shown fills the form. Running FormShow on a visible form would
    // take a typed text for a clean one and it could then be lost without a question.
    if (visible && !isVisible()) FormShow();
    QDialog::setVisible(visible);
}

void TF_EditStrings::FormShow() {
    // Every way out asked about a typed text: what the box holds is written
    // or was there before.
    cleanText_ = Edit1->text();
    FormMessageSink messages(this);
    Languages = ReadLanguageList(App().ADOConnection2, messages);
    ComboBox1->clear();
    for (int i = 0; i < Languages.size(); ++i) {
        ComboBox1->addItem(Languages[i].name);
        // If no entry has StartLangId, the first one stays current, as a combo box selects the
        // first item added to it. An empty list leaves no selection.
        if (Languages[i].id == StartLangId) ComboBox1->setCurrentIndex(i);
    }
    FillGrid();
}

// The combo box and Languages are filled in the same order, so one index serves both. -1 stands
// for no language; FillGrid then shows no rows and CurrentKey returns no key.
int32_t TF_EditStrings::ShownLanguage() const {
    const int i = ComboBox1->currentIndex();
    return i >= 0 && i < Languages.size() ? Languages[i].id : -1;
}

void TF_EditStrings::FillGrid() {
    DBGrid1->setRowCount(0);
    const int32_t lang = ShownLanguage();
    // Remembered so that choosing the shown language again neither reads the rows anew nor moves
    // the current row.
    gridLang_ = lang;
    if (lang >= 0) {
        // The column order is relied on elsewhere: KeyOfRow takes columns 0 to 2 as the key and
        // Button1Click writes column 3.
        QSqlQuery q = App().ADOConnection2.Query(
            QStringLiteral("SELECT Form, Component, Field, [Text] FROM Strings WHERE LangID = ? ORDER BY Form"),
            {lang});
        while (q.next()) {
            const int r = DBGrid1->rowCount();
            DBGrid1->insertRow(r);
            // Each cell gets an item, even for an empty value, because KeyOfRow and Button1Click
            // use the items without a null test.
            for (int c = 0; c < 4; ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(q.value(c).toString()));
        }
        // Texts that cannot be read whole show none rather than some as if all.
        if (App().ADOConnection2.ReadFailed(q)) {
            DBGrid1->setRowCount(0);
            FormMessageSink messages(this);
            TellTableNotRead(messages, QStringLiteral("Strings"), App().ADOConnection2.LastError());
        }
    }
    // Gives OK a target straight away; after a change of language the row chosen before is
    // therefore not kept.
    if (DBGrid1->rowCount() > 0) DBGrid1->selectRow(0);
    KeepColumnsWhole(DBGrid1);
}

// Returns three parts or an empty list, so callers test for size 3 to learn whether there is a
// row.
QStringList TF_EditStrings::KeyOfRow(int row) const {
    if (row < 0 || row >= DBGrid1->rowCount()) return {};
    return {DBGrid1->item(row, 0)->text(), DBGrid1->item(row, 1)->text(), DBGrid1->item(row, 2)->text()};
}

QStringList TF_EditStrings::CurrentKey() const {
    return ShownLanguage() < 0 ? QStringList() : KeyOfRow(DBGrid1->currentRow());
}

bool TF_EditStrings::TextTyped() const {
    const QString text = Edit1->text();
    // Blanks alone do not count, but otherwise the comparison is exact. With a clean text "Close",
    // "Closed" or "Close " is typed text, and going back to "Close" is not.
    return !text.trimmed().isEmpty() && text != cleanText_;
}

// Another language shows its rows; the box keeps what it holds. Made wider
// for the language's longer texts, the window grows evenly to both sides, so
// that it stays centred where it stood, wholly on the screen.
void TF_EditStrings::ComboBox1Change() {
    if (ShownLanguage() == gridLang_) return;
    const QRect before = geometry();
    FillGrid();
    if (!isVisible() || size() == before.size()) return;
    QRect now(QPoint(), size());
    // A window 506 wide at x = 100 has its centre at 352; grown to 606 it is moved to x = 50.
    now.moveCenter(before.center());
    if (const QScreen* s = screen()) {
        // geometry() leaves out the window frame, so the frame's margins are taken off the screen
        // area to keep the borders on the screen too.
        const QMargins frame = FrameMargins({this, static_cast<const QWidget*>(ShownMainWindow())});
        const QRect avail = s->availableGeometry().marginsRemoved(frame);
        // The right edge is corrected before the left, so a window wider than the area keeps its
        // left edge in view.
        if (now.right() > avail.right()) now.moveRight(avail.right());
        if (now.left() < avail.left()) now.moveLeft(avail.left());
    }
    // move() counts from the outer frame while the target is for the inner area, so only the
    // difference is applied: frame at 92, inner area at 100 and target 50 give 42.
    move(pos() + now.topLeft() - geometry().topLeft());
}

namespace {
// The form's own messages, in English where the settings database has none.
QString EditStringsText(int id) {
    return GetMessageOr(
        id, {{kMsgNoTextToWrite, "Nothing is written: the box is empty. Type the whole new text of the chosen string, "
                                 "then press OK."},
             {kMsgNoStringToWriteInto, "Nothing is written: no string of %1 is chosen to write the text into."},
             {kMsgWriteTypedStringInto, "The text typed is not written. Write it into %1 in %2?"},
             {kMsgDropTypedString,
              "The text typed is not written: no string of %1 is chosen to write it into. Drop the text?"}});
}
}  // namespace

bool TF_EditStrings::TextMayBeWritten() {
    // The checks run from the cheapest to the database query and stop at the first failure, so the
    // user gets one reason at a time.
    if (CurrentKey().size() != 3) {
        Dialogs().Message(EditStringsText(kMsgNoStringToWriteInto).arg(ComboBox1->currentText()), windowTitle(),
                          MsgIcon::Warning);
        return false;
    }
    // A label left with no text would vanish from its form.
    if (Edit1->text().trimmed().isEmpty()) {
        Dialogs().Message(EditStringsText(kMsgNoTextToWrite), windowTitle(), MsgIcon::Warning);
        Edit1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A row deleted behind the form.
    FormMessageSink messages(this);
    if (!TextRowExists(App().ADOConnection2, TextTable::Strings, CurrentKey(), ShownLanguage(), messages)) {
        Edit1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool TF_EditStrings::Button1Click() {
    if (!TextMayBeWritten()) return false;
    const QStringList key = CurrentKey();
    const QString text = Edit1->text();
    FormMessageSink messages(this);
    if (!UpdateStringText(App().ADOConnection2, key[0], key[1], key[2], ShownLanguage(), text, messages))
        return false;
    // Set only after a successful write; after a refused one the text still counts as typed and is
    // asked about on closing.
    cleanText_ = text;
    // The one cell is updated instead of refilling the grid, which would jump back to the first
    // row.
    DBGrid1->item(DBGrid1->currentRow(), 3)->setText(text);
    return true;
}

Answer TF_EditStrings::AskAboutTypedText() {
    if (!TextTyped()) return Answer::No;
    const QStringList key = CurrentKey();
    // Here the user is asked whether to drop the text, so agreeing becomes Answer::No, the answer
    // on which ActOnTypedText drops it, and declining becomes Cancel.
    if (key.size() != 3)
        return Dialogs().AskYesNo(EditStringsText(kMsgDropTypedString).arg(ComboBox1->currentText()), windowTitle(),
                                  MsgIcon::Question, Answer::No)
                   ? Answer::No
                   : Answer::Cancel;
    return Dialogs().AskYesNoCancel(
        EditStringsText(kMsgWriteTypedStringInto).arg(key.join(QStringLiteral(" / ")), ComboBox1->currentText()),
        windowTitle(), MsgIcon::Question);
}

bool TF_EditStrings::ActOnTypedText(Answer answer) {
    switch (answer) {
        // If the text has been written in the meantime there is nothing left to do, and that
        // counts as success.
        case Answer::Yes: return !TextTyped() || Button1Click();
        case Answer::No:
            // Putting the clean text back is what drops the typed one: TextTyped is false from
            // then on.
            Edit1->setText(cleanText_);
            return true;
        case Answer::Cancel: break;
    }
    return false;
}

CloseAnswer TF_EditStrings::AskAboutUnsavedInput() {
    // Asked only; the answer (write, or drop) is carried out by the caller.
    if (!isVisible()) return true;
    const Answer answer = AskAboutTypedText();
    if (answer == Answer::Cancel) return false;
    // Without typed text no question was asked, so the form may close with nothing to carry out
    // later.
    if (!TextTyped()) return true;
    // Yes is checked as it is given: at the program's end a refused text
    // stops the end before any form's answer is carried out.
    if (answer == Answer::Yes && !TextMayBeWritten()) return false;
    // The answer is carried out later and may still fail: a write refused at that point returns
    // false.
    return CloseAnswer::After([this, answer] { return ActOnTypedText(answer); });
}

void TF_EditStrings::reject() {
    // QDialog sends Escape and the closing of its window through reject, so this one test serves
    // them and the Close button.
    if (!TakeCloseAnswer()) return;
    QDialog::reject();
}

}  // namespace kesto
