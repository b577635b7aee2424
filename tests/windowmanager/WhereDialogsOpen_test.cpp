// Where the windows the menus and the dialogs open lie: centred on the window
// they belong to, on the main window or on the screen, or (a form that says
// nothing) in the main window's work area below its menus; wholly on the
// screen, never left at its corner.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/Sets.h"
#include "dialogs/General.h"
#include "dialogs/Sgfields.h"
#include "dialogs/engine/FieldsGrid.h"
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
        // A form that says nothing opens in the work area, below the menus.
        const QWidget* work = main->centralWidget();
        const QRect workArea(work->mapToGlobal(QPoint(0, 0)), work->size());
        if (!centred && !workArea.contains(frame.topLeft())) why << "neither centred nor in the work area; ";
        if (why.tellp() > 0) why << "at " << Text(frame).toStdString();
        return why.str();
    }

    // Waits until the shown window `w` lies where it should (it may be placed
    // again once it took its size) and says where it lies when it does not.
    void ExpectWellPlaced(QWidget* w, const QString& what) {
        ASSERT_TRUE(WaitUntil([&] { return Mapped(w); })) << what.toStdString() << " is not shown: " << Stack();
        EXPECT_TRUE(WaitUntil([&] { return Misplaced(w).empty(); }))
            << what.toStdString() << " (\"" << w->windowTitle().toStdString() << "\"): " << Misplaced(w);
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
