// The profile picker's working list, search and drawing placement.
#include <gtest/gtest.h>

#include <array>

#include "dialogs/engine/ProfilePicker.h"

namespace kesto {
namespace {

TEST(ProfilePickerList, NormalisesSplitsAndRemovesDuplicates) {
    struct Case {
        QStringList candidates, shown;
    } cases[] = {
        {{}, {}},
        {{"P1", "P2", "P1"}, {"P1", "P2"}},
        {{"GB1!", "GB2*", "GB3^", "GB4"}, {"GB1", "GB2", "GB3", "GB4"}},
        // A pair is shown as its two codes at the end of the list.
        {{"A$B!", "C"}, {"C", "A", "B"}},
        {{"A$B", "B", "A"}, {"B", "A"}},
        // Case matters; only one last mark goes.
        {{"p1", "P1", "X!!"}, {"p1", "P1", "X!"}},
        {{"A$", "$B"}, {"A", "B"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileWorkingList(c.candidates), c.shown) << c.candidates.join(',').toStdString();
}

TEST(ProfilePickerList, SearchIsUpperCaseSubstring) {
    const QStringList candidates{"AB10", "XAB", "ab7", "C1", "AB10"};
    EXPECT_EQ(ProfileSearchText("ab"), "AB");
    EXPECT_EQ(FilterProfileCandidates(candidates, "AB"), (QStringList{"AB10", "XAB"}));
    EXPECT_EQ(FilterProfileCandidates(candidates, ""), (QStringList{"AB10", "XAB", "ab7", "C1"}));
    EXPECT_TRUE(FilterProfileCandidates(candidates, "ZZZ").isEmpty());
}

TEST(ProfilePickerList, ChosenCodeMapsToFirstEqualCallerItem) {
    const QStringList caller{"A$B!", "P1", "P2", "P1"};
    EXPECT_EQ(CandidateIndexOf(caller, "P1"), 1);
    EXPECT_EQ(CandidateIndexOf(caller, "P2"), 2);
    EXPECT_EQ(CandidateIndexOf(caller, "A"), -1);  // shown split, no item of its own
}

TEST(ProfilePickerTiles, DrawingPlacement) {
    struct Case {
        int w, h;
        QRect place;
    } cases[] = {
        {300, 100, {0, 25, 150, 50}},    // wide: full width, centred vertically
        {150, 100, {0, 0, 150, 100}},
        {100, 100, {0, -25, 150, 150}},  // square: the middle 100 pixels show
        {100, 300, {50, 0, 50, 150}},    // tall: centred horizontally, cut below
        {7, 3, {0, 18, 150, 64}},        // divisions truncate
        {0, 100, {}},
        {100, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileTilePlacement(c.w, c.h), c.place) << c.w << 'x' << c.h;
}

}  // namespace
}  // namespace kesto

namespace kesto {
namespace {

TEST(ProfilePickerJoining, MarksAndBeads) {
    struct Case {
        QString text;
        int joining;
        bool two;
        QString horizontal, vertical;
    } cases[] = {
        {"", 1, false, "", ""},
        {"GB1", 1, false, "", ""},
        {"GB1!", 2, false, "", ""},
        {"GB1*", 3, false, "", ""},
        {"GB1^", 4, false, "", ""},
        {"GB1$GB2*", 3, true, "GB1", "GB2"},
        {"GB1!$GB2", 1, true, "GB1", "GB2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(JoiningOfText(c.text), c.joining);
        const BeadPair b = BeadsOfText(c.text);
        EXPECT_EQ(b.Two, c.two);
        EXPECT_EQ(b.Horizontal, c.horizontal);
        EXPECT_EQ(b.Vertical, c.vertical);
    }
    EXPECT_EQ(JoinedBead("GB1!", 4), "GB1^");
    EXPECT_EQ(JoinedBead("GB1!", 1), "GB1");
    EXPECT_EQ(JoinedBead("GB1", 2), "GB1!");
}

TEST(ProfilePickerJoining, TwoBeads) {
    BeadPair b;
    b.Two = true;
    EXPECT_TRUE(PickTwoBeads(b, "GB1"));
    EXPECT_EQ(b.Horizontal, "GB1");
    EXPECT_TRUE(TwoBeadsText(b, 1).isEmpty());  // one bead missing: nothing to store
    EXPECT_FALSE(PickTwoBeads(b, "GB1"));       // the same bead twice is refused
    EXPECT_TRUE(b.Vertical.isEmpty());
    EXPECT_TRUE(PickTwoBeads(b, "GB2!"));
    EXPECT_EQ(b.Vertical, "GB2");
    const struct {
        int joining;
        const char* text;
    } results[] = {{1, "GB1$GB2"}, {2, "GB1$GB2!"}, {3, "GB1$GB2*"}, {4, "GB1$GB2^"}};
    for (const auto& r : results) EXPECT_EQ(TwoBeadsText(b, r.joining), r.text) << r.joining;
    // Both filled: the next pick replaces the horizontal bead.
    EXPECT_TRUE(PickTwoBeads(b, "GB3"));
    EXPECT_EQ(TwoBeadsText(b, 1), "GB3$GB2");
}

TEST(ProfilePickerAdjoining, CountedAgainstTheCasementParts) {
    struct Case {
        int parts;
        QStringList picks;
        QString list;
        int refused;
    } cases[] = {
        {3, {"A", "B", "C"}, "A$B", 1},
        {4, {"A", "B", "C", "D"}, "A$B$C", 1},
        {2, {"A", "B"}, "A", 1},
        {1, {"A", "B"}, "A", 1},
        {0, {"A"}, "A", 0},
    };
    for (const Case& c : cases) {
        QString list;
        int refused = 0;
        for (const QString& p : c.picks) refused += AddAdjoiningProfile(list, p, c.parts) ? 0 : 1;
        EXPECT_EQ(list, c.list) << c.parts;
        EXPECT_EQ(refused, c.refused) << c.parts;
    }
}

// The joining pictures: the corners belong to the top and bottom beads (1),
// to the side beads (2, the same picture turned about its diagonal), to none
// (3), or are mitred (4, the mitre line drawn through the corner).
TEST(ProfilePickerJoining, PicturesShowHowTheBeadsMeet) {
    std::array<QImage, 4> pics;
    for (int j = 1; j <= 4; ++j) {
        pics[size_t(j - 1)] = JoiningPicture(j);
        ASSERT_EQ(pics[size_t(j - 1)].size(), QSize(19, 19));
    }
    const auto painted = [&](int j, int x, int y) { return qAlpha(pics[size_t(j - 1)].pixel(x, y)) != 0; };
    const auto transposed = [&](int a, int b) {
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                if (pics[size_t(a - 1)].pixel(x, y) != pics[size_t(b - 1)].pixel(y, x)) return false;
        return true;
    };
    struct Case {
        int joining;
        bool corner, middle, edge;
    } cases[] = {{1, true, false, true}, {2, true, false, true}, {3, false, false, true}, {4, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joining);
        for (const QPoint& corner : {QPoint(1, 1), QPoint(17, 1), QPoint(1, 17), QPoint(17, 17)})
            EXPECT_EQ(painted(c.joining, corner.x(), corner.y()), c.corner);
        EXPECT_EQ(painted(c.joining, 9, 9), c.middle);
        EXPECT_EQ(painted(c.joining, 9, 1), c.edge);
        EXPECT_EQ(painted(c.joining, 1, 9), c.edge);
    }
    EXPECT_TRUE(transposed(1, 2));
    EXPECT_TRUE(transposed(3, 3));
    EXPECT_TRUE(transposed(4, 4));
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) EXPECT_NE(pics[size_t(a - 1)], pics[size_t(b - 1)]) << a << " " << b;
    // The corner of 1 lies inside the top bead; 4 draws its mitre through it.
    EXPECT_NE(pics[0].pixel(1, 1), pics[3].pixel(1, 1));
}

}  // namespace
}  // namespace kesto
