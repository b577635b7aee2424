#pragma once
// "Data": the property dialog of an accessory set, built at run time from a
// dialog definition (Set_Help) and a field's property values text. The one
// window (FormaDefinita) is made on first use and reused; each build replaces
// the controls of the previous one.

#include <QDialog>
#include <optional>
#include <vector>

#include "dialogs/engine/SetHelp.h"

class QPushButton;

namespace kesto {

class TFormaDefinita : public QDialog {
    Q_OBJECT
public:
    explicit TFormaDefinita(QWidget* parent = nullptr);

    QPushButton* MyButton1 = nullptr;  // OK
    QPushButton* MyButton2 = nullptr;  // Cancel
    // OK: closes with result 1 unless a number edit is refused.
    void MyButton1Click();
    // The definition last built; its Control and Button pointers point at
    // this window's controls.
    SetHelpTree Definition;
};

extern TFormaDefinita* FormaDefinita;

// The window, made (and translated) on first use.
TFormaDefinita& PropertyDialog();

// Removes the controls of the previous build, copies `definition` into the
// window and builds its controls, set from `values` ("#@#": the defaults).
// A radio group without items gets its group box and no buttons; the build
// goes on with the next control.
void BuildPropertyDialog(TFormaDefinita& window, const SetHelpTree& definition, const QString& values);

// One answer per check box, edit and radio group, in the definition's order.
void ReadPropertyDialog(const TFormaDefinita& window, std::vector<Rezultat>& answers);

// Builds the dialog, shows it modally as a transient of `parent` and gives
// the new values text, or nothing when the user did not press OK.
std::optional<QString> RunPropertyDialog(QWidget* parent, const SetHelpTree& definition, const QString& values);

}  // namespace kesto
