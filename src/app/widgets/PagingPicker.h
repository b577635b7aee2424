#pragma once
// The base of the pickers that show their entries a page at a time
// (predefined structures, grid structures, profiles): the pages, the
// "<< Previous" and "Next >>" buttons, and the clicks on a slot's picture or
// caption. A picker makes and places its two page buttons (MyButton1,
// MyButton2) and connects them to MyButton1Click and MyButton2Click, gives
// each slot's picture and caption the "slot" property with this picker as
// their event filter, paints the shown page in ShowPage and says what a click
// (LabelClick) and a double click on a chosen slot (SlotDoubleClick) do.

#include <QDialog>

#include "app/widgets/PickerPages.h"

class QPushButton;

namespace kesto {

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

protected:
    // A double click on slot `slot` once LabelClick has chosen its entry.
    virtual void SlotDoubleClick(int slot) = 0;
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace kesto
