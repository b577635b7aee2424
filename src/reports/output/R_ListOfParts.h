#pragma once
// The report window "Computation": every report is laid out on its canvas
// (ReportCanvas), previewed here page by page and printed. Made once at
// start-up and kept for the whole run; between reports it is hidden.

#include <QWidget>

#include "reports/output/engine/PageSelection.h"
#include "reports/output/engine/ReportCanvas.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QPrinter;
class QFrame;

namespace kesto {

class ReportPageView;

class TFR_ListOfParts : public QWidget, public ReportCanvas {
    Q_OBJECT
public:
    explicit TFR_ListOfParts(QWidget* parent = nullptr);
    ~TFR_ListOfParts() override;

    // Starts report `n`: the caption names the report being built
    // (App().ReportTitle), the window shows page 1 while the report grows
    // (Close and Print disabled until FinishReport).
    void StartReport(int n) override;
    void FinishReport() override;
    // A run stopped on a failure: the window keeps what was laid out, its
    // Close works and the progress is hidden; Print and the exports stay off.
    void StopReport() override;
    void ShowNavigation(bool show) override;

    QScrollArea* sb = nullptr;
    QPushButton* MyButton2 = nullptr;  // Close
    QPushButton* Button1 = nullptr;    // Pages to print
    QPushButton* MyButton3 = nullptr;  // Print
    QPushButton* ExportToWord = nullptr;
    QPushButton* ExportToExcel = nullptr;
    QLabel* Label4 = nullptr;  // progress text
    QProgressBar* pb = nullptr;
    QPushButton* bll = nullptr;
    QPushButton* bl = nullptr;
    QLabel* Label2 = nullptr;  // page shown
    QPushButton* br = nullptr;
    QPushButton* brr = nullptr;
    QLabel* Label1 = nullptr;  // "Pages"
    QLabel* Label3 = nullptr;  // page count
    QFrame* sh = nullptr;

    // Handlers.
    void blClick();
    void brClick();
    void bllClick();
    void brrClick();
    void MyButton2Click();
    void Button1Click();
    void MyButton3Click();
    // The report as a CSV file (labels and tables) and as an RTF file (labels,
    // tables and pictures); false when nothing was written.
    bool ExportToExcelClick();
    bool ExportToWordClick();
    void SetExportsEnabled(bool on);
    // Steps the progress of an export; false when the report was closed meanwhile.
    bool ExportStep(int index, int last);

    // Prints the pages chosen in the range dialog on `printer`; false (the user
    // told why, unless the range was refused) when nothing was printed.
    bool PrintTo(QPrinter& printer);
    // The selection of the range dialog for this report; false when refused.
    bool ParsePageSelection(PageSelection* selection);

protected:
    PrinterPage QueryPrinterPage() const override;
    void PageFinished(int finishedPages) override;
    void ElementsChanged() override;

    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormClose();
    void FormShow();
    void PageChanged();
    void ScrollBy(int dy);
    // A key pressed on the page: Up and Down scroll a line, Space and
    // Shift+Space a screenful; the paging keys do not scroll. True when taken.
    bool PageKey(QKeyEvent* k);
    void SetPagingEnabled(bool on);

    ReportPageView* view_ = nullptr;
    bool relayoutPending_ = false;
};

extern TFR_ListOfParts* FR_ListOfParts;

}  // namespace kesto
