// The demo report on the report window, printed to PDF files through QPrinter
// and read back with poppler's pdftotext.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QFontInfo>
#include <QProcess>
#include <QCoreApplication>
#include <QScrollBar>
#include <QScrollArea>
#include <QLabel>
#include <QFrame>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/SharedPrinter.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/ReportPrint.h"
#include "support/DemoReportLayout.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

QString PdfToText() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")); }

// The text of one page of a PDF file (pdftotext -layout).
QString PdfPage(const QString& pdf, int page) {
    QProcess p;
    p.start(PdfToText(), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                          QString::number(page), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& pdf) {
    QString all;
    QProcess p;
    p.start(PdfToText(), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return -1;
    // pdftotext ends every page with a form feed.
    return int(QString::fromUtf8(p.readAllStandardOutput()).count(QLatin1Char('\f')));
}

class ReportPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(PdfToText().isEmpty())
            << "pdftotext (Debian package poppler-utils) is needed to read the printed PDF back";
        dir.MakeProjectsDb();
        dir.MakeSettingsDb();
        state.AppDir = dir.Path();
        state.LangId = 1;
        ASSERT_TRUE(state.ADOConnection1.Open(dir.File(QStringLiteral("db1.mdb"))));
        ASSERT_TRUE(state.ADOConnection2.Open(dir.File(QStringLiteral("db2.mdb"))));
        prevApp = SetApp(&state);
        prevDialogs = SetDialogs(&dialogs);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        // A landscape page, so the catalog table runs onto a second page.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageOrientation(QPageLayout::Landscape);
        prevPrinter = SetSharedPrinter(&printer);
        window = std::make_unique<TFR_ListOfParts>();
        BuildDemoReport(*window, state.ADOConnection1, state.ADOConnection2, 1);
    }
    void TearDown() override {
        window.reset();
        delete F_PrintRange;
        SetSharedPrinter(prevPrinter);
        SetDialogs(prevDialogs);
        SetApp(prevApp);
        MessageTable.clear();
    }

    // Prints the report into `name` with the range dialog set to `range`
    // ("Print All" when empty); the number of sheets.
    int Print(const QString& name, const QString& range) {
        TF_PrintRange* f = EnsureForm(F_PrintRange);
        f->CheckBox1->setChecked(range.isEmpty());
        f->Edit1->setText(range);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setOutputFileName(dir.File(name));
        PageSelection sel;
        if (!window->ParsePageSelection(&sel)) return -1;
        return PrintReportSheets(*window, pdf, sel, told);
    }

    test::ProgramFolder dir;
    CollectedMessages told;
    AppState state;
    ScriptedDialogs dialogs;
    QPrinter printer{QPrinter::HighResolution};
    std::unique_ptr<TFR_ListOfParts> window;
    AppState* prevApp = nullptr;
    UserDialogs* prevDialogs = nullptr;
    QPrinter* prevPrinter = nullptr;
};

}  // namespace

TEST_F(ReportPrintTest, DemoReportContinuesOnTheNextPage) {
    EXPECT_TRUE(window->IsFinished());
    EXPECT_TRUE(window->PrintAvailable);
    EXPECT_EQ(window->PageHeight, printer.height() / ReportCanvas::PrintScale(printer.width()) -
                                      window->FooterImage.height() - 10);
    ASSERT_GE(window->PageCount(), 2);
    ASSERT_GE(window->Tables.size(), 3u) << "positions, catalog and its continuation";
    // The catalog table continues on every further page, one table a page.
    for (size_t i = 2; i < window->Tables.size(); ++i)
        EXPECT_EQ(window->Tables[i].Tag, window->Tables[i - 1].Tag + 1) << i;
    const ReportTable& continuation = window->Tables.back();
    EXPECT_FALSE(continuation.FixedRow);
    EXPECT_TRUE(window->TableContinued);
    EXPECT_EQ(window->Label3->text(), QString::number(window->PageCount()));
}

TEST_F(ReportPrintTest, EveryPageWithItsPageLine) {
    const int pages = window->PageCount();
    const QString pdf = dir.File(QStringLiteral("all.pdf"));
    ASSERT_EQ(Print(QStringLiteral("all.pdf"), QString()), pages);
    ASSERT_EQ(PdfPages(pdf), pages);
    const QString first = PdfPage(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Positions of the project Demo"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Page : 1 / %1").arg(pages))) << first.toStdString();
    const QString last = PdfPage(pdf, pages);
    EXPECT_TRUE(last.contains(QStringLiteral("Page : %1 / %1").arg(pages))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("End of the demo report."))) << last.toStdString();
    EXPECT_FALSE(last.contains(QStringLiteral("Positions of the project")));
    QString all;
    for (int p = 1; p <= pages; ++p) all += PdfPage(pdf, p);
    for (const char* code : {"K50-101", "T50-01", "RAL9016", "DK-50", "Catalog"})
        EXPECT_TRUE(all.contains(QLatin1String(code))) << code;
}

TEST_F(ReportPrintTest, ChosenPagesOnly) {
    const int pages = window->PageCount();
    const QString pdf = dir.File(QStringLiteral("two.pdf"));
    // Page 2 listed twice is printed once.
    ASSERT_EQ(Print(QStringLiteral("two.pdf"), QStringLiteral("2,2")), 1);
    ASSERT_EQ(PdfPages(pdf), 1);
    const QString sheet = PdfPage(pdf, 1);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Page : 1 / 1"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("Positions of the project")));

    // Listed backwards, the sheets follow the report.
    ASSERT_EQ(Print(QStringLiteral("back.pdf"), QStringLiteral("%1,1").arg(pages)), 2);
    const QString back = dir.File(QStringLiteral("back.pdf"));
    EXPECT_TRUE(PdfPage(back, 1).contains(QStringLiteral("Positions of the project")));
    EXPECT_TRUE(PdfPage(back, 2).contains(QStringLiteral("End of the demo report.")));
    EXPECT_TRUE(PdfPage(back, 2).contains(QStringLiteral("Page : 2 / 2")));
}

TEST_F(ReportPrintTest, RefusedRangesPrintNothingAndSayWhy) {
    for (const QString& range : {QStringLiteral("0"), QStringLiteral("2-99"), QStringLiteral("1,x")}) {
        dialogs.Clear();
        const QString name = QStringLiteral("refused.pdf");
        EXPECT_EQ(Print(name, range), -1) << range.toStdString();
        EXPECT_FALSE(QFile::exists(dir.File(name)));
        ASSERT_EQ(dialogs.Messages().size(), 1) << range.toStdString();
        EXPECT_TRUE(dialogs.Messages().first().startsWith(QStringLiteral("Range"))) << range.toStdString();
        EXPECT_TRUE(dialogs.Messages().first().endsWith(GetMessage(22)));
    }
}

TEST_F(ReportPrintTest, ClosingTheWindowFreesTheReportAndLaterCallsAreIgnored) {
    window->close();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(window->Tables.empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Computation"));
    window->BeginTable(50, 200, 2, false);
    window->AddCell(QStringLiteral("late"));
    window->FinishReport();
    EXPECT_TRUE(window->Tables.empty());
    EXPECT_FALSE(window->isVisible());
    // The window serves the next report.
    BuildDemoReport(*window, state.ADOConnection1, state.ADOConnection2, 1);
    EXPECT_TRUE(window->IsFinished());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Computation - [") + state.ReportTitle + QStringLiteral("]"));
}

// The printed report embeds the report's one font family and no other, the one
// the preview measures and shows with.
TEST_F(ReportPrintTest, PrintedReportUsesTheReportFontOnly) {
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    ASSERT_FALSE(pdffonts.isEmpty()) << "pdffonts (Debian package poppler-utils) is needed";
    const QString family = QString::fromLatin1(kReportFontFamily);
    EXPECT_EQ(QFontInfo(ReportFont(10)).family(), family) << "the scripts install it (fonts-dejavu-core)";
    ASSERT_GT(Print(QStringLiteral("fonts.pdf"), QString()), 0);
    QProcess p;
    p.start(pdffonts, {dir.File(QStringLiteral("fonts.pdf"))});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0);
    QStringList names;
    // Two heading lines, then one line per font: its name first.
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).mid(2))
        names << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    ASSERT_FALSE(names.isEmpty());
    const QString embedded = QString(family).remove(QLatin1Char(' '));
    for (const QString& n : names) EXPECT_TRUE(n.startsWith(embedded)) << qPrintable(n);
}

// Another page opens at its top; the marker under the view stays hidden.
TEST_F(ReportPrintTest, AnotherPageOpensAtItsTop) {
    ASSERT_GE(window->PageCount(), 2);
    window->resize(900, 400);
    window->show();
    QCoreApplication::processEvents();
    QScrollBar* v = window->sb->verticalScrollBar();
    ASSERT_GT(v->maximum(), 0) << "the page is taller than the view";
    v->setValue(v->maximum() / 2);
    window->brClick();
    EXPECT_EQ(window->Label2->text(), "2");
    EXPECT_EQ(v->value(), 0);
    v->setValue(v->maximum());
    window->blClick();
    EXPECT_EQ(v->value(), 0);
    EXPECT_FALSE(window->sh->isVisible());
}
