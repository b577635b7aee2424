#pragma once
// Enter and Escape of a form: Enter presses the form's default button and
// Escape its cancel button, from wherever in the form the key was typed,
// unless the focused widget takes the key itself. Enter on a push button (or
// a tool button) presses that button; a multi-line box keeps its own Enter
// (a new line); a cell of a grid being edited keeps Enter (ends the edit); a
// cell editor open, typed into or not, keeps Escape (it leaves the cell, a
// typed edit undone). A list or a grid with no cell editor open leaves both
// keys to the form, as a grid's editor opened on its own with nothing typed
// into it leaves Enter. Dialogs and plain windows alike.

class QAbstractButton;
class QPushButton;
class QWidget;

namespace kesto {

// Marks `defaultButton` as the default of `form` and `cancelButton` as its
// cancel button. A null default: Enter presses no button. A null cancel
// button: Escape leaves the form as it is (a dialog is not closed by it).
// Every other push button of the form stops taking Enter when it had the
// focus last (no auto-default): Enter presses the button that has the focus,
// else the default. Calling it again replaces the roles.
void SetFormKeys(QWidget* form, QPushButton* defaultButton, QAbstractButton* cancelButton);

// A one-line box whose Enter does a work of its own (it applies what was
// typed in it) and so does not press the form's default button.
void KeepOwnEnter(QWidget* box);

// Puts the focus on `box` of a form (a value refused there), the page of a
// tab widget it lies on turned to first so that it shows.
void FocusOnBox(QWidget* box);

}  // namespace kesto
