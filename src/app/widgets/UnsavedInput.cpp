#include "app/widgets/UnsavedInput.h"

#include <QPointer>
#include <QWidget>

namespace kesto {

bool AsksBeforeClosing::MayClose() {
    if (!answered_) answered_ = AskAboutUnsavedInput();
    return answered_;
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
