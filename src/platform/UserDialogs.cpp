#include "platform/UserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace kesto {

namespace {
UserDialogs* g_current = nullptr;

WidgetDialogs& Widgets() {
    static WidgetDialogs w;
    return w;
}

QWidget* Parent() { return QApplication::activeWindow(); }

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::Warning: return QMessageBox::Warning;
        case MsgIcon::Error: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString CaptionOr(const QString& caption) {
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}
}  // namespace

UserDialogs& Dialogs() { return g_current ? *g_current : Widgets(); }

UserDialogs* SetDialogs(UserDialogs* d) {
    UserDialogs* prev = g_current;
    g_current = d;
    return prev;
}

QString QtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!label.contains(QLatin1Char('('))) label += QStringLiteral(" (") + patterns + QStringLiteral(")");
        out << label;
    }
    if (out.isEmpty() && !pipeFilter.isEmpty()) out << pipeFilter;
    return out.join(QStringLiteral(";;"));
}

void WidgetDialogs::Message(const QString& text, const QString& caption, MsgIcon icon) {
    QMessageBox box(ToQt(icon), CaptionOr(caption), text, QMessageBox::Ok, Parent());
    box.exec();
}

bool WidgetDialogs::AskYesNo(const QString& text, const QString& caption, MsgIcon icon) {
    QMessageBox box(ToQt(icon), CaptionOr(caption), text, QMessageBox::Yes | QMessageBox::No, Parent());
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> WidgetDialogs::InputText(const QString& caption, const QString& prompt,
                                                const QString& value) {
    bool ok = false;
    const QString t = QInputDialog::getText(Parent(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (!ok) return std::nullopt;
    return t;
}

std::optional<QString> WidgetDialogs::ChooseOpenFile(const QString& title, const QString& filter,
                                                     const QString& dir) {
    const QString f = QFileDialog::getOpenFileName(Parent(), title, dir, QtFileFilter(filter));
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> WidgetDialogs::ChooseSaveFile(const QString& title, const QString& filter,
                                                     const QString& dir, const QString& defaultSuffix) {
    QFileDialog d(Parent(), title, dir, QtFileFilter(filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    if (!defaultSuffix.isEmpty()) d.setDefaultSuffix(defaultSuffix);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first();
}

QStringList ScriptedDialogs::Messages() const {
    QStringList out;
    for (const Asked& a : log_)
        if (a.kind == QLatin1String("message")) out << a.text;
    return out;
}

void ScriptedDialogs::Clear() {
    yesNo_.clear();
    texts_.clear();
    files_.clear();
    log_.clear();
}

void ScriptedDialogs::Message(const QString& text, const QString& caption, MsgIcon) {
    log_.push_back({QStringLiteral("message"), text, caption});
}

bool ScriptedDialogs::AskYesNo(const QString& text, const QString& caption, MsgIcon) {
    log_.push_back({QStringLiteral("yesno"), text, caption});
    if (yesNo_.empty()) return false;
    const bool a = yesNo_.front();
    yesNo_.pop_front();
    return a;
}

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
    log_.push_back({QStringLiteral("open"), filter, title});
    if (files_.empty()) return std::nullopt;
    auto a = files_.front();
    files_.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::ChooseSaveFile(const QString& title, const QString& filter,
                                                       const QString&, const QString&) {
    log_.push_back({QStringLiteral("save"), filter, title});
    if (files_.empty()) return std::nullopt;
    auto a = files_.front();
    files_.pop_front();
    return a;
}

}  // namespace kesto
