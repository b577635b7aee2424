/*
 * Shows the project list in a five-column grid and prints the rows the user marks. Opening the
 * window and choosing a sort button both run Sort, which reads the list from the database in the
 * asked order and refills the grid. Projects holds the same records at the same row numbers, so
 * MarkedProjects can turn the selection back into records. Sort uses that to carry the marks over
 * and PrintTo to know what to print. Output goes to the shared printer or, without a usable one,
 * to a PDF file, and both ways end in PrintTo.
 */
#include "projects/Listprojects.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/PrintedFile.h"
#include "app/widgets/SharedPrinter.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_ListProjects* F_ListProjects = nullptr;

TF_ListProjects::TF_ListProjects(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_ListProjects"));
    setWindowTitle(QStringLiteral("List of projects"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(741, 300);
    resize(741, 400);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 5);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Name"), QStringLiteral("Designation"),
                                        QStringLiteral("Date"), QStringLiteral("Ref.")});
    // The widths add up to 680, less than the window's minimum of 741; the last one is only a
    // start, as the stretched last section takes the room left over.
    for (const auto& [column, width] : {std::pair{0, 29}, {1, 117}, {2, 180}, {3, 133}, {4, 221}})
        DBGrid1->setColumnWidth(column, width);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // MarkedProjects reads selectedRows(), which reports a row only when all its columns are
    // selected.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto* sortBox = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Sort by"));
    r1 = Named<QRadioButton>(sortBox, "r1", QStringLiteral("Nr"));
    r2 = Named<QRadioButton>(sortBox, "r2", QStringLiteral("Name"));
    r3 = Named<QRadioButton>(sortBox, "r3", QStringLiteral("Date"));
    r1->setChecked(true);
    auto* sortRow = new QHBoxLayout(sortBox);
    for (QRadioButton* r : {r1, r2, r3}) sortRow->addWidget(r);
    // clicked comes from the user only, so the setChecked() calls here and in showEvent start no
    // Sort of their own.
    connect(r1, &QRadioButton::clicked, this, &TF_ListProjects::r1Click);
    connect(r2, &QRadioButton::clicked, this, &TF_ListProjects::r2Click);
    connect(r3, &QRadioButton::clicked, this, &TF_ListProjects::r3Click);

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Print"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    connect(MyButton1, &QPushButton::clicked, this, &TF_ListProjects::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_ListProjects::MyButton2Click);
    SetFormKeys(this, nullptr, MyButton2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sortBox);
    bottom->addStretch(1);
    bottom->addWidget(MyButton1);
    bottom->addWidget(MyButton2);
    auto* root = new QVBoxLayout(this);
    root->addWidget(DBGrid1, 1);
    root->addLayout(bottom);
}

void TF_ListProjects::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;  // shown again after being minimised: keep the marks
    r1->setChecked(true);
    // Cleared before Sort, which would otherwise carry the marks of the last showing over to the
    // new rows.
    DBGrid1->clearSelection();
    Sort(ProjectOrder::Number);
}

void TF_ListProjects::Sort(ProjectOrder order) {
    // The marks stay with their projects.
    QSet<QString> marked;
    // Must run before Projects is replaced, because the selection is only row numbers and is
    // looked up in the old list. A marked project that moves from row 0 to row 5 is found again
    // there by its Nr.
    for (const ProjectListRow& r : MarkedProjects()) marked.insert(r.Nr);
    QString failure;
    Projects = HasApp() ? LoadProjectList(App().ADOConnection1, order, &failure) : QList<ProjectListRow>();
    // An empty list is no answer when PROJECTS could not be read.
    if (!failure.isEmpty()) {
        const QString message = ProjectListNotRead(failure);
        // Put off until the event loop runs again, so the grid is filled and the window's showing
        // is finished before the message box opens. With this as context the call is dropped if
        // the window is destroyed first.
        QTimer::singleShot(0, this, [this, message] { Dialogs().Message(message, windowTitle(), MsgIcon::Error); });
    }
    // The selection belongs to row positions, not to the items, so without this an old mark would
    // stay on its row and fall to whichever project now stands there.
    DBGrid1->clearSelection();
    DBGrid1->setRowCount(int(Projects.size()));
    for (int row = 0; row < Projects.size(); ++row) {
        const ProjectListRow& p = Projects[row];
        const QStringList cells{p.Nr, p.Name, p.Design, p.Date, p.Ref};
        for (int c = 0; c < cells.size(); ++c) DBGrid1->setItem(row, c, new QTableWidgetItem(cells[c]));
        // Select adds to the rows already marked instead of replacing them, and Rows widens the
        // single index to the whole row.
        if (marked.contains(p.Nr))
            DBGrid1->selectionModel()->select(DBGrid1->model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    KeepColumnsWhole(DBGrid1);
}

QList<ProjectListRow> TF_ListProjects::MarkedProjects() const {
    QList<int> rows;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows()) rows << i.row();
    // selectedRows() follows how the selection was built, not the grid: rows marked as 4, 1, 2
    // become 1, 2, 4.
    std::sort(rows.begin(), rows.end());
    QList<ProjectListRow> out;
    for (int r : rows)
        if (r < Projects.size()) out << Projects[r];
    return out;
}

// The page count is returned only when PutInPlace, told whether any page came out, reports
// success. Otherwise the user sees the file's own failure text when the output was a file, or the
// print job message when it was a printer.
int TF_ListProjects::PrintTo(QPrinter& printer) {
    PrintedFile file(printer);
    const int pages = file.Ready() ? PrintProjectList(printer, MarkedProjects()) : 0;
    if (file.PutInPlace(pages > 0)) return pages;
    Dialogs().Message(file.IntoFile() ? file.Failure()
                                      : GetMessageOr(kMsgPrintJobNotStarted,
                                                     QStringLiteral("The printer could not start the print job.")),
                      QString(), MsgIcon::Error);
    return 0;
}

void TF_ListProjects::MyButton1Click() {
    // Checked before a printer or file is chosen, so nobody is asked for a file name with nothing
    // to print.
    if (MarkedProjects().isEmpty()) {
        Dialogs().Message(GetMessageOr(kMsgMarkProjectsToPrint, QStringLiteral("Mark the projects to print first.")),
                          windowTitle(), MsgIcon::Information);
        return;
    }
    // No printer to send it to (Qt then offers only PDF): into a file the user names.
    if (QPrinter* printer = UsableSharedPrinter()) {
        // The result can be dropped here and in the PDF case below, since PrintTo tells the user
        // about a failure itself.
        PrintTo(*printer);
        return;
    }
    PrintToPdfFile(windowTitle(), [this](QPrinter& pdf) { PrintTo(pdf); });
}

void TF_ListProjects::MyButton2Click() { close(); }

}  // namespace kesto
