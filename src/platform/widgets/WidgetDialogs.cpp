#include "platform/widgets/WidgetDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace kesto {

namespace {

bool StaysOnTop(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && (type == Qt::Window || type == Qt::Dialog) &&
           w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QPointer<QWidget>& LastOnTop() {
    static QPointer<QWidget> last;
    return last;
}

// Follows which stay-on-top window was active last.
void TrackActivation() {
    static bool tracking = false;
    if (tracking || !qApp) return;
    tracking = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget*) {
        QWidget* w = QApplication::activeWindow();
        if (w && StaysOnTop(w)) LastOnTop() = w;
    });
}

QWidget* Parent() { return DialogParent(); }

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

QWidget* DialogParent() {
    TrackActivation();
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    QWidget* active = QApplication::activeWindow();
    if (active && StaysOnTop(active)) return active;
    if (QWidget* last = LastOnTop(); last && StaysOnTop(last)) return last;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (StaysOnTop(w) && !w->isMinimized()) return w;
    return active;
}

int ExecModal(QDialog* dialog, QWidget* served) {
    if (!served) served = DialogParent();
    if (served) served = served->window();
    if (served && served != dialog && dialog->parentWidget() != served) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        dialog->setParent(served, flags);
    }
    return dialog->exec();
}

WidgetDialogs::WidgetDialogs() { TrackActivation(); }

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
