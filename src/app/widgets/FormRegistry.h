#pragma once
// The forms of the program, each a single instance held in its global
// (F_Xxx): created the first time something asks for it, translated once when
// created, then only shown and hidden. The registry keeps them in the order of
// their creation (the order the Window menu lists them in).

#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/widgets/Placement.h"

namespace kesto {

// Records a form (once) and translates it into the current language.
void AdoptForm(QWidget* form);
// Records a form made elsewhere (the forms made at start-up) without translating it.
void RegisterForm(QWidget* form);
// Every recorded form still alive, in the order of creation.
QList<QWidget*> RegisteredForms();

// The owner of new forms: the main window, which names itself when it is made.
QWidget* FormOwner();
void SetFormOwner(QWidget* owner);

// The form in `global`, created (as its own top-level window owned by the main
// window) and translated if it does not exist yet. Never a second copy.
template <class T>
T* EnsureForm(T*& global) {
    if (!global) {
        T* form = new T(FormOwner());
        form->setWindowFlag(Qt::Window, true);
        global = form;
        QObject::connect(form, &QObject::destroyed, [&global, form] {
            if (global == form) global = nullptr;
        });
        AdoptForm(form);
    }
    return global;
}

// Makes `form` a window of `over` (keeping its window flags), so that a modal
// form asked for by `over` shows above it, also above a window that stays on
// top. Nothing when `over` is null or already its parent.
void PlaceOver(QWidget* form, QWidget* over);

// EnsureForm, then shown without waiting and brought to the front. Where it
// opens and that it opens in front of the windows that stay on top is seen to
// where every window is shown (platform/widgets/Placement.h).
template <class T>
T* ShowForm(T*& global) {
    T* form = EnsureForm(global);
    form->show();
    BringToFront(form);
    return form;
}

}  // namespace kesto
