#pragma once
// What "Stocks" and "Input materials" share around their stock lines: the
// read-only grid of lines and the Help button's pickers for the item and
// colour boxes.

#include <QStringList>
#include <initializer_list>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace kesto {

// The boxes of one stock line: item, new item code, pieces, length, colour.
struct StockLineBoxes {
    QLineEdit* item = nullptr;
    QLineEdit* newCode = nullptr;
    QLineEdit* pieces = nullptr;
    QLineEdit* length = nullptr;
    QLineEdit* colour = nullptr;
};

// The grid "DBGrid1" of stock lines: one row selectable, nothing editable in
// place, the columns `headers` with `widths`.
QTableWidget* MakeStockLineGrid(QWidget* parent, const QStringList& headers, std::initializer_list<int> widths);

// Runs the picker for `target`, the box last entered: the colour picker for
// the colour box, the item picker for the item or new-code box (a chosen item
// fills both codes and empties pieces, length and colour). Asks nothing when
// `target` is none of those boxes.
void PickForStockLineBox(QWidget* window, QWidget* target, const StockLineBoxes& boxes);

}  // namespace kesto
