#pragma once
// Writes projects of the PROJECTS database into a new project exchange file:
// for each project its header, preferences and discounts, its positions with
// every table of their grids, fields, layers and added materials, and the
// catalog rows of SETTINGS that its per-project catalog lists name. Projects
// and positions get the file's own numbers; a nested position points to its
// holder's file number (holders are written first); catalog rows keep their
// keys and are written once per file.
//
// The file is built under a temporary name beside the target and renamed
// over it only when complete: a failure (or a stop asked for by `step`)
// leaves an existing file at the target as it was.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

#include "exchange/engine/ProjectCopy.h"

namespace kesto {

class Database;
class MessageSink;

// An export copies each project into the file: it reports as the copy does
// (a project begins; a position was written, and false stops it).
using ExportCallbacks = ProjectCopyCallbacks;

// The numbered messages of an export that fails on its file rather than on
// a project: the file's template cannot be read, a file already at the
// target cannot be replaced, the target cannot be created.
inline constexpr int kMsgExportNoTemplate = 19;
inline constexpr int kMsgExportTargetKept = 20;
inline constexpr int kMsgExportNotCreated = 21;

// Exports `projects` (PG_NR values, in this order) to `target`. False, with a
// message to `messages`, when anything fails; then nothing is written at
// `target`. A failure on the file itself also sets `messageId` to one of the
// numbers above (else it is left 0); the message then names the file and the
// cause in the user's language, and nothing else.
bool ExportProjects(Database& projectsDb, Database& settingsDb, const QList<int32_t>& projects,
                    const QString& target, const ExportCallbacks& callbacks, MessageSink& messages,
                    int* messageId = nullptr);

}  // namespace kesto
