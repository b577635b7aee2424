#include <QCoreApplication>
#include <QDir>
#include <QDialog>
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <vector>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QMenuBar>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/DealerPrice.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/SharedPrinter.h"
#include "app/Help.h"
#include "app/ItemInfo.h"
#include "app/Login.h"
#include "app/Main.h"
#include "app/engine/Messages.h"
#include "support/DatabaseFaults.h"
#include "support/RefusedReads.h"
#include "app/Options.h"
#include "app/engine/ProjectCommands.h"
#include "app/engine/WmfImage.h"
#include "catalog/DataItems.h"
#include "catalog/DataSets.h"
#include "catalog/OptParams.h"
#include "catalog/Companies.h"
#include "catalog/Culori.h"
#include "catalog/ItemGroups.h"
#include "catalog/DataGlass.h"
#include "catalog/pickers/SelCuloare.h"
#include "app/About.h"
#include "app/Calculator.h"
#include "designer/Grid.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/NestedPositions.h"
#include "designer/engine/PositionSave.h"
#include "platform/widgets/WidgetDialogs.h"
#include "reports/output/Antet.h"
#include "reports/output/R_ListOfParts.h"
#include "app/widgets/Translate.h"
#include "projects/Filenew.h"
#include "projects/Projectheader.h"
#include "platform/Files.h"
#include "platform/UserDialogs.h"
#include "projects/Editpositions.h"
#include "stock/Input_mat.h"
#include "stock/Stocks.h"
#include "stock/Transactions.h"
#include "platform/widgets/FormReading.h"
#include "support/ChosenAgain.h"
#include "support/DatabaseFaults.h"
#include "support/DesignerOnDemo.h"
#include "support/TestSupport.h"
#include "platform/MessageSink.h"

using namespace kesto;

namespace {

void Touch(const QString& path, const QByteArray& data = "x") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

struct MainFixture : test::DemoStateFixture {

    // A project with rows in every table that keeps project rows, and a folder.
    void MakeProject(int nr, const QString& name) {
        Database& db = state.ADOConnection1;
        ASSERT_TRUE(db.Exec("INSERT INTO PROJ_GENERAL (PG_NR, PG_NAME) VALUES (?, ?)", {nr, name}));
        ASSERT_TRUE(db.Exec("INSERT INTO PROJ_PREFERENCES (PG_NR) VALUES (?)", {nr}));
        ASSERT_TRUE(db.Exec("INSERT INTO EXTRA_ROWS (PG_NR, V) VALUES (?, 'a'), (?, 'b')", {nr, nr}));
        ASSERT_TRUE(QDir().mkpath(state.ProjectsFolder + "/" + name));
        Touch(state.ProjectsFolder + "/" + name + "/p1.prj");
        Touch(state.ProjectsFolder + "/" + name + "/p2.prj");
    }
    int RowsOf(int nr) {
        int n = 0;
        for (const QString& t : ProjectTables(state.ADOConnection1, DialogsSink()).value_or(QStringList()))
            n += state.ADOConnection1.Scalar(QString("SELECT COUNT(*) FROM %1 WHERE PG_NR = ?").arg(t), {nr})->toInt();
        return n;
    }
};

}  // namespace

TEST_F(MainFixture, FormOpenedTwiceIsTheSameWindow) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    TF_Stocks* first = ShowForm(F_Stocks);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), "F_Stocks");
    EXPECT_EQ(first->windowTitle(), "Stocks");
    first->hide();
    EXPECT_EQ(ShowForm(F_Stocks), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(RegisteredForms().count(first), 1);

    // The Window menu lists the visible forms after its separator.
    EXPECT_EQ(main.CountOpenWindows(), 2);
    EXPECT_EQ(main.Window1->actions().value(1)->text(), "Stocks");
    first->hide();
    EXPECT_EQ(main.CountOpenWindows(), 1);

    // The administrator cannot log out while another window is open.
    state.AdministratorMode = true;
    first->show();
    main.AdministratorLogout1Click();
    EXPECT_TRUE(state.AdministratorMode);
    EXPECT_EQ(dialogs.Messages().value(0), GetMessage(241));
    first->hide();
    main.AdministratorLogout1Click();
    EXPECT_FALSE(state.AdministratorMode);
    EXPECT_FALSE(main.AdministratorLogout1->isEnabled());
    F_Main = nullptr;
    delete F_Stocks;
    EXPECT_EQ(F_Stocks, nullptr);
}

TEST_F(MainFixture, EveryMenuItemHasItsComponentName) {
    TF_Main main(state);
    const QStringList names{"File1", "New1", "Open1", "Close1", "Delete1", "Takeprojectsout1", "Takeprojectsin1",
                            "ps1", "End1", "Edit1", "Positions1", "Viewupdates1", "Runupdates1", "Chooseupdate1",
                            "PreDefinedStructures1", "Structures1", "Externalprices1", "AdministratorLogout1",
                            "Window1", "Help1", "Help2"};
    QStringList found;
    for (QAction* a : main.findChildren<QAction*>()) found << a->objectName();
    for (const QString& n : names) EXPECT_TRUE(found.contains(n)) << qPrintable(n);
    EXPECT_FALSE(main.Close1->isEnabled());
    EXPECT_FALSE(main.Delete1->isEnabled());
    EXPECT_FALSE(main.Edit1->menuAction()->isEnabled());
    EXPECT_FALSE(main.AdministratorLogout1->isEnabled());
    EXPECT_EQ(main.Help2->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainFixture, DeleteProjectLeavesNoRowAndNoFileOutsideItsFolder) {
    ASSERT_TRUE(state.ADOConnection1.Exec("CREATE TABLE EXTRA_ROWS (PG_NR INTEGER, V TEXT)"));
    MakeProject(5, "House");
    MakeProject(6, "Neighbour");
    Touch(state.ProjectsFolder + "/outside.txt");

    TF_Main main(state);
    state.CurrentProject = 5;
    state.ProjectDirName = "House";
    main.EnableProjectCommands(true);
    dialogs.AnswerYes(true);
    main.Delete1Click();

    EXPECT_EQ(dialogs.Log().at(0).text, GetMessage(59));
    EXPECT_EQ(dialogs.Log().at(0).caption, GetMessage(60));
    EXPECT_EQ(dialogs.Log().at(0).byDefault, Answer::No) << "Enter alone does not delete the project";
    EXPECT_EQ(RowsOf(5), 0);
    EXPECT_EQ(RowsOf(6), 4) << "the other project keeps its rows";
    EXPECT_FALSE(QFileInfo::exists(state.ProjectsFolder + "/House"));
    EXPECT_TRUE(QFileInfo::exists(state.ProjectsFolder + "/Neighbour/p1.prj"));
    EXPECT_TRUE(QFileInfo::exists(state.ProjectsFolder + "/outside.txt"));
    EXPECT_EQ(state.CurrentProject, -1);
    EXPECT_FALSE(main.Delete1->isEnabled());
    EXPECT_FALSE(main.Close1->isEnabled());
}

// File, Delete takes the rows of the project's positions with it: no table of
// a position keeps a row whose position is gone; the library keeps its own.
TEST_F(MainFixture, DeleteProjectTakesItsPositionsRows) {
    ASSERT_NO_FATAL_FAILURE(dir.MakeDemoPositions());
    Database& db = state.ADOConnection1;
    QStringList tables;
    QSqlQuery q = db.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (q.next())
        if (db.Columns(q.value(0).toString()).contains("POS_NR", Qt::CaseInsensitive)) tables << q.value(0).toString();
    q.finish();
    ASSERT_TRUE(tables.contains("mat_add") && tables.contains("LAYER_Lines")) << qPrintable(tables.join(' '));
    auto rows = [&](const QString& where) {
        qlonglong n = 0;
        for (const QString& t : tables)
            n += db.Scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(t, where))->toLongLong();
        return n;
    };
    const QString ofDemo = "POS_NR IN (SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1)";
    const QString ofLibrary = "POS_NR IN (SELECT POS_NR FROM POSITIONS WHERE PG_NR = 0)";
    const QString orphan = "POS_NR NOT IN (SELECT POS_NR FROM POSITIONS)";
    ASSERT_GT(rows(ofDemo), 0);
    ASSERT_EQ(rows(orphan), 0);
    const qlonglong library = rows(ofLibrary);

    TF_Main main(state);
    state.CurrentProject = 1;
    state.ProjectDirName = "Demo";
    main.EnableProjectCommands(true);
    dialogs.AnswerYes(true);
    main.Delete1Click();

    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1")->toInt(), 0);
    EXPECT_EQ(rows(orphan), 0) << "no row of a deleted position is left";
    EXPECT_EQ(rows(ofLibrary), library);
    EXPECT_FALSE(QFileInfo::exists(state.ProjectsFolder + "/Demo"));
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
}

TEST_F(MainFixture, DeleteAskedNoKeepsEverythingAndNoProjectGivesMessage30) {
    ASSERT_TRUE(state.ADOConnection1.Exec("CREATE TABLE EXTRA_ROWS (PG_NR INTEGER, V TEXT)"));
    MakeProject(5, "House");
    TF_Main main(state);
    state.CurrentProject = 5;
    state.ProjectDirName = "House";
    dialogs.AnswerYes(false);
    main.Delete1Click();
    EXPECT_EQ(RowsOf(5), 4);
    EXPECT_EQ(state.CurrentProject, 5);
    EXPECT_TRUE(QFileInfo::exists(state.ProjectsFolder + "/House/p1.prj"));

    for (int nr : {-1, 0}) {
        dialogs.Clear();
        state.CurrentProject = nr;
        main.Delete1Click();
        EXPECT_EQ(dialogs.Messages().value(0), GetMessage(30));
    }
}

TEST_F(MainFixture, ProjectFolderRemovalRefusesNamesOutsideTheProjectsFolder) {
    ASSERT_TRUE(QDir().mkpath(state.ProjectsFolder));
    Touch(dir.File("keep.txt"));
    ASSERT_TRUE(QDir().mkpath(dir.File("Other")));
    Touch(dir.File("Other/keep.prj"));
    for (const QString& name : {QString(), QString(".."), QString("../Other"), QString("."), QString("a/../..")})
        EXPECT_FALSE(RemoveProjectFolder(state, name)) << qPrintable(name);
    EXPECT_TRUE(QFileInfo::exists(dir.File("keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(dir.File("Other/keep.prj")));
    EXPECT_TRUE(QFileInfo::exists(state.ProjectsFolder));

    // A project folder that is a link to another folder is not followed.
    ASSERT_TRUE(QFile::link(dir.File("Other"), state.ProjectsFolder + "/Linked"));
    EXPECT_FALSE(RemoveProjectFolder(state, "Linked"));
    EXPECT_TRUE(QFileInfo::exists(dir.File("Other/keep.prj")));

    // A folder that still holds a sub-folder stays; its files go.
    ASSERT_TRUE(QDir().mkpath(state.ProjectsFolder + "/Nested/sub"));
    Touch(state.ProjectsFolder + "/Nested/a.prj");
    EXPECT_FALSE(RemoveProjectFolder(state, "Nested"));
    EXPECT_FALSE(QFileInfo::exists(state.ProjectsFolder + "/Nested/a.prj"));
    EXPECT_TRUE(QFileInfo::exists(state.ProjectsFolder + "/Nested/sub"));
}

// A schema that cannot be read deletes nothing and says so.
TEST_F(MainFixture, DeleteReportsASchemaThatCannotBeRead) {
    ASSERT_TRUE(state.ADOConnection1.Exec("CREATE TABLE EXTRA_ROWS (PG_NR INTEGER, V TEXT)"));
    MakeProject(5, "House");
    Database& db = state.ADOConnection1;
    const int version = db.Scalar("PRAGMA schema_version")->toInt();
    ASSERT_TRUE(db.Exec("PRAGMA writable_schema = ON"));
    ASSERT_TRUE(db.Exec("UPDATE sqlite_master SET sql = 'CREATE TABLE EXTRA_ROWS (' WHERE name = 'EXTRA_ROWS'"));
    ASSERT_TRUE(db.Exec(QString("PRAGMA schema_version = %1").arg(version + 1)));

    CollectedMessages told;
    EXPECT_FALSE(ProjectTables(db, told).has_value());
    EXPECT_FALSE(DeleteProjectRows(db, 5, told));
    EXPECT_EQ(told.Texts.size(), 2);
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    TF_Main main(state);
    state.CurrentProject = 5;
    state.ProjectDirName = "House";
    main.EnableProjectCommands(true);
    dialogs.AnswerYes(true);
    main.Delete1Click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("cannot be read")) << qPrintable(dialogs.Messages()[0]);
    EXPECT_TRUE(QFileInfo::exists(state.ProjectsFolder + "/House/p1.prj")) << "the files stay with the rows";
}

TEST_F(MainFixture, DeleteProjectRowsIsAllOrNothing) {
    ASSERT_TRUE(state.ADOConnection1.Exec("CREATE TABLE EXTRA_ROWS (PG_NR INTEGER, V TEXT)"));
    MakeProject(5, "House");
    // A table whose rows of the project cannot be deleted makes the whole delete fail.
    ASSERT_TRUE(state.ADOConnection1.Exec("CREATE TABLE ZZ_LOCKED (PG_NR INTEGER)"));
    ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO ZZ_LOCKED VALUES (5)"));
    ASSERT_TRUE(state.ADOConnection1.Exec(
        "CREATE TRIGGER no_delete BEFORE DELETE ON ZZ_LOCKED BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    CollectedMessages told;
    EXPECT_FALSE(DeleteProjectRows(state.ADOConnection1, 5, told));
    EXPECT_EQ(told.Texts.size(), 1);
    EXPECT_EQ(RowsOf(5), 5) << "nothing deleted";
    EXPECT_FALSE(DeleteProjectRows(state.ADOConnection1, 0, told));
    EXPECT_EQ(told.Texts.size(), 2);
    // A number no project can have is named in the user's language.
    for (const auto& [lang, text] : {std::pair{1, "The project number 0 cannot be deleted."},
                                      std::pair{2, "Proiectul cu numarul 0 nu poate fi sters."}}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        CollectedMessages refused;
        EXPECT_FALSE(DeleteProjectRows(state.ADOConnection1, 0, refused));
        EXPECT_EQ(refused.Texts, QStringList{text});
    }
    MessageTable.clear();
    EXPECT_EQ(RowsOf(5), 5) << "nothing deleted";
}

// The tables of the PROJECTS database that cannot be read are told in the
// user's language, with why: PROJ_GENERAL missing, or a table whose columns
// cannot be read (one of a module this program does not have). Nothing is
// deleted.
TEST_F(MainFixture, ProjectTablesThatCannotBeReadAreToldInTheUsersLanguage) {
    ASSERT_TRUE(state.ADOConnection1.Exec("CREATE TABLE EXTRA_ROWS (PG_NR INTEGER, V TEXT)"));
    MakeProject(5, "House");
    const int rows = RowsOf(5);
    ASSERT_GT(rows, 0);
    const struct {
        int32_t lang;
        std::vector<const char*> refuse, undo;
        const char* text;
    } cases[] = {
        {1, {"ALTER TABLE PROJ_GENERAL RENAME TO PROJ_GENERAL_AWAY"},
         {"ALTER TABLE PROJ_GENERAL_AWAY RENAME TO PROJ_GENERAL"},
         "The tables of the PROJECTS database cannot be read: the table PROJ_GENERAL is missing"},
        {2, {"ALTER TABLE PROJ_GENERAL RENAME TO PROJ_GENERAL_AWAY"},
         {"ALTER TABLE PROJ_GENERAL_AWAY RENAME TO PROJ_GENERAL"},
         "Tabelele bazei de date PROJECTS nu pot fi citite: tabelul PROJ_GENERAL lipseste"},
        {1,
         {"PRAGMA writable_schema = ON",
          "INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES ('table', 'ZZ_ELSEWHERE', "
          "'ZZ_ELSEWHERE', 0, 'CREATE VIRTUAL TABLE ZZ_ELSEWHERE USING no_such_module (PG_NR)')"},
         {"DELETE FROM sqlite_master WHERE name = 'ZZ_ELSEWHERE'", "PRAGMA writable_schema = OFF"},
         "The tables of the PROJECTS database cannot be read: the table ZZ_ELSEWHERE shows no columns"},
        {2,
         {"PRAGMA writable_schema = ON",
          "INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES ('table', 'ZZ_ELSEWHERE', "
          "'ZZ_ELSEWHERE', 0, 'CREATE VIRTUAL TABLE ZZ_ELSEWHERE USING no_such_module (PG_NR)')"},
         {"DELETE FROM sqlite_master WHERE name = 'ZZ_ELSEWHERE'", "PRAGMA writable_schema = OFF"},
         "Tabelele bazei de date PROJECTS nu pot fi citite: tabelul ZZ_ELSEWHERE nu arata nicio coloana"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, loadNotes));
        for (const char* sql : c.refuse) ASSERT_TRUE(state.ADOConnection1.Exec(sql)) << sql;
        CollectedMessages refused;
        EXPECT_FALSE(DeleteProjectRows(state.ADOConnection1, 5, refused));
        for (const char* sql : c.undo) ASSERT_TRUE(state.ADOConnection1.Exec(sql)) << sql;
        EXPECT_EQ(refused.Texts, QStringList{c.text});
        EXPECT_EQ(RowsOf(5), rows) << "nothing deleted";
    }
    MessageTable.clear();
}

TEST_F(MainFixture, CloseKeepsTheProjectWhenThePositionCannotBeSaved) {
    TF_Main main(state);
    state.CurrentProject = 5;
    state.ProjectDesign = "House";
    main.EnableProjectCommands(true);
    // Without a visible designer there is nothing to save: the project closes.
    EXPECT_TRUE(main.Close1Click());
    EXPECT_EQ(state.CurrentProject, -1);
    EXPECT_TRUE(state.ProjectDesign.isEmpty());
    EXPECT_FALSE(main.Close1->isEnabled());
}

TEST_F(MainFixture, DealerPriceAdditionIsEightBytesAndAsksAgainForANonNumber) {
    dialogs.AnswerText(QStringLiteral("5,5"));
    dialogs.AnswerText(QStringLiteral("5.5"));
    AskDealerPriceAddition();
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(324)});
    ASSERT_GE(dialogs.Log().size(), 3u);
    EXPECT_EQ(dialogs.Log()[2].text, GetMessage(323));
    QByteArray data;
    ASSERT_TRUE(ReadWholeFile(dir.File("dpa.cfg"), data));
    EXPECT_EQ(data.size(), 8);
    BinaryReader r(data);
    double stored = 0;
    ASSERT_TRUE(r.F64(stored));
    EXPECT_EQ(stored, 5.5 * double(kDealerPriceFactor));
    EXPECT_EQ(ReadDealerPriceAddition(dir.File("dpa.cfg")).value_or(-1), 5.5);

    // A value holding the byte 0x0A is stored as it is (no text-mode line ends).
    const double tricky = 10.0 / double(kDealerPriceFactor) + 1e-300;
    ASSERT_TRUE(WriteDealerPriceAddition(dir.File("dpa.cfg"), tricky));
    ASSERT_TRUE(ReadWholeFile(dir.File("dpa.cfg"), data));
    EXPECT_EQ(data.size(), 8);

    dialogs.Clear();
    AskDealerPriceAddition();  // cancelled: nothing written
    EXPECT_EQ(ReadDealerPriceAddition(dir.File("dpa.cfg")).value_or(-1), tricky);
}

TEST(OptionsPathLabel, SixtyCharactersWholeSixtyOneShortened) {
    const QString sixty = "C:\\" + QString(50, 'a') + "\\db.mdb";
    ASSERT_EQ(sixty.size(), 60);
    EXPECT_EQ(ShortPathLabel(sixty), sixty);
    const QString sixtyOne = "C:\\" + QString(51, 'a') + "\\db.mdb";
    EXPECT_EQ(ShortPathLabel(sixtyOne), "C:\\...\\db.mdb");
    EXPECT_EQ(ShortPathLabel("\\\\server\\share\\" + QString(60, 'b') + "\\db2.mdb"),
              "\\\\server\\share\\...\\db2.mdb");
    EXPECT_EQ(ShortPathLabel("/home/" + QString(60, 'c') + "/db1.mdb"), "/.../db1.mdb");
}

TEST_F(MainFixture, HelpStartPageFallsBackToIndexHtm) {
    state.LanguageName = "English";
    QString tried;
    EXPECT_TRUE(HelpStartPage(&tried).isEmpty());
    EXPECT_EQ(tried, dir.File("help/English/index.htm"));
    EXPECT_FALSE(OpenHelp());
    EXPECT_EQ(dialogs.Messages().value(0), "File " + dir.File("help/English/index.htm") + " not found!");

    ASSERT_TRUE(QDir().mkpath(dir.File("help/English")));
    Touch(dir.File("help/English/index.htm"), "<html><body>Start</body></html>");
    EXPECT_EQ(HelpStartPage(), dir.File("help/English/index.htm"));
    EXPECT_TRUE(OpenHelp());
    delete FormHelp;
}

// The help browser closes on Escape, from its page and from its buttons.
TEST_F(MainFixture, TheHelpBrowserClosesOnEscape) {
    state.LanguageName = "English";
    ASSERT_TRUE(QDir().mkpath(dir.File("help/English")));
    Touch(dir.File("help/English/index.html"), "<html><body><a href=\"two.html\">Two</a></body></html>");
    Touch(dir.File("help/English/two.html"), "<html><body>Two</body></html>");
    const std::pair<const char*, std::function<QWidget*()>> from[] = {
        {"the page", [] { return static_cast<QWidget*>(FormHelp->wb); }},
        {"the back button", [] { return static_cast<QWidget*>(FormHelp->BitBtn1); }},
    };
    for (const auto& [what, focus] : from) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(OpenHelp());
        FormHelp->Navigate(dir.File("help/English/two.html"));
        QApplication::setActiveWindow(FormHelp);
        QWidget* w = focus();
        ASSERT_TRUE(w->isEnabled());
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(FormHelp->isVisible());
    }
    delete FormHelp;
}

TEST_F(MainFixture, TextViewerShowsTheLogReadOnlyAndSavesAfterChange) {
    Touch(dir.File("update.log"), "DELETE FROM T;\n");
    TF_Help viewer;
    PrepareTextFile(&viewer, "update.log", true);
    EXPECT_EQ(viewer.windowTitle(), "Updates");
    EXPECT_TRUE(viewer.Memo1->isReadOnly());
    EXPECT_FALSE(viewer.MyButton2->isEnabled());
    viewer.MyButton1Click();
    viewer.Memo1->setPlainText("DELETE FROM U;\n");
    EXPECT_TRUE(viewer.MyButton2Click());
    QByteArray data;
    ASSERT_TRUE(ReadWholeFile(dir.File("update.log"), data));
    EXPECT_EQ(data, "DELETE FROM U;\n");
}

// A text changed and not saved is asked about on every way out: Yes saves it
// and closes, No closes leaving the file as it was, Cancel keeps the window
// with the text; an unchanged text closes unasked. The titles and the
// question speak the user's language.
TEST_F(MainFixture, TheTextViewerAsksAboutAChangedTextOnEveryWayOut) {
    const std::pair<const char*, std::function<void(TF_Help&)>> waysOut[] = {
        {"Close", [](TF_Help& v) { v.MyButton3->click(); }},
        {"Escape", [](TF_Help& v) { QTest::keyClick(v.Memo1, Qt::Key_Escape); }},
        {"the close box", [](TF_Help& v) { v.close(); }},
    };
    for (const int lang : {1, 2}) {
        state.LangId = lang;
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, notes));
        for (const auto& [way, leave] : waysOut) {
            for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, answer %3").arg(lang).arg(way).arg(int(answer)).toStdString());
                Touch(dir.File("update.log"), "DELETE FROM T;\n");
                TF_Help viewer;
                PrepareTextFile(&viewer, "update.log", true);
                EXPECT_EQ(viewer.windowTitle(), lang == 1 ? "Updates" : "Actualizari");
                viewer.show();
                // Unchanged, or changed to be seen only: it closes unasked.
                viewer.MyButton1Click();
                dialogs.Clear();
                leave(viewer);
                EXPECT_FALSE(viewer.isVisible());
                EXPECT_TRUE(dialogs.Log().empty());

                viewer.show();
                viewer.MyButton1Click();
                viewer.Memo1->setFocus();
                QTest::keyClicks(viewer.Memo1, "x");
                dialogs.AnswerYesNoCancel(answer);
                leave(viewer);
                ASSERT_EQ(dialogs.Log().size(), 1u);
                EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
                EXPECT_EQ(dialogs.Log()[0].caption, viewer.windowTitle());
                EXPECT_TRUE(dialogs.Log()[0].text.contains("update.log")) << qPrintable(dialogs.Log()[0].text);
                EXPECT_TRUE(dialogs.Log()[0].text.startsWith(lang == 1 ? "The changes" : "Modificarile"));
                QByteArray data;
                ASSERT_TRUE(ReadWholeFile(dir.File("update.log"), data));
                EXPECT_EQ(viewer.isVisible(), answer == Answer::Cancel);
                EXPECT_EQ(data.contains('x'), answer == Answer::Yes) << data.constData();
                if (answer == Answer::Cancel) EXPECT_TRUE(viewer.Memo1->toPlainText().contains('x'));
                // Saved, it closes unasked.
                if (answer == Answer::Cancel) {
                    ASSERT_TRUE(viewer.MyButton2Click());
                    dialogs.Clear();
                    leave(viewer);
                    EXPECT_FALSE(viewer.isVisible());
                    EXPECT_TRUE(dialogs.Log().empty());
                }
                dialogs.Clear();
            }
        }
        TF_Help viewer;
        PrepareTextFile(&viewer, "help.txt", false);
        EXPECT_EQ(viewer.windowTitle(), lang == 1 ? "Help" : "Ajutor");
    }
    CollectedMessages notes;
    EXPECT_TRUE(LoadMessages(state.ADOConnection2, 1, notes));
}

TEST(ItemInfo, PictureScaling) {
    EXPECT_EQ(ScaledPictureSize(100, 200, 225), QSize(112, 225));
    EXPECT_EQ(ScaledPictureSize(100, 200, 100), QSize(50, 100));
    EXPECT_EQ(ScaledPictureSize(300, 150, 225), QSize(225, 112));
    EXPECT_TRUE(ScaledPictureSize(0, 10, 225).isEmpty());
}

TEST(ItemInfo, PictureFileStaysInItsFolder) {
    EXPECT_TRUE(PictureFile("profiles", "../x", ".jpg").isEmpty());
    EXPECT_TRUE(PictureFile("profiles", "a\\b", ".jpg").isEmpty());
    EXPECT_TRUE(PictureFile("profiles", "A_1%", ".wmf").endsWith("profiles/A_1%.wmf"));
}

TEST(ItemInfo, DemoMetafileIsDrawn) {
    const QImage img = LoadWmf(QStringLiteral(KESTO_SOURCE_DIR "/data/profiles/K50-101.wmf"));
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(img.height(), img.width()) << "the frame section is drawn upright";
    EXPECT_TRUE(LoadWmf(QStringLiteral(KESTO_SOURCE_DIR "/data/help/English/index.html")).isNull());
}

TEST_F(MainFixture, DealerPriceAdditionOffersTheStoredValueAndRefusesBelowMinus100) {
    ASSERT_TRUE(WriteDealerPriceAddition(dir.File("dpa.cfg"), 12.5));
    dialogs.AnswerText(QStringLiteral("-100.5"));
    dialogs.AnswerText(QStringLiteral("-100"));
    AskDealerPriceAddition();
    const auto& log = dialogs.Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, "input");
    EXPECT_EQ(log[1].kind, "message");
    EXPECT_TRUE(log[1].text.contains("-100 %")) << qPrintable(log[1].text);
    EXPECT_EQ(log[2].kind, "input");
    EXPECT_EQ(ReadDealerPriceAddition(dir.File("dpa.cfg")).value_or(0), -100.0);

    // The value offered when the box opens is the one in force.
    struct Offered : ScriptedDialogs {
        QString value;
        std::optional<QString> InputText(const QString&, const QString&, const QString& v) override {
            value = v;
            return std::nullopt;
        }
    } offered;
    ScopedDialogs use(offered);
    ASSERT_TRUE(WriteDealerPriceAddition(dir.File("dpa.cfg"), 7.25));
    AskDealerPriceAddition();
    EXPECT_EQ(offered.value, "7.25");
    QFile::remove(dir.File("dpa.cfg"));
    AskDealerPriceAddition();
    EXPECT_EQ(offered.value, "");
}

// A dpa.cfg that is there but cannot be read (a folder in its place, a short
// or damaged file) is told once, naming the file and why, in the user's
// language; the box then offers nothing, and the file stays as it was. No
// file at all is nothing set, and nothing is told.
TEST_F(MainFixture, DealerPriceAdditionThatCannotBeReadIsTold) {
    struct Offered : ScriptedDialogs {
        QString value;
        std::optional<QString> InputText(const QString&, const QString&, const QString& v) override {
            value = v;
            return std::nullopt;
        }
    } offered;
    ScopedDialogs use(offered);
    const QString path = dir.File("dpa.cfg");
    const auto clear = [&] {
        QDir(path).removeRecursively();
        QFile::remove(path);
    };
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    BinaryWriter notANumber;
    notANumber.F64(std::nan(""));
    const struct {
        const char* what;
        std::function<void()> make;
        int cause;  // 0: nothing told
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, kMsgFolderInPlaceOfFile},
        {"3 bytes", [&] { write("abc"); }, kMsgFileContentsDamaged},
        {"9 bytes", [&] { write("123456789"); }, kMsgFileContentsDamaged},
        {"no number", [&] { write(notANumber.Data()); }, kMsgFileContentsDamaged},
        {"no file", [] {}, 0},
    };
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            clear();
            c.make();
            QByteArray before;
            ReadWholeFile(path, before);
            offered.Clear();
            offered.value = QStringLiteral("unset");
            AskDealerPriceAddition();
            EXPECT_EQ(offered.value, "") << "nothing offered as if it were set";
            if (!c.cause) {
                EXPECT_TRUE(offered.Messages().isEmpty()) << qPrintable(offered.Messages().join('|'));
                continue;
            }
            ASSERT_EQ(offered.Messages().size(), 1) << qPrintable(offered.Messages().join('|'));
            const QString told = offered.Messages()[0];
            EXPECT_TRUE(told.startsWith(GetMessage(kMsgSettingFileNotRead).section("%2", 0, 0).arg(path)))
                << qPrintable(told);
            EXPECT_TRUE(told.contains(GetMessage(c.cause))) << qPrintable(told);
            EXPECT_EQ(QFileInfo(path).isDir(), c.cause == kMsgFolderInPlaceOfFile);
            QByteArray after;
            ReadWholeFile(path, after);
            EXPECT_EQ(after, before) << "the file stays as it was";
        }
        EXPECT_TRUE(GetMessage(kMsgSettingFileNotRead).startsWith(lang == 1 ? "The settings" : "Fisierul de setari"));
    });
    clear();
}

// What is written is checked, not only what was typed: a percentage whose
// value times the file's factor is no finite number (5e307, 1e308) is refused
// and asked again, the file keeping what it held; the largest that can be
// stored is taken and read back as typed.
TEST_F(MainFixture, DealerPriceAdditionRefusesAValueTheFileCannotHold) {
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"5e307", false}, {"1e308", false}, {"1.7976931348623157e308", false}, {"4e307", true},
                 {"1e15", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(WriteDealerPriceAddition(dir.File("dpa.cfg"), 12.5));
        dialogs.Clear();
        dialogs.AnswerText(QString::fromLatin1(c.typed));
        AskDealerPriceAddition();  // asked again when refused, then cancelled
        const auto stored = ReadDealerPriceAddition(dir.File("dpa.cfg"));
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(std::isfinite(*stored));
        if (c.taken) {
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
            EXPECT_EQ(*stored, QString::fromLatin1(c.typed).toDouble());
            continue;
        }
        EXPECT_EQ(dialogs.Messages().size(), 1);
        // The refusal names the percentage typed (in any language).
        const QString shown = QLocale::c().toString(QString::fromLatin1(c.typed).toDouble(), 'g', 15);
        EXPECT_TRUE(dialogs.Messages().value(0).contains(shown + " %")) << qPrintable(dialogs.Messages().value(0));
        ASSERT_EQ(dialogs.Log().size(), 3u) << "asked again";
        EXPECT_EQ(dialogs.Log()[2].kind, "input");
        EXPECT_EQ(*stored, 12.5) << "the file keeps what it held";
    }
}

// Restored from maximised, the main window keeps a size that shows its whole
// menu bar and the status bar, also after a change to a longer language.
TEST_F(MainFixture, RestoredMainWindowShowsTheWholeMenu) {
    TF_Main main(state);
    const int menuWidth = main.MainMenu1->sizeHint().width();
    EXPECT_GE(main.minimumWidth(), menuWidth);
    main.showMaximized();
    main.showNormal();
    EXPECT_GE(main.width(), menuWidth);
    EXPECT_GT(main.height(), main.MainMenu1->sizeHint().height() + main.statusBar()->sizeHint().height());
    main.resize(200, 100);
    EXPECT_GE(main.width(), menuWidth) << "the window cannot be made narrower than its menu";

    main.findChild<QAction*>("Programdata1")->setText("A much longer caption of the program data menu");
    main.KeepMenuWhole();
    EXPECT_GE(main.width(), main.MainMenu1->sizeHint().width());
    EXPECT_GT(main.MainMenu1->sizeHint().width(), menuWidth);
}

namespace {

// A PROJECTS file, a SETTINGS file and one that is neither, beside the
// program's own databases.
struct OptionsFixture : MainFixture {
    void SetUp() override {
        MainFixture::SetUp();
        dir.MakeProjectsDb("other1.mdb");
        dir.MakeSettingsDb("other2.mdb");
        QSqlDatabase::addDatabase("QSQLITE", "options-make").setDatabaseName(dir.File("junk.mdb"));
        {
            QSqlDatabase db = QSqlDatabase::database("options-make");
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("CREATE TABLE PROJ_GENERAL (PG_NR INTEGER)"));
        }
        QSqlDatabase::removeDatabase("options-make");
        QFile::remove(dir.File("kesto.cfg"));
    }
};

}  // namespace

// The item-name choice of the options reads right in both demo languages.
TEST_F(OptionsFixture, TheItemNameChoiceInEachLanguage) {
    TF_Options options;
    TranslateForm(&options, 1, state.ADOConnection2);
    EXPECT_EQ(options.RadioGroup2->ItemText(0), "English designation");
    TranslateForm(&options, 2, state.ADOConnection2);
    EXPECT_EQ(options.RadioGroup2->ItemText(0), "Denumire in engleza");
}

// The settings act at once while the dialog is open; Cancel, Escape and the
// close box give back what the dialog showed when it opened, so the program's
// end writes none of them; OK keeps them.
TEST_F(OptionsFixture, CancelEscapeAndTheCloseBoxGiveBackWhatTheDialogShowed) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    const auto key = [](QWidget* w, Qt::Key k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
        QCoreApplication::processEvents();
    };
    const struct {
        const char* what;
        std::function<void(TF_Options&)> leave;
        bool kept;
    } ways[] = {
        {"Cancel", [](TF_Options& o) { o.MyButton2->click(); }, false},
        {"Escape", [&](TF_Options& o) { key(o.Edit1, Qt::Key_Escape, "\x1b"); }, false},
        {"the close box", [](TF_Options& o) { o.close(); }, false},
        {"OK", [](TF_Options& o) { o.MyButton1->click(); }, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        state.ImageBackground = 0xFFFFFF;
        state.DetailedPrice = state.DetailedOpCosts = state.TimeEstimation = state.SimpleMode = false;
        state.DefaultCurrency = "EUR";
        state.PricesIn = 0;
        state.CostPerPiece = true;
        state.UseEnglishDesignation = false;
        TF_Options options;
        options.show();
        for (QCheckBox* b : {options.CheckBox1, options.CheckBox2, options.CheckBox3, options.CheckBox4}) b->click();
        options.Edit1->setFocus();
        options.Edit1->end(false);
        key(options.Edit1, Qt::Key_X, "X");
        options.RadioGroup1->SetItemIndex(2);
        options.RadioGroup3->SetItemIndex(1);
        options.RadioGroup2->SetItemIndex(0);
        options.cl->activated(options.cl->findText("Red"));
        // They act at once.
        ASSERT_TRUE(state.DetailedPrice && state.DetailedOpCosts && state.TimeEstimation && state.SimpleMode);
        ASSERT_EQ(state.DefaultCurrency, "EURX");
        ASSERT_EQ(state.PricesIn, 2);
        ASSERT_FALSE(state.CostPerPiece);
        ASSERT_TRUE(state.UseEnglishDesignation);
        ASSERT_EQ(state.ImageBackground, 0x0000FFu);
        way.leave(options);
        EXPECT_FALSE(options.isVisible());
        EXPECT_EQ(state.DetailedPrice, way.kept);
        EXPECT_EQ(state.DetailedOpCosts, way.kept);
        EXPECT_EQ(state.TimeEstimation, way.kept);
        EXPECT_EQ(state.SimpleMode, way.kept);
        EXPECT_EQ(state.DefaultCurrency, way.kept ? "EURX" : "EUR");
        EXPECT_EQ(state.PricesIn, way.kept ? 2 : 0);
        EXPECT_EQ(state.CostPerPiece, !way.kept);
        EXPECT_EQ(state.UseEnglishDesignation, way.kept);
        EXPECT_EQ(state.ImageBackground, way.kept ? 0x0000FFu : 0xFFFFFFu);
        // Shown again after a Cancel: the values as they are, and Cancel keeps them.
        options.show();
        EXPECT_EQ(options.CheckBox1->isChecked(), way.kept);
        options.MyButton2->click();
        EXPECT_EQ(state.DetailedPrice, way.kept);
    }
    F_Main = nullptr;
}

// Minimised and brought back while it is open (as the window manager does
// with the main window minimised and restored), the dialog is the same
// opening: it still shows what was changed, and Cancel gives back what it
// showed when it opened; OK keeps the changes.
TEST_F(OptionsFixture, BroughtBackFromMinimisedCancelGivesBackWhatTheDialogOpenedWith) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        state.DetailedPrice = state.SimpleMode = false;
        state.DefaultCurrency = "EUR";
        state.PricesIn = 0;
        state.ImageBackground = 0xFFFFFF;
        TF_Options options;
        options.show();
        options.CheckBox1->click();
        options.CheckBox4->click();
        options.Edit1->selectAll();
        options.Edit1->insert("RON");  // as typed
        options.RadioGroup1->SetItemIndex(2);
        options.cl->activated(options.cl->findText("Red"));
        ASSERT_TRUE(state.DetailedPrice && state.SimpleMode);
        ASSERT_EQ(state.DefaultCurrency, "RON");
        for (int again = 0; again < 2; ++again) {
            options.setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            ASSERT_TRUE(options.isMinimized());
            options.setWindowState(Qt::WindowNoState);
            QCoreApplication::processEvents();
            ASSERT_TRUE(options.isVisible());
            EXPECT_TRUE(options.CheckBox1->isChecked()) << "it shows what was changed";
            EXPECT_EQ(options.Edit1->text(), "RON");
        }
        (ok ? options.MyButton1 : options.MyButton2)->click();
        EXPECT_FALSE(options.isVisible());
        EXPECT_EQ(state.DetailedPrice, ok);
        EXPECT_EQ(state.SimpleMode, ok);
        EXPECT_EQ(state.DefaultCurrency, ok ? "RON" : "EUR");
        EXPECT_EQ(state.PricesIn, ok ? 2 : 0);
        EXPECT_EQ(state.ImageBackground, ok ? 0x0000FFu : 0xFFFFFFu);
        // Opened again, it shows the settings as they are now, and Cancel keeps them.
        options.show();
        EXPECT_EQ(options.CheckBox1->isChecked(), ok);
        options.MyButton2->click();
        EXPECT_EQ(state.DetailedPrice, ok);
    }
    F_Main = nullptr;
}

// Options opened while another program holds the settings database: the
// languages that cannot be read are told once, and the language box says so
// and takes no choice (the language stays); chosen again while the hold
// lasts it tells nothing more; chosen once it is over, it offers the
// languages, the one in use chosen.
TEST_F(OptionsFixture, LanguagesThatCannotBeReadAreToldOnceAndReadWhenChosen) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    state.LangId = 1;
    TF_Options options;
    QLabel* line = test::NotReadLine(&options);
    ASSERT_NE(line, nullptr);
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        dialogs.Clear();
        {
            test::ScopedDbFault held(state.ADOConnection2, test::DbFault::Held);
            ASSERT_TRUE(held.Ok());
            options.show();
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "Languages", test::HeldCause());
            QApplication::setActiveWindow(&options);
            test::ChooseAgain(&options);
            EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
            EXPECT_EQ(options.ComboBox1->count(), 0);
            EXPECT_FALSE(options.ComboBox1->isEnabled());
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(line->text(), dialogs.Messages().value(0));
            EXPECT_TRUE(options.MyButton1->isEnabled());
        }
        test::ChooseAgain(&options);
        EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_GE(options.ComboBox1->count(), 2);
        EXPECT_EQ(options.ComboBox1->currentIndex(), 0) << "English, the language in use";
        EXPECT_TRUE(options.ComboBox1->isEnabled());
        EXPECT_FALSE(line->isVisible());
        // OK keeps the language in use.
        EXPECT_TRUE(options.MyButton1Click());
        EXPECT_EQ(state.LangId, 1) << lang;
    });
    F_Main = nullptr;
}

TEST_F(OptionsFixture, ADatabaseWithoutTheTablesIsRefusedAndNothingChanges) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    TF_Options options;
    options.FormShow();
    const QString projects = state.ProjectsDbPath, settings = state.SettingsDbPath;
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
    LoadProfiles(state.ADOConnection2, loadNotes);
    const size_t loaded = ProfileCache.size();
    ASSERT_GT(loaded, 0u);

    // Browse: a file that is not the PROJECTS database is reported and not taken.
    dialogs.AnswerFile(dir.File("junk.mdb"));
    options.Button1Click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(dir.File("junk.mdb")));
    EXPECT_TRUE(dialogs.Messages()[0].contains("PROJ_PREFERENCES"));
    EXPECT_TRUE(dialogs.Messages()[0].contains("POSITIONS"));
    EXPECT_EQ(options.NewProjectsDbPath, projects);
    EXPECT_FALSE(OptionsChangePending);

    // OK with a PROJECTS file given as the SETTINGS database: refused whole.
    dialogs.Clear();
    options.NewProjectsDbPath = dir.File("other1.mdb");
    options.NewSettingsDbPath = dir.File("other1.mdb");
    OptionsChangePending = true;
    EXPECT_FALSE(options.MyButton1Click());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(dir.File("other1.mdb")));
    EXPECT_TRUE(dialogs.Messages()[0].contains("Languages"));
    EXPECT_TRUE(dialogs.Messages()[0].contains("PROFILES"));
    EXPECT_EQ(state.ProjectsDbPath, projects) << "nothing of the change is applied";
    EXPECT_EQ(state.SettingsDbPath, settings);
    EXPECT_EQ(state.ADOConnection1.Path(), projects);
    EXPECT_EQ(state.ADOConnection2.Path(), settings);
    EXPECT_EQ(ProfileCache.size(), loaded);
    EXPECT_FALSE(QFile::exists(dir.File("kesto.cfg"))) << "the configuration is not written";
    EXPECT_EQ(options.NewSettingsDbPath, settings);
    F_Main = nullptr;
}

// A file that is no database at all is refused in the user's language, in
// one sentence that names the file once.
TEST_F(OptionsFixture, AFileThatIsNoDatabaseIsRefusedInTheUsersLanguage) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    TF_Options options;
    options.FormShow();
    const QString text = dir.File("notes.mdb");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PG_NR;PG_NAME\n1;Demo\n");
    }
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        for (const bool projects : {true, false}) {
            dialogs.Clear();
            dialogs.AnswerFile(text);
            projects ? options.Button1Click() : options.Button2Click();
            ASSERT_EQ(dialogs.Messages().size(), 1);
            const QString told = dialogs.Messages()[0];
            EXPECT_EQ(told, GetMessage(5481).arg(text, projects ? "PROJECTS" : "SETTINGS"));
            EXPECT_TRUE(told.contains(lang == 1 ? "cannot be used" : "nu poate fi folosit")) << qPrintable(told);
            EXPECT_EQ(told.count(text), 1) << qPrintable(told);
            EXPECT_FALSE(OptionsChangePending);
        }
    }
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    F_Main = nullptr;
}

// A file chosen through Browse that another program holds is told as in use,
// in the user's language, after the one wait a held database is given; never
// as a file that lacks its tables. The choice stays as it was.
TEST_F(OptionsFixture, AHeldDatabaseChosenThroughBrowseIsToldAsInUseAfterOneWait) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    TF_Options options;
    options.FormShow();
    const QString projects = state.ProjectsDbPath, settings = state.SettingsDbPath;
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        for (const bool forProjects : {true, false}) {
            SCOPED_TRACE(testing::Message() << (forProjects ? "PROJECTS" : "SETTINGS") << ", language " << lang);
            // Each Browse a click of its own.
            test::BackInTheEventLoop();
            const QString file = dir.File(forProjects ? "other1.mdb" : "other2.mdb");
            Database holder(QStringLiteral("options-holder"));
            ASSERT_TRUE(holder.Open(file));
            ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
            test::BusyWaitsTold waits;
            dialogs.Clear();
            dialogs.AnswerFile(file);
            forProjects ? options.Button1Click() : options.Button2Click();
            holder.Exec(QStringLiteral("ROLLBACK"));
            ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
            const QString told = dialogs.Messages()[0];
            EXPECT_TRUE(told.startsWith(GetMessage(5482).section(QStringLiteral("%3"), 0, 0)
                                            .arg(file, forProjects ? "PROJECTS" : "SETTINGS")))
                << qPrintable(told);
            EXPECT_TRUE(test::TellsCause(told, test::DbFault::Held));
            EXPECT_FALSE(told.startsWith(GetMessage(5483).section(QStringLiteral("%3"), 0, 0)
                                             .arg(file, forProjects ? "PROJECTS" : "SETTINGS")))
                << "not taken for a file that lacks tables: " << qPrintable(told);
            EXPECT_EQ(test::BusyWaitsTold::Waits(), 1) << qPrintable(test::BusyWaitsTold::Told().join('|'));
            EXPECT_EQ(options.NewProjectsDbPath, projects);
            EXPECT_EQ(options.NewSettingsDbPath, settings);
            EXPECT_FALSE(OptionsChangePending);
        }
    }
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    F_Main = nullptr;
}

TEST_F(OptionsFixture, AnotherProjectsDatabaseClosesTheOpenProject) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    state.BaseCaption = "Kesto";
    state.CurrentProject = 1;
    state.ProjectDirName = "Demo";
    main.setWindowTitle("Kesto - [ Demo ]");
    main.EnableProjectCommands(true);
    TF_Options options;
    options.FormShow();
    dialogs.AnswerFile(dir.File("other1.mdb"));
    options.Button1Click();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join("\n"));
    EXPECT_TRUE(options.MyButton1Click());
    EXPECT_EQ(state.ADOConnection1.Path(), dir.File("other1.mdb"));
    EXPECT_EQ(state.ProjectsFolder, dir.Path() + "Projects_other1");
    EXPECT_EQ(state.CurrentProject, -1);
    EXPECT_FALSE(main.Close1->isEnabled());
    EXPECT_FALSE(main.Delete1->isEnabled());
    EXPECT_FALSE(main.Edit1->menuAction()->isEnabled());
    EXPECT_TRUE(main.Open1->isEnabled());
    EXPECT_EQ(main.windowTitle(), "Kesto");
    EXPECT_TRUE(QFile::exists(dir.File("kesto.cfg")));
    F_Main = nullptr;
}

namespace {

// Reads whether an action's triggered signal reaches any handler.
struct ConnectionPeek : QAction {
    static bool Triggers(QAction* a) {
        // Through a member pointer named by this class: the protected member is
        // reached on the action itself, with no cast to a type it is not.
        bool (QObject::*connected)(const QMetaMethod&) const = &ConnectionPeek::isSignalConnected;
        return (a->*connected)(QMetaMethod::fromSignal(&QAction::triggered));
    }
};

}  // namespace

// Every command of the main menu, in its menu, with its caption and a handler:
// a merge that drops an entry or its connection fails here.
TEST_F(MainFixture, EveryMenuTableEntryExistsAndIsConnected) {
    TF_Main main(state);
    struct Entry {
        const char* menu;
        const char* item;
        const char* caption;
    };
    const Entry table[] = {
        {"File1", "New1", "&New"},
        {"File1", "Open1", "&Open"},
        {"File1", "Close1", "&Close"},
        {"File1", "Delete1", "&Delete"},
        {"File1", "Listofprojects1", "&List of projects"},
        {"File1", "Takeprojectsout1", "&Take projects out"},
        {"File1", "Takeprojectsin1", "Take projects &in"},
        {"File1", "ps1", "&Printer Setup..."},
        {"File1", "End1", "E&xit"},
        {"Edit1", "Header1", "&Header"},
        {"Edit1", "Positions1", "&Positions"},
        {"Edit1", "ProjectItems1", "Project-&Items"},
        {"Edit1", "ProjectProfiles1", "Project-Pro&files"},
        {"Edit1", "ProjectSets1", "Project-&Sets"},
        {"Edit1", "ProjectGlazingsets1", "Project-&Glazing sets"},
        {"Edit1", "ProjectSetsHelp1", "Project-Sets H&elp"},
        {"Edit1", "ProjectSeriesSets1", "Project-Se&ries Sets"},
        {"Edit1", "ProjectOptparam1", "Project-&Opt param"},
        {"Data1", "Items1", "&Items"},
        {"Data1", "Profiles1", "&Profiles"},
        {"Data1", "Sets1", "&Sets"},
        {"Data1", "Glasses1", "&Glasses"},
        {"Data1", "EditProjectheader1", "&Edit Project header"},
        {"Data1", "Itemgroups1", "Item-gro&ups"},
        {"Data1", "Optimisingparameters1", "&Optimising parameters"},
        {"Data1", "Clientsandsuppliers1", "&Clients and suppliers"},
        {"Data1", "Colors1", "Co&lors"},
        {"Data1", "Stocks1", "Stoc&ks"},
        {"Data1", "Transactions1", "&Transactions"},
        {"Data1", "Inputmaterials1", "Input &materials"},
        {"Data1", "Viewupdates1", "&View updates"},
        {"Data1", "Runupdates1", "&Run updates"},
        {"Data1", "Chooseupdate1", "C&hoose update..."},
        {"Data21", "Series1", "&Series"},
        {"Data21", "Seriesprofiles1", "Series-&profiles"},
        {"Data21", "Seriessets1", "Series-s&ets"},
        {"Data21", "Glazingsets1", "&Glazing sets"},
        {"Data21", "PreDefinedStructures1", "P&reDefined Structures"},
        {"Data21", "HeaderTrailer1", "&Header / Trailer"},
        {"Data21", "Antet1", "&Antet"},
        {"Programdata1", "Structures1", "&Structures"},
        {"Programdata1", "Sections1", "S&ections"},
        {"Programdata1", "EditAsciiFiles1", "E&dit Ascii - Files"},
        {"Programdata1", "TranslateAsciiFiles1", "&Translate Ascii - Files"},
        {"Programdata1", "TranslateMessages1", "Translate &Messages"},
        {"Programdata1", "Sethelp1", "Set &help"},
        {"Programdata1", "ExportImport1", "E&xport-Import"},
        {"Programdata1", "Modifypricein1", "Modify &price in %"},
        {"Programdata1", "Externalprices1", "Dealer price &addition"},
        {"Programdata1", "Operations1", "&Operations"},
        {"Programdata1", "OperationsCosts1", "Operations &Costs"},
        {"Programdata1", "Options1", "Optio&ns"},
        {"Programdata1", "AdministratorLogin1", "Administrator &Login..."},
        {"Programdata1", "AdministratorLogout1", "Administrator Logo&ut"},
        {"Help1", "Help2", "&Help"},
        {"Help1", "Calculator1", "&Calculator"},
        {"Help1", "About1", "&About..."},
    };
    for (const Entry& e : table) {
        SCOPED_TRACE(e.item);
        auto* menu = main.findChild<QMenu*>(QString::fromLatin1(e.menu) + "Menu");
        ASSERT_NE(menu, nullptr) << e.menu;
        QAction* found = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(e.item)) found = a;
        ASSERT_NE(found, nullptr) << e.item << " is missing from " << e.menu;
        EXPECT_EQ(found->text(), QString::fromUtf8(e.caption));
        EXPECT_TRUE(ConnectionPeek::Triggers(found)) << e.item << " does nothing";
    }
    EXPECT_NE(main.findChild<QMenu*>("Window1Menu"), nullptr);
}

// The Window menu lists the open forms before it is ever opened (a menu with
// only its separator does not open at all), and a chosen entry brings the form
// back.
TEST_F(MainFixture, WindowMenuIsFilledWhileFormsOpenAndClose) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();
    EXPECT_TRUE(main.Window1->isEmpty());
    TF_Stocks* stocks = ShowForm(F_Stocks);
    QCoreApplication::processEvents();
    ASSERT_FALSE(main.Window1->isEmpty());
    ASSERT_EQ(main.Window1->actions().size(), 2);
    QAction* entry = main.Window1->actions()[1];
    EXPECT_EQ(entry->text(), stocks->windowTitle());
    stocks->showMinimized();
    entry->trigger();
    EXPECT_FALSE(stocks->isMinimized());
    EXPECT_TRUE(stocks->isVisible());
    stocks->hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.Window1->isEmpty());
    F_Main = nullptr;
    delete F_Stocks;
}

namespace {

// A click on the menu of `menu` in the menu bar, as the user gives it.
void ClickInMenuBar(QMenuBar* bar, QAction* menu) {
    const QPoint at = bar->actionGeometry(menu).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    QCoreApplication::processEvents();
}

void PressEscape(QWidget* w) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &key);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    QCoreApplication::processEvents();
}

}  // namespace

// The Window menu opens through the menu bar whenever a form is visible, also
// after the user clicked it while none was (nothing to list) and pressed
// Escape.
TEST_F(MainFixture, WindowMenuOpensThroughTheMenuBarAfterOpeningItEmpty) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();
    QCoreApplication::processEvents();
    QAction* window = main.Window1->menuAction();
    struct Step {
        const char* what;
        std::function<void()> before;
        bool opens;
    };
    const Step steps[] = {
        {"no form open", [] {}, false},
        {"Escape, then a form shown", [&] {
             PressEscape(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : main.MainMenu1);
             ShowForm(F_Stocks);
         },
         true},
        {"the form hidden again", [] { F_Stocks->hide(); }, false},
        {"and shown once more", [] { ShowForm(F_Stocks); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.before();
        QCoreApplication::processEvents();
        ClickInMenuBar(main.MainMenu1, window);
        EXPECT_EQ(main.Window1->isVisible(), s.opens);
        if (s.opens) {
            ASSERT_EQ(main.Window1->actions().size(), 2);
            EXPECT_EQ(main.Window1->actions()[1]->text(), F_Stocks->windowTitle());
            PressEscape(main.Window1);
            EXPECT_FALSE(main.Window1->isVisible());
        }
    }
    F_Main = nullptr;
    delete F_Stocks;
}

// A language change with a project open shows the project once; closing it
// leaves the program's name alone.
TEST_F(MainFixture, CaptionNamesTheProjectOnceAndForgetsItOnClose) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    state.LangId = 1;
    state.BaseCaption = main.windowTitle();
    state.CurrentProject = 1;
    state.ProjectDirName = "P";
    main.EnableProjectCommands(true);
    main.ShowProjectCaption();
    ASSERT_EQ(main.windowTitle(), "Kesto - [ P ]");
    for (int lang : {2, 1}) {
        TF_Options options;
        options.FormShow();
        options.NewLangId = lang;
        for (int i = 0; i < options.ComboBox1->count(); ++i)
            if (options.LangIds[size_t(i)] == lang) options.ComboBox1->setCurrentIndex(i);
        OptionsChangePending = true;
        ASSERT_TRUE(options.MyButton1Click()) << qPrintable(dialogs.Messages().join("\n"));
        EXPECT_EQ(state.LangId, lang);
        EXPECT_EQ(main.windowTitle().count("[ P ]"), 1) << qPrintable(main.windowTitle());
        EXPECT_FALSE(state.BaseCaption.contains("P ]")) << qPrintable(state.BaseCaption);
    }
    EXPECT_TRUE(main.Close1Click());
    EXPECT_EQ(main.windowTitle(), state.BaseCaption);
    EXPECT_FALSE(main.windowTitle().contains("[")) << qPrintable(main.windowTitle());
    F_Main = nullptr;
    TranslateAllForms(1);
}

// File > Exit asks about an unsaved record of an editor as its close box does;
// a record that cannot be saved keeps the program (and the editor) open.
TEST_F(MainFixture, ExitAsksAboutAnUnsavedRecord) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    state.AdministratorMode = true;
    TF_DataItems* items = ShowForm(F_DataItems);
    ASSERT_TRUE(items->PressButton(TF_CatalogEditor::Button::Insert));
    // Something typed (a new record left as it came goes without a question).
    ASSERT_TRUE(items->Data().SetText(QStringLiteral("ITEM_DESIGNATION"), QStringLiteral("typed")));
    ASSERT_TRUE(items->Data().IsEditing());
    // Yes: the record has no key, it cannot be saved and the editor stays.
    dialogs.AnswerYesNoCancel(Answer::Yes);
    EXPECT_FALSE(main.CloseOtherForms());
    ASSERT_FALSE(dialogs.Log().empty());
    EXPECT_EQ(dialogs.Log()[0].text, "Save the changes of the current record?");
    EXPECT_TRUE(items->isVisible());
    dialogs.AnswerYesNoCancel(Answer::Yes);
    main.End1Click();
    EXPECT_TRUE(items->isVisible()) << "Exit asks the same and stops";
    EXPECT_EQ(dialogs.Log().size(), 4u) << "asked again, then told again why the record was not saved";
    // No: the change is dropped and every form closes.
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::No);
    EXPECT_TRUE(main.CloseOtherForms());
    EXPECT_FALSE(items->isVisible());
    EXPECT_EQ(dialogs.Log().size(), 1u);
    F_Main = nullptr;
    delete F_DataItems;
}

// Cancelling the header of a new project (never saved, no row) leaves no
// project open.
TEST_F(MainFixture, CancelledNewProjectHeaderLeavesNoProjectOpen) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    state.BaseCaption = "Kesto";
    const int before = state.ADOConnection1.Scalar("SELECT COUNT(*) FROM PROJ_GENERAL")->toInt();
    TF_FileNew* fileNew = ShowForm(F_FileNew);
    fileNew->Edit1->setText("Brand new");
    fileNew->Button1Click();
    ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
    EXPECT_EQ(main.windowTitle(), "Kesto - [ Brand new ]");
    EXPECT_FALSE(main.Open1->isEnabled());
    F_ProjectHeader->Button2Click();
    EXPECT_FALSE(F_ProjectHeader->isVisible());
    EXPECT_EQ(state.CurrentProject, -1);
    EXPECT_TRUE(state.ProjectDirName.isEmpty());
    EXPECT_TRUE(main.Open1->isEnabled());
    EXPECT_FALSE(main.Close1->isEnabled());
    EXPECT_FALSE(main.Delete1->isEnabled());
    EXPECT_FALSE(main.Edit1->menuAction()->isEnabled());
    EXPECT_EQ(main.windowTitle(), "Kesto");
    EXPECT_EQ(state.ADOConnection1.Scalar("SELECT COUNT(*) FROM PROJ_GENERAL")->toInt(), before);

    // The header of a project that exists closes without closing the project.
    state.CurrentProject = 1;
    state.ProjectDirName = "Demo";
    main.EnableProjectCommands(true);
    ShowForm(F_ProjectHeader)->Button2Click();
    EXPECT_EQ(state.CurrentProject, 1);
    EXPECT_TRUE(main.Close1->isEnabled());
    F_Main = nullptr;
    delete F_ProjectHeader;
    delete F_FileNew;
}

// The version stays in the status bar when a menu hint is shown there.
TEST_F(MainFixture, VersionStaysInTheStatusBar) {
    TF_Main main(state);
    main.show();
    main.statusBar()->showMessage("Opens the items");
    QCoreApplication::processEvents();
    ASSERT_NE(main.VersionLabel, nullptr);
    EXPECT_TRUE(main.VersionLabel->isVisible());
    EXPECT_EQ(main.VersionLabel->text(), "Kesto v1.8");
}

// The help window and a dialog the window manager would put over the menu
// bar open in the work area below the menus; the help window comes back where
// it was last.
TEST_F(MainFixture, HelpAndDialogsOpenBelowTheMenus) {
    WidgetDialogs real;
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.setGeometry(100, 100, 900, 700);
    main.show();
    QCoreApplication::processEvents();
    const int workTop = main.centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    const int menuTop = main.menuBar()->mapToGlobal(QPoint(0, 0)).y();
    ASSERT_LT(menuTop, workTop);

    state.LanguageName = "English";
    ASSERT_TRUE(QDir().mkpath(dir.File("help/English")));
    Touch(dir.File("help/English/index.html"), "<html><body>Start</body></html>");
    ASSERT_TRUE(OpenHelp());
    ASSERT_TRUE(FormHelp && FormHelp->isVisible());
    EXPECT_GE(FormHelp->geometry().top(), workTop) << "over the menu bar";
    // Left in the screen's lower right corner (wholly on the screen).
    const QRect helpScreen = FormHelp->screen()->availableGeometry();
    const QPoint helpLeft(std::max(helpScreen.left(), helpScreen.right() + 1 - FormHelp->frameGeometry().width()),
                          std::max(helpScreen.top(), helpScreen.bottom() + 1 - FormHelp->frameGeometry().height()));
    FormHelp->move(helpLeft);
    FormHelp->hide();
    ASSERT_TRUE(OpenHelp());
    EXPECT_EQ(FormHelp->pos(), helpLeft);
    FormHelp->hide();

    // Dialogs placed over the menus, by their own position or centred on a
    // small window just below them.
    struct Case {
        const char* what;
        QPoint at;
    };
    const Case cases[] = {{"at the top of the main window", QPoint(150, menuTop - 5)},
                          {"across the menu bar", QPoint(300, menuTop + 2)}};
    for (const Case& c : cases) {
        QDialog d(&main);
        d.resize(300, 200);
        d.move(c.at);
        d.show();
        EXPECT_GT(d.geometry().top(), main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y() - 1)
            << c.what;
        EXPECT_EQ(d.geometry().left(), c.at.x()) << c.what;
        d.hide();
    }
    // A dialog lower down stays where it is.
    QDialog low(&main);
    low.resize(300, 200);
    low.move(200, workTop + 50);
    low.show();
    EXPECT_EQ(low.pos(), QPoint(200, workTop + 50));
    low.hide();

    // A message for a small window just below the menus opens centred on it,
    // once it has its size, and not over the menus.
    ScopedDialogs useReal(real);
    QWidget small(&main, Qt::Window);
    small.setGeometry(500, workTop + 2, 120, 60);
    small.show();
    small.activateWindow();
    QCoreApplication::processEvents();
    QRect boxAt;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                boxAt = m->geometry();
                m->close();
            }
        });
    });
    Dialogs().Message(QString("A message long enough to be wider than the window it belongs to. ").repeated(2));
    ASSERT_FALSE(boxAt.isEmpty()) << "no message box opened";
    EXPECT_GE(boxAt.top(), workTop);
    EXPECT_LE(std::abs(boxAt.center().x() - small.geometry().center().x()), 1);
    F_Main = nullptr;
    delete FormHelp;
}

// A form opens in the work area below the menu bar, or where its form says,
// and is shown again where it was last.
TEST_F(MainFixture, FormsOpenBelowTheMenusAndWhereTheyWereLast) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.setGeometry(100, 100, 900, 700);
    main.show();
    QCoreApplication::processEvents();
    // The calculator's form says nothing of where it opens.
    TF_Calculator* calc = ShowForm(F_Calculator);
    const int workTop = main.centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_GE(calc->pos().y(), workTop) << "over the menu bar";
    EXPECT_GE(calc->pos().x(), main.pos().x());
    calc->move(333, 444);
    calc->hide();
    ShowForm(F_Calculator);
    EXPECT_EQ(calc->pos(), QPoint(333, 444));
    calc->hide();
    ShowForm(F_Calculator);
    EXPECT_EQ(calc->pos(), QPoint(333, 444)) << "no drift when shown again";
    calc->hide();
    // The stock balances open centred on the screen, then where they were last.
    TF_Stocks* stocks = ShowForm(F_Stocks);
    QRect centred(QPoint(), stocks->frameGeometry().size());
    centred.moveCenter(stocks->screen()->availableGeometry().center());
    EXPECT_EQ(stocks->frameGeometry().left(), centred.left());
    EXPECT_GE(stocks->pos().y(), workTop) << "over the menu bar";
    // Left in the screen's lower right corner (wholly on the screen).
    const QRect screen = stocks->screen()->availableGeometry();
    const QPoint left(std::max(screen.left(), screen.right() + 1 - stocks->frameGeometry().width()),
                      std::max(screen.top(), screen.bottom() + 1 - stocks->frameGeometry().height()));
    stocks->move(left);
    stocks->hide();
    ShowForm(F_Stocks);
    EXPECT_EQ(stocks->pos(), left);
    F_Main = nullptr;
    delete F_Stocks;
    delete F_Calculator;
}

// A form opened from the menus while the positions list (which stays on top)
// is shown stays on top too, so that it does not open behind the list.
TEST_F(MainFixture, FormsOpenAboveAWindowThatStaysOnTop) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();
    TF_Antet* antet = ShowForm(F_Antet);
    EXPECT_FALSE(antet->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "nothing stays on top yet";
    antet->hide();
    QWidget onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    onTop.show();
    ShowForm(F_Antet);
    EXPECT_TRUE(antet->isVisible());
    EXPECT_TRUE(antet->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    F_Main = nullptr;
    delete F_Antet;
}

// The stock balances stay on top of the main window, as the other forms that
// stay on top do, so that a click on the menu bar does not hide them behind it;
// so does the administrator login, which opens as a window of the one the user
// works in (the positions list, which stays on top too), not behind it.
TEST_F(MainFixture, TheStocksAndTheLoginStayOverTheWindowsTheyServe) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();
    // The stock forms opened from the menu, with nothing else on top.
    const std::pair<const char*, std::function<QWidget*()>> stockForms[] = {
        {"Stocks1", [] { return static_cast<QWidget*>(F_Stocks); }},
        {"Transactions1", [] { return static_cast<QWidget*>(F_Transactions); }},
        {"Inputmaterials1", [] { return static_cast<QWidget*>(F_Input_mat); }},
    };
    for (const auto& [item, formOf] : stockForms) {
        main.findChild<QAction*>(item)->trigger();
        QWidget* form = formOf();
        ASSERT_TRUE(form && form->isVisible()) << item;
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << item;
        form->hide();
    }

    QWidget positions(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    positions.show();
    positions.activateWindow();
    QCoreApplication::processEvents();
    main.findChild<QAction*>("AdministratorLogin1")->trigger();
    ASSERT_TRUE(F_Login && F_Login->isVisible());
    ASSERT_NE(F_Login->windowHandle(), nullptr);
    EXPECT_EQ(F_Login->windowHandle()->transientParent(), positions.windowHandle());
    F_Login->hide();

    // Without a window that stays on top it belongs to the main window again.
    positions.hide();
    main.activateWindow();
    QCoreApplication::processEvents();
    main.findChild<QAction*>("AdministratorLogin1")->trigger();
    ASSERT_TRUE(F_Login->isVisible());
    EXPECT_EQ(F_Login->windowHandle()->transientParent(), main.windowHandle());
    F_Login->hide();
    F_Main = nullptr;
    delete F_Login;
    delete F_Input_mat;
    delete F_Transactions;
    delete F_Stocks;
}

namespace {

// The window the modal open now is transient for, or null.
// The window the open modal belongs to (it opens over that one, and that one
// is active again once it closes); null when it also fails to stay on top
// while a window of the program stays on top (it would open behind that one).
QWindow* ModalOwner() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->parentWidget()) return nullptr;
    bool anotherOnTop = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        anotherOnTop |= w != modal && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (anotherOnTop && !modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return nullptr;
    return modal->parentWidget()->window()->windowHandle();
}

// Runs `open` (which opens a modal) and records whom the modal belongs to,
// then closes it.
QWindow* TransientParentOfModalFrom(const std::function<void()>& open) {
    QWindow* parent = nullptr;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        seen = true;
        parent = ModalOwner();
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    open();
    EXPECT_TRUE(seen) << "no modal opened";
    return parent;
}

}  // namespace

// A modal opened from a window that stays on top belongs to that window and
// stays on top as well, so it opens in front of it: the pickers of the
// project header, a message shown from the calculator, the printer setup's
// refusal over the report, and the main menu's commands chosen from the list.
TEST_F(MainFixture, ModalsOpenOverTheStayOnTopWindowTheyServe) {
    WidgetDialogs real;
    ScopedDialogs useReal(real);
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    main.show();

    TF_ProjectHeader* header = ShowForm(F_ProjectHeader);
    ASSERT_TRUE(header->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    header->PickTarget = header->Edit3;
    EXPECT_EQ(TransientParentOfModalFrom([&] { header->Button6Click(); }), header->windowHandle());
    header->hide();

    TF_Calculator* calc = ShowForm(F_Calculator);
    calc->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(TransientParentOfModalFrom([] { Dialogs().Message(GetMessage(241)); }), calc->windowHandle());
    calc->hide();

    ShowForm(FR_ListOfParts)->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(TransientParentOfModalFrom([&] { main.ps1Click(); }), FR_ListOfParts->windowHandle());
    FR_ListOfParts->hide();

    // The page setup, chosen from the menu while the positions list (which
    // stays on top) is shown, opens over the list, not behind it; so do the
    // About box and the structures editor.
    QPrinter printer;
    QPrinter* previousPrinter = SetSharedPrinter(&printer);
    QWidget positions(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    positions.show();
    positions.activateWindow();
    QCoreApplication::processEvents();
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Page Setup", [&] { main.ps1Click(); }},
        {"About", [&] { main.About1Click(); }},
        {"Structures", [&] { main.Structures1Click(); }},
    };
    for (const auto& [what, run] : commands)
        EXPECT_EQ(TransientParentOfModalFrom(run), positions.windowHandle()) << what;
    positions.hide();
    SetSharedPrinter(previousPrinter);
    F_Main = nullptr;
    delete F_ProjectHeader;
    delete F_SelCuloare;
    delete F_Calculator;
    delete FR_ListOfParts;
    delete F_About;
    delete F_Grid;
}

// The titles of the program's own boxes show whole in both languages: a box
// that a short question or prompt would keep narrow ("Delete position",
// "Dealer price addition") is as wide as its title needs.
TEST_F(MainFixture, TheTitlesOfTheBoxesShowWhole) {
    WidgetDialogs real;
    ScopedDialogs useReal(real);
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();
    for (int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        const std::pair<int, std::function<void()>> boxes[] = {
            {kMsgDeletePositionCaption,
             [] { Dialogs().AskYesNo(GetMessage(70), GetMessage(kMsgDeletePositionCaption), MsgIcon::Question); }},
            {322, [&main] { main.Externalprices1Click(); }},
        };
        for (const auto& [caption, open] : boxes) {
            const QString title = GetMessage(caption);
            QString shown;
            int width = 0, need = 0, text = 0;
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box) return;
                // A box sizes itself again at each layout request (the window
                // system's own requests come later on a desktop).
                QEvent relayout(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(box, &relayout);
                QCoreApplication::processEvents();
                shown = box->windowTitle();
                width = box->width();
                need = WidthForTitle(box, title);
                text = box->fontMetrics().horizontalAdvance(title);
                box->close();
            });
            open();
            EXPECT_EQ(shown, title) << lang;
            EXPECT_GT(need, text) << qPrintable(title);
            EXPECT_GE(width, need) << lang << " " << qPrintable(title);
        }
    }
    F_Main = nullptr;
}

// The administrator login's title shows whole in both languages too.
TEST_F(MainFixture, TheLoginsTitleShowsWhole) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();
    for (int lang : {1, 2}) {
        TF_Login login(&main);
        TranslateForm(&login, lang, state.ADOConnection2);
        login.show();
        QCoreApplication::processEvents();
        EXPECT_GE(login.width(), WidthForTitle(&login, login.windowTitle())) << qPrintable(login.windowTitle());
        login.hide();
    }
    F_Main = nullptr;
}

namespace {

// The forms reach the main window through the installed services only: the
// quiet default before, the window while installed, the default again once
// the window is gone (never a dangling window).
TEST_F(MainFixture, FormsReachTheMainWindowOnlyWhileItIsInstalled) {
    MainServices& quiet = Main();
    EXPECT_FALSE(quiet.ItemInfoVisible());
    EXPECT_EQ(quiet.DesignerPosition(), nullptr);
    quiet.SetCommandEnabled(QStringLiteral("Close1"), true);  // nothing to switch

    auto* main = new TF_Main(state);
    EXPECT_FALSE(main->Close1->isEnabled());
    EXPECT_EQ(InstallMainServices(main), nullptr);
    EXPECT_EQ(&Main(), main);
    Main().SetCommandEnabled(QStringLiteral("Close1"), true);
    EXPECT_TRUE(main->Close1->isEnabled());
    EXPECT_EQ(Main().DesignerPosition(), nullptr) << "no designer shown";
    delete main;
    EXPECT_EQ(&Main(), &quiet);
}

}  // namespace

// Program data, Sections: no window shows profile sections on their own; the
// menu says so, and where the sections are, in one message captioned by the
// command, over the main window.
TEST_F(MainFixture, SectionsSaysTheProgramHasNoSectionViewer) {
    TF_Main main(state);
    F_Main = &main;
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    main.Sections1->trigger();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "message");
    EXPECT_EQ(dialogs.Log()[0].caption, "Sections");
    EXPECT_EQ(dialogs.Log()[0].text,
              "The program has no viewer of profile sections on their own. The sections of a position are shown "
              "in the designer: right-click the drawing and choose \"Section Mode\".");

    WidgetDialogs real;
    ScopedDialogs useReal(real);
    main.show();
    main.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(TransientParentOfModalFrom([&] { main.Sections1->trigger(); }), main.windowHandle());
    F_Main = nullptr;
}

namespace {

struct MainOverDesigner : test::DesignerOnDemo {
    int Pieces(const QString& name) {
        return int(Count("SELECT POS_PIECES FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = ?", {name}));
    }
};

}  // namespace

// Ending the program while the designer holds a changed position asks message
// 235 with Yes, No and Cancel: Yes saves and ends only when the save succeeded,
// No drops the change, Cancel keeps everything open. File > Exit and the close
// box ask alike; an unchanged position ends without a question.
TEST_F(MainOverDesigner, EndingTheProgramAsksToSaveAChangedPosition) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    RegisterForm(F_WD);
    main.show();
    ASSERT_EQ(Pieces("W2"), 2);
    enum class Via { CloseOtherForms, Exit, CloseBox };
    struct Case {
        const char* what;
        int pieces;  // the changed number of pieces; 0: unchanged
        Answer answer;
        bool emptyName;  // a name the save refuses
        Via via;
        bool ends;
        bool saved;
    };
    const Case cases[] = {
        {"unchanged", 0, Answer::Cancel, false, Via::CloseOtherForms, true, false},
        {"Yes saves", 7, Answer::Yes, false, Via::CloseOtherForms, true, true},
        {"No drops the change", 8, Answer::No, false, Via::CloseOtherForms, true, false},
        {"Cancel keeps it open", 9, Answer::Cancel, false, Via::CloseOtherForms, false, false},
        {"Cancel on File > Exit", 9, Answer::Cancel, false, Via::Exit, false, false},
        {"Cancel on the close box", 9, Answer::Cancel, false, Via::CloseBox, false, false},
        {"Yes but the save is refused", 9, Answer::Yes, true, Via::Exit, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.Clear();
        F_WD->hide();
        Open("W2");
        ASSERT_TRUE(F_WD->Session);
        const int before = Pieces("W2");
        if (c.pieces) {
            F_WD->EditedPosition().POS_PIECES = c.pieces;
            if (c.emptyName) F_WD->EditedPosition().POS_NAME.clear();
            F_WD->Session->SetChanged(true);
        }
        F_WD->EditFieldInPlace(5, 5, 25, 20, 1);
        dialogs.AnswerYesNoCancel(c.answer);
        bool ended = false;
        switch (c.via) {
            case Via::CloseOtherForms: ended = main.CloseOtherForms(); break;
            case Via::Exit:
                main.End1Click();
                ended = !F_WD->isVisible();
                break;
            case Via::CloseBox:
                main.close();
                ended = !main.isVisible();
                break;
        }
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(F_WD->isVisible(), !c.ends);
        EXPECT_EQ(Pieces("W2"), c.saved ? c.pieces : before);
        const auto& log = dialogs.Log();
        const auto asked = std::count_if(log.begin(), log.end(), [](const ScriptedDialogs::Asked& a) {
            return a.kind == "yesnocancel" && a.text == GetMessage(235);
        });
        EXPECT_EQ(asked, c.pieces ? 1 : 0);
        if (!c.ends) {
            EXPECT_TRUE(F_WD->Session->Changed()) << "the change is kept";
            EXPECT_TRUE(main.isVisible());
        }
    }
    // The designer's own Close asks too, naming the position: No closes without saving.
    QObject::connect(F_WD, &TF_WD::ClosedToPositionsList, [] {});
    dialogs.Clear();
    F_WD->hide();
    Open("W2");
    F_WD->EditedPosition().POS_PIECES = 3;
    F_WD->Session->SetChanged(true);
    dialogs.AnswerYesNoCancel(Answer::No);
    F_WD->Button20Click();
    EXPECT_FALSE(F_WD->isVisible());
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveBeforeClosingPosition));
    EXPECT_EQ(Pieces("W2"), 7);
    F_Main = nullptr;
}

// The main menu opened by its letter from another window and left by Escape
// leaves no item of the menu bar highlighted, and the keys go back to the box
// the user works in.
TEST_F(MainFixture, EscapeFromAMenuOpenedInAnotherWindowGivesTheKeysBack) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();
    QCoreApplication::processEvents();
    QWidget other;
    auto* box = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    other.activateWindow();
    box->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    ASSERT_FALSE(main.isActiveWindow());
    QAction* file = main.findChild<QAction*>(QStringLiteral("File1"));
    ASSERT_NE(file, nullptr);
    const QKeySequence letter = QKeySequence::mnemonic(file->text());
    ASSERT_FALSE(letter.isEmpty());
    QKeyEvent alt(QEvent::KeyPress, letter[0].key(), Qt::AltModifier, QString(QChar(letter[0].key())).toLower());
    QCoreApplication::sendEvent(box, &alt);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), file->menu());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(file->menu(), &escape);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(main.MainMenu1->activeAction(), nullptr) << "an item of the menu bar stays highlighted";
    EXPECT_EQ(QApplication::focusWidget(), box);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &other, &typed);
    EXPECT_EQ(box->text(), "x") << "the key typed next goes into the box";
    F_Main = nullptr;
}

// A catalog form whose database another program holds waits for it once, as
// the user opens it: the first of its reads refused as in use leaves the
// others to give up at once, with no wait of their own, and the form tells
// one message, that the database is in use.
TEST_F(MainFixture, ACatalogFormWhoseDatabaseIsHeldWaitsOnceAndTellsOnce) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> forms{
        {"Items", [] { return static_cast<QWidget*>(ShowForm(F_DataItems)); }},
        {"Glasses", [] { return static_cast<QWidget*>(ShowForm(F_DataGlass)); }},
        {"Item groups", [] { return static_cast<QWidget*>(ShowForm(F_ItemGroups)); }},
        {"Colors", [] { return static_cast<QWidget*>(ShowForm(F_Culori)); }},
        {"Clients and suppliers", [] { return static_cast<QWidget*>(ShowForm(F_Companies)); }},
        {"Optimising parameters", [] { return static_cast<QWidget*>(ShowForm(F_OptParams)); }},
        {"Sets", [] { return static_cast<QWidget*>(ShowForm(F_DataSets)); }},
    };
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
    const QString settings = state.ADOConnection2.Path();
    for (const auto& [what, show] : forms) {
        SCOPED_TRACE(what);
        Database holder(QStringLiteral("catalog holder"));
        ASSERT_TRUE(holder.Open(settings));
        ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE"));
        // Opened by a click of its own.
        test::BackInTheEventLoop();
        test::BusyWaitsTold waits;
        dialogs.Clear();
        QWidget* form = show();
        ASSERT_TRUE(holder.Exec("ROLLBACK"));
        EXPECT_EQ(test::BusyWaitsTold::Told(), QStringList({"waiting " + settings, "over " + settings}));
        ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_TRUE(test::TellsCause(dialogs.Messages()[0], test::DbFault::Held));
        ASSERT_TRUE(form);
        form->hide();
    }
    MessageTable.clear();
    F_Main = nullptr;
}
