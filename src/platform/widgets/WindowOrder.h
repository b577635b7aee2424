#pragma once
// The order of the program's windows, front to back, as the user made it:
// one list, which the placing (Placement.cpp) keeps, and to which it restacks
// the shown windows after a restore.
//
// - A window comes to the front of the list as it opens.
// - A window the user activates comes to the front (the window manager
//   raises it), but for one the window manager only hands the keys on to as
//   the one that had them is minimised: that one stays where it lay, and so
//   keeps its place in the list.
// - A minimised window keeps its place, and restored goes back to it,
//   whatever was restored before it; the windows brought back with it (a
//   main window's forms) keep theirs. The placing asks for the activation of
//   a restored window not to be noted.
// - A window hidden (closed) leaves the list.
// After a restore, the shown windows are restacked to the list (Restack):
// every one lies where the list has it, whatever was restored before it and
// whichever windows were brought back with it. Only what must come back in
// front of another window is raised, each window in its own layer (one that
// stays on top lies above every one that does not by the window manager's
// own rules): a window the window manager keeps behind the restored one
// anyway is left where it lies, so that it does not come over another
// program's window it lay behind. As the window manager may place the
// restored window only after the program learnt of the restore, the windows
// are restacked again each time the window manager reports its stacking
// changed (it may also raise the restored window again later, by its own
// rules), until the windows change otherwise (one opened, minimised, restored
// or closed), another program has the keys, or a few restacks had to raise
// windows. Meanwhile a window the user activates comes to the front of the
// list as ever, and the windows are restacked to it at once: the user's
// choice is the last word. Nothing is raised while another program has the
// keys.
// Modal windows are not in the list: they stay in front by the window
// manager's own rules.

#include <QList>

class QWidget;

namespace kesto {

class WindowOrder {
public:
    // `w` opened: in front of every other window.
    static void Opened(QWidget* w);

    // `w` activated (not restored): to the front; the first activation after
    // a minimise only in front of the windows the window manager stacks
    // behind it (see WindowOrder.cpp). While a restore is being settled, the
    // windows are restacked to the order at once.
    static void Activated(QWidget* w);

    // A window of the program lost the keys and no other window of the
    // program took them: if another program has them, a restore being
    // settled is done with.
    static void KeysLeft();

    // `w` minimised, or restored: it keeps its place.
    static void Minimised(QWidget* w);
    static void Restored(QWidget* w);

    // `w` hidden: out of the order.
    static void Closed(QWidget* w);

    // Restacks the shown windows (not minimised, shown by the window
    // manager) to the order, each layer (the windows that stay on top, the
    // others) on its own: from the first one of the layer, back to front,
    // that lies behind a window of the layer that the order has behind it,
    // each is raised in turn; those before it are left where they lie, and
    // so is every window of another layer. A modal window open meanwhile is
    // raised back in front of the windows raised, so that it stays in front
    // of the window it belongs to. Nothing is activated.
    // Nothing is done where the window manager's stacking cannot be read.
    // `front`, a window the window manager has just raised (restored and
    // activated): the windows of its layer that the order has in front of it
    // are raised in any case, as the stacking read may not show it raised
    // yet; those of a lower layer lie behind it anyway, and those of a
    // higher one in front of it.
    // After a restore the window manager may place (raise) the restored
    // window only after this, and raise it again later: the windows are
    // restacked again at each report of the window manager that its stacking
    // changed, until a window is opened, minimised, restored or closed,
    // another program has the keys, or a few restacks had to raise windows
    // (a window manager that keeps restacking the windows its own way is not
    // fought with for ever). Nothing is raised while another program's
    // window has the keys.
    static void Restack(const QWidget* front = nullptr);
};

}  // namespace kesto
