/*
 * Builds the grid and buttons that a catalog import dialog needs and returns pointers to them; the
 * form owns the widgets through its layout, and connecting the buttons is left to the caller.
 */
#include "exchange/ImportList.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/widgets/Named.h"

namespace kesto {

ImportListWidgets MakeImportList(QDialog* form, int columns, const QStringList& titles) {
    ImportListWidgets w;
    w.Grid = Named<QTableWidget>(form, "DBGrid1", 0, columns);
    w.Grid->setHorizontalHeaderLabels(titles);
    w.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ctrl and Shift extend the choice, and whole rows are selected even when a single cell is
    // clicked.
    w.Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    w.Grid->verticalHeader()->hide();
    w.Grid->horizontalHeader()->setStretchLastSection(true);
    w.Import = Named<QPushButton>(form, "MyButton1", QStringLiteral("Import"));
    w.Cancel = Named<QPushButton>(form, "MyButton2", QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(w.Import);
    buttons->addWidget(w.Cancel);
    auto* main = new QVBoxLayout(form);
    main->addWidget(w.Grid, 1);
    main->addLayout(buttons);
    return w;
}

}  // namespace kesto
