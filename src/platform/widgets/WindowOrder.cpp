#include "platform/widgets/WindowOrder.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace kesto {

namespace {

// The program's windows, front to back.
QList<QPointer<QWidget>>& Order() {
    static QList<QPointer<QWidget>> order;
    // Windows deleted since are gone from it.
    order.removeAll(QPointer<QWidget>());
    return order;
}

void ToTheFront(QWidget* w) {
    QList<QPointer<QWidget>>& order = Order();
    order.removeAll(QPointer<QWidget>(w));
    order.prepend(w);
}

// The program's connection to the X server, or null (another platform).
xcb_connection_t* XConnection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t* XScreen(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data; }

// The X server's atom named `name`, or none.
xcb_atom_t NamedAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

// The window manager's name for its stacking of the windows it shows
// (_NET_CLIENT_LIST_STACKING), or none.
xcb_atom_t StackingAtom(xcb_connection_t* c) {
    static const xcb_atom_t atom = NamedAtom(c, "_NET_CLIENT_LIST_STACKING");
    return atom;
}

// The window manager's name for its active window (_NET_ACTIVE_WINDOW), or
// none.
xcb_atom_t ActiveAtom(xcb_connection_t* c) {
    static const xcb_atom_t atom = NamedAtom(c, "_NET_ACTIVE_WINDOW");
    return atom;
}

// The window the window manager has made active, or 0.
WId ActiveWindow(xcb_connection_t* c, const xcb_screen_t* screen) {
    const xcb_atom_t atom = ActiveAtom(c);
    if (atom == XCB_ATOM_NONE) return 0;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const WId active = r && r->format == 32 && xcb_get_property_value_length(r) >= 4
                           ? WId(*static_cast<const xcb_window_t*>(xcb_get_property_value(r)))
                           : 0;
    free(r);
    return active;
}

// Whether the X window `id` names this process as its own (_NET_WM_PID): a
// window of the program that is no widget (a file dialog of the desktop's).
bool OfThisProcess(xcb_connection_t* c, WId id) {
    static const xcb_atom_t atom = NamedAtom(c, "_NET_WM_PID");
    if (atom == XCB_ATOM_NONE) return false;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(id), atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool ours = r && r->format == 32 && xcb_get_property_value_length(r) >= 4 &&
                      qint64(*static_cast<const uint32_t*>(xcb_get_property_value(r))) ==
                          QCoreApplication::applicationPid();
    free(r);
    return ours;
}

// The window manager's stacking of the windows it shows, bottom to top (its
// _NET_CLIENT_LIST_STACKING; a minimised window may be in it, where it lay);
// false when it cannot be read (no X server, no such window manager).
bool WindowManagersStacking(QList<WId>& stacking) {
    xcb_connection_t* c = XConnection();
    if (!c) return false;
    const xcb_screen_t* screen = XScreen(c);
    if (!screen) return false;
    const xcb_atom_t list = StackingAtom(c);
    if (list == XCB_ATOM_NONE) return false;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, list, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    const bool read = r && r->format == 32 && r->type == XCB_ATOM_WINDOW;
    if (read) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
        for (int i = 0, n = xcb_get_property_value_length(r) / 4; i < n; ++i) stacking.append(WId(ids[i]));
    }
    free(r);
    return read;
}

WId NativeId(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle ? handle->winId() : 0;
}

bool OnTop(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The window manager may hand the keys on to another window as the one that
// had them is minimised, without raising it: set from a minimise to the next
// activation of a window (a restored one's among them).
bool& KeysMayBeHandedOn() {
    static bool may = false;
    return may;
}

// `w` activated after a minimise: it passes, from the one just in front of
// it on, each window the window manager stacks behind it, and each window of
// another layer (a window that stays on top lies above every one that does
// not, by the window manager's own rules, whatever their order); it stops at
// the first window of its layer that still lies in front of it, and at one
// minimised (the window manager stacks none; it keeps its place) or not
// stacked yet (just opened). Raised by the user, it comes in front of those
// it was raised over; given the keys only, it stays where it lay. Where the
// stacking cannot be read, it comes to the front.
void ComeForward(QWidget* w) {
    QList<QPointer<QWidget>>& order = Order();
    const qsizetype from = order.indexOf(QPointer<QWidget>(w));
    QList<WId> stacking;
    if (from < 0 || !WindowManagersStacking(stacking)) {
        ToTheFront(w);
        return;
    }
    const qsizetype at = stacking.indexOf(NativeId(w));
    qsizetype to = from;
    while (to > 0) {
        const QWidget* ahead = order[to - 1];
        const bool otherLayer = OnTop(ahead) != OnTop(w);
        const qsizetype aheadAt = stacking.indexOf(NativeId(ahead));
        if (!otherLayer && (at < 0 || aheadAt < 0 || aheadAt > at)) break;
        --to;
    }
    order.move(from, to);
}

// Whether the window manager has made another program's window active (one
// it shows in `stacking`): the keys are with another program.
bool KeysWithAnotherProgram(const QList<WId>& stacking) {
    xcb_connection_t* c = XConnection();
    const xcb_screen_t* screen = c ? XScreen(c) : nullptr;
    if (!screen) return false;
    const WId active = ActiveWindow(c, screen);
    return active && stacking.contains(active) && !QWidget::find(active) && !OfThisProcess(c, active);
}

// What a restack found: the stacking unread, the keys with another program
// (nothing raised), the windows in the order, or some raised to put them in
// it.
enum class Restacked { Unread, Elsewhere, InOrder, Raised };

// See WindowOrder::Restack.
Restacked RestackTo(const QWidget* front) {
    QList<WId> stacking;
    if (!WindowManagersStacking(stacking)) return Restacked::Unread;
    // Nothing is raised over another program's window that has the keys.
    if (KeysWithAnotherProgram(stacking)) return Restacked::Elsewhere;
    // The shown windows, back to front, each with where it is stacked.
    QList<QWidget*> shown;
    QList<qsizetype> at;
    const QList<QPointer<QWidget>> order = Order();
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        QWidget* w = it->data();
        if (!w->isVisible() || w->isMinimized() || w->isModal()) continue;
        const qsizetype i = stacking.indexOf(NativeId(w));
        if (i < 0) continue;
        shown.append(w);
        at.append(i);
    }
    // Each layer on its own: the window manager keeps the windows that stay
    // on top above the others, whatever the order.
    QList<QWidget*> raised;
    for (const bool onTop : {false, true}) {
        // The layer's windows, back to front (their places in `shown`).
        QList<qsizetype> layer;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (OnTop(shown[i]) == onTop) layer.append(i);
        // Whether its k-th lies behind one the order has behind it.
        const auto outOfOrder = [&](qsizetype k) {
            for (qsizetype behind = 0; behind < k; ++behind)
                if (at[layer[behind]] > at[layer[k]]) return true;
            return false;
        };
        qsizetype from = 0;
        while (from < layer.size() && !outOfOrder(from)) ++from;
        for (qsizetype k = 0; k < layer.size(); ++k)
            if (shown[layer[k]] == front) from = std::min(from, k + 1);
        for (qsizetype k = from; k < layer.size(); ++k) raised.append(shown[layer[k]]);
    }
    if (raised.isEmpty()) return Restacked::InOrder;
    for (QWidget* w : raised) w->raise();
    if (QWindow* modal = QGuiApplication::modalWindow(); modal && modal->isVisible()) modal->raise();
    return Restacked::Raised;
}

// The restack after a restore, again at each report of the window manager
// that its stacking changed: the restored window may be placed (raised) only
// after the program learnt of its restore and read the stacking, and raised
// again later by the window manager's own rules.
struct Settling {
    bool on = false;
    int raisesLeft = 0;   // at most that many restacks more that raise
    bool queued = false;  // a read is on its way
};

Settling& Restoring() {
    static Settling settling;
    return settling;
}

// Enough for the window manager's own placing and the raises that answer it,
// each reported on its own; a window manager that keeps restacking the
// windows its own way is not fought with for ever.
constexpr int kRaisesAfterARestore = 12;

void EndRestoring() { Restoring().on = false; }

// What a restack found, while a restore is being settled: done once the
// stacking cannot be read or so many restacks had to raise windows. A
// stacking in the order does not end it: the window manager may still raise
// the restored window by its own rules. Nor does another program's window
// found active: the window manager may not have made the restored window
// active yet (the settling ends once the program loses the keys to another
// program: KeysLeft).
void Read(Restacked r) {
    Settling& s = Restoring();
    if (!s.on) return;
    if (r == Restacked::Unread || (r == Restacked::Raised && --s.raisesLeft <= 0)) EndRestoring();
}

void ReadAgain() {
    Settling& s = Restoring();
    s.queued = false;
    if (s.on) Read(RestackTo(nullptr));
}

// The window manager's reports that its stacking or its active window
// changed (a change of the root window's _NET_CLIENT_LIST_STACKING or
// _NET_ACTIVE_WINDOW), each answered by a restack once the events that came
// with it have run, while a restore is being settled.
class StackingReports : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        Settling& s = Restoring();
        if (!s.on) return false;
        xcb_connection_t* c = XConnection();
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (!c || (change->atom != StackingAtom(c) && change->atom != ActiveAtom(c))) return false;
        if (!s.queued) {
            s.queued = true;
            QTimer::singleShot(0, qApp, &ReadAgain);
        }
        return false;
    }
};

// Listens to the window manager's reports (once): the root window's
// property changes are asked for where they are not yet.
void ListenToStackingReports() {
    static bool listening = false;
    if (listening || !qApp) return;
    xcb_connection_t* c = XConnection();
    const xcb_screen_t* screen = c ? XScreen(c) : nullptr;
    if (!screen) return;
    listening = true;
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, screen->root), nullptr);
    if (a && !(a->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
        const uint32_t mask = a->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    free(a);
    static StackingReports reports;
    qApp->installNativeEventFilter(&reports);
}

}  // namespace

void WindowOrder::Opened(QWidget* w) {
    EndRestoring();
    if (w) ToTheFront(w);
}

void WindowOrder::Activated(QWidget* w) {
    if (!w) return;
    const bool afterAMinimise = KeysMayBeHandedOn();
    KeysMayBeHandedOn() = false;
    if (afterAMinimise) ComeForward(w);
    else ToTheFront(w);
    // Chosen while a restore is being settled: the windows are restacked to
    // the order as it now is, whatever the restacks queued make of it.
    if (Restoring().on) Read(RestackTo(nullptr));
}

void WindowOrder::Minimised(QWidget*) {
    EndRestoring();
    KeysMayBeHandedOn() = true;
}

void WindowOrder::Restored(QWidget*) {
    // The keys may still be handed on late, after the minimise (see
    // Activated), until a window is activated. The restacks after a restore
    // before it are done with.
    EndRestoring();
}

void WindowOrder::KeysLeft() {
    QList<WId> stacking;
    if (Restoring().on && WindowManagersStacking(stacking) && KeysWithAnotherProgram(stacking)) EndRestoring();
}

void WindowOrder::Closed(QWidget* w) {
    EndRestoring();
    Order().removeAll(QPointer<QWidget>(w));
}

void WindowOrder::Restack(const QWidget* front) {
    Settling& s = Restoring();
    // Activated, `front` has the keys: none are handed on any more.
    if (front) KeysMayBeHandedOn() = false;
    if (!s.on) {
        ListenToStackingReports();
        s.on = true;
        s.raisesLeft = kRaisesAfterARestore;
    }
    Read(RestackTo(front));
}

}  // namespace kesto
