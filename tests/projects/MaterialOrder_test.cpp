// The one order of material lists.
#include <gtest/gtest.h>

#include "model/Structures.h"
#include "projects/engine/MaterialOrder.h"

using namespace kesto;

namespace {

// Builds material lines by hand and checks the order CompareMaterialLines gives them and
// SortMaterialLines puts them in. Line fills just the fields the tests use, with position,
// surface, text and length empty or 0 unless given. The first test compares pairs both ways round;
// the second sorts a list holding two lines that differ only in length.
MyNewLine Line(const char* group, const char* colour, const char* item, int kind, const char* pos = "",
               const char* surface = "", const char* text = "", double length = 0) {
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
    // In the colour cases the items point the other way: item "Z" comes before "A" because its
    // colour is empty, which shows that colour is compared first.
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
        EXPECT_EQ(CompareMaterialLines(c.a, c.b), c.result) << c.a.Item.toStdString() << c.a.Kind;
        // Swapped arguments must give the opposite sign, and a tie must stay 0, or a sort could
        // not rely on the comparison.
        EXPECT_EQ(CompareMaterialLines(c.b, c.a), -c.result);
    }
}

TEST(CompareMaterialLines, SortKeepsEqualLinesInTheirOrder) {
    MyNewLines list;
    const MyNewLine lines[] = {
        Line("10", "C", "K", 0, "P1", "1", "", 300), Line("10", "C", "K", 2), Line("10", "C", "K", 1),
        Line("10", "C", "K", 0, "P1", "1", "", 100), Line("05", "C", "X", 0),
    };
    for (const MyNewLine& l : lines) *list.Append() = l;
    SortMaterialLines(list);
    ASSERT_EQ(list.Count, 5);
    // Group "05" leads, then come kind 1, kind 0 twice and kind 2. The kind 0 lines tie, so length
    // 300 stays before 100 as appended; sorting by length would swap them.
    EXPECT_EQ(list.Line[0].ItemGroup, QStringLiteral("05"));
    EXPECT_EQ(list.Line[1].Kind, 1);
    EXPECT_EQ(list.Line[2].Length, 300);
    EXPECT_EQ(list.Line[3].Length, 100);
    EXPECT_EQ(list.Line[4].Kind, 2);
}

}  // namespace
