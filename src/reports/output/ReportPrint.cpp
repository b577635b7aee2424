/*
 * Prints the chosen pages of a report canvas, one sheet for each page that holds something.
 * SheetPages picks the pages, PrintReportSheets drives the print job, and SheetPainter draws each
 * sheet: first the letterhead, footer and page line, then the page's elements in the order of the
 * log. Canvas positions are report pixels, turned into printer pixels by the whole factor S_.
 * PrintedFile guards the output: it must be ready before painting starts, and it is told the
 * outcome only after the painter has ended.
 */
#include "reports/output/ReportPrint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "app/engine/Messages.h"
#include "app/widgets/PrintedFile.h"
#include "platform/MessageSink.h"
#include "reports/output/engine/ReportFurniture.h"

namespace kesto {

namespace {

// The report's own family (as the preview measured and showed it), in points
// of the printer.
QFont PrinterFont(int points, int style) {
    QFont f(QString::fromLatin1(kReportFontFamily));
    f.setStyleHint(QFont::SansSerif);
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setKerning(false);
    f.setPointSize(points);
    f.setBold(style == kStyleBold);
    f.setItalic(style == kStyleItalic);
    f.setUnderline(style == kStyleUnderline);
    f.setStrikeOut(style == kStyleStrikeOut);
    return f;
}

// Replays one page of the canvas in printer pixels: x and y of an element are
// report pixels, S printer pixels per report pixel, with a left margin of 60.
class SheetPainter {
public:
    SheetPainter(QPainter& p, const ReportCanvas& c, QPrinter& printer)
        : p_(p), c_(c), device_(printer), PW_(printer.width()), PH_(printer.height()),
          S_(ReportCanvas::PrintScale(printer.width())) {
        // This 8-point font serves the page line and the tables, which measure with whatever font
        // the painter holds; Label therefore puts it back after drawing in its own.
        p_.setFont(PrinterFont(8, kStyleNone));
    }

    void Furniture(int sheet, int sheets, bool titleBlock) {
        // The footer is anchored to the bottom edge and grows upwards: with S_ = 4 and an image 50
        // high, it starts 200 printer pixels above the edge.
        DrawFurniture(p_, QRect(QPoint(60 * S_, PH_ - c_.FooterImage.height() * S_), QPoint(PW_ - 30 * S_, PH_)),
                      c_.FooterImage, c_.FooterTexts);
        DrawFurniture(p_, QRect(QPoint(60 * S_, 5), QPoint(PW_ - 30 * S_, (c_.LetterheadImage.height() + 5) * S_)),
                      c_.LetterheadImage, c_.LetterheadTexts);
        if (titleBlock)
            DrawFurniture(p_,
                          QRect(QPoint(60 * S_, c_.TitleBlockTop * S_),
                                QPoint(PW_ - 30 * S_, (c_.TitleBlockTop + c_.TitleBlockImage.height()) * S_)),
                          c_.TitleBlockImage, c_.TitleBlockTexts);
        const QString line = PageLine(sheet, sheets);
        const QFontMetrics fm(p_.font(), &device_);
        // The line starts 15 report pixels above the bottom, or higher if the font needs more
        // room. With S_ = 4 that is 60 pixels, so a font 70 high starts at PH_ - 70 and is not cut
        // off.
        const int top = std::min(PH_ - 15 * S_, PH_ - fm.height());
        p_.setPen(Qt::black);
        p_.drawText((PW_ - fm.horizontalAdvance(line)) / 2, top + fm.ascent(), line);
    }

    void Element(const ReportLogItem& item) {
        switch (item.Kind) {
        case kLogLabel: Label(c_.Labels[size_t(item.Index)]); break;
        case kLogPicture: Picture(c_.Pictures[size_t(item.Index)]); break;
        case kLogSidePicture: Picture(c_.SidePictures[size_t(item.Index)]); break;
        case kLogRule: Rule(c_.Rules[size_t(item.Index)]); break;
        case kLogTable: Grid(c_.Tables[size_t(item.Index)]); break;
        default: break;
        }
    }

private:
    void Stretch(const QImage& img, const QRect& r) {
        if (!img.isNull()) p_.drawImage(r, img);
    }

    void Label(const ReportLabel& l) {
        const QFont saved = p_.font();
        p_.setFont(PrinterFont(l.Size, l.Style));
        // Measured on the printer, as screen metrics would give the wrong ascent. drawText takes
        // the baseline, so the ascent is added to the top: with S_ = 4, a label at Left 10, Top 20
        // is drawn at x = 280, y = 80 + ascent.
        const QFontMetrics fm(p_.font(), &device_);
        p_.setPen(Qt::black);
        p_.drawText((l.Left + 60) * S_, l.Top * S_ + fm.ascent(), l.Caption);
        p_.setFont(saved);
    }

    void Picture(const ReportPicture& pic) {
        Stretch(pic.Image.ToImage(), QRect(QPoint((pic.Left + 60) * S_, pic.Top * S_),
                                 QPoint((pic.Left + pic.Width + 60) * S_, (pic.Top + pic.Height) * S_)));
    }

    void Rule(const ReportRule& r) {
        p_.setPen(QPen(Qt::black, std::max(1, S_ / 4)));
        p_.setBrush(Qt::white);
        p_.drawRect(QRect(QPoint((r.Left + 30) * S_, r.Top * S_), QPoint(PW_ - 30 * S_, (r.Top + 2) * S_)));
        // Clears the white fill so that it does not carry over to shapes drawn later.
        p_.setBrush(Qt::NoBrush);
    }

    void Grid(const ReportTable& t) {
        const QFontMetrics fm(p_.font(), &device_);
        const int x0 = (t.Left + 60) * S_;
        // Holds the column edges, one more than there are columns. Each column is as wide as its
        // widest text plus 5 report pixels on either side: with S_ = 4, an edge at 400 and a text
        // 100 wide, the next edge is 540 and the text starts at 420.
        std::vector<int> left(size_t(t.ColCount) + 1, x0);
        for (int c = 0; c < t.ColCount; ++c) {
            int w = 10 * S_;
            for (int r = 0; r < t.RowCount; ++r) w = std::max(w, fm.horizontalAdvance(t.Text(r, c)) + 10 * S_);
            left[size_t(c) + 1] = left[size_t(c)] + w;
        }
        const int x1 = left.back();
        p_.setPen(QPen(Qt::black, std::max(1, S_ / 4)));
        // y stays in report pixels and is scaled only when drawing. After the loop it is the
        // table's bottom, which the closing line and the column lines need.
        int y = t.Top;
        for (int r = 0; r < t.RowCount; ++r) {
            for (int c = 0; c < t.ColCount; ++c)
                p_.drawText(left[size_t(c)] + 5 * S_, y * S_ + fm.ascent(), t.Text(r, c));
            p_.drawLine(x0, y * S_, x1, y * S_);
            y += ReportTable::kRowHeight;
        }
        p_.drawLine(x0, y * S_, x1, y * S_);
        for (int x : left) p_.drawLine(x, t.Top * S_, x, y * S_);
    }

    QPainter& p_;
    const ReportCanvas& c_;
    QPaintDevice& device_;
    const int PW_;
    const int PH_;
    const int S_;
};

}  // namespace

QString PageLine(int sheet, int sheets) {
    return GetMessage(141) + QStringLiteral(" : ") + QString::number(sheet) + QStringLiteral(" / ") +
           QString::number(sheets);
}

std::vector<int> SheetPages(const ReportCanvas& canvas, const PageSelection& selection) {
    const auto byPage = canvas.ElementsByPage();
    std::vector<int> pages;
    // Pages count from 1, so entry 0 is passed over. Empty pages drop out and the sheets are
    // numbered without gaps: if pages 1, 2 and 4 remain, page 4 prints as 3 / 3.
    for (int page = 1; page < int(byPage.size()); ++page)
        if (IsPageSelected(selection, page) && !byPage[size_t(page)].empty()) pages.push_back(page);
    return pages;
}

int PrintReportSheets(const ReportCanvas& canvas, QPrinter& printer, const PageSelection& selection,
                      MessageSink& messages, const std::function<void(int)>& progress) {
    const auto byPage = canvas.ElementsByPage();
    const std::vector<int> sheets = SheetPages(canvas, selection);
    // Nothing to print is not a failure: 0 is returned without a message and before the print job
    // is touched.
    if (sheets.empty()) return 0;
    PrintedFile file(printer);
    const auto fail = [&] {
        messages.Message(file.IntoFile() ? file.Failure()
                                         : GetMessageOr(kMsgPrintJobNotStarted,
                                                        QStringLiteral("The printer could not start the print job.")),
                         MsgIcon::Error);
        return -1;
    };
    if (!file.Ready()) return fail();
    QPainter p;
    if (!p.begin(&printer)) return fail();
    SheetPainter sheet(p, canvas, printer);
    const int total = int(sheets.size());
    bool printed = true;
    for (int i = 0; i < total; ++i) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second sheet on.
        if (i > 0 && !printer.newPage()) {
            printed = false;
            break;
        }
        const int page = sheets[size_t(i)];
        // Tied to report page 1, not to the first sheet: a selection of pages 3 to 5 prints no
        // title block.
        sheet.Furniture(i + 1, total, page == 1 && selection.PrintTitleBlock);
        for (const ReportLogItem& item : byPage[size_t(page)]) sheet.Element(item);
        if (progress) progress(ProgressPercent(i + 1, total));
    }
    // end() stands first so that it runs even after a failed page; the output must be finished
    // before PutInPlace deals with it.
    printed = p.end() && printed;
    if (!file.PutInPlace(printed)) return fail();
    return total;
}

}  // namespace kesto
