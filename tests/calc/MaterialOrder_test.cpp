// The one order of material lists.
#include <gtest/gtest.h>

#include "model/Structures.h"
#include "calc/MaterialOrder.h"

using namespace kesto;

namespace {

MyNewLine Line(const char* group, const char* colour, const char* item, int kind, const char* pos = "",
               const char* surface = "", const char* text = "", double length = 0) {
    // The arguments up to text are the sort keys; length is not one. Fields without an argument,
    // such as Quantity and the cuts, keep their defaults.
    MyNewLine l;
    l.ItemGroup = QString::fromLatin1(group);
    l.Colour = QString::fromLatin1(colour);
    l.Item = QString::fromLatin1(item);
    l.Kind = kind;
    l.PosName = QString::fromLatin1(pos);
    l.Surface = QString::fromLatin1(surface);
    l.Text = QString::fromLatin1(text);
    l.Length = length;
    return l;
}

TEST(CompareMaterialLines, KeysInOrder) {
    const struct {
        MyNewLine a, b;
        int result;
    } cases[] = {
        {Line("29", "", "A", 0), Line("3", "", "A", 0), -1},         // byte order: "29" before "3"
        {Line("10", "", "Z", 0), Line("10", "A", "A", 0), -1},       // an empty colour first
        {Line("10", "RAL", "Z", 0), Line("10", "ral", "A", 0), -1},  // upper case before lower case
        {Line("10", "C", "K-1", 0), Line("10", "C", "K-10", 0), -1}, // a prefix first
        {Line("10", "C", "K", 1), Line("10", "C", "K", 0), -1},      // higher kinds first
        {Line("10", "C", "K", 0), Line("10", "C", "K", 2), -1},      // kind 2 last
        {Line("10", "C", "K", 2), Line("10", "C", "K", 5), 1},
        {Line("10", "C", "K", 5), Line("10", "C", "K", 1), -1},
        {Line("10", "C", "K", 0, "P2"), Line("10", "C", "K", 0, "P1"), 1},
        {Line("10", "C", "K", 0, "P1", "1"), Line("10", "C", "K", 0, "P1", "2"), -1},
        {Line("10", "C", "K", 0, "P1", "1", "b"), Line("10", "C", "K", 0, "P1", "1", "a"), 1},
        // Length, quantity and cut codes are no keys.
        {Line("10", "C", "K", 0, "P1", "1", "a", 100), Line("10", "C", "K", 0, "P1", "1", "a", 200), 0},
    };
    for (const auto& c : cases) {
        // Both directions are checked, since a sort needs an order in which swapping two lines
        // flips the sign; a result of 0 stays 0.
        EXPECT_EQ(CompareMaterialLines(c.a, c.b), c.result) << c.a.Item.toStdString() << c.a.Kind;
        EXPECT_EQ(CompareMaterialLines(c.b, c.a), -c.result);
    }
}

TEST(CompareMaterialLines, SortKeepsEqualLinesInTheirOrder) {
    MyNewLines list;
    // The two kind 0 lines tie on the sort keys and differ in length, so they show whether the
    // sort is stable. Expected: group 05 first, then K with kind 1, the two of kind 0 as 300 and
    // 100, and kind 2 last.
    const MyNewLine lines[] = {
        Line("10", "C", "K", 0, "P1", "1", "", 300), Line("10", "C", "K", 2), Line("10", "C", "K", 1),
        Line("10", "C", "K", 0, "P1", "1", "", 100), Line("05", "C", "X", 0),
    };
    for (const MyNewLine& l : lines) *list.Append() = l;
    SortMaterialLines(list);
    ASSERT_EQ(list.Count, 5);
    EXPECT_EQ(list.Line[0].ItemGroup, QStringLiteral("05"));
    EXPECT_EQ(list.Line[1].Kind, 1);
    EXPECT_EQ(list.Line[2].Length, 300);
    EXPECT_EQ(list.Line[3].Length, 100);
    EXPECT_EQ(list.Line[4].Kind, 2);
}

}  // namespace

namespace {

TEST(MergeEqualMaterialLines, EqualLinesAddTheirQuantitiesIntoTheFirst) {
    MyNewLines list;
    const auto add = [&](MyNewLine l, int quantity) {
        l.Quantity = quantity;
        *list.Append() = l;
    };
    add(Line("1", "C", "K7", 0, "W1", "1", "left", 1200), 1);
    add(Line("1", "C", "K7", 0, "W1", "1", "left", 1200.0001), 2);  // another length
    add(Line("1", "C", "K7", 0, "W2", "1", "left", 1200), 3);       // the position name is no key
    add(Line("2", "", "ACC", 2, "W1", "", "", 0), 4);
    add(Line("1", "C", "K7", 0, "W1", "1", "left", 1200), 5);  // equal to the first, not adjacent
    // RightCut alone sets this line apart from the first, so its 6 pieces must stay by themselves;
    // the DimText line below does the same for ACC.
    MyNewLine cut = Line("1", "C", "K7", 0, "W1", "1", "left", 1200);
    cut.RightCut = 1;
    add(cut, 6);
    MyNewLine dim = Line("2", "", "ACC", 2, "W1", "", "", 0);
    dim.DimText = QStringLiteral("500*600");
    add(dim, 7);
    // -0.0 equals 0.0 as a number, so this length must not part the line from the earlier ACC.
    add(Line("2", "", "ACC", 2, "W1", "", "", -0.0), 8);

    MergeEqualMaterialLines(list);
    ASSERT_EQ(list.Count, 5);
    const int quantities[] = {1 + 3 + 5, 2, 4 + 8, 6, 7};
    for (int i = 0; i < list.Count; ++i) EXPECT_EQ(list.Line.Get(i).Quantity, quantities[i]) << i;
    EXPECT_EQ(list.Line.Get(0).PosName, QStringLiteral("W1"));
    EXPECT_EQ(list.Line.Get(4).DimText, QStringLiteral("500*600"));

    MyNewLines empty;
    MergeEqualMaterialLines(empty);
    EXPECT_EQ(empty.Count, 0);
}

}  // namespace
