// The candidate profiles of a role: order by stock text, series filter, and
// role codes matched literally.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "designer/engine/ProfileQuery.h"
#include "platform/Database.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

using ProfileQueryTest = test::DemoStateFixture;

// Fills Series_Profiles and ITEMS with a small known catalogue and checks the exact lists
// BuildProfileQuery returns for it. A second, database-free test compares the code lists of
// ProfileRoleCodes with a fixed table. Both compare whole QStringLists, so a changed order fails
// as much as a missing code.
TEST_F(ProfileQueryTest, CandidateOrderSeriesAndLiteralRoles) {
    Database& db = state.ADOConnection2;
    ASSERT_TRUE(db.Query("DELETE FROM Series_Profiles WHERE Series IN ('TSQ', 'OTHER')").isActive());
    // QSTOCKA is entered twice to prove duplicates collapse, and QEMPTY carries two codes, so it
    // must turn up for both "01" and "02".
    struct Row {
        const char *series, *code, *type;
    } rows[] = {
        {"TSQ", "QNOITEM", "01"},  {"TSQ", "QEMPTY", "01,02"}, {"TSQ", "QSTOCKB", "01"},
        {"TSQ", "QSTOCKA", "01"},  {"TSQ", "QSTOCKA2", "01"},   {"OTHER", "QOTHER", "01"},
        {"TSQ", "QMULL", "02"},    {"TSQ", "QPCT", "9%1"},      {"TSQ", "QSTOCKA", "01"},
    };
    for (const Row& r : rows)
        ASSERT_TRUE(db.Query("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES (?, ?, ?)",
                             {r.series, r.code, r.type})
                        .isActive());
    // Leftover Q items would give QNOITEM and QMULL a stock and move them from their "Z" place.
    db.Query("DELETE FROM ITEMS WHERE ITEM_NO LIKE 'Q%'");
    for (const auto& [code, stock] : {std::pair{"QEMPTY", ""}, std::pair{"QSTOCKB", "B"}, std::pair{"QSTOCKA", "A"},
                                      std::pair{"QSTOCKA2", "A"}})
        ASSERT_TRUE(db.Query("INSERT INTO ITEMS (ITEM_NO, ITEM_STOCK) VALUES (?, ?)", {code, stock}).isActive());

    QStringList out;
    BuildProfileQuery(db, "01", "TSQ", out);
    // Stock "A" then "B", no ITEMS row "Z", empty stock "ZZ"; equal stocks by code; each code once.
    EXPECT_EQ(out, (QStringList{"QSTOCKA", "QSTOCKA2", "QSTOCKB", "QNOITEM", "QEMPTY"}));
    out.clear();
    // QMULL has no ITEMS row and sorts as "Z", ahead of QEMPTY's "ZZ".
    BuildProfileQuery(db, "02", "TSQ", out);
    EXPECT_EQ(out, (QStringList{"QMULL", "QEMPTY"}));
    // "%" and "_" match only themselves.
    out.clear();
    BuildProfileQuery(db, "_", "TSQ", out);
    EXPECT_TRUE(out.isEmpty());
    // As a wildcard, "%" would return the whole series; taken literally it is found only in "9%1".
    BuildProfileQuery(db, "%", "TSQ", out);
    EXPECT_EQ(out, QStringList{"QPCT"});
    out.clear();
    // Spliced into the SQL text, this series would make the condition true for other rows; as a
    // plain value it names no series.
    BuildProfileQuery(db, "01", "TSQ' OR '1'='1", out);
    EXPECT_TRUE(out.isEmpty());
}

TEST(ProfileRoleCodes, PerToolAndKindOfPosition) {
    using T = ProfileTool;
    // The window list is expected for both values of the last argument, the wall lists for one
    // each.
    struct Case {
        T tool;
        QStringList window, wallMain, wallLayer;
    } cases[] = {
        {T::Frame, {"01"}, {}, {}},
        {T::Mullion, {"05", "04"}, {"05", "04"}, {"05", "04", "09"}},
        {T::Transom, {"05", "03"}, {"05", "03"}, {"05", "03", "09"}},
        {T::OuterVerticalLine, {"01"}, {"05", "03"}, {}},
        {T::OuterHorizontalLine, {"01"}, {"05", "04"}, {}},
        {T::InnerVerticalLine, {"05", "03"}, {"05", "03"}, {}},
        {T::InnerHorizontalLine, {"05", "04"}, {"05", "04"}, {}},
    };
    for (const Case& c : cases) {
        // Names the tool in a failure, since all cases share the same four expectations.
        SCOPED_TRACE(int(c.tool));
        EXPECT_EQ(ProfileRoleCodes(c.tool, false, false), c.window);
        EXPECT_EQ(ProfileRoleCodes(c.tool, false, true), c.window);  // a window has no layer lists
        EXPECT_EQ(ProfileRoleCodes(c.tool, true, false), c.wallMain);
        EXPECT_EQ(ProfileRoleCodes(c.tool, true, true), c.wallLayer);
    }
}

}  // namespace
}  // namespace kesto
