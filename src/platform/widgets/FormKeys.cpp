#include "platform/widgets/FormKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace kesto {

namespace {

const char* const kOwnEnter = "kestoOwnEnter";

// Widgets whose own Enter is not the form's: a new line, a cell or an item.
bool KeepsItsOwnEnter(const QWidget* w, const QWidget* form) {
    for (; w && w != form; w = w->parentWidget()) {
        if (w->property(kOwnEnter).toBool()) return true;
        if (qobject_cast<const QAbstractItemView*>(w)) return true;
        if (auto* t = qobject_cast<const QTextEdit*>(w); t && !t->isReadOnly()) return true;
        if (auto* t = qobject_cast<const QPlainTextEdit*>(w); t && !t->isReadOnly()) return true;
    }
    return false;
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
        case Qt::Key_Enter:
            if (KeepsItsOwnEnter(QApplication::focusWidget(), form_)) return true;
            Press(defaultButton);
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* form_;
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
    keys->defaultButton = defaultButton;
    keys->cancelButton = cancelButton;
    keys->NoAutoDefault();
}

}  // namespace kesto
