#pragma once
// Where the focus is when a form opens: where the user starts, each time the
// form opens (not where it was when the form closed).
// - a form that gives the focus itself while it is being shown keeps it there;
// - a form that names its first control (SetFirstFocus) opens there;
// - a form with a tab order of its own opens at the first stop of that order;
// - any other form at its first input box in reading order, its text selected
//   (so that what is typed replaces it); a form without one at its first stop.

class QWidget;

namespace kesto {

// A box the user types into or chooses in: a one-line box, a drop-down list,
// a spin or date box, a multi-line box; not one that is read-only.
bool IsInputBox(const QWidget* w);

// `first` is where `form` opens, whatever else it holds.
void SetFirstFocus(QWidget* form, QWidget* first);

// Where `form` shown as it is now opens, by the rules above (the form's own
// choice aside); null when it holds no stop.
QWidget* FirstFocusOf(QWidget* form);

// Gives `form` its first focus each time it is shown (once; more calls do
// nothing). Every registered form has it.
void KeepFirstFocus(QWidget* form);

}  // namespace kesto
