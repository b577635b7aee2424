#pragma once
// What a use case run by a form tells the user (a refused value, a file that
// could not be written), shown in message boxes titled with the form's name,
// as the form's own messages are.

#include <QWidget>

#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"

namespace kesto {

class FormMessages : public MessageSink {
public:
    explicit FormMessages(const QWidget* form) : form_(form) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override {
        Dialogs().Message(text, form_->windowTitle(), icon);
    }

private:
    const QWidget* form_;
};

}  // namespace kesto
