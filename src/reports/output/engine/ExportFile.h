#pragma once
// Saving an export the way every report and catalog export does: the user
// picks the file, it is written whole or not at all, and message 326 confirms
// it; a failed write names the file and why.

#include <QByteArray>
#include <QString>

namespace kesto {

// `filter` in the "Label|*.ext" form; false when cancelled or not written.
bool SaveExportAs(const QString& filter, const QString& defaultSuffix, const QByteArray& bytes);

}  // namespace kesto
