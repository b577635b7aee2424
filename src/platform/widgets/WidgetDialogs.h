#pragma once
// The user dialogs as real message boxes and file dialogs, parented to the
// active window: what the program installs.

#include <QPointer>

#include "platform/UserDialogs.h"

class QDialog;
class QWidget;

namespace kesto {

// The window a modal dialog or message belongs to (its parent: it opens
// centred on it, and that window is active again once it closes): a modal
// window already open; else the window the user works in (activated or
// opened last); else the active window; else a window that stays on top;
// else the main window.
QWidget* DialogParent();

// While it lives, the questions and messages of the program belong to `form`
// (its window) rather than to the window the user works in, unless a modal
// window is open: for questions about a form that is not the one in front
// (the program's end asks every form in turn), so that each opens over the
// form it is about and the keys go back to that form once it closes. Before
// the first of them opens, the form's window is brought to the front
// (BringToFront), so that what it is about can be seen.
class DialogsServe {
public:
    explicit DialogsServe(QWidget* form);
    ~DialogsServe();
    DialogsServe(const DialogsServe&) = delete;
    DialogsServe& operator=(const DialogsServe&) = delete;

private:
    QPointer<QWidget> before_;
    bool beforeInFront_ = false;
};
// Runs `dialog` modally as a window of `served` (DialogParent() when null),
// keeping its window flags: it opens over that window, which is active again
// once it closes; the window manager keeps it in front of every window of the
// program, as a window of the whole program. Once it closes it belongs again
// to the window it belonged to before: a form that other commands show too
// belongs to the window each of them opens it from.
int ExecModal(QDialog* dialog, QWidget* served = nullptr);

// The width `dialog` needs for `title` to show whole in the title bar the
// window manager draws over it: the title in the bold face title bars use,
// and room for the window's icon and buttons beside it.
int WidthForTitle(const QWidget* dialog, const QString& title);

class WidgetDialogs : public UserDialogs {
public:
    WidgetDialogs();
    void Message(const QString& text, const QString& caption, MsgIcon icon) override;
    bool AskYesNo(const QString& text, const QString& caption, MsgIcon icon,
                  Answer byDefault = Answer::Yes) override;
    Answer AskYesNoCancel(const QString& text, const QString& caption, MsgIcon icon) override;
    int AskChoice(const QString& text, const QString& caption, const QStringList& choices, MsgIcon icon) override;
    std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                     const QString& value) override;
    std::optional<QString> ChooseOpenFile(const QString& title, const QString& filter,
                                          const QString& dir) override;
    std::optional<QString> ChooseSaveFile(const QString& title, const QString& filter,
                                          const QString& dir, const QString& defaultSuffix) override;
};

}  // namespace kesto
