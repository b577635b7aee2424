#include "exchange/CatalogGroupImport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"

namespace kesto {

CatalogGroupImport::CatalogGroupImport(QWidget* parent, const QString& formName, const QString& caption,
                                       const QString& table, const QString& title)
    : QDialog(parent), table_(*FindCatalogGroupTable(table)) {
    setObjectName(formName);
    setWindowTitle(caption);
    DBGrid1 = new QTableWidget(0, 1, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({title});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    MyButton1 = new QPushButton(QStringLiteral("Import"), this);
    MyButton1->setObjectName(QStringLiteral("MyButton1"));
    MyButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    MyButton2->setObjectName(QStringLiteral("MyButton2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(MyButton1);
    buttons->addWidget(MyButton2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(DBGrid1, 1);
    main->addLayout(buttons);
    connect(MyButton1, &QPushButton::clicked, this, &CatalogGroupImport::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &CatalogGroupImport::MyButton2Click);
}

void CatalogGroupImport::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) Reload();
}

bool CatalogGroupImport::Reload() {
    groups_.clear();
    DBGrid1->setRowCount(0);
    if (!File) return false;
    QString error;
    if (!ReadFileGroups(*File, table_, groups_, &error)) {
        Dialogs().Message(error, windowTitle(), MsgIcon::Error);
        return false;
    }
    DBGrid1->setRowCount(int(groups_.size()));
    for (int r = 0; r < int(groups_.size()); ++r) DBGrid1->setItem(r, 0, new QTableWidgetItem(groups_[r]));
    return true;
}

void CatalogGroupImport::SelectGroups(const QStringList& groups) {
    DBGrid1->clearSelection();
    for (int r = 0; r < int(groups_.size()); ++r)
        if (groups.contains(groups_[r])) DBGrid1->item(r, 0)->setSelected(true);
}

void CatalogGroupImport::MyButton1Click() {
    QStringList chosen;
    for (int r = 0; r < int(groups_.size()); ++r)
        if (DBGrid1->item(r, 0) && DBGrid1->item(r, 0)->isSelected()) chosen << groups_[r];
    if (!chosen.isEmpty()) {
        QString error;
        if (!File || !ImportCatalogGroups(*File, App().ADOConnection2, table_, chosen, nullptr, &error)) {
            Dialogs().Message(error, windowTitle(), MsgIcon::Error);
            return;
        }
    }
    accept();
}

void CatalogGroupImport::MyButton2Click() { reject(); }

}  // namespace kesto
