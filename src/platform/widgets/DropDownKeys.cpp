#include "platform/widgets/DropDownKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace kesto {

namespace {

// The drop-down list whose open list `o` is (or is inside of), or null.
QComboBox* OpenListOf(QObject* o) {
    if (!o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    for (QObject* p = o->parent(); p; p = p->parent()) {
        auto* box = qobject_cast<QComboBox*>(p);
        if (!box) continue;
        QAbstractItemView* list = box->view();
        if (list && list->isVisible() && (list == w || list->isAncestorOf(w))) return box;
        return nullptr;
    }
    return nullptr;
}

// Sees the keys typed into an open list before the list does.
class ListKeys : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if (k->key() != Qt::Key_Up || mods != Qt::AltModifier) return false;
        QComboBox* box = OpenListOf(o);
        if (!box) return false;
        box->hidePopup();
        return true;
    }
};

}  // namespace

void CloseListsByTheKeysThatOpenThem() {
    static QPointer<QObject> keys;
    if (keys || !qApp) return;
    keys = new ListKeys;
    keys->setParent(qApp);
    qApp->installEventFilter(keys);
}

void CloseListByTheKeysThatOpenIt(QComboBox* box) {
    if (box) CloseListsByTheKeysThatOpenThem();
}

}  // namespace kesto
