#include "catalog/TranslationEditor.h"

#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "catalog/engine/Spreadsheet.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/FormMessages.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "reports/output/engine/Csvdoc.h"
#include "reports/output/ExportFile.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {


TF_TranslationEditor::TF_TranslationEditor(TextTable table, QWidget* parent) : QDialog(parent), table_(table) {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const bool strings = table == TextTable::Strings;
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("From"));
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("to"));
    ComboBox2 = Named<QComboBox>(this, "ComboBox2");
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("New"));
    MyButton3 = Named<QPushButton>(this, "MyButton3", QStringLiteral("Delete"));
    Label3 = Named<QLabel>(this, "Label3", QStringLiteral("Edit here:"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Edit1->setReadOnly(true);
    MyButton4 = Named<QPushButton>(this, "MyButton4", QStringLiteral("OK"));
    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, strings ? 5 : 3);
    if (strings) {
        DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Form"), QStringLiteral("Component"),
                                            QStringLiteral("Field"), QStringLiteral("Text"),
                                            QStringLiteral("Text2")});
        const int w[] = {100, 100, 100, 150, 150};
        for (int i = 0; i < 5; ++i) DBGrid1->setColumnWidth(i, w[i]);
    } else {
        DBGrid1->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Text"), QStringLiteral("Text2")});
        DBGrid1->setColumnWidth(1, 296);
        DBGrid1->setColumnWidth(2, 309);
    }
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The last column takes the rest of the grid, up to its right edge.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    BitBtn1 = Named<QPushButton>(this, "BitBtn1", QStringLiteral("Import"));
    BitBtn2 = Named<QPushButton>(this, "BitBtn2", QStringLiteral("Export"));
    c1 = Named<QProgressBar>(this, "c1");
    c1->hide();
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(ComboBox1, 1);
    top->addSpacing(12);
    top->addWidget(Label2);
    top->addWidget(ComboBox2, 1);
    top->addWidget(MyButton2);
    top->addWidget(MyButton3);
    auto* edit = new QHBoxLayout;
    edit->addWidget(Label3);
    edit->addWidget(Edit1, 1);
    edit->addWidget(MyButton4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    bottom->addWidget(c1, 1);
    bottom->addStretch();
    bottom->addWidget(MyButton1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(edit);
    v->addWidget(DBGrid1, 1);
    v->addLayout(bottom);
    resize(659, strings ? 403 : 408);

    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ListChange(); });
    connect(ComboBox2, qOverload<int>(&QComboBox::activated), this, [this] { ListChange(); });
    // A row is chosen by a click or by the keys that move the grid's row.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (quiet_ || row < 0 || row == previous) return;
        if (!TextTyped()) {
            DBGrid1CellClick(row);
            return;
        }
        // Asked once the click or the key that moved the grid is done.
        const bool waiting = movedTo_ >= 0;
        movedTo_ = row;
        if (!waiting) QTimer::singleShot(0, this, [this] { MoveWithTypedText(); });
    });
    // A click on the row the grid is on already (chosen again after an
    // operation left no row chosen); a typed text is kept.
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int r) {
        if (!TextTyped()) DBGrid1CellClick(r);
    });
    connect(MyButton4, &QPushButton::clicked, this, [this] { MyButton4Click(); });
    connect(MyButton2, &QPushButton::clicked, this, [this] { MyButton2Click(); });
    connect(MyButton3, &QPushButton::clicked, this, [this] { MyButton3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(MyButton1, &QPushButton::clicked, this, &TF_TranslationEditor::reject);
    SetFormKeys(this, nullptr, MyButton1);
    DBGrid1->installEventFilter(this);
}

bool TF_TranslationEditor::eventFilter(QObject* watched, QEvent* e) {
    // The grid entered by the keyboard shows where its focus is: on the
    // chosen row when the grid shows it; else the first row is chosen, or
    // only marked while a text typed for the chosen row waits.
    if (watched == DBGrid1 && e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason && DBGrid1->rowCount() > 0 &&
        !DBGrid1->currentIndex().isValid()) {
        if (ChosenRow() >= 0 || TextTyped())
            ShowRow(std::max(0, ChosenRow()));
        else
            DBGrid1CellClick(0);
    }
    return QDialog::eventFilter(watched, e);
}

void TF_TranslationEditor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TF_TranslationEditor::FormShow() {
    ReadLanguages();
    Edit1->clear();
    SetNoRowChosen(true);
    FillGrid();
}

bool TF_TranslationEditor::ReadLanguages() {
    const int32_t s = StartLangId == 1 ? 2 : 1;
    const int32_t t = StartLangId;
    FormMessageSink messages(this);
    Languages = ReadLanguageList(App().ADOConnection2, messages);
    ComboBox1->clear();
    ComboBox2->clear();
    for (int i = 0; i < Languages.size(); ++i) {
        ComboBox1->addItem(Languages[i].name);
        ComboBox2->addItem(Languages[i].name);
        if (Languages[i].id == s) ComboBox1->setCurrentIndex(i);
        if (Languages[i].id == t) ComboBox2->setCurrentIndex(i);
    }
    return !Languages.isEmpty();
}

bool TF_TranslationEditor::LanguagesListed() {
    if (!Languages.isEmpty()) return true;
    // The list could not be read when the form was shown (told then): it is
    // read again, and a read that fails again is told again.
    if (!ReadLanguages()) return false;
    SetNoRowChosen(true);
    FillGrid();
    return true;
}

int32_t TF_TranslationEditor::SourceLanguage() const {
    const int i = ComboBox1->currentIndex();
    return i >= 0 && i < Languages.size() ? Languages[i].id : -1;
}

int32_t TF_TranslationEditor::TargetLanguage() const {
    const int i = ComboBox2->currentIndex();
    return i >= 0 && i < Languages.size() ? Languages[i].id : -1;
}

int TF_TranslationEditor::RowCount() const { return DBGrid1->rowCount(); }

void TF_TranslationEditor::FillGrid() {
    QScopedValueRollback<bool> quiet(quiet_, true);
    DBGrid1->setRowCount(0);
    const int32_t s = SourceLanguage(), t = TargetLanguage();
    shownLang_ = t;
    if (s < 0 || t < 0) return;  // a list without a choice shows nothing
    Database& db = App().ADOConnection2;
    QSqlQuery q = table_ == TextTable::Strings
                      ? db.Query(QStringLiteral("SELECT s2.Form, s2.Component, s2.Field, s1.[Text], s2.[Text] "
                                                "FROM Strings s1 JOIN Strings s2 ON s1.Form = s2.Form AND "
                                                "s1.Component = s2.Component AND s1.Field = s2.Field "
                                                "WHERE s1.LangID = ? AND s2.LangID = ? "
                                                "ORDER BY s1.Form, s1.Component, s1.Field"),
                                 {s, t})
                      : db.Query(QStringLiteral("SELECT s2.ID, s1.Msg, s2.Msg FROM Messages s1 JOIN Messages s2 "
                                                "ON s1.ID = s2.ID WHERE s1.LangID = ? AND s2.LangID = ? "
                                                "ORDER BY s1.ID"),
                                 {s, t});
    const int columns = DBGrid1->columnCount();
    while (q.next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int c = 0; c < columns; ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(q.value(c).toString()));
    }
    // Texts that cannot be read whole show none rather than some as if all.
    if (db.ReadFailed(q)) {
        DBGrid1->setRowCount(0);
        const QString table = table_ == TextTable::Strings ? QStringLiteral("Strings") : QStringLiteral("Messages");
        FormMessageSink messages(this);
        TellTableNotRead(messages, table, db.LastError());
    }
    KeepColumnsWhole(DBGrid1);
    ShowRow(ChosenRow());
}

int TF_TranslationEditor::ChosenRow() const {
    if (NoRowChosen || chosenLang_ != shownLang_) return -1;
    const int keys = DBGrid1->columnCount() - 2;
    for (int r = 0; r < DBGrid1->rowCount(); ++r) {
        bool same = true;
        for (int c = 0; c < keys && same; ++c) same = DBGrid1->item(r, c)->text() == chosenKey_.value(c);
        if (same) return r;
    }
    return -1;
}

void TF_TranslationEditor::ShowRow(int row) {
    QScopedValueRollback<bool> quiet(quiet_, true);
    if (row < 0) {
        DBGrid1->setCurrentItem(nullptr);
        DBGrid1->clearSelection();
        return;
    }
    DBGrid1->setCurrentCell(row, std::max(0, DBGrid1->currentColumn()));
}

bool TF_TranslationEditor::MayLeaveRow() {
    if (!TextTyped()) return true;
    if (!AskAboutUnsavedInput().CarryOut()) return false;
    Edit1->setText(storedText_);  // what No drops; after Yes it is stored
    return true;
}

void TF_TranslationEditor::MoveWithTypedText() {
    const int row = movedTo_;
    movedTo_ = -1;
    if (row < 0 || row >= DBGrid1->rowCount()) return;
    ShowRow(ChosenRow());
    if (row == ChosenRow() || !MayLeaveRow()) return;
    DBGrid1CellClick(row);
}

void TF_TranslationEditor::ListChange() {
    // The edit box and the chosen row stay as they are: a text typed for it
    // is kept, and OK still writes it to that row.
    FillGrid();
}

void TF_TranslationEditor::DBGrid1CellClick(int row) {
    if (row < 0 || row >= DBGrid1->rowCount()) {
        SetNoRowChosen(true);
        return;
    }
    const int columns = DBGrid1->columnCount();
    storedText_ = DBGrid1->item(row, columns - 1)->text();
    Edit1->setText(storedText_);
    chosenKey_.clear();
    for (int c = 0; c < columns - 2; ++c) chosenKey_ << DBGrid1->item(row, c)->text();
    chosenLang_ = TargetLanguage();
    SetNoRowChosen(chosenLang_ < 0);
    if (DBGrid1->currentRow() != row) ShowRow(row);
}

bool TF_TranslationEditor::MyButton4Click() {
    if (NoRowChosen) return false;
    // Its refusals titled with the form's name.
    FormMessageSink messages(this);
    const bool ok = table_ == TextTable::Strings
                        ? UpdateStringText(App().ADOConnection2, chosenKey_.value(0), chosenKey_.value(1),
                                           chosenKey_.value(2), chosenLang_, Edit1->text(), messages)
                        : UpdateMessageText(App().ADOConnection2, chosenKey_.value(0).toInt(), chosenLang_,
                                            Edit1->text(), messages);
    if (!ok) {
        // The text stays as typed, the focus in its box to be typed on.
        Edit1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    storedText_ = Edit1->text();
    FillGrid();  // which stays on the written row, showing its new text
    return true;
}

void TF_TranslationEditor::SetNoRowChosen(bool none) {
    NoRowChosen = none;
    Edit1->setReadOnly(none);
}

bool TF_TranslationEditor::TextTyped() const { return !NoRowChosen && Edit1->text() != storedText_; }

CloseAnswer TF_TranslationEditor::AskAboutUnsavedInput() {
    // Yes stores the text (and stays when it is refused), No drops it,
    // Cancel stays with the text as typed.
    if (!isVisible() || !TextTyped()) return true;
    // Yes is checked as it is given: at the program's end a row deleted
    // behind the form stops the end before any form's answer is carried out.
    return AskToStoreOnClosing(this, GetMessage(kMsgSaveRecordOnExit), [this] { return MyButton4Click(); },
                               [this] { return ChosenRowExists(); });
}

bool TF_TranslationEditor::ChosenRowExists() {
    FormMessageSink messages(this);
    if (TextRowExists(App().ADOConnection2, table_, chosenKey_, chosenLang_, messages)) return true;
    Edit1->setFocus(Qt::OtherFocusReason);
    return false;
}

void TF_TranslationEditor::reject() {
    if (!TakeCloseAnswer()) return;
    QDialog::reject();
}

void TF_TranslationEditor::MyButton2Click() {
    if (!MayLeaveRow() || !LanguagesListed()) return;
    const auto name = Dialogs().InputText(GetMessage(232), GetMessage(233), QString());
    if (!name || name->trimmed().isEmpty()) return;
    const auto id = NewLanguage(App().ADOConnection2, *name, SourceLanguage(), DialogsSink());
    if (!id) return;
    Languages.append({*id, name->trimmed()});
    ComboBox1->addItem(name->trimmed());
    ComboBox2->addItem(name->trimmed());
    ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    SetNoRowChosen(true);
    FillGrid();
}

void TF_TranslationEditor::MyButton3Click() {
    if (!LanguagesListed()) return;
    const int32_t target = TargetLanguage();
    if (target < 0 || !MayLeaveRow()) return;
    // Captioned by the form's own Delete button and the language it deletes
    // (the project delete's caption does not fit here).
    const QString caption = MyButton3->text().remove(QLatin1Char('&')) + QStringLiteral(" - ") + ComboBox2->currentText();
    if (!Dialogs().AskYesNo(GetMessage(73), caption, MsgIcon::Question, Answer::No)) return;
    if (!DeleteLanguage(App().ADOConnection2, target, App().LangId, DialogsSink())) return;
    const int i = ComboBox2->currentIndex();
    Languages.removeAt(i);
    ComboBox1->removeItem(i);
    ComboBox2->removeItem(i);
    SetNoRowChosen(true);
    FillGrid();
}

void TF_TranslationEditor::BitBtn2Click() {
    if (!LanguagesListed()) return;
    const int32_t source = SourceLanguage();
    if (source < 0 || !MayLeaveRow()) return;
    if (ExportLanguageTexts(App().ADOConnection2, table_, source, CsvDoc, DialogsSink())) SaveExportAs(CsvDoc);
    CsvDoc.Clear();
    SetNoRowChosen(true);
}

void TF_TranslationEditor::BitBtn1Click() {
    if (!LanguagesListed()) return;
    const int32_t target = TargetLanguage();
    if (target < 0 || !MayLeaveRow()) return;
    const auto file = Dialogs().ChooseOpenFile(BitBtn1->text(),
                                               GetMessageOr(kMsgExcelFiles, QStringLiteral("Excel files")) +
                                                   QStringLiteral(" (*.xls;*.xlsx)|*.xls;*.xlsx|") +
                                                   GetMessageOr(kMsgCsvFiles, QStringLiteral("Comma Separated File")) +
                                                   QStringLiteral(" (*.csv)|*.csv"));
    if (!file) return;
    const auto sheet = ReadSpreadsheet(*file, DialogsSink());
    if (!sheet || !ImportLanguageTexts(App().ADOConnection2, table_, target, sheet->mid(1), DialogsSink())) return;
    SetNoRowChosen(true);
    FillGrid();
}

}  // namespace kesto
