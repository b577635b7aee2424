/*
 * Lets the user edit the additional materials of the position in the designer session, in a grid
 * that keeps an empty row at its end. ShowAddMat hands the session to the shared form and runs it,
 * and showing the form loads the stored rows. Edits then go through CellChanged, which fills in
 * the designation, adds rows and widens columns; filling_ keeps its own writes from starting it
 * again. OK sends the whole grid to storage and closes the dialog unless KeepOpen reports a failed
 * save. When the rows cannot be read, RowsRead blocks both editing and saving.
 */
#include "dialogs/Addmat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/DesignerDialog.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/GridKeys.h"
#include "platform/UserDialogs.h"
#include "dialogs/engine/AddedMaterials.h"
#include "exchange/pickers/SelItem.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

// The one shared form, reused from call to call; its destructor resets the pointer.
TF_AddMat* F_AddMat = nullptr;

namespace {

constexpr int kFirstRows = 99;  // the header and 98 material rows
// One designed width per column, in the order of the stored row's fields. A width of 0 hides the
// column.
const int kWidths[kAddedMaterialColumns] = {71, 20, 113, 64, 64, 71, 65, 0, 57, 0, 99};

// Columns the editor passes over: the designation and the two reserved ones.
bool Skipped(int column) { return column == kAddedDesignation || column == 7 || column == 9; }

}  // namespace

TF_AddMat::TF_AddMat(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setObjectName(QStringLiteral("F_AddMat"));
    setWindowTitle(QStringLiteral("Additional Materials"));
    resize(683, 326);
    matadd = Named<QTableWidget>(this, "matadd", kFirstRows - 1, kAddedMaterialColumns);
    matadd->verticalHeader()->setDefaultSectionSize(18);
    matadd->verticalHeader()->hide();
    matadd->setEditTriggers(QAbstractItemView::AllEditTriggers);
    WalkCellsByArrows(matadd);
    Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("Help"));
    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(matadd, 1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    SetFormKeys(this, Button1, Button2);
    connect(matadd, &QTableWidget::cellChanged, this, [this](int r, int c) { CellChanged(r, c); });
    connect(matadd, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) { CurrentCellChanged(r, c, pr, pc); });
}

TF_AddMat::~TF_AddMat() {
    // Reset only while it still points here, so that destroying another instance does not drop the
    // shared one.
    if (F_AddMat == this) F_AddMat = nullptr;
}

void TF_AddMat::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading again then would throw away what the user has typed.
    if (!e->spontaneous()) FormShow();
}

void TF_AddMat::FormShow() {
    KeepOpen = false;
    LoadMaterials();
}

void TF_AddMat::EnsureRows(int count) {
    // Only ever adds rows, so an earlier, longer grid keeps its length and is filled with blanks.
    if (matadd->rowCount() < count) matadd->setRowCount(count);
}

void TF_AddMat::LoadMaterials() {
    // Setting items raises cellChanged, so the flag stays on until the whole grid is filled.
    filling_ = true;
    matadd->clearContents();
    const QString angle = GetMessage(259);
    matadd->setHorizontalHeaderLabels({GetMessage(86), QStringLiteral("#"), GetMessage(101), QStringLiteral("Dim1"),
                                       QStringLiteral("Dim2"), GetMessage(103), angle + QStringLiteral(" 1"),
                                       QStringLiteral("Reserved"), angle + QStringLiteral(" 2"),
                                       QStringLiteral("Reserved"), GetMessage(260)});
    for (int c = 0; c < kAddedMaterialColumns; ++c) {
        matadd->setColumnWidth(c, kWidths[c]);
        matadd->setColumnHidden(c, kWidths[c] == 0);
    }
    matadd->horizontalHeader()->setStretchLastSection(true);
    QList<AddedMaterialRow> rows;
    // Without a session the grid is empty but counts as read; saving is then refused by its own
    // check of the session.
    RowsRead = true;
    if (Session && HasApp()) {
        const std::optional<QList<AddedMaterialRow>> stored =
            LoadAddedMaterials(App().ADOConnection1, Session->EditedPosition().POS_NR, DialogsSink());
        RowsRead = stored.has_value();
        if (stored) rows = *stored;
    }
    // Rows that could not be read are not shown as none: nothing can be typed
    // over them nor stored in their place, and the dialog closes.
    matadd->setEnabled(RowsRead);
    Button1->setEnabled(RowsRead);
    // Queued, because this runs inside the show event: the dialog is closed only after that event
    // has been dealt with.
    if (!RowsRead) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    // Every stored row is shown, and one empty row below them.
    EnsureRows(rows.size() + 1);
    for (int r = 0; r < matadd->rowCount(); ++r)
        for (int c = 0; c < kAddedMaterialColumns; ++c) {
            // Every cell gets an item, blank below the stored rows, and the cells of skipped
            // columns are made read-only.
            auto* item = new QTableWidgetItem(r < rows.size() ? rows[r][size_t(c)] : QString());
            if (Skipped(c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            matadd->setItem(r, c, item);
        }
    for (int c = 0; c < kAddedMaterialColumns; ++c) FitColumn(c);
    filling_ = false;
}

void TF_AddMat::FitColumn(int column) {
    if (matadd->isColumnHidden(column)) return;
    // As wide as its head and its texts need, never narrower than designed.
    const int need = ColumnWidthForTexts(matadd, column);
    if (need > matadd->columnWidth(column)) matadd->setColumnWidth(column, std::max(need, kWidths[column]));
}

void TF_AddMat::CellChanged(int row, int column) {
    if (filling_) return;
    QTableWidgetItem* cell = matadd->item(row, column);
    const QString text = cell ? cell->text() : QString();
    // The writes below raise cellChanged again; without the flag they would re-enter this method.
    filling_ = true;
    if (column == kAddedItem && HasApp()) {
        const AppState& s = App();
        QTableWidgetItem* designation = matadd->item(row, kAddedDesignation);
        if (!designation) {
            designation = new QTableWidgetItem;
            designation->setFlags(designation->flags() & ~Qt::ItemIsEditable);
            matadd->setItem(row, kAddedDesignation, designation);
        }
        // A designation that cannot be read is told once the cell's edit is
        // done with.
        CollectedMessages notRead;
        // A designation that is not found or cannot be read empties the cell, so the text of the
        // previous item never stays beside a new number.
        designation->setText(
            ItemDesignation(const_cast<AppState&>(s).ADOConnection2, text, s.UseEnglishDesignation, notRead)
                .value_or(QString()));
        // The message text is copied into the queued call, as the collector is gone by the time it
        // runs.
        if (!notRead.Texts.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [told = notRead.Texts.join(QLatin1Char('\n'))] { Dialogs().Message(told, QString(), MsgIcon::Error); },
                Qt::QueuedConnection);
    }
    // Typing into the last row opens one more below it.
    if (row == matadd->rowCount() - 1 && !text.isEmpty()) {
        // With 98 rows, typing into row 97 makes 99, and the new row 98 is given its items here.
        matadd->setRowCount(row + 2);
        for (int c = 0; c < kAddedMaterialColumns; ++c) {
            auto* item = new QTableWidgetItem;
            if (Skipped(c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            matadd->setItem(row + 1, c, item);
        }
    }
    // The column grows with what is typed into it, so the text shows whole.
    FitColumn(column);
    // The lookup may have changed the designation as well, so its column is fitted too.
    if (column == kAddedItem) FitColumn(kAddedDesignation);
    filling_ = false;
}

void TF_AddMat::CurrentCellChanged(int row, int column, int previousRow, int previousColumn) {
    // A row of -1 arrives when the OK button clears the current cell, and there is nothing to step
    // over then.
    if (row < 0 || !Skipped(column)) return;
    // Passed over in the way the user goes: back to the cell before it when
    // coming from a later one.
    const bool back = previousRow > row || (previousRow == row && previousColumn > column);
    // Going from column 6 to 7 lands on 8, and from 8 back to 7 lands on 6. The move raises this
    // signal again, so two skipped columns side by side would be passed in the same direction.
    const int next = back ? column - 1 : column + 1;
    if (next >= 0 && next < kAddedMaterialColumns) matadd->setCurrentCell(row, next);
}

void TF_AddMat::Button3Click() {
    // The picker opens only from a cell of the item column, as that is where the choice is
    // written.
    if (matadd->currentColumn() != kAddedItem || matadd->currentRow() < 0) return;
    const int row = matadd->currentRow();
    const std::optional<ItemChoice> choice = PickItem(this);
    if (!choice || choice->itemNo.isEmpty()) return;
    QTableWidgetItem* cell = matadd->item(row, kAddedItem);
    if (!cell) {
        cell = new QTableWidgetItem;
        matadd->setItem(row, kAddedItem, cell);
    }
    // Setting the text raises cellChanged, so a picked item gets its designation in the same way
    // as a typed one.
    cell->setText(choice->itemNo);
    // The added row has no items yet; CellChanged and SaveMaterials both cope with missing ones.
    EnsureRows(matadd->rowCount() + 1);
}

bool TF_AddMat::SaveMaterials() {
    // Rows that were not read must not be replaced by an empty grid. KeepOpen is left as it was on
    // this path.
    if (!Session || !HasApp() || !RowsRead) return false;
    QList<AddedMaterialRow> rows;
    // All rows go along in grid order, the blank ones included, and a missing item counts as empty
    // text.
    for (int r = 0; r < matadd->rowCount(); ++r) {
        AddedMaterialRow row;
        for (int c = 0; c < kAddedMaterialColumns; ++c) {
            const QTableWidgetItem* item = matadd->item(r, c);
            row[size_t(c)] = item ? item->text() : QString();
        }
        rows << row;
    }
    AppState& s = App();
    const AddedMaterialTexts texts{GetMessage(2), GetMessage(3), GetMessage(4), GetMessage(103),
                                   Session->EditedPosition().POS_NAME};
    // A failed save asks for the dialog to stay open, so the typed rows are not lost.
    KeepOpen = !SaveAddedMaterials(s.ADOConnection1, s.ADOConnection2, Session->EditedPosition().POS_NR, rows, texts,
                                   DialogsSink());
    return !KeepOpen;
}

void TF_AddMat::Button1Click() {
    // The cell being edited is taken as typed.
    if (QWidget* editor = matadd->focusWidget(); editor && editor != matadd) matadd->setFocus();
    // Leaving the current cell also ends an edit still open, so its text is in the grid before the
    // rows are collected.
    matadd->setCurrentCell(-1, -1);
    SaveMaterials();
    if (!KeepOpen) {
        accept();
        return;
    }
    // Cleared again so that the next press of OK starts afresh.
    KeepOpen = false;
}

void ShowAddMat(DesignerSession& session, QWidget* designer) {
    // The materials are loaded and stored by position number, so a position without one is turned
    // away with a message.
    if (session.EditedPosition().POS_NR == -1) {
        Dialogs().Message(GetMessage(57), QString(), MsgIcon::Information);
        return;
    }
    TF_AddMat* d = EnsureForm(F_AddMat);
    // Must be set before the dialog runs, because showing it loads the rows from this session. The
    // form keeps only a pointer and does not own the session.
    d->Session = &session;
    RunDesignerDialog(session, *d, designer, [] { return false; });
}

}  // namespace kesto
