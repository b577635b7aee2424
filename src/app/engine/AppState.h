#pragma once
// The state the main window holds for the whole program: the two database
// connections, folders and files, the language, the price and report options,
// the open project and the administrator flag. Every subsystem reads it through
// App(); it holds no widgets, so the engine and its tests use it without a window.

#include <QString>
#include <cstdint>
#include <memory>

#include "app/engine/Config.h"
#include "platform/Database.h"

namespace kesto {

class MessageSink;
class WDPosition;

struct AppState {
    AppState();
    ~AppState();

    // --- shared fields, as the main window keeps them ---
    QString ReportTitle;
    QString ReportCaption;
    int32_t CurrentProject = -1;
    int32_t LastProject = 0;
    QString ProjectDesign, ProjectDate, ProjectRef, ProjectSystem, ProjectSeries, ProjectRemarks;
    QString ProjectPv, ProjectHeight;
    QString ProjectColour, ProjectGlass;
    QString ProjectGlazingBead;
    bool ProjectExecuted = false;
    int32_t LangId = 0;
    QString LanguageName;
    QString ProjectDirName;
    QString LastPositionNr;
    QString ParentPositionName;
    bool SearchOpensProject = false;
    uint32_t ImageBackground = 0xFFFFFF;
    bool UseEnglishDesignation = false;
    ConfigRecord LoadedConfig;
    int LoadedConfigFields = 0;  // how many fields of LoadedConfig the file held
    bool ConfigSaved = false;
    QString ProjectsDbPath;
    QString SettingsDbPath;
    bool AdministratorMode = false;
    QString BaseCaption;
    QString AppDir;  // ends with a separator
    QString ProjectsFolder;
    int32_t PricesIn = 0;
    int32_t ProjectCornerType = 0;
    int32_t ProjectExecutionCostMode = 1;
    QString DefaultCurrency;
    QString ProjectCurrency2;
    double ProjectExchangeRate = 0;
    bool DetailedPrice = false;
    bool DetailedOpCosts = false;
    bool TimeEstimation = false;
    bool CostPerPiece = true;
    bool SimpleMode = false;
    bool ReportWindowSized = false;
    QString UpdateLogPath;

    // The PROJECTS and SETTINGS connections.
    Database ADOConnection1;
    Database ADOConnection2;

    // --- start-up and end ---
    // Sets the folders, the defaults of the options, reads "kesto.cfg" over them
    // and connects both databases by their configured, then their default file.
    // It asks nothing: a database neither file opens stays unconnected, for the
    // start-up form to ask for (ConnectChosenDb, then FinishStart).
    void FormCreate(const QString& appDir);
    // The end of the start once the databases are connected: the last project
    // of "kesto.cfg" and the configuration written when a file was chosen.
    // False when that configuration could not be written (the caller tells).
    bool FinishStart();
    // Closes the connections and writes "kesto.cfg" unless it was written in
    // this run. False when it could not be written (the caller tells).
    bool FormClose();

    bool ReadConfig();
    bool WriteConfig();
    QString ConfigPath() const { return AppDir + QStringLiteral("kesto.cfg"); }
    // "kesto.cfg" was there but could not be read whole (a folder in its
    // place, a file not to be read, a short or damaged one): what it held is
    // not all in use. Told by the start once the messages are loaded
    // (TellConfigNotRead), as the language comes from the file itself.
    bool ConfigNotRead = false;
    // Tells, in the user's language, why "kesto.cfg" could not be read; nothing
    // when it was read whole, or when it is not there.
    void TellConfigNotRead(MessageSink& messages) const;

    // Connect a database by its fallback chain: the configured file, then the
    // default file in the program folder; false when neither opens (the form
    // then asks the user for a file). A configured file that another program
    // holds is not traded for the default one (LastCause() of the connection
    // tells it).
    enum class Which { Projects, Settings };
    bool ConnectProjectsDb();
    bool ConnectSettingsDb();
    // Connects a database to the file the user chose; false (`messages` told
    // the database's reason) when it cannot be opened as that database.
    bool ConnectChosenDb(Which which, const QString& path, MessageSink& messages);
    // Applies a configuration chosen by dialog once the main window has taken
    // over its values (see ConnectProjectsDb). False when it could not be written.
    bool WritePendingConfig();

    // The folder of one project's position files, or empty when the name would
    // leave the projects folder.
    QString ProjectFolder(const QString& projectName) const;
    // The folder the position files are written to and read from: that of
    // ProjectDirName, or the projects folder itself while no project folder
    // is named.
    QString PositionFilesFolder() const;

private:
    bool Connect(Which which);
    void AfterConnect(Which which, bool usedDefault);
    void ResetOpenProject();
    bool configWritePending_ = false;
};

// The project a position is stored in, and where its position file lies.
struct PositionProject {
    int32_t Number = -1;  // PG_NR
    QString DirName;      // PG_NAME, the name of its folder
    QString Folder;       // where its position files are read and written
};
// The project of stored position `posNr` (the PG_NR of its row) with that
// project's folder; for -1, or a number no row holds, the open project. A
// position's rows and its file are both written for this one project.
PositionProject ProjectOfPosition(AppState& s, int32_t posNr);

// Program-wide globals.
extern bool StartupAborted;
extern bool StartupFinished;
extern int32_t StartLangId;

// The one state object of the running program (or of a test or tool), owned by
// whoever installed it; using it before one is installed is a programming error.
AppState& App();
bool HasApp();
// Installs `s` as App() (not owned) and returns the previous one.
AppState* SetApp(AppState* s);

// The tables without which a file is not the PROJECTS (SETTINGS) database.
const QStringList& ProjectsRequiredTables();
const QStringList& SettingsRequiredTables();

// Why the file `path` cannot take the place of the PROJECTS (SETTINGS)
// database while the program runs: it is missing, not a database, or lacks
// tables the program reads (the position tables; the catalog tables). The
// text names the file and every missing table; empty when the file will do.
QString ProjectsDbRefusal(const QString& path);
QString SettingsDbRefusal(const QString& path);

}  // namespace kesto
