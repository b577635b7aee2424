/*
 * Finds a stored project by name, clears the open project from the shared state, and deletes a
 * project's rows and its folder. DeleteProjectRows takes its table list from ProjectTables, so a
 * new table with a PG_NR column is covered without a change here. Rows and folder are removed by
 * separate calls that do not depend on each other. Reads that fail give nothing, kept apart from
 * an answer that there is no such project.
 */
#include "app/engine/ProjectCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/engine/NameLookup.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

std::optional<StoredProject> FindStoredProject(Database& db, const QString& name) {
    QSqlQuery q = db.Query(QStringLiteral("SELECT PG_NR, PG_NAME FROM PROJ_GENERAL ORDER BY PG_NR"));
    ClosestName closest(name);
    StoredProject found;
    while (q.next()) {
        const QString stored = q.value(1).toString();
        // Each closer name replaces the one kept. For "House" typed, a stored "House " gives way
        // to a later "house", since other letters with the same blanks are closer than trimmed
        // names.
        if (closest.Offer(stored, q.value(0).toLongLong())) found = StoredProject{q.value(0).toInt(), stored};
    }
    // next() is false at the end of the rows and on an error alike; after an error the best name
    // so far may not be the closest, so it is dropped.
    if (db.ReadFailed(q)) return std::nullopt;
    return found;
}

QString ProjectsNotRead(Database& db) {
    return AsSentence(TableNotRead(QStringLiteral("PROJ_GENERAL"), db.LastError()));
}

std::optional<QString> StoredProjectName(Database& db, const QString& name) {
    const std::optional<StoredProject> found = FindStoredProject(db, name);
    if (!found) return std::nullopt;
    // The number decides, not the name: -1 is the mark of no project found.
    return found->Nr == -1 ? QString(QLatin1String("")) : found->Name;
}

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

std::optional<QStringList> ProjectTables(Database& db, MessageSink& messages) {
    auto fail = [&](const QString& why) -> std::optional<QStringList> {
        messages.Message(GetMessageOr(kMsgProjectTablesNotRead,
                                      QStringLiteral("The tables of the PROJECTS database cannot be read: %1"))
                             .arg(why),
                         MsgIcon::Error);
        return std::nullopt;
    };
    QSqlQuery q = db.Query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    // All names are read before the columns of any table are asked for, so a list that broke off
    // is refused as a whole.
    QStringList all;
    while (q.next()) all << q.value(0).toString();
    if (db.ReadFailed(q)) return fail(db.LastError());
    QStringList tables;
    for (const QString& t : all) {
        const QStringList columns = db.Columns(t);
        // An SQLite table has at least one column, so an empty list means the columns were not
        // read. Skipping the table could leave rows of the project behind.
        if (columns.isEmpty()) return fail(GetMessageOr(kMsgTableShowsNoColumns, QStringLiteral("the table %1 shows no columns")).arg(t));
        for (const QString& c : columns) {
            if (c.compare(QLatin1String("PG_NR"), Qt::CaseInsensitive) == 0) {
                tables << t;
                break;
            }
        }
    }
    if (!tables.contains(QStringLiteral("PROJ_GENERAL"), Qt::CaseInsensitive))
        return fail(GetMessageOr(kMsgTableIsMissing, QStringLiteral("the table %1 is missing"))
                        .arg(QStringLiteral("PROJ_GENERAL")));
    return tables;
}

bool DeleteProjectRows(Database& db, int pgNr, MessageSink& messages) {
    if (pgNr <= 0) {
        messages.Message(GetMessageOr(kMsgProjectNumberNotDeletable,
                                      QStringLiteral("The project number %1 cannot be deleted."))
                             .arg(pgNr),
                         MsgIcon::Error);
        return false;
    }
    // The list is complete before the first row is deleted; ProjectTables has already told the
    // reason when it is missing.
    const std::optional<QStringList> tables = ProjectTables(db, messages);
    if (!tables) return false;
    // Told once the rows are rolled back.
    const std::optional<QString> why = WhyNotStored(db, [&](QString&) {
        for (const QString& table : *tables) {
            // The name comes from the schema itself; quoted all the same.
            QString quoted = table;
            // A table name cannot be bound like the number, so it goes into the statement as a
            // quoted identifier with its own quotes doubled.
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            // A table without rows of this project is no failure; false here ends the loop at the
            // first statement that fails.
            if (!db.Exec(QStringLiteral("DELETE FROM \"%1\" WHERE PG_NR = ?").arg(quoted), {pgNr})) return false;
        }
        return true;
    });
    if (why) {
        messages.Message(*why, MsgIcon::Error);
        return false;
    }
    return true;
}

bool RemoveProjectFolder(const AppState& s, const QString& projectName, QString* whyKept) {
    const auto kept = [&](const QString& why) {
        if (whyKept) *whyKept = why;
        return false;
    };
    if (whyKept) whyKept->clear();
    const QString folder = s.ProjectFolder(projectName);
    if (folder.isEmpty()) return false;
    const QFileInfo info(folder);
    // Asked before isDir, which follows links and would take a link to a folder for a folder.
    if (info.isSymLink()) return kept(GetMessageOr(kMsgFolderIsALink, QStringLiteral("it is a link to another folder")));
    if (!info.isDir()) return false;
    // The folder must really lie directly inside the projects folder.
    const QString root = QFileInfo(s.ProjectsFolder).canonicalFilePath();
    const QString canon = info.canonicalFilePath();
    // Both paths are canonical, so links and ".." are resolved before they are compared: with the
    // root /data/projects, /data/projects/House passes, /data/projects/a/b and /data do not.
    if (root.isEmpty() || canon.isEmpty() || QFileInfo(canon).absolutePath() != root) return false;

    QDir dir(canon);
    // Hidden and system files are listed too, because one file left over would make rmdir fail.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString why;
    // The loop goes on after a failure and keeps the first cause only; files removed by then stay
    // removed.
    for (const QFileInfo& f : entries) {
        // A link is removed as a link; what it points to is not touched.
        if (!QFile::remove(f.absoluteFilePath()) && why.isEmpty())
            why = GetMessageOr(kMsgFolderFileNotRemoved, QStringLiteral("its file \"%1\" could not be removed: %2"))
                      .arg(f.fileName(), FileUnremovableCause(f.absoluteFilePath()));
    }
    if (!why.isEmpty()) return kept(why);
    // Looked at after the files are deleted, so a folder kept for its sub-folder has already lost
    // its own files.
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!folders.isEmpty())
        return kept(GetMessageOr(kMsgFolderHoldsFolder, QStringLiteral("it holds the folder \"%1\"")).arg(folders.first()));
    // rmdir removes only an empty folder, so anything that appeared in it meanwhile keeps it.
    if (!QDir(root).rmdir(QFileInfo(canon).fileName())) return kept(FileUnremovableCause(canon));
    return true;
}

}  // namespace kesto
