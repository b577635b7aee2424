#include "app/widgets/GridKeys.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace kesto {

namespace {

const char* const kWalkedByArrows = "kestoWalkedByArrows";

// The marked grid whose cell editor `w` is, or null.
QTableView* GridOfEditor(QObject* w) {
    auto* viewport = w ? qobject_cast<QWidget*>(w->parent()) : nullptr;
    auto* grid = viewport ? qobject_cast<QTableView*>(viewport->parent()) : nullptr;
    if (!grid || grid->viewport() != viewport || !grid->property(kWalkedByArrows).toBool()) return nullptr;
    return grid;
}

// Whether the current cell of `grid` is its first (`forward` false) or its
// last cell that Tab reaches.
bool AtEnd(const QTableView* grid, bool forward) {
    const QModelIndex at = grid->currentIndex();
    const QAbstractItemModel* model = grid->model();
    if (!at.isValid() || !model) return true;
    const QHeaderView* columns = grid->horizontalHeader();
    int column = -1;
    for (int v = 0; v < columns->count(); ++v) {
        const int c = columns->logicalIndex(forward ? columns->count() - 1 - v : v);
        if (!grid->isColumnHidden(c)) {
            column = c;
            break;
        }
    }
    int row = -1;
    const int rows = model->rowCount(at.parent());
    for (int i = 0; i < rows; ++i) {
        const int r = forward ? rows - 1 - i : i;
        if (!grid->isRowHidden(r)) {
            row = r;
            break;
        }
    }
    return at.row() == row && at.column() == column;
}

class ArrowKeys : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            // The editor of the cell that takes the keys is framed.
            if (auto* edit = qobject_cast<QLineEdit*>(o); edit && GridOfEditor(edit))
                edit->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid palette(highlight); }"));
            return false;
        }
        if (e->type() != QEvent::KeyPress || o != QApplication::focusWidget()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (k->key() != Qt::Key_Left && k->key() != Qt::Key_Right) return false;
        auto* edit = qobject_cast<QLineEdit*>(o);
        QTableView* grid = GridOfEditor(o);
        if (!edit || !grid) return false;
        const bool forward = k->key() == Qt::Key_Right;
        // A cell as it was entered (its whole text selected) is left at
        // once; within a text being edited the caret moves first.
        const bool whole = edit->hasSelectedText() && edit->selectedText() == edit->text();
        const bool atEnd = !edit->hasSelectedText() && edit->cursorPosition() == (forward ? edit->text().size() : 0);
        if (!whole && !atEnd) return false;
        if (AtEnd(grid, forward)) return true;
        // On to the neighbouring cell, as Tab and Shift+Tab go from a cell
        // being edited: what was typed is kept.
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(grid->currentIndex());
        emit delegate->commitData(edit);
        emit delegate->closeEditor(edit, forward ? QAbstractItemDelegate::EditNextItem
                                                 : QAbstractItemDelegate::EditPreviousItem);
        return true;
    }
};

}  // namespace

void WalkCellsByArrows(QAbstractItemView* grid) {
    if (!grid) return;
    static ArrowKeys* keys = [] {
        auto* k = new ArrowKeys;
        k->setParent(qApp);
        qApp->installEventFilter(k);
        return k;
    }();
    (void)keys;
    grid->setProperty(kWalkedByArrows, true);
}

}  // namespace kesto
