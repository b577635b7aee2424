// Windows stay where the program puts them while the window manager takes
// them over: a form the window manager moves to the screen's corner as it maps
// it goes back where it was put; a dialog centred on a window whose frame Qt
// does not know yet is centred by that window's inside and the frame every
// window shares.

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "catalog/Culori.h"
#include "platform/widgets/Placement.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

// Colors, opened from the menu, is put below the main window's menus; the
// window manager, taking it over, puts its inside at the screen's corner (as
// a window manager may, where the native window was made): it goes back where
// the program put it and stays there.
TEST_F(OnTheDesktop, AFormTheWindowManagerPutsAtTheScreensCornerAsItMapsItGoesBack) {
    main->findChild<QAction*>(QStringLiteral("Colors1"))->trigger();
    QWidget* form = F_Culori;
    ASSERT_TRUE(form && form->isVisible());
    const QRect put = form->geometry();
    ASSERT_NE(put.topLeft(), QPoint(0, 0));
    // At once, before the window manager has mapped it; the program, busy,
    // hears of it only once the window manager has mapped the form there (as
    // on a loaded machine: Qt then asks where the window is and finds it at
    // the corner, and reports no move of the widget it believes elsewhere).
    SendXRequests();
    MoveXWindow(Id(form), QPoint(0, 0));
    QElapsedTimer busy;
    busy.start();
    while (!(Framed(Id(form)) && InsideOnScreen(Id(form)).topLeft() == QPoint(0, 0)) && busy.elapsed() < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(WaitUntil([&] { return Mapped(form) && Framed(Id(form)); })) << Stack();
    EXPECT_TRUE(WaitUntilUnlessSettled([&] { return InsideOnScreen(Id(form)).topLeft() == put.topLeft(); }))
        << "left at " << InsideOnScreen(Id(form)).x() << "," << InsideOnScreen(Id(form)).y() << ", put at "
        << put.x() << "," << put.y();
    ASSERT_TRUE(CaughtUp()) << Stack();
    EXPECT_EQ(InsideOnScreen(Id(form)).topLeft(), put.topLeft());
    EXPECT_EQ(form->geometry().topLeft(), put.topLeft());
}

// A form shown and, before the window manager has framed it (Qt knows no
// frame of it yet), a dialog centred on it: the dialog with its frame lies
// centred on the form with its frame.
TEST_F(OnTheDesktop, ADialogCentredOnAWindowWhoseFrameIsNotKnownYetIsCentredOnItWithItsFrame) {
    ASSERT_TRUE(Framed(Id(main.get())));
    QWidget form(main.get(), Qt::Window);
    form.setWindowTitle(QStringLiteral("A form"));
    form.setGeometry(320, 220, 560, 420);
    form.show();
    ASSERT_EQ(form.frameGeometry(), form.geometry()) << "Qt knows the form's frame already";
    QDialog dialog(&form);
    dialog.setWindowTitle(QStringLiteral("A dialog"));
    dialog.resize(240, 120);
    SetWindowPlace(&dialog, WindowPlace::CentredOnItsWindow);
    dialog.show();
    ASSERT_TRUE(WaitUntilSteady([&] { return Placed(&form) && Placed(&dialog); })) << Stack();
    const QPoint formCentre = FrameOnScreen(Id(&form)).center();
    const QPoint dialogCentre = FrameOnScreen(Id(&dialog)).center();
    EXPECT_LE(std::abs(formCentre.x() - dialogCentre.x()), 1) << formCentre.x() << " " << dialogCentre.x();
    EXPECT_LE(std::abs(formCentre.y() - dialogCentre.y()), 1) << formCentre.y() << " " << dialogCentre.y();
}
