// A window restored from minimised, again and again, leaves the windows that
// were in front of it in front.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Options.h"
#include "catalog/Culori.h"
#include "catalog/DataItems.h"
#include "catalog/DataSets.h"
#include "exchange/ProjItems.h"
#include "stock/Stocks.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// A point of the frame of `w` that no window above it covers (null when
// there is none).
QPoint PointShown(WId w) {
    const QList<WId> order = StackingOrder();
    const QRect frame = FrameOnScreen(w);
    for (int y = frame.bottom() - 2; y > frame.top(); y -= 5)
        for (int x = frame.left() + 10; x < frame.right() - 10; x += 10) {
            bool covered = false;
            for (qsizetype i = order.indexOf(w) + 1; i < order.size() && !covered; ++i)
                covered = FrameOnScreen(order[i]).contains(QPoint(x, y));
            if (!covered) return QPoint(x, y);
        }
    return QPoint();
}

struct RestoredAgain : WithRealDialogs {
    // A command of the main window's menus chosen with the mouse: a click on
    // the menu's title in the menu bar (the window manager makes the main
    // window active), then a click on the entry titled `entry`.
    void ClickMenu(QMenu* menu, const QString& entry) {
        QMenuBar* bar = main->menuBar();
        const QRect title = bar->actionGeometry(menu->menuAction());
        ASSERT_FALSE(title.isEmpty()) << "the menu bar shows no " << menu->title().toStdString();
        ASSERT_TRUE(menu->menuAction()->isEnabled()) << menu->title().toStdString() << " is not enabled";
        ASSERT_TRUE(ClickAt(bar->mapToGlobal(title.center()))) << "no click (xdotool)";
        ASSERT_TRUE(WaitUntil([&] { return menu->isVisible(); })) << "the menu does not open: " << Stack();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().remove(QLatin1Char('&')) == entry) chosen = a;
        ASSERT_TRUE(chosen) << "the menu has no " << entry.toStdString();
        ASSERT_TRUE(WaitUntil([&] { return !menu->actionGeometry(chosen).isEmpty(); })) << Stack();
        ASSERT_TRUE(ClickAt(menu->mapToGlobal(menu->actionGeometry(chosen).center()))) << "no click (xdotool)";
        ASSERT_TRUE(WaitUntil([&] { return !menu->isVisible(); })) << "the menu stays open: " << Stack();
    }
};

}  // namespace

// Project-Items and Colors opened in front of the list, which stays on top;
// the list minimised and restored three times in a row, by the window
// manager, by Window > Positions and by Edit > Positions: each time the form
// comes back on top in front of the list. Chosen with the mouse, the menus'
// entries make the main window active first: the window manager then gives
// the keys to the main window, not to the form, as the list is minimised.
TEST_F(RestoredAgain, AWindowInFrontOfTheListStaysInFrontEachTimeTheListIsRestored) {
    const struct {
        const char* what;
        const char* menu;
        std::function<QWidget*()> form;
    } forms[] = {
        {"Project-Items", "ProjectItems1", [] { return static_cast<QWidget*>(F_ProjItems); }},
        {"Colors", "Colors1", [] { return static_cast<QWidget*>(F_Culori); }},
    };
    const struct {
        const char* what;
        std::function<void(RestoredAgain&)> restore;
    } ways[] = {
        {"by the window manager", [](RestoredAgain& t) { ActivateXWindow(Id(t.list)); }},
        {"by Window > Positions",
         [](RestoredAgain& t) {
             QAction* positions = nullptr;
             for (QAction* a : t.main->Window1->actions())
                 if (a->text() == t.list->windowTitle()) positions = a;
             ASSERT_TRUE(positions) << "Window lists no Positions";
             positions->trigger();
         }},
        {"by Edit > Positions", [](RestoredAgain& t) { t.Menu("Positions1"); }},
        {"by Window > Positions, clicked",
         [](RestoredAgain& t) { t.ClickMenu(t.main->Window1, t.list->windowTitle()); }},
        {"by Edit > Positions, clicked",
         [](RestoredAgain& t) {
             auto* positions = t.main->findChild<QAction*>(QStringLiteral("Positions1"));
             ASSERT_TRUE(positions);
             // As with a project opened from the main window.
             t.main->SetCommandEnabled(QStringLiteral("Edit1"), true);
             t.ClickMenu(t.main->Edit1, positions->text().remove(QLatin1Char('&')));
         }},
    };
    for (const auto& f : forms)
        for (const auto& way : ways) {
            SCOPED_TRACE(f.what);
            SCOPED_TRACE(way.what);
            ASSERT_NO_FATAL_FAILURE(ShowList());
            Menu(f.menu);
            QWidget* form = f.form();
            ASSERT_TRUE(form);
            ASSERT_TRUE(WaitUntil([&] { return Mapped(form) && InFront(form) && KeptAbove(Id(form)); }))
                << Stack();
            for (int time = 0; time < 3; ++time) {
                SCOPED_TRACE(time);
                // Not before the window manager has done with what was just
                // shown or restored: on a busy machine an activation still
                // under way would restore the list again.
                ASSERT_TRUE(CaughtUp()) << Stack();
                MinimiseXWindow(Id(list));
                ASSERT_TRUE(WaitUntil([&] { return list->isMinimized() && MinimisedX(Id(list)); })) << Stack();
                ASSERT_NO_FATAL_FAILURE(way.restore(*this));
                ASSERT_TRUE(WaitUntil([&] { return !list->isMinimized() && !MinimisedX(Id(list)) && Mapped(list); }))
                    << "the list is not restored: " << Stack();
                EXPECT_TRUE(WaitUntilUnlessSettled([&] {
                    return ActiveXWindow() == Id(list) && KeptAbove(Id(form)) &&
                           StackIndex(Id(form)) > StackIndex(Id(list));
                })) << "the form lies behind the list: "
                    << Stack();
                // And stays so.
                Settle(500);
                EXPECT_GT(StackIndex(Id(form)), StackIndex(Id(list))) << "the form fell behind the list: " << Stack();
                // Once wrong, the next times would only say it again.
                if (HasNonfatalFailure()) break;
            }
            form->hide();
            list->hide();
            Settle();
        }
}

// Colors in front of the list, the list restored (active, Colors still in
// front of it); the window manager's window menu opened on the list by
// Alt+Space and closed by Escape gives the list the keys back without
// bringing it to the front: minimised and restored again, the list leaves
// Colors in front of it.
TEST_F(RestoredAgain, TheWindowMenuOnTheListLeavesTheFormInFrontOfItWhenTheListIsRestored) {
    ASSERT_NO_FATAL_FAILURE(ShowList());
    Menu("Colors1");
    QWidget* form = F_Culori;
    ASSERT_TRUE(form);
    ASSERT_TRUE(WaitUntil([&] { return Mapped(form) && InFront(form) && KeptAbove(Id(form)); })) << Stack();
    const auto restoreList = [&] {
        MinimiseXWindow(Id(list));
        ASSERT_TRUE(WaitUntil([&] { return list->isMinimized() && MinimisedX(Id(list)); })) << Stack();
        ActivateXWindow(Id(list));
        ASSERT_TRUE(WaitUntil([&] { return !list->isMinimized() && !MinimisedX(Id(list)) && Mapped(list); }))
            << "the list is not restored: " << Stack();
    };
    const auto formInFront = [&] {
        return ActiveXWindow() == Id(list) && QApplication::activeWindow() == list && KeptAbove(Id(form)) &&
               StackIndex(Id(form)) > StackIndex(Id(list));
    };
    ASSERT_NO_FATAL_FAILURE(restoreList());
    ASSERT_TRUE(WaitUntilUnlessSettled(formInFront)) << "the form lies behind the list: " << Stack();
    ASSERT_TRUE(CaughtUp()) << Stack();
    // The window menu holds the keyboard while it is open: the program's
    // windows have lost the keys meanwhile.
    ASSERT_TRUE(PressKeys(QStringLiteral("alt+space"))) << "no keys (xdotool)";
    ASSERT_TRUE(WaitUntil([] { return !QApplication::activeWindow(); })) << "no window menu opened: " << Stack();
    ASSERT_TRUE(PressKeys(QStringLiteral("Escape"))) << "no keys (xdotool)";
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == list; })) << "the list lost the keys: " << Stack();
    EXPECT_TRUE(WaitUntilUnlessSettled(formInFront)) << "the form lies behind the list: " << Stack();
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_NO_FATAL_FAILURE(restoreList());
        EXPECT_TRUE(WaitUntilUnlessSettled(formInFront)) << "the form lies behind the list: " << Stack();
        EXPECT_TRUE(HoldsFor([&] { return StackIndex(Id(form)) > StackIndex(Id(list)); }, 500))
            << "the form fell behind the list: " << Stack();
    }
    form->hide();
    list->hide();
}

// Options open, the main window minimised and restored by the window manager
// (which hides the dialog with it and shows it again): the dialog comes back
// as it was, no new opening, and Cancel gives back the settings it opened
// with.
TEST_F(RestoredAgain, OptionsBroughtBackWithTheMainWindowCancelGivesBackWhatItOpenedWith) {
    state.DetailedPrice = false;
    state.SimpleMode = false;
    Menu("Options1");
    TF_Options* options = F_Options;
    ASSERT_TRUE(options);
    ASSERT_TRUE(WaitUntilSteady([&] { return Mapped(options) && Placed(options); })) << Stack();
    options->CheckBox1->click();
    options->CheckBox4->click();
    ASSERT_TRUE(state.DetailedPrice && state.SimpleMode);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(CaughtUp()) << Stack();
        MinimiseXWindow(Id(main.get()));
        ASSERT_TRUE(WaitUntil([&] { return main->isMinimized() && MinimisedX(Id(main.get())); })) << Stack();
        ASSERT_TRUE(WaitUntil([&] { return !options->isVisible() || options->isMinimized(); }))
            << "the dialog is not hidden with the main window: " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        ActivateXWindow(Id(main.get()));
        ASSERT_TRUE(WaitUntil([&] {
            return !main->isMinimized() && !MinimisedX(Id(main.get())) && !MinimisedX(Id(options)) &&
                   options->isVisible();
        })) << "not restored: " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        EXPECT_TRUE(options->CheckBox1->isChecked()) << "it shows what was changed";
        EXPECT_TRUE(options->CheckBox4->isChecked());
    }
    options->MyButton2->click();
    EXPECT_FALSE(options->isVisible());
    EXPECT_FALSE(state.DetailedPrice) << "Cancel gives back what the dialog opened with";
    EXPECT_FALSE(state.SimpleMode);
}

// Sets, Items and Stocks, each opened before Options, which opens in front of
// it; the main window minimised by the window manager (which hides Options
// with it) and brought back by an activation request, as a task bar does:
// Options comes back in front of the form, twice in a row; the form clicked
// then comes in front of it, and Options clicked comes in front again.
TEST_F(RestoredAgain, OptionsComesBackInFrontOfAFormOpenedBeforeIt) {
    const struct {
        const char* what;
        const char* menu;
        std::function<QWidget*()> form;
    } forms[] = {
        {"Sets", "Sets1", [] { return static_cast<QWidget*>(F_DataSets); }},
        {"Items", "Items1", [] { return static_cast<QWidget*>(F_DataItems); }},
        {"Stocks", "Stocks1", [] { return static_cast<QWidget*>(F_Stocks); }},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.what);
        Menu(f.menu);
        QWidget* form = f.form();
        ASSERT_TRUE(form);
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(form) && InFront(form) && KeptAbove(Id(form)); }))
            << Stack();
        Menu("Options1");
        TF_Options* options = F_Options;
        ASSERT_TRUE(options);
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(options) && InFront(options); }))
            << "Options does not open in front: " << Stack();
        for (int time = 0; time < 2; ++time) {
            SCOPED_TRACE(time);
            ASSERT_TRUE(CaughtUp()) << Stack();
            MinimiseXWindow(Id(main.get()));
            ASSERT_TRUE(WaitUntil([&] { return main->isMinimized() && MinimisedX(Id(main.get())); })) << Stack();
            ASSERT_TRUE(CaughtUp()) << Stack();
            ActivateXWindow(Id(main.get()));
            ASSERT_TRUE(WaitUntil([&] {
                return !main->isMinimized() && !MinimisedX(Id(main.get())) && !MinimisedX(Id(options)) &&
                       Mapped(options) && Mapped(form);
            })) << "not restored: "
                << Stack();
            EXPECT_TRUE(WaitUntilUnlessSettled([&] { return StackIndex(Id(options)) > StackIndex(Id(form)); }))
                << "Options lies behind " << f.what << ": " << Stack();
            // And stays so.
            ASSERT_TRUE(CaughtUp()) << Stack();
            EXPECT_GT(StackIndex(Id(options)), StackIndex(Id(form)))
                << "Options fell behind " << f.what << ": " << Stack();
            if (HasNonfatalFailure()) break;
        }
        // The form clicked comes in front of Options, and Options clicked
        // where it shows comes in front again.
        ASSERT_TRUE(CaughtUp()) << Stack();
        const QPoint formTitle = TitleBarPointShown(Id(form));
        ASSERT_FALSE(formTitle.isNull()) << "the title bar of " << f.what << " is covered: " << Stack();
        ASSERT_TRUE(ClickAt(formTitle)) << "no click (xdotool)";
        ASSERT_TRUE(WaitUntil([&] { return InFront(form) && ActiveXWindow() == Id(form); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        const QPoint optionsShown = PointShown(Id(options));
        ASSERT_FALSE(optionsShown.isNull()) << "Options is wholly covered: " << Stack();
        ASSERT_TRUE(ClickAt(optionsShown)) << "no click (xdotool)";
        EXPECT_TRUE(WaitUntilUnlessSettled([&] { return InFront(options) && ActiveXWindow() == Id(options); }))
            << "Options clicked stays behind " << f.what << ": " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        EXPECT_TRUE(InFront(options)) << "Options fell behind " << f.what << ": " << Stack();
        options->MyButton2->click();
        form->hide();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(options) && !Mapped(form); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
    }
}

// Forms opened one after another, each in front of the one before; one
// window minimised and restored by an activation request, as a task bar does
// (the main window brings back its dialogs with it; a window left shown may
// be given the keys meanwhile), then another: each time every window comes
// back to its own place in the order, whatever was restored before it. The
// form in front of the one restored last stays in front of it, and a window
// never minimised stays where it was.
TEST_F(RestoredAgain, ARestoredWindowGoesBackToItsOwnPlaceWhateverWasRestoredBeforeIt) {
    using Pick = std::function<QWidget*(RestoredAgain&)>;
    const Pick mainWindow = [](RestoredAgain& t) { return static_cast<QWidget*>(t.main.get()); };
    const Pick positions = [](RestoredAgain& t) { return static_cast<QWidget*>(t.list); };
    const Pick sets = [](RestoredAgain&) { return static_cast<QWidget*>(F_DataSets); };
    const Pick options = [](RestoredAgain&) { return static_cast<QWidget*>(F_Options); };
    const Pick items = [](RestoredAgain&) { return static_cast<QWidget*>(F_ProjItems); };
    const struct {
        const char* what;
        bool withList;                  // the positions list shown first
        std::vector<const char*> opened;  // then these, in this order
        Pick first;                     // restored first (null: none)
        Pick next;                      // restored next
        Pick inFront;                   // expected in front of it
    } cases[] = {
        {"the main window, then Sets", false, {"Sets1", "Options1"}, mainWindow, sets, options},
        {"the main window, then Sets, with the list", true, {"Sets1", "Options1"}, mainWindow, sets, options},
        {"the main window, then the list", true, {"ProjectItems1"}, mainWindow, positions, items},
        {"Options, then Sets", false, {"Sets1", "Options1"}, options, sets, options},
        {"Project-Items, then the list", true, {"ProjectItems1"}, items, positions, items},
        {"Sets alone", false, {"Sets1", "Options1"}, nullptr, sets, options},
        {"the list alone", true, {"ProjectItems1"}, nullptr, positions, items},
    };
    // The program's shown windows as the window manager stacks them, bottom
    // to top.
    const auto order = [this] {
        QList<QPair<int, QString>> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                if (const int at = StackIndex(Id(w)); at >= 0) shown.append({at, w->windowTitle()});
        std::sort(shown.begin(), shown.end());
        QStringList titles;
        for (const auto& s : shown) titles << s.second;
        return titles.join(QStringLiteral(" < ")).toStdString();
    };
    // Minimised and restored by an activation request, as a task bar does.
    const auto minimiseAndRestore = [&](QWidget* w) {
        ASSERT_TRUE(CaughtUp()) << Stack();
        MinimiseXWindow(Id(w));
        ASSERT_TRUE(WaitUntil([&] { return w->isMinimized() && MinimisedX(Id(w)); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        ActivateXWindow(Id(w));
        ASSERT_TRUE(WaitUntil([&] { return !w->isMinimized() && !MinimisedX(Id(w)) && Mapped(w); }))
            << "not restored: " << Stack();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withList) ASSERT_NO_FATAL_FAILURE(ShowList());
        std::vector<QWidget*> forms;
        for (const char* menu : c.opened) {
            ASSERT_NO_FATAL_FAILURE(Menu(menu));
            QWidget* form = nullptr;
            ASSERT_TRUE(WaitUntilSteady([&] {
                form = QApplication::activeWindow();
                return form && form != main.get() && form != list && Placed(form) && InFront(form);
            })) << menu << " does not open in front: " << Stack();
            forms.push_back(form);
        }
        QWidget* next = c.next(*this);
        QWidget* front = c.inFront(*this);
        ASSERT_TRUE(next && front);
        ASSERT_TRUE(CaughtUp()) << Stack();
        const std::string before = order();
        for (int time = 0; time < 2 && c.first; ++time) {
            SCOPED_TRACE(time);
            QWidget* first = c.first(*this);
            ASSERT_NO_FATAL_FAILURE(minimiseAndRestore(first));
            ASSERT_TRUE(WaitUntil([&] {
                for (QWidget* f : forms)
                    if (f->isMinimized() || MinimisedX(Id(f)) || !Mapped(f)) return false;
                return !list->isVisible() || (!list->isMinimized() && Mapped(list));
            })) << "not brought back: " << Stack();
            EXPECT_TRUE(WaitUntilUnlessSettled([&] { return order() == before; }))
                << "was " << before << ", now " << Stack();
        }
        for (int time = 0; time < 2; ++time) {
            SCOPED_TRACE(time);
            ASSERT_NO_FATAL_FAILURE(minimiseAndRestore(next));
            EXPECT_TRUE(WaitUntilUnlessSettled([&] {
                return ActiveXWindow() == Id(next) && StackIndex(Id(front)) > StackIndex(Id(next)) && order() == before;
            })) << front->windowTitle().toStdString() << " is not in front of "
                << next->windowTitle().toStdString() << " as before (" << before << "): " << Stack();
            // And stays so.
            ASSERT_TRUE(CaughtUp()) << Stack();
            EXPECT_EQ(order(), before) << Stack();
            if (HasNonfatalFailure()) break;
        }
        for (QWidget* f : forms) f->hide();
        list->hide();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(list) && std::none_of(forms.begin(), forms.end(), Mapped); }))
            << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
    }
}
