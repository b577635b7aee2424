#include "platform/widgets/WidgetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace kesto {

namespace {

QWidget* Parent() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    // Just after another dialog closed no window is active yet. A box without a
    // parent would then open behind a window that stays on top (the report
    // window), so such a window becomes the parent.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog) &&
            w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return w;
    }
    return nullptr;
}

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

}  // namespace kesto
