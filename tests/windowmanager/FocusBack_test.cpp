// A window of the program closed while the user works in it leaves the window
// it was opened from active, also after the user went to another program's
// window and came back; closed while another program is active, it leaves
// the focus there, a modal window as any other.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

#include "app/Login.h"
#include "dialogs/Calculstatic.h"
#include "projects/Editheader.h"
#include "reports/output/Antet.h"
#include "stock/Input_mat.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

struct FocusBack : WithRealDialogs {
    // Makes `w` the active window, as a click on it does.
    void Activate(QWidget* w) {
        ActivateXWindow(Id(w));
        // The program too knows it (the window manager tells it after).
        ASSERT_TRUE(WaitUntil([&] { return Active(w) && (w == main.get() || QApplication::activeWindow() == w); }))
            << "not activated: " << Stack();
    }

    // Whether the window manager made `w` the active window.
    static bool Active(QWidget* w) { return ActiveXWindow() == Id(w); }

    struct Form {
        const char* what;
        std::function<void(FocusBack&)> open;
        std::function<QWidget*()> form;
    };
    std::vector<Form> Forms() {
        return {
            {"Administrator Login", [](FocusBack& t) { t.Menu("AdministratorLogin1"); },
             [] { return static_cast<QWidget*>(F_Login); }},
            {"Letterhead", [](FocusBack& t) { t.Menu("Antet1"); }, [] { return static_cast<QWidget*>(F_Antet); }},
            {"Header Defaults", [](FocusBack& t) { t.Menu("EditProjectheader1"); },
             [] { return static_cast<QWidget*>(F_EditHeader); }},
            {"Static Calculation", [](FocusBack&) { F_WD->Button3Click(); },
             [] { return static_cast<QWidget*>(calcstatic); }},
            {"Input materials", [](FocusBack& t) { t.Menu("Inputmaterials1"); },
             [] { return static_cast<QWidget*>(F_Input_mat); }},
        };
    }

    // Opens the form, active in front.
    QWidget* Open(const Form& f) {
        f.open(*this);
        QWidget* w = f.form();
        EXPECT_TRUE(w) << "no form";
        if (!w) return nullptr;
        EXPECT_TRUE(WaitUntil([&] { return Mapped(w) && Active(w); })) << "not the active window: " << Stack();
        return w;
    }
};

}  // namespace

// Each form opened from the designer (docked in the main window), another
// program's window clicked, the form clicked again and closed: the designer is
// the active window, not the other program's (twice each).
TEST_F(FocusBack, ClosingAFormAfterAnotherProgramActivatesTheWindowItWasOpenedFrom) {
    // Administrator Login asks, on the demo (no administrator password yet),
    // whether to set one: answered No, which leaves the login open.
    Poller answer([&] {
        if (auto* d = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); d && d->isVisible()) d->reject();
        return false;
    });
    for (const Form& f : Forms())
        for (int time = 0; time < 2; ++time) {
            SCOPED_TRACE(f.what);
            SCOPED_TRACE(time);
            ASSERT_NO_FATAL_FAILURE(Activate(main.get()));
            QWidget* form = Open(f);
            ASSERT_TRUE(form);
            OtherProgramWindow other(QStringLiteral("Another program"));
            ASSERT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) >= 0; })) << Stack();
            other.Activate();
            ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == other.Id() && !QApplication::activeWindow(); }))
                << "not activated: " << Stack();
            ASSERT_NO_FATAL_FAILURE(Activate(form));
            form->close();
            ASSERT_TRUE(WaitUntil([&] { return !Mapped(form); })) << "not closed: " << Stack();
            EXPECT_TRUE(WaitUntilUnlessSettled([&] { return Active(main.get()); }))
                << "the designer is not the active window: " << Stack() << " active " << ActiveXWindow()
                << " other " << other.Id();
        }
}

// Letterhead closed by the program while the user works in another program:
// the other program keeps the focus.
TEST_F(FocusBack, AFormClosedWhileAnotherProgramIsActiveLeavesItTheFocus) {
    Menu("Antet1");
    ASSERT_TRUE(WaitUntil([] { return F_Antet && Mapped(F_Antet) && Active(F_Antet); })) << Stack();
    OtherProgramWindow other(QStringLiteral("Another program"));
    ASSERT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) >= 0; })) << Stack();
    other.Activate();
    // The program too knows it has lost the focus.
    ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == other.Id() && !QApplication::activeWindow(); }))
        << Stack();
    F_Antet->close();
    ASSERT_TRUE(WaitUntil([] { return !Mapped(F_Antet); })) << Stack();
    Settle(1000);
    EXPECT_EQ(ActiveXWindow(), other.Id()) << "the focus was taken: " << Stack();
}

// A modal window (the program's own form, a question, a file dialog) that the
// program closes while the user works in another program: the other program
// keeps the keys.
TEST_F(FocusBack, AModalWindowClosedWhileAnotherProgramIsActiveLeavesItTheFocus) {
    for (const ModalDialog& d : ModalDialogs()) {
        SCOPED_TRACE(d.what);
        ASSERT_NO_FATAL_FAILURE(Activate(main.get()));
        OtherProgramWindow other(QStringLiteral("Another program"));
        ASSERT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) >= 0; })) << Stack();
        bool closed = false;
        bool otherActive = false;
        Poller poll([&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !Mapped(modal) || !Active(modal)) return false;
            // Not before the window manager and the program have done with
            // the window just shown (which would take the keys back).
            if (!CaughtUp()) return false;
            other.Activate();
            // The program too knows it has lost the focus.
            otherActive =
                WaitUntil([&] { return ActiveXWindow() == other.Id() && !QApplication::activeWindow(); });
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            else modal->close();
            closed = true;
            return true;
        });
        d.open();
        ASSERT_TRUE(closed) << "no modal window opened: " << Stack();
        ASSERT_TRUE(otherActive) << "the other program was not activated: " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        EXPECT_TRUE(HoldsFor([&] { return ActiveXWindow() == other.Id(); }, 1000))
            << "the focus was taken: " << Stack();
    }
}
