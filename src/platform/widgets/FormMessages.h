#pragma once
// The messages a form's engine has for the user (a refusal, a database
// error), shown in a message box titled with the form's name as it shows now,
// so the user sees which window speaks.

#include <QWidget>

#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"

namespace kesto {

class FormMessageSink : public MessageSink {
public:
    explicit FormMessageSink(const QWidget* form) : form_(form) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override {
        Dialogs().Message(text, form_->windowTitle(), icon);
    }

private:
    const QWidget* form_;
};

}  // namespace kesto
