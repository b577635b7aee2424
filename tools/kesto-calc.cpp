// kesto-calc [--settings SETTINGS.mdb] PROJECTS.mdb PROJECT [POSITION]
// Calculates one position, or every top-level position, of a project (given
// by its number or its name) and prints, for each position, its name on a line
// of its own and then one line per material line, tab-separated: surface
// text, item, kind, length, left cut, right cut, quantity, colour, text,
// dimension text.
// Messages go to standard error. The settings database defaults to "db2.mdb"
// beside the projects database. Exit code 0 when every position was loaded
// and calculated, 1 when one could not be loaded, 2 on a usage error.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"

using namespace kesto;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitNotLoaded = 1;
constexpr int kExitUsage = 2;

int Usage() {
    std::fprintf(stderr, "usage: kesto-calc [--settings SETTINGS.mdb] PROJECTS.mdb PROJECT [POSITION]\n");
    return kExitUsage;
}

void Err(const QString& text) { std::fprintf(stderr, "kesto-calc: %s\n", qPrintable(text)); }

// A row given by its number or, failing that, by its name.
std::optional<int32_t> FindByNumberOrName(Database& db, const QString& byNumber, const QString& byName,
                                          const QString& given, const QVariantList& extra) {
    bool isNumber = false;
    const int n = given.toInt(&isNumber);
    if (isNumber) {
        QVariantList params{n};
        params += extra;
        if (const auto v = db.Scalar(byNumber, params)) return v->toInt();
    }
    QVariantList params{given};
    params += extra;
    if (const auto v = db.Scalar(byName, params)) return v->toInt();
    return std::nullopt;
}

QString Field(QString s) {
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

void Print(const WDPosition& p) {
    QByteArray out = p.POS_NAME.toUtf8() + '\n';
    for (int32_t i = 0; i < p.Materials.Count; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        const QStringList fields{Field(l.Surface), Field(l.Item), QString::number(l.Kind),
                                 QString::number(l.Length, 'f', 2), QString::number(l.LeftCut),
                                 QString::number(l.RightCut), QString::number(l.Quantity), Field(l.Colour),
                                 Field(l.Text), Field(l.DimText)};
        out += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
}

int Run(AppState& state, const QString& projectsPath, const QString& settingsPath, const QString& project,
        const QString& position) {
    if (!state.ADOConnection1.Open(projectsPath, ProjectsRequiredTables())) {
        Err(QStringLiteral("cannot open the PROJECTS database %1: %2").arg(projectsPath, state.ADOConnection1.LastError()));
        return kExitNotLoaded;
    }
    if (!state.ADOConnection2.Open(settingsPath, SettingsRequiredTables())) {
        Err(QStringLiteral("cannot open the SETTINGS database %1: %2").arg(settingsPath, state.ADOConnection2.LastError()));
        return kExitNotLoaded;
    }
    Database& db = state.ADOConnection1;
    CacheProjectsConnection();
    QString error;
    if (!OpenCatalogLookups(&error)) {
        Err(error);
        return kExitNotLoaded;
    }
    ResetExpandedSets();
    state.LangId = 1;
    LoadMessages();
    LoadProfiles();
    LoadItems();
    LoadItemGroups();
    LoadColours();
    LoadSets();

    const auto pg = FindByNumberOrName(db, QStringLiteral("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NR = ?"),
                                       QStringLiteral("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = ?"), project, {});
    if (!pg) {
        Err(QStringLiteral("no project %1").arg(project));
        return kExitNotLoaded;
    }
    state.CurrentProject = *pg;
    state.ProjectDirName =
        db.Scalar(QStringLiteral("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?"), {*pg}).value_or(QVariant()).toString().trimmed();
    if (db.HasTable(QStringLiteral("PROJ_PREFERENCES")))
        if (const auto c = db.Scalar(QStringLiteral("SELECT PP_CORNER FROM PROJ_PREFERENCES WHERE PG_NR = ?"), {*pg}))
            state.ProjectCornerType = c->toInt();

    std::vector<int32_t> positions;
    if (!position.isEmpty()) {
        const auto nr = FindByNumberOrName(
            db, QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE POS_NR = ? AND PG_NR = ?"),
            QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = ? AND PG_NR = ? ORDER BY Parent <> -1, POS_NR"),
            position, {*pg});
        if (!nr) {
            Err(QStringLiteral("no position %1 in project %2").arg(position, project));
            return kExitNotLoaded;
        }
        positions.push_back(*nr);
    } else {
        QSqlQuery q = db.Query(QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE PG_NR = ? AND Parent = -1 ORDER BY POS_NR"),
                               {*pg});
        while (q.next()) positions.push_back(q.value(0).toInt());
    }

    int rc = kExitOk;
    for (const int32_t nr : positions) {
        auto p = std::make_unique<WDPosition>();
        // From the tables: they hold what the position file holds.
        if (!p->Load(nr, QString(), db)) {
            Err(QStringLiteral("position %1 could not be loaded").arg(nr));
            rc = kExitNotLoaded;
            continue;
        }
        p->UpdateSpans();
        p->BuildSurfaces();
        p->Calculate();
        Print(*p);
    }
    std::fflush(stdout);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString settingsPath;
    if (!args.isEmpty() && args.front() == QLatin1String("--settings")) {
        if (args.size() < 2) return Usage();
        settingsPath = args.at(1);
        args = args.mid(2);
    }
    if (args.size() < 2 || args.size() > 3) return Usage();
    const QFileInfo projects(args.at(0));
    if (settingsPath.isEmpty()) settingsPath = projects.absolutePath() + QStringLiteral("/db2.mdb");

    StderrDialogs dialogs;
    UserDialogs* previousDialogs = SetDialogs(&dialogs);
    MemorySettings settings;
    SettingsStore* previousSettings = SetSettings(&settings);
    int rc = kExitOk;
    {
        AppState state;
        AppState* previous = SetApp(&state);
        state.AppDir = projects.absolutePath() + QLatin1Char('/');
        state.ProjectsFolder = projects.absolutePath() + QStringLiteral("/Projects_") + projects.completeBaseName();
        rc = Run(state, projects.absoluteFilePath(), QFileInfo(settingsPath).absoluteFilePath(), args.at(1),
                 args.size() > 2 ? args.at(2) : QString());
        FreeExpandedSets();
        ClearCatalogCaches();
        CloseCatalogLookups();
        CloseProjectsConnection();
        state.ADOConnection1.Close();
        state.ADOConnection2.Close();
        SetApp(previous);
    }
    SetSettings(previousSettings);
    SetDialogs(previousDialogs);
    return rc;
}
