#pragma once
// Where a use case of the engine sends the messages it has for the user while
// it runs: the program shows each in a message box, a command-line tool
// prints it, a test keeps it. The engine never decides which.

#include <QSet>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/UserDialogs.h"

namespace kesto {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Message(const QString& text, MsgIcon icon = MsgIcon::None) = 0;
    // A failure that leaves what the step makes short or wrong: a read that
    // failed, a refusal. Told as an error; a document's run (RunRecord) keeps
    // it in its record instead, and the run is stopped.
    virtual void Failure(const QString& text) { Message(text, MsgIcon::Error); }
};

// Shows every message through the installed user dialogs (a message box in
// the program, standard error in a tool, the script in a test).
class DialogsMessageSink : public MessageSink {
public:
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override;
};
// The one DialogsMessageSink.
MessageSink& DialogsSink();

// Keeps every message, in order.
class CollectedMessages : public MessageSink {
public:
    void Message(const QString& text, MsgIcon = MsgIcon::None) override { Texts.append(text); }
    void Failure(const QString& text) override {
        Failed = true;
        Texts.append(text);
    }
    QStringList Texts;
    bool Failed = false;  // one of the texts was told as a failure
};

// For a read run again and again (a search run on each keystroke): passes on
// what the first failing run tells, then nothing more until a run tells
// nothing; so a failure that lasts is told once, not once per run, and told
// again once it comes back after a read that succeeded.
class ToldOncePerFailure : public MessageSink {
public:
    explicit ToldOncePerFailure(MessageSink& to) : to_(to) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override;
    void Failure(const QString& text) override;
    // Ends a run.
    void EndRun();

private:
    MessageSink& to_;
    bool toldThisRun_ = false;
    bool toldBefore_ = false;  // the run before told: the failure is known
};

// For the reads of one run asked again and again (each position of a report
// reads the same tables): passes on each text once, so a failure that lasts
// the run is told once, however many reads meet it.
class EachTextOnce : public MessageSink {
public:
    explicit EachTextOnce(MessageSink& to) : to_(to) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override;
    void Failure(const QString& text) override;

private:
    MessageSink& to_;
    QSet<QString> told_;
};

// For what a window tells while it does one thing (opening a position reads
// the catalog in several steps): while an action runs, its first failure is
// passed on and no other (the steps after it meet the same refusal, or fail
// for it), and each other text once; between actions everything is passed on.
class OncePerAction : public MessageSink {
public:
    explicit OncePerAction(MessageSink& to) : to_(to) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override;
    void Failure(const QString& text) override;
    // An action runs while an Action of it lives (actions may nest).
    class Action {
    public:
        explicit Action(OncePerAction& sink) : sink_(sink) { ++sink_.depth_; }
        ~Action() {
            if (--sink_.depth_ > 0) return;
            sink_.told_.clear();
            sink_.failed_ = false;
        }
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        OncePerAction& sink_;
    };

private:
    // Whether `text` is to be passed on (and remembers it in an action).
    bool Passes(const QString& text);
    MessageSink& to_;
    int depth_ = 0;
    bool failed_ = false;  // the action has told its failure
    QSet<QString> told_;
};

// Ends a run (a report being laid out) on a failure that has been told: what
// the run made so far stays as it is, unfinished, and whoever catches it tells
// nothing more.
class RunStopped : public std::runtime_error {
public:
    RunStopped() : std::runtime_error("run stopped on a failure already told") {}
};

// Passes every message on and notes that one was told: for a step whose every
// message is a failure that leaves its result short.
class NotesTold : public MessageSink {
public:
    explicit NotesTold(MessageSink& to) : to_(to) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override {
        Told = true;
        to_.Message(text, icon);
    }
    void Failure(const QString& text) override {
        Told = true;
        to_.Failure(text);
    }
    bool Told = false;

private:
    MessageSink& to_;
};

// For a read whose failure leaves nothing short (a name shown beside the
// figures): its failure is told as a plain error, never kept in a run's
// record, so the run goes on.
class NotAFailure : public MessageSink {
public:
    explicit NotAFailure(MessageSink& to) : to_(to) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override { to_.Message(text, icon); }
    void Failure(const QString& text) override { to_.Message(text, MsgIcon::Error); }

private:
    MessageSink& to_;
};

// The record of one document's run (an offer, a report, a sheet, a cutting
// plan, a list of materials): every failure told on the run's way (a read
// that failed, a refusal of the calculation, a position not loaded) is kept
// here instead of being told; other messages pass on until the first
// failure, none after it. The run checks the record after each position and
// at its end (Check), and whoever started the run tells it once, as the
// document not finished and why (see TellRunStopped, app/engine/Messages.h).
class RunRecord : public MessageSink {
public:
    explicit RunRecord(MessageSink& to) : to_(to) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override {
        if (causes_.isEmpty()) to_.Message(text, icon);
    }
    void Failure(const QString& text) override {
        if (!causes_.contains(text)) causes_.append(text);
    }
    bool Failed() const { return !causes_.isEmpty(); }
    // What failed, each text once, in the order told.
    const QStringList& Causes() const { return causes_; }
    // Throws RunStopped when anything failed.
    void Check() const {
        if (Failed()) throw RunStopped();
    }
    // Where the record tells what passes (the document's own sink).
    MessageSink& To() const { return to_; }

private:
    MessageSink& to_;
    QStringList causes_;
};

// Writes every message as a line "message: TEXT" to standard error, as the
// command-line tools' dialogs write a message box.
class StderrMessageSink : public MessageSink {
public:
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override;
};

}  // namespace kesto
