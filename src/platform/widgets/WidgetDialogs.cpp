#include "platform/widgets/WidgetDialogs.h"

#include "platform/widgets/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QDialog>
#include <QPointer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace kesto {

namespace {

// Follows which window the user works in; the windows are shown through the
// one place that puts them in front and where they open.
void TrackActivation() { WatchWindowsShowing(); }

QWidget* Parent() { return DialogParent(); }

// The form the dialogs serve for now (DialogsServe), when one is set.
QPointer<QWidget>& Served() {
    static QPointer<QWidget> served;
    return served;
}

// Whether the served form was brought to the front for its dialogs.
bool& ServedInFront() {
    static bool inFront = false;
    return inFront;
}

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

// A file dialog or an input box centred on the window it belongs to, wholly on the screen and
// clear of the main window's title bar and menus; where its window is too
// small or too near the edge for that, centred on the main window (on the
// screen when it belongs to none). It takes its size, and the window manager
// its frame, only while it is being shown, after Qt placed it by the size it
// had before; so it is centred once shown.
class CentredWhenShown : public QObject {
public:
    explicit CentredWhenShown(QDialog* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        QPointer<QWidget> shown(static_cast<QWidget*>(o));
        QTimer::singleShot(0, this, [shown] {
            if (shown && shown->isVisible()) Centre(shown);
        });
        return false;
    }

    static void Centre(QWidget* dialog) {
        const QScreen* screen = dialog->screen();
        const QRect avail = screen ? screen->availableGeometry() : QRect();
        QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        QMainWindow* main = ShownMainWindow();
        if (main == dialog) main = nullptr;
        // Every window is placed and measured by its inside and this frame,
        // whether or not Qt has been told of each window's own yet.
        const QMargins margins = FrameMargins({main, owner, dialog});
        QRect frame = WithFrame(dialog, margins);
        const QPoint inside = dialog->geometry().topLeft() - frame.topLeft();
        // The main window's title bar and menus, which no dialog covers.
        QRect menus;
        if (main) {
            const QRect f = WithFrame(main, margins);
            int bottom = main->geometry().top() - 1;
            if (const QWidget* bar = main->menuWidget(); bar && bar->isVisible())
                bottom = bar->mapToGlobal(QPoint(0, bar->height() - 1)).y();
            menus = QRect(QPoint(f.left(), f.top()), QPoint(f.right(), bottom));
        }
        const auto fits = [&](const QRect& r) {
            return (avail.isEmpty() || avail.contains(r)) && !r.intersects(menus);
        };
        bool placed = false;
        if (owner) {
            frame.moveCenter(WithFrame(owner, margins).center());
            placed = owner == main || fits(frame);
        }
        if (!placed) {
            if (main) frame.moveCenter(WithFrame(main, margins).center());
            else if (!avail.isEmpty()) frame.moveCenter(avail.center());
            else return;
        }
        if (!avail.isEmpty()) {
            frame.moveLeft(std::max(avail.left(), std::min(frame.left(), avail.right() + 1 - frame.width())));
            frame.moveTop(std::max(avail.top(), std::min(frame.top(), avail.bottom() + 1 - frame.height())));
        }
        dialog->move(frame.topLeft() + inside);
    }
};

QString CaptionOr(const QString& caption) {
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

}  // namespace

int WidthForTitle(const QWidget* dialog, const QString& title) {
    QFont bold = dialog->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The icon at the left, the buttons at the right: each, with the gaps
    // and borders around it, about as wide as the title bar is high. The
    // window manager draws its bar whatever style the program runs in (a
    // style's own title bars may be far lower), so the bar is taken as high
    // as the title's font and the frame around its buttons need.
    const int bar = std::max(metrics.height() + 10,
                             dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog));
    return metrics.horizontalAdvance(title) + 5 * bar;
}

QWidget* DialogParent() {
    TrackActivation();
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    if (QWidget* served = Served(); served && served->isVisible()) {
        QWidget* window = served->window();
        if (!ServedInFront()) {
            ServedInFront() = true;
            BringToFront(window);
        }
        return window;
    }
    if (QWidget* working = WorkingWindow()) return working;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (StaysOnTop(w)) return w;
    // No window is active (the window manager is closing one): the main
    // window, so the box opens over it rather than wherever the window
    // manager puts a window of its own.
    return ShownMainWindow();
}

DialogsServe::DialogsServe(QWidget* form) : before_(Served()), beforeInFront_(ServedInFront()) {
    Served() = form;
    ServedInFront() = false;
}

DialogsServe::~DialogsServe() {
    Served() = before_;
    ServedInFront() = beforeInFront_;
}

int ExecModal(QDialog* dialog, QWidget* served) {
    TrackActivation();
    if (!served) served = DialogParent();
    if (served) served = served->window();
    if (!served || served == dialog || dialog->parentWidget() == served) return dialog->exec();
    // A window of `served` while it is open; closed, it is given back to the
    // window it belonged to, so that a form also shown by other commands
    // belongs to the window it is opened from then, not to this one (which
    // may be hidden by then, and would take the form down with it).
    const QPointer<QWidget> owner = dialog->parentWidget();
    const bool owned = owner;
    const Qt::WindowFlags flags = dialog->windowFlags();
    dialog->setParent(served, flags);
    const QPointer<QDialog> shown(dialog);
    const int result = dialog->exec();
    // An owner gone meanwhile leaves it with `served`.
    if (shown && !shown->isVisible() && (owner || !owned) && shown->parentWidget() != owner.data())
        shown->setParent(owner.data(), shown->windowFlags());
    return result;
}

WidgetDialogs::WidgetDialogs() { TrackActivation(); }

void WidgetDialogs::Message(const QString& text, const QString& caption, MsgIcon icon) {
    MessageBox box(ToQt(icon), CaptionOr(caption), text, QMessageBox::Ok);
    box.exec();
}

bool WidgetDialogs::AskYesNo(const QString& text, const QString& caption, MsgIcon icon, Answer byDefault) {
    MessageBox box(ToQt(icon), CaptionOr(caption), text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(byDefault == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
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

int WidgetDialogs::AskChoice(const QString& text, const QString& caption, const QStringList& choices, MsgIcon icon) {
    MessageBox box(ToQt(icon), CaptionOr(caption), text, QMessageBox::Cancel);
    QList<QAbstractButton*> buttons;
    for (const QString& c : choices) buttons << box.addButton(c, QMessageBox::AcceptRole);
    // Enter alone chooses nothing: Cancel is the default, as Escape and the close box answer it.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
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
    // It too takes its size only while it is shown.
    new CentredWhenShown(&d);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}

std::optional<QString> WidgetDialogs::ChooseOpenFile(const QString& title, const QString& filter,
                                                     const QString& dir) {
    QFileDialog d(Parent(), title, dir, QtFileFilter(filter));
    d.setFileMode(QFileDialog::ExistingFile);
    new CentredWhenShown(&d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty() || d.selectedFiles().first().isEmpty())
        return std::nullopt;
    return d.selectedFiles().first();
}

std::optional<QString> WidgetDialogs::ChooseSaveFile(const QString& title, const QString& filter,
                                                     const QString& dir, const QString& defaultSuffix) {
    QFileDialog d(Parent(), title, dir, QtFileFilter(filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    if (!defaultSuffix.isEmpty()) d.setDefaultSuffix(defaultSuffix);
    new CentredWhenShown(&d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first();
}

}  // namespace kesto
