// The list of parts of the computation sheet: one table per item group with a
// row per bar or material, the cut of both ends drawn as text, then the areas
// and the working times of the position times its pieces.

#include <cmath>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "calc/Calculate.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

// The heading of an item group: its listing name in the current language when
// the message table holds that text, else the name as entered; message 98 for
// a group the catalog does not know.
QString GroupHeading(Database& settings, const QString& group) {
    const int g = FindItemGroup(group);
    if (g < 0) return GetMessage(98);
    const QString& listing = ItemGroupCache[size_t(g)].DesigListing;
    const int32_t id = FindMessageId(settings, listing);
    return id == -1 ? listing : GetMessage(id);
}

// The head, the filled name cells and the skipped ones all go by these same four flags, which
// keeps the columns aligned.
struct NameColumns {
    bool newName, oldName, designation, colour;
};

// An f1 of 0 shows the new name, 1 the old one and 2 both; any other value shows neither.
NameColumns NameColumnsOf(const ReportConfigState& cfg) {
    return {cfg.f1 == 0 || cfg.f1 == 2, cfg.f1 == 1 || cfg.f1 == 2, cfg.f[2].Checked, cfg.f[3].Checked};
}

}  // namespace

// Walks the materials once, opening a table whenever the item group changes, so lines of a group
// must be adjacent. One pass of the loop may consume several lines: it sets i to the last line of
// a run before writing the row's remaining cells.
void WritePartsList(SheetContext& c, const WDPosition& p) {
    ReportCanvas& f = c.Canvas;
    const NameColumns cols = NameColumnsOf(c.Config);
    const QString pieces = QString::number(p.POS_PIECES);
    const int32_t n = p.Materials.Count;

    QString group;
    QString lastKey, lastColour;
    for (int32_t i = 0; i < n; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        // Skipped before the group test, so such a line cannot open a table.
        if (l.Item.startsWith(QLatin1Char('@'))) continue;
        const QString key = ItemKey(l.Item);

        if (l.ItemGroup != group) {
            group = l.ItemGroup;
            f.EndTable();
            f.AddTextLines(QString());
            f.AddTextLines(GroupHeading(c.Settings, group));
            // The 6 stands for the fixed columns after the name cells: quantity, direction mark,
            // length, cut, surface and text. Each row below must fill or skip exactly these six.
            f.BeginTable(50, f.PageY, c.Config.ReportColumnCount(1) + 6, false);
            if (cols.newName) f.AddCell(GetMessage(99));
            if (cols.oldName) f.AddCell(GetMessage(100));
            if (cols.designation) f.AddCell(GetMessage(101));
            if (cols.colour) f.AddCell(GetMessage(102));
            f.AddCell(GetMessage(103));
            f.AddCell(QStringLiteral(" "));
            f.AddCell(GetMessage(104));
            f.AddCell(GetMessage(105));
            f.AddCell(GetMessage(106));
            f.AddCell(QStringLiteral(" "));
        }

        const int item = FindItem(key);
        if (item < 0) continue;
        const int itemGroup = FindItemGroup(ItemCache[size_t(item)].item_group);
        if (itemGroup < 0) continue;
        const tagITEM& it = ItemCache[size_t(item)];

        // The item's name cells, once for consecutive rows of one item and colour.
        if (key != lastKey || l.Colour != lastColour || f.TableContinued) {
            // The names are also repeated when the table was continued; clearing the flag here
            // makes that happen once per continuation.
            f.TableContinued = false;
            if (cols.newName) f.AddCell(it.item_cod_fabrica);
            if (cols.oldName) f.AddCell(it.item_no);
            if (cols.designation) f.AddCell(c.Options.UseEnglishDesignation ? it.item_design_1 : it.item_designation);
            if (cols.colour) f.AddCell(l.Colour);
            lastKey = key;
            lastColour = l.Colour;
        } else {
            // Skips as many cells as the name columns shown, so the quantity still lands under its
            // heading.
            for (bool on : {cols.newName, cols.oldName, cols.designation, cols.colour})
                if (on) f.NextCell();
        }

        // Quantity and length by the kind of material.
        float quantity = 0;
        // From here quantity is the count for one piece of the position and length is what the
        // length cell shows. A quantity left at 0 means that only the pieces are printed.
        double length = 0;
        bool metres = false;
        int32_t last = i;
        if (ItemGroupCache[size_t(itemGroup)].MatType == 1) {
            quantity = float(l.Quantity);
            length = l.Length;
        } else if (!l.DimText.isEmpty()) {
            // A DimText of a single blank counts as one, whatever quantity the line holds.
            quantity = l.DimText == QLatin1String(" ") ? 1.0f : float(l.Quantity);
            length = l.Length;
        } else {
            // A run of the same item, whatever its colours, makes one row.
            while (last + 1 < n && ItemKey(p.Materials.Line.Get(last + 1).Item) == key) ++last;
            // Two of 1500 and one of 3000 sum to 6000. With CostPerPiece the quantity stays 0 and
            // the length cell reads 6 m; without it the quantity becomes 6 and metres is set.
            if (l.Length > 0) {
                for (int32_t j = i; j <= last; ++j) {
                    const MyNewLine& r = p.Materials.Line.Get(j);
                    length += double(r.Quantity) * r.Length;
                }
                if (!c.Options.CostPerPiece) {
                    quantity = float(length * 0.001);
                    metres = true;
                }
            } else {
                for (int32_t j = i; j <= last; ++j) quantity += float(p.Materials.Line.Get(j).Quantity);
                length = 0;
            }
            // A sum of 4200 gives a quantity of 5, shown as 15 for 3 pieces. Length is cleared so
            // that the length and cut cells stay empty, and metres so that the multiplied count is
            // printed. A run without lengths ends with quantity 0, replacing the count summed
            // above.
            if (l.Kind == 5) {
                // Counted in whole metres: the metres become the quantity, which
                // is then multiplied by the pieces like any other count.
                quantity = length > 0 ? float(std::ceil(length * 0.001)) : 0.0f;
                length = 0;
                metres = false;
            }
        }
        // For a run, the mark, cuts, surface and text come from its last line, while the name
        // cells were taken from its first.
        const MyNewLine& row = p.Materials.Line.Get(last);
        i = last;

        if (quantity > 0) {
            // When the quantity is in metres the cell shows the position's pieces alone, not their
            // product with the metres.
            f.AddCell(metres ? pieces : SheetNumber(double(float(p.POS_PIECES) * quantity)));
            f.AddCell(row.Kind == 0 ? QStringLiteral("|") : row.Kind == 1 ? QStringLiteral("-") : QString());
        } else {
            f.AddCell(pieces);
            f.NextCell();
        }

        if (!row.DimText.isEmpty())
            f.AddCell(ShownDimText(row.DimText));
        else if (length > 0)
            f.AddCell(quantity > 0 ? SheetNumber(RoundTo2(length))
                                   : SheetNumber(RoundTo2(length * 0.001)) + QStringLiteral(" m"));
        else
            f.NextCell();

        // Cut details appear only when the row has both a quantity and a length. Otherwise empty
        // cells are added, so the row still fills its columns.
        const bool cut = double(quantity) * length > 0;
        f.AddCell(cut ? CutDiagram(row.LeftCut, row.RightCut) : QString());
        f.AddCell(cut ? row.Surface : QString());
        f.AddCell(cut ? row.Text : QString());
    }
    f.EndTable();

    f.AddTextLines(QString());
    // Width and height are in millimetres, hence the 1e-6: 1200 by 1500 is 1.8, and 4 pieces make
    // 7.2. GlassArea is printed unscaled, so it must already be in square metres.
    const double w = double(p.Width), h = double(p.Height);
    const QString area = QStringLiteral(" ") + GetMessage(108);
    const QString times = QStringLiteral(" x ") + pieces + QLatin1Char(' ') + GetMessage(109) + QStringLiteral(" = ");
    f.AddTextLines(GetMessage(107) + GetMessage(129) + QStringLiteral(" = ") + SheetNumber(w * h * 1e-6) + area +
                   times + SheetNumber(RoundTo2(double(p.POS_PIECES) * w * h * 1e-6)) + area);
    // The total is taken from the unrounded area, so it may differ from the printed factors: 1.004
    // shows as 1.00 rounded, yet 3 pieces give 3.01.
    f.AddTextLines(GetMessage(110) + GetMessage(129) + QStringLiteral(" = ") + SheetNumber(RoundTo2(p.GlassArea)) +
                   area + times + SheetNumber(RoundTo2(double(p.POS_PIECES) * p.GlassArea)) + area);
    f.AddTextLines(QString());

    // One time other than zero is enough to print all three rows, including those at zero; with
    // none the block is dropped.
    if (p.POS_t_manufactura != 0 || p.POS_t_montaj != 0 || p.POS_t_op_sup != 0) {
        f.AddTextLines(GetMessage(295));
        const std::pair<float, int> rows[] = {
            {p.POS_t_manufactura, 296}, {p.POS_t_montaj, 297}, {p.POS_t_op_sup, 298}};
        for (const auto& [t, message] : rows) {
            int32_t hours = 0, minutes = 0;
            // Must run before the line is put together: it returns the text for one piece and also
            // fills hours and minutes, from which the time for all pieces is formed.
            const QString time = HoursMinutesText(t, &hours, &minutes);
            f.AddTextLines(QString(6, QLatin1Char(' ')) + GetMessage(message) + QLatin1Char(' ') + time + times +
                           FormatHoursMinutes(hours, minutes, p.POS_PIECES));
        }
        f.AddTextLines(QString());
    }
}

}  // namespace kesto
