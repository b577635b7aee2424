#pragma once
// The paged report canvas: every report of the program is laid out here as
// labels, tables filled cell by cell, rules and pictures, page by page. The
// canvas holds no widgets: the report window shows it, the printer and the
// exports replay it through its layout log.
//
// Coordinates are report pixels (x to the right, y downwards). The letterhead,
// the title block, the footer and every rule span x 30 to 950. Every page
// starts at the same y below the letterhead; an element's Top is its distance
// from the top of its own page and its Tag the number of that page.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "reports/output/engine/ReportFurniture.h"

namespace kesto {

// Kinds of the layout log, one entry per placed element, in placing order.
enum ReportLogKind : int {
    kLogTable = 1,
    kLogLabel = 2,
    kLogPicture = 3,
    kLogRule = 4,
    kLogSidePicture = 5,
    kLogPageBreak = 10,
};

// Label styles: one style at most.
enum ReportStyle : int { kStyleNone = -1, kStyleBold = 0, kStyleItalic = 1, kStyleUnderline = 2, kStyleStrikeOut = 3 };

struct ReportElement {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Tag = 0;  // the page the element lies on
};

struct ReportLabel : ReportElement {
    QString Caption;
    int Style = kStyleNone;
    int Size = 8;  // points
};

struct ReportTable : ReportElement {
    int ColCount = 0;
    int RowCount = 0;           // rows kept once the table is closed
    bool FixedColumn = false;   // first column painted as fixed
    bool FixedRow = false;      // first row (the header) painted as fixed
    std::vector<QString> Cells;  // row by row, ColCount per row
    std::vector<int> ColWidths;
    static constexpr int kRowHeight = 18;  // plus a 1-pixel grid line
    static constexpr int kRowPitch = 19;

    QString Text(int row, int col) const;
};

// A picture the report keeps, made once and read by every paint of its page:
// either an image as it is (implicitly shared, not copied), or a drawing of
// few colours packed into runs of equal pixels row by row, a small part of
// its pixels' size. It reads like the image it holds.
class ReportImage {
public:
    ReportImage() = default;
    // The image as it is.
    explicit ReportImage(const QImage& image) : image_(image) {}
    // The part (0, 0)-(width, height) of `image` in Format_RGB32: packed when
    // its runs take less room than its pixels, else a copy of the part.
    static ReportImage Packed(const QImage& image, int width, int height);

    bool isNull() const { return width() <= 0 || height() <= 0; }
    int width() const;
    int height() const;
    QColor pixelColor(int x, int y) const;  // an invalid colour outside the picture
    // The picture as an image, to paint or to write.
    QImage ToImage() const;
    bool IsPacked() const { return packed_ != nullptr; }

private:
    struct Run {
        QRgb Colour;
        uint32_t Length;
    };
    struct Runs {
        int Width = 0;
        int Height = 0;
        std::vector<std::pair<uint32_t, uint32_t>> Rows;  // first run and run count of each row
        std::vector<Run> Items;                           // a row equal to the one above shares its runs
    };
    QImage image_;
    std::shared_ptr<const Runs> packed_;
};

struct ReportPicture : ReportElement {
    ReportImage Image;
};

struct ReportRule : ReportElement {};

// One entry of a replay: the log kind and the index of the element of that kind.
struct ReportLogItem {
    int Kind = 0;
    int Index = 0;
};

// The size of the printer page in device pixels; invalid when there is no printer.
struct PrinterPage {
    bool Valid = false;
    int Width = 0;
    int Height = 0;
};

// The report font: family and size in points, at 96 dots per inch, with the
// given style. An empty family means the default face of the report
// ("MS Sans Serif" in the original layout, the system's sans serif here).
// The one font family of every report text: what the canvas measures with
// and what the preview, the printout, the PDF and the RTF documents show, so
// that columns and line breaks are the same on screen and on paper. A
// metric-stable family the scripts install (fonts-dejavu-core).
inline constexpr const char* kReportFontFamily = "DejaVu Sans";
QFont ReportFont(int points, int style = kStyleNone);

// Whether fonts can be used: a GUI application exists. Command-line tools and
// benchmarks run without one; the canvas then estimates text widths at 0.6 em
// per character and draws no text into the furniture.
bool ReportFontsAvailable();

// Width and line height of a text in pixels of ReportFont(points, style).
int ReportTextWidth(const QString& text, int points, int style = kStyleNone);
int ReportLineHeight(int points, int style = kStyleNone);

// The progress of a long run over the canvas (printing, an export) in percent
// 0..100: `done` of `total` steps. Never divides by zero: a run of no steps
// is complete once anything was done.
int ProgressPercent(int done, int total);

// Width and height of the picture up to its last pixel other than white; the
// values passed in stay where no such pixel exists.
void FindImageExtent(const QImage& picture, int* width, int* height);

class ReportCanvas {
public:
    ReportCanvas();
    virtual ~ReportCanvas();
    ReportCanvas(const ReportCanvas&) = delete;
    ReportCanvas& operator=(const ReportCanvas&) = delete;

    // --- layout operations ---
    // Frees the previous report and starts report number `n` on page 1: builds
    // the letterhead, the title block and the footer and fixes the page height
    // from the printer page (1500 when there is no printer).
    virtual void StartReport(int n);
    void AddLabel(int x, int y, const QString& text, int style = kStyleNone, int size = -1);
    void AddTextLines(const QString& text, int style = kStyleNone, int size = -1);
    void BeginTable(int x, int y, int columns, bool fixedFirstColumn);
    void SetCellText(const QString& text);
    void NextCell();
    void AddCell(const QString& text);
    void EndTable();
    void ContinueTable(int x, int y, int columns, bool fixedFirstColumn);
    void NewPage();
    void AddRule(int y);
    void AddImage(const QImage& picture);
    void AddScaledImage(const QImage& picture);
    void AddSideImage(const QImage& picture, int x, int y);
    // Ends the report; the preview opens on page 1.
    virtual void FinishReport();
    // The run that lays out the report stopped on a failure: the report
    // stays unfinished (nothing to print), what was laid out stays to be seen
    // until it is closed.
    virtual void StopReport();

    // Printer pixels per report pixel for a printer page `pageWidth` pixels wide.
    static int PrintScale(int pageWidth);

    // Frees every element and the furniture (the window was closed). Layout
    // calls that follow are ignored until the next StartReport.
    void CloseReport();
    // A report is open (started and not closed).
    bool IsOpen() const { return open_; }
    // The open report has been finished.
    bool IsFinished() const { return finished_; }
    // The open report was stopped unfinished (StopReport).
    bool IsStopped() const { return stopped_; }

    // --- preview (page navigation) ---
    // Whether the page numbers and paging are offered (called before StartReport).
    virtual void ShowNavigation(bool show);
    void ShowReportPage(int page);
    int FooterTopForPage(int from, int to) const;
    void PreviousPage();
    void NextPage();
    void FirstPage();
    void LastPage();
    int PageCount() const { return CurrentPage; }
    int PageBottomOf(int page) const;

    // The elements of one page in placing order (page breaks left out).
    std::vector<ReportLogItem> ElementsOfPage(int page) const;
    // The elements of every page (index = page number, 0 unused) in placing order.
    std::vector<std::vector<ReportLogItem>> ElementsByPage() const;

    // --- the model, read by the preview, the printer and the exports ---
    std::vector<ReportTable> Tables;
    std::vector<ReportLabel> Labels;
    std::vector<ReportPicture> Pictures;
    std::vector<ReportPicture> SidePictures;
    std::vector<ReportRule> Rules;
    std::vector<int> LayoutLog;
    std::vector<int> ColumnWidths;  // of the open table
    std::vector<int> PageBottom;    // by page number: where that page's footer stands

    // The furniture: each picture and the texts drawn over it (DrawFurniture).
    QImage LetterheadImage, TitleBlockImage, FooterImage;
    FurnitureLayout LetterheadTexts, TitleBlockTexts, FooterTexts;
    int LetterheadTop = 30;
    int TitleBlockTop = 0;
    int FooterTop = 0;
    bool TitleBlockVisible = false;
    bool FurnitureVisible = false;

    int PageHeight = 1500;
    int PageY = 0;
    int CurrentPage = 1;
    int ShownPage = 1;
    int ReportNumber = 0;
    bool NavigationShown = true;
    bool PrintAvailable = false;  // a printer page was known when the report started
    int CellColumn = 0;
    int CellRow = 0;
    int EndedTable = -1;
    bool TableContinued = false;

protected:
    // The page of the printer the report will print on.
    virtual PrinterPage QueryPrinterPage() const { return {}; }
    // Called when a page is finished (the count of finished pages) and when the
    // report starts and finishes, so that a window can show the progress.
    virtual void PageFinished(int /*finishedPages*/) {}
    virtual void ElementsChanged() {}

private:
    void Clear();
    ReportTable* OpenTable();
    void MakeTable(int x, int y, int columns, bool fixedFirstColumn, bool fixedRow);
    void AddRow(ReportTable& t);
    void Log(int kind);
    void PlacePicture(std::vector<ReportPicture>& list, ReportImage image, int x, int y);
    int CellTextWidth(const QString& text);
    int TagOf(int kind, int index) const;
    // Calls visit(item, page) for every element in placing order.
    template <class F>
    void Replay(F&& visit) const;

    bool open_ = false;
    bool finished_ = false;
    bool stopped_ = false;
    bool tableOpen_ = false;
    std::array<short, 256> cellCharWidth_{};
    bool cellWidthsReady_ = false;
};

}  // namespace kesto
