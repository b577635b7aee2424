// The fastenings dialog: OK checks the lists with the translated captions and
// asks before completing a short list; a failed check keeps it open.
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Prinderi.h"
#include "model/Structures.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

using FastenDialog = test::DemoStateFixture;

TEST_F(FastenDialog, OkChecksAsksAndKeepsTheListsInTypedOrder) {
    TF_Prinderi d;
    d.Edit5->setText("3000");
    d.Edit1->setText("2000//1500");
    d.show();
    d.Button1Click();
    EXPECT_EQ(d.Accepted, 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(dialogs.Messages(),
              QStringList{GetMessage(22) + d.Label1->text() + " : " + GetMessage(39)});

    // A short fastenings list: asked, declined, still open; then accepted.
    d.Edit1->setText("1000//800");
    d.Edit2->setText("10");
    d.Edit3->setText("3/4");
    dialogs.Clear();
    dialogs.AnswerYes(false);
    d.Button1Click();
    EXPECT_EQ(d.Accepted, 0);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    ASSERT_FALSE(dialogs.Log().empty());
    EXPECT_EQ(dialogs.Log().back().text, GetMessage(238) + " '" + d.Label3->text() + "'." + GetMessage(240));
    dialogs.AnswerYes(true);
    d.Button1Click();
    EXPECT_EQ(d.Accepted, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Lists.Distances, QList<double>({1000, 1200, 800}));
    EXPECT_EQ(d.Lists.FixingCounts, QList<double>({3, 4, 2}));
}

TEST_F(FastenDialog, NothingWithoutAGrid) {
    CalcContext context;
    DesignerSession session(context);
    session.EditedPosition().GridDefined = 0;
    QWidget designer;
    EXPECT_FALSE(ShowPrinderi(session, &designer));
    EXPECT_TRUE(F_Prinderi == nullptr || !F_Prinderi->isVisible());
}

}  // namespace
}  // namespace kesto
