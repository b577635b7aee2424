/*
 * Lets the user gather position names of one project into a single text, each name closed by ";".
 * PickPositions sets ProjectNr before showing the form, because showEvent reads the grid's rows
 * with it. A clicked row goes through NameList into Edit1, and any change of Edit1 comes back
 * through Edit1Change into NameList, so typed text and clicks build on each other. OK hands over
 * the text of Edit1, not the grid's selection, while the other ways out pass through reject, which
 * empties the result.
 */
#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/Named.h"
#include "projects/Selectposition.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/widgets/FormRegistry.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_SelectPosition* F_SelectPosition = nullptr;

TF_SelectPosition::TF_SelectPosition(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_SelectPosition"));
    setWindowTitle(QStringLiteral("Select Position"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(741, 400);
    resize(741, 400);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 5);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Position"), QStringLiteral("Surf"), QStringLiteral("Series"),
                                        QStringLiteral("Design"), QStringLiteral("pos_nr")});
    for (const auto& [column, width] : {std::pair{0, 135}, {1, 116}, {2, 154}, {3, 275}})
        DBGrid1->setColumnWidth(column, width);
    DBGrid1->setColumnHidden(4, true);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1CellClick(row); });
    // The first click of a double click has already appended the row's name, so this only has to
    // accept.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Button7Click(); });

    auto* box = Named<QGroupBox>(this, "GroupBox1", QStringLiteral(" Input / Edit "));
    Edit1 = Named<QLineEdit>(box, "Edit1");
    connect(Edit1, &QLineEdit::textChanged, this, &TF_SelectPosition::Edit1Change);
    Button7 = Named<QPushButton>(box, "Button7", QStringLiteral("OK"));
    MyButton3 = Named<QPushButton>(box, "MyButton3", QStringLiteral("Cancel"));
    connect(Button7, &QPushButton::clicked, this, &TF_SelectPosition::Button7Click);
    connect(MyButton3, &QPushButton::clicked, this, &TF_SelectPosition::MyButton3Click);
    SetFormKeys(this, Button7, MyButton3);
    auto* row = new QHBoxLayout(box);
    row->addWidget(Edit1, 1);
    row->addWidget(Button7);
    row->addWidget(MyButton3);

    auto* root = new QVBoxLayout(this);
    root->addWidget(DBGrid1, 1);
    root->addWidget(box);
}

void TF_SelectPosition::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    {
        // Clearing must not reach Edit1Change, which would search the grid for the empty text
        // while Positions still holds the rows of the previous showing.
        const QSignalBlocker block(Edit1);
        Edit1->clear();
    }
    Positions = HasApp() ? TopLevelPositions(App().ADOConnection1, ProjectNr) : QList<PickerPosition>();
    DBGrid1->clearSelection();
    DBGrid1->setRowCount(int(Positions.size()));
    for (int r = 0; r < Positions.size(); ++r) {
        const PickerPosition& p = Positions[r];
        const QStringList cells{p.Name, p.Surface, p.Series, p.Design, QString::number(p.PosNr)};
        // Grid row r stays Positions[r], which DBGrid1CellClick relies on. The table owns the
        // items and deletes those they replace.
        for (int c = 0; c < cells.size(); ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    NameList.Clear();
}

void TF_SelectPosition::DBGrid1CellClick(int row) {
    if (row < 0 || row >= Positions.size()) return;
    // Each click appends, a row clicked twice stands twice.
    Edit1->setText(NameList.Append(Positions[row].Name));
}

void TF_SelectPosition::Edit1Change(const QString& text) {
    // The whole text has to be one name: typing "P1" finds row P1, but the "P1;" left by a click
    // does not.
    const int row = FindPositionByName(Positions, text);
    // NoUpdate moves the current cell and leaves the selected rows as they are.
    if (row >= 0) DBGrid1->setCurrentCell(row, 0, QItemSelectionModel::NoUpdate);
    NameList.Typed(text);
}

void TF_SelectPosition::Button7Click() {
    SelectedNames = Edit1->text();
    done(QDialog::Accepted);
}

void TF_SelectPosition::MyButton3Click() { reject(); }

// Cancel, Escape and the close box: nothing chosen.
void TF_SelectPosition::reject() {
    // Emptied here because MyButton3, Escape and the close box all end in reject, while
    // done(Accepted) does not.
    SelectedNames.clear();
    QDialog::reject();
}

QString PickPositions(int projectNr, QWidget* over) {
    TF_SelectPosition* f = EnsureForm(F_SelectPosition);
    PlaceOver(f, over);
    f->ProjectNr = projectNr;
    f->SelectedNames.clear();
    ExecModal(f);
    return f->SelectedNames;
}

}  // namespace kesto
