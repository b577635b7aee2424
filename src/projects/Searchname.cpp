/*
 * Lets the user find a project by name or number and either opens it or hands its name back
 * through the shared application state. Typing in the search box queries the database again and
 * refills the grid. The rows read are kept beside the grid, so the selected row's index leads back
 * to its project. Confirming a row loads that project afresh; when the search is meant to open
 * projects, the one open so far is closed first, then the main window's commands and caption are
 * updated and the positions list is shown.
 */
#include "projects/Searchname.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/Translate.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/FocusFrame.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "projects/Editpositions.h"
#include "projects/engine/ProjectList.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_SearchName* F_SearchName = nullptr;

// Compares the list with App().CurrentProject, so the project must already be applied as the open
// one; MyButton1Click therefore calls this last.
void ShowPositionsList() {
    TF_EditPositions* list = ShowForm(F_EditPositions);
    // A list still open on another project is filled again for the open one.
    if (list->ShownProject() != App().CurrentProject) list->FormShow();
    else list->ShowHeader();
}

namespace {
// Floor for the window's width, used by the constructor and again by FitColumns, which may raise
// the minimum but not lower it below this.
constexpr int kLeastWidth = 741;
}  // namespace

TF_SearchName::TF_SearchName(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_SearchName"));
    setWindowTitle(QStringLiteral("Search project by name"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(kLeastWidth, 429);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 6);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Name"), QStringLiteral("Designation"),
                                        QStringLiteral("Date"), QStringLiteral("Ref."), QStringLiteral("Executed")});
    const int widths[] = {25, 106, 178, 125, 193, 64};
    for (int i = 0; i < 6; ++i) DBGrid1->setColumnWidth(i, widths[i]);
    // The heads of another language take the room they need.
    connect(DBGrid1->model(), &QAbstractItemModel::headerDataChanged, this, [this] { FitColumns(); });
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    // The last column takes the rest of the grid, up to its right edge.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    ShowFocusFrame(DBGrid1);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this] { DBGrid1CellClick(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });

    auto* nav = new QHBoxLayout;
    // A step of -2 or 2 jumps to the first or last row, while -1 and 1 move by one and stop at the
    // ends. With no current row (-1), both Prior and Next land on row 0 through the clamp. The
    // click handler copies `step` because it outlives this call. Moving this way leaves the search
    // box alone, as only cell clicks copy into it.
    auto navButton = [&](QPushButton*& b, const char* name, const QString& text, int step) {
        b = Named<QPushButton>(this, name, text);
        nav->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, step] {
            const int n = DBGrid1->rowCount();
            if (n == 0) return;
            int r = DBGrid1->currentRow();
            if (step == -2) r = 0;
            else if (step == 2) r = n - 1;
            else r = std::clamp(r + step, 0, n - 1);
            DBGrid1->selectRow(r);
        });
    };
    navButton(First, "First", QStringLiteral("|<"), -2);
    navButton(Prior, "Prior", QStringLiteral("<"), -1);
    navButton(Next, "Next", QStringLiteral(">"), 1);
    navButton(Last, "Last", QStringLiteral(">|"), 2);
    Refresh = Named<QPushButton>(this, "Refresh", QStringLiteral("Refresh"));
    nav->addWidget(Refresh);
    nav->addStretch();
    connect(Refresh, &QPushButton::clicked, this, [this] { Edit1KeyUp(); });

    Edit1 = Named<QLineEdit>(this, "Edit1");
    // textEdited fires for the user's typing but not for setText or clear, so copying a row into
    // the box does not filter the list down to that row.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1KeyUp(); });
    RadioGroup1 = Named<TRadioGroup>(this, "RadioGroup1", QStringLiteral(" Search criteria "),
                                     QStringList{QStringLiteral("Search by name"), QStringLiteral("Search by number")});
    RadioGroup1->SetItemIndex(0);
    connect(RadioGroup1, &TRadioGroup::ItemIndexChanged, this, [this] { RadioGroup1Click(); });

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(); });
    connect(MyButton2, &QPushButton::clicked, this, [this] { MyButton2Click(); });
    SetFormKeys(this, MyButton1, MyButton2);

    auto* side = new QVBoxLayout;
    side->addWidget(Edit1);
    side->addWidget(RadioGroup1);
    side->addStretch();
    side->addWidget(MyButton1);
    side->addWidget(MyButton2);
    auto* left = new QVBoxLayout;
    left->addWidget(DBGrid1);
    left->addLayout(nav);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(side);
}

void TF_SearchName::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; filling then would throw away the user's search.
    if (!e->spontaneous()) FormShow();
}

void TF_SearchName::FormShow() {
    // The filter starts over, and so does the search box: it never shows a
    // text the list is not filtered by. The criterion stays as it was.
    Edit1->clear();
    // Fill must come before SelectNr, which looks through rows_. Fill selects the first row, and
    // that selection stands if the last project is not in the list.
    Fill(Search(false, QString(), true));
    SelectNr(App().LastProject);
}

QList<ProjectRow> TF_SearchName::Search(bool byNumber, const QString& text, bool whenShown) {
    QString failure;
    QList<ProjectRow> rows = FindProjects(App().ADOConnection1, byNumber, text, &failure);
    if (failure.isEmpty()) return rows;
    // An empty list is no answer when PROJECTS could not be read.
    const QString message = ProjectListNotRead(failure);
    // The message is captured by value because the timer runs this after Search has returned. With
    // `this` as the timer's context, nothing is told if the window is destroyed first.
    const auto tell = [this, message] { Dialogs().Message(message, windowTitle(), MsgIcon::Error); };
    // Told once the window is up, in front of it.
    if (whenShown) QTimer::singleShot(0, this, tell);
    else tell();
    return rows;
}

// Grid row r always shows rows_[r]; SelectedNr, SelectNr and CopySelectionToSearch rely on it, so
// sorting the grid alone would make them pick the wrong project.
void TF_SearchName::Fill(const QList<ProjectRow>& rows) {
    rows_ = rows;
    DBGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const ProjectRow& p = rows[r];
        const QString cells[] = {QString::number(p.PG_NR), p.PG_NAME, p.PG_DESIGN, p.PG_DATE, p.PG_REF,
                                 p.Executed ? GetMessageOr(kMsgTrue, QStringLiteral("Yes"))
                                            : GetMessageOr(kMsgFalse, QStringLiteral("No"))};
        for (int c = 0; c < 6; ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    if (!rows.isEmpty()) DBGrid1->selectRow(0);
    FitColumns();
}

void TF_SearchName::FitColumns() {
    // Every head and text whole, in every language, and every column inside
    // the grid, which (with the window) grows for them.
    const QScreen* screen = this->screen();
    // A third of the screen's usable width goes into the fitting, so 1920 gives 640; without a
    // screen it is 400.
    DBGrid1->setMinimumWidth(FitColumnsToTexts(DBGrid1, screen ? screen->availableGeometry().width() / 3 : 400));
    // The window keeps room for the grid beside its other boxes.
    if (layout()) {
        // The layout is recomputed at once, otherwise minimumSizeHint below could still answer for
        // the grid's former minimum width.
        layout()->invalidate();
        layout()->activate();
    }
    setMinimumWidth(std::max(kLeastWidth, minimumSizeHint().width()));
}

// Returns -1 when no row is current, as with an empty list; MyButton1Click then does nothing.
int32_t TF_SearchName::SelectedNr() const {
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= rows_.size()) return -1;
    return rows_[r].PG_NR;
}

void TF_SearchName::SelectNr(int32_t pgNr) {
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].PG_NR == pgNr) {
            DBGrid1->selectRow(r);
            return;
        }
}

void TF_SearchName::Edit1KeyUp() {
    Fill(Search(RadioGroup1->ItemIndex() == 1, Edit1->text(), false));
}

// The criterion decides what is copied: for project 12 named "Villa", searching by number puts
// "12" in the box and by name "Villa". Without a current row the box keeps its text.
void TF_SearchName::CopySelectionToSearch() {
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= rows_.size()) return;
    Edit1->setText(RadioGroup1->ItemIndex() == 1 ? QString::number(rows_[r].PG_NR) : rows_[r].PG_NAME);
}

void TF_SearchName::RadioGroup1Click() { CopySelectionToSearch(); }
void TF_SearchName::DBGrid1CellClick() { CopySelectionToSearch(); }

void TF_SearchName::DBGrid1DblClick() {
    CopySelectionToSearch();
    MyButton1Click();
}

void TF_SearchName::MyButton1Click() {
    AppState& s = App();
    const int32_t nr = SelectedNr();
    if (nr < 0) return;
    // Read again from the database, since the list may be older than the table. If no row comes
    // back, the window stays up and the open project is untouched, because closing it comes later.
    const auto row = LoadProjectRow(s.ADOConnection1, nr);
    if (!row) return;
    // Here the caller only wants a choice: the name is left in ProjectDirName and the open project
    // stays open.
    if (!s.SearchOpensProject) {
        s.ProjectDirName = row->PG_NAME;
        accept();
        return;
    }
    // The project open so far closes first, with its windows.
    if (!CloseOpenProject()) return;
    s.ProjectDirName = row->PG_NAME;
    ApplyOpenedProject(s, *row, LoadProjectPreferences(s.ADOConnection1, nr));
    Main().SetCommandEnabled(QStringLiteral("Edit1"), true);
    Main().SetCommandEnabled(QStringLiteral("Delete1"), true);
    Main().SetCommandEnabled(QStringLiteral("Close1"), true);
    Main().ShowProjectCaption();
    // This window stays on top of others, so it is closed before the positions list appears.
    accept();
    ShowPositionsList();
}

void TF_SearchName::MyButton2Click() { reject(); }

}  // namespace kesto
