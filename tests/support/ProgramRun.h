#pragma once
// The whole program run in the test's own process on a scratch program
// folder, its questions answered by scripted dialogs and its settings kept in
// memory.

#include <QDir>
#include <QFile>

#include "app/Main.h"
#include "app/Startup.h"
#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "platform/MessageSink.h"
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

// Makes `dir`, emptied first, the folder of a program to start in language
// `lang`: the splash, both databases, and its settings file naming them; the
// program is told that language as it starts. False when it could not.
inline bool MakeFolderForAStart(const ProgramFolder& dir, int32_t lang) {
    QDir(dir.Path()).removeRecursively();
    if (!QDir().mkpath(dir.Path())) return false;
    QFile::copy(QStringLiteral(KESTO_SOURCE_DIR "/data/SplashImg.bmp"), dir.File("SplashImg.bmp"));
    dir.MakeProjectsDb();
    dir.MakeSettingsDb();
    ConfigRecord config;
    config.LangId = lang;
    config.ProjectsDbPath = dir.File("db1.mdb");
    config.SettingsDbPath = dir.File("db2.mdb");
    CollectedMessages configNotes;
    if (!WriteConfigFile(dir.File("kesto.cfg"), config, configNotes)) return false;
    qputenv("KESTO_LANG", QByteArray::number(lang));
    return true;
}

// Whether the start is over and the main window shows.
inline bool MainWindowUp() { return StartupFinished && F_Main && F_Main->isVisible(); }

}  // namespace kesto::test
