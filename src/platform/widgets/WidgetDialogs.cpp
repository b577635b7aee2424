#include "platform/widgets/WidgetDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QDialog>
#include <QPointer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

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

// The menu bar of the visible main window, in global coordinates; empty
// when there is none.
QRect MenuBarArea(QWidget** mainWindow) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(w);
        if (!main || !main->isVisible() || main->isMinimized()) continue;
        QWidget* bar = main->menuWidget();
        if (!bar || !bar->isVisible()) continue;
        if (mainWindow) *mainWindow = main;
        return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    }
    return QRect();
}

// Moves a dialog that lies over the main window's menu bar down to just
// below the menus.
void KeepBelowTheMenus(QWidget* w) {
    QWidget* main = nullptr;
    const QRect menus = MenuBarArea(&main);
    if (menus.isEmpty() || w == main) return;
    // The title bar the window manager adds: as tall as the main window's.
    const int title = std::max(0, main->geometry().top() - main->frameGeometry().top());
    const QRect inside = w->geometry();
    if (!inside.adjusted(0, -title, 0, 0).intersects(menus)) return;
    w->setGeometry(QRect(QPoint(inside.left(), menus.bottom() + 1 + title), inside.size()));
}

// Centres a shown message box on the window it belongs to (or the screen):
// the box takes its size only while it is being shown, after Qt placed it by
// the size it had before, often far to the left and top.
void CentreOnItsWindow(QWidget* box) {
    QRect around;
    if (QWidget* p = box->parentWidget()) around = p->window()->geometry();
    else if (const QScreen* sc = box->screen()) around = sc->availableGeometry();
    if (around.isEmpty()) return;
    QRect g = box->geometry();
    g.moveCenter(around.center());
    if (const QScreen* sc = box->screen()) {
        const QRect avail = sc->availableGeometry();
        g.moveLeft(std::max(avail.left(), std::min(g.left(), avail.right() - g.width())));
        g.moveTop(std::max(avail.top(), std::min(g.top(), avail.bottom() - g.height())));
    }
    box->setGeometry(g);
}

// Dialogs open over the window they serve, never over the main window's
// menu bar (a message box centred on a small window near it, a dialog the
// window manager put at the top of the screen).
class BelowTheMenus : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->windowType() != Qt::Dialog) return false;
        if (qobject_cast<QMessageBox*>(w)) {
            QPointer<QWidget> box(w);
            QTimer::singleShot(0, w, [box] {
                if (!box || !box->isVisible()) return;
                CentreOnItsWindow(box);
                KeepBelowTheMenus(box);
            });
            return false;
        }
        KeepBelowTheMenus(w);
        return false;
    }
};

// Follows which stay-on-top window was active last, and keeps dialogs off
// the menu bar.
void TrackActivation() {
    static bool tracking = false;
    if (tracking || !qApp) return;
    tracking = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget*) {
        QWidget* w = QApplication::activeWindow();
        if (w && StaysOnTop(w)) LastOnTop() = w;
    });
    static BelowTheMenus belowTheMenus;
    qApp->installEventFilter(&belowTheMenus);
}

QWidget* Parent() { return DialogParent(); }

// A message box as wide as its title needs: it sizes itself by its text and
// buttons alone, so a short question under a longer caption would have its
// caption cut in the title bar.
class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons)
        : QMessageBox(icon, caption, text, buttons, Parent()) {}

protected:
    bool event(QEvent* e) override {
        const bool done = QMessageBox::event(e);
        // It sizes itself when shown and again at each layout request.
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest) {
            const int need = WidthForTitle(this, windowTitle());
            if (width() < need) setFixedWidth(need);
        }
        return done;
    }
};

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

int WidthForTitle(const QWidget* dialog, const QString& title) {
    QFont bold = dialog->font();
    bold.setBold(true);
    // The icon at the left, the buttons at the right: each about as wide as
    // the title bar is high.
    const int bar = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
    return QFontMetrics(bold).horizontalAdvance(title) + 5 * bar;
}

QWidget* DialogParent() {
    TrackActivation();
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    QWidget* active = QApplication::activeWindow();
    if (active && StaysOnTop(active)) return active;
    if (QWidget* last = LastOnTop(); last && StaysOnTop(last)) return last;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (StaysOnTop(w) && !w->isMinimized()) return w;
    if (active) return active;
    // No window is active (the window manager is closing one): the main
    // window, so the box opens over it rather than wherever the window
    // manager puts a window of its own.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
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
    MessageBox box(ToQt(icon), CaptionOr(caption), text, QMessageBox::Ok);
    box.exec();
}

bool WidgetDialogs::AskYesNo(const QString& text, const QString& caption, MsgIcon icon) {
    MessageBox box(ToQt(icon), CaptionOr(caption), text, QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Answer WidgetDialogs::AskYesNoCancel(const QString& text, const QString& caption, MsgIcon icon) {
    MessageBox box(ToQt(icon), CaptionOr(caption), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Escape and the close box answer Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

std::optional<QString> WidgetDialogs::InputText(const QString& caption, const QString& prompt,
                                                const QString& value) {
    QInputDialog d(Parent());
    d.setWindowTitle(caption);
    d.setLabelText(prompt);
    d.setTextValue(value);
    // As wide as its title needs: its width follows its prompt and box alone
    // (its layout sets it), so the prompt is given the room.
    if (auto* label = d.findChild<QLabel*>()) {
        const QStyle* st = d.style();
        const int margins = st->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &d) +
                            st->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &d);
        label->setMinimumWidth(WidthForTitle(&d, caption) - margins);
    }
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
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
