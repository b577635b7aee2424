#include "exchange/engine/ProjectImport.h"

#include "exchange/engine/ExchangeFile.h"
#include "platform/Database.h"

namespace kesto {

std::optional<bool> ProjectNameTaken(Database& projects, const QString& name) {
    const auto n = projects.Scalar(QStringLiteral("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NAME = ?"), {name});
    if (!n) return std::nullopt;
    return n->toInt() > 0;
}

bool ImportProjects(Database& file, Database& projects, const std::vector<ProjectToImport>& chosen,
                    const ProjectCopyCallbacks& cb, QList<int32_t>* imported, QString* error) {
    RowCopier copier(projects);
    for (const ProjectToImport& p : chosen) {
        const std::optional<bool> taken = ProjectNameTaken(projects, p.name);
        if (!taken) {
            if (error) *error = projects.LastError();
            return false;
        }
        if (*taken) {
            if (error) *error = QStringLiteral("A project named \"%1\" exists already.").arg(p.name);
            return false;
        }
        Transaction t(projects);
        qint64 newPg = -1;
        if (!t.Ok()) {
            if (error) *error = projects.LastError();
            return false;
        }
        if (!CopyProject(file, projects, copier, p.filePg, p.name, cb, &newPg, error)) return false;
        if (!t.Commit()) {
            if (error) *error = projects.LastError();
            return false;
        }
        if (imported) *imported << int32_t(newPg);
    }
    return true;
}

}  // namespace kesto
