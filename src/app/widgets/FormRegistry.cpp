#include "app/widgets/FormRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "app/widgets/TabChain.h"
#include "app/widgets/Translate.h"

namespace kesto {

namespace {
QList<QPointer<QWidget>>& Forms() {
    static QList<QPointer<QWidget>> forms;
    return forms;
}
}  // namespace

void RegisterForm(QWidget* form) {
    if (!form) return;
    auto& forms = Forms();
    forms.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    for (const auto& p : forms)
        if (p == form) return;
    forms.append(form);
    // Tab goes through every form in reading order.
    KeepTabChainInReadingOrder(form);
}

void AdoptForm(QWidget* form) {
    if (!form) return;
    RegisterForm(form);
    TranslateForm(form);
}

QList<QWidget*> RegisteredForms() {
    QList<QWidget*> out;
    for (const auto& p : Forms())
        if (p) out.append(p.data());
    return out;
}

namespace {
QPointer<QWidget> g_owner;

const char* const kLastPos = "kestoLastPos";

// Remembers where a form was when it is hidden: where its inside was. Its
// frame is gone by then (the window manager takes it with the hidden
// window), so the frame's corner would read as the inside's, and the form
// would come back lower by its title bar each time.
class PlaceKeeper : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide && o->isWidgetType() && !e->spontaneous()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow()) w->setProperty(kLastPos, w->geometry().topLeft());
        }
        return false;
    }
};

PlaceKeeper& Keeper() {
    static PlaceKeeper keeper;
    return keeper;
}

// The top left corner of the area below the main window's menu bar.
QPoint WorkAreaTopLeft() {
    QWidget* owner = g_owner.data();
    if (!owner || !owner->isVisible()) {
        const QScreen* sc = QGuiApplication::primaryScreen();
        return sc ? sc->availableGeometry().topLeft() + QPoint(20, 80) : QPoint(20, 80);
    }
    // A window not shown yet is placed by its inside: room is left for the
    // title bar the window manager adds (as tall as the main window's own).
    const int title = std::max(0, owner->geometry().top() - owner->frameGeometry().top());
    if (auto* mw = qobject_cast<QMainWindow*>(owner); mw && mw->centralWidget())
        return mw->centralWidget()->mapToGlobal(QPoint(8, 8 + title));
    return owner->geometry().topLeft() + QPoint(8, 8);
}
}  // namespace

void PlaceForm(QWidget* form) {
    if (!form || !form->isWindow()) return;
    if (!form->property("kestoPlaced").toBool()) {
        form->setProperty("kestoPlaced", true);
        form->installEventFilter(&Keeper());
        QPoint at = WorkAreaTopLeft();
        // Kept on the screen when the form is larger than what is left below.
        if (const QScreen* sc = form->screen()) {
            const QRect avail = sc->availableGeometry();
            const QSize size = form->frameGeometry().size().expandedTo(form->sizeHint());
            at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - size.width())));
            at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() - size.height())));
        }
        form->move(at);
        return;
    }
    const QVariant last = form->property(kLastPos);
    if (last.isValid()) form->setGeometry(QRect(last.toPoint(), form->size()));
}

QWidget* FormOwner() { return g_owner.data(); }
void SetFormOwner(QWidget* owner) { g_owner = owner; }

void KeepAboveWindowsOnTop(QWidget* form) {
    if (!form || !form->isWindow() || form->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == form || !w->isVisible() || !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) continue;
        // Changing the flags hides a shown window; the caller shows it again.
        form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        return;
    }
}

void PlaceOver(QWidget* form, QWidget* over) {
    if (!form || !over || form->parentWidget() == over) return;
    form->setParent(over, form->windowFlags());
}

}  // namespace kesto
