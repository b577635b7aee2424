#pragma once
// A key typed as the window system hands it to the program: the application's
// shortcut handling sees it first (the focused widget may claim it before any
// shortcut), and only a key no shortcut took reaches the focused widget.
// Keys sent straight to a widget (QApplication::sendEvent) skip that step.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Exported by Qt's GUI library for the keys its test library types: asks the
// focused widget and then the shortcut map of its window; true when a
// shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace kesto::test {

// One key pressed and released at `w` (the focused widget of the active
// window), through the shortcut handling.
inline void TypeKeyThroughShortcuts(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                                    const QString& text = QString()) {
    if (!qt_sendShortcutOverrideEvent(w, 0, key, mods, text, false, 1)) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &press);
    }
    QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(now, &release);
    QCoreApplication::processEvents();
}

}  // namespace kesto::test
