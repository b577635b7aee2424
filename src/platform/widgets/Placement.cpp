#include "platform/widgets/Placement.h"

#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/WindowOrder.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace kesto {

namespace {

const char* const kPlace = "kestoPlace";
const char* const kForm = "kestoForm";
const char* const kPlaced = "kestoPlaced";
const char* const kLastPos = "kestoLastPos";
const char* const kPlacedAt = "kestoPlacedAt";
const char* const kOnTopWhileShown = "kestoOnTopWhileShown";
// Where the program put a window it is showing, until the window manager
// first reports it somewhere (see HoldWherePut).
const char* const kPutAt = "kestoPutAt";

// The windows this placing serves: plain windows and dialogs (not menus,
// tool tips, pop-ups or the splash of a style).
bool IsPlainWindow(const QWidget* w) {
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

QMainWindow* MainWindow() { return ShownMainWindow(); }

// The window the user works in (see WorkingWindow) and the order in which the
// program's windows were activated or opened.
QPointer<QWidget>& Working() {
    static QPointer<QWidget> working;
    return working;
}

const char* const kActivatedAs = "kestoActivatedAs";

// `w` activated or opened: the window the user works in.
void NoteActivated(QWidget* w) {
    static qint64 count = 0;
    w->setProperty(kActivatedAs, ++count);
    Working() = w;
}

qint64 ActivatedAs(const QWidget* w) { return w->property(kActivatedAs).toLongLong(); }

// The title bar the window manager adds: as tall as the main window's (or,
// while its frame is not known, as another window's).
int TitleHeight() { return FrameMargins({MainWindow()}).top(); }

// The menu bar of the visible main window, in global coordinates; empty
// when there is none.
QRect MenuBarArea(QWidget** mainWindow) {
    QMainWindow* main = MainWindow();
    if (!main) return QRect();
    QWidget* bar = main->menuWidget();
    if (!bar || !bar->isVisible()) return QRect();
    if (mainWindow) *mainWindow = main;
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
}

// Whether `w` with its inside at `inside` (and its title bar above it) lies
// over the main window's menu bar.
bool OverTheMenus(const QWidget* w, const QRect& inside) {
    QWidget* main = nullptr;
    const QRect menus = MenuBarArea(&main);
    if (menus.isEmpty() || w == main) return false;
    return inside.adjusted(0, -TitleHeight(), 0, 0).intersects(menus);
}

// Moves a window that lies over the main window's menu bar down to just
// below the menus.
void KeepBelowTheMenus(QWidget* w) {
    const QRect inside = w->geometry();
    if (!OverTheMenus(w, inside)) return;
    const QRect menus = MenuBarArea(nullptr);
    w->setGeometry(QRect(QPoint(inside.left(), menus.bottom() + 1 + TitleHeight()), inside.size()));
}

// `inside` moved so that the window with its frame lies wholly on the work
// area of its screen, as far as it fits.
QRect WhollyOnTheScreen(const QWidget* window, const QRect& inside) {
    const QScreen* sc = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!sc) return inside;
    const QRect avail = sc->availableGeometry();
    const QMargins frame = FrameMargins({MainWindow(), window});
    QRect r = inside.marginsAdded(frame);
    r.moveLeft(std::max(avail.left(), std::min(r.left(), avail.right() + 1 - r.width())));
    r.moveTop(std::max(avail.top(), std::min(r.top(), avail.bottom() + 1 - r.height())));
    return r.marginsRemoved(frame);
}

// Centres the window with its frame on `around`. The window is placed by its
// inside, with the frame the window manager puts around the main window: a
// window shown before keeps a frame of its own from then, and placed by its
// frame it would open lower (by its title bar) than the first time.
void CentreOn(QWidget* window, const QRect& around) {
    if (around.isEmpty()) return;
    QRect r(QPoint(), window->size());
    r.moveCenter(around.center());
    const QMargins frame = FrameMargins({MainWindow(), window});
    r.translate((frame.left() - frame.right()) / 2, (frame.top() - frame.bottom()) / 2);
    window->setGeometry(WhollyOnTheScreen(window, r));
}

// The top left corner of the area below the main window's menu bar.
QPoint WorkAreaTopLeft() {
    QMainWindow* main = MainWindow();
    if (!main) {
        const QScreen* sc = QGuiApplication::primaryScreen();
        return sc ? sc->availableGeometry().topLeft() + QPoint(20, 80) : QPoint(20, 80);
    }
    // A window not shown yet is placed by its inside: room is left for the
    // title bar the window manager adds.
    const int title = TitleHeight();
    if (main->centralWidget()) return main->centralWidget()->mapToGlobal(QPoint(8, 8 + title));
    return main->geometry().topLeft() + QPoint(8, 8);
}

// Centres a shown message box on the window it belongs to (or the screen),
// kept wholly on the screen with its title bar: the box takes its size only
// while it is being shown, after Qt placed it by the size it had before, often
// far to the left and top.
void CentreOnItsWindow(QWidget* box) {
    QRect around;
    if (QWidget* p = box->parentWidget()) around = p->window()->geometry();
    else if (const QScreen* sc = box->screen()) around = sc->availableGeometry();
    if (around.isEmpty()) return;
    QRect g = box->geometry();
    g.moveCenter(around.center());
    box->setGeometry(WhollyOnTheScreen(box, g));
}

// Another window of the program is shown that stays on top.
bool AnotherWindowStaysOnTop(const QWidget* w) {
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != w && StaysOnTop(other)) return true;
    return false;
}

// Changes whether `w` stays on top without hiding it (changing the flags of
// a widget re-creates a shown window hidden).
void SetStaysOnTop(QWidget* w, bool on) {
    Qt::WindowFlags flags = w->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    w->overrideWindowFlags(flags);
    if (QWindow* handle = w->windowHandle()) handle->setFlags(flags);
}

// A window opened while another one stays on top stays on top as long as it
// is shown: among the windows that stay on top, the one opened last is in
// front. The main window stays below.
void KeepInFront(QWidget* w) {
    if (qobject_cast<QMainWindow*>(w) || w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    if (!AnotherWindowStaysOnTop(w)) return;
    w->setProperty(kOnTopWhileShown, true);
    SetStaysOnTop(w, true);
}

const char* const kOnTopWithItsWindow = "kestoOnTopWithItsWindow";
const char* const kRestored = "kestoRestored";

// Back to its own flags once hidden.
void NoLongerInFront(QWidget* w) {
    w->setProperty(kOnTopWithItsWindow, QVariant());
    if (!w->property(kOnTopWhileShown).toBool()) return;
    w->setProperty(kOnTopWhileShown, QVariant());
    SetStaysOnTop(w, false);
}

// A shown window stays on top of its own.
bool AWindowStaysOnTopOfItsOwn() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (StaysOnTop(w) && !w->property(kOnTopWhileShown).toBool()) return true;
    return false;
}

// Once no shown window stays on top of its own (a minimised one counts as not
// shown), the windows that stayed on top only for such a window are ordinary
// windows again (another program's window may cover them); they stay on top
// again once such a window is restored.
void NoLongerInFrontOfNothing() {
    if (AWindowStaysOnTopOfItsOwn()) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->property(kOnTopWhileShown).toBool()) continue;
        NoLongerInFront(w);
        w->setProperty(kOnTopWithItsWindow, true);
    }
}

// A window restored from minimised: the window manager puts it in front, and
// the shown windows are restacked to the order (WindowOrder::Restack): those
// that were in front of it before go back in front of it, in their order,
// those on top only for it on top again, and so do those brought back with it
// (a main window's forms), which the program may learn of only after it. None
// of them is activated, and none leaves its place in the order: they stay in
// front of it when it is minimised and restored again, whatever was restored
// before it and whichever window the window manager activates meanwhile.
// Done once the window manager has shown it again (its restore reported by
// the window manager) and again once it is made active (it then lies in
// front: `activated`): while a modal window is open, the window manager gives
// the keys to that one, and the restored window is never activated. As the
// window manager may raise it only after the stacking was read, WindowOrder
// restacks again at each report of the window manager that its stacking
// changed, for a while (see WindowOrder.h).
void BackInTheOrder(QWidget* restored, bool activated) {
    if (!restored->isVisible() || restored->isMinimized()) return;
    if (AWindowStaysOnTopOfItsOwn()) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == restored || !IsPlainWindow(w) || !w->isVisible() || w->isMinimized()) continue;
            if (!w->property(kOnTopWithItsWindow).toBool()) continue;
            w->setProperty(kOnTopWithItsWindow, QVariant());
            w->setProperty(kOnTopWhileShown, true);
            SetStaysOnTop(w, true);
        }
    }
    WindowOrder::Restack(activated ? restored : nullptr);
}

// A message box (a question, a message) is neither minimised nor maximised:
// its window asks the window manager for no such buttons (Qt gives it none),
// and it takes a fixed size as it is shown. A window manager that offers a
// minimise button anyway (its title bar's, or its window menu's) would leave
// the question out of sight, its form looking active but taking no keys: the
// box is brought straight back, in front with the keys.
// So is a modal window (a dialog the program waits on): minimised, it leaves
// the windows it blocks looking active but taking no keys. A main window
// minimised meanwhile comes back behind it: minimised, it leaves the program
// running with nothing in sight to end it by.
void BackFromMinimised(QWidget* box) {
    QPointer<QWidget> minimised(box);
    QTimer::singleShot(0, box, [minimised] {
        if (!minimised || !minimised->isVisible() || !minimised->isMinimized()) return;
        if (!qobject_cast<QMessageBox*>(minimised.data())) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMainWindow*>(w) && w->isVisible() && w->isMinimized())
                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        }
        minimised->setWindowState(minimised->windowState() & ~Qt::WindowMinimized);
        minimised->raise();
        minimised->activateWindow();
    });
}

// A window that is never left minimised (see BackFromMinimised): a message
// box and a modal window. A modeless dialog of the main window is minimised
// with it by the window manager, as the main window is with it.
bool ComesStraightBack(const QWidget* w) { return qobject_cast<const QMessageBox*>(w) || w->isModal(); }

// A modal window that opens is the active one. It stays in front by the
// window manager's own rules (KeepAboveTheProgram). Afterwards it is raised
// only where the windows are restacked after a restore (BackInTheOrder), back
// in front of the windows raised; it is never lowered, and nothing is
// activated in answer to what the window manager, the user or another
// program does with the windows.
void ModalToFront() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->isMinimized()) return;
    BringToFront(modal);
}

// A modal window is a window of the whole program to the window manager
// (transient for none of its windows, so for the program's group): it keeps
// it above every window of the program, also above one the user clicks, and
// minimises or hides it with none of them. While a window of the program
// stays on top, the modal window stays on top as well (KeepInFront). It still
// belongs to the window it was opened from (its parent): it is centred on
// that one, which is active again once it closes.
void KeepAboveTheProgram(QWidget* modal) {
    QWindow* handle = modal->windowHandle();
    if (!handle) return;
    handle->setTransientParent(nullptr);
}

// The window of the program that has the keys: set as one is activated,
// cleared as it loses them to another window or program while it stays
// shown. A window being hidden keeps it (Qt deactivates it as it unmaps it),
// so that its hiding knows it had the keys until then.
QPointer<QWidget>& HasTheKeys() {
    static QPointer<QWidget> has;
    return has;
}

// The program's connection to the X server, or null (another platform).
xcb_connection_t* XConnection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window manager's name for its active window (_NET_ACTIVE_WINDOW).
xcb_atom_t ActiveWindowAtom(xcb_connection_t* c) {
    static const xcb_atom_t active = [c] {
        const char name[] = "_NET_ACTIVE_WINDOW";
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }();
    return active;
}

// Whether the window manager still has `w` as its active window (as while
// its own window menu is open); false when it cannot be told.
bool StillActiveToTheWindowManager(const QWidget* w) {
    xcb_connection_t* c = XConnection();
    QWindow* handle = w->windowHandle();
    if (!c || !handle) return false;
    const xcb_atom_t active = ActiveWindowAtom(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (active == XCB_ATOM_NONE || !screen) return false;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, active, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool still = r && r->format == 32 && xcb_get_property_value_length(r) >= 4 &&
                       *static_cast<const xcb_window_t*>(xcb_get_property_value(r)) == xcb_window_t(handle->winId());
    free(r);
    return still;
}

// Makes `w` the active window as the user's own closing of the window that
// had the keys asks it. The window manager, left to itself, gives the keys to
// the window focused before, which may be another program's; a request from
// the application with the program's last event time may come too late for
// it (the keys went to that other window after that time). So the request is
// the user's own, at the time the server handles it.
void GiveTheKeysTo(QWidget* w) {
    QWindow* handle = w->windowHandle();
    xcb_connection_t* c = XConnection();
    if (!c || !handle) {
        w->activateWindow();
        return;
    }
    const xcb_atom_t active = ActiveWindowAtom(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (active == XCB_ATOM_NONE || !screen) {
        w->activateWindow();
        return;
    }
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = xcb_window_t(handle->winId());
    ev.type = active;
    ev.data.data32[0] = 2;  // the user's own action
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

// The keys, given to `w` as the window that had them closed, are the user's
// from then on: `w` has them before the window manager has activated it, so
// that `w` closed straight away (after its own question) passes them on to
// the window it was opened from in turn, not to whichever window the window
// manager focused before (another program's, when the user went there
// meanwhile).
void KeysOnTheirWayTo(QWidget* w) {
    if (w && w->isVisible() && IsPlainWindow(w)) HasTheKeys() = w;
}

// A modal window closed: the window it was opened from is active again,
// with its focus where it was, and is the window the user works in. When the
// modal window had the keys until it closed, the keys go back to that window
// also if another program had them in between; closed while another program
// has them, it leaves them there.
void BackToItsWindow(QWidget* modal, bool hadTheKeys) {
    QWidget* owner = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
    if (!owner || !IsPlainWindow(owner) || !owner->isVisible() || owner->isMinimized()) return;
    if (QWidget* other = QApplication::activeModalWidget(); other && other != modal && other != owner) return;
    Working() = owner;
    if (!hadTheKeys) {
        if (HasTheKeys()) owner->activateWindow();
        return;
    }
    GiveTheKeysTo(owner);
    KeysOnTheirWayTo(owner);
}

const char* const kOpenedFrom = "kestoOpenedFrom";

// Notes, as a window other than a modal one opens, the window it is opened
// from: the active window of the program, else the one the user works in.
void NoteOpenedFrom(QWidget* w) {
    QWidget* from = QApplication::activeWindow();
    if (!from || from == w || !IsPlainWindow(from) || !from->isVisible()) from = WorkingWindow();
    w->setProperty(kOpenedFrom, QVariant::fromValue(QPointer<QWidget>(from == w ? nullptr : from)));
}

// A window other than a modal one closed while it had the keys: the window it
// was opened from takes them again; when that one is gone (closed or
// minimised), the window the user worked in before, else the modal window
// that waits. A window opened since takes the keys as it opens.
void BackToTheWindowItWasOpenedFrom(QWidget* closed) {
    if (QWidget* since = Working(); since && since != closed && since->isVisible()) return;
    QWidget* to = closed->property(kOpenedFrom).value<QPointer<QWidget>>().data();
    const auto canTake = [](const QWidget* w) {
        if (!w || !IsPlainWindow(w) || !w->isVisible() || w->isMinimized()) return false;
        const QWidget* modal = QApplication::activeModalWidget();
        return !modal || modal == w;
    };
    if (!canTake(to)) to = WorkingWindow();
    if (!canTake(to)) to = QApplication::activeModalWidget();
    if (!to || to == closed || !to->isVisible()) return;
    if (!to->isModal()) Working() = to;
    GiveTheKeysTo(to);
    KeysOnTheirWayTo(to);
}

WindowPlace PlaceOf(const QWidget* w) {
    const QVariant v = w->property(kPlace);
    return v.isValid() ? WindowPlace(v.toInt()) : WindowPlace::Default;
}

// Puts a window that is being shown where it opens.
void Place(QWidget* w) {
    if (qobject_cast<QMainWindow*>(w)) return;
    WindowPlace place = PlaceOf(w);
    const bool modal = w->isModal();
    const bool form = w->property(kForm).toBool();
    // A dialog that says nothing, modal or not a form, and that the program
    // has not put somewhere itself, opens centred on the window it belongs
    // to, as Qt would centre it: placed here, before it is kept below the
    // menus, which would otherwise leave it where it was made (at the
    // screen's corner) and keep Qt from centring it.
    const bool movedByProgram = w->testAttribute(Qt::WA_Moved) && !w->property(kPlaced).toBool();
    if (place == WindowPlace::Default && qobject_cast<QDialog*>(w) && (modal || !form) && !movedByProgram)
        place = WindowPlace::CentredOnItsWindow;
    if (place == WindowPlace::Default && !form) return;
    const bool first = !w->property(kPlaced).toBool();
    w->setProperty(kPlaced, true);
    // A modal dialog that says where it opens opens there each time; any
    // other form opens where it was last (the user may have moved it), a
    // centred one centred again unless the user moved it since.
    const QVariant last = w->property(kLastPos);
    const QVariant placedAt = w->property(kPlacedAt);
    const bool movedSince = !last.isValid() || !placedAt.isValid() ||
                            (last.toPoint() - placedAt.toPoint()).manhattanLength() > 2;
    if (!first && !(modal && place != WindowPlace::Default) && (place == WindowPlace::Default || movedSince)) {
        // Wholly on the screen, also when it was left partly off it.
        const QRect at = last.isValid() ? WhollyOnTheScreen(w, QRect(last.toPoint(), w->size())) : w->geometry();
        // Where it was last may lie over the menus since (the main window
        // moved or was made smaller): it opens as the first time then.
        if (!OverTheMenus(w, at)) {
            w->setGeometry(at);
            return;
        }
    }
    switch (place) {
        case WindowPlace::CentredOnMainWindow:
        case WindowPlace::CentredOnItsWindow:
        case WindowPlace::CentredOnScreen: {
            const auto centre = [](QWidget* window, WindowPlace where) {
                const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
                if (where == WindowPlace::CentredOnItsWindow && owner && owner->isVisible())
                    CentreOn(window, WithFrame(owner, FrameMargins({MainWindow(), owner, window})));
                else if (where == WindowPlace::CentredOnScreen) CentreOnScreen(window);
                else CentreOnMainWindow(window);
            };
            centre(w, place);
            w->setProperty(kPlacedAt, w->geometry().topLeft());
            // A form that fills itself when shown (a list that makes it wider)
            // takes its size after this: once its layout has settled, it is
            // centred again by that size, unless it was moved meanwhile.
            QPointer<QWidget> shown(w);
            const QRect at = w->geometry();
            QTimer::singleShot(0, w, [shown, at, place, centre] {
                if (!shown || !shown->isVisible()) return;
                // Qt may report the window for a moment at its frame's corner
                // as the window manager frames it: that is no move.
                const QMargins frame = FrameMargins({shown, MainWindow()});
                const QPoint now = shown->geometry().topLeft();
                if (now != at.topLeft() && now != at.topLeft() - QPoint(frame.left(), frame.top())) return;
                if (QLayout* l = shown->layout()) l->activate();
                // Grown only: a smaller size now is the window manager's late
                // report of the size the window was made with, before its
                // layout sized it; the size it takes follows.
                const QSize size = shown->size();
                if (size != at.size() && size == size.expandedTo(at.size())) centre(shown, place);
                shown->setProperty(kPlacedAt, shown->geometry().topLeft());
            });
            break;
        }
        case WindowPlace::Default: {
            // Kept wholly on the screen, with its frame, when the form is
            // larger than what is left right of or below the work area's corner.
            const QSize size = w->size().expandedTo(w->sizeHint());
            w->move(WhollyOnTheScreen(w, QRect(WorkAreaTopLeft(), size)).topLeft());
            break;
        }
    }
    KeepBelowTheMenus(w);
}

// Wide enough for its whole title beside the title bar's icon and buttons,
// as far as the screen allows: a window sized by its contents alone may be
// narrower than a long title (in another language). Widened only, never made
// narrower; one of a fixed width keeps a fixed width.
void RoomForTitle(QWidget* w) {
    if (w->windowFlags().testFlag(Qt::FramelessWindowHint) || w->isMaximized() || w->isFullScreen()) return;
    int need = WidthForTitle(w, w->windowTitle());
    if (const QScreen* screen = w->screen()) need = std::min(need, screen->availableGeometry().width());
    if (w->width() >= need) return;
    if (w->maximumWidth() < need) w->setMaximumWidth(need);
    w->setMinimumWidth(need);
    w->resize(need, w->height());
}

// A window the program has put somewhere as it showed it stays there: the
// window manager, taking it over, may report it at the screen's corner (its
// inside at the origin, where its native window was made) and leave it there.
// Such a report puts it back where it was put, once; any other report of the
// window manager (the user moving it) ends the watch, as its hiding does.
void HoldWherePut(QWidget* w, bool fromWindowManager) {
    if (!w->isWindow()) return;
    const QVariant put = w->property(kPutAt);
    if (!put.isValid()) return;
    const QPoint at = w->geometry().topLeft();
    if (!fromWindowManager) {
        w->setProperty(kPutAt, at);
        return;
    }
    w->setProperty(kPutAt, QVariant());
    if (at != QPoint(0, 0) || put.toPoint() == at) return;
    QPointer<QWidget> shown(w);
    const QPoint to = put.toPoint();
    QTimer::singleShot(0, w, [shown, to] {
        if (shown && shown->isVisible() && shown->geometry().topLeft() == QPoint(0, 0))
            shown->setGeometry(QRect(to, shown->size()));
    });
}

// The window manager's own report of where a window lies (a ConfigureNotify it
// sends). Qt turns it into a move only where it differs from what Qt last
// heard of the window: a window made at the origin and put elsewhere before
// it was mapped, which the window manager then maps at the origin after all,
// stays there with Qt still believing it where it was put. Such a report
// puts it back as HoldWherePut does.
class WindowManagerReports : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const bool sent = event->response_type & 0x80;
        if (!sent || (event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return false;
        const auto* report = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (report->x != 0 || report->y != 0) return false;
        QWidget* w = QWidget::find(WId(report->window));
        if (!w || !w->isWindow()) return false;
        const QVariant put = w->property(kPutAt);
        if (!put.isValid() || put.toPoint() == QPoint(0, 0)) return false;
        w->setProperty(kPutAt, QVariant());
        QPointer<QWidget> shown(w);
        const QPoint to = put.toPoint();
        QTimer::singleShot(0, w, [shown, to] {
            if (!shown || !shown->isVisible()) return;
            QWindow* native = shown->windowHandle();
            // The native window is moved: the widget may already believe it
            // is where it was put, and would not move it again.
            if (native && native->position() == QPoint(0, 0)) native->setPosition(to);
        });
        return false;
    }
};

// The window of the program activated last, until another program's window
// takes the keys from it.
QPointer<QWidget>& LastActivated() {
    static QPointer<QWidget> last;
    return last;
}

// The one place where the program's windows are shown (see Placement.h).
class WindowShowing : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        if (e->type() == QEvent::WindowStateChange) {
            // A window minimised (or restored) by the user: a minimised
            // window counts as not shown, so the windows on top only for it
            // may be ordinary again; restored, it leaves the order as it was.
            auto* w = static_cast<QWidget*>(o);
            if (!IsPlainWindow(w)) return false;
            if (qobject_cast<QMessageBox*>(w)) {
                if (w->isMinimized()) BackFromMinimised(w);
                return false;
            }
            if (ComesStraightBack(w) && w->isMinimized()) {
                BackFromMinimised(w);
                return false;
            }
            NoLongerInFrontOfNothing();
            const bool wasMinimised =
                static_cast<QWindowStateChangeEvent*>(e)->oldState().testFlag(Qt::WindowMinimized);
            if (wasMinimised && !w->isMinimized()) {
                w->setProperty(kRestored, true);
                WindowOrder::Restored(w);
                // The window manager activates it as it restores it, whether
                // or not that reaches the program: the next activation of the
                // window activated before is the user's choice, not "again".
                LastActivated() = nullptr;
                QPointer<QWidget> restored(w);
                QTimer::singleShot(0, w, [restored] {
                    if (restored) BackInTheOrder(restored, false);
                });
            } else if (!wasMinimised && w->isMinimized()) {
                WindowOrder::Minimised(w);
            }
            return false;
        }
        if (e->type() == QEvent::WindowDeactivate) {
            // The keys went to another window or program, not away with the
            // window as it is being hidden (no longer mapped).
            auto* w = static_cast<QWidget*>(o);
            if (!IsPlainWindow(w)) return false;
            if (HasTheKeys() == w && w->testAttribute(Qt::WA_Mapped)) HasTheKeys() = nullptr;
            // Taken from it only for a while (the window manager's window menu
            // holds the keyboard), it gets them back without coming to the
            // front; to another program, it comes to the front as it is
            // activated again.
            if (!QApplication::activeWindow() && !StillActiveToTheWindowManager(w)) {
                if (LastActivated() == w) LastActivated() = nullptr;
                WindowOrder::KeysLeft();
            }
            return false;
        }
        if (e->type() == QEvent::WindowActivate) {
            // The window the user works in; while a modal window is open, that
            // one (a window it blocks may still be activated by the window
            // manager).
            auto* w = static_cast<QWidget*>(o);
            if (!IsPlainWindow(w)) return false;
            HasTheKeys() = w;
            // Activated again, with no other window activated in between: it
            // did not come to the front again.
            const bool again = LastActivated() == w;
            LastActivated() = w;
            // Restored: once the window manager has shown it again and made it
            // active (it then lies in front).
            const bool restored = w->property(kRestored).toBool();
            if (restored) {
                w->setProperty(kRestored, QVariant());
                BackInTheOrder(w, true);
                // A window restored with this one (a dialog brought back with
                // the window it belongs to) was not activated as it came
                // back: a later activation of it is the user's own, as for
                // any window. Another window activated meanwhile leaves the
                // marks alone: the window manager may still hand the keys to
                // a window it chose while the restored one was minimised, and
                // the restored one's own activation follows.
                for (QWidget* other : QApplication::topLevelWidgets())
                    if (other != w && other->property(kRestored).isValid()) other->setProperty(kRestored, QVariant());
            }
            if (!w->isModal() && !QApplication::activeModalWidget()) {
                NoteActivated(w);
                // Its place in the order: restored, it went back to the one
                // it had (BackInTheOrder).
                if (!restored && !again) WindowOrder::Activated(w);
            }
            return false;
        }
        if (e->type() == QEvent::WindowTitleChange) {
            // A shown window given a longer title.
            auto* w = static_cast<QWidget*>(o);
            if (IsPlainWindow(w) && w->isVisible() && !qobject_cast<QMessageBox*>(w)) RoomForTitle(w);
            return false;
        }
        if (e->type() == QEvent::Move) {
            HoldWherePut(static_cast<QWidget*>(o), e->spontaneous());
            return false;
        }
        if (e->spontaneous()) return false;
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!IsPlainWindow(w)) return false;
        if (e->type() == QEvent::Hide) {
            // Where its inside was: its frame is gone by then (the window
            // manager takes it with the hidden window), so the frame's corner
            // would read as the inside's, and the form would come back lower
            // by its title bar each time.
            if (w->property(kPlaced).toBool()) w->setProperty(kLastPos, w->geometry().topLeft());
            w->setProperty(kRestored, QVariant());
            WindowOrder::Closed(w);
            NoLongerInFront(w);
            w->setProperty(kPutAt, QVariant());
            NoLongerInFrontOfNothing();
            // Whether it had the keys until it was hidden.
            const bool hadTheKeys = HasTheKeys() == w;
            if (hadTheKeys) HasTheKeys() = nullptr;
            if (w->isModal()) BackToItsWindow(w, hadTheKeys);
            else if (hadTheKeys && !qobject_cast<QMainWindow*>(w)) BackToTheWindowItWasOpenedFrom(w);
            return false;
        }
        // A window just opened is the one the user works in next (the window
        // manager activates it only some time after).
        if (!w->isModal()) {
            NoteOpenedFrom(w);
            NoteActivated(w);
            WindowOrder::Opened(w);
        }
        KeepInFront(w);
        if (qobject_cast<QMessageBox*>(w)) {
            // A question or a message is a modal window too: transient for
            // the window it belongs to alone, the window manager would stack
            // it just above that one, under the windows in front of it.
            if (w->isModal()) KeepAboveTheProgram(w);
            QPointer<QWidget> box(w);
            QTimer::singleShot(0, w, [box] {
                if (!box || !box->isVisible()) return;
                CentreOnItsWindow(box);
                KeepBelowTheMenus(box);
                // Of the size it took: nothing to maximise.
                box->setFixedSize(box->size());
            });
            return false;
        }
        // Its size first, then its place by that size (a message box sees to
        // its own, as it sizes itself).
        RoomForTitle(w);
        Place(w);
        if (w->property(kPlaced).toBool()) w->setProperty(kPutAt, w->geometry().topLeft());
        if (w->windowType() == Qt::Dialog) KeepBelowTheMenus(w);
        if (w->isModal()) {
            KeepAboveTheProgram(w);
            // The window that takes the input is the active one, in front of
            // every other window of the program (it may have become active
            // behind one that was raised before).
            QTimer::singleShot(0, w, &ModalToFront);
        }
        return false;
    }
};

// The frame Qt knows around `w`; none while it knows none (a window not yet
// framed, or framed too recently for Qt to have heard).
QMargins KnownFrame(const QWidget* w) {
    if (!w || w->windowFlags().testFlag(Qt::FramelessWindowHint)) return QMargins();
    const QRect in = w->geometry();
    const QRect around = w->frameGeometry();
    if (around == in) return QMargins();
    return QMargins(std::max(0, in.left() - around.left()), std::max(0, in.top() - around.top()),
                    std::max(0, around.right() - in.right()), std::max(0, around.bottom() - in.bottom()));
}

// The frame the platform gives a window of its own as soon as the window is
// made (none where the window manager has to frame it first): read once from
// a window made for the purpose and never shown.
QMargins FrameOfANewWindow() {
    static const QMargins frame = [] {
        QWindow probe;
        probe.create();
        return probe.frameMargins();
    }();
    return frame;
}

}  // namespace

QMargins FrameMargins(std::initializer_list<const QWidget*> windows) {
    // The frame last learned from a window: the same window manager frames
    // the windows shown later alike, also when none of them is shown now.
    static QMargins learned;
    for (const QWidget* w : windows) {
        if (const QMargins frame = KnownFrame(w); !frame.isNull()) return learned = frame;
    }
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!IsPlainWindow(w) || !w->isVisible()) continue;
        if (const QMargins frame = KnownFrame(w); !frame.isNull()) return learned = frame;
    }
    return learned.isNull() ? FrameOfANewWindow() : learned;
}

QRect WithFrame(const QWidget* w, const QMargins& frame) {
    return w->windowFlags().testFlag(Qt::FramelessWindowHint) ? w->geometry() : w->geometry().marginsAdded(frame);
}

void SetWindowPlace(QWidget* window, WindowPlace place) {
    if (!window) return;
    window->setProperty(kPlace, int(place));
    WatchWindowsShowing();
}

void MarkAsForm(QWidget* window) {
    if (!window) return;
    window->setProperty(kForm, true);
    WatchWindowsShowing();
}

void WatchWindowsShowing() {
    static bool watching = false;
    if (watching || !qApp) return;
    watching = true;
    static WindowShowing showing;
    qApp->installEventFilter(&showing);
    static WindowManagerReports reports;
    if (XConnection()) qApp->installNativeEventFilter(&reports);
}

void BringToFront(QWidget* window) {
    if (!window || !window->isWindow()) return;
    // A minimised window is restored (shown as it was before).
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (window->isVisible()) KeepInFront(window);
    window->raise();
    window->activateWindow();
}

bool StaysOnTop(const QWidget* window) {
    return IsPlainWindow(window) && window->isVisible() && !window->isMinimized() &&
           window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QMainWindow* ShownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible() && !main->isMinimized())
            return main;
    return nullptr;
}

QWidget* WorkingWindow() {
    WatchWindowsShowing();
    const auto shown = [](const QWidget* w) {
        return w && IsPlainWindow(w) && w->isVisible() && !w->isMinimized() && !w->isModal();
    };
    if (QWidget* w = Working(); shown(w)) return w;
    // That one was closed or minimised: the one activated before it.
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (shown(w) && ActivatedAs(w) > 0 && (!last || ActivatedAs(w) > ActivatedAs(last))) last = w;
    return last;
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    CentreOn(window, screen->availableGeometry());
}

void CentreOnMainWindow(QWidget* window) {
    const QMainWindow* main = MainWindow();
    if (!main || main == window) {
        CentreOnScreen(window);
        return;
    }
    CentreOn(window, WithFrame(main, FrameMargins({main, window})));
}

}  // namespace kesto
