// The demo report's CSV and RTF files opened by a real office program:
// LibreOffice converts them headless, and the converted text must hold the
// report's texts.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/MessageSink.h"
#include "reports/ReportExportSupport.h"
#include "reports/output/engine/Csvdoc.h"
#include "support/DemoReportLayout.h"
#include "reports/output/engine/ReportExport.h"
#include "reports/output/engine/RtfDocument.h"

using namespace kesto;

namespace {

// Builds two reports, saves each as CSV and RTF, has LibreOffice convert the files and looks for
// the expected texts in the results. The expected texts are taken from the finished canvas, so the
// test follows changes in the demo layout. Convert runs the program that Office finds on the
// search path, and ReadUtf8 loads what it wrote. Input, output and the LibreOffice profile all lie
// below the test's own directory. An empty path from Office means that neither program name was
// found, and the test is then skipped.
QString Office() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!p.isEmpty()) return p;
    }
    return {};
}

// How long one conversion may take: LibreOffice starting (the first time with
// a new profile) on a loaded machine takes minutes; the slow tests' own ctest
// limit leaves room for both conversions.
constexpr int kConversionMs = 240000;

// Runs LibreOffice headless with a profile of its own in `profile`; false with the output on failure.
bool Convert(const QString& profile, const QStringList& args, QString* output) {
    QProcess p;
    // Errors go into the same stream as normal output, so one readAll hands the caller everything
    // LibreOffice said.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // A separate profile keeps this run apart from a LibreOffice the user has open, which could
    // otherwise take over the request. The setting expects a file URL, not a plain path.
    QStringList all = {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck")};
    all << args;
    p.start(Office(), all);
    const bool finished = p.waitForFinished(kConversionMs);
    // A process that ran out of time is killed, and the short second wait lets it end before its
    // output is read. After a normal finish that wait returns at once; its result is not needed.
    if (!finished) p.kill();
    p.waitForFinished(2000);
    *output = QString::fromUtf8(p.readAll());
    // The exit code means something only after a normal exit, so that is tested first. A true
    // result speaks for the process, not for the files, which the test reads itself.
    return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file that cannot be opened gives the same empty string as an empty file, so a missing
// conversion shows up in the caller's checks on the text.
QString ReadUtf8(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(OfficeExport, LibreOfficeReadsTheDemoReportsCsvAndRtf) {
    if (Office().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: Debian packages libreoffice-writer-nogui and "
                        "libreoffice-calc-nogui";
    test::ScopedProgramState program;
    program.dir.MakeProjectsDb();
    program.dir.MakeSettingsDb();
    program.state.LangId = 1;
    ASSERT_TRUE(program.state.ADOConnection1.Open(program.dir.File(QStringLiteral("db1.mdb"))));
    ASSERT_TRUE(program.state.ADOConnection2.Open(program.dir.File(QStringLiteral("db2.mdb"))));
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(program.state.ADOConnection2, 1, loadNotes));
    test::NoPrinterCanvas canvas;
    BuildDemoReport(canvas, program.state.ADOConnection1, program.state.ADOConnection2, 1);
    ASSERT_TRUE(canvas.IsFinished());
    // The table outlives this test, so it is emptied here, once the demo report is finished.
    MessageTable.clear();

    // The texts the files must carry: every label and the cells of every table.
    QStringList labels, cells;
    // Captions and cells are trimmed here and the cells read back from the demo CSV are trimmed
    // too, so padding does not count as a difference.
    for (const ReportLabel& l : canvas.Labels) labels << l.Caption.trimmed();
    for (const ReportTable& t : canvas.Tables)
        for (int r = 0; r < t.RowCount; ++r)
            for (int c = 0; c < t.ColCount; ++c)
                if (!t.Text(r, c).trimmed().isEmpty()) cells << t.Text(r, c).trimmed();
    ASSERT_FALSE(labels.isEmpty());
    // Guards the loops further down, which would pass without checking anything if the lists were
    // empty.
    ASSERT_GT(cells.size(), 20);

    // The folder names are appended without a separator, so Path() has to end in a slash. Keeping
    // input and output apart matters for CSV, where the converted file has the same name as its
    // source.
    const QString in = program.dir.Path() + QStringLiteral("in/"), out = program.dir.Path() + QStringLiteral("out/");
    QDir().mkpath(in);
    QDir().mkpath(out);
    CollectedMessages written;  // a file that cannot be written, told
    CsvDocument csv;
    ASSERT_TRUE(FillCsvFromReport(canvas, csv));
    ASSERT_TRUE(csv.SaveTo(in + QStringLiteral("demo.csv"), written)) << qPrintable(written.Texts.join('\n'));
    RtfDocument rtf;
    ASSERT_TRUE(FillRtfFromReport(canvas, rtf));
    ASSERT_TRUE(rtf.SaveTo(in + QStringLiteral("demo.rtf"), written)) << qPrintable(written.Texts.join('\n'));

    // A second report with the texts that need escaping or quoting.
    const QStringList awkward = {QStringLiteral("Fenêtre {A} \\ 8×2 €"), QStringLiteral("say \"hi\", then"),
                                 QStringLiteral("Ωmega")};
    // The first text goes in as a label and the other two as the cells of a one-row table, so both
    // ways into the files meet special characters.
    test::NoPrinterCanvas special;
    special.StartReport(0);
    special.AddLabel(50, special.PageY, awkward[0]);
    special.PageY += 18;
    special.BeginTable(50, special.PageY, 2, false);
    special.AddCell(awkward[1]);
    special.AddCell(awkward[2]);
    special.EndTable();
    special.FinishReport();
    CsvDocument csv2;
    ASSERT_TRUE(FillCsvFromReport(special, csv2));
    ASSERT_TRUE(csv2.SaveTo(in + QStringLiteral("special.csv"), written)) << qPrintable(written.Texts.join('\n'));
    RtfDocument rtf2;
    ASSERT_TRUE(FillRtfFromReport(special, rtf2));
    ASSERT_TRUE(rtf2.SaveTo(in + QStringLiteral("special.rtf"), written)) << qPrintable(written.Texts.join('\n'));

    // Both conversions share this profile: the first run sets it up and the second finds it ready.
    const QString profile = program.dir.Path() + QStringLiteral("lo-profile");
    QString log;
    ASSERT_TRUE(Convert(profile,
                        {QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                         QStringLiteral("--outdir"), out, in + QStringLiteral("demo.rtf"),
                         in + QStringLiteral("special.rtf")},
                        &log))
        << log.toStdString();
    // The CSV read as UTF-8, comma-separated, quoted cells as text ("01" stays "01"), written back out as CSV.
    ASSERT_TRUE(Convert(profile,
                        {QStringLiteral("--infilter=CSV:44,34,76,1,,0,true,false"), QStringLiteral("--convert-to"),
                         QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), QStringLiteral("--outdir"),
                         out + QStringLiteral("csv/"), in + QStringLiteral("demo.csv"),
                         in + QStringLiteral("special.csv")},
                        &log))
        << log.toStdString();

    // LibreOffice keeps the base name and changes the extension, so demo.rtf comes back as
    // demo.txt.
    const QString text = ReadUtf8(out + QStringLiteral("demo.txt"));
    ASSERT_FALSE(text.isEmpty()) << log.toStdString();
    for (const QString& s : labels + cells) EXPECT_TRUE(text.contains(s)) << "RTF lost: " << s.toStdString();

    const auto rows = test::ParseCsv(ReadUtf8(out + QStringLiteral("csv/demo.csv")));
    ASSERT_FALSE(rows.empty()) << log.toStdString();
    // The rows are flattened into one list because only the presence of a text is checked, not its
    // place. Unlike the substring search in the RTF text, a match here needs a whole cell.
    QStringList read;
    for (const QStringList& row : rows)
        for (const QString& c : row) read << c.trimmed();
    for (const QString& s : labels + cells) EXPECT_TRUE(read.contains(s)) << "CSV lost: " << s.toStdString();

    const QString specialText = ReadUtf8(out + QStringLiteral("special.txt"));
    for (const QString& s : awkward) EXPECT_TRUE(specialText.contains(s)) << "RTF changed: " << s.toStdString();
    const auto specialRows = test::ParseCsv(ReadUtf8(out + QStringLiteral("csv/special.csv")));
    QStringList specialCells;
    // These cells are not trimmed, so a space gained or lost at either end fails the comparison as
    // well.
    for (const QStringList& row : specialRows) specialCells += row;
    for (const QString& s : awkward) EXPECT_TRUE(specialCells.contains(s)) << "CSV changed: " << s.toStdString();
}

}  // namespace
