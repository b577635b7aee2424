/*
 * Prices and weighs materials from the item and colour caches. The functions build on one another:
 * a colour yields a surface price, this becomes a surcharge on the item's base price, and the unit
 * price then turns a quantity into a value. A unit price below zero is per kilogram, so a quantity
 * in metres needs the item's weight as well. An item or colour not found in the caches contributes
 * 0 without any message.
 */
#include "reports/contents/engine/ItemPricing.h"

#include <cmath>
#include <cstdint>

#include "app/engine/CatalogCache.h"
#include "model/Helpers.h"
#include "reports/contents/engine/OptimisationResults.h"

namespace kesto {

namespace {

// The pointer leads into the cache itself and holds only as long as the cache is not changed.
const tagITEM* ItemAt(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= int(ItemCache.size())) return nullptr;
    return &ItemCache[size_t(itemIndex)];
}

}  // namespace

double SurfacePrice(const tagITEM& item, const QString& code) {
    const int c = FindColour(code);
    if (c < 0) return 0;
    const int group = ColourCache[size_t(c)].cod_pret;
    if (group < 1 || group > 10) return 0;
    return item.item_price_surf[size_t(group)];
}

// With a surcharge of 5, a base of 20 and an item_dev_chem of 300 give 20 + 5 x 0.3 = 21.5, a base
// of -4 gives -9, and a base of 0 gives 5.
double PriceWithSurcharge(int itemIndex, double surcharge) {
    const tagITEM* item = ItemAt(itemIndex);
    if (!item) return 0;
    const double base = item->item_price_unit;
    if (base > 0) return base + surcharge * item->item_dev_chem * 0.001;
    // A price per kilogram: the surcharge raises its amount and keeps its sign.
    if (base < 0) return -(std::fabs(base) + surcharge);
    return surcharge;
}

double ProfilePricePerColour(int itemIndex, const QString& colour) {
    const tagITEM* item = ItemAt(itemIndex);
    if (!item) return 0;
    if (colour.isEmpty()) return item->item_price_unit;

    double surf = 0;
    const qsizetype hash = colour.indexOf(QLatin1Char('#'));
    if (hash < 0) {
        surf = SurfacePrice(*item, colour);
    } else {
        // Split at the first '#'. Surface prices of 12.2 and 12.9 tie at 12, so the first side's
        // 12.2 is taken.
        const double a = SurfacePrice(*item, colour.left(hash));
        const double b = SurfacePrice(*item, colour.mid(hash + 1));
        // Only the whole parts are compared; a tie keeps the first side.
        surf = std::fabs(std::trunc(b)) > std::fabs(std::trunc(a)) ? b : a;
    }
    return PriceWithSurcharge(itemIndex, surf);
}

double MaterialValueAtPrice(int itemIndex, double price, double quantity, bool inMetres) {
    const tagITEM* item = ItemAt(itemIndex);
    if (!item) return 0;
    // For example, 6 m at -4 per kilogram and 1.5 kg per metre are worth 6 x 4 x 1.5 = 36.
    return inMetres && price < 0 ? quantity * -price * item->item_weight : quantity * price;
}

double MaterialLineValue(int itemIndex, const QString& colour, double quantity, bool inMetres) {
    return MaterialValueAtPrice(itemIndex, ProfilePricePerColour(itemIndex, colour), quantity, inMetres);
}

void PriceMaterialTotal(LItemsD& total, int itemIndex) {
    const tagITEM* item = ItemAt(itemIndex);
    const double weight = item ? item->item_weight : 0;
    const double price = ProfilePricePerColour(itemIndex, total.colour);
    const QChar unit = total.unit;

    double q = 0;
    double v = 0;
    for (int i = 0; i < total.nr_entries(); ++i) {
        const int64_t length = total.lengths[size_t(i)];
        // A missing count is read as 0, and the length then stands as the total: 3 x 6500 mm gives
        // 19.5 m, a lone 6500 gives 6.5 m.
        const int64_t count = i < int(total.counts.size()) ? total.counts[size_t(i)] : 0;
        if (unit == QLatin1Char('M') || unit == QLatin1Char('P')) {
            if (count != 0 && length == 0)
                q = double(count);  // whole metres of a material added by length
            else
                q = RoundTo2(double(count != 0 ? count * length : length) * 0.001);
            v = price > 0 ? q * price : -q * price * weight;
        } else if (unit == QLatin1Char('Q')) {
            q = RoundTo2(double(length) * 0.01);
            v = q * price;
        } else if (unit == QLatin1Char('S')) {
            q = double(count);
            v = q * price;
        }
        // Appended for each entry, even of an unknown item or unit, so both lists stay parallel to
        // the lengths. The value comes from the quantity already rounded.
        total.weights.push_back(weight != 0 ? RoundTo2(q * weight) : 0);
        total.values.push_back(RoundTo2(v));
    }
}

ProfileRowPrice PriceProfileRow(const LItemsD& total) {
    ProfileRowPrice r;
    if (const tagITEM* item = ItemAt(total.item_index)) r.WeightPerMetre = item->item_weight;
    r.PricePerMetre = ProfilePricePerColour(total.item_index, total.colour);
    return r;
}

}  // namespace kesto
