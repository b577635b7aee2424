// kesto-calc --report: the project report of the demo project printed to a
// PDF file, read back with poppler's pdftotext.
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

// The text of the first page of a PDF file (pdftotext -layout).
QString FirstPageText(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-layout"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// The tool's report carries the letterhead the program's reports carry: the
// project's number, name, reference, date, system and designation.
TEST(ReportTool, LetterheadHoldsTheProject) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext (Debian package poppler-utils) reads the printed report back";
    kesto::test::ProgramFolder folder;
    folder.MakeProjectsDb("db1.mdb", true);
    folder.MakeSettingsDb("db2.mdb", true);
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    const QString pdf = folder.File("report.pdf");
    QProcess calc;
    calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), {"--report", folder.File("db1.mdb"), "Demo", pdf});
    ASSERT_TRUE(calc.waitForFinished(120000));
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    const QString page = FirstPageText(pdf);
    for (const char* line : {"Reference : Demo Client", "Date : 2015-03-12", "System : DORVEX",
                             "Designation : Family house, ground floor windows", "Project : Demo",
                             "Project no. : 1"})
        EXPECT_TRUE(page.contains(QLatin1String(line))) << line << "\n" << page.toStdString();
}
