#pragma once
// What the seven catalog pickers share: a modal dialog with a read-only grid
// over rows of the SETTINGS database, one or two search boxes that narrow the
// rows by the beginning of a column, and OK / Cancel. OK (or a double click on
// a row) takes the current row's key into Choice; Cancel and the close box
// leave it as it is (empty from the showing). The rows are read from the
// connection each time the picker is shown; the search filters them in memory,
// so nothing a user types reaches SQL.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QHBoxLayout;

namespace kesto {

class Database;
class MessageSink;

class CatalogPicker : public QDialog {
    Q_OBJECT
public:
    // The key of the chosen row; empty from each showing until OK.
    QString Choice;

    QTableWidget* DBGrid1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // OK
    QPushButton* MyButton2 = nullptr;  // Cancel

    // OK and the grid's double click: the current row's key into Choice, then close.
    virtual void MyButton1Click();
    // Cancel: closes.
    void MyButton2Click();

    // The rows shown now (those that pass the search), and all rows read.
    int VisibleRowCount() const;
    int RowCount() const { return int(rows_.size()); }
    // The value of a query column in the grid's current row (empty without one).
    QString CurrentValue(int queryColumn) const;
    // The value of a query column in a grid row.
    QString ValueAt(int gridRow, int queryColumn) const;

protected:
    // `sql` reads the rows (a fixed statement); `queryColumns` are its
    // columns by name; `gridColumns` the query columns the grid shows, in
    // order, with their titles; `keyColumn` the query column that Choice takes.
    CatalogPicker(QWidget* parent, const QString& formName, const QString& caption, QString sql,
                  QStringList queryColumns, std::vector<std::pair<int, QString>> gridColumns, int keyColumn);

    // A search box in the row above the grid: its label, and the query column
    // whose beginning it matches.
    QLineEdit* AddSearchBox(const QString& labelName, const QString& labelText, const QString& boxName,
                            int queryColumn);
    // Which query column a grid column shows (a picker may change it before reading).
    void SetGridColumn(int gridColumn, int queryColumn);

    // Reads the rows from `db`; false, with an empty grid, when they cannot be
    // read whole (told to `messages`: the list, then the database's reason).
    bool Reload(Database& db, MessageSink& messages);
    // Shows the rows that pass every non-empty search box; the first shown row
    // becomes current.
    void ApplyFilter();
    // Empties every search box without filtering.
    void ClearSearch();

    void showEvent(QShowEvent* e) override;
    // Runs at each showing before the rows are read.
    virtual void Showing() {}

    QHBoxLayout* SearchRow() const { return searchRow_; }

private:
    struct Search {
        QLineEdit* box;
        int column;
    };
    void FillGrid();

    QString sql_;
    QStringList queryColumns_;
    std::vector<std::pair<int, QString>> gridColumns_;
    int keyColumn_;
    std::vector<QStringList> rows_;
    std::vector<Search> searches_;
    QHBoxLayout* searchRow_ = nullptr;
};

// Shows `picker` modally over the window of `parent` (its owner for this call).
void ExecPickerOver(QDialog* picker, QWidget* parent);

}  // namespace kesto

#include <optional>

#include "app/widgets/FormRegistry.h"

namespace kesto {

// The one-call use of a picker: created on first use, shown modally over
// `parent`'s window; the chosen key, or nothing when none was chosen.
template <class T>
std::optional<QString> PickFrom(T*& global, QWidget* parent) {
    T* picker = EnsureForm(global);
    ExecPickerOver(picker, parent);
    if (picker->Choice.isEmpty()) return std::nullopt;
    return picker->Choice;
}

}  // namespace kesto
