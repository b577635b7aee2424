#include "app/widgets/UnsavedInput.h"

#include <QPointer>
#include <QWidget>

#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"

namespace kesto {

bool AsksBeforeClosing::MayClose() {
    if (!answered_) answered_ = AskAboutUnsavedInput();
    return answered_;
}

bool AskToStoreUnsavedInput(const QWidget* form, const std::function<bool()>& store) {
    return AskToStoreUnsavedInput(form, GetMessage(kMsgSaveRecordOnExit), store);
}

bool AskToStoreUnsavedInput(const QWidget* form, const QString& question, const std::function<bool()>& store) {
    switch (Dialogs().AskYesNoCancel(question, form->windowTitle(), MsgIcon::Question)) {
        case Answer::Yes: return store();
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
    // Every question first: no window closes before the user has answered them all.
    for (const QPointer<QWidget>& w : shown) {
        auto* asks = dynamic_cast<AsksBeforeClosing*>(w.data());
        if (asks && w && w->isVisible() && !asks->MayClose()) {
            forget();
            return false;
        }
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
