#include "reports/contents/engine/DocumentRun.h"

#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "designer/engine/PositionChecks.h"
#include "model/StoreMessages.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

#include <QList>
#include <utility>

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

namespace {

// The messages of a calculation held until it ends, so that a refusal, which
// the calculation tells as it stops, is told once as the run's failure.
class HeldMessages : public MessageSink {
public:
    explicit HeldMessages(RunRecord& record) : record_(record) {}
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override { held_.append({text, icon}); }
    void Failure(const QString& text) override { record_.Failure(text); }
    // Passes what was held on to the record, but `refusal`.
    void Pass(const QString& refusal) {
        for (const auto& [text, icon] : held_)
            if (refusal.isEmpty() || text != refusal) record_.Message(text, icon);
        held_.clear();
    }

private:
    RunRecord& record_;
    QList<std::pair<QString, MsgIcon>> held_;
};

}  // namespace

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
    HeldMessages held(record);
    CalcContext run = calc;
    run.Messages = &held;
    QString refusal;
    const bool refused = !Calculate(position, run, &refusal);
    if (refused) record.Failure(refusal.isEmpty() ? GetMessage(7) + QLatin1Char(' ') + position.POS_NAME : refusal);
    held.Pass(refused ? refusal : QString());
    record.Check();
}

}  // namespace kesto
