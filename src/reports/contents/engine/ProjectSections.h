#pragma once
// The sections of the project report laid out from the cutting optimisation
// and the merged material list: Cutting Details, Profiles and Glasses.

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace kesto {

struct ProjectReportContext;
struct ListaItems;
struct MyNewLines;
struct cut_details;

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

// --- Glasses ---
// The glass panes of the material list: per glass item one row per pane size.
void ReportGlasses(ProjectReportContext& ctx, const MyNewLines& list);

}  // namespace kesto
