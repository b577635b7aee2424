/*
 * Puts a tool's own dialogs, settings and application state in place of the current ones for as
 * long as a session lives, and opens the two databases into that state. Open comes first, then
 * SelectProject, then FindPosition, since each works on what the one before left in the state. A
 * failure is told on standard error and returned as false or an empty optional. Nothing is closed
 * on a failed return: the destructor does that, however far Open got.
 */
#include "ToolSession.h"

#include <QFileInfo>
#include <cstdio>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "projects/engine/Projects.h"

namespace kesto::tool {

namespace {

// A row given by its number or, failing that, by its name.
std::optional<int32_t> FindByNumberOrName(Database& db, const QString& byNumber, const QString& byName,
                                          const QString& given, const QVariantList& extra) {
    // The number wins: "12" is first looked up as number 12, and only when no row has it as the
    // name "12". Both queries must take the given value as their first placeholder and the values
    // of `extra` after it, in order.
    bool isNumber = false;
    const int n = given.toInt(&isNumber);
    if (isNumber) {
        if (const auto v = db.Scalar(byNumber, QVariantList{n} + extra)) return v->toInt();
    }
    if (const auto v = db.Scalar(byName, QVariantList{given} + extra)) return v->toInt();
    return std::nullopt;
}

}  // namespace

// Keeps the pointer `name`, not a copy of its text, so the text must outlive the session. What
// each Set call returns is kept for the destructor to put back.
ToolSession::ToolSession(const char* name) : name_(name) {
    previousDialogs_ = SetDialogs(&dialogs_);
    previousSettings_ = SetSettings(&settings_);
    previousApp_ = SetApp(&state_);
}

// The previous state, settings and dialogs go back before the members are destroyed; otherwise the
// program would be left pointing into a dead session.
ToolSession::~ToolSession() {
    FreeExpandedSets();
    ClearCatalogCaches();
    CloseCatalogLookups();
    CloseProjectsConnection();
    state_.ADOConnection1.Close();
    state_.ADOConnection2.Close();
    SetApp(previousApp_);
    SetSettings(previousSettings_);
    SetDialogs(previousDialogs_);
}

void ToolSession::Error(const QString& text) const { std::fprintf(stderr, "%s: %s\n", name_, qPrintable(text)); }

bool ToolSession::Open(const QString& projectsPath, const QString& settingsPath) {
    const QFileInfo projects(projectsPath);
    const QString settings =
        settingsPath.isEmpty() ? projects.absolutePath() + QStringLiteral("/db2.mdb") : settingsPath;
    // For /data/shop.mdb the program's folder becomes "/data/" and the projects folder
    // "/data/Projects_shop".
    state_.AppDir = projects.absolutePath() + QLatin1Char('/');
    state_.ProjectsFolder = projects.absolutePath() + QStringLiteral("/Projects_") + projects.completeBaseName();
    // The same tables the program asks of a database it is given.
    if (QFileInfo::exists(projects.absoluteFilePath()))
        if (const QString why = ProjectsDbRefusal(projects.absoluteFilePath()); !why.isEmpty()) {
            Error(why);
            return false;
        }
    // A file that does not exist skips this check and goes on to the opening below.
    if (QFileInfo::exists(settings))
        if (const QString why = SettingsDbRefusal(QFileInfo(settings).absoluteFilePath()); !why.isEmpty()) {
            Error(why);
            return false;
        }
    if (!state_.ADOConnection1.Open(projects.absoluteFilePath(), ProjectsRequiredTables())) {
        Error(QStringLiteral("cannot open the PROJECTS database %1: %2")
                  .arg(projectsPath, state_.ADOConnection1.LastError()));
        return false;
    }
    if (!state_.ADOConnection2.Open(QFileInfo(settings).absoluteFilePath(), SettingsRequiredTables())) {
        Error(QStringLiteral("cannot open the SETTINGS database %1: %2").arg(settings, state_.ADOConnection2.LastError()));
        return false;
    }
    CacheProjectsConnection();
    CollectedMessages lookupFailure;
    if (!OpenCatalogLookups(lookupFailure)) {
        Error(lookupFailure.Texts.join(QLatin1Char('\n')));
        return false;
    }
    ResetExpandedSets();
    state_.LangId = 1;
    // What the loads say is printed once the catalog is read; a message table
    // that cannot be read is this tool's error.
    CollectedMessages catalogMessages;
    // Two separate outcomes: a false return means the messages could not be read, while this flag
    // turns false when a cache came out short.
    bool cachesWhole = true;
    if (!ReopenCatalog(state_.ADOConnection2, state_.LangId, {}, catalogMessages, &cachesWhole)) {
        Error(QStringLiteral("cannot read the messages of the SETTINGS database %1: %2")
                  .arg(settings, catalogMessages.Texts.join(QLatin1Char('\n'))));
        return false;
    }
    // Printed before the flag is looked at, so the reasons for a short catalog stand above the
    // error that ends the run.
    StderrMessageSink printed;
    for (const QString& text : catalogMessages.Texts) printed.Message(text);
    // Whatever is worked out of a catalog read short would be short too.
    if (!cachesWhole) {
        Error(QStringLiteral("the catalog of the SETTINGS database %1 could not be read whole").arg(settings));
        return false;
    }
    return true;
}

std::optional<int32_t> ToolSession::SelectProject(const QString& given) {
    Database& db = state_.ADOConnection1;
    const auto pg = FindByNumberOrName(db, QStringLiteral("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NR = ?"),
                                       QStringLiteral("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = ?"), given, {});
    // A number without a loadable row counts as no project, and the state is changed only once the
    // row is there.
    const auto row = pg ? LoadProjectRow(db, *pg) : std::nullopt;
    if (!row) {
        Error(QStringLiteral("no project %1").arg(given));
        return std::nullopt;
    }
    // Opened as the program's project search opens it.
    ApplyOpenedProject(state_, *row, LoadProjectPreferences(db, *pg));
    return pg;
}

// Needs a selected project, whose number fills the second placeholder of both queries. Among equal
// names at the same level the lowest POS_NR comes first.
std::optional<int32_t> ToolSession::FindPosition(const QString& given) {
    const auto nr = FindByNumberOrName(
        state_.ADOConnection1, QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE POS_NR = ? AND PG_NR = ?"),
        QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = ? AND PG_NR = ? ORDER BY Parent <> -1, POS_NR"),
        given, {state_.CurrentProject});
    if (!nr) Error(QStringLiteral("no position %1 in project %2").arg(given, state_.ProjectDirName));
    return nr;
}

}  // namespace kesto::tool
