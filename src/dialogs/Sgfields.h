#pragma once
// "Fields": the fields of one level of the designer's position in a grid, one
// row per field, one column per member (set, casement, adjoining profile,
// glass, glazing bead, kick plate, meeting rail, part widths, surface
// numbers). A cell offers the catalog values that fit its row's set and the
// position's series; the Help button opens the picker of the cell's column.
// Nothing reaches the position until Save, which checks every row first and
// then stores the rows into the level's field slots. The grid always ends
// with an empty row, where a new field is typed.

#include <QDialog>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "dialogs/engine/FieldsGrid.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kesto {

class Database;
class DesignerSession;

class TF_SgFields : public QDialog {
    Q_OBJECT
public:
    explicit TF_SgFields(QWidget* parent = nullptr);
    ~TF_SgFields() override;

    // Set by the designer before each showing.
    DesignerSession* Session = nullptr;
    int Level = 0;
    // Set by Save (also when the check refused), cleared by Cancel; the
    // designer reads it after the modal run.
    bool Saved = false;
    // The last key pressed in the grid was Backspace or Delete.
    bool DeleteKeyPressed = false;
    // The rows as edited: row i of the grid is Rows[i]; the last is the empty row.
    std::vector<FieldRow> Rows;
    // The grid whose current cell the Help button fills; null while the value
    // list had the focus last.
    QTableWidget* PickerTargetGrid = nullptr;

    QTableWidget* sg = nullptr;
    QLabel* Label1 = nullptr;       // "Select Value"
    QComboBox* ComboBox1 = nullptr;  // the values offered for the current cell
    QPushButton* Button1 = nullptr;  // Save
    QPushButton* Button2 = nullptr;  // Cancel
    QPushButton* Button3 = nullptr;  // Help: the picker of the current column
    QPushButton* MyButton3 = nullptr;  // Properties of the current row's set

    void FormShow();
    // The cell (row, column) became current, coming from (previousRow, previousColumn).
    void sgSelectCell(int column, int row, int previousRow = -1, int previousColumn = -1);
    // Takes over `value` written into cell (row, column).
    void sgSetEditText(int column, int row, const QString& value);
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void MyButton3Click();
    // Checks the rows and stores them; false (with the faulty cell selected)
    // when a row was refused.
    bool SaveFields();
    QString CellText(int row, int column) const;
    // Whether the rows differ from those the dialog was shown with.
    bool Changed() const;
    // Cancel, Escape or the close box: with changes made, asks first
    // whether to save them (Yes, the default), drop them (No) or stay.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Database* Settings() const;
    QString Series() const;
    // Writes a cell the way the user would: shown, then taken over.
    void WriteCell(int row, int column, const QString& value);
    // Shows a cell's text without taking it over.
    void ShowCell(int row, int column, const QString& value);
    void ShowRows();
    void FocusCurrentCell();
    // The column of `row` whose editor takes an edit meant for `column`: the
    // cell itself when the row's set has it, otherwise the next one on its
    // right that it has.
    int EditedColumn(int row, int column) const;
    // Only the current cell is selected (and its column's head marked).
    void SelectCurrentCellOnly();
    void LoadValueList(int row, int column);
    void EditRowProperties(int row);
    // F4 in a cell opens its column's picker for that cell, Alt+Down (Alt+Up)
    // the value list of that cell; a key typed into a glazing-bead cell
    // shows why it has no list. True when the key was taken.
    bool CellKey(QObject* watched, QEvent* event);
    // The message the glazing-bead cell has for the user (the sash has no
    // profile yet), shown once the user acts on the cell: a click, a key
    // typed into it, its picker or its value list; Tab passing it shows none.
    void ShowBeadMessage();
    // Whether the current cell has that message still to show.
    bool BeadMessageWaits() const;
    // Runs `act` (while the dialog is shown) once the event being handled
    // now is done with, so that a message or picker it opens never runs
    // inside a cell editor's own handling of a key.
    void AfterThisEvent(std::function<void()> act);
    // Tells that an eleventh field was refused, unless told already.
    void TellRefusal();
    // Tells a read that failed (the table and why) once the event being
    // handled is done with, and gives the keys back to the cell.
    void TellNotRead(const QString& notRead);
    // "Select Value" shows `value` (chosen in its list when the list has it).
    void ShowInValueList(const QString& value);
    bool filling_ = false;
    // An eleventh field was refused and the user is not told yet.
    bool refusalWaits_ = false;
    // The value list is open, opened from a cell by its keys.
    bool listFromCell_ = false;
    // The key (and its time) the open value list saw last in its shortcut
    // check: the same key given to this window after the list closed on it
    // is the list's.
    std::pair<int, quint64> listKey_{};
    std::vector<FieldRow> shownRows_;  // the rows as the dialog was shown
    int beadMessage_ = 0;
    bool clicked_ = false;
    // The mouse button pressed on the grid is held: the cell it made current
    // is the one clicked (or dragged over), not one walked to by a key.
    bool mouseHeld_ = false;
    // Why the current cell's value list could not be read (empty when it was).
    QString listNotRead_;
};

extern TF_SgFields* F_SgFields;

// The designer's "Edit Fields": the fields of level `level` of the session's
// position, modal over `designer`. After Save the surfaces take their fields
// (and opening codes) again, and the position is brought up to date and
// redrawn. True when saved.
bool ShowSgFields(DesignerSession& session, int level, QWidget* designer);

}  // namespace kesto
