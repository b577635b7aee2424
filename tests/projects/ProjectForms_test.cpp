#include <QApplication>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QLineEdit>
#include <QStyle>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTest>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/Translate.h"
#include "app/widgets/UnsavedInput.h"
#include "catalog/Companies.h"
#include "dialogs/pickers/Selectprofile.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "projects/Editheader.h"
#include "projects/Editpositions.h"
#include "projects/Filenew.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "projects/engine/Projects.h"
#include "reports/output/engine/ReportFurniture.h"
#include "support/Poller.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"
#include "support/DatabaseFaults.h"

using namespace kesto;

namespace {

// A profile picker of the test's own in the program's place, put back after.
struct OwnProfilePicker {
    TF_SelectProfile picker;
    TF_SelectProfile* saved = F_SelectProfile;
    OwnProfilePicker() { F_SelectProfile = &picker; }
    ~OwnProfilePicker() { F_SelectProfile = saved; }
    OwnProfilePicker(const OwnProfilePicker&) = delete;
    OwnProfilePicker& operator=(const OwnProfilePicker&) = delete;
};

class ProjectForms : public ::testing::Test {
protected:
    void SetUp() override {
        prev = SetApp(&state);
        folder.MakeProjectsDb();
        folder.MakeSettingsDb();
        state.AppDir = folder.Path();
        state.ProjectsFolder = folder.Path() + "Projects_db1";
        state.DefaultCurrency = "EUR";
        ASSERT_TRUE(state.ADOConnection1.Open(folder.File("db1.mdb"), ProjectsRequiredTables()));
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        CollectedMessages loadNotes;
        LoadMessages(loadNotes);
        ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Companies (Company, Client) VALUES ('Villa Owner', 1)"));
    }
    void TearDown() override {
        for (QWidget* w : {static_cast<QWidget*>(F_ProjectHeader), static_cast<QWidget*>(F_FileNew),
                           static_cast<QWidget*>(F_SearchName), static_cast<QWidget*>(F_EditHeader),
                           static_cast<QWidget*>(F_EditPositions)})
            delete w;
        state.ADOConnection1.Close();
        state.ADOConnection2.Close();
        SetApp(prev);
    }
    qlonglong Count(const QString& sql, const QVariantList& params = {}) {
        auto v = state.ADOConnection1.Scalar(sql, params);
        return v ? v->toLongLong() : -1;
    }
    // Project 2's header (series K50) with glass G.GL4-16-4 and bead "OLD",
    // its pickers filling the bead's box.
    TF_ProjectHeader* HeaderPickingItsBead() {
        state.CurrentProject = 2;
        TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
        h->Edit5->setText("G.GL4-16-4");
        h->Edit26->setText("OLD");
        h->PickTarget = h->Edit26;
        return h;
    }

    AppState state;
    AppState* prev = nullptr;
    test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
};

}  // namespace

TEST_F(ProjectForms, NewProjectThroughItsHeader) {
    TF_FileNew* form = ShowForm(F_FileNew);
    form->Edit1->setText("a_b");
    form->Button1->click();
    EXPECT_EQ(dialogs.Messages(), QStringList({GetMessage(179)}));
    EXPECT_TRUE(form->isVisible());
    // "Demo" in other letters is the demo project's name.
    dialogs.Clear();
    form->Edit1->setText("dEMO");
    form->Button1->click();
    EXPECT_EQ(dialogs.Messages(), QStringList({GetMessage(61)}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NAME = 'dEMO'"), 0);

    dialogs.Clear();
    form->Edit1->setText("Villa");
    form->Button1->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.CurrentProject, -1);
    EXPECT_EQ(state.ProjectDirName, "Villa");
    ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
    TF_ProjectHeader* h = F_ProjectHeader;
    EXPECT_TRUE(h->OpenPositionsAfterSave);
    EXPECT_EQ(h->Label26->text(), "Villa");
    EXPECT_EQ(h->CornerType->ItemIndex(), 4) << "a new project starts with corner type 4";
    EXPECT_EQ(h->Edit23->text(), "RON") << "the header defaults are applied";
    EXPECT_EQ(h->Edit4->text(), "DORVEX");

    h->ComboBox6->setEditText("Villa Owner");
    h->Edit1->setText("Villa");
    h->Button1->click();
    EXPECT_FALSE(h->isVisible()) << qPrintable(dialogs.Messages().join(" | "));
    EXPECT_GT(state.CurrentProject, 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NAME='Villa' AND PG_REF='Villa Owner'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_PREFERENCES WHERE PG_NR=? AND PP_CRR='RON'", {state.CurrentProject}),
              1);
    ASSERT_TRUE(F_EditPositions);
    EXPECT_TRUE(F_EditPositions->isVisible()) << "saving a new project opens its positions";
}

// File > New's OK with no name says that the name is needed, in the chosen
// language and titled with the form's name; the form stays with the focus
// back on the name box, nothing opens, and the open project is left as it
// was.
TEST_F(ProjectForms, NewProjectWithoutANameSaysTheNameIsNeeded) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        state.CurrentProject = 2;
        state.ProjectDirName = "Office";
        TF_FileNew* form = ShowForm(F_FileNew);
        for (const bool copy : {false, true}) {
            form->CheckBox1->setChecked(copy);
            form->Edit1->clear();
            form->Button1->setFocus();  // as Tab to OK leaves it
            dialogs.Clear();
            form->Button1->click();
            EXPECT_EQ(form->focusWidget(), form->Edit1) << "the name is typed where the focus is";
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log()[0].kind, "message");
            EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgProjectNeedsName));
            EXPECT_TRUE(dialogs.Log()[0].text.contains(lang == 1 ? "needs a name" : "are nevoie de un nume"))
                << qPrintable(dialogs.Log()[0].text);
            EXPECT_EQ(dialogs.Log()[0].caption, form->windowTitle());
            EXPECT_TRUE(form->isVisible());
            EXPECT_FALSE(F_ProjectHeader && F_ProjectHeader->isVisible());
            EXPECT_EQ(state.CurrentProject, 2);
            EXPECT_EQ(state.ProjectDirName, "Office");
        }
        form->CheckBox1->setChecked(false);
        form->hide();
    }
    state.LangId = 1;
    CollectedMessages loadNotes;
    LoadMessages(loadNotes);
}

// File > New's copy takes its source project typed in other letters or with
// end blanks (as its refusal of a taken name does); a name no project has is
// still told.
TEST_F(ProjectForms, NewProjectCopiesASourceTypedInOtherLetters) {
    int copies = 0;
    for (const char* typed : {"office", " OFFICE "}) {
        SCOPED_TRACE(typed);
        const QString name = QStringLiteral("Copy %1").arg(++copies);
        TF_FileNew* form = ShowForm(F_FileNew);
        form->CheckBox1->setChecked(true);
        form->Edit2->setText(typed);
        form->Edit1->setText(name);
        dialogs.Clear();
        form->Button1->click();
        EXPECT_EQ(dialogs.Messages(), QStringList());
        const qlonglong made = Count("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = ?", {name});
        ASSERT_GT(made, 2);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR = ? AND PG_DESIGN = "
                        "(SELECT PG_DESIGN FROM PROJ_GENERAL WHERE PG_NR = 2)",
                        {made}),
                  1);
        EXPECT_EQ(state.CurrentProject, made);
        ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
        F_ProjectHeader->hide();
    }
    TF_FileNew* form = ShowForm(F_FileNew);
    form->CheckBox1->setChecked(true);
    form->Edit2->setText("Offic");
    form->Edit1->setText("Copy 3");
    dialogs.Clear();
    form->Button1->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(62)});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NAME = 'Copy 3'"), 0);
    EXPECT_TRUE(form->isVisible());
}

// File > New shows "Copy from project", the project box and Search in
// agreement at each opening (no copy asked for, no project, no search), also
// after a copy was set up and the form left by Cancel or Escape, and after a
// click on Search while the box was unticked; OK then does what they show: a
// new empty project.
TEST_F(ProjectForms, NewProjectShowsTheCopyItsBoxesSetUp) {
    const auto agree = [](TF_FileNew* form) {
        EXPECT_FALSE(form->CheckBox1->isChecked()) << "a copy ticked at the opening";
        EXPECT_TRUE(form->Edit2->text().isEmpty()) << "a project to copy from at the opening";
        EXPECT_FALSE(form->Button3->isEnabled()) << "Search offered with no copy ticked";
        EXPECT_EQ(form->Button3->isEnabled(), form->CheckBox1->isChecked());
    };
    // Search, the demo's "Office" chosen in it.
    const auto search = [](TF_FileNew* form) {
        QTimer::singleShot(0, form, [] {
            ASSERT_TRUE(F_SearchName && F_SearchName->isVisible());
            F_SearchName->SelectNr(2);
            F_SearchName->MyButton1->click();
        });
        form->Button3->click();
    };
    const struct {
        const char* what;
        std::function<void(TF_FileNew*)> before;  // what the user did at the opening before
    } cases[] = {
        {"the first opening", nullptr},
        {"ticked, a project searched, Cancel",
         [&](TF_FileNew* form) {
             form->CheckBox1->click();
             search(form);
             ASSERT_EQ(form->Edit2->text(), "Office");
             form->Button2->click();
         }},
        {"ticked, a project searched, Escape",
         [&](TF_FileNew* form) {
             form->CheckBox1->click();
             search(form);
             ASSERT_EQ(form->Edit2->text(), "Office");
             QTest::keyClick(form, Qt::Key_Escape);
         }},
        {"Search clicked unticked",
         [&](TF_FileNew* form) {
             if (form->Button3->isEnabled()) search(form);
             else form->Button3->click();
             form->Button2->click();
         }},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) {
            TF_FileNew* form = ShowForm(F_FileNew);
            c.before(form);
            ASSERT_FALSE(form->isVisible());
        }
        TF_FileNew* form = ShowForm(F_FileNew);
        agree(form);
        const QString name = QStringLiteral("Fresh %1").arg(++made);
        form->Edit1->setText(name);
        dialogs.Clear();
        form->Button1->click();
        EXPECT_EQ(dialogs.Messages(), QStringList());
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(state.CurrentProject, -1) << "not a new empty project";
        EXPECT_EQ(state.ProjectDirName, name);
        ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
        F_ProjectHeader->hide();
    }
    // A search left without a project keeps the project chosen before.
    TF_FileNew* form = ShowForm(F_FileNew);
    form->CheckBox1->click();
    EXPECT_TRUE(form->Button3->isEnabled());
    search(form);
    QTimer::singleShot(0, form, [] {
        ASSERT_TRUE(F_SearchName && F_SearchName->isVisible());
        F_SearchName->MyButton2->click();
    });
    form->Button3->click();
    EXPECT_EQ(form->Edit2->text(), "Office");
    // Unticked: no project to copy from, no search.
    form->CheckBox1->click();
    EXPECT_TRUE(form->Edit2->text().isEmpty());
    EXPECT_FALSE(form->Button3->isEnabled());
    form->Button2->click();
    // The search goes first, on its own.
    delete F_SearchName;
}

// A name File > New refuses (none, one with "_", one a project has in any
// letter case), OK clicked with the mouse: after the message the focus is
// back in the name box with the name as typed, as after Enter typed there,
// in either language.
TEST_F(ProjectForms, ANameNewProjectRefusesTakesTheFocusBackToTheNameBox) {
    const struct {
        const char* name;
        int message;
    } cases[] = {{"", kMsgProjectNeedsName}, {"a_b", 179}, {"dEMO", 61}, {"Demo", 61}};
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        TF_FileNew* form = ShowForm(F_FileNew);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            form->Edit1->setText(c.name);
            dialogs.Clear();
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(c.message)});
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName().toStdString() : "nothing", "Edit1")
                << "the name is typed where the focus is";
            EXPECT_EQ(form->Edit1->text().toStdString(), c.name);
        }
        form->hide();
    }
    state.LangId = 1;
    CollectedMessages loadNotes;
    LoadMessages(loadNotes);
}

// The header's new client: the header waits while the companies editor is
// open, and a close the user takes back (Cancel, an unsaved change kept)
// keeps it waiting; the answer that closes the editor ends the wait.
TEST_F(ProjectForms, TheHeaderWaitsForItsNewClientWhileTheUserKeepsAnUnsavedChange) {
    state.UpdateLogPath = folder.File("update.log");
    TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
    const auto clients = [this] {
        auto v = state.ADOConnection2.Scalar("SELECT COUNT(*) FROM Companies WHERE Company = 'Typed Client'");
        return v ? v->toInt() : -1;
    };
    struct Case {
        Answer last;      // the answer that closes the editor
        int storedAfter;  // rows of the typed client
    } cases[] = {{Answer::No, 0}, {Answer::Yes, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last == Answer::Yes ? "Yes" : "No");
        dialogs.Clear();
        bool returned = false;
        bool keptWaiting = false;
        // Run by the editor's own event loop once it shows.
        QTimer::singleShot(0, h, [&] {
            TF_Companies* companies = F_Companies;
            ASSERT_TRUE(companies && companies->isVisible());
            QLineEdit* name = companies->EditFor("Company");
            name->setFocus();
            name->insert("Typed Client");  // as typed
            dialogs.AnswerYesNoCancel(Answer::Cancel);
            companies->close();
            EXPECT_TRUE(companies->isVisible()) << "Cancel keeps the editor with the change";
            // Whether the header still waits shows once the events of that close are done.
            QTimer::singleShot(0, h, [&, companies] {
                keptWaiting = !returned && companies->isVisible();
                EXPECT_EQ(companies->EditFor("Company")->text(), "Typed Client");
                dialogs.AnswerYesNoCancel(c.last);
                companies->close();
            });
        });
        h->Button3Click();
        returned = true;
        EXPECT_TRUE(keptWaiting) << "the header went on while the editor still held the change";
        EXPECT_FALSE(F_Companies->isVisible());
        EXPECT_EQ(clients(), c.storedAfter);
        ASSERT_EQ(dialogs.Log().size(), 2u);
        EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
        EXPECT_EQ(dialogs.Log()[1].kind, "yesnocancel");
    }
    delete F_Companies;
}

TEST_F(ProjectForms, SearchOpensAndPicks) {
    state.LastProject = 2;
    state.SearchOpensProject = true;
    TF_SearchName* s = ShowForm(F_SearchName);
    EXPECT_EQ(s->SelectedNr(), 2) << "the last project is selected";
    s->Edit1->setText("dem");
    s->Edit1KeyUp();
    ASSERT_EQ(s->Rows().size(), 1);
    s->DBGrid1->selectRow(0);
    s->MyButton1->click();
    EXPECT_EQ(state.CurrentProject, 1);
    EXPECT_EQ(state.ProjectDirName, "Demo");
    EXPECT_EQ(state.ProjectColour, "RAL9016");
    ASSERT_TRUE(F_EditPositions);
    EXPECT_TRUE(F_EditPositions->isVisible());

    // Picker mode: the close box answers nothing, like Cancel.
    state.SearchOpensProject = false;
    state.ProjectDirName.clear();
    QTimer::singleShot(0, [] { F_SearchName->close(); });
    F_SearchName->exec();
    EXPECT_EQ(state.ProjectDirName, "");
    QTimer::singleShot(0, [] {
        F_SearchName->SelectNr(2);
        F_SearchName->MyButton1->click();
    });
    F_SearchName->exec();
    EXPECT_EQ(state.ProjectDirName, "Office");
    EXPECT_EQ(state.CurrentProject, 1) << "the picker opens nothing";
}

namespace {

// Keys typed where `form` has its focus, as the keyboard sends them.
void TypeKeys(QWidget* form, const QString& text, Qt::Key key = Qt::Key_unknown) {
    const auto send = [form](int k, const QString& t) {
        QWidget* at = form->focusWidget() ? form->focusWidget() : form;
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, t);
        QApplication::sendEvent(at, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, t);
        QApplication::sendEvent(form->focusWidget() ? form->focusWidget() : form, &release);
        QCoreApplication::processEvents();
    };
    for (const QChar c : text) send(Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c));
    if (key != Qt::Key_unknown) send(key, QString());
}

}  // namespace

// File, Open by the keyboard: the search opens with the focus in its box; the
// name typed and Enter open that project, not the one opened last; opened
// again, what is typed replaces the old text.
TEST_F(ProjectForms, SearchOpensTheProjectWhoseNameIsTypedInItsBox) {
    state.LastProject = 1;
    state.SearchOpensProject = true;
    TF_SearchName* s = ShowForm(F_SearchName);
    QCoreApplication::processEvents();
    ASSERT_EQ(s->focusWidget(), s->Edit1) << "the focus opens in the search box";
    TypeKeys(s, "Office", Qt::Key_Return);
    EXPECT_EQ(state.CurrentProject, 2);
    EXPECT_EQ(state.ProjectDirName, "Office");
    EXPECT_FALSE(s->isVisible());

    state.SearchOpensProject = true;
    ShowForm(F_SearchName);
    QCoreApplication::processEvents();
    ASSERT_EQ(s->focusWidget(), s->Edit1);
    TypeKeys(s, "Demo", Qt::Key_Return);
    EXPECT_EQ(state.CurrentProject, 1);
    EXPECT_EQ(state.ProjectDirName, "Demo");
}

// A search left by Escape with a text typed in its box, whichever window
// showed it: the next showing, File > Open's, shows the box empty and every
// project, as the list is not filtered by the text left.
TEST_F(ProjectForms, TheProjectSearchNeverShowsATextItsListIsNotFilteredBy) {
    state.LastProject = 1;
    state.CurrentProject = 1;
    state.ProjectDirName = "Demo";
    const qlonglong projects = Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR <> 0");
    ASSERT_GT(projects, 1);
    // "Off" typed into the search, then Escape.
    const auto typeAndLeave = [] {
        TF_SearchName* s = F_SearchName;
        ASSERT_TRUE(s && s->isVisible());
        EXPECT_EQ(s->focusWidget(), s->Edit1);
        s->Edit1->selectAll();
        TypeKeys(s, "Off");
        EXPECT_EQ(s->Edit1->text(), "Off");
        EXPECT_EQ(s->Rows().size(), 1) << "the text filters the list";
        TypeKeys(s, QString(), Qt::Key_Escape);
        EXPECT_FALSE(s->isVisible());
        if (s->isVisible()) s->reject();
    };
    const struct {
        const char* what;
        std::function<void()> search;
    } cases[] = {
        {"File > New's Search",
         [&] {
             TF_FileNew* form = ShowForm(F_FileNew);
             form->CheckBox1->click();
             QTimer::singleShot(0, form, typeAndLeave);
             form->Button3->click();
             form->Button2->click();
         }},
        {"the positions list's Copy from project Search",
         [&] {
             TF_EditPositions* list = ShowForm(F_EditPositions);
             QTimer::singleShot(0, list, typeAndLeave);
             list->Button8->click();
         }},
        {"File > Open's own search",
         [&] {
             state.SearchOpensProject = true;
             ShowForm(F_SearchName);
             QCoreApplication::processEvents();
             typeAndLeave();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.search();
        ASSERT_FALSE(HasFatalFailure());
        state.SearchOpensProject = true;
        TF_SearchName* s = ShowForm(F_SearchName);
        QCoreApplication::processEvents();
        EXPECT_EQ(s->Edit1->text(), "") << "a text the list is not filtered by";
        EXPECT_EQ(s->Rows().size(), projects);
        EXPECT_EQ(s->SelectedNr(), 1) << "the last project is selected";
        s->MyButton2->click();
    }
}

TEST_F(ProjectForms, HeaderOfAnExistingProjectKeepsItsDiscounts) {
    state.CurrentProject = 2;
    TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
    EXPECT_EQ(h->tipd->ItemIndex(), 2);
    EXPECT_EQ(h->SeriesCode, "K50");
    EXPECT_EQ(h->ComboBox6->currentText(), "Demo Client");
    EXPECT_FALSE(h->DiscountTreeLoaded);
    // Saved without visiting the discounts page.
    h->Button1->click();
    EXPECT_FALSE(h->isVisible()) << qPrintable(dialogs.Messages().join(" | "));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Discounts WHERE PG_nr=2"), 2);

    // Visiting the page and changing a node's discount is what the save writes.
    ShowForm(F_ProjectHeader);
    h->PageControl1->setCurrentIndex(2);
    EXPECT_TRUE(h->DiscountTreeLoaded);
    int fittings = -1;
    for (int i = 0; i < h->DiscountNodes().size(); ++i)
        if (h->DiscountNodes()[i].code == "2.1") fittings = i;
    ASSERT_GE(fittings, 0);
    h->SetNodeDiscount(fittings, "0");
    h->Button1->click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Discounts WHERE PG_nr=2"), 1);
    EXPECT_EQ(Count("SELECT Discount FROM Discounts WHERE PG_nr=2 AND MatType='1'"), 10);
}

// A project no longer in the database is told so in the user's language,
// when its header is shown and when it is saved; nothing is stored.
TEST_F(ProjectForms, AProjectNoLongerInTheDatabaseIsToldInTheUsersLanguage) {
    const struct {
        int32_t lang;
        const char* shown;
        const char* saved;
    } langs[] = {
        {1, "The project 99 is no longer in the database.",
         "The project 2 is no longer in the database; its header was not saved."},
        {2, "Proiectul 99 nu mai exista in baza de date.",
         "Proiectul 2 nu mai exista in baza de date; antetul lui nu a fost salvat."},
    };
    for (const auto& l : langs) {
        SCOPED_TRACE(l.lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, l.lang, loadNotes));
        dialogs.Clear();
        state.CurrentProject = 99;
        TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
        EXPECT_EQ(dialogs.Messages(), QStringList{l.shown});
        h->Button2->click();

        state.CurrentProject = 2;
        h = ShowForm(F_ProjectHeader);
        ASSERT_TRUE(state.ADOConnection1.Exec("SAVEPOINT gone"));
        ASSERT_TRUE(state.ADOConnection1.Exec("DELETE FROM PROJ_GENERAL WHERE PG_NR = 2"));
        dialogs.Clear();
        h->Button1->click();
        EXPECT_EQ(dialogs.Messages(), QStringList{l.saved});
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR = 2"), 0) << "nothing stored";
        ASSERT_TRUE(state.ADOConnection1.Exec("ROLLBACK TO gone"));
        ASSERT_TRUE(state.ADOConnection1.Exec("RELEASE gone"));
        EXPECT_TRUE(h->isVisible());
        h->Button2->click();
    }
    MessageTable.clear();
}

// A header whose tables cannot be read whole (the file held by another
// connection, or a table failing part-way) is told once, in the user's
// language, naming the table and the reason; the window shows nothing of it
// to be saved, stores nothing (OK does nothing, even once the tables can be
// read again) and closes. A new project's header goes the same way, and no
// project is left open.
TEST_F(ProjectForms, AHeaderThatCannotBeReadIsToldAndNothingIsStoredOverIt) {
    const auto stored = [this] {
        QStringList rows;
        for (const char* sql : {"SELECT * FROM PROJ_GENERAL WHERE PG_NR = 2", "SELECT * FROM PROJ_PREFERENCES WHERE PG_NR = 2",
                                "SELECT * FROM Discounts WHERE PG_nr = 2 ORDER BY rowid"}) {
            QSqlQuery q = state.ADOConnection1.Query(sql);
            while (q.next())
                for (int c = 0; c < q.record().count(); ++c) rows << q.value(c).toString();
        }
        return rows;
    };
    const QStringList before = stored();
    ASSERT_FALSE(before.isEmpty());
    const struct {
        const char* what;
        int db;  // 1 PROJECTS, 2 SETTINGS
        bool partWay;
        const char* table;
        QString failsAt;
        int32_t project;
    } cases[] = {
        {"PROJECTS held", 1, false, "PROJ_GENERAL", {}, 2},
        {"SETTINGS held", 2, false, "MatType", {}, 2},
        {"general row", 1, true, "PROJ_GENERAL", "PG_NR = 2", 2},
        {"preferences", 1, true, "PROJ_PREFERENCES", "PG_NR = 2", 2},
        {"discounts part-way", 1, true, "Discounts", test::AfterTheFirstRowWhere("Discounts", "PG_nr = 2"), 2},
        {"material types part-way", 2, true, "MatType", test::AfterTheFirstRowWhere("MatType", "1"), 2},
        {"series part-way", 2, true, "Serii", test::AfterTheFirstRowWhere("Serii", "1"), 2},
        {"a new project's series", 2, true, "Serii", test::AfterTheFirstRowWhere("Serii", "1"), -1},
        {"a new project, SETTINGS held", 2, false, "MatType", {}, -1},
        {"a new project's defaults part-way", 2, true, "ProjectHeader",
         test::AfterTheFirstRowWhere("ProjectHeader", "1"), -1},
    };
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            Database& db = c.db == 1 ? state.ADOConnection1 : state.ADOConnection2;
            Database holder(QStringLiteral("refusing holder"));
            ASSERT_TRUE(holder.Open(db.Path())) << qPrintable(holder.LastError());
            state.CurrentProject = c.project;
            state.ProjectDirName = c.project == -1 ? "Villa" : "Office";
            dialogs.Clear();
            TF_ProjectHeader* h = nullptr;
            const QString reason = test::RunRefused(db, holder, c.partWay, c.table, c.failsAt,
                                                    [&] { h = ShowForm(F_ProjectHeader); });
            ASSERT_TRUE(h);
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, c.table, reason);
            // The tables can be read again: what the window showed is still
            // not taken for the header.
            h->ComboBox6->setEditText("Villa Owner");
            h->Button1->click();
            QCoreApplication::sendPostedEvents(h, QEvent::MetaCall);
            EXPECT_FALSE(h->isVisible());
            EXPECT_EQ(stored(), before);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NAME = 'Villa'"), 0);
            if (c.project == -1) EXPECT_TRUE(state.ProjectDirName.isEmpty()) << "no new project stays open";
            h->hide();
        }
    });
    // Readable again, it opens as before.
    state.CurrentProject = 2;
    dialogs.Clear();
    TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
    EXPECT_EQ(dialogs.Messages(), QStringList());
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(h->Button1->isEnabled());
    EXPECT_EQ(h->Edit1->text(), "Office building, curtain wall");
    EXPECT_TRUE(h->cbox->currentText().startsWith("K50 - "));
    h->Button2->click();
    MessageTable.clear();
}

// A double click on a discount node asks for its discount and leaves the
// node open.
TEST_F(ProjectForms, ADoubleClickOnADiscountNodeAsksAndKeepsItOpen) {
    state.CurrentProject = 2;
    TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
    h->PageControl1->setCurrentIndex(2);
    QTreeWidgetItem* profiles = nullptr;
    for (QTreeWidgetItemIterator it(h->dtv); *it; ++it)
        if ((*it)->childCount() > 0) {
            profiles = *it;
            break;
        }
    ASSERT_NE(profiles, nullptr);
    ASSERT_TRUE(profiles->isExpanded());
    h->dtv->scrollToItem(profiles);
    const QPoint at = h->dtv->visualItemRect(profiles).center();
    dialogs.AnswerText(QStringLiteral("12"));
    QWidget* vp = h->dtv->viewport();
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(at), vp->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
    EXPECT_TRUE(profiles->isExpanded());
    EXPECT_TRUE(profiles->text(0).contains("12")) << profiles->text(0).toStdString();
    h->Button2->click();
}

// A discount typed for a material type that is no whole percentage is refused
// as every number box refuses: naming the material type (its code and
// description in the interface's language), never the question's prompt, the
// text typed quoted, titled with the header's name, in the interface's language; the
// question is asked again and the node keeps its discount until one is taken
// or the question is cancelled. A blank answer removes the discount.
TEST_F(ProjectForms, TheHeaderRefusesAMaterialDiscountThatIsNoWholePercentage) {
    state.CurrentProject = 2;
    const struct {
        std::vector<const char*> answers;  // in order; the question asked after the last is cancelled
        std::vector<const char*> refused;  // the answers refused
        int discount;                      // the node's discount afterwards; -1 as it was
    } cases[] = {
        {{"x"}, {"x"}, -1},
        {{"x", "15"}, {"x"}, 15},
        {{"101"}, {"101"}, -1},
        {{"-5"}, {"-5"}, -1},
        {{"7.5"}, {"7.5"}, -1},
        {{"1e308"}, {"1e308"}, -1},
        {{"12x", "abc", "0"}, {"12x", "abc"}, 0},
        {{"12"}, {}, 12},
        {{" 40 "}, {}, 40},
        {{"100"}, {}, 100},
        {{""}, {}, 0},
        {{}, {}, -1},
    };
    const struct {
        int32_t lang;
        const char* materialType;  // what the refusal names
        const char* refusal;       // the refusal of "x"
    } langs[] = {{1, "1 Profiles", "1 Profiles: \"x\" is not allowed. Type a whole number from 0 to 100."},
                 {2, "1 Profile", "1 Profile: \"x\" nu este permis. Introduceti un numar intreg de la 0 la 100."}};
    for (const auto& l : langs) {
        state.LangId = l.lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        const QString prompt = GetMessage(kMsgNewDiscountValue);
        for (const auto& c : cases) {
            std::string trace = "language " + std::to_string(l.lang) + ", answers:";
            for (const char* a : c.answers) trace += std::string(" \"") + a + "\"";
            SCOPED_TRACE(trace);
            TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
            TranslateForm(h, l.lang, state.ADOConnection2);
            h->PageControl1->setCurrentIndex(2);
            QTreeWidgetItem* item = nullptr;
            int index = -1;
            for (QTreeWidgetItemIterator it(h->dtv); *it && !item; ++it) {
                const int i = (*it)->data(0, Qt::UserRole).toInt();
                if (h->DiscountNodes().value(i).code == "1") item = *it, index = i;
            }
            ASSERT_NE(item, nullptr);
            const int before = h->DiscountNodes()[index].discount;
            ASSERT_EQ(before, 10);
            const QString textBefore = item->text(0);
            h->dtv->setCurrentItem(item);
            dialogs.Clear();
            for (const char* a : c.answers) dialogs.AnswerText(QString(a));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(h->dtv, &enter);

            // What was asked and told, in order.
            QStringList expected;
            const auto input = QStringLiteral("input|%1|").arg(prompt);
            bool taken = false;
            for (const char* a : c.answers) {
                expected << input;
                if (std::find_if(c.refused.begin(), c.refused.end(), [a](const char* r) { return !strcmp(a, r); }) ==
                    c.refused.end()) {
                    taken = true;
                    break;
                }
                expected << "message|" + NumberBoxRefusal(QString::fromLatin1(l.materialType), a, {0, 100, true}) +
                                '|' + h->windowTitle();
            }
            if (!taken) expected << input;  // asked again, then cancelled
            QStringList asked;
            for (const ScriptedDialogs::Asked& a : dialogs.Log()) asked << a.kind + '|' + a.text + '|' + a.caption;
            EXPECT_EQ(asked.join(u'\n'), expected.join(u'\n'));
            if (!c.refused.empty() && !strcmp(c.refused.front(), "x"))
                EXPECT_EQ(dialogs.Messages().value(0), l.refusal);
            for (const QString& told : dialogs.Messages())
                EXPECT_FALSE(told.contains(prompt.trimmed().chopped(1).trimmed())) << "the prompt as the name: "
                                                                                     << qPrintable(told);
            const int after = c.discount < 0 ? before : c.discount;
            EXPECT_EQ(h->DiscountNodes()[index].discount, after);
            if (after == before)
                EXPECT_EQ(item->text(0), textBefore);
            else
                EXPECT_EQ(item->text(0), h->DiscountNodes()[index].Text());
            EXPECT_TRUE(h->isVisible());
            h->Button2->click();
        }
    }
    state.LangId = 1;
    CollectedMessages loadNotes;
    LoadMessages(loadNotes);
}

// Both header forms name a refused number by the caption the form shows for
// its box, in the interface's language: Header defaults as the project header
// does, the execution costs' share (which has no label) by the title of its
// group, "Costuri de executie" in Romanian.
TEST_F(ProjectForms, TheHeadersNameARefusedNumberInTheInterfacesLanguage) {
    state.CurrentProject = 2;
    const struct {
        const char* box;
        const char* typed;
        const char* header[2];    // the name in English and Romanian; null: no such box
        const char* defaults[2];  // the same in Header defaults
    } boxes[] = {
        {"Edit10", "abc", {"Execution Costs", "Costuri de executie"}, {"Execution Costs", "Costuri de executie"}},
        {"Edit11", "abc", {"Cut-off profiles", "Pierderi profile"}, {"Cut-off profiles", "Pierderi profile"}},
        {"Edit7", "abc", {"accesories", "accesorii"}, {"accesories", "accesorii"}},
        {"Edit9", "abc", {"glass", "geam"}, {"glass", "geam"}},
        {"Edit12", "abc", {"TVA %", "TVA %"}, {"TVA %", "TVA %"}},
        {"Edit13", "abc", {"Transport Row Materials", "Transport materii prime"},
         {"Transport Row Materials", "Transport materii prime"}},
        {"Edit14", "abc", {"Transport Products", "Transport produse"}, {"Transport Products", "Transport produse"}},
        {"Edit15", "abc", {"Profit", "Profit"}, {"Profit", "Profit"}},
        {"Edit16", "abc", {"Additional charge", "Adaos suplimentar"}, {"Additional charge", "Adaos suplimentar"}},
        {"Edit22", "abc", {"1 EUR", "1 EUR"}, {"1 EUR", "1 EUR"}},
        {"Edit25", "abc", {"Manufacturing", "Fabricatie"}, {"Manufacturing", "Fabricatie"}},
        {"Edit24", "abc", {"Fitting", "Montaj"}, {"Fitting", "Montaj"}},
        {"Edit8", "abc", {"Other operations", "Alte operatii"}, {"Other operations", "Alte operatii"}},
        {"Edit21", "101", {"Value", "Valoare"}, {"Value", "Valoare"}},
        {"Edit19", "abc", {"Pv (kN/cm2)", "Pv (kN/cm2)"}, {nullptr, nullptr}},
        {"Edit20", "abc", {"Building height (m)", "Inaltimea cladirii (m)"}, {nullptr, nullptr}},
    };
    for (const int32_t lang : {1, 2}) {
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        for (const bool defaults : {false, true})
            for (const auto& b : boxes) {
                const char* name = (defaults ? b.defaults : b.header)[lang - 1];
                if (!name) continue;
                SCOPED_TRACE(std::string(defaults ? "Header defaults" : "the project header") + ", " + b.box +
                             ", language " + std::to_string(lang));
                // The language chosen before the form is shown.
                QDialog* form = defaults ? static_cast<QDialog*>(EnsureForm(F_EditHeader))
                                         : static_cast<QDialog*>(EnsureForm(F_ProjectHeader));
                TranslateForm(form, lang, state.ADOConnection2);
                if (defaults)
                    ShowForm(F_EditHeader);
                else
                    ShowForm(F_ProjectHeader);
                form->findChild<TRadioGroup*>("tipd")->SetItemIndex(1);
                form->findChild<QLineEdit*>("Edit21")->setText("0");
                form->findChild<TRadioGroup*>("RadioGroup8")->SetItemIndex(1);
                auto* box = form->findChild<QLineEdit*>(b.box);
                ASSERT_NE(box, nullptr);
                ASSERT_FALSE(box->isHidden());
                box->setText(b.typed);
                ASSERT_EQ(box->text(), b.typed);
                dialogs.Clear();
                form->findChild<QPushButton*>(defaults ? "MyButton1" : "Button1")->click();
                ASSERT_EQ(dialogs.Messages().size(), 1);
                const QString told = dialogs.Messages()[0];
                EXPECT_TRUE(told.startsWith(QStringLiteral("%1: \"%2\" %3").arg(name, b.typed,
                                                                                lang == 1 ? "is not" : "nu este")))
                    << qPrintable(told);
                EXPECT_EQ(dialogs.Log().back().caption, form->windowTitle());
                EXPECT_TRUE(form->isVisible());
                form->hide();
            }
    }
    state.LangId = 1;
    CollectedMessages loadNotes;
    LoadMessages(loadNotes);
}

TEST_F(ProjectForms, HeaderDefaultsSaveEveryInputInOrder) {
    TF_EditHeader* e = ShowForm(F_EditHeader);
    EXPECT_EQ(e->RadioGroup8->ItemIndex(), 1);
    e->RadioGroup8->SetItemIndex(3);
    EXPECT_EQ(e->RadioGroup8->ItemIndex(), 1) << "per Position full cannot be a default";
    e->MyButton1->click();
    const QList<HeaderDefault> rows = LoadHeaderDefaults(state.ADOConnection2);
    ASSERT_EQ(rows.size(), 28);
    EXPECT_EQ(rows.first().first, "Edit1");
    EXPECT_EQ(rows[2], HeaderDefault("tipd", "0"));
    EXPECT_EQ(rows[21], HeaderDefault("RadioGroup8", "1"));
    EXPECT_EQ(rows.last().first, "Edit8");
}

// Header defaults that cannot be read whole (the file held by another
// connection, or the rows failing part-way) are told once, in the user's
// language, and the form closes showing nothing that a save would store over
// them.
TEST_F(ProjectForms, HeaderDefaultsThatCannotBeReadAreToldAndNothingIsStoredOverThem) {
    TF_EditHeader* e = ShowForm(F_EditHeader);
    e->Edit1->setText("Kept default");
    e->MyButton1->click();
    const QList<HeaderDefault> before = LoadHeaderDefaults(state.ADOConnection2);
    ASSERT_EQ(before.first(), HeaderDefault("Edit1", "Kept default"));
    test::HeldThenPartWay(state.ADOConnection2, state.ADOConnection2, [&](Database& holder, bool partWay) {
        dialogs.Clear();
        const QString reason =
            test::RunRefused(state.ADOConnection2, holder, partWay, "ProjectHeader",
                             test::AfterTheFirstRowWhere("ProjectHeader", "1"), [&] { e = ShowForm(F_EditHeader); });
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "ProjectHeader", reason);
        // Readable again: what the form showed is not taken for the defaults.
        e->MyButton1->click();
        QCoreApplication::sendPostedEvents(e, QEvent::MetaCall);
        EXPECT_FALSE(e->isVisible());
        EXPECT_EQ(LoadHeaderDefaults(state.ADOConnection2), before);
        e->hide();
    });
    dialogs.Clear();
    e = ShowForm(F_EditHeader);
    EXPECT_EQ(dialogs.Messages(), QStringList());
    EXPECT_EQ(e->Edit1->text(), "Kept default");
    e->MyButton2->click();
}

// Header Defaults closed by Close, Escape (typed in the box changed) or its
// close box: unchanged, it closes unasked; changed, it asks first, and Yes
// saves and closes, No closes without saving, Cancel stays with the change.
TEST_F(ProjectForms, HeaderDefaultsAskBeforeEveryWayOutDropsAChange) {
    const struct {
        const char* what;
        std::function<void(TF_EditHeader*)> leave;
    } ways[] = {
        {"Close", [](TF_EditHeader* e) { e->MyButton2->click(); }},
        {"Escape",
         [](TF_EditHeader* e) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
             QApplication::sendEvent(e->Edit1, &press);
         }},
        {"the close box", [](TF_EditHeader* e) { e->close(); }},
    };
    const struct {
        const char* what;
        std::optional<Answer> answer;  // none: nothing changed
        bool closed;
        const char* stored;
    } answers[] = {
        {"unchanged", std::nullopt, true, "Kept"},
        {"Yes", Answer::Yes, true, "Typed"},
        {"No", Answer::No, true, "Kept"},
        {"Cancel", Answer::Cancel, false, "Kept"},
    };
    for (const auto& way : ways)
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(way.what) + ", " + a.what);
            ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM ProjectHeader"));
            ASSERT_TRUE(state.ADOConnection2.Exec(
                "INSERT INTO ProjectHeader (Component, Value) VALUES ('Edit1', 'Kept')"));
            TF_EditHeader* e = ShowForm(F_EditHeader);
            ASSERT_EQ(e->Edit1->text(), "Kept");
            dialogs.Clear();
            if (a.answer) {
                e->Edit1->setText("Typed");
                dialogs.AnswerYesNoCancel(*a.answer);
            }
            way.leave(e);
            QCoreApplication::processEvents();
            EXPECT_EQ(dialogs.Log().size(), a.answer ? 1u : 0u);
            EXPECT_EQ(e->isVisible(), !a.closed);
            if (!a.closed) EXPECT_EQ(e->Edit1->text(), "Typed") << "the change was dropped";
            const QList<HeaderDefault> rows = LoadHeaderDefaults(state.ADOConnection2);
            const auto edit1 = std::find_if(rows.begin(), rows.end(), [](const HeaderDefault& r) { return r.first == "Edit1"; });
            ASSERT_NE(edit1, rows.end());
            EXPECT_EQ(edit1->second, a.stored);
            e->hide();
        }
}

// Header Defaults refuse what the project header's own boxes refuse, by Save
// and by Yes to the close's question: the box is named by its label (or its
// built-in caption), nothing is stored and the window stays with the value.
TEST_F(ProjectForms, HeaderDefaultsRefuseWhatTheProjectHeaderRefuses) {
    const struct {
        const char* box;
        const char* typed;
        const char* named;  // null: taken
    } cases[] = {
        {"Edit12", "abc", "TVA %"},
        {"Edit22", "-5", "1 EUR: "},
        {"Edit22", "0", "1 EUR: "},
        {"Edit13", "1,5", "Transport Row Materials"},
        {"Edit10", "x", "Execution Costs"},
        {"Edit22", "4.97", nullptr},
        {"Edit12", "", nullptr},
        // The general discount: a whole percentage, as the project header takes it.
        {"Edit21", "abc", "Value: "},
        {"Edit21", "-5", "Value: "},
        {"Edit21", "1e308xyz", "Value: "},
        {"Edit21", "101", "Value: "},
        {"Edit21", "7.5", "Value: "},
        {"Edit21", "15", nullptr},
    };
    const struct {
        const char* what;
        std::function<void(TF_EditHeader*)> store;
        bool asked;
    } ways[] = {
        {"Save", [](TF_EditHeader* e) { e->MyButton1->click(); }, false},
        {"the close box, Yes", [](TF_EditHeader* e) { e->close(); }, true},
    };
    for (const auto& way : ways)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.what) + ": " + c.box + " = \"" + c.typed + "\"");
            ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM ProjectHeader"));
            ASSERT_TRUE(state.ADOConnection2.Exec(
                "INSERT INTO ProjectHeader (Component, Value) VALUES ('Edit12', '19'), ('Edit22', '1')"));
            const QList<HeaderDefault> before = LoadHeaderDefaults(state.ADOConnection2);
            TF_EditHeader* e = ShowForm(F_EditHeader);
            auto* box = e->findChild<QLineEdit*>(c.box);
            ASSERT_NE(box, nullptr);
            e->tipd->SetItemIndex(1);  // a general discount: its value counts
            box->setText(c.typed);
            dialogs.Clear();
            if (way.asked) dialogs.AnswerYesNoCancel(Answer::Yes);
            way.store(e);
            QCoreApplication::processEvents();
            const QStringList told = dialogs.Messages();
            EXPECT_EQ(dialogs.Log().size() - told.size(), way.asked ? 1u : 0u);
            const QList<HeaderDefault> after = LoadHeaderDefaults(state.ADOConnection2);
            if (c.named) {
                ASSERT_EQ(told.size(), 1);
                EXPECT_TRUE(told[0].contains(QStringLiteral("\"%1\"").arg(c.typed))) << qPrintable(told[0]);
                EXPECT_TRUE(told[0].contains(c.named)) << qPrintable(told[0]);
                EXPECT_FALSE(told[0].contains("=:") || told[0].contains("::")) << qPrintable(told[0]);
                // One form for every refusal: the box named, then the text typed.
                EXPECT_TRUE(told[0].startsWith(
                    QStringLiteral("%1: \"%2\"").arg(QString(c.named).remove(QRegularExpression(":\\s*$")), c.typed)))
                    << qPrintable(told[0]);
                // Titled with the form's name, as the question before it.
                for (const ScriptedDialogs::Asked& a : dialogs.Log())
                    EXPECT_EQ(a.caption, e->windowTitle()) << qPrintable(a.text);
                EXPECT_EQ(after, before) << "nothing stored";
                EXPECT_TRUE(e->isVisible());
                EXPECT_EQ(box->text(), c.typed) << "the value is kept";
                e->hide();
            } else {
                EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join(" | "));
                EXPECT_FALSE(e->isVisible());
                const auto row = std::find_if(after.begin(), after.end(),
                                              [&](const HeaderDefault& r) { return r.first == c.box; });
                ASSERT_NE(row, after.end());
                EXPECT_EQ(row->second, c.typed);
            }
        }
}

// Header Defaults' No lets the typed values go: shown again, the window shows
// what is stored, and for a box without a stored row what a new project's
// header starts with; the next Save stores nothing of what was let go.
TEST_F(ProjectForms, HeaderDefaultsNoGivesBackWhatIsStored) {
    const struct {
        const char* what;
        const char* rows;  // the stored rows, as SQL values; null: none
        const char* designation;
        const char* tva;
    } cases[] = {
        {"nothing stored", nullptr, "", "19"},
        {"stored rows", "('Edit1', 'Kept'), ('Edit12', '5')", "Kept", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM ProjectHeader"));
        if (c.rows)
            ASSERT_TRUE(state.ADOConnection2.Exec(
                QStringLiteral("INSERT INTO ProjectHeader (Component, Value) VALUES %1").arg(c.rows)));
        TF_EditHeader* e = ShowForm(F_EditHeader);
        e->Edit1->setText("Test");
        e->Edit12->setText("7");
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::No);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QApplication::sendEvent(e->Edit1, &press);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.Log().size(), 1u);
        ASSERT_FALSE(e->isVisible());
        e = ShowForm(F_EditHeader);
        EXPECT_EQ(e->Edit1->text(), c.designation);
        EXPECT_EQ(e->Edit12->text(), c.tva);
        dialogs.Clear();
        e->close();
        EXPECT_TRUE(dialogs.Log().empty()) << "nothing changed since shown";
        e = ShowForm(F_EditHeader);
        e->MyButton1->click();
        const QList<HeaderDefault> rows = LoadHeaderDefaults(state.ADOConnection2);
        EXPECT_TRUE(rows.contains(HeaderDefault("Edit1", c.designation)));
        EXPECT_TRUE(rows.contains(HeaderDefault("Edit12", c.tva)));
    }
}

// The glazing bead of the header is chosen in the profile picker's joining
// mode: the picker shows the joining controls only for that call and its
// answer, mark included, is the header's bead.
TEST_F(ProjectForms, HeaderGlazingBeadThroughThePickersJoiningMode) {
    TF_ProjectHeader* h = HeaderPickingItsBead();
    ASSERT_EQ(h->SeriesCode, "K50");
    OwnProfilePicker own;
    TF_SelectProfile& picker = own.picker;

    bool joiningShown = false;
    QStringList offered;
    // Joining 2 on the only bead of the series for the glass.
    QMetaObject::invokeMethod(
        &picker,
        [&] {
            joiningShown = picker.GroupBox1->isVisible() && picker.CheckBox1->isVisible();
            offered = picker.Candidates;
            picker.LabelClick(0);
            picker.RadioButtons[1]->setChecked(true);
            picker.MyButton3Click();
        },
        Qt::QueuedConnection);
    h->Button6Click();
    EXPECT_TRUE(joiningShown);
    EXPECT_EQ(offered, QStringList{"K50-401"});
    EXPECT_EQ(h->Edit26->text(), "K50-401!");
    EXPECT_FALSE(picker.GroupBox1->isVisibleTo(&picker)) << "the joining controls are hidden after the call";
    EXPECT_FALSE(picker.JoiningMode());

    // Cancel keeps the bead.
    QMetaObject::invokeMethod(&picker, [&] { picker.MyButton4Click(); }, Qt::QueuedConnection);
    h->Button6Click();
    EXPECT_EQ(h->Edit26->text(), "K50-401!");

    // Without a glass nothing is offered: message 307.
    h->Edit5->clear();
    h->Button6Click();
    EXPECT_EQ(dialogs.Messages().last(), GetMessage(307));
}

// The header's glazing beads that cannot be read (the catalog held by another
// connection, or its rows failing part-way) are told once, in the user's
// language, and no picker opens on none or some of them; the bead stays.
TEST_F(ProjectForms, HeaderGlazingBeadsThatCannotBeReadAreToldAndOpenNoPicker) {
    TF_ProjectHeader* h = HeaderPickingItsBead();
    ASSERT_EQ(h->SeriesCode, "K50");
    OwnProfilePicker own;
    TF_SelectProfile& picker = own.picker;
    test::HeldThenPartWay(state.ADOConnection2, state.ADOConnection2, [&](Database& holder, bool partWay) {
        dialogs.Clear();
        bool opened = false;
        // Run by the picker's own loop if it opens, else just after.
        QMetaObject::invokeMethod(
            &picker,
            [&] {
                opened = picker.isVisible();
                if (opened) picker.MyButton4Click();
            },
            Qt::QueuedConnection);
        const QString reason = test::RunRefused(state.ADOConnection2, holder, partWay, "GEAM",
                                                test::AfterTheFirstRowWhere("GEAM", "1"), [&] { h->Button6Click(); });
        QCoreApplication::processEvents();
        EXPECT_FALSE(opened);
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "GEAM", reason);
        EXPECT_EQ(h->Edit26->text(), "OLD");
    });
    h->Button2->click();
}

// A header without a series: its glass and glazing-bead pickers say that the
// project has no series and where to choose it, in the language chosen,
// titled with the header's name; no picker opens.
TEST_F(ProjectForms, TheHeadersGlassAndBeadPickersAskForTheSeriesFirst) {
    state.CurrentProject = 2;
    for (const int lang : {2, 1}) {
        SCOPED_TRACE(lang);
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, notes));
        TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
        h->SeriesCode.clear();
        h->Edit5->setText("G.GL4-16-4");
        for (QLineEdit* box : {h->Edit5, h->Edit26}) {
            dialogs.Clear();
            h->PickTarget = box;
            h->Button6Click();
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log().front().text,
                      lang == 1 ? "The project has no series: choose one under Series in this header."
                                : "Proiectul nu are serie: alegeti una la Seria, in acest antet.");
            EXPECT_EQ(dialogs.Log().front().caption, h->windowTitle());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        h->Button2Click();
    }
}

// F4, Alt+Down and Alt+Up in the colour, glass and bead boxes open that
// box's own picker, whichever box the Help button would pick for; the
// customer list opens on the customer the box shows.
TEST_F(ProjectForms, TheHeadersPickerBoxesOpenTheirPickersByKeys) {
    state.CurrentProject = 2;
    TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
    ASSERT_EQ(h->SeriesCode, "K50");
    OwnProfilePicker own;
    TF_SelectProfile& picker = own.picker;
    h->Edit5->setText("G.GL4-16-4");
    const struct {
        QLineEdit* box;
        const char* picker;
    } boxes[] = {{h->Edit3, "kesto::TF_SelCuloare"},
                 {h->Edit5, "kesto::TF_SelectGlass"},
                 {h->Edit26, "kesto::TF_SelectProfile"}};
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_Up, Qt::AltModifier}};
    for (const auto& b : boxes)
        for (const auto& k : keys) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " " + std::to_string(k.key));
            // The Help button would pick for another box.
            h->PickTarget = b.box == h->Edit3 ? h->Edit26 : h->Edit3;
            const QString before = b.box->text();
            QString opened;
            test::Poller close([&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m || m == h) return false;
                opened = QString::fromLatin1(m->metaObject()->className());
                m->close();
                return true;
            });
            QKeyEvent press(QEvent::KeyPress, k.key, k.mods);
            QApplication::sendEvent(b.box, &press);
            EXPECT_EQ(opened, b.picker);
            EXPECT_EQ(b.box->text(), before) << "closed without a choice, the box keeps its value";
        }
    h->hide();

    // The customer list marks the customer the box shows.
    h = ShowForm(F_ProjectHeader);
    QApplication::setActiveWindow(h);
    h->ComboBox6->setEditText("Villa Owner");
    h->ComboBox6->setFocus();
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(h->ComboBox6, &f4);
    QCoreApplication::processEvents();
    ASSERT_TRUE(h->ComboBox6->view()->isVisible()) << "the list is not open";
    const QModelIndex marked = h->ComboBox6->view()->currentIndex();
    EXPECT_EQ(marked.data().toString(), "Villa Owner");
    EXPECT_TRUE(h->ComboBox6->view()->selectionModel()->isSelected(marked));
    h->ComboBox6->hidePopup();
    EXPECT_EQ(h->ComboBox6->currentText(), "Villa Owner");
}

// A number the header refuses is named by the caption its label shows now, in
// whichever language the form was translated to, in one form whether it is
// no number or one out of the box's range; every refusal is titled with the
// header's name.
TEST_F(ProjectForms, HeaderNamesARefusedNumberByItsLabelsCaption) {
    state.CurrentProject = 2;
    struct Case {
        int32_t lang;
        const char* height;
        const char* transport;
        const char* notANumber;
        const char* noCustomer;
    } cases[] = {{1, "Building height (m)", "Transport Row Materials",
                  "Transport Row Materials: \"a lot\" is not allowed. Type a number from 0 to 1000.",
                  "Error! Customer Nobody Ltd  does not exist!"},
                 {2, "Inaltimea cladirii (m)", "Transport materii prime",
                  "Transport materii prime: \"a lot\" nu este permis. Introduceti un numar de la 0 la 1000.",
                  "Eroare! Client Nobody Ltd  nu exista!"}};
    // Every box the header showed was titled with the form's name.
    const auto titled = [&](const QWidget* form) {
        ASSERT_FALSE(form->windowTitle().isEmpty());
        for (const ScriptedDialogs::Asked& a : dialogs.Log())
            EXPECT_EQ(a.caption, form->windowTitle()) << qPrintable(a.text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        state.LangId = c.lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
        TranslateForm(h, c.lang, state.ADOConnection2);
        ASSERT_EQ(h->Label28->text(), c.height);
        dialogs.Clear();
        // The building height is a number box with a range, refused as every number box refuses.
        for (const char* typed : {"12 m", "-5"}) {
            dialogs.Clear();
            h->Edit20->setText(typed);
            h->Button1->click();
            EXPECT_EQ(dialogs.Messages(), QStringList(NumberBoxRefusal(c.height, typed, {0, 1000, false})));
            titled(h);
            EXPECT_TRUE(h->isVisible());
        }

        dialogs.Clear();
        h->Edit20->setText("12");
        for (const char* typed : {"a lot", "-1"}) {
            dialogs.Clear();
            h->Edit13->setText(typed);
            h->Button1->click();
            EXPECT_EQ(dialogs.Messages(), QStringList(NumberBoxRefusal(c.transport, typed, {0, 1000, false})));
            titled(h);
        }
        EXPECT_EQ(NumberBoxRefusal(c.transport, "a lot", {0, 1000, false}), c.notANumber);
        h->Edit13->setText("0");

        // A customer that is no company is named by the customer's label.
        dialogs.Clear();
        const QString customer = h->ComboBox6->currentText();
        h->ComboBox6->setEditText("Nobody Ltd");
        h->Button1->click();
        EXPECT_EQ(dialogs.Messages(), QStringList(c.noCustomer));
        titled(h);
        EXPECT_TRUE(h->isVisible());
        h->ComboBox6->setEditText(customer);
        h->hide();
    }
    state.LangId = 1;
    CollectedMessages loadNotes;
    LoadMessages(loadNotes);
}

// The project header and its defaults refuse a value, at OK (Save), at the
// close box's Yes and at the program's end, with the focus in that value's own
// box, its tab page turned to first, and nothing stored. The execution costs'
// share is stored whatever the execution costs' mode: typed, then hidden by
// the mode chosen (and stored) after it, it counts as a change, and its
// refusal shows it again under "per Proiect (%)". A refusal of any other box
// leaves a stored "per Position ..." mode as it is, and the next good save
// stores that mode again.
TEST_F(ProjectForms, TheHeadersPutTheFocusOnTheValueTheyRefuse) {
    state.CurrentProject = 2;
    struct Case {
        std::string what;
        bool defaults;  // Header defaults; else the project header
        const char* box;
        const char* typed;
        int mode = -1;  // the execution costs' mode, stored and chosen again after the typing, that hides the box
        int kept = -1;  // the execution costs' mode stored, which the refusal of this box leaves as it is
    };
    std::vector<Case> cases = {
        {"a customer that is not a company", false, "ComboBox6", "Nobody Ltd"},
        {"the wind pressure given letters", false, "Edit19", "strong"},
        {"the building height given letters", false, "Edit20", "tall"},
        {"the general discount out of range", false, "Edit21", "101"},
        {"the general discount out of range, in the defaults", true, "Edit21", "101"},
        {"the profit given letters", false, "Edit15", "much"},
        {"the waste of glass given letters", false, "Edit9", "some"},
        {"the profit given letters, in the defaults", true, "Edit15", "much"},
        {"the execution costs' share given letters, hidden by per Position compact", false, "Edit10", "abc", 2},
        {"the execution costs' share out of range, hidden by per Position full", false, "Edit10", "5000", 3},
        {"the execution costs' share given letters, hidden by per Position compact, in the defaults", true, "Edit10",
         "abc", 2},
    };
    // Every other box refused under a stored "per Position compact" and
    // "per Position full" (Header defaults hold no "full": it shows as
    // "per Proiect (%)" there).
    const struct {
        const char* box;
        const char* typed;
        bool inDefaults;
    } others[] = {{"ComboBox6", "Nobody Ltd", false}, {"Edit19", "strong", false}, {"Edit20", "tall", false},
                  {"Edit21", "101", true},           {"Edit11", "much", true},     {"Edit7", "much", true},
                  {"Edit9", "much", true},           {"Edit12", "much", true},     {"Edit13", "much", true},
                  {"Edit14", "much", true},          {"Edit15", "much", true},     {"Edit16", "much", true},
                  {"Edit22", "much", true},          {"Edit25", "much", true},     {"Edit24", "much", true},
                  {"Edit8", "much", true}};
    for (const auto& o : others)
        for (const bool defaults : {false, true})
            for (const int kept : {2, 3})
                if (!defaults || (o.inDefaults && kept == 2))
                    cases.push_back({std::string(o.box) + " refused under a stored " +
                                         (kept == 2 ? "per Position compact" : "per Position full") +
                                         (defaults ? ", in the defaults" : ""),
                                     defaults, o.box, o.typed, -1, kept});
    // What both forms store: the project's rows and the header defaults.
    const auto stored = [this] {
        QStringList rows;
        for (const auto& [db, sql] : {std::pair{&state.ADOConnection1, "SELECT * FROM PROJ_GENERAL WHERE PG_NR = 2"},
                                      std::pair{&state.ADOConnection1, "SELECT * FROM PROJ_PREFERENCES WHERE PG_NR = 2"},
                                      std::pair{&state.ADOConnection2,
                                                "SELECT Component, Value FROM ProjectHeader ORDER BY rowid"}}) {
            QSqlQuery q = db->Query(sql);
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i) rows << q.value(i).toString();
        }
        return rows;
    };
    enum class Way { Ok, CloseBox, ProgramsEnd };
    for (const Way way : {Way::Ok, Way::CloseBox, Way::ProgramsEnd}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what + (way == Way::Ok         ? ", at OK"
                                                : way == Way::CloseBox ? ", at the close box's Yes"
                                                                       : ", at the program's end"));
            // The mode that hides the box is the one stored.
            const QString modeSql = c.defaults
                                        ? "SELECT Value FROM ProjectHeader WHERE Component = 'RadioGroup8'"
                                        : "SELECT PP_COST_EXEC FROM PROJ_PREFERENCES WHERE PG_NR = 2";
            Database& modeDb = c.defaults ? state.ADOConnection2 : state.ADOConnection1;
            const std::optional<QVariant> modeBefore = modeDb.Scalar(modeSql);
            ASSERT_TRUE(modeBefore);
            const auto modeStored = [&](const QVariant& mode) {
                ASSERT_TRUE(modeDb.Exec(c.defaults ? "UPDATE ProjectHeader SET Value = ? WHERE Component = 'RadioGroup8'"
                                                   : "UPDATE PROJ_PREFERENCES SET PP_COST_EXEC = ? WHERE PG_NR = 2",
                                        {mode}));
            };
            const int storedMode = c.mode >= 0 ? c.mode : c.kept;
            if (storedMode >= 0)
                modeStored(c.defaults ? QVariant(QString::number(storedMode)) : QVariant(storedMode));
            QDialog* form = c.defaults ? static_cast<QDialog*>(ShowForm(F_EditHeader)) : ShowForm(F_ProjectHeader);
            // A failed row stops at its first fault; the form is hidden and the
            // mode put back for the next rows all the same.
            [&] {
                auto* pages = form->findChild<QTabWidget*>();
                auto* box = form->findChild<QWidget*>(c.box);
                auto* ok = form->findChild<QPushButton*>(c.defaults ? "MyButton1" : "Button1");
                auto* modes = form->findChild<TRadioGroup*>("RadioGroup8");
                ASSERT_TRUE(pages && box && ok && modes);
                const QStringList before = stored();
                if (c.mode >= 0) {
                    ASSERT_EQ(modes->ItemIndex(), c.mode);
                    ASSERT_TRUE(box->isHidden());
                    modes->SetItemIndex(1);  // "per Proiect (%)" shows the box
                    ASSERT_FALSE(box->isHidden());
                }
                if (QString(c.box) == "Edit21") form->findChild<TRadioGroup*>("tipd")->SetItemIndex(1);
                if (c.kept >= 0) {
                    ASSERT_EQ(modes->ItemIndex(), c.kept);
                    ASSERT_FALSE(box->isHidden());
                }
                auto* combo = qobject_cast<QComboBox*>(box);
                const auto type = [&](const QString& text) {
                    if (combo)
                        combo->setEditText(text);
                    else
                        static_cast<QLineEdit*>(box)->setText(text);
                };
                type(c.typed);
                if (c.mode >= 0) {
                    modes->SetItemIndex(c.mode);
                    ASSERT_EQ(modes->ItemIndex(), c.mode);
                    ASSERT_TRUE(box->isHidden()) << "the mode hides the box";
                }
                // Another page shown, the focus on OK.
                for (int i = pages->count() - 1; i >= 0 && pages->currentWidget()->isAncestorOf(box); --i)
                    pages->setCurrentIndex(i);
                ASSERT_FALSE(pages->currentWidget()->isAncestorOf(box));
                ok->setFocus(Qt::OtherFocusReason);
                ASSERT_EQ(form->focusWidget(), ok);
                dialogs.Clear();
                if (way == Way::ProgramsEnd) {
                    dialogs.AnswerYesNoCancel(Answer::Yes);
                    EXPECT_FALSE(CloseFormsAsking({form}));
                } else if (way == Way::CloseBox) {
                    dialogs.AnswerYesNoCancel(Answer::Yes);
                    form->close();
                } else {
                    ok->click();
                }
                QCoreApplication::processEvents();
                ASSERT_EQ(dialogs.Messages().size(), 1) << "the refusal";
                EXPECT_TRUE(dialogs.Messages()[0].contains(c.typed)) << qPrintable(dialogs.Messages()[0]);
                EXPECT_EQ(dialogs.Log().back().caption, form->windowTitle());
                if (way != Way::Ok) EXPECT_EQ(dialogs.Log().size(), 2u) << "the question, then the refusal";
                EXPECT_TRUE(form->isVisible()) << "a refusal keeps its window";
                EXPECT_TRUE(pages->currentWidget()->isAncestorOf(box)) << "its page is not turned to";
                EXPECT_TRUE(box->isVisibleTo(form));
                if (c.mode >= 0) EXPECT_EQ(modes->ItemIndex(), 1) << "the box shown with its mode";
                QWidget* focus = form->focusWidget();
                EXPECT_TRUE(focus && (focus == box || box->isAncestorOf(focus)))
                    << "the focus is on " << (focus ? qPrintable(focus->objectName()) : "nothing");
                EXPECT_EQ(stored(), before) << "a refused value stores nothing";
                if (c.kept >= 0) {
                    EXPECT_EQ(modes->ItemIndex(), c.kept) << "the refusal of another box turned the mode";
                    // A value the box takes: the next save is taken, the mode with it.
                    type(combo ? "Villa Owner" : "1");
                    dialogs.Clear();
                    ok->click();
                    QCoreApplication::processEvents();
                    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
                    EXPECT_FALSE(form->isVisible()) << "the good save closes the window";
                    const std::optional<QVariant> mode = modeDb.Scalar(modeSql);
                    ASSERT_TRUE(mode);
                    EXPECT_EQ(mode->toString(), QString::number(c.kept)) << "the mode stored by the good save";
                }
            }();
            form->hide();
            if (storedMode >= 0) modeStored(*modeBefore);
        }
    }
}

// The header's date box shows its whole date in both languages: for a project
// that is open (the date alone) and for a new one (the date picker beside it).
TEST_F(ProjectForms, TheHeadersDateBoxShowsItsWholeDate) {
    const struct {
        const char* what;
        std::function<void()> open;
    } openings[] = {
        {"an open project",
         [this] {
             state.CurrentProject = 2;
             ShowForm(F_ProjectHeader);
         }},
        {"a new project",
         [this] {
             state.CurrentProject = -1;
             TF_FileNew* form = ShowForm(F_FileNew);
             form->Edit1->setText("Villa");
             form->Button1->click();
         }},
    };
    for (const int32_t lang : {1, 2}) {
        for (const auto& o : openings) {
            SCOPED_TRACE(std::string(o.what) + " in language " + std::to_string(lang));
            state.LangId = lang;
            delete F_ProjectHeader;
            o.open();
            TF_ProjectHeader* h = F_ProjectHeader;
            ASSERT_TRUE(h && h->isVisible()) << qPrintable(dialogs.Messages().join(" | "));
            QCoreApplication::processEvents();
            QLineEdit* date = h->Edit2;
            ASSERT_TRUE(date->isVisible());
            ASSERT_FALSE(date->text().isEmpty());
            const QStyle* st = date->style();
            const int frame = 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, date);
            const int need = date->fontMetrics().horizontalAdvance(date->text()) + frame + 4;
            EXPECT_GE(date->width(), need) << qPrintable(date->text());
            // However narrow the header is laid out, the date keeps its room:
            // its row at the least width the row's layout allows.
            QWidget* row = date->parentWidget();
            ASSERT_TRUE(row && row->layout());
            row->layout()->setGeometry(QRect(QPoint(0, 0), row->minimumSizeHint()));
            EXPECT_GE(date->width(), need) << qPrintable(date->text()) << " in a row of the least width";
            h->hide();
        }
    }
    state.LangId = 1;
}

// The rate of the second currency keeps what is typed, key by key; OK refuses
// a rate outside the range its refusal names (its label "1 EUR =", named
// without doubled punctuation), stores nothing then, and a rate it takes is
// stored with every other column of the row as it was (the schemes stay NULL).
TEST_F(ProjectForms, TheRateKeepsWhatIsTypedAndOkRefusesItByItsRange) {
    state.CurrentProject = 1;
    const auto rate = [&] { return state.ADOConnection1.Scalar("SELECT PP_CRRV FROM PROJ_PREFERENCES WHERE PG_NR = 1"); };
    ASSERT_EQ(rate()->toDouble(), 4.45);
    TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
    EXPECT_EQ(h->Label32->text(), "1 EUR =");
    EXPECT_EQ(h->Edit22->text(), "4.45");
    for (const char* typed : {"-1", "abc", "1e308", "0", "1,5"}) {
        SCOPED_TRACE(typed);
        h->Edit22->clear();
        for (const QChar ch : QString::fromLatin1(typed)) h->Edit22->insert(QString(ch));  // key by key
        EXPECT_EQ(h->Edit22->text(), typed) << "kept as typed";
        dialogs.Clear();
        h->Button1->click();
        ASSERT_EQ(dialogs.Messages().size(), 1);
        const QString told = dialogs.Messages()[0];
        // One form for a text that is no number and a number out of the
        // range: the box named, what it takes said.
        EXPECT_EQ(told, NumberBoxRefusal("1 EUR =", typed, {0.0001, 1000000, false}));
        EXPECT_TRUE(told.startsWith(QStringLiteral("1 EUR: \"%1\" is not allowed. Type a number from ").arg(typed)))
            << qPrintable(told);
        EXPECT_EQ(dialogs.Log()[0].caption, h->windowTitle());
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(rate()->toDouble(), 4.45) << "nothing stored";
    }
    h->Edit22->setText("4.97");
    dialogs.Clear();
    h->Button1->click();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(rate()->toDouble(), 4.97);
    EXPECT_EQ(state.ProjectExchangeRate, 4.97);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_PREFERENCES WHERE PG_NR = 1 AND PP_SCHEME1 IS NULL AND "
                    "PP_SCHEME2 IS NULL AND PP_CRR = 'RON' AND PP_c_manufactura = 60"),
              1);
}

// The project header keeps a general discount as it is typed, key by key, and
// refuses one that is no whole percentage (a pasted "-5", 101, letters, a
// fraction) naming its box; one stored before stays as it is.
TEST_F(ProjectForms, TheHeaderRefusesAGeneralDiscountOutsideItsRange) {
    state.CurrentProject = 1;
    TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
    h->tipd->SetItemIndex(1);
    for (const char* typed : {"-5", "101", "x", "12.5", "5x"}) {
        SCOPED_TRACE(typed);
        h->Edit21->clear();
        for (const QChar ch : QString::fromLatin1(typed)) h->Edit21->insert(QString(ch));  // key by key
        ASSERT_EQ(h->Edit21->text(), typed) << "kept as typed";
        dialogs.Clear();
        h->Button1->click();
        EXPECT_EQ(dialogs.Messages(), QStringList(NumberBoxRefusal("Value:", typed, {0, 100, true})));
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Discounts WHERE PG_nr = 1"), 0);
    }
    h->Edit21->setText("12");
    dialogs.Clear();
    h->Button1->click();
    EXPECT_FALSE(h->isVisible()) << qPrintable(dialogs.Messages().join(" | "));
    EXPECT_EQ(Count("SELECT Discount FROM Discounts WHERE PG_nr = 1 AND Type = 10"), 12);
    // A discount stored before out of the range does not block another change.
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE Discounts SET Discount = -5 WHERE PG_nr = 1"));
    h = ShowForm(F_ProjectHeader);
    ASSERT_EQ(h->Edit21->text(), "-5");
    h->Edit1->setText("Another designation");
    dialogs.Clear();
    h->Button1->click();
    EXPECT_FALSE(h->isVisible()) << qPrintable(dialogs.Messages().join(" | "));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR = 1 AND PG_DESIGN = 'Another designation'"), 1);
}

// A header whose preferences file cannot be written is stored all the same:
// the dialog closes as after a good save (a new project's positions list
// opens), and a warning titled with the header's name says, in the chosen
// language, that the preferences file could not be written, and why.
TEST_F(ProjectForms, AHeaderWhosePreferencesFileCannotBeWrittenIsStoredAndSaysSo) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        const QString villa = QStringLiteral("Casa %1").arg(lang);
        // The file's place is taken by a folder: it cannot be written.
        for (const QString& name : {QStringLiteral("Demo"), villa})
            ASSERT_TRUE(QDir().mkpath(folder.Path() + "Preferences/" + name + ".pref/x"));
        const auto toldOnce = [&](const QString& path, const QWidget* form) {
            ASSERT_EQ(dialogs.Log().size(), 1u) << qPrintable(dialogs.Messages().join(" | "));
            const ScriptedDialogs::Asked& told = dialogs.Log()[0];
            EXPECT_EQ(told.kind, "message");
            EXPECT_EQ(told.text, GetMessage(kMsgPreferencesFileNotWritten).arg(path, GetMessage(kMsgFolderInPlaceOfFile)));
            EXPECT_TRUE(told.text.contains(lang == 1 ? "was saved, but the preferences file"
                                                     : "a fost salvat, dar fisierul de preferinte"))
                << qPrintable(told.text);
            EXPECT_TRUE(told.text.endsWith(lang == 1 ? ": a folder of that name is in its place."
                                                     : ": in locul lui se afla un dosar cu acelasi nume."))
                << qPrintable(told.text);
            EXPECT_EQ(told.caption, form->windowTitle());
        };

        // An existing project: the changed customer and rate are stored.
        state.CurrentProject = 1;
        TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
        h->ComboBox6->setEditText("Villa Owner");
        h->Edit22->setText("5");
        dialogs.Clear();
        h->Button1->click();
        toldOnce(folder.Path() + "Preferences/Demo.pref", h);
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR = 1 AND PG_REF = 'Villa Owner'"), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_PREFERENCES WHERE PG_NR = 1 AND PP_CRRV = 5"), 1);
        EXPECT_EQ(state.ProjectRef, "Villa Owner");
        EXPECT_EQ(state.ProjectExchangeRate, 5.0);
        ASSERT_TRUE(state.ADOConnection1.Exec(
            "UPDATE PROJ_GENERAL SET PG_REF = 'Demo Client' WHERE PG_NR = 1"));
        ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_PREFERENCES SET PP_CRRV = 4.45 WHERE PG_NR = 1"));

        // A new project by File > New: made, current, its positions list open.
        delete F_EditPositions;
        F_EditPositions = nullptr;
        TF_FileNew* form = ShowForm(F_FileNew);
        form->Edit1->setText(villa);
        dialogs.Clear();
        form->Button1->click();
        ASSERT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Messages().join(" | "));
        h = F_ProjectHeader;
        ASSERT_TRUE(h && h->isVisible());
        h->ComboBox6->setEditText("Villa Owner");
        h->Button1->click();
        toldOnce(folder.Path() + "Preferences/" + villa + ".pref", h);
        EXPECT_FALSE(h->isVisible());
        const qlonglong made = Count("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = ?", {villa});
        EXPECT_GT(made, 2);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_PREFERENCES WHERE PG_NR = ?", {made}), 1);
        EXPECT_EQ(state.CurrentProject, made);
        ASSERT_TRUE(F_EditPositions);
        EXPECT_TRUE(F_EditPositions->isVisible()) << "a new project's positions list opens";
        F_EditPositions->hide();
        for (const QString& name : {QStringLiteral("Demo"), villa})
            ASSERT_TRUE(QDir(folder.Path() + "Preferences/" + name + ".pref").removeRecursively());
    }
    state.LangId = 1;
    CollectedMessages loadNotes;
    LoadMessages(loadNotes);
}

// Cancel (and Escape, which presses it) drops what was typed without a
// question; the close box asks. Nothing is stored either way.
TEST_F(ProjectForms, TheHeadersCancelAsksNothingItsCloseBoxAsks) {
    state.CurrentProject = 1;
    const auto escape = [](QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QApplication::sendEvent(w, &press);
        QCoreApplication::processEvents();
    };
    const struct {
        const char* what;
        std::function<void(TF_ProjectHeader*)> leave;
        bool asks;
    } ways[] = {
        {"Cancel", [](TF_ProjectHeader* h) { h->Button2->click(); }, false},
        {"Escape", [&](TF_ProjectHeader* h) { escape(h->Edit1); }, false},
        {"the close box, No", [](TF_ProjectHeader* h) { h->close(); }, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
        h->Edit1->setText("Typed and dropped");
        ASSERT_TRUE(h->InputChanged());
        dialogs.Clear();
        if (way.asks) dialogs.AnswerYesNoCancel(Answer::No);
        way.leave(h);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.Log().size(), way.asks ? 1u : 0u);
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_DESIGN = 'Typed and dropped'"), 0);
    }
}

// A picker opened over the header (the colour picker, made its child) holds
// boxes of the same names as the header's; what is typed in them is the
// picker's, not the header's input: the header counts no change, and its
// close box asks nothing.
TEST_F(ProjectForms, APickersBoxesOverTheHeaderAreNotItsInput) {
    state.CurrentProject = 1;
    TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
    ASSERT_FALSE(h->InputChanged());
    h->PickTarget = h->Edit3;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QWidget* picker = QApplication::activeModalWidget();
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(picker, h);
        ASSERT_EQ(picker->window()->parentWidget(), h) << "the picker is the header's child";
        int typed = 0;
        for (QLineEdit* e : picker->findChildren<QLineEdit*>())
            if (e->isVisible()) {
                e->setText("typed in the picker");
                ++typed;
            }
        EXPECT_GT(typed, 0);
        EXPECT_FALSE(h->InputChanged());
        dialogs.Clear();
        EXPECT_TRUE(h->MayClose());
        h->ForgetCloseAnswer();
        EXPECT_TRUE(dialogs.Log().empty());
        ran = true;
        static_cast<QDialog*>(picker)->reject();
    });
    h->Button6->click();
    ASSERT_TRUE(ran);
    h->Edit3->setText(h->Edit3->text());
    EXPECT_FALSE(h->InputChanged());
    h->Button2->click();
}

namespace {

// Every column of a project's stored header: its general row, its preferences
// row and its discounts.
std::string StoredHeader(Database& db, qlonglong nr) {
    QStringList out;
    for (const char* sql : {"SELECT * FROM PROJ_GENERAL WHERE PG_NR = ?", "SELECT * FROM PROJ_PREFERENCES WHERE PG_NR = ?",
                            "SELECT * FROM Discounts WHERE PG_nr = ? ORDER BY MatType"}) {
        QSqlQuery q = db.Query(QLatin1String(sql), {nr});
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                out << q.record().fieldName(i) + '=' + (q.value(i).isNull() ? "NULL" : q.value(i).toString());
    }
    return out.join(QStringLiteral(", ")).toStdString();
}

// The header window as the first Edit > Header of a run shows it: made anew,
// so that no page of it was shown before.
TF_ProjectHeader* ShowNewHeader() {
    delete F_ProjectHeader;
    F_ProjectHeader = nullptr;
    return ShowForm(F_ProjectHeader);
}

}  // namespace

// A look at the header's pages is no change: closed by its close box or at
// the program's end with nothing typed, from the page looked at last, the
// header asks nothing and writes nothing (the rows as they were, no
// preferences file made), whatever pages were looked at and whatever
// execution-costs mode is stored.
TEST_F(ProjectForms, ALookAtTheHeadersPagesIsNoChange) {
    const struct {
        const char* what;
        QList<int> pages;  // -1: Ctrl+Tab
        int last;
    } looks[] = {{"none", {}, 0},
                 {"Costs", {1}, 1},
                 {"Discounts", {2}, 2},
                 {"both", {1, 2}, 2},
                 {"both, by Ctrl+Tab", {-1, -1}, 2},
                 {"Costs, then back to General", {1, 0}, 0},
                 {"Discounts, then Costs", {2, 1}, 1}};
    const struct {
        const char* what;
        std::function<void(TF_ProjectHeader*)> close;
    } ways[] = {{"the close box", [](TF_ProjectHeader* h) { h->close(); }},
                {"the program's end", [](TF_ProjectHeader* h) { CloseFormsAsking({h}); }}};
    for (const qlonglong project : {1, 2}) {
        for (const int mode : {1, 2, 3}) {
            ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_PREFERENCES SET PP_COST_EXEC = ? WHERE PG_NR = ?",
                                                  {mode, project}));
            const std::string stored = StoredHeader(state.ADOConnection1, project);
            const QString pref = folder.Path() + "Preferences/" + (project == 1 ? "Demo" : "Office") + ".pref";
            for (const auto& look : looks) {
                for (const auto& way : ways) {
                    SCOPED_TRACE(QStringLiteral("project %1, mode %2, looked at %3, closed by %4")
                                     .arg(project)
                                     .arg(mode)
                                     .arg(look.what, way.what)
                                     .toStdString());
                    state.CurrentProject = int32_t(project);
                    TF_ProjectHeader* h = ShowNewHeader();
                    ASSERT_EQ(h->RadioGroup8->ItemIndex(), mode);
                    for (const int page : look.pages) {
                        if (page < 0)
                            QTest::keyClick(h->PageControl1->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
                        else
                            h->PageControl1->setCurrentIndex(page);
                        QCoreApplication::processEvents();
                    }
                    // Closed from the page looked at last.
                    ASSERT_EQ(h->PageControl1->currentIndex(), look.last);
                    EXPECT_FALSE(h->InputChanged());
                    dialogs.Clear();
                    // Were it asked, Yes would write the header back.
                    dialogs.AnswerYesNoCancel(Answer::Yes);
                    way.close(h);
                    QCoreApplication::processEvents();
                    EXPECT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Log().front().text);
                    EXPECT_FALSE(h->isVisible());
                    EXPECT_EQ(StoredHeader(state.ADOConnection1, project), stored);
                    EXPECT_FALSE(QFile::exists(pref)) << "nothing was saved";
                    QFile::remove(pref);
                }
            }
        }
    }
}

// A value changed on a page not shown before the change (the page visited,
// the change made there, then back to General) is a change: the close box
// asks, and No stores nothing. So is a value on a page never visited, and an
// explicit discount changed on a page seen at an earlier showing.
TEST_F(ProjectForms, AValueChangedOnAnyPageIsAChange) {
    const auto visit = [](TF_ProjectHeader* h, int page) {
        h->PageControl1->setCurrentIndex(page);
        QCoreApplication::processEvents();
    };
    const auto fittings = [](TF_ProjectHeader* h) {
        for (int i = 0; i < h->DiscountNodes().size(); ++i)
            if (h->DiscountNodes()[i].code == "2.1") return i;
        return -1;
    };
    const struct {
        const char* what;
        qlonglong project;
        std::function<void(TF_ProjectHeader*)> change;
    } rows[] = {
        {"the profit, on Costs", 1, [&](TF_ProjectHeader* h) { visit(h, 1); h->Edit15->setText("17"); }},
        {"the price per hour of fitting, on Costs", 1, [&](TF_ProjectHeader* h) { visit(h, 1); h->Edit24->setText("50"); }},
        {"the execution costs' mode, on Costs", 1,
         [&](TF_ProjectHeader* h) { visit(h, 1); h->RadioGroup8->SetItemIndex(3); }},
        {"the execution costs' share, its mode hiding it", 2,
         [&](TF_ProjectHeader* h) { visit(h, 1); h->Edit10->setText("12"); }},
        {"a general discount, on Discounts", 1, [&](TF_ProjectHeader* h) {
             visit(h, 2);
             h->tipd->SetItemIndex(1);
             h->Edit21->setText("5");
         }},
        {"an explicit discount, on Discounts", 2, [&](TF_ProjectHeader* h) {
             visit(h, 2);
             h->SetNodeDiscount(fittings(h), "20");
         }},
        {"an explicit discount, the page seen at an earlier showing", 2, [&](TF_ProjectHeader* h) {
             visit(h, 2);
             h->Button2->click();
             ShowForm(F_ProjectHeader);
             visit(h, 2);
             h->SetNodeDiscount(fittings(h), "20");
         }},
        {"the profit, its page never shown", 1, [](TF_ProjectHeader* h) { h->Edit15->setText("17"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        state.CurrentProject = int32_t(row.project);
        const std::string stored = StoredHeader(state.ADOConnection1, row.project);
        TF_ProjectHeader* h = ShowNewHeader();
        row.change(h);
        ASSERT_TRUE(h->isVisible());
        visit(h, 0);
        EXPECT_TRUE(h->InputChanged());
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::No);
        h->close();
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveRecordOnExit));
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(StoredHeader(state.ADOConnection1, row.project), stored);
    }
}

// Showing the header changes nothing the program holds of the open project,
// what the reports print of it (the offer's reference, the letterhead, the
// prices' currency, ...): neither while it is open nor after it is left by
// Cancel or its close box, nor after OK is refused. A customer that is not
// among the companies (a project taken in from another copy) shows an empty
// box, and a series this copy lacks the empty series: the project keeps both.
TEST_F(ProjectForms, ShowingTheHeaderChangesNothingTheProgramHoldsOfTheProject) {
    const auto held = [this] {
        const LetterheadProject letterhead = CurrentLetterheadProject();
        return QStringList{QString::number(state.CurrentProject), state.ProjectDirName, state.ProjectDesign,
                           state.ProjectDate, state.ProjectRef, state.ProjectSystem, state.ProjectSeries,
                           state.ProjectRemarks, state.ProjectPv, state.ProjectHeight, state.ProjectColour,
                           state.ProjectGlass, state.ProjectGlazingBead, QString::number(state.ProjectExecuted),
                           QString::number(state.ProjectCornerType), QString::number(state.ProjectExecutionCostMode),
                           state.ProjectCurrency2, QString::number(state.ProjectExchangeRate),
                           letterhead.Reference, letterhead.Name, letterhead.Designation, letterhead.Date,
                           letterhead.System}
            .join(QStringLiteral(" | "))
            .toStdString();
    };
    const struct {
        const char* what;
        const char* customer;
        const char* series;
    } customers[] = {{"among the companies", "Demo Client", "K50"},
                     {"not among them", "Imported Customer Ltd", "X90"}};
    const struct {
        const char* what;
        std::function<void(TF_ProjectHeader*)> leave;
        bool open;
    } ways[] = {
        {"left open", [](TF_ProjectHeader*) {}, true},
        {"Cancel", [](TF_ProjectHeader* h) { h->Button2->click(); }, false},
        {"its close box", [](TF_ProjectHeader* h) { h->close(); }, false},
        {"OK refused", [](TF_ProjectHeader* h) {
             // A customer no company is refused as it is; a known one with a profit that is no number.
             if (!h->ComboBox6->currentText().isEmpty()) h->Edit15->setText("abc");
             h->Button1->click();
         }, true},
    };
    for (const auto& customer : customers) {
        ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_GENERAL SET PG_REF = ?, PG_SER = ? WHERE PG_NR = 1",
                                              {customer.customer, customer.series}));
        const std::string stored = StoredHeader(state.ADOConnection1, 1);
        for (const auto& way : ways) {
            SCOPED_TRACE(QStringLiteral("customer %1, the header %2").arg(customer.what, way.what).toStdString());
            // The project opened as File > Open opens it.
            const std::optional<ProjectRow> row = LoadProjectRow(state.ADOConnection1, 1);
            ASSERT_TRUE(row);
            ApplyOpenedProject(state, *row, LoadProjectPreferences(state.ADOConnection1, 1));
            const std::string before = held();
            ASSERT_EQ(CurrentLetterheadProject().Reference.toStdString(), customer.customer);
            TF_ProjectHeader* h = ShowNewHeader();
            EXPECT_EQ(h->ComboBox6->currentText().toStdString(),
                      customer.customer == std::string("Demo Client") ? customer.customer : "");
            dialogs.Clear();
            way.leave(h);
            QCoreApplication::processEvents();
            EXPECT_EQ(h->isVisible(), way.open);
            EXPECT_EQ(CurrentLetterheadProject().Reference.toStdString(), customer.customer) << "the offer's reference";
            EXPECT_EQ(state.ProjectSeries.toStdString(), customer.series);
            EXPECT_EQ(held(), before);
            EXPECT_EQ(StoredHeader(state.ADOConnection1, 1), stored);
            if (h->isVisible()) h->Button2->click();
            EXPECT_EQ(held(), before) << "after Cancel";
        }
    }

    // A project copied by File > New is held as it is stored, its header
    // left by Cancel.
    TF_FileNew* form = ShowForm(F_FileNew);
    form->CheckBox1->setChecked(true);
    form->Edit2->setText("Demo");
    form->Edit1->setText("Copy of Demo");
    dialogs.Clear();
    form->Button1->click();
    ASSERT_EQ(dialogs.Messages(), QStringList());
    const qlonglong made = Count("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = 'Copy of Demo'");
    ASSERT_GT(made, 2);
    ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
    F_ProjectHeader->Button2->click();
    const std::string afterCancel = held();
    const std::optional<ProjectRow> copy = LoadProjectRow(state.ADOConnection1, int32_t(made));
    ASSERT_TRUE(copy);
    ApplyOpenedProject(state, *copy, LoadProjectPreferences(state.ADOConnection1, int32_t(made)));
    EXPECT_EQ(afterCancel, held());
    EXPECT_EQ(state.ProjectRef.toStdString(), "Imported Customer Ltd");
}

// Header defaults count every input, on either page: a look at Costs is no
// change there either.
TEST_F(ProjectForms, ALookAtHeaderDefaultsCostsIsNoChange) {
    for (const bool programsEnd : {false, true}) {
        SCOPED_TRACE(programsEnd ? "the program's end" : "the close box");
        delete F_EditHeader;
        F_EditHeader = nullptr;
        TF_EditHeader* e = ShowForm(F_EditHeader);
        e->PageControl1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        e->PageControl1->setCurrentIndex(0);
        EXPECT_FALSE(e->Changed());
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::Yes);
        if (programsEnd)
            CloseFormsAsking({e});
        else
            e->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.Log().empty());
        EXPECT_FALSE(e->isVisible());
    }
}

namespace {

// The records a preferences file ends with for a general discount of
// `value` in percent.
QByteArray GeneralDiscountRecords(qlonglong project, int value) {
    QByteArray out;
    for (const QString& text : {QStringLiteral("1"), QString::number(project), QString::number(value),
                                QStringLiteral("10")}) {
        const QByteArray b = text.toUtf8();
        const char count[4] = {char(b.size()), 0, 0, 0};
        out.append(count, 4);
        out.append(b);
    }
    return out;
}

}  // namespace

// A general discount is stored as the number its check reads from the text
// typed ("5.0" is 5, "1e1" is 10), or refused naming its box; never stored as
// another number. A blank one is no discount. So in the project header (OK,
// the close box's Yes), in Header defaults, and in a new project that starts
// from a stored default (File > New, its header's OK), however the default
// was written.
TEST_F(ProjectForms, AGeneralDiscountIsStoredAsTheNumberItsCheckReads) {
    const struct {
        const char* typed;
        std::optional<int> stored;  // nothing: refused
        bool none = false;          // no discount stored
    } cases[] = {{"5", 5},         {" 7 ", 7},         {"05", 5},          {"+5", 5},
                 {"5.0", 5},       {"12.0", 12},       {"1e1", 10},        {"7.5", std::nullopt},
                 {"101", std::nullopt}, {"-5", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt, true}};
    const auto discounts = [this](qlonglong project) {
        QStringList out;
        QSqlQuery q = state.ADOConnection1.Query(
            "SELECT MatType, Discount, Type FROM Discounts WHERE PG_nr = ? ORDER BY rowid", {project});
        while (q.next()) out << q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString();
        return out;
    };
    const auto expected = [](const auto& c) {
        return c.none ? QStringList() : QStringList("|" + QString::number(*c.stored) + "|10");
    };
    const QString refusedValue = QStringLiteral("Value:");
    const QString demoPref = folder.Path() + "Preferences/Demo.pref";

    // The project header, by OK and by the close box's Yes.
    for (const bool closeBox : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(closeBox ? "the close box, Yes: \"" : "OK: \"") + c.typed + "\"");
            ASSERT_TRUE(state.ADOConnection1.Exec("DELETE FROM Discounts WHERE PG_nr = 1"));
            QFile::remove(demoPref);
            state.CurrentProject = 1;
            TF_ProjectHeader* h = ShowNewHeader();
            h->PageControl1->setCurrentIndex(2);
            h->tipd->SetItemIndex(1);
            h->Edit21->setText(c.typed);
            dialogs.Clear();
            if (closeBox) {
                dialogs.AnswerYesNoCancel(Answer::Yes);
                h->close();
            } else {
                h->Button1->click();
            }
            QCoreApplication::processEvents();
            if (!c.stored && !c.none) {
                EXPECT_EQ(dialogs.Messages(),
                          QStringList(NumberBoxRefusal(refusedValue, c.typed, {0, 100, true})));
                EXPECT_TRUE(h->isVisible());
                EXPECT_EQ(discounts(1), QStringList());
                EXPECT_FALSE(QFile::exists(demoPref));
                h->Button2->click();
                continue;
            }
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
            EXPECT_FALSE(h->isVisible());
            EXPECT_EQ(discounts(1), expected(c));
            QFile pref(demoPref);
            ASSERT_TRUE(pref.open(QIODevice::ReadOnly));
            const QByteArray bytes = pref.readAll();
            if (c.stored) EXPECT_TRUE(bytes.endsWith(GeneralDiscountRecords(1, *c.stored)));
            // Shown again as it is stored.
            h = ShowNewHeader();
            EXPECT_EQ(h->tipd->ItemIndex(), c.none ? 0 : 1);
            if (c.stored) EXPECT_EQ(h->Edit21->text(), QString::number(*c.stored));
            h->Button2->click();
        }

    // Header defaults, then a new project made by File > New from them; and
    // a default stored as typed (by an earlier copy of the program) that a
    // new project's header reads or refuses, naming its box.
    int made = 0;
    for (const bool typedInDefaults : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(typedInDefaults ? "Header defaults, then File > New: \""
                                                     : "a stored default, File > New: \"") +
                         c.typed + "\"");
            ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM ProjectHeader WHERE Component IN ('tipd', 'Edit21')"));
            if (typedInDefaults) {
                TF_EditHeader* e = ShowForm(F_EditHeader);
                e->tipd->SetItemIndex(1);
                e->findChild<QLineEdit*>("Edit21")->setText(c.typed);
                dialogs.Clear();
                e->MyButton1->click();
                const auto value = state.ADOConnection2.Scalar(
                    "SELECT Value FROM ProjectHeader WHERE Component = 'Edit21'");
                if (!c.stored && !c.none) {
                    EXPECT_EQ(dialogs.Messages(),
                              QStringList(NumberBoxRefusal(refusedValue, c.typed, {0, 100, true})));
                    EXPECT_TRUE(e->isVisible());
                    EXPECT_FALSE(value) << "nothing stored";
                    e->hide();
                    continue;
                }
                EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
                EXPECT_FALSE(e->isVisible());
                ASSERT_TRUE(value);
                EXPECT_EQ(value->toString(), c.none ? QString() : QString::number(*c.stored));
            } else {
                ASSERT_TRUE(state.ADOConnection2.Exec(
                    "INSERT INTO ProjectHeader (Component, Value) VALUES ('tipd', '1'), ('Edit21', ?)",
                    {QString::fromLatin1(c.typed)}));
            }
            const QString name = QStringLiteral("Villa %1").arg(++made);
            state.CurrentProject = -1;
            TF_FileNew* form = ShowForm(F_FileNew);
            form->Edit1->setText(name);
            form->Button1->click();
            ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
            TF_ProjectHeader* h = F_ProjectHeader;
            EXPECT_EQ(h->tipd->ItemIndex(), 1) << "the default discount kind";
            h->ComboBox6->setEditText("Villa Owner");
            dialogs.Clear();
            h->Button1->click();
            if (!c.stored && !c.none) {
                EXPECT_EQ(dialogs.Messages(), QStringList(NumberBoxRefusal(refusedValue, c.typed, {0, 100, true})));
                EXPECT_TRUE(h->isVisible());
                EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NAME = ?", {name}), 0);
                h->Button2->click();
                continue;
            }
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
            EXPECT_FALSE(h->isVisible());
            ASSERT_GT(state.CurrentProject, 2);
            EXPECT_EQ(discounts(state.CurrentProject), expected(c));
            if (F_EditPositions) F_EditPositions->hide();
        }
}

// A general discount stored before is kept as it is only as the value of its
// own kind: switched to the other kind (a percentage or a fixed amount), the
// same value is a new one, checked against the range of its new kind and
// refused naming Value (nothing stored), or stored with its new kind. The
// switch alone is a change the close box asks about. By OK and by the close
// box's Yes.
TEST_F(ProjectForms, AGeneralDiscountWhoseKindIsSwitchedIsChecked) {
    constexpr NumberRange percent{0, 100, true};
    constexpr NumberRange fixed{0, 1e9, true};
    const struct {
        int storedType;  // 10 a percentage, 11 a fixed amount
        int storedValue;
        int shownKind;              // gdtip: 0 a percentage, 1 a fixed amount
        std::optional<int> type;    // the type stored afterwards; nothing: refused, the row as it was
        const NumberRange* range;   // the refusal's range
    } cases[] = {
        {11, 500, 0, std::nullopt, &percent},  // fixed 500 switched to percent
        {11, 101, 0, std::nullopt, &percent},
        {10, -5, 1, std::nullopt, &fixed},     // a percentage stored below 0, switched to fixed
        {11, -5, 0, std::nullopt, &percent},
        {11, 50, 0, 10, nullptr},
        {10, 50, 1, 11, nullptr},
        {10, 101, 1, 11, nullptr},
        {11, 500, 1, 11, nullptr},  // the same kind: kept as it is
        {10, 101, 0, 10, nullptr},  // the same kind: kept, though past the range
    };
    const auto discounts = [this] {
        QStringList out;
        QSqlQuery q =
            state.ADOConnection1.Query("SELECT MatType, Discount, Type FROM Discounts WHERE PG_nr = 1 ORDER BY rowid");
        while (q.next()) out << q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString();
        return out;
    };
    for (const bool closeBox : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (closeBox ? "the close box, Yes" : "OK") << ": stored " << c.storedValue
                                            << " of type " << c.storedType << ", shown as kind " << c.shownKind);
            ASSERT_TRUE(state.ADOConnection1.Exec("DELETE FROM Discounts WHERE PG_nr = 1"));
            ASSERT_TRUE(state.ADOConnection1.Exec(
                "INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (1, '', ?, ?)",
                {c.storedValue, c.storedType}));
            const QStringList before = discounts();
            state.CurrentProject = 1;
            TF_ProjectHeader* h = ShowNewHeader();
            h->PageControl1->setCurrentIndex(2);
            ASSERT_EQ(h->tipd->ItemIndex(), 1);
            ASSERT_EQ(h->gdtip->ItemIndex(), c.storedType == 11 ? 1 : 0);
            ASSERT_EQ(h->Edit21->text(), QString::number(c.storedValue));
            h->gdtip->SetItemIndex(c.shownKind);
            const bool switched = c.shownKind != (c.storedType == 11 ? 1 : 0);
            EXPECT_EQ(h->InputChanged(), switched) << "a switched kind is a change";
            if (!switched) h->Edit1->setText(h->Edit1->text() + "9");  // so that the close box asks
            dialogs.Clear();
            if (closeBox) {
                dialogs.AnswerYesNoCancel(Answer::Yes);
                h->close();
            } else {
                h->Button1->click();
            }
            QCoreApplication::processEvents();
            if (!c.type) {
                EXPECT_EQ(dialogs.Messages(),
                          QStringList(NumberBoxRefusal("Value:", QString::number(c.storedValue), *c.range)));
                EXPECT_TRUE(h->isVisible());
                EXPECT_EQ(discounts(), before) << "nothing stored";
                h->Button2->click();
                continue;
            }
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
            EXPECT_FALSE(h->isVisible());
            EXPECT_EQ(discounts(), QStringList(QStringLiteral("|%1|%2").arg(c.storedValue).arg(*c.type)));
        }
}

// Every value the header's change check holds, changed alone, is a change:
// on its own page, or on a page never shown before the change, the close box
// asks, and No stores nothing and writes no preferences file.
TEST_F(ProjectForms, EveryValueOfTheHeaderChangedAloneIsAskedAbout) {
    const auto fittings = [](TF_ProjectHeader* h) {
        for (int i = 0; i < h->DiscountNodes().size(); ++i)
            if (h->DiscountNodes()[i].code == "2.1") return i;
        return -1;
    };
    struct Row {
        std::string what;
        const char* widget;  // the input changed, which names its page
        qlonglong project;
        std::function<void(TF_ProjectHeader*)> change;
    };
    std::vector<Row> rows;
    for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit5", "Edit26", "Edit19", "Edit20", "Edit6", "Edit13",
                            "Edit14", "Edit16", "Edit15", "Edit11", "Edit7", "Edit9", "Edit12", "Edit22", "Edit23",
                            "Edit10", "Edit25", "Edit24", "Edit8"})
        rows.push_back({box, box, 1, [box](TF_ProjectHeader* h) {
                            auto* e = h->findChild<QLineEdit*>(box);
                            e->setText(e->text() + "9");
                        }});
    rows.push_back({"the customer", "ComboBox6", 1,
                    [](TF_ProjectHeader* h) { h->ComboBox6->setEditText(h->ComboBox6->currentText() + "9"); }});
    rows.push_back({"the series", "cbox", 1, [](TF_ProjectHeader* h) {
                        ASSERT_GT(h->cbox->count(), 1);
                        const int i = (h->cbox->currentIndex() + 1) % h->cbox->count();
                        h->cbox->setCurrentIndex(i);
                        emit h->cbox->activated(i);
                    }});
    rows.push_back({"Project Executed", "CheckBox1", 1,
                    [](TF_ProjectHeader* h) { h->CheckBox1->setChecked(!h->CheckBox1->isChecked()); }});
    rows.push_back({"the corner type", "CornerType", 1, [](TF_ProjectHeader* h) {
                        h->CornerType->SetItemIndex((h->CornerType->ItemIndex() + 1) % h->CornerType->Count());
                    }});
    rows.push_back({"the execution mode", "RadioGroup8", 1, [](TF_ProjectHeader* h) {
                        h->RadioGroup8->SetItemIndex(h->RadioGroup8->ItemIndex() == 1 ? 2 : 1);
                    }});
    rows.push_back({"the discount kind", "tipd", 1, [](TF_ProjectHeader* h) { h->tipd->SetItemIndex(2); }});
    rows.push_back({"the general discount", "Edit21", 9, [](TF_ProjectHeader* h) { h->Edit21->setText("6"); }});
    rows.push_back({"an explicit discount", "dtv", 2,
                    [&](TF_ProjectHeader* h) { ASSERT_TRUE(h->SetNodeDiscount(fittings(h), "20")); }});
    // Project 9: the demo project 1 with a general discount of 5.
    for (const QString table : {"PROJ_GENERAL", "PROJ_PREFERENCES"})
        for (const QString& sql : {"CREATE TEMP TABLE Copied AS SELECT * FROM " + table + " WHERE PG_NR = 1",
                                   QStringLiteral("UPDATE Copied SET PG_NR = 9"),
                                   "INSERT INTO " + table + " SELECT * FROM Copied", QStringLiteral("DROP TABLE Copied")})
            ASSERT_TRUE(state.ADOConnection1.Exec(sql));
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_GENERAL SET PG_NAME = 'Annex' WHERE PG_NR = 9"));
    ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (9, '', 5, 10)"));

    for (const bool ownPage : {true, false})
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what + (ownPage ? ", on its page" : ", its page never shown before"));
            state.CurrentProject = int32_t(row.project);
            const std::string stored = StoredHeader(state.ADOConnection1, row.project);
            TF_ProjectHeader* h = ShowNewHeader();
            QWidget* input = h->findChild<QWidget*>(row.widget);
            ASSERT_NE(input, nullptr);
            int page = -1;
            for (int i = 0; i < h->PageControl1->count(); ++i)
                if (h->PageControl1->widget(i)->isAncestorOf(input)) page = i;
            ASSERT_GE(page, 0);
            // Never shown before the change: the header shows General when
            // shown, so a value of General is changed from Discounts.
            h->PageControl1->setCurrentIndex(ownPage ? page : page == 0 ? 2 : 0);
            QCoreApplication::processEvents();
            ASSERT_EQ(h->PageControl1->currentIndex() == page, ownPage);
            ASSERT_FALSE(h->InputChanged()) << "nothing changed yet";
            row.change(h);
            EXPECT_TRUE(h->InputChanged());
            dialogs.Clear();
            dialogs.AnswerYesNoCancel(Answer::No);
            h->close();
            QCoreApplication::processEvents();
            EXPECT_EQ(dialogs.Log().size(), 1u) << "asked";
            if (!dialogs.Log().empty()) {
                EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
                EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveRecordOnExit));
            }
            EXPECT_FALSE(h->isVisible());
            EXPECT_EQ(StoredHeader(state.ADOConnection1, row.project), stored) << "No stores nothing";
            EXPECT_TRUE(QDir(folder.Path() + "Preferences").entryList(QDir::Files).isEmpty());
        }
}

TEST_F(ProjectForms, AListOfProjectsTheDatabaseCannotReadIsToldAsNotRead) {
    // Another connection holds PROJECTS: a read gives up at once.
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(state.ADOConnection1.Path()));
    ASSERT_TRUE(state.ADOConnection1.Exec("PRAGMA busy_timeout = 0"));
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        const QString prefix = GetMessage(kMsgProjectListNotRead).arg(QString());
        dialogs.Clear();
        ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE"));
        TF_SearchName* s = ShowForm(F_SearchName);
        // Told once the window is up.
        for (int i = 0; i < 1000 && dialogs.Messages().isEmpty(); ++i) QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_TRUE(dialogs.Messages()[0].startsWith(prefix)) << qPrintable(dialogs.Messages()[0]);
        EXPECT_TRUE(test::TellsCause(dialogs.Messages()[0], test::DbFault::Held));
        EXPECT_TRUE(s->Rows().isEmpty());
        // A search typed while it cannot be read is told too.
        s->Edit1->setText("dem");
        s->Edit1KeyUp();
        ASSERT_EQ(dialogs.Messages().size(), 2);
        EXPECT_TRUE(dialogs.Messages()[1].startsWith(prefix)) << qPrintable(dialogs.Messages()[1]);
        // Readable again: the next search lists the project, without a word.
        ASSERT_TRUE(holder.Exec("ROLLBACK"));
        s->Edit1KeyUp();
        EXPECT_EQ(s->Rows().size(), 1);
        EXPECT_EQ(dialogs.Messages().size(), 2);
        s->Edit1->clear();
        s->close();
    }
    EXPECT_TRUE(GetMessage(kMsgProjectListNotRead).startsWith("Lista proiectelor"));
}
