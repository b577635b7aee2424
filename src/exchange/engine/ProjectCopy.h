#pragma once
// Copies one project between the PROJECTS database and an exchange file (in
// either direction): its header, preferences and discounts, and every
// position with the rows of its tables. The target gives the project and its
// positions new numbers; a nested position points to its holder's new number
// (holders are written first). Rows travel by column name through a
// RowCopier, so a value the target cannot take stops the copy with a message.
// The caller wraps the copy in a transaction of the target.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace kesto {

class Database;
class MessageSink;
class RowCopier;

struct ProjectCopyCallbacks {
    // A project begins (its name in the target).
    std::function<void(const QString& name)> project;
    // A position was written: done of total. Returning false stops the copy.
    std::function<bool(int done, int total)> step;
};

// Copies project `fromPg` of `from` into `to` (through `copier`, made on
// `to`), under `name` when one is given. The new PG_NR goes to `newPg`.
bool CopyProject(Database& from, Database& to, RowCopier& copier, int32_t fromPg, const std::optional<QString>& name,
                 const ProjectCopyCallbacks& cb, qint64* newPg, MessageSink& messages);

}  // namespace kesto
