#pragma once
// Keys typed as the keyboard gives them: to the widget that has the focus.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kesto::test {

// The text a key gives (a widget that types text may take Tab only with it).
inline QString TextOfKey(int key) {
    switch (key) {
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return QString();
    }
}

// One key pressed and released where the focus is; false when no widget has
// the focus.
inline bool TypeKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = QString()) {
    QWidget* at = QApplication::focusWidget();
    if (!at) return false;
    if (text.isEmpty() && mods == Qt::NoModifier) text = TextOfKey(key);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(at, &press);
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(now, &release);
    }
    QCoreApplication::processEvents();
    return true;
}

inline bool TypeText(const QString& text) {
    for (const QChar ch : text)
        if (!TypeKey(0, Qt::NoModifier, QString(ch))) return false;
    return true;
}

inline bool TypeTab() { return TypeKey(Qt::Key_Tab); }

// Whether the focus is in `w` (on it or on a part of it, a cell's editor).
inline bool FocusIn(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

}  // namespace kesto::test
