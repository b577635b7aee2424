// kesto-calc --report: the project report of the demo project printed to a
// PDF file, read back with poppler's pdftotext; and the tool's documents of a
// position that cannot be priced.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/Database.h"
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

// A position whose grid lines have no profiles, or whose nested casement has
// none, cannot be priced: the project report, the cutting plan and the cost
// sheet end with status 1, the message naming the position told once, and
// write no file. The demo's own positions are all priced.
TEST(ReportTool, APositionThatCannotBePricedEndsTheRunWithNoFile) {
    kesto::test::ProgramFolder folder;
    folder.MakeProjectsDb("db1.mdb", true);
    folder.MakeSettingsDb("db2.mdb", true);
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    const QString db1 = folder.File("db1.mdb");
    struct Fixture {
        const char* what;
        const char* position;  // whose grid lines lose their profiles (its POS_NAME)
        const char* file;      // its position file, which the tool reads before the tables
        const char* named;     // the position the message names
        const char* sheet;     // the position of the cost sheet
    };
    const Fixture fixtures[] = {
        {"the demo", nullptr, nullptr, nullptr, "W3"},
        {"grid lines without profiles", "F1", "F1.prj", "F1", "F1"},
        {"a nested casement without profiles", "A", "W3_A.prj", "W3 / A", "W3"},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.what);
        // The position as its rows hold it: its file put aside.
        const QString file = f.file ? folder.File(QStringLiteral("Projects_db1/Demo/") + f.file) : QString();
        if (f.file) ASSERT_TRUE(QFile::rename(file, file + ".kept")) << file.toStdString();
        kesto::Database projects(QStringLiteral("report-tool-projects"));
        ASSERT_TRUE(projects.Open(db1));
        for (const char* table : {"WD_Vertical", "WD_Horizontal"}) {
            ASSERT_TRUE(projects.Exec(
                QStringLiteral("CREATE TABLE kept_%1 AS SELECT rowid AS r, Prof_nr FROM %1").arg(table)));
            ASSERT_TRUE(projects.Exec(
                QStringLiteral("UPDATE %1 SET Prof_nr = '' WHERE POS_NR IN (SELECT POS_NR FROM POSITIONS WHERE "
                               "POS_NAME = ? AND PG_NR = 1)")
                    .arg(table),
                {f.position ? QString::fromLatin1(f.position) : QString()}));
        }
        const QString pdf = folder.File("out.pdf");
        const QList<QStringList> runs{
            {"--report", db1, "Demo", pdf},
            {"--sheet", "--kind", "2", db1, "Demo", f.sheet, pdf},
            {"--cut", db1, "Demo"},
        };
        for (const QStringList& args : runs) {
            SCOPED_TRACE(args.first().toStdString());
            QFile::remove(pdf);
            QProcess calc;
            calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), args);
            ASSERT_TRUE(calc.waitForFinished(120000));
            QStringList told;  // the tool's messages, without the platform's notes
            for (const QString& line : QString::fromUtf8(calc.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
                if (!line.startsWith("QStandardPaths:")) told << line;
            const QString err = told.join('\n');
            const QString out = QString::fromUtf8(calc.readAllStandardOutput());
            const bool writes = args.first() != "--cut";
            if (!f.named) {
                EXPECT_EQ(calc.exitCode(), 0) << err.toStdString();
                EXPECT_TRUE(told.isEmpty()) << err.toStdString();
                EXPECT_EQ(QFile::exists(pdf), writes);
                if (!writes) EXPECT_TRUE(out.contains("\nsum\t")) << out.toStdString();
                continue;
            }
            EXPECT_EQ(calc.exitCode(), 1) << err.toStdString();
            EXPECT_EQ(told, QStringList{"message: " + QString::fromLatin1(f.named) +
                                        ": Every line of the grid must have a profile!"});
            EXPECT_FALSE(QFile::exists(pdf));
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        }
        // Back as the demo made it, for the next fixture.
        for (const char* table : {"WD_Vertical", "WD_Horizontal"}) {
            ASSERT_TRUE(projects.Exec(
                QStringLiteral("UPDATE %1 SET Prof_nr = (SELECT Prof_nr FROM kept_%1 WHERE r = %1.rowid)").arg(table)));
            ASSERT_TRUE(projects.Exec(QStringLiteral("DROP TABLE kept_%1").arg(table)));
        }
        projects.Close();
        if (f.file) ASSERT_TRUE(QFile::rename(file + ".kept", file));
    }
}
