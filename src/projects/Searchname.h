#pragma once
// "Search project by name": lists the projects (the predefined structures
// excepted) and finds one by the beginning of its name or by its number. In
// open mode (AppState::SearchOpensProject) OK makes the chosen project the
// open one and shows its positions; in picker mode (shown with exec()) OK only
// hands the name back in AppState::ProjectDirName. Closing the window any other
// way is Cancel.

#include <QDialog>
#include <QList>

#include "projects/engine/Projects.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kesto {

class TRadioGroup;

class TF_SearchName : public QDialog {
    Q_OBJECT
public:
    explicit TF_SearchName(QWidget* parent = nullptr);

    QTableWidget* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;  // "Search by name" / "Search by number"
    QPushButton* MyButton1 = nullptr;    // OK
    QPushButton* MyButton2 = nullptr;    // Cancel
    QPushButton* First = nullptr;
    QPushButton* Prior = nullptr;
    QPushButton* Next = nullptr;
    QPushButton* Last = nullptr;
    QPushButton* Refresh = nullptr;

    // The listed projects, in grid order.
    const QList<ProjectRow>& Rows() const { return rows_; }
    // The PG_NR of the selected row, -1 for none.
    int32_t SelectedNr() const;
    void SelectNr(int32_t pgNr);

    void Edit1KeyUp();
    void RadioGroup1Click();
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void MyButton1Click();
    void MyButton2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void Fill(const QList<ProjectRow>& rows);
    // The projects of a search (FindProjects); a read refused is told (after
    // the window is shown, `whenShown`) and lists none.
    QList<ProjectRow> Search(bool byNumber, const QString& text, bool whenShown);
    // Widens the grid's columns to their heads and texts.
    void FitColumns();
    void CopySelectionToSearch();
    QList<ProjectRow> rows_;
};

extern TF_SearchName* F_SearchName;

// Shows the positions list of the open project (created on first use).
void ShowPositionsList();

}  // namespace kesto
