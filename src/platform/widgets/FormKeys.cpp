#include "platform/widgets/FormKeys.h"

#include "platform/widgets/DropDownKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace kesto {

namespace {

const char* const kOwnEnter = "kestoOwnEnter";

// The item view whose cell editor `w` is (or is inside of), or null.
QAbstractItemView* ViewOfCellEditor(const QWidget* w) {
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        const QWidget* up = p->parentWidget();
        if (!up || !up->parentWidget()) continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(up->parentWidget()); view && view->viewport() == up)
            return view;
    }
    return nullptr;
}

// Whether a cell is really being edited in the editor `w` is part of: what
// the editor shows differs from what the cell holds. An editor a grid opens
// by itself on its current cell, nothing typed into it yet, is idle.
bool EditsACell(const QWidget* w) {
    QAbstractItemView* view = ViewOfCellEditor(w);
    if (!view) return false;
    const QModelIndex at = view->currentIndex();
    QWidget* editor = at.isValid() ? view->indexWidget(at) : nullptr;
    if (!editor || (editor != w && !editor->isAncestorOf(w))) return true;  // an editor of another cell
    const QMetaProperty shown = editor->metaObject()->userProperty();
    if (!shown.isValid()) return true;
    const QVariant value = shown.read(editor);
    const QVariant held = at.data(Qt::EditRole);
    if (value.canConvert<QString>() && held.canConvert<QString>()) return value.toString() != held.toString();
    return value != held;
}

// Widgets whose own Enter is not the form's: a new line, or a cell being
// edited (Enter ends its edit). A list, a grid with no cell being edited and
// a one-line box leave Enter to the form.
bool KeepsItsOwnEnter(const QWidget* w, const QWidget* form) {
    if (ViewOfCellEditor(w)) return EditsACell(w);
    for (; w && w != form; w = w->parentWidget()) {
        if (w->property(kOwnEnter).toBool()) return true;
        if (auto* t = qobject_cast<const QTextEdit*>(w); t && !t->isReadOnly()) return true;
        if (auto* t = qobject_cast<const QPlainTextEdit*>(w); t && !t->isReadOnly()) return true;
    }
    return false;
}

// The button Enter presses where it has the focus itself: a push button or
// a tool button (not a check box or a radio button, whose Enter is the
// form's).
QAbstractButton* FocusedButton(QWidget* w, const QWidget* form) {
    if (!w || w->window() != form->window() || !form->isAncestorOf(w)) return nullptr;
    if (auto* b = qobject_cast<QPushButton*>(w)) return b;
    if (auto* b = qobject_cast<QToolButton*>(w)) return b;
    return nullptr;
}

void Press(QAbstractButton* b) {
    if (b && b->isVisible() && b->isEnabled()) b->click();
}

// Sees the keys that no widget of the form took (they reach the form last).
class KeysOfForm : public QObject {
public:
    KeysOfForm(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

    QPointer<QPushButton> defaultButton;
    QPointer<QAbstractButton> cancelButton;

    // Push buttons take Enter themselves when they have the focus (auto
    // default); only the default button of the form may.
    void NoAutoDefault() {
        for (QPushButton* b : form_->findChildren<QPushButton*>()) {
            if (b->window() != form_->window()) continue;
            b->setAutoDefault(false);
            b->setDefault(b == defaultButton);
        }
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != form_) return false;
        // Buttons made after the roles were given are covered at each showing.
        if (e->type() == QEvent::Show) NoAutoDefault();
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier) return false;
        switch (k->key()) {
        case Qt::Key_Escape:
            Press(cancelButton);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            QWidget* focus = QApplication::focusWidget();
            if (KeepsItsOwnEnter(focus, form_)) return true;
            // Enter on a button presses that button, as Space does.
            if (QAbstractButton* b = FocusedButton(focus, form_))
                Press(b);
            else
                Press(defaultButton);
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget* form_;
};

// The roles of the form `w` is in, or null.
KeysOfForm* KeysAround(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        for (QObject* child : w->children())
            if (auto* k = dynamic_cast<KeysOfForm*>(child)) return k;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Enter typed into a cell editor that a grid opened by itself on its current
// cell, nothing typed into it yet: the editor and its grid would take the key
// (and close the editor); the form's default button is pressed instead. It
// must be seen before the editor's own handling, so by the application.
// Escape stays the editor's: it leaves the cell (the innermost thing open),
// and only an Escape on the grid itself reaches the form.
class IdleCellKeys : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || o != QApplication::focusWidget()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!ViewOfCellEditor(w) || EditsACell(w)) return false;
        KeysOfForm* keys = KeysAround(w);
        QAbstractButton* button = keys ? keys->defaultButton.data() : nullptr;
        if (!button) return false;
        Press(button);
        return true;
    }
};

}  // namespace

void KeepOwnEnter(QWidget* box) {
    if (box) box->setProperty(kOwnEnter, true);
}

void SetFormKeys(QWidget* form, QPushButton* defaultButton, QAbstractButton* cancelButton) {
    if (!form) return;
    KeysOfForm* keys = nullptr;
    for (QObject* child : form->children())
        if (auto* k = dynamic_cast<KeysOfForm*>(child)) keys = k;
    if (!keys) keys = new KeysOfForm(form);
    static IdleCellKeys* idleCells = [] {
        auto* f = new IdleCellKeys;
        f->setParent(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    (void)idleCells;
    CloseListsByTheKeysThatOpenThem();
    keys->defaultButton = defaultButton;
    keys->cancelButton = cancelButton;
    keys->NoAutoDefault();
}

void FocusOnBox(QWidget* box) {
    if (!box) return;
    // From the outermost page in: a page holding another tab widget first.
    QList<QPair<QTabWidget*, QWidget*>> pages;
    for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr) pages.prepend({tabs, w});
    }
    for (const auto& [tabs, page] : pages) tabs->setCurrentWidget(page);
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace kesto
