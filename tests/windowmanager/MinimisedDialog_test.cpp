// A modal dialog (one the program waits on) minimised by the window manager
// (its title bar's button, its window menu's) comes straight back in front
// with the keys, the main window shown behind it: minimised, it would leave
// the windows it blocks looking active but taking no keys. After the
// dialog's Cancel the program ends on the main window's close box.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// Whether a window was minimised at all.
struct Minimised : QObject {
    bool seen = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange && static_cast<QWidget*>(o)->isMinimized()) seen = true;
        return false;
    }
};

}  // namespace

TEST_F(WithRealDialogs, AModalDialogMinimisedComesStraightBackWithTheMainWindowBehindIt) {
    // Modal dialogs opened from the main window: the program's own form, a file dialog.
    const struct {
        const char* what;
        std::function<void()> open;
    } dialogs[] = {
        {"About", [this] { main->About1Click(); }},
        {"a file dialog",
         [] { Dialogs().ChooseOpenFile(QStringLiteral("Open"), QStringLiteral("Kesto projects (*.kpr)|*.kpr")); }},
    };
    const auto minimiseTwice = [&](QWidget* dialog) {
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(dialog) && ActiveXWindow() == Id(dialog); })) << Stack();
        for (int time = 0; time < 2; ++time) {
            SCOPED_TRACE(time);
            Minimised watch;
            dialog->installEventFilter(&watch);
            ASSERT_TRUE(CaughtUp()) << Stack();
            MinimiseXWindow(Id(dialog));
            EXPECT_TRUE(WaitUntil([&] { return watch.seen; })) << "the window manager did not minimise it";
            EXPECT_TRUE(WaitUntilUnlessSettled([&] {
                return !dialog->isMinimized() && !MinimisedX(Id(dialog)) && Mapped(dialog) && InFront(dialog) &&
                       ActiveXWindow() == Id(dialog) && QApplication::activeWindow() == dialog &&
                       main->isVisible() && !main->isMinimized() && !MinimisedX(Id(main.get())) &&
                       Mapped(main.get());
            })) << "the dialog or the main window stays out of sight: " << Stack() << "; the dialog "
                << (dialog->isMinimized() ? "minimised" : "not minimised") << (MinimisedX(Id(dialog)) ? ", hidden" : "")
                << (InFront(dialog) ? ", in front" : ", not in front")
                << (ActiveXWindow() == Id(dialog) ? ", active" : ", not active") << (main->isMinimized() ? "; the main window minimised" : "");
            dialog->removeEventFilter(&watch);
            if (HasNonfatalFailure()) return;
        }
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        bool looked = false;
        Poller poll([&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return false;
            looked = true;
            minimiseTwice(modal);
            qobject_cast<QDialog*>(modal)->reject();
            return true;
        });
        d.open();
        ASSERT_TRUE(looked) << "no modal window opened";
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(WaitUntilSteady([&] {
            return !QApplication::activeModalWidget() && ActiveXWindow() == Id(main.get()) &&
                   QApplication::activeWindow() == main.get();
        })) << "the main window does not take the keys back: " << Stack();

        // The main window's close box ends the program.
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        QTimer::singleShot(0, main.get(), [this] { CloseXWindow(Id(main.get())); });
        bound.start(kGenerousWait);
        EXPECT_EQ(QApplication::exec(), 0) << "the program does not end on the main window's close box: " << Stack();
        bound.stop();
        EXPECT_FALSE(main->isVisible());
        // Shown again for the next dialog.
        main->show();
        ASSERT_TRUE(WaitUntilSteady([&] { return Mapped(main.get()) && ActiveXWindow() == Id(main.get()); }))
            << Stack();
        if (HasFailure()) return;
    }
}
