#pragma once
// What the sections of the project report share: the inputs of one report,
// the start of a section, the head and total rows of their tables, the cells
// of a table row, and the guard every section runs under.
//
// Table kinds (the numbers the heads, totals and ReportColumnCount take):
// 2 the item table of Cutting Details, 3 Profiles, 4 Necessary Materials not
// optimised, 5 Necessary Materials optimised, 6 Shopping List, 7 Glasses.
//
// Numbers in cells are written in their shortest form ("." as separator, no
// trailing zeros): 2.5, 3.

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>

#include "reports/contents/engine/ComputationSheet.h"
#include "reports/output/engine/ReportConfig.h"

namespace kesto {

class Database;
class MessageSink;
class ReportCanvas;
struct LItemsD;
struct ListaItems;
struct MyNewLines;
struct OptimisationResults;

// The inputs of one project report.
struct ProjectReportContext {
    ReportCanvas& Canvas;
    Database& Projects;    // project preferences, stock
    Database& Settings;    // optimisation parameters, message look-ups
    MessageSink& Messages;  // where failing sections and the stock booking are told
    int32_t Project = 0;   // PG_NR of the open project
    ReportConfigState Config;  // the chosen sections and columns
    // The next section continues the current page (set when the user confirms
    // the configuration, cleared when List of Parts sheets come first);
    // BeginReportSection clears it.
    bool FirstSection = true;
    CuttingWastes Wastes;
    SheetOptions Options;  // currencies, the designation language
    QString AppDir;        // the program folder (profile pictures), ends with "/"
    // The project's general price addition in percent (PP_GEN), read by BuildReports.
    int32_t ReportPpGen = 0;
    // What the stock booking of the Shopping List writes into its document:
    // the project's name, its customer (a Company of SETTINGS) and remarks.
    QString ProjectName;
    QString ProjectCustomer;
    QString ProjectRemarks;
    // The report was started for booking: when the stock covers the whole
    // Shopping List the user is asked whether to book the consumption.
    bool BookConsumption = false;
    // Puts that question (its text and caption) to the user and gives the
    // answer, true for Yes; the form shows it as a question box. Unset: No.
    std::function<bool(const QString& question, const QString& caption)> ConfirmBooking;
    // Set once the booking has marked the project executed.
    bool ProjectExecuted = false;
    // The progress display of the report window: its text, one step of its bar.
    std::function<void(const QString&)> ProgressText;
    std::function<void()> ProgressStep;
    // Keeps a window alive during long steps.
    std::function<void()> Pump;
};

// What the sections of a project report are written from.
struct ReportSectionInputs {
    const MyNewLines& List;         // the merged material list, sorted with CompareMaterialLines
    OptimisationResults& Results;   // the cutting optimisation; empty when no chosen section needs it
};

// What a section needs of the cutting optimisation.
enum class SectionOptimisation {
    ListOnly,  // it reads the material list only
    Totals,    // the totals and offcuts of the bars
    Patterns,  // the totals and the distinct bar patterns with their cuts
};

// One section of the project report. ReportSectionTable() is the one list of
// them: the configuration dialog shows a box per row ("r<Id>", its caption),
// the driver runs the chosen rows in the table's order, and the progress
// counts the rows it runs. Adding a section is one row and its writer.
struct ReportSection {
    int Id = 0;                       // its flag Config.r[Id] and its box "r<Id>"
    const char* Caption = "";         // the caption of its box
    const char* FailureSuffix = "";   // told after message 7 when the section fails
    SectionOptimisation Optimisation = SectionOptimisation::ListOnly;
    // Lays the section out; null for the List of Parts, which the general
    // report writes position by position before the sections.
    void (*Write)(ProjectReportContext& ctx, const ReportSectionInputs& in) = nullptr;
    // Its totals carry the project's general price addition (PP_GEN).
    bool PriceAddition = false;

    bool Chosen(const ReportConfigState& config) const { return config.r[size_t(Id)].Checked; }
};

// The sections in the order the report makes them.
std::span<const ReportSection> ReportSectionTable();

// What the chosen sections (the rows with a writer) need read or made before
// the first of them runs; a report reads nothing that none of them needs.
struct ReportNeeds {
    bool Optimisation = false;   // the cutting optimisation, with the stock and the bars' parameters
    bool Patterns = false;       // ... with its bar patterns
    bool PriceAddition = false;  // the project's general price addition
};
ReportNeeds ChosenSectionNeeds(const ReportConfigState& config);
// The chosen sections the driver runs (the rows with a writer).
int ChosenSectionCount(const ReportConfigState& config);

// A number as the cells show it: shortest form, up to 15 significant digits.
QString ReportNumber(double value);

// A section starts on the current page when it is the first one, else on a new page.
void BeginReportSection(ProjectReportContext& ctx);

// Runs one section's body under its guard: at the normal end the progress
// advances and shows "100%"; any failure (an exception) shows message 7 and the
// section's suffix with the failure's cause beneath (MessageWithCause), takes
// back what the section had placed on the report and empties the progress
// text. The report goes on in either case, but for RunStopped (a read the
// report needs failed, told), which stops it.
bool RunReportSection(ProjectReportContext& ctx, const QString& suffix, const std::function<void()>& body);

// `message` with the cause of `failure` on a line beneath it: the text the
// failure carries (a database's error, a fault of the data). `message` alone
// when the failure has no text, or when memory ran out, which has no text of
// its own to show.
QString MessageWithCause(const QString& message, const std::exception& failure);

// Head row of a materials table (kind 4, 5 or 6) just opened by the caller.
// `unitText` (kinds 5 and 6) is shown in the user's language when table
// Messages holds it as a message text.
void WriteMaterialsTableHead(ProjectReportContext& ctx, int kind, const QString& unitText);
// Opens a Profiles (3) or Glasses (7) table at x 50 and writes its head row.
void WriteProfilesTableHead(ProjectReportContext& ctx, int kind);
// The sums of a table's length, weight and price columns as its rows show
// them: each cell rounded to 2 decimals before it is added, so that a total
// row is the sum of the rows above it.
struct ShownSums {
    double length = 0, weight = 0, price = 0, secondPrice = 0;
};
// Last row of a table of kind 4, 5, 6 or 7. The doubles: a weight and a price
// total, the second price their rounded product with the exchange rate.
void WriteMaterialsTotalRow(ProjectReportContext& ctx, int kind, double weightTotal, double priceTotal);
void WriteMaterialsTotalRow(ProjectReportContext& ctx, int kind, const ShownSums& sums);
// Last row of a Profiles table; none when the price total is 0.
void WriteProfilesTotalRow(ProjectReportContext& ctx, int nameMode, double lengthTotal, double weightTotal,
                           double priceTotal);
void WriteProfilesTotalRow(ProjectReportContext& ctx, int nameMode, const ShownSums& sums);
// The total of `index` (a pattern's group_index or an index below nr_items).
LItemsD& MaterialTotalAt(ListaItems& totals, int index);

// --- cells of one table row, in this order; only the chosen columns ---
// Name mode 0 new code, 1 old code, 2 both; designation (f2); colour (f3).
void WriteItemIdentityCells(ProjectReportContext& ctx, int nameMode, const QString& newCode, const QString& oldCode,
                            const QString& designation, const QString& colour);
// Optimisation units (f5, empty without units), quantity of one unit in
// metres (f4), total quantity in metres (f6), unit (f7).
void WriteQuantityCells(ProjectReportContext& ctx, int32_t count, int32_t length, const QString& unit);
// Weight (f9, empty when 0), price (f10), price in the second currency (f11);
// with `sums`, what the cells show is added to them.
void WriteWeightPriceCells(ProjectReportContext& ctx, double weight, double price, ShownSums* sums = nullptr);

// The designation an item shows: item_design_1 with English designations, else item_designation.
QString ItemDesignation(const ProjectReportContext& ctx, int itemIndex);

}  // namespace kesto
