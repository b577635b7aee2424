#pragma once
// The general data of a position (name, pieces, colour, series, designation,
// execution times) as the general data dialog reads and stores them, and the
// default manufacturing time offered when the project counts execution costs
// per position in full.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace kesto {

class Database;
class MessageSink;
class WDPosition;
struct CalcContext;
struct MyNewLines;

// The execution-cost mode of project `pgNr` (PP_COST_EXEC), 0 when it has
// none; nothing when PROJ_PREFERENCES cannot be read (told to `messages`).
std::optional<int32_t> CostExecMode(Database& projects, int32_t pgNr, MessageSink& messages);
// The mode in which the manufacturing time is computed, not typed.
inline constexpr int32_t kCostPerPositionFull = 3;

// Merges equal lines of a sorted material list, adjacent or not: the same item,
// item group, kind, colour, surface text, length (exactly), dimension text and
// cut codes; their texts may differ. The quantities are added to the first.
void MergeLinesForTime(MyNewLines& list);

// The minutes of the operations 1 and 3 to 10 of the items of a merged list,
// by the items' rows in ITEMS on `settings` (operation 2 is counted apart).
// Nothing when ITEMS cannot be read (told to `messages`): an item whose
// minutes are not known is never counted as none.
std::optional<double> ItemOperationMinutes(const MyNewLines& list, Database& settings, bool costPerPiece,
                                           MessageSink& messages);

// The default manufacturing time of `p`: its fields' sets found again, spans
// and outer profiles brought up to date, calculated, its material list sorted
// (`sortLines`) and merged; the operation-2 minutes of its bars plus those of
// the items, rounded to hundredths. The merged list stays in the position.
// Nothing when the items' minutes or operation 2 cannot be read (told to
// `messages`).
std::optional<double> DefaultManufacturingTime(WDPosition& p, const CalcContext& context, bool costPerPiece,
                                               const std::function<void(MyNewLines&)>& sortLines,
                                               MessageSink& messages);

// One entry of the series list: the code and the text shown.
struct SeriesEntry {
    QString Code;
    QString Text;  // code " - " description
};
// The series a position of its kind may take (window/door or curtain wall);
// nothing when Serii cannot be read whole (told to `messages`), never a list
// cut short.
std::optional<QList<SeriesEntry>> SeriesChoices(Database& settings, bool curtainWall, MessageSink& messages);
// The same, and the position's own series `own` where they do not offer it
// (a series of the other kind, or one no longer in the catalog): the dialog
// shows what is stored and never empties it on its own. A series whose code
// differs from `own` only in letter case or end blanks offers it. Nothing
// when Serii cannot be read (told to `messages`).
std::optional<QList<SeriesEntry>> SeriesChoicesKeeping(Database& settings, bool curtainWall, const QString& own,
                                                       MessageSink& messages);

// What the dialog's boxes hold when Save is pressed.
struct GeneralDataInput {
    QString Name, Pieces, Surface, Designation, Manufacturing, Fitting, OtherOperations;
};
// The texts of the checks: a name with "_", an empty name, and "is not valid" with the
// captions of the pieces and the three time boxes.
struct GeneralDataTexts {
    QString NameWithUnderscore;
    QString NameEmpty;
    QString NotValid;
    QString PiecesCaption, ManufacturingCaption, FittingCaption, OtherCaption;
};
// The boxes of the dialog a refusal names.
enum class GeneralBox { None, Name, Pieces, Manufacturing, Fitting, OtherOperations };
// Checks every box first (pieces a whole number of 1 or more, each time a
// number of 0 or more) and stores them all into `p` only when each is
// good; false, with the first fault told to `messages` and `p` unchanged,
// otherwise (`refused`, when given, tells the box). `surfaceChanged` tells
// whether the colour changed.
bool ApplyGeneralData(WDPosition& p, const GeneralDataInput& in, const GeneralDataTexts& texts,
                      MessageSink& messages, bool& surfaceChanged, GeneralBox* refused = nullptr);

}  // namespace kesto
