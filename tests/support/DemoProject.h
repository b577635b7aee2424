#pragma once
// A scratch program folder holding the demo databases with the demo positions
// (made by kesto-mkdemo), an application state on it with the catalog loaded,
// scripted user dialogs, and the
// demo project open: what the forms of an open project need.

#include <gtest/gtest.h>
#include <memory>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "model/Structures.h"
#include "platform/UserDialogs.h"
#include "projects/engine/Projects.h"
#include "support/TestSupport.h"

namespace kesto::test {

struct DemoProjectFixture : ::testing::Test {
    ProgramFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    AppState state;
    AppState* prev = nullptr;

    // Runs before the catalog is loaded (a test's own catalog rows).
    virtual void BeforeCatalog() {}

    void SetUp() override {
        dir.MakeProjectsDb();
        dir.MakeSettingsDb();
        ASSERT_NO_FATAL_FAILURE(dir.MakeDemoPositions());
        prev = SetApp(&state);
        state.FormCreate(dir.Path());
        ASSERT_TRUE(state.ADOConnection1.IsConnected());
        ASSERT_TRUE(state.ADOConnection2.IsConnected());
        BeforeCatalog();
        CacheProjectsConnection();
        CollectedMessages error;
        ASSERT_TRUE(OpenCatalogLookups(error)) << error.Texts.join('\n').toStdString();
        ResetExpandedSets();
        state.LangId = 1;
        CollectedMessages loadNotes;
        LoadMessages(loadNotes);
        Database& catalog = CatalogConnection();
        LoadProfiles(catalog, loadNotes);
        LoadItems(catalog, loadNotes);
        LoadItemGroups(catalog, loadNotes);
        LoadColours(catalog, loadNotes);
        LoadSets(catalog, loadNotes);
        OpenProject(1);
    }

    void TearDown() override {
        FreeExpandedSets();
        ClearCatalogCaches();
        CloseCatalogLookups();
        CloseProjectsConnection();
        SetApp(prev);
    }

    // Makes project `pgNr` the open one, as the project search does.
    void OpenProject(int32_t pgNr) {
        const auto row = LoadProjectRow(state.ADOConnection1, pgNr);
        ASSERT_TRUE(row.has_value());
        ApplyOpenedProject(state, *row, LoadProjectPreferences(state.ADOConnection1, pgNr));
    }

    qlonglong Count(const QString& sql, const QVariantList& params = {}) {
        const auto v = state.ADOConnection1.Scalar(sql, params);
        return v ? v->toLongLong() : -1;
    }
};

}  // namespace kesto::test
