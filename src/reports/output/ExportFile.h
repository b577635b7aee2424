#pragma once
// Saving an export the way every report and catalog export does: the user
// picks the file, it is written whole or not at all, and message 326 confirms
// it; a failed write names the file and why.

#include <QByteArray>
#include <QString>

namespace kesto {

class CsvDocument;
class RtfDocument;

// `filter` in the "Label|*.ext" form; false when cancelled or not written.
bool SaveExportAs(const QString& filter, const QString& defaultSuffix, const QByteArray& bytes);
// The CSV document as "Comma Separated File|*.csv" (default extension "csv").
bool SaveExportAs(const CsvDocument& doc);
// The RTF document as "Rich Text File|*.rtf" (default extension "rtf").
bool SaveExportAs(const RtfDocument& doc);

}  // namespace kesto
