/*
 * Replays the canvas's layout log into a CSV or an RTF document. The log holds only kinds, so a
 * running index for each kind pairs an entry with its element, and the elements must stand in the
 * order they were logged. The CSV export makes two passes, tables first and label captions
 * afterwards, while the RTF export writes everything in one. Both ask Step before each entry, so a
 * stopped export leaves the document partly filled.
 */
#include "reports/output/engine/ReportExport.h"

#include <vector>

#include "reports/output/engine/Csvdoc.h"
#include "reports/output/engine/ReportCanvas.h"
#include "reports/output/engine/RtfDocument.h"

namespace kesto {

namespace {

// The canvas is asked after the callback, so a report closed during the callback ends the export
// before its freed elements are read.
bool Step(const ReportCanvas& canvas, const ExportProgress& progress, int i, int last) {
    if (progress && !progress(i, last)) return false;
    return canvas.IsOpen();
}

}  // namespace

bool FillCsvFromReport(const ReportCanvas& canvas, CsvDocument& doc, const ExportProgress& progress) {
    doc.Reset();
    // An empty log gives -1, so the loop does not run and the document stays as Reset left it.
    const int last = int(canvas.LayoutLog.size()) - 1;
    std::vector<int> labelRows;
    size_t table = 0;
    for (int i = 0; i <= last; ++i) {
        if (!Step(canvas, progress, i, last)) return false;
        switch (canvas.LayoutLog[size_t(i)]) {
            case kLogTable: {
                if (table >= canvas.Tables.size()) break;
                const ReportTable& t = canvas.Tables[table++];
                doc.NewRow();
                for (int r = 0; r < t.RowCount; ++r) {
                    for (int c = 0; c < t.ColCount; ++c) doc.PutCell(c + 1, t.Text(r, c));
                    // Opens the row for the next line of cells; after the last table row it stays
                    // empty, as the next element opens its own.
                    doc.NewRow();
                }
                break;
            }
            case kLogLabel:
                doc.NewRow();
                // Remembers the row of this label; the k-th number belongs to the k-th entry of
                // Labels.
                labelRows.push_back(doc.RowCount());
                break;
            default:
                break;
        }
    }
    // Labels are written after the tables, each into the row kept for it.
    for (size_t k = 0; k < labelRows.size() && k < canvas.Labels.size(); ++k) {
        doc.SetRowCount(labelRows[k]);
        doc.PutCell(1, canvas.Labels[k].Caption);
    }
    return true;
}

bool FillRtfFromReport(const ReportCanvas& canvas, RtfDocument& doc, const ExportProgress& progress) {
    doc.WriteHeader();
    const int last = int(canvas.LayoutLog.size()) - 1;
    size_t table = 0, label = 0, picture = 0;
    for (int i = 0; i <= last; ++i) {
        if (!Step(canvas, progress, i, last)) return false;
        switch (canvas.LayoutLog[size_t(i)]) {
            case kLogTable: {
                if (table >= canvas.Tables.size()) break;
                const ReportTable& t = canvas.Tables[table++];
                doc.Paragraph.InTable = true;
                for (int r = 0; r < t.RowCount; ++r) {
                    doc.Cell.Shading.Present = true;
                    doc.Cell.Shading.Pattern = 0;
                    doc.Cell.Shading.Background = 3;  // white
                    doc.BeginRow();
                    // RTF wants the right edge of each cell before the row's contents: three
                    // columns end at 1200, 2400 and 3600 twips.
                    for (int c = 0; c < t.ColCount; ++c) doc.DefineCell(1200 * (c + 1));
                    for (int c = 0; c < t.ColCount; ++c) {
                        doc.WriteParagraph(t.Text(r, c), false);
                        doc.EndCell();
                    }
                    doc.EndRow();
                }
                // Must be cleared, or the labels that follow would still be written as table
                // paragraphs.
                doc.Paragraph.InTable = false;
                break;
            }
            case kLogLabel: {
                if (label >= canvas.Labels.size()) break;
                const ReportLabel& l = canvas.Labels[label];
                // Labels with the same Top follow each other without this extra empty paragraph.
                // The first label has no predecessor to compare with.
                if (label > 0 && l.Top != canvas.Labels[label - 1].Top) doc.WriteParagraph(QString(), true);
                doc.WriteParagraph(l.Caption, true);
                doc.WriteParagraph(QString(), true);
                ++label;
                break;
            }
            case kLogPicture:
                if (picture >= canvas.Pictures.size()) break;
                doc.WriteParagraph(QString(), true);
                doc.WritePicture(canvas.Pictures[picture++].Image.ToImage(), 300, 300);
                doc.WriteParagraph(QString(), true);
                break;
            default:
                break;
        }
    }
    // Reached only by a full replay; a stopped export returns earlier, with the document not
    // ended.
    doc.EndDocument();
    return true;
}

}  // namespace kesto
