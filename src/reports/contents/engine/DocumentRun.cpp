#include "reports/contents/engine/DocumentRun.h"

#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "designer/engine/PositionChecks.h"
#include "model/StoreMessages.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

void LoadForDocument(WDPosition& position, int32_t posNr, const QString& folder, const QString& fileBaseName,
                     Database& projects, RunRecord& record) {
    if (!position.Load(posNr, folder, fileBaseName, projects, &record)) {
        // The store tells why it refused; a refusal it did not name still
        // leaves the document without the position.
        if (!record.Failed())
            record.Failure(GetMessageOr(kMsgPositionNotStoredNoFile,
                                        QStringLiteral("The position number %1 is not in the database and has no "
                                                       "position file \"%2\"."))
                               .arg(posNr)
                               .arg(fileBaseName));
    }
    record.Check();
}

bool CheckForDocument(const WDPosition& position, const CalcContext& calc, RunRecord& record) {
    CalcContext check = calc;
    check.Messages = &record;
    return CheckPositionPriceable(position, check);
}

void CalculateForDocument(WDPosition& position, const CalcContext& calc, RunRecord& record, bool refreshed) {
    // The nested positions the calculation loads tell the store's refusals
    // into the record too.
    const StoreMessagesTo store(&record);
    if (!refreshed) {
        position.UpdateSpans();
        position.BuildSurfaces(&record);
    }
    CheckForDocument(position, calc, record);
    // The calculation tells its refusals and failed reads as failures, into
    // the record; one it did not name still leaves the document short.
    CalcContext run = calc;
    run.Messages = &record;
    if (!Calculate(position, run) && !record.Failed())
        record.Failure(GetMessage(7) + QLatin1Char(' ') + position.POS_NAME);
    record.Check();
}

}  // namespace kesto
