/*
 * Pins down the exact results of the rounding, text and slash-list helpers, and of the position
 * model built around them: part dimensions, reset, grid numbering, packed codes and list
 * capacities. Most helper tests run through a table and print the input on failure, so a new case
 * is one more row. Tests make their own positions, but the profile cache is shared by the whole
 * program, so the test that fills it also clears it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelFixtures.h"
#include "app/engine/CatalogCache.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {
namespace {

// A half goes towards the larger number, not away from zero, hence -2.5 gives -2. A result too
// large for 32 bits keeps its low 32 bits: 10000000000 less twice 4294967296 is 1410065408.
TEST(Rounding, HalfUpToWholeNumbers) {
    const struct {
        double x;
        int32_t r;
    } cases[] = {{2.5, 3}, {-2.5, -2}, {-2.6, -3}, {2.49, 2}, {0, 0}, {-0.5, 0}, {1e10, int32_t(1410065408)}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfUp(c.x), c.r) << c.x;
}

// The binary value decides, not the decimal text. 1.005 times 100 comes out just below 100.5 in
// double precision and rounds down, while 2.675 times 100 comes out as exactly 267.5 and rounds
// up.
TEST(Rounding, HalfUpToTwoDecimals) {
    const struct {
        double x, r;
    } cases[] = {{0.125, 0.13}, {-0.125, -0.12}, {1.005, 1.00}, {2.675, 2.68}, {0.57, 0.57}, {12.344, 12.34}};
    for (const auto& c : cases) EXPECT_EQ(RoundTo2(c.x), c.r) << c.x;
}

TEST(Rounding, AbsoluteValues) {
    EXPECT_EQ(IntAbs(-5), 5);
    // The positive counterpart, 2147483648, does not fit into 32 bits, so the smallest number
    // comes back unchanged and callers can still get a negative result.
    EXPECT_EQ(IntAbs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(FloatAbs(-1.5), 1.5);
}

// The text is cut at the first dot, and a text without a dot comes back whole. Only one closing
// marker is removed, so "A12**" keeps a star. An empty text becomes a null variant rather than an
// empty string.
TEST(Texts, AfterDotMarkersAndVariants) {
    EXPECT_EQ(TextAfterDot("a.b.c"), "b.c");
    EXPECT_EQ(TextAfterDot("abc"), "abc");
    EXPECT_EQ(TextAfterDot("abc."), "");
    EXPECT_EQ(StripCodeMarker("A12*"), "A12");
    EXPECT_EQ(StripCodeMarker("A12**"), "A12*");
    EXPECT_EQ(StripCodeMarker("A12^"), "A12");
    EXPECT_EQ(StripCodeMarker("A12"), "A12");
    EXPECT_EQ(StripCodeMarker(""), "");
    EXPECT_TRUE(TextToVariant("").isNull());
    EXPECT_EQ(TextToVariant("x").toString(), "x");
}

// A single-precision number is written with the digits it holds, in full,
// and reads back as the same number.
TEST(Texts, AFloatIsWrittenWithTheDigitsItHolds) {
    // A float cannot hold 16777217, which becomes 16777216 before the call. Negative zero loses
    // its sign in the text, yet still compares equal when read back. Large numbers are written
    // without an exponent.
    const struct {
        float x;
        const char* text;
    } cases[] = {{142.96f, "142.96"}, {0.1f, "0.1"},          {2.5f, "2.5"},     {99, "99"},
                 {0, "0"},            {-0.0f, "0"},           {-3.75f, "-3.75"}, {1e6f, "1000000"},
                 {0.001f, "0.001"},   {16777217.0f, "16777216"}, {1234.5677f, "1234.5677"}};
    for (const auto& c : cases) {
        const QString text = ShortestFloatText(c.x);
        EXPECT_EQ(text, c.text) << c.x;
        EXPECT_EQ(text.toFloat(), c.x) << c.text;
    }
}

// Names and codes are one in any letter case and without end blanks.
TEST(Texts, NamesAndCodesAreOneInAnyLetterCase) {
    // Blanks and tabs are ignored at both ends but count inside, so "F 1" is another code. An
    // empty text matches a blank one.
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {{"F1", "f1", true},  {" F1 ", "F1", true}, {"k50", "K50\t", true}, {"F1", "F 1", false},
                 {"F1", "F11", false}, {"", " ", true},      {"W2", "", false}};
    for (const auto& c : cases) EXPECT_EQ(SameNameOrCode(c.a, c.b), c.same) << c.a << "|" << c.b;
}

// What follows the first dot counts. "x.G33.9" leaves "G33.9", which gives 33 without its first
// character, whereas "G33.9x" leaves "9x", then "x", and so 0.
TEST(Texts, ProfileCodeValue) {
    ClearCatalogCaches();
    tagPROF p;
    p.prof_Nr = QStringLiteral("K70");
    p.prof_tiefe_int = 69.5;
    ProfileCache.push_back(p);
    // The cache is sorted after the entry is added and before the first lookup.
    SortProfileCache();
    EXPECT_EQ(ProfileCodeValue("4.16"), 6);  // no profile "16": the first character is dropped
    EXPECT_EQ(ProfileCodeValue("x.#W2"), 0);
    EXPECT_EQ(ProfileCodeValue("a.K70!"), 70);
    EXPECT_EQ(ProfileCodeValue("K70-"), 70);
    EXPECT_EQ(ProfileCodeValue("G24.7"), 0);  // "7": nothing left after the first character
    EXPECT_EQ(ProfileCodeValue("Z33.9"), 0);
    EXPECT_EQ(ProfileCodeValue("G33.9x"), 0);
    EXPECT_EQ(ProfileCodeValue("x.G33.9"), 33);
    EXPECT_EQ(ProfileCodeValue(""), 0);
    ClearCatalogCaches();
}

// Valid numbers run from 1 to the position's surface count, here 4. Zero stands for everything
// else: out of range, not a whole number, or not a number at all.
TEST(Texts, SurfaceNumberFromText) {
    WDPosition p;
    p.Surfaces.Count = 4;
    const struct {
        const char* s;
        int32_t n;
    } cases[] = {{"1", 1}, {"4", 4}, {"0", 0}, {"-3", 0}, {"5", 0}, {"x", 0}, {"", 0}, {"2.5", 0}};
    for (const auto& c : cases) EXPECT_EQ(SurfaceNumberFromText(p, c.s), c.n) << c.s;
}

// An empty entry takes the default, also after a closing slash, but a default of -1 makes it an
// error. An empty text is a valid list without entries. In these mounting lists the first value is
// doubled plus one and the second only doubled, so "3/4" gives 7 and 8.
TEST(SlashLists, Table) {
    const struct {
        const char* s;
        double def;
        bool mounting;
        bool ok;
        std::vector<double> values;
    } cases[] = {
        {"500/300", 0, false, true, {500, 300}},
        {"500//300", 0, false, true, {500, 0, 300}},
        {"/500", 0, false, true, {0, 500}},
        {"500/", 0, false, true, {500, 0}},
        {"", 0, false, true, {}},
        {"5a/3", 0, false, false, {}},
        {"/500", -1, false, false, {}},
        {"12.5/7", 0, false, true, {12.5, 7}},
        {"3/4", 0, true, true, {7, 8}},
        {"/", 0, true, true, {1, 0}},
        {"2", 0, true, true, {5}},
    };
    for (const auto& c : cases) {
        std::array<double, 30> out{};
        // Starts at a value that no case expects, so a call that fails to set it is noticed. Both
        // an empty and a refused list must give -1.
        int32_t last = 99;
        const bool ok = c.mounting ? ParseMountingList(out, last, c.s, c.def) : ParseSlashList(out, last, c.s, c.def);
        EXPECT_EQ(ok, c.ok) << c.s;
        ASSERT_EQ(last, int32_t(c.values.size()) - 1) << c.s;
        for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(out[i], c.values[i]) << c.s << " #" << i;
    }
}

// The size of the array passed in is the limit. A refused list reports -1 as its last index, not
// the number of entries that would have fitted.
TEST(SlashLists, ListLongerThanItsArrayIsRefused) {
    std::array<double, 3> out{};
    int32_t last = 0;
    EXPECT_FALSE(ParseSlashList(out, last, "1/2/3/4", 0));
    EXPECT_EQ(last, -1);
    EXPECT_FALSE(ParseSlashList(out, last, "1/2/3/", 0));  // the closing default does not fit either
    EXPECT_TRUE(ParseSlashList(out, last, "1/2/3", 0));
    EXPECT_EQ(last, 2);
}

// The empty middle part takes what is left of the height, 3000 - 1000 - 500 = 1500, and the parts
// are stored in reverse order of the text. A single value applies to all parts. Mounting "2/3"
// gives 5 and 6, the third part without a value gets 4, and reversed this is 4, 6, 5.
TEST(PartDimensions, CurtainWallParts) {
    const struct {
        const char* mount;
        std::array<double, 3> mounting;
    } cases[] = {{"2/3", {4, 6, 5}}, {"2", {5, 5, 5}}};
    for (const auto& c : cases) {
        WDPosition p;
        p.Height = 3000;
        p.PartDimPrinderi = "1000//500";
        p.PartRostDil = "10";
        p.PartPrindMont = c.mount;
        p.ParsePartDimensions();
        ASSERT_EQ(p.LastPartIndex, 2);
        EXPECT_EQ(p.PartDimPrinderiList[0], 500);
        EXPECT_EQ(p.PartDimPrinderiList[1], 1500);
        EXPECT_EQ(p.PartDimPrinderiList[2], 1000);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p.PartRostDilList[size_t(k)], 10);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p.PartPrindMontList[size_t(k)], c.mounting[size_t(k)]) << c.mount;
    }
}

// Without any text the whole height becomes the only part, and it is also written back into the
// text field.
TEST(PartDimensions, EmptyPartsTakeTheHeight) {
    WDPosition p;
    p.Height = 2750;
    p.ParsePartDimensions();
    EXPECT_EQ(p.PartDimPrinderi, "2750");
    ASSERT_EQ(p.LastPartIndex, 0);
    EXPECT_EQ(p.PartDimPrinderiList[0], 2750);
    EXPECT_EQ(p.PartRostDilList[0], 0);
    EXPECT_EQ(p.PartPrindMontList[0], 4);
}

// One bad entry voids the whole list, even though the 10 before it can be read.
TEST(PartDimensions, UnreadablePartsGiveNoParts) {
    WDPosition p;
    p.PartDimPrinderi = "10/x";
    p.ParsePartDimensions();
    EXPECT_EQ(p.LastPartIndex, -1);
}

// With no readable part nothing is reversed: no entry before a list (the last
// entry of the list stored in front of it) is touched.
TEST(PartDimensions, NoPartsLeaveTheNeighbouringListsAlone) {
    WDPosition p;
    p.PartDimPrinderi = "x";
    p.PartRostDil = "7/8";
    p.PartPrindMont = "1/2";
    // Three different fill values show which list a stray write came from or went to. The other
    // two lists are still read, but stay in the order of their text: 7, 8 and, for mounting, 3, 4.
    p.PartDimPrinderiList.fill(11);
    p.PartRostDilList.fill(22);
    p.PartPrindMontList.fill(33);
    p.ParsePartDimensions();
    ASSERT_EQ(p.LastPartIndex, -1);
    EXPECT_EQ(p.PartRostDilList[0], 7);
    EXPECT_EQ(p.PartRostDilList[1], 8);
    EXPECT_EQ(p.PartPrindMontList[0], 3);
    EXPECT_EQ(p.PartPrindMontList[1], 4);
    EXPECT_EQ(p.PartDimPrinderiList.back(), 11);
    EXPECT_EQ(p.PartRostDilList.back(), 22);
    EXPECT_EQ(p.PartPrindMontList.back(), 33);
}

// The values set beforehand differ from the defaults, so each check proves that Reset wrote the
// field. Layers are the exception and must keep their content.
TEST(Model, ResetGivesANewPositionAndKeepsTheLayers) {
    WDPosition p;
    test::MakeGrid(p, 3, 3);
    test::AddField(p, 0, "S1");
    p.POS_NAME = "W";
    p.POS_NR = 5;
    p.OldPosNr = 4;
    p.Width = 10;
    p.POS_PIECES = 3;
    p.Margin = 0;
    p.POS_t_montaj = 2;
    p.Surfaces.Count = 2;
    p.Materials.Append();
    p.Layers[1].struct_defined = 1;
    p.Layers[1].Lines.NRLINES = 12;
    p.Reset();
    EXPECT_EQ(p.POS_NR, -1);
    EXPECT_EQ(p.OldPosNr, -1);
    EXPECT_EQ(p.Width, 1000);
    EXPECT_EQ(p.Height, 1000);
    EXPECT_EQ(p.POS_PIECES, 1);
    EXPECT_EQ(p.Margin, 100);
    EXPECT_EQ(p.POS_t_montaj, 0);
    EXPECT_TRUE(p.POS_NAME.isEmpty());
    EXPECT_EQ(p.Lines.NRLINES + p.Corners.NRCORNERS + p.NRCOLS() + p.NRROWS(), 0);
    EXPECT_EQ(p.Fields.NrFields(), 0);
    EXPECT_EQ(p.Surfaces.Count + p.Materials.Count, 0);
    EXPECT_EQ(p.Layers[1].struct_defined, 1);
    EXPECT_EQ(p.Layers[1].Lines.NRLINES, 12);
}

// Horizontal segments are numbered first, row by row, then the vertical ones. With 3 x 3 lines
// there are 3 * 2 = 6 horizontal segments, so the vertical one in column 2, row 1 is 6 + 1 * 3 + 2
// = 11. POINTX and POINTY count from 1, while corner indices count from 0.
TEST(Model, GridNumbering) {
    WDPosition p;
    test::MakeGrid(p, 3, 3);
    EXPECT_EQ(HorizontalSegmentId(2, 1, 3), 5);
    EXPECT_EQ(VerticalSegmentId(0, 0, 3, 3), 6);
    EXPECT_EQ(VerticalSegmentId(1, 0, 3, 3), 7);
    EXPECT_EQ(VerticalSegmentId(2, 1, 3, 3), 11);
    const GridCorner& k = p.Corners.Corner[5];
    EXPECT_EQ(k.POINTX, 3);
    EXPECT_EQ(k.POINTY, 2);
    EXPECT_EQ(p.Lines.Line[7].CORNER1, 1);
    EXPECT_EQ(p.Lines.Line[7].CORNER2, 4);
    EXPECT_EQ(p.Corners.Corner[4].LINESUS, 7);
    EXPECT_EQ(p.Corners.Corner[4].LINEST, 2);
}

// A code is a * 900 + b * 30 + c, with each part from -1 to 28. So 1795 is 2 * 900 - 30 + 25, and
// -931 has all three at -1. A part of 29 would be read as -1 with the next higher part raised by
// one, since 29 = 30 - 1.
TEST(Model, SurfaceCodePacking) {
    EXPECT_EQ(SurfaceCodeA(-931), -1);
    EXPECT_EQ(SurfaceCodeB(-931), -1);
    EXPECT_EQ(SurfaceCodeC(-931), -1);
    EXPECT_EQ(0 * 900 + 10 * 30 + 20, 320);
    EXPECT_EQ(SurfaceCodeA(320), 0);
    EXPECT_EQ(SurfaceCodeB(320), 10);
    EXPECT_EQ(SurfaceCodeC(320), 20);
    EXPECT_EQ(SurfaceCodeA(1795), 2);
    EXPECT_EQ(SurfaceCodeB(1795), -1);
    EXPECT_EQ(SurfaceCodeC(1795), 25);
    EXPECT_EQ(SetSurfaceCodeB(1795, 12), 2185);
    EXPECT_EQ(SetSurfaceCodeA(-931, 3), 3 * 900 - 31);
    for (int a = -1; a <= 28; ++a)
        for (int b = -1; b <= 28; ++b)
            for (int c = -1; c <= 28; c += 29) {
                const int32_t code = a * 900 + b * 30 + c;
                ASSERT_EQ(SurfaceCodeA(code), a);
                ASSERT_EQ(SurfaceCodeB(code), b);
                ASSERT_EQ(SurfaceCodeC(code), c);
            }
    // In memory a surface keeps its owners apart, so slot 29 is kept too.
    MySurface s;
    s.Owner = {29, 29, 29};
    EXPECT_EQ(s.Owner[2], 29);
    s.SetSurfaceCode(1795);
    EXPECT_EQ(s.Owner, (std::array<int32_t, 3>{2, -1, 25}));
    EXPECT_EQ(s.SurfaceCode(), 1795);
}

// Each level takes one decimal digit, the first level the lowest: 213 is 3 + 1 * 10 + 2 * 100.
// Written that way, ten fields on the first level would read as none there and one on the second.
TEST(Model, FieldCountsPackWhereStored) {
    int32_t a, b, c;
    ASSERT_TRUE(UnpackNrFields(213, a, b, c));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(PackNrFields(3, 1, 2), 213);
    // Ten fields on a level do not fit a digit; they are packed apart and read back.
    for (auto counts : {std::array<int32_t, 3>{10, 0, 0}, {9, 10, 10}, {10, 10, 10}, {0, 0, 10}}) {
        const int32_t packed = PackNrFields(counts[0], counts[1], counts[2]);
        ASSERT_TRUE(UnpackNrFields(packed, a, b, c));
        EXPECT_EQ((std::array<int32_t, 3>{a, b, c}), counts);
    }
    EXPECT_FALSE(UnpackNrFields(1000, a, b, c));
    EXPECT_FALSE(UnpackNrFields(-5000, a, b, c));
    WDPosition p;
    for (int i = 0; i < 10; ++i) test::AddField(p, 0, "S");
    // In memory the counts are separate, so the tenth field does not carry into the next level.
    EXPECT_EQ(p.Fields.FieldCount0, 10);
    EXPECT_EQ(p.Fields.FieldCount1, 0);
}

// Vertical grid bars have kind 0 as well, so the kind alone cannot tell a bar from another line.
// The GridLayer of -1 does.
TEST(Model, MaterialLinesAreNoBarsUntilMarked) {
    WDPosition p;
    MyNewLine* l = p.Materials.Append();
    ASSERT_NE(l, nullptr);
    l->Kind = 0;  // a set line of kind 0 still is no bar
    EXPECT_FALSE(IsGridBar(*l));
    l->GridLayer = -1;
    EXPECT_TRUE(IsGridBar(*l));
    // A slot used again after the list was emptied starts fresh.
    p.Materials.Clear();
    EXPECT_FALSE(IsGridBar(*p.Materials.Append()));
}

TEST(Model, CapacitiesAreNeverOverrun) {
    WDPosition p;
    EXPECT_THROW(p.Lines.Line[kMaxGridLines], std::out_of_range);
    EXPECT_THROW(p.Fields.Field[-1], std::out_of_range);
    // The const reference selects the reading access, which answers a bad index with an entry of
    // default values, where the writing access above throws.
    const WDPosition& c = p;
    EXPECT_EQ(c.Corners.Corner[123456].LINEJOS, -1);  // reading never grows nor fails
    EXPECT_EQ(p.Corners.Corner.Allocated(), 0);
    // 64 x 64 lines need 4096 corners and 8064 segments, 63 x 63 only 3969 and 7812. The capacity
    // lies between the two, and a grid that does not fit is refused through the return value.
    EXPECT_FALSE(BuildRegularGrid(64, 64, p.Lines, p.Corners));
    EXPECT_TRUE(BuildRegularGrid(63, 63, p.Lines, p.Corners));
}

// A position's material list stops at the stored format's limit and says so
// once; the list merged from a whole project has no such limit.
TEST(Model, OnlyAPositionsMaterialListHasALimit) {
    CollectedMessages told;
    MyNewLines position;
    position.Clear(&told);
    // Setting the count directly leaves one free slot without filling the list. The next Append
    // takes it, and later ones return null and leave the count alone.
    position.Count = kMaxMaterials - 1;
    ASSERT_NE(position.Append(), nullptr);
    EXPECT_EQ(position.Append(), nullptr);
    EXPECT_EQ(position.Append(), nullptr);
    EXPECT_EQ(position.Count, kMaxMaterials);
    EXPECT_EQ(told.Texts.size(), 1);

    MyNewLines project(kUnboundedMaterials);
    project.Clear(&told);
    project.Count = kMaxMaterials - 1;
    for (int i = 0; i < 3; ++i) {
        MyNewLine* l = project.Append();
        ASSERT_NE(l, nullptr);
        l->Quantity = i + 1;
    }
    EXPECT_EQ(project.Count, kMaxMaterials + 2);
    EXPECT_EQ(project.Line[kMaxMaterials + 1].Quantity, 3);
    // Both lists report to the same collector, so the one message is still that of the position's
    // list and the project's list added none.
    EXPECT_EQ(told.Texts.size(), 1);
}

}  // namespace
}  // namespace kesto
