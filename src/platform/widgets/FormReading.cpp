#include "platform/widgets/FormReading.h"

#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QLabel>
#include <QWidget>
#include <vector>

namespace kesto {

namespace {

// What a read tells, kept until the read is over: then passed on, or, for a
// refusal already told, dropped.
class KeptMessages : public MessageSink {
public:
    struct Told {
        QString text;
        MsgIcon icon;
        bool failure;
    };
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override { told.push_back({text, icon, false}); }
    void Failure(const QString& text) override { told.push_back({text, MsgIcon::Error, true}); }
    void PassOn(MessageSink& to) const {
        for (const Told& t : told) {
            if (t.failure)
                to.Failure(t.text);
            else
                to.Message(t.text, t.icon);
        }
    }
    QString Texts() const {
        QStringList texts;
        for (const Told& t : told) texts << t.text;
        return texts.join(QLatin1Char('\n'));
    }
    std::vector<Told> told;
};

}  // namespace

FormReading::FormReading(QWidget* form, MessageSink& tell, ReadFn read)
    : QObject(form), form_(form), tell_(tell), read_(std::move(read)) {
    line_ = new QLabel(form);
    line_->setObjectName(QStringLiteral("NotReadLine"));
    line_->setWordWrap(true);
    line_->setTextFormat(Qt::PlainText);
    line_->setFrameShape(QFrame::StyledPanel);
    line_->setMargin(4);
    QPalette p = line_->palette();
    p.setColor(QPalette::WindowText, QColor(0x99, 0x00, 0x00));
    line_->setPalette(p);
    line_->hide();
    form->installEventFilter(this);
}

void FormReading::Disables(const QList<QWidget*>& parts) {
    allBut_ = false;
    parts_.clear();
    for (QWidget* w : parts) parts_ << w;
}

void FormReading::DisablesAllBut(const QList<QWidget*>& kept) {
    allBut_ = true;
    parts_.clear();
    for (QWidget* w : kept) parts_ << w;
}

QList<QWidget*> FormReading::Parts() const {
    QList<QWidget*> out;
    if (!allBut_) {
        for (const QPointer<QWidget>& w : parts_)
            if (w) out << w;
        return out;
    }
    for (QWidget* w : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w == line_ || w->isAncestorOf(line_)) continue;
        bool kept = false;
        for (const QPointer<QWidget>& k : parts_) kept = kept || k == w;
        if (!kept) out << w;
    }
    return out;
}

void FormReading::DisableParts() {
    for (QWidget* w : Parts()) {
        if (disabled_.count(w)) continue;
        disabled_[w] = !w->testAttribute(Qt::WA_ForceDisabled);
        w->setEnabled(false);
        // Given back when the part goes before the form does.
        connect(w, &QObject::destroyed, this, [this, w] { disabled_.erase(w); });
    }
}

void FormReading::EnableParts() {
    const std::map<QWidget*, bool> disabled = std::move(disabled_);
    disabled_.clear();
    for (const auto& [w, enabled] : disabled) {
        disconnect(w, &QObject::destroyed, this, nullptr);
        w->setEnabled(enabled);
    }
}

bool FormReading::Read() {
    if (reading_) return !refused_;
    reading_ = true;
    // Each part as the form has it, for the read to set up what it shows.
    EnableParts();
    KeptMessages told;
    const bool read = read_(told);
    refused_ = !read;
    if (read) {
        held_ = true;
        told_ = false;
        line_->clear();
        line_->hide();
    } else {
        line_->setText(told.Texts());
        line_->setVisible(!line_->text().isEmpty());
        // What was read before stays to be used; nothing read, nothing is.
        if (!held_) DisableParts();
    }
    if (AfterRead) AfterRead();
    // A refusal that lasts is told once; what a read that succeeded tells
    // (a note) always.
    if (read || !told_) told.PassOn(tell_);
    if (!read && !told.told.empty()) told_ = true;
    // The message box closing gives the form back its activation: that is
    // not the user choosing it.
    leftByUser_ = false;
    reading_ = false;
    return read;
}

void FormReading::Forget() {
    EnableParts();
    line_->clear();
    line_->hide();
    refused_ = false;
    held_ = false;
    told_ = false;
    leftByUser_ = false;
    if (AfterRead) AfterRead();
}

bool FormReading::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && !reading_) {
        if (event->type() == QEvent::WindowDeactivate) leftByUser_ = true;
        if (event->type() == QEvent::WindowActivate) {
            const bool chosen = leftByUser_;
            leftByUser_ = false;
            if (chosen && refused_ && form_->isVisible()) Read();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kesto
