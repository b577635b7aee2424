// The static check window's rules: values stored before anything else, a
// missing value answered with message 1 and no calculation, Cancel back to
// the values of the last showing.
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "dialogs/engine/StaticCheck.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {
namespace {

TEST(StaticCheck, AMissingValueIsStoredAndAnsweredWithMessage1) {
    struct Case {
        const char* pv;
        const char* height;
    };
    for (const Case& c : std::vector<Case>{{"0.0001", ""}, {"", "10"}, {"", ""}}) {
        SCOPED_TRACE(std::string(c.pv) + "|" + c.height);
        WDPosition p;
        p.POS_Pv = "1";
        p.POS_L = "2";
        StaticCheck check;
        check.Show(p);
        CollectedMessages messages;
        CalcContext context;
        context.Messages = &messages;
        EXPECT_EQ(check.Run(p, c.pv, c.height, {"Pv", "Height"}, context, messages), GetMessage(1));
        EXPECT_EQ(check.LastText(), GetMessage(1));
        EXPECT_EQ(p.POS_Pv, c.pv);
        EXPECT_EQ(p.POS_L, c.height);
        EXPECT_TRUE(messages.Texts.isEmpty());
        // Cancel afterwards: the values of the showing, not those of the check.
        check.Restore(p);
        EXPECT_EQ(p.POS_Pv, "1");
        EXPECT_EQ(p.POS_L, "2");
    }
}

TEST(StaticCheck, ANewShowingKeepsTheValuesOfThatShowing) {
    WDPosition p;
    p.POS_Pv = "1";
    p.POS_L = "2";
    StaticCheck check;
    check.Show(p);
    CollectedMessages messages;
    ASSERT_TRUE(StaticCheck::Store(p, "3", "4", {}, messages));
    check.Show(p);
    ASSERT_TRUE(StaticCheck::Store(p, "5", "", {}, messages));
    check.Restore(p);
    EXPECT_EQ(p.POS_Pv, "3");
    EXPECT_EQ(p.POS_L, "4");
}

}  // namespace
}  // namespace kesto
