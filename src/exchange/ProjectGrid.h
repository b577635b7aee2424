// The list of projects that "Export" and "Import" show: one row per project
// (number, name, designation, date, reference), several rows selectable.
#pragma once

#include <QList>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "exchange/engine/ExchangeFile.h"

class QTableWidget;
class QWidget;

namespace kesto {

// The read-only grid named "DBGrid1", its first four columns `widths` wide
// (the last one stretches).
QTableWidget* MakeProjectGrid(QWidget* parent, std::initializer_list<int> widths);
// One row per project, nothing selected.
void FillProjectGrid(QTableWidget* grid, const std::vector<ProjectSummary>& projects);
// The numbers of the projects whose rows are selected, in the list's order.
QList<int32_t> SelectedProjectRows(const QTableWidget* grid, const std::vector<ProjectSummary>& projects);
// Selects exactly the rows of the projects numbered in `nrs`.
void SelectProjectRows(QTableWidget* grid, const std::vector<ProjectSummary>& projects, const QList<int32_t>& nrs);

}  // namespace kesto
