#include "platform/widgets/WindowOrder.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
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

// The window manager's stacking of the windows it manages, bottom to top
// (its _NET_CLIENT_LIST_STACKING, minimised windows in their places too);
// false when it cannot be read (no X server, no such window manager).
bool WindowManagersStacking(QList<WId>& stacking) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    static const char name[] = "_NET_CLIENT_LIST_STACKING";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t list = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(atom);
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

// Whether the window manager has `w` in front of the windows ahead of it in
// the order that it stacks among `w`'s own (a window that stays on top lies
// above every one that does not, by the window manager's own rules).
bool RaisedByTheWindowManager(const QWidget* w) {
    QList<WId> stacking;
    if (!WindowManagersStacking(stacking)) return true;
    const qsizetype at = stacking.indexOf(NativeId(w));
    if (at < 0) return true;
    for (const QWidget* ahead : WindowOrder::InFrontOf(w)) {
        if (OnTop(ahead) && !OnTop(w)) continue;
        if (stacking.indexOf(NativeId(ahead)) > at) return false;
    }
    return true;
}

}  // namespace

void WindowOrder::Opened(QWidget* w) {
    if (w) ToTheFront(w);
}

void WindowOrder::Activated(QWidget* w) {
    if (w && RaisedByTheWindowManager(w)) ToTheFront(w);
}

void WindowOrder::Closed(QWidget* w) { Order().removeAll(QPointer<QWidget>(w)); }

QList<QWidget*> WindowOrder::InFrontOf(const QWidget* w) {
    QList<QWidget*> front;
    for (const QPointer<QWidget>& o : Order()) {
        if (o == w) return front;
        front.prepend(o.data());
    }
    return {};
}

}  // namespace kesto
