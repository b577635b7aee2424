#include "platform/widgets/DropDownKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace kesto {

namespace {

// Sees the keys typed into the open list before the list does: the list
// itself closes on F4 and Alt+Down only, and would take Alt+Up for a move.
class ListKeys : public QObject {
public:
    explicit ListKeys(QComboBox* box) : QObject(box), box_(box) { box->view()->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !box_ || o != box_->view()) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if (k->key() != Qt::Key_Up || mods != Qt::AltModifier) return false;
        box_->hidePopup();
        return true;
    }

private:
    QPointer<QComboBox> box_;
};

}  // namespace

void CloseListByTheKeysThatOpenIt(QComboBox* box) {
    if (box) new ListKeys(box);
}

}  // namespace kesto
