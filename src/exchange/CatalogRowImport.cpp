/*
 * Shows the rows of one catalog table of the exchange file and passes the selected ones, with any
 * values typed over them, to ImportCatalogRows. Reload fills rows_, edited_ and the grid index for
 * index, and the other methods find a row's data by its grid position. Edits update both the row
 * and its overwrite state, so the questions asked at import time follow what the grid shows.
 */
#include "exchange/CatalogRowImport.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include "app/engine/AppState.h"
#include "exchange/ImportList.h"
#include "exchange/Confirm.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

CatalogRowImport::CatalogRowImport(QWidget* parent, const QString& formName, const QString& caption,
                                   const QString& table, const QStringList& titles)
    : QDialog(parent), Confirm(&AskOverwrite), table_(*FindCatalogRowTable(table)) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(formName);
    setWindowTitle(caption);
    const ImportListWidgets list = MakeImportList(this, int(table_.gridColumns.size()), titles);
    DBGrid1 = list.Grid;
    MyButton1 = list.Import;
    MyButton2 = list.Cancel;
    DBGrid1->setMinimumSize(360, 240);
    connect(MyButton1, &QPushButton::clicked, this, &CatalogRowImport::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &CatalogRowImport::MyButton2Click);
    SetFormKeys(this, nullptr, MyButton2);
}

void CatalogRowImport::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A restored window keeps its rows, typed values and standing answer; only a showing by the
    // program starts afresh.
    if (e->spontaneous()) return;
    LastAnswer = 0;
    Reload();
}

void CatalogRowImport::SetGridEditable() {
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // cellChanged also fires when the program sets an item, which is why Reload raises filling_
    // while it fills the grid.
    connect(DBGrid1, &QTableWidget::cellChanged, this, &CatalogRowImport::DBGrid1CellEdited);
}

void CatalogRowImport::DBGrid1CellEdited(int row, int column) {
    if (filling_ || row < 0 || row >= int(rows_.size()) || column < 0 || column >= table_.gridColumns.size()) return;
    FileCatalogRow& r = rows_[size_t(row)];
    const QString text = DBGrid1->item(row, column) ? DBGrid1->item(row, column)->text() : QString();
    r.cells[column] = text;
    // Only typed columns get an entry, under the column's name; typing again in the same cell
    // replaces the earlier value.
    edited_[size_t(row)][table_.gridColumns[column]] = text;
    // The key may have changed: which catalog row it names is looked up again.
    QVariantList key;
    QStringList keyText;
    for (const QString& k : table_.keyColumns) {
        const int c = table_.gridColumns.indexOf(k);
        if (c < 0) return;  // a key column the grid does not show cannot change
        key << r.cells.value(c);
        keyText << r.cells.value(c);
    }
    // The parts are joined in the order of keyColumns: "A" and "12" become "A-12", the text the
    // overwrite question shows.
    r.keyText = keyText.join(QLatin1Char('-'));
    bool held = false;
    // When the lookup fails, inSettings keeps its previous value.
    if (CatalogKeyHeld(App().ADOConnection2, table_, key, &held, DialogsSink())) r.inSettings = held;
}

bool CatalogRowImport::Reload() {
    rows_.clear();
    edited_.clear();
    DBGrid1->setRowCount(0);
    if (!File) return false;
    if (!ReadFileCatalogRows(*File, App().ADOConnection2, table_, rows_, DialogsSink())) return false;
    edited_.resize(rows_.size());
    filling_ = true;
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r)
        for (int c = 0; c < DBGrid1->columnCount(); ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(rows_[size_t(r)].cells.value(c)));
    filling_ = false;
    return true;
}

void CatalogRowImport::SelectRows(const std::vector<int>& rows) {
    DBGrid1->clearSelection();
    for (const int r : rows)
        for (int c = 0; c < DBGrid1->columnCount(); ++c)
            if (DBGrid1->item(r, c)) DBGrid1->item(r, c)->setSelected(true);
}

void CatalogRowImport::MyButton1Click() {
    LastCount = {};
    std::vector<CatalogRowChoice> chosen;
    for (int r = 0; r < int(rows_.size()); ++r) {
        // Column 0 alone decides whether a row counts as selected.
        if (!DBGrid1->item(r, 0) || !DBGrid1->item(r, 0)->isSelected()) continue;
        const FileCatalogRow& row = rows_[size_t(r)];
        CatalogRowChoice c{row.rowid, false, edited_[size_t(r)]};
        if (row.inSettings) {
            // Yes (1) and No (2) settle one row, so the next held row asks again; All (3) and None
            // (4) stop the asking. With three held rows answered Yes then All, the third is
            // overwritten unasked. A retry after a failed import still keeps All or None, as only
            // a new showing resets LastAnswer.
            if (LastAnswer < TF_Confirm::All)
                LastAnswer = Confirm ? Confirm(this, QStringLiteral("Overwrite ") + row.keyText + QStringLiteral(" ?"))
                                     : int(TF_Confirm::No);
            c.overwrite = LastAnswer == TF_Confirm::Yes || LastAnswer == TF_Confirm::All;
        }
        // A declined row is passed on too, with overwrite false.
        chosen.push_back(c);
    }
    if (!chosen.empty() &&
        (!File || !ImportCatalogRows(*File, App().ADOConnection2, table_, chosen, &LastCount, DialogsSink())))
        return;
    accept();
}

void CatalogRowImport::MyButton2Click() { reject(); }

}  // namespace kesto
