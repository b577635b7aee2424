// kesto-calc --report: the project report of the demo project printed to a
// PDF file, read back with poppler's pdftotext; the documents of a run that
// failed; and the tool's documents of a position that cannot be priced.
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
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

namespace {

// A table of one of the demo databases renamed, or a position's grid row moved away.
// Runs each statement of `sql` (separated by ";").
bool Exec(const QString& path, const QString& sql, const QVariantList& values = {}) {
    kesto::Database db(QStringLiteral("report tool fault"));
    if (!db.Open(path)) return false;
    for (const QString& statement : sql.split(QLatin1Char(';')))
        if (!db.Exec(statement, values)) return false;
    return true;
}

QString Scalar(const QString& path, const QString& sql) {
    kesto::Database db(QStringLiteral("report tool look-up"));
    if (!db.Open(path)) return {};
    QSqlQuery q = db.Query(sql);
    return q.next() ? q.value(0).toString() : QString();
}

}  // namespace

// kesto-calc --sheet and --report with a read the document needs failing:
// exit 1, one message saying the document was not finished and why, no file.
TEST(ReportTool, ADocumentWithAFailedReadEndsOneWithOneMessageAndNoFile) {
    kesto::test::ProgramFolder folder;
    folder.MakeProjectsDb("db1.mdb", true);
    folder.MakeSettingsDb("db2.mdb", true);
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    const QString projects = folder.File("db1.mdb"), settings = folder.File("db2.mdb");
    // A position holding a nested one.
    const QString holder = Scalar(projects, "SELECT p.POS_NAME FROM POSITIONS c JOIN POSITIONS p ON p.POS_NR = c.Parent "
                                            "WHERE p.PG_NR = 1 ORDER BY c.POS_NR");
    const QString holderNr = Scalar(projects, "SELECT p.POS_NR FROM POSITIONS c JOIN POSITIONS p ON p.POS_NR = c.Parent "
                                              "WHERE p.PG_NR = 1 ORDER BY c.POS_NR");
    ASSERT_FALSE(holder.isEmpty());
    struct Case {
        const char* what;
        QStringList args;  // before the PDF file
        QString db;        // the database the fault is made in
        QString fault, undo;
        QVariantList values;  // bound to both
        const char* head;   // the message's beginning
        QString named;      // what it names
    };
    const QString sheet = "--sheet";
    const auto kind = [&](int k) { return QStringList{sheet, "--kind", QString::number(k), projects, "Demo", holder}; };
    const QStringList report{"--report", projects, "Demo"};
    const auto rename = [](const QString& t) { return "ALTER TABLE " + t + " RENAME TO " + t + "_gone"; };
    const auto back = [](const QString& t) { return "ALTER TABLE " + t + "_gone RENAME TO " + t; };
    // The project's preferences failing as they are read (the program opens
    // the database only with the table there).
    const QString prefsFail =
        "ALTER TABLE PROJ_PREFERENCES RENAME TO PROJ_PREFERENCES_whole;"
        "CREATE VIEW PROJ_PREFERENCES AS SELECT * FROM PROJ_PREFERENCES_whole "
        "WHERE abs(CASE WHEN PG_NR = 1 THEN -9223372036854775808 ELSE 0 END) >= 0";
    const QString prefsBack =
        "DROP VIEW PROJ_PREFERENCES;ALTER TABLE PROJ_PREFERENCES_whole RENAME TO PROJ_PREFERENCES";
    const QString gridGone = "UPDATE WD_POSITIONS SET POS_NR = -POS_NR - 5000 WHERE POS_NR = ?";
    const QString gridBack = "UPDATE WD_POSITIONS SET POS_NR = -POS_NR - 5000 WHERE POS_NR = -? - 5000";
    const std::vector<Case> cases{
        {"list of parts, GEAM", kind(0), settings, rename("GEAM"), back("GEAM"), {}, "The list of parts was not finished: ", "GEAM"},
        {"detail sheet, mat_add", kind(1), projects, rename("mat_add"), back("mat_add"), {}, "The detail sheet was not finished: ", "mat_add"},
        {"cost sheet, GEAM", kind(2), settings, rename("GEAM"), back("GEAM"), {}, "The cost sheet was not finished: ", "GEAM"},
        {"cost sheet, the position's rows", kind(2), projects, gridGone, gridBack, {holderNr.toInt()}, "The cost sheet was not finished: ", holder},
        {"cost sheet, PROJ_PREFERENCES", kind(2), projects, prefsFail, prefsBack, {}, "The cost sheet was not finished: ", "PROJ_PREFERENCES"},
        {"report, Opt_Params", report, settings, rename("Opt_Params"), back("Opt_Params"), {}, "The report was not finished: ", "Opt_Params"},
        {"report, Stocks", report, projects, rename("Stocks"), back("Stocks"), {}, "The report was not finished: ", "Stocks"},
        {"report, PROJ_PREFERENCES", report, projects, prefsFail, prefsBack, {}, "The report was not finished: ", "PROJ_PREFERENCES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pdf = folder.File("out.pdf");
        QFile::remove(pdf);
        ASSERT_TRUE(Exec(c.db, c.fault, c.values));
        QProcess calc;
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), QStringList(c.args) << pdf);
        ASSERT_TRUE(calc.waitForFinished(120000));
        ASSERT_TRUE(Exec(c.db, c.undo, c.values));
        // What the tool told (Qt's own notes about the environment aside).
        QStringList err = QString::fromUtf8(calc.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        err.removeIf([](const QString& line) { return line.startsWith(QLatin1String("QStandardPaths:")); });
        EXPECT_EQ(calc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(calc.exitCode(), 1);
        ASSERT_EQ(err.size(), 1) << err.join('\n').toStdString();
        EXPECT_TRUE(err[0].startsWith(QStringLiteral("message: ") + c.head)) << err[0].toStdString();
        EXPECT_TRUE(err[0].contains(c.named)) << err[0].toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // Whole again, each writes its file.
    for (const QStringList& args : {kind(2), report}) {
        const QString pdf = folder.File("out.pdf");
        QFile::remove(pdf);
        QProcess calc;
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), QStringList(args) << pdf);
        ASSERT_TRUE(calc.waitForFinished(120000));
        EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        EXPECT_TRUE(QFile::exists(pdf));
    }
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
        const char* why;       // what the message says of it
    };
    // A nested position's outer lines lie on its holder's field: it is priced
    // by its casement's profile, which it loses too.
    const char* const grid = "Every line of the grid must have a profile!";
    const char* const casement = "The casement of this field has no profile yet: choose the casement first.";
    const Fixture fixtures[] = {
        {"the demo", nullptr, nullptr, nullptr, "W3", nullptr},
        {"grid lines without profiles", "F1", "F1.prj", "F1", "F1", grid},
        {"a nested casement without profiles", "A", "W3_A.prj", "W3 / A", "W3", casement},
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
        ASSERT_TRUE(projects.Exec("CREATE TABLE kept_WD_Fields AS SELECT rowid AS r, Casement FROM WD_Fields"));
        ASSERT_TRUE(projects.Exec("UPDATE WD_Fields SET Casement = '' WHERE POS_NR IN (SELECT POS_NR FROM POSITIONS "
                                  "WHERE POS_NAME = ? AND PG_NR = 1)",
                                  {f.position ? QString::fromLatin1(f.position) : QString()}));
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
            // One message: the document not finished, naming the position and why.
            const QString head = args.first() == "--report"  ? "The report was not finished: "
                                 : args.first() == "--sheet" ? "The cost sheet was not finished: "
                                                             : "The cutting plan was not finished: ";
            EXPECT_EQ(told, QStringList{"message: " + head + QString::fromLatin1(f.named) + ": " +
                                        QString::fromLatin1(f.why)});
            EXPECT_FALSE(QFile::exists(pdf));
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        }
        // Back as the demo made it, for the next fixture.
        for (const char* table : {"WD_Vertical", "WD_Horizontal"}) {
            ASSERT_TRUE(projects.Exec(
                QStringLiteral("UPDATE %1 SET Prof_nr = (SELECT Prof_nr FROM kept_%1 WHERE r = %1.rowid)").arg(table)));
            ASSERT_TRUE(projects.Exec(QStringLiteral("DROP TABLE kept_%1").arg(table)));
        }
        ASSERT_TRUE(projects.Exec(
            "UPDATE WD_Fields SET Casement = (SELECT Casement FROM kept_WD_Fields WHERE r = WD_Fields.rowid)"));
        ASSERT_TRUE(projects.Exec("DROP TABLE kept_WD_Fields"));
        projects.Close();
        if (f.file) ASSERT_TRUE(QFile::rename(file + ".kept", file));
    }
}
