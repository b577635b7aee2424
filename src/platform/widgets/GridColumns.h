#pragma once
// Column widths of the forms' grids that show their heads and texts whole.

class QTableWidget;

namespace kesto {

// The width `column` of `grid` needs to show its head and the texts of all
// its rows whole (not only of the rows on the screen), with the margins the
// grid draws a cell's text in.
int ColumnWidthForTexts(const QTableWidget* grid, int column);

// Widens each shown column of `grid` that is narrower than its head and
// texts need (at most to `most` pixels); a column is never made narrower.
// The sum of the shown columns' widths, with the grid's frame and its
// vertical scroll bar: how wide the grid must be to show them all.
int FitColumnsToTexts(QTableWidget* grid, int most);

// A last column that stretches over the rest of the grid stretches again
// only when the grid changes size: once a column's width was set (to its
// texts, at a showing that finds the grid as large as before), it takes
// what is left again, never less than the width it was given.
void StretchLastColumnAgain(QTableWidget* grid);

}  // namespace kesto

namespace kesto {

// FitColumnsToTexts with at most a third of the screen's width per column;
// the grid then keeps the width its columns need, and its window (which
// grows when it must) room for the grid beside its other boxes.
void KeepColumnsWhole(QTableWidget* grid);

}  // namespace kesto
