#pragma once
// The CSV and RTF exports of a finished report: both replay the canvas's layout
// log in placing order. Labels and tables reach both files; pictures reach the
// RTF file; rules, side pictures and page breaks reach neither.

#include <functional>

namespace kesto {

class CsvDocument;
class RtfDocument;
class ReportCanvas;

// Called before each layout-log entry with its index and the index of the
// last entry; returning false stops the export (the report was closed).
using ExportProgress = std::function<bool(int index, int last)>;

// Resets `doc` and fills it with the report's labels and tables: every table
// row one line, an empty line after each table, each label alone in column 1
// of its own line, in layout order; the file begins with an empty line.
// False when the progress stopped it.
bool FillCsvFromReport(const ReportCanvas& canvas, CsvDocument& doc, const ExportProgress& progress = {});

// Writes the header and the report into `doc` and ends the document: labels
// as paragraphs, tables as RTF tables of 1200-twip columns, pictures embedded.
// False when the progress stopped it.
bool FillRtfFromReport(const ReportCanvas& canvas, RtfDocument& doc, const ExportProgress& progress = {});

}  // namespace kesto
