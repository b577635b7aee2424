// A modal dialog stays in front by the window manager's own rules: while it is
// open nothing on the screen is restacked, moved or activated; another
// program's window keeps the focus the user gave it; a window on top only for
// a minimised list is ordinary; a file dialog opens clear of the main window's
// menus; the login asked for from behind the positions list is the window the
// user types into.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/Login.h"
#include "app/engine/Password.h"
#include "catalog/DataItems.h"
#include "catalog/DataSets.h"
#include "catalog/ExpImp.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/WidgetDialogs.h"
#include "projects/Projectheader.h"
#include "reports/output/Antet.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// Opens a dialog by `open` (which waits until it is closed); once the window
// manager is done with showing it (framed where the program put it, the
// active front window, the window manager and the program caught up), for
// two seconds nothing on the screen may be restacked, moved or activated; the
// same once it is closed and the window active before is active again.
void ExpectQuiet(const std::function<void()>& open) {
    StackingWatch watch;
    const WId before = ActiveXWindow();
    bool closed = false;
    QString whileOpen;
    Poller poll([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return false;
        const bool shown = WaitUntilSteady([&] {
            return Placed(modal) && InFront(modal) && ActiveXWindow() == Id(modal) &&
                   QApplication::activeWindow() == modal;
        });
        if (!shown) {
            whileOpen = QStringLiteral("it never became the active front window: ") + StackText();
        } else if (!CaughtUp()) {
            whileOpen = QStringLiteral("the windows never stopped changing: ") + StackText();
        } else {
            watch.Reset();
            HoldsFor([&] { return watch.Changes().isEmpty(); }, 2000);
            whileOpen = watch.Changes();
        }
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
        closed = true;
        return true;
    });
    open();
    ASSERT_TRUE(closed) << "no dialog opened";
    EXPECT_EQ(whileOpen.toStdString(), "") << "while it was open";
    ASSERT_TRUE(WaitUntil([&] { return !QApplication::activeModalWidget() && ActiveXWindow() == before; }))
        << "the window active before is not active again: " << Stack();
    ASSERT_TRUE(CaughtUp()) << "the windows never stopped changing after it closed: " << Stack();
    watch.Reset();
    HoldsFor([&] { return watch.Changes().isEmpty(); }, 2000);
    EXPECT_EQ(watch.Changes().toStdString(), "") << "after it closed";
}

}  // namespace

// About, a question and a file dialog, each over Items and Sets and over the
// positions list with Items: the window manager keeps them in front, nothing
// restacks the windows while they are open or after.
TEST_F(WithRealDialogs, NothingIsRestackedWhileADialogIsOpenOverWindowsOnTop) {
    const auto dialogs = ModalDialogs();
    const struct {
        const char* what;
        std::function<void()> show;
    } behind[] = {
        {"over Items and Sets", [&] { Menu("Items1"); Menu("Sets1"); }},
        {"over the positions list with Items", [&] { ShowList(); Menu("Items1"); }},
    };
    for (const auto& b : behind) {
        SCOPED_TRACE(b.what);
        b.show();
        ASSERT_TRUE(WaitUntilSteady([&] {
            QWidget* active = QApplication::activeWindow();
            return F_DataItems && Placed(F_DataItems) && active && ActiveXWindow() == Id(active);
        })) << Stack();
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.what);
            ExpectQuiet(d.open);
        }
        for (QWidget* w : {static_cast<QWidget*>(F_DataItems), static_cast<QWidget*>(F_DataSets),
                           static_cast<QWidget*>(list)})
            if (w) w->hide();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(F_DataItems) && !Mapped(F_DataSets) && !Mapped(list); }))
            << Stack();
    }
}

// Another program's window, activated and dragged across the main window
// while General is open, keeps the focus and stays above the program's
// windows (but those that stay on top, as General does).
TEST_F(WithRealDialogs, AnotherProgramsWindowKeepsTheFocusWhileGeneralIsOpen) {
    WhileModal([] { F_WD->Button9Click(); }, [&](QWidget* general) {
        ASSERT_TRUE(WaitUntil([&] { return Mapped(general) && ActiveXWindow() == Id(general); })) << Stack();
        OtherProgramWindow other(QStringLiteral("Another program"));
        ASSERT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) >= 0; }));
        other.Activate();
        ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == other.Id(); })) << "not activated: " << Stack();
        const QRect across = FrameOnScreen(Id(main.get()));
        for (int step = 0; step <= 4; ++step) {
            const QPoint to = across.topLeft() + QPoint(step * across.width() / 6, across.height() / 3);
            MoveXWindow(other.Id(), to);
            // Each step once the window manager has carried it out.
            ASSERT_TRUE(WaitUntil([&] { return (InsideOnScreen(other.Id()).topLeft() - to).manhattanLength() < 60; }))
                << "the window manager did not move it";
        }
        EXPECT_TRUE(CaughtUp()) << "the windows never stopped changing: " << Stack();
        EXPECT_TRUE(HoldsFor([&] { return ActiveXWindow() == other.Id(); }, 1000))
            << "the focus was taken: " << Stack();
        // Above every window of the program that does not stay on top.
        const QList<WId> order = StackingOrder();
        ASSERT_TRUE(order.contains(Id(main.get())));
        for (WId w : order)
            if (w != other.Id() && !KeptAbove(w))
                EXPECT_GT(order.indexOf(other.Id()), order.indexOf(w)) << "below the program's windows: " << Stack();
    });
}

// Letterhead opened while the list is shown stays on top with it; once the
// list is minimised it is an ordinary window, which another program's window
// covers when the user clicks that.
TEST_F(WithRealDialogs, AWindowOnTopOnlyForTheListIsOrdinaryOnceTheListIsMinimised) {
    ASSERT_NO_FATAL_FAILURE(ShowList());
    TF_Antet* letterhead = ShowForm(F_Antet);
    ASSERT_TRUE(WaitUntil([&] { return Mapped(letterhead) && KeptAbove(Id(letterhead)); }))
        << "not on top with the list: " << Stack();
    MinimiseXWindow(Id(list));
    ASSERT_TRUE(WaitUntil([&] { return list->isMinimized(); })) << "the list is not minimised";
    EXPECT_TRUE(WaitUntil([&] { return !KeptAbove(Id(letterhead)); })) << "the window manager keeps it above";
    OtherProgramWindow other(QStringLiteral("Another program"));
    ASSERT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) >= 0; }));
    other.Activate();
    EXPECT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) > StackIndex(Id(letterhead)); }))
        << "Letterhead stays over another program's window: " << Stack();
    letterhead->hide();
    list->showNormal();
    list->hide();
}

// The import's file dialog (Program data > Export-Import > Import), asked for
// from the small Export-Import window near the main window's menus, opens
// wholly on the screen, clear of the main window's title bar and menus,
// centred on the main window.
TEST_F(WithRealDialogs, TheImportsFileDialogOpensClearOfTheMenus) {
    Menu("ExportImport1");
    ASSERT_TRUE(WaitUntilSteady([] { return F_ExpImp && Placed(F_ExpImp) && ActiveXWindow() == Id(F_ExpImp); }))
        << Stack();
    QRect frame;
    WhileModal([] { F_ExpImp->BitBtn1Click(); }, [&](QWidget* dialog) {
        EXPECT_TRUE(qobject_cast<QFileDialog*>(dialog));
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(dialog) && InFront(dialog); })) << Stack();
        frame = FrameOnScreen(Id(dialog));
    });
    ASSERT_FALSE(frame.isEmpty());
    const QRect screen = main->screen()->geometry();
    const QRect menus = TitleAndMenus();
    auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    EXPECT_TRUE(screen.contains(frame)) << "off the screen: " << text(frame);
    EXPECT_FALSE(frame.intersects(menus)) << text(frame) << " over the menus " << text(menus);
    const QPoint off = frame.center() - FrameOnScreen(Id(main.get())).center();
    EXPECT_LE(off.manhattanLength(), 4) << "not centred on the main window: " << text(frame);
    F_ExpImp->hide();
}

// A value asked for over a form (a discount over the project header) opens
// centred on that form, wholly on the screen and clear of the main window's
// title bar and menus.
TEST_F(WithRealDialogs, AnInputBoxOpensCentredOnItsFormClearOfTheMenus) {
    Menu("Header1");
    ASSERT_TRUE(WaitUntilSteady([] {
        return F_ProjectHeader && Placed(F_ProjectHeader) && ActiveXWindow() == Id(F_ProjectHeader);
    })) << Stack();
    QRect frame;
    WhileModal(
        [] { Dialogs().InputText(QString(), QStringLiteral("Insert new discount value : "), QStringLiteral("0")); },
        [&](QWidget* dialog) {
            ASSERT_TRUE(WaitUntilSteady([&] { return Placed(dialog) && InFront(dialog); })) << Stack();
            frame = FrameOnScreen(Id(dialog));
        });
    ASSERT_FALSE(frame.isEmpty());
    auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    EXPECT_TRUE(main->screen()->geometry().contains(frame)) << "off the screen: " << text(frame);
    EXPECT_FALSE(frame.intersects(TitleAndMenus())) << text(frame) << " over the menus";
    const QPoint off = frame.center() - FrameOnScreen(Id(F_ProjectHeader)).center();
    EXPECT_LE(off.manhattanLength(), 4) << "not centred on the header: " << text(frame);
    F_ProjectHeader->hide();
}

// Administrator Login asked for while the positions list is shown, No to
// "No administrator password has been set yet. Set it now?": the question is
// the active window and one click on No answers it; the login is then the
// active window, the password typed lands in its box, and it is listed once.
TEST_F(WithRealDialogs, TheLoginTakesThePasswordAfterNoToTheFirstPasswordQuestion) {
    ASSERT_FALSE(HasAdminPassword());
    ASSERT_NO_FATAL_FAILURE(ShowList());
    ASSERT_NO_FATAL_FAILURE(ClickList());
    const QString listText = list->Edit1->text();
    int clicks = 0;
    bool active = false;
    QElapsedTimer asked;
    Poller poll([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return false;
        if (!asked.isValid()) asked.start();
        active = Mapped(box) && ActiveXWindow() == Id(box);
        // Answered also when it does not become active, so the test ends.
        if (!active && asked.elapsed() < kGenerousWait) return false;
        QAbstractButton* no = box->button(QMessageBox::No);
        if (!no) return false;
        // Clicked where the button is on the screen once the box is there.
        if (!WaitUntilSteady([&] { return Placed(box) && no->isVisible(); })) return false;
        ++clicks;
        EXPECT_TRUE(ClickAt(no->mapToGlobal(no->rect().center()))) << "no click (xdotool)";
        return true;
    });
    Menu("AdministratorLogin1");
    ASSERT_TRUE(WaitUntil([&] { return clicks == 1 && !QApplication::activeModalWidget(); }, 3 * kGenerousWait))
        << "the question was not answered by one click on No: " << Stack();
    EXPECT_TRUE(active) << "the question is not the active window: " << Stack();
    ASSERT_TRUE(F_Login && F_Login->isVisible());
    EXPECT_TRUE(WaitUntil([] { return ActiveXWindow() == Id(F_Login) && F_Login->Edit2->hasFocus(); }))
        << "the login is not the active window with the focus in its box: " << Stack();
    ASSERT_TRUE(TypeText(QStringLiteral("abc")));
    EXPECT_TRUE(WaitUntil([] { return F_Login->Edit2->text() == QStringLiteral("abc"); }))
        << "the password typed is not in the login's box";
    EXPECT_EQ(list->Edit1->text(), listText) << "the password was typed into the list";
    EXPECT_EQ(StackText().count(QStringLiteral("Administrator Login")), 1) << Stack();
    F_Login->reject();
    list->hide();
}

// A question box (and any message box: the program's own, Qt's own) offers
// neither minimise nor maximise: its window asks the window manager for
// neither, and it is of a fixed size, so the window manager has nothing to
// maximise. Minimised all the same by the window manager (its title bar's
// button, or its window menu's), it comes straight back in front with the
// keys, twice in a row.
TEST_F(WithRealDialogs, AQuestionBoxIsNeitherMinimisedNorMaximised) {
    const struct {
        const char* what;
        std::function<void()> ask;
    } boxes[] = {
        {"a question", [] { Dialogs().AskYesNo(QStringLiteral("Delete record?"), QStringLiteral("Colors"), MsgIcon::Question); }},
        {"a question with Cancel",
         [] { Dialogs().AskYesNoCancel(QStringLiteral("Save the changes?"), QStringLiteral("Colors"), MsgIcon::Question); }},
        {"a choice",
         [] {
             Dialogs().AskChoice(QStringLiteral("Which one?"), QStringLiteral("Colors"),
                                 {QStringLiteral("One"), QStringLiteral("Two")}, MsgIcon::Question);
         }},
        {"a message", [] { Dialogs().Message(QStringLiteral("Saved."), QStringLiteral("Colors"), MsgIcon::Information); }},
        {"Qt's own question",
         [this] { QMessageBox::question(main.get(), QStringLiteral("Colors"), QStringLiteral("Delete record?")); }},
    };
    // Whether the box was minimised at all.
    struct Minimised : QObject {
        bool seen = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::WindowStateChange && static_cast<QWidget*>(o)->isMinimized()) seen = true;
            return false;
        }
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        WhileModal(b.ask, [&](QWidget* box) {
            ASSERT_TRUE(WaitUntilSteady([&] { return Placed(box) && ActiveXWindow() == Id(box); })) << Stack();
            const QStringList actions = AllowedActions(Id(box));
            ASSERT_FALSE(actions.isEmpty()) << "the window manager tells no actions";
            EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE_HORZ")) || actions.contains(QStringLiteral("MAXIMIZE_VERT")))
                << actions.join(QLatin1Char(' ')).toStdString();
            EXPECT_FALSE(actions.contains(QStringLiteral("RESIZE"))) << actions.join(QLatin1Char(' ')).toStdString();
            const quint32 asked = AskedFunctions(Id(box));
            EXPECT_FALSE(asked & (1 | 8 | 16)) << "it asks for a minimise or maximise button: " << asked;
            for (int time = 0; time < 2; ++time) {
                SCOPED_TRACE(time);
                Minimised watch;
                box->installEventFilter(&watch);
                ASSERT_TRUE(CaughtUp()) << Stack();
                MinimiseXWindow(Id(box));
                EXPECT_TRUE(WaitUntil([&] { return watch.seen; })) << "the window manager did not minimise it";
                EXPECT_TRUE(WaitUntilUnlessSettled([&] {
                    return !box->isMinimized() && !MinimisedX(Id(box)) && Mapped(box) && InFront(box) &&
                           ActiveXWindow() == Id(box) && QApplication::activeWindow() == box;
                })) << "the question stays out of sight: "
                    << Stack();
                box->removeEventFilter(&watch);
                if (HasNonfatalFailure()) return;
            }
        });
    }
}
