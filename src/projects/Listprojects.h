#pragma once
// "List of projects": every project but the predefined structures, sorted by
// number, name or date; the marked ones are printed as a plain list on the
// program's printer.

#include <QList>
#include <QWidget>

#include "projects/engine/ProjectList.h"

class QPrinter;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kesto {

class TF_ListProjects : public QWidget {
    Q_OBJECT
public:
    explicit TF_ListProjects(QWidget* parent = nullptr);

    QList<ProjectListRow> Projects;  // the grid's rows
    QTableWidget* DBGrid1 = nullptr;
    QRadioButton *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
    QPushButton *MyButton1 = nullptr, *MyButton2 = nullptr;

    void r1Click() { Sort(ProjectOrder::Number); }
    void r2Click() { Sort(ProjectOrder::Name); }
    void r3Click() { Sort(ProjectOrder::Date); }
    // Prints the marked rows in grid order; into a PDF file (asked for) when
    // the program has no printer to send it to.
    void MyButton1Click();
    void MyButton2Click();

    // The marked rows in the order they stand in the grid.
    QList<ProjectListRow> MarkedProjects() const;
    // Prints the marked rows on `printer`; the number of pages, 0 on failure.
    int PrintTo(QPrinter& printer);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Sort(ProjectOrder order);
};

extern TF_ListProjects* F_ListProjects;

}  // namespace kesto
