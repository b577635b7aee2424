#pragma once
// Printing a report: every page of the canvas that is chosen and holds
// something becomes one sheet with the letterhead, the footer and the page
// line; the sheet of page 1 also carries the title block.

#include <QString>
#include <functional>

#include "reports/output/engine/PageSelection.h"
#include "reports/output/engine/ReportCanvas.h"

class QPrinter;

namespace kesto {

class MessageSink;

// The pages that give a sheet, in report order.
std::vector<int> SheetPages(const ReportCanvas& canvas, const PageSelection& selection);

// Prints the sheets on `printer` (already set up: a device or a PDF file).
// Returns the number of sheets, or -1 when the print job failed: `messages`
// then hears it once (for a file, the file and the cause), and no file, nor
// any part of one, is left in the chosen file's place (PrintedFile).
// `progress` (optional) hears the percentage printed after each sheet.
int PrintReportSheets(const ReportCanvas& canvas, QPrinter& printer, const PageSelection& selection,
                      MessageSink& messages, const std::function<void(int)>& progress = {});

// The page line of a sheet: message 141, " : ", the sheet, " / ", the sheets.
QString PageLine(int sheet, int sheets);

}  // namespace kesto
