// The program's own entry, run in this process on a scratch program folder with
// the demo databases: start-up, every command of the main menu, the end. Each
// user question is answered by script; modal windows that commands open are
// closed as soon as they show.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "support/Poller.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

using test::Poller;

// Closes whatever modal window is open (message boxes and dialogs a command shows).
class ModalCloser {
public:
    ModalCloser() {
        timer_.setInterval(30);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++closed;
                w->close();
            }
        });
        timer_.start();
    }
    int closed = 0;

private:
    QTimer timer_;
};

// Every action of a menu and its sub-menus, in menu order.
void CollectActions(QMenu* menu, QList<QAction*>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            CollectActions(a->menu(), out);
        else
            out << a;
    }
}

using test::MainWindowUp;

struct ProgramFixture : ::testing::Test, test::ProgramRun {
    using test::ProgramRun::Run;  // not the test's own Run
    QByteArray savedLang;

    void SetUp() override {
        savedLang = qgetenv("KESTO_LANG");
        QDir().mkpath(dir.Path());
        CopySplash();
    }
    void TearDown() override {
        if (savedLang.isNull())
            qunsetenv("KESTO_LANG");
        else
            qputenv("KESTO_LANG", savedLang);
    }
    void MakeDatabases() {
        dir.MakeProjectsDb();
        dir.MakeSettingsDb();
    }
};

}  // namespace

TEST_F(ProgramFixture, EveryMenuCommandThenClosingTheMainWindow) {
    MakeDatabases();
    qputenv("KESTO_LANG", "1");
    ModalCloser closer;
    QStringList triggered;
    Poller driver([&] {
        if (!MainWindowUp()) return false;
        QList<QAction*> actions;
        for (QAction* top : F_Main->menuBar()->actions())
            if (top->menu()) CollectActions(top->menu(), actions);
        EXPECT_GT(actions.size(), 30);
        for (QAction* a : actions) {
            // File, Exit ends the run without its closing steps; it has a test of its own.
            if (a->objectName() == QLatin1String("End1")) continue;
            triggered << a->objectName();
            a->trigger();
            QApplication::processEvents();
        }
        // Commands leave windows open; closing the main window ends the run all the same.
        F_Main->close();
        return true;
    });
    AppState* const before = &App();
    const int code = Run();
    EXPECT_EQ(code, kExitOk);
    EXPECT_TRUE(triggered.contains(QStringLiteral("Open1")));
    EXPECT_TRUE(triggered.contains(QStringLiteral("Runupdates1")));

    ConfigRecord c;
    int fields = 0;
    ASSERT_TRUE(ReadConfigFile(dir.File("kesto.cfg"), c, &fields)) << "closing writes the configuration";
    EXPECT_EQ(c.LangId, 1);
    EXPECT_EQ(QDir::cleanPath(c.ProjectsDbPath), QDir::cleanPath(dir.File("db1.mdb")));
    EXPECT_EQ(QDir::cleanPath(c.SettingsDbPath), QDir::cleanPath(dir.File("db2.mdb")));
    EXPECT_EQ(F_Main, nullptr) << "the run destroys its forms";
    EXPECT_EQ(&App(), before) << "the run puts back the state it found";
}

TEST_F(ProgramFixture, FileExitEndsWithoutWritingTheConfiguration) {
    MakeDatabases();
    qputenv("KESTO_LANG", "2");
    Poller driver([&] {
        if (!MainWindowUp()) return false;
        QAction* exit = F_Main->findChild<QAction*>(QStringLiteral("End1"));
        EXPECT_NE(exit, nullptr);
        if (exit) exit->trigger();
        return true;
    });
    EXPECT_EQ(Run(), kExitOk);
    EXPECT_FALSE(QFile::exists(dir.File("kesto.cfg")));
}

TEST_F(ProgramFixture, ExitOnTheSplash) {
    MakeDatabases();
    qunsetenv("KESTO_LANG");
    bool pressed = false;
    Poller driver([&] {
        if (!F_Splash || !F_Splash->Button1 || !F_Splash->Button1->isVisible()) return false;
        F_Splash->Button1->click();
        pressed = true;
        return true;
    });
    EXPECT_EQ(Run(), kExitStartupFailed);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(F_Splash, nullptr);
    EXPECT_EQ(F_Main, nullptr);
}

// A database chosen at the start that "kesto.cfg" cannot keep (a folder in
// its place) is told once, in the language chosen on the splash: the message
// table is loaded by then. The start goes on with the chosen database.
TEST_F(ProgramFixture, AChosenDatabaseThatCannotBeKeptIsToldInTheChosenLanguage) {
    dir.MakeSettingsDb();
    dir.MakeProjectsDb(QStringLiteral("chosen.mdb"));
    ASSERT_TRUE(QDir().mkpath(dir.File("kesto.cfg")));
    const QString cfg = dir.File("kesto.cfg");
    for (const auto& [lang, text] :
         {std::pair{"1", "The file \"%1\" could not be written: a folder of that name is in its place."},
          std::pair{"2", "Fisierul \"%1\" nu a putut fi scris: in locul lui se afla un dosar cu acelasi nume."}}) {
        SCOPED_TRACE(lang);
        qputenv("KESTO_LANG", lang);
        dialogs.Clear();
        dialogs.AnswerFile(dir.File("chosen.mdb"));
        bool up = false;
        Poller driver([&] {
            if (!MainWindowUp()) return false;
            up = true;
            if (QAction* exit = F_Main->findChild<QAction*>(QStringLiteral("End1"))) exit->trigger();
            return true;
        });
        EXPECT_EQ(Run(), kExitOk);
        EXPECT_TRUE(up);
        const QStringList told = dialogs.Messages();
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.front(), QStringLiteral("Cannot find the PROJECTS database!"));
        EXPECT_EQ(told.count(QString::fromUtf8(text).arg(cfg)), 1) << qPrintable(told.join('|'));
        // The folder is also a settings file that could not be read: told too.
        const QString notRead = QString::fromUtf8(
            std::string(lang) == "1"
                ? "The settings file \"%1\" could not be read: a folder of that name is in its place."
                : "Fisierul de setari \"%1\" nu a putut fi citit: in locul lui se afla un dosar cu acelasi nume.");
        EXPECT_EQ(told.count(notRead.arg(cfg)), 1) << qPrintable(told.join('|'));
        EXPECT_EQ(told.size(), 3)
            << qPrintable(told.join('|'));
    }
}

// A "kesto.cfg" that is there but cannot be read (a folder in its place, a
// file too short to hold the settings) is told once, naming the file and why,
// in the language chosen on the splash: the language comes from the file, so
// it is told once the message table is loaded. The start goes on with the
// defaults. No file at all is told nothing.
TEST_F(ProgramFixture, ASettingsFileThatCannotBeReadIsToldInTheChosenLanguage) {
    MakeDatabases();
    const QString cfg = dir.File("kesto.cfg");
    const struct {
        const char* what;
        const char* bytes;  // null: a folder; empty: no file
        const char* english;
        const char* romanian;
    } cases[] = {
        {"a folder", nullptr, "a folder of that name is in its place", "in locul lui se afla un dosar cu acelasi nume"},
        {"3 bytes", "abc", "its contents are damaged", "continutul lui este deteriorat"},
        {"no file", "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"1", "2"}) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            QDir(cfg).removeRecursively();
            QFile::remove(cfg);
            if (!c.bytes) {
                ASSERT_TRUE(QDir().mkpath(cfg));
            } else if (*c.bytes) {
                QFile f(cfg);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(c.bytes);
            }
            qputenv("KESTO_LANG", lang);
            dialogs.Clear();
            bool up = false;
            Poller driver([&] {
                if (!MainWindowUp()) return false;
                up = true;
                if (QAction* exit = F_Main->findChild<QAction*>(QStringLiteral("End1"))) exit->trigger();
                return true;
            });
            EXPECT_EQ(Run(), kExitOk);
            EXPECT_TRUE(up);
            const QStringList told = dialogs.Messages();
            if (!c.english) {
                EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('|'));
                continue;
            }
            const QString expected =
                QString::fromUtf8(std::string(lang) == "1" ? "The settings file \"%1\" could not be read: %2."
                                                            : "Fisierul de setari \"%1\" nu a putut fi citit: %2.")
                    .arg(cfg, QString::fromUtf8(std::string(lang) == "1" ? c.english : c.romanian));
            EXPECT_EQ(told, QStringList{expected});
        }
    }
    QDir(cfg).removeRecursively();
    QFile::remove(cfg);
}

TEST_F(ProgramFixture, MissingProjectsDatabaseCancelled) {
    dir.MakeSettingsDb();
    qputenv("KESTO_LANG", "1");
    // The file choice that follows the message is cancelled (no answer scripted).
    EXPECT_EQ(Run(), kExitStartupFailed);
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_EQ(dialogs.Messages().front(), QStringLiteral("Cannot find the PROJECTS database!"));
    EXPECT_FALSE(QFile::exists(dir.File("db1.mdb")));
    EXPECT_EQ(F_Main, nullptr);
}
