/*
 * Shows the profiles of a position with their colours and lets the user give single rows another
 * colour. FormShow collects Rows and fills the grid, a double click sends the picker's colour to
 * ChooseColour, and that changes just the grid and notes the row. Button1Click then applies the
 * noted rows to the position. Rows and the two change lists live only while the dialog is visible,
 * as hiding it runs FormClose, whereas Accepted outlasts it for ShowSelProfColor to read.
 */
#include "dialogs/Selprofcolor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "app/engine/SeriesProfiles.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "catalog/pickers/SelCuloare.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/DesignerDialog.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/FormMessages.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_SelProfColor* F_SelProfColor = nullptr;

namespace {

// The designation of the item whose code is `profile` up to its first "$".
QString Designation(const QString& profile, bool english) {
    // A code such as "AB12$7" is looked up as "AB12"; a code without "$" is used whole. An item
    // that is not found gives a blank designation.
    const int i = FindItem(profile.section(QLatin1Char('$'), 0, 0));
    if (i < 0) return QString();
    return english ? ItemCache[size_t(i)].item_design_1 : ItemCache[size_t(i)].item_designation;
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

TF_SelProfColor::TF_SelProfColor(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_SelProfColor"));
    setWindowTitle(QStringLiteral("Select Profiles Color"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(582, 402);
    setMinimumSize(370, 200);

    sg = Named<QTableWidget>(this, "sg", 0, 4);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(18);
    sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sg->horizontalHeader()->setStretchLastSection(true);
    sg->setColumnWidth(0, 154);
    sg->setColumnWidth(1, 169);
    sg->setColumnHidden(2, true);
    sg->setColumnWidth(3, 209);

    SpeedButton1 = Named<QToolButton>(this, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("Info"));
    SpeedButton1->setToolTip(QStringLiteral("Show the profile"));
    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sg);
    layout->addLayout(buttons);

    connect(sg, &QTableWidget::cellClicked, this, [this] { sgClick(); });
    connect(sg, &QTableWidget::cellDoubleClicked, this, [this] { sgDblClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    SetFormKeys(this, Button1, Button2);
}

void TF_SelProfColor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TF_SelProfColor::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous()) FormClose();
}

void TF_SelProfColor::FormShow() {
    Rows.clear();
    // The function passed in tells the collector whether a code is a known profile. Without a
    // session the list stays empty.
    if (Session)
        Rows = CollectProfileColours(Session->EditedPosition(), [](const QString& code) { return FindProfile(code) >= 0; });
    sg->setRowCount(0);
    sg->setHorizontalHeaderLabels({GetMessage(95), GetMessage(102), QStringLiteral("Nr"), GetMessage(101)});
    sg->setColumnHidden(2, true);
    const bool english = HasApp() && App().UseEnglishDesignation;
    sg->setRowCount(int(Rows.size()));
    for (int r = 0; r < int(Rows.size()); ++r) {
        const ProfColors& row = Rows[size_t(r)];
        sg->setItem(r, 0, Cell(row.ProfNr));
        sg->setItem(r, 1, Cell(row.Color));
        // The hidden column holds the index into Rows, which ChooseColour reads back to tie the
        // grid row to its entry.
        sg->setItem(r, 2, Cell(QString::number(r)));
        sg->setItem(r, 3, Cell(Designation(row.ProfNr, english)));
    }
    // Gives Info a current row to work on before the user has clicked one.
    if (!Rows.empty()) sg->selectRow(0);
    ColoursChanged = 0;
    Accepted = 0;
    ChangedRows.clear();
    ChangedGridRows.clear();
}

// Runs on OK as well as on Cancel, since both hide the dialog. Accepted must not be reset here,
// because it is read after the dialog has closed.
void TF_SelProfColor::FormClose() {
    Main().CloseItemInfo();
    Rows.clear();
    ChangedRows.clear();
    ChangedGridRows.clear();
}

void TF_SelProfColor::sgClick() {
    // A click brings the item information up to date only if it is already open; opening it is
    // left to the Info button.
    if (Main().ItemInfoVisible()) SpeedButton1Click();
}

void TF_SelProfColor::SpeedButton1Click() {
    const int r = sg->currentRow();
    if (r < 0 || !sg->item(r, 0)) return;
    Main().ShowItemInfo(sg->item(r, 0)->text());
    activateWindow();
}

void TF_SelProfColor::sgDblClick() {
    const int r = sg->currentRow();
    if (r < 0 || r >= sg->rowCount()) return;
    TF_SelCuloare* picker = EnsureForm(F_SelCuloare);
    picker->PresetColour.clear();
    ExecModal(picker, this);
    ChooseColour(r, picker->ChosenColour);
}

// Puts a colour into the grid and notes the row for OK. An empty choice, or the colour the row
// already shows, changes nothing and is not noted.
void TF_SelProfColor::ChooseColour(int gridRow, const QString& chosen) {
    if (gridRow < 0 || gridRow >= sg->rowCount() || !sg->item(gridRow, 1)) return;
    if (chosen.isEmpty() || chosen == sg->item(gridRow, 1)->text()) return;
    QString colour = chosen;
    // A colour with "#" is reduced according to the profile's role in the position's series.
    // Without the application state or a session it is entered as chosen.
    if (colour.contains(QLatin1Char('#')) && HasApp() && Session) {
        // A role that cannot be read (told) leaves the row's colour as it was.
        FormMessageSink notRead(this);
        const std::optional<QString> type = SeriesProfileTypeCode(
            App().ADOConnection2, sg->item(gridRow, 0)->text(), Session->EditedPosition().POS_SERIES, notRead);
        if (!type) return;
        colour = ReduceTwoSidedColour(colour, *type);
    }
    sg->item(gridRow, 1)->setText(colour);
    ColoursChanged = 1;
    // The two lists grow together, so entry j of both means the same change. A row changed twice
    // is listed twice: if grid row 2 gets A and then B, both entries read the cell on OK and apply
    // B.
    ChangedRows.push_back(sg->item(gridRow, 2)->text().toInt());
    ChangedGridRows.push_back(gridRow);
}

// The changes must be applied before accept, which hides the dialog and so empties Rows and both
// lists. With no colour changed Accepted stays 0, and OK counts as no change.
void TF_SelProfColor::Button1Click() {
    if (ColoursChanged && Session) {
        for (size_t j = 0; j < ChangedRows.size() && j < ChangedGridRows.size(); ++j) {
            const int32_t row = ChangedRows[j];
            QTableWidgetItem* cell = sg->item(ChangedGridRows[j], 1);
            if (row < 0 || row >= int32_t(Rows.size()) || !cell) continue;
            ApplyRowColour(Session->EditedPosition(), Rows[size_t(row)], cell->text());
        }
        Accepted = 1;
    }
    accept();
}

// Must call the base class's reject, as the override below leads back here. Changed colours exist
// only in the grid, so nothing in the position has to be undone.
void TF_SelProfColor::Button2Click() {
    Accepted = 0;
    QDialog::reject();
}

void TF_SelProfColor::reject() { Button2Click(); }

bool ShowSelProfColor(DesignerSession& session, QWidget* designer) {
    WDPosition& p = session.EditedPosition();
    RefreshPosition(p);
    // For a position whose Parent is -1 a missing main profile stops the call before the dialog
    // opens. The result is the number of the message to show, and 0 means that nothing is missing.
    if (p.Parent == -1)
        if (const int32_t missing = MissingMainProfileMessage(p)) {
            Dialogs().Message(GetMessage(missing));
            return false;
        }
    TF_SelProfColor* d = EnsureForm(F_SelProfColor);
    d->Session = &session;
    return RunDesignerDialog(session, *d, designer, [d] { return d->Accepted == 1; });
}

}  // namespace kesto
