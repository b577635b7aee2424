#pragma once
// What the paging pickers (predefined structures, grid structures, profiles)
// do the same way with their slots of picture and caption: the clicked slot,
// its caption highlighted, and the page buttons that follow the page.

#include <QLabel>
#include <span>

#include "app/widgets/PickerPages.h"

class QEvent;
class QObject;
class QPushButton;

namespace kesto {

// The slot whose picture or caption `e` clicks (its "slot" property), -1 for
// any other event; `doubleClick` tells a double click.
int ClickedPickerSlot(QObject* o, QEvent* e, bool* doubleClick);

// Selects slot `slot` of the shown page and moves the blue caption to it;
// false (nothing changes) when the slot is empty.
bool SelectPickerSlot(PickerPages& pages, std::span<QLabel* const> captions, int slot);

// "<< Previous" and "Next >>" shown only where there is such a page.
void ShowPageButtons(const PickerPages& pages, QPushButton* previous, QPushButton* next);

// Turns the page back or forward and updates the buttons; false when there is
// no such page.
bool TurnPickerPage(PickerPages& pages, bool forward, QPushButton* previous, QPushButton* next);

}  // namespace kesto
