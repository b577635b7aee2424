#include "platform/widgets/WindowOrder.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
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

// The window manager's stacking of the windows it shows, bottom to top (its
// _NET_CLIENT_LIST_STACKING; minimised windows are not in it); false when it
// cannot be read (no X server, no such window manager).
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

// The window manager may hand the keys on to another window as the one that
// had them is minimised, without raising it: set from a minimise to the next
// activation of a window that is not restored.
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

}  // namespace

void WindowOrder::Opened(QWidget* w) {
    if (w) ToTheFront(w);
}

void WindowOrder::Activated(QWidget* w) {
    if (!w) return;
    const bool afterAMinimise = KeysMayBeHandedOn();
    KeysMayBeHandedOn() = false;
    if (afterAMinimise) ComeForward(w);
    else ToTheFront(w);
}

void WindowOrder::Minimised(QWidget*) { KeysMayBeHandedOn() = true; }

void WindowOrder::Restored(QWidget*) { KeysMayBeHandedOn() = false; }

void WindowOrder::Closed(QWidget* w) { Order().removeAll(QPointer<QWidget>(w)); }

void WindowOrder::Restack(const QWidget* front) {
    QList<WId> stacking;
    if (!WindowManagersStacking(stacking)) return;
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
    // Whether the i-th lies behind a window of its layer the order has behind it.
    const auto outOfOrder = [&](qsizetype i) {
        for (qsizetype behind = 0; behind < i; ++behind)
            if (OnTop(shown[behind]) == OnTop(shown[i]) && at[behind] > at[i]) return true;
        return false;
    };
    qsizetype from = 0;
    while (from < shown.size() && !outOfOrder(from)) ++from;
    if (const qsizetype at = shown.indexOf(const_cast<QWidget*>(front)); at >= 0) from = std::min(from, at + 1);
    for (qsizetype i = from; i < shown.size(); ++i) shown[i]->raise();
    if (from < shown.size())
        if (QWindow* modal = QGuiApplication::modalWindow(); modal && modal->isVisible()) modal->raise();
}

}  // namespace kesto
