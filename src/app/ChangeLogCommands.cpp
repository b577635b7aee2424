/*
 * Replays a change log into the database after asking the user, then reports the result.
 * RunUpdates supplies the fixed file of the program folder and ChooseUpdate one picked in a
 * dialog; both end in RunUpdateFile, which holds the question, the replay and the messages.
 */
#include "app/ChangeLogCommands.h"

#include <QFile>
#include <QCursor>
#include <QGuiApplication>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"

namespace kesto {

namespace {

// Shows the wait cursor for the lifetime of the object. Without a GUI application there is no
// cursor to override, so active_ records whether the destructor has one to restore.
class WaitCursor {
public:
    WaitCursor() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor), active_ = true;
    }
    ~WaitCursor() {
        if (active_) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool active_ = false;
};

}  // namespace

std::optional<ReplayCounts> RunUpdateFile(const QString& file) {
    if (!Dialogs().AskYesNo(GetMessage(308), GetMessage(65), MsgIcon::Question)) return std::nullopt;
    std::optional<ReplayCounts> counts;
    {
        // The inner block ends before the messages below, so the normal cursor is back when they
        // open.
        WaitCursor wait;
        counts = ReplayChangeLog(App().ADOConnection2, file);
    }
    if (!counts) {
        Dialogs().Message(GetMessage(309) + QStringLiteral(" (") + file + QStringLiteral(")!"));
        return std::nullopt;
    }
    Dialogs().Message(ReplaySummary(*counts));
    return counts;
}

void RunUpdates() {
    const QString path = App().AppDir + QStringLiteral("update.log");
    // Checked before RunUpdateFile, so the user is not asked to confirm a replay of a missing
    // file.
    if (!QFile::exists(path)) {
        Dialogs().Message(GetMessage(310) + QLatin1Char(' ') + path + QStringLiteral(" !"));
        return;
    }
    RunUpdateFile(path);
}

void ChooseUpdate() {
    const auto file = Dialogs().ChooseOpenFile(GetMessageOr(kMsgChooseUpdateFile, QStringLiteral("Select the update file...")),
                                               GetMessageOr(kMsgUpdateFiles, QStringLiteral("Database update files")) +
                                                   QStringLiteral(" (*.log,*.txt)|*.log;*.txt"),
                                               App().AppDir);
    // A cancelled dialog or an empty name ends the command without a message.
    if (file && !file->isEmpty()) RunUpdateFile(*file);
}

}  // namespace kesto
