// The profile colours dialog on the demo catalog: the rows shown, a
// two-sided colour reduced by the profile's role code, OK writing only what
// was changed, and the designer's checks before it opens.
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/widgets/MainServices.h"
#include "calc/CalcContext.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Selprofcolor.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

struct ProfColourDialog : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        LoadMessages(state.ADOConnection2, 1, loadNotes);
    }
};

// Frame rows K50-102 (role "+01"), columns K50-101 ("01"), all "white".
void MakeWindow(WDPosition& p) {
    p.POS_SERIES = "K50";
    p.POS_SURF = "surf";
    p.RowProfiles.Count = 2;
    p.ColumnProfiles.Count = 2;
    for (int i = 0; i < 2; ++i) {
        p.RowProfiles.Prof_nr[i] = "K50-102";
        p.RowProfiles.Color[i] = "white";
        p.ColumnProfiles.Prof_nr[i] = "K50-101";
        p.ColumnProfiles.Color[i] = "white";
    }
}

// The dialog shown over a window of its own session.
struct ShownDialog {
    DesignerSession session{CalcContext()};
    TF_SelProfColor d;
    ShownDialog() {
        MakeWindow(session.EditedPosition());
        d.Session = &session;
        d.show();
    }
};

int RowOf(const TF_SelProfColor& d, const QString& code) {
    for (int r = 0; r < d.sg->rowCount(); ++r)
        if (d.sg->item(r, 0)->text() == code) return r;
    return -1;
}

TEST_F(ProfColourDialog, TwoSidedColoursFollowTheRoleCode) {
    ShownDialog shown;
    WDPosition& p = shown.session.EditedPosition();
    TF_SelProfColor& d = shown.d;
    ASSERT_EQ(d.sg->rowCount(), 2);
    EXPECT_EQ(d.sg->horizontalHeaderItem(0)->text(), GetMessage(95));
    EXPECT_EQ(d.sg->horizontalHeaderItem(1)->text(), GetMessage(102));
    EXPECT_EQ(d.sg->horizontalHeaderItem(3)->text(), GetMessage(101));
    const int plus = RowOf(d, "K50-102"), plain = RowOf(d, "K50-101");
    ASSERT_GE(plus, 0);
    ASSERT_GE(plain, 0);

    d.ChooseColour(plus, "int#ext");
    d.ChooseColour(plain, "int#ext");
    EXPECT_EQ(d.sg->item(plus, 1)->text(), "ext");
    EXPECT_EQ(d.sg->item(plain, 1)->text(), "int#ext");
    // Cancelled picker, or the same colour: nothing.
    d.ChooseColour(plain, "");
    d.ChooseColour(plain, "int#ext");
    EXPECT_EQ(d.ChangedRows.size(), 2u);
    EXPECT_EQ(p.RowProfiles.Color[0], "white");  // nothing written before OK

    d.Button1Click();
    EXPECT_EQ(d.Accepted, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(p.RowProfiles.Color[0], "ext");
    EXPECT_EQ(p.RowProfiles.Color[1], "ext");
    EXPECT_EQ(p.ColumnProfiles.Color[0], "int#ext");
    EXPECT_EQ(p.ColumnProfiles.Color[1], "int#ext");
}

TEST_F(ProfColourDialog, OkWithoutAChangeWritesNothing) {
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    MakeWindow(p);
    p.ColumnProfiles.Color[1].clear();  // the position's colour
    TF_SelProfColor d;
    d.Session = &session;
    d.show();
    EXPECT_EQ(d.sg->rowCount(), 3);
    d.Button1Click();
    EXPECT_EQ(d.Accepted, 0);
    EXPECT_TRUE(p.ColumnProfiles.Color[1].isEmpty());
    // Shown again: a change then Cancel writes nothing either.
    d.show();
    d.ChooseColour(0, "blue");
    d.Button2Click();
    EXPECT_EQ(d.Accepted, 0);
    EXPECT_EQ(p.RowProfiles.Color[0], "white");
}

// A role that cannot be read (the catalog held by another connection) is
// told once, in the user's language, and the row keeps its colour: no face
// is chosen on a guess and OK writes nothing.
TEST_F(ProfColourDialog, ARoleThatCannotBeReadIsToldAndTheColourIsNotTaken) {
    Database holder("profile roles holder");
    ASSERT_TRUE(holder.Open(state.ADOConnection2.Path())) << qPrintable(holder.LastError());
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        ShownDialog shown;
        WDPosition& p = shown.session.EditedPosition();
        TF_SelProfColor& d = shown.d;
        const int plus = RowOf(d, "K50-102");
        ASSERT_GE(plus, 0);
        dialogs.Clear();
        const QString reason = test::RunRefused(state.ADOConnection2, holder, false, "Series_Profiles", QString(),
                                                [&] { d.ChooseColour(plus, "int#ext"); });
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "Series_Profiles", reason);
        EXPECT_EQ(d.sg->item(plus, 1)->text(), "white");
        EXPECT_TRUE(d.ChangedRows.empty());
        d.Button1Click();
        EXPECT_EQ(d.Accepted, 0);
        EXPECT_EQ(p.RowProfiles.Color[0], "white");
        EXPECT_EQ(p.RowProfiles.Color[1], "white");
    });
}

// The item window as the main window keeps it.
struct ItemWindow : MainServices {
    bool Visible = false;
    QStringList Shown;
    void ShowItemInfo(const QString& itemNo) override {
        Shown << itemNo;
        Visible = true;
    }
    bool ItemInfoVisible() override { return Visible; }
    void CloseItemInfo() override { Visible = false; }
};

TEST_F(ProfColourDialog, TheItemWindowFollowsTheSelectedRowWhileItIsOpen) {
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    MakeWindow(p);
    ItemWindow items;
    ScopedMainServices services(&items);
    TF_SelProfColor d;
    d.Session = &session;
    d.show();
    d.sg->selectRow(1);
    d.sgClick();  // the window is not open: nothing
    EXPECT_TRUE(items.Shown.isEmpty());
    d.SpeedButton1Click();
    d.sg->selectRow(0);
    d.sgClick();
    EXPECT_EQ(items.Shown, (QStringList{d.sg->item(1, 0)->text(), d.sg->item(0, 0)->text()}));
    d.Button2Click();
    EXPECT_FALSE(items.Visible);
}

TEST_F(ProfColourDialog, DesignerChecksTheMainProfilesFirst) {
    CalcContext context;
    DesignerSession session(context);
    MakeWindow(session.EditedPosition());
    ASSERT_TRUE(BuildRegularGrid(3, 2, session.EditedPosition().Lines, session.EditedPosition().Corners));
    session.EditedPosition().RowProfiles.Count = 3;  // the middle row line without a code
    session.EditedPosition().RowProfiles.Prof_nr[1].clear();
    session.EditedPosition().RowProfiles.Prof_nr[2] = "K50-102";
    QWidget designer;
    EXPECT_FALSE(ShowSelProfColor(session, &designer));
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(69)});
    EXPECT_TRUE(F_SelProfColor == nullptr || !F_SelProfColor->isVisible());

    // With its profiles it opens; a colour chosen and OK redraw the position.
    session.EditedPosition().RowProfiles.Prof_nr[1] = "K50-101";
    int redraws = 0;
    session.RedrawRequested = [&] { ++redraws; };
    // Once the dialog is up: a colour for the first row, then OK.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!F_SelProfColor || !F_SelProfColor->isVisible()) return;
        user.stop();
        F_SelProfColor->ChooseColour(0, "red");
        F_SelProfColor->Button1Click();
    });
    user.start(10);
    EXPECT_TRUE(ShowSelProfColor(session, &designer));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(session.EditedPosition().ColumnProfiles.Color[0], "red");  // the columns come first
    delete F_SelProfColor;
}

}  // namespace
}  // namespace kesto
