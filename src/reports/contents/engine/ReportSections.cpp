/*
 * Gives the section writers their common parts: a guard that copies the canvas before a section
 * and puts it back after a failure, and helpers that write head, item and total rows. Cells go to
 * the canvas one after another without a column number, so the rows of a table line up with its
 * head when they test the same boxes of Config.f in the same order. A box added to one helper has
 * to be added to its counterparts.
 */
#include "reports/contents/engine/ReportSections.h"

#include <algorithm>
#include <exception>
#include <new>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/OptimisationResults.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

bool F(const ProjectReportContext& ctx, int box) { return ctx.Config.f[size_t(box)].Checked; }

void Cell(ProjectReportContext& ctx, const QString& text) { ctx.Canvas.AddCell(text); }
// Used in place of writing nothing, so that the cells after it stay under their own heads.
void Empty(ProjectReportContext& ctx) { ctx.Canvas.NextCell(); }

QString Rounded(double x) { return ReportNumber(RoundTo2(x)); }

// The search in WriteMaterialsTableHead compares a table entry with a plain id in either order;
// the two overloads let one lambda serve both.
int32_t IdOf(const tagMESSAGE& m) { return m.ID; }
int32_t IdOf(int32_t id) { return id; }

QString PriceHead(const QString& currency) { return GetMessage(112) + QLatin1Char(' ') + currency; }

void NameHeads(ProjectReportContext& ctx) {
    const int mode = ctx.Config.f1;
    if (mode == 0 || mode == 2) Cell(ctx, GetMessage(99));
    if (mode == 1 || mode == 2) Cell(ctx, GetMessage(100));
}

// What the canvas holds before a section, to take back a failed section's work.
struct CanvasState {
    // The lists are copied whole, not just their lengths, so changes to entries that stood before
    // the section are undone too. A field added here must also go into the constructor and
    // Restore.
    std::vector<ReportTable> Tables;
    std::vector<ReportLabel> Labels;
    std::vector<ReportPicture> Pictures, SidePictures;
    std::vector<ReportRule> Rules;
    std::vector<int> LayoutLog, ColumnWidths, PageBottom;
    int PageY, CurrentPage, ShownPage, CellColumn, CellRow, EndedTable;
    bool TableContinued;

    explicit CanvasState(const ReportCanvas& c)
        : Tables(c.Tables), Labels(c.Labels), Pictures(c.Pictures), SidePictures(c.SidePictures), Rules(c.Rules),
          LayoutLog(c.LayoutLog), ColumnWidths(c.ColumnWidths), PageBottom(c.PageBottom), PageY(c.PageY),
          CurrentPage(c.CurrentPage), ShownPage(c.ShownPage), CellColumn(c.CellColumn), CellRow(c.CellRow),
          EndedTable(c.EndedTable), TableContinued(c.TableContinued) {}

    void Restore(ReportCanvas& c) const {
        // Ending the table comes first because the assignments below then overwrite whatever it
        // changes in these fields.
        c.EndTable();  // a table the section left open
        c.Tables = Tables;
        c.Labels = Labels;
        c.Pictures = Pictures;
        c.SidePictures = SidePictures;
        c.Rules = Rules;
        c.LayoutLog = LayoutLog;
        c.ColumnWidths = ColumnWidths;
        c.PageBottom = PageBottom;
        c.PageY = PageY;
        c.CurrentPage = CurrentPage;
        c.ShownPage = ShownPage;
        c.CellColumn = CellColumn;
        c.CellRow = CellRow;
        c.EndedTable = EndedTable;
        c.TableContinued = TableContinued;
    }
};

}  // namespace

QString ReportNumber(double value) { return ShortestDecimalText(value); }

void BeginReportSection(ProjectReportContext& ctx) {
    // The first section to get here uses the flag up. If that section fails, RunReportSection sets
    // it again, and the next one starts on the same page.
    if (ctx.FirstSection)
        ctx.FirstSection = false;
    else
        ctx.Canvas.NewPage();
}

QString MessageWithCause(const QString& message, const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return message;
    const QString cause = QString::fromUtf8(failure.what()).trimmed();
    return cause.isEmpty() ? message : message + QLatin1Char('\n') + cause;
}

bool RunReportSection(ProjectReportContext& ctx, const QString& suffix, const std::function<void()>& body) {
    const CanvasState before(ctx.Canvas);
    const bool firstSection = ctx.FirstSection;
    // What the section laid out before it failed is taken back.
    const auto takeBack = [&] {
        before.Restore(ctx.Canvas);
        ctx.FirstSection = firstSection;
        if (ctx.ProgressText) ctx.ProgressText(QString());
    };
    // RunStopped is caught first so that it travels on to the caller; the handler after it would
    // turn it into a message and let the report continue.
    try {
        body();
    } catch (const RunStopped&) {
        // A read the section needs failed: the report stops unfinished.
        takeBack();
        throw;
    } catch (const std::exception& e) {
        takeBack();
        ctx.Messages.Message(MessageWithCause(GetMessage(7) + suffix, e));
        return false;
    }
    // Both callbacks may be unset, and calling an empty std::function throws. They stand outside
    // the try block, so a fault in the display does not take back a finished section.
    if (ctx.ProgressStep) ctx.ProgressStep();
    if (ctx.ProgressText) ctx.ProgressText(QStringLiteral("100%"));
    return true;
}

void WriteMaterialsTableHead(ProjectReportContext& ctx, int kind, const QString& unitText) {
    NameHeads(ctx);
    if (F(ctx, 2)) Cell(ctx, GetMessage(101));
    if (F(ctx, 3)) Cell(ctx, GetMessage(102));
    if (kind != 4 && F(ctx, 5)) {
        // The unit text was entered in some language: show it in the user's.
        QString unit = unitText;
        const int32_t id = FindMessageId(ctx.Settings, unitText);
        // The binary search relies on MessageTable being sorted by ID. An id that is not in the
        // table leaves the text as it was entered.
        const bool loaded = std::binary_search(MessageTable.begin(), MessageTable.end(), id,
                                               [](const auto& a, const auto& b) { return IdOf(a) < IdOf(b); });
        if (loaded) unit = GetMessage(id);
        Cell(ctx, unit);
    }
    if (F(ctx, 4)) Cell(ctx, GetMessage(103));
    if (kind != 4 && F(ctx, 6)) Cell(ctx, GetMessage(169));
    if (F(ctx, 7)) Cell(ctx, GetMessage(111));
    if (F(ctx, 9)) Cell(ctx, GetMessage(113));
    if (F(ctx, 10)) Cell(ctx, PriceHead(ctx.Options.DefaultCurrency));
    if (F(ctx, 11)) Cell(ctx, PriceHead(ctx.Options.SecondCurrency));
}

void WriteProfilesTableHead(ProjectReportContext& ctx, int kind) {
    ReportCanvas& c = ctx.Canvas;
    // The column count given here has to match the number of cells the lines below write for the
    // same kind and boxes.
    c.BeginTable(50, c.PageY, ctx.Config.ReportColumnCount(kind), false);
    NameHeads(ctx);
    if (F(ctx, 2)) Cell(ctx, GetMessage(101));
    if (F(ctx, 3) && kind == 3) Cell(ctx, GetMessage(102));
    if (F(ctx, 4) && kind == 7) Cell(ctx, GetMessage(103));
    if (F(ctx, 8)) Cell(ctx, GetMessage(kind == 3 ? 170 : 91));
    if (F(ctx, 6) && kind == 7) Cell(ctx, GetMessage(169));
    if (F(ctx, 9)) Cell(ctx, GetMessage(113));
    if (F(ctx, 10)) Cell(ctx, PriceHead(ctx.Options.DefaultCurrency));
    if (F(ctx, 11)) Cell(ctx, PriceHead(ctx.Options.SecondCurrency));
}

// The second price here is the product of the total, which can differ from summed rows: two prices
// of 1.11 at a rate of 0.4 show 0.44 each, 0.88 together, while 2.22 * 0.4 shows 0.89.
void WriteMaterialsTotalRow(ProjectReportContext& ctx, int kind, double weightTotal, double priceTotal) {
    WriteMaterialsTotalRow(ctx, kind, ShownSums{0, weightTotal, priceTotal, priceTotal * ctx.Options.ExchangeRate});
}

void WriteMaterialsTotalRow(ProjectReportContext& ctx, int kind, const ShownSums& sums) {
    const double weightTotal = sums.weight, priceTotal = sums.price;
    Cell(ctx, GetMessage(157));
    if (ctx.Config.f1 == 2) Empty(ctx);
    // The boxes that lie between the names and the weight for each kind; every ticked one gets an
    // empty cell. Kind 4 leaves out 5 and 6, as its head does.
    const std::vector<int> boxes = kind == 7 ? std::vector<int>{2, 4, 8, 6}
                                             : (kind == 4 ? std::vector<int>{2, 3, 4, 7}
                                                          : std::vector<int>{2, 3, 5, 4, 6, 7});
    for (int b : boxes)
        if (F(ctx, b)) Empty(ctx);
    if (F(ctx, 9)) {
        if (weightTotal != 0)
            Cell(ctx, Rounded(weightTotal));
        else
            Empty(ctx);
    }
    if (F(ctx, 10)) Cell(ctx, Rounded(priceTotal));
    if (F(ctx, 11)) Cell(ctx, Rounded(sums.secondPrice));
}

void WriteProfilesTotalRow(ProjectReportContext& ctx, int nameMode, double lengthTotal, double weightTotal,
                           double priceTotal) {
    WriteProfilesTotalRow(ctx, nameMode,
                          ShownSums{lengthTotal, weightTotal, priceTotal, priceTotal * ctx.Options.ExchangeRate});
}

void WriteProfilesTotalRow(ProjectReportContext& ctx, int nameMode, const ShownSums& sums) {
    const double lengthTotal = sums.length, weightTotal = sums.weight, priceTotal = sums.price;
    if (priceTotal == 0) return;
    Cell(ctx, GetMessage(157));
    if (nameMode == 2) Empty(ctx);
    if (F(ctx, 2)) Empty(ctx);
    if (F(ctx, 3)) Empty(ctx);
    if (F(ctx, 8)) Cell(ctx, Rounded(lengthTotal));
    if (F(ctx, 9)) Cell(ctx, Rounded(weightTotal));
    if (F(ctx, 10)) Cell(ctx, ReportNumber(priceTotal));
    if (F(ctx, 11)) Cell(ctx, Rounded(sums.secondPrice));
}

// at() throws on an index outside the list, which the section guard turns into a message instead
// of a read past the end.
LItemsD& MaterialTotalAt(ListaItems& totals, int index) { return totals.items.at(size_t(index)); }

void WriteItemIdentityCells(ProjectReportContext& ctx, int nameMode, const QString& newCode, const QString& oldCode,
                            const QString& designation, const QString& colour) {
    if (nameMode == 0 || nameMode == 2) Cell(ctx, newCode);
    if (nameMode == 1 || nameMode == 2) Cell(ctx, oldCode);
    if (F(ctx, 2)) Cell(ctx, designation);
    if (F(ctx, 3)) Cell(ctx, colour);
}

void WriteQuantityCells(ProjectReportContext& ctx, int32_t count, int32_t length, const QString& unit) {
    if (F(ctx, 5)) {
        if (count > 0)
            Cell(ctx, QString::number(count));
        else
            Empty(ctx);
    }
    // Lengths come in thousandths of the shown unit: 2500 shows as 2.5. The Shopping List scales
    // pieces to fit, passing 3 pieces as 3000.
    const double one = RoundTo2(length * 0.001);
    if (F(ctx, 4)) Cell(ctx, ReportNumber(one));
    // The total is taken from the exact length, not from the rounded cell before it: 3 units of
    // 1234 give 3.7, not 3.69. The product is formed in 64 bits because 400000 * 6500 exceeds an
    // int32_t.
    if (F(ctx, 6)) Cell(ctx, count > 0 ? Rounded(double(int64_t(count) * length) * 0.001) : ReportNumber(one));
    if (F(ctx, 7)) Cell(ctx, unit);
}

void WriteWeightPriceCells(ProjectReportContext& ctx, double weight, double price, ShownSums* sums) {
    // The sums grow even when a column is hidden. The length sum is not touched here and is left
    // to the caller.
    if (sums) {
        sums->weight += RoundTo2(weight);
        sums->price += RoundTo2(price);
        sums->secondPrice += RoundTo2(price * ctx.Options.ExchangeRate);
    }
    if (F(ctx, 9)) {
        if (weight != 0)
            Cell(ctx, Rounded(weight));
        else
            Empty(ctx);
    }
    if (F(ctx, 10)) Cell(ctx, Rounded(price));
    if (F(ctx, 11)) Cell(ctx, Rounded(price * ctx.Options.ExchangeRate));
}

QString ItemDesignation(const ProjectReportContext& ctx, int itemIndex) {
    // An index outside the cache gives an empty designation, so an item the catalogue lacks can
    // still have its row.
    if (itemIndex < 0 || itemIndex >= int(ItemCache.size())) return QString();
    const tagITEM& it = ItemCache[size_t(itemIndex)];
    return ctx.Options.UseEnglishDesignation ? it.item_design_1 : it.item_designation;
}

}  // namespace kesto
