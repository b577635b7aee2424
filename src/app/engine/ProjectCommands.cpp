#include "app/engine/ProjectCommands.h"

#include <QDir>
#include <QFileInfo>

#include "app/engine/AppState.h"
#include "platform/Database.h"

namespace kesto {

void ResetClosedProject(AppState& s) {
    s.CurrentProject = -1;
    s.ProjectDesign.clear();
    s.ProjectDate.clear();
    s.ProjectRef.clear();
    s.ProjectSystem.clear();
    s.ProjectSeries.clear();
    s.ProjectRemarks.clear();
    s.LastPositionNr.clear();
    s.ProjectExecuted = false;
}

QStringList ProjectTables(Database& db) {
    QStringList tables;
    QSqlQuery q = db.Query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    QStringList all;
    while (q.next()) all << q.value(0).toString();
    for (const QString& t : all) {
        for (const QString& c : db.Columns(t)) {
            if (c.compare(QLatin1String("PG_NR"), Qt::CaseInsensitive) == 0) {
                tables << t;
                break;
            }
        }
    }
    return tables;
}

bool DeleteProjectRows(Database& db, int pgNr, QString* error) {
    if (pgNr <= 0) {
        if (error) *error = QStringLiteral("project %1 cannot be deleted").arg(pgNr);
        return false;
    }
    const QStringList tables = ProjectTables(db);
    Transaction t(db);
    if (!t.Ok()) {
        if (error) *error = db.LastError();
        return false;
    }
    for (const QString& table : tables) {
        // The name comes from the schema itself; quoted all the same.
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        if (!db.Exec(QStringLiteral("DELETE FROM \"%1\" WHERE PG_NR = ?").arg(quoted), {pgNr})) {
            if (error) *error = db.LastError();
            return false;  // rolled back
        }
    }
    if (!t.Commit()) {
        if (error) *error = db.LastError();
        return false;
    }
    return true;
}

bool RemoveProjectFolder(const AppState& s, const QString& projectName) {
    const QString folder = s.ProjectFolder(projectName);
    if (folder.isEmpty()) return false;
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir()) return false;
    // The folder must really lie directly inside the projects folder.
    const QString root = QFileInfo(s.ProjectsFolder).canonicalFilePath();
    const QString canon = info.canonicalFilePath();
    if (root.isEmpty() || canon.isEmpty() || QFileInfo(canon).absolutePath() != root) return false;

    QDir dir(canon);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : entries) {
        // A link is removed as a link; what it points to is not touched.
        QFile::remove(f.absoluteFilePath());
    }
    return QDir(root).rmdir(QFileInfo(canon).fileName());
}

}  // namespace kesto
