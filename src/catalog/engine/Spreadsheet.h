#pragma once
// Reading the rows of a spreadsheet that catalog data and translations come
// back in: an Excel 97-2003 workbook (".xls", through FreeXL), an Excel
// workbook (".xlsx", through QuaZip and Qt's XML reader) or a CSV file, all in
// the same layout. The sheet read is the one named "Sheet1", or the first sheet
// when the workbook has none of that name. Cells come as text, by position.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/MessageSink.h"

namespace kesto {

// Every row of the sheet, its title row first; nothing (and `messages` is told why)
// when the file cannot be read.
std::optional<QList<QStringList>> ReadSpreadsheet(const QString& path, MessageSink& messages);

// A number read from a cell as the sheet gives it: "12.5", "12", "1e3".
QString CellNumberText(double value);

}  // namespace kesto
