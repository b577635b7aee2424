/*
 * Builds the placeholder text for a message number, with that number filled in.
 */
#include "app/Messages.h"

namespace kesto {

QString GetMessage(int id) { return QStringLiteral("Unknown message (id=%1) !").arg(id); }

}  // namespace kesto
