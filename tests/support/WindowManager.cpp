/*
 * Drives and reads an X11 desktop from a test: waits for the window manager, asks it to move,
 * raise, activate, minimise or close windows, and reads back the properties it publishes. Reads
 * and requests share one lazily opened xcb connection apart from Qt's, while each foreign window
 * and each StackingWatch opens its own. Requests are only sent, not confirmed, so a test follows
 * one with a wait. The waits build on each other: WaitUntil polls, CaughtUp loops round trips to
 * the window manager until a watch stays empty, and the steady and settled waits combine both.
 * Clicks and keys go through xdotool.
 */
#include "support/WindowManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace kesto::test {

namespace {

// A connection of its own to the display the application runs on.
xcb_connection_t* Connection() {
    static xcb_connection_t* c = nullptr;
    if (!c) {
        // xcb_connect gives back an object even when it fails, so the error is asked for
        // separately and the failed object is still disconnected. The pointer goes back to null,
        // so the next call tries again.
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            c = nullptr;
            return nullptr;
        }
        std::atexit([] { xcb_disconnect(c); });
    }
    return c;
}

// The root of the first screen; the rest of the code works on that screen alone.
xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Makes the atom when the server does not know it yet (the 0 is only_if_exists), and waits for the
// reply on each call, as nothing is cached here.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!r) return XCB_ATOM_NONE;
    const xcb_atom_t a = r->atom;
    std::free(r);
    return a;
}

// The 32-bit items of a property.
QList<uint32_t> Property(xcb_window_t w, const char* name, xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY) {
    QList<uint32_t> values;
    xcb_connection_t* c = Connection();
    if (!c) return values;
    // The length counts 32-bit units: at most 4096 items (16384 bytes) are read, and a longer list
    // is cut there.
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, Atom(c, name), type, 0, 4096), nullptr);
    if (!r) return values;
    if (r->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        // The reply's length is in bytes, so 12 bytes are 3 items. A property of another format
        // gives an empty list, the same as a missing one.
        const int n = xcb_get_property_value_length(r) / 4;
        for (int i = 0; i < n; ++i) values.append(v[i]);
    }
    std::free(r);
    return values;
}

// The UTF-8 name of the newer convention comes first, the Latin-1 WM_NAME only where that is
// missing or empty. A window gone meanwhile, or one without a name, gives an empty string.
QString Title(xcb_window_t w) {
    xcb_connection_t* c = Connection();
    if (!c) return {};
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, Atom(c, "_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                               nullptr);
    QString t;
    if (r) {
        t = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
    }
    if (t.isEmpty()) {
        r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256), nullptr);
        if (r) {
            t = QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(r)),
                                    xcb_get_property_value_length(r));
            std::free(r);
        }
    }
    return t;
}

}  // namespace

// One clock of 60 s covers all the phases. A phase that runs out falls through, the later loops
// then end at once, and the last line gives false.
bool WaitForWindowManager() {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        // A window manager of this kind names its check window on the root;
        // then it has taken the screen.
        const QList<uint32_t> check = Property(Root(c), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        if (!check.isEmpty() && check.front() != 0) break;
        QThread::msleep(50);
    }
    // It names its check window before it is through with its start, and a
    // window mapped in between may be left alone for good, neither managed nor
    // framed: a test showing one at once would wait for it in vain. A window
    // of another program, managed and framed, tells it is through; one left
    // alone is shown anew, each time given longer, as a busy machine needs.
    for (int given = 500; t.elapsed() < 60000; given *= 2) {
        // Made anew each round: its destructor closes its connection and the window goes with it,
        // so the window manager meets a fresh window next time. The rounds last 500, 1000, 2000 ms
        // and so on, cut off by the 60 s limit.
        const OtherProgramWindow probe(QStringLiteral("probe"));
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < given && t.elapsed() < 60000) {
            if (StackingOrder().contains(probe.Id()) && Framed(probe.Id())) {
                // Zero doubles as the mark of success: no real round has it, and the test after
                // the inner loop leaves the outer one on it.
                given = 0;
                break;
            }
            QThread::msleep(50);
        }
        if (given == 0) break;
    }
    // The probe gone again, the desktop is as the tests expect it: empty.
    while (t.elapsed() < 60000 && !StackingOrder().isEmpty()) QThread::msleep(50);
    return t.elapsed() < 60000;
}

// Bottom window first, topmost last, as the window manager lists them. The list is empty without a
// connection or before the property exists.
QList<WId> StackingOrder() {
    QList<WId> order;
    xcb_connection_t* c = Connection();
    if (!c) return order;
    for (uint32_t w : Property(Root(c), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW)) order.append(w);
    return order;
}

WId ActiveXWindow() {
    xcb_connection_t* c = Connection();
    if (!c) return 0;
    const QList<uint32_t> v = Property(Root(c), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return v.isEmpty() ? 0 : v.front();
}

bool KeptAbove(WId w) {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
    return Property(xcb_window_t(w), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(above);
}

bool MinimisedX(WId w) {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    const xcb_atom_t hidden = Atom(c, "_NET_WM_STATE_HIDDEN");
    return Property(xcb_window_t(w), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(hidden);
}

QRect InsideOnScreen(WId w) {
    xcb_connection_t* c = Connection();
    if (!c) return {};
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(w)), nullptr);
    if (!g) return {};
    // Only the size is taken from the geometry: its position is relative to the parent, which for
    // a framed window is usually the frame. The window's origin is therefore translated to the
    // root below.
    QRect r(0, 0, g->width, g->height);
    std::free(g);
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, xcb_window_t(w), Root(c), 0, 0), nullptr);
    if (!t) return {};
    r.moveTopLeft(QPoint(t->dst_x, t->dst_y));
    std::free(t);
    return r;
}

QRect FrameOnScreen(WId w) {
    const QList<uint32_t> e = Property(xcb_window_t(w), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    const QRect inside = InsideOnScreen(w);
    if (e.size() != 4) return inside;
    // The extents come as left, right, top, bottom, not in the order adjusted() takes. With 2, 2,
    // 24, 3 around a 300x200 window at (100, 100), the frame is 304x227 at (98, 76).
    return inside.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (true) {
        // Events run before the condition is asked, and the condition before the clock, so even a
        // wait of 0 ms handles events and asks once.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done()) return true;
        if (t.elapsed() > ms) return false;
        QThread::msleep(10);
    }
}

// Samples the condition about every 10 ms and stops at the first failure; a lapse that comes and
// goes between two samples is not seen.
bool HoldsFor(const std::function<bool()>& holds, int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() <= ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!holds()) return false;
        QThread::msleep(10);
    }
    return true;
}

void Settle(int ms) {
    // The condition is never met, so the program's events run for the whole time.
    WaitUntil([] { return false; }, ms);
}

bool Framed(WId w) { return Property(xcb_window_t(w), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).size() == 4; }

// A higher index is nearer the top; -1 means the window manager does not list the window.
int StackIndex(WId w) { return int(StackingOrder().indexOf(w)); }

QString StackText() {
    QStringList titles;
    for (WId w : StackingOrder()) titles << Title(xcb_window_t(w));
    return titles.join(QStringLiteral(" < "));
}

OtherProgramWindow::OtherProgramWindow(const QString& title) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // Kept before the error check, so that the destructor also releases a connection that failed.
    connection_ = c;
    if (xcb_connection_has_error(c)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 100, 100, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    const QByteArray name = title.toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(name.size()),
                        name.constData());
    xcb_map_window(c, w);
    // Without the flush the requests could stay in xcb's buffer. It does not wait for the window
    // to be managed: a test looks for its id in StackingOrder().
    xcb_flush(c);
    id_ = w;
}

OtherProgramWindow::~OtherProgramWindow() {
    if (connection_) xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
}

void OtherProgramWindow::Activate() { ActivateXWindow(id_); }

namespace {

// Asks the window manager, as a client message to the root window, to do
// `type` to window `w`.
void AskWindowManager(WId w, const char* type, uint32_t data0) {
    xcb_connection_t* c = Connection();
    if (!c || !w) return;
    xcb_client_message_event_t ev;
    // The fields not set below stay 0; for an activation that includes the time stamp, which then
    // means the current time.
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = xcb_window_t(w);
    ev.type = Atom(c, type);
    // The meaning depends on the message: who asks for an activation, the state wanted for
    // WM_CHANGE_STATE, the time stamp for _NET_CLOSE_WINDOW.
    ev.data.data32[0] = data0;
    // Sent to the root with these two masks, the message reaches the client that manages the
    // root's children, the window manager, and not the window it names.
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

// xdotool run with `args` (the X server's test extension); whether it did it.
bool Xdotool(const QStringList& args) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    // A missing xdotool makes the wait fail, and the exit code counts only after a normal exit.
    // The program's event loop stands still meanwhile, so true means the input was sent, not that
    // the program has handled it.
    return xdotool.waitForFinished(kGenerousWait) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

}  // namespace

// From a pager: the user's own wish, as a click.
void ActivateXWindow(WId w) { AskWindowManager(w, "_NET_ACTIVE_WINDOW", 2); }

bool ClickAt(QPoint at) {
    return Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

void MinimiseXWindow(WId w) { AskWindowManager(w, "WM_CHANGE_STATE", 3); }  // IconicState

void CloseXWindow(WId w) { AskWindowManager(w, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME); }

bool TypeText(const QString& text) {
    // The delay is 40 ms a key, so 100 characters take about 4 s, which has to fit in
    // kGenerousWait.
    return Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

bool PressKeys(const QString& keys) { return Xdotool({QStringLiteral("key"), keys}); }

StackingWatch::StackingWatch() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    connection_ = c;
    if (xcb_connection_has_error(c)) return;
    // Reports changes to the root's direct children (frames, unmanaged windows) and to the root's
    // own properties. The mask belongs to this connection, so the events queue here and take
    // nothing from Qt's.
    const uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(c, Root(c), XCB_CW_EVENT_MASK, mask);
    xcb_flush(c);
}

StackingWatch::~StackingWatch() {
    if (connection_) xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
}

void StackingWatch::Reset() {
    // Called to drain what has already arrived into seen_ before it is cleared; otherwise old
    // events would turn up as new changes later.
    Changes();
    seen_.clear();
}

QString StackingWatch::Changes() {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    // Not empty on purpose of the callers' test: without a connection CaughtUp never sees quiet,
    // and ends false at its limit.
    if (!c || xcb_connection_has_error(c)) return QStringLiteral("no connection to the X server");
    const xcb_atom_t stacking = Atom(c, "_NET_CLIENT_LIST_STACKING");
    const xcb_atom_t active = Atom(c, "_NET_ACTIVE_WINDOW");
    // A round trip, so that everything the server did until now has arrived.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
        // The top bit marks an event sent by another client; without the mask such a
        // ConfigureNotify would arrive as 0x96 instead of 0x16 and be missed.
        switch (e->response_type & 0x7f) {
            case XCB_CONFIGURE_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                seen_ << QStringLiteral("%1 restacked or moved").arg(Title(n->window).isEmpty() ? QStringLiteral("frame 0x%1").arg(n->window, 0, 16) : Title(n->window));
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
                // The order is read now, not as it was at the event, so several queued changes may
                // show the same final order.
                if (n->atom == stacking) seen_ << QStringLiteral("stacking order changed: ") + StackText();
                if (n->atom == active) seen_ << QStringLiteral("active window changed");
                break;
            }
            default: break;
        }
        std::free(e);
    }
    return seen_.join(QStringLiteral("; "));
}

namespace {

// Asks the window manager for the frame a window of its own, never shown,
// would get, and waits for the answer: the window manager has then handled
// everything the X server gave it before. The program's events run
// meanwhile, unless `runEvents` is false (the program is held in a wait).
bool WindowManagerRoundTrip(int ms, bool runEvents = true) {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    static xcb_window_t probe = 0;
    if (!probe) {
        probe = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, Root(c), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // The answer to an earlier call is still on the reused probe; left there, it would end the
    // wait at once.
    xcb_delete_property(c, probe, Atom(c, "_NET_FRAME_EXTENTS"));
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = probe;
    ev.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    const auto answered = [] { return Property(probe, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).size() == 4; };
    if (runEvents) return WaitUntil(answered, ms);
    QElapsedTimer t;
    t.start();
    while (!answered()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(2);
    }
    return true;
}

}  // namespace

bool WindowManagerHandledAll(int ms) { return WindowManagerRoundTrip(ms, false); }

bool CaughtUp(int ms) {
    QElapsedTimer t;
    t.start();
    StackingWatch watch;
    while (t.elapsed() <= ms) {
        // At least 1 ms is passed on, so a limit used up does not turn into zero or a negative
        // wait.
        if (!WindowManagerRoundTrip(int(std::max<qint64>(1, ms - t.elapsed())))) return false;
        // What the window manager sent the program has arrived and is handled,
        // and what that posted in turn.
        QGuiApplication::sync();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (watch.Changes().isEmpty()) return true;
        watch.Reset();
    }
    return false;
}

bool WaitUntilSteady(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    const auto left = [&] { return int(std::max<qint64>(1, ms - t.elapsed())); };
    while (t.elapsed() <= ms) {
        // The condition must hold again once everything is handled. If it was met only in passing,
        // the wait starts over with the time left.
        if (!WaitUntil(done, left()) || !CaughtUp(left())) return false;
        if (done()) return true;
    }
    return false;
}

bool WaitUntilUnlessSettled(const std::function<bool()>& done, int quietMs, int ms) {
    QElapsedTimer t;
    t.start();
    QElapsedTimer quiet;
    quiet.start();
    StackingWatch watch;
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done()) return true;
        if (t.elapsed() > ms) return false;
        if (!watch.Changes().isEmpty()) {
            watch.Reset();
            quiet.restart();
        } else if (quiet.elapsed() > quietMs) {
            // Settled, unless the window manager or the program still had
            // something to do.
            if (!CaughtUp(int(std::max<qint64>(1, ms - t.elapsed())))) return done();
            if (done()) return true;
            // This watch has a connection of its own, so it also sees what changed during
            // CaughtUp. Nothing changed and the condition still fails: waiting longer is
            // pointless.
            if (watch.Changes().isEmpty()) return false;
            watch.Reset();
            quiet.restart();
        }
        QThread::msleep(10);
    }
}

void MoveXWindow(WId w, QPoint to) {
    xcb_connection_t* c = Connection();
    if (!c || !w) return;
    // A negative position survives the cast: -10 becomes 0xFFFFFFF6, and the server reads the low
    // 16 bits, 0xFFF6, as -10.
    const uint32_t values[] = {uint32_t(to.x()), uint32_t(to.y())};
    xcb_configure_window(c, xcb_window_t(w), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(c);
}

void RaiseXWindow(WId w) {
    xcb_connection_t* c = Connection();
    if (!c || !w) return;
    const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
    // With no sibling named, this means above all its siblings. For a managed window the server
    // hands the request to the window manager, which decides.
    xcb_configure_window(c, xcb_window_t(w), XCB_CONFIG_WINDOW_STACK_MODE, above);
    xcb_flush(c);
}

QStringList AllowedActions(WId w) {
    xcb_connection_t* c = Connection();
    QStringList names;
    if (!c || !w) return names;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(w), Atom(c, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64), nullptr);
    if (r && r->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0, n = xcb_get_property_value_length(r) / 4; i < n; ++i) {
            xcb_get_atom_name_reply_t* a = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
            if (!a) continue;
            // Leaves the bare action: _NET_WM_ACTION_MOVE becomes MOVE.
            names << QString::fromLatin1(xcb_get_atom_name_name(a), xcb_get_atom_name_name_length(a))
                         .remove(QStringLiteral("_NET_WM_ACTION_"));
            std::free(a);
        }
    }
    std::free(r);
    return names;
}

quint32 AskedFunctions(WId w) {
    xcb_connection_t* c = Connection();
    if (!c || !w) return 1;
    const xcb_atom_t hints = Atom(c, "_MOTIF_WM_HINTS");
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(w), hints, hints, 0, 5), nullptr);
    // 1 stands for all functions and is the answer where the window has no such hints. Flags 2
    // (decorations only) keep it at 1; flags 3 with functions 4 give 4.
    quint32 functions = 1;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 8) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        if (v[0] & 1) functions = v[1];  // the functions field is set
    }
    std::free(r);
    return functions;
}

bool WindowManagersMenuShown() {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, Root(c)), nullptr);
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    // All requests go out before the first reply is read, which costs about one round trip instead
    // of one a window.
    for (int i = 0; i < n; ++i) cookies.push_back(xcb_get_window_attributes(c, children[i]));
    bool shown = false;
    for (int i = 0; i < n; ++i) {
        // Each reply is collected even after a match, as one left unread would stay queued in the
        // connection. It is null for a window destroyed meanwhile.
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, cookies[std::size_t(i)], nullptr);
        if (a && a->override_redirect && a->map_state == XCB_MAP_STATE_VIEWABLE && !QWidget::find(WId(children[i])))
            shown = true;
        std::free(a);
    }
    std::free(tree);
    return shown;
}

void SendXRequests() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Flushes Qt's own connection, not the one used above, so the program's requests leave even
    // while its event loop stands still. On a platform other than X11 nothing happens.
    if (x11 && x11->connection()) xcb_flush(x11->connection());
}

}  // namespace kesto::test
