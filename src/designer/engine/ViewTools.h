#pragma once
// The arithmetic behind the designer's view tools and its in-place dimension
// editor, without widgets: the picture's size after a zoom step, the scroll
// position after a pan step, and what a typed dimension means.

#include <QSize>
#include <QString>

namespace kesto {

// Zoom in: each side grows by a sixth of itself (integer division).
QSize ZoomedInSize(QSize picture);
// Whether the designer makes a picture of this size: both sides at least 1
// and at most 256 MB of pixels (4 bytes each). A larger picture would take
// the machine's memory (the picture, its screen copy and every redraw), so a
// zoom in that reaches it is refused like one whose bitmap cannot be made.
bool PictureSizeAllowed(QSize picture);
// Zoom out: each side shrinks by a sixth of itself, the sixth taken exactly and
// the rest truncated (700 x 500 gives 583 x 416). An ordinary user cannot go
// below the picture that fits the scroll box (`box` less 4 pixels each way):
// when both sides fall below it the picture gets exactly that size. An
// administrator can zoom out further.
QSize ZoomedOutSize(QSize picture, QSize box, bool administrator);
// The fitting picture for a scroll box of `box`: 4 pixels less each way.
QSize FittedSize(QSize box);
// The scroll bar position after the middle button moved the pointer by
// `lastPointer - pointer` pixels: never below 0 nor past `maximum`.
int PannedScrollPosition(int position, int lastPointer, int pointer, int maximum);

// The text the dimension editor starts with: `value` rounded to two decimals.
QString InPlaceDimensionText(double value);
// What the user typed into the dimension editor for a dimension of `value`:
// -1 when the number equals `value` exactly (nothing changed), 0 when the text
// is not a number (or is 0), else the number rounded half up to two decimals.
// "." is the decimal separator.
double InPlaceDimensionResult(const QString& text, double value);

}  // namespace kesto
