/*
 * Keeps the one set of dialogs the program talks through and supplies two that open no window,
 * plus the translation of file filters into Qt's form. Callers reach the installed object through
 * a shared slot, which has to be filled first. One implementation prints each request to standard
 * error and answers at once without waiting for input. The other logs each request, then takes the
 * front of a queue filled beforehand, falling back to a refusal when that queue is empty.
 */
#include "platform/UserDialogs.h"

#include "platform/Installed.h"

#include <QRegularExpression>
#include <cstdio>

namespace kesto {

namespace {
// The program, each command-line tool and each test install their own.
Installed<UserDialogs> g_dialogs{"user dialogs"};
}  // namespace

UserDialogs& Dialogs() { return g_dialogs.Get(); }
// ScopedDialogs puts the returned pointer back when it ends, so nested scopes must end in reverse
// order.
UserDialogs* SetDialogs(UserDialogs* d) { return g_dialogs.Set(d); }

// Walks the parts two at a time: "Text (*.a)|*.a|Logs|*.log" gives "Text (*.a);;Logs (*.log)". A
// last label without patterns is dropped if a whole pair came before it.
QString QtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    // Anchored at the end, so only the last parenthesis goes: "Files (old) (*.log)" keeps "Files
    // (old)".
    static const QRegularExpression parenthesised(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // The label's own "(...)" is only what the user reads; the patterns
        // Qt filters by are the second half of the pair.
        QString label = parts[i];
        label.remove(parenthesised);
        // A run of separators counts as one, so "*.log; *.txt;" yields two patterns and no empty
        // one.
        const QStringList patterns =
            parts[i + 1].split(QRegularExpression(QStringLiteral("[;, ]+")), Qt::SkipEmptyParts);
        out << label.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
    }
    // Text without any "|" forms no pair and is passed on unchanged; an empty filter stays empty.
    if (out.isEmpty() && !pipeFilter.isEmpty()) out << pipeFilter;
    return out.join(QStringLiteral(";;"));
}

namespace {
void Print(const QString& kind, const QString& caption, const QString& text) {
    const QString line = caption.isEmpty() ? kind + QStringLiteral(": ") + text
                                           : kind + QStringLiteral(" (") + caption + QStringLiteral("): ") + text;
    // The text goes in as an argument, not as the format, so a "%" in a message prints as it
    // stands.
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}
}  // namespace

void StderrDialogs::Message(const QString& text, const QString& caption, MsgIcon) {
    Print(QStringLiteral("message"), caption, text);
}

// The default button is ignored: even a question defaulting to Yes is answered No.
bool StderrDialogs::AskYesNo(const QString& text, const QString& caption, MsgIcon, Answer) {
    Print(QStringLiteral("question, answered No"), caption, text);
    return false;
}

Answer StderrDialogs::AskYesNoCancel(const QString& text, const QString& caption, MsgIcon) {
    Print(QStringLiteral("question, answered Cancel"), caption, text);
    return Answer::Cancel;
}

int StderrDialogs::AskChoice(const QString& text, const QString& caption, const QStringList& choices, MsgIcon) {
    Print(QStringLiteral("question, answered Cancel"), caption,
          text + QStringLiteral(" [") + choices.join(QStringLiteral(" / ")) + QLatin1Char(']'));
    return -1;
}

std::optional<QString> StderrDialogs::InputText(const QString& caption, const QString& prompt,
                                                const QString& value) {
    Print(QStringLiteral("input, answered with its default"), caption, prompt + QStringLiteral(" [") + value + QLatin1Char(']'));
    // An empty offered text still counts as an accepted answer, not as a cancel.
    return value;
}

std::optional<QString> StderrDialogs::ChooseOpenFile(const QString& title, const QString&, const QString&) {
    Print(QStringLiteral("file choice, cancelled"), QString(), title);
    return std::nullopt;
}

std::optional<QString> StderrDialogs::ChooseSaveFile(const QString& title, const QString&, const QString&,
                                                     const QString&) {
    Print(QStringLiteral("file choice, cancelled"), QString(), title);
    return std::nullopt;
}

QStringList ScriptedDialogs::Messages() const {
    QStringList out;
    for (const Asked& a : log_)
        if (a.kind == QLatin1String("message")) out << a.text;
    return out;
}

// Unused answers go along with the log, so none is left to answer a later question.
void ScriptedDialogs::Clear() {
    yesNo_.clear();
    answers_.clear();
    choices_.clear();
    texts_.clear();
    files_.clear();
    log_.clear();
}

void ScriptedDialogs::Message(const QString& text, const QString& caption, MsgIcon) {
    log_.push_back({QStringLiteral("message"), text, caption});
}

bool ScriptedDialogs::AskYesNo(const QString& text, const QString& caption, MsgIcon, Answer byDefault) {
    // Logged before the queue is looked at, so an unanswered question is recorded too. The default
    // button is only recorded; it never decides the answer.
    log_.push_back({QStringLiteral("yesno"), text, caption, byDefault});
    if (yesNo_.empty()) return false;
    const bool a = yesNo_.front();
    yesNo_.pop_front();
    return a;
}

Answer ScriptedDialogs::AskYesNoCancel(const QString& text, const QString& caption, MsgIcon) {
    log_.push_back({QStringLiteral("yesnocancel"), text, caption});
    if (answers_.empty()) return Answer::Cancel;
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

int ScriptedDialogs::AskChoice(const QString& text, const QString& caption, const QStringList& choices, MsgIcon) {
    // Answer::Yes only fills the place before the choices; it says nothing about this question.
    log_.push_back({QStringLiteral("choice"), text, caption, Answer::Yes, choices});
    if (choices_.empty()) return -1;
    const int a = choices_.front();
    choices_.pop_front();
    return a;
}

// The offered text is neither logged nor returned; a queued empty optional plays a cancel just as
// an empty queue does.
std::optional<QString> ScriptedDialogs::InputText(const QString& caption, const QString& prompt,
                                                  const QString&) {
    log_.push_back({QStringLiteral("input"), prompt, caption});
    if (texts_.empty()) return std::nullopt;
    auto a = texts_.front();
    texts_.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::ChooseOpenFile(const QString& title, const QString& filter,
                                                       const QString&) {
    // The filter is logged as the text, in the form the caller passed, and the title as the
    // caption.
    log_.push_back({QStringLiteral("open"), filter, title});
    if (files_.empty()) return std::nullopt;
    auto a = files_.front();
    files_.pop_front();
    return a;
}

// Shares its queue with ChooseOpenFile, so files must be queued in the order of the calls,
// whichever kind they are. The default suffix is not appended: the queued path comes back as
// given.
std::optional<QString> ScriptedDialogs::ChooseSaveFile(const QString& title, const QString& filter,
                                                       const QString&, const QString&) {
    log_.push_back({QStringLiteral("save"), filter, title});
    if (files_.empty()) return std::nullopt;
    auto a = files_.front();
    files_.pop_front();
    return a;
}

}  // namespace kesto
