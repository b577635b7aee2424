#pragma once
// The calculation of a position into its material list.
//
// The calculation (CalculatePosition and Calculate, calc/PositionCalculation.h)
// runs, in this order (steps marked * only for a
// top-level position, Parent -1):
//    1  resets ItemNSource and ItemLength;
//    2  gives a curtain wall without part dimensions one part as high as the
//       position (message 74);
//    3  grid bars (AddGridBars), clear sizes (CalcClearSizes), bar lengths and
//       positions (SetBarPositions), bar ends, cut codes and the split of
//       curtain-wall mullions at the fastening points (SetBarEnds);
//    4* mitre allowances: a profile bar gains prof_breite_aex at each mitred end;
//    5  MaxGlassValue over the glass of every field;
//    6  FrameDepth from the profile of the top grid line;
//    7  for each field of levels 0, 1, 2: the field values (set, casement,
//       beads, glazing row of GEAM) into the run's Calc, and the surface
//       calculation of every surface the field owns on its level
//       (CalcSurfaceLayer0/1/2, calc/SurfaceCalc.h); a field whose set is not
//       in the catalog (message 75) or has more casement parts than a surface
//       holds (message 1301) is left out, a field without a set is calculated
//       with every value 0;
//    8* item groups of the lines;
//    9  connectors of the grid corners (AddGridJoints);
//   10* end deductions: prof_diff9 at a square end, prof_diff4 at any other;
//   11* item sets and added materials of the position (AddItemSetsAndExtraMaterials);
//   12  item codes cut at their first "#".
//
// Before calling it the caller has loaded the position, run UpdateSpans() and
// BuildSurfaces() and loaded the catalog caches; the nested positions are read
// before the run; the connections, the
// project's options and the message sink come in a CalcContext
// (calc/CalcContext.h). A position of size 0 or with fewer than two grid lines on an
// axis is not calculated: the list stays empty and the user is told.

#include <QHash>
#include <QString>
#include <optional>
#include <cstdint>
#include <span>
#include <vector>

namespace kesto {

class Database;
class MessageSink;
class WDPosition;
struct CalcContext;

// --- cut codes of the ends of a material line (LeftCut, RightCut) ---
inline constexpr int32_t kCutSquare = 0;     // 90 degrees
inline constexpr int32_t kCutMitre = 1;      // 45 degrees, not at an outer corner
inline constexpr int32_t kCutPointed = 2;    // set lines only
inline constexpr int32_t kCutSpecial = 3;    // set lines only
inline constexpr int32_t kCutNone = 4;       // not a cut piece (connectors, glass, ...)
inline constexpr int32_t kCutMitreSlash = 10;      // 45 degrees leaning as "/"
inline constexpr int32_t kCutMitreBackslash = 11;  // 45 degrees leaning as "\"

// How the computation sheet and the cutting reports show a cut code at the
// left (`rightEnd` false) or right end; empty for code 4 and unknown codes.
QString CutCodeText(int32_t code, bool rightEnd);
// True for 1, 10 and 11: an end cut as a mitre.
bool IsMitreCut(int32_t code);

// --- joint connectors ---
// `code` followed by the first suffix of `table`, from index `start` down to
// 0, that makes an item of the catalog; `code` unchanged when none does.
QString ApplyItemCodeSuffix(const QString& code, std::span<const QString> table, int32_t start);
// The connector code to write for a project corner type (0..5) when `code`
// is not an item by itself; any other corner type leaves it unchanged.
QString ConnectorCodeForCornerType(const QString& code, int32_t cornerType);

// --- operation cost ---
// The cost factor of operation `idOp`: the sum of the Cost of its OpCost rows
// divided by 60; 0 when it has none, or when the table cannot be read (told
// to `messages` then).
double GetOperationCost(Database& settings, int32_t idOp, MessageSink& messages);
// A time of hours and minutes times `factor`, the minutes carried into hours
// while above 59: "3h 40min". Negative minutes are not carried.
QString FormatHoursMinutes(int32_t hours, int32_t minutes, int32_t factor);

// --- finish colour of a profile line ---
// The colour a profile item is ordered in: "MILL.FINISHED" stays; a colour the
// catalog lacks, or whose price group prices the item at 0, becomes
// "MILL.FINISHED"; a two-face colour "A#B" gives one face when both resolve
// alike, else the face the profile's type code in Series_Profiles names ("+"
// the second, "-" the first), else both joined by "#". `itemIndex` is the
// item's slot in ItemCache.
// `settings` is where Series_Profiles is read (none: no type code), `messages`
// hears of a colour whose price group cannot be read, and of a type code that
// cannot be read (the colour then keeps both faces). `typeCodes`, when given,
// keeps the type codes read during one pass over a list (the table does not
// change while a position is calculated); a table that could not be read is
// kept under the empty code, and is then neither asked nor told again.
QString ResolveFinishColour(const QString& item, const QString& colour, int32_t itemIndex, const QString& series,
                            Database* settings, MessageSink& messages,
                            QHash<QString, std::optional<QString>>* typeCodes = nullptr);

// --- glazing row of a field ---
// The values the glazing selection takes from table GEAM.
struct GlazingRow {
    QString Gasket1, Gasket2, Gasket3, Gasket4;
    double DistanceH = 0, DistanceW = 0, GasketDistH = 0, GasketDistW = 0;
    int32_t Pieces = 1;
};
// The glass code under which GEAM lists the glass of a field: trimmed, the
// text after its first ".", without a last "-" or "!"; a glass that is a
// profile of the catalog is "G" + its depth rounded half up.
QString GlazingGlassCode(const QString& glass);
// Fills `row` from GEAM for the bead codes (`beadB` empty: one bead for all
// sides), the glass code and the series. A row of the series is taken before
// an "all" row. False, `messages` told why, when the table cannot be read;
// `row` then holds the defaults (no gaskets, one pane, allowances 0).
bool SelectGlazingRow(Database& settings, const QString& beadA, const QString& beadB, const QString& glass,
                      const QString& series, GlazingRow& row, MessageSink& messages);

// --- checks and totals over a position (read only) ---
// Whether every mitred corner of the grid (and of a curtain wall's layers) has
// profiles that fit; `messages` hears of the first that does not.
bool CheckProfiles(const WDPosition& p, MessageSink& messages);
// The static check text of the whole position: the moment of inertia the
// mullions need for the wind, per span, and the column profiles below it.
QString CalcStatics(const WDPosition& p, MessageSink& messages);
// The check of one span (start and length in mm) for a wind pressure and a
// building height.
QString CheckSpanInertia(const WDPosition& p, double start, double span, double windPressure, double buildingHeight,
                         MessageSink& messages);
// Operation 2 of the grid bars' ends, as counted (SumOperation2) or priced by
// OpCost in the detailed operation-cost mode (SumOperation2Cost); ITEM_OP2 is
// read on the context's SETTINGS connection; an ITEMS read that fails counts
// nothing and is told to the context's sink, once a total.
double SumOperation2(const WDPosition& p, const CalcContext& context);
double SumOperation2Cost(const WDPosition& p, const CalcContext& context);
// One item of the computation sheet's totals (the work time counts them only).
struct totals {
    QString Item;
};
// The work time of one piece: the operation-2 total plus the other
// operations' times of the items over all pieces, divided by POS_PIECES.
double GetWorkTimeTotal(const WDPosition& p, const CalcContext& context, std::vector<totals> items,
                        std::vector<float> quantities, std::vector<std::vector<float>> times);

}  // namespace kesto
