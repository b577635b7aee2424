/*
 * Checks how BuildSurfaces finds the openings of a grid and how fields then claim them. A field
 * with a number list takes the surfaces it names, and the first one without a list is the default
 * for the rest of its level. Each surface keeps one owner and one opening code per level, the code
 * coming from a set cache shared between tests. Assigning level 0 wipes the other two, so the
 * levels have to be assigned in rising order.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ModelFixtures.h"
#include "app/engine/CatalogCache.h"
#include "model/Structures.h"
#include "model/Surfaces.h"
#include "platform/UserDialogs.h"

namespace kesto {
namespace {

using Corners4 = std::array<int32_t, 4>;  // top-left, top-right, bottom-left, bottom-right

std::vector<Corners4> SurfaceCorners(const WDPosition& p) {
    std::vector<Corners4> out;
    for (int i = 0; i < p.Surfaces.Count; ++i) {
        const MySurface& s = p.Surfaces.Surface[i];
        out.push_back({s.CornerTL, s.CornerTR, s.CornerBL, s.CornerBR});
    }
    return out;
}

TEST(Surfaces, EmptyGridHasNone) {
    WDPosition p;
    // A stale count must be reset even when there is no grid to search.
    p.Surfaces.Count = 3;
    p.BuildSurfaces();
    EXPECT_EQ(p.Surfaces.Count, 0);
}

TEST(Surfaces, PlainFrame) {
    WDPosition p;
    test::MakeGrid(p, 2, 2);
    p.BuildSurfaces();
    ASSERT_EQ(SurfaceCorners(p), (std::vector<Corners4>{{0, 1, 2, 3}}));
    const MySurface& s = p.Surfaces.Surface[0];
    EXPECT_EQ(s.Colour, 0xFFFFFF);
    EXPECT_EQ(s.OpenCode, (std::array<QString, 3>{" ", " ", " "}));
    EXPECT_EQ(s.Owner, (std::array<int32_t, 3>{-1, -1, -1}));
}

// Corners are numbered row by row from the top, 0 to 8. Segments 2 and 3 lie left and right of the
// centre corner 4, 7 above it and 10 below. Surfaces are listed from the bottom row up. Without 7
// the two upper openings merge into 0, 2, 3, 5.
TEST(Surfaces, ThreeByThreeCases) {
    const struct {
        const char* what;
        std::vector<int> removed;  // segment ids
        std::vector<Corners4> surfaces;
    } cases[] = {
        {"every segment", {}, {{3, 4, 6, 7}, {4, 5, 7, 8}, {0, 1, 3, 4}, {1, 2, 4, 5}}},
        {"no segment above the centre", {7}, {{3, 4, 6, 7}, {4, 5, 7, 8}, {0, 2, 3, 5}}},
        {"centre is a line end going down", {7, 2, 3}, {{3, 4, 6, 7}, {4, 5, 7, 8}}},
        {"centre is an L-corner down and right", {7, 2}, {{3, 4, 6, 7}, {4, 5, 7, 8}, {1, 2, 4, 5}}},
        {"no centre cross at all", {7, 2, 3, 10}, {{0, 2, 6, 8}}},
    };
    for (const auto& c : cases) {
        WDPosition p;
        test::MakeGrid(p, 3, 3);
        for (int id : c.removed) test::RemoveSegment(p, id);
        const GridCorners before = p.Corners;
        p.BuildSurfaces();
        EXPECT_EQ(SurfaceCorners(p), c.surfaces) << c.what;
        // The detection works on its own copy of the corners.
        for (int k = 0; k < 9; ++k) ASSERT_EQ(p.Corners.Corner[k], before.Corner[k]) << c.what;
    }
}

TEST(Surfaces, GridBeyondTheDetectionIsRefusedWithAMessage) {
    ScriptedDialogs d;
    // The dialogs object is declared first so that it outlives the scope object made from it.
    ScopedDialogs scoped(d);
    WDPosition p;
    test::MakeGrid(p, 2, 71);
    p.BuildSurfaces();
    EXPECT_EQ(p.Surfaces.Count, 0);
    EXPECT_EQ(d.Messages().size(), 1);
}

// A row of five openings: a grid of 2 x 6 lines.
WDPosition FiveOpenings() {
    WDPosition p;
    test::MakeGrid(p, 2, 6);
    p.BuildSurfaces();
    return p;
}

// List numbers count from 1. Parsing stops at the first bad entry but keeps earlier claims:
// "1,6,2" fails at 6, as there are five surfaces, and leaves 1 claimed but not 2. The falling
// range "5-3" is valid and claims nothing.
TEST(FieldLists, NumbersAndRanges) {
    const struct {
        const char* list;
        bool ok;
        std::set<int> surfaces;
    } cases[] = {
        {"1,3-5", true, {1, 3, 4, 5}}, {"5-3", true, {}},     {"1,x,3", false, {1}}, {"1,,2", false, {1}},
        {"1,2,", false, {1, 2}},       {"2-", false, {}},     {"-2", false, {}},     {"1,6,2", false, {1}},
        {"4", true, {4}},              {"", false, {}},       {" 2", true, {2}},
    };
    for (const auto& c : cases) {
        WDPosition p = FiveOpenings();
        ASSERT_EQ(p.Surfaces.Count, 5);
        EXPECT_EQ(ParseNumberList(p, 7, c.list, 1), c.ok) << c.list;
        std::set<int> got;
        for (int i = 0; i < 5; ++i)
            if (p.Surfaces.Surface[i].Owner[1] == 7) got.insert(i + 1);
        EXPECT_EQ(got, c.surfaces) << c.list;
    }
}

class OpeningCodes : public ::testing::Test {
protected:
    void SetUp() override {
        ClearCatalogCaches();
        for (auto [nr, code] : {std::pair{"S1", "DK"}, {"S2", "F"}, {"FS", "M"}, {"RL", "R"}}) {
            tagSET s;
            s.sets_nr = nr;
            s.sets_opencode = code;
            SetCache.push_back(s);
        }
        SortSetCache();
    }
    void TearDown() override { ClearCatalogCaches(); }

    static std::vector<int32_t> Owners(const WDPosition& p, int level) {
        std::vector<int32_t> v;
        for (int i = 0; i < p.Surfaces.Count; ++i) v.push_back(p.Surfaces.Surface[i].Owner[size_t(level)]);
        return v;
    }
    static std::vector<QString> Codes(const WDPosition& p, int level) {
        std::vector<QString> v;
        for (int i = 0; i < p.Surfaces.Count; ++i) v.push_back(p.Surfaces.Surface[i].OpenCode[size_t(level)]);
        return v;
    }
};

TEST_F(OpeningCodes, FieldsClaimTheirSurfacesLevelByLevel) {
    WDPosition p;
    test::MakeGrid(p, 2, 6);
    test::AddField(p, 0, "S1", "1,2");
    test::AddField(p, 0, "S2");                // the default of level 0
    test::AddField(p, 0, "RL");                // a second default: ignored
    test::AddField(p, 1, "S9", "5", "0");      // group 1, level 0: slot 10 in component a
    test::AddField(p, 1, "FS", "3-4");         // level 1
    test::AddField(p, 2, "RL");                // default of level 2
    p.BuildSurfaces();
    EXPECT_EQ(Owners(p, 0), (std::vector<int32_t>{0, 0, 1, 1, 10}));
    EXPECT_EQ(Codes(p, 0), (std::vector<QString>{"DK", "DK", "F", "F", "?? S9"}));
    EXPECT_EQ(Owners(p, 1), (std::vector<int32_t>{-1, -1, 11, 11, -1}));
    EXPECT_EQ(Codes(p, 1), (std::vector<QString>{" ", " ", "M", "M", " "}));
    EXPECT_EQ(Owners(p, 2), (std::vector<int32_t>{20, 20, 20, 20, 20}));
    // The owners 0, -1 and 20 are packed in base 30, which gives -10.
    EXPECT_EQ(p.Surfaces.Surface[0].SurfaceCode(), 0 * 900 - 30 + 20);

    // Level 0 clears the other levels: run alone afterwards it leaves them empty.
    p.AssignOpeningCodes(0);
    EXPECT_EQ(Owners(p, 1), (std::vector<int32_t>(5, -1)));
    EXPECT_EQ(Owners(p, 2), (std::vector<int32_t>(5, -1)));
    EXPECT_EQ(Owners(p, 0), (std::vector<int32_t>{0, 0, 1, 1, 10}));
}

// A set number with a leading "@" is looked up without it.
TEST_F(OpeningCodes, LeadingAtOfTheSetIsDroppedForTheLookUp) {
    WDPosition p;
    test::MakeGrid(p, 2, 4);
    test::AddField(p, 0, "@S1", "1");
    test::AddField(p, 0, "@S7", "2");
    test::AddField(p, 0, "@@S2", "3");
    p.BuildSurfaces();
    EXPECT_EQ(Codes(p, 0), (std::vector<QString>{"DK", "?? @S7", "?? @@S2"}));
}

TEST_F(OpeningCodes, TenthFieldOfTheLastLevelIsKept) {
    WDPosition p;
    test::MakeGrid(p, 2, 6);
    // These take slots 20 to 28 and all claim surface 1; a later claim replaces an earlier one, so
    // 28 remains.
    for (int i = 0; i < 9; ++i) test::AddField(p, 2, "FS", "1");
    test::AddField(p, 2, "RL", "2-5");  // slot 29, which the packed code cannot name
    p.BuildSurfaces();
    // Owner is checked rather than the packed code, where -1 followed by 29 gives -30 + 29 = -1,
    // the same as 0 followed by -1.
    EXPECT_EQ(Owners(p, 2), (std::vector<int32_t>{28, 29, 29, 29, 29}));
    EXPECT_EQ(Codes(p, 2), (std::vector<QString>{"M", "R", "R", "R", "R"}));
}

}  // namespace
}  // namespace kesto
