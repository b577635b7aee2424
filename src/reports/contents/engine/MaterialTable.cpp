// The material table of the Detail and Cost sheets: every item and colour of
// the material list valued per unit, in tables per material group (Detail
// only), then the summary of the groups with their weights, prices and
// discounted prices, and the area lines.

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/DetailSheet.h"
#include "reports/contents/engine/ItemPricing.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

// Amounts up to this limit count as nothing and leave their cell empty; the group summary applies
// it to prices as well as weights.
inline constexpr double kNoWeight = 0.00001;

enum class UnitClass { Area, Length, Pieces };

// The heading of a material group: its listing name in the current language
// when the message table holds that text, else the name itself; message 98
// for a group the catalog does not know.
void NameGroup(Database& settings, const QString& group, GroupSubtotal& record) {
    const int g = FindItemGroup(group);
    if (g < 0) {
        record.groupName = GetMessage(98);
        // Type 0 keeps an unknown group out of the profile, accessory and glass totals, though it
        // still counts in the overall price.
        record.matType = 0;
        return;
    }
    const tagITEM_GROUP& ig = ItemGroupCache[size_t(g)];
    record.matType = ig.MatType;
    const int32_t id = FindMessageId(settings, ig.DesigListing);
    record.groupName = id == -1 ? ig.DesigListing : GetMessage(id);
}

}  // namespace

PriceFormat PriceFormatOf(const SheetOptions& o) {
    PriceFormat f;
    f.PricesIn = o.PricesIn;
    f.DefaultCurrency = o.DefaultCurrency;
    f.SecondCurrency = o.SecondCurrency;
    f.ExchangeRate = o.ExchangeRate;
    return f;
}

// Tries the full code first and then drops one dotted part at a time: "A.B.C", "A.B", "A". The
// most specific row therefore wins, and among rows of the same code the first. An empty or
// unmatched code gets no discount.
int32_t MatchCodeDiscount(const QList<DiscountRow>& rows, QString code) {
    while (!code.isEmpty()) {
        for (const DiscountRow& r : rows)
            if (r.MatType == code) return r.Discount;
        const qsizetype dot = code.lastIndexOf(QLatin1Char('.'));
        if (dot < 0) break;
        code.truncate(dot);
    }
    return 0;
}

// Walks the list once and treats neighbouring lines of one item and colour as a single run, so the
// list should arrive sorted. Subtotals gather in `open`, which is stored whenever the group or the
// colour changes and once more after the loop; the summary is written from these stored records.
// Both kinds of sheet compute the same figures, but only Detail lays out the item tables.
MaterialTotals WriteMaterialTable(SheetContext& c, int kind, const WDPosition& p, int32_t pieces) {
    ReportCanvas& f = c.Canvas;
    const bool detail = kind == kSheetDetail;
    const SheetOptions& o = c.Options;
    MaterialTotals totals;

    // The project's discounts: the first row's type rules; type 2 discounts
    // every run by its item's match code.
    bool discountsFailed = false;
    const QList<DiscountRow> discounts = LoadDiscountRows(c.Projects, p.PG_NR, &discountsFailed);
    if (discountsFailed) {
        // Prices without the project's discounts, or some of them, would be wrong.
        TellTableNotRead(c.Messages, QStringLiteral("Discounts"), c.Projects.LastError());
        throw RunStopped();
    }
    if (!discounts.isEmpty()) {
        totals.DiscountType = discounts.first().Type;
        // Type 2 has no single percentage, as each run looks up its own further down.
        if (totals.DiscountType != 2) totals.DiscountPercent = discounts.first().Discount;
    }
    const bool byMatchCode = totals.DiscountType == 2;

    GroupSubtotal open;
    QString currentGroup, previousCode, previousColour;
    // Stores nothing itself: the caller must push `open` first or its subtotal is lost. The name
    // is kept when only the colour changes; for a new group NameGroup fills it in.
    const auto openRecord = [&](const QString& colour, bool keepName) {
        GroupSubtotal next;
        if (keepName) {
            next.groupName = open.groupName;
            next.matType = open.matType;
        }
        next.colour = colour;
        open = next;
    };

    const int32_t n = p.Materials.Count;
    for (int32_t i = 0; i < n; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        // Items marked with a leading '@' are neither listed nor priced.
        if (l.Item.startsWith(QLatin1Char('@'))) continue;
        const QString code = l.Item.toUpper();

        bool groupChanged = false;
        if (l.ItemGroup != currentGroup) {
            if (!currentGroup.isEmpty()) totals.Groups.push_back(open);
            openRecord(l.Colour, false);
            currentGroup = l.ItemGroup;
            groupChanged = true;
            NameGroup(c.Settings, currentGroup, open);
            if (detail) {
                f.EndTable();
                f.AddTextLines(QString());
                f.AddTextLines(open.groupName);
                // Six fixed headings, one or two price columns and the weight make 8 or 9.
                // PricesIn 0 shows the default currency, 1 the second and 2 both, and the price
                // cells of each row follow the same tests.
                f.BeginTable(50, f.PageY, o.PricesIn == 2 ? 9 : 8, false);
                for (int m : {99, 100, 101, 102, 103, 111}) f.AddCell(GetMessage(m));
                if (o.PricesIn != 1) f.AddCell(GetMessage(112) + QLatin1Char(' ') + o.DefaultCurrency);
                if (o.PricesIn != 0) f.AddCell(GetMessage(112) + QLatin1Char(' ') + o.SecondCurrency);
                f.AddCell(GetMessage(113));
            }
        }

        const int item = FindItem(ItemKey(l.Item));
        // The item's cells are also repeated when the canvas reports a continued table; clearing
        // the flag limits this to one row.
        if (code != previousCode || l.Colour != previousColour || f.TableContinued) {
            f.TableContinued = false;
            // A new group has already opened a record in this line's colour, so only a colour
            // change within the group opens another.
            if (l.Colour != previousColour && !groupChanged) {
                totals.Groups.push_back(open);
                openRecord(l.Colour, true);
            }
            // An item missing from the catalog has no price or weight, so its line adds nothing.
            if (item < 0) continue;
            const tagITEM& it = ItemCache[size_t(item)];
            if (detail) {
                f.AddCell(it.item_cod_fabrica);
                f.AddCell(it.item_no);
                f.AddCell(o.UseEnglishDesignation ? it.item_design_1 : it.item_designation);
                f.AddCell(l.Colour);
            }
            previousColour = l.Colour;
            previousCode = code;
        } else {
            if (item < 0) continue;
            if (detail)
                for (int k = 0; k < 4; ++k) f.NextCell();
        }
        const tagITEM& it = ItemCache[size_t(item)];

        // The run: this line and those after it of the same item and colour.
        int32_t last = i;
        while (last + 1 < n) {
            const MyNewLine& r = p.Materials.Line.Get(last + 1);
            if (r.Item.toUpper() != code || r.Colour != l.Colour) break;
            ++last;
        }
        // The dimension text is tested first because area lines carry a Length too, namely the
        // area of one piece. The first line decides for the whole run.
        const UnitClass unit = !l.DimText.isEmpty() ? UnitClass::Area
                               : l.Length > 0      ? UnitClass::Length
                                                   : UnitClass::Pieces;
        // Lines of kind 5 are shown in metres rounded up, 12.3 as 13, and get no weight.
        const bool wholeMetres = unit == UnitClass::Length && l.Kind == 5;
        double quantity = 0;
        for (int32_t j = i; j <= last; ++j) {
            const MyNewLine& r = p.Materials.Line.Get(j);
            quantity += unit == UnitClass::Pieces ? double(r.Quantity) : double(r.Quantity) * r.Length;
        }
        // Lengths are in millimetres: 4 x 2500 adds up to 10000, which is 10 m.
        if (unit == UnitClass::Length) quantity *= 0.001;
        // The loop resumes after the run, while `l` still refers to its first line.
        i = last;
        if (detail) {
            switch (unit) {
            case UnitClass::Area:
                f.AddCell(SheetNumber(RoundTo2(quantity)));
                f.AddCell(GetMessage(108));
                break;
            case UnitClass::Length:
                f.AddCell(wholeMetres ? SheetNumber(std::ceil(quantity)) : SheetNumber(RoundTo2(quantity)));
                f.AddCell(GetMessage(wholeMetres ? 109 : 114));
                break;
            case UnitClass::Pieces:
                f.AddCell(SheetNumber(quantity));
                f.AddCell(GetMessage(109));
                break;
            }
        }

        // Priced in the line's colour, or the position's; a negative price of a
        // material sold by length is a price per kilogram.
        const double value = MaterialLineValue(item, l.Colour.isEmpty() ? p.POS_SURF : l.Colour, quantity,
                                               unit == UnitClass::Length && !wholeMetres);
        if (detail) {
            if (o.PricesIn != 1) f.AddCell(SheetNumber(RoundTo2(value)));
            if (o.PricesIn != 0) f.AddCell(SheetNumber(RoundTo2(value * o.ExchangeRate)));
        }
        // Subtotals take the unrounded value, so the rounding of the cells does not add up.
        open.price += value;

        if (unit != UnitClass::Pieces && !wholeMetres) {
            const double weight = quantity * it.item_weight;
            if (weight > kNoWeight) {
                // Only sets the text of the current cell; the NextCell below leaves it, with or
                // without a weight, so the row stays complete.
                if (detail) f.SetCellText(SheetNumber(RoundTo2(weight)));
                open.weight += weight;
            }
        }

        if (byMatchCode) totals.DiscountPercent = MatchCodeDiscount(discounts, it.item_matchcode);
        if (detail) f.NextCell();
        // With type 2 a value of 200 at 15 percent becomes 170. For other types the amount stays
        // undiscounted here, and the percentage goes back to the caller in the totals.
        open.discountedPrice += byMatchCode ? value * (1 - totals.DiscountPercent * 0.01) : value;
    }
    // The last record has no later change to store it. An empty list also passes here and yields
    // one record without a name.
    totals.Groups.push_back(open);
    if (detail) {
        f.EndTable();
        f.AddTextLines(QString());
    }
    f.AddTextLines(QString());
    f.AddTextLines(GetMessage(118));

    // The summary of the groups.
    f.BeginTable(50, f.PageY, byMatchCode ? 5 : 4, false);
    for (int m : {115, 102, 113, 112}) f.AddCell(GetMessage(m));
    if (byMatchCode) f.AddCell(GetMessage(116));
    const PriceFormat money = PriceFormatOf(o);
    for (const GroupSubtotal& g : totals.Groups) {
        f.AddCell(g.groupName);
        f.AddCell(g.colour);
        if (g.weight > kNoWeight) {
            f.AddCell(SheetNumber(RoundTo2(g.weight)));
            // Weights up to the limit are left out of the total, whereas prices are added below
            // even when their cell is empty.
            totals.WeightTotal += g.weight;
        } else {
            f.NextCell();
        }
        if (g.price > kNoWeight) {
            f.AddCell(FormatPrice(g.price, money));
            if (byMatchCode) f.AddCell(FormatPrice(g.discountedPrice, money));
        } else {
            f.NextCell();
            if (byMatchCode) f.NextCell();
        }
        totals.MaterialPriceTotal += g.price;
        totals.DiscountedPriceTotal += g.discountedPrice;
        if (g.matType == 1) totals.ProfilesTotal += g.price;
        if (g.matType == 2) totals.AccessoriesTotal += g.price;
        if (g.matType == 4) totals.GlassTotal += g.price;
    }
    f.EndTable();
    f.AddTextLines(QString());

    const double w = double(p.Width), h = double(p.Height);
    const QString area = QStringLiteral(" ") + GetMessage(108);
    const QString times =
        QStringLiteral(" x ") + QString::number(pieces) + QLatin1Char(' ') + GetMessage(109) + QStringLiteral(" = ");
    f.AddTextLines(GetMessage(107) + GetMessage(129) + QStringLiteral(" = ") + SheetNumber(w * h * 0.000001) + area +
                   times + SheetNumber(RoundTo2(double(pieces) * w * h * 0.000001)) + area);
    // The total is taken from the unrounded area: 1.234 m² is shown as 1.23, yet 3 pieces give 3.7
    // and not 3.69.
    f.AddTextLines(GetMessage(110) + GetMessage(129) + QStringLiteral(" = ") + SheetNumber(RoundTo2(p.GlassArea)) +
                   area + times + SheetNumber(RoundTo2(double(pieces) * p.GlassArea)) + area);
    f.AddTextLines(QString());
    return totals;
}

}  // namespace kesto
