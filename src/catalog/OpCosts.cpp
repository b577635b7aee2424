#include "catalog/OpCosts.h"

#include <QAbstractItemDelegate>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "catalog/Navigator.h"
#include "catalog/engine/EditorSetups.h"
#include "platform/UserDialogs.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormKeys.h"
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
    editor_ = new RecordEditor(App().ADOConnection2, OpCostEditorSetup(), DialogsSink(), this);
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

    connect(op, &QComboBox::activated, this, [this] { opChange(); });
    connect(op->lineEdit(), &QLineEdit::textEdited, this, [this] { opChange(); });
    connect(DBNavigator1, &TDBNavigator::pressed, this, [this](RecordEditor::Button b) {
        if (b == RecordEditor::Button::Post || b == RecordEditor::Button::Cancel)
            DBGrid1->setCurrentIndex(DBGrid1->currentIndex());  // commits an open cell editor
        const bool inserted = ConfirmButton(*editor_, b) && editor_->Press(b) && b == RecordEditor::Button::Insert;
        if (inserted && chosenOp_ > 0) editor_->Data().SetValue(QStringLiteral("IdOp"), chosenOp_);
        FollowCurrent();
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                TableDataset& data = editor_->Data();
                if (!now.isValid() || now.row() == data.CurrentRow()) return;
                // Leaving a changed row posts it, as the grid always does.
                if (!data.MoveTo(now.row())) {
                    Dialogs().Message(data.LastError());
                    FollowCurrent();
                }
                DBNavigator1->UpdateFor(data);
            });
    connect(&d, &TableDataset::currentChanged, this, [this] { DBNavigator1->UpdateFor(editor_->Data()); });
    connect(&d, &TableDataset::afterEdit, this, [this] { DBNavigator1->UpdateFor(editor_->Data()); });
    connect(&d, &TableDataset::dataChanged, this, [this] { DBNavigator1->UpdateFor(editor_->Data()); });
}

void TF_OpCosts::FollowCurrent() {
    const TableDataset& d = editor_->Data();
    if (d.CurrentRow() < 0) return;
    const int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    if (DBGrid1->currentIndex().row() != d.CurrentRow())
        DBGrid1->setCurrentIndex(d.index(d.CurrentRow(), column));
    DBNavigator1->UpdateFor(d);
    // Enter on a focused button of the navigator presses it; the form has
    // no default or cancel button.
    SetFormKeys(this, nullptr, nullptr);
}

void TF_OpCosts::FillOperations() {
    op->clear();
    op->addItem(Translated(QStringLiteral("All")), 0);
    QSqlQuery q = App().ADOConnection2.Query(QStringLiteral("SELECT IdOp, Operatie FROM Operatii ORDER BY IdOp"));
    while (q.next())
        op->addItem(QStringLiteral("%1 - %2").arg(q.value(0).toString(), q.value(1).toString()), q.value(0).toInt());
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
    FillOperations();
    chosenOp_ = 0;
    editor_->SetBaseFilter({});
    editor_->Open();
    FollowCurrent();
}

void TF_OpCosts::CommitCellEditor() {
    const QModelIndex at = DBGrid1->currentIndex();
    QWidget* cell = at.isValid() ? DBGrid1->indexWidget(at) : nullptr;
    if (!cell) return;
    emit DBGrid1->itemDelegate()->commitData(cell);
    emit DBGrid1->itemDelegate()->closeEditor(cell);
}

void TF_OpCosts::closeEvent(QCloseEvent* e) {
    // What is typed in a cell still open is posted, or refused, as any change.
    CommitCellEditor();
    TableDataset& d = editor_->Data();
    if (d.IsEditing() && !editor_->PostEdited()) {
        e->ignore();
        return;
    }
    editor_->Close();
    QWidget::closeEvent(e);
}

}  // namespace kesto
