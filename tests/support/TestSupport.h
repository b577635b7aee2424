#pragma once
// Helpers shared by the tests: scratch folders and databases made from the
// repository's schema scripts.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/engine/AppState.h"
#include "platform/UserDialogs.h"

namespace kesto::test {

// The repository's db/ folder.
QString DbScriptDir();
// Schema (and, with `demo`, demo data) of "db1.mdb" / "db2.mdb".
QStringList ProjectsScripts(bool demo);
QStringList SettingsScripts(bool demo);

// The program's end asked in a test (the End command and the main window's
// close ask the application to exit) leaves the application quitting: every
// event loop started after it, a modal dialog's too, would return at once.
// Runs the application's own loop once, which ends that; a test that ends the
// program calls it before it is done.
void CancelTheProgramsEnd();

// A temporary folder that plays the program folder.
class ProgramFolder {
public:
    ProgramFolder();
    QString Path() const;  // ends with '/'
    QString File(const QString& name) const { return Path() + name; }
    // Creates "db1.mdb" and "db2.mdb" (or other names) from the scripts.
    void MakeProjectsDb(const QString& name = QStringLiteral("db1.mdb"), bool demo = true) const;
    void MakeSettingsDb(const QString& name = QStringLiteral("db2.mdb"), bool demo = true) const;
    // Adds the demo positions (and their files) to "db1.mdb" / "db2.mdb" made
    // above, as kesto-mkdemo does for the program.
    void MakeDemoPositions() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// A scratch program folder with the demo databases, scripted user dialogs and
// an application state started on that folder (both databases connected),
// installed for the test. Fixtures that need more add it in their own SetUp
// after calling this one's.
struct DemoStateFixture : ::testing::Test {
    ProgramFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    AppState state;
    AppState* prev = nullptr;

    void SetUp() override;
    void TearDown() override;
};

}  // namespace kesto::test
