/*
 * Lists the groups of one catalog table found in the open exchange file and imports those the user
 * selects. Showing the window runs Reload, which fills groups_ and the grid in the same order, so
 * grid row r is groups_[r]; selecting and importing both rely on that match.
 */
#include "exchange/CatalogGroupImport.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include "app/engine/AppState.h"
#include "exchange/ImportList.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

// `table` must be a name FindCatalogGroupTable knows: table_ is bound to the entry found for the
// window's whole life.
CatalogGroupImport::CatalogGroupImport(QWidget* parent, const QString& formName, const QString& caption,
                                       const QString& table, const QString& title)
    : QDialog(parent), table_(*FindCatalogGroupTable(table)) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(formName);
    setWindowTitle(caption);
    const ImportListWidgets list = MakeImportList(this, 1, {title});
    DBGrid1 = list.Grid;
    MyButton1 = list.Import;
    MyButton2 = list.Cancel;
    connect(MyButton1, &QPushButton::clicked, this, &CatalogGroupImport::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &CatalogGroupImport::MyButton2Click);
    SetFormKeys(this, nullptr, MyButton2);
}

void CatalogGroupImport::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored; reading again then would lose the selection.
    if (!e->spontaneous()) Reload();
}

bool CatalogGroupImport::Reload() {
    groups_.clear();
    DBGrid1->setRowCount(0);
    if (!File) return false;
    if (!ReadFileGroups(*File, table_, groups_, DialogsSink())) return false;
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
    // An empty selection closes the window without touching the catalog; with a selection, no open
    // file or a failed import keeps it open.
    if (!chosen.isEmpty() && (!File || !ImportCatalogGroups(*File, App().ADOConnection2, table_, chosen, nullptr,
                                                            DialogsSink())))
        return;
    accept();
}

void CatalogGroupImport::MyButton2Click() { reject(); }

}  // namespace kesto
