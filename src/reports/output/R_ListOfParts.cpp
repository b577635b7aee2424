/*
 * Shows a report while it is built and afterwards, lets the user page through it, and prints it.
 * The window is itself the ReportCanvas: as elements arrive, ElementsChanged queues a relayout,
 * and ReportPageView paints the elements of ShownPage from that same canvas. StartReport locks
 * Close, printing and the exports; FinishReport unlocks them and turns paging on, while StopReport
 * gives back only Close. Printing takes its pages from F_PrintRange and goes to the shared printer
 * or into a PDF file.
 */
#include "reports/output/R_ListOfParts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "app/engine/AppState.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/SharedPrinter.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/FocusFrame.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/Placement.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/ReportPrint.h"
#include "reports/output/engine/ReportFurniture.h"

namespace kesto {

TFR_ListOfParts* FR_ListOfParts = nullptr;

namespace {

constexpr int kPageWidth = 980;
const QColor kFixedCellColour(200, 200, 250);

// The first part of the window title. StartReport adds the report's subject in brackets, as in
// "Computation - [Subject]", and FormClose puts the bare caption back.
QString BaseCaption() {
    if (HasApp() && !App().ReportCaption.isEmpty()) return App().ReportCaption;
    return QStringLiteral("Computation");
}

}  // namespace

// The page shown: paints the elements of the canvas's shown page and the
// letterhead, title block and footer, in report pixels.
class ReportPageView : public QWidget {
public:
    // Holds only a reference to the canvas, so each paint shows what the canvas contains at that
    // moment. The view takes no focus, which leaves the keys to the scroll area around it.
    ReportPageView(const ReportCanvas& canvas, QWidget* parent) : QWidget(parent), c_(canvas) {
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        Relayout();
    }

    // Fits the height to the lowest thing on the page plus a margin of 10, and never below 600: an
    // element at Top 700 with Height 50 gives 760. The scroll area does not resize its widget, so
    // this fixed size is what sets the scroll range.
    void Relayout() {
        int bottom = 600;
        if (c_.FurnitureVisible) bottom = std::max(bottom, c_.FooterTop + c_.FooterImage.height() + 10);
        for (const ReportLogItem& item : c_.ElementsOfPage(c_.ShownPage)) {
            // A table counts with its rows when they reach lower than its Height, so one that is
            // still being filled is not cut off. The 1 is the bottom border line of the last row.
            const ReportElement* e = Element(item);
            if (e) bottom = std::max(bottom, e->Top + std::max(e->Height, RowsShown(item) * ReportTable::kRowPitch + 1) + 10);
        }
        setFixedSize(kPageWidth, bottom);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (c_.FurnitureVisible) {
            // Each picture keeps its own size and starts 30 pixels from the left; only its top
            // comes from the canvas.
            const auto at = [](int top, const QImage& picture) { return QRect(QPoint(30, top), picture.size()); };
            DrawFurniture(p, at(c_.LetterheadTop, c_.LetterheadImage), c_.LetterheadImage, c_.LetterheadTexts);
            if (c_.TitleBlockVisible)
                DrawFurniture(p, at(c_.TitleBlockTop, c_.TitleBlockImage), c_.TitleBlockImage, c_.TitleBlockTexts);
            DrawFurniture(p, at(c_.FooterTop, c_.FooterImage), c_.FooterImage, c_.FooterTexts);
        }
        // Index counts within the list of the item's own kind, so label 0 and table 0 are
        // different elements. Items are painted in the order of the log, a later one over an
        // earlier one.
        for (const ReportLogItem& item : c_.ElementsOfPage(c_.ShownPage)) {
            switch (item.Kind) {
            case kLogLabel: {
                const ReportLabel& l = c_.Labels[size_t(item.Index)];
                const QFont f = ReportFont(l.Size, l.Style);
                p.setFont(f);
                p.setPen(Qt::black);
                // drawText wants the baseline, while Top is the upper edge of the text: Top 100
                // with an ascent of 12 draws at 112.
                p.drawText(l.Left, l.Top + QFontMetrics(f).ascent(), l.Caption);
                break;
            }
            case kLogPicture:
                DrawPicture(p, c_.Pictures[size_t(item.Index)]);
                break;
            case kLogSidePicture:
                DrawPicture(p, c_.SidePictures[size_t(item.Index)]);
                break;
            case kLogRule: {
                const ReportRule& r = c_.Rules[size_t(item.Index)];
                p.fillRect(QRect(r.Left, r.Top, r.Width, r.Height), Qt::black);
                break;
            }
            case kLogTable:
                DrawTable(p, item.Index);
                break;
            default:
                break;
            }
        }
    }

private:
    // Must know the same kinds as paintEvent. A kind that gives null here adds nothing to the
    // height of the page.
    const ReportElement* Element(const ReportLogItem& item) const {
        switch (item.Kind) {
        case kLogLabel: return &c_.Labels[size_t(item.Index)];
        case kLogPicture: return &c_.Pictures[size_t(item.Index)];
        case kLogSidePicture: return &c_.SidePictures[size_t(item.Index)];
        case kLogRule: return &c_.Rules[size_t(item.Index)];
        case kLogTable: return &c_.Tables[size_t(item.Index)];
        default: return nullptr;
        }
    }

    // The table being filled is the last one, not yet ended, in a report not yet finished, so at
    // most one is open. Its row count and column widths are taken from the canvas's running
    // CellRow and ColumnWidths instead of from the table.
    bool IsOpenTable(int index) const {
        return index == int(c_.Tables.size()) - 1 && c_.EndedTable != index && !c_.IsFinished();
    }

    // CellRow counts from 0, so while row 4 is being filled 5 rows are shown. Other kinds give 0,
    // which leaves their Height to decide in Relayout.
    int RowsShown(const ReportLogItem& item) const {
        if (item.Kind != kLogTable) return 0;
        const ReportTable& t = c_.Tables[size_t(item.Index)];
        return IsOpenTable(item.Index) ? c_.CellRow + 1 : t.RowCount;
    }

    static void DrawPicture(QPainter& p, const ReportPicture& pic) { p.drawImage(pic.Left, pic.Top, pic.Image.ToImage()); }

    void DrawTable(QPainter& p, int index) {
        const ReportTable& t = c_.Tables[size_t(index)];
        const bool open = IsOpenTable(index);
        const int rows = open ? c_.CellRow + 1 : t.RowCount;
        const std::vector<int>& widths = open ? c_.ColumnWidths : t.ColWidths;
        const QFont f = ReportFont(8);
        const QFontMetrics fm(f);
        p.setFont(f);
        int x = t.Left;
        for (int c = 0; c < t.ColCount; ++c) {
            // A column without a width yet, or with one below 10, is drawn 10 wide, so it stays
            // visible while the table is being filled.
            const int w = std::max(10, c < int(widths.size()) ? widths[size_t(c)] : 10);
            for (int r = 0; r < rows; ++r) {
                // Rows step by kRowPitch but are one pixel taller, so neighbouring rows share a
                // border line. Columns step by their full drawn width: with w = 60 a cell covers
                // 61 pixels and the next column starts 61 further right.
                const QRect cell(x, t.Top + r * ReportTable::kRowPitch, w + 1, ReportTable::kRowPitch + 1);
                const bool fixed = (t.FixedRow && r == 0) || (t.FixedColumn && c == 0);
                p.fillRect(cell.adjusted(1, 1, -1, -1), fixed ? kFixedCellColour : QColor(Qt::white));
                p.setPen(QColor(160, 160, 160));
                // A rectangle drawn with a one pixel pen reaches one pixel past its width and
                // height, hence the -1 to stay inside the cell.
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.setPen(Qt::black);
                // Long text is cut at the border instead of running into the next column. The clip
                // has to be lifted again before the next cell, whose background would otherwise be
                // clipped away.
                p.setClipRect(cell.adjusted(1, 1, -1, -1));
                p.drawText(cell.left() + 2, cell.top() + 2 + fm.ascent(), t.Text(r, c));
                p.setClipping(false);
            }
            x += w + 1;
        }
    }

    const ReportCanvas& c_;
};

TFR_ListOfParts::TFR_ListOfParts(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("FR_ListOfParts"));
    setWindowTitle(QStringLiteral("Computation"));
    resize(796, 568);
    setFocusPolicy(Qt::StrongFocus);

    // A width of 0 sets no least width.
    const auto button = [this](const char* name, const QString& caption, int width) {
        // Each button is a stop of Tab; Enter and Space press it.
        auto* b = Named<QPushButton>(this, name, caption);
        b->setFixedHeight(25);
        if (width > 0) b->setMinimumWidth(width);
        return b;
    };
    const auto label = [this](const char* name, const QString& caption) {
        auto* l = Named<QLabel>(this, name, caption);
        return l;
    };
    QFont big = font();
    big.setBold(true);
    big.setPixelSize(16);

    // The buttons with words keep their whole text in every language: no
    // fixed least width, so the layout never squeezes them below their text.
    MyButton2 = button("MyButton2", QStringLiteral("Close"), 0);
    MyButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Button1 = button("Button1", QStringLiteral("Pages to print"), 0);
    MyButton3 = button("MyButton3", QStringLiteral("Print"), 0);
    MyButton3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ExportToWord = button("ExportToWord", QStringLiteral("RTF"), 33);
    ExportToExcel = button("ExportToExcel", QStringLiteral("CSV"), 33);
    // The exports replay a finished report.
    ExportToWord->setEnabled(false);
    ExportToExcel->setEnabled(false);
    Label4 = label("Label4", QString());
    QFont bold = font();
    bold.setBold(true);
    Label4->setFont(bold);
    pb = Named<QProgressBar>(this, "pb");
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setFixedWidth(170);
    pb->setTextVisible(false);
    bll = button("bll", QStringLiteral("<<"), 25);
    bl = button("bl", QStringLiteral("<"), 29);
    br = button("br", QStringLiteral(">"), 25);
    brr = button("brr", QStringLiteral(">>"), 25);
    for (QPushButton* b : {bll, bl, br, brr}) b->setFont(big);
    Label2 = label("Label2", QStringLiteral("1"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFixedWidth(34);
    Label2->setStyleSheet(QStringLiteral("QLabel { background: grey; color: yellow; font-weight: bold; }"));
    Label1 = label("Label1", QStringLiteral("Pages"));
    Label1->setFont(big);
    Label3 = label("Label3", QStringLiteral("1"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFixedWidth(32);
    Label3->setStyleSheet(QStringLiteral("QLabel { background: silver; color: black; font-weight: bold; }"));

    auto* bar = new QHBoxLayout;
    bar->setSpacing(3);
    for (QWidget* w : std::initializer_list<QWidget*>{MyButton2, Button1, MyButton3, ExportToWord, ExportToExcel})
        bar->addWidget(w);
    bar->addSpacing(20);
    bar->addWidget(Label4);
    bar->addWidget(pb);
    bar->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{bll, bl, Label2, br, brr, Label1, Label3}) bar->addWidget(w);

    sb = Named<QScrollArea>(this, "sb");
    // The page is a stop of Tab that shows its focus; the window hands its
    // focus on to it, so that the keys read the page from the start.
    sb->setFocusPolicy(Qt::StrongFocus);
    ShowFocusFrame(sb);
    // The keys arrive at the scroll area, which has the focus, but wheel turns and mouse presses
    // arrive at its viewport. That is why eventFilter is installed on both.
    sb->installEventFilter(this);
    sb->setBackgroundRole(QPalette::Base);
    sb->setWidgetResizable(false);
    sb->verticalScrollBar()->setSingleStep(20);
    view_ = new ReportPageView(*this, sb);
    sb->setWidget(view_);
    sb->viewport()->installEventFilter(this);
    setFocusProxy(sb);

    sh = Named<QFrame>(this, "sh");
    sh->setFixedSize(2, 9);
    sh->setStyleSheet(QStringLiteral("background: red;"));
    sh->hide();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->addLayout(bar);
    root->addWidget(sb, 1);

    connect(MyButton2, &QPushButton::clicked, this, [this] { MyButton2Click(); });
    SetFormKeys(this, nullptr, MyButton2);  // Escape presses Close (not while a report is built)
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(MyButton3, &QPushButton::clicked, this, [this] { MyButton3Click(); });
    connect(ExportToWord, &QPushButton::clicked, this, [this] { ExportToWordClick(); });
    connect(ExportToExcel, &QPushButton::clicked, this, [this] { ExportToExcelClick(); });
    connect(bl, &QPushButton::clicked, this, [this] { blClick(); });
    connect(br, &QPushButton::clicked, this, [this] { brClick(); });
    connect(bll, &QPushButton::clicked, this, [this] { bllClick(); });
    connect(brr, &QPushButton::clicked, this, [this] { brrClick(); });
    SetPagingEnabled(false);
}

TFR_ListOfParts::~TFR_ListOfParts() = default;

// Returns a default PrinterPage when there is no shared printer or it is not valid. Otherwise the
// measures are the printer's own device pixels, and Valid is set only if both are above 0.
PrinterPage TFR_ListOfParts::QueryPrinterPage() const {
    QPrinter* printer = HasSharedPrinter() ? &SharedPrinter() : nullptr;
    if (!printer || !printer->isValid()) return {};
    PrinterPage page;
    page.Width = printer->width();
    page.Height = printer->height();
    page.Valid = page.Width > 0 && page.Height > 0;
    return page;
}

// A count of 0 is ignored, which keeps the "1" written by StartReport. Once the report is
// finished, the label follows only while the navigation is shown.
void TFR_ListOfParts::PageFinished(int finishedPages) {
    if (finishedPages > 0 && (NavigationShown || !IsFinished())) Label3->setText(QString::number(finishedPages));
}

void TFR_ListOfParts::ElementsChanged() {
    // Many elements arrive between two turns of the event loop: one relayout serves them all.
    if (!view_ || relayoutPending_) return;
    // Stays set until the queued call runs, and calls in between return at once. The window is the
    // context of that call, so Qt drops it if the window is destroyed first.
    relayoutPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the relayout, so that a change reported from here on queues a new
            // one.
            relayoutPending_ = false;
            view_->Relayout();
        },
        Qt::QueuedConnection);
}

// Also governs the paging keys: keyReleaseEvent looks at whether bl is enabled.
void TFR_ListOfParts::SetPagingEnabled(bool on) {
    for (QPushButton* b : {bl, bll, br, brr}) b->setEnabled(on);
}

// Paging is off after this call whether the navigation is shown or hidden, until FinishReport
// turns it on. The last line names the base class because the bare name would call this method
// again.
void TFR_ListOfParts::ShowNavigation(bool show) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label1, bl, bll, br, brr, pb, Label4,
                                                       ExportToWord, ExportToExcel})
        w->setVisible(show);
    SetPagingEnabled(false);
    Button1->setEnabled(true);
    MyButton3->setEnabled(true);
    ReportCanvas::ShowNavigation(show);
}

void TFR_ListOfParts::StartReport(int n) {
    const QString subject = HasApp() ? App().ReportTitle : QString();
    setWindowTitle(BaseCaption() + QStringLiteral(" - [") + subject + QStringLiteral("]"));
    ReportCanvas::StartReport(n);
    MyButton2->setEnabled(false);
    MyButton3->setEnabled(false);
    SetExportsEnabled(false);
    sb->show();
    sb->setCursor(Qt::WaitCursor);
    Label3->setText(QStringLiteral("1"));
    Label2->setText(QStringLiteral("1"));
    if (!PrintAvailable) Button1->setEnabled(false);
    sb->verticalScrollBar()->setValue(0);
    // Showing a hidden window sends a showEvent, which runs FormShow and with it the sizing. A
    // window already on screen gets no such event.
    show();
    raise();
    activateWindow();
    // Paints at once; an ordinary update would wait for the next turn of the event loop, which the
    // building of the report may hold up.
    repaint();
}

void TFR_ListOfParts::FinishReport() {
    if (!IsOpen()) return;  // the window was closed while the report was built
    // Comes before the rest because PageCount, and the relayout in PageChanged through
    // IsOpenTable, read the canvas's state.
    ReportCanvas::FinishReport();
    if (NavigationShown) {
        Label3->setText(QString::number(PageCount()));
        Label2->setText(QStringLiteral("1"));
    }
    // Takes back the wait cursor set in StartReport. StopReport and FormClose do the same, so each
    // way a report can end clears it.
    sb->unsetCursor();
    MyButton2->setEnabled(true);
    MyButton3->setEnabled(PrintAvailable);
    SetExportsEnabled(true);
    SetPagingEnabled(true);
    PageChanged();
}

// Ends a report that will not be completed. Printing and the exports stay disabled as StartReport
// left them, and MyButton3Click also refuses a report that is not finished.
void TFR_ListOfParts::StopReport() {
    if (!IsOpen() || IsFinished()) return;  // closed while the report was built, or finished
    ReportCanvas::StopReport();
    sb->unsetCursor();
    pb->hide();
    Label4->clear();
    MyButton2->setEnabled(true);
}

// Brings the window in line with ShownPage. The relayout is done directly and not queued, so the
// scroll bars are reset against the size of the new page.
void TFR_ListOfParts::PageChanged() {
    Label2->setText(QString::number(ShownPage));
    view_->Relayout();
    // Another page opens at its top, not where the last one was scrolled to.
    sb->verticalScrollBar()->setValue(0);
    sb->horizontalScrollBar()->setValue(0);
}

// PageChanged follows without asking whether the page really moved, so the view returns to its top
// either way. The other three paging methods work alike.
void TFR_ListOfParts::blClick() {
    PreviousPage();
    PageChanged();
}

void TFR_ListOfParts::brClick() {
    NextPage();
    PageChanged();
}

void TFR_ListOfParts::bllClick() {
    FirstPage();
    PageChanged();
}

void TFR_ListOfParts::brrClick() {
    LastPage();
    PageChanged();
}

// Positive dy moves down the page. With a range of 0 to 400, a step of 45 from 390 stops at 400.
void TFR_ListOfParts::ScrollBy(int dy) {
    QScrollBar* v = sb->verticalScrollBar();
    v->setValue(std::clamp(v->value() + dy, v->minimum(), v->maximum()));
}

// Serves Up and Down when the focused child has left them unhandled. Presses on the scroll area
// itself do not get here, since eventFilter passes them to PageKey first.
void TFR_ListOfParts::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up: ScrollBy(-20); return;
    case Qt::Key_Down: ScrollBy(20); return;
    default: QWidget::keyPressEvent(e);
    }
}

void TFR_ListOfParts::keyReleaseEvent(QKeyEvent* e) {
    // Paging is off while a report is built, and these keys must then do nothing.
    if (!bl->isEnabled()) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    // On a button Left and Right go to the button beside it, not to
    // another page.
    const bool onButton = qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
    switch (e->key()) {
    case Qt::Key_Left:
        // Away from a button, Left falls through and acts as Page Up, and Right below as Page
        // Down.
        if (onButton) break;
        [[fallthrough]];
    case Qt::Key_PageUp: blClick(); return;
    case Qt::Key_Right:
        if (onButton) break;
        [[fallthrough]];
    case Qt::Key_PageDown: brClick(); return;
    case Qt::Key_Home: bllClick(); return;
    case Qt::Key_End: brrClick(); return;
    default: break;
    }
    QWidget::keyReleaseEvent(e);
}

// Returns true for a press that is used up here, which keeps the scroll area from also scrolling
// by it. False lets the area handle the key itself.
bool TFR_ListOfParts::PageKey(QKeyEvent* k) {
    // Only Space looks at the modifiers. Ctrl+Space, for example, is not taken.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    switch (k->key()) {
    case Qt::Key_Up: ScrollBy(-20); return true;
    case Qt::Key_Down: ScrollBy(20); return true;
    // A screenful down (Shift: up) within the page, as document viewers read.
    case Qt::Key_Space:
        if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
        // The page step is the visible height: with 500 pixels in view, Space goes from 100 to
        // 600, or to the end if that comes first.
        ScrollBy(mods == Qt::ShiftModifier ? -sb->verticalScrollBar()->pageStep() : sb->verticalScrollBar()->pageStep());
        return true;
    // The paging keys act when they are let go (in keyReleaseEvent); the
    // page does not scroll by them.
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

// Returning true ends an event here; the rest goes on to its widget.
bool TFR_ListOfParts::eventFilter(QObject* watched, QEvent* e) {
    if (watched == sb && e->type() == QEvent::KeyPress) return PageKey(static_cast<QKeyEvent*>(e));
    if (watched == sb->viewport() && e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        // Each wheel event moves 45 pixels, however large its delta. The event is used up even
        // when nothing scrolls, so the area never adds a step of its own.
        if (sb->verticalScrollBar()->isVisible() && w->angleDelta().y() != 0)
            ScrollBy(w->angleDelta().y() < 0 ? 45 : -45);
        return true;
    }
    // The focus goes through the proxy to the scroll area, so after a click on the page the keys
    // work on it. The press itself is passed on.
    if (watched == sb->viewport() && e->type() == QEvent::MouseButtonPress) setFocus();
    return QWidget::eventFilter(watched, e);
}

void TFR_ListOfParts::MyButton2Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs closeEvent, and so FormClose, before it returns; the wait cursor therefore covers the
    // whole clean-up.
    close();
    QApplication::restoreOverrideCursor();
}

void TFR_ListOfParts::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();
}

// Also runs when the window is closed in the middle of a report; FinishReport and StopReport test
// IsOpen for that case. The range window is hidden too, as it is a window of its own and would
// stay on the screen.
void TFR_ListOfParts::FormClose() {
    CloseReport();
    setWindowTitle(BaseCaption());
    sb->unsetCursor();
    SetPagingEnabled(false);
    SetExportsEnabled(false);
    if (F_PrintRange) F_PrintRange->hide();
}

void TFR_ListOfParts::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormShow();
}

void TFR_ListOfParts::FormShow() {
    // Enlarges the window once per run, as ReportWindowSized is kept in the application state.
    // Either measure is enough: a screen area of 1280 by 720 qualifies by its width. On a smaller
    // one the flag stays unset and the test is repeated at the next showing.
    if (HasApp() && !App().ReportWindowSized) {
        const QScreen* screen = this->screen();
        const QSize size = screen ? screen->availableGeometry().size() : QSize();
        if (size.width() >= 1024 || size.height() >= 768) {
            resize(1000, 650);
            CentreOnScreen(this);
            App().ReportWindowSized = true;
        }
    }
    // The page shown whole across, beside the vertical scroll bar, when the
    // screen has room for it: no horizontal scroll bar over its right edge.
    if (const QScreen* screen = this->screen()) {
        const QMargins m = layout()->contentsMargins();
        // For example, a frame of 1, a scroll bar of 16 and margins of 8 on each side give 980 + 2
        // + 16 + 16 = 1014.
        const int need = kPageWidth + 2 * sb->frameWidth() +
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sb->verticalScrollBar()) +
                         m.left() + m.right();
        // The window manager's frame around the window takes its share of the
        // screen, also before Qt has heard of this window's own.
        const QMargins frame = FrameMargins({this});
        const int room = screen->availableGeometry().width() - frame.left() - frame.right();
        // On a screen too narrow for the page the window keeps the size it
        // was given for that screen.
        if (width() < need && room >= need) {
            resize(need, height());
            const QRect avail = screen->availableGeometry();
            const QRect framed = WithFrame(this, frame);
            // Widening may push the right edge off the screen, so the window is moved left by the
            // excess. On a screen ending at 1919, a framed window 1030 wide at 1000 goes to 890.
            // The left edge of the screen is the limit.
            if (framed.right() > avail.right())
                move(pos() + QPoint(std::max(avail.left(), avail.right() - framed.width() + 1) - framed.left(), 0));
        }
    }
    TableContinued = false;
    Label4->clear();
    setFocus();
}

void TFR_ListOfParts::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The marker means nothing to a user (it only stood over the report view):
    // it stays hidden.
    sh->move(668, height() - 36);
}

// Does not wait for an answer: the settings are read from the range window later, when Print is
// pressed.
void TFR_ListOfParts::Button1Click() {
    TF_PrintRange* f = EnsureForm(F_PrintRange);
    f->show();
    f->raise();
}

// OK in the range window checks the text alone; here it is read against the PageCount of this
// report. After a false the user has already been told, and the callers stop without using the
// selection.
bool TFR_ListOfParts::ParsePageSelection(PageSelection* selection) {
    TF_PrintRange* f = EnsureForm(F_PrintRange);
    const PageSelectionResult r =
        kesto::ParsePageSelection(f->Edit1->text(), f->CheckBox1->isChecked(), PageCount(), selection);
    if (!r.Ok()) {
        Dialogs().Message(f->RefusedText(r.Item), f->windowTitle(), MsgIcon::Warning);
        return false;
    }
    return true;
}

// True only if at least one sheet was printed. A negative count means failure and shows the
// collected messages in one box; 0 returns false with no message from here.
bool TFR_ListOfParts::PrintTo(QPrinter& printer) {
    PageSelection selection;
    if (!ParsePageSelection(&selection)) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CollectedMessages failed;
    const int sheets = PrintReportSheets(*this, printer, selection, failed, [this](int percent) {
        pb->setValue(percent);
    });
    pb->setValue(0);
    // The wait cursor goes before the error box opens, so the user answers it with the normal
    // cursor.
    QApplication::restoreOverrideCursor();
    if (sheets < 0) {
        DialogsSink().Message(failed.Texts.join(QLatin1Char('\n')), MsgIcon::Error);
        return false;
    }
    return sheets > 0;
}

void TFR_ListOfParts::MyButton3Click() {
    if (!IsFinished()) return;
    QPrinter* shared = UsableSharedPrinter();
    TF_PrintRange* f = EnsureForm(F_PrintRange);
    // Into a PDF file when asked, or when there is no printer to send it to.
    if (!f->CheckBox2->isChecked() && shared) {
        PrintTo(*shared);
        return;
    }
    // Parsed here only so that a refused range stops the print before PrintToPdfFile is called.
    // PrintTo parses the range again for its own use.
    PageSelection check;
    if (!ParsePageSelection(&check)) return;
    PrintToPdfFile(f->CheckBox2->text(), [this](QPrinter& pdf) { PrintTo(pdf); });
}

}  // namespace kesto
