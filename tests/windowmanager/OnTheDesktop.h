#pragma once
// The demo project's W2 in the designer, docked in the main window, on the
// tests' own desktop (Xvfb and openbox), and what the tests under a window
// manager read of the program's windows.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/WidgetDialogs.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "designer/Windowdoor2.h"
#include "dialogs/pickers/Selectprofile.h"
#include "projects/Editpositions.h"
#include "support/DesignerOnDemo.h"
#include "support/Poller.h"
#include "support/WindowManager.h"

namespace kesto::test {

inline WId Id(QWidget* w) { return w->windowHandle() ? w->windowHandle()->winId() : w->winId(); }

inline bool InFront(QWidget* w) {
    const QList<WId> order = StackingOrder();
    return !order.isEmpty() && order.last() == Id(w);
}

// A point of the title bar of `w` that no window above it covers (null when
// there is none).
inline QPoint TitleBarPointShown(WId w) {
    const QList<WId> order = StackingOrder();
    const QRect frame = FrameOnScreen(w);
    const int y = (frame.top() + InsideOnScreen(w).top()) / 2;
    for (int x = frame.left() + 30; x < frame.right() - 60; x += 10) {
        bool covered = false;
        for (qsizetype i = order.indexOf(w) + 1; i < order.size() && !covered; ++i)
            covered = FrameOnScreen(order[i]).contains(QPoint(x, y));
        if (!covered) return QPoint(x, y);
    }
    return QPoint();
}

inline bool Mapped(QWidget* w) { return StackIndex(Id(w)) >= 0; }

// Whether `w` is shown, framed and where the program last put it: the X
// server has carried out every move and resize the program asked for.
inline bool Placed(QWidget* w) {
    return Mapped(w) && Framed(Id(w)) && InsideOnScreen(Id(w)) == w->geometry();
}

inline std::string Stack() { return StackText().toStdString(); }

// Runs `open`, which shows a modal window and waits for it; runs `look` on
// the modal window once it is shown, then closes it.
inline void WhileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& look) {
    bool looked = false;
    Poller poll([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;
        looked = true;
        look(modal);
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
        return true;
    });
    open();
    EXPECT_TRUE(looked) << "no modal window opened";
}

// The demo project's W2 in the designer, docked in the main window.
struct OnTheDesktop : DesignerOnDemo {
    std::unique_ptr<TF_Main> main;
    std::unique_ptr<ScopedMainServices> services;
    TF_EditPositions* list = nullptr;

    void SetUp() override {
        DesignerOnDemo::SetUp();
        if (HasFatalFailure()) return;
        main = std::make_unique<TF_Main>(state);
        F_Main = main.get();
        services = std::make_unique<ScopedMainServices>(main.get());
        F_SelectProfile = new TF_SelectProfile();
        main->setGeometry(60, 60, 900, 700);
        main->show();
        ASSERT_TRUE(WaitUntil([&] { return Mapped(main.get()) && ActiveXWindow() == Id(main.get()); }))
            << "the main window is not shown: " << Stack();
        list = ShowForm(F_EditPositions);
        list->RadioButton1->setChecked(true);
        list->Edit1->setText("W2");
        list->Button7Click();
        ASSERT_TRUE(F_WD->isVisible());
        ASSERT_TRUE(WaitUntilSteady([&] { return !Mapped(list) && Placed(main.get()); }))
            << "the designer is not shown in the main window alone: " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
    }

    void TearDown() override {
        if (F_WD) F_WD->hide();
        F_Main = nullptr;
        delete F_SelectProfile;
        F_SelectProfile = nullptr;
        // A form may have become a window of another one (a dialog opened
        // over it), which deletes it with itself.
        QList<QPointer<QWidget>> forms;
        for (QWidget* w : RegisteredForms()) forms.append(w);
        for (const QPointer<QWidget>& w : forms)
            if (w && w != F_WD && w != main.get()) delete w.data();
        services.reset();
        main.reset();
        DesignerOnDemo::TearDown();
    }

    // The designer's "Positions": the list shown over it.
    void ShowList() {
        F_WD->Button2Click();
        ASSERT_TRUE(WaitUntil([&] { return Mapped(list); })) << Stack();
        ASSERT_TRUE(list->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // A click on the list's title bar: the window manager raises it and
    // makes it active.
    void ClickList() {
        // Not before the window manager has done with the windows just shown:
        // one activated after the click would come in front of the list.
        ASSERT_TRUE(CaughtUp()) << Stack();
        const QPoint at = TitleBarPointShown(Id(list));
        ASSERT_FALSE(at.isNull()) << "the list's title bar is covered: " << Stack();
        ASSERT_TRUE(ClickAt(at)) << "no click (xdotool)";
        ASSERT_TRUE(WaitUntil([&] { return InFront(list) && ActiveXWindow() == Id(list); })) << Stack();
    }
};

// The desktop with the program's own message boxes and file dialogs.
struct WithRealDialogs : OnTheDesktop {
    WidgetDialogs real;
    std::unique_ptr<ScopedDialogs> use;

    void SetUp() override {
        OnTheDesktop::SetUp();
        use = std::make_unique<ScopedDialogs>(real);
    }
    void TearDown() override {
        use.reset();
        OnTheDesktop::TearDown();
    }

    // One dialog of each kind the program opens modally: its own form
    // (About), a question and a file dialog.
    struct ModalDialog {
        const char* what;
        std::function<void()> open;
    };
    std::vector<ModalDialog> ModalDialogs() {
        return {
            {"About", [this] { main->About1Click(); }},
            {"a question",
             [] { Dialogs().AskYesNo(QStringLiteral("Go on?"), QStringLiteral("Question"), MsgIcon::Question); }},
            {"a file dialog",
             [] { Dialogs().ChooseOpenFile(QStringLiteral("Open"), QStringLiteral("Kesto projects (*.kpr)|*.kpr")); }},
        };
    }

    // A command of the main window's menus, as the user chooses it.
    void Menu(const char* name) {
        auto* action = main->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(action) << name;
        action->trigger();
    }

    // The main window's title bar and menus on the screen.
    QRect TitleAndMenus() {
        const QRect frame = FrameOnScreen(Id(main.get()));
        const QWidget* bar = main->menuBar();
        return QRect(frame.topLeft(), QPoint(frame.right(), bar->mapToGlobal(QPoint(0, bar->height() - 1)).y()));
    }
};

}  // namespace kesto::test
