/*
 * Filters that stand before another sink and decide from remembered state whether a text reaches
 * it, with the user dialogs and standard error as end points. The filters hold their target by
 * reference, so it must outlive them. ToldOncePerFailure needs EndRun after each run; without it a
 * lasting failure would be told every time.
 */
#include "platform/MessageSink.h"

#include <cstdio>


namespace kesto {

void DialogsMessageSink::Message(const QString& text, MsgIcon icon) { Dialogs().Message(text, QString(), icon); }

MessageSink& DialogsSink() {
    static DialogsMessageSink sink;
    return sink;
}

void ToldOncePerFailure::Message(const QString& text, MsgIcon icon) {
    toldThisRun_ = true;
    if (!toldBefore_) to_.Message(text, icon);
}

void ToldOncePerFailure::Failure(const QString& text) {
    toldThisRun_ = true;
    if (!toldBefore_) to_.Failure(text);
}

void ToldOncePerFailure::EndRun() {
    // A run that told nothing leaves both flags false, so the next failure is told again.
    toldBefore_ = toldThisRun_;
    toldThisRun_ = false;
}

void EachTextOnce::Message(const QString& text, MsgIcon icon) {
    if (!told_.contains(text)) {
        told_.insert(text);
        to_.Message(text, icon);
    }
}

void EachTextOnce::Failure(const QString& text) {
    if (!told_.contains(text)) {
        told_.insert(text);
        to_.Failure(text);
    }
}

bool OncePerAction::Passes(const QString& text) {
    if (depth_ == 0) return true;
    if (told_.contains(text)) return false;
    told_.insert(text);
    return true;
}

void OncePerAction::Message(const QString& text, MsgIcon icon) {
    if (Passes(text)) to_.Message(text, icon);
}

void OncePerAction::Failure(const QString& text) {
    // Tested before Passes, so a dropped later failure is not remembered in told_ and its text can
    // still come through as a message.
    if (depth_ > 0 && failed_) return;
    if (!Passes(text)) return;
    failed_ = depth_ > 0;
    to_.Failure(text);
}

void StderrMessageSink::Message(const QString& text, MsgIcon) {
    const QByteArray line = QStringLiteral("message: ").toUtf8() + text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace kesto
