#pragma once
// What the five catalog row import windows share: the rows of one catalog
// table of the opened exchange file, several selectable; "Import" takes the
// selected rows into the catalog. A row whose key the catalog holds
// overwrites it only when the user agrees (Yes / No / All / None; All and
// None hold until the window is shown again). The rows are taken in one
// transaction: an error leaves the catalog as it was, and the window open.

#include <QDialog>
#include <functional>
#include <vector>

#include "exchange/engine/CatalogImport.h"

class QPushButton;
class QTableWidget;

namespace kesto {

class Database;

class CatalogRowImport : public QDialog {
    Q_OBJECT
public:
    // The exchange file, set by the project import before showing.
    Database* File = nullptr;
    // The last answer of this showing (0 none yet, else a TF_Confirm code).
    int LastAnswer = 0;
    // Asks the overwrite question; returns a TF_Confirm code.
    std::function<int(QWidget* parent, const QString& question)> Confirm;

    QTableWidget* DBGrid1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // Import
    QPushButton* MyButton2 = nullptr;  // Cancel

    // Re-reads the file's rows (the window does it when shown).
    bool Reload();
    const std::vector<FileCatalogRow>& Rows() const { return rows_; }
    void SelectRows(const std::vector<int>& rows);

    void MyButton1Click();
    void MyButton2Click();
    // A cell of the grid changed by the user (an editable grid): the row is
    // imported with that value, its key looked up again.
    void DBGrid1CellEdited(int row, int column);
    // What the last import did.
    CatalogImportCount LastCount;

protected:
    CatalogRowImport(QWidget* parent, const QString& formName, const QString& caption, const QString& table,
                     const QStringList& titles);
    void showEvent(QShowEvent* e) override;
    // Lets the user change the file's values in the grid before importing them.
    void SetGridEditable();

private:
    const CatalogRowTable& table_;
    std::vector<FileCatalogRow> rows_;
    std::vector<QVariantMap> edited_;  // per row: column -> the value typed
    bool filling_ = false;
};

}  // namespace kesto
