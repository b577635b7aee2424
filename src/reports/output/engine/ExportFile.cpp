/*
 * Carries the bytes from the save dialog to an atomic write and reports the outcome in a message
 * box, with the path and cause on failure.
 */
#include "reports/output/engine/ExportFile.h"

#include "app/engine/Messages.h"
#include "platform/Files.h"
#include "platform/UserDialogs.h"

namespace kesto {

bool SaveExportAs(const QString& filter, const QString& defaultSuffix, const QByteArray& bytes) {
    const auto path = Dialogs().ChooseSaveFile(QString(), filter, QString(), defaultSuffix);
    // Cancelling shows no message; the caller gets the same false as for a failed write.
    if (!path || path->isEmpty()) return false;
    QString error;
    if (!WriteFileAtomically(*path, bytes, &error)) {
        Dialogs().Message(QStringLiteral("File could not be written") + QStringLiteral(": ") + *path +
                              QStringLiteral("\n") + error,
                          QString(), MsgIcon::Error);
        return false;
    }
    Dialogs().Message(GetMessage(326));
    return true;
}

}  // namespace kesto
