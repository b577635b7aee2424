#pragma once
// A window the user chooses again: another window of the program made the
// active one, then the window itself, as a click on it after another does.
// And the line a form shows when what it shows could not be read.

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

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

// `form`, just opened while its database is held and the refusal told once
// (`told`: the messages so far), is active again as the message closes, then
// chosen again while the hold lasts: it tells nothing more, and its line shows
// what was told. The line; null (a failure added) when the form has none.
inline QLabel* ExpectHeldFormToldOnceOnItsLine(QWidget* form, const std::function<QStringList()>& told) {
    QLabel* line = NotReadLine(form);
    if (!line) {
        ADD_FAILURE() << "no line says what could not be read";
        return nullptr;
    }
    QApplication::setActiveWindow(form);
    ChooseAgain(form);
    EXPECT_EQ(told().size(), 1) << qPrintable(told().join('|'));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), told().value(0));
    return line;
}

}  // namespace kesto::test
