// The static check window on a designer session: shown with the position's
// values, "Do it !" stores before it checks, Cancel goes back to the values
// of the showing, OK stores without a check; a value that is no number is
// refused as a number box refuses it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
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

    // Shown again: the position's values anew; OK stores them without a check.
    p.POS_L = "12";
    dialogs.Clear();
    ShowCalcStatic(session, &designer);
    EXPECT_EQ(w->Edit2->text(), "12");
    w->Edit1->setText("0.0002");
    w->Button1->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(p.POS_Pv, "0.0002");
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // A value that is no number, kept from before the boxes were checked, is
    // refused as the box refuses it: nothing is checked, and no box without a
    // text is shown.
    p.POS_Pv = "abc";
    ShowCalcStatic(session, &designer);
    w->Button3->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{NumberBoxRefusal(w->Label1->text(), "abc", kWindPressureRange)});
    EXPECT_EQ(w->Check.LastText(), GetMessage(1)) << "the text of the last check made";
    EXPECT_TRUE(w->isVisible());

    // A check that cannot be made (a position of height 0 has no span to
    // weigh) tells why; no box without a text follows.
    w->Edit1->setText("0.0001");
    p.Height = 0;
    dialogs.Clear();
    w->Button3->click();
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(dialogs.Messages().back().startsWith(GetMessage(1404))) << dialogs.Messages().back().toStdString();
    for (const QString& m : dialogs.Messages()) EXPECT_FALSE(m.trimmed().isEmpty()) << "an empty message box";
    w->Button2Click();
    delete calcstatic;
}

}  // namespace
}  // namespace kesto
