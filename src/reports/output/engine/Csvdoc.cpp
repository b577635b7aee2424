/*
 * Builds a CSV document in memory, cell by cell, and saves it as UTF-8 text. rowCount_ is the
 * number of the current row and columnCounter_ the highest column appended since the last new row;
 * together they decide where PutCell writes and whether it appends or overwrites. Reset must come
 * first, as without rows the writing calls do nothing.
 */
#include "reports/output/engine/Csvdoc.h"


#include "app/engine/Messages.h"
#include "platform/Files.h"
#include "reports/output/engine/ReportTexts.h"

namespace kesto {

CsvDocument CsvDoc;

namespace {

QString Quoted(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

bool NeedsQuotes(const QString& value) {
    for (const QChar c : value)
        if (c == QLatin1Char('"') || c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return true;
    return false;
}

}  // namespace

void CsvDocument::Reset() {
    rows_ = std::make_unique<std::vector<Row>>(1);
    rowCount_ = 1;
    columnCounter_ = 0;
}

void CsvDocument::NewRow() {
    if (!rows_) return;
    ++rowCount_;
    columnCounter_ = 0;
    if (int(rows_->size()) < rowCount_) rows_->resize(size_t(rowCount_));
}

void CsvDocument::SetRowCount(int row) {
    // 0 after a reset: the next new row takes the place of the empty first row.
    if (!rows_ || row < 0) return;
    // columnCounter_ is kept, so with a counter of 3 a write to column 2 of the row returned to
    // still overwrites.
    rowCount_ = row;
    if (int(rows_->size()) < rowCount_) rows_->resize(size_t(rowCount_));
}

void CsvDocument::PutCell(int column, const QString& value) {
    if (!rows_ || column < 1 || rowCount_ < 1) return;
    Row& row = (*rows_)[size_t(rowCount_ - 1)];
    // Writing columns 1, 2 and 4 leaves the third cell empty: "a","b",,"d", and a later write to
    // column 2 keeps the rest of the row.
    if (column >= columnCounter_) {
        row.resize(size_t(column));
        row[size_t(column - 1)] = Quoted(value);
        columnCounter_ = column;
    } else {
        if (int(row.size()) < column) row.resize(size_t(column));
        row[size_t(column - 1)] = NeedsQuotes(value) ? Quoted(value) : value;
    }
}

QByteArray CsvDocument::Text() const {
    QByteArray out;
    if (!rows_) return out;
    for (const Row& row : *rows_) {
        for (const QString& cell : row) {
            out += cell.toUtf8();
            out += ',';
        }
        out += "\r\n";
    }
    return out;
}

bool CsvDocument::SaveTo(const QString& path, MessageSink& messages) const {
    return WriteReportFile(path, Text(), messages);
}

void CsvDocument::Clear() { rows_.reset(); }

}  // namespace kesto
