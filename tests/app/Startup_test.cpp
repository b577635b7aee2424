// The start-up form asks for a database that could not be connected: the
// message, the file choice, the database's own reason for a file that is not
// it, and the configuration written with the chosen file; a database another
// program holds, and the waiting notice that shows such waits for the run.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/Main.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "support/Poller.h"
#include "support/ProgramRun.h"
#include "support/DatabaseFaults.h"
#include "support/TestSupport.h"
#include "support/WaitNotice.h"

using namespace kesto;

namespace {

struct StartupQuestions : ::testing::Test {
    test::ProgramFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    void SetUp() override { StartupAborted = false; }
    void TearDown() override { StartupAborted = false; }
    // What the program's start does with the state.
    void Start(AppState& s) {
        s.FormCreate(dir.Path());
        AskForMissingDatabases(s);
    }
};

QByteArray FileBytes(const QString& path) {
    QByteArray b;
    ReadWholeFile(path, b);
    return b;
}

TEST_F(StartupQuestions, MissingProjectsDatabaseAsksAndCancelStillTriesSettings) {
    dir.MakeSettingsDb();
    AppState s;
    Start(s);
    EXPECT_TRUE(StartupAborted);
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].text, "Cannot find the PROJECTS database!");
    EXPECT_EQ(dialogs.Log()[1].kind, "open");
    EXPECT_EQ(dialogs.Log()[1].caption, "Select the PROJECTS database...");
    EXPECT_TRUE(s.ADOConnection2.IsConnected());
    EXPECT_FALSE(QFile::exists(dir.File("db1.mdb"))) << "no empty database is made in its place";
}


TEST_F(StartupQuestions, BothMissingAsksForBoth) {
    AppState s;
    Start(s);
    EXPECT_TRUE(StartupAborted);
    EXPECT_EQ(dialogs.Messages(),
              QStringList({"Cannot find the PROJECTS database!", "Cannot find the SETTINGS database!"}));
}


TEST_F(StartupQuestions, FilesThatAreNotTheDatabaseCountAsMissing) {
    dir.MakeSettingsDb();
    CollectedMessages told;
    ASSERT_TRUE(WriteFileAtomically(dir.File("db1.mdb"), "this is not a database", told))
        << qPrintable(told.Texts.join('\n'));
    dir.MakeSettingsDb(QStringLiteral("other.mdb"));  // SQLite, but no PROJECTS tables
    dialogs.AnswerFile(dir.File("other.mdb"));
    AppState s;
    Start(s);
    EXPECT_TRUE(StartupAborted);
    EXPECT_FALSE(s.ADOConnection1.IsConnected());
    EXPECT_EQ(FileBytes(dir.File("db1.mdb")), QByteArray("this is not a database"));
    // The chosen file's own failure is shown after the question and the dialog.
    ASSERT_GE(dialogs.Log().size(), 3u);
    EXPECT_EQ(dialogs.Log()[2].kind, "message");
}


TEST_F(StartupQuestions, ChosenDatabaseIsStoredWithTheFinalValuesAndEndStillWrites) {
    dir.MakeSettingsDb();
    dir.MakeProjectsDb(QStringLiteral("chosen.mdb"));
    ConfigRecord c;
    c.LangId = 2;
    c.LastProject = 5;
    c.ProjectsDbPath = dir.File("gone.mdb");
    c.SettingsDbPath = dir.File("db2.mdb");
    c.DefaultCurrency = "RON";
    CollectedMessages configNotes;
    ASSERT_TRUE(WriteConfigFile(dir.File("kesto.cfg"), c, configNotes));
    dialogs.AnswerFile(dir.File("chosen.mdb"));

    AppState s;
    Start(s);
    EXPECT_FALSE(StartupAborted);
    EXPECT_FALSE(s.ConfigSaved);
    ConfigRecord written;
    ASSERT_TRUE(ReadConfigFile(dir.File("kesto.cfg"), written));
    EXPECT_EQ(written.ProjectsDbPath, dir.File("chosen.mdb"));
    EXPECT_EQ(written.LastProject, 5) << "written after the last project was taken over";
    EXPECT_EQ(written.DefaultCurrency, "RON");
    EXPECT_EQ(s.ProjectsFolder, dir.Path() + "Projects_chosen");

    s.LastProject = 9;
    s.FormClose();
    ASSERT_TRUE(ReadConfigFile(dir.File("kesto.cfg"), written));
    EXPECT_EQ(written.LastProject, 9);
}

// A chosen database whose configuration cannot be written (a folder in the
// place of "kesto.cfg"): the start goes on with the chosen database and says
// the file was not written, for the run to tell once the user's language is
// loaded (ProgramFixture.AChosenDatabaseThatCannotBeKeptIsToldInTheChosenLanguage);
// nothing is told before a language is.
TEST_F(StartupQuestions, AChosenDatabaseThatCannotBeKeptIsTold) {
    dir.MakeSettingsDb();
    dir.MakeProjectsDb(QStringLiteral("chosen.mdb"));
    ASSERT_TRUE(QDir().mkpath(dir.File("kesto.cfg")));
    dialogs.AnswerFile(dir.File("chosen.mdb"));
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_FALSE(AskForMissingDatabases(s));
    EXPECT_FALSE(StartupAborted);
    EXPECT_TRUE(s.ADOConnection1.IsConnected());
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_EQ(dialogs.Messages().count(FileNotWritten(dir.File("kesto.cfg"))), 0) << "no language yet";
    EXPECT_FALSE(s.FormClose()) << "the end says it was not written either";
}

// A database chosen and kept, or none asked for: nothing left to tell.
TEST_F(StartupQuestions, AChosenDatabaseKeptLeavesNothingToTell) {
    dir.MakeSettingsDb();
    dir.MakeProjectsDb(QStringLiteral("chosen.mdb"));
    dialogs.AnswerFile(dir.File("chosen.mdb"));
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_TRUE(AskForMissingDatabases(s));
    EXPECT_TRUE(s.ADOConnection1.IsConnected());
    AppState again;
    again.FormCreate(dir.Path());
    dialogs.Clear();
    EXPECT_TRUE(AskForMissingDatabases(again));
    EXPECT_TRUE(dialogs.Log().empty());
}

// A database that another program holds at the start (another connection in
// an exclusive transaction) is there, only in use: the whole start, with its
// waiting window, over the PROJECTS or the SETTINGS database configured in
// "kesto.cfg" (the default file beside it too, which must not be taken in its
// place), in English and in Romanian. The start's questions come before the
// messages of the user's language are loaded (those come from the SETTINGS
// database once both are connected), so they are in the program's English.

// Scripted dialogs that note, when the start asks its question of choices,
// what the waiting notice showed on the screen by then and whether it is
// still shown, and run the test's step (the holder letting go).
class HeldDatabaseDialogs : public ScriptedDialogs {
public:
    std::function<void()> onChoice;
    const test::NoticesPainted* painted = nullptr;
    QStringList noticesShown;
    int noticeUpAtAQuestion = 0;
    int AskChoice(const QString& text, const QString& caption, const QStringList& choices, MsgIcon icon) override {
        if (painted) noticesShown = painted->texts;
        if (DatabaseWaitNotice()) ++noticeUpAtAQuestion;
        if (onChoice) onChoice();
        return ScriptedDialogs::AskChoice(text, caption, choices, icon);
    }
};

struct HeldDatabaseAtStart : ::testing::Test {
    test::ProgramFolder dir;
    HeldDatabaseDialogs dialogs;
    MemorySettings settings;
    QByteArray savedLang;
    std::vector<tagMESSAGE> savedMessages;
    int savedWait = 0;

    void SetUp() override {
        savedLang = qgetenv("KESTO_LANG");
        savedMessages = MessageTable;
        // Long enough for the waiting window to show, short for the test.
        savedWait = SetBusyWaitMs(1200);
    }
    void TearDown() override {
        LetGo();
        SetBusyWaitMs(savedWait);
        UseMessageTable(savedMessages);
        if (savedLang.isNull())
            qunsetenv("KESTO_LANG");
        else
            qputenv("KESTO_LANG", savedLang);
        StartupAborted = false;
    }
    int Run() {
        ProgramEnvironment env;
        env.appDir = dir.Path();
        env.dialogs = &dialogs;
        env.settings = &settings;
        return RunProgramIn(env);
    }

    // The other program's connection, holding the database in an exclusive
    // transaction; the test's step lets go (LetGo).
    std::unique_ptr<Database> holder;
    ConfigRecord configured;

    // A fresh program folder with both default files, and the database of
    // `which` configured under another name and held by another program, in
    // language `lang`: the held file (empty when it could not be made).
    QString Prepare(AppState::Which which, int lang) {
        const bool projects = which == AppState::Which::Projects;
        holder.reset();
        // Each case a run of the program of its own (a database it gave up
        // waiting for is waited for again once it is back in an event loop).
        test::BackInTheEventLoop();
        QDir(dir.Path()).removeRecursively();
        if (!QDir().mkpath(dir.Path())) return {};
        QFile::copy(QStringLiteral(KESTO_SOURCE_DIR "/data/SplashImg.bmp"), dir.File("SplashImg.bmp"));
        // Both default files, and the held one configured under another name.
        dir.MakeProjectsDb();
        dir.MakeSettingsDb();
        const QString held = dir.File(projects ? "mine1.mdb" : "mine2.mdb");
        if (projects)
            dir.MakeProjectsDb(QStringLiteral("mine1.mdb"));
        else
            dir.MakeSettingsDb(QStringLiteral("mine2.mdb"));
        configured = ConfigRecord();
        configured.LangId = lang;
        configured.ProjectsDbPath = projects ? held : dir.File("db1.mdb");
        configured.SettingsDbPath = projects ? dir.File("db2.mdb") : held;
        CollectedMessages configNotes;
        if (!WriteConfigFile(dir.File("kesto.cfg"), configured, configNotes)) return {};
        qputenv("KESTO_LANG", QByteArray::number(lang));
        UseMessageTable({});  // a program just started has no messages loaded

        holder = std::make_unique<Database>(QStringLiteral("held-at-start"));
        if (!holder->Open(held) || !holder->Exec(QStringLiteral("BEGIN EXCLUSIVE"))) return {};
        return held;
    }
    void LetGo() {
        if (holder) holder->Exec(QStringLiteral("ROLLBACK"));
        holder.reset();
    }
    // Runs the program until its main window is up, then ends it; the file
    // the database (PROJECTS when `projects`) was opened with and the one
    // configured are noted. The other program lets go by then.
    int RunToTheMainWindow(bool projects, QString& openedWith, QString& configuredPath) {
        test::Poller driver([&] {
            if (!test::MainWindowUp()) return false;
            openedWith = (projects ? App().ADOConnection1 : App().ADOConnection2).Path();
            configuredPath = projects ? App().ProjectsDbPath : App().SettingsDbPath;
            if (QAction* exit = F_Main->findChild<QAction*>(QStringLiteral("End1"))) exit->trigger();
            return true;
        });
        const int code = Run();
        LetGo();
        return code;
    }
};

TEST_F(HeldDatabaseAtStart, IsToldAsInUseWaitedForVisiblyAndOpenedOnceLetGo) {
    const struct {
        AppState::Which which;
        int lang;
        int answer;  // to the last question: 0 Wait again (the holder lets go first), -1 Cancel
        int stillHeld = 0;  // "Wait again" answered before that while the holder holds on
    } cases[] = {
        {AppState::Which::Projects, 1, 0}, {AppState::Which::Projects, 2, 0},
        {AppState::Which::Settings, 1, 0}, {AppState::Which::Settings, 2, 0},
        {AppState::Which::Projects, 1, -1}, {AppState::Which::Projects, 2, -1},
        {AppState::Which::Settings, 1, -1}, {AppState::Which::Settings, 2, -1},
        {AppState::Which::Projects, 2, 0, 1}, {AppState::Which::Settings, 1, 0, 1},
    };
    for (const auto& c : cases) {
        const bool projects = c.which == AppState::Which::Projects;
        const QString name = projects ? QStringLiteral("PROJECTS") : QStringLiteral("SETTINGS");
        SCOPED_TRACE(testing::Message() << qPrintable(name) << " held, language " << c.lang << ", answer "
                                        << c.answer << " after " << c.stillHeld);
        const QString held = Prepare(c.which, c.lang);
        ASSERT_FALSE(held.isEmpty());
        const ConfigRecord config = configured;
        dialogs.Clear();
        dialogs.noticesShown.clear();
        dialogs.noticeUpAtAQuestion = 0;
        const test::NoticesPainted painted;
        dialogs.painted = &painted;
        int questions = 0;
        dialogs.onChoice = [&] {
            if (questions++ < c.stillHeld || c.answer != 0) return;
            LetGo();
        };
        for (int i = 0; i < c.stillHeld; ++i) dialogs.AnswerChoice(0);
        dialogs.AnswerChoice(c.answer);

        QString openedWith, configuredPath;
        const int code = RunToTheMainWindow(projects, openedWith, configuredPath);

        // Told that the database is in use, naming it and its file, before
        // any file is offered; never that it cannot be found.
        const auto& log = dialogs.Log();
        EXPECT_FALSE(log.empty()) << "nothing asked";
        const ScriptedDialogs::Asked first = log.empty() ? ScriptedDialogs::Asked{} : log.front();
        EXPECT_EQ(first.kind, "choice") << qPrintable(first.text);
        EXPECT_EQ(first.text,
                  QStringLiteral("The %1 database \"%2\" is in use by another program. Kesto waited for it a few "
                                 "seconds: wait for it again, or choose another file?")
                      .arg(name, held));
        EXPECT_EQ(first.choices, QStringList({"Wait again", "Choose another file"}));
        // Asked again, the same, for as long as it is held.
        EXPECT_EQ(questions, c.stillHeld + 1);
        for (const auto& again : log)
            if (again.kind == "choice") EXPECT_EQ(again.text, first.text);
        for (const auto& asked : log) {
            EXPECT_NE(asked.kind, "open") << "no file chooser for a database that is there";
            EXPECT_FALSE(asked.text.startsWith("Cannot find")) << qPrintable(asked.text);
        }
        // The wait was shown while it lasted, naming the file, and was gone
        // once it was over.
        EXPECT_TRUE(dialogs.noticesShown.contains(
            QStringLiteral("The database \"%1\" is in use by another program: waiting for it...").arg(held)))
            << qPrintable(dialogs.noticesShown.join('|'));
        EXPECT_EQ(dialogs.noticeUpAtAQuestion, 0);

        if (c.answer == 0) {
            // Waited for again once let go: the program opens with the file
            // configured, in the user's language.
            EXPECT_EQ(code, kExitOk);
            EXPECT_EQ(openedWith.toStdString(), held.toStdString());
            EXPECT_EQ(configuredPath.toStdString(), held.toStdString());
            EXPECT_EQ(dialogs.Messages(), QStringList()) << "nothing else to tell";
            EXPECT_EQ(GetMessage(kMsgStartWaitAgain), c.lang == 1 ? "Wait again" : "Asteptati din nou");
        } else {
            // Cancel ends the start, with nothing written or made in its place.
            EXPECT_EQ(code, kExitStartupFailed);
            EXPECT_TRUE(openedWith.isEmpty()) << qPrintable(openedWith);
            EXPECT_EQ(log.size(), size_t(c.stillHeld + 1));
            EXPECT_EQ(F_Main, nullptr);
            ConfigRecord after;
            ASSERT_TRUE(ReadConfigFile(dir.File("kesto.cfg"), after));
            EXPECT_EQ(after.ProjectsDbPath, config.ProjectsDbPath);
            EXPECT_EQ(after.SettingsDbPath, config.SettingsDbPath);
        }
    }
}

// "Choose another file": the file chooser is offered, the file chosen is
// used and kept in "kesto.cfg"; a chosen file that is held as well (the same
// one, still held) is asked about as the first was, and waited for again.
TEST_F(HeldDatabaseAtStart, ChooseAnotherFileOffersTheChooserAndAChosenHeldFileIsAskedAbout) {
    const struct {
        AppState::Which which;
        int lang;
        bool theHeldOne;  // the file chosen is the held one, still held; else another, free
    } cases[] = {
        {AppState::Which::Projects, 1, false}, {AppState::Which::Projects, 2, false},
        {AppState::Which::Settings, 1, false}, {AppState::Which::Settings, 2, false},
        {AppState::Which::Projects, 1, true},  {AppState::Which::Projects, 2, true},
        {AppState::Which::Settings, 1, true},  {AppState::Which::Settings, 2, true},
    };
    for (const auto& c : cases) {
        const bool projects = c.which == AppState::Which::Projects;
        const QString name = projects ? QStringLiteral("PROJECTS") : QStringLiteral("SETTINGS");
        SCOPED_TRACE(testing::Message() << qPrintable(name) << " held, language " << c.lang << ", choosing "
                                        << (c.theHeldOne ? "the held file" : "another file"));
        const QString held = Prepare(c.which, c.lang);
        ASSERT_FALSE(held.isEmpty());
        QString chosen = held;
        if (!c.theHeldOne) {
            chosen = dir.File(projects ? "other1.mdb" : "other2.mdb");
            if (projects)
                dir.MakeProjectsDb(QStringLiteral("other1.mdb"));
            else
                dir.MakeSettingsDb(QStringLiteral("other2.mdb"));
        }
        dialogs.Clear();
        dialogs.noticeUpAtAQuestion = 0;
        const test::NoticesPainted painted;
        dialogs.painted = &painted;
        int questions = 0;
        // The held file, chosen again, is let go at the question about it.
        dialogs.onChoice = [&] {
            if (++questions == 2) LetGo();
        };
        dialogs.AnswerChoice(1);
        dialogs.AnswerFile(chosen);
        if (c.theHeldOne) dialogs.AnswerChoice(0);

        QString openedWith, configuredPath;
        const int code = RunToTheMainWindow(projects, openedWith, configuredPath);

        // The question, the chooser, and (the held file chosen) the same
        // question about it again; never that the database cannot be found.
        const QString question =
            QStringLiteral("The %1 database \"%2\" is in use by another program. Kesto waited for it a few "
                           "seconds: wait for it again, or choose another file?")
                .arg(name, held);
        QStringList asked;
        for (const auto& a : dialogs.Log()) {
            asked << a.kind + ": " + (a.kind == "open" ? a.caption : a.text);
            EXPECT_FALSE(a.text.startsWith("Cannot find")) << qPrintable(a.text);
        }
        QStringList expected{"choice: " + question, QStringLiteral("open: Select the %1 database...").arg(name)};
        if (c.theHeldOne) expected << "choice: " + question;
        EXPECT_EQ(asked.join('\n').toStdString(), expected.join('\n').toStdString());
        // Each wait was shown while it lasted, and was gone once it was over.
        EXPECT_TRUE(dialogs.noticesShown.contains(
            QStringLiteral("The database \"%1\" is in use by another program: waiting for it...").arg(held)))
            << qPrintable(dialogs.noticesShown.join('|'));
        EXPECT_EQ(dialogs.noticeUpAtAQuestion, 0);

        // The program opens with the file chosen, kept for the next start.
        EXPECT_EQ(code, kExitOk);
        EXPECT_EQ(openedWith.toStdString(), chosen.toStdString());
        EXPECT_EQ(configuredPath.toStdString(), chosen.toStdString());
        ConfigRecord after;
        ASSERT_TRUE(ReadConfigFile(dir.File("kesto.cfg"), after));
        EXPECT_EQ((projects ? after.ProjectsDbPath : after.SettingsDbPath).toStdString(), chosen.toStdString());
    }
}

// The waiting notice serves the whole run, not the start alone: a form that
// waits for a database another program holds shows it, in the user's
// language, and it goes once the wait is over.
TEST_F(HeldDatabaseAtStart, AWaitOfAFormShowsTheNoticeInTheUsersLanguage) {
    const struct {
        int lang;
        const char* notice;
    } cases[] = {
        {1, "The database \"%1\" is in use by another program: waiting for it..."},
        {2, "Baza de date \"%1\" este folosita de un alt program: se asteapta eliberarea ei..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.lang);
        ASSERT_TRUE(test::MakeFolderForAStart(dir, c.lang));
        dialogs.Clear();
        const test::NoticesPainted painted;

        // Data > Items with the SETTINGS database held; then, once the
        // program is back in its event loop, the end.
        bool opened = false, held = false, noticeUpAfter = true;
        test::Poller driver([&] {
            if (!test::MainWindowUp()) return false;
            if (!opened) {
                opened = true;
                holder = std::make_unique<Database>(QStringLiteral("held-in-the-run"));
                held = holder->Open(App().SettingsDbPath) && holder->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
                if (QAction* items = F_Main->findChild<QAction*>(QStringLiteral("Items1"))) items->trigger();
                LetGo();
                return false;
            }
            noticeUpAfter = DatabaseWaitNotice() != nullptr;
            if (QAction* exit = F_Main->findChild<QAction*>(QStringLiteral("End1"))) exit->trigger();
            return true;
        });
        EXPECT_EQ(Run(), kExitOk);
        LetGo();
        EXPECT_TRUE(held);
        EXPECT_TRUE(painted.texts.contains(QString::fromUtf8(c.notice).arg(dir.File("db2.mdb"))))
            << qPrintable(painted.texts.join('|'));
        EXPECT_FALSE(noticeUpAfter);
    }
}

// Waits in a row, with no turn of the event loop between them (the reads of
// one form): each is shown on the screen while it lasts, and gone once it is
// over.
TEST(DatabaseWaitsShown, EachWaitInARowIsShownWhileItLasts) {
    test::ProgramFolder dir;
    dir.MakeSettingsDb();
    Database db(QStringLiteral("waits-in-a-row"));
    ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    Database holder(QStringLiteral("waits-in-a-row-holder"));
    ASSERT_TRUE(holder.Open(dir.File("db2.mdb")));
    ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // Long enough for the notice to show, short for the test.
    const int savedWait = SetBusyWaitMs(1200);
    const test::NoticesPainted painted;
    QList<bool> upAfter;
    {
        const DatabaseWaitsShown shown;
        // Each read an action of its own (a form chosen again), so each waits.
        for (int read = 0; read < 3; ++read) {
            test::BackInTheEventLoop();
            EXPECT_FALSE(db.Scalar(QStringLiteral("SELECT count(*) FROM Languages")));
            upAfter << (DatabaseWaitNotice() != nullptr);
        }
    }
    SetBusyWaitMs(savedWait);
    holder.Exec(QStringLiteral("ROLLBACK"));
    const QString notice =
        QStringLiteral("The database \"%1\" is in use by another program: waiting for it...").arg(dir.File("db2.mdb"));
    EXPECT_EQ(painted.texts.join('\n').toStdString(), QStringList({notice, notice, notice}).join('\n').toStdString());
    EXPECT_EQ(upAfter, QList<bool>({false, false, false}));
}

}  // namespace
