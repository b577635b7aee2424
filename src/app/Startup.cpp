#include "app/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressBar>
#include <QThread>
#include <new>
#include <stdexcept>

#include "app/AppState.h"
#include "app/CatalogCache.h"
#include "app/CatalogLookups.h"
#include "app/ExpandedSets.h"
#include "app/Main.h"
#include "app/Messages.h"
#include "app/Splash.h"
#include "designer/Windowdoor2.h"
#include "dialogs/Selectprofile.h"
#include "model/Structures.h"
#include "platform/Locale.h"
#include "reports/output/Rtf.h"

namespace kesto {

namespace {

void FreeSubPosition() {
    delete SubPosition;
    SubPosition = nullptr;
}

int Abort() {
    DestroyStartupForms();
    FreeSubPosition();
    return 0;
}

}  // namespace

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

int RunProgram(int argc, char** argv) {
    SubPosition = nullptr;
    SubPosition = new (std::nothrow) WDPosition();
    if (!SubPosition) {
        QApplication app(argc, argv);
        QMessageBox::critical(nullptr, QStringLiteral("Kesto"), QStringLiteral("Not enough memory!"));
        return 0;
    }
    StartupAborted = false;
    StartupFinished = false;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesto"));
    QApplication::setQuitOnLastWindowClosed(false);
    UseDotDecimalSeparator();

    try {
        AppState& state = App();
        state.FormCreate(QApplication::applicationDirPath());
        CreateStartupForms(state);

        // 5. The splash, shown and painted at once.
        F_Splash = new TF_Splash(state.AppDir);
        F_Splash->show();
        F_Splash->repaint();
        QCoreApplication::processEvents();

        // 6. A database could not be connected.
        if (StartupAborted) return Abort();

        // 7. The catalog lookup tables and an empty set tree.
        CacheProjectsConnection();
        QString error;
        if (!OpenCatalogLookups(&error)) throw std::runtime_error(error.toStdString());
        ResetExpandedSets();

        // 8. The language: sets LangId and LanguageName and
        // translates the four forms above.
        StartLangId = ChooseLanguage(F_Splash);

        // 9.
        F_Splash->pbs->show();
        if (StartupAborted) return Abort();

        // 10. The message table and the five caches, one progress step each.
        F_Splash->repaint();
        if (!LoadMessages()) throw std::runtime_error(state.ADOConnection2.LastError().toStdString());
        F_Splash->StepProgress();
        using Loader = int (*)();
        const Loader loaders[] = {&LoadProfiles, &LoadItems, &LoadItemGroups, &LoadColours, &LoadSets};
        for (Loader load : loaders) {
            load();
            F_Splash->StepProgress();
        }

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
        QMessageBox::critical(nullptr, QStringLiteral("Kesto"), QString::fromLocal8Bit(e.what()));
        if (!StartupFinished) return Abort();
    }

    if (StartupFinished) FreeExpandedSets();
    DestroyStartupForms();
    FreeSubPosition();
    return 0;
}

}  // namespace kesto
