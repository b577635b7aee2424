// Prices and weights of materials from the item cache, and the text of money
// amounts in the three currency modes.
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/engine/ItemPricing.h"
#include "reports/contents/engine/OptimisationResults.h"
#include "reports/contents/engine/PriceFormat.h"

using namespace kesto;

namespace {

// Each test runs on a catalog of one material and a few colours. A colour carries a price group,
// and that group is the index into item_price_surf, so "RAL3" in group 3 is charged 25 per square
// metre. With item_dev_chem 120 a metre of PR1 has 0.12 square metres of surface, so the colour
// adds 3 to the base price per metre. Tests vary the base price through SetBase and keep the rest
// as set here.
struct Pricing : ::testing::Test {
    test::CatalogScope catalog;
    int item = -1;

    void SetUp() override {
        catalog.Colour("RAL3", 3);
        catalog.Colour("A13", 1);   // surface prices 12.9 / 12.1 / -15 / 14 in groups 1, 2, 4, 5
        catalog.Colour("B12", 2);
        catalog.Colour("NEG", 4);
        catalog.Colour("P14", 5);
        catalog.Colour("NOGROUP", 0);
        catalog.Colour("BIGGROUP", 11);
        tagITEM& it = catalog.Item("PR1", "10", "M");
        it.item_price_unit = 10;
        it.item_dev_chem = 120;
        it.item_weight = 1.2;
        it.item_price_surf[1] = 12.9;
        it.item_price_surf[2] = 12.1;
        it.item_price_surf[3] = 25;
        it.item_price_surf[4] = -15;
        it.item_price_surf[5] = 14;
        item = FindItem(QStringLiteral("PR1"));
    }
    // The price is written straight into the cached item, so the next pricing call sees it. It
    // stays set for the rest of the test, which is why the order of the SetBase calls matters.
    void SetBase(double p) { ItemCache[size_t(item)].item_price_unit = p; }
};

TEST_F(Pricing, PricePerColour) {
    const struct {
        double base;
        const char* colour;
        double price;
    } cases[] = {
        {10, "", 10},                    // no colour: no surface price at all
        {10, "RAL3", 13},                // 10 + 25 x 120 x 0.001
        {10, "UNKNOWN", 10},             // a colour not in the cache adds nothing
        {10, "NOGROUP", 10},             // price group 0 and 11 add nothing
        {10, "BIGGROUP", 10},
        {-4, "RAL3", -29},               // per kilogram: -(4 + 25), still a price per kilogram
        {-4, "", -4},
        {0, "RAL3", 25},
        // Two-colour codes: the side with the larger whole part, the first on a tie.
        {0, "A13#B12", 12.9},
        {0, "B12#A13", 12.1},
        {0, "NEG#P14", -15},
        {0, "UNKNOWN#P14", 14},
        {0, "P14#UNKNOWN", 14},
        {0, "RAL3#NEG#P14", 25},         // "NEG#P14" is not a colour: 0
    };
    for (const auto& c : cases) {
        // The base is set anew for each row because the rows switch between a price per metre
        // (positive), a price per kilogram (negative) and none (0).
        SetBase(c.base);
        EXPECT_DOUBLE_EQ(ProfilePricePerColour(item, QString::fromLatin1(c.colour)), c.price)
            << c.base << " " << c.colour;
    }
    // An index outside the cache, below 0 or equal to its size, must give a price of 0 and not
    // read past the ends.
    EXPECT_EQ(ProfilePricePerColour(-1, QStringLiteral("RAL3")), 0);
    EXPECT_EQ(ProfilePricePerColour(int(ItemCache.size()), QString()), 0);
}

// Builds a total whose weights and values are still empty; PriceMaterialTotal fills them. Lengths
// and counts run in parallel, one pair per entry, so both vectors must have the same size.
LItemsD Total(QChar unit, std::vector<int32_t> lengths, std::vector<int32_t> counts, int itemIndex,
              const QString& colour = QStringLiteral("RAL3")) {
    LItemsD t;
    t.unit = unit;
    t.lengths = std::move(lengths);
    t.counts = std::move(counts);
    t.item_index = itemIndex;
    t.colour = colour;
    return t;
}

TEST_F(Pricing, WeightsAndValuesOfTotals) {
    // 3 bars of 6500 at 13 per metre, 1.2 kg/m: 19.5 m, 23.4 kg, 253.5.
    LItemsD bars = Total('P', {6500, 6000}, {3, 1}, item);
    PriceMaterialTotal(bars, item);
    ASSERT_EQ(bars.weights.size(), 2u);
    EXPECT_DOUBLE_EQ(bars.weights[0], 23.4);
    EXPECT_DOUBLE_EQ(bars.values[0], 253.5);
    EXPECT_DOUBLE_EQ(bars.weights[1], 7.2);
    EXPECT_DOUBLE_EQ(bars.values[1], 78);

    SetBase(-4);  // per kilogram, surcharge 25: 19.5 m x 29 x 1.2
    // A negative base is a price per kilogram: the surcharge is added to its size and the weight
    // turns it into a positive value. The plain total after it has an empty colour, so the 25
    // falls away.
    LItemsD perKg = Total('P', {6500}, {3}, item);
    PriceMaterialTotal(perKg, item);
    EXPECT_DOUBLE_EQ(perKg.values[0], 678.6);
    LItemsD perKgPlain = Total('P', {6500}, {3}, item, QString());
    PriceMaterialTotal(perKgPlain, item);
    EXPECT_DOUBLE_EQ(perKgPlain.values[0], 93.6);  // 19.5 x 4 x 1.2

    SetBase(2);
    const QString none;
    // The length is rounded to hundredths of a metre before it is priced: 2346 mm counts as 2.35
    // m, giving 4.7 where the exact length would give 4.692.
    LItemsD metres = Total('M', {2346}, {0}, item, none);
    PriceMaterialTotal(metres, item);
    EXPECT_DOUBLE_EQ(metres.values[0], 4.7);      // 2.35 m x 2
    EXPECT_DOUBLE_EQ(metres.weights[0], 2.82);    // 2.35 x 1.2
    // For unit Q the length field holds hundredths of a square metre, so 1234 is 12.34 and costs
    // 24.68 at 2 each.
    LItemsD area = Total('Q', {1234}, {0}, item, none);
    PriceMaterialTotal(area, item);
    EXPECT_DOUBLE_EQ(area.values[0], 24.68);      // 12.34 m2
    // For unit S the count alone matters: 7 pieces at 2 are worth 14, and the item's weight is
    // taken per piece, 7 x 1.2.
    LItemsD pieces = Total('S', {0}, {7}, item, none);
    PriceMaterialTotal(pieces, item);
    EXPECT_DOUBLE_EQ(pieces.values[0], 14);
    EXPECT_DOUBLE_EQ(pieces.weights[0], 8.4);
    LItemsD byLength = Total('M', {0}, {4}, item, none);  // a material added by length: 4 whole metres
    PriceMaterialTotal(byLength, item);
    EXPECT_DOUBLE_EQ(byLength.values[0], 8);
    // An unknown unit still gets one weight and one value, both 0, so the vectors stay parallel to
    // the lengths.
    LItemsD other = Total('X', {500}, {5}, item, none);
    PriceMaterialTotal(other, item);
    EXPECT_EQ(other.weights, std::vector<double>{0});
    EXPECT_EQ(other.values, std::vector<double>{0});

    SetBase(-3);  // Q and S keep a negative price's sign
    // 100 hundredths are one square metre at -3. Unlike the bars above, no weight comes in and the
    // sign is not turned.
    LItemsD negArea = Total('Q', {100}, {0}, item, none);
    PriceMaterialTotal(negArea, item);
    EXPECT_DOUBLE_EQ(negArea.values[0], -3);
    LItemsD negPieces = Total('S', {0}, {2}, item, none);
    PriceMaterialTotal(negPieces, item);
    EXPECT_DOUBLE_EQ(negPieces.values[0], -6);

    ItemCache[size_t(item)].item_weight = 0;
    LItemsD light = Total('P', {6500}, {3}, item);
    PriceMaterialTotal(light, item);
    EXPECT_EQ(light.weights[0], 0);

    // A total without entries gets no weights or values, not a single 0.
    LItemsD empty = Total('P', {}, {}, item);
    PriceMaterialTotal(empty, item);
    EXPECT_TRUE(empty.weights.empty());
    EXPECT_TRUE(empty.values.empty());
}

// The total has not been through PriceMaterialTotal, so the row's figures per metre come from the
// cached item and the colour: 10 + 25 x 0.12 = 13.
TEST_F(Pricing, ProfileRowFigures) {
    const LItemsD t = Total('P', {6500}, {1}, item);
    const ProfileRowPrice r = PriceProfileRow(t);
    EXPECT_DOUBLE_EQ(r.WeightPerMetre, 1.2);
    EXPECT_DOUBLE_EQ(r.PricePerMetre, 13);
}

// Mode 0 prints the first currency, 1 the second, and 2 both; 7 shows that another number prints
// like 2. Amounts are rounded to two decimals and trailing zeros dropped, so 1200 has no decimals
// at all.
TEST(FormatPrice, CurrencyModes) {
    PriceFormat f{0, QStringLiteral("EUR"), QStringLiteral("USD"), 2};
    const struct {
        int mode;
        double value;
        const char* text;
    } cases[] = {
        {0, 1234.567, "1234.57 EUR"},
        {0, 1234.5, "1234.5 EUR"},
        {0, 1200, "1200 EUR"},
        {0, 0, "0 EUR"},
        {0, -12.345, "-12.34 EUR"},  // half up: -1234.5 -> -1234
        {1, 1234.567, "2469.13 USD"},
        {2, 1234.567, "1234.57 EUR ( 2469.13 USD )"},
        {7, 1234.567, "1234.57 EUR ( 2469.13 USD )"},
        {2, -10.5, "-10.5 EUR ( -21 USD )"},
        {2, 0.004, "0 EUR ( 0.01 USD )"},  // the second amount from the unrounded one
    };
    for (const auto& c : cases) {
        f.PricesIn = c.mode;
        EXPECT_EQ(FormatPrice(c.value, f), QString::fromLatin1(c.text)) << c.mode << " " << c.value;
    }
    // A rate of 0 gives a second amount of 0, not an error. With the second currency's name empty
    // its place stays, hence the two spaces before the bracket.
    f.PricesIn = 2;
    f.ExchangeRate = 0;
    EXPECT_EQ(FormatPrice(5, f), QStringLiteral("5 EUR ( 0 USD )"));
    f.SecondCurrency.clear();
    EXPECT_EQ(FormatPrice(5, f), QStringLiteral("5 EUR ( 0  )"));
}

// PriceFormatOf must carry over the mode, both currency names and the project's rate: 3 x 5 gives
// 15 in the second currency.
TEST(FormatPrice, TakesTheOptionsAndTheOpenProject) {
    AppState s;
    s.PricesIn = 1;
    s.DefaultCurrency = QStringLiteral("EUR");
    s.ProjectCurrency2 = QStringLiteral("RON");
    s.ProjectExchangeRate = 5;
    EXPECT_EQ(FormatPrice(3, PriceFormatOf(s)), QStringLiteral("15 RON"));
}

}  // namespace
