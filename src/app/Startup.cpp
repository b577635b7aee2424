#include "app/Startup.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

#include "app/AppState.h"
#include "app/Main.h"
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

// The forms that live for the whole run, destroyed in reverse order of creation.
void DestroyForms() {
    delete F_SelectProfile;
    F_SelectProfile = nullptr;
    delete FR_ListOfParts;
    FR_ListOfParts = nullptr;
    delete F_WD;
    F_WD = nullptr;
    delete F_Main;
    F_Main = nullptr;
}

int Abort() {
    DestroyForms();
    FreeSubPosition();
    return 0;
}

}  // namespace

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
        F_Main = new TF_Main(state);
        F_WD = new TF_WD();
        FR_ListOfParts = new TFR_ListOfParts();
        F_SelectProfile = new TF_SelectProfile();

        if (StartupAborted) return Abort();

        F_Main->showMaximized();
        StartupFinished = true;
        QApplication::exec();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(nullptr, QStringLiteral("Kesto"), QString::fromLocal8Bit(e.what()));
        if (!StartupFinished) return Abort();
    }

    DestroyForms();
    FreeSubPosition();
    return 0;
}

}  // namespace kesto
