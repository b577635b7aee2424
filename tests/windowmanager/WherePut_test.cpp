// Windows stay where the program puts them while the window manager takes
// them over: a form the window manager moves to the screen's corner as it maps
// it goes back where it was put; a dialog centred on a window whose frame Qt
// does not know yet is centred by that window's inside and the frame every
// window shares.

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QPointer>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

#include "catalog/Culori.h"
#include "catalog/EditStrings.h"
#include "app/engine/AppState.h"
#include "projects/Searchname.h"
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

// A dialog centred on the screen that fills itself as it is shown (a list of
// lines read then) grows after it was placed: once its layout has settled it
// lies centred by the size it took, though Qt reported it at its frame's
// corner for a moment as the window manager framed it.
TEST_F(OnTheDesktop, ADialogThatGrowsAsItIsShownIsCentredByItsGrownSize) {
    struct Filling : QDialog {
        QLabel* lines = new QLabel(QStringLiteral("The first line"), this);
        explicit Filling(QWidget* parent) : QDialog(parent) { (new QVBoxLayout(this))->addWidget(lines); }
        void showEvent(QShowEvent* e) override {
            QDialog::showEvent(e);
            QStringList read;
            for (int i = 0; i < 20; ++i) read << QStringLiteral("A line read as the dialog shows");
            lines->setText(read.join(QLatin1Char('\n')));
        }
    };
    Filling dialog(main.get());
    dialog.setWindowTitle(QStringLiteral("Filling"));
    SetWindowPlace(&dialog, WindowPlace::CentredOnScreen);
    dialog.show();
    // The program, busy, goes on only once the window manager has framed it.
    SendXRequests();
    QElapsedTimer busy;
    busy.start();
    while (!Framed(Id(&dialog)) && busy.elapsed() < 10000) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(WaitUntilSteady([&] { return Placed(&dialog); })) << Stack();
    ASSERT_TRUE(CaughtUp()) << Stack();
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect frame = FrameOnScreen(Id(&dialog));
    EXPECT_GT(frame.height(), 300) << "the dialog did not grow";
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2)
        << "its frame " << frame.y() << "+" << frame.height() << " on a screen " << screen.y() << "+" << screen.height();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2)
        << "its frame " << frame.x() << "+" << frame.width() << " on a screen " << screen.x() << "+" << screen.width();
}

// File > Open's list of projects widens to its names as it is shown: once
// its layout has settled it lies centred on the main window by the width it
// took (Qt reports it at its frame's corner for a moment as the window
// manager frames it, which is no move of the user's).
TEST_F(OnTheDesktop, TheProjectListIsCentredOnTheMainWindowByTheWidthItTakes) {
    main->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
    QWidget* list = F_SearchName;
    ASSERT_TRUE(list && list->isVisible());
    ASSERT_TRUE(WaitUntilSteady([&] { return Placed(list); })) << Stack();
    ASSERT_TRUE(CaughtUp()) << Stack();
    const QRect around = FrameOnScreen(Id(main.get()));
    const QRect frame = FrameOnScreen(Id(list));
    EXPECT_LE(std::abs(frame.center().x() - around.center().x()), 2)
        << "its frame " << frame.x() << "+" << frame.width() << " on the main window's " << around.x() << "+"
        << around.width();
    EXPECT_LE(std::abs(frame.center().y() - around.center().y()), 2)
        << "its frame " << frame.y() << "+" << frame.height() << " on the main window's " << around.y() << "+"
        << around.height();
}

// A dialog centred as it opens, reported smaller just after (the size its
// window was made with, which the window manager may report late), is not
// centred again by that size: it stays where it was centred by the size it
// opened with, and only a size it grows to centres it again.
TEST_F(OnTheDesktop, ADialogCentredAsItOpensIsNotCentredAgainByASmallerSize) {
    QDialog dialog(main.get());
    dialog.setWindowTitle(QStringLiteral("Centred"));
    dialog.resize(520, 380);
    SetWindowPlace(&dialog, WindowPlace::CentredOnScreen);
    dialog.show();
    const QPoint centred = dialog.geometry().topLeft();
    // Before the program has run its events again.
    dialog.resize(260, 190);
    ASSERT_TRUE(WaitUntilSteady([&] { return Placed(&dialog); })) << Stack();
    ASSERT_TRUE(CaughtUp()) << Stack();
    EXPECT_EQ(dialog.size(), QSize(260, 190));
    EXPECT_EQ(InsideOnScreen(Id(&dialog)).topLeft(), centred)
        << "moved by the smaller size from " << centred.x() << "," << centred.y() << " to "
        << InsideOnScreen(Id(&dialog)).x() << "," << InsideOnScreen(Id(&dialog)).y();
}

// Program data > Edit Ascii - Files lists the texts of the start-up language
// as it opens and widens to them (in Romanian nearly to the screen's width):
// in each demo language it lies centred on the screen by the width it took,
// wholly on the screen.
TEST_F(OnTheDesktop, EditStringsOpensCentredOnTheScreenInEachLanguage) {
    const int32_t startLang = StartLangId;
    const int32_t lang = state.LangId;
    for (const int32_t shown : {1, 2}) {
        SCOPED_TRACE("language " + std::to_string(shown));
        StartLangId = shown;
        state.LangId = shown;
        delete F_EditStrings;
        main->findChild<QAction*>(QStringLiteral("EditAsciiFiles1"))->trigger();
        QWidget* form = F_EditStrings;
        ASSERT_TRUE(form && form->isVisible());
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(form); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        const QRect screen = form->screen()->availableGeometry();
        const QRect frame = FrameOnScreen(Id(form));
        EXPECT_GT(frame.width(), 506) << "widened to its texts";
        EXPECT_TRUE(screen.contains(frame)) << "its frame " << frame.x() << "+" << frame.width() << " on a screen "
                                            << screen.x() << "+" << screen.width();
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2)
            << "its frame " << frame.x() << "+" << frame.width() << " on a screen " << screen.x() << "+" << screen.width();
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2)
            << "its frame " << frame.y() << "+" << frame.height() << " on a screen " << screen.y() << "+" << screen.height();
        form->hide();
    }
    delete F_EditStrings;
    StartLangId = startLang;
    state.LangId = lang;
}
