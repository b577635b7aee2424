#pragma once
// The whole program run in the test's own process on a scratch program
// folder, its questions answered by scripted dialogs and its settings kept in
// memory.

#include <QFile>

#include "app/Main.h"
#include "app/Startup.h"
#include "app/engine/AppState.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

namespace kesto::test {

// One program folder and one run of the program in this process.
struct ProgramRun {
    ProgramFolder dir;
    ScriptedDialogs dialogs;
    MemorySettings settings;

    void CopySplash() {
        QFile::copy(QStringLiteral(KESTO_SOURCE_DIR "/data/SplashImg.bmp"), dir.File("SplashImg.bmp"));
    }
    int Run() {
        ProgramEnvironment env;
        env.appDir = dir.Path();
        env.dialogs = &dialogs;
        env.settings = &settings;
        return RunProgramIn(env);
    }
};

// Whether the start is over and the main window shows.
inline bool MainWindowUp() { return StartupFinished && F_Main && F_Main->isVisible(); }

}  // namespace kesto::test
