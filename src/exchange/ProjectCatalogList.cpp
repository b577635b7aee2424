#include "exchange/ProjectCatalogList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "platform/UserDialogs.h"
#include "platform/MessageSink.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

ProjectCatalogList::ProjectCatalogList(QWidget* parent, const QString& formName, const QString& caption,
                                       const QString& listTable, const QString& columnTitle,
                                       std::function<std::optional<QString>(QWidget*)> pick)
    : QWidget(parent, Qt::Window), Pick(std::move(pick)), list_(*FindCatalogList(listTable)) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(formName);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 1);
    DBGrid1->setHorizontalHeaderLabels({columnTitle});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Add"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Delete"));
    MyButton3 = Named<QPushButton>(this, "MyButton3", QStringLiteral("Close"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(MyButton1);
    buttons->addWidget(MyButton2);
    buttons->addStretch(1);
    buttons->addWidget(MyButton3);
    auto* main = new QHBoxLayout(this);
    main->addWidget(DBGrid1, 1);
    main->addLayout(buttons);
    resize(300, 320);

    connect(MyButton1, &QPushButton::clicked, this, &ProjectCatalogList::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &ProjectCatalogList::MyButton2Click);
    connect(MyButton3, &QPushButton::clicked, this, &ProjectCatalogList::MyButton3Click);
    SetFormKeys(this, nullptr, MyButton3);
}

void ProjectCatalogList::ShowForProject(int32_t pgNr) {
    Project = pgNr;
    projectGiven_ = true;
    if (isVisible()) Reload();
    show();
    raise();
    activateWindow();
}

void ProjectCatalogList::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    if (!projectGiven_) Project = App().CurrentProject;
    projectGiven_ = false;
    Reload();
}

void ProjectCatalogList::Reload() {
    ReadListRows(App().ADOConnection1, list_, Project, rows_, DialogsSink());
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) DBGrid1->setItem(r, 0, new QTableWidgetItem(rows_[size_t(r)].key));
    if (!rows_.empty()) DBGrid1->setCurrentCell(0, 0);
}

QStringList ProjectCatalogList::Keys() const {
    QStringList out;
    for (const ListRow& r : rows_) out << r.key;
    return out;
}

void ProjectCatalogList::MyButton1Click() {
    if (!Pick || Project < 0) return;
    const std::optional<QString> key = Pick(this);
    if (!key || key->isEmpty()) return;
    AddListRow(App().ADOConnection1, list_, Project, *key, DialogsSink());
    Reload();
    // The new key stands in its sorted place and becomes the current row.
    for (int r = 0; r < int(rows_.size()); ++r)
        if (rows_[size_t(r)].key == *key) DBGrid1->setCurrentCell(r, 0);
}

void ProjectCatalogList::MyButton2Click() {
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= int(rows_.size())) return;
    DeleteListRow(App().ADOConnection1, list_, rows_[size_t(row)].rowid, DialogsSink());
    Reload();
    if (!rows_.empty()) DBGrid1->setCurrentCell(std::min(row, int(rows_.size()) - 1), 0);
}

void ProjectCatalogList::MyButton3Click() { close(); }

}  // namespace kesto
