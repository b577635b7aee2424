#pragma once

#include <QString>

namespace kesto {

// Why the file at `path` could not be written, in the user's language, as
// far as the file system shows it: a folder of that name in its place, its
// folder missing, its folder or the file not to be written, else the
// system's refusal.
QString FileUnwritableCause(const QString& path);

}  // namespace kesto
