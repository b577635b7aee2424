/*
 * Builds scratch demo databases, loads on their two connections what a test asks for, and takes it
 * down again. Opening comes first, since the catalog and the messages are read through `settings`.
 * Two flags record which loads were asked for, so that TearDown undoes only those.
 */
#include "support/DemoDatabases.h"

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "model/Structures.h"

namespace kesto::test {

void DemoDatabasesTest::OpenDemoDatabases(bool positions) {
    folder.MakeProjectsDb();
    folder.MakeSettingsDb();
    if (positions) {
        ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    }
    ASSERT_TRUE(projects.Open(folder.File("db1.mdb"), ProjectsRequiredTables()));
    ASSERT_TRUE(settings.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
}

void DemoDatabasesTest::LoadDemoCatalog() {
    // Set before the first check, so that TearDown also clears up after a load that stopped
    // halfway.
    catalogLoaded_ = true;
    ASSERT_TRUE(OpenCatalogLookups(settings, DialogsSink()));
    ResetExpandedSets();
    LoadProfiles(settings, messages);
    LoadItems(settings, messages);
    LoadItemGroups(settings, messages);
    LoadColours(settings, messages);
    LoadSets(settings, messages);
}

void DemoDatabasesTest::LoadDemoMessages(int32_t langId) {
    // Only the first load saves the table: a second one would otherwise save the demo texts as the
    // table to put back.
    if (!messagesLoaded_) savedMessages_ = MessageTable;
    messagesLoaded_ = true;
    LoadMessages(settings, langId, messages);
}

CalcContext DemoDatabasesTest::DemoCalc() {
    CalcContext c;
    c.Settings = &settings;
    c.Projects = &projects;
    c.Messages = &messages;
    return c;
}

void DemoDatabasesTest::TearDown() {
    if (catalogLoaded_) {
        FreeExpandedSets();
        ClearCatalogCaches();
        CloseCatalogLookups();
    }
    // The connections go with the fixture: nothing may keep pointing at them.
    ForgetCatalogConnections(&projects, &settings);
    if (messagesLoaded_) MessageTable = savedMessages_;
}

}  // namespace kesto::test
