#include "platform/widgets/GridColumns.h"

#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include "platform/widgets/Placement.h"
#include <algorithm>

namespace kesto {

int ColumnWidthForTexts(const QTableWidget* grid, int column) {
    // The cell's text lies inside the focus frame's margin on either side,
    // and the grid line takes one pixel; a few more keep a text that only
    // just fits from being wrapped onto a second line.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1 + 4;
    int need = grid->horizontalHeader()->sectionSizeHint(column);
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* item = grid->item(r, column);
        if (!item || item->text().isEmpty()) continue;
        const QVariant font = item->data(Qt::FontRole);
        const QFontMetrics fm(font.canConvert<QFont>() ? font.value<QFont>() : grid->font());
        int text = 0;
        for (const QString& line : item->text().split(QLatin1Char('\n'))) text = std::max(text, fm.horizontalAdvance(line));
        need = std::max(need, text + margin);
    }
    return need;
}

int FitColumnsToTexts(QTableWidget* grid, int most) {
    int total = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // The row numbers' head as wide as its numbers need: its width may not
    // have caught up yet with rows just added (or with a grid not yet shown).
    const QHeaderView* rows = grid->verticalHeader();
    if (!rows->isHidden()) total += std::max(rows->width(), rows->sizeHint().width());
    const QHeaderView* head = grid->horizontalHeader();
    int last = -1;
    for (int v = head->count() - 1; v >= 0 && last < 0; --v)
        if (!head->isSectionHidden(head->logicalIndex(v))) last = head->logicalIndex(v);
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const int need = std::min(ColumnWidthForTexts(grid, c), most);
        if (c == last && head->stretchLastSection())
            grid->setColumnWidth(c, std::max(need, head->defaultSectionSize()));  // the least it stretches from
        else if (need > grid->columnWidth(c))
            grid->setColumnWidth(c, need);
        // A last column that stretches over the rest needs only its texts,
        // but never becomes narrower than a column's default width.
        total += c == last && head->stretchLastSection() ? std::max(need, head->defaultSectionSize())
                                                         : grid->columnWidth(c);
    }
    StretchLastColumnAgain(grid);
    return total;
}

void StretchLastColumnAgain(QTableWidget* grid) {
    QHeaderView* head = grid->horizontalHeader();
    if (!head->stretchLastSection()) return;
    // Turned on, the stretch lays the columns out again from the last
    // column's present width.
    head->setStretchLastSection(false);
    head->setStretchLastSection(true);
}

}  // namespace kesto

namespace kesto {

void KeepColumnsWhole(QTableWidget* grid) {
    const QScreen* screen = grid->screen();
    const int columns = FitColumnsToTexts(grid, screen ? screen->availableGeometry().width() / 3 : 400);
    grid->setMinimumWidth(columns);
    QWidget* window = grid->window();
    if (window == grid || !window->layout()) return;
    const auto relayout = [window] {
        window->layout()->invalidate();
        window->layout()->activate();
    };
    relayout();
    int need = window->minimumSizeHint().width();
    if (screen) {
        // The window with its frame stays within the screen's work area: the
        // grid is then narrower than its columns and scrolls across.
        const QRect avail = screen->availableGeometry();
        const QMargins frame = FrameMargins({window, static_cast<const QWidget*>(ShownMainWindow())});
        const int room = avail.width() - frame.left() - frame.right();
        if (need > room) {
            grid->setMinimumWidth(std::max(0, columns - (need - room)));
            relayout();
            need = window->minimumSizeHint().width();
        }
        window->setMinimumWidth(std::min(room, std::max(window->minimumWidth(), need)));
        if (window->width() > room) window->resize(room, window->height());
        if (window->isVisible()) {
            // Grown to the right beyond the screen's edge: moved back onto it.
            QRect inside = window->geometry();
            const int right = avail.right() + 1 - frame.right();
            if (inside.right() + 1 > right) inside.moveRight(right - 1);
            if (inside.left() < avail.left() + frame.left()) inside.moveLeft(avail.left() + frame.left());
            if (inside != window->geometry()) window->move(window->pos() + inside.topLeft() - window->geometry().topLeft());
        }
        return;
    }
    window->setMinimumWidth(std::max(window->minimumWidth(), need));
}

}  // namespace kesto
