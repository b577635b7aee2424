// A window restored from minimised, again and again, leaves the windows that
// were in front of it in front.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Options.h"
#include "catalog/Culori.h"
#include "catalog/DataItems.h"
#include "catalog/DataSets.h"
#include "exchange/ProjItems.h"
#include "platform/widgets/Placement.h"
#include "reports/output/Antet.h"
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
    // windows have lost the keys meanwhile. Pressed as a user does: once the
    // list has the keyboard, and again if no menu came once the window
    // manager has done with the keys.
    bool menuShown = false;
    for (int time = 0; time < 3 && !menuShown; ++time) {
        ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(list) && QApplication::activeWindow() == list; }))
            << "the list does not have the keys: " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        ASSERT_TRUE(PressKeys(QStringLiteral("alt+space"))) << "no keys (xdotool)";
        ASSERT_TRUE(CaughtUp()) << Stack();
        menuShown = WindowManagersMenuShown();
    }
    ASSERT_TRUE(menuShown) << "no window menu opened: " << Stack();
    ASSERT_TRUE(WaitUntil([] { return !QApplication::activeWindow(); })) << "the list keeps the keys: " << Stack();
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

// Forms opened one after another, each in front of the one before (a form
// clicked to the front, or shown while another program has the keys and so
// never activated), another program's window maybe clicked in between, then
// windows minimised and restored by an activation request, as a task bar
// does: one at a time, each twice or more (the main window brings back its
// dialogs with it; a window left shown may be given the keys meanwhile), or
// several minimised and restored in turn, also while a modal file dialog is
// open. Each time every shown window comes back to its own place in the
// order, whatever was restored before it; a window in front of another stays
// in front of it, a window never minimised stays where it was, another
// program's window stays where it lay among the program's windows (a window
// that lay behind it is not raised over it), and the file dialog stays in
// front of the form it belongs to.
TEST_F(RestoredAgain, ARestoredWindowGoesBackToItsOwnPlaceWhateverWasRestoredBeforeIt) {
    using Pick = std::function<QWidget*(RestoredAgain&)>;
    const Pick mainWindow = [](RestoredAgain& t) { return static_cast<QWidget*>(t.main.get()); };
    const Pick positions = [](RestoredAgain& t) { return static_cast<QWidget*>(t.list); };
    const Pick sets = [](RestoredAgain&) { return static_cast<QWidget*>(F_DataSets); };
    const Pick options = [](RestoredAgain&) { return static_cast<QWidget*>(F_Options); };
    const Pick items = [](RestoredAgain&) { return static_cast<QWidget*>(F_ProjItems); };
    const Pick letterhead = [](RestoredAgain&) { return static_cast<QWidget*>(F_Antet); };
    // A form of the program that does not stay on top, as Letterhead does
    // not (nearly every other form stays on top of its own).
    std::unique_ptr<QWidget> ordinaryForm;
    const Pick ordinary = [&ordinaryForm](RestoredAgain&) { return ordinaryForm.get(); };
    const Pick colors = [](RestoredAgain&) { return static_cast<QWidget*>(F_Culori); };
    // What is done before the windows are minimised.
    struct Step {
        enum { Open, Click, ShowWhileAnotherProgramIsActive, ClickAnotherProgram, ShowOrdinaryForm } kind;
        const char* menu;  // what is opened (its menu entry)
        Pick window;       // what is clicked, or shown while another program is active
    };
    const auto open = [](const char* menu) { return Step{Step::Open, menu, nullptr}; };
    const auto click = [](Pick window) { return Step{Step::Click, nullptr, std::move(window)}; };
    // Another program's window shown over the lower part of the main window
    // and activated: it is in front (but for the windows that stay on top)
    // and has the keys.
    const Step anotherProgram{Step::ClickAnotherProgram, nullptr, nullptr};
    const Step showOrdinaryForm{Step::ShowOrdinaryForm, nullptr, nullptr};
    const Step colorsWhileAnotherProgramIsActive{Step::ShowWhileAnotherProgramIsActive, "Colors",
                                                 [](RestoredAgain&) {
                                                     // Made anew: Qt shows a window without
                                                     // giving it the keys only as it makes it.
                                                     delete F_Culori;
                                                     return static_cast<QWidget*>(EnsureForm(F_Culori));
                                                 }};
    // Windows minimised in this order, then restored in this order, twice.
    struct Turn {
        std::vector<Pick> minimised;
        std::vector<Pick> restored;
        Pick keysTo = nullptr;  // the window the window manager hands the keys to meanwhile
    };
    const auto alone = [](Pick w) { return Turn{{w}, {w}}; };
    const struct {
        const char* what;
        bool withList;            // the positions list shown first
        std::vector<Step> steps;  // then these, in this order
        std::vector<Turn> turns;
        std::vector<std::pair<Pick, Pick>> inFront;  // each first in front of its second
        bool whileAFileDialogIsOpen = false;         // Options' Browse open meanwhile
        int times = 2;                               // each turn so many times
        // No window stays on top: the windows are ordinary ones.
        bool noneOnTop = false;
        // Checked once the window manager and the program have done with the
        // restore, without waiting first for the order to come.
        bool onceCaughtUp = false;
    } cases[] = {
        {"the main window, then Sets", false, {open("Sets1"), open("Options1")},
         {alone(mainWindow), alone(sets)}, {{options, sets}}},
        {"the main window, then Sets, with the list", true, {open("Sets1"), open("Options1")},
         {alone(mainWindow), alone(sets)}, {{options, sets}}},
        {"the main window, then the list", true, {open("ProjectItems1")}, {alone(mainWindow), alone(positions)},
         {{items, positions}}},
        {"Options, then Sets", false, {open("Sets1"), open("Options1")}, {alone(options), alone(sets)},
         {{options, sets}}},
        {"Project-Items, then the list", true, {open("ProjectItems1")}, {alone(items), alone(positions)},
         {{items, positions}}},
        {"Sets alone", false, {open("Sets1"), open("Options1")}, {alone(sets)}, {{options, sets}}},
        {"the list alone", true, {open("ProjectItems1")}, {alone(positions)}, {{items, positions}}},
        {"Sets and the main window minimised, Sets restored first", false, {open("Sets1"), open("Options1")},
         {{{sets, mainWindow}, {sets, mainWindow}}}, {{options, sets}}},
        {"the main window and Sets minimised, Sets restored first", false, {open("Sets1"), open("Options1")},
         {{{mainWindow, sets}, {sets, mainWindow}}}, {{options, sets}}},
        {"Sets and Options minimised, Sets restored first", false, {open("Sets1"), open("Options1")},
         {{{sets, options}, {sets, options}}}, {{options, sets}}},
        {"the list and the main window minimised, the list restored first", true,
         {open("ProjectItems1"), open("Options1")}, {{{positions, mainWindow}, {positions, mainWindow}}},
         {{options, positions}, {items, positions}}},
        {"Sets restored while Options' file dialog is open", false, {open("Sets1"), open("Options1")},
         {alone(sets)}, {{options, sets}}, true},
        {"the list, Colors and Project-Items in front of it", true, {open("Colors1"), open("ProjectItems1")},
         {alone(positions)}, {{items, colors}, {colors, positions}}},
        {"the list, Colors clicked in front of Project-Items", true,
         {open("Colors1"), open("ProjectItems1"), click(colors)}, {alone(positions)},
         {{colors, items}, {items, positions}}},
        {"Colors opened from the list, the keys handed to the list", true, {click(positions), open("Colors1")},
         {Turn{{colors}, {colors}, positions}}, {{colors, positions}}},
        {"Colors shown while another program is active, never activated", true,
         {colorsWhileAnotherProgramIsActive}, {alone(positions)}, {{colors, positions}}},
        // A window the window manager stacks behind the restored one by its
        // own rules, or that lies in front of it already, is not raised.
        {"another program between the main window and Sets, Sets restored", false,
         {open("Sets1"), anotherProgram, click(sets)}, {alone(sets)}, {{sets, mainWindow}}},
        {"another program over the main window, the list restored", true,
         {click(mainWindow), anotherProgram}, {alone(positions)}, {}},
        {"two ordinary forms, the one behind restored", false, {showOrdinaryForm, open("Antet1")},
         {alone(ordinary)}, {{letterhead, ordinary}}, false, 2, true},
        {"Sets restored while Options' file dialog is open, checked once caught up", false,
         {open("Sets1"), open("Options1")}, {alone(sets)}, {{options, sets}}, true, 6, false, true},
        {"Colors restored under Options' file dialog, Project-Items and Options in front of it", true,
         {open("Colors1"), open("ProjectItems1"), open("Options1")}, {alone(colors)},
         {{items, colors}, {options, items}}, true, 12, false, true},
    };
    // Another program's window, where a case shows one.
    std::unique_ptr<OtherProgramWindow> other;
    // The program's shown windows, and the other program's window, as the
    // window manager stacks them, bottom to top.
    const auto order = [this, &other] {
        QList<QPair<int, QString>> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                if (const int at = StackIndex(Id(w)); at >= 0) shown.append({at, w->windowTitle()});
        if (other)
            if (const int at = StackIndex(other->Id()); at >= 0) shown.append({at, QStringLiteral("Another program")});
        std::sort(shown.begin(), shown.end());
        QStringList titles;
        for (const auto& s : shown) titles << s.second;
        return titles.join(QStringLiteral(" < ")).toStdString();
    };
    const auto minimise = [&](QWidget* w) {
        ASSERT_TRUE(CaughtUp()) << Stack();
        MinimiseXWindow(Id(w));
        ASSERT_TRUE(WaitUntil([&] { return w->isMinimized() && MinimisedX(Id(w)); })) << Stack();
    };
    // Restored by an activation request, as a task bar does.
    const auto restore = [&](QWidget* w) {
        ASSERT_TRUE(CaughtUp()) << Stack();
        ActivateXWindow(Id(w));
        ASSERT_TRUE(WaitUntil([&] { return !w->isMinimized() && !MinimisedX(Id(w)) && Mapped(w); }))
            << "not restored: " << Stack();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        other.reset();
        if (c.withList) ASSERT_NO_FATAL_FAILURE(ShowList());
        std::vector<QWidget*> forms;
        for (const Step& step : c.steps) {
            if (step.kind == Step::Click) {
                QWidget* w = step.window(*this);
                ASSERT_TRUE(CaughtUp()) << Stack();
                const QPoint at = TitleBarPointShown(Id(w));
                ASSERT_FALSE(at.isNull()) << "the title bar is covered: " << Stack();
                ASSERT_TRUE(ClickAt(at)) << "no click (xdotool)";
                // In front of every window of its layer (the main window
                // stays behind a window that stays on top).
                ASSERT_TRUE(WaitUntilSteady([&] {
                    if (ActiveXWindow() != Id(w) || QApplication::activeWindow() != w) return false;
                    const QList<WId> stacking = StackingOrder();
                    for (qsizetype i = stacking.indexOf(Id(w)) + 1; i < stacking.size(); ++i)
                        if (KeptAbove(stacking[i]) == KeptAbove(Id(w))) return false;
                    return true;
                })) << Stack();
                continue;
            }
            if (step.kind == Step::ShowOrdinaryForm) {
                ordinaryForm = std::make_unique<QWidget>(nullptr, Qt::Window);
                QWidget* form = ordinaryForm.get();
                form->setWindowTitle(QStringLiteral("An ordinary form"));
                form->resize(420, 300);
                MarkAsForm(form);
                form->show();
                ASSERT_TRUE(WaitUntilSteady([&] {
                    return Placed(form) && InFront(form) && ActiveXWindow() == Id(form);
                })) << "the form does not open in front: " << Stack();
                forms.push_back(form);
                continue;
            }
            if (step.kind == Step::ClickAnotherProgram) {
                ASSERT_TRUE(CaughtUp()) << Stack();
                other = std::make_unique<OtherProgramWindow>(QStringLiteral("Another program"));
                ASSERT_TRUE(WaitUntil([&] { return StackIndex(other->Id()) >= 0 && Framed(other->Id()); }))
                    << Stack();
                const QPoint to = FrameOnScreen(Id(main.get())).center() + QPoint(-150, 100);
                MoveXWindow(other->Id(), to);
                ASSERT_TRUE(WaitUntil([&] { return (InsideOnScreen(other->Id()).topLeft() - to).manhattanLength() < 60; }))
                    << "the window manager did not move it: " << Stack();
                // Activated as a click on it does (a window of the program
                // may cover where it would be clicked).
                ASSERT_TRUE(CaughtUp()) << Stack();
                other->Activate();
                ASSERT_TRUE(WaitUntilSteady([&] {
                    const QList<WId> stacking = StackingOrder();
                    for (qsizetype i = stacking.indexOf(other->Id()) + 1; i < stacking.size(); ++i)
                        if (!KeptAbove(stacking[i])) return false;
                    return ActiveXWindow() == other->Id() && !QApplication::activeWindow();
                })) << Stack();
                continue;
            }
            if (step.kind == Step::ShowWhileAnotherProgramIsActive) {
                ASSERT_TRUE(CaughtUp()) << Stack();
                other = std::make_unique<OtherProgramWindow>(QStringLiteral("Another program"));
                ASSERT_TRUE(WaitUntil([&] { return StackIndex(other->Id()) >= 0; })) << Stack();
                // Clicked: the window manager then gives no window shown
                // after it the keys.
                ASSERT_TRUE(CaughtUp()) << Stack();
                ASSERT_TRUE(ClickAt(InsideOnScreen(other->Id()).center())) << "no click (xdotool)";
                ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == other->Id() && !QApplication::activeWindow(); }))
                    << Stack();
                // Shown by the program, neither brought to the front nor
                // given the keys.
                QWidget* form = step.window(*this);
                ASSERT_TRUE(form);
                form->setAttribute(Qt::WA_ShowWithoutActivating);
                form->show();
                form->setAttribute(Qt::WA_ShowWithoutActivating, false);
                ASSERT_TRUE(WaitUntilSteady([&] { return Placed(form); })) << step.menu << " does not open: " << Stack();
                ASSERT_EQ(ActiveXWindow(), other->Id()) << "the form took the keys: " << Stack();
                ASSERT_NE(QApplication::activeWindow(), form);
                forms.push_back(form);
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(Menu(step.menu));
            QWidget* form = nullptr;
            ASSERT_TRUE(WaitUntilSteady([&] {
                form = QApplication::activeWindow();
                return form && form != main.get() && form != list && Placed(form) && InFront(form);
            })) << step.menu << " does not open in front: " << Stack();
            forms.push_back(form);
        }
        ASSERT_TRUE(CaughtUp()) << Stack();
        if (c.noneOnTop)
            for (QWidget* w : QApplication::topLevelWidgets())
                ASSERT_FALSE(w->isVisible() && KeptAbove(Id(w))) << w->windowTitle().toStdString() << " stays on top";
        QWidget* modal = nullptr;
        const auto turns = [&] {
            const std::string before = order();
            for (std::size_t turn = 0; turn < c.turns.size(); ++turn) {
                const Turn& t = c.turns[turn];
                for (int time = 0; time < c.times; ++time) {
                    SCOPED_TRACE(::testing::Message() << "turn " << turn << ", time " << time);
                    for (const Pick& w : t.minimised) ASSERT_NO_FATAL_FAILURE(minimise(w(*this)));
                    if (t.keysTo) {
                        QWidget* to = t.keysTo(*this);
                        ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(to) && QApplication::activeWindow() == to; }))
                            << "the keys are not handed to " << to->windowTitle().toStdString() << ": " << Stack();
                    }
                    for (const Pick& w : t.restored) ASSERT_NO_FATAL_FAILURE(restore(w(*this)));
                    ASSERT_TRUE(WaitUntil([&] {
                        for (QWidget* f : forms)
                            if (f->isMinimized() || MinimisedX(Id(f)) || !Mapped(f)) return false;
                        return !list->isVisible() || (!list->isMinimized() && Mapped(list));
                    })) << "not brought back: " << Stack();
                    // The last window restored has the keys; a modal window
                    // open keeps them.
                    QWidget* active = modal ? modal : t.restored.back()(*this);
                    const bool last = turn + 1 == c.turns.size();
                    const auto inOrder = [&] {
                        for (const auto& [front, behind] : c.inFront)
                            if (StackIndex(Id(front(*this))) < StackIndex(Id(behind(*this)))) return false;
                        if (modal && StackIndex(Id(modal)) < StackIndex(Id(F_Options))) return false;
                        return order() == before && (!last || ActiveXWindow() == Id(active));
                    };
                    if (c.onceCaughtUp) {
                        ASSERT_TRUE(CaughtUp()) << Stack();
                        EXPECT_TRUE(inOrder()) << "once the window manager has done with the restore: was "
                                               << before << ", now " << Stack();
                    } else {
                        EXPECT_TRUE(WaitUntilUnlessSettled(inOrder))
                            << "not in the order as before (" << before << "): " << Stack();
                    }
                    // And stays so.
                    ASSERT_TRUE(CaughtUp()) << Stack();
                    EXPECT_TRUE(inOrder()) << "was " << before << ", now " << Stack();
                    if (HasNonfatalFailure()) return;
                }
            }
        };
        if (c.whileAFileDialogIsOpen) {
            TF_Options* o = F_Options;
            ASSERT_TRUE(o);
            bool ran = false;
            Poller poll([&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m || !Mapped(m) || ActiveXWindow() != Id(m)) return false;
                if (!CaughtUp()) return false;
                modal = m;
                turns();
                ran = true;
                qobject_cast<QDialog*>(m)->reject();
                return true;
            });
            o->Button1Click();
            ASSERT_TRUE(ran) << "no file dialog opened: " << Stack();
        } else {
            turns();
        }
        for (QWidget* f : forms) f->hide();
        list->hide();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(list) && std::none_of(forms.begin(), forms.end(), Mapped); }))
            << Stack();
        ordinaryForm.reset();
        ASSERT_TRUE(CaughtUp()) << Stack();
    }
}


// Forms A and B (and a third) side by side, A in front of B; A minimised,
// the window manager handing the keys to B, or the main window having them;
// A restored by an activation request, as a task bar does, and B chosen at
// once (right after the request, once the window manager has shown A again,
// or once the program learnt of the restore), by an activation request or
// by a click on its title bar: B, the user's last choice, ends in front of its layer with the keys, at once and
// once the window manager and the program have done, in each of several
// rounds. The window manager raising A again later (a request of the test's
// own connection, after the program restacked) is put right; one that keeps
// raising A is not fought with for ever. Another program's window activated
// at once after the restore stays in front of every window of the program.
TEST_F(RestoredAgain, AWindowChosenAtOnceAfterARestoreEndsInFrontWithTheKeys) {
    using Pick = std::function<QWidget*()>;
    const Pick sets = [] { return static_cast<QWidget*>(F_DataSets); };
    const Pick items = [] { return static_cast<QWidget*>(F_DataItems); };
    const Pick options = [] { return static_cast<QWidget*>(F_Options); };
    enum class Keys { ToB, ToTheMainWindow };
    enum class Choice { Request, Click, AnotherProgram };
    // When B is chosen: right after A's restore was asked for, once the
    // window manager shows A again (the program has learnt of nothing yet),
    // or once the program learnt of the restore.
    // Or both by another process (xdotool, as a task bar and a click do)
    // while the program runs.
    enum class When { WhileTheProgramRuns, AtOnce, OnceShown, OnceActive, OnceKnown };
    const struct {
        const char* what;
        When when;
    } whens[] = {{"while the program runs", When::WhileTheProgramRuns},
                 {"at once", When::AtOnce},
                 {"once shown", When::OnceShown},
                 {"once active", When::OnceActive},
                 {"once known", When::OnceKnown}};
    const struct {
        const char* what;
        std::vector<const char*> menus;  // the forms opened, in this order
        Pick a, b;                       // A restored, B chosen (none: another program)
        Keys keys;
        Choice choice;
        bool lateRaises = false;  // the window manager raises A again, and keeps doing so
        bool whereOpened = false;  // the forms left where they opened (A over B), A activated by a request
    } cases[] = {
        {"Items restored over Sets, Sets requested", {"Sets1", "Items1"}, items, sets, Keys::ToB, Choice::Request,
         false, true},
        {"Items restored over Sets, Sets requested, the keys with the main window", {"Sets1", "Items1"}, items, sets,
         Keys::ToTheMainWindow, Choice::Request, false, true},
        {"Items restored, Sets requested", {"Sets1", "Items1"}, items, sets, Keys::ToB, Choice::Request, true},
        {"Items restored, Sets clicked", {"Sets1", "Items1"}, items, sets, Keys::ToB, Choice::Click},
        {"Items restored, Sets requested, the keys with the main window", {"Sets1", "Items1"}, items, sets,
         Keys::ToTheMainWindow, Choice::Request},
        {"Items restored, Sets clicked, the keys with the main window", {"Sets1", "Items1"}, items, sets,
         Keys::ToTheMainWindow, Choice::Click},
        {"three forms, Items restored, Options requested", {"Sets1", "Items1", "Options1"}, items, options, Keys::ToB,
         Choice::Request},
        {"three forms, Sets restored, Items clicked", {"Sets1", "Items1", "Options1"}, sets, items, Keys::ToB,
         Choice::Click, true},
        {"Items restored, another program activated", {"Sets1", "Items1"}, items, sets, Keys::ToB,
         Choice::AnotherProgram},
    };
    // In front of every window of its layer, with the keys.
    const auto inFrontWithTheKeys = [](QWidget* w) {
        if (ActiveXWindow() != Id(w) || QApplication::activeWindow() != w) return false;
        const QList<WId> stacking = StackingOrder();
        const qsizetype at = stacking.indexOf(Id(w));
        if (at < 0) return false;
        for (qsizetype i = at + 1; i < stacking.size(); ++i)
            if (KeptAbove(stacking[i]) == KeptAbove(Id(w))) return false;
        return true;
    };
    const auto click = [&](QWidget* w) {
        ASSERT_TRUE(CaughtUp()) << Stack();
        const QPoint at = w == main.get() ? PointShown(Id(w)) : TitleBarPointShown(Id(w));
        ASSERT_FALSE(at.isNull()) << w->windowTitle().toStdString() << " is covered: " << Stack();
        ASSERT_TRUE(ClickAt(at)) << "no click (xdotool)";
        ASSERT_TRUE(WaitUntilSteady([&] {
            return w == main.get() ? ActiveXWindow() == Id(w) && QApplication::activeWindow() == w
                                   : inFrontWithTheKeys(w);
        })) << w->windowTitle().toStdString() << " clicked: "
            << Stack();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QWidget*> forms;
        for (std::size_t i = 0; i < c.menus.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(Menu(c.menus[i]));
            QWidget* form = nullptr;
            ASSERT_TRUE(WaitUntilSteady([&] {
                form = QApplication::activeWindow();
                return form && form != main.get() && Placed(form) && InFront(form);
            })) << c.menus[i] << " does not open in front: " << Stack();
            forms.push_back(form);
            if (c.whereOpened) continue;
            // B's title bar above A, in sight; a third one lower still.
            const QPoint offset = form == c.b() ? QPoint(40, 100) : form == c.a() ? QPoint(220, 260) : QPoint(480, 420);
            const QPoint to = FrameOnScreen(Id(main.get())).topLeft() + offset;
            MoveXWindow(Id(form), to);
            ASSERT_TRUE(WaitUntil([&] { return (InsideOnScreen(Id(form)).topLeft() - to).manhattanLength() < 60; }))
                << "the window manager did not move it: " << Stack();
        }
        QWidget* a = c.a();
        QWidget* b = c.b();
        ASSERT_TRUE(a && b);
        std::unique_ptr<OtherProgramWindow> other;
        if (c.choice == Choice::AnotherProgram) {
            other = std::make_unique<OtherProgramWindow>(QStringLiteral("Another program"));
            ASSERT_TRUE(WaitUntil([&] { return StackIndex(other->Id()) >= 0 && Framed(other->Id()); })) << Stack();
            const QPoint to = FrameOnScreen(Id(main.get())).topLeft() + QPoint(120, 180);
            MoveXWindow(other->Id(), to);
            ASSERT_TRUE(WaitUntil([&] { return (InsideOnScreen(other->Id()).topLeft() - to).manhattanLength() < 60; }))
                << "the window manager did not move it: " << Stack();
        }
        for (int round = 0; round < 3 * int(std::size(whens)); ++round) {
            SCOPED_TRACE(round);
            const When when = whens[round % std::size(whens)].when;
            SCOPED_TRACE(whens[round % std::size(whens)].what);
            // B, then A in front of it; the keys to the main window last.
            if (c.whereOpened) {
                for (QWidget* w : {b, a}) {
                    ASSERT_TRUE(CaughtUp()) << Stack();
                    ActivateXWindow(Id(w));
                    ASSERT_TRUE(WaitUntilSteady([&] { return inFrontWithTheKeys(w); })) << Stack();
                }
            } else {
                ASSERT_NO_FATAL_FAILURE(click(b));
                ASSERT_NO_FATAL_FAILURE(click(a));
            }
            const QPoint bTitle = TitleBarPointShown(Id(b));
            ASSERT_TRUE(c.choice != Choice::Click || !bTitle.isNull()) << "B's title bar is covered: " << Stack();
            if (c.keys == Keys::ToTheMainWindow) ASSERT_NO_FATAL_FAILURE(click(main.get()));
            ASSERT_TRUE(CaughtUp()) << Stack();
            MinimiseXWindow(Id(a));
            ASSERT_TRUE(WaitUntil([&] { return a->isMinimized() && MinimisedX(Id(a)); })) << Stack();
            QWidget* keys = c.keys == Keys::ToB ? b : static_cast<QWidget*>(main.get());
            ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(keys) && QApplication::activeWindow() == keys; }))
                << "the keys are not with " << keys->windowTitle().toStdString() << ": " << Stack();
            ASSERT_TRUE(CaughtUp()) << Stack();
            // Restored, and B (or another program) chosen at once.
            if (when == When::WhileTheProgramRuns) {
                const QString choice = c.choice == Choice::Click
                                           ? QStringLiteral("mousemove %1 %2 click 1").arg(bTitle.x()).arg(bTitle.y())
                                           : QStringLiteral("windowactivate %1")
                                                 .arg(c.choice == Choice::Request ? Id(b) : other->Id());
                QProcess xdotool;
                xdotool.start(QStringLiteral("sh"),
                              {QStringLiteral("-c"),
                               QStringLiteral("xdotool windowactivate %1 && xdotool %2").arg(Id(a)).arg(choice)});
                ASSERT_TRUE(WaitUntil([&] { return xdotool.state() == QProcess::NotRunning; })) << Stack();
                ASSERT_EQ(xdotool.exitCode(), 0) << "no xdotool";
            } else {
                ActivateXWindow(Id(a));
            }
            if (when == When::WhileTheProgramRuns) {
            } else if (when == When::OnceShown) {
                // Read from the X server alone: the program's events wait.
                QElapsedTimer waited;
                waited.start();
                while (MinimisedX(Id(a)) && waited.elapsed() < kGenerousWait) {
                }
            } else if (when == When::OnceActive) {
                QElapsedTimer waited;
                waited.start();
                while (ActiveXWindow() != Id(a) && waited.elapsed() < kGenerousWait) {
                }
            } else if (when == When::OnceKnown) {
                ASSERT_TRUE(WaitUntil([&] { return !a->isMinimized(); })) << "not restored: " << Stack();
            }
            if (when == When::WhileTheProgramRuns) {
            } else if (c.choice == Choice::Request) ActivateXWindow(Id(b));
            else if (c.choice == Choice::Click) ASSERT_TRUE(ClickAt(bTitle)) << "no click (xdotool)";
            else other->Activate();
            ASSERT_TRUE(WaitUntil([&] { return !a->isMinimized() && !MinimisedX(Id(a)) && Mapped(a); }))
                << "not restored: " << Stack();
            if (other) {
                // The keys with the other program: the window manager may
                // leave windows of the program over it, but the program
                // brings none of the others over it.
                ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == other->Id() && !QApplication::activeWindow(); }))
                    << "the other program does not have the keys: " << Stack();
                const auto over = [&] {
                    QStringList titles;
                    const QList<WId> stacking = StackingOrder();
                    for (qsizetype i = stacking.indexOf(other->Id()) + 1; i < stacking.size(); ++i)
                        if (QWidget* w = QWidget::find(stacking[i])) titles << w->windowTitle();
                    titles.sort();
                    return titles.join(QStringLiteral(", ")).toStdString();
                };
                const std::string before = over();
                ASSERT_TRUE(CaughtUp()) << Stack();
                EXPECT_EQ(over(), before) << "a window of the program came over it: " << Stack();
                EXPECT_EQ(ActiveXWindow(), other->Id()) << "the program took the keys back: " << Stack();
                if (HasNonfatalFailure()) break;
                // B raised by the window manager, then A again: the program,
                // without the keys, raises nothing back.
                RaiseXWindow(Id(b));
                ASSERT_TRUE(WaitUntil([&] { return StackIndex(Id(b)) > StackIndex(Id(a)); })) << Stack();
                RaiseXWindow(Id(a));
                ASSERT_TRUE(WaitUntil([&] { return StackIndex(Id(a)) > StackIndex(Id(b)); })) << Stack();
                ASSERT_TRUE(CaughtUp()) << Stack();
                EXPECT_GT(StackIndex(Id(a)), StackIndex(Id(b))) << "raised back without the keys: " << Stack();
                EXPECT_EQ(ActiveXWindow(), other->Id()) << "the program took the keys back: " << Stack();
                if (HasNonfatalFailure()) break;
                continue;
            }
            EXPECT_TRUE(WaitUntilUnlessSettled([&] { return inFrontWithTheKeys(b); }))
                << "the window chosen is not in front with the keys: " << Stack();
            ASSERT_TRUE(CaughtUp()) << Stack();
            EXPECT_TRUE(inFrontWithTheKeys(b)) << "once settled: " << Stack();
            if (HasNonfatalFailure()) break;
            if (!c.lateRaises) continue;
            // The window manager raises A again, later.
            RaiseXWindow(Id(a));
            EXPECT_TRUE(WaitUntilUnlessSettled([&] { return inFrontWithTheKeys(b); }))
                << "A raised again stays over the window chosen: " << Stack();
            ASSERT_TRUE(CaughtUp()) << Stack();
            EXPECT_TRUE(inFrontWithTheKeys(b)) << "once settled after A raised again: " << Stack();
            // And keeps raising it: the program gives in after a few restacks.
            bool gaveIn = false;
            for (int time = 0; time < 40 && !gaveIn; ++time) {
                RaiseXWindow(Id(a));
                ASSERT_TRUE(CaughtUp()) << Stack();
                gaveIn = StackIndex(Id(a)) > StackIndex(Id(b));
            }
            EXPECT_TRUE(gaveIn) << "the program fights the window manager for ever: " << Stack();
            if (HasNonfatalFailure()) break;
        }
        other.reset();
        for (QWidget* f : forms) f->hide();
        ASSERT_TRUE(WaitUntil([&] { return std::none_of(forms.begin(), forms.end(), Mapped); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
    }
}
