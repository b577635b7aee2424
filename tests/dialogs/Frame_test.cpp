// The frame dialog on a demo settings database: what it shows of a mirrored
// window, the inner-line codes written at once and put back by Cancel, the
// candidates of a profile edit (and what it tells when they cannot be read),
// Help, and the designer's "Edit Frame".
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "app/widgets/MainServices.h"
#include "calc/CalcContext.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Frame.h"
#include "dialogs/pickers/Selectprofile.h"
#include "model/Structures.h"
#include "support/CodedGrid.h"
#include "support/Keyboard.h"
#include "support/Poller.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

struct HelpRecorder : MainServices {
    QStringList Files;
    void ShowHelpText(const QString& fileName, QWidget*) override { Files << fileName; }
};

struct FrameDialog : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        LoadMessages(state.ADOConnection2, 1, loadNotes);
        // The catalog the program holds while a position is designed.
        LoadProfiles(state.ADOConnection2, loadNotes);
    }
    void TearDown() override {
        ClearCatalogCaches();
        DemoStateFixture::TearDown();
    }
};

// The frame dialog's coded grid in series K50.
void MakeWindow(WDPosition& p, int rows, int cols) {
    ASSERT_NO_FATAL_FAILURE(test::MakeCodedGrid(p, rows, cols));
    p.POS_SERIES = "K50";
}

// The frame dialog shown on a coded window of `rows` x `cols` in series K50.
struct ShownFrame {
    DesignerSession session{CalcContext()};
    TF_Frame d;
    ShownFrame(int rows, int cols) {
        MakeWindow(session.EditedPosition(), rows, cols);
        d.Session = &session;
        d.show();
    }
};

TEST_F(FrameDialog, ShowsTheMirroredWindowAndUndoesInnerLinesOnCancel) {
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    MakeWindow(p, 4, 4);
    p.ViewSide = 0;
    p.PartWidth = "500//300";
    TF_Frame d;
    d.Session = &session;
    d.show();
    EXPECT_EQ(d.EdtWidth->text(), "1200");
    EXPECT_EQ(d.EdtPartWidth->text(), "300//500");
    EXPECT_EQ(d.EdtProfUp->text(), "R0");
    EXPECT_EQ(d.EdtProfDown->text(), "R3");
    EXPECT_EQ(d.EdtProfLeft->text(), "C3");
    EXPECT_EQ(d.EdtProfRight->text(), "C0");
    EXPECT_EQ(d.ComboBox2->count(), 3);
    EXPECT_EQ(d.ComboBox2->itemText(0), GetMessage(249));
    EXPECT_EQ(d.ComboBox2->itemText(2), GetMessage(251) + " 2");
    EXPECT_EQ(d.ComboBox3->itemText(1), GetMessage(252) + " 1");
    EXPECT_FALSE(d.Edit11->isVisible());

    // Inner row 1 is the second line from the bottom; its code is written at once.
    d.ComboBox2->setCurrentIndex(1);
    EXPECT_TRUE(d.Edit11->isVisible());
    EXPECT_EQ(d.Edit11->text(), "R2");
    d.Edit11->setText("K50-301");
    EXPECT_EQ(p.RowProfiles.Prof_nr[2], "K50-301");
    EXPECT_EQ(p.RowProfiles.Color[2], "r2");
    // Inner column 1 counts from the side drawn left: entry 2 when mirrored.
    d.ComboBox3->setCurrentIndex(1);
    d.Edit12->setText("K50-301");
    EXPECT_EQ(p.ColumnProfiles.Prof_nr[2], "K50-301");

    d.Button2Click();
    EXPECT_EQ(d.Accepted, 0);
    EXPECT_EQ(p.RowProfiles.Prof_nr[2], "R2");
    EXPECT_EQ(p.ColumnProfiles.Prof_nr[2], "C2");
    EXPECT_EQ(p.PartWidth, "500//300");
}

TEST_F(FrameDialog, CandidatesHelpAndSave) {
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    MakeWindow(p, 3, 3);
    TF_Frame d;
    d.Session = &session;
    d.show();
    d.EdFrameEnter(d.EdtProfUp);
    QStringList candidates;
    for (int i = 0; i < d.ComboBox1->count(); ++i) candidates << d.ComboBox1->itemText(i);
    EXPECT_TRUE(candidates.contains("K50-101"));
    EXPECT_TRUE(candidates.contains("K50-102"));
    EXPECT_FALSE(candidates.contains("K50-301"));
    d.EdFrameEnter(d.Edit11);
    EXPECT_EQ(d.ComboBox1->findText("K50-101"), -1);
    EXPECT_GE(d.ComboBox1->findText("K50-301"), 0);

    HelpRecorder help;
    ScopedMainServices services(&help);
    d.OthersEnter(d.EdtPartHeight);
    d.Button3Click();
    EXPECT_EQ(help.Files, QStringList{"help/F_WindowDoor-EdtPartHeight.txt"});

    d.EdtWidth->setText("1200.5");
    d.EdtHeight->setText("1800");
    d.EdtProfDown->setText("K50-103");
    d.Button1Click();
    EXPECT_EQ(d.Accepted, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(p.Width, 1200.0f);
    EXPECT_EQ(p.Height, 1800.0f);
    EXPECT_EQ(p.RowProfiles.Prof_nr[2], "K50-103");
    EXPECT_EQ(p.RowProfiles.Color[2], "r2");
}

// A profile code the catalog does not have is refused by Save as the fields
// grid refuses one ("Unknown code: ..."), in a frame box and in an inner
// line; the dialog stays, the box focused, nothing of the Save is done. A code
// the position held already (this grid's R0 .. C3) is no typed code: kept.
TEST_F(FrameDialog, SaveRefusesAProfileCodeTheCatalogDoesNotHave) {
    DesignerSession session{CalcContext()};
    WDPosition& p = session.EditedPosition();
    MakeWindow(p, 4, 4);
    TF_Frame d;
    d.Session = &session;
    d.show();
    const struct {
        const char* what;
        std::function<void()> type;
        QWidget* focused;
        const char* code;
    } cases[] = {
        {"the up frame", [&] { d.EdtProfUp->setText("ZZZ"); }, d.EdtProfUp, "ZZZ"},
        {"the left frame", [&] { d.EdtProfLeft->setText(" XX-9 "); }, d.EdtProfLeft, "XX-9"},
        {"an inner row",
         [&] {
             d.ComboBox2->setCurrentIndex(1);
             d.Edit11->setText("ZZZ");
             d.ComboBox2->setCurrentIndex(0);
         },
         d.ComboBox2, "ZZZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.show();
        d.EdtHeight->setText("1234");
        c.type();
        dialogs.Clear();
        d.Button1Click();
        EXPECT_EQ(dialogs.Messages(), QStringList{"Unknown code: " + QString::fromLatin1(c.code)});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Accepted, 0);
        EXPECT_EQ(d.focusWidget(), c.focused);
        EXPECT_NE(p.Height, 1234.0f) << "nothing of the Save is done";
        d.Button2Click();
        EXPECT_EQ(p.RowProfiles.Prof_nr[0], "R0");
        EXPECT_EQ(p.RowProfiles.Prof_nr[2], "R2");
        EXPECT_EQ(p.ColumnProfiles.Prof_nr[0], "C0");
    }
    // Catalog codes are taken, with the codes the position held already.
    d.show();
    d.EdtProfDown->setText("K50-103");
    dialogs.Clear();
    d.Button1Click();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
    EXPECT_EQ(d.Accepted, 1);
    EXPECT_EQ(p.RowProfiles.Prof_nr[0], "R0");
    // In Romanian with a blank after the colon.
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 2, loadNotes);
    d.show();
    d.EdtProfUp->setText("ZZZ");
    dialogs.Clear();
    d.Button1Click();
    EXPECT_EQ(dialogs.Messages(), QStringList{"Cod necunoscut: ZZZ"});
    d.Button2Click();
}

TEST_F(FrameDialog, DesignerEditFrameKeepsTheTypedPartSizesFixed) {
    CalcContext context;
    DesignerSession session(context);
    MakeWindow(session.EditedPosition(), 2, 4);
    int redraws = 0;
    session.RedrawRequested = [&] { ++redraws; };
    std::array<uint8_t, kMaxProfilesPerAxis> fixedColumn{}, fixedRow{};
    QWidget designer;
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(F_Frame && F_Frame->isVisible());
        F_Frame->EdtPartWidth->setText("/400/");
        F_Frame->Button1Click();
    });
    EXPECT_TRUE(ShowFrame(session, &designer, fixedColumn, fixedRow));
    EXPECT_EQ(session.EditedPosition().PartWidth, "/400/");
    EXPECT_EQ(std::vector<int>(fixedColumn.begin(), fixedColumn.begin() + 3), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(session.Changed());

    // Shown again: the part sizes are rebuilt from the fixed spans; Cancel changes nothing more.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(F_Frame && F_Frame->isVisible());
        EXPECT_EQ(F_Frame->EdtPartWidth->text(), "/400/");
        F_Frame->Button2Click();
    });
    EXPECT_FALSE(ShowFrame(session, &designer, fixedColumn, fixedRow));
    EXPECT_EQ(redraws, 1);
    delete F_Frame;
}

// F4 in a profile box opens the profile picker for that box: the chosen
// profile goes into the box F4 was typed in and no other; F4 in a size box
// opens nothing.
TEST_F(FrameDialog, F4InAProfileBoxPicksForThatBox) {
    ShownFrame shown(3, 3);
    TF_Frame& d = shown.d;
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    QLineEdit* const boxes[] = {d.EdtProfUp, d.EdtProfDown, d.EdtProfLeft, d.EdtProfRight};
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        QStringList before;
        for (QLineEdit* b : boxes) before << b->text();
        QApplication::setActiveWindow(&d);
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QString chosen;
        int pickers = 0;
        test::Poller answer([&] {
            auto* picker = qobject_cast<TF_SelectProfile*>(QApplication::activeModalWidget());
            if (!picker) return false;
            ++pickers;
            picker->LabelClick(1);
            picker->MyButton3Click();
            chosen = picker->SelectedCode;
            return true;
        });
        ASSERT_TRUE(test::TypeKey(Qt::Key_F4));
        ASSERT_EQ(pickers, 1);
        ASSERT_FALSE(chosen.isEmpty());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boxes[i]->text(), boxes[i] == box ? chosen : before[i]) << boxes[i]->objectName().toStdString();
        EXPECT_EQ(d.focusWidget(), box);
    }
    QApplication::setActiveWindow(&d);
    d.EdtWidth->setFocus(Qt::TabFocusReason);
    const QString width = d.EdtWidth->text();
    HelpRecorder help;
    ScopedMainServices services(&help);
    ASSERT_TRUE(test::TypeKey(Qt::Key_F4));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(help.Files.isEmpty());
    EXPECT_EQ(d.EdtWidth->text(), width);
    d.Button2Click();
}

// A profile box entered while its candidates cannot be read (the settings
// held by another connection): the picker asked for there tells the table not
// read and why, once, in the user's language, and does not open with a list
// that is empty or a part of one; the box keeps what it held. Asked for again
// once the list can be read, it opens with the whole list.
TEST_F(FrameDialog, CandidatesThatCannotBeReadAreToldAndOpenNoPicker) {
    ShownFrame shown(3, 3);
    TF_Frame& d = shown.d;
    QStringList offered;
    int pickers = 0;
    test::Poller cancel([&] {
        if (auto* picker = qobject_cast<TF_SelectProfile*>(QApplication::activeModalWidget())) {
            ++pickers;
            offered = picker->Candidates;
            picker->MyButton4Click();
        }
        return false;
    });
    Database& settings = state.ADOConnection2;
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    QLineEdit* const boxes[] = {d.EdtProfUp, d.Edit11};
    test::InEachLanguage(settings, [&](int lang) {
        for (QLineEdit* box : boxes) {
            SCOPED_TRACE(testing::Message() << box->objectName().toStdString() << ", language " << lang);
            const QString held = box->text();
            dialogs.Clear();
            pickers = 0;
            const QString reason = test::RunRefused(settings, holder, false, "Series_Profiles", "", [&] {
                d.EdFrameEnter(box);
                d.Button3Click();
            });
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "Series_Profiles", reason);
            EXPECT_EQ(pickers, 0) << "a picker opened on " << offered.join(',').toStdString();
            EXPECT_EQ(box->text(), held);

            // The list readable again: the same box's picker offers it whole.
            dialogs.Clear();
            d.Button3Click();
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
            EXPECT_EQ(pickers, 1);
            EXPECT_TRUE(offered.contains(box == d.EdtProfUp ? "K50-101" : "K50-301")) << qPrintable(offered.join(','));
            EXPECT_EQ(box->text(), held);
        }
    });
    d.Button2Click();
}

}  // namespace
}  // namespace kesto
