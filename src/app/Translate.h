#pragma once
// Translation of a form's captions, hints and list items from table `Strings`.

class QWidget;

namespace kesto {

// Applies the rows of `Strings` for this form (its objectName) in the current
// language to the form and every widget and action it owns.
void TranslateForm(QWidget* form);

}  // namespace kesto
