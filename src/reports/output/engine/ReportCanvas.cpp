/*
 * Lays a report out from top to bottom into lists of labels, tables, pictures and rules, then
 * steps through its pages in the preview. PageY is the running position and CurrentPage the tag a
 * new element gets; labels and tables move to a new page when PageHeight is reached. StartReport
 * must come before the drawing calls, which do nothing while no report is open, and FinishReport
 * before stepping through pages. LayoutLog keeps the kinds in the order added, and Replay joins
 * them with the lists to tell what stands on a page.
 */
#include "reports/output/engine/ReportCanvas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/engine/AppState.h"
#include "reports/output/engine/ReportFurniture.h"

namespace kesto {

namespace {

// The box AddScaledImage fits a picture into; its height is also the room that must already lie
// above PageY.
constexpr int kPictureBoxWidth = 370;
constexpr int kPictureBoxHeight = 200;

// Points become pixels at 96 to the inch, never less than 1: 8 points give 10.67, rounded to 11.
int PixelSize(int points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

// Counts 0.6 of the pixel size per character: 5 characters at 8 points give 5 * 11 * 6 / 10 = 33.
int EstimatedWidth(const QString& text, int points) { return int(text.size()) * PixelSize(points) * 6 / 10; }

// The alpha byte is masked off, so only the three colour bytes decide.
bool IsWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }

}  // namespace

QString ReportTable::Text(int row, int col) const {
    // The column is checked apart from the index: cells lie row after row, so a column equal to
    // ColCount would read the first cell of the next row.
    if (row < 0 || col < 0 || col >= ColCount) return {};
    const size_t i = size_t(row) * size_t(ColCount) + size_t(col);
    return i < Cells.size() ? Cells[i] : QString();
}

// Font metrics need a QGuiApplication. With no application, or only a QCoreApplication, the cast
// gives null and the measuring functions below estimate instead.
bool ReportFontsAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

QFont ReportFont(int points, int style) {
    QFont f(QString::fromLatin1(kReportFontFamily));
    f.setStyleHint(QFont::SansSerif);
    // Letters as typed: no ligatures ("fi" stays two letters in a PDF's text).
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setPixelSize(PixelSize(points));
    // Without kerning a text is as wide as its characters added up, which CellTextWidth relies on.
    f.setKerning(false);
    f.setBold(style == kStyleBold);
    f.setItalic(style == kStyleItalic);
    f.setUnderline(style == kStyleUnderline);
    f.setStrikeOut(style == kStyleStrikeOut);
    return f;
}

int ReportTextWidth(const QString& text, int points, int style) {
    if (!ReportFontsAvailable()) return EstimatedWidth(text, points);
    return QFontMetrics(ReportFont(points, style)).horizontalAdvance(text);
}

int ReportLineHeight(int points, int style) {
    if (!ReportFontsAvailable()) return PixelSize(points) * 13 / 10;
    return QFontMetrics(ReportFont(points, style)).height();
}

int ProgressPercent(int done, int total) {
    if (total <= 0) return done > 0 ? 100 : 0;
    // The product is formed in 64 bits so that a large `done` does not overflow. The division
    // rounds down: 199 of 200 gives 99, and 100 is reached only at the end.
    const long long pct = (long long)std::clamp(done, 0, total) * 100 / total;
    return int(pct);
}

// Finds how far the drawing reaches to the right and down. Each result is left untouched when no
// coloured pixel is found, so callers set both to the full size first.
void FindImageExtent(const QImage& picture, int* width, int* height) {
    if (picture.isNull()) return;
    const QImage img = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    const int w = img.width();
    const int h = img.height();
    // The rightmost column x (1 .. w - 3) with a pixel other than white in the
    // rows 1 .. h - 6, read row by row from the right.
    int right = 0;
    for (int y = 1; y < h - 5; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        // Stopping at `right` means a row is searched only for pixels further out than those
        // already found.
        for (int x = w - 3; x > right; --x)
            if (!IsWhite(line[x])) {
                right = x;
                break;
            }
    }
    // A column index becomes a width: a last coloured column of 40 gives 41.
    if (right >= 1) *width = right + 1;
    bool found = false;
    // Rows are read upwards, so the first one with a coloured pixel settles the height.
    for (int y = h - 3; y >= 1 && !found; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 1; x < w - 5; ++x)
            if (!IsWhite(line[x])) {
                *height = y + 1;
                found = true;
                break;
            }
    }
}

// Keeps the top left width x height part of a picture as runs of equal colour per row, or as plain
// pixels when runs would save too little. An empty part gives a null image.
ReportImage ReportImage::Packed(const QImage& image, int width, int height) {
    width = std::clamp(width, 0, image.width());
    height = std::clamp(height, 0, image.height());
    if (width == 0 || height == 0) return ReportImage(QImage());
    // An RGB32 picture is used uncropped, as the loops read no further than `width`; others are
    // cropped first so that only the needed part is converted.
    const QImage source = image.format() == QImage::Format_RGB32
                              ? image
                              : image.copy(0, 0, width, height).convertToFormat(QImage::Format_RGB32);
    // The runs are gathered in buffers kept between pictures, then copied at
    // their final size: a report of many pictures takes no more memory than
    // its runs.
    thread_local std::vector<Run> items;
    thread_local std::vector<std::pair<uint32_t, uint32_t>> rows;
    items.clear();
    rows.clear();
    // A part of 200 x 100 takes 80000 bytes, so packing is given up once runs and row entries
    // reach 20000.
    const size_t pixelBytes = size_t(width) * size_t(height) * sizeof(QRgb);
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        // A row equal to the one above repeats its entry and adds no runs. The test on y also
        // makes sure that there is an entry to repeat.
        if (y > 0 && std::equal(line, line + width, reinterpret_cast<const QRgb*>(source.constScanLine(y - 1)))) {
            rows.push_back(rows.back());
            continue;
        }
        const size_t first = items.size();
        for (int x = 0; x < width;) {
            const QRgb c = line[x];
            int end = x + 1;
            while (end < width && line[end] == c) ++end;
            items.push_back({c, uint32_t(end - x)});
            x = end;
        }
        rows.push_back({uint32_t(first), uint32_t(items.size() - first)});
        // Runs that would take a quarter of the pixels' room or more: the pixels are kept.
        if (items.size() * sizeof(Run) + rows.size() * sizeof(rows[0]) >= pixelBytes / 4)
            return ReportImage(source.copy(0, 0, width, height));
    }
    auto runs = std::make_shared<Runs>();
    runs->Width = width;
    runs->Height = height;
    runs->Rows.assign(rows.begin(), rows.end());
    runs->Items.assign(items.begin(), items.end());
    ReportImage packed;
    // A set `packed_` is what the other methods go by; `image_` is then not used.
    packed.packed_ = std::move(runs);
    return packed;
}

int ReportImage::width() const { return packed_ ? packed_->Width : image_.width(); }

int ReportImage::height() const { return packed_ ? packed_->Height : image_.height(); }

QColor ReportImage::pixelColor(int x, int y) const {
    if (!packed_) return image_.pixelColor(x, y);
    if (x < 0 || y < 0 || x >= packed_->Width || y >= packed_->Height) return QColor();
    const auto [first, count] = packed_->Rows[size_t(y)];
    // The runs are walked from the left, taking each length off x: with runs of 3 and 5, x = 4
    // becomes 1 and falls in the second.
    for (uint32_t i = first; i < first + count; ++i) {
        const Run& r = packed_->Items[i];
        if (x < int(r.Length)) return QColor::fromRgb(r.Colour);
        x -= int(r.Length);
    }
    return QColor();
}

QImage ReportImage::ToImage() const {
    if (!packed_) return image_;
    QImage image(packed_->Width, packed_->Height, QImage::Format_RGB32);
    for (int y = 0; y < packed_->Height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto [first, count] = packed_->Rows[size_t(y)];
        for (uint32_t i = first; i < first + count; ++i) {
            const Run& r = packed_->Items[i];
            // fill_n returns the place after the run, where the next one starts; the runs of a row
            // add up to Width.
            line = std::fill_n(line, r.Length, r.Colour);
        }
    }
    return image;
}

ReportCanvas::ReportCanvas() = default;
ReportCanvas::~ReportCanvas() = default;

// Printer pixels per layout unit, in whole numbers: a width of 4760 gives 4700 / 920 = 5. The
// lower limit of 1 keeps StartReport's division from dividing by zero.
int ReportCanvas::PrintScale(int pageWidth) {
    const int s = (pageWidth - 60) / 920;
    return s > 0 ? s : 1;
}

// Drops what was laid out but not the page counters, PageY or the open and finished flags;
// StartReport and CloseReport set those themselves.
void ReportCanvas::Clear() {
    Tables.clear();
    Labels.clear();
    Pictures.clear();
    SidePictures.clear();
    Rules.clear();
    LayoutLog.clear();
    ColumnWidths.clear();
    PageBottom.clear();
    LetterheadImage = QImage();
    TitleBlockImage = QImage();
    FooterImage = QImage();
    LetterheadTexts = {};
    TitleBlockTexts = {};
    FooterTexts = {};
    FurnitureVisible = false;
    TitleBlockVisible = false;
    tableOpen_ = false;
    EndedTable = -1;
    CellColumn = CellRow = 0;
}

void ReportCanvas::CloseReport() {
    Clear();
    open_ = false;
    finished_ = false;
    stopped_ = false;
    CurrentPage = 1;
    ShownPage = 1;
    PageY = 0;
    ElementsChanged();
}

void ReportCanvas::StartReport(int n) {
    Clear();
    ReportNumber = n;
    PageY = 0;
    CurrentPage = 1;
    ShownPage = 1;
    open_ = true;
    finished_ = false;
    stopped_ = false;

    const QString appDir = HasApp() ? App().AppDir : QString();
    const LetterheadProject project = CurrentLetterheadProject();
    LetterheadImage = BuildLetterhead(appDir, project);
    LetterheadTexts = LetterheadLayout(project);
    LetterheadTop = 30;
    TitleBlockImage = BuildTitleBlock(appDir, n);
    TitleBlockTexts = TitleBlockLayout(appDir, n);
    TitleBlockTop = LetterheadTop + LetterheadImage.height() + 10;
    // Page 1 starts below the title block: a letterhead 121 high puts the block at 161, and a
    // block 60 high puts the first element at 241.
    PageY = TitleBlockTop + TitleBlockImage.height() + 20;
    FooterImage = BuildFooter();
    FooterTexts = FooterLayout();

    const PrinterPage page = QueryPrinterPage();
    PrintAvailable = page.Valid && page.Width > 0 && page.Height > 0;
    if (PrintAvailable) {
        // The printer's height is brought to layout units before the footer comes off: at scale 5,
        // a height of 6800 and a footer of 40 leave 1360 - 40 - 10 = 1310.
        PageHeight = page.Height / PrintScale(page.Width) - FooterImage.height() - 10;
    } else {
        PageHeight = 1500;
    }
    // NewPage and FinishReport pass the page just completed, so 0 stands for none yet.
    PageFinished(0);
    ElementsChanged();
}

void ReportCanvas::Log(int kind) { LayoutLog.push_back(kind); }

void ReportCanvas::NewPage() {
    if (!open_) return;
    // PageBottom is indexed by page number, so it needs one slot more than there are pages.
    if (PageBottom.size() <= size_t(CurrentPage)) PageBottom.resize(size_t(CurrentPage) + 1, 0);
    PageBottom[size_t(CurrentPage)] = PageY + 30;
    // Later pages carry no title block, so the content starts right below the letterhead.
    PageY = LetterheadTop + LetterheadImage.height() + 30;
    // Called before CurrentPage moves on, so it gets the number of the page just closed.
    PageFinished(CurrentPage);
    CurrentPage += 1;
    Log(kLogPageBreak);
}

void ReportCanvas::AddLabel(int x, int y, const QString& text, int style, int size) {
    if (!open_ || text.isEmpty()) return;
    // The test goes by PageY, not by `y`: with a PageHeight of 1500, a label at 1489 still fits
    // and one at 1490 moves on.
    if (PageY + 17 > PageHeight + 6) {
        NewPage();
        // The caller's `y` was worked out for the old page.
        y = PageY;
    }
    ReportLabel l;
    l.Tag = CurrentPage;
    l.Left = x;
    l.Top = y;
    l.Caption = text;
    l.Size = size == -1 ? 8 : size;
    // A style outside the known range is drawn plain.
    l.Style = (style >= kStyleBold && style <= kStyleStrikeOut) ? style : kStyleNone;
    l.Width = ReportTextWidth(text, l.Size, l.Style);
    l.Height = ReportLineHeight(l.Size, l.Style);
    Labels.push_back(std::move(l));
    Log(kLogLabel);
    ElementsChanged();
}

void ReportCanvas::AddTextLines(const QString& text, int style, int size) {
    if (!open_) return;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        AddLabel(50, PageY, line, style, size);
        // PageY moves here because AddLabel does not move it. An empty line adds no label but
        // still takes its 18 pixels.
        PageY += 18;
    }
}

// Cells always grow by a whole row of empty texts, which keeps row * ColCount + column valid.
void ReportCanvas::AddRow(ReportTable& t) { t.Cells.resize(t.Cells.size() + size_t(t.ColCount)); }

// Opens a table with one empty row at the current page. Width and Height are provisional until
// EndTable works them out.
void ReportCanvas::MakeTable(int x, int y, int columns, bool fixedFirstColumn, bool fixedRow) {
    ReportTable t;
    t.Tag = CurrentPage;
    t.ColCount = std::max(columns, fixedFirstColumn ? 2 : 1);
    t.FixedColumn = fixedFirstColumn;
    t.FixedRow = fixedRow;
    t.Left = x;
    t.Top = y;
    t.Width = 11 * t.ColCount + 1;
    t.Height = ReportTable::kRowPitch + 1;
    AddRow(t);
    Tables.push_back(std::move(t));
    CellRow = 0;
    CellColumn = 0;
    tableOpen_ = true;
    Log(kLogTable);
    // The list is only lengthened, never reset, so a continued table starts from the widths
    // reached by the part before it.
    if (ColumnWidths.size() < size_t(Tables.back().ColCount)) ColumnWidths.resize(size_t(Tables.back().ColCount), 0);
}

void ReportCanvas::BeginTable(int x, int y, int columns, bool fixedFirstColumn) {
    if (!open_) return;
    // An open table is closed before the page test, since EndTable moves PageY below it.
    if (tableOpen_) EndTable();
    if (PageY + ReportTable::kRowPitch > PageHeight) {
        NewPage();
        y = PageY;
    }
    // A table begun here has either a fixed first column or a fixed header row, not both.
    MakeTable(x, y, columns, fixedFirstColumn, !fixedFirstColumn);
    // A new table measures its columns afresh, unlike a continued one.
    std::fill(ColumnWidths.begin(), ColumnWidths.end(), 0);
    ColumnWidths.resize(size_t(Tables.back().ColCount), 0);
    ElementsChanged();
}

void ReportCanvas::ContinueTable(int x, int y, int columns, bool fixedFirstColumn) {
    if (!open_) return;
    if (tableOpen_) EndTable();
    MakeTable(x, y, columns, fixedFirstColumn, false);
    ElementsChanged();
}

ReportTable* ReportCanvas::OpenTable() {
    if (!open_ || !tableOpen_ || Tables.empty()) return nullptr;
    return &Tables.back();
}

void ReportCanvas::SetCellText(const QString& text) {
    ReportTable* t = OpenTable();
    if (!t || text.isEmpty()) return;
    // The text is appended, so several calls before NextCell build up one cell.
    t->Cells[size_t(CellRow) * size_t(t->ColCount) + size_t(CellColumn)] += text;
}

// Measures cell text from a table of widths for the first 256 characters, filled on first use. A
// text with a character beyond those is measured whole by the font.
int ReportCanvas::CellTextWidth(const QString& text) {
    if (!ReportFontsAvailable()) return EstimatedWidth(text, 8);
    if (!cellWidthsReady_) {
        const QFontMetrics fm(ReportFont(8));
        for (int c = 0; c < 256; ++c) cellCharWidth_[size_t(c)] = short(fm.horizontalAdvance(QChar(c)));
        cellWidthsReady_ = true;
    }
    int w = 0;
    for (const QChar ch : text) {
        if (ch.unicode() >= 256) return QFontMetrics(ReportFont(8)).horizontalAdvance(text);
        w += cellCharWidth_[ch.unicode()];
    }
    return w;
}

// Closes the current cell: its width goes into the column's maximum, and after the last column the
// row is closed too. PageY stays at the table's top while it is open, so the bottom of a row is
// counted from there.
void ReportCanvas::NextCell() {
    ReportTable* t = OpenTable();
    if (!t) return;
    const int cols = t->ColCount;
    const int w = CellTextWidth(t->Cells[size_t(CellRow) * size_t(cols) + size_t(CellColumn)]) + 5;
    int& cw = ColumnWidths[size_t(CellColumn)];
    cw = std::max(cw, w);
    CellColumn += 1;
    if (CellColumn < cols) return;

    // The row is complete.
    if (ReportTable::kRowPitch * (CellRow + 1) + PageY <= PageHeight) {
        CellRow += 1;
        CellColumn = 0;
        AddRow(*t);
        return;
    }
    if (CellRow == 0) {
        // The first row itself does not fit: the table moves whole to the next page.
        NewPage();
        // The table was tagged and placed for the old page, so both are set again. Its log entry
        // stays before the page break, which does no harm because pages are told by tag.
        t = &Tables.back();
        t->Top = PageY;
        t->Tag = CurrentPage;
        CellRow = 1;
        CellColumn = 0;
        AddRow(*t);
        ElementsChanged();
        return;
    }
    // A later row reaches past the page: it stays here and the rest continues
    // on the next page, without a header.
    TableContinued = true;
    // Counts the row just filled as complete, otherwise EndTable would cut it off.
    CellRow += 1;
    // The order matters: EndTable adds the table's height to PageY, NewPage records that as the
    // page's bottom, and only then does the next part start at the new top.
    EndTable();
    NewPage();
    ContinueTable(50, PageY, cols, false);
}

void ReportCanvas::AddCell(const QString& text) {
    SetCellText(text);
    NextCell();
}

// Fixes the table's rows and sizes and moves PageY below it. Without an open table it does
// nothing.
void ReportCanvas::EndTable() {
    ReportTable* t = OpenTable();
    if (!t) return;
    tableOpen_ = false;
    EndedTable = int(Tables.size()) - 1;
    int rows = CellRow;
    if (CellRow == 0) {
        // No complete row: the table leaves no trace.
        PageY = t->Top;
        if (!LayoutLog.empty() && LayoutLog.back() == kLogTable) LayoutLog.pop_back();
        Tables.pop_back();
        // The index now points at the table before, or is -1 when there is none.
        EndedTable -= 1;
        ElementsChanged();
        return;
    }
    if (CellRow == 1 && t->FixedRow) rows = 2;  // the header and one empty row
    // Cuts off the row still being filled, including any cells already entered in it.
    t->Cells.resize(size_t(rows) * size_t(t->ColCount));
    if (rows == 2 && CellRow == 1)
        std::fill(t->Cells.begin() + t->ColCount, t->Cells.end(), QString());
    t->RowCount = rows;
    t->Height = ReportTable::kRowPitch * rows + 1;
    t->ColWidths.assign(ColumnWidths.begin(), ColumnWidths.begin() + t->ColCount);
    // One pixel separates neighbouring columns: widths of 40, 60 and 25 give 2 + 125 = 127.
    int width = t->ColCount - 1;
    for (int w : t->ColWidths) width += w;
    t->Width = width;
    PageY += t->Height;
    ElementsChanged();
}

// Draws at the given `y` and leaves PageY alone, so the caller makes the room.
void ReportCanvas::AddRule(int y) {
    if (!open_) return;
    ReportRule r;
    r.Tag = CurrentPage;
    r.Left = 30;
    r.Top = y;
    r.Width = 920;
    r.Height = 3;
    Rules.push_back(r);
    Log(kLogRule);
    ElementsChanged();
}

void ReportCanvas::PlacePicture(std::vector<ReportPicture>& list, ReportImage image, int x, int y) {
    ReportPicture p;
    p.Tag = CurrentPage;
    p.Left = x;
    p.Top = y;
    p.Width = image.width();
    p.Height = image.height();
    // Moved only after the size has been read from it.
    p.Image = std::move(image);
    list.push_back(std::move(p));
}

// Places the picture at its own size, cut to its drawn extent, and moves PageY by the cut height.
void ReportCanvas::AddImage(const QImage& picture) {
    if (!open_ || picture.isNull()) return;
    int w = picture.width();
    int h = picture.height();
    FindImageExtent(picture, &w, &h);
    PlacePicture(Pictures, ReportImage::Packed(picture, w, h), 0, PageY);
    Log(kLogPicture);
    PageY += h;
    ElementsChanged();
}

// Fits the drawn extent into the 370 x 200 box, keeping its proportions. The picture is placed
// upwards from PageY, which does not move.
void ReportCanvas::AddScaledImage(const QImage& picture) {
    if (!open_ || picture.isNull()) return;
    int w = picture.width();
    int h = picture.height();
    FindImageExtent(picture, &w, &h);
    const double sy = h / double(kPictureBoxHeight);
    const double sx = w / double(kPictureBoxWidth);
    // The extent (with a margin of 5 pixels) shrunk or enlarged by 1/s.
    const auto stretch = [&](int width, int height, double s) {
        const int srcW = int(std::ceil(width * s + 5));
        const int srcH = int(std::ceil(height * s + 5));
        QImage src(std::max(1, srcW), std::max(1, srcH), QImage::Format_RGB32);
        src.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished before `src` is scaled.
            QPainter p(&src);
            p.drawImage(0, 0, picture);
        }
        return src.scaled(std::max(1, width), std::max(1, height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    int width = 0;
    int height = 0;
    double s = 1;
    // The height is fitted first when the extent is at least as high as the box; a lower one is
    // fitted by width, so 185 x 60 grows to 370 x 120.
    if (sy >= 1) {
        height = kPictureBoxHeight;
        width = int(std::ceil(w / sy));
        s = sy;
    } else {
        width = kPictureBoxWidth;
        height = int(std::ceil(h / sx));
        s = sx;
    }
    // Still too wide, so the width decides: 740 x 300 first gives 494 x 200, then 370 x 150 with s
    // = 2.
    if (width > kPictureBoxWidth) {
        width = kPictureBoxWidth;
        height = int(std::ceil(h / sx));
        s = sx;
    }
    PlacePicture(Pictures, ReportImage(stretch(width, height, s)), 30, PageY - kPictureBoxHeight);
    Log(kLogPicture);
    ElementsChanged();
}

// Side pictures have a list of their own and are neither cut nor packed. PageY moves by the full
// height, whatever `y` was given.
void ReportCanvas::AddSideImage(const QImage& picture, int x, int y) {
    if (!open_ || picture.isNull()) return;
    PlacePicture(SidePictures, ReportImage(picture.convertToFormat(QImage::Format_RGB32)), x, y);
    Log(kLogSidePicture);
    PageY += picture.height();
    ElementsChanged();
}

// Only raises a flag; what is already laid out stays, and a finished report is not affected.
void ReportCanvas::StopReport() {
    if (!open_ || finished_) return;
    stopped_ = true;
}

void ReportCanvas::FinishReport() {
    if (!open_) return;
    // Closed first, so that the last page's bottom includes the table.
    if (tableOpen_) EndTable();
    if (PageBottom.size() <= size_t(CurrentPage)) PageBottom.resize(size_t(CurrentPage) + 1, 0);
    PageBottom[size_t(CurrentPage)] = PageY + 30;
    finished_ = true;
    ShownPage = 1;
    FooterTop = PageBottom[1];
    FurnitureVisible = true;
    TitleBlockVisible = true;
    // NewPage reports a page when it is left, so the last one has to be reported here.
    if (NavigationShown) PageFinished(CurrentPage);
    ElementsChanged();
}

// --- preview ---

void ReportCanvas::ShowNavigation(bool show) { NavigationShown = show; }

// Sets the page without any check; the stepping methods below set FooterTop and the title block
// before calling it.
void ReportCanvas::ShowReportPage(int page) {
    ShownPage = page;
    ElementsChanged();
}

int ReportCanvas::PageBottomOf(int page) const {
    return page >= 0 && size_t(page) < PageBottom.size() ? PageBottom[size_t(page)] : 0;
}

// Keeps the footer at the same distance from the page's bottom: at 1480 on a page ending at 1480,
// it goes to 900 on a page ending at 900.
int ReportCanvas::FooterTopForPage(int from, int to) const {
    return PageBottomOf(to) - (PageBottomOf(from) - FooterTop);
}

void ReportCanvas::PreviousPage() {
    if (!finished_ || ShownPage <= 1) return;
    ShownPage -= 1;
    // ShownPage has already changed, so the page being left is one higher.
    FooterTop = FooterTopForPage(ShownPage + 1, ShownPage);
    TitleBlockVisible = ShownPage == 1;
    ShowReportPage(ShownPage);
}

void ReportCanvas::NextPage() {
    if (!finished_ || ShownPage >= PageCount()) return;
    TitleBlockVisible = false;
    ShownPage += 1;
    FooterTop = FooterTopForPage(ShownPage - 1, ShownPage);
    ShowReportPage(ShownPage);
}

void ReportCanvas::FirstPage() {
    if (!finished_) return;
    // ShownPage must still be the page being left here; ShowReportPage changes it afterwards.
    FooterTop = FooterTopForPage(ShownPage, 1);
    TitleBlockVisible = true;
    ShowReportPage(1);
}

void ReportCanvas::LastPage() {
    if (!finished_) return;
    FooterTop = FooterTopForPage(ShownPage, PageCount());
    TitleBlockVisible = PageCount() == 1;
    ShowReportPage(PageCount());
}

// The page of one element, or -1 for another kind or an index outside its list.
int ReportCanvas::TagOf(int kind, int index) const {
    const auto at = [index](const auto& list) -> const ReportElement* {
        return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
    };
    const ReportElement* e = nullptr;
    switch (kind) {
    case kLogTable: e = at(Tables); break;
    case kLogLabel: e = at(Labels); break;
    case kLogPicture: e = at(Pictures); break;
    case kLogRule: e = at(Rules); break;
    case kLogSidePicture: e = at(SidePictures); break;
    default: break;
    }
    return e ? e->Tag : -1;
}

// The nth entry of a kind in the log stands for the nth item of that kind's list: table, label,
// label, table visits table 0, labels 0 and 1, then table 1. Whatever is added to a list must
// therefore be logged once, in the same order.
template <class F>
void ReportCanvas::Replay(F&& visit) const {
    int next[kLogSidePicture + 1] = {};
    for (int kind : LayoutLog) {
        if (kind < kLogTable || kind > kLogSidePicture) continue;
        const int index = next[kind]++;
        visit(ReportLogItem{kind, index}, TagOf(kind, index));
    }
}

// Sorts the elements of all pages in one pass, indexed by page number, so entry 0 stays empty.
std::vector<std::vector<ReportLogItem>> ReportCanvas::ElementsByPage() const {
    std::vector<std::vector<ReportLogItem>> pages(size_t(std::max(CurrentPage, 1)) + 1);
    Replay([&](const ReportLogItem& item, int tag) {
        if (tag >= 1 && size_t(tag) < pages.size()) pages[size_t(tag)].push_back(item);
    });
    return pages;
}

// Replays the whole log for one page; for many pages ElementsByPage does it once.
std::vector<ReportLogItem> ReportCanvas::ElementsOfPage(int page) const {
    std::vector<ReportLogItem> out;
    Replay([&](const ReportLogItem& item, int tag) {
        if (tag == page) out.push_back(item);
    });
    return out;
}


}  // namespace kesto
