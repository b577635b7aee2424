#include "catalog/EditStrings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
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
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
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
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(MyButton1, &QPushButton::clicked, this, &TF_EditStrings::reject);
    // A text typed belongs to the row current when the typing began.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text == cleanText_) {
            typedFor_.clear();
        } else if (typedFor_.isEmpty()) {
            typedFor_ = KeyOfRow(DBGrid1->currentRow());
            typedLang_ = ShownLanguage();
        }
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (quiet_ || row < 0 || row == previous || !TextTyped() || KeyOfRow(row) == typedFor_) return;
        // Asked once the click or the key that moved the grid is done.
        const bool waiting = movedTo_ >= 0;
        movedTo_ = row;
        if (!waiting) QTimer::singleShot(0, this, [this] { MoveWithTypedText(); });
    });
    SetFormKeys(this, nullptr, MyButton1);
}

void TF_EditStrings::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // Every way out asked about a typed text: what the box holds is written
    // or was there before.
    cleanText_ = Edit1->text();
    typedFor_.clear();
    movedTo_ = -1;
    Languages = ReadLanguageList(App().ADOConnection2);
    ComboBox1->clear();
    for (int i = 0; i < Languages.size(); ++i) {
        ComboBox1->addItem(Languages[i].name);
        if (Languages[i].id == StartLangId) ComboBox1->setCurrentIndex(i);
    }
    shownLangIndex_ = ComboBox1->currentIndex();
    FillGrid();
}

int32_t TF_EditStrings::ShownLanguage() const {
    const int i = ComboBox1->currentIndex();
    return i >= 0 && i < Languages.size() ? Languages[i].id : -1;
}

void TF_EditStrings::FillGrid() {
    QScopedValueRollback<bool> quiet(quiet_, true);
    DBGrid1->setRowCount(0);
    const int32_t lang = ShownLanguage();
    if (lang < 0) return;
    QSqlQuery q = App().ADOConnection2.Query(
        QStringLiteral("SELECT Form, Component, Field, [Text] FROM Strings WHERE LangID = ? ORDER BY Form"), {lang});
    while (q.next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int c = 0; c < 4; ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(q.value(c).toString()));
    }
    if (DBGrid1->rowCount() > 0) DBGrid1->selectRow(0);
    KeepColumnsWhole(DBGrid1);
}

QStringList TF_EditStrings::KeyOfRow(int row) const {
    if (row < 0 || row >= DBGrid1->rowCount()) return {};
    return {DBGrid1->item(row, 0)->text(), DBGrid1->item(row, 1)->text(), DBGrid1->item(row, 2)->text()};
}

int TF_EditStrings::RowOfKey(const QStringList& key) const {
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        if (KeyOfRow(r) == key) return r;
    return -1;
}

void TF_EditStrings::ShowRow(int row) {
    if (row < 0) return;
    QScopedValueRollback<bool> quiet(quiet_, true);
    DBGrid1->setCurrentCell(row, std::max(0, DBGrid1->currentColumn()));
}

void TF_EditStrings::MoveWithTypedText() {
    const int row = movedTo_;
    movedTo_ = -1;
    if (row < 0 || row >= DBGrid1->rowCount()) return;
    const QStringList to = KeyOfRow(row);
    if (typedLang_ == ShownLanguage()) ShowRow(RowOfKey(typedFor_));
    if (!MayLeaveTypedText()) return;
    ShowRow(RowOfKey(to));
}

bool TF_EditStrings::MayLeaveTypedText() {
    if (!TextTyped()) return true;
    switch (Dialogs().AskYesNoCancel(GetMessage(kMsgWriteTypedString).arg(typedFor_.join(QStringLiteral(" / "))),
                                     windowTitle(), MsgIcon::Question)) {
        case Answer::Yes: return Button1Click();
        case Answer::No:
            Edit1->setText(cleanText_);
            typedFor_.clear();
            return true;
        case Answer::Cancel: break;
    }
    return false;
}

void TF_EditStrings::ComboBox1Change() {
    const int chosen = ComboBox1->currentIndex();
    if (chosen == shownLangIndex_) return;
    if (TextTyped()) {
        // Asked with the language the text was typed in still shown.
        ComboBox1->setCurrentIndex(shownLangIndex_);
        if (!MayLeaveTypedText()) return;
        ComboBox1->setCurrentIndex(chosen);
    }
    shownLangIndex_ = chosen;
    FillGrid();
}

bool TF_EditStrings::Button1Click() {
    // A typed text goes to its own row; a text written already, to the
    // current row once more.
    const QStringList key = TextTyped() ? typedFor_ : KeyOfRow(DBGrid1->currentRow());
    const int32_t lang = TextTyped() ? typedLang_ : ShownLanguage();
    if (key.size() != 3 || lang < 0) return false;  // no row to write into
    if (!UpdateStringText(App().ADOConnection2, key[0], key[1], key[2], lang, Edit1->text(), DialogsSink()))
        return false;
    cleanText_ = Edit1->text();
    typedFor_.clear();
    if (lang == ShownLanguage())
        if (const int r = RowOfKey(key); r >= 0) DBGrid1->item(r, 3)->setText(Edit1->text());
    return true;
}

CloseAnswer TF_EditStrings::AskAboutUnsavedInput() {
    // As MayLeaveTypedText asks, its answer carried out by the caller: Yes
    // writes the text, No puts back what was written, Cancel stays.
    if (!isVisible() || !TextTyped()) return true;
    switch (Dialogs().AskYesNoCancel(GetMessage(kMsgWriteTypedString).arg(typedFor_.join(QStringLiteral(" / "))),
                                     windowTitle(), MsgIcon::Question)) {
        case Answer::Yes: return CloseAnswer::After([this] { return Button1Click(); });
        case Answer::No:
            return CloseAnswer::After([this] {
                Edit1->setText(cleanText_);
                typedFor_.clear();
                return true;
            });
        case Answer::Cancel: break;
    }
    return false;
}

void TF_EditStrings::reject() {
    if (!TakeCloseAnswer()) return;
    QDialog::reject();
}

}  // namespace kesto
