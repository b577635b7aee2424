// The import windows: the name-clash questions, the catalog windows that
// follow, the overwrite confirmation with Yes / No / All / None, the caches
// read again, and a file that is refused.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "app/widgets/UnsavedInput.h"
#include "exchange/Confirm.h"
#include "exchange/Import.h"
#include "exchange/ImportGlazingSets.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportOptParam.h"
#include "exchange/ImportProfiles.h"
#include "exchange/ImportSeriesSets.h"
#include "exchange/ImportSetHelp.h"
#include "exchange/ImportSets.h"
#include "exchange/engine/ProjectExport.h"
#include "exchange/FormStrings.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

struct ImportFormsTest : test::DemoStateFixture {
    QString kpr;
    void SetUp() override {
        DemoStateFixture::SetUp();
        if (HasFatalFailure()) return;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        // Project "Office" names two items and a set; its file gets an item
        // SETTINGS does not hold.
        ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO Proj_Items (PG_nr, Item_no) VALUES (2, 'K50-201')"));
        kpr = dir.File("office.kpr");
        CollectedMessages failed;
        ASSERT_TRUE(ExportProjects(state.ADOConnection1, state.ADOConnection2, {2}, kpr, {}, failed))
            << qPrintable(failed.Texts.join('\n'));
        Database file("forms-kpr-edit");
        ASSERT_TRUE(file.Open(kpr));
        ASSERT_TRUE(file.Exec("INSERT INTO Items (ITEM_NO, ITEM_DESIGNATION) VALUES ('NEW-1', 'new')"));
        ASSERT_TRUE(file.Exec("UPDATE Items SET ITEM_DESIGNATION = 'from the file' WHERE ITEM_NO <> 'NEW-1'"));
    }
    void TearDown() override {
        MessageTable.clear();
        ClearCatalogCaches();
        DemoStateFixture::TearDown();
    }
    int Projects() { return state.ADOConnection1.Scalar("SELECT COUNT(*) FROM PROJ_GENERAL")->toInt(); }
    QString Designation(const QString& item) {
        return state.ADOConnection2.Scalar("SELECT ITEM_DESIGNATION FROM ITEMS WHERE ITEM_NO = ?", {item})->toString();
    }
};

}  // namespace

TEST_F(ImportFormsTest, ANameThatIsTakenAsksUntilItIsFreeThenTheCatalogWindowsFollow) {
    CollectedMessages loadNotes;
    LoadItems(state.ADOConnection2, loadNotes);
    TF_Import form;
    QStringList shown;
    form.ShowModal = [&](QDialog* d) {
        shown << d->objectName();
        d->show();
        if (auto* items = qobject_cast<CatalogRowImport*>(d)) {
            // Take every row, overwriting what SETTINGS holds.
            items->Confirm = [](QWidget*, const QString&) { return int(TF_Confirm::All); };
            std::vector<int> all;
            for (int r = 0; r < int(items->Rows().size()); ++r) all.push_back(r);
            items->SelectRows(all);
            items->MyButton1Click();
        }
        d->hide();
    };
    form.FileName = kpr;
    form.show();
    ASSERT_EQ(form.DBGrid1->rowCount(), 1);
    EXPECT_EQ(form.DBGrid1->item(0, 1)->text(), "Office");
    form.Select({form.DBGrid1->item(0, 0)->text().toInt()});

    // "Office" is taken; so are the first new names, also where they differ
    // from a stored name only by letter case or blanks at their ends; the
    // last is free.
    dialogs.AnswerYes(true);
    for (const char* taken : {"Office", "office", " DEMO "}) {
        dialogs.AnswerText(QString(taken));
        dialogs.AnswerYes(true);
    }
    dialogs.AnswerText(QString("Office copy"));
    const int before = Projects();
    form.MyButton1Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Projects(), before + 1);
    ASSERT_EQ(form.Imported.size(), 1);
    EXPECT_EQ(state.ADOConnection1.Scalar("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?", {form.Imported[0]})->toString(),
              "Office copy");
    int asked = 0;
    for (const auto& a : dialogs.Log()) {
        if (a.kind == "yesno") EXPECT_EQ(a.text, GetMessage(236));
        if (a.kind == "input") EXPECT_EQ(a.caption, GetMessage(230));
        asked += a.kind == "yesno";
    }
    EXPECT_EQ(asked, 4);
    // The windows of the file's non-empty catalog tables, in order.
    EXPECT_EQ(shown, QStringList({"F_ImportItems", "F_ImportSets"}));
    // The rows are in, and the item cache holds them.
    EXPECT_EQ(Designation("K50-101"), "from the file");
    EXPECT_EQ(Designation("NEW-1"), "new");
    const int i = FindItem(QStringLiteral("NEW-1"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(ItemCache[size_t(i)].item_designation, "new");
    EXPECT_EQ(ItemCache[size_t(FindItem(QStringLiteral("K50-101")))].item_designation, "from the file");

    // Again, answered No: the project is skipped, the catalog windows still come.
    dialogs.Clear();
    shown.clear();
    dialogs.AnswerYes(false);
    form.show();
    form.Select({form.DBGrid1->item(0, 0)->text().toInt()});
    form.MyButton1Click();
    EXPECT_EQ(Projects(), before + 1);
    EXPECT_TRUE(form.Imported.isEmpty());
    EXPECT_EQ(shown, QStringList({"F_ImportItems", "F_ImportSets"}));
    // Cancel in the name box skips too.
    dialogs.Clear();
    dialogs.AnswerYes(true);
    dialogs.AnswerText(std::nullopt);
    form.show();
    form.Select({form.DBGrid1->item(0, 0)->text().toInt()});
    form.MyButton1Click();
    EXPECT_EQ(Projects(), before + 1);
}

TEST_F(ImportFormsTest, TheConfirmationAnswersByItsButtonsAndTheCloseBoxSaysNo) {
    TF_Confirm dialog;
    const std::vector<std::pair<QPushButton*, int>> buttons{{dialog.MyButton1, 1}, {dialog.MyButton2, 2},
                                                            {dialog.MyButton3, 3}, {dialog.MyButton4, 4}};
    for (const auto& [button, code] : buttons) {
        dialog.show();
        button->click();
        EXPECT_EQ(dialog.result(), code) << qPrintable(button->text());
        EXPECT_FALSE(dialog.isVisible());
    }
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.result(), int(TF_Confirm::No));
}

TEST_F(ImportFormsTest, OverwriteAnswersHoldForTheRestOfTheRun) {
    struct Case {
        const char* name;
        std::vector<int> answers;         // given in order
        std::vector<bool> overwritten;    // K50-101, K50-201
        int asked;
    };
    const std::vector<Case> cases{
        {"yes, no", {1, 2}, {true, false}, 2},
        {"no, yes", {2, 1}, {false, true}, 2},
        {"all", {3}, {true, true}, 1},
        {"none", {4}, {false, false}, 1},
        {"close box then all", {2, 3}, {false, true}, 2},
    };
    Database file("forms-kpr");
    ASSERT_TRUE(file.Open(kpr));
    TF_ImportItems form;
    form.File = &file;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(state.ADOConnection2.Exec("UPDATE ITEMS SET ITEM_DESIGNATION = 'mine'"));
        ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM ITEMS WHERE ITEM_NO = 'NEW-1'"));
        size_t next = 0;
        QStringList questions;
        form.Confirm = [&](QWidget*, const QString& q) {
            questions << q;
            return next < c.answers.size() ? c.answers[next++] : int(TF_Confirm::No);
        };
        form.show();  // a new run: the first conflict asks again
        ASSERT_EQ(form.Rows().size(), 3u);
        form.SelectRows({0, 1, 2});
        form.MyButton1Click();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(int(questions.size()), c.asked);
        EXPECT_EQ(questions.value(0), "Overwrite K50-101 ?");
        EXPECT_EQ(Designation("K50-101") == "from the file", c.overwritten[0]);
        EXPECT_EQ(Designation("K50-201") == "from the file", c.overwritten[1]);
        // A key the catalog lacks is added whatever the answers.
        EXPECT_EQ(Designation("NEW-1"), "new");
    }
    // Rows not selected are not taken; nothing selected only closes.
    ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM ITEMS WHERE ITEM_NO = 'NEW-1'"));
    form.show();
    form.SelectRows({});
    form.MyButton1Click();
    EXPECT_EQ(state.ADOConnection2.Scalar("SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO = 'NEW-1'")->toInt(), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ImportFormsTest, AFileThatIsNotAnExchangeFileIsRefused) {
    QFile text(dir.File("notes.kpr"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database at all\n");
    text.close();
    TF_Import form;
    form.ShowModal = [](QDialog*) { ADD_FAILURE() << "no catalog window for a refused file"; };
    form.FileName = dir.File("notes.kpr");
    const int before = Projects();
    form.show();
    EXPECT_EQ(form.DBGrid1->rowCount(), 0);
    // The message waits until the window is on the screen, so that it opens
    // over it rather than behind a window that stays on top.
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("notes.kpr")) << qPrintable(dialogs.Messages()[0]);
    // The window says why there is nothing to import, and its button is off.
    EXPECT_FALSE(form.MyButton1->isEnabled());
    EXPECT_TRUE(form.Label1->isVisible());
    EXPECT_EQ(form.Label1->text(), dialogs.Messages()[0]);
    form.MyButton1Click();
    EXPECT_EQ(Projects(), before);
    form.close();

    // Chosen through the open dialog, a refused file is told at once and the
    // window is not opened for it; a good file then opens it with its button on.
    TF_Import chosen;
    dialogs.AnswerFile(dir.File("notes.kpr"));
    EXPECT_FALSE(chosen.RunOpenDialog());
    EXPECT_EQ(dialogs.Messages().size(), 2);
    EXPECT_FALSE(chosen.MyButton1->isEnabled());
    dialogs.AnswerFile(kpr);
    ASSERT_TRUE(chosen.RunOpenDialog());
    chosen.show();
    EXPECT_TRUE(chosen.MyButton1->isEnabled());
    EXPECT_FALSE(chosen.Label1->isVisible());
    EXPECT_GT(chosen.DBGrid1->rowCount(), 0);
    EXPECT_EQ(dialogs.Messages().size(), 2);
}

TEST_F(ImportFormsTest, EveryImportWindowTextHasARowInLanguage2) {
    std::vector<std::unique_ptr<QWidget>> forms;
    forms.emplace_back(new TF_Import);
    forms.emplace_back(new TF_Confirm);
    forms.emplace_back(new TF_ImportItems);
    forms.emplace_back(new TF_ImportProfiles);
    forms.emplace_back(new TF_ImportSets);
    forms.emplace_back(new TF_ImportGlazingSets);
    forms.emplace_back(new TF_ImportOptParam);
    forms.emplace_back(new TF_ImportSetHelp);
    forms.emplace_back(new TF_ImportSeriesSets);
    for (const auto& form : forms) test::ExpectEveryTextHasARow(state.ADOConnection2, form.get(), 2);
}

TEST_F(ImportFormsTest, OptimisationParametersCanBeChangedBeforeTheyAreImported) {
    const QString existing = state.ADOConnection2.Scalar("SELECT MIN(OptNr) FROM Opt_Params")->toString();
    Database file("forms-kpr");
    ASSERT_TRUE(file.Open(kpr));
    ASSERT_TRUE(file.Exec("INSERT INTO Opt_Params (OptNr, Description, Min) VALUES (?, 'from the file', 5)", {existing}));
    TF_ImportOptParam form;
    form.File = &file;
    int asked = 0;
    form.Confirm = [&](QWidget*, const QString&) {
        ++asked;
        return int(TF_Confirm::Yes);
    };
    form.show();
    ASSERT_EQ(form.Rows().size(), 1u);
    EXPECT_TRUE(form.Rows()[0].inSettings);
    // Renamed in the grid: a new parameter, no question, the catalog's own row kept.
    form.DBGrid1->item(0, 0)->setText("P-NEW");
    EXPECT_FALSE(form.Rows()[0].inSettings);
    form.SelectRows({0});
    form.MyButton1Click();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(state.ADOConnection2.Scalar("SELECT Description FROM Opt_Params WHERE OptNr = 'P-NEW'")->toString(),
              "from the file");
    EXPECT_NE(state.ADOConnection2.Scalar("SELECT Description FROM Opt_Params WHERE OptNr = ?", {existing})->toString(),
              "from the file");
    // Shown again, the file's own value is back and names the existing row.
    form.show();
    EXPECT_EQ(form.Rows()[0].keyText, existing);
    EXPECT_TRUE(form.Rows()[0].inSettings);
}

// A new name that File > New refuses (it would name the project's folder and
// preferences file) is refused at the import too, with File > New's message,
// in the chosen language; another name is asked, and the project is imported
// under the name taken.
TEST_F(ImportFormsTest, ANewNameThatFileNewRefusesIsRefusedAndAskedAgain) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        TF_Import form;
        form.ShowModal = [](QDialog*) {};
        form.FileName = kpr;
        form.show();
        ASSERT_EQ(form.DBGrid1->rowCount(), 1);
        form.Select({form.DBGrid1->item(0, 0)->text().toInt()});
        const QString taken = QStringLiteral("Casa %1").arg(lang);
        dialogs.Clear();
        dialogs.AnswerYes(true);  // "Office" is taken: another name
        for (const QString& refused : {QStringLiteral("Casa \"3\""), QStringLiteral("a_b"), QStringLiteral("x/y")})
            dialogs.AnswerText(refused);
        dialogs.AnswerText(taken);
        const int before = Projects();
        form.MyButton1Click();
        EXPECT_EQ(Projects(), before + 1);
        ASSERT_EQ(form.Imported.size(), 1);
        EXPECT_EQ(state.ADOConnection1.Scalar("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?", {form.Imported[0]})
                      ->toString(),
                  taken);
        EXPECT_EQ(dialogs.Messages(), QStringList(3, GetMessage(179)));
        EXPECT_TRUE(GetMessage(179).contains(lang == 1 ? "may not contain" : "nu poate contine"));
        QStringList prompts;
        for (const auto& a : dialogs.Log())
            if (a.kind == "input") prompts << a.text;
        EXPECT_EQ(prompts, QStringList({GetMessage(231), GetMessage(kMsgOtherProjectName),
                                        GetMessage(kMsgOtherProjectName), GetMessage(kMsgOtherProjectName)}));
        EXPECT_EQ(state.ADOConnection1.Scalar("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NAME LIKE '%\"%' OR "
                                              "PG_NAME LIKE '%/%' OR PG_NAME LIKE '%\\_%' ESCAPE '\\'")
                      ->toInt(),
                  0);
        form.close();
    }
}

// A free name whose folder, left by a project deleted before, still holds a
// file is refused as File > New refuses it, naming the folder in the user's
// language, and another name is asked; a leftover folder holding only
// folders takes the project. The leftover file stays as it was.
TEST_F(ImportFormsTest, AFreeNameWhoseLeftoverFolderHoldsAFileIsRefusedAndAskedAgain) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        const QString leftover = QStringLiteral("Casa %1").arg(lang);
        const QString empty = QStringLiteral("Gol %1").arg(lang);
        const QString leftoverFolder = state.ProjectFolder(leftover);
        ASSERT_FALSE(leftoverFolder.isEmpty());
        ASSERT_TRUE(QDir().mkpath(leftoverFolder + "/old"));
        ASSERT_TRUE(QDir().mkpath(state.ProjectFolder(empty) + "/old"));
        {
            QFile f(leftoverFolder + "/old/W1.prj");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("the earlier project's position");
        }
        TF_Import form;
        form.ShowModal = [](QDialog*) {};
        form.FileName = kpr;
        form.show();
        ASSERT_EQ(form.DBGrid1->rowCount(), 1);
        form.Select({form.DBGrid1->item(0, 0)->text().toInt()});
        dialogs.Clear();
        dialogs.AnswerYes(true);  // "Office" is taken: another name
        dialogs.AnswerText(leftover);
        dialogs.AnswerText(empty);
        const int before = Projects();
        form.MyButton1Click();
        EXPECT_EQ(Projects(), before + 1);
        ASSERT_EQ(form.Imported.size(), 1);
        EXPECT_EQ(state.ADOConnection1.Scalar("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?", {form.Imported[0]})
                      ->toString(),
                  empty);
        const QString refusal = GetMessage(kMsgEarlierProjectFolder).arg(QDir::toNativeSeparators(leftoverFolder));
        EXPECT_EQ(dialogs.Messages(), QStringList{refusal});
        EXPECT_TRUE(refusal.startsWith(lang == 1 ? "The folder \"" : "Dosarul \"")) << qPrintable(refusal);
        QStringList prompts;
        for (const auto& a : dialogs.Log()) {
            if (a.kind == "input") prompts << a.text;
            if (a.kind == "message") EXPECT_EQ(a.caption, form.windowTitle());
        }
        EXPECT_EQ(prompts, QStringList({GetMessage(231), GetMessage(kMsgOtherProjectName)}));
        QFile f(leftoverFolder + "/old/W1.prj");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("the earlier project's position"));
        form.close();
    }
}

// An empty answer to the import's question for a new name (or blanks alone)
// is refused with a word, titled with the window's name, and the name is
// asked again; the good name given then imports the project under it.
TEST_F(ImportFormsTest, AnEmptyNewNameIsRefusedAndAskedAgain) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        TF_Import form;
        form.ShowModal = [](QDialog*) {};
        form.FileName = kpr;
        form.show();
        ASSERT_EQ(form.DBGrid1->rowCount(), 1);
        form.Select({form.DBGrid1->item(0, 0)->text().toInt()});
        const QString good = QStringLiteral("Birou %1").arg(lang);
        dialogs.Clear();
        dialogs.AnswerYes(true);  // "Office" is taken: another name
        dialogs.AnswerText(QString());
        dialogs.AnswerText(QStringLiteral("   "));
        dialogs.AnswerText(good);
        const int before = Projects();
        form.MyButton1Click();
        EXPECT_EQ(Projects(), before + 1);
        ASSERT_EQ(form.Imported.size(), 1);
        EXPECT_EQ(state.ADOConnection1.Scalar("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?", {form.Imported[0]})
                      ->toString(),
                  good);
        EXPECT_EQ(dialogs.Messages(), QStringList(2, GetMessage(kMsgProjectNeedsName)));
        EXPECT_TRUE(GetMessage(kMsgProjectNeedsName).contains(lang == 1 ? "needs a name" : "are nevoie de un nume"));
        QStringList prompts;
        for (const auto& a : dialogs.Log()) {
            if (a.kind == "input") prompts << a.text;
            if (a.kind == "message") EXPECT_EQ(a.caption, form.windowTitle());
        }
        EXPECT_EQ(prompts, QStringList({GetMessage(231), GetMessage(kMsgOtherProjectName),
                                        GetMessage(kMsgOtherProjectName)}));
        EXPECT_EQ(state.ADOConnection1.Scalar("SELECT COUNT(*) FROM PROJ_GENERAL WHERE TRIM(PG_NAME) = ''")->toInt(), 0);
        form.close();
    }
}

// A running import refuses the program's end: the end stops, the window
// stays, and the import is stopped as its Cancel stops it (nothing of the
// project it was copying is in).
TEST_F(ImportFormsTest, ARunningImportRefusesTheProgramsEnd) {
    // "Demo", with positions: the import lets the end ask between them.
    // Special positions (no grid rows): the copy steps between them, letting the end ask.
    for (const char* name : {"S1", "S2"})
        ASSERT_TRUE(state.ADOConnection1.Exec(
            "INSERT INTO POSITIONS (POS_NAME, POS_TYPE, PG_NR, POS_PIECES, Parent) VALUES (?, 3, 1, 1, -1)", {name}));
    const QString demo = dir.File("demo.kpr");
    CollectedMessages failed;
    ASSERT_TRUE(ExportProjects(state.ADOConnection1, state.ADOConnection2, {1}, demo, {}, failed))
        << qPrintable(failed.Texts.join('\n'));
    TF_Import form;
    form.ShowModal = [](QDialog*) {};
    form.FileName = demo;
    form.show();
    ASSERT_EQ(form.DBGrid1->rowCount(), 1);
    form.Select({form.DBGrid1->item(0, 0)->text().toInt()});
    dialogs.AnswerYes(true);
    dialogs.AnswerText(QString("Demo stopped"));
    const int before = Projects();
    bool ran = false;
    QTimer::singleShot(0, &form, [&] {
        ran = true;
        // Asked before any window closes: the window before it stays too.
        QWidget before;
        before.show();
        EXPECT_FALSE(CloseFormsAsking({&before, &form})) << "the end went past a running import";
        EXPECT_TRUE(before.isVisible()) << "a window closed before the import was asked";
        EXPECT_TRUE(form.isVisible());
    });
    form.MyButton1Click();
    ASSERT_TRUE(ran) << "the import ran without letting the end ask";
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Projects(), before);
    EXPECT_TRUE(CloseFormsAsking({&form}));
}

namespace {
// The scripted dialogs, also counting the projects when another name is asked.
struct NameAskedDialogs : ScriptedDialogs {
    std::function<void()> whenNameAsked;
    std::optional<QString> InputText(const QString& caption, const QString& prompt, const QString& value) override {
        if (whenNameAsked) whenNameAsked();
        return ScriptedDialogs::InputText(caption, prompt, value);
    }
};
}  // namespace

// Two projects of one file whose names differ only by letter case or by
// blanks at their ends are one name: the second is asked for another name
// before anything is written, and both are imported, each under its own.
TEST_F(ImportFormsTest, TwoProjectsOfOneFileNamedAlikeAskForAnotherNameBeforeAnythingIsWritten) {
    const struct {
        const char* first;
        const char* second;
        QString told;  // the word before the name is asked, if any
        QString asked; // the question answered Yes before it, if any
    } cases[] = {
        {"Annex A", "ANNEX A", QString(), GetMessage(236)},
        {"Annex B", "annex b", QString(), GetMessage(236)},
        {"Annex C", "Annex C ", GetMessage(179), QString()},
        {"Annex D", " annex d", GetMessage(179), QString()},
    };
    NameAskedDialogs named;
    ScopedDialogs scoped(named);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.second);
        const QString file = dir.File("alike.kpr");
        QFile::remove(file);
        CollectedMessages failed;
        ASSERT_TRUE(ExportProjects(state.ADOConnection1, state.ADOConnection2, {1, 2}, file, {}, failed))
            << qPrintable(failed.Texts.join('\n'));
        {
            Database edit("forms-kpr-alike");
            ASSERT_TRUE(edit.Open(file));
            ASSERT_TRUE(edit.Exec("UPDATE PROJ_GENERAL SET PG_NAME = ? WHERE PG_NR = 1", {QString(c.first)}));
            ASSERT_TRUE(edit.Exec("UPDATE PROJ_GENERAL SET PG_NAME = ? WHERE PG_NR = 2", {QString(c.second)}));
        }
        TF_Import form;
        form.ShowModal = [](QDialog*) {};
        form.FileName = file;
        form.show();
        ASSERT_EQ(form.DBGrid1->rowCount(), 2);
        form.Select({form.DBGrid1->item(0, 0)->text().toInt(), form.DBGrid1->item(1, 0)->text().toInt()});
        named.Clear();
        if (!c.asked.isEmpty()) named.AnswerYes(true);
        const QString other = QLatin1String(c.first) + QLatin1String(" 2");
        named.AnswerText(other);
        const int before = Projects();
        int whenAsked = -1;
        named.whenNameAsked = [&] { whenAsked = Projects(); };
        form.MyButton1Click();
        named.whenNameAsked = nullptr;
        EXPECT_EQ(whenAsked, before) << "the name was not asked for, or asked after a project was written";
        QStringList asked;
        for (const auto& a : named.Log()) asked << a.kind + ": " + a.text;
        QStringList expected;
        if (!c.told.isEmpty()) expected << "message: " + c.told;
        if (!c.asked.isEmpty()) expected << "yesno: " + c.asked;
        expected << "input: " + (c.told.isEmpty() ? GetMessage(231) : GetMessage(kMsgOtherProjectName));
        EXPECT_EQ(asked.join('\n').toStdString(), expected.join('\n').toStdString());
        EXPECT_EQ(Projects(), before + 2);
        QStringList names;
        for (const int32_t pg : form.Imported)
            names << state.ADOConnection1.Scalar("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?", {pg})->toString();
        EXPECT_EQ(names.join('|').toStdString(), (QLatin1String(c.first) + '|' + other).toStdString());
        form.close();
    }
}
