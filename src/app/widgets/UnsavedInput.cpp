#include "app/widgets/UnsavedInput.h"

#include <QPair>
#include <QPointer>
#include <QWidget>

#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/WidgetDialogs.h"

namespace kesto {

CloseAnswer CloseAnswer::After(std::function<bool()> act) {
    CloseAnswer a(true);
    a.act_ = std::move(act);
    return a;
}

CloseAnswer CloseAnswer::Then(const CloseAnswer& next) const {
    if (stays_ || next.stays_) return CloseAnswer(false);
    if (!act_) return next;
    if (!next.act_) return *this;
    return After([first = act_, second = next.act_] { return first() && second(); });
}

bool AsksBeforeClosing::MayClose() {
    if (!answered_) answered_ = AskAboutUnsavedInput().CarryOut();
    return answered_;
}

bool AskToStoreUnsavedInput(const QWidget* form, const std::function<bool()>& store) {
    return AskToStoreUnsavedInput(form, GetMessage(kMsgSaveRecordOnExit), store);
}

bool AskToStoreUnsavedInput(const QWidget* form, const QString& question, const std::function<bool()>& store) {
    return AskToStoreOnClosing(form, question, store).CarryOut();
}

CloseAnswer AskToStoreOnClosing(const QWidget* form, const std::function<bool()>& store) {
    return AskToStoreOnClosing(form, GetMessage(kMsgSaveRecordOnExit), store);
}

CloseAnswer AskToStoreOnClosing(const QWidget* form, const QString& question, const std::function<bool()>& store,
                                const std::function<bool()>& mayStore) {
    switch (Dialogs().AskYesNoCancel(question, form->windowTitle(), MsgIcon::Question)) {
        case Answer::Yes:
            // What would be refused is refused now, before anything is done.
            if (mayStore && !mayStore()) return false;
            return CloseAnswer::After(store);
        case Answer::No: return true;
        case Answer::Cancel: break;
    }
    return false;
}

bool CloseFormsAsking(const QList<QWidget*>& forms) {
    QList<QPointer<QWidget>> shown;
    for (QWidget* w : forms)
        if (w && w->isVisible()) shown.append(w);
    const auto forget = [&shown] {
        for (const QPointer<QWidget>& w : shown)
            if (auto* asks = dynamic_cast<AsksBeforeClosing*>(w.data())) asks->ForgetCloseAnswer();
    };
    // Every question first: nothing is stored, dropped or closed before the
    // user has answered them all, so that a Cancel keeps every form as it was.
    QList<QPair<QPointer<QWidget>, CloseAnswer>> answers;
    for (const QPointer<QWidget>& w : shown) {
        auto* asks = dynamic_cast<AsksBeforeClosing*>(w.data());
        if (!asks || !w || !w->isVisible() || asks->answered_) continue;
        // Its question (and a refusal of its Yes) over the form it is about,
        // brought in front for it.
        const DialogsServe over(w);
        CloseAnswer a = asks->AskAboutUnsavedInput();
        if (a.Stays()) {
            forget();
            return false;
        }
        answers.append({w, std::move(a)});
    }
    // Then what the answers need done, in the forms' order.
    for (const auto& [w, a] : answers) {
        if (!w) continue;
        // What it says while it is carried out (a refusal, a question of
        // its store) opens over the form too, not over the window the user
        // last worked in.
        const DialogsServe over(w);
        if (!a.CarryOut()) {
            forget();
            return false;
        }
        if (w) dynamic_cast<AsksBeforeClosing*>(w.data())->answered_ = true;
    }
    for (const QPointer<QWidget>& w : shown) {
        if (!w || !w->isVisible()) continue;
        w->close();
        if (w && w->isVisible()) {
            forget();
            return false;
        }
    }
    forget();
    return true;
}

}  // namespace kesto
