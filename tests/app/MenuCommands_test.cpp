// Every command a user reaches from the main menu, the positions list, the
// report window and the stock forms, run as the user runs it (the menu item
// triggered, the button clicked) with the demo project open: each shows the
// window of its own class, or asks through the user dialogs what it has to
// ask, and nothing else. A menu item added later without a row here fails.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

#include "app/About.h"
#include "catalog/Navigator.h"
#include "catalog/OpCosts.h"
#include "exchange/ProjItems.h"
#include "exchange/ProjOptParam.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/SharedPrinter.h"
#include "app/widgets/Translate.h"
#include "designer/Windowdoor2.h"
#include "exchange/engine/ProjectExport.h"
#include "platform/widgets/WidgetDialogs.h"
#include "projects/Editpositions.h"
#include "projects/Searchname.h"
#include "reports/output/R_ListOfParts.h"
#include "support/DemoReportLayout.h"
#include "stock/Input_mat.h"
#include "stock/Stocks.h"
#include "stock/Transactions.h"
#include "support/DemoProject.h"
#include "support/ShortcutKeys.h"

using namespace kesto;

namespace {

// The class of a window as the program declares it, without the namespace.
QString ClassOf(const QWidget* w) {
    const char* mangled = typeid(*w).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    QString out = QString::fromLatin1(status == 0 && name ? name.get() : mangled);
    if (out.startsWith(QLatin1String("kesto::"))) out.remove(0, 7);
    return out;
}

// What one command did: the classes of the windows it showed (a modal one is
// noted and closed at once, as a user cancelling it), and the kinds of user
// dialogs it asked ("message", "yesno", "input", "open", "save").
struct Outcome {
    QStringList forms;
    QStringList asked;
    QStringList messages;
};

// One command as the table gives it: what it must show and ask; `prepare`
// runs before it (answers, files), `check` after it (what it changed).
struct Command {
    QString name;
    std::function<void()> run;
    QString form;   // the class of the window it opens; empty: none
    QString asked;  // the one kind of user dialog it asks; empty: none
    std::function<void()> prepare = {};
    std::function<void()> check = {};
};

class MenuCommands : public test::DemoProjectFixture {
protected:
    void SetUp() override {
        test::DemoProjectFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LanguageName = QStringLiteral("English");
        // What Qt offers when no printer is installed: printouts go to a PDF
        // file the user names.
        printer_.setOutputFormat(QPrinter::PdfFormat);
        prevPrinter_ = SetSharedPrinter(&printer_);
        CreateStartupForms(state);
        services_ = std::make_unique<ScopedMainServices>(F_Main);
        F_Main->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        services_.reset();
        DestroyStartupForms();
        SetSharedPrinter(prevPrinter_);
        test::DemoProjectFixture::TearDown();
    }

    // The windows whose showing counts: every top-level window and the
    // designer, which docks into the main window.
    static QList<QWidget*> Watched() {
        QList<QWidget*> out = QApplication::topLevelWidgets();
        if (F_WD && !out.contains(F_WD)) out << F_WD;
        return out;
    }

    Outcome Run(const std::function<void()>& command) {
        const size_t asked = dialogs.Log().size();
        QList<QWidget*> before;
        for (QWidget* w : Watched())
            if (w->isVisible()) before << w;
        Outcome o;
        QList<QWidget*> modal;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&o, &modal] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible()) return;
            if (!modal.contains(m)) {
                modal << m;
                o.forms << ClassOf(m);
            }
            m->close();
            if (m->isVisible()) m->hide();
        });
        closer.start();
        command();
        QCoreApplication::processEvents();
        closer.stop();
        for (QWidget* w : Watched())
            if (w->isVisible() && !before.contains(w) && !modal.contains(w)) o.forms << ClassOf(w);
        for (size_t i = asked; i < dialogs.Log().size(); ++i) {
            o.asked << dialogs.Log()[i].kind;
            if (dialogs.Log()[i].kind == QLatin1String("message")) o.messages << dialogs.Log()[i].text;
        }
        return o;
    }

    // Runs the table: `before` sets the program up again for each command
    // (the windows the one before opened are gone), then the command runs.
    void RunTable(const std::vector<Command>& table, const std::function<void()>& before = {}) {
        for (const Command& c : table) {
            SCOPED_TRACE(c.name.toStdString());
            if (before) before();
            dialogs.Clear();
            if (c.prepare) c.prepare();
            const Outcome o = Run(c.run);
            const QString messages = o.messages.join(QLatin1Char('\n'));
            EXPECT_EQ(o.forms.join(QLatin1Char(',')).toStdString(), c.form.toStdString()) << qPrintable(messages);
            EXPECT_EQ(o.asked.join(QLatin1Char(',')).toStdString(), c.asked.toStdString()) << qPrintable(messages);
            if (c.check) c.check();
        }
    }

    // Hides every window but the main one; a designer left open goes first.
    void HideAll() {
        if (F_WD && F_WD->isVisible()) F_WD->hide();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != F_Main && w->isVisible()) w->hide();
        QCoreApplication::processEvents();
    }

    // The demo project open, as the project search leaves it.
    void DemoOpen() {
        HideAll();
        OpenProject(1);
        state.AdministratorMode = true;
        F_Main->EnableProjectCommands(true);
    }

    QAction* MenuItem(const QString& name) {
        for (QAction* a : F_Main->findChildren<QAction*>())
            if (a->objectName() == name) return a;
        ADD_FAILURE() << "no menu item " << name.toStdString();
        return nullptr;
    }
    std::function<void()> Trigger(const QString& name) {
        return [this, name] {
            if (QAction* a = MenuItem(name)) a->trigger();
        };
    }

    // A file the program keeps in its folder.
    void Write(const QString& name, const QByteArray& text) {
        QDir().mkpath(QFileInfo(dir.File(name)).absolutePath());
        QFile f(dir.File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QPrinter printer_{QPrinter::HighResolution};
    QPrinter* prevPrinter_ = nullptr;
    std::unique_ptr<ScopedMainServices> services_;
};

// Every item of the main menu opens the form its name says, or asks what it
// has to ask; the list of items in the menu bar is the table's list.
TEST_F(MenuCommands, EveryMainMenuItemOpensItsOwnForm) {
    const QString kpr = dir.File("demo.kpr");
    CollectedMessages failed;
    ASSERT_TRUE(ExportProjects(state.ADOConnection1, state.ADOConnection2, {1}, kpr,
                               {[](const QString&) {}, [](int, int) { return true; }}, failed))
        << qPrintable(failed.Texts.join('\n'));
    Write("help/English/index.html", "<html><body>Kesto</body></html>");

    const auto item = [this](const char* name, const char* form, const char* asked = "",
                             std::function<void()> prepare = {}, std::function<void()> check = {}) {
        return Command{QString::fromLatin1(name), Trigger(QString::fromLatin1(name)), QString::fromLatin1(form),
                       QString::fromLatin1(asked), std::move(prepare), std::move(check)};
    };
    const std::vector<Command> table{
        item("New1", "TF_FileNew"),
        item("Open1", "TF_SearchName", "", {}, [this] { EXPECT_TRUE(state.SearchOpensProject); }),
        item("Close1", "", "", {},
             [this] {
                 EXPECT_EQ(state.CurrentProject, -1);
                 EXPECT_FALSE(F_Main->Edit1->menuAction()->isEnabled());
             }),
        item("Delete1", "", "yesno", [this] { dialogs.AnswerYes(false); },
             [this] { EXPECT_EQ(state.CurrentProject, 1) << "a No keeps the project"; }),
        item("Listofprojects1", "TF_ListProjects"),
        item("Takeprojectsout1", "TF_Export"),
        item("Takeprojectsin1", "TF_Import", "open", [this, kpr] { dialogs.AnswerFile(kpr); }),
        item("ps1", "QPageSetupDialog"),
        item("Header1", "TF_ProjectHeader"),
        item("Positions1", "TF_EditPositions"),
        item("ProjectItems1", "TF_ProjItems"),
        item("ProjectProfiles1", "TF_ProjProfiles"),
        item("ProjectSets1", "TF_ProjSets"),
        item("ProjectGlazingsets1", "TF_ProjGlazingSets"),
        item("ProjectSetsHelp1", "TF_ProjSetsHelp"),
        item("ProjectSeriesSets1", "TF_ProjSeriesSets"),
        item("ProjectOptparam1", "TF_ProjOptParam"),
        item("Items1", "TF_DataItems"),
        item("Profiles1", "TF_DataProfiles"),
        item("Sets1", "TF_DataSets"),
        item("Glasses1", "TF_DataGlass"),
        item("EditProjectheader1", "TF_EditHeader"),
        item("Itemgroups1", "TF_ItemGroups"),
        item("Optimisingparameters1", "TF_OptParams"),
        item("Clientsandsuppliers1", "TF_Companies"),
        item("Colors1", "TF_Culori"),
        item("Stocks1", "TF_Stocks"),
        item("Transactions1", "TF_Transactions"),
        item("Inputmaterials1", "TF_Input_mat"),
        item("Viewupdates1", "TF_Help", "", [this] { Write("update.log", "DELETE FROM culori WHERE 1=0\n"); }),
        // The replay asks first; No leaves the catalog alone.
        item("Runupdates1", "", "yesno", [this] { dialogs.AnswerYes(false); }),
        item("Chooseupdate1", "", "open", [this] { dialogs.AnswerFile(std::nullopt); }),
        item("Series1", "TF_Serii"),
        item("Seriesprofiles1", "TF_Series_Profiles"),
        item("Seriessets1", "TF_Series_Sets"),
        item("Glazingsets1", "TF_GlazingSets"),
        item("PreDefinedStructures1", "TF_EditPositions", "", {}, [this] { EXPECT_EQ(state.CurrentProject, 0); }),
        item("HeaderTrailer1", "TF_HeaderFooter"),
        item("Antet1", "TF_Antet"),
        item("Structures1", "TF_Grid"),
        // No window of the program shows profile sections: one clear message.
        item("Sections1", "", "message", {},
             [this] { EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(3150)}); }),
        item("EditAsciiFiles1", "TF_EditStrings"),
        item("TranslateAsciiFiles1", "TF_TranslateStrings"),
        item("TranslateMessages1", "TF_TranslateMessages"),
        item("Sethelp1", "TF_SetHelp"),
        item("ExportImport1", "TF_ExpImp"),
        item("Modifypricein1", "TF_ModifyPrice"),
        item("Externalprices1", "", "input", [this] { dialogs.AnswerText(std::nullopt); }),
        item("Operations1", "TF_Operations"),
        item("OperationsCosts1", "TF_OpCosts"),
        item("Options1", "TF_Options"),
        // With no password stored yet the login offers to set one first.
        item("AdministratorLogin1", "TF_Login", "yesno", [this] { dialogs.AnswerYes(false); }),
        item("AdministratorLogout1", "", "", [this] { F_Main->AdministratorLogout1->setEnabled(true); },
             [this] {
                 EXPECT_FALSE(state.AdministratorMode);
                 EXPECT_FALSE(F_Main->AdministratorLogout1->isEnabled());
             }),
        item("Help2", "TFormHelp"),
        item("Calculator1", "TF_Calculator"),
        item("About1", "TF_About"),
    };

    // The table names every item of the menu bar (but Exit, tried on its own,
    // and the Window menu's list of open windows).
    QStringList inMenu;
    for (QAction* menu : F_Main->MainMenu1->actions()) {
        if (!menu->menu() || menu->menu() == F_Main->Window1) continue;
        for (QAction* a : menu->menu()->actions())
            if (!a->isSeparator() && a->objectName() != QLatin1String("End1")) inMenu << a->objectName();
    }
    QStringList inTable;
    for (const Command& c : table) inTable << c.name;
    EXPECT_EQ(inTable.join(QLatin1Char(' ')).toStdString(), inMenu.join(QLatin1Char(' ')).toStdString());

    RunTable(table, [this] { DemoOpen(); });

    // Each form is a class of its own: no two commands share a stand-in
    // window (the positions list serves the project and the library).
    QStringList forms;
    for (const Command& c : table)
        if (!c.form.isEmpty() && c.name != QLatin1String("PreDefinedStructures1")) forms << c.form;
    forms.removeDuplicates();
    EXPECT_EQ(forms.size(), qsizetype(std::count_if(table.begin(), table.end(), [](const Command& c) {
                  return !c.form.isEmpty() && c.name != QLatin1String("PreDefinedStructures1");
              })));
}

// File, Exit ends the running message loop with status 0 and closes the
// windows that are open. An ended loop stays ended for the whole process, so
// this runs in a child process of its own.
TEST_F(MenuCommands, ExitEndsTheLoopWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            DemoOpen();
            TF_Stocks* stocks = ShowForm(F_Stocks);
            QEventLoop loop;
            QTimer::singleShot(0, [this] { MenuItem(QStringLiteral("End1"))->trigger(); });
            QTimer::singleShot(120000, [&loop] { loop.exit(7); });
            const int status = loop.exec();
            std::_Exit(status == 0 && !stocks->isVisible() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A key typed into `w` as the keyboard types it: pressed and released.
void Type(QWidget* w, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(w, &release);
}

// The keys of the main menu work from the program's other windows as they do
// from the main window: the key typed in the active window does what the menu
// item does. A key the focused box uses itself stays with it.
TEST_F(MenuCommands, TheMainMenusKeysWorkFromEveryWindow) {
    // `focus` gets the key, in its window made the active one.
    const auto typeIn = [](std::function<QWidget*()> focus, int key, Qt::KeyboardModifiers modifiers) {
        return [focus, key, modifiers] {
            QWidget* w = focus();
            w->window()->activateWindow();
            QCoreApplication::processEvents();
            // The window system may leave a window shown again inactive.
            if (QApplication::activeWindow() != w->window()) QApplication::setActiveWindow(w->window());
            ASSERT_EQ(QApplication::activeWindow(), w->window());
            w->setFocus();
            Type(w, key, modifiers);
        };
    };
    // The same through the application's shortcut handling, as the window
    // system hands a key to the program.
    const auto throughShortcuts = [](std::function<QWidget*()> focus, int key, Qt::KeyboardModifiers modifiers) {
        return [focus, key, modifiers] {
            QWidget* w = focus();
            w->window()->activateWindow();
            QCoreApplication::processEvents();
            if (QApplication::activeWindow() != w->window()) QApplication::setActiveWindow(w->window());
            ASSERT_EQ(QApplication::activeWindow(), w->window());
            w->setFocus();
            test::TypeKeyThroughShortcuts(w, key, modifiers);
        };
    };
    const auto opCosts = [] { return static_cast<QWidget*>(ShowForm(F_OpCosts)->DBGrid1); };
    const auto opCostRows = [] {
        QSqlQuery q = App().ADOConnection2.Query(QStringLiteral("SELECT COUNT(*) FROM OpCost"));
        return q.next() ? q.value(0).toInt() : -1;
    };
    int opCostsBefore = 0;
    const auto optParams = [] { return static_cast<QWidget*>(ShowForm(F_ProjOptParam)->DBGrid1); };
    const auto projItems = [] { return static_cast<QWidget*>(ShowForm(F_ProjItems)->DBGrid1); };
    const auto list = [] { return ShowForm(F_EditPositions)->DBGrid1; };
    const auto stocksGrid = [] { return ShowForm(F_Stocks)->DBGrid1; };
    const auto stocksItem = [] { return static_cast<QWidget*>(ShowForm(F_Stocks)->Edit1); };
    const auto main = [] { return static_cast<QWidget*>(F_Main); };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const auto stillOpen = [this] { EXPECT_EQ(state.CurrentProject, 1) << "a No keeps the project"; };
    const std::vector<Command> table{
        {"Ctrl+O in the positions list", typeIn(list, Qt::Key_O, ctrl), "TF_SearchName", "", [list] { list(); },
         [this] { EXPECT_TRUE(state.SearchOpensProject); }},
        {"Ctrl+O in Stocks", typeIn(stocksGrid, Qt::Key_O, ctrl), "TF_SearchName", "", [stocksGrid] { stocksGrid(); }},
        {"Ctrl+N in a box of Stocks", typeIn(stocksItem, Qt::Key_N, ctrl), "TF_FileNew", "",
         [stocksItem] { stocksItem(); }},
        {"Ctrl+Del in the positions list", typeIn(list, Qt::Key_Delete, ctrl), "", "yesno",
         [this, list] {
             list();
             dialogs.AnswerYes(false);
         },
         stillOpen},
        // A box deletes the word after the cursor (and the blank after it): the
        // project is not asked about.
        {"Ctrl+Del in a box of Stocks", typeIn(stocksItem, Qt::Key_Delete, ctrl), "", "",
         [stocksItem] {
             auto* box = static_cast<QLineEdit*>(stocksItem());
             box->setText(QStringLiteral("abc def"));
             box->setCursorPosition(0);
         },
         [this, stillOpen] {
             EXPECT_EQ(F_Stocks->Edit1->text(), QStringLiteral("def"));
             stillOpen();
         }},
        {"Ctrl+O in the main window", typeIn(main, Qt::Key_O, ctrl), "TF_SearchName", ""},
        // A catalog grid's own Ctrl+Del deletes its row, with the row's own
        // question, and its Insert starts a new row: typed as the keyboard
        // types them (the shortcut handling first), neither reaches the menu.
        {"Ctrl+Del in the grid of Operations Costs", throughShortcuts(opCosts, Qt::Key_Delete, ctrl), "", "yesno",
         [this, opCostRows, &opCostsBefore] {
             QTableView* grid = ShowForm(F_OpCosts)->DBGrid1;
             grid->setCurrentIndex(grid->model()->index(1, 1));
             opCostsBefore = opCostRows();
             dialogs.AnswerYes(false);
         },
         [this, stillOpen, opCostRows, &opCostsBefore] {
             ASSERT_FALSE(dialogs.Log().empty());
             EXPECT_EQ(dialogs.Log().back().text, QStringLiteral("Delete record?"));
             EXPECT_GT(opCostsBefore, 1);
             EXPECT_EQ(opCostRows(), opCostsBefore) << "No deletes nothing";
             stillOpen();
         }},
        // The project's lists of optimisation parameters and the like delete
        // their row after the question; the others do nothing with the key.
        {"Ctrl+Del in Project-Opt param's list", throughShortcuts(optParams, Qt::Key_Delete, ctrl), "", "yesno",
         [this, optParams] {
             state.ADOConnection1.Query(QStringLiteral("INSERT INTO Proj_OptParam (PG_nr, OptNr) VALUES (1, '7')"));
             optParams();
             F_ProjOptParam->Reload();
             dialogs.AnswerYes(false);
         },
         [this, stillOpen] {
             ASSERT_FALSE(dialogs.Log().empty());
             EXPECT_EQ(dialogs.Log().back().text, QStringLiteral("Delete record?"));
             EXPECT_EQ(F_ProjOptParam->Keys(), QStringList{"7"}) << "No deletes nothing";
             stillOpen();
         }},
        {"Ctrl+Del in Project-Items' list", throughShortcuts(projItems, Qt::Key_Delete, ctrl), "", "",
         [projItems] { projItems(); }, stillOpen},
        {"Insert in the grid of Operations Costs", throughShortcuts(opCosts, Qt::Key_Insert, Qt::NoModifier), "", "",
         [opCosts] { opCosts(); },
         [stillOpen] {
             EXPECT_EQ(F_OpCosts->Editor().Data().GetState(), TableDataset::State::Insert);
             F_OpCosts->DBNavigator1->ButtonOf(RecordEditor::Button::Cancel)->click();
             stillOpen();
         }},
    };
    RunTable(table, [this] { DemoOpen(); });

    // While a modal window is open, neither it nor the window it holds off
    // hands the key to the menu.
    DemoOpen();
    QWidget* grid = list();
    TF_About* about = EnsureForm(F_About);
    bool typed = false;
    QTimer::singleShot(0, [&] {
        typed = QApplication::activeModalWidget() == about;
        Type(about, Qt::Key_O, ctrl);
        Type(grid, Qt::Key_O, ctrl);
        QCoreApplication::processEvents();
        about->close();
    });
    ExecModal(about);
    QCoreApplication::processEvents();
    EXPECT_TRUE(typed);
    EXPECT_FALSE(F_SearchName && F_SearchName->isVisible());
}

// A key that a window takes in its own key handling stays with it: the main
// menu gets only the keys the window leaves unused.
TEST_F(MenuCommands, AKeyAWindowTakesItselfIsNotAlsoGivenToTheMenu) {
    DemoOpen();
    // A window that answers Ctrl+O itself and leaves every other key.
    struct OwnCtrlO : QWidget {
        int taken = 0;
        OwnCtrlO() : QWidget(nullptr, Qt::Window) {}
        void keyPressEvent(QKeyEvent* e) override {
            if (e->key() == Qt::Key_O && e->modifiers() == Qt::ControlModifier) {
                ++taken;
                return;
            }
            QWidget::keyPressEvent(e);
        }
    } window;
    auto* box = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    const auto shown = [](const char* cls) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && ClassOf(w) == QLatin1String(cls)) return true;
        return false;
    };
    const struct {
        const char* what;
        int key;
        int taken;         // by the window
        const char* form;  // opened by the menu; empty: none
    } cases[] = {{"Ctrl+O, the window's own", Qt::Key_O, 1, ""}, {"Ctrl+N, left to the menu", Qt::Key_N, 0, "TF_FileNew"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.taken = 0;
        box->setFocus();
        Type(box, c.key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.taken, c.taken);
        EXPECT_FALSE(shown("TF_SearchName")) << "the menu's Ctrl+O ran too";
        if (*c.form) EXPECT_TRUE(shown(c.form));
        HideAll();
        window.show();
        QApplication::setActiveWindow(&window);
    }
}

// A stock document opened from the list of stock documents (a double click)
// is modal: while it is open, neither it nor the list behind it hands Ctrl+N
// to the menu, so no new project opens over it.
TEST_F(MenuCommands, AStockDocumentFromItsListHoldsOffTheOtherWindows) {
    DemoOpen();
    MenuItem(QStringLiteral("Transactions1"))->trigger();
    TF_Transactions* list = F_Transactions;
    ASSERT_TRUE(list && list->isVisible());
    ASSERT_GT(list->DBGrid1->rowCount(), 0);
    list->SetCurrentRow(0);
    bool modal = false;
    QTimer::singleShot(0, [&] {
        modal = F_Input_mat && QApplication::activeModalWidget() == F_Input_mat;
        Type(list->DBGrid1, Qt::Key_N, Qt::ControlModifier);
        if (F_Input_mat) Type(F_Input_mat->Edit4, Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        if (F_Input_mat) F_Input_mat->MyButton3->click();
    });
    list->DBGrid1DblClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(modal) << "the document did not hold off the other windows";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && ClassOf(w) == QLatin1String("TF_FileNew")) << "New project opened";
    EXPECT_FALSE(F_Input_mat && F_Input_mat->isVisible());
}

// The positions list's buttons (and the "Color" label, which opens the
// project's optimisation parameters as its button does).
TEST_F(MenuCommands, EveryPositionsListButtonOpensItsOwnForm) {
    TF_EditPositions* list = nullptr;
    const auto showList = [this, &list] {
        DemoOpen();
        list = ShowForm(F_EditPositions);
        list->DBGrid1->selectAll();
    };
    showList();
    const std::vector<Command> table{
        Command{"Button1", [&] { list->Button1->click(); }, "TF_ProjItems", ""},
        Command{"Button2", [&] { list->Button2->click(); }, "TF_ProjProfiles", ""},
        Command{"Button3", [&] { list->Button3->click(); }, "TF_ProjSets", ""},
        Command{"Button5", [&] { list->Button5->click(); }, "TF_ProjGlazingSets", ""},
        Command{"Button4", [&] { list->Button4->click(); }, "TF_ProjSetsHelp", ""},
        Command{"Button10", [&] { list->Button10->click(); }, "TF_ProjOptParam", ""},
        Command{"Button6", [&] { list->Button6->click(); }, "TF_ProjSeriesSets", ""},
        Command{"Label21 (Color)",
                [&] {
                    auto* color = list->findChild<QLabel*>(QStringLiteral("Label21"));
                    ASSERT_NE(color, nullptr);
                    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), color->mapToGlobal(QPointF(2, 2)),
                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                                        color->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                                        Qt::NoModifier);
                    QCoreApplication::sendEvent(color, &press);
                    QCoreApplication::sendEvent(color, &release);
                },
                "TF_ProjOptParam", ""},
        Command{"Button8", [&] { list->Button8->click(); }, "TF_SearchName", ""},
        Command{"Button9", [&] { list->Button9->click(); }, "TF_SelectPosition", "",
                [&] { list->Edit2->setText(QStringLiteral("Demo")); }},
        Command{"BitBtn2", [&] { list->BitBtn2->click(); }, "TF_PreDefStruct", ""},
        Command{"butRaport", [&] { list->butRaport->click(); }, "TF_RConfig", ""},
        Command{"MyButton2", [&] { list->MyButton2->click(); }, "TFR_ListOfParts", ""},
        Command{"MyButton4", [&] { list->MyButton4->click(); }, "", "", [&] { list->DBGrid1->clearSelection(); },
                [&] {
                    EXPECT_EQ(list->DBGrid1->selectionModel()->selectedRows().size(), list->DBGrid1->rowCount());
                }},
        Command{"Button7", [&] { list->Button7->click(); }, "TF_WD", "",
                [&] { list->Edit1->setText(QStringLiteral("W2")); },
                [&] { EXPECT_EQ(F_WD->EditedPosition().POS_NAME, QStringLiteral("W2")); }},
        Command{"BitBtn1", [&] { list->BitBtn1->click(); }, "", "", {},
                [&] {
                    EXPECT_FALSE(list->isVisible());
                    EXPECT_EQ(state.CurrentProject, -1) << "closing the list closes the project";
                }},
    };
    RunTable(table, showList);
}

// Each of the project's lists has one name in each language: the main menu's
// item, the positions list's button and the title of the window they open.
TEST_F(MenuCommands, EachProjectListHasOneNameInMenuButtonAndTitle) {
    DemoOpen();
    TF_EditPositions* list = ShowForm(F_EditPositions);
    const struct {
        const char* menuItem;
        QPushButton* TF_EditPositions::*button;
    } lists[] = {
        {"ProjectItems1", &TF_EditPositions::Button1},      {"ProjectProfiles1", &TF_EditPositions::Button2},
        {"ProjectSets1", &TF_EditPositions::Button3},       {"ProjectGlazingsets1", &TF_EditPositions::Button5},
        {"ProjectSetsHelp1", &TF_EditPositions::Button4},   {"ProjectOptparam1", &TF_EditPositions::Button10},
        {"ProjectSeriesSets1", &TF_EditPositions::Button6},
    };
    for (const int lang : {1, 2}) {
        if (lang != 1) {
            TranslateForm(F_Main, lang);
            TranslateForm(list, lang);
        }
        for (const auto& l : lists) {
            SCOPED_TRACE(std::string(l.menuItem) + " in language " + std::to_string(lang));
            QAction* item = MenuItem(QString::fromLatin1(l.menuItem));
            ASSERT_NE(item, nullptr);
            const Outcome o = Run([item] { item->trigger(); });
            ASSERT_EQ(o.forms.size(), 1);
            QWidget* window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && ClassOf(w) == o.forms[0]) window = w;
            ASSERT_NE(window, nullptr);
            if (lang != 1) TranslateForm(window, lang);
            // The name the menu shows: its entry's text without the marker of its letter.
            QString name = item->text();
            name.remove(QLatin1Char('&'));
            EXPECT_EQ((list->*l.button)->text().toStdString(), name.toStdString()) << "the positions list's button";
            EXPECT_EQ(window->windowTitle().toStdString(), name.toStdString()) << "the window's title";
            window->hide();
            QCoreApplication::processEvents();
        }
    }
    TranslateForm(F_Main, 1);
}

// The report window's buttons, on a report of the demo project.
TEST_F(MenuCommands, EveryReportWindowButtonDoesItsPart) {
    TFR_ListOfParts* r = FR_ListOfParts;
    const auto showReport = [this, r] {
        DemoOpen();
        BuildDemoReport(*r, state.ADOConnection1, state.ADOConnection2, 1);
        r->show();
        QCoreApplication::processEvents();
    };
    showReport();
    ASSERT_GT(r->PageCount(), 1);
    const std::vector<Command> table{
        Command{"Button1", [r] { r->Button1->click(); }, "TF_PrintRange", ""},
        // Printing without a printer, RTF and CSV each ask for the file.
        Command{"MyButton3", [r] { r->MyButton3->click(); }, "", "save",
                [this] { dialogs.AnswerFile(std::nullopt); }},
        Command{"ExportToWord", [r] { r->ExportToWord->click(); }, "", "save",
                [this] { dialogs.AnswerFile(std::nullopt); }},
        Command{"ExportToExcel", [r] { r->ExportToExcel->click(); }, "", "save",
                [this] { dialogs.AnswerFile(std::nullopt); }},
        Command{"brr", [r] { r->brr->click(); }, "", "", {}, [r] { EXPECT_EQ(r->ShownPage, r->PageCount()); }},
        Command{"bll", [r] { r->bll->click(); }, "", "", [r] { r->brr->click(); },
                [r] { EXPECT_EQ(r->ShownPage, 1); }},
        Command{"br", [r] { r->br->click(); }, "", "", {}, [r] { EXPECT_EQ(r->ShownPage, 2); }},
        Command{"bl", [r] { r->bl->click(); }, "", "", [r] { r->brr->click(); },
                [r] { EXPECT_EQ(r->ShownPage, r->PageCount() - 1); }},
        Command{"MyButton2", [r] { r->MyButton2->click(); }, "", "", {}, [r] { EXPECT_FALSE(r->isVisible()); }},
    };
    RunTable(table, showReport);
}

// The stock forms' buttons: the Stocks form, the list of documents and the
// stock document form.
TEST_F(MenuCommands, EveryStockFormButtonOpensItsOwnForm) {
    TF_Stocks* stocks = nullptr;
    const auto showStocks = [this, &stocks] {
        DemoOpen();
        stocks = ShowForm(F_Stocks);
    };
    const std::vector<Command> stocksTable{
        Command{"Stocks.MyButton4", [&] { stocks->MyButton4->click(); }, "TFR_ListOfParts", ""},
        Command{"Stocks.BitBtn1", [&] { stocks->BitBtn1->click(); }, "TF_Input_mat", ""},
        Command{"Stocks.BitBtn2", [&] { stocks->BitBtn2->click(); }, "TF_Transactions", ""},
        Command{"Stocks.SpeedButton1", [&] { stocks->SpeedButton1->click(); }, "TF_ItemInfo", "",
                [&] { stocks->Edit1->setText(QStringLiteral("K50-101")); }},
        Command{"Stocks.MyButton5 (item)", [&] { stocks->MyButton5->click(); }, "TF_SelItem", "",
                [&] { stocks->LastEntered = stocks->Edit1; }},
        Command{"Stocks.MyButton5 (colour)", [&] { stocks->MyButton5->click(); }, "TF_SelCuloare", "",
                [&] { stocks->LastEntered = stocks->Edit5; }},
        Command{"Stocks.MyButton3", [&] { stocks->MyButton3->click(); }, "", "", {},
                [&] { EXPECT_FALSE(stocks->isVisible()); }},
    };
    RunTable(stocksTable, showStocks);

    TF_Transactions* documents = nullptr;
    const auto showDocuments = [this, &documents] {
        DemoOpen();
        documents = ShowForm(F_Transactions);
    };
    TF_Input_mat* document = nullptr;
    const auto showDocument = [this, &document] {
        DemoOpen();
        document = ShowForm(F_Input_mat);
    };
    RunTable({Command{"Transactions.DBGrid1 double click", [&] { documents->DBGrid1DblClick(); }, "TF_Input_mat",
                      "", [&] { ASSERT_GT(documents->DBGrid1->rowCount(), 0); documents->DBGrid1->selectRow(0); }},
              Command{"Transactions.MyButton3", [&] { documents->MyButton3->click(); }, "", "", {},
                      [&] { EXPECT_FALSE(documents->isVisible()); }}},
             showDocuments);
    RunTable({Command{"Input_mat.SpeedButton1", [&] { document->SpeedButton1->click(); }, "TF_ItemInfo", "",
                      [&] { document->Edit1->setText(QStringLiteral("K50-101")); }},
              Command{"Input_mat.MyButton5 (item)", [&] { document->MyButton5->click(); }, "TF_SelItem", "",
                      [&] { document->LastEntered = document->Edit1; }},
              Command{"Input_mat.MyButton3", [&] { document->MyButton3->click(); }, "", "", {},
                      [&] { EXPECT_FALSE(document->isVisible()); }}},
             showDocument);
}

}  // namespace
