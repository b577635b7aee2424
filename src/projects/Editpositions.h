#pragma once
// "Positions": the working window of the open project. It lists the project's
// top-level positions; OK (or a double click) opens the chosen position in the
// designer, or starts a new one of the typed name; with a source project and
// position names it copies positions into the project first. It shows the
// project's header data, starts the project's two reports and opens its seven
// catalog lists. Closing it closes the project, unless it closed to hand over
// to the designer, which shows it again when the position is closed.
// Positions that cannot be read are told once: a list read before keeps its
// rows, one never read shows none and takes no choice; either way a line over
// the grid says why, and the list reads them again when it is next chosen.

#include <QList>
#include <QString>
#include <QWidget>

#include "projects/engine/PositionsList.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace kesto {

class FormReading;
class MessageSink;

class TF_EditPositions : public QWidget {
    Q_OBJECT
public:
    explicit TF_EditPositions(QWidget* parent = nullptr);

    QTableWidget* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // name(s) of the position(s) to open, create or copy to
    QRadioButton* RadioButton1 = nullptr;  // "Window / Door-Position"
    QRadioButton* RadioButton2 = nullptr;  // "Curtain Walls - Sky-Light"
    QRadioButton* RadioButton3 = nullptr;  // "Special-Position" (only code checks it)
    QPushButton* Button7 = nullptr;        // OK
    QGroupBox* GroupBox1 = nullptr;        // "Copy from project"
    QLineEdit* Edit2 = nullptr;            // source project
    QPushButton* Button8 = nullptr;        // "Search" (project)
    QLineEdit* Edit3 = nullptr;            // source position(s)
    QPushButton* Button9 = nullptr;        // "Search" (positions)
    QPushButton* BitBtn2 = nullptr;        // "PreDef"
    QPushButton* MyButton4 = nullptr;      // "Select All"
    QPushButton* MyButton2 = nullptr;      // "Client Report"
    QToolButton* butRaport = nullptr;      // "Reports"
    QCheckBox* CheckBox1 = nullptr;        // "Executed"
    QPushButton* BitBtn1 = nullptr;        // "Close"
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button5 = nullptr, *Button4 = nullptr,
                *Button10 = nullptr, *Button6 = nullptr;  // the project's catalog lists
    QLabel *Label8 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr,
           *Label14 = nullptr, *Label16 = nullptr, *Label18 = nullptr;

    // POS_NR of the position OK opens; -1: a new position.
    int32_t SelectedPosNr = -1;
    // Closing the window closes the project (false only while it hands over
    // to the designer).
    bool ClosesProject = true;
    // The name handed to the designer.
    QString NameForDesigner;

    // The listed positions in grid order, and the sort that ordered them.
    const QList<PositionRow>& Rows() const { return rows_; }
    const QString& SortText() const { return sortText_; }
    // The positions selected in the grid, in grid order (what the reports take).
    QList<PositionRow> SelectedRows() const;

    void FormShow();
    // Shows the open project's header as stored (designation, date, customer,
    // system, series, colour, glass, executed).
    void ShowHeader();
    // Closes the project when ClosesProject is set (the window is hidden).
    void FormClose();
    // Before the window closes the project: the designer closes first
    // (CloseDesignerOfProject); false (nothing closes) when it stays.
    bool ConfirmCloseProject();
    void DBGrid1CellClick(int row);
    void Edit1Change();
    void DBGrid1TitleClick(int column);
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void BitBtn2Click();
    void MyButton4Click();
    void BitBtn1Click();
    void CheckBox1Click();
    void MyButton2Click();
    void butRaportClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button4Click();
    void Button10Click();
    void Button6Click();

    // Reads the positions again and shows them, keeping the grid on `posNr`.
    void Requery(int32_t posNr);
    // The project the list was last filled for.
    int32_t ShownProject() const { return shownProject_; }
    // How the positions were last read: the line that says they could not be.
    const FormReading& Reading() const { return *reading_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Reads the positions and shows them in the sort chosen: false, the rows
    // read before kept, when they could not be read.
    bool ReadRows(MessageSink& told);
    void Fill();
    // Widens the grid's columns to their heads and texts.
    void FitColumns();
    void SelectRowOf(int32_t posNr);
    void CheckTypeRadio(int32_t type);
    void OpenDesigner();
    void DesignerClosed();
    void StoredPositionsChanged();
    // The copy of Button7Click; false when the source project is not there
    // (the handler stops).
    bool RunCopy();
    // The name of a new position (or of each copy) names its file: false, the
    // user told which name, when one cannot.
    bool NewNamesTaken();
    void ShowProjectHeader();
    // Reports and lists that come later tell so, with this window as parent.
    QList<PositionRow> rows_;
    FormReading* reading_ = nullptr;
    QString sortText_ = QStringLiteral("POS_NAME ASC");
    int32_t shownProject_ = -1;
    bool open_ = false;
    bool settingName_ = false;
    // The type radios show the type of a listed row (not one the user chose).
    bool typeFromRow_ = false;
};

extern TF_EditPositions* F_EditPositions;

// Closes the designer before its project closes: a changed position (a size
// still being typed in it counts) is asked about (message 235, Yes / No /
// Cancel): Yes saves it, No drops the change. False, with the designer, the
// project and the change left as they were, on Cancel, when the position
// could not be saved or while a nested position is still open over it.
bool CloseDesignerOfProject();
// Closes the open project before another one becomes the open one (or none):
// the designer first (CloseDesignerOfProject); the positions list, the
// project header and the project's catalog lists close, so that none of them
// goes on showing, or writing to, the project left; the project is forgotten.
// False, with everything left as it was, when the designer stays.
bool CloseOpenProject();

}  // namespace kesto
