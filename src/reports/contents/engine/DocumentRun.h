#pragma once
// The one way a document's run (the offer, the general report, the sheets of
// a position, the tools' documents) takes each of its positions: loaded,
// brought up to date and calculated with every message of the way in the
// run's record, which is then checked. A position whose run recorded a
// failure (a read of the calculation, a refusal, a nested position that could
// not be read, the position itself not loaded) stops the document there:
// RunStopped, and whoever started the run tells it once (TellRunStopped).

#include <QString>
#include <cstdint>

namespace kesto {

class Database;
class RunRecord;
class WDPosition;
struct CalcContext;

// Loads position `posNr` (its file `fileBaseName` in `folder` first, else the
// tables of `projects`) for a document's run. A position that cannot be
// loaded is a failure of the run: kept in `record` (the store tells why) and
// RunStopped thrown.
void LoadForDocument(WDPosition& position, int32_t posNr, const QString& folder, const QString& fileBaseName,
                     Database& projects, RunRecord& record);

// Whether a document can price `position` (CheckPositionPriceable: a profile
// on every line of its grid and of the positions nested in it); when not, the
// failure naming the position is kept in `record`.
bool CheckForDocument(const WDPosition& position, const CalcContext& calc, RunRecord& record);

// Calculates `position` for a document's run: its spans and surfaces brought
// up to date (unless `refreshed`: the caller did so), checked as a document
// needs it (CheckForDocument), then the calculation with `calc`, its messages
// and the position store's going to `record` (a position that fails the
// check is still calculated, as the designer shows its list). A refusal of
// the calculation is a failure too. Checks the record: RunStopped when
// anything failed on the way.
void CalculateForDocument(WDPosition& position, const CalcContext& calc, RunRecord& record, bool refreshed = false);

}  // namespace kesto
