#pragma once
// The one CSV document of the program. Every CSV file (report export, catalog
// and translation exports) is built here: reset, rows and cells, save, clear.
//
// File format: one line per row, empty rows included; each cell followed by
// ","; every line ended by CR LF; UTF-8 without a byte-order mark. A cell that
// was appended is written in double quotes; a cell that was overwritten is
// written bare unless its value holds a quote, a comma or a line break. Quotes
// inside a quoted value are doubled, so every CSV reader sees the same cells.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/MessageSink.h"

namespace kesto {

class CsvDocument {
public:
    // A new, empty document with one empty row, the current row.
    void Reset();
    // Starts a new empty row, the current one.
    void NewRow();
    // Writes `value` into column `column` (1-based) of the current row. A column
    // at or past the highest one written in this row cuts the row there and
    // appends the value quoted; an earlier column is overwritten bare.
    void PutCell(int column, const QString& value);
    // Writes the document to `path`, replacing it whole or not at all; a
    // failure is told to `messages` (WriteReportFile).
    bool SaveTo(const QString& path, MessageSink& messages) const;
    // The bytes SaveTo writes.
    QByteArray Text() const;
    // Releases the rows. Only a reset makes the document usable again.
    void Clear();

    // Makes row `row` (1-based) the current row, as the report export does to
    // come back to a label's row. 0 right after Reset makes the first NewRow
    // fill the empty first row instead of starting a second one.
    void SetRowCount(int row);
    int RowCount() const { return rowCount_; }
    bool IsReady() const { return rows_ != nullptr; }

private:
    using Row = std::vector<QString>;
    std::unique_ptr<std::vector<Row>> rows_;
    int rowCount_ = 0;
    int columnCounter_ = 0;
};

// The document every CSV export writes through.
extern CsvDocument CsvDoc;

}  // namespace kesto
