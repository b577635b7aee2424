/*
 * Takes in the chosen projects one after the other: a name check, then CopyProject run inside
 * WhyNotStored, then the new number handed to the caller. The first refusal or failure returns at
 * once, so the projects behind it are not tried.
 */
#include "exchange/engine/ProjectImport.h"

#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/engine/ProjectCommands.h"
#include "exchange/engine/ExchangeFile.h"
#include "platform/Database.h"

namespace kesto {

std::optional<bool> ProjectNameTaken(Database& projects, const QString& name) {
    const std::optional<QString> stored = StoredProjectName(projects, name);
    // No answer from the database is kept apart from an empty name, which means that the name is
    // free.
    if (!stored) return std::nullopt;
    return !stored->isEmpty();
}

bool ImportProjects(Database& file, Database& projects, const std::vector<ProjectToImport>& chosen,
                    const ProjectCopyCallbacks& cb, QList<int32_t>* imported, MessageSink& messages) {
    RowCopier copier(projects);
    for (const ProjectToImport& p : chosen) {
        // What was not stored is named, then why.
        const auto notTakenIn = [&](const QString& why) {
            return Fail(messages, GetMessageOr(kMsgProjectNotTakenIn, QStringLiteral("The project \"%1\" was not taken in: %2"))
                                      .arg(p.name, why));
        };
        // Asked inside the loop, after the earlier projects are stored: a name chosen twice is
        // refused the second time.
        const std::optional<bool> taken = ProjectNameTaken(projects, p.name);
        if (!taken) return notTakenIn(projects.LastError());
        if (*taken)
            return Fail(messages,
                        GetMessageOr(kMsgProjectNameExists, QStringLiteral("A project named \"%1\" exists already.")).arg(p.name));
        // Told once the copy is rolled back.
        qint64 newPg = -1;
        const std::optional<QString> why = WhyNotStored(projects, [&](QString& cause) {
            // The copy's messages are collected here to become the cause that notTakenIn puts
            // behind the project's name.
            CollectedMessages told;
            if (CopyProject(file, projects, copier, p.filePg, p.name, cb, &newPg, told)) return true;
            cause = AsCause(told.Texts);
            return false;
        });
        if (why) return notTakenIn(*why);
        // Reached only when WhyNotStored gave no reason, so a failed project never leaves a number
        // here.
        if (imported) *imported << int32_t(newPg);
    }
    return true;
}

}  // namespace kesto
