// Where the windows the menus and the dialogs open lie: centred on the window
// they belong to, on the main window or on the screen, or (a form that says
// nothing) in the main window's work area below its menus; wholly on the
// screen, never left at its corner.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

#include "app/engine/AppState.h"
#include "app/widgets/SharedPrinter.h"
#include "catalog/Companies.h"
#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/Sets.h"
#include "designer/Grid.h"
#include "dialogs/Addmat.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/Frame.h"
#include "dialogs/General.h"
#include "dialogs/Prinderi.h"
#include "dialogs/Selprofcolor.h"
#include "dialogs/Sgfields.h"
#include "dialogs/engine/AddedMaterials.h"
#include "dialogs/engine/FieldsGrid.h"
#include "projects/Projectheader.h"
#include "stock/Input_mat.h"
#include "stock/Stocks.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

QString Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct WhereDialogsOpen : WithRealDialogs {
    // The program's printer, as it makes it at start.
    QPrinter printer{QPrinter::HighResolution};
    QPrinter* prevPrinter = nullptr;

    void SetUp() override {
        prevPrinter = SetSharedPrinter(&printer);
        WithRealDialogs::SetUp();
    }
    void TearDown() override {
        WithRealDialogs::TearDown();
        SetSharedPrinter(prevPrinter);
    }

    // The windows a window opened in `w`'s place may be centred on: the
    // window it belongs to, the main window, the screen.
    QList<QPoint> Centres(QWidget* w) {
        QList<QPoint> out;
        if (QWidget* p = w->parentWidget(); p && p->window()->isVisible()) out << FrameOnScreen(Id(p->window())).center();
        out << FrameOnScreen(Id(main.get())).center() << main->screen()->availableGeometry().center();
        return out;
    }

    // Empty when `w` lies where a window of the program opens; else where it lies.
    std::string Misplaced(QWidget* w) {
        const QRect frame = FrameOnScreen(Id(w));
        const QRect screen = main->screen()->availableGeometry();
        std::ostringstream why;
        if (!screen.contains(frame)) why << "not wholly on the screen; ";
        bool centred = false;
        for (const QPoint& c : Centres(w)) centred = centred || (frame.center() - c).manhattanLength() <= 4;
        // A form that says nothing opens in the work area, below the menus;
        // one too wide for what is left right of it is moved left just as
        // far as it needs to lie on the screen.
        const QWidget* work = main->centralWidget();
        const QRect workArea(work->mapToGlobal(QPoint(0, 0)), work->size());
        const bool inWorkArea = workArea.contains(frame.topLeft()) ||
                                (frame.right() == screen.right() && frame.left() < workArea.left() &&
                                 frame.top() >= workArea.top() && frame.top() <= workArea.bottom());
        if (!centred && !inWorkArea) why << "neither centred nor in the work area; ";
        if (why.tellp() > 0) why << "at " << Text(frame).toStdString();
        return why.str();
    }

    // Waits until the shown window `w` lies where it should (it may be placed
    // again once it took its size) and says where it lies when it does not.
    void ExpectWellPlaced(QWidget* w, const QString& what) {
        ASSERT_TRUE(WaitUntil([&] { return Mapped(w); })) << what.toStdString() << " is not shown: " << Stack();
        EXPECT_TRUE(WaitUntil([&] { return Misplaced(w).empty(); }))
            << what.toStdString() << " (\"" << w->windowTitle().toStdString() << "\"): " << Misplaced(w)
            << " (its inside at " << Text(InsideOnScreen(Id(w))).toStdString() << ", where the program put it at "
            << Text(w->geometry()).toStdString() << ")";
        seen << w->windowTitle();
    }

    // Runs `open` while every modal window it shows is looked at, given to
    // `within` (which may open what it opens) and closed.
    void LookAtEachModal(const std::function<void()>& open, const QString& what,
                         const std::function<void(QWidget*)>& within = nullptr) {
        QSet<QWidget*> looked;
        Poller poll([&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || looked.contains(modal)) return false;
            looked.insert(modal);
            ExpectWellPlaced(modal, what);
            if (within) within(modal);
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            else modal->close();
            return false;
        });
        open();
        ASSERT_TRUE(WaitUntil([] { return !QApplication::activeModalWidget(); })) << what.toStdString();
    }

    QStringList seen;

    // The program's plain windows (not menus, tool tips or pop-ups) now shown.
    static QList<QWidget*> ShownWindows() {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = w->windowType();
            if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) out << w;
        }
        return out;
    }

    // Closes `w` from the event loop (a close may ask first, and the question
    // is answered there): a message box by its most careful answer, a dialog
    // by rejecting it, any other window by its close.
    static void CloseLater(QWidget* w) {
        QPointer<QWidget> shown(w);
        QTimer::singleShot(0, w, [shown] {
            if (!shown || !shown->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(shown.data())) {
                for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
                    if (QAbstractButton* button = box->button(b)) {
                        button->click();
                        return;
                    }
            }
            if (auto* d = qobject_cast<QDialog*>(shown.data()); d && d->isModal()) d->reject();
            else shown->close();
        });
    }

    // Runs `open` from the event loop (it may show a window modally and wait
    // for it) and looks at every window it shows: each must lie where it
    // should; `within` is given each one (it may open what that window
    // opens); then each is closed, and the program is back at `backTo` (the
    // main window when null) before this returns. Fails naming `what`, never
    // hangs, when nothing shows, or what shows does not close, within a
    // generous time.
    void LookAtWhatOpens(const QString& what, const std::function<void()>& open,
                         const std::function<void(QWidget*)>& within = nullptr, QWidget* backTo = nullptr) {
        if (!backTo) backTo = main.get();
        const std::string name = what.toStdString();
        QList<QPointer<QWidget>> before;
        for (QWidget* w : ShownWindows()) before << w;
        const auto isNew = [&](QWidget* w) {
            for (const QPointer<QWidget>& b : before)
                if (b == w) return false;
            return true;
        };
        QSet<QWidget*> looked;
        QElapsedTimer clock;
        clock.start();
        bool gaveUp = false;
        bool done = false;
        int quiet = 0;  // turns in a row with nothing of it shown
        Poller poll([&] {
            // What it opened and is still shown, the modal window first.
            QList<QWidget*> shown;
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && isNew(modal))
                shown << modal;
            for (QWidget* w : ShownWindows())
                if (isNew(w) && !shown.contains(w)) shown << w;
            if (!gaveUp && clock.elapsed() > kGenerousWait) {
                gaveUp = true;
                ADD_FAILURE() << name << (looked.isEmpty() ? ": nothing opened" : ": does not close") << " within "
                              << kGenerousWait << " ms: " << Stack();
            }
            // Nothing shown for a few turns: a command that goes on after a
            // window closed (a message, then a form) has shown its next one.
            if (shown.isEmpty()) {
                done = (!looked.isEmpty() || gaveUp) && ++quiet >= 5;
                return done;
            }
            quiet = 0;
            QWidget* w = shown.first();
            if (gaveUp) {
                CloseLater(w);
                w->hide();
                return false;
            }
            if (looked.contains(w)) return false;  // its close is under way
            looked.insert(w);
            ExpectWellPlaced(w, what);
            if (within && !qobject_cast<QMessageBox*>(w)) within(w);
            CloseLater(w);
            clock.restart();  // the time it is given to close
            return false;
        });
        QTimer::singleShot(0, main.get(), open);
        ASSERT_TRUE(WaitUntil([&] { return done; }, 3 * kGenerousWait)) << name << ": still open: " << Stack();
        EXPECT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(backTo); }))
            << name << ": \"" << backTo->windowTitle().toStdString() << "\" is not active again: " << Stack();
    }
};

// A picker opened from a dialog or a form, and the window it belongs to.
struct Picker {
    const char* what;
    std::function<void()> open;  // shows it modally and waits
    std::function<QWidget*()> picker;
};

}  // namespace

// The pickers that dialogs and forms open: each opens centred on the window
// it was asked for from (or the main window), not at the screen's corner.
TEST_F(WhereDialogsOpen, ThePickersOpenOverTheirWindows) {
    const Picker pickers[] = {
        {"the set picker of Edit Fields' Help on the Set cell",
         [&] {
             LookAtEachModal([] { F_WD->EditFields1Click(); }, QStringLiteral("Edit Fields"), [&](QWidget* modal) {
                 if (modal != F_SgFields) return;
                 F_SgFields->sg->setCurrentCell(0, kFieldSet);
                 F_SgFields->PickerTargetGrid = F_SgFields->sg;
                 LookAtEachModal([] { F_SgFields->Button3Click(); }, QStringLiteral("the set picker"));
             });
         },
         [] { return static_cast<QWidget*>(F_Sets); }},
        {"Select Color from General",
         [&] {
             LookAtEachModal([] { F_WD->Button9Click(); }, QStringLiteral("General"), [&](QWidget* modal) {
                 if (modal != F_General) return;
                 F_General->LastEntered = F_General->Edit3;
                 LookAtEachModal([] { F_General->Button3Click(); }, QStringLiteral("Select Color"));
             });
         },
         [] { return static_cast<QWidget*>(F_SelCuloare); }},
        {"Select Color from Stocks",
         [&] {
             Menu("Stocks1");
             ASSERT_TRUE(WaitUntil([] { return F_Stocks && Mapped(F_Stocks); })) << Stack();
             F_Stocks->LastEntered = F_Stocks->Edit5;
             LookAtEachModal([] { F_Stocks->MyButton5Click(); }, QStringLiteral("Select Color"));
             F_Stocks->hide();
         },
         [] { return static_cast<QWidget*>(F_SelCuloare); }},
        {"Select Color from Input materials",
         [&] {
             Menu("Inputmaterials1");
             ASSERT_TRUE(WaitUntil([] { return F_Input_mat && Mapped(F_Input_mat); })) << Stack();
             F_Input_mat->LastEntered = F_Input_mat->Edit5;
             LookAtEachModal([] { F_Input_mat->MyButton5Click(); }, QStringLiteral("Select Color"));
             F_Input_mat->hide();
         },
         [] { return static_cast<QWidget*>(F_SelCuloare); }},
    };
    for (const Picker& p : pickers) {
        SCOPED_TRACE(p.what);
        seen.clear();
        p.open();
        ASSERT_TRUE(p.picker()) << "the picker was not opened";
        EXPECT_TRUE(seen.contains(p.picker()->windowTitle())) << "the picker was not looked at: "
                                                              << seen.join(QStringLiteral(", ")).toStdString();
    }
}

// Stocks closed with movements still to write and no company of the
// workshop's own: it says so and opens Clients and suppliers, which belongs
// to Stocks while open and lies where it should; the main window, which
// Stocks was opened from, is active again once both have closed.
TEST_F(WhereDialogsOpen, ClientsAndSuppliersAskedForByStocksBelongsToIt) {
    Menu("Stocks1");
    ASSERT_TRUE(WaitUntil([] { return F_Stocks && Mapped(F_Stocks); })) << Stack();
    ASSERT_TRUE(App().ADOConnection2.Exec(
        QStringLiteral("UPDATE Companies SET Client = -1 WHERE Client = 0 AND Furnizor = 0")));
    F_Stocks->Movements.push_back(stock_details{QStringLiteral("1"), QString(), QString(), 1, 0});
    bool companiesSeen = false;
    // Still without an own company, nothing is written: Stocks stays with its movement.
    LookAtWhatOpens(
        QStringLiteral("Stocks closed"), [] { F_Stocks->close(); },
        [&](QWidget* w) {
            if (w != F_Companies) return;
            companiesSeen = true;
            EXPECT_EQ(w->parentWidget() ? w->parentWidget()->window() : nullptr, static_cast<QWidget*>(F_Stocks))
                << "Clients and suppliers belongs to another window";
        },
        F_Stocks);
    EXPECT_TRUE(companiesSeen) << "Clients and suppliers was not opened: "
                               << seen.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(F_Stocks->isVisible()) << "Stocks closed with its movement unwritten";
    F_Stocks->Movements.clear();
    F_Stocks->close();
}

// The commands of the main window's menus that open no window of their own,
// or that would end what the others run in; each with the reason.
struct LeftOut {
    const char* command;
    const char* why;
};
const LeftOut kLeftOut[] = {
    {"End1", "ends the program"},
    {"Close1", "closes the open project the Edit menu and the designer need; asks as Delete does"},
    {"PreDefinedStructures1", "closes the open project; opens the positions list, as Positions does"},
    {"AdministratorLogout1", "a switch: opens nothing (and is off until a login)"},
};

// Every command of the main window's menus (with a project open in the
// designer): the window it opens, and any question or message it asks
// first, lies where it should and closes again. The Window menu only lists
// the open windows.
TEST_F(WhereDialogsOpen, EveryMenuCommandOpensItsWindowsWhereTheyShould) {
    main->EnableProjectCommands(true);  // as opening the project does
    QStringList leftOut;
    for (const LeftOut& l : kLeftOut) leftOut << QString::fromLatin1(l.command);
    QStringList checked;
    for (QAction* menu : main->menuBar()->actions()) {
        if (!menu->menu() || menu->objectName() == QLatin1String("Window1")) continue;
        for (QAction* a : menu->menu()->actions()) {
            if (a->isSeparator() || a->menu()) continue;
            const QString name = a->objectName();
            if (leftOut.removeOne(name)) continue;
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(a->isEnabled()) << name.toStdString() << " is off";
            QPointer<QAction> action(a);
            LookAtWhatOpens(name, [action] {
                if (action) action->trigger();
            });
            if (HasFatalFailure()) return;
            checked << name;
        }
    }
    EXPECT_TRUE(leftOut.isEmpty()) << "left out, but no such command: " << leftOut.join(", ").toStdString();
    EXPECT_TRUE(checked.contains(QStringLiteral("ps1"))) << "Page Setup was not looked at";
}

namespace {

// A window a command opens, and what the user opens from it by its buttons.
struct Within {
    const char* what;
    std::function<void()> open;  // run in the window, from the event loop
};
struct Opener {
    const char* what;
    std::function<void()> open;       // opens the window
    std::function<QWidget*()> window;  // the window the buttons are in
    std::vector<Within> within;
};

}  // namespace

// The dialogs and pickers the designer, the project header and the stock
// forms open by their buttons: each lies where it should, as does the window
// it is opened from.
TEST_F(WhereDialogsOpen, TheDialogsTheWindowsOpenLieWhereTheyShould) {
    const auto form = [](auto*& global) { return [&global] { return static_cast<QWidget*>(global); }; };
    const auto fieldsCell = [](int column) {
        return [column] {
            F_SgFields->sg->setCurrentCell(0, column);
            F_SgFields->PickerTargetGrid = F_SgFields->sg;
            F_SgFields->Button3Click();
        };
    };
    const auto frameEdit = [](QLineEdit* TF_Frame::*edit, bool measure) {
        return [edit, measure] {
            if (measure) F_Frame->OthersEnter(F_Frame->*edit);
            else F_Frame->EdFrameEnter(F_Frame->*edit);
            F_Frame->Button3Click();
        };
    };
    const auto headerPicker = [](QLineEdit* TF_ProjectHeader::*edit) {
        return [edit] {
            F_ProjectHeader->PickTarget = F_ProjectHeader->*edit;
            F_ProjectHeader->Button6Click();
        };
    };
    const auto stocksPicker = [](QLineEdit* TF_Stocks::*edit) {
        return [edit] {
            F_Stocks->LastEntered = F_Stocks->*edit;
            F_Stocks->MyButton5Click();
        };
    };
    const auto inputPicker = [](QLineEdit* TF_Input_mat::*edit) {
        return [edit] {
            F_Input_mat->LastEntered = F_Input_mat->*edit;
            F_Input_mat->MyButton5Click();
        };
    };
    const Opener openers[] = {
        {"General", [] { F_WD->Button9Click(); }, form(F_General),
         {{"Select Color", [] {
               F_General->LastEntered = F_General->Edit3;
               F_General->Button3Click();
           }}}},
        {"Edit Fields", [] { F_WD->EditFields1Click(); }, form(F_SgFields),
         {{"the set picker", fieldsCell(kFieldSet)},
          {"the profile picker", fieldsCell(kFieldCasement)},
          {"the glass picker", fieldsCell(kFieldGlass)}}},
        {"Frame", [] { F_WD->EditFrame1Click(); }, form(F_Frame),
         {{"the profile picker", frameEdit(&TF_Frame::EdtProfUp, false)},
          {"the help of a measure", frameEdit(&TF_Frame::EdtWidth, true)}}},
        {"Profile colours", [] { F_WD->ProfilesColor1Click(); }, form(F_SelProfColor),
         {{"Select Color", [] {
               F_SelProfColor->sg->setCurrentCell(0, 0);
               F_SelProfColor->sgDblClick();
           }}}},
        {"Added materials", [] { F_WD->Button4Click(); }, form(F_AddMat),
         {{"the item picker", [] {
               F_AddMat->matadd->setCurrentCell(0, kAddedItem);
               F_AddMat->Button3Click();
           }}}},
        {"Static Calculation", [] { F_WD->Button3Click(); }, form(calcstatic), {}},
        {"Prinderi", [] { F_WD->Button23Click(); }, form(F_Prinderi), {}},
        {"the structure editor", [] { F_WD->SpeedButton1Click(); }, form(F_Grid), {}},
        {"the project header", [] { F_WD->Button1Click(); }, form(F_ProjectHeader),
         {{"Select Color", headerPicker(&TF_ProjectHeader::Edit3)},
          {"the glass picker", headerPicker(&TF_ProjectHeader::Edit5)},
          // A new customer empties the header's customer: it is given back
          // after, so that the header closes with no question about it.
          {"Clients and suppliers", [] {
               const QString customer = F_ProjectHeader->ComboBox6->currentText();
               F_ProjectHeader->Button3Click();
               F_ProjectHeader->ComboBox6->setCurrentText(customer);
           }}}},
        {"Stocks", [] { F_Main->findChild<QAction*>(QStringLiteral("Stocks1"))->trigger(); }, form(F_Stocks),
         {{"the item picker", stocksPicker(&TF_Stocks::Edit1)}, {"Select Color", stocksPicker(&TF_Stocks::Edit5)}}},
        {"Input materials", [] { F_Main->findChild<QAction*>(QStringLiteral("Inputmaterials1"))->trigger(); },
         form(F_Input_mat),
         {{"the item picker", inputPicker(&TF_Input_mat::Edit1)},
          {"Select Color", inputPicker(&TF_Input_mat::Edit5)},
          // With no supplier yet, the supplier's Help says so and opens
          // Clients and suppliers.
          {"Clients and suppliers", [] {
               ASSERT_TRUE(App().ADOConnection2.Exec(QStringLiteral("UPDATE Companies SET Furnizor = 0")));
               F_Input_mat->LastEntered = F_Input_mat->Edit11;
               F_Input_mat->MyButton5Click();
           }}}},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.what);
        const QString what = QString::fromLatin1(o.what);
        QStringList inside;
        LookAtWhatOpens(what, o.open, [&](QWidget* w) {
            if (w != o.window()) return;
            for (const Within& in : o.within) {
                const QString name = what + QStringLiteral(": ") + QString::fromLatin1(in.what);
                const qsizetype before = seen.size();
                LookAtWhatOpens(name, in.open, nullptr, w);
                if (seen.size() > before) inside << QString::fromLatin1(in.what);
            }
        });
        if (HasFatalFailure()) return;
        EXPECT_TRUE(o.window()) << o.what << " did not open";
        EXPECT_EQ(inside.size(), qsizetype(o.within.size())) << o.what << ": only " << inside.join(", ").toStdString();
    }
}
