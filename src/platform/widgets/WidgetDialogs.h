#pragma once
// The user dialogs as real message boxes and file dialogs, parented to the
// active window: what the program installs.

#include "platform/UserDialogs.h"

namespace kesto {

class WidgetDialogs : public UserDialogs {
public:
    void Message(const QString& text, const QString& caption, MsgIcon icon) override;
    bool AskYesNo(const QString& text, const QString& caption, MsgIcon icon) override;
    std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                     const QString& value) override;
    std::optional<QString> ChooseOpenFile(const QString& title, const QString& filter,
                                          const QString& dir) override;
    std::optional<QString> ChooseSaveFile(const QString& title, const QString& filter,
                                          const QString& dir, const QString& defaultSuffix) override;
};

}  // namespace kesto
