#pragma once
// Weight and price of materials from the item cache: the price of one unit of
// an item in a colour (base price plus the surface price of the colour's price
// group), the weight and value of every entry of an optimisation total, and
// the per-metre figures of a row of the Profiles section.

#include <QString>

namespace kesto {

struct LItemsD;
struct tagITEM;

// The surface price of one colour code for the item: that of the colour's
// price group (1..10), 0 when the colour is not in the cache or its group is
// outside that range.
double SurfacePrice(const tagITEM& item, const QString& code);

// Price of one unit of item `itemIndex` (a slot of the item cache) with the
// colour surcharge `surcharge` chosen for it: a positive base price
// item_price_unit gets the surcharge scaled by item_dev_chem x 0.001; a
// negative base price is a price per kilogram and becomes
// -(|base| + surcharge), so it stays a price per kilogram; a base price of 0
// becomes the surcharge. 0 for a slot outside the cache.
double PriceWithSurcharge(int itemIndex, double surcharge);

// Price of one unit of item `itemIndex` in `colour`, as the sheets price it.
// An empty colour: the base price item_price_unit. Otherwise the surface price
// of the colour's price group (0 for a colour not in the cache or a group
// outside 1..10); of a two-colour code "A#B" the side whose surface price has
// the larger whole part (A on a tie); the final price by PriceWithSurcharge.
double ProfilePricePerColour(int itemIndex, const QString& colour);

// The value of `quantity` units of item `itemIndex` at `price`: quantity x
// price; a quantity in metres (`inMetres`) at a price per kilogram (below 0)
// is worth quantity x |price| x the item's weight per metre. Every section
// that values a material (the sheets, the client offer) takes its value from
// here.
double MaterialValueAtPrice(int itemIndex, double price, double quantity, bool inMetres);

// The value of `quantity` units of item `itemIndex` in `colour` on the
// sheets: MaterialValueAtPrice at the price of ProfilePricePerColour.
double MaterialLineValue(int itemIndex, const QString& colour, double quantity, bool inMetres);

// Appends one weight and one value per entry of `total` (its lists are
// expected empty), by its unit letter:
//   'M', 'P'  quantity = bars x length (or the length) in metres, rounded to 2
//             decimals; an entry of whole metres only (length 0, a count: the
//             materials added by length) is priced by those metres;
//             value = quantity x price, or quantity x |price| x weight per metre
//             for a price per kilogram
//   'Q'       quantity = hundredths of m2 x 0.01, rounded; value = quantity x price
//   'S'       quantity = the count; value = quantity x price
//   other     weight and value 0
// Weight = quantity x item_weight rounded to 2 decimals (0 without a weight);
// value rounded to 2 decimals.
void PriceMaterialTotal(LItemsD& total, int itemIndex);

// The weight and price per metre of a row of the Profiles section.
struct ProfileRowPrice {
    double WeightPerMetre = 0;
    double PricePerMetre = 0;
};
ProfileRowPrice PriceProfileRow(const LItemsD& total);

}  // namespace kesto
