#pragma once
// What every command-line tool of the program sets up around its work: user
// dialogs that write to standard error and answer with their defaults, a
// settings store in memory and an application state whose connections are
// the databases the tool was given, with the catalog caches loaded. All of it
// is undone, in reverse, when the session ends.

#include <QString>
#include <cstdint>
#include <optional>

#include "app/engine/AppState.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"

namespace kesto::tool {

class ToolSession {
public:
    // `name` prefixes the tool's own messages ("kesto-calc: ...").
    explicit ToolSession(const char* name);
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    // Opens the PROJECTS database and the SETTINGS database (by default
    // "db2.mdb" beside it), loads the messages and the catalog caches. False,
    // and told why, when either cannot be opened or a cache's table cannot
    // be read whole.
    bool Open(const QString& projectsPath, const QString& settingsPath);

    // The project given by its number or its name; it becomes the current
    // project as the program opens it (its header, preferences and currencies
    // taken over). Told when missing.
    std::optional<int32_t> SelectProject(const QString& given);
    // A position of the current project by its number or its name (a
    // top-level position before a nested one of the same name).
    std::optional<int32_t> FindPosition(const QString& given);

    void Error(const QString& text) const;
    AppState& State() { return state_; }

private:
    const char* name_;
    StderrDialogs dialogs_;
    MemorySettings settings_;
    AppState state_;
    UserDialogs* previousDialogs_ = nullptr;
    SettingsStore* previousSettings_ = nullptr;
    AppState* previousApp_ = nullptr;
};

}  // namespace kesto::tool
