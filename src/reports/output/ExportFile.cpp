/*
 * Both document overloads turn their document into bytes and pass them to the first one, which
 * alone talks to the user and writes.
 */
#include "reports/output/ExportFile.h"

#include "app/engine/Messages.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/output/engine/Csvdoc.h"
#include "reports/output/engine/ReportTexts.h"
#include "reports/output/engine/RtfDocument.h"

namespace kesto {

bool SaveExportAs(const QString& filter, const QString& defaultSuffix, const QByteArray& bytes) {
    const auto path = Dialogs().ChooseSaveFile(QString(), filter, QString(), defaultSuffix);
    if (!path || path->isEmpty()) return false;
    // The write gets DialogsSink for its own error messages, so a failure just returns here,
    // before the confirmation can appear.
    if (!WriteReportFile(*path, bytes, DialogsSink())) return false;
    Dialogs().Message(GetMessage(326));
    return true;
}

bool SaveExportAs(const CsvDocument& doc) {
    return SaveExportAs(GetMessageOr(kMsgCsvFiles, QStringLiteral("Comma Separated File")) + QStringLiteral("|*.csv"), QStringLiteral("csv"), doc.Text());
}

bool SaveExportAs(const RtfDocument& doc) {
    return SaveExportAs(GetMessageOr(kMsgRtfFiles, QStringLiteral("Rich Text File")) + QStringLiteral("|*.rtf"), QStringLiteral("rtf"), doc.FileBytes());
}

}  // namespace kesto
