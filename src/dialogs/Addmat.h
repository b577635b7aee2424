#pragma once
// "Additional Materials": the materials the user adds by hand to the position
// open in the designer (rows of mat_add under its number). The rows are read
// at every showing and stored when OK is pressed, apart from saving the
// position: every row is checked first, and only when all pass are they
// stored, together; a refused row keeps the dialog open with all its rows.
// Rows that cannot be read are told as such and the dialog closes.

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace kesto {

class DesignerSession;

class TF_AddMat : public QDialog {
    Q_OBJECT
public:
    explicit TF_AddMat(QWidget* parent = nullptr);
    ~TF_AddMat() override;

    // The designer's session; only its position's number is read.
    DesignerSession* Session = nullptr;
    // OK refused a row: the dialog stays open.
    bool KeepOpen = false;
    // The stored rows were read at the last showing. When they could not be,
    // that is told, nothing is stored and the dialog closes.
    bool RowsRead = false;

    QTableWidget* matadd = nullptr;
    QPushButton* Button3 = nullptr;  // item picker for the current item cell
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // Cancel

    void FormShow();
    void LoadMaterials();
    // Stores the rows; false (KeepOpen set) when a row was refused.
    bool SaveMaterials();
    void Button1Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CellChanged(int row, int column);
    // Widens `column` to its head and its texts.
    void FitColumn(int column);
    void CurrentCellChanged(int row, int column, int previousRow, int previousColumn);
    void EnsureRows(int count);
    bool filling_ = false;
};

extern TF_AddMat* F_AddMat;

// The designer's "Added materials" of the session's position, modal over
// `designer`. They are kept under the position's number: a position not saved
// since it was made or renamed has none yet, and the user is told so instead.
// The position itself does not change.
void ShowAddMat(DesignerSession& session, QWidget* designer);

}  // namespace kesto
