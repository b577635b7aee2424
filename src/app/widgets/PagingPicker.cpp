#include "app/widgets/PagingPicker.h"

#include <QPushButton>

#include "app/widgets/PickerSlots.h"

namespace kesto {

PagingPicker::PagingPicker(int pageSize, QWidget* parent) : QDialog(parent), Pages(pageSize) {}

void PagingPicker::MyButton1Click() {
    if (TurnPickerPage(Pages, false, MyButton1, MyButton2)) ShowPage();
}

void PagingPicker::MyButton2Click() {
    if (TurnPickerPage(Pages, true, MyButton1, MyButton2)) ShowPage();
}

bool PagingPicker::eventFilter(QObject* o, QEvent* e) {
    bool doubleClick = false;
    const int slot = ClickedPickerSlot(o, e, &doubleClick);
    if (slot >= 0) {
        LabelClick(slot);
        if (doubleClick && Pages.Selected() >= 0) SlotDoubleClick(slot);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace kesto
