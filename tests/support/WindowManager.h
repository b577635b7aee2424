#pragma once
// What the window manager of the tests' own desktop (see WindowManagerMain.cpp)
// makes of the program's windows, read from the X server: the order it stacks
// them in, the active window, where a window's inside and frame lie.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>

namespace kesto::test {

// Waits (a minute at most) until a window manager runs on the display.
bool WaitForWindowManager();

// The managed windows, bottom to top (_NET_CLIENT_LIST_STACKING).
QList<WId> StackingOrder();

// The window the window manager made active (_NET_ACTIVE_WINDOW), or 0.
WId ActiveXWindow();

// Whether the window manager keeps `w` above ordinary windows (_NET_WM_STATE_ABOVE).
bool KeptAbove(WId w);

// Whether the window manager shows `w` minimised (_NET_WM_STATE_HIDDEN).
bool MinimisedX(WId w);

// The inside of `w` on the screen, as the X server has it.
QRect InsideOnScreen(WId w);

// The frame around it (the inside and the window manager's _NET_FRAME_EXTENTS).
QRect FrameOnScreen(WId w);

// How long a test waits at most for a state the program and the window
// manager reach in their own time: generous, so that a loaded machine (a
// build beside the tests, the sanitizers) gets there too. A test waits for
// the state itself, never for a fixed time.
inline constexpr int kGenerousWait = 60000;

// Runs the program's events until `done` holds or `ms` milliseconds passed;
// whether it held.
bool WaitUntil(const std::function<bool()>& done, int ms = kGenerousWait);

// Runs the program's events for `ms` milliseconds; whether `holds` held all
// that time (checked after each turn of events). For a state that must stay
// once it was reached; a state to come is waited for by WaitUntil.
bool HoldsFor(const std::function<bool()>& holds, int ms);

// Runs the program's events for `ms` milliseconds.
void Settle(int ms = 150);

// Whether the window manager has framed `w` (its _NET_FRAME_EXTENTS are set).
bool Framed(WId w);

// Runs the window manager and the program until both have done with what
// was asked of them so far (a click, a key, a window shown or closed): a
// round trip through the window manager (it answers a request after
// everything that came before it), then through the program's own
// connection, its events run; repeated until a whole round changes nothing
// on the screen (no window restacked, moved or activated). Whether that came
// within `ms` milliseconds. For a check that something does not happen: it
// would have by then.
bool CaughtUp(int ms = kGenerousWait);

// Waits until the window manager has handled everything the X server gave it
// so far, without running the program's events (for a look at the screen
// while the program is held in a wait); whether that came within `ms`
// milliseconds.
bool WindowManagerHandledAll(int ms = kGenerousWait);

// Waits until `done` holds and still holds once the window manager and the
// program caught up (a window shown may be placed again after it first
// stood where it was asked to); whether that came within `ms` milliseconds.
bool WaitUntilSteady(const std::function<bool()>& done, int ms = kGenerousWait);

// Waits until `done` holds, as WaitUntil, but gives up as soon as the state
// is known to be wrong: `done` does not hold, the window manager and the
// program have caught up and nothing on the screen has changed (no window
// restacked, moved or activated) for `quietMs` milliseconds, which leaves the
// program's own timers (Qt's handling of the keys' arrival among them) time to
// run. Whether `done` came to hold.
bool WaitUntilUnlessSettled(const std::function<bool()>& done, int quietMs = 10000, int ms = kGenerousWait);

// The position of `w` in the stacking order (-1 when it is not there).
int StackIndex(WId w);

// The titles of the managed windows, bottom to top (for messages).
QString StackText();

// Asks the window manager to make `w` the active window, as a click on it does.
void ActivateXWindow(WId w);

// A click of the left mouse button at `at` on the screen, as the user makes
// it (through the X server's test extension, by xdotool); whether it was made.
bool ClickAt(QPoint at);

// Moves `w` to `to` through the window manager, as another program (or the
// user dragging it) does.
void MoveXWindow(WId w, QPoint to);

// Raises `w` in front of the windows of its layer, as the window manager may
// by its own rules: a request of the test's own connection, which the window
// manager carries out.
void RaiseXWindow(WId w);

// What the window manager lets the user do with `w` (its
// _NET_WM_ALLOWED_ACTIONS without the _NET_WM_ACTION_ prefix: "MINIMIZE",
// "MAXIMIZE_HORZ", "RESIZE", ...).
QStringList AllowedActions(WId w);

// The functions `w` asks the window manager for (the functions of its
// _MOTIF_WM_HINTS: 1 all, 2 resize, 4 move, 8 minimise, 16 maximise, 32
// close); 1 (all) when it asks for none in particular.
quint32 AskedFunctions(WId w);

// Whether a menu of the window manager's own (its window menu) is on the
// screen: a window of the window manager's that it shows over every other,
// outside its management (override-redirect), not the program's.
bool WindowManagersMenuShown();

// Sends the X server what the program has asked of it so far (Qt keeps its
// requests until its event loop runs).
void SendXRequests();

// Asks the window manager to minimise `w`, as its title bar's button does.
void MinimiseXWindow(WId w);

// Asks the window manager to close `w`, as its title bar's close box does.
void CloseXWindow(WId w);

// Types `text` as the user does (through the X server's test extension, by
// xdotool), into the window that has the focus; whether it was typed.
bool TypeText(const QString& text);

// Presses `keys` as the user does (xdotool's names: "Return", "alt+F4"), into
// the window that has the focus; whether they were pressed.
bool PressKeys(const QString& keys);

// Watches, from a connection of its own, whether the windows on the screen
// are restacked, moved or activated: every change of the order the window
// manager keeps (_NET_CLIENT_LIST_STACKING) or of the active window, and every
// change the X server reports of a top-level window's place in the stack or
// on the screen (ConfigureNotify of the root's children).
class StackingWatch {
public:
    StackingWatch();
    ~StackingWatch();
    StackingWatch(const StackingWatch&) = delete;
    StackingWatch& operator=(const StackingWatch&) = delete;
    // Forgets what happened so far.
    void Reset();
    // What happened since the last Reset (empty when nothing did).
    QString Changes();

private:
    void* connection_ = nullptr;
    QStringList seen_;
};

// An ordinary window of another program (another client of the X server).
class OtherProgramWindow {
public:
    explicit OtherProgramWindow(const QString& title);
    ~OtherProgramWindow();
    OtherProgramWindow(const OtherProgramWindow&) = delete;
    OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;
    WId Id() const { return id_; }
    // Made the active window, as a click on it does.
    void Activate();

private:
    void* connection_ = nullptr;
    WId id_ = 0;
};

}  // namespace kesto::test

// Rectangles in messages as "x,y wxh".
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
