#pragma once
// "Select Position": the top-level positions of one project; the user collects
// the names of one or more of them, each followed by ";". The caller sets
// ProjectNr, shows the form modally and reads SelectedNames.

#include <QDialog>

#include "projects/engine/PositionPicker.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kesto {

class TF_SelectPosition : public QDialog {
    Q_OBJECT
public:
    explicit TF_SelectPosition(QWidget* parent = nullptr);

    int ProjectNr = -1;
    // The text of the box at OK; empty after Cancel or the close box.
    QString SelectedNames;
    PositionNameList NameList;
    QList<PickerPosition> Positions;  // the grid's rows

    QTableWidget* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *Button7 = nullptr, *MyButton3 = nullptr;

    void DBGrid1CellClick(int row);
    void Edit1Change(const QString& text);
    void Button7Click();
    void MyButton3Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
};

extern TF_SelectPosition* F_SelectPosition;

// Shows the picker for project `projectNr` modally; the collected names or the empty text.
QString PickPositions(int projectNr, QWidget* over = nullptr);

}  // namespace kesto
