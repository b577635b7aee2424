// The designer's own reports (Parts, Detail, Cost) of a demo position with a
// read they need failing: the report stops unfinished, told once, its
// document not finished and why; never a list of parts of empty sizes.
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "designer/Windowdoor2.h"
#include "reports/contents/CanvasText.h"
#include "reports/output/R_ListOfParts.h"
#include "support/DatabaseFaults.h"
#include "support/DesignerOnDemo.h"
#include "support/RefusedReads.h"

namespace kesto {
namespace {

// Runs each of the designer's three report buttons twice on one demo position, first with a
// database fault in force and then without it. The fixture owns the report window, which the
// buttons reach through the global FR_ListOfParts, so it must exist before a click and go before
// the base fixture is torn down. A table of cases supplies the button, the fault and the expected
// text to one shared loop.
class DesignerReports : public test::DesignerOnDemo {
protected:
    void SetUp() override {
        DesignerOnDemo::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // window would be built on a half-made fixture.
        if (HasFatalFailure()) return;
        FR_ListOfParts = new TFR_ListOfParts();
    }
    void TearDown() override {
        delete FR_ListOfParts;
        FR_ListOfParts = nullptr;
        DesignerOnDemo::TearDown();
    }
};

TEST_F(DesignerReports, AReportWithAFailedReadStopsToldOnce) {
    ASSERT_NO_FATAL_FAILURE(Open("W3"));
    TFR_ListOfParts& window = *FR_ListOfParts;
    struct Case {
        const char* what;
        QToolButton* button;
        int stopped;  // the message of the document not finished
        // Returning shared_ptr<void> lets one table hold different fault types, each still
        // destroyed by its own destructor.
        std::function<std::shared_ptr<void>()> fail;
        QString named;
        bool started;  // the report was started before the failure
    };
    const std::vector<Case> cases{
        {"Parts, the settings held", F_WD->Button6, kMsgPartsListNotFinished,
         [this]() -> std::shared_ptr<void> {
             return std::make_shared<test::ScopedDbFault>(state.ADOConnection2, test::DbFault::Held);
         },
         test::HeldCause(), false},
        {"Cost, the preferences not read", F_WD->Button8, kMsgCostSheetNotFinished,
         [this]() -> std::shared_ptr<void> {
             return std::make_shared<test::ReadFailingPartWay>(state.ADOConnection1, "PROJ_PREFERENCES", "1");
         },
         "PROJ_PREFERENCES", true},
        {"Detail, the preferences not read", F_WD->Button7, kMsgDetailSheetNotFinished,
         [this]() -> std::shared_ptr<void> {
             return std::make_shared<test::ReadFailingPartWay>(state.ADOConnection1, "PROJ_PREFERENCES", "1");
         },
         "PROJ_PREFERENCES", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.close();
        dialogs.Clear();
        {
            // The fault lasts as long as this pointer: it begins just before the click and ends
            // with the block, so the second run below meets none.
            const std::shared_ptr<void> failing = c.fail();
            c.button->click();
        }
        const QStringList shown = dialogs.Messages();
        // Fatal because shown[0] is read next; a failure here also skips the remaining cases.
        ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
        // Compares only the text before the %1 placeholder, so the inserted cause is left to the
        // next check.
        EXPECT_TRUE(shown[0].startsWith(GetMessage(c.stopped).section("%1", 0, 0))) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(c.named)) << shown[0].toStdString();
        EXPECT_FALSE(window.IsFinished());
        // The leading space keeps a size such as 1200*0, which contains 0*0, from matching.
        EXPECT_FALSE(test::CanvasLabels(window).join('\n').contains(" 0*0")) << "no list of empty sizes";
        if (c.started) {
            EXPECT_TRUE(window.IsStopped());
            EXPECT_FALSE(window.MyButton3->isEnabled()) << "nothing to print";
            EXPECT_TRUE(window.MyButton2->isEnabled()) << "Close works";
            EXPECT_FALSE(window.pb->isVisible());
        }

        // Nothing failing, the same report is laid out whole.
        window.close();
        dialogs.Clear();
        c.button->click();
        EXPECT_TRUE(window.IsFinished());
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();
    }
}

}  // namespace
}  // namespace kesto
