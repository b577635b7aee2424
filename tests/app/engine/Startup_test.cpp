/*
 * Starts and closes an AppState on a temporary program folder and checks what it settles on: the
 * connections, the projects folder, the options and the last project. The start-up tests first put
 * databases, and sometimes a kesto.cfg, into the folder, because FormCreate looks for them there;
 * FormClose then writes the configuration back. Scripted dialogs stand in for the user, and an
 * empty log shows that nothing was asked. Trouble is reported through message sinks and flags
 * instead. The last test needs no start: it checks how a project's name becomes a folder path.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/engine/Config.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// StartupAborted is a global, so it is reset on both sides of a test; a start aborted in one would
// otherwise show in the next. scope refers to dialogs and must be declared after it.
struct StartupFixture : ::testing::Test {
    test::ProgramFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    void SetUp() override { StartupAborted = false; }
    void TearDown() override { StartupAborted = false; }
};

// The result of the read is not passed on, so the caller checks that the bytes are not empty
// before decoding them.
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

TEST_F(StartupFixture, AMissingDatabaseIsLeftUnconnectedWithoutAQuestion) {
    dir.MakeSettingsDb();
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_TRUE(dialogs.Log().empty()) << "the start-up form asks for the file";
    EXPECT_FALSE(s.ADOConnection1.IsConnected());
    EXPECT_TRUE(s.ADOConnection2.IsConnected());
    EXPECT_FALSE(StartupAborted);
    EXPECT_FALSE(QFile::exists(dir.File("db1.mdb"))) << "no empty database is made in its place";

    // A chosen file that is not the database is refused with the database's reason.
    dir.MakeSettingsDb(QStringLiteral("other.mdb"));
    CollectedMessages told;
    // other.mdb is a sound database, but a settings one offered as the projects one. Being able to
    // open the file is therefore not enough, and the refusal must leave the projects side
    // unconnected.
    EXPECT_FALSE(s.ConnectChosenDb(AppState::Which::Projects, dir.File("other.mdb"), told));
    EXPECT_EQ(told.Texts.size(), 1);
    EXPECT_FALSE(s.ADOConnection1.IsConnected());
    dir.MakeProjectsDb(QStringLiteral("shop.mdb"));
    ASSERT_TRUE(s.ConnectChosenDb(AppState::Which::Projects, dir.File("shop.mdb"), told));
    // The same sink is used for both attempts, so a count still at 1 means that the successful one
    // told nothing.
    EXPECT_EQ(told.Texts.size(), 1);
    EXPECT_EQ(s.ProjectsFolder, dir.Path() + "Projects_shop");
    EXPECT_TRUE(dialogs.Log().empty());
}

TEST_F(StartupFixture, StaleConfiguredPathFallsBackSilently) {
    dir.MakeProjectsDb();
    dir.MakeSettingsDb();
    ConfigRecord c;
    // The folder "gone" does not exist, so the start turns to db1.mdb beside the program. Only the
    // path is replaced: LastProject keeps the configured -1, where a start with no configuration
    // would give 0.
    c.ProjectsDbPath = dir.File("gone/shop.mdb");
    c.SettingsDbPath = dir.File("db2.mdb");
    c.LastProject = -1;
    CollectedMessages configNotes;
    ASSERT_TRUE(WriteConfigFile(dir.File("kesto.cfg"), c, configNotes));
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
    // Only the last ending is dropped: shop.2015.mdb gives shop.2015, and a name with no dot is
    // used whole.
    for (auto [file, folder] : {std::pair{"shop.2015.mdb", "Projects_shop.2015"}, std::pair{"plain", "Projects_plain"}}) {
        ConfigRecord c;
        c.ProjectsDbPath = dir.File(file);
        c.SettingsDbPath = dir.File("db2.mdb");
        c.LastProject = 3;
        CollectedMessages configNotes;
        ASSERT_TRUE(WriteConfigFile(dir.File("kesto.cfg"), c, configNotes));
        AppState s;
        s.FormCreate(dir.Path());
        EXPECT_EQ(s.ProjectsFolder, dir.Path() + folder);
        // A start without a configuration gives 0, so 3 proves that the file written in this pass
        // was read.
        EXPECT_EQ(s.LastProject, 3);
    }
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
    // The first three values checked were changed during the run; CostPerPiece and the path were
    // set by the start, so the whole state is written and not just the changes.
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
    // Set by hand in place of a real write. No kesto.cfg existed before, so its absence after
    // closing shows that FormClose left the writing out.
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
    CollectedMessages told;
    ASSERT_TRUE(WriteFileAtomically(dir.File("kesto.cfg"), bad, told)) << qPrintable(told.Texts.join('\n'));
    AppState s;
    s.FormCreate(dir.Path());
    EXPECT_FALSE(StartupAborted);
    EXPECT_EQ(s.ProjectsDbPath, dir.File("db1.mdb"));
    EXPECT_EQ(s.SettingsDbPath, dir.File("db2.mdb"));
    EXPECT_EQ(s.LangId, 1);
    EXPECT_EQ(s.LastProject, -1);
    EXPECT_EQ(s.DefaultCurrency, "EUR");
    EXPECT_TRUE(s.CostPerPiece);
    // Not read whole: told once asked to, naming the file and why.
    EXPECT_TRUE(s.ConfigNotRead);
    CollectedMessages notRead;
    // The start itself only sets the flag; the message is given when a caller hands over a sink.
    s.TellConfigNotRead(notRead);
    ASSERT_EQ(notRead.Texts.size(), 1);
    EXPECT_TRUE(notRead.Texts[0].contains("\"" + dir.File("kesto.cfg") + "\"")) << qPrintable(notRead.Texts[0]);
    EXPECT_TRUE(notRead.Texts[0].contains(GetMessageOr(kMsgFileContentsDamaged, "its contents are damaged")))
        << qPrintable(notRead.Texts[0]);

    // A whole file is read without a word.
    ConfigRecord whole;
    ASSERT_TRUE(WriteConfigFile(dir.File("kesto.cfg"), whole, told));
    // ConfigNotRead belongs to one AppState, so the repaired file is tried with a fresh one.
    AppState again;
    again.FormCreate(dir.Path());
    EXPECT_FALSE(again.ConfigNotRead);
    CollectedMessages none;
    again.TellConfigNotRead(none);
    EXPECT_TRUE(none.Texts.isEmpty()) << qPrintable(none.Texts.join('|'));
}

TEST(ProjectFolder, RefusesNamesThatLeaveTheProjectsFolder) {
    AppState s;
    s.ProjectsFolder = "/data/Projects_db1";
    EXPECT_EQ(s.ProjectFolder("Villa"), "/data/Projects_db1/Villa");
    // An empty path is the refusal, so a caller must check for it before using the result. "" and
    // "." would mean the projects folder itself and ".." the one above it. The backslash is
    // refused on every platform, also where it is an ordinary character in a file name.
    for (const char* bad : {"", "..", ".", "a/b", "..\\x", "a\nb"}) EXPECT_TRUE(s.ProjectFolder(bad).isEmpty()) << bad;
}
