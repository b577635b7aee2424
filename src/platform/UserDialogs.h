#pragma once
// Every question the program puts to the user goes through this interface, so
// the engine never opens a window itself and tests answer in place of a person.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>

namespace kesto {

enum class MsgIcon { None, Information, Warning, Error, Question };

// The answer to a question that may also be put off.
enum class Answer { Yes, No, Cancel };

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // A message box with an OK button.
    virtual void Message(const QString& text, const QString& caption = QString(),
                         MsgIcon icon = MsgIcon::None) = 0;
    // A Yes/No question; only Yes returns true. `byDefault` is the button that
    // Enter presses: No for a question whose Yes deletes or replaces data.
    virtual bool AskYesNo(const QString& text, const QString& caption = QString(),
                          MsgIcon icon = MsgIcon::Question, Answer byDefault = Answer::Yes) = 0;
    // A Yes/No/Cancel question; Escape and the close box answer Cancel.
    virtual Answer AskYesNoCancel(const QString& text, const QString& caption = QString(),
                                  MsgIcon icon = MsgIcon::Question) = 0;
    // A question answered by one of `choices` (a button each, named by what
    // it does) or by Cancel, which Enter alone, Escape and the close box
    // answer too: the index of the choice, -1 for Cancel.
    virtual int AskChoice(const QString& text, const QString& caption, const QStringList& choices,
                          MsgIcon icon = MsgIcon::Question) = 0;
    // A text input box; nothing when the user cancels.
    virtual std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                             const QString& value) = 0;
    // File choice; `filter` in the "Text (*.ext)|*.ext|..." form the forms use.
    virtual std::optional<QString> ChooseOpenFile(const QString& title, const QString& filter,
                                                  const QString& dir = QString()) = 0;
    virtual std::optional<QString> ChooseSaveFile(const QString& title, const QString& filter,
                                                  const QString& dir = QString(),
                                                  const QString& defaultSuffix = QString()) = 0;
};

// The dialogs in use. The program installs the widget dialogs, each command-line
// tool the standard-error ones and each test a script; using them before one is
// installed is a programming error.
UserDialogs& Dialogs();
// Installs `d` (not owned) and returns the previous one.
UserDialogs* SetDialogs(UserDialogs* d);

// "Update files (*.log)|*.log;*.txt" -> "Update files (*.log *.txt)": one Qt
// filter per label/patterns pair, its patterns taken from the second half.
QString QtFileFilter(const QString& pipeFilter);

// Writes every message to standard error and answers every question with its
// default (No, Cancel, the offered text, no file): what the command-line tools install.
class StderrDialogs : public UserDialogs {
public:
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

// Answers from a script, in order, and keeps what was asked. A question with no
// answer left is answered No / Cancel.
class ScriptedDialogs : public UserDialogs {
public:
    struct Asked {
        QString kind;  // "message", "yesno", "yesnocancel", "choice", "input", "open", "save"
        QString text;
        QString caption;
        Answer byDefault = Answer::Yes;  // a Yes/No question's default button
        QStringList choices;             // the choices offered (a "choice")
    };

    void AnswerYes(bool yes = true) { yesNo_.push_back(yes); }
    void AnswerYesNoCancel(Answer a) { answers_.push_back(a); }
    // The index of the choice a question of choices is answered by (-1 Cancel).
    void AnswerChoice(int index) { choices_.push_back(index); }
    void AnswerText(std::optional<QString> t) { texts_.push_back(std::move(t)); }
    void AnswerFile(std::optional<QString> f) { files_.push_back(std::move(f)); }

    const std::vector<Asked>& Log() const { return log_; }
    QStringList Messages() const;  // the texts of the plain message boxes
    void Clear();

    void Message(const QString& text, const QString& caption, MsgIcon icon) override;
    bool AskYesNo(const QString& text, const QString& caption, MsgIcon icon,
                  Answer byDefault = Answer::Yes) override;
    Answer AskYesNoCancel(const QString& text, const QString& caption, MsgIcon icon) override;
    // Unanswered: Cancel.
    int AskChoice(const QString& text, const QString& caption, const QStringList& choices, MsgIcon icon) override;
    std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                     const QString& value) override;
    std::optional<QString> ChooseOpenFile(const QString& title, const QString& filter,
                                          const QString& dir) override;
    std::optional<QString> ChooseSaveFile(const QString& title, const QString& filter,
                                          const QString& dir, const QString& defaultSuffix) override;

private:
    std::deque<bool> yesNo_;
    std::deque<Answer> answers_;
    std::deque<int> choices_;
    std::deque<std::optional<QString>> texts_;
    std::deque<std::optional<QString>> files_;
    std::vector<Asked> log_;
};

// Installs a ScriptedDialogs for one scope.
class ScopedDialogs {
public:
    explicit ScopedDialogs(UserDialogs& d) : prev_(SetDialogs(&d)) {}
    ~ScopedDialogs() { SetDialogs(prev_); }

private:
    UserDialogs* prev_;
};

}  // namespace kesto
