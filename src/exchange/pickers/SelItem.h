#pragma once
// "Select Item": the modal picker of an item (ITEMS) that the project's item
// list, the stock forms and the added materials open. Two search boxes, old
// code (ITEM_NO) and new code (ITEM_COD_FABRICA), one at a time: typing in one
// empties the other. A caller may preset either search before showing it.
// A click on a row takes that row at once (Choice and ChoiceNewCode), so a row
// clicked before Cancel counts as chosen; the arrow keys only move. The item
// information window, when open, follows the clicked or current row.

#include <QString>
#include <optional>

#include "exchange/pickers/CatalogPicker.h"

class QLineEdit;
class QToolButton;

namespace kesto {

class TF_SelItem : public CatalogPicker {
    Q_OBJECT
public:
    explicit TF_SelItem(QWidget* parent = nullptr);

    QString ChoiceNewCode;  // ITEM_COD_FABRICA of the chosen item
    // A beginning of ITEM_NO (or, when that is empty, of ITEM_COD_FABRICA) to
    // start filtered on; used and emptied at the next showing.
    QString PresetItemNo;
    QString PresetNewCode;

    QLineEdit* Edit1 = nullptr;  // "Item-No (old )"
    QLineEdit* Edit2 = nullptr;  // "Item-No (new)"
    QToolButton* ShowImg = nullptr;

    void MyButton1Click() override;
    void Edit1KeyUp();
    void Edit2KeyUp();
    void DBGrid1CellClick(int row);
    void DBGrid1RowMoved(int row);
    void ShowImgClick();

protected:
    void Showing() override;
};

extern TF_SelItem* F_SelItem;

struct ItemChoice {
    QString itemNo;   // ITEM_NO
    QString newCode;  // ITEM_COD_FABRICA
};
// Shows the item picker modally over `parent`, started on a preset search
// (the old code, else the new code, when not empty); the chosen item, or
// nothing.
std::optional<ItemChoice> PickItem(QWidget* parent, const QString& presetItemNo = QString(),
                                   const QString& presetNewCode = QString());

}  // namespace kesto
