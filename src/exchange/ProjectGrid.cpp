/*
 * Builds and fills the grid of projects and translates between its selected rows and project
 * numbers. Row r of the grid stands for projects[r], so reading or restoring a selection needs the
 * same vector, in the same order, that FillProjectGrid was given. A selection kept as numbers can
 * be restored after refilling with another list.
 */
#include "exchange/ProjectGrid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"

namespace kesto {

QTableWidget* MakeProjectGrid(QWidget* parent, std::initializer_list<int> widths) {
    auto* grid = Named<QTableWidget>(parent, "DBGrid1", 0, 5);
    grid->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Name"), QStringLiteral("Designation"),
                                     QStringLiteral("Date"), QStringLiteral("Ref.")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    int c = 0;
    // Fewer than five widths leave the remaining columns at their default width.
    for (const int w : widths) grid->setColumnWidth(c++, w);
    return grid;
}

void FillProjectGrid(QTableWidget* grid, const std::vector<ProjectSummary>& projects) {
    grid->clearSelection();
    grid->setRowCount(int(projects.size()));
    for (int r = 0; r < int(projects.size()); ++r) {
        const ProjectSummary& s = projects[size_t(r)];
        const QString cells[] = {QString::number(s.nr), s.name, s.design, s.date, s.ref};
        for (int c = 0; c < 5; ++c) grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    KeepColumnsWhole(grid);
}

QList<int32_t> SelectedProjectRows(const QTableWidget* grid, const std::vector<ProjectSummary>& projects) {
    QList<int32_t> out;
    // The cell in column 0 speaks for its row, since the grid selects whole rows.
    for (int r = 0; r < grid->rowCount() && r < int(projects.size()); ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->isSelected()) out << projects[size_t(r)].nr;
    return out;
}

void SelectProjectRows(QTableWidget* grid, const std::vector<ProjectSummary>& projects, const QList<int32_t>& nrs) {
    grid->clearSelection();
    // Numbers in nrs that the list does not hold are passed over. Marking items one by one lets
    // several rows add up to one selection.
    for (int r = 0; r < int(projects.size()) && r < grid->rowCount(); ++r)
        if (nrs.contains(projects[size_t(r)].nr))
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->item(r, c)) grid->item(r, c)->setSelected(true);
}

}  // namespace kesto
