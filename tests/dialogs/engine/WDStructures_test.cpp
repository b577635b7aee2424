// A predefined grid structure loaded into a position for its picture.
#include <gtest/gtest.h>

#include "dialogs/engine/WDStructures.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Checks that loading a predefined grid structure gives one of three outcomes: true with the
// position filled, false when there is no usable structure, or no value when a read failed. The
// fixture writes a regular grid through the position's own save functions plus one WDStructures
// row, and the tests load it back by the same id. The line and corner counts kept by the last
// Store are what a loaded position is compared with. Both failing outcomes must leave the position
// untouched, but only a failed read may produce a message.
class WDStructuresTest : public test::DemoStateFixture {
protected:
    // Stores a regular structure `id` of `rows` x `cols` grid lines.
    void Store(int32_t id, int rows, int cols) {
        // An ASSERT that fails in this helper ends only the helper, not the calling test, which
        // then goes on with the structure partly stored.
        auto lines = std::make_unique<GridLines>();
        auto corners = std::make_unique<GridCorners>();
        ASSERT_TRUE(BuildRegularGrid(rows, cols, *lines, *corners));
        ASSERT_TRUE(WDPosition::SaveGridLines(*lines, "WDS_Lines", id, -1, state.ADOConnection2));
        ASSERT_TRUE(WDPosition::SaveGridCorners(*corners, "WDS_Corners", id, -1, state.ADOConnection2));
        // NRCOLS comes before NRROWS here, the reverse of the helper's parameters, so cols is
        // bound before rows.
        ASSERT_TRUE(state.ADOConnection2.Exec(
            "INSERT INTO WDStructures (ID, NRLINES, NRCORNERS, NRCOLS, NRROWS) VALUES (?, ?, ?, ?, ?)",
            {id, lines->NRLINES, corners->NRCORNERS, cols, rows}));
        expectedLines = lines->NRLINES;
        expectedCorners = corners->NRCORNERS;
    }
    int32_t expectedLines = 0, expectedCorners = 0;
};

}  // namespace

TEST_F(WDStructuresTest, ThreeColumnsByFourRowsLoadWithEqualSpans) {
    // Rows come first: 4 row lines and 3 column lines. The lines bound the spans, so a width of
    // 2000 over 3 - 1 gaps and a height of 3000 over 4 - 1 gaps both give 1000.
    Store(901, 4, 3);
    auto p = std::make_unique<WDPosition>();
    CollectedMessages told;
    ASSERT_EQ(LoadWDStructures(*p, 901, state.ADOConnection2, told), true);
    EXPECT_TRUE(told.Texts.isEmpty());
    EXPECT_FLOAT_EQ(p->Width, 2000.0f);
    EXPECT_FLOAT_EQ(p->Height, 3000.0f);
    EXPECT_EQ(p->Margin, 20);
    EXPECT_EQ(p->ColumnProfiles.Count, 3);
    EXPECT_EQ(p->RowProfiles.Count, 4);
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(p->ColumnWidths[size_t(c)], 1000.0);
    for (int r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(p->RowHeights[size_t(r)], 1000.0);
    // The lists get the counts but no profile codes.
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(p->ColumnProfiles.Prof_nr[size_t(c)].isEmpty());
    EXPECT_EQ(p->Lines.NRLINES, expectedLines);
    EXPECT_EQ(p->Corners.NRCORNERS, expectedCorners);
    // Built again with the same 4 and 3, because the grid Store made is gone when it returns.
    auto reference = std::make_unique<GridLines>();
    auto refCorners = std::make_unique<GridCorners>();
    BuildRegularGrid(4, 3, *reference, *refCorners);
    for (int i = 0; i < expectedLines; ++i) {
        EXPECT_EQ(p->Lines.Line[i].STARTPOINTX, reference->Line[i].STARTPOINTX) << i;
        EXPECT_EQ(p->Lines.Line[i].ENDPOINTY, reference->Line[i].ENDPOINTY) << i;
    }
}

TEST_F(WDStructuresTest, AMissingOrOversizedStructureLeavesThePositionAsItWas) {
    auto p = std::make_unique<WDPosition>();
    CollectedMessages told;
    EXPECT_EQ(LoadWDStructures(*p, 999999, state.ADOConnection2, told), false);
    // A successful load sets the margin to 20, so 100 here shows that the load did not reach it.
    EXPECT_EQ(p->Margin, 100);
    EXPECT_EQ(p->ColumnProfiles.Count, 0);
    // Here a row does exist, but its 101 columns make it oversized; the answer is the same false
    // as for an unknown id.
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "INSERT INTO WDStructures (ID, NRLINES, NRCORNERS, NRCOLS, NRROWS) VALUES (902, 4, 4, 101, 2)"));
    EXPECT_EQ(LoadWDStructures(*p, 902, state.ADOConnection2, told), false);
    EXPECT_EQ(p->Margin, 100);
    EXPECT_TRUE(told.Texts.isEmpty()) << "no structure is a real answer, told nothing";
}

// A structure whose rows cannot be read, at once or part-way, is no missing
// structure and no smaller grid: told as a read that failed, in the user's
// language, and the position is left as it was.
TEST_F(WDStructuresTest, AStructureThatCannotBeReadWholeIsToldAndLoadsNothing) {
    Store(901, 4, 3);
    // A second connection to the same database file, handed to RunRefused to get the reads
    // refused.
    Database holder("structures holder");
    ASSERT_TRUE(holder.Open(state.ADOConnection2.Path())) << qPrintable(holder.LastError());
    struct Case {
        const char* what;
        QString table;  // the table read part-way; empty: the database held
    };
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        for (const Case& c : {Case{"held", "WDStructures"}, Case{"segments part-way", "WDS_Lines"},
                              Case{"nodes part-way", "WDS_Corners"}}) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            // Only the WDStructures case is held from the start; the other two fail after the
            // first row of structure 901.
            const bool partWay = c.table != "WDStructures";
            auto p = std::make_unique<WDPosition>();
            CollectedMessages told;
            // Starts as true so that a load that never ran cannot pass for one that returned no
            // value.
            std::optional<bool> loaded = true;
            const QString reason =
                test::RunRefused(state.ADOConnection2, holder, partWay, c.table,
                                 test::AfterTheFirstRowWhere(c.table, "POS_NR = 901"),
                                 [&] { loaded = LoadWDStructures(*p, 901, state.ADOConnection2, told); });
            EXPECT_FALSE(loaded.has_value());
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, c.table, reason);
            EXPECT_EQ(p->Margin, 100);
            EXPECT_EQ(p->ColumnProfiles.Count, 0);
            // This holds for the nodes case too, so segments may not show in the position when the
            // nodes could not be read whole.
            EXPECT_EQ(p->Lines.NRLINES, 0);
        }
    });
}
