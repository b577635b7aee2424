/*
 * Keeps guarded pointers to the forms, so a form that is destroyed drops out of the list without
 * having to tell the registry. Registering a form again leaves its place in the order as it was.
 */
#include "app/widgets/FormRegistry.h"

#include "app/widgets/FirstFocus.h"
#include "app/widgets/TabChain.h"
#include "app/widgets/Translate.h"
#include "platform/widgets/Placement.h"

namespace kesto {

namespace {
QList<QPointer<QWidget>>& Forms() {
    static QList<QPointer<QWidget>> forms;
    return forms;
}
}  // namespace

void RegisterForm(QWidget* form) {
    if (!form) return;
    MarkAsForm(form);
    auto& forms = Forms();
    // Entries of destroyed forms have turned null and are dropped here; RegisteredForms skips
    // those that are still in the list.
    forms.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    for (const auto& p : forms)
        if (p == form) return;
    forms.append(form);
    // Tab goes through every form in reading order.
    KeepTabChainInReadingOrder(form);
    // Each time it opens, the focus is where the user starts.
    KeepFirstFocus(form);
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
}  // namespace

QWidget* FormOwner() { return g_owner.data(); }
void SetFormOwner(QWidget* owner) { g_owner = owner; }

void PlaceOver(QWidget* form, QWidget* over) {
    if (!form || !over || form->parentWidget() == over) return;
    // The flags are passed along because setParent without them would make the window a plain
    // child widget. setParent also hides the form, so it has to be shown afterwards.
    form->setParent(over, form->windowFlags());
}

}  // namespace kesto
