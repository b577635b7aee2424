#pragma once
// Where a form's window opens, and that it opens in front.
//
// Every window of the program passes one place when it is shown (a filter on
// the application, installed by WatchWindowsShowing): there
// - a window opened while another window of the program stays on top stays on
//   top too for as long as such a window is shown and not minimised, so that
//   it opens in front of that window and not behind it, whatever opened it;
// - a modal dialog is made the active window when it opens; it stays in front
//   of every window of the program by the window manager's own rules (a
//   window of the whole program, on top while another window stays on top),
//   is minimised with none of them, and when it closes the window it was
//   opened from (its parent) is active again;
// - a window restored from minimised leaves the windows that were in front of
//   it in front: the shown windows are restacked to their one order
//   (WindowOrder), as the window manager reports the restore, as the restored
//   window is activated, and again at each report of the window manager that
//   its stacking changed until the stacking agrees with the order. Only what
//   must come back in front of another window of the program is raised, in
//   its own layer (a window that does not stay on top is not raised for one
//   that does), and a modal dialog open meanwhile is raised back in front of
//   them; nothing is lowered or activated. Apart from that, no window is
//   raised, lowered or activated in answer to what the window manager or
//   another program does;
// - a message box is neither minimised nor maximised: of a fixed size, and
//   brought straight back where the window manager minimises it anyway; a
//   modal window minimised by the window manager is brought straight back
//   too, in front with the keys, with a minimised main window behind it;
// - it is put where its form says it opens (SetWindowPlace, said where the
//   form is made); a form that says nothing opens, the first time, in the work
//   area below the main window's menus and afterwards where it was last; a
//   modal dialog that says nothing opens centred on its window each time;
// - a dialog never opens over the main window's menu bar, and a message box is
//   centred on the window it belongs to;
// - it is as wide as its whole title needs beside the title bar's icon and
//   buttons (WidthForTitle), also when it is given a longer title while shown.

#include <QMargins>
#include <QRect>
#include <initializer_list>

class QMainWindow;
class QWidget;

namespace kesto {

enum class WindowPlace {
    Default,             // see above
    CentredOnMainWindow, // centred on the main window (on the screen when it is not shown)
    CentredOnScreen,     // centred on the screen's work area (the desktop)
    CentredOnItsWindow,  // centred on the window it was opened from (its parent's window; else as CentredOnMainWindow)
};

// Says where `window` opens. A modal dialog is placed so each time it is
// shown; a modeless form the first time, and afterwards where the user left it.
// A form that says nothing opens in the work area below the menus the first
// time, and afterwards where the user left it.
void SetWindowPlace(QWidget* window, WindowPlace place);

// Marks `window` as a form of the program (one of those the program keeps in
// its globals), which the default placing above serves.
void MarkAsForm(QWidget* window);

// Installs the one place where the program's windows are shown (once; every
// call after the first does nothing).
void WatchWindowsShowing();

// Brings a shown window to the front, also over the windows that stay on top,
// and makes it the active one; a minimised one is restored.
void BringToFront(QWidget* window);

// Whether `window` is a shown, not minimised window that stays on top.
bool StaysOnTop(const QWidget* window);

// The frame the window manager puts around the program's windows. Qt learns
// a window's frame only some time after the window manager framed it, and may
// keep taking it for none when it asked too early; so one frame size serves
// every window, taken from the first of `windows` (null ones skipped) whose
// frame is known, else from any shown window whose frame is known, else the
// one learned last from a window, else the one the platform gives a window as
// it is made (none where only the window manager knows it). So a window is
// measured alike whichever windows were shown before it.
QMargins FrameMargins(std::initializer_list<const QWidget*> windows);

// `w` on the screen with `frame` around it; a frameless window as it is.
QRect WithFrame(const QWidget* w, const QMargins& frame);

// The shown (not minimised) main window, or null.
QMainWindow* ShownMainWindow();

// The window the user works in: of the program's shown, not minimised
// windows other than the modal ones, the one activated or opened last; null
// when there is none.
QWidget* WorkingWindow();

// Moves `window` so that its centre is the centre of its screen's work area
// (the screen less its task bars); a window on no screen stays where it is.
void CentreOnScreen(QWidget* window);

// Moves `window` so that its centre is the centre of the main window, kept on
// the screen; centred on the screen when no main window is shown.
void CentreOnMainWindow(QWidget* window);

}  // namespace kesto
