#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "platform/Files.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

struct StartupFixture : ::testing::Test {
    test::ProgramFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    void SetUp() override { StartupAborted = false; }
    void TearDown() override { StartupAborted = false; }
};

QByteArray FileBytes(const QString& path) {
    QByteArray b;
    ReadWholeFile(path, b);
    return b;
}

}  // namespace

TEST_F(StartupFixture, NoConfigurationUsesDefaultsAndBothDatabases) {
    dir.MakeProjectsDb();
    dir.MakeSettingsDb();
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_FALSE(StartupAborted);
    EXPECT_TRUE(s.ADOConnection1.IsConnected());
    EXPECT_TRUE(s.ADOConnection2.IsConnected());
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_EQ(s.ProjectsFolder, dir.Path() + "Projects_db1");
    EXPECT_EQ(s.ImageBackground, 0xFFFFFFu);
    EXPECT_EQ(s.DefaultCurrency, "EUR");
    EXPECT_TRUE(s.CostPerPiece);
    EXPECT_FALSE(s.DetailedPrice || s.DetailedOpCosts || s.TimeEstimation || s.SimpleMode);
    EXPECT_EQ(s.PricesIn, 0);
    EXPECT_EQ(s.CurrentProject, -1);
    EXPECT_EQ(s.LastProject, 0) << "no configuration: File, Open preselects no project";
}

TEST_F(StartupFixture, MissingProjectsDatabaseAsksAndCancelStillTriesSettings) {
    dir.MakeSettingsDb();
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_TRUE(StartupAborted);
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].text, "Cannot find the PROJECTS database!");
    EXPECT_EQ(dialogs.Log()[1].kind, "open");
    EXPECT_EQ(dialogs.Log()[1].caption, "Select the PROJECTS database...");
    EXPECT_TRUE(s.ADOConnection2.IsConnected());
    EXPECT_FALSE(QFile::exists(dir.File("db1.mdb"))) << "no empty database is made in its place";
}

TEST_F(StartupFixture, BothMissingAsksForBoth) {
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_TRUE(StartupAborted);
    EXPECT_EQ(dialogs.Messages(),
              QStringList({"Cannot find the PROJECTS database!", "Cannot find the SETTINGS database!"}));
}

TEST_F(StartupFixture, FilesThatAreNotTheDatabaseCountAsMissing) {
    dir.MakeSettingsDb();
    ASSERT_TRUE(WriteFileAtomically(dir.File("db1.mdb"), "this is not a database"));
    dir.MakeSettingsDb(QStringLiteral("other.mdb"));  // SQLite, but no PROJECTS tables
    dialogs.AnswerFile(dir.File("other.mdb"));
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_TRUE(StartupAborted);
    EXPECT_FALSE(s.ADOConnection1.IsConnected());
    EXPECT_EQ(FileBytes(dir.File("db1.mdb")), QByteArray("this is not a database"));
    // The chosen file's own failure is shown after the question and the dialog.
    ASSERT_GE(dialogs.Log().size(), 3u);
    EXPECT_EQ(dialogs.Log()[2].kind, "message");
}

TEST_F(StartupFixture, StaleConfiguredPathFallsBackSilently) {
    dir.MakeProjectsDb();
    dir.MakeSettingsDb();
    ConfigRecord c;
    c.ProjectsDbPath = dir.File("gone/shop.mdb");
    c.SettingsDbPath = dir.File("db2.mdb");
    c.LastProject = -1;
    ASSERT_TRUE(WriteConfigFile(dir.File("kesto.cfg"), c));
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_FALSE(StartupAborted);
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_EQ(s.ProjectsDbPath, dir.File("db1.mdb"));
    EXPECT_EQ(s.ProjectsFolder, dir.Path() + "Projects_db1");
    EXPECT_EQ(s.LastProject, -1);
}

TEST_F(StartupFixture, ProjectsFolderFollowsTheFileName) {
    dir.MakeProjectsDb(QStringLiteral("shop.2015.mdb"));
    dir.MakeProjectsDb(QStringLiteral("plain"));
    dir.MakeSettingsDb();
    for (auto [file, folder] : {std::pair{"shop.2015.mdb", "Projects_shop.2015"}, std::pair{"plain", "Projects_plain"}}) {
        ConfigRecord c;
        c.ProjectsDbPath = dir.File(file);
        c.SettingsDbPath = dir.File("db2.mdb");
        c.LastProject = 3;
        ASSERT_TRUE(WriteConfigFile(dir.File("kesto.cfg"), c));
        AppState s;
        s.FormCreate(dir.Path());
        EXPECT_EQ(s.ProjectsFolder, dir.Path() + folder);
        EXPECT_EQ(s.LastProject, 3);
    }
}

TEST_F(StartupFixture, ChosenDatabaseIsStoredWithTheFinalValuesAndEndStillWrites) {
    dir.MakeSettingsDb();
    dir.MakeProjectsDb(QStringLiteral("chosen.mdb"));
    ConfigRecord c;
    c.LangId = 2;
    c.LastProject = 5;
    c.ProjectsDbPath = dir.File("gone.mdb");
    c.SettingsDbPath = dir.File("db2.mdb");
    c.DefaultCurrency = "RON";
    ASSERT_TRUE(WriteConfigFile(dir.File("kesto.cfg"), c));
    dialogs.AnswerFile(dir.File("chosen.mdb"));

    AppState s;
    s.FormCreate(dir.Path());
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

TEST_F(StartupFixture, ClosingWritesTheConfigurationReadBackEqual) {
    dir.MakeProjectsDb();
    dir.MakeSettingsDb();
    AppState s;
    s.FormCreate(dir.Path());
    s.LangId = 2;
    s.LastProject = 4;
    s.SimpleMode = true;
    s.FormClose();
    const QByteArray bytes = FileBytes(dir.File("kesto.cfg"));
    ASSERT_FALSE(bytes.isEmpty());
    ConfigRecord r;
    DecodeConfig(bytes, r);
    EXPECT_EQ(r.LangId, 2);
    EXPECT_EQ(r.LastProject, 4);
    EXPECT_TRUE(r.SimpleMode);
    EXPECT_TRUE(r.CostPerPiece);
    EXPECT_EQ(r.ProjectsDbPath, dir.File("db1.mdb"));
    EXPECT_FALSE(s.ADOConnection1.IsConnected());
}

TEST_F(StartupFixture, ConfigurationWrittenDuringTheRunIsNotWrittenAgain) {
    dir.MakeProjectsDb();
    dir.MakeSettingsDb();
    AppState s;
    s.FormCreate(dir.Path());
    s.ConfigSaved = true;
    s.FormClose();
    EXPECT_FALSE(QFile::exists(dir.File("kesto.cfg")));
}

TEST_F(StartupFixture, DamagedConfigurationStartsWithDefaults) {
    // A text count far past the end: the numbers before it are kept, the rest
    // keeps the defaults.
    dir.MakeProjectsDb();
    dir.MakeSettingsDb();
    QByteArray bad = QByteArray::fromHex("01000000" "ffffffff" "ffffff00" "00" "00000000" "ffffff7f");
    ASSERT_TRUE(WriteFileAtomically(dir.File("kesto.cfg"), bad));
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_FALSE(StartupAborted);
    EXPECT_EQ(s.ProjectsDbPath, dir.File("db1.mdb"));
    EXPECT_EQ(s.SettingsDbPath, dir.File("db2.mdb"));
    EXPECT_EQ(s.LangId, 1);
    EXPECT_EQ(s.LastProject, -1);
    EXPECT_EQ(s.DefaultCurrency, "EUR");
    EXPECT_TRUE(s.CostPerPiece);
}

TEST(ProjectFolder, RefusesNamesThatLeaveTheProjectsFolder) {
    AppState s;
    s.ProjectsFolder = "/data/Projects_db1";
    EXPECT_EQ(s.ProjectFolder("Villa"), "/data/Projects_db1/Villa");
    for (const char* bad : {"", "..", ".", "a/b", "..\\x", "a\nb"}) EXPECT_TRUE(s.ProjectFolder(bad).isEmpty()) << bad;
}
