/*
 * Turns clicks and arrow keys on a paged picker into calls of its LabelClick. A click reaches
 * eventFilter and brings its slot number along; a key reaches the slot area, which hands
 * StepSelection a distance in entries. StepSelection turns pages until the target entry is shown
 * and then acts as a click on its slot. A slot's widgets are found by their "slot" property among
 * the picker's direct children, so they have to be made and placed before WalkSlotsByKeys measures
 * them.
 */
#include "app/widgets/PagingPicker.h"

#include <QKeyEvent>
#include <QMap>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "app/widgets/PickerSlots.h"

namespace kesto {

namespace {

// The picker's own widgets of slot `slot` (-1: of every slot).
QList<QWidget*> SlotWidgets(const PagingPicker* picker, int slot) {
    QList<QWidget*> out;
    for (QObject* o : picker->children()) {
        const QVariant v = o->property("slot");
        if (o->isWidgetType() && v.isValid() && (slot < 0 || v.toInt() == slot)) out << static_cast<QWidget*>(o);
    }
    return out;
}

}  // namespace

PickerSlotArea::PickerSlotArea(PagingPicker* picker) : QWidget(picker), picker_(picker) {
    setObjectName(QStringLiteral("SlotArea"));
    setFocusPolicy(Qt::StrongFocus);
}

void PickerSlotArea::keyPressEvent(QKeyEvent* e) {
    // The arrows of the number pad carry the keypad modifier, which is masked out so that they
    // work too; with Shift, Ctrl or Alt held the key goes to the base class.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    int step = 0;
    if (mods == Qt::NoModifier) switch (e->key()) {
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Right: step = 1; break;
        case Qt::Key_Up: step = -picker_->SlotsPerRow(); break;
        case Qt::Key_Down: step = picker_->SlotsPerRow(); break;
        default: break;
        }
    if (step == 0) return QWidget::keyPressEvent(e);  // Enter goes on to the form
    picker_->StepSelection(step);
    update();
}

void PickerSlotArea::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void PickerSlotArea::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

// The focus shows around the selected entry, or around the page when none of
// it is selected.
void PickerSlotArea::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QRect around;
    const int selected = picker_->Pages.SelectedSlot();
    for (int slot = 0; slot < picker_->Pages.SlotsShown(); ++slot)
        if (selected < 0 || slot == selected) around = around.united(picker_->SlotPlace(slot));
    // SlotPlace answers in the picker's coordinates, so the frame is shifted by this widget's own
    // position before it is drawn.
    around = around.isEmpty() ? rect().adjusted(1, 1, -2, -2) : around.adjusted(-3, -3, 3, 3).translated(-pos());
    QStylePainter p(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect = around;
    p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
}

PagingPicker::PagingPicker(int pageSize, QWidget* parent) : QDialog(parent), Pages(pageSize) {}

void PagingPicker::WalkSlotsByKeys() {
    if (SlotArea) return;
    QRect all;
    for (QWidget* w : SlotWidgets(this, -1)) all = all.united(w->geometry());
    SlotArea = new PickerSlotArea(this);
    SlotArea->setGeometry(all.adjusted(-4, -4, 4, 4));
    SlotArea->lower();  // the clicks reach the pictures and captions
}

QRect PagingPicker::SlotPlace(int slot) const {
    QRect at;
    for (QWidget* w : SlotWidgets(this, slot))
        if (!w->isHidden()) at = at.united(w->geometry());
    return at;
}

int PagingPicker::SlotsPerRow() const {
    QMap<int, int> tops;  // slot -> top of its widgets
    for (QWidget* w : SlotWidgets(this, -1)) {
        const int slot = w->property("slot").toInt();
        tops[slot] = tops.contains(slot) ? std::min(tops[slot], w->y()) : w->y();
    }
    int row = 0;
    // Counts the slots whose topmost widget is level with that of slot 0: with slots 0 to 3 at y
    // 10 and slots 4 to 7 at y 200 the answer is 4. The result is at least 1, so Up and Down
    // always give a step other than zero.
    for (auto it = tops.cbegin(); it != tops.cend(); ++it)
        if (it.value() == tops.value(0)) ++row;
    return std::max(1, row);
}

void PagingPicker::StepSelection(int step) {
    if (Pages.Count() == 0) return;
    int target = Pages.PageFirst();
    // The target is an index into the whole list, not a slot. With 20 entries, 8 to a page and
    // entry 6 selected, a step of 4 gives 10; one page turn makes 8 the first entry, and slot 2 is
    // clicked. A step past either end is cut to the first or last entry.
    if (Pages.SelectedSlot() >= 0) target = std::clamp(Pages.Selected() + step, 0, Pages.Count() - 1);
    while (target >= Pages.PageEnd() && TurnPickerPage(Pages, true, MyButton1, MyButton2)) {
    }
    while (target < Pages.PageFirst() && TurnPickerPage(Pages, false, MyButton1, MyButton2)) {
    }
    ShowPage();
    LabelClick(target - Pages.PageFirst());
}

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
        if (SlotArea) SlotArea->setFocus(Qt::MouseFocusReason);  // the arrow keys go on from the click
        // Qt sends a press before the double click, so LabelClick runs for both, and
        // SlotDoubleClick follows only if an entry is selected by then.
        LabelClick(slot);
        if (doubleClick && Pages.Selected() >= 0) SlotDoubleClick(slot);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace kesto
