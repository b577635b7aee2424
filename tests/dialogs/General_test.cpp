// The general data dialog: a bad box keeps it open with nothing stored, the
// series chosen goes back on Cancel, and the mode-3 time is computed.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/Translate.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/General.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "support/Keyboard.h"
#include "platform/Database.h"
#include "support/RefusedReads.h"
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
    EXPECT_EQ(d.Edit9->text(), "") << "an emptied box is not filled while it is typed into";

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

// The series list that cannot be read, at once or part-way, is told once in
// the user's language; the box shows the position's series and offers no
// other, and neither Save nor Cancel changes it.
TEST_F(GeneralDialog, ASeriesListThatCannotBeReadIsToldAndKeepsTheSeries) {
    state.CurrentProject = 1;
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Serii (Seria, Descriere, tip) VALUES ('ZZ1', 'Last', 0)"));
    Database holder("series holder");
    ASSERT_TRUE(holder.Open(state.ADOConnection2.Path())) << qPrintable(holder.LastError());
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        for (const bool partWay : {false, true})
            for (const bool save : {false, true}) {
                SCOPED_TRACE(testing::Message() << (partWay ? "part-way" : "held") << (save ? ", Save" : ", Cancel")
                                                << ", language " << lang);
                DesignerSession session{CalcContext()};
                WDPosition& p = session.EditedPosition();
                p.POS_NAME = "W1";
                p.POS_SERIES = "K50";
                TF_General d;
                d.Session = &session;
                dialogs.Clear();
                const QString reason = test::RunRefused(state.ADOConnection2, holder, partWay, "Serii",
                                                        "seria = 'ZZ1'", [&] { d.show(); });
                test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "Serii", reason);
                EXPECT_FALSE(d.cbox->isEnabled());
                EXPECT_EQ(d.cbox->currentData().toString(), "K50");
                EXPECT_EQ(d.cbox->currentText(), "K50");
                d.cboxClick();
                EXPECT_EQ(p.POS_SERIES, "K50");
                if (save) d.Button1Click();
                else d.Button2Click();
                EXPECT_EQ(d.Saved, save);
                EXPECT_EQ(p.POS_SERIES, "K50");
                // Read again once the database gives its rows: the whole list, to choose from.
                dialogs.Clear();
                d.show();
                EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
                EXPECT_TRUE(d.cbox->isEnabled());
                EXPECT_GT(d.cbox->count(), 2);
                EXPECT_EQ(d.cbox->currentData().toString(), "K50");
                d.Button2Click();
            }
    });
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

// The times show with the digits they hold (a stored 142.96 is no
// 142.960006713867); Save stores what was stored.
TEST_F(GeneralDialog, TimesShowWithTheDigitsTheyHold) {
    state.CurrentProject = 1;
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    p.POS_NAME = "W1";
    p.POS_t_manufactura = 142.96f;
    p.POS_t_montaj = 0.1f;
    p.POS_t_op_sup = 12.35f;
    TF_General d;
    d.Session = &session;
    d.show();
    EXPECT_EQ(d.Edit8->text(), "142.96");
    EXPECT_EQ(d.Edit9->text(), "0.1");
    EXPECT_EQ(d.Edit10->text(), "12.35");
    d.Button1Click();
    ASSERT_TRUE(d.Saved);
    EXPECT_EQ(p.POS_t_manufactura, 142.96f);
    EXPECT_EQ(p.POS_t_montaj, 0.1f);
    EXPECT_EQ(p.POS_t_op_sup, 12.35f);
}

// The position's series in other letters or with end blanks is the catalog's:
// listed once, shown chosen, and kept as stored unless another is chosen.
TEST_F(GeneralDialog, TheSeriesInOtherLettersIsListedOnce) {
    state.CurrentProject = 1;
    for (const char* stored : {"k50", " K50"}) {
        SCOPED_TRACE(stored);
        DesignerSession session{CalcContext()};
        WDPosition& p = session.EditedPosition();
        p.POS_NAME = "W1";
        p.POS_SERIES = stored;
        TF_General d;
        d.Session = &session;
        d.show();
        int listed = 0;
        for (int i = 0; i < d.cbox->count(); ++i)
            if (d.cbox->itemData(i).toString().trimmed().compare("K50", Qt::CaseInsensitive) == 0) ++listed;
        EXPECT_EQ(listed, 1);
        EXPECT_EQ(d.cbox->currentText(), "K50 - Kesto 50 windows and doors");
        d.Button1Click();
        EXPECT_TRUE(d.Saved);
        EXPECT_EQ(p.POS_SERIES, stored);
    }
}

// The position's own series is shown and kept, also where the list of its
// kind would not offer it (a curtain wall of a window series, a series no
// longer in the catalog): the dialog never empties it on its own.
TEST_F(GeneralDialog, TheStoredSeriesIsShownAndKeptWhereTheListWouldNotOfferIt) {
    state.CurrentProject = 1;
    const struct {
        int curtainWall;
        const char* series;
        const char* shown;
        const char* alsoOffered;
    } cases[] = {{1, "K50", "K50 - Kesto 50 windows and doors", "C50"},
                 {0, "C50", "C50 - Curtain wall 50", "K50"},
                 {0, "X99", "X99", "T50"},
                 {1, "C50", "C50 - Curtain wall 50", "all"},
                 {0, "", "", "K50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        DesignerSession session{CalcContext()};
        WDPosition& p = session.EditedPosition();
        p.POS_NAME = "CW1";
        p.CurtainWall = c.curtainWall;
        p.POS_SERIES = c.series;
        TF_General d;
        d.Session = &session;
        d.show();
        EXPECT_EQ(p.POS_SERIES, c.series) << "showing changes nothing";
        EXPECT_EQ(d.cbox->currentText(), c.shown);
        EXPECT_EQ(d.cbox->currentData().toString(), c.series);
        EXPECT_GE(d.cbox->findData(QString(c.alsoOffered)), 0) << "the list of the kind is still offered";
        d.Button1Click();
        EXPECT_TRUE(d.Saved);
        EXPECT_EQ(p.POS_SERIES, c.series);
    }
}

// A letter typed into Pieces or a time box stays as typed; Save refuses it
// naming the box, in the language chosen, stores nothing and leaves the
// focus on that box. Emptied, a box takes its least value at Save.
TEST_F(GeneralDialog, ALetterTypedInANumberBoxIsKeptAndRefusedNamingTheBox) {
    state.CurrentProject = 1;
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        DesignerSession session{CalcContext()};
        WDPosition& p = session.EditedPosition();
        p.POS_NAME = "W1";
        p.POS_PIECES = 2;
        p.POS_t_manufactura = 7;
        p.POS_t_montaj = 4;
        p.POS_t_op_sup = 5;
        TF_General d;
        TranslateForm(&d, lang, state.ADOConnection2);
        d.Session = &session;
        d.show();
        ASSERT_TRUE(d.Edit8->isEnabled());
        const struct {
            QLineEdit* box;
            const char* english;
            const char* romanian;
        } boxes[] = {{d.Edit2, "Pieces is not valid!", "Bucati nu este valid!"},
                     {d.Edit8, "Manufacturing is not valid!", "Fabricatie nu este valid!"},
                     {d.Edit9, "Fitting is not valid!", "Montaj nu este valid!"},
                     {d.Edit10, "Other operations is not valid!", "Alte operatii nu este valid!"}};
        for (const auto& b : boxes) {
            SCOPED_TRACE(b.english);
            for (const char* typed : {"3a", "x", "-"}) {
                dialogs.Clear();
                const QString before = b.box->text();
                b.box->selectAll();
                QTest::keyClicks(b.box, typed);
                EXPECT_EQ(b.box->text(), typed);
                d.Button1Click();
                EXPECT_TRUE(d.isVisible());
                EXPECT_FALSE(d.Saved);
                EXPECT_EQ(dialogs.Messages(), QStringList{lang == 1 ? b.english : b.romanian});
                EXPECT_EQ(d.focusWidget(), b.box);
                EXPECT_EQ(b.box->text(), typed);
                EXPECT_EQ(p.POS_PIECES, 2);
                EXPECT_EQ(p.POS_t_manufactura, 7.0f);
                EXPECT_EQ(p.POS_t_montaj, 4.0f);
                EXPECT_EQ(p.POS_t_op_sup, 5.0f);
                b.box->setText(before);
            }
        }
        // Emptied, a box takes its least value at Save.
        d.Edit2->clear();
        EXPECT_EQ(d.Edit2->text(), "");
        d.Edit10->setText("0.0");
        d.Edit9->setText("0.5");
        d.Button1Click();
        EXPECT_TRUE(d.Saved);
        EXPECT_EQ(d.Edit2->text(), "1");
        EXPECT_EQ(p.POS_PIECES, 1);
        EXPECT_EQ(p.POS_t_montaj, 0.5f);
        EXPECT_EQ(p.POS_t_op_sup, 0.0f);
    }
    MessageTable.clear();
}

// Keys typed into Pieces and the times are never rewritten as they come:
// End, Backspace and 3 make 3 pieces, not 13. An emptied box takes its least
// value when it is left. A count below one piece and a negative time are
// refused at Save as a letter is, naming the box in the window's own title,
// with nothing stored and the focus on that box.
TEST_F(GeneralDialog, TypedCountsAndTimesAreKeptAsTypedAndBelowTheLeastRefused) {
    state.CurrentProject = 1;
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        DesignerSession session{CalcContext()};
        WDPosition& p = session.EditedPosition();
        p.POS_NAME = "W2";
        p.POS_PIECES = 2;
        p.POS_t_manufactura = 7;
        p.POS_t_montaj = 4;
        p.POS_t_op_sup = 5;
        TF_General d;
        TranslateForm(&d, lang, state.ADOConnection2);
        d.Session = &session;
        RegisterForm(&d);
        d.show();
        QApplication::setActiveWindow(&d);
        d.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(d.Edit8->isEnabled());

        d.Edit2->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d.Edit2));
        ASSERT_TRUE(test::TypeKey(Qt::Key_End));
        ASSERT_TRUE(test::TypeKey(Qt::Key_Backspace));
        EXPECT_EQ(d.Edit2->text(), "");
        ASSERT_TRUE(test::TypeText("3"));
        EXPECT_EQ(d.Edit2->text(), "3");

        // Left empty, a time box shows 0.
        d.Edit9->setFocus();
        QCoreApplication::processEvents();
        d.Edit9->selectAll();
        ASSERT_TRUE(test::TypeKey(Qt::Key_Backspace));
        EXPECT_EQ(d.Edit9->text(), "");
        ASSERT_TRUE(test::TypeTab());
        EXPECT_EQ(d.Edit9->text(), "0");
        d.Edit9->setText("4");

        const struct {
            QLineEdit* box;
            const char* typed;
            const char* english;
            const char* romanian;
        } refused[] = {{d.Edit2, "-3", "Pieces is not valid!", "Bucati nu este valid!"},
                       {d.Edit8, "-5", "Manufacturing is not valid!", "Fabricatie nu este valid!"},
                       {d.Edit9, "-5", "Fitting is not valid!", "Montaj nu este valid!"},
                       {d.Edit10, "-0.5", "Other operations is not valid!", "Alte operatii nu este valid!"}};
        for (const auto& r : refused) {
            SCOPED_TRACE(r.english);
            dialogs.Clear();
            const QString before = r.box->text();
            r.box->setFocus();
            r.box->selectAll();
            ASSERT_TRUE(test::TypeText(r.typed));
            EXPECT_EQ(r.box->text(), r.typed);
            d.Button1Click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(d.Saved);
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log().front().text, lang == 1 ? r.english : r.romanian);
            EXPECT_EQ(dialogs.Log().front().caption, d.windowTitle());
            EXPECT_EQ(d.focusWidget(), r.box);
            EXPECT_EQ(r.box->text(), r.typed);
            EXPECT_EQ(p.POS_PIECES, 2);
            EXPECT_EQ(p.POS_t_manufactura, 7.0f);
            EXPECT_EQ(p.POS_t_montaj, 4.0f);
            EXPECT_EQ(p.POS_t_op_sup, 5.0f);
            r.box->setText(before);
        }
        d.Button1Click();
        EXPECT_TRUE(d.Saved);
        EXPECT_EQ(p.POS_PIECES, 3);
        EXPECT_EQ(p.POS_t_montaj, 4.0f);
    }
    MessageTable.clear();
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
