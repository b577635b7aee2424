#include "catalog/OpCosts.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "catalog/Navigator.h"
#include "catalog/engine/EditorSetups.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/FormReading.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_OpCosts* F_OpCosts = nullptr;

namespace {
// A text of the program's own, in the current language when a message holds it.
QString Translated(const QString& text) {
    const int32_t id = FindMessageId(text);
    return id >= 0 ? GetMessage(id) : text;
}
}  // namespace

TF_OpCosts::TF_OpCosts(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_OpCosts"));
    setWindowTitle(QStringLiteral("Operations Costs"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(300, 250);
    resize(380, 320);
    editor_ = new RecordEditor(App().ADOConnection2, OpCostEditorSetup(), messages_, this);
    AttachOpCostCheck(*editor_);
    TableDataset& d = editor_->Data();
    d.SetGridEditable(true);
    d.setHeaderData(0, Qt::Horizontal, QStringLiteral("Id"));

    auto* layout = new QVBoxLayout(this);
    op = Named<QComboBox>(this, "op");
    op->setEditable(true);
    op->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(op);
    DBGrid1 = Named<QTableView>(this, "DBGrid1");
    DBGrid1->setModel(&d);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 8);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1, 1);
    DBNavigator1 = new TDBNavigator(this);
    DBNavigator1->ServeGridKeys(DBGrid1);
    layout->addWidget(DBNavigator1);
    // The costs read as the form opens, then the operations to choose from;
    // costs not read, the operations are not read either (told once).
    reading_ = new FormReading(this, messages_, [this](MessageSink& told) {
        chosenOp_ = 0;
        editor_->SetBaseFilter({});
        if (!editor_->Open(told)) {
            op->clear();
            return false;
        }
        FillOperations(told);
        FollowCurrent();
        return true;
    });
    reading_->Disables({op, DBGrid1, DBNavigator1});
    layout->insertWidget(0, reading_->Line());

    connect(op, &QComboBox::activated, this, [this] { opChange(); });
    connect(op->lineEdit(), &QLineEdit::textEdited, this, [this] { opChange(); });
    connect(DBNavigator1, &TDBNavigator::pressed, this, [this](RecordEditor::Button b) { PressButton(b); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                TableDataset& data = editor_->Data();
                if (!now.isValid() || now.row() == data.CurrentRow()) return;
                // A new row nobody typed into is dropped, not posted.
                int to = now.row();
                const int at = data.CurrentRow();
                if (editor_->IsUntouchedNew()) {
                    editor_->DropUntouchedNew();
                    if (to > at) --to;
                }
                // Leaving a changed row posts it, as the grid always does.
                editor_->MoveTo(to);
                // The grid stands on the row the data set is on (the refused
                // one stays current, to be mended or dropped by Escape).
                QTimer::singleShot(0, this, [this] { FollowCurrent(); });
                DBNavigator1->UpdateFor(data);
            });
    // Enter on a focused button of the navigator presses it; the form has
    // no default or cancel button. Given before the form's own filter is
    // installed, so that the Escape and Ctrl+Del below are seen first.
    SetFormKeys(this, nullptr, nullptr);
    // Escape and Ctrl+Del that no cell took; a click on the grid's rows.
    installEventFilter(this);
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
    connect(&d, &TableDataset::currentChanged, this, [this] { DBNavigator1->UpdateFor(editor_->Data()); });
    connect(&d, &TableDataset::afterEdit, this, [this] { DBNavigator1->UpdateFor(editor_->Data()); });
    connect(&d, &TableDataset::dataChanged, this, [this] { DBNavigator1->UpdateFor(editor_->Data()); });
}

bool TF_OpCosts::PressButton(RecordEditor::Button b) {
    using Button = RecordEditor::Button;
    if (b == Button::Cancel || (b == Button::Delete && editor_->Data().GetState() == TableDataset::State::Insert))
        DropCellEditor();  // what the cell shows is dropped with the row
    else if (b == Button::Post)
        CommitCellEditor();
    else
        DropUntouchedCell();
    const bool done = ConfirmButton(*editor_, b) && editor_->Press(b);
    if (done && b == Button::Insert && chosenOp_ > 0) {
        // The operation chosen above is the new row's; it is no input.
        editor_->Data().SetValue(QStringLiteral("IdOp"), chosenOp_);
        editor_->MarkUntouched();
    }
    FollowCurrent();
    return done;
}

bool TF_OpCosts::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        watched == DBGrid1->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return EndsSpentClick(*mouse) || ClickOffUntouchedNew(*mouse);
    }
    // The grid takes Escape itself (it searches its rows for the key's text),
    // so it is seen there first.
    if ((watched == this || watched == DBGrid1) && event->type() == QEvent::KeyPress) {
        switch (EditorKey(static_cast<QKeyEvent*>(event))) {
        case EditorKeyKind::Escape:
            // The row being edited gets its stored values back (a new one
            // goes, typed into or not); with no edit open Escape closes the form.
            if (editor_->Data().IsEditing())
                PressButton(RecordEditor::Button::Cancel);
            else
                close();
            return true;
        case EditorKeyKind::DeleteRecord:
            if (editor_->Data().IsOpen() && editor_->Data().CurrentRow() >= 0)
                PressButton(RecordEditor::Button::Delete);
            return true;
        case EditorKeyKind::Other:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TF_OpCosts::EndsSpentClick(const QMouseEvent& mouse) {
    if (!spentClick_) return false;
    spentClick_ = false;
    // The second click of a double click, on the spot of the first: the rows
    // moved under it, so it goes to the row the first one made current.
    const bool sameSpot =
        (mouse.position().toPoint() - spentClickAt_).manhattanLength() <= QApplication::startDragDistance() &&
        mouse.timestamp() - spentClickTime_ <= quint64(QApplication::doubleClickInterval());
    if (!sameSpot) return false;
    if (mouse.type() == QEvent::MouseButtonDblClick)
        EditOnDoubleClick();
    else
        spentClick_ = true;  // its double click follows
    return true;
}

void TF_OpCosts::EditOnDoubleClick() {
    if (DBGrid1->editTriggers() & QAbstractItemView::DoubleClicked) DBGrid1->edit(DBGrid1->currentIndex());
}

bool TF_OpCosts::ClickOffUntouchedNew(const QMouseEvent& mouse) {
    const QPoint at = mouse.position().toPoint();
    TableDataset& d = editor_->Data();
    const QModelIndex clicked = DBGrid1->indexAt(at);
    if (d.GetState() != TableDataset::State::Insert || !clicked.isValid() || clicked.row() == d.CurrentRow())
        return false;
    // What an open cell shows counts: typed into, the new row is touched.
    DropUntouchedCell();
    if (!editor_->IsUntouchedNew()) return false;
    // The row goes before the grid handles the click: the rows under it move
    // up, and the grid would select the one that is under the pointer now.
    // The row that was clicked is made current instead, and the click is spent.
    const int newRow = d.CurrentRow();
    const int to = clicked.row() > newRow ? clicked.row() - 1 : clicked.row();
    editor_->DropUntouchedNew();
    DBGrid1->setFocus(Qt::MouseFocusReason);
    DBGrid1->setCurrentIndex(d.index(to, clicked.column()));
    if (mouse.type() == QEvent::MouseButtonDblClick) {
        EditOnDoubleClick();
        return true;
    }
    spentClick_ = true;
    spentClickAt_ = at;
    spentClickTime_ = mouse.timestamp();
    return true;
}

void TF_OpCosts::FollowCurrent() {
    const TableDataset& d = editor_->Data();
    if (d.CurrentRow() < 0) return;
    const int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    if (DBGrid1->currentIndex().row() != d.CurrentRow())
        DBGrid1->setCurrentIndex(d.index(d.CurrentRow(), column));
    DBNavigator1->UpdateFor(d);
}

void TF_OpCosts::FillOperations(MessageSink& told) {
    op->clear();
    op->addItem(Translated(QStringLiteral("All")), 0);
    Database& db = App().ADOConnection2;
    QSqlQuery q = db.Query(QStringLiteral("SELECT IdOp, Operatie FROM Operatii ORDER BY IdOp"));
    while (q.next())
        op->addItem(QStringLiteral("%1 - %2").arg(q.value(0).toString(), q.value(1).toString()), q.value(0).toInt());
    // Operations that cannot be read whole offer none to choose, only "All".
    if (db.ReadFailed(q)) {
        while (op->count() > 1) op->removeItem(op->count() - 1);
        TellTableNotRead(told, QStringLiteral("Operatii"), db.LastError());
    }
    op->setCurrentIndex(-1);
    op->lineEdit()->setPlaceholderText(GetMessage(286));
}

void TF_OpCosts::opChange() {
    const int i = op->findText(op->currentText());
    if (op->currentText().isEmpty() || i == 0) {
        chosenOp_ = 0;
        editor_->SetBaseFilter({});
    } else {
        // A text that is no entry shows no rows.
        chosenOp_ = i > 0 ? op->itemData(i).toInt() : -1;
        const int idOp = chosenOp_;
        editor_->SetBaseFilter([idOp](const QVariantList& values) {
            return !values.value(0).isNull() && values.value(0).toInt() == idOp;
        });
    }
    editor_->Search(QString(), QString());
    FollowCurrent();
}

void TF_OpCosts::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous() || editor_->Data().IsOpen()) return;
    reading_->Read();
}

void TF_OpCosts::CommitCellEditor() {
    const QModelIndex at = DBGrid1->currentIndex();
    QWidget* cell = at.isValid() ? DBGrid1->indexWidget(at) : nullptr;
    if (!cell) return;
    emit DBGrid1->itemDelegate()->commitData(cell);
    emit DBGrid1->itemDelegate()->closeEditor(cell);
}

void TF_OpCosts::DropCellEditor() {
    const QModelIndex at = DBGrid1->currentIndex();
    QWidget* cell = at.isValid() ? DBGrid1->indexWidget(at) : nullptr;
    if (cell) emit DBGrid1->itemDelegate()->closeEditor(cell, QAbstractItemDelegate::RevertModelCache);
}

void TF_OpCosts::DropUntouchedCell() {
    // A cell opened and left as it was changes nothing.
    const QModelIndex at = DBGrid1->currentIndex();
    QWidget* cell = at.isValid() ? DBGrid1->indexWidget(at) : nullptr;
    if (!cell) return;
    const auto* box = qobject_cast<QLineEdit*>(cell);
    if (box && box->text() == at.data(Qt::EditRole).toString())
        DropCellEditor();
    else
        CommitCellEditor();
}

CloseAnswer TF_OpCosts::AskAboutUnsavedInput() {
    // What is typed in a cell still open is posted, or refused, as any change.
    DropUntouchedCell();
    TableDataset& d = editor_->Data();
    // A new row nobody typed into, or a row edited back to what it holds, is no change.
    if (editor_->IsUntouchedNew() || (d.GetState() == TableDataset::State::Edit && !d.IsModified())) return true;
    QString refusal;
    if (d.IsEditing() && !editor_->PostEdited(refusal)) {
        // Refused: the user drops the change (Yes) or goes back to it (No).
        if (!AskDropRefusedChange(refusal, windowTitle())) {
            FollowCurrent();
            DBGrid1->setFocus();
            return false;
        }
    }
    return true;
}

void TF_OpCosts::closeEvent(QCloseEvent* e) {
    if (!TakeCloseAnswer()) {
        e->ignore();
        return;
    }
    // What is left unsaved (no change, or a refused one the user let go) goes.
    TableDataset& d = editor_->Data();
    if (d.IsEditing()) d.Cancel();
    editor_->Close();
    reading_->Forget();
    QWidget::closeEvent(e);
}

}  // namespace kesto
