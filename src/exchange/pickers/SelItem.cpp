/*
 * Extends the catalog picker by a second result, the new code, and by a link to the item
 * information window. PickItem leaves its presets in the form, Showing moves one into a search
 * box, and the base class then reads and filters. A click and OK each write Choice and
 * ChoiceNewCode together, and PickItem returns the pair after the dialog has closed.
 */
#include "exchange/pickers/SelItem.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QStyle>
#include <QToolButton>

#include "app/engine/AppState.h"
#include "app/widgets/MainServices.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_SelItem* F_SelItem = nullptr;

namespace {
// The query's columns.
enum { ItemNo, NewCode, Designation, Design1, Group, Price };
}  // namespace

// The enumerators are positions in this SELECT, so a column moved or added here must move in the
// enum and in the name list too. Design1 is read but not in the grid until Showing puts it there.
TF_SelItem::TF_SelItem(QWidget* parent)
    : CatalogPicker(parent, QStringLiteral("F_SelItem"), QStringLiteral("Select Item"),
                    QStringLiteral("SELECT ITEM_NO, ITEM_COD_FABRICA, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, "
                                   "ITEM_PRICE_UNIT FROM ITEMS ORDER BY ITEM_NO"),
                    {QStringLiteral("ITEM_NO"), QStringLiteral("ITEM_COD_FABRICA"), QStringLiteral("ITEM_DESIGNATION"),
                     QStringLiteral("ITEM_DESIGN_1"), QStringLiteral("ITEM_GROUP"), QStringLiteral("ITEM_PRICE_UNIT")},
                    {{ItemNo, QStringLiteral("Item no")},
                     {NewCode, QStringLiteral("Item (New)")},
                     {Designation, QStringLiteral("Designation")},
                     {Group, QStringLiteral("Group")},
                     {Price, QStringLiteral("Price")}},
                    ItemNo) {
    Edit1 = AddSearchBox(QStringLiteral("Label1"), QStringLiteral("Item-No (old )"), QStringLiteral("Edit1"), ItemNo);
    Edit2 = AddSearchBox(QStringLiteral("Label2"), QStringLiteral("Item-No (new)"), QStringLiteral("Edit2"), NewCode);
    ShowImg = Named<QToolButton>(this, "ShowImg");
    ShowImg->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ShowImg->setToolTip(QStringLiteral("Show picture"));
    SearchRow()->addWidget(ShowImg);
    resize(640, 420);

    // textEdited, unlike textChanged, is silent when code changes the text. Otherwise emptying the
    // other box would call its handler, which would wipe what was just typed.
    connect(Edit1, &QLineEdit::textEdited, this, &TF_SelItem::Edit1KeyUp);
    connect(Edit2, &QLineEdit::textEdited, this, &TF_SelItem::Edit2KeyUp);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1CellClick(row); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // The signal also comes for a move between columns of one row, which needs no new item
        // information.
        if (row != previous) DBGrid1RowMoved(row);
    });
    connect(ShowImg, &QToolButton::clicked, this, &TF_SelItem::ShowImgClick);
}

void TF_SelItem::Showing() {
    // Grid column 2 is the one titled "Designation". Chosen at each showing, so a changed setting
    // counts from the next one.
    SetGridColumn(2, App().UseEnglishDesignation ? Design1 : Designation);
    // Only one preset goes into a box, the old code first, because the filter would ask a row to
    // match both. Setting the text is enough, as the base class filters after reading.
    if (!PresetItemNo.isEmpty()) {
        Edit1->setText(PresetItemNo);
        PresetItemNo.clear();
    } else if (!PresetNewCode.isEmpty()) {
        Edit2->setText(PresetNewCode);
        PresetNewCode.clear();
    }
    // The base class empties Choice but does not know this field.
    ChoiceNewCode.clear();
}

// Edit2 has to be empty before ApplyFilter, which takes both boxes into account; clear() does not
// start a filter of its own here.
void TF_SelItem::Edit1KeyUp() {
    // The two searches never combine.
    Edit2->clear();
    ApplyFilter();
}

void TF_SelItem::Edit2KeyUp() {
    Edit1->clear();
    ApplyFilter();
}

void TF_SelItem::DBGrid1CellClick(int row) {
    if (row < 0 || DBGrid1->isRowHidden(row)) return;
    Choice = ValueAt(row, ItemNo);
    ChoiceNewCode = ValueAt(row, NewCode);
    if (Main().ItemInfoVisible()) {
        Main().ShowItemInfo(Choice);
        // Makes the picker the active window again after the item information was shown.
        activateWindow();
    }
}

void TF_SelItem::DBGrid1RowMoved(int row) {
    // The row is -1 when the filter leaves nothing. Choice is not touched here, so moving through
    // the rows takes none.
    if (row < 0 || !Main().ItemInfoVisible()) return;
    Main().ShowItemInfo(ValueAt(row, ItemNo));
    activateWindow();
}

void TF_SelItem::ShowImgClick() {
    // Does not ask whether the information window is visible, unlike the two row handlers.
    const QString item = CurrentValue(ItemNo);
    if (item.isEmpty()) return;
    Main().ShowItemInfo(item);
}

void TF_SelItem::MyButton1Click() {
    // Replaces what an earlier click took: typing after the click may have moved the current row,
    // and OK means the current one.
    Choice = CurrentValue(ItemNo);
    ChoiceNewCode = CurrentValue(NewCode);
    accept();
}

std::optional<ItemChoice> PickItem(QWidget* parent, const QString& presetItemNo, const QString& presetNewCode) {
    TF_SelItem* picker = EnsureForm(F_SelItem);
    picker->PresetItemNo = presetItemNo;
    picker->PresetNewCode = presetNewCode;
    ExecPickerOver(picker, parent);
    // Choice is asked, not the dialog's result, so a row clicked before Cancel is returned.
    if (picker->Choice.isEmpty()) return std::nullopt;
    return ItemChoice{picker->Choice, picker->ChoiceNewCode};
}

}  // namespace kesto
