#pragma once
// The order of the program's windows, front to back, as the user made it:
// one list, which the placing (Placement.cpp) keeps and consults when it puts
// a restored window back behind the windows that were in front of it.
//
// - A window comes to the front of the list as it opens.
// - A window the user activates comes to the front when the window manager
//   raised it with that (a click on it, a task bar's request, the program
//   bringing it to the front): the window manager handing the keys on to a
//   window as the one that had them is minimised leaves that one where it lay,
//   and so leaves its place in the list.
// - A minimised window keeps its place, and restored goes back to it,
//   whatever was restored before it; the windows brought back with it (a
//   main window's forms) keep theirs. The placing asks for the activation of
//   a restored window not to be noted.
// - A window hidden (closed) leaves the list.
// Modal windows are not in the list: they stay in front by the window
// manager's own rules.

#include <QList>

class QWidget;

namespace kesto {

class WindowOrder {
public:
    // `w` opened: in front of every other window.
    static void Opened(QWidget* w);

    // `w` activated by the user (not restored): in front of every other window
    // when the window manager raised it, else left where it is.
    static void Activated(QWidget* w);

    // `w` hidden: out of the order.
    static void Closed(QWidget* w);

    // The windows in front of `w`, shown or minimised, in their order from
    // the one just in front of it to the front one (the order in which to
    // raise them); none when `w` is not in the order.
    static QList<QWidget*> InFrontOf(const QWidget* w);
};

}  // namespace kesto
