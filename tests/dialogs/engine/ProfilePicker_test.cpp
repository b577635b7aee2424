// The profile picker's working list, search and drawing placement.
#include <gtest/gtest.h>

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
