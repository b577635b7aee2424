#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "platform/SqlScript.h"

namespace kesto::test {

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

void ProgramFolder::MakeProjectsDb(const QString& name, bool demo) const {
    QString error;
    ASSERT_TRUE(CreateDatabaseFromScripts(File(name), ProjectsScripts(demo), &error)) << qPrintable(error);
}

void ProgramFolder::MakeSettingsDb(const QString& name, bool demo) const {
    QString error;
    ASSERT_TRUE(CreateDatabaseFromScripts(File(name), SettingsScripts(demo), &error)) << qPrintable(error);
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
