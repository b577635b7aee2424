// The main of the tests that look at the windows as a window manager stacks
// and places them: each run starts its own X server (Xvfb, on a display it
// picks itself) and a window manager (openbox) on it, and makes the
// application on that display. A run that cannot start them fails: it never
// passes without having looked.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include "app/engine/AppState.h"
#include "platform/Locale.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "support/WindowManager.h"

namespace {

bool Listing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
    return false;
}

// The X server and the window manager of this run; stopped when it ends.
class Desktop {
public:
    ~Desktop() {
        for (QProcess* p : {&wm_, &x_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(1000);
            }
        }
    }

    // Starts both; the display's name (":N"), or an empty string and `why`.
    QString Start(QString& why) {
        // Both end with this run, also when it ends by a crash or is killed
        // (a test that runs out of time): left running, they would hold the
        // display and the output the test runner waits on.
        for (QProcess* p : {&x_, &wm_})
            p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // -displayfd: the server picks a free display and writes its number
        // on the descriptor given (here its standard output), so runs side by
        // side never share one.
        x_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1280x900x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!x_.waitForStarted(60000)) {
            why = QStringLiteral("Xvfb does not start: ") + x_.errorString();
            return {};
        }
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains('\n') && t.elapsed() < 60000) {
            if (x_.state() == QProcess::NotRunning) break;
            x_.waitForReadyRead(100);
            out += x_.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (!ok) {
            why = QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(x_.readAllStandardError());
            return {};
        }
        const QString display = QStringLiteral(":%1").arg(number);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        wm_.setProcessEnvironment(env);
        wm_.setStandardOutputFile(QProcess::nullDevice());
        wm_.setStandardErrorFile(QProcess::nullDevice());
        wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!wm_.waitForStarted(60000)) {
            why = QStringLiteral("openbox does not start: ") + wm_.errorString();
            return {};
        }
        return display;
    }

private:
    QProcess x_;
    QProcess wm_;
};

}  // namespace

int main(int argc, char** argv) {
    Desktop desktop;
    if (Listing(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        QString why;
        const QString display = desktop.Start(why);
        if (display.isEmpty()) {
            std::fprintf(stderr, "No desktop for these tests: %s\n", qPrintable(why));
            return 1;
        }
        qputenv("DISPLAY", display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    if (!Listing(argc, argv) && !kesto::test::WaitForWindowManager()) {
        std::fprintf(stderr, "No desktop for these tests: the window manager did not come up\n");
        return 1;
    }
    kesto::UseDotDecimalSeparator();
    kesto::ScriptedDialogs silent;
    kesto::SetDialogs(&silent);
    kesto::MemorySettings settings;
    kesto::SetSettings(&settings);
    int result = 0;
    {
        kesto::AppState state;
        kesto::SetApp(&state);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        kesto::SetApp(nullptr);
    }
    kesto::SetSettings(nullptr);
    kesto::SetDialogs(nullptr);
    return result;
}
