// The end of the Detail and Cost sheets: the working times of the position
// and the build-up of its price from the value of its materials (waste,
// charge, transport, execution, addition, discount, general percentage), for
// one piece and for all pieces.

#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/DetailSheet.h"
#include "reports/contents/engine/PiecePrice.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

// A position without a positive piece count is priced as one piece, with a warning that names it.
// WriteDetailSheet asks once and hands the count to both the material table and the summary, so
// the two agree and the warning is told once a sheet.
int32_t SheetPieces(SheetContext& c, const WDPosition& p) {
    if (p.POS_PIECES > 0) return p.POS_PIECES;
    c.Messages.Message(GetMessage(kMsgPiecesCountedAsOne) + QLatin1Char(' ') + p.POS_NAME, MsgIcon::Warning);
    return 1;
}

// PriceOnePiece does the pricing; this fills its input from the totals of the material table,
// copies its figures over and puts V on top.
CostBuildUp ComputeCostBuildUp(const MaterialTotals& m, const CostParameters& cp, const PieceExecution& execution) {
    CostBuildUp r;
    r.Tm = execution.ManufacturingTime;
    PieceMaterials materials;
    materials.Total = m.MaterialPriceTotal;
    materials.Profiles = m.ProfilesTotal;
    materials.Accessories = m.AccessoriesTotal;
    materials.Glass = m.GlassTotal;
    // Only a discount by material type brings a discounted total of its own. For any other type
    // the full material total goes in, and the type and percentage are passed along with it.
    materials.Discounted = m.DiscountType == kDiscountByMaterialType ? m.DiscountedPriceTotal : m.MaterialPriceTotal;
    const PiecePrice price = PriceOnePiece(materials, cp, execution.Cost, m.DiscountType, m.DiscountPercent);
    r.wP = price.wP;
    r.wA = price.wA;
    r.wG = price.wG;
    r.B = price.B;
    r.C = price.C;
    r.R1 = price.R1;
    r.R2 = price.R2;
    r.E = price.E;
    r.S = price.S;
    r.X = price.X;
    r.TBeforeDiscount = price.TBeforeDiscount;
    r.T = price.T;
    // The general percentage is applied to the price after discount: with PP_GEN 10 and T 200, V
    // is 1.1 x 200 = 220. The summary prints the share of 20 from its own formula, so the two must
    // change together.
    r.V = (0.01 * cp.PP_GEN + 1) * r.T;
    return r;
}

void WriteTimeAndCostSummary(SheetContext& c, const WDPosition& p, int32_t pieces, const MaterialTotals& m) {
    ReportCanvas& f = c.Canvas;
    CostParameters cp;
    if (!LoadCostParameters(c.Projects, c.Project, cp, c.Messages)) {
        // Preferences that cannot be read, or a value that is no number, are
        // told as a failure: no cost row is written without them, and the
        // sheet's run stops on its record.
        f.AddTextLines(QString());
        return;
    }
    const ExecutionSources sources{c.Settings, c.Messages, c.Options.CostPerPiece, c.Options.DetailedOpCosts};
    const PieceExecution execution = PieceExecutionCost(cp, p, m.MaterialPriceTotal, pieces, sources);
    // Nothing of the summary is written yet at this point. A failed read here throws, whereas
    // unreadable preferences end the summary with a plain return.
    if (execution.ReadFailed) throw RunStopped();
    const CostBuildUp r = ComputeCostBuildUp(m, cp, execution);

    const float tm = float(r.Tm);
    // With all three times 0 the heading and its rows are left out; a single time other than 0
    // brings all three rows, zeros included.
    if (tm != 0 || p.POS_t_montaj != 0 || p.POS_t_op_sup != 0) {
        f.AddTextLines(GetMessage(295));
        const std::pair<float, int> rows[] = {{tm, 296}, {p.POS_t_montaj, 297}, {p.POS_t_op_sup, 298}};
        for (const auto& [t, message] : rows)
            f.AddTextLines(QString(6, QLatin1Char(' ')) + GetMessage(message) + QLatin1Char(' ') +
                           HoursMinutesText(t));
        f.AddTextLines(QString());
    }

    const PriceFormat money = PriceFormatOf(c.Options);
    const auto price = [&](double v) { return FormatPrice(v, money); };
    const QString b5(5, QLatin1Char(' ')), b10(10, QLatin1Char(' '));
    const QString colon = QStringLiteral(" : ");
    const auto msg = [](int id) { return GetMessage(id); };
    f.AddTextLines(msg(117));
    f.AddTextLines(b5 + msg(118) + QLatin1Char(' ') + SheetNumber(RoundTo2(m.WeightTotal)) + QLatin1Char(' ') +
                   msg(113));
    f.AddTextLines(b5 + msg(112) + colon + price(m.MaterialPriceTotal));
    // The waste has no sum on its own row; the three deeper rows below split it into profiles,
    // accessories and glass.
    f.AddTextLines(b5 + msg(120) + colon);
    f.AddTextLines(b10 + msg(282) + colon + price(r.wP));
    f.AddTextLines(b10 + msg(283) + colon + price(r.wA));
    f.AddTextLines(b10 + msg(254) + colon + price(r.wG));
    f.AddTextLines(b5 + msg(122) + colon + price(r.C));
    f.AddTextLines(b5 + msg(280) + colon + price(r.R1));
    f.AddTextLines(b5 + msg(281) + colon + price(r.R2));
    f.AddTextLines(b5 + msg(287) + QLatin1Char(' ') + price(r.E));
    f.AddTextLines(QString(34, QLatin1Char('-')));
    f.AddTextLines(b5 + msg(291) + QLatin1Char(' ') + price(r.S));
    f.AddTextLines(b5 + msg(119) + QLatin1Char(' ') + price(r.X));
    f.AddTextLines(b5 + msg(124) + QLatin1Char(' ') + price(r.TBeforeDiscount));
    // Type -1 stands for no discount, so the row of the price after discount is left out; the rows
    // below work from T in either case.
    if (m.DiscountType != -1) f.AddTextLines(b5 + msg(116) + colon + price(r.T));
    f.AddTextLines(b5 + msg(123) + QLatin1Char(' ') + SheetNumber(cp.PP_GEN) + QStringLiteral("% = ") +
                   price(r.T * cp.PP_GEN * 0.01));
    f.AddTextLines(b5 + msg(125) + QLatin1Char(' ') + price(r.V));
    f.AddTextLines(QString());
    f.AddTextLines(msg(126));
    const QString times = QStringLiteral(" x ") + QString::number(pieces) + QStringLiteral(" = ");
    // Only the unit price shown is rounded, the total is taken from the unrounded one: T 10.004
    // for 3 pieces shows 10 x 3, but 30.012 is what gets formatted as the price.
    f.AddTextLines(b5 + msg(127) + QStringLiteral("  ") + SheetNumber(RoundTo2(r.T)) + times + price(pieces * r.T));
    f.AddTextLines(b5 + msg(128) + QStringLiteral("  ") + SheetNumber(RoundTo2(r.V)) + times + price(r.V * pieces));
    f.AddTextLines(QString());
}

// The table has to come first, because the totals it returns are what the summary prices.
void WriteDetailSheet(SheetContext& c, int kind, const WDPosition& p) {
    const int32_t pieces = SheetPieces(c, p);
    const MaterialTotals totals = WriteMaterialTable(c, kind, p, pieces);
    WriteTimeAndCostSummary(c, p, pieces, totals);
}

}  // namespace kesto
