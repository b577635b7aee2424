#pragma once
// The Data menu's change-log commands: run "update.log", choose an update file.

#include <optional>

#include "app/engine/ChangeLog.h"

namespace kesto {

// The replay as the Data menu runs it: asks first (messages 308 / 65), replays
// on the SETTINGS connection and reports the counts, or message 309 when the
// file cannot be opened. Returns the counts when it ran.
std::optional<ReplayCounts> RunUpdateFile(const QString& file);

// Data, Run updates: replays "update.log" of the program folder (message 310
// when there is none).
void RunUpdates();
// Data, Choose update...: replays a file the user chooses.
void ChooseUpdate();

}  // namespace kesto
