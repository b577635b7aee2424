#pragma once
// Enter and Escape of a form: Enter presses the form's default button and
// Escape its cancel button, from wherever in the form the key was typed,
// unless the focused widget takes the key itself (a multi-line box or a grid
// keeps its own Enter; an open list or a cell editor its own Escape).
// Dialogs and plain windows alike.

class QAbstractButton;
class QPushButton;
class QWidget;

namespace kesto {

// Marks `defaultButton` as the default of `form` and `cancelButton` as its
// cancel button. A null default: Enter presses no button. A null cancel
// button: Escape leaves the form as it is (a dialog is not closed by it).
// Every other push button of the form stops taking Enter when it had the
// focus last (no auto-default). Calling it again replaces the roles.
void SetFormKeys(QWidget* form, QPushButton* defaultButton, QAbstractButton* cancelButton);

// A one-line box whose Enter does a work of its own (it applies what was
// typed in it) and so does not press the form's default button.
void KeepOwnEnter(QWidget* box);

}  // namespace kesto
