// A dialog belongs to the window it was opened from: it opens over that one,
// and once it closes that one is the active window again, in front of the
// windows it was in front of before; meanwhile the window manager keeps the
// dialog in front of every window of the program and minimises it with none
// of them. A window restored from minimised leaves the windows that were in
// front of it in front.

#include <QAbstractButton>
#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

#include "catalog/DataItems.h"
#include "catalog/DataSets.h"
#include "catalog/ExpImp.h"
#include "catalog/pickers/SelectGlass.h"
#include "projects/Filenew.h"
#include "projects/Searchname.h"
#include "reports/output/Antet.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/Rconfig.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// Counts the keys pressed in the windows of `window` (the designer docked in
// the main window).
class KeysInto : public QObject {
public:
    explicit KeysInto(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window_)
            ++count;
        return false;
    }
    int count = 0;

private:
    QWidget* window_;
};

struct DialogOwner : WithRealDialogs {
    // A finished report in its window, opened from the list as the list's
    // Reports opens it (once its configuration is answered), in front of the
    // list and active.
    void ShowReport() {
        ASSERT_NO_FATAL_FAILURE(ShowList());
        ASSERT_NO_FATAL_FAILURE(ClickList());
        // The report's configuration, asked for by the list, then the report.
        WhileModal([&] { ExecModal(EnsureForm(F_RConfig), list); },
                   [](QWidget* config) { EXPECT_EQ(config, static_cast<QWidget*>(F_RConfig)); });
        TFR_ListOfParts* report = ShowForm(FR_ListOfParts);
        report->StartReport(4);
        report->FinishReport();
        ASSERT_TRUE(WaitUntil([&] {
            return Mapped(report) && InFront(report) && ActiveXWindow() == Id(report);
        })) << "the report window is not the active front window: "
            << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
    }

    // Closes General (or any modal window) shown over the designer, then
    // expects the designer active again and a key typed to reach it.
    void ExpectTheDesignerAnswers(int listEditLength) {
        EXPECT_TRUE(WaitUntil([&] {
            return ActiveXWindow() == Id(main.get()) && QApplication::activeWindow() == main.get();
        })) << "the designer is not the active window: "
            << Stack();
        KeysInto keys(main.get());
        ASSERT_TRUE(TypeText(QStringLiteral("1")));
        EXPECT_TRUE(WaitUntil([&] { return keys.count > 0; })) << "the key did not reach the designer";
        EXPECT_EQ(list->Edit1->text().size(), listEditLength) << "the key was typed into the list";
    }
};

}  // namespace

// The report's CSV and RTF export over the list, the list clicked while the
// file dialog is open, the file written or refused: the message belongs to
// the report window, and once it is answered the report window is the
// active window in front of the list (three times each, as what happens
// depends on timing).
TEST_F(DialogOwner, TheReportWindowStaysInFrontOfTheListAfterTheExportsMessage) {
    ASSERT_NO_FATAL_FAILURE(ShowReport());
    TFR_ListOfParts* report = FR_ListOfParts;
    const QString refused = dir.File(QStringLiteral("no such folder/report.csv"));
    const struct {
        const char* what;
        QPushButton* button;
        QString file;
    } cases[] = {
        {"CSV written", report->ExportToExcel, dir.File(QStringLiteral("report.csv"))},
        {"RTF written", report->ExportToWord, dir.File(QStringLiteral("report.rtf"))},
        {"CSV refused", report->ExportToExcel, refused},
    };
    for (int time = 0; time < 3; ++time)
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(time);
            QString message;
            QPointer<QWidget> messageWindow;
            bool messageInFront = false;
            Poller answer([&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || !modal->isVisible()) return false;
                if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                    // The user clicks the list meanwhile (the file dialog
                    // stays in front), then gives the file's name.
                    if (!WaitUntil([&] { return Mapped(files) && InFront(files); })) return false;
                    const QPoint at = TitleBarPointShown(Id(list));
                    if (!at.isNull()) ClickAt(at);
                    CaughtUp();
                    files->selectFile(c.file);
                    static_cast<QDialog*>(files)->done(QDialog::Accepted);
                    return false;
                }
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) {
                    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
                    return false;
                }
                message = box->text();
                messageWindow = box->parentWidget() ? box->parentWidget()->window() : nullptr;
                // Clicked where its button is once it is placed.
                messageInFront = WaitUntilSteady([&] { return Placed(box) && InFront(box); });
                QAbstractButton* ok = box->buttons().value(0);
                if (ok) ClickAt(ok->mapToGlobal(ok->rect().center()));
                if (!WaitUntil([&] { return !box->isVisible(); })) box->accept();
                return true;
            });
            c.button->click();
            ASSERT_TRUE(WaitUntil([] { return !QApplication::activeModalWidget(); }, 3 * kGenerousWait)) << Stack();
            EXPECT_FALSE(message.isEmpty()) << "no message after the export";
            EXPECT_EQ(messageWindow.data(), static_cast<QWidget*>(report)) << "the message belongs to another window";
            EXPECT_TRUE(messageInFront) << "the message is not in front: " << Stack();
            EXPECT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(report); }))
                << "the report window is not the active window: " << Stack();
            ASSERT_TRUE(CaughtUp()) << Stack();
            EXPECT_TRUE(WaitUntil([&] { return StackIndex(Id(report)) > StackIndex(Id(list)); }))
                << "the report lies behind the list: " << Stack();
            EXPECT_EQ(ActiveXWindow(), Id(report)) << Stack();
        }
    report->hide();
    list->hide();
}

// General opened over the designer while the list is shown: it stays on top
// (as the list does) in front of every window, also once the list is
// clicked; once it closes the designer is the active window and takes the
// keys typed, not the list.
TEST_F(DialogOwner, TheDesignerIsActiveAfterGeneralCloses) {
    ASSERT_NO_FATAL_FAILURE(ShowList());
    ASSERT_NO_FATAL_FAILURE(ClickList());
    const int listText = int(list->Edit1->text().size());
    WhileModal([] { F_WD->Button9Click(); }, [&](QWidget* general) {
        EXPECT_TRUE(WaitUntil([&] { return InFront(general) && ActiveXWindow() == Id(general); }))
            << "General is not the active front window: " << Stack();
        EXPECT_TRUE(KeptAbove(Id(general))) << "General does not stay on top as the list does";
        EXPECT_EQ(general->parentWidget() ? general->parentWidget()->window() : nullptr, main.get())
            << "General does not belong to the designer";
        const QPoint at = TitleBarPointShown(Id(list));
        ASSERT_FALSE(at.isNull()) << "the list's title bar is covered: " << Stack();
        ASSERT_TRUE(ClickAt(at)) << "no click (xdotool)";
        ASSERT_TRUE(CaughtUp()) << Stack();
        EXPECT_TRUE(WaitUntil([&] { return InFront(general); })) << "behind the list: " << Stack();
    });
    ExpectTheDesignerAnswers(listText);
    list->hide();
}

// The list minimised while General is open over the designer: General stays
// shown and active, not minimised with the list; once it closes the designer
// takes the keys.
TEST_F(DialogOwner, GeneralStaysShownWhileTheListIsMinimised) {
    ASSERT_NO_FATAL_FAILURE(ShowList());
    ASSERT_NO_FATAL_FAILURE(ClickList());
    const int listText = int(list->Edit1->text().size());
    WhileModal([] { F_WD->Button9Click(); }, [&](QWidget* general) {
        ASSERT_TRUE(WaitUntil([&] { return InFront(general) && ActiveXWindow() == Id(general); })) << Stack();
        MinimiseXWindow(Id(list));
        ASSERT_TRUE(WaitUntil([&] { return list->isMinimized(); })) << "the list is not minimised";
        ASSERT_TRUE(CaughtUp()) << Stack();
        EXPECT_FALSE(general->isMinimized());
        EXPECT_FALSE(MinimisedX(Id(general))) << "General is minimised with the list";
        EXPECT_TRUE(WaitUntil([&] { return Mapped(general) && InFront(general) && ActiveXWindow() == Id(general); }))
            << Stack();
    });
    ExpectTheDesignerAnswers(listText);
    list->showNormal();
    list->hide();
}

// General opened while the list is minimised: it is the active front
// window, the list stays minimised, and the designer is active again once
// General closes.
TEST_F(DialogOwner, ADialogOpenedWhileTheListIsMinimised) {
    ASSERT_NO_FATAL_FAILURE(ShowList());
    ASSERT_NO_FATAL_FAILURE(ClickList());
    const int listText = int(list->Edit1->text().size());
    ASSERT_TRUE(CaughtUp()) << Stack();
    MinimiseXWindow(Id(list));
    ASSERT_TRUE(WaitUntil([&] { return list->isMinimized() && MinimisedX(Id(list)); })) << Stack();
    ActivateXWindow(Id(main.get()));
    ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(main.get()); })) << Stack();
    WhileModal([] { F_WD->Button9Click(); }, [&](QWidget* general) {
        EXPECT_TRUE(WaitUntil([&] { return InFront(general) && ActiveXWindow() == Id(general); }))
            << "General is not the active front window: " << Stack();
        EXPECT_TRUE(MinimisedX(Id(list))) << "the list was restored";
    });
    ExpectTheDesignerAnswers(listText);
    list->showNormal();
    list->hide();
}

// Letterhead in front of the list, the list minimised and then restored by
// the window manager, by Window > Positions and by Edit > Positions: the list
// is shown again, with Letterhead on top in front of it.
TEST_F(DialogOwner, AWindowInFrontOfTheListStaysInFrontWhenTheListIsRestored) {
    const struct {
        const char* what;
        std::function<void(DialogOwner&)> restore;
    } ways[] = {
        {"by the window manager", [](DialogOwner& t) { ActivateXWindow(Id(t.list)); }},
        {"by Window > Positions",
         [](DialogOwner& t) {
             QAction* positions = nullptr;
             for (QAction* a : t.main->Window1->actions())
                 if (a->text() == t.list->windowTitle()) positions = a;
             ASSERT_TRUE(positions) << "Window lists no Positions";
             positions->trigger();
         }},
        {"by Edit > Positions", [](DialogOwner& t) { t.Menu("Positions1"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        ASSERT_NO_FATAL_FAILURE(ShowList());
        TF_Antet* letterhead = ShowForm(F_Antet);
        ASSERT_TRUE(WaitUntil([&] { return Mapped(letterhead) && InFront(letterhead) && KeptAbove(Id(letterhead)); }))
            << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        MinimiseXWindow(Id(list));
        ASSERT_TRUE(WaitUntil([&] { return list->isMinimized() && !KeptAbove(Id(letterhead)); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        way.restore(*this);
        EXPECT_TRUE(WaitUntil([&] { return !list->isMinimized() && !MinimisedX(Id(list)) && Mapped(list); }))
            << "the list is not restored: " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        EXPECT_TRUE(WaitUntil([&] { return KeptAbove(Id(letterhead)); }))
            << "Letterhead no longer stays on top with the list";
        EXPECT_TRUE(WaitUntil([&] { return StackIndex(Id(letterhead)) > StackIndex(Id(list)); }))
            << "Letterhead lies behind the list: " << Stack();
        letterhead->hide();
        list->hide();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(letterhead) && !Mapped(list); })) << Stack();
    }
}

// The project search shown modally by another window (File > New's Search,
// the positions list's Copy from project Search) and left by Escape, that
// window then hidden, then File > Open: the search belongs to the main
// window, as it would in a fresh run. It goes down with the main window and
// comes back with it, in front of it.
TEST_F(DialogOwner, FileOpensSearchBelongsToTheMainWindowAfterAnotherWindowsSearch) {
    const struct {
        const char* what;
        std::function<void(DialogOwner&)> search;  // shows the search modally and leaves it
    } cases[] = {
        {"File > New's Search",
         [](DialogOwner& t) {
             t.Menu("New1");
             ASSERT_TRUE(WaitUntil([] { return F_FileNew && Mapped(F_FileNew) && InFront(F_FileNew); })) << Stack();
             F_FileNew->CheckBox1->click();
             ASSERT_TRUE(CaughtUp()) << Stack();
             WhileModal([] { F_FileNew->Button3->click(); }, [](QWidget* search) {
                 EXPECT_EQ(search, static_cast<QWidget*>(F_SearchName));
                 EXPECT_TRUE(WaitUntil([&] { return Mapped(search) && InFront(search); })) << Stack();
             });
             ASSERT_TRUE(WaitUntil([] {
                 return QApplication::activeWindow() == F_FileNew && ActiveXWindow() == Id(F_FileNew);
             })) << Stack();
             ASSERT_TRUE(CaughtUp()) << Stack();
             ASSERT_TRUE(PressKeys(QStringLiteral("Escape"))) << "no key (xdotool)";
             ASSERT_TRUE(WaitUntil([] { return !F_FileNew->isVisible() && !Mapped(F_FileNew); })) << Stack();
         }},
        {"the positions list's Copy from project Search",
         [](DialogOwner& t) {
             ASSERT_NO_FATAL_FAILURE(t.ShowList());
             ASSERT_NO_FATAL_FAILURE(t.ClickList());
             WhileModal([&] { t.list->Button8->click(); }, [](QWidget* search) {
                 EXPECT_EQ(search, static_cast<QWidget*>(F_SearchName));
                 EXPECT_TRUE(WaitUntil([&] { return Mapped(search) && InFront(search); })) << Stack();
             });
             // A position opened from the list hides it.
             t.list->Edit1->setText(QStringLiteral("W2"));
             t.list->Button7->click();
             ASSERT_TRUE(WaitUntil([&] { return !t.list->isVisible() && !Mapped(t.list) && F_WD->isVisible(); }))
                 << Stack();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.search(*this));
        ASSERT_TRUE(CaughtUp()) << Stack();
        Menu("Open1");
        TF_SearchName* search = F_SearchName;
        ASSERT_TRUE(search);
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(search) && InFront(search); })) << Stack();
        EXPECT_EQ(search->parentWidget() ? search->parentWidget()->window() : nullptr, main.get())
            << "the search belongs to another window";
        for (int time = 0; time < 2; ++time) {
            SCOPED_TRACE(time);
            ASSERT_TRUE(CaughtUp()) << Stack();
            MinimiseXWindow(Id(main.get()));
            ASSERT_TRUE(WaitUntil([&] { return main->isMinimized() && MinimisedX(Id(main.get())); })) << Stack();
            EXPECT_TRUE(WaitUntil([&] { return MinimisedX(Id(search)) || !search->isVisible(); }))
                << "the search stays shown without the main window: " << Stack();
            ASSERT_TRUE(CaughtUp()) << Stack();
            ActivateXWindow(Id(main.get()));
            ASSERT_TRUE(WaitUntil([&] { return !main->isMinimized() && !MinimisedX(Id(main.get())); })) << Stack();
            EXPECT_TRUE(WaitUntil([&] { return search->isVisible() && Mapped(search) && !MinimisedX(Id(search)); }))
                << "the search does not come back with the main window: " << Stack();
            EXPECT_TRUE(WaitUntilUnlessSettled([&] { return StackIndex(Id(search)) > StackIndex(Id(main.get())); }))
                << "the search lies behind the main window: " << Stack();
            if (HasFailure()) break;
        }
        search->MyButton2->click();
        ASSERT_TRUE(WaitUntil([&] { return !Mapped(search); })) << Stack();
    }
}

// Items, then Sets, then Items activated by the user: a question asked then
// belongs to Items, opens over it, and leaves it the active window.
TEST_F(DialogOwner, ADialogBelongsToTheWindowActivatedLast) {
    Menu("Items1");
    Menu("Sets1");
    ASSERT_TRUE(WaitUntil([] {
        return F_DataItems && F_DataSets && Mapped(F_DataItems) && Mapped(F_DataSets) &&
               ActiveXWindow() == Id(F_DataSets) && QApplication::activeWindow() == F_DataSets;
    })) << Stack();
    // The user turns to Items once Sets is shown: what the window manager
    // and the program still had to do for Sets is done first.
    ASSERT_TRUE(CaughtUp()) << Stack();
    ActivateXWindow(Id(F_DataItems));
    ASSERT_TRUE(WaitUntil([] { return ActiveXWindow() == Id(F_DataItems) && QApplication::activeWindow() == F_DataItems; }))
        << Stack();
    WhileModal(
        [] { Dialogs().AskYesNo(QStringLiteral("Go on?"), QStringLiteral("Question"), MsgIcon::Question); },
        [&](QWidget* box) {
            EXPECT_EQ(box->parentWidget() ? box->parentWidget()->window() : nullptr, static_cast<QWidget*>(F_DataItems))
                << "the question belongs to another window";
            EXPECT_TRUE(WaitUntil([&] { return InFront(box) && ActiveXWindow() == Id(box); })) << Stack();
            EXPECT_TRUE(KeptAbove(Id(box))) << "the question does not stay on top as Items does";
        });
    EXPECT_TRUE(WaitUntil([] { return ActiveXWindow() == Id(F_DataItems); }))
        << "Items is not the active window: " << Stack();
    ASSERT_TRUE(CaughtUp()) << Stack();
    EXPECT_TRUE(WaitUntil([] { return StackIndex(Id(F_DataItems)) > StackIndex(Id(F_DataSets)); })) << Stack();
    F_DataItems->hide();
    F_DataSets->hide();
}

// The import's file dialog asked for from the Export-Import window where a
// dialog centred on that window would lie wholly on the screen but over the
// main window's menus: it opens centred on the main window instead, clear of
// the menus.
TEST_F(DialogOwner, AFileDialogThatWouldCoverTheMenusOpensCentredOnTheMainWindow) {
    Menu("ExportImport1");
    ASSERT_TRUE(WaitUntil([] { return F_ExpImp && Mapped(F_ExpImp); })) << Stack();
    ASSERT_TRUE(WaitUntilSteady([] { return Placed(F_ExpImp); })) << Stack();
    // The dialog's height (the file dialog's own, which the style and fonts
    // decide) first: the window is then put where the dialog centred on it
    // would reach half-way up the menus, so the case holds whatever that is.
    int dialogHeight = 0;
    WhileModal([] { F_ExpImp->BitBtn1Click(); }, [&](QWidget* dialog) {
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(dialog) && InFront(dialog); })) << Stack();
        dialogHeight = FrameOnScreen(Id(dialog)).height();
    });
    ASSERT_GT(dialogHeight, 0);
    const QRect menus = TitleAndMenus();
    const QRect before = FrameOnScreen(Id(F_ExpImp));
    const int wantedCentre = (menus.top() + menus.bottom()) / 2 + dialogHeight / 2;
    const int insideTop = wantedCentre - before.height() / 2 + (InsideOnScreen(Id(F_ExpImp)).top() - before.top());
    MoveXWindow(Id(F_ExpImp), QPoint(FrameOnScreen(Id(main.get())).center().x() - F_ExpImp->width() / 2, insideTop));
    ASSERT_TRUE(WaitUntilSteady([&] {
        return std::abs(InsideOnScreen(Id(F_ExpImp)).top() - insideTop) < 10 && Placed(F_ExpImp);
    })) << "the window manager did not move it";
    QRect frame;
    QRect itsWindow;
    WhileModal([] { F_ExpImp->BitBtn1Click(); }, [&](QWidget* dialog) {
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(dialog) && InFront(dialog); })) << Stack();
        frame = FrameOnScreen(Id(dialog));
        itsWindow = FrameOnScreen(Id(F_ExpImp));
    });
    ASSERT_FALSE(frame.isEmpty());
    // Centred on the Export-Import window it would lie on the screen and over
    // the menus: the menus decide.
    QRect onItsWindow = frame;
    onItsWindow.moveCenter(itsWindow.center());
    ASSERT_TRUE(main->screen()->geometry().contains(onItsWindow) && onItsWindow.intersects(menus))
        << "the case does not show the rule: the dialog centred on its window would lie at " << onItsWindow.y()
        << " (height " << onItsWindow.height() << "), the menus end at " << menus.bottom();
    EXPECT_FALSE(frame.intersects(menus)) << "over the menus";
    const QPoint off = frame.center() - FrameOnScreen(Id(main.get())).center();
    EXPECT_LE(off.manhattanLength(), 4) << "not centred on the main window";
    F_ExpImp->hide();
}

// The glass picker asked for from a window away from the screen's centre (as
// the fields dialog asks for it): it opens centred on that window.
TEST_F(DialogOwner, TheGlassPickerOpensOverTheWindowItWasAskedForFrom) {
    Menu("ExportImport1");
    ASSERT_TRUE(WaitUntil([] { return F_ExpImp && Mapped(F_ExpImp); })) << Stack();
    // Placed by the program first: its own placing, still under way on a busy
    // machine, would put it back after the window manager moved it.
    ASSERT_TRUE(WaitUntilSteady([] { return Placed(F_ExpImp); })) << Stack();
    const QRect menus = TitleAndMenus();
    MoveXWindow(Id(F_ExpImp), QPoint(240, menus.bottom() + 200));
    ASSERT_TRUE(WaitUntilSteady([&] { return std::abs(InsideOnScreen(Id(F_ExpImp)).left() - 240) < 40 && Placed(F_ExpImp); }))
        << "the window manager did not move it";
    QRect frame;
    WhileModal([] { ExecModal(EnsureForm(F_SelectGlass), F_ExpImp); }, [&](QWidget* picker) {
        EXPECT_EQ(picker, static_cast<QWidget*>(F_SelectGlass));
        ASSERT_TRUE(WaitUntilSteady([&] { return Placed(picker) && InFront(picker); })) << Stack();
        frame = FrameOnScreen(Id(picker));
    });
    ASSERT_FALSE(frame.isEmpty());
    QRect onItsWindow = frame;
    onItsWindow.moveCenter(FrameOnScreen(Id(F_ExpImp)).center());
    ASSERT_TRUE(main->screen()->availableGeometry().contains(onItsWindow)) << "the case does not show the rule";
    ASSERT_FALSE(onItsWindow.intersects(menus)) << "the case does not show the rule";
    const QPoint off = frame.center() - FrameOnScreen(Id(F_ExpImp)).center();
    EXPECT_LE(off.manhattanLength(), 4) << "not centred on the window it was asked for from: at " << frame.x() << ","
                                        << frame.y();
    F_ExpImp->hide();
}

// Items, Sets and the list clicked last, all on top; About, a question and a
// file dialog opened from the list: the windows keep their order while the
// dialog is open and after it closed, the list in front and active again.
TEST_F(DialogOwner, ADialogLeavesTheOrderOfTheWindowsAsItWas) {
    Menu("Items1");
    Menu("Sets1");
    ASSERT_TRUE(WaitUntil([] { return F_DataItems && F_DataSets && Mapped(F_DataItems) && Mapped(F_DataSets); }))
        << Stack();
    ASSERT_NO_FATAL_FAILURE(ShowList());
    ASSERT_NO_FATAL_FAILURE(ClickList());
    ASSERT_TRUE(CaughtUp()) << Stack();
    const QList<WId> windows{Id(main.get()), Id(F_DataItems), Id(F_DataSets), Id(list)};
    auto order = [&] {
        QList<WId> out;
        for (WId w : StackingOrder())
            if (windows.contains(w)) out << w;
        return out;
    };
    const QList<WId> before = order();
    ASSERT_EQ(before.size(), windows.size()) << Stack();
    ASSERT_EQ(before.last(), Id(list)) << Stack();
    const auto dialogs = ModalDialogs();
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        WhileModal(d.open, [&](QWidget* modal) {
            EXPECT_TRUE(WaitUntil([&] { return InFront(modal) && ActiveXWindow() == Id(modal); })) << Stack();
            EXPECT_TRUE(KeptAbove(Id(modal))) << "the dialog does not stay on top as the list does";
            ASSERT_TRUE(CaughtUp()) << Stack();
            EXPECT_TRUE(WaitUntil([&] { return order() == before; })) << "while it is open: " << Stack();
        });
        EXPECT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(list); })) << "the list is not active: " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        EXPECT_TRUE(WaitUntil([&] { return order() == before; })) << "after it closed: " << Stack();
    }
    F_DataItems->hide();
    F_DataSets->hide();
    list->hide();
}

// An export by the keys alone: Tab to CSV (or RTF), Space, the file's name
// and Enter in the file dialog, the "file written" message answered by
// Escape or Enter: one Escape then closes the report window.
TEST_F(DialogOwner, OneEscapeClosesTheReportWindowAfterAnExportByKeys) {
    ASSERT_NO_FATAL_FAILURE(ShowReport());
    TFR_ListOfParts* report = FR_ListOfParts;
    // As the client offer shows it: with its pages' navigation and progress.
    report->ShowNavigation(true);
    report->StartReport(5);
    report->AddTextLines(QStringLiteral("Offer"), -1, -1);
    report->FinishReport();
    const struct {
        const char* what;
        QPushButton* button;
        const char* file;
        const char* answer;  // the key that answers the message
    } cases[] = {
        {"CSV, the message answered by Escape", report->ExportToExcel, "keys.csv", "Escape"},
        {"RTF, the message answered by Escape", report->ExportToWord, "keys.rtf", "Escape"},
        {"CSV, the message answered by Enter", report->ExportToExcel, "keys2.csv", "Return"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!report->isVisible()) {
            ShowForm(FR_ListOfParts);
            report->ShowNavigation(true);
            report->StartReport(5);
            report->AddTextLines(QStringLiteral("Offer"), -1, -1);
            report->FinishReport();
        }
        ASSERT_TRUE(WaitUntil([&] { return InFront(report) && ActiveXWindow() == Id(report); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        for (int i = 0; i < 20 && QApplication::focusWidget() != c.button; ++i) {
            ASSERT_TRUE(PressKeys(QStringLiteral("Tab"))) << "no key (xdotool)";
            WaitUntil([&] { return QApplication::focusWidget() == c.button; }, 300);
        }
        ASSERT_EQ(QApplication::focusWidget(), c.button);
        const QString file = dir.File(QString::fromLatin1(c.file));
        bool answered = false;
        QPointer<QFileDialog> named;
        Poller answer([&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || ActiveXWindow() != Id(modal) || !CaughtUp()) return false;
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                if (files != named) {
                    named = files;
                    files->setDirectory(dir.Path());
                    CaughtUp();
                    TypeText(QString::fromLatin1(c.file));
                    PressKeys(QStringLiteral("Return"));
                }
                return false;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return false;
            answered = true;
            PressKeys(QString::fromLatin1(c.answer));
            return true;
        });
        ASSERT_TRUE(PressKeys(QStringLiteral("space"))) << "no key (xdotool)";
        ASSERT_TRUE(WaitUntil([&] { return answered && !QApplication::activeModalWidget(); }, 3 * kGenerousWait))
            << Stack();
        EXPECT_TRUE(QFile::exists(file));
        ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == Id(report); })) << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        ASSERT_TRUE(PressKeys(QStringLiteral("Escape"))) << "no key (xdotool)";
        EXPECT_TRUE(WaitUntil([&] { return !report->isVisible(); })) << "one Escape left the report window shown";
    }
    list->hide();
}
