#pragma once
// The program entry and the one object that owns everything of a run: the user
// dialogs, the settings store, the application state with its connections and
// the forms. It lives inside the QApplication's lifetime.

#include <QString>
#include <functional>
#include <memory>

#include "app/engine/AppState.h"

namespace kesto {

class UserDialogs;
class SettingsStore;
class WDPosition;

// A database that could not be connected: says so ("Cannot find the PROJECTS
// database!"), asks for the file and connects it; the database's own reason is
// shown when the chosen file is not that database. One that another program
// holds, the configured file or the chosen one, is asked about instead (wait
// for it again, or choose another file) for as long as it is held. False when
// it stays unconnected (cancelled or refused).
bool AskForDatabase(AppState& state, AppState::Which which);
// After AppState::FormCreate: asks for each database it could not connect, the
// PROJECTS one first, and finishes the start with the files chosen.
// StartupAborted is set when one stays unconnected. False when a file was
// chosen but "kesto.cfg" could not be written to keep it: no language is
// loaded yet, so the caller tells it once the user's language is.
bool AskForMissingDatabases(AppState& state);

// The four forms that live for the whole run (main window, designer, report
// window, profile picker), created in that order.
void CreateStartupForms(AppState& state);
// Destroys them and the splash, in reverse order of creation.
void DestroyStartupForms();

// What a run is given. Empty members take the program's own: the folder of the
// executable, the widget dialogs, the settings under "Tarvolo".
struct ProgramEnvironment {
    QString appDir;
    UserDialogs* dialogs = nullptr;
    SettingsStore* settings = nullptr;
};

// Exit codes of a run.
constexpr int kExitOk = 0;
constexpr int kExitStartupFailed = 1;

// The program's run under an existing QApplication: builds everything in its
// fixed order, runs the message loop and tears everything down again. Returns
// kExitOk after a normal end, kExitStartupFailed when start-up was aborted or
// failed.
int RunProgramIn(const ProgramEnvironment& env);

// The program entry: makes the QApplication, then RunProgramIn.
int RunProgram(int argc, char** argv);

}  // namespace kesto
