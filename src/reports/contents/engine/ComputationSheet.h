#pragma once
// The computation sheet of one position: the lines that identify it, its
// picture, colours, size and frame profiles, then by the kind of sheet the
// table of interior dimensions and the list of parts (List of Parts), or the
// operation times, the priced material table and the time and cost summary
// (Detail and Cost).
//
// The sheet is laid out on a report canvas on which the caller has started a
// report; the caller has calculated the position, sorted its material list
// with CompareMaterialLines and merged its equal lines, and finishes the
// report afterwards. Everything the sheet reads besides the position and the
// catalog caches comes in through SheetContext.

#include <QImage>
#include <QString>
#include <cstdint>

#include "platform/MessageSink.h"
#include "reports/output/engine/ReportConfig.h"

namespace kesto {

class Database;
class ReportCanvas;
class MessageSink;
class WDPosition;
struct AppState;

// The kinds of sheet.
inline constexpr int kSheetPartsWithInterior = 0;  // List of Parts with the interior dimensions
inline constexpr int kSheetDetail = 1;
inline constexpr int kSheetCost = 2;
inline constexpr int kSheetHeaderOnly = 3;
inline constexpr int kSheetParts = 11;  // List of Parts

// The options of the program the sheet reads.
struct SheetOptions {
    int32_t PricesIn = 0;  // 0 first currency, 1 second currency, 2 both
    QString DefaultCurrency;
    QString SecondCurrency;
    double ExchangeRate = 0;
    bool UseEnglishDesignation = false;
    bool CostPerPiece = true;  // off: "Cost per unit"
    bool DetailedOpCosts = false;
};

// The options as the application state holds them for the open project.
SheetOptions SheetOptionsOf(const AppState& state);

struct SheetContext {
    ReportCanvas& Canvas;
    Database& Projects;   // discounts and cost preferences of the project
    Database& Settings;   // message look-ups and operation times of the items
    MessageSink& Messages;  // where failures of the sheet are told
    int32_t Project = 0;  // PG_NR of the open project
    ReportConfigState Config;  // the name, designation and colour columns
    SheetOptions Options;
};

// Lays out the sheet of `kind` for `position` (see the kinds above); kind 3
// and unknown kinds stop after the header.
void ReportPosition(SheetContext& context, int kind, const WDPosition& position, const QImage& picture);

// The parts of the sheet, in the order ReportPosition runs them.
void WritePositionHeader(SheetContext& context, int kind, const WDPosition& position, const QImage& picture);
void WriteInteriorDimensions(SheetContext& context, const WDPosition& position);
void WritePartsList(SheetContext& context, const WDPosition& position);

// --- texts the sheet is made of ---
// A real number in its general form: up to 15 significant digits, "." as
// separator, no trailing zeros (1200, 1234.5, 1234.56005859375 for the single
// 1234.56).
QString SheetNumber(double value);
// The key an item is looked up by: the code in upper case, before its first "#".
QString ItemKey(const QString& code);
// A profile code as the sheet header shows it: without a leading "@", before
// its first "#" (@K7#3 is K7).
QString ProfileDisplayCode(const QString& code);
// A code before its first "#" (K1#B is K1).
QString CodeBeforeHash(const QString& code);
// The cut diagram of a bar with these end codes: left mark, "===", right mark;
// empty when the left end is not cut (4..9 or an unknown code).
QString CutDiagram(int32_t leftCut, int32_t rightCut);
// A material line's dimension text as a report shows it: the area of a glass
// pane's text ("1200*1500=1.8sm", as the calculation writes it) in the unit of
// the message table, as every other area of the reports ("1200*1500=1.8 sqm");
// any other text as it is.
QString ShownDimText(const QString& dimText);
// A time of t minutes as whole hours and minutes: "1h 35min".
QString HoursMinutesText(float minutes, int32_t* hours = nullptr, int32_t* rest = nullptr);

}  // namespace kesto
