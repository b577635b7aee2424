#include "reports/output/Rtf.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "reports/output/engine/Csvdoc.h"
#include "reports/output/engine/ReportExport.h"
#include "reports/output/engine/RtfDocument.h"
#include "reports/output/ExportFile.h"

namespace kesto {

void TFR_ListOfParts::SetExportsEnabled(bool on) {
    ExportToWord->setEnabled(on);
    ExportToExcel->setEnabled(on);
}

bool TFR_ListOfParts::ExportStep(int index, int last) {
    pb->setValue(ProgressPercent(index, last));
    Label4->setText(QString::number(ProgressPercent(index, last)) + QLatin1Char('%'));
    QCoreApplication::processEvents();
    return IsOpen() && IsFinished();
}

namespace {

// Runs one export with the window's progress, the export buttons off meanwhile.
template <class F>
bool RunExport(TFR_ListOfParts& w, F&& fill) {
    if (!w.IsOpen() || !w.IsFinished()) return false;
    // The buttons are off while the export runs, which moves the focus on
    // from the button pressed; it goes back there once they are on again, so
    // that the next Enter does not turn the pages.
    const QPointer<QWidget> focus = w.focusWidget();
    w.ExportToWord->setEnabled(false);
    w.ExportToExcel->setEnabled(false);
    w.Label4->clear();
    w.pb->setRange(0, 100);
    w.pb->show();
    QCoreApplication::processEvents();
    const bool done = fill([&w](int i, int last) { return w.ExportStep(i, last); });
    // The bar ends as the text does: full at "100%", empty when the export stopped.
    w.pb->setValue(done ? w.pb->maximum() : 0);
    const bool open = w.IsOpen() && w.IsFinished();
    w.Label4->setText(done ? QStringLiteral("100%") : QString());
    w.ExportToWord->setEnabled(open);
    w.ExportToExcel->setEnabled(open);
    if (focus && focus->isEnabled() && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
    return done;
}

}  // namespace

bool TFR_ListOfParts::ExportToExcelClick() {
    bool saved = false;
    RunExport(*this, [&](const ExportProgress& progress) {
        const bool filled = FillCsvFromReport(*this, CsvDoc, progress);
        if (filled) saved = SaveExportAs(CsvDoc);
        CsvDoc.Clear();
        return filled;
    });
    return saved;
}

bool TFR_ListOfParts::ExportToWordClick() {
    bool saved = false;
    RunExport(*this, [&](const ExportProgress& progress) {
        RtfDocument doc;
        const bool filled = FillRtfFromReport(*this, doc, progress);
        if (filled) saved = SaveExportAs(doc);
        return filled;
    });
    return saved;
}

}  // namespace kesto
