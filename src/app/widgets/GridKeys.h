#pragma once
// A grid whose current cell always has its editor open (any key starts an
// edit there) is still walked by the arrow keys: Left and Right go to the
// previous and next cell as Shift+Tab and Tab do (on from the end of a row
// to the next row) from a cell as it was entered (its text selected whole)
// or once the caret stands at that end of the text typed, and stay at the
// grid's first and last cells; Up and Down go to the cell above
// and below. What was typed is kept. The cell being edited, the one that takes
// the keys, is framed in the highlight colour, as the current cell is shown.

class QAbstractItemView;

namespace kesto {

void WalkCellsByArrows(QAbstractItemView* grid);

}  // namespace kesto
