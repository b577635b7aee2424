#include "app/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProgressBar>
#include <QThread>
#include <new>
#include <optional>
#include <stdexcept>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/Main.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/Splash.h"
#include "app/widgets/DatabaseWaits.h"
#include "app/widgets/SharedPrinter.h"
#include "designer/Windowdoor2.h"
#include "dialogs/pickers/Selectprofile.h"
#include "model/Structures.h"
#include "platform/Locale.h"
#include "platform/MessageSink.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/WidgetDialogs.h"
#include "reports/output/R_ListOfParts.h"

namespace kesto {

namespace {

// A database another program holds (the configured file, or the one the user
// chose, `chosen`): said so, and waited for again as long as the user asks.
// True once it is connected; false when the user would rather choose another
// file (`cancelled` false), stops (`cancelled` true), or the file fails
// otherwise (a chosen one saying why in `told`).
bool WaitForHeldDatabase(AppState& state, AppState::Which which, const std::optional<QString>& chosen,
                         CollectedMessages& told, bool& cancelled) {
    const bool projects = which == AppState::Which::Projects;
    Database& db = projects ? state.ADOConnection1 : state.ADOConnection2;
    cancelled = false;
    while (db.LastCause() == DatabaseCause::InUse) {
        const QString path = projects ? state.ProjectsDbPath : state.SettingsDbPath;
        const int choice = Dialogs().AskChoice(
            GetMessageOr(kMsgStartDbInUse,
                         QStringLiteral("The %1 database \"%2\" is in use by another program. Kesto waited for it "
                                        "a few seconds: wait for it again, or choose another file?"))
                .arg(projects ? QStringLiteral("PROJECTS") : QStringLiteral("SETTINGS"), path),
            QStringLiteral("Kesto"),
            {GetMessageOr(kMsgStartWaitAgain, QStringLiteral("Wait again")),
             GetMessageOr(kMsgStartChooseOther, QStringLiteral("Choose another file"))},
            MsgIcon::Warning);
        if (choice < 0) {
            cancelled = true;
            return false;
        }
        if (choice == 1) return false;
        told.Texts.clear();
        if (chosen ? state.ConnectChosenDb(which, *chosen, told)
                   : (projects ? state.ConnectProjectsDb() : state.ConnectSettingsDb()))
            return true;
    }
    return false;
}

}  // namespace

bool AskForDatabase(AppState& state, AppState::Which which) {
    const bool projects = which == AppState::Which::Projects;
    const Database& db = projects ? state.ADOConnection1 : state.ADOConnection2;
    // The file the user chose, once one is: held as well, it is asked about
    // as the configured one was.
    std::optional<QString> chosen;
    CollectedMessages told;
    for (;;) {
        bool cancelled = false;
        if (WaitForHeldDatabase(state, which, chosen, told, cancelled)) return true;
        if (cancelled) return false;
        if (db.LastCause() != DatabaseCause::InUse) {
            // A chosen file that is not the database: its own reason.
            if (chosen) {
                for (const QString& text : told.Texts) DialogsSink().Message(text, MsgIcon::Error);
                return false;
            }
            Dialogs().Message(projects ? QStringLiteral("Cannot find the PROJECTS database!")
                                       : QStringLiteral("Cannot find the SETTINGS database!"));
        }
        chosen = Dialogs().ChooseOpenFile(projects ? QStringLiteral("Select the PROJECTS database...")
                                                   : QStringLiteral("Select the SETTINGS database..."),
                                          QStringLiteral("Database files (*.mdb)|*.mdb"));
        if (!chosen) return false;
        told.Texts.clear();
        if (state.ConnectChosenDb(which, *chosen, told)) return true;
    }
}

bool AskForMissingDatabases(AppState& state) {
    bool chosen = false;
    for (const auto which : {AppState::Which::Projects, AppState::Which::Settings}) {
        const Database& db = which == AppState::Which::Projects ? state.ADOConnection1 : state.ADOConnection2;
        if (db.IsConnected()) continue;
        if (AskForDatabase(state, which)) chosen = true;
        else StartupAborted = true;
    }
    return !chosen || state.FinishStart();
}

void CreateStartupForms(AppState& state) {
    F_Main = new TF_Main(state);
    F_WD = new TF_WD();
    FR_ListOfParts = new TFR_ListOfParts();
    F_SelectProfile = new TF_SelectProfile();
}

void DestroyStartupForms() {
    delete F_Splash;
    F_Splash = nullptr;
    delete F_SelectProfile;
    F_SelectProfile = nullptr;
    delete FR_ListOfParts;
    FR_ListOfParts = nullptr;
    delete F_WD;
    F_WD = nullptr;
    delete F_Main;
    F_Main = nullptr;
}

namespace {

// Owns what a run installs, in the order it is made; the destructor undoes it
// in reverse, before the QApplication goes.
class Program {
public:
    explicit Program(const ProgramEnvironment& env) {
        dialogs_ = env.dialogs;
        if (!dialogs_) {
            widgetDialogs_ = std::make_unique<WidgetDialogs>();
            dialogs_ = widgetDialogs_.get();
        }
        settings_ = env.settings;
        if (!settings_) {
            qtSettings_ = std::make_unique<QtSettingsStore>();
            settings_ = qtSettings_.get();
        }
        // At the printer's own resolution: a report line of 920 pixels then
        // prints at an integer scale that fills the page width.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        prevPrinter_ = SetSharedPrinter(printer_.get());
        prevDialogs_ = SetDialogs(dialogs_);
        prevSettings_ = SetSettings(settings_);
        prevApp_ = SetApp(&state_);
        // Any wait for a database another program holds is shown, from the
        // start's first statement to the end's last.
        waitsShown_ = std::make_unique<DatabaseWaitsShown>();
    }
    ~Program() {
        if (StartupFinished) FreeExpandedSets();
        if (mainInstalled_) InstallMainServices(prevMain_);
        DestroyStartupForms();
        CloseProjectsConnection();
        CloseCatalogLookups();
        state_.ADOConnection1.Close();
        state_.ADOConnection2.Close();
        SetApp(prevApp_);
        SetSettings(prevSettings_);
        SetDialogs(prevDialogs_);
        SetSharedPrinter(prevPrinter_);
        waitsShown_.reset();
    }
    AppState& State() { return state_; }
    // The main window answers what the forms ask of it, for the whole run.
    void InstallMain(MainServices* main) {
        prevMain_ = InstallMainServices(main);
        mainInstalled_ = true;
    }

private:
    std::unique_ptr<DatabaseWaitsShown> waitsShown_;
    std::unique_ptr<QPrinter> printer_;
    QPrinter* prevPrinter_ = nullptr;
    std::unique_ptr<WidgetDialogs> widgetDialogs_;
    std::unique_ptr<QtSettingsStore> qtSettings_;
    UserDialogs* dialogs_ = nullptr;
    SettingsStore* settings_ = nullptr;
    UserDialogs* prevDialogs_ = nullptr;
    SettingsStore* prevSettings_ = nullptr;
    AppState* prevApp_ = nullptr;
    MainServices* prevMain_ = nullptr;
    bool mainInstalled_ = false;
    AppState state_;
};

}  // namespace

int RunProgramIn(const ProgramEnvironment& env) {
    StartupAborted = false;
    StartupFinished = false;
    UseDotDecimalSeparator();
    Program program(env);
    // A database chosen at the start that "kesto.cfg" could not keep: told in
    // the user's language once the message table is loaded, or, when the start
    // ends before that, in the program's own English.
    // A "kesto.cfg" that could not be read is told the same way, before it.
    bool configKept = true, configReadTold = false;
    const auto tellConfigNotKept = [&] {
        if (!configReadTold) {
            configReadTold = true;
            program.State().TellConfigNotRead(DialogsSink());
        }
        if (configKept) return;
        configKept = true;
        Dialogs().Message(FileNotWritten(program.State().ConfigPath()), QString(), MsgIcon::Error);
    };

    try {
        AppState& state = program.State();
        state.FormCreate(env.appDir.isEmpty() ? QCoreApplication::applicationDirPath() : env.appDir);
        configKept = AskForMissingDatabases(state);
        CreateStartupForms(state);
        program.InstallMain(F_Main);

        // 5. The splash, shown and painted at once.
        F_Splash = new TF_Splash(state.AppDir);
        F_Splash->show();
        F_Splash->repaint();
        QCoreApplication::processEvents();

        // 6. A database could not be connected.
        if (StartupAborted) {
            tellConfigNotKept();
            return kExitStartupFailed;
        }

        // 7. The catalog lookup tables and an empty set tree.
        CacheProjectsConnection();
        CollectedMessages lookupFailure;
        if (!OpenCatalogLookups(lookupFailure))
            throw std::runtime_error(lookupFailure.Texts.join(QLatin1Char('\n')).toStdString());
        ResetExpandedSets();

        // 8. The language: sets LangId and LanguageName and
        // translates the four forms above.
        StartLangId = ChooseLanguage(F_Splash);

        // 9.
        F_Splash->pbs->show();
        if (StartupAborted) {
            tellConfigNotKept();
            return kExitStartupFailed;
        }

        // 10. The message table and the five caches, one progress step each.
        F_Splash->repaint();
        // What the loads say is shown once the catalog is read; a message table
        // that cannot be read ends the start-up with its reason.
        CollectedMessages catalogMessages;
        if (!ReopenCatalog(state.ADOConnection2, state.LangId, [] { F_Splash->StepProgress(); }, catalogMessages))
            throw std::runtime_error(catalogMessages.Texts.join(QLatin1Char('\n')).toStdString());
        for (const QString& text : catalogMessages.Texts) DialogsSink().Message(text);
        tellConfigNotKept();

        // 11. A short pause, then the splash goes (it is destroyed at the end).
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 500) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        F_Splash->close();
        F_Splash->hide();

        F_Main->showMaximized();
        StartupFinished = true;
        QApplication::exec();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        tellConfigNotKept();
        Dialogs().Message(QString::fromLocal8Bit(e.what()), QStringLiteral("Kesto"), MsgIcon::Error);
        if (!StartupFinished) return kExitStartupFailed;
    }
    return kExitOk;
}

int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesto"));
    QApplication::setQuitOnLastWindowClosed(false);
    return RunProgramIn(ProgramEnvironment());
}

}  // namespace kesto
