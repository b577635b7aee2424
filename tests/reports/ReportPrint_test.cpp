// The demo report on the report window, printed to PDF files through QPrinter
// and read back with poppler's pdftotext.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QCoreApplication>
#include <QScrollBar>
#include <QScrollArea>
#include <QLabel>
#include <QFrame>
#include <QStandardPaths>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/engine/FileOutput.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/SharedPrinter.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/ReportPrint.h"
#include "support/DemoReportLayout.h"
#include "support/FileSizeLimit.h"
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

// Every file the report window makes for the user (its PDF, CSV and RTF, as
// for an offer or any other report) and kesto-calc's --report and --sheet,
// onto a full disk, a full device, a folder in the file's place and a folder
// that is not there: never told as written, told once naming the file and the
// cause, no file nor part of one left, and the next write lands. (The tests
// run as root, where a mode stops no write: a full disk is a limit on the size
// of the files written, half the whole file; a full device one like
// /dev/full made for the test.)
namespace {

enum class Fault { FullDisk, FullDevice, FolderInPlace, FolderMissing };

struct Target {
    const char* name;
    Fault fault;
    int cause;  // the message that names why
};

const Target kTargets[] = {
    {"a full disk", Fault::FullDisk, kMsgFileWriteRefused},
    {"a full device", Fault::FullDevice, kMsgFileWriteRefused},
    {"a folder in the file's place", Fault::FolderInPlace, kMsgFolderInPlaceOfFile},
    {"a folder that is not there", Fault::FolderMissing, kMsgFolderNotMade},
};

// Makes the fault for `file` in `folder`: the path to write to (empty where
// the fault cannot be made here).
QString MakeFault(const QString& folder, const QString& file, Fault fault) {
    QDir(folder).mkpath(QStringLiteral("out"));
    const QString path = folder + QStringLiteral("/out/") + file;
    switch (fault) {
    case Fault::FullDisk: break;
    case Fault::FullDevice:
        if (!test::MakeFullDevice(path)) return QString();
        break;
    case Fault::FolderInPlace: QDir().mkpath(path); break;
    case Fault::FolderMissing: return folder + QStringLiteral("/out/missing/") + file;
    }
    return path;
}

// Everything below `folder`, each a file, a folder or a device.
QStringList Listing(const QString& folder) {
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        all << f.filePath() + (f.isFile() ? QStringLiteral(" file") : f.isDir() ? QStringLiteral(" folder") : QStringLiteral(" device"));
    }
    all.sort();
    return all;
}

QString Expected(const QString& path, int cause) {
    return GetMessage(kMsgFileNotWritten).arg(path, GetMessage(cause));
}

struct WindowOutput {
    const char* name;
    const char* file;
    std::function<void(TFR_ListOfParts&)> run;
    bool confirmed;  // a whole file is told as written (message 326)
};

}  // namespace


TEST_F(ReportPrintTest, FilesThatCannotBeWrittenAreToldAndLeaveNothing) {
    EnsureForm(F_PrintRange)->CheckBox1->setChecked(true);
    const WindowOutput outputs[] = {
        {"Print to PDF", "report.pdf", [](TFR_ListOfParts& w) { w.MyButton3Click(); }, false},
        {"Export to CSV", "report.csv", [](TFR_ListOfParts& w) { w.ExportToExcelClick(); }, true},
        {"Export to RTF", "report.rtf", [](TFR_ListOfParts& w) { w.ExportToWordClick(); }, true},
    };
    const QString folder = dir.File(QStringLiteral("targets"));
    for (const WindowOutput& out : outputs) {
        for (const int lang : {1, 2}) {
            ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, told));
            const QStringList confirmation =
                out.confirmed ? QStringList{GetMessage(326)} : QStringList{};
            // The whole file, for its size.
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            const QString whole = folder + QStringLiteral("/whole-") + QLatin1String(out.file);
            dialogs.Clear();
            dialogs.AnswerFile(whole);
            out.run(*window);
            ASSERT_EQ(dialogs.Messages(), confirmation) << out.name;
            const qint64 size = QFileInfo(whole).size();
            ASSERT_GT(size, 64) << out.name;
            QFile::remove(whole);
            for (const Target& target : kTargets) {
                const std::string row = std::string(out.name) + ", lang " + std::to_string(lang) + ", onto " +
                                        target.name;
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
                const QString path = MakeFault(folder, QLatin1String(out.file), target.fault);
                if (path.isEmpty()) continue;  // no device can be made here
                const QStringList before = Listing(folder);
                dialogs.Clear();
                dialogs.AnswerFile(path);
                {
                    std::optional<test::ScopedFileSizeLimit> full;
                    if (target.fault == Fault::FullDisk) full.emplace(size / 2);
                    out.run(*window);
                }
                EXPECT_EQ(dialogs.Messages().join(QLatin1Char('\n')).toStdString(), Expected(path, target.cause).toStdString()) << row;
                EXPECT_EQ(Listing(folder).join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString())
                    << row << " whole " << size << " left " << QFileInfo(path).size();
                // The program goes on: the same file where it can be written.
                const QString good = folder + QStringLiteral("/good-") + QLatin1String(out.file);
                dialogs.Clear();
                dialogs.AnswerFile(good);
                out.run(*window);
                EXPECT_EQ(dialogs.Messages(), confirmation) << row;
                EXPECT_EQ(QFileInfo(good).size(), size) << row;
                if (QLatin1String(out.file).endsWith(QLatin1String(".pdf"))) EXPECT_TRUE(IsWholePdfFile(good)) << row;
            }
        }
    }
}

// kesto-calc's PDF files and kesto-draw's picture: exit 1, the file and the
// cause on standard error, no file left.
TEST(FilesNotWrittenByTheTools, AReportASheetOrAPictureExitsOneAndLeavesNoFile) {
    test::ProgramFolder folder;
    folder.MakeProjectsDb("db1.mdb", true);
    folder.MakeSettingsDb("db2.mdb", true);
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    {
        // The English texts of the causes, as the tools tell them.
        AppState state;
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File(QStringLiteral("db2.mdb"))));
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, notes));
    }
    const struct {
        const char* name;
        const char* tool;
        QStringList arguments;
        const char* file;
    } runs[] = {
        {"--report", "kesto-calc", {QStringLiteral("--report"), folder.File("db1.mdb"), QStringLiteral("Demo")}, "r.pdf"},
        {"--sheet", "kesto-calc",
         {QStringLiteral("--sheet"), folder.File("db1.mdb"), QStringLiteral("Demo"), QStringLiteral("F1")}, "r.pdf"},
        {"kesto-draw", "kesto-draw", {folder.File("db1.mdb"), QStringLiteral("Demo"), QStringLiteral("W3")}, "w.png"},
    };
    const QString out = folder.File("targets");
    for (const auto& run : runs) {
        const auto start = [&](const QString& file, qint64 limit) {
            auto p = std::make_unique<QProcess>();
            p->setChildProcessModifier([limit] {
                if (limit > 0) test::ScopedFileSizeLimit::Apply(limit);
            });
            p->start(QStringLiteral(KESTO_BINARY_DIR "/bin/") + QLatin1String(run.tool), run.arguments + QStringList{file});
            EXPECT_TRUE(p->waitForFinished(300000));
            return p;
        };
        const bool pdf = QLatin1String(run.file).endsWith(QLatin1String(".pdf"));
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        const QString whole = out + QStringLiteral("/whole-") + QLatin1String(run.file);
        const auto first = start(whole, 0);
        ASSERT_EQ(first->exitCode(), 0) << run.name << first->readAllStandardError().toStdString();
        ASSERT_TRUE(pdf ? IsWholePdfFile(whole) : !QImage(whole).isNull()) << run.name;
        const qint64 size = QFileInfo(whole).size();
        for (const Target& target : kTargets) {
            const std::string row = std::string(run.name) + " onto " + target.name;
            QDir(out).removeRecursively();
            QDir().mkpath(out);
            const QString path = MakeFault(out, QLatin1String(run.file), target.fault);
            if (path.isEmpty()) continue;  // no device can be made here
            const QStringList before = Listing(out);
            const auto p = start(path, target.fault == Fault::FullDisk ? size / 2 : 0);
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << row;
            EXPECT_EQ(p->exitCode(), 1) << row;
            const QString err = QString::fromUtf8(p->readAllStandardError());
            EXPECT_EQ(err.count(Expected(path, target.cause)), 1) << row << "\n" << err.toStdString();
            EXPECT_EQ(Listing(out), before) << row;
        }
    }
    MessageTable.clear();
}
