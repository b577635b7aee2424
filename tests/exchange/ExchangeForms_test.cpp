// The per-project catalog list windows and the export window.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "app/widgets/UnsavedInput.h"
#include "exchange/Export.h"
#include "exchange/ProjGlazingSets.h"
#include "exchange/ProjItems.h"
#include "exchange/ProjOptParam.h"
#include "exchange/ProjProfiles.h"
#include "exchange/ProjSeriesSets.h"
#include "exchange/ProjSets.h"
#include "exchange/ProjSetsHelp.h"
#include "exchange/engine/ExchangeFile.h"
#include "exchange/FormStrings.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

std::vector<std::unique_ptr<ProjectCatalogList>> AllLists() {
    std::vector<std::unique_ptr<ProjectCatalogList>> l;
    l.emplace_back(new TF_ProjItems);
    l.emplace_back(new TF_ProjProfiles);
    l.emplace_back(new TF_ProjSets);
    l.emplace_back(new TF_ProjGlazingSets);
    l.emplace_back(new TF_ProjSetsHelp);
    l.emplace_back(new TF_ProjOptParam);
    l.emplace_back(new TF_ProjSeriesSets);
    return l;
}

using FormsTest = test::DemoStateFixture;

}  // namespace

TEST_F(FormsTest, ListsShowAddAndDeleteTheKeysOfTheirProject) {
    for (const auto& form : AllLists()) {
        const CatalogList& list = form->List();
        SCOPED_TRACE(list.listTable.toStdString());
        // Keys are numbers only for glazing sets.
        const bool number = list.listTable == "Proj_GlazingSets";
        const QString b = number ? "20" : "B-2", a = number ? "10" : "a-1", c = number ? "30" : "C-3";
        ASSERT_TRUE(state.ADOConnection1.Exec("DELETE FROM " + list.listTable));
        for (const auto& [pg, key] : std::vector<std::pair<int, QString>>{{1, b}, {2, "other"}, {1, a}})
            ASSERT_TRUE(state.ADOConnection1.Exec(
                QString("INSERT INTO %1 (PG_nr, %2) VALUES (?, ?)").arg(list.listTable, list.listKey), {pg, key}));

        // Shown for project 1 while project 2 is open: project 1's keys, in order.
        state.CurrentProject = 2;
        std::optional<QString> answer;
        int asked = 0;
        form->Pick = [&](QWidget* parent) {
            EXPECT_EQ(parent, form.get());
            ++asked;
            return answer;
        };
        form->ShowForProject(1);
        EXPECT_EQ(form->Keys(), QStringList({a, b}));

        // Nothing chosen: nothing added.
        form->MyButton1Click();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(form->Keys(), QStringList({a, b}));
        // A key is added to the listed project, twice when chosen twice.
        answer = c;
        form->MyButton1Click();
        form->MyButton1Click();
        EXPECT_EQ(form->Keys(), QStringList({a, b, c, c}));
        EXPECT_EQ(state.ADOConnection1
                      .Scalar(QString("SELECT COUNT(*) FROM %1 WHERE PG_nr = 1").arg(list.listTable))
                      ->toInt(),
                  4);
        EXPECT_EQ(state.ADOConnection1
                      .Scalar(QString("SELECT COUNT(*) FROM %1 WHERE PG_nr = 2").arg(list.listTable))
                      ->toInt(),
                  1);
        // Delete removes the current row only.
        form->DBGrid1->setCurrentCell(1, 0);
        form->MyButton2Click();
        EXPECT_EQ(form->Keys(), QStringList({a, c, c}));
        form->MyButton3Click();
        EXPECT_FALSE(form->isVisible());

        // Shown from the menu: the open project; an empty list deletes nothing.
        form->show();
        EXPECT_EQ(form->Project, 2);
        EXPECT_EQ(form->Keys(), QStringList({"other"}));
        ASSERT_TRUE(state.ADOConnection1.Exec("DELETE FROM " + list.listTable));
        form->Reload();
        form->MyButton2Click();
        EXPECT_TRUE(form->Keys().isEmpty());
        EXPECT_TRUE(dialogs.Log().empty());
        form->hide();
    }
}

TEST_F(FormsTest, ExportWindowListsSortsAndExportsTheSelectedProjects) {
    TF_Export form;
    form.show();
    // Project 0, the library of predefined structures, is never listed.
    ASSERT_EQ(form.DBGrid1->rowCount(), 2);
    EXPECT_EQ(form.DBGrid1->item(0, 1)->text(), "Demo");
    form.RadioGroup1->SetItemIndex(1);  // by name
    EXPECT_EQ(form.DBGrid1->item(0, 1)->text(), "Demo");
    EXPECT_EQ(form.DBGrid1->item(1, 1)->text(), "Office");
    form.Select({2});
    form.RadioGroup1->SetItemIndex(0);
    EXPECT_EQ(form.SelectedProjects(), QList<int32_t>{2});

    // Cancelling the file choice writes nothing.
    form.MyButton1Click();
    EXPECT_TRUE(form.isVisible());
    // A name without the extension gets ".kpr"; the window closes when done.
    dialogs.AnswerFile(dir.File("offer"));
    form.MyButton1Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Label1->isVisible());
    Database file("forms-kpr");
    CollectedMessages failed;
    ASSERT_TRUE(OpenExchangeFile(file, dir.File("offer.kpr"), failed)) << qPrintable(failed.Texts.join('\n'));
    EXPECT_EQ(file.Scalar("SELECT PG_NAME FROM PROJ_GENERAL")->toString(), "Office");
    EXPECT_EQ(file.Scalar("SELECT COUNT(*) FROM PROJ_GENERAL")->toInt(), 1);
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // A failure is shown and the window stays open.
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
    form.show();
    form.Select({1});
    EXPECT_FALSE(form.ExportTo(dir.File("no-such-folder/x.kpr")));
    ASSERT_EQ(dialogs.Messages().size(), 1);
    // The file that cannot be made is told naming it and the cause, in the
    // current language, and nothing else.
    EXPECT_EQ(dialogs.Messages()[0],
              GetMessage(kMsgFileNotWritten).arg(dir.File("no-such-folder/x.kpr"), GetMessage(kMsgFolderNotMade)));
    EXPECT_FALSE(GetMessage(kMsgFileNotWritten).startsWith("Unknown message"));
    EXPECT_TRUE(form.isVisible());
    MessageTable.clear();
}

TEST_F(FormsTest, EveryExchangeWindowTextHasARowInLanguage2) {
    std::vector<std::unique_ptr<QWidget>> forms;
    for (auto& l : AllLists()) forms.emplace_back(l.release());
    forms.emplace_back(new TF_Export);
    for (const auto& form : forms) test::ExpectEveryTextHasARow(state.ADOConnection2, form.get(), 2);
}

// A running export refuses the program's end (it is asked with every form
// before any window closes): the end stops, the window stays, and the export
// is stopped as its Cancel stops it.
TEST_F(FormsTest, ARunningExportRefusesTheProgramsEnd) {
    // Special positions (no grid rows): the copy steps between them, letting the end ask.
    for (const char* name : {"S1", "S2"})
        ASSERT_TRUE(state.ADOConnection1.Exec(
            "INSERT INTO POSITIONS (POS_NAME, POS_TYPE, PG_NR, POS_PIECES, Parent) VALUES (?, 3, 1, 1, -1)", {name}));
    TF_Export form;
    form.show();
    form.Select({1});
    bool ran = false;
    QTimer::singleShot(0, &form, [&] {
        ran = true;
        // Asked before any window closes: the window before it stays too.
        QWidget before;
        before.show();
        EXPECT_FALSE(CloseFormsAsking({&before, &form})) << "the end went past a running export";
        EXPECT_TRUE(before.isVisible()) << "a window closed before the export was asked";
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_FALSE(form.ExportTo(dir.File("stopped.kpr")));
    ASSERT_TRUE(ran) << "the export ran without letting the end ask";
    EXPECT_TRUE(form.isVisible());
    // Not running any more: the end may close it.
    EXPECT_TRUE(CloseFormsAsking({&form}));
}
