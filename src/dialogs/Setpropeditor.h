#pragma once
// "Editor Resurse": the designer of a set property dialog. Frames, texts,
// edits, check boxes and radio groups are placed on the design surface
// (resursa), moved and resized on a 10-pixel grid, and given their captions,
// variables and default values. The list of dialogs loads a definition into
// it, runs it modally and, after Save (offered to an administrator only),
// reads the design back into a definition.

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "dialogs/engine/SetHelp.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kesto {

// The record of one design control (also of each text inside a frame).
struct ObiectEcran {
    int32_t Type = 0;
    QWidget* Control = nullptr;
    QString Caption;
    QString VarName;
    QString Value;
    int32_t Left = 0, Top = 0, Height = 0, Width = 0;
    std::vector<PerecheRadio> RadioItems;  // radio group: Button is the design radio button
    std::vector<QWidget*> Children;        // frame: its texts, in the order they were made
};

class TEditorResurse : public QDialog {
    Q_OBJECT
public:
    explicit TEditorResurse(QWidget* parent = nullptr);

    QPushButton* MyButton1 = nullptr;  // "Radio Buttons"
    QPushButton* MyButton2 = nullptr;  // "Text"
    QPushButton* MyButton3 = nullptr;  // "Edit"
    QPushButton* MyButton4 = nullptr;  // "Check Box"
    QPushButton* MyButton5 = nullptr;  // "Frame"
    QPushButton* MyButton6 = nullptr;  // "Delete"
    QPushButton* MyButton7 = nullptr;  // "Modify Radio Buttons"
    QTableWidget* listaCheckBox = nullptr;
    QCheckBox* checkBoxChecked = nullptr;
    QLineEdit* valoareDefault = nullptr;
    QLineEdit* variabila = nullptr;
    QLineEdit* caption = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* MyButton8 = nullptr;  // "Save"
    QPushButton* MyButton9 = nullptr;  // "Cancel"
    QFrame* Bevel1 = nullptr;
    QWidget* resursa = nullptr;        // the design surface

    // The records, in the order the controls were made (the order they are
    // saved in, so the answers of the dialog keep their order).
    std::vector<ObiectEcran> Controls;
    QWidget* Selected = nullptr;
    int32_t SelectedType = 0;
    int32_t PressedType = 0;
    int32_t PreviousType = 0;
    std::array<QWidget*, 4> PressMark{};
    uint8_t Moving = 0;
    uint8_t Resizing = 0;
    int32_t AnchorX = 0, AnchorY = 0;
    uint8_t Saved = 0;

    // Shows "Save" exactly while an administrator is logged in.
    void ApplyAdminMode();
    void SelectControl(QWidget* c);
    // The record of a design control; null for none.
    ObiectEcran* RecordOf(QWidget* c);

    // Adds a control of `type` (the buttons "Frame" ... "Radio Buttons").
    QWidget* AddControl(int32_t type);
    void DeleteClick();
    void ModifyRadioClick();
    void SaveClick();
    void CancelClick();

    // The mouse on a design control, in its own coordinates.
    void ControlPressed(QWidget* c, QPoint p);
    void ControlMoved(QWidget* c, QPoint p);
    void ControlReleased(QWidget* c);

    // Used while a definition is loaded.
    QWidget* AddLoaded(int32_t type, QWidget* parent, const QRect& geometry, const QString& text, bool checked);
    void LoadRadioItems(size_t index, const std::vector<PerecheRadio>& items, const QString& checkedValue);

    // Laid out (by the width its texts take) before it is shown.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A text changed while shown (another language) lays the form out again.
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The labels as wide as their texts, right-aligned before the boxes they
    // name, clear of the grid and the button left of them; the boxes moved
    // right and the window widened as far as the labels need.
    void LayOutFields();
    QWidget* MakeControl(int32_t type, QWidget* parent, const QRect& geometry, const QString& text, bool checked);
    void MakeRadioButtons(ObiectEcran& record, const std::vector<PerecheRadio>& items, const QString& checkedValue);
    void Highlight(QWidget* c, bool on);
    void Watch(QWidget* c);
    void StoreGeometry(ObiectEcran& r);
    void CaptionEdited(const QString& text);
    void VariableEdited(const QString& text);
    void DefaultEdited(const QString& text);
    void CheckedToggled(bool on);
    void GridCellChanged(int row, int column);
    int32_t MarkGroup(int32_t type) const;
    bool filling_ = false;
};

extern TEditorResurse* EditorResurse;

// Replaces the design by the controls of `definition`.
void LoadDefinitionIntoEditor(TEditorResurse& editor, const SetHelpTree& definition);
// Empties `definition` and fills it from the design.
void SaveEditorToDefinition(TEditorResurse& editor, SetHelpTree& definition);

}  // namespace kesto
