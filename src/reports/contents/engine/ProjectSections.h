#pragma once
// The sections of the project report laid out from the cutting optimisation
// and the merged material list: Cutting Details, Profiles, Necessary
// Materials (not optimised and optimised), the Shopping List with the booking
// of the consumption in the stock, and Glasses.

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "reports/contents/engine/CuttingOptimisation.h"
#include "reports/contents/engine/ReportSections.h"
#include "stock/engine/StockRules.h"

namespace kesto {

struct ProjectReportContext;
struct ListaItems;
struct MyNewLines;
struct cut_details;
struct resturi_materiale;
class Database;

// --- Cutting Details ---
// For every profile and colour cut into bars: its section picture, its item
// row, the distinct pieces with their end cuts, every bar pattern with its
// cuts and rest, and the used, wasted and reusable lengths with a usage bar.
// Marks the cuts it has listed as counted.
void ReportCuttingDetails(ProjectReportContext& ctx, std::vector<cut_details>& patterns, ListaItems& totals);

// The end mark of a cut code: left ("90°|", "45°/", ...) or right ("|90°",
// "\45°", ...). The marks of ends 2 ("<", ">") and 3 (" #", "#") appear in the
// piece list only; every other code has none.
QString CutEndMark(int32_t cut, bool right, bool pieceList);
// One line of the piece list: the count right-aligned in 4 characters, a
// blank, message 87, the length right-aligned in 12, " mm   " and the marks.
QString PieceListLine(int count, double length, int32_t leftCut, int32_t rightCut);
// The usage bar, 251 x 18 px: the used part white, the reusable part hatched
// green, the waste red; the three values are percentages of the bars' length.
QImage DrawUsageBar(double used, double reusable, double waste);
// The profile's section picture "profiles/<item>.wmf" of the program folder,
// fitted into 250 px, inverted and framed; null when there is none.
QImage ProfileSectionPicture(const QString& appDir, const QString& item);

// --- Profiles ---
// Per profile the length that goes into the pieces, the losses, the reusable
// offcuts and their sum (metres, weight, value), and the consumption line.
void ReportProfiles(ProjectReportContext& ctx, const std::vector<cut_details>& patterns, ListaItems& totals);

// One profile's lengths in metres: used + loss + offcut is the length of its
// bars. The loss of a bar is its length less its pieces and its rest (trims,
// positioning and blades as the cutting counted them), plus a rest shorter
// than the profile's shortest offcut.
struct ProfileSummary {
    int32_t group_index = 0;
    double used = 0;
    double loss = 0;
    double offcut = 0;
    double weight_per_metre = 0;
    double price_per_metre = 0;
};
std::vector<ProfileSummary> SummariseProfiles(const ProjectReportContext& ctx, const std::vector<cut_details>& patterns,
                                              const ListaItems& totals);

// --- Necessary Materials, Shopping List ---
// The tables of a materials section (kind 4, 5 or 6), one per item group: a
// group's heading (its name in the user's language, message 98 for a group
// not in the catalog), its head row and, when the next group begins or the
// section ends, its total row.
class MaterialGroupTables {
public:
    MaterialGroupTables(ProjectReportContext& ctx, int kind);
    // The next material belongs to `group`: a new table when it differs.
    void Enter(const QString& group);
    // Adds a row's weight and value, as its cells show them, to the table's total.
    void Add(double weight, double value);
    // Closes the last table; the sum of the values of every table.
    double Finish();

private:
    void CloseTable();
    ProjectReportContext& ctx_;
    int kind_;
    bool open_ = false;
    QString current_;
    QString unitText_;
    ShownSums sums_;
    double total_ = 0;
};

// The two closing lines of a materials section: the total, and the total
// increased by the project's general price addition.
void WriteMaterialsTotalLines(ProjectReportContext& ctx, double total);

// The bars to buy for `total` mm of a metre item: of the standard lengths of
// `params` (Min, then by Step until one reaches Max; Min alone when Step is
// not positive) the one that wastes least, the shorter of equal wastes; the
// number of bars and that length. Nothing when total or Min is not positive.
std::optional<std::pair<int32_t, int32_t>> BestBars(const OptParams& params, int64_t total);
// On entry `length` is the total length needed (mm) and `weight`, `value`
// what it weighs and costs; with the item's optimisation parameters (the
// item at `itemIndex` of the cache) they become the number of bars, the bar
// length and the weight and value of the bars bought. Nothing changes when
// the item has no parameters or no bar count can be worked out. Parameters
// that cannot be read are told to `messages` and throw RunStopped.
void BarsForOptParams(Database& settings, MessageSink& messages, int itemIndex, int32_t& count, int32_t& length,
                      double& weight, double& value);

// The merged material list summed per item and colour, by item group.
void ReportMaterialsNotOptimised(ProjectReportContext& ctx, const MyNewLines& list);
// The optimisation totals by item group (bars of a profile, metre items as
// bars of their standard lengths), then the coated surface per colour.
void ReportMaterialsOptimised(ProjectReportContext& ctx, const ListaItems& totals);

// How one entry of an optimisation total meets the stock: its kind and the
// need in the unit of the balance's quantity column. A bar entry meets the
// first balance row of its item, bar length and colour; any other entry the
// first row of its item, whatever that row's colour and length. Units:
//   'P'  bars       Pieces  counts[e] bars of lengths[e]
//   'S'  pieces     Pieces  counts[e]
//   'Q'  length     Length  lengths[e] hundredths of m2
//   'M'  length     Length  lengths[e] mm; an entry of whole metres (added by
//                           length: length 0, a count) needs count x 1000 mm
// Other units meet no stock (`valid` false).
struct EntryNeed {
    bool valid = false;
    StockKind kind = StockKind::Length;
    int32_t barLength = 0;
    int64_t need = 0;
    bool wholeMetres = false;
};
EntryNeed NeedOfEntry(const LItemsD& total, int entry);

// What the stock lacks for each entry of the totals, by item group, and the
// project's totals; when the stock covers everything and ctx.BookConsumption
// is set, asks ctx.ConfirmBooking whether to book the consumption and books it
// on Yes. An entry counts what is left of its balance row after the entries
// before it took their part.
// `offcuts` is the section's own copy. A failing booking is told once to
// ctx.Messages (after it has rolled back and nothing is booked); the list
// stays on the report as it was laid out.
void ReportShoppingList(ProjectReportContext& ctx, const ListaItems& totals, std::vector<resturi_materiale> offcuts);

enum class BookingOutcome { Booked, NoCustomer, AlreadyBooked, Failed };
// Books the consumption of the totals and the return of the offcuts in one
// transaction of the PROJECTS database: the balance rows the Shopping List
// counts, met the same way, lowered by what it counts of them or deleted when
// that is all they hold (never more); a consumption document (Tip 1) with a
// line per total (per bar length for bars) saying what was taken, in the
// colour of the row it came from, and one per offcut (its length negative,
// no Qty); the offcuts added to their bar balances; and the project marked
// executed. A project already executed is not booked again.
// Tells the user the outcome through ctx.Messages (14 booked, 167 no customer,
// 4042 booked before); on Failed nothing was changed, and `failure` is told
// once, after the rollback: the project's consumption not booked, then why.
BookingOutcome BookShoppingList(ProjectReportContext& ctx, const ListaItems& totals,
                                const std::vector<resturi_materiale>& offcuts, MessageSink& failure);

// --- Glasses ---
// The glass panes of the material list: per glass item one row per pane size.
void ReportGlasses(ProjectReportContext& ctx, const MyNewLines& list);

}  // namespace kesto
