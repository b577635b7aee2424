#pragma once
// Tab goes through a form in the order it is read: top to bottom, and left to
// right along a row. Within each container (a page, a group box, a panel) its
// widgets are read by rows, then columns; a container is read whole, in the
// place where it stands among its neighbours.

#include <QList>
#include <QRect>

class QWidget;

namespace kesto {

// Whether a widget at `a` is read before one at `b`, two neighbours in one
// container. They stand in one row when they share at least half the height
// of the lower of them (a tall box beside a column of rows stands in each of
// those rows); then the one further left comes first, else the one higher up.
bool ReadsBefore(const QRect& a, const QRect& b);

// Marks `w` as one of a column of fields that stands among other widgets of
// its container without a container of its own (the columns of one grid):
// the widgets of one group are read together, in the place of the smallest
// rectangle that holds them all, before the reading goes on.
void SetReadingGroup(QWidget* w, int group);
// Where `child` is read among its neighbours in its container: its own
// place, or that of its reading group.
QRect ReadingPlace(const QWidget* child);

// The shown widgets of `window` that take the focus, in reading order. A
// compound widget that hands its focus to a part of it (a tab widget to its
// bar, a spin box to its edit) is read as a container; what a widget that
// takes the focus holds that takes it too (the boxes of a scrolled panel)
// comes right after it.
QList<QWidget*> ReadingOrder(QWidget* window);

// Puts the focus chain of `window` in reading order.
void ArrangeTabChain(QWidget* window);

// A group of radio buttons is one stop of Tab, entered on its ticked button
// (none ticked: its first); the arrow keys move within the group. Gives the
// other buttons of each group in `window` no Tab focus. Done for every form
// as it is shown and before each Tab typed in it.
void MakeRadioGroupsOneStop(QWidget* window);

// A date box is one stop of Tab: a Tab (`forward`) or Backtab typed in the
// date box holding `focused` leaves it rather than going to its next (or
// previous) section of day, month and year. False when `focused` is in no
// date box. Done for every Tab typed in a form.
bool LeaveDateBoxOnTab(QWidget* focused, bool forward);

// Keeps the focus chain of `form`'s window in reading order: whenever the
// form is shown, and before each Tab or Backtab typed in it (after a page
// was turned or a widget was shown or hidden). Not for a form that keeps its
// own order. In every such form (its own order or not) a list or a grid that
// cannot be edited is one stop, which Tab and Shift+Tab leave at once; an
// editable grid is walked cell by cell, and Tab from its last cell (Shift+Tab
// from its first) leaves it, a cell being edited keeping what was typed. The
// grid's last cell is that of the empty row after the last row holding text
// (the empty rows below it are not walked). Tab in a multi-line box goes on
// to the next stop too. The scroll arrows of a tab bar are no stops. Ctrl+Tab
// and Ctrl+PgDown (Ctrl+Shift+Tab, Ctrl+PgUp) turn the pages of the tab
// widget the focus is in (else of the form's only one), from any of its
// widgets, and put the focus on the first stop of the page shown.
void KeepTabChainInReadingOrder(QWidget* form);

// `form` goes by a tab order of its own, widget by widget, which the reading
// order leaves alone.
void KeepOwnTabOrder(QWidget* form);
bool KeepsOwnTabOrder(const QWidget* form);

}  // namespace kesto
