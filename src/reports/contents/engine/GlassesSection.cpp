/*
 * Lays out the glass section of a report: the material list is condensed into glass items with
 * their pane sizes, and each size then becomes a table row with its count, area, weight and price.
 * The condensing is a single walk that looks up a group or an item only where its value changes,
 * so it expects the lines of one item to stand together. The configuration decides which cells a
 * row has, and the sums gathered row by row feed the total row at the end.
 */
#include <algorithm>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

// One pane size of a glass item.
struct glasses {
    int64_t quantity = 0;
    double area = 0;  // of one pane, m2
    QString dimensions;
};

// One glass item with its pane sizes, in the order of first occurrence.
struct ListaGeam {
    int item_index = -1;
    std::vector<glasses> sizes;
};

std::vector<ListaGeam> CollectGlasses(const MyNewLines& list) {
    std::vector<ListaGeam> result;
    QString group, item;
    bool glass = false, skipItem = false;
    ListaGeam current;
    for (int i = 0; i < list.Count; ++i) {
        const MyNewLine& l = list.Line.Get(i);
        if (l.ItemGroup != group) {
            group = l.ItemGroup;
            const int g = FindItemGroup(group);
            // A group missing from the catalog counts as not glass, and its lines are passed over.
            glass = g >= 0 && ItemGroupCache[size_t(g)].MatType == 4;
        }
        if (!glass) continue;
        if (l.Item != item) {
            item = l.Item;
            const int idx = FindItem(item);
            // Lines of a glass item missing from the catalog are left out.
            skipItem = idx < 0;
            if (skipItem) continue;
            // An item is stored when the next known one begins, and the last one after the loop. A
            // missing item leaves `current` untouched, so the item before it is not lost.
            if (current.item_index >= 0) result.push_back(std::move(current));
            // For glass the line's Length carries the area of one pane, not a length.
            current = ListaGeam{idx, {{l.Quantity, l.Length, l.DimText}}};
            continue;
        }
        if (skipItem || current.item_index < 0) continue;
        // Sizes are matched by their text alone: two lines with the same text and quantities 2 and
        // 3 become one size with 5 panes.
        auto it = std::find_if(current.sizes.begin(), current.sizes.end(),
                               [&](const glasses& s) { return s.dimensions == l.DimText; });
        if (it != current.sizes.end())
            it->quantity += l.Quantity;
        else
            current.sizes.push_back({l.Quantity, l.Length, l.DimText});
    }
    if (current.item_index >= 0) result.push_back(std::move(current));
    return result;
}

}  // namespace

void ReportGlasses(ProjectReportContext& ctx, const MyNewLines& list) {
    ReportCanvas& f = ctx.Canvas;
    BeginReportSection(ctx);
    f.AddTextLines(GetMessage(254));
    f.AddTextLines(QString());
    const int nameMode = ctx.Config.f1;
    const auto& box = ctx.Config.f;
    WriteProfilesTableHead(ctx, 7);
    ShownSums sums;
    for (const ListaGeam& g : CollectGlasses(list)) {
        const tagITEM& it = ItemCache[size_t(g.item_index)];
        bool firstSize = true;
        for (const glasses& s : g.sizes) {
            if (firstSize) {
                if (nameMode == 0 || nameMode == 2) f.AddCell(it.item_cod_fabrica);
                if (nameMode == 1 || nameMode == 2) f.AddCell(it.item_no);
                if (box[2].Checked) f.AddCell(ItemDesignation(ctx, g.item_index));
            } else {
                // The name cells are stepped over under the same conditions that wrote them in the
                // first row; otherwise the columns would shift.
                if (nameMode == 0 || nameMode == 2) f.NextCell();
                if (nameMode == 1 || nameMode == 2) f.NextCell();
                if (box[2].Checked) f.NextCell();
            }
            firstSize = false;
            if (box[4].Checked) f.AddCell(QString::number(s.quantity));
            if (box[8].Checked) f.AddCell(ShownDimText(s.dimensions));
            // Weight and value use this unrounded area, and only the cell is rounded: 3 panes of
            // 1.255 m² count as 3.765 m².
            const double area = double(s.quantity) * s.area;
            if (box[6].Checked) f.AddCell(ReportNumber(RoundTo2(area)) + QLatin1Char(' ') + GetMessage(108));
            const double weight = it.item_weight * area, value = it.item_price_unit * area;
            WriteWeightPriceCells(ctx, weight, value, &sums);
        }
    }
    WriteMaterialsTotalRow(ctx, 7, sums);
    f.EndTable();
    f.AddTextLines(QString());
}

}  // namespace kesto
