#include "catalog/Operations.h"

#include "platform/UserDialogs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "catalog/engine/EditorSetups.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_Operations* F_Operations = nullptr;

TF_Operations::TF_Operations(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Operations"));
    setWindowTitle(QStringLiteral("Operations"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(270, 300);
    resize(320, 360);
    editor_ = new RecordEditor(App().ADOConnection2, OperationsEditorSetup(), DialogsSink(), this);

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

    connect(BitBtn1, &QPushButton::clicked, this, &TF_Operations::BitBtn1Click);
    SetFormKeys(this, nullptr, nullptr);  // no default, no cancel: Enter presses the focused button
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                if (!now.isValid()) return;
                // The number cannot be selected: the cursor stays in the name.
                if (now.column() == 0) {
                    DBGrid1->setCurrentIndex(now.siblingAtColumn(1));
                    return;
                }
                editor_->Data().MoveTo(now.row());
                Edit1->setText(editor_->Data().Text(QStringLiteral("Operatie")));
            });
}

void TF_Operations::BitBtn1Click() {
    TableDataset& d = editor_->Data();
    if (!d.IsOpen() || d.CurrentRow() < 0) return;
    // An operation without a name could not be told apart on any list.
    if (Edit1->text().trimmed().isEmpty()) {
        Dialogs().Message(GetMessageOr(kMsgOperationNeedsName, QStringLiteral("The operation needs a name.")),
                          windowTitle(), MsgIcon::Warning);
        Edit1->setText(d.Text(QStringLiteral("Operatie")));
        return;
    }
    d.SetValue(QStringLiteral("Operatie"), Edit1->text());
    editor_->Press(RecordEditor::Button::Post);
    DBGrid1->viewport()->update();
}

void TF_Operations::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous() || editor_->Data().IsOpen()) return;
    editor_->Open();
    if (editor_->Data().RecordCount() > 0) DBGrid1->setCurrentIndex(editor_->Data().index(0, 1));
}

void TF_Operations::closeEvent(QCloseEvent* e) {
    editor_->Close();
    QWidget::closeEvent(e);
}

}  // namespace kesto
