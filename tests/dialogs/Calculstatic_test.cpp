// The static check window on a designer session: shown with the position's
// values, "Do it !" stores before it checks, Cancel goes back to the values
// of the showing, OK stores without a check.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Calculstatic.h"
#include "model/Structures.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

using StaticCheckWindow = test::DemoStateFixture;

TEST_F(StaticCheckWindow, DoItCancelAndOkOnTheSessionsPosition) {
    CalcContext context;
    DesignerSession session(context);
    WDPosition& p = session.EditedPosition();
    p.POS_Pv = "0.0001";
    p.POS_L = "10";
    QWidget designer;
    Tcalcstatic* w = ShowCalcStatic(session, &designer);
    ASSERT_EQ(w, calcstatic);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->Edit1->text(), "0.0001");
    EXPECT_EQ(w->Edit2->text(), "10");

    // An empty height is stored, answered with message 1, and Cancel restores.
    w->Edit2->clear();
    w->Button3->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(1)});
    EXPECT_EQ(p.POS_L, "");
    EXPECT_TRUE(w->isVisible());
    w->Button2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(p.POS_Pv, "0.0001");
    EXPECT_EQ(p.POS_L, "10");
    EXPECT_TRUE(w->Edit1->text().isEmpty());

    // Shown again: the position's values anew; OK stores them unchecked.
    p.POS_L = "12";
    dialogs.Clear();
    ShowCalcStatic(session, &designer);
    EXPECT_EQ(w->Edit2->text(), "12");
    w->Edit1->setText("abc");
    w->Button1->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(p.POS_Pv, "abc");
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // A value that is not a number: the check says so, then its text is shown.
    ShowCalcStatic(session, &designer);
    w->Button3->click();
    // (The position has no catalog: the calculation has its say first.)
    ASSERT_GE(dialogs.Messages().size(), 2);
    EXPECT_TRUE(dialogs.Messages().contains(GetMessage(84)));
    EXPECT_EQ(dialogs.Messages().back(), w->Check.LastText());
    w->Button2Click();
    delete calcstatic;
}

}  // namespace
}  // namespace kesto
