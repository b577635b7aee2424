#include "catalog/Operations.h"

#include "platform/UserDialogs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "catalog/Navigator.h"
#include "catalog/engine/EditorSetups.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/FormReading.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_Operations* F_Operations = nullptr;

TF_Operations::TF_Operations(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Operations"));
    setWindowTitle(QStringLiteral("Operations"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(270, 300);
    resize(320, 360);
    editor_ = new RecordEditor(App().ADOConnection2, OperationsEditorSetup(), messages_, this);

    auto* layout = new QVBoxLayout(this);
    DBGrid1 = Named<QTableView>(this, "DBGrid1");
    DBGrid1->setModel(&editor_->Data());
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    editor_->Data().setHeaderData(0, Qt::Horizontal, QStringLiteral("Id"));
    layout->addWidget(DBGrid1, 1);
    auto* row = new QHBoxLayout;
    Edit1 = Named<QLineEdit>(this, "Edit1");
    BitBtn1 = Named<QPushButton>(this, "BitBtn1", QStringLiteral("Update"));
    row->addWidget(Edit1, 1);
    row->addWidget(BitBtn1);
    layout->addLayout(row);
    reading_ = new FormReading(this, messages_, [this](MessageSink& told) {
        const bool read = editor_->Open(told);
        if (editor_->Data().RecordCount() > 0) DBGrid1->setCurrentIndex(editor_->Data().index(0, 1));
        Edit1->setText(editor_->Data().Text(QStringLiteral("Operatie")));
        return read;
    });
    reading_->Disables({DBGrid1, Edit1, BitBtn1});
    layout->insertWidget(0, reading_->Line());

    connect(BitBtn1, &QPushButton::clicked, this, &TF_Operations::BitBtn1Click);
    SetFormKeys(this, nullptr, nullptr);  // no default, no cancel: Enter presses the focused button
    installEventFilter(this);               // Escape and Ctrl+Del that no box took
    DBGrid1->viewport()->installEventFilter(this);  // a click on another operation asks first
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                if (!now.isValid() || keepingRow_) return;
                // The number cannot be selected: the cursor stays in the name.
                if (now.column() == 0) {
                    DBGrid1->setCurrentIndex(now.siblingAtColumn(1));
                    return;
                }
                TableDataset& d = editor_->Data();
                // The same operation: the box keeps what it holds.
                if (now.row() == d.CurrentRow()) return;
                if (!MayLeaveTypedName()) {
                    KeepCurrentRow();
                    return;
                }
                d.MoveTo(now.row());
                Edit1->setText(d.Text(QStringLiteral("Operatie")));
            });
}

bool TF_Operations::NameMayBeStored() {
    const TableDataset& d = editor_->Data();
    if (!d.IsOpen() || d.CurrentRow() < 0) return false;
    // An operation without a name could not be told apart on any list: the
    // stored name is shown again, and whoever asked for the store (Update, or
    // Yes on closing) is told it was refused.
    if (Edit1->text().trimmed().isEmpty()) {
        Dialogs().Message(GetMessageOr(kMsgOperationNeedsName, QStringLiteral("The operation needs a name.")),
                          windowTitle(), MsgIcon::Warning);
        Edit1->setText(d.Text(QStringLiteral("Operatie")));
        Edit1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool TF_Operations::BitBtn1Click() {
    if (!NameMayBeStored()) return false;
    TableDataset& d = editor_->Data();
    d.SetValue(QStringLiteral("Operatie"), Edit1->text());
    const bool stored = editor_->Press(RecordEditor::Button::Post);
    DBGrid1->viewport()->update();
    return stored;
}

void TF_Operations::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous() || editor_->Data().IsOpen()) return;
    reading_->Read();
}

bool TF_Operations::NameTyped() const {
    const TableDataset& d = editor_->Data();
    return d.IsOpen() && d.CurrentRow() >= 0 && Edit1->text() != d.Text(QStringLiteral("Operatie"));
}

bool TF_Operations::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // A click on another operation with a name typed: asked before the
        // grid moves; the grid goes there only when the name was stored or
        // dropped, and the click is spent on the question.
        const QModelIndex at = DBGrid1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid() && at.row() != editor_->Data().CurrentRow() && NameTyped()) {
            if (MayLeaveTypedName()) DBGrid1->setCurrentIndex(at.siblingAtColumn(1));
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == this && event->type() == QEvent::KeyPress) {
        switch (EditorKey(static_cast<QKeyEvent*>(event))) {
        case EditorKeyKind::Escape:
            // A name typed and not stored goes back to the stored one; else
            // Escape closes the form.
            if (NameTyped())
                Edit1->setText(editor_->Data().Text(QStringLiteral("Operatie")));
            else
                close();
            return true;
        case EditorKeyKind::DeleteRecord:
            return true;  // the operations are a fixed list: nothing is deleted here
        case EditorKeyKind::Other:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

CloseAnswer TF_Operations::AskAboutUnsavedInput() {
    // A name typed and not stored is not dropped unasked: Yes stores it (and
    // stays open when it is refused), No drops it, Cancel stays.
    if (!isVisible() || !NameTyped()) return true;
    // Yes is checked as it is given: at the program's end a refused name
    // stops the end before any form's answer is carried out.
    return AskToStoreOnClosing(
        this, TypedNameQuestion(), [this] { return BitBtn1Click() && !NameTyped(); },
        [this] { return NameMayBeStored(); });
}

QString TF_Operations::TypedNameQuestion() const {
    const TableDataset& d = editor_->Data();
    return GetMessageOr(kMsgSaveOperationName, QStringLiteral("Save the name \"%3\" typed for operation %1 \"%2\"?"))
        .arg(d.Text(QStringLiteral("IdOp")), d.Text(QStringLiteral("Operatie")), Edit1->text());
}

void TF_Operations::closeEvent(QCloseEvent* e) {
    if (!TakeCloseAnswer()) {
        e->ignore();
        return;
    }
    editor_->Close();
    reading_->Forget();
    Edit1->clear();
    QWidget::closeEvent(e);
}

bool TF_Operations::MayLeaveTypedName() {
    if (!NameTyped()) return true;
    if (!AskToStoreUnsavedInput(this, TypedNameQuestion(), [this] { return BitBtn1Click() && !NameTyped(); }))
        return false;
    // No: the typed name goes.
    if (NameTyped()) Edit1->setText(editor_->Data().Text(QStringLiteral("Operatie")));
    return true;
}

void TF_Operations::KeepCurrentRow() {
    const TableDataset& d = editor_->Data();
    if (d.CurrentRow() < 0) return;
    keepingRow_ = true;
    const QModelIndex at = d.index(d.CurrentRow(), 1);
    DBGrid1->setCurrentIndex(at);
    DBGrid1->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    keepingRow_ = false;
    // A key's move selects its row after this: the selection follows the
    // current row again once the key is done.
    QTimer::singleShot(0, this, [this] {
        const TableDataset& data = editor_->Data();
        if (data.CurrentRow() < 0) return;
        DBGrid1->selectionModel()->select(data.index(data.CurrentRow(), 1),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

}  // namespace kesto
