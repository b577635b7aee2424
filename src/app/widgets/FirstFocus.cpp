#include "app/widgets/FirstFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "app/widgets/TabChain.h"

namespace kesto {

namespace {

// A stop the focus can be given to: shown, enabled, reached by Tab.
bool Usable(const QWidget* w, const QWidget* form) {
    return w->isEnabled() && w->isVisibleTo(form) && !w->focusProxy() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Gives `w` the focus, its text selected so that what is typed replaces it.
void Give(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) spin->selectAll();
        else edit->selectAll();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        spin->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    }
}

// Sees a form being shown: what had the focus when it closed is forgotten
// before the form shows itself (which may give the focus itself); after it
// has, a form that gave none gets its first focus.
class FirstFocusKeeper : public QObject {
public:
    explicit FirstFocusKeeper(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

    QPointer<QWidget> first;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != form_ || e->spontaneous() || !form_->isWindow()) return false;
        if (e->type() == QEvent::Show) {
            if (QWidget* had = form_->focusWidget()) had->clearFocus();
        } else if (e->type() == QEvent::ShowToParent) {
            if (!form_->focusWidget())
                if (QWidget* w = FirstFocusOf(form_)) Give(w);
        }
        return false;
    }

private:
    QWidget* form_;
};

FirstFocusKeeper* KeeperOf(QWidget* form) {
    for (QObject* child : form->children())
        if (auto* k = dynamic_cast<FirstFocusKeeper*>(child)) return k;
    return nullptr;
}

}  // namespace

bool IsInputBox(const QWidget* w) {
    if (!w) return false;
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // The edit of a spin box or a drop-down list is the box's.
        if (auto* spin = qobject_cast<const QAbstractSpinBox*>(edit->parentWidget())) return !spin->isReadOnly();
        if (qobject_cast<const QComboBox*>(edit->parentWidget())) return true;
        return !edit->isReadOnly();
    }
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (qobject_cast<const QComboBox*>(w)) return true;
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
    return false;
}

void SetFirstFocus(QWidget* form, QWidget* first) {
    if (!form) return;
    KeepFirstFocus(form);
    KeeperOf(form)->first = first;
}

QWidget* FirstFocusOf(QWidget* form) {
    if (!form) return nullptr;
    if (FirstFocusKeeper* keeper = KeeperOf(form); keeper && keeper->first && Usable(keeper->first, form))
        return keeper->first;
    if (KeepsOwnTabOrder(form)) {
        int guard = 0;
        for (QWidget* w = form->nextInFocusChain(); w && w != form && ++guard < 10000; w = w->nextInFocusChain())
            if (w->window() == form && Usable(w, form)) return w;
        return nullptr;
    }
    // Read where the widgets stand now (the form may have shown or hidden
    // some while it was being shown).
    if (QLayout* layout = form->layout()) layout->activate();
    QWidget* firstStop = nullptr;
    for (QWidget* w : ReadingOrder(form)) {
        if (!Usable(w, form)) continue;
        if (IsInputBox(w)) return w;
        if (!firstStop) firstStop = w;
    }
    return firstStop;
}

void KeepFirstFocus(QWidget* form) {
    if (!form || KeeperOf(form)) return;
    new FirstFocusKeeper(form);
}

}  // namespace kesto
