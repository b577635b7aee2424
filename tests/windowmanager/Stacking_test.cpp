// The program's windows as a window manager (openbox, on the tests' own X
// server) stacks and places them: a modal window in front of the positions
// list, which stays on top; a window put on top only because of the list
// becomes ordinary again once the list closes; a dialog opens in the same
// place each time; a form comes back where it was left, wholly on the screen;
// a centred form is centred again unless the user moved it.

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "windowmanager/OnTheDesktop.h"
#include "dialogs/Calculstatic.h"
#include "projects/Predefstruct.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "reports/output/Antet.h"

using namespace kesto;
using namespace kesto::test;

namespace {

struct Opening {
    const char* what;
    bool modal;
    std::function<void()> open;
    std::function<QWidget*()> form;  // the modeless form it shows
};

std::vector<Opening> DesignerWindows(TF_Main& main) {
    (void)main;
    return {
        {"General", true, [] { F_WD->Button9Click(); }, nullptr},
        {"Materials", true, [] { F_WD->Button4Click(); }, nullptr},
        {"Edit Frame", true, [] { F_WD->EditFrame1Click(); }, nullptr},
        {"Edit Fields", true, [] { F_WD->EditFields1Click(); }, nullptr},
        {"Statics", false, [] { F_WD->Button3Click(); }, [] { return static_cast<QWidget*>(calcstatic); }},
        {"Header", false, [] { F_WD->Button1Click(); }, [] { return static_cast<QWidget*>(F_ProjectHeader); }},
    };
}

}  // namespace

// The positions list over the designer, then Statics, then a click on the
// list (it rises above Statics); each window the designer opens then is the
// front window and the active one.
TEST_F(OnTheDesktop, AWindowOpenedOverTheListIsTheFrontWindow) {
    ASSERT_NO_FATAL_FAILURE(ShowList());
    F_WD->Button3Click();
    ASSERT_TRUE(WaitUntil([] { return calcstatic && Mapped(calcstatic) && ActiveXWindow() == Id(calcstatic); }))
        << Stack();
    ASSERT_TRUE(CaughtUp()) << Stack();
    for (const Opening& o : DesignerWindows(*main)) {
        SCOPED_TRACE(o.what);
        ASSERT_TRUE(list->isVisible());
        ASSERT_NO_FATAL_FAILURE(ClickList());
        if (!o.modal) {
            o.open();
            QWidget* w = o.form();
            ASSERT_TRUE(w);
            EXPECT_TRUE(WaitUntil([&] { return InFront(w) && ActiveXWindow() == Id(w); }))
                << "not the active front window: " << Stack();
            if (w != calcstatic) w->hide();
            continue;
        }
        WhileModal(o.open, [&](QWidget* modal) {
            EXPECT_TRUE(WaitUntil([&] { return InFront(modal) && ActiveXWindow() == Id(modal); }))
                << "not the active front window: " << Stack();
            // A click on the list's title bar while the modal window is shown:
            // the modal window comes back in front.
            const QPoint at = TitleBarPointShown(Id(list));
            ASSERT_FALSE(at.isNull()) << "the list's title bar is covered: " << Stack();
            ASSERT_TRUE(ClickAt(at)) << "no click (xdotool)";
            ASSERT_TRUE(CaughtUp()) << Stack();
            EXPECT_TRUE(WaitUntil([&] { return InFront(modal); })) << "behind the list: " << Stack();
        });
    }
    calcstatic->hide();
}

// Letterhead opened while the list is shown stays on top with it; once the
// list is closed it is an ordinary window, which another program's window can
// cover.
TEST_F(OnTheDesktop, AWindowOnTopOnlyForTheListIsOrdinaryOnceTheListCloses) {
    ASSERT_NO_FATAL_FAILURE(ShowList());
    TF_Antet* letterhead = ShowForm(F_Antet);
    ASSERT_TRUE(WaitUntil([&] { return Mapped(letterhead); })) << Stack();
    EXPECT_TRUE(WaitUntil([&] { return KeptAbove(Id(letterhead)); })) << "not on top with the list";
    list->hide();
    ASSERT_TRUE(WaitUntil([&] { return !Mapped(list); })) << Stack();
    EXPECT_FALSE(letterhead->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(WaitUntil([&] { return !KeptAbove(Id(letterhead)); })) << "the window manager keeps it above";
    OtherProgramWindow other(QStringLiteral("Another program"));
    ASSERT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) >= 0; }));
    other.Activate();
    EXPECT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) > StackIndex(Id(letterhead)); }))
        << "Letterhead stays over another program's window: " << Stack();
    letterhead->hide();
}

// Each of these dialogs opens three times in the same place, centred where
// its form says.
TEST_F(OnTheDesktop, ADialogOpensInTheSamePlaceEachTime) {
    auto surface = [](int32_t s) { F_WD->f->setText(QString::number(s)); };
    struct Case {
        const char* what;
        std::function<void()> open;
        bool onMainWindow;  // centred on the main window, else on the screen
    };
    const Case dialogs[] = {
        {"General", [] { F_WD->Button9Click(); }, true},
        {"Materials", [] { F_WD->Button4Click(); }, true},
        {"Edit Frame", [] { F_WD->EditFrame1Click(); }, true},
        {"Set picker", [&] { surface(1); F_WD->OpeningButtons.front()->click(); }, true},
        {"Draw Structure", [] { F_WD->SpeedButton1Click(); }, false},
        {"Profile picker", [] { F_WD->Button12Click(); }, false},
        {"PreDefined Structures", [&] { PickPreDefStructure(main.get()); }, true},
    };
    const QRect screen = main->screen()->availableGeometry();
    for (const Case& c : dialogs) {
        SCOPED_TRACE(c.what);
        QList<QRect> places;
        QRect frame;
        for (int time = 0; time < 3; ++time)
            WhileModal(c.open, [&](QWidget* modal) {
                // Placed again once it took its size.
                EXPECT_TRUE(WaitUntilSteady([&] { return InFront(modal) && Placed(modal); })) << Stack();
                EXPECT_TRUE(CaughtUp()) << Stack();
                places << InsideOnScreen(Id(modal));
                frame = FrameOnScreen(Id(modal));
            });
        ASSERT_EQ(places.size(), 3);
        EXPECT_EQ(places[1], places[0]) << "the second time";
        EXPECT_EQ(places[2], places[0]) << "the third time";
        const QPoint around = c.onMainWindow ? FrameOnScreen(Id(main.get())).center() : screen.center();
        EXPECT_LE((frame.center() - around).manhattanLength(), 4)
            << "not centred: " << frame.center().x() << "," << frame.center().y() << " on " << around.x() << ","
            << around.y();
    }
}

// A form hidden and shown again comes back where the user left it; left half
// off the screen, it comes back wholly on it.
TEST_F(OnTheDesktop, AFormComesBackWhereItWasLeftOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(ShowList());
    const QRect screen = list->screen()->geometry();
    struct Case {
        const char* what;
        QPoint to;
        bool wholly;  // whether it was left wholly on the screen
    };
    const Case cases[] = {
        {"moved", QPoint(150, 120), true},
        {"half off the screen to the right", QPoint(screen.right() - list->width() / 2, 200), false},
        {"half off the screen below", QPoint(200, screen.bottom() - list->height() / 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveXWindow(Id(list), c.to);
        ASSERT_TRUE(WaitUntil([&] {
            const QRect r = InsideOnScreen(Id(list));
            return std::abs(r.x() - c.to.x()) < 40 && std::abs(r.y() - c.to.y()) < 40;
        })) << "the window manager did not move it";
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(list); })) << Stack();
        const QRect left = InsideOnScreen(Id(list));
        list->hide();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(list); })) << Stack();
        F_WD->Button2Click();
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(list); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        const QRect back = InsideOnScreen(Id(list));
        const QRect frame = FrameOnScreen(Id(list));
        EXPECT_TRUE(screen.contains(frame)) << "off the screen: " << frame.x() << "," << frame.y() << " "
                                            << frame.width() << "x" << frame.height();
        if (c.wholly) EXPECT_EQ(back, left) << "not where it was left";
        else EXPECT_TRUE(back.x() == left.x() || back.y() == left.y()) << "moved more than onto the screen";
    }
    list->hide();
}

// The project search, centred on the main window, opens centred on it each
// time, also after the main window moved; once the user moved it, where he
// left it.
TEST_F(OnTheDesktop, ACentredFormOpensCentredUnlessTheUserMovedIt) {
    auto centre = [](QWidget* w) { return FrameOnScreen(Id(w)).center(); };
    auto showSearch = [&] {
        main->Open1Click();
        EXPECT_TRUE(WaitUntilSteady([&] { return F_SearchName && Placed(F_SearchName) && InFront(F_SearchName); }))
            << Stack();
        EXPECT_TRUE(CaughtUp()) << Stack();
        return static_cast<QWidget*>(F_SearchName);
    };
    auto near = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2; };
    QWidget* search = showSearch();
    EXPECT_TRUE(near(centre(search), centre(main.get())))
        << "first time not centred: " << centre(search).x() << "," << centre(search).y();
    search->hide();
    main->move(main->pos() + QPoint(160, 90));
    ASSERT_TRUE(WaitUntilSteady([&] { return Placed(main.get()); }));
    showSearch();
    EXPECT_TRUE(near(centre(search), centre(main.get())))
        << "not centred after the main window moved: " << centre(search).x() << "," << centre(search).y();
    // Moved by the user to the lower left, clear of the main window's menus.
    MoveXWindow(Id(search), QPoint(30, 440));
    ASSERT_TRUE(WaitUntilSteady([&] { return std::abs(InsideOnScreen(Id(search)).x() - 30) < 20 && Placed(search); }));
    const QRect left = InsideOnScreen(Id(search));
    search->hide();
    ASSERT_TRUE(WaitUntil([&] { return !Mapped(search); })) << Stack();
    showSearch();
    EXPECT_EQ(InsideOnScreen(Id(search)), left) << "not where the user left it";
    search->hide();
}
