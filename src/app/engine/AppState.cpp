/*
 * Keeps the application state of a run: its paths, its settings, its two database connections and
 * the project that is open. FormCreate sets defaults, lays the fields of "kesto.cfg" over them,
 * tries both databases and ends in FinishStart. When a database stays unconnected, the start-up
 * code calls ConnectChosenDb with a file the user picked and then FinishStart again, which writes
 * the new path out. Each attempt to connect ends in AfterConnect, which clears the open project,
 * so the stored last project can only be restored after both attempts. The refusal functions test
 * a file on a connection of their own and leave the state alone.
 */
#include "app/engine/AppState.h"

#include <optional>

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "platform/Installed.h"
#include "platform/MessageSink.h"

namespace kesto {

// RunProgramIn resets both flags at the beginning of a run. StartupFinished also decides whether
// an exception counts as a failed start.
bool StartupAborted = false;
bool StartupFinished = false;
int32_t StartLangId = 0;

namespace {
Installed<AppState> g_app{"application state"};
}

AppState& App() { return g_app.Get(); }
bool HasApp() { return g_app.Has(); }
// Returns the state installed before, so that the owner of a run can put it back at its end.
AppState* SetApp(AppState* s) { return g_app.Set(s); }

// Connect and ConnectChosenDb demand these tables on opening, and ProjectsDbRefusal extends a copy
// of the list, so a table added here is required by all three.
const QStringList& ProjectsRequiredTables() {
    static const QStringList t{QStringLiteral("PROJ_GENERAL"), QStringLiteral("PROJ_PREFERENCES")};
    return t;
}

const QStringList& SettingsRequiredTables() {
    static const QStringList t{QStringLiteral("Languages"), QStringLiteral("Messages"),
                               QStringLiteral("Strings")};
    return t;
}

namespace {

// Why a file chosen as a database is refused, in the user's language.
constexpr int kMsgFileMissing = 5461;
constexpr int kMsgNotADatabase = 5481;
constexpr int kMsgDatabaseUnreadable = 5482;
constexpr int kMsgDatabaseLacksTables = 5483;

// The message in the user's language; before the message table is loaded (a
// tool checking its files first) the English text.
QString Said(int id, const char* english) { return GetMessageOr(id, QString::fromLatin1(english)); }

// Returns an empty string when the file will do, else the reason to show. The counter gives each
// probe a connection name of its own: probe-1, probe-2 and so on.
QString DbRefusal(const QString& path, const QString& which, QStringList tables) {
    static int probes = 0;
    Database probe(QStringLiteral("probe-%1").arg(++probes));
    // No required tables are passed, so that a database lacking some gets as far as the loop
    // below, which can name them.
    if (!probe.Open(path)) {
        switch (probe.LastOpenFailure()) {
            case Database::OpenFailure::FileMissing: return Said(kMsgFileMissing, "The file %1 does not exist.").arg(path);
            case Database::OpenFailure::NotADatabase: return Said(kMsgNotADatabase, "The file %1 cannot be used as the %2 database: it is not a database file.").arg(path, which);
            default: return Said(kMsgDatabaseUnreadable, "The file %1 cannot be used as the %2 database: %3").arg(path, which, probe.LastError());
        }
    }
    QStringList missing;
    for (const QString& t : tables) {
        const std::optional<bool> found = probe.FindTable(t);
        if (!found) {
            // The list of tables could not be read (another program holding
            // the file, a damaged file): that is the cause, not tables missing.
            const QString why = probe.LastError();
            probe.Close();
            return AsSentence(
                Said(kMsgDatabaseUnreadable, "The file %1 cannot be used as the %2 database: %3").arg(path, which, why));
        }
        // Collected rather than returned at the first one, so a file without Messages and Strings
        // is refused with both names in one text.
        if (!*found) missing << t;
    }
    probe.Close();
    if (missing.isEmpty()) return QString();
    return Said(kMsgDatabaseLacksTables, "The file %1 cannot be used as the %2 database: it lacks these tables: %3.")
        .arg(path, which, missing.join(QStringLiteral(", ")));
}

}  // namespace

// Stricter than connecting: ten tables are checked here, while Connect asks for two.
QString ProjectsDbRefusal(const QString& path) {
    QStringList tables = ProjectsRequiredTables();
    tables << QStringLiteral("POSITIONS") << QStringLiteral("WD_Positions") << QStringLiteral("CW_Positions")
           << QStringLiteral("WD_Lines") << QStringLiteral("WD_Corners") << QStringLiteral("WD_Vertical")
           << QStringLiteral("WD_Horizontal") << QStringLiteral("WD_Fields");
    return DbRefusal(path, QStringLiteral("PROJECTS"), tables);
}

QString SettingsDbRefusal(const QString& path) {
    QStringList tables = SettingsRequiredTables();
    for (int i = 0; i < kCatalogTableCount; ++i) tables << QString::fromLatin1(CatalogTableName(i));
    return DbRefusal(path, QStringLiteral("SETTINGS"), tables);
}

// The object's address is part of each connection name, so two states alive at the same time do
// not share a connection.
AppState::AppState()
    : ADOConnection1(QStringLiteral("PROJECTS-%1").arg(quintptr(this))),
      ADOConnection2(QStringLiteral("SETTINGS-%1").arg(quintptr(this))) {}

// The destructor body runs before the members are destroyed, so the catalog code lets go of both
// connections while they still exist.
AppState::~AppState() { ForgetCatalogConnections(&ADOConnection1, &ADOConnection2); }

void AppState::FormCreate(const QString& appDir) {
    AppDir = QDir::fromNativeSeparators(appDir);
    // File names are appended directly to AppDir, so it must end in a slash: "C:/Kesto" becomes
    // "C:/Kesto/".
    if (!AppDir.endsWith(QLatin1Char('/'))) AppDir += QLatin1Char('/');
    ProjectsDbPath = AppDir + QStringLiteral("db1.mdb");
    SettingsDbPath = AppDir + QStringLiteral("db2.mdb");
    UpdateLogPath = AppDir + QStringLiteral("update.log");
    ProjectsFolder.clear();
    ConfigSaved = false;
    configWritePending_ = false;

    ImageBackground = 0xFFFFFF;
    DetailedPrice = DetailedOpCosts = TimeEstimation = SimpleMode = false;
    ReportWindowSized = UseEnglishDesignation = false;
    CostPerPiece = true;
    PricesIn = 0;
    DefaultCurrency = QStringLiteral("EUR");

    LoadedConfig = ConfigRecord();
    if (ReadConfig()) {
        // Fields a short or damaged file does not hold keep their defaults.
        const ConfigRecord& c = LoadedConfig;
        // Fields count from the front of the file. With n = 7 the PROJECTS path is taken but the
        // SETTINGS path stays db2.mdb. The second field, LastProject, is passed over here because
        // connecting would reset it; FinishStart takes it.
        const int n = LoadedConfigFields;
        if (n > 0) LangId = c.LangId;
        if (n > 2) ImageBackground = c.ImageBackground;
        if (n > 3) DetailedPrice = c.DetailedPrice;
        if (n > 4) PricesIn = c.PricesIn;
        if (n > 5) DefaultCurrency = c.DefaultCurrency;
        if (n > 6) ProjectsDbPath = c.ProjectsDbPath;
        if (n > 7) SettingsDbPath = c.SettingsDbPath;
        if (n > 8) UseEnglishDesignation = c.UseEnglishDesignation;
        if (n > 9) DetailedOpCosts = c.DetailedOpCosts;
        if (n > 10) TimeEstimation = c.TimeEstimation;
        if (n > 11) CostPerPiece = c.CostPerPiece;
        if (n > 12) SimpleMode = c.SimpleMode;
    }

    // The results are not needed here: AskForMissingDatabases later looks at the connections
    // themselves.
    ConnectProjectsDb();
    ConnectSettingsDb();
    FinishStart();
}

bool AppState::FinishStart() {
    // Must come before the write below, or the -1 left by AfterConnect would be stored as the last
    // project.
    if (LoadedConfig.LastProject != -1) LastProject = LoadedConfig.LastProject;
    // A database chosen by dialog is stored now that every value is in place.
    return WritePendingConfig();
}

bool AppState::WritePendingConfig() {
    if (!configWritePending_) return true;
    // Cleared before the attempt, so a failed write is reported once through the result and not
    // repeated by the next call.
    configWritePending_ = false;
    return WriteConfig();
}

bool AppState::FormClose() {
    // The lookup tables and the connections they keep, when they
    // are this state's own.
    if (ADOConnection1.IsConnected() && ProjectsConnection == &ADOConnection1) CloseProjectsConnection();
    if (ADOConnection2.IsConnected() && SettingsConnection == &ADOConnection2) CloseCatalogLookups();
    // Closed only after the lookups that use them.
    ADOConnection1.Close();
    ADOConnection2.Close();
    return ConfigSaved || WriteConfig();
}

namespace {

// The bytes of a whole "kesto.cfg": every field of its layout.
bool WholeConfig(const QByteArray& bytes) {
    ConfigRecord c;
    // A file with fewer fields fails this test, although FormCreate still uses the fields it does
    // hold.
    return DecodeConfig(bytes, c) == kConfigFields;
}

}  // namespace

bool AppState::ReadConfig() {
    LoadedConfigFields = 0;
    QByteArray bytes;
    CollectedMessages toldLater;  // the messages are not loaded yet
    // This read only finds out whether the file could be read; the next one fills LoadedConfig and
    // counts its fields.
    ConfigNotRead = ReadSettingFile(ConfigPath(), bytes, WholeConfig, toldLater) == SettingFile::NotRead;
    return ReadConfigFile(ConfigPath(), LoadedConfig, &LoadedConfigFields);
}

// Reads the file again just to produce the messages, which by now can be in the user's language.
void AppState::TellConfigNotRead(MessageSink& messages) const {
    if (!ConfigNotRead) return;
    QByteArray bytes;
    ReadSettingFile(ConfigPath(), bytes, WholeConfig, messages);
}

// Built from the current values, not from LoadedConfig. A new setting has to be added both here
// and in FormCreate.
bool AppState::WriteConfig() {
    ConfigRecord c;
    c.LangId = LangId;
    c.LastProject = LastProject;
    c.ImageBackground = ImageBackground;
    c.DetailedPrice = DetailedPrice;
    c.PricesIn = PricesIn;
    c.DefaultCurrency = DefaultCurrency;
    c.ProjectsDbPath = ProjectsDbPath;
    c.SettingsDbPath = SettingsDbPath;
    c.UseEnglishDesignation = UseEnglishDesignation;
    c.DetailedOpCosts = DetailedOpCosts;
    c.TimeEstimation = TimeEstimation;
    c.CostPerPiece = CostPerPiece;
    c.SimpleMode = SimpleMode;
    CollectedMessages unshown;  // the callers tell a failure in their own words, or not at all
    return WriteConfigFile(ConfigPath(), c, unshown);
}

bool AppState::ConnectProjectsDb() { return Connect(Which::Projects); }
bool AppState::ConnectSettingsDb() { return Connect(Which::Settings); }

bool AppState::Connect(Which which) {
    const bool projects = which == Which::Projects;
    Database& db = projects ? ADOConnection1 : ADOConnection2;
    // A reference, so falling back to the default file also changes the path that WriteConfig
    // stores. If both files fail, the configured path stays.
    QString& path = projects ? ProjectsDbPath : SettingsDbPath;
    const QString defaultFile = AppDir + (projects ? QStringLiteral("db1.mdb") : QStringLiteral("db2.mdb"));
    const QStringList& required = projects ? ProjectsRequiredTables() : SettingsRequiredTables();

    bool usedDefault = false;
    db.Close();
    // A database another program holds is there: it is not traded for the
    // default file, nor waited for twice.
    if (!db.Open(path, required) && db.LastCause() != DatabaseCause::InUse) {
        db.Close();
        if (db.Open(defaultFile, required)) {
            path = defaultFile;
            usedDefault = true;
        } else {
            db.Close();
        }
    }
    AfterConnect(which, usedDefault);
    return db.IsConnected();
}

// There is no fallback to the default file. The path is replaced even on failure, so a question
// about a file in use names the chosen one.
bool AppState::ConnectChosenDb(Which which, const QString& chosen, MessageSink& messages) {
    const bool projects = which == Which::Projects;
    Database& db = projects ? ADOConnection1 : ADOConnection2;
    const QStringList& required = projects ? ProjectsRequiredTables() : SettingsRequiredTables();
    (projects ? ProjectsDbPath : SettingsDbPath) = chosen;
    db.Close();
    const bool ok = db.Open(chosen, required);
    // Only marked here; FinishStart writes once LastProject has been restored.
    if (ok) configWritePending_ = true;
    else messages.Message(db.LastError(), MsgIcon::Error);
    AfterConnect(which, false);
    return ok;
}

void AppState::AfterConnect(Which which, bool usedDefault) {
    Database& db = which == Which::Projects ? ADOConnection1 : ADOConnection2;
    if (db.IsConnected() && which == Which::Projects) {
        if (usedDefault) {
            ProjectsFolder = AppDir + QStringLiteral("Projects_db1");
        } else {
            // Only the last extension is dropped: "D:/Data/shop.v2.mdb" gives
            // "D:/Data/Projects_shop.v2".
            const QFileInfo info(ProjectsDbPath);
            QString base = info.fileName();
            const int dot = base.lastIndexOf(QLatin1Char('.'));
            if (dot >= 0) base = base.left(dot);
            ProjectsFolder = info.absolutePath() + QStringLiteral("/Projects_") + base;
        }
    }
    // Runs for either database, and also when the connection failed.
    ResetOpenProject();
}

void AppState::ResetOpenProject() {
    LastProject = -1;
    CurrentProject = -1;
    LastPositionNr.clear();
    ParentPositionName.clear();
    ProjectColour.clear();
    ProjectGlass.clear();
}

// Accepts a name only as a single folder directly under ProjectsFolder. With
// "D:/Data/Projects_db1", " House 7 " gives "D:/Data/Projects_db1/House 7", while ".." and "a/b"
// give an empty string, which callers must expect.
QString AppState::ProjectFolder(const QString& projectName) const {
    const QString name = projectName.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || ProjectsFolder.isEmpty())
        return QString();
    for (const QChar ch : name)
        if (ch.unicode() < 0x20) return QString();
    return ProjectsFolder + QLatin1Char('/') + name;
}

QString AppState::PositionFilesFolder() const {
    // Without a project name the files belong in ProjectsFolder itself; a name that ProjectFolder
    // refuses gives an empty string instead.
    if (ProjectDirName.trimmed().isEmpty()) return ProjectsFolder;
    return ProjectFolder(ProjectDirName);
}

PositionProject ProjectOfPosition(AppState& s, int32_t posNr) {
    if (posNr != -1) {
        QSqlQuery q = s.ADOConnection1.Query(
            QStringLiteral("SELECT G.PG_NR, G.PG_NAME FROM POSITIONS P JOIN PROJ_GENERAL G ON G.PG_NR = P.PG_NR "
                           "WHERE P.POS_NR = ?"),
            {posNr});
        if (q.next()) {
            PositionProject p;
            p.Number = q.value(0).toInt();
            // A null name gives an empty Folder, not ProjectsFolder as in the fallback below.
            p.DirName = q.value(1).isNull() ? QString() : q.value(1).toString();
            p.Folder = s.ProjectFolder(p.DirName);
            return p;
        }
    }
    // Reached for position -1, for a position without a matching project row and when the query
    // fails: the open project answers.
    return PositionProject{s.CurrentProject, s.ProjectDirName, s.PositionFilesFolder()};
}

}  // namespace kesto
