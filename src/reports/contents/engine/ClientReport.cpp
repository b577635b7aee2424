/*
 * Prices and lays out the customer's offer, position by position, and closes it with the totals.
 * RunClientReport wraps the caller's context so that messages go through one record, and RunOffer
 * then loads, calculates, draws and sorts each position before ReportClient writes its table. The
 * amounts flow from ValueClientMaterials (values of one piece) through ClientAmounts (all pieces)
 * into the running totals, which WriteClientTotals prints. A failure that would falsify a price
 * ends the run by throwing RunStopped, while one that only costs a name is told and passed over.
 */
#include "reports/contents/engine/ClientReport.h"

#include <cmath>
#include <memory>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/DiscountStore.h"
#include "app/engine/Messages.h"
#include "app/engine/RunStop.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Helpers.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "calc/MaterialOrder.h"
#include "reports/contents/engine/DocumentRun.h"
#include "reports/contents/engine/GeneralReport.h"
#include "reports/contents/engine/ItemPricing.h"
#include "reports/contents/engine/PiecePrice.h"
#include "reports/contents/engine/PriceFormat.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

// "Sheet metal": the row of the price details (also the heading of the sheet-metal group).
constexpr int kMsgSheetMetal = 5454;

// Lines whose code begins with "@" take no part in the valuation and end the run of the item
// before them.
bool LeftOut(const MyNewLine& l) { return l.Item.toUpper().startsWith(QLatin1Char('@')); }

// Gives a pointer into the item cache, not a copy, and null for a code the cache does not hold;
// callers must test it.
const tagITEM* ItemOf(const QString& code) {
    const int i = FindItem(ItemKey(code));
    return i < 0 ? nullptr : &ItemCache[size_t(i)];
}
// Null when the item's group is unknown; ValueClientMaterials then takes the material type as 0,
// which belongs to none of its sums.
const tagITEM_GROUP* GroupOf(const tagITEM& item) {
    const int g = FindItemGroup(item.item_group);
    return g < 0 ? nullptr : &ItemGroupCache[size_t(g)];
}

// The colour surcharge of one unit in the offer, always in the position's
// colour: of two colours joined by "#" the column of wood effects (7) when
// either is "WOOD.EFFECT", else column 3, whatever the two colours are; of one
// colour the column of its price group when the colour is known and has one;
// none without a colour.
double OfferSurcharge(const tagITEM& item, const QString& colour) {
    if (colour.isEmpty()) return 0;
    const qsizetype hash = colour.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        const QLatin1String wood("WOOD.EFFECT");
        // Both parts are compared exactly, letter case and blanks included: "WHITE#WOOD.EFFECT"
        // takes column 7, "WHITE#BROWN" column 3.
        const bool woodEffect = colour.left(hash) == wood || colour.mid(hash + 1) == wood;
        return item.item_price_surf[woodEffect ? 7 : 3];
    }
    return SurfacePrice(item, colour);
}

// Formats with the offer's own currency options, so every amount of the document must pass through
// here to look alike.
QString Money(const ClientReportContext& ctx, double v) {
    const SheetOptions& o = ctx.Options.Sheet;
    return FormatPrice(v, PriceFormat{o.PricesIn, o.DefaultCurrency, o.SecondCurrency, o.ExchangeRate});
}

}  // namespace

// Adds field by field, so an amount added to the structure needs its line here too, or the offer's
// totals would miss it.
ClientReportAmounts& ClientReportAmounts::operator+=(const ClientReportAmounts& o) {
    ProfilesValue += o.ProfilesValue;
    ProfilesDiscounted += o.ProfilesDiscounted;
    AccessoriesValue += o.AccessoriesValue;
    AccessoriesDiscounted += o.AccessoriesDiscounted;
    GlassValue += o.GlassValue;
    GlassDiscounted += o.GlassDiscounted;
    MaterialsWithWaste += o.MaterialsWithWaste;
    Charge += o.Charge;
    ExecutionCost += o.ExecutionCost;
    DiscountAmount += o.DiscountAmount;
    Total += o.Total;
    TotalAfterDiscount += o.TotalAfterDiscount;
    Waste += o.Waste;
    Transport += o.Transport;
    SheetMetalValue += o.SheetMetalValue;
    SheetMetalDiscounted += o.SheetMetalDiscounted;
    return *this;
}

// The first stored row decides the type for the whole project. Its discount is taken as the
// general one except for type 2, where each row has a discount of its own and the caller needs
// `rows` to apply them. Without stored rows the rule keeps its defaults. `rows` is appended to,
// not cleared, so it should come in empty.
DiscountRule LoadDiscountRule(Database& projects, int32_t project, QList<QPair<QString, int>>* rows, bool* failed) {
    DiscountRule rule;
    const QList<DiscountRow> stored = LoadDiscountRows(projects, project, failed);
    if (!stored.isEmpty()) {
        rule.type = stored.first().Type;
        if (rule.type != 2) rule.discount = stored.first().Discount;
    }
    if (rows)
        for (const DiscountRow& d : stored) rows->append({d.MatType, d.Discount});
    return rule;
}

// Looks for the nearest category by cutting the code at its last dot until a row matches. With
// rows "A" 5 and "A.1" 10, the code "A.1.3" finds nothing itself, then "A.1" and gives 10, while
// "A.2" falls back to "A" and gives 5. Of two rows with one code the first counts; no match gives
// 0.
int CategoryDiscount(const QString& matchCode, const QList<QPair<QString, int>>& rows) {
    QString m = matchCode;
    while (!m.isEmpty()) {
        for (const auto& r : rows)
            if (r.first == m) return r.second;
        const int dot = m.lastIndexOf(QLatin1Char('.'));
        if (dot < 0) break;
        m.truncate(dot);
    }
    return 0;
}

// Values the materials of one piece, taking neighbouring lines of the same code as one run. The
// list must therefore be sorted before, as RunOffer does, for each item to be valued once over its
// whole amount. The discounted sums are filled only for rule type 2; for the other types
// ClientAmounts does not use them.
MaterialValues ValueClientMaterials(const WDPosition& position, const DiscountRule& rule,
                                    const QList<QPair<QString, int>>& rows, MessageSink& messages) {
    MaterialValues v;
    const MyNewLines& list = position.Materials;
    const QString surf = position.POS_SURF;
    int i = 0;
    while (i < list.Count) {
        const MyNewLine& l = list.Line.Get(i);
        if (LeftOut(l)) {
            ++i;
            continue;
        }
        const tagITEM* item = ItemOf(l.Item);
        if (!item) {
            // An unknown item is named in a message and left out of the sums, line by line, so a
            // code on three lines is told three times.
            messages.Message(l.Item + QStringLiteral(" - ") + GetMessage(46));
            ++i;
            continue;
        }
        const int discount = rule.type == 2 ? CategoryDiscount(item->item_matchcode, rows) : 0;
        const QString code = l.Item.toUpper();
        const int itemIndex = FindItem(ItemKey(l.Item));
        // The run of the item, whatever the colours of its lines; its amount in
        // the unit its first line gives it.
        double amount = 0;
        bool inMetres = false;
        int next = i;
        // The run ends at the first line of another code. Codes are compared in capitals, so lines
        // that differ only by letter case are added together.
        while (next < list.Count && !LeftOut(list.Line.Get(next)) && list.Line.Get(next).Item.toUpper() == code) {
            const MyNewLine& m = list.Line.Get(next);
            if (!l.DimText.isEmpty()) {
                // The test looks at the run's first line `l`, the quantities come from each line
                // `m`: one run is never summed in mixed units.
                amount += m.Quantity * m.Length;
            } else if (l.Length > 0) {
                // Lengths in millimetres become metres: 3 pieces of 2500 add 7.5. For kind 5 the
                // amount is scaled the same way but not marked as metres for the pricing.
                amount += m.Quantity * m.Length * 0.001;
                inMetres = l.Kind != 5;
            } else {
                amount += m.Quantity;
            }
            ++next;
        }
        // Priced in the position's colour, whatever the colours of its lines.
        const double price = PriceWithSurcharge(itemIndex, OfferSurcharge(*item, surf));
        // The whole run is valued at one price, so the amount has to be complete before this call.
        const double value = MaterialValueAtPrice(itemIndex, price, amount, inMetres);
        const tagITEM_GROUP* group = GroupOf(*item);
        const int type = group ? group->MatType : 0;
        // The discount is a percentage: a value of 200 with a discount of 15 gives 170.
        const double discounted = value * (1 - discount * 0.01);
        if (type == 1) {
            v.profiles += value;
            if (rule.type == 2) v.profilesDiscounted += discounted;
        } else if (type == 2) {
            v.accessories += value;
            if (rule.type == 2) v.accessoriesDiscounted += discounted;
        } else if (type == 3) {
            // Sheet metal is priced as the cost sheet prices it.
            v.sheetMetal += value;
            if (rule.type == 2) v.sheetMetalDiscounted += discounted;
        } else if (type == 4) {
            v.glass += value;
            if (rule.type == 2) v.glassDiscounted += discounted;
        }
        // Goes on behind the run. The inner loop has taken at least line `i` itself, so the walk
        // always moves forward.
        i = next;
    }
    return v;
}

// Turns the values of one piece into the amounts of all pieces. PriceOnePiece applies the
// project's costs and the discount once, for a single piece, and the results are multiplied
// afterwards. The two pointers receive the price and the discount of one piece for the position's
// table; either may be null.
ClientReportAmounts ClientAmounts(const MaterialValues& v, const DiscountRule& rule, const CostParameters& c,
                                  double e, int32_t pieces, double* perPieceTotal, double* perPieceDiscount) {
    // Sheet metal counts in the materials as on the cost sheet; the project
    // keeps no waste percentage for it.
    PieceMaterials m;
    m.Total = v.profiles + v.accessories + v.sheetMetal + v.glass;
    m.Profiles = v.profiles;
    m.Accessories = v.accessories;
    m.Glass = v.glass;
    // With discounts by material type the reduction is already in the four discounted sums; for
    // any other rule the full total is passed, and the rule's type and discount go to
    // PriceOnePiece.
    m.Discounted = rule.type == kDiscountByMaterialType
                       ? v.profilesDiscounted + v.accessoriesDiscounted + v.sheetMetalDiscounted + v.glassDiscounted
                       : m.Total;
    const PiecePrice price = PriceOnePiece(m, c, e, rule.type, rule.discount);
    if (perPieceTotal) *perPieceTotal = price.TBeforeDiscount;
    if (perPieceDiscount) *perPieceDiscount = price.D;
    // Every amount the offer shows carries the price addition, so that its
    // rows add up to the total; the discounted values too, so that a
    // discount shows only where an item has one.
    const double n = pieces * price.Addition;
    ClientReportAmounts r;
    r.ProfilesValue = v.profiles * n;
    r.ProfilesDiscounted = v.profilesDiscounted * n;
    r.AccessoriesValue = v.accessories * n;
    r.AccessoriesDiscounted = v.accessoriesDiscounted * n;
    r.SheetMetalValue = v.sheetMetal * n;
    r.SheetMetalDiscounted = v.sheetMetalDiscounted * n;
    r.GlassValue = v.glass * n;
    r.GlassDiscounted = v.glassDiscounted * n;
    r.Waste = (price.wP + price.wA + price.wG) * n;
    r.MaterialsWithWaste = price.B * n;
    r.Charge = price.C * n;
    r.Transport = (price.R1 + price.R2) * n;
    r.ExecutionCost = price.E * n;
    // The discount and the two totals are multiplied by the pieces alone, unlike the rows above,
    // which take the price addition through `n`.
    r.DiscountAmount = price.D * pieces;
    r.Total = price.TBeforeDiscount * pieces;
    r.TotalAfterDiscount = price.T * pieces;
    return r;
}

// Splits the time for all pieces into hours and minutes: 3 pieces of 50 minutes are 150, so 2 and
// 30. Part of a minute is dropped: one piece of 45.5 minutes gives 0 and 45.
void WorkTime(int32_t pieces, float minutes, int32_t& hours, int32_t& rest) {
    const double total = double(pieces) * double(minutes);
    hours = int32_t(std::trunc(total / 60));
    rest = int32_t(std::trunc(total - 60.0 * hours));
}

namespace {

// Gives the name with a comma behind it, or nothing for an unknown glass or one already in
// `named`. The caller shares one `named` list over all fields, which is what keeps each glass from
// appearing twice, and removes the last comma.
QString GlassDesignation(const MyField& field, QStringList& named, bool english) {
    const int i = FindItem(ItemKey(field.Glass));
    if (i < 0) return {};
    const tagITEM& item = ItemCache[size_t(i)];
    if (named.contains(item.item_no)) return {};
    named.append(item.item_no);
    return (english ? item.item_design_1 : item.item_designation) + QLatin1Char(',');
}

// Collects the names of the glasses of all field levels, and of the positions nested in the
// fields, without repeats and in the order they are met.
QString GlassList(ClientReportContext& ctx, const WDPosition& p) {
    QString out;
    QStringList named;
    const bool english = ctx.Options.Sheet.UseEnglishDesignation;
    for (int level = 0; level < kFieldLevels; ++level)
        for (int k = 0; k < p.Fields.FieldCount(level); ++k) {
            const MyField& f = p.Fields.Field.Get(MyFields::FirstSlot(level) + k);
            if (f.HoldsNestedPosition()) {
                // The first character of the text only marks a nested position; its name follows.
                // The number is then looked up by this name together with the holder, since the
                // name alone does not identify it.
                const QString name = f.Glass.mid(1);
                QSqlQuery nr = ctx.Projects.Query(
                    QStringLiteral("SELECT Pos_Nr FROM POSITIONS WHERE POS_NAME = ? AND Parent = ?"), {name, p.POS_NR});
                // Only the glass's name is read here: a failure leaves no figure short.
                NotAFailure naming(ctx.ReadFailuresOnce);
                // No row and a failed read both end here without a result. Only the failed read is
                // told, and in both cases the list goes on with the next field.
                if (!nr.next()) {
                    if (ctx.Projects.ReadFailed(nr))
                        TellTableNotRead(naming, QStringLiteral("POSITIONS"), ctx.Projects.LastError());
                    continue;
                }
                auto child = std::make_unique<WDPosition>();
                // The nested position is loaded under the holder's name and its own: "A" held by
                // "P1" is loaded as "P1_A".
                if (!child->Load(nr.value(0).toInt(), ctx.PositionFilesFolder, p.POS_NAME + QLatin1Char('_') + name,
                                 ctx.Projects, &naming))
                    continue;
                // Only the first level of the nested position's fields is read, and a position
                // nested deeper is not opened.
                for (int c = 0; c < child->Fields.FieldCount0; ++c)
                    out += GlassDesignation(child->Fields.Field.Get(c), named, english);
            } else {
                out += GlassDesignation(f, named, english);
            }
        }
    // Takes off the comma the last name left behind; an empty list has none to take.
    if (!out.isEmpty()) out.chop(1);
    return out;
}

}  // namespace

namespace {

// The report's discounts; a read that fails is told and stops the run: the
// prices are never shown without the discounts, or with only some of them.
DiscountRule ReportDiscountRule(ClientReportContext& ctx, QList<QPair<QString, int>>* rows = nullptr) {
    bool failed = false;
    const DiscountRule rule = LoadDiscountRule(ctx.Projects, ctx.Project, rows, &failed);
    if (failed) {
        TellTableNotRead(ctx.Messages, QStringLiteral("Discounts"), ctx.Projects.LastError());
        throw RunStopped();
    }
    return rule;
}

}  // namespace

// Writes one position's table and picture, and returns its amounts for the totals. All prices are
// worked out before the table is begun, so a discount or execution cost that cannot be read stops
// the run before anything of this position is on the canvas.
ClientReportAmounts ReportClient(ClientReportContext& ctx, const WDPosition& p, const QImage& picture) {
    ReportCanvas& canvas = ctx.Canvas;
    const int32_t pieces = ReportedPieces(p, ctx.Messages);
    QString series = p.POS_SERIES;
    QSqlQuery described =
        ctx.Settings.Query(QStringLiteral("SELECT Descriere FROM serii WHERE Seria = ?"), {p.POS_SERIES});
    if (described.next())
        series = p.POS_SERIES + QStringLiteral(" (") + described.value(0).toString() + QStringLiteral(") ");
    else if (ctx.Settings.ReadFailed(described)) {
        // The series' description only names it beside the figures.
        NotAFailure naming(ctx.ReadFailuresOnce);
        TellTableNotRead(naming, QStringLiteral("Serii"), ctx.Settings.LastError());
    }
    QString colour = p.POS_SURF;
    if (const int c = FindColour(p.POS_SURF); c >= 0)
        colour += QStringLiteral(" (") + ColourCache[size_t(c)].Descriere + QLatin1Char(')');
    const double w = p.Width, h = p.Height;
    // The two sides are followed by the outline's length in metres: 1200 by 1500 gives 5.4.
    const QString sizes = SheetNumber(w) + QStringLiteral(" mm / ") + SheetNumber(h) + QStringLiteral(" mm [") +
                          GetMessage(138) + QLatin1Char(' ') + SheetNumber(2 * (w + h) * 0.001) + QLatin1Char(' ') +
                          GetMessage(114) + QLatin1Char(']');
    // The area of one piece is rounded before it is multiplied, so that the line agrees with
    // itself: 1235 by 1480 is shown as 1.83, and 3 pieces as 5.49, not 5.48.
    const double a = RoundTo2(w * h * 0.000001);
    const QString area = QString::number(pieces) + QStringLiteral("x ") + SheetNumber(a) + QStringLiteral(" = ") +
                         SheetNumber(pieces * a) + QLatin1Char(' ') + GetMessage(108);

    QList<QPair<QString, int>> rows;
    const DiscountRule rule = ReportDiscountRule(ctx, &rows);
    const MaterialValues values = ValueClientMaterials(p, rule, rows, ctx.Messages);
    // The execution's percentage is of the materials before the price addition,
    // which then comes on the execution with the rest.
    const double m = values.profiles + values.accessories + values.sheetMetal + values.glass;
    const ExecutionSources sources{ctx.Settings, ctx.Messages, ctx.Options.Sheet.CostPerPiece,
                                   ctx.Options.Sheet.DetailedOpCosts};
    const PieceExecution execution = PieceExecutionCost(ctx.Costs, p, m, pieces, sources);
    if (execution.ReadFailed) throw RunStopped();
    const double e = execution.Cost;
    double t = 0, d = 0;
    const ClientReportAmounts amounts = ClientAmounts(values, rule, ctx.Costs, e, pieces, &t, &d);

    canvas.BeginTable(ctx.Options.SimpleMode ? 450 : 50, canvas.PageY, 2, true);
    const auto row = [&canvas](const QString& label, const QString& value) {
        canvas.AddCell(label);
        canvas.AddCell(value);
    };
    row(GetMessage(71), p.POS_NAME);
    row(GetMessage(101), p.POS_DESIGN);
    row(GetMessage(87), QString::number(pieces));
    row(GetMessage(130), series);
    row(GetMessage(102), colour);
    row(GetMessage(254), GlassList(ctx, p));
    row(GetMessage(131) + QStringLiteral(" / ") + GetMessage(132), sizes);
    row(GetMessage(107), area);
    row(GetMessage(133), Money(ctx, t));
    // Type -1 stands for no discount: the row would only repeat the price above it. `d` is the
    // discount of one piece, so `t - d` is one piece's price after it.
    if (rule.type != -1) row(GetMessage(290), Money(ctx, t - d));
    row(GetMessage(134), Money(ctx, pieces * (t - d)));
    canvas.EndTable();
    if (ctx.Options.SimpleMode) canvas.AddScaledImage(picture);
    else canvas.AddImage(picture);
    canvas.AddTextLines(QString(), kStyleNone, -1);
    return amounts;
}

// Takes the totals by value: the fixed discount and the carried minutes set here serve the
// printing only, and the totals RunOffer returns stay as they were added up.
void WriteClientTotals(ClientReportContext& ctx, ClientReportTotals totals, const DiscountRule& rule) {
    ReportCanvas& c = ctx.Canvas;
    const auto line = [&c](const QString& text, int style = kStyleNone, int size = -1) { c.AddTextLines(text, style, size); };
    ClientReportAmounts& s = totals.Sums;
    // A fixed discount is an amount for the whole offer, so it replaces the sum of the positions'
    // discounts: a total of 1000 with a discount of 50 leaves 950, however many positions there
    // are.
    if (rule.type == kFixedDiscount) {
        s.DiscountAmount = rule.discount;
        s.TotalAfterDiscount = s.Total - rule.discount;
    }
    // The sum is held in square millimetres and rounded once, so it may differ in the last digit
    // from the rounded areas shown with the positions.
    line(GetMessage(107) + GetMessage(165) + QLatin1Char(' ') + SheetNumber(RoundTo2(totals.Area * 0.000001)) +
         QLatin1Char(' ') + GetMessage(108));
    line(QString());
    bool anyTime = false;
    for (int k = 0; k < 3; ++k) {
        // Each position brings less than 60 minutes of its own, but their sum can pass it: 1 hour
        // and 135 minutes become 3 hours and 15.
        while (totals.Minutes[k] > 59) {
            ++totals.Hours[k];
            totals.Minutes[k] -= 60;
        }
        anyTime = anyTime || totals.Hours[k] != 0 || totals.Minutes[k] != 0;
    }
    if (ctx.Options.TimeEstimation && anyTime) {
        line(QString());
        line(GetMessage(299) + GetMessage(165));
        for (int k = 0; k < 3; ++k)
            line(QStringLiteral("      ") + GetMessage(296 + k) + QLatin1Char(' ') + QString::number(totals.Hours[k]) +
                 QStringLiteral("h ") + QString::number(totals.Minutes[k]) + QStringLiteral("min"));
        line(QString());
    }
    const bool type2 = rule.type == 2;
    if (ctx.Options.DetailedPrice) {
        line(GetMessage(285));
        // The number of columns must match what `cells` adds per row: the discounted column exists
        // only with discounts by material type.
        c.BeginTable(100, c.PageY, type2 ? 3 : 2, false);
        const auto cells = [&](const QString& a, const QString& b, const QString& d) {
            c.AddCell(a);
            c.AddCell(b);
            if (type2) c.AddCell(d);
        };
        cells(GetMessage(284), GetMessage(112), GetMessage(116));
        cells(GetMessage(282), Money(ctx, s.ProfilesValue), Money(ctx, s.ProfilesDiscounted));
        cells(GetMessage(283), Money(ctx, s.AccessoriesValue), Money(ctx, s.AccessoriesDiscounted));
        cells(GetMessage(kMsgSheetMetal), Money(ctx, s.SheetMetalValue), Money(ctx, s.SheetMetalDiscounted));
        cells(GetMessage(254), Money(ctx, s.GlassValue), Money(ctx, s.GlassDiscounted));
        c.EndTable();
        line(QString());
        line(GetMessage(120) + QLatin1Char(' ') + Money(ctx, s.Waste));
        line(GetMessage(134) + QLatin1Char(' ') + GetMessage(165) + QLatin1Char(' ') + Money(ctx, s.MaterialsWithWaste));
        line(GetMessage(122) + QLatin1Char(' ') + GetMessage(165) + QLatin1Char(' ') + Money(ctx, s.Charge));
        line(GetMessage(289) + QLatin1Char(' ') + Money(ctx, s.Transport));
        line(GetMessage(287) + QLatin1Char(' ') + Money(ctx, s.ExecutionCost));
        line(GetMessage(288) + QLatin1Char(' ') + Money(ctx, s.DiscountAmount));
        line(QString(48, QLatin1Char('-')));
    }
    line(GetMessage(134) + QStringLiteral(" : ") + Money(ctx, s.Total), kStyleBold);
    if (rule.type != -1) line(GetMessage(116) + QStringLiteral(" : ") + Money(ctx, s.TotalAfterDiscount), kStyleBold);
    // The price after discount is the base for the last two lines where a rule exists. With PP_GEN
    // 19 and a base of 1000 they show 190 and 1190.
    const double base = rule.type != -1 ? s.TotalAfterDiscount : s.Total;
    line(GetMessage(123) + QLatin1Char(' ') + Money(ctx, base * ctx.Costs.PP_GEN * 0.01), kStyleBold);
    line(GetMessage(125) + QLatin1Char(' ') + Money(ctx, (1 + 0.01 * ctx.Costs.PP_GEN) * base), kStyleBold, 12);
}

namespace {

// Works through the rows with one position and one picture, both used again for each row. The
// steps that report failures go through `record`, which is checked before their results are used
// or added to the totals.
ClientReportTotals RunOffer(ClientReportContext& ctx, RunRecord& record, const QList<ReportedPosition>& rows) {
    ClientReportTotals totals;
    QImage picture(882, 630, QImage::Format_RGB32);
    auto position = std::make_unique<WDPosition>();
    const bool simple = ctx.Options.SimpleMode;
    // The project's costs price every position: read first, into the record.
    LoadCostParameters(ctx.Projects, ctx.Project, ctx.Costs, record);
    record.Check();
    const CalcContext& calc = ctx.Calc;
    for (int i = 0; i < rows.size(); ++i) {
        const ReportedPosition& row = rows[i];
        // A row of type 3 gets no table and adds nothing to the totals, but it still counts for
        // the page breaks and the progress below.
        if (row.Type != 3) {
            LoadForDocument(*position, row.PosNr, ctx.PositionFilesFolder, row.Name, ctx.Projects, record);
            CalculateForDocument(*position, calc, record);
            // A piece count of 0 or less counts as one for the area and the working time.
            const int32_t pieces = std::max(1, position->POS_PIECES);
            totals.Area += double(pieces) * double(position->Width) * double(position->Height);
            position->ViewSide = 1;
            // The picture still holds the drawing of the row before, which would show through
            // without this.
            picture.fill(Qt::white);
            {
                // The block ends the canvas before ReportClient reads the picture.
                Canvas canvas(picture);
                DrawingLayout layout;
                PositionDrawing drawing(*position, layout, canvas, ReadDrawingInputs(*position, -1, calc));
                if (simple) drawing.DrawThumbnail(false);
                else drawing.Draw(0, false);
                const QStringList& faults = layout.Faults;
                for (const QString& fault : faults) record.Message(fault);
            }
            record.Check();
            // ValueClientMaterials joins only neighbouring lines, so the sorting must come before
            // ReportClient.
            SortMaterialLines(position->Materials);
            totals.Sums += ReportClient(ctx, *position, picture);
            record.Check();
            const float times[3] = {position->POS_t_manufactura, position->POS_t_montaj, position->POS_t_op_sup};
            const bool timeLines = ctx.Options.TimeEstimation && (times[0] != 0 || times[1] != 0 || times[2] != 0);
            if (timeLines) {
                ctx.Canvas.AddTextLines(GetMessage(295), kStyleNone, -1);
                for (int k = 0; k < 3; ++k) {
                    int32_t h = 0, m = 0;
                    WorkTime(pieces, times[k], h, m);
                    totals.Hours[k] += h;
                    totals.Minutes[k] += m;
                    ctx.Canvas.AddTextLines(QStringLiteral("      ") + GetMessage(296 + k) + QLatin1Char(' ') +
                                                QString::number(h) + QStringLiteral("h ") + QString::number(m) +
                                                QStringLiteral("min"),
                                            kStyleNone, -1);
                }
                ctx.Canvas.AddTextLines(QString(), kStyleNone, -1);
            } else if (simple) {
                // Five blank lines stand in for the heading, the three times and the blank line of
                // the other branch, so a position takes as many lines with times as without.
                for (int k = 0; k < 5; ++k) ctx.Canvas.AddTextLines(QString(), kStyleNone, -1);
            }
        }
        // The simple offer puts three rows on a page and breaks after rows 3, 6 and so on; the
        // full one breaks after every row.
        if (!simple || i % 3 == 2) ctx.Canvas.NewPage();
        // Without a WindowVisible callback the window counts as visible. The answer is taken
        // before PositionDone and acted on after it, so the row just finished is still reported as
        // done. The totals of the rows written so far follow even when the loop ends early.
        const bool visible = !ctx.WindowVisible || ctx.WindowVisible();
        if (ctx.PositionDone) ctx.PositionDone();
        if (!visible) break;
    }
    // With two rows on the last page the totals get a page of their own; with one they follow
    // beneath it, and with three the loop has already begun a new page. So 4 rows need no break
    // here, 5 do.
    if (simple && rows.size() % 3 == 2) ctx.Canvas.NewPage();
    const DiscountRule rule = ReportDiscountRule(ctx);
    record.Check();
    WriteClientTotals(ctx, totals, rule);
    return totals;
}

}  // namespace

ClientReportTotals RunClientReport(ClientReportContext& given, const QList<ReportedPosition>& rows) {
    // One record of what fails on the offer's way; its messages pass until then.
    RunRecord record(given.Messages);
    // A context of its own lets the record take the place of the caller's messages. Fields not
    // copied below start at their defaults, so a new input of the context must be added here to
    // reach the run. The record is declared first because the context refers to it.
    ClientReportContext ctx{given.Canvas, given.Projects, given.Settings, record, given.Calc};
    ctx.Calc.Messages = &record;
    ctx.PositionFilesFolder = given.PositionFilesFolder;
    ctx.Project = given.Project;
    ctx.Options = given.Options;
    ctx.WindowVisible = given.WindowVisible;
    ctx.PositionDone = given.PositionDone;
    try {
        ClientReportTotals totals = RunOffer(ctx, record, rows);
        // The costs read during the run go back to the caller only when the offer was completed.
        given.Costs = ctx.Costs;
        return totals;
    } catch (const RunStopped&) {
        // The reason is told here, once for the whole offer, and the exception passed on so that
        // the caller does not take the unfinished offer for a complete one.
        TellRunStopped(RunDocument::Offer, record);
        throw;
    }
}

}  // namespace kesto
