#pragma once
// The window of a catalog import: a read-only list of the rows the exchange
// file offers, several chosen at once, over an "Import" and a "Cancel" button.

#include <QStringList>

class QDialog;
class QPushButton;
class QTableWidget;

namespace kesto {

struct ImportListWidgets {
    QTableWidget* Grid = nullptr;    // DBGrid1
    QPushButton* Import = nullptr;   // MyButton1
    QPushButton* Cancel = nullptr;   // MyButton2
};

// Builds the list with `columns` columns headed by `titles`, the two buttons
// and the form's layout.
ImportListWidgets MakeImportList(QDialog* form, int columns, const QStringList& titles);

}  // namespace kesto
