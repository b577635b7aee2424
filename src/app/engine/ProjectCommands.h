#pragma once
// What File, Close and File, Delete do to the shared state, the PROJECTS
// database and the projects folder, without the main window.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace kesto {

class MessageSink;

struct AppState;
class Database;

// A project as it is stored: its number (-1: none) and its name.
struct StoredProject {
    int32_t Nr = -1;
    QString Name;
};
// The project of `db` (the library of predefined structures included) that
// `name` names: project names are one when they differ only by blanks at
// their ends or by letter case. Where older data holds several such names,
// the closest comes first (ClosestName: the very name typed, then the same
// letters in another case, then the name without its end blanks), of equally
// close ones the lowest number. Nr -1 when no project has it; nothing when
// the database cannot say.
std::optional<StoredProject> FindStoredProject(Database& db, const QString& name);
// Why the projects could not be read, as a sentence naming their table.
QString ProjectsNotRead(Database& db);
// The stored name of that project; an empty string when there is none.
std::optional<QString> StoredProjectName(Database& db, const QString& name);

// Forgets the open project: no current project, empty project texts and last
// position, not executed.
void ResetClosedProject(AppState& s);

// The tables of `db` that hold a PG_NR column (every table that keeps rows of
// a project), read from the schema. Nothing (`messages` told why) when the
// schema cannot be read or holds no PROJ_GENERAL: a delete must not pass for done.
std::optional<QStringList> ProjectTables(Database& db, MessageSink& messages);

// Deletes every row of project `pgNr` from every such table in one
// transaction: all of them go, or none. Project 0 (the library of predefined
// structures) and numbers below it are refused. False (`messages` told why)
// when nothing was deleted. The rows of the project's positions in the tables
// keyed by the position's number are the position store's: DeleteProject
// (projects/engine/Projects.h) deletes those with these in one transaction.
bool DeleteProjectRows(Database& db, int pgNr, MessageSink& messages);

// Deletes the files of the project's own folder under s.ProjectsFolder (one
// level, files only), then the folder. A name that would reach outside the
// projects folder, and a folder that is a link, are refused; a folder that
// still holds a sub-folder stays. True when the folder is gone. When a
// folder of the project is there and stays, `whyKept` (if given) receives the
// reason in the user's language; it stays empty for a name refused or a
// project that had no folder.
bool RemoveProjectFolder(const AppState& s, const QString& projectName, QString* whyKept = nullptr);

}  // namespace kesto
