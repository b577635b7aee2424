// Alt with a letter typed on the keyboard, through the X server, so that the
// program's shortcut handling sees the key as it sees the user's: a letter a
// button of the window carries presses that button and opens no main menu,
// though a main menu has the same letter; a letter only a main menu carries
// opens that menu from the window.

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

}  // namespace

TEST_F(OnTheDesktop, AWindowsOwnAltLetterWinsOverTheMainMenusLetter) {
    QAction* data = main->findChild<QAction*>(QStringLiteral("Data1"));
    QAction* file = main->findChild<QAction*>(QStringLiteral("File1"));
    ASSERT_TRUE(data && file && data->menu() && file->menu());
    ASSERT_TRUE(data->isVisible() && data->isEnabled());
    ASSERT_EQ(QKeySequence::mnemonic(data->text()), QKeySequence(Qt::ALT | Qt::Key_D));
    ASSERT_EQ(QKeySequence::mnemonic(file->text()), QKeySequence(Qt::ALT | Qt::Key_F));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Own letters"));
    auto* box = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("&Delete here"), &window);
    auto* row = new QHBoxLayout(&window);
    row->addWidget(box);
    row->addWidget(button);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    window.setGeometry(300, 300, 320, 80);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return Mapped(&window); })) << Stack();
    ActivateXWindow(Id(&window));
    ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(&window) && QApplication::activeWindow() == &window; }))
        << Stack();
    box->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == box; }));

    ASSERT_TRUE(PressKeys(QStringLiteral("alt+d"))) << "no key (xdotool)";
    ASSERT_TRUE(WaitUntil([&] { return pressed > 0 || QApplication::activePopupWidget() != nullptr; }))
        << "the key did not arrive";
    // A key typed after it arrives after everything Alt+D did.
    ASSERT_TRUE(PressKeys(QStringLiteral("q"))) << "no key (xdotool)";
    EXPECT_TRUE(WaitUntil([&] { return box->text() == QStringLiteral("q") || QApplication::activePopupWidget(); }));
    EXPECT_EQ(pressed, 1) << "the window's own Alt+D";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a main menu opened on the window's own letter";
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    box->clear();
    ASSERT_TRUE(WaitUntil([] { return !QApplication::activePopupWidget(); }));

    ActivateXWindow(Id(&window));
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &window; })) << Stack();
    box->setFocus();
    ASSERT_TRUE(PressKeys(QStringLiteral("alt+f"))) << "no key (xdotool)";
    EXPECT_TRUE(WaitUntil([&] { return QApplication::activePopupWidget() == file->menu(); }))
        << "Alt+F opens the main window's File menu";
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(box->text().isEmpty()) << "no letter typed into the box";
    EXPECT_TRUE(WaitUntil([] { return !QApplication::activePopupWidget(); }));
}
