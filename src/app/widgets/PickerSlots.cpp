/*
 * Helpers for the pickers: they read the slot number off a clicked widget, move the blue caption
 * colour along with the selection, and turn a page together with its buttons.
 */
#include "app/widgets/PickerSlots.h"

#include <QEvent>
#include <QPushButton>
#include <QVariant>

namespace kesto {

int ClickedPickerSlot(QObject* o, QEvent* e, bool* doubleClick) {
    const QVariant slot = o->property("slot");
    const bool press = e->type() == QEvent::MouseButtonPress, dbl = e->type() == QEvent::MouseButtonDblClick;
    if (!slot.isValid() || !(press || dbl)) return -1;
    *doubleClick = dbl;
    return slot.toInt();
}

bool SelectPickerSlot(PickerPages& pages, std::span<QLabel* const> captions, int slot) {
    // Read before SelectSlot overwrites the selection. It is -1 when the selected entry is on
    // another page, and then no caption is turned black; choosing the same slot again turns it
    // black first and ends blue.
    const int old = pages.SelectedSlot();
    if (!pages.SelectSlot(slot)) return false;
    if (old >= 0) captions[size_t(old)]->setStyleSheet(QStringLiteral("color: black"));
    captions[size_t(slot)]->setStyleSheet(QStringLiteral("color: blue"));
    return true;
}

void ShowPageButtons(const PickerPages& pages, QPushButton* previous, QPushButton* next) {
    previous->setVisible(pages.HasPrevious());
    next->setVisible(pages.HasNext());
}

bool TurnPickerPage(PickerPages& pages, bool forward, QPushButton* previous, QPushButton* next) {
    if (!(forward ? pages.Next() : pages.Previous())) return false;
    ShowPageButtons(pages, previous, next);
    return true;
}

}  // namespace kesto
