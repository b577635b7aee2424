/*
 * Builds and sends the message for a document whose run failed. The kind of document selects a
 * message number and an English text to fall back on, and the causes gathered in the run's record
 * fill its one placeholder. TellRunStopped can be called after any run: it stays silent when the
 * record holds no failure, and otherwise sends a single error to the sink that the record carries.
 */
#include "app/engine/RunStop.h"

#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"

namespace kesto {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators points at a
// document added without a message.
int MessageOf(RunDocument document) {
    switch (document) {
    case RunDocument::Offer: return kMsgOfferNotFinished;
    case RunDocument::Report: return kMsgReportNotFinished;
    case RunDocument::CostSheet: return kMsgCostSheetNotFinished;
    case RunDocument::DetailSheet: return kMsgDetailSheetNotFinished;
    case RunDocument::PartsList: return kMsgPartsListNotFinished;
    case RunDocument::ShoppingList: return kMsgShoppingListNotFinished;
    case RunDocument::CuttingPlan: return kMsgCuttingPlanNotFinished;
    case RunDocument::MaterialsList: return kMsgMaterialsListNotFinished;
    }
    // Reached only by a value outside the enumerators, which is told as a report.
    return kMsgReportNotFinished;
}

// Must pair with MessageOf case by case, and each text needs its %1, or the cause is lost from the
// message.
QString EnglishOf(RunDocument document) {
    switch (document) {
    case RunDocument::Offer: return QStringLiteral("The offer was not finished: %1.");
    case RunDocument::Report: return QStringLiteral("The report was not finished: %1.");
    case RunDocument::CostSheet: return QStringLiteral("The cost sheet was not finished: %1.");
    case RunDocument::DetailSheet: return QStringLiteral("The detail sheet was not finished: %1.");
    case RunDocument::PartsList: return QStringLiteral("The list of parts was not finished: %1.");
    case RunDocument::ShoppingList: return QStringLiteral("The shopping list was not finished: %1.");
    case RunDocument::CuttingPlan: return QStringLiteral("The cutting plan was not finished: %1.");
    case RunDocument::MaterialsList: return QStringLiteral("The list of materials was not finished: %1.");
    }
    return QStringLiteral("The report was not finished: %1.");
}

}  // namespace

QString RunStoppedText(RunDocument document, const RunRecord& record) {
    QString text = GetMessageOr(MessageOf(document), EnglishOf(document)).arg(AsCause(record.Causes()));
    // A cause that ends in its own mark ("...must have a profile!") takes no full stop after it.
    if (text.endsWith(QLatin1String("!.")) || text.endsWith(QLatin1String("?."))) text.chop(1);
    return text;
}

void TellRunStopped(RunDocument document, const RunRecord& record) {
    if (!record.Failed()) return;
    record.To().Message(RunStoppedText(document, record), MsgIcon::Error);
}

}  // namespace kesto
