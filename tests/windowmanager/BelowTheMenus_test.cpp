// A form opened again after the main window was moved or made smaller opens
// clear of the main window's menus, in the work area below them, when where
// it was last would cover them; the designer's Positions and Close show the
// positions list also when it was minimised meanwhile.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "catalog/Companies.h"
#include "catalog/Culori.h"
#include "catalog/DataItems.h"
#include "catalog/OpCosts.h"
#include "app/widgets/Translate.h"
#include <QToolButton>
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

struct BelowTheMenus : OnTheDesktop {
    // A command of the main window's menus, as the user chooses it.
    void Menu(const char* name) {
        auto* action = main->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(action) << name;
        action->trigger();
    }
    // The main window's menu bar on the screen.
    QRect MenuBar() {
        const QWidget* bar = main->menuBar();
        return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    }
};

}  // namespace

// Each form opened with the main window maximised, closed; the main window
// made smaller and moved to the right and down; the form opened again: it
// leaves the menus free, its frame in the main window's work area below them.
TEST_F(BelowTheMenus, AFormOpenedAgainAfterTheMainWindowMovedLeavesTheMenusFree) {
    const struct {
        const char* what;
        const char* menu;
        std::function<QWidget*()> form;
    } forms[] = {
        {"Colors", "Colors1", [] { return static_cast<QWidget*>(F_Culori); }},
        {"Items", "Items1", [] { return static_cast<QWidget*>(F_DataItems); }},
        {"Companies", "Clientsandsuppliers1", [] { return static_cast<QWidget*>(F_Companies); }},
        {"Operations Costs", "OperationsCosts1", [] { return static_cast<QWidget*>(F_OpCosts); }},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.what);
        main->showMaximized();
        ASSERT_TRUE(WaitUntilSteady([&] { return main->isMaximized() && Placed(main.get()); })) << Stack();
        Menu(f.menu);
        QWidget* form = f.form();
        ASSERT_TRUE(form);
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(form); })) << Stack();
        form->close();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(form); })) << Stack();
        main->showNormal();
        ASSERT_TRUE(WaitUntilSteady([&] { return !main->isMaximized() && Placed(main.get()); })) << Stack();
        MoveXWindow(Id(main.get()), QPoint(310, 150));
        ASSERT_TRUE(WaitUntilSteady([&] {
            const QRect frame = FrameOnScreen(Id(main.get()));
            return std::abs(frame.left() - 310) <= 10 && std::abs(frame.top() - 150) <= 30 && Placed(main.get());
        })) << "the main window is not moved: "
            << testing::PrintToString(FrameOnScreen(Id(main.get())));
        Menu(f.menu);
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(form); })) << Stack();
        const QRect frame = FrameOnScreen(Id(form));
        EXPECT_FALSE(frame.intersects(MenuBar()))
            << "over the menus: the form at " << testing::PrintToString(frame) << ", the menus at "
            << testing::PrintToString(MenuBar());
        EXPECT_GT(frame.top(), MenuBar().bottom()) << testing::PrintToString(frame);
        const QRect work(main->centralWidget()->mapToGlobal(QPoint(0, 0)), main->centralWidget()->size());
        EXPECT_TRUE(work.contains(frame.topLeft()))
            << "not in the work area " << testing::PrintToString(work) << ": " << testing::PrintToString(frame);
        form->close();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(form); })) << Stack();
    }
}

// The positions list minimised over the designer: the designer's Positions
// restores it in front, and so does the designer's Close.
TEST_F(BelowTheMenus, TheDesignersPositionsAndCloseRestoreTheMinimisedList) {
    const struct {
        const char* what;
        std::function<void()> press;
    } ways[] = {
        {"Positions", [] { F_WD->Button2->click(); }},
        {"Positions again", [] { F_WD->Button2->click(); }},
        {"Close", [] { F_WD->Button20->click(); }},
    };
    ASSERT_NO_FATAL_FAILURE(ShowList());
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        ASSERT_TRUE(F_WD->isVisible());
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(list); })) << Stack();
        MinimiseXWindow(Id(list));
        ASSERT_TRUE(WaitUntilSteady([&] { return list->isMinimized() && MinimisedX(Id(list)); })) << Stack();
        way.press();
        EXPECT_TRUE(WaitUntilSteady([&] {
            return !list->isMinimized() && !MinimisedX(Id(list)) && Mapped(list) && InFront(list) &&
                   ActiveXWindow() == Id(list);
        })) << "the list is not shown in front: "
            << Stack();
    }
    EXPECT_FALSE(F_WD->isVisible()) << "the designer is still open";
}

// In either language, with the main window not maximised (restored, and
// made as small as it lets itself be), each button of the designer's
// toolbars (above and below the drawing) shows its whole text, and so does
// each button and label of its left panel, in width and in height.
TEST_F(BelowTheMenus, TheDesignersButtonsShowWholeInANotMaximisedMainWindow) {
    for (const int32_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        TranslateForm(F_WD, lang);
        TranslateForm(main.get(), lang);
        // Not before the window manager has done with the size the new texts
        // asked for: a resize it carries out after the maximising would leave
        // the window neither maximised nor where the program has it.
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(main.get()); })) << Stack();
        main->showMaximized();
        ASSERT_TRUE(WaitUntilSteady([&] { return main->isMaximized() && Placed(main.get()); })) << Stack();
        main->showNormal();
        ASSERT_TRUE(WaitUntilSteady([&] { return !main->isMaximized() && Placed(main.get()); })) << Stack();
        main->resize(1, 1);
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(main.get()); })) << Stack();
        ASSERT_EQ(main->size(), main->minimumSize());
        const struct {
            const char* what;
            QWidget* panel;
        } panels[] = {{"the toolbar", F_WD->Panel3}, {"the bottom bar", F_WD->Panel4}, {"the left panel", F_WD->Panel1}};
        int texts = 0;
        for (const auto& p : panels) {
            SCOPED_TRACE(p.what);
            for (QWidget* w : p.panel->findChildren<QWidget*>()) {
                const auto* button = qobject_cast<QAbstractButton*>(w);
                const auto* label = qobject_cast<QLabel*>(w);
                const QString text = button ? button->text() : label ? label->text() : QString();
                if (!w->isVisible() || text.isEmpty()) continue;
                if (p.panel == F_WD->Panel1) ++texts;
                EXPECT_GE(w->width(), w->sizeHint().width()) << "cut at its end: " << qPrintable(text);
                EXPECT_GE(w->height(), w->sizeHint().height()) << "cut at its top or foot: " << qPrintable(text);
            }
        }
        EXPECT_GE(texts, 5) << "the left panel shows no grid buttons, labels or layers";
    }
    TranslateForm(F_WD, 1);
    TranslateForm(main.get(), 1);
}

// A form the user left with its inside just below the main window's menus but
// its title bar over them opens again clear of them: where it was last counts
// as over the menus by its title bar too.
TEST_F(BelowTheMenus, AFormLeftWithItsTitleBarOverTheMenusOpensAgainBelowThem) {
    Menu("Colors1");
    QWidget* form = F_Culori;
    ASSERT_TRUE(form);
    ASSERT_TRUE(WaitUntilSteady([&] { return Placed(form); })) << Stack();
    const int title = InsideOnScreen(Id(form)).top() - FrameOnScreen(Id(form)).top();
    ASSERT_GT(title, 4) << "no title bar";
    // The inside just below the menus, the title bar's upper half over them.
    const QRect bar = MenuBar();
    const QPoint to(InsideOnScreen(Id(form)).left(), bar.bottom() + 1 + title / 2);
    MoveXWindow(Id(form), to);
    ASSERT_TRUE(WaitUntilSteady([&] { return InsideOnScreen(Id(form)).topLeft() == to && Placed(form); }))
        << "not moved: " << testing::PrintToString(InsideOnScreen(Id(form)));
    ASSERT_GT(InsideOnScreen(Id(form)).top(), bar.bottom()) << "the inside itself is over the menus";
    ASSERT_TRUE(FrameOnScreen(Id(form)).intersects(bar)) << "the title bar is clear of the menus";
    form->close();
    ASSERT_TRUE(WaitUntil([&] { return !Mapped(form); })) << Stack();
    Menu("Colors1");
    ASSERT_TRUE(WaitUntilSteady([&] { return Placed(form); })) << Stack();
    const QRect frame = FrameOnScreen(Id(form));
    EXPECT_GT(frame.top(), MenuBar().bottom())
        << "over the menus: the form at " << testing::PrintToString(frame) << ", the menus at "
        << testing::PrintToString(MenuBar());
    form->close();
    ASSERT_TRUE(WaitUntil([&] { return !Mapped(form); })) << Stack();
}
