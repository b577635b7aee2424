#pragma once
// The project report: over the merged, sorted material list of the chosen
// positions, the cutting optimisation (when a section needs it) and the
// chosen sections in the order of ReportSectionTable() (ReportSections.h):
// Cutting Details, Profiles, Necessary Materials not optimised and optimised,
// Shopping List, Glasses.

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "reports/contents/engine/OptimisationResults.h"

namespace kesto {

class Database;
class MessageSink;
struct MyNewLines;
struct ProjectReportContext;
struct StockBars;
struct OptimisationResults;

// Reads the project's general price addition into ctx.ReportPpGen when a
// chosen section's totals carry it (the Necessary Materials and the Shopping
// List; 0 otherwise), optimises when Cutting Details, Profiles, Necessary
// Materials optimised or the Shopping List is chosen, and runs the chosen
// sections, each under its guard (ChosenSectionNeeds): only what the chosen
// sections need is read. `list` is sorted with CompareMaterialLines; it is not
// changed. The results of the optimisation are returned (empty when it did not
// run). What the report needs and cannot read (the general addition, the
// stock, the optimising parameters, a read of a section) is told to
// ctx.Messages as a failure (in a run: its record) and throws RunStopped; what
// was laid out of a section stopped so is taken back.
OptimisationResults BuildReports(ProjectReportContext& ctx, const MyNewLines& list);

// The material list the cutting optimisation takes: `list` without the
// pieces of profiles (items of a group of material type 1) whose length is 0
// or below, which no bar can give; each left out is told to `messages`
// (message 1106 with its item, position and length).
MyNewLines PiecesToCut(const MyNewLines& list, MessageSink& messages);

// The bars of table Stocks the optimisation may cut (rows with pieces and a
// length above 0; a count beyond the data model's reads as the largest it
// holds); nothing (`messages` told why, as a failure) when the stock cannot
// be read.
std::optional<std::vector<StockBars>> LoadStockBars(Database& projects, MessageSink& messages);

// The general price addition (PP_GEN) of a project, 0 without a row. When it
// cannot be read, ctx.Messages is told so and RunStopped thrown.
int ReadReportPpGen(ProjectReportContext& ctx);

// The size of the report window on a small screen (narrower than 1024 or lower
// than 768 px): 90 % of its width and 80 % of its height; nothing on a larger screen.
std::optional<QSize> SmallScreenReportSize(QSize screen);

}  // namespace kesto
