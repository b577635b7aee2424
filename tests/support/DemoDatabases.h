#pragma once
// The demo databases opened by an engine test itself, with no application
// state in between: a scratch program folder, its two connections, scripted
// user dialogs, and on request the demo positions, the catalog caches, the
// message table and a calculation context on the connections. A fixture's
// SetUp asks for the steps it needs; TearDown undoes them.

#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

namespace kesto::test {

class DemoDatabasesTest : public ::testing::Test {
protected:
    // Makes "db1.mdb" and "db2.mdb" from the demo scripts (with `positions`,
    // kesto-mkdemo adds the demo positions and their files) and opens them.
    void OpenDemoDatabases(bool positions = false);
    // Opens the catalog look-ups on `settings` and loads the catalog caches
    // (profiles, items, item groups, colours, sets; the expanded sets emptied).
    void LoadDemoCatalog();
    // Loads the message table in language `langId`; TearDown puts back the
    // table the test found.
    void LoadDemoMessages(int32_t langId);
    // A calculation context on the two connections, its messages collected in
    // `messages`.
    CalcContext DemoCalc();
    void TearDown() override;

    ProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    Database projects{QStringLiteral("demo projects")};
    Database settings{QStringLiteral("demo settings")};
    CollectedMessages messages;

private:
    bool catalogLoaded_ = false;
    bool messagesLoaded_ = false;
    decltype(MessageTable) savedMessages_;
};

// The designer engine's tests: the demo databases, the catalog and the English
// messages, and a calculation context that reads the demo project's position
// files.
class DemoDesignerTest : public DemoDatabasesTest {
protected:
    void SetUp() override {
        OpenDemoDatabases();
        LoadDemoCatalog();
        LoadDemoMessages(0);
        context = DemoCalc();
        context.PositionFilesFolder = folder.Path() + "Projects_db1/Demo";
    }

    CalcContext context;
};

}  // namespace kesto::test
