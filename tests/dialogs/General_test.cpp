// The general data dialog: a bad box keeps it open with nothing stored, the
// series chosen goes back on Cancel, and the mode-3 time is computed.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/MainServices.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/General.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

using GeneralDialog = test::DemoStateFixture;

struct HelpRecorder : MainServices {
    QStringList Files;
    void ShowHelpText(const QString& fileName, QWidget*) override { Files << fileName; }
};

TEST_F(GeneralDialog, BadBoxesStoreNothingAndCancelPutsTheSeriesBack) {
    state.CurrentProject = 1;
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    p.POS_NAME = "W1";
    p.POS_PIECES = 0;
    p.POS_SERIES = "K50";
    p.POS_t_montaj = 4;
    TF_General d;
    d.Session = &session;
    d.show();
    EXPECT_EQ(d.Edit2->text(), "1");  // a stored 0 shows as 1
    EXPECT_EQ(d.cbox->currentData().toString(), "K50");
    d.Edit9->setText("");
    EXPECT_EQ(d.Edit9->text(), "0");

    d.Edit1->setText("W2");
    d.Edit8->setText("x1");  // the manufacturing box has no guard
    d.Button1Click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(p.POS_NAME, "W1");
    EXPECT_EQ(p.POS_t_montaj, 4.0f);
    ASSERT_EQ(dialogs.Messages().size(), 1u);

    // A series chosen and cancelled goes back.
    d.cbox->setCurrentIndex(0);
    d.cboxClick();
    EXPECT_EQ(p.POS_SERIES, "");
    d.Button2Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(p.POS_SERIES, "K50");
    EXPECT_FALSE(d.Saved);

    d.show();
    d.Edit1->setText(" W2 ");
    d.Edit3->setText("RAL7016");
    d.Button1Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Saved);
    EXPECT_TRUE(d.SurfaceChanged);
    EXPECT_EQ(p.POS_NAME, "W2");
    EXPECT_EQ(p.POS_SURF, "RAL7016");
}

TEST_F(GeneralDialog, PerPositionCostsComputeTheManufacturingTime) {
    state.CurrentProject = 1;
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_PREFERENCES SET PP_COST_EXEC=3 WHERE PG_NR=1"));
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    p.POS_NAME = "W1";
    p.POS_t_manufactura = 99;
    TF_General d;
    d.Session = &session;
    d.show();
    EXPECT_FALSE(d.Edit8->isEnabled());
    EXPECT_EQ(d.Edit8->text(), "0");  // no grid: nothing to make
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_PREFERENCES SET PP_COST_EXEC=2 WHERE PG_NR=1"));
    d.hide();
    d.show();
    EXPECT_TRUE(d.Edit8->isEnabled());
    EXPECT_EQ(d.Edit8->text(), "99");
}

// Help opens the help text of the box entered last; an empty name is refused
// at the dialog, which stays open with the position's name unchanged.
TEST_F(GeneralDialog, HelpOpensTheTextOfTheBoxEnteredLastAndAnEmptyNameIsRefused) {
    state.CurrentProject = 1;
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    p.POS_NAME = "W1";
    TF_General d;
    d.Session = &session;
    d.show();
    HelpRecorder help;
    ScopedMainServices services(&help);
    d.LastEntered = nullptr;
    d.Button3Click();
    EXPECT_TRUE(help.Files.isEmpty()) << "no box entered: nothing to explain";
    struct Case {
        QLineEdit* box;
        const char* file;
    } cases[] = {{d.Edit9, "help/F_WindowDoor-Edit9.txt"},
                 {d.Edit1, "help/F_WindowDoor-Edit1.txt"},
                 {d.Edit10, "help/F_WindowDoor-Edit10.txt"}};
    for (const Case& c : cases) {
        help.Files.clear();
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(c.box, &in);
        d.Button3Click();
        EXPECT_EQ(help.Files, QStringList{c.file});
    }

    for (const char* name : {"", "  "}) {
        dialogs.Clear();
        d.Edit1->setText(name);
        d.Button1Click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.Saved);
        EXPECT_EQ(p.POS_NAME, "W1");
        EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(181)});
    }
}

// A name that cannot name the position's file is refused by the dialog's OK,
// in the chosen language, not later by the designer's save.
TEST_F(GeneralDialog, ANameThatCannotNameTheFileIsRefused) {
    state.CurrentProject = 1;
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        DesignerSession session{CalcContext()};
        WDPosition& p = session.EditedPosition();
        p.POS_NAME = "W1";
        TF_General d;
        d.Session = &session;
        d.show();
        for (const char* name : {"W\"7", "A/B", " .. ", "X|Y"}) {
            SCOPED_TRACE(std::to_string(lang) + ": " + name);
            dialogs.Clear();
            d.Edit1->setText(name);
            d.Button1Click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(d.Saved);
            EXPECT_EQ(p.POS_NAME, "W1");
            EXPECT_EQ(dialogs.Messages(), QStringList{PositionNameRefusal(QString::fromUtf8(name).trimmed())});
            EXPECT_TRUE(dialogs.Messages().value(0).contains(lang == 1 ? "cannot be used" : "nu poate fi folosit"));
        }
        d.Edit1->setText("W'7");
        d.Button1Click();
        EXPECT_TRUE(d.Saved);
        EXPECT_EQ(p.POS_NAME, "W'7");
    }
    MessageTable.clear();
}

// The designer's "General" ends through its session: a save marks the
// position changed and has it redrawn once; Cancel leaves the session as it was.
TEST_F(GeneralDialog, TheDesignerSessionIsChangedOnlyBySave) {
    state.CurrentProject = 1;
    DesignerSession session{CalcContext()};
    session.EditedPosition().POS_NAME = "W1";
    session.EditedPosition().POS_SERIES = "K50";
    int redraws = 0;
    session.RedrawRequested = [&] { ++redraws; };
    QWidget designer;
    // Whatever happens the dialog closes, so that a refused save fails the test and does not hang it.
    const auto answer = [](bool save) {
        QTimer::singleShot(0, [save] {
            if (!F_General || !F_General->isVisible()) return;
            if (save) {
                F_General->Edit1->setText("W2");
                F_General->Button1Click();
            }
            if (F_General->isVisible()) F_General->Button2Click();
        });
    };
    answer(false);
    EXPECT_FALSE(ShowGeneral(session, &designer));
    EXPECT_FALSE(session.Changed());
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(session.EditedPosition().POS_NAME, "W1");

    answer(true);
    EXPECT_TRUE(ShowGeneral(session, &designer));
    EXPECT_TRUE(session.Changed());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(session.EditedPosition().POS_NAME, "W2");
    delete F_General;
}

}  // namespace
}  // namespace kesto
