#pragma once
// Reads projects out of a project exchange file into the PROJECTS database.
// Each project is imported in a transaction of its own: a failure leaves
// nothing of that project behind, and ends the import (the projects before it
// stay). Projects and positions get new numbers; nested positions point to
// their holders' new numbers. No per-project catalog list travels, so an
// imported project starts with empty lists.

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "exchange/engine/ProjectCopy.h"

namespace kesto {

class Database;
class MessageSink;

struct ProjectToImport {
    int32_t filePg = 0;  // PG_NR in the file
    QString name;        // the name it gets in PROJECTS
};

// Whether a project of `projects` (the library of predefined structures
// included) has this name, in any letter case and without the blanks at its
// ends; nothing when the database cannot say.
std::optional<bool> ProjectNameTaken(Database& projects, const QString& name);

// Imports `chosen` from `file`, in order. A name that is taken is refused
// (the caller settles names first). The new PG_NR of each imported project
// goes to `imported`.
bool ImportProjects(Database& file, Database& projects, const std::vector<ProjectToImport>& chosen,
                    const ProjectCopyCallbacks& cb, QList<int32_t>* imported, MessageSink& messages);

}  // namespace kesto
