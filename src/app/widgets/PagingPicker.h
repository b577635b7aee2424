#pragma once
// The base of the pickers that show their entries a page at a time
// (predefined structures, grid structures, profiles): the pages, the
// "<< Previous" and "Next >>" buttons, and the clicks on a slot's picture or
// caption. A picker makes and places its two page buttons (MyButton1,
// MyButton2) and connects them to MyButton1Click and MyButton2Click, gives
// each slot's picture and caption the "slot" property with this picker as
// their event filter, paints the shown page in ShowPage and says what a click
// (LabelClick) and a double click on a chosen slot (SlotDoubleClick) do.
// Once its slots are made it calls WalkSlotsByKeys: the pictures become one
// stop of Tab, walked with the arrow keys.

#include <QDialog>

#include "app/widgets/PickerPages.h"

class QPushButton;

namespace kesto {

class PagingPicker;

// Stands behind the pictures and captions of a paging picker's slots and
// takes the keys that walk them; shows the focus around the selected entry.
class PickerSlotArea : public QWidget {
    Q_OBJECT
public:
    explicit PickerSlotArea(PagingPicker* picker);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    PagingPicker* picker_;
};

class PagingPicker : public QDialog {
    Q_OBJECT
public:
    PagingPicker(int pageSize, QWidget* parent);

    PickerPages Pages;
    QPushButton* MyButton1 = nullptr;  // "<< Previous"
    QPushButton* MyButton2 = nullptr;  // "Next >>"

    // Paints the entries of the shown page.
    virtual void ShowPage() = 0;
    // A click on slot `slot` of the shown page.
    virtual void LabelClick(int slot) = 0;
    // The page before and the page after; nothing when there is none.
    void MyButton1Click();
    void MyButton2Click();

    // The pictures of the slots as one stop of Tab (SlotArea, which shows the
    // focus around the selected entry): Left and Right select the entry before
    // and after, Up and Down the one a row of slots away, turning the page
    // where it lies; Enter chooses as OK does (the form's default button).
    void WalkSlotsByKeys();
    PickerSlotArea* SlotArea = nullptr;
    // Selects the entry `step` entries after the selected one (before it for
    // a negative step, within the list) and shows its page. With no selection
    // on the shown page, its first entry.
    void StepSelection(int step);
    // The slots in one row of the page (those level with the first).
    int SlotsPerRow() const;
    // Where slot `slot` stands in the picker: its shown picture and caption.
    QRect SlotPlace(int slot) const;

protected:
    // A double click on slot `slot` once LabelClick has chosen its entry.
    virtual void SlotDoubleClick(int slot) = 0;
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace kesto
