// The questions whose Yes deletes or replaces data have No as their default
// answer: Enter alone (or a user who only confirms what is offered) keeps
// the data. Each path is driven to its question as the user reaches it; the
// question is answered with its own default, which must change nothing.
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QComboBox>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "catalog/TranslateStrings.h"
#include "designer/Grid.h"
#include "designer/Windowdoor2.h"
#include "dialogs/Sethelp.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "projects/Editpositions.h"
#include "stock/Input_mat.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;

namespace {

// Answers every Yes/No question with the button its Enter would press, and
// keeps what was asked as the scripted dialogs do.
class DefaultAnswers : public ScriptedDialogs {
public:
    bool AskYesNo(const QString& text, const QString& caption, MsgIcon icon, Answer byDefault) override {
        ScriptedDialogs::AskYesNo(text, caption, icon, byDefault);
        return byDefault == Answer::Yes;
    }
};

// Every row `sql` returns, one text per row.
QStringList Rows(Database& db, const QString& sql) {
    QStringList out;
    QSqlQuery q = db.Query(sql);
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

class QuestionsDefaultNo : public test::DesignerOnDemo {
protected:
    void TearDown() override {
        delete F_EditPositions;
        delete F_Input_mat;
        delete F_TranslateStrings;
        delete F_SetHelp;
        test::DesignerOnDemo::TearDown();
    }
    Database& Projects() { return state.ADOConnection1; }
    Database& Settings() { return state.ADOConnection2; }
};

}  // namespace

TEST_F(QuestionsDefaultNo, EveryDeleteOrReplaceQuestionDefaultsToNoAndItsDefaultKeepsTheData) {
    const QString positions = QStringLiteral("SELECT POS_NR, POS_NAME, PG_NR, Parent, POS_PIECES FROM POSITIONS ORDER BY POS_NR");
    struct Case {
        const char* what;
        std::function<void(DefaultAnswers&)> reach;  // up to the question
        std::function<void()> ask;                   // the command that asks it
        std::function<QString()> question;           // its text
        std::function<QStringList()> data;           // what a Yes would delete or replace
    };
    const Case cases[] = {
        {"the designer's position delete",
         [this](DefaultAnswers&) { Open("F1"); },
         [] { F_WD->Button21Click(); },
         [] { return GetMessage(70); },
         [&] {
             return Rows(Projects(), positions) << QString::number(QFileInfo::exists(state.ProjectFolder("Demo") + "/F1.prj"));
         }},
        {"the designer's same-name replace",
         [this](DefaultAnswers&) {
             // A new position given the name of a stored one, with a grid of its own.
             F_WD->SetPosition(-1, "F1", -1, 800.0, 1000.0);
             F_WD->show();
             F_WD->Edit1->setText("2");
             F_WD->Edit2->setText("2");
             F_WD->Button10Click();
         },
         [] { F_WD->Button18Click(); },
         [] { return GetMessage(71) + " F1 " + GetMessage(72); },
         [&] { return Rows(Projects(), positions) + Rows(Projects(), "SELECT * FROM WD_Lines ORDER BY POS_NR, LINE_NR"); }},
        {"the stock document delete",
         [](DefaultAnswers&) { ShowForm(F_Input_mat); },
         [] { F_Input_mat->NavButtons[int(TF_Input_mat::NavButton::Delete)]->click(); },
         [] { return QStringLiteral("Delete record?"); },
         [&] {
             return Rows(Projects(), "SELECT * FROM Transactions ORDER BY ID") +
                    Rows(Projects(), "SELECT * FROM Trans_Details ORDER BY ID") +
                    Rows(Projects(), "SELECT * FROM Stocks ORDER BY rowid");
         }},
        {"the language delete",
         [](DefaultAnswers&) {
             TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
             f->ComboBox2->setCurrentIndex(1);  // Romana, not the language in use
         },
         [] { F_TranslateStrings->MyButton3->click(); },
         [] { return GetMessage(73); },
         [&] {
             return Rows(Settings(), "SELECT * FROM Languages ORDER BY ID") +
                    Rows(Settings(), "SELECT COUNT(*), LangID FROM Strings GROUP BY LangID") +
                    Rows(Settings(), "SELECT COUNT(*), LangID FROM Messages GROUP BY LangID");
         }},
        {"the grid-structure replace",
         [this](DefaultAnswers& d) {
             TF_Grid* g = EnsureForm(F_Grid);
             ASSERT_TRUE(g->Editor.Draw("3", "3", DialogsSink()));
             d.AnswerText(Settings().Scalar("SELECT MIN(ID) FROM WDStructures")->toString());
         },
         [] { F_Grid->MyButton1Click(); },
         [this] { return Settings().Scalar("SELECT MIN(ID) FROM WDStructures")->toString() + " " + GetMessage(72); },
         [&] {
             return Rows(Settings(), "SELECT * FROM WDStructures ORDER BY ID") +
                    Rows(Settings(), "SELECT * FROM WDS_Lines ORDER BY POS_NR, LINE_NR") +
                    Rows(Settings(), "SELECT * FROM WDS_Corners ORDER BY POS_NR, CORNER_NR");
         }},
        {"the set-help copy over an existing code",
         [this](DefaultAnswers& d) {
             ASSERT_TRUE(Settings().Exec("INSERT INTO Set_Help (Code, Type, Caption, VarName, Value, Parent) "
                                         "VALUES ('OTHER', 2, 'o', 'O', '', -1)"));
             state.AdministratorMode = true;
             ShowForm(F_SetHelp);
             F_SetHelp->Edit1->setText("DKP-OPT");
             d.AnswerText(QStringLiteral("OTHER"));
         },
         [] { F_SetHelp->MyButton2->click(); },
         [] { return GetMessage(4003) + "\nOTHER"; },
         [&] { return Rows(Settings(), "SELECT * FROM Set_Help ORDER BY ID"); }},
        {"the position copy over an existing name",
         [](DefaultAnswers&) {
             TF_EditPositions* list = ShowForm(F_EditPositions);
             list->Edit2->setText("Demo");
             // Two copies, the second under the name of a position the project holds.
             list->Edit3->setText("W3;W2");
             list->Edit1->setText("N1;F1");
         },
         [] { F_EditPositions->Button7Click(); },
         [] { return GetMessage(3102) + "\nF1"; },
         [&] {
             // F1 and what it holds (the first copy, N1, is made).
             return Rows(Projects(), "SELECT p.* FROM POSITIONS p WHERE p.POS_NAME = 'F1' OR p.Parent IN "
                                     "(SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'F1') ORDER BY p.POS_NR") +
                    Rows(Projects(), "SELECT * FROM WD_Lines WHERE POS_NR IN "
                                     "(SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'F1') ORDER BY LINE_NR");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each path starts with no position open in the designer.
        if (F_WD->isVisible()) {
            F_WD->Session->SetChanged(false);
            F_WD->Button20Click();
        }
        ASSERT_FALSE(F_WD->isVisible());
        DefaultAnswers answers;
        ScopedDialogs scope(answers);
        ASSERT_NO_FATAL_FAILURE(c.reach(answers));
        const QString before = c.data().join('\n');
        ASSERT_FALSE(before.isEmpty());
        const size_t asked = answers.Log().size();
        c.ask();
        std::vector<ScriptedDialogs::Asked> questions;
        for (size_t i = asked; i < answers.Log().size(); ++i)
            if (answers.Log()[i].kind == QLatin1String("yesno")) questions.push_back(answers.Log()[i]);
        if (questions.size() != 1u) {
            ADD_FAILURE() << questions.size() << " questions asked; told: " << answers.Messages().join('\n').toStdString();
            continue;
        }
        EXPECT_EQ(questions[0].text, c.question());
        EXPECT_EQ(questions[0].byDefault, Answer::No) << "Enter alone would delete or replace";
        EXPECT_EQ(c.data().join('\n').toStdString(), before.toStdString()) << "the default answer changed the data";
        state.AdministratorMode = false;
    }
}
