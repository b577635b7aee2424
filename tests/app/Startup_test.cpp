// The start-up form asks for a database that could not be connected: the
// message, the file choice, the database's own reason for a file that is not
// it, and the configuration written with the chosen file.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "app/engine/FileCause.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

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

}  // namespace
