#pragma once
// A window the user chooses again: another window of the program made the
// active one, then the window itself, as a click on it after another does.
// And the line a form shows when what it shows could not be read.

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace kesto::test {

inline void ChooseAgain(QWidget* window) {
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

// The line of `form` that says what could not be read (null when it has none).
inline QLabel* NotReadLine(const QWidget* form) { return form->findChild<QLabel*>(QStringLiteral("NotReadLine")); }

}  // namespace kesto::test
