#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/MessageSink.h"
#include "platform/SqlScript.h"

namespace kesto::test {

void CancelTheProgramsEnd() {
    // The application's loop starts by forgetting an exit asked before it,
    // and forgets the one that ends it as it returns.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

QString DbScriptDir() { return QStringLiteral(KESTO_SOURCE_DIR "/db/"); }

QStringList ProjectsScripts(bool demo) {
    QStringList s{DbScriptDir() + QStringLiteral("projects.sql")};
    if (demo) s << DbScriptDir() + QStringLiteral("projects_demo.sql");
    return s;
}

QStringList SettingsScripts(bool demo) {
    QStringList s{DbScriptDir() + QStringLiteral("settings.sql")};
    if (demo) s << DbScriptDir() + QStringLiteral("settings_demo.sql");
    return s;
}

ProgramFolder::ProgramFolder() : dir_(std::make_unique<QTemporaryDir>()) {}

QString ProgramFolder::Path() const { return dir_->path() + QLatin1Char('/'); }

namespace {

// Copies the demo database `prepared` of this test run (made once by the
// test MakeTestDemoDatabases) to `target`; false when there is none, or when
// one of its scripts is newer (a test run on its own after an edit).
bool CopyPreparedDemo(const QString& prepared, const QStringList& scripts, const QString& target) {
    const QFileInfo made(QStringLiteral(KESTO_TEST_DEMO_DIR "/") + prepared);
    if (!made.exists()) return false;
    for (const QString& s : scripts) {
        if (QFileInfo(s).lastModified() > made.lastModified()) return false;
    }
    QFile::remove(target);
    if (!QFile::copy(made.filePath(), target)) return false;
    return QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void MakeDb(const QString& target, const QStringList& scripts, const QString& prepared, bool demo) {
    if (demo && CopyPreparedDemo(prepared, scripts, target)) return;
    CollectedMessages told;
    ASSERT_TRUE(CreateDatabaseFromScripts(target, scripts, told)) << qPrintable(told.Texts.join('\n'));
}

}  // namespace

void ProgramFolder::MakeProjectsDb(const QString& name, bool demo) const {
    MakeDb(File(name), ProjectsScripts(demo), QStringLiteral("db1.mdb"), demo);
}

void ProgramFolder::MakeSettingsDb(const QString& name, bool demo) const {
    MakeDb(File(name), SettingsScripts(demo), QStringLiteral("db2.mdb"), demo);
}

void ProgramFolder::MakeDemoPositions() const {
    QProcess mk;
    mk.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-mkdemo"), {File("db1.mdb"), File("db2.mdb")});
    ASSERT_TRUE(mk.waitForFinished(120000));
    ASSERT_EQ(mk.exitCode(), 0) << mk.readAllStandardError().toStdString();
}

void DemoStateFixture::SetUp() {
    dir.MakeProjectsDb();
    dir.MakeSettingsDb();
    state.FormCreate(dir.Path());
    ASSERT_TRUE(state.ADOConnection1.IsConnected());
    ASSERT_TRUE(state.ADOConnection2.IsConnected());
    prev = SetApp(&state);
}

void DemoStateFixture::TearDown() { SetApp(prev); }

}  // namespace kesto::test
