// The list of projects: order, marks and the printout read back from PDF.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "app/engine/AppState.h"
#include "app/widgets/SharedPrinter.h"
#include "platform/UserDialogs.h"
#include "projects/Listprojects.h"
#include "projects/engine/ProjectList.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Prints project lists to PDF and reads them back as text through pdftotext, so the checks run on
// what reached the page. The fixture fills a small project database and installs its own
// application state, scripted dialogs and PDF printer as the shared ones; TearDown puts the former
// ones back. Tests either drive the form (mark rows, pick an order, print) or call
// PrintProjectList on a QPdfWriter. PdfPages then turns the file into one string a page, and
// NamesInOrder gives the sequence of names found there.
QString PdfToText() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")); }

// The text of each page (pdftotext -layout ends every page with a form feed).
QStringList PdfPages(const QString& pdf) {
    QProcess p;
    p.start(PdfToText(), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A run that fails or outlasts two minutes comes back as one page of marker text. That passes
    // a page count of 1, but fails on the names and headings looked up next.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {QStringLiteral("<pdftotext failed>")};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty tail: "a\fb\f" splits into three parts,
    // and the third is dropped. Only one part goes, so a blank page at the end still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The project names in the order they stand in `text`.
QStringList NamesInOrder(const QString& text, const QStringList& names) {
    // Holds where each name first occurs; a name not in the text is left out, so a missing project
    // shortens the result. The search minds letter case: "Old mill offices" does not count as
    // "Mill".
    QList<std::pair<qsizetype, QString>> at;
    for (const QString& n : names)
        if (const qsizetype i = text.indexOf(n); i >= 0) at.append({i, n});
    // Pairs compare by position first, which puts the names in the order of the text.
    std::sort(at.begin(), at.end());
    QStringList out;
    for (const auto& [i, n] : at) out << n;
    return out;
}

class ListProjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(PdfToText().isEmpty())
            << "pdftotext (Debian package poppler-utils) is needed to read the printed PDF back";
        dir.MakeProjectsDb(QStringLiteral("db1.mdb"), false);
        state.AppDir = dir.Path();
        ASSERT_TRUE(state.ADOConnection1.Open(dir.File(QStringLiteral("db1.mdb"))));
        // The setters return what was installed before; TearDown needs these pointers to restore
        // it.
        prevApp = SetApp(&state);
        prevDialogs = SetDialogs(&dialogs);
        // The data tells the orders apart: by number it is Mill, Barn, Chapel, while by name and
        // by date it is Barn, Chapel, Mill. Project 0 is there to show that the list leaves it
        // out.
        ASSERT_TRUE(state.ADOConnection1.Exec(QStringLiteral(
            "INSERT INTO PROJ_GENERAL (PG_NR, PG_NAME, PG_DESIGN, PG_DATE, PG_REF) VALUES "
            "(0, 'Library', 'PreDefined Structures', NULL, NULL), "
            "(3, 'Mill', 'Old mill offices', '2016-01-20', 'Ref Mill'), "
            "(5, 'Barn', 'Barn doors', '2014-07-02', 'Ref Barn'), "
            "(7, 'Chapel', 'Chapel windows', '2015-11-30', 'Ref Chapel')")));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.File(QStringLiteral("list.pdf")));
        prevPrinter = SetSharedPrinter(&printer);
    }
    void TearDown() override {
        // The form goes while this fixture's state, dialogs and printer are still installed.
        // Deleting a null pointer does nothing.
        delete F_ListProjects;
        SetSharedPrinter(prevPrinter);
        SetDialogs(prevDialogs);
        SetApp(prevApp);
    }
    // Adds to the marks already set, since the selection is extended without Clear. Rows are found
    // by the name in column 1, so a name the grid does not show marks nothing.
    void Mark(TF_ListProjects& f, const QStringList& names) {
        for (int r = 0; r < f.DBGrid1->rowCount(); ++r)
            if (names.contains(f.DBGrid1->item(r, 1)->text()))
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QStringList GridNames(TF_ListProjects& f) {
        QStringList out;
        for (int r = 0; r < f.DBGrid1->rowCount(); ++r) out << f.DBGrid1->item(r, 1)->text();
        return out;
    }

    // Members are destroyed in reverse order, so the folder outlives the state, whose database was
    // opened inside it.
    test::ProgramFolder dir;
    AppState state;
    ScriptedDialogs dialogs;
    QPrinter printer{QPrinter::HighResolution};
    AppState* prevApp = nullptr;
    UserDialogs* prevDialogs = nullptr;
    QPrinter* prevPrinter = nullptr;
};

// "Library" is project 0: were it printed, it would turn up in NamesInOrder and break the
// comparison.
const QStringList kNames{QStringLiteral("Mill"), QStringLiteral("Barn"), QStringLiteral("Chapel"),
                         QStringLiteral("Library")};

}  // namespace

TEST_F(ListProjectsTest, PrintsTheMarkedProjectsInTheChosenOrder) {
    TF_ListProjects f;
    f.show();
    EXPECT_TRUE(f.r1->isChecked());
    EXPECT_EQ(GridNames(f), QStringList({"Mill", "Barn", "Chapel"}));  // by number, without project 0

    Mark(f, {"Mill", "Barn"});
    f.r2->click();
    EXPECT_EQ(GridNames(f), QStringList({"Barn", "Chapel", "Mill"}));
    // The marks stay with their projects.
    QStringList marked;
    // The marked projects come in the grid's order, not in that of marking: Mill and Barn were
    // marked under the order by number, and Barn now comes first.
    for (const ProjectListRow& r : f.MarkedProjects()) marked << r.Name;
    EXPECT_EQ(marked, QStringList({"Barn", "Mill"}));
    f.r3->click();
    EXPECT_EQ(GridNames(f), QStringList({"Barn", "Chapel", "Mill"}));
    f.r1->click();
    EXPECT_EQ(GridNames(f), QStringList({"Mill", "Barn", "Chapel"}));
    // Joins the two earlier marks, which have lasted through three changes of order, so both
    // printouts below must hold all three projects.
    Mark(f, {"Chapel"});

    for (const auto& [radio, expected] :
         {std::pair{f.r2, QStringList({"Barn", "Chapel", "Mill"})}, {f.r1, QStringList({"Mill", "Barn", "Chapel"})}}) {
        radio->click();
        // Without this, the second round could read the first round's file and take it for its
        // own.
        QFile::remove(printer.outputFileName());
        f.MyButton1Click();
        const QStringList pages = PdfPages(printer.outputFileName());
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(NamesInOrder(pages[0], kNames), expected);
        for (const char* heading : {"No", "Name", "Designation", "Date", "Ref"})
            EXPECT_TRUE(pages[0].contains(heading)) << heading;
        EXPECT_TRUE(pages[0].contains("Old mill offices"));
        EXPECT_TRUE(pages[0].contains("2015-11-30"));
        EXPECT_TRUE(pages[0].contains("Ref Chapel"));
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// With nothing marked, Print says so and prints nothing (not a page with the
// heading only).
TEST_F(ListProjectsTest, NothingMarkedIsSaidAndNothingPrinted) {
    TF_ListProjects f;
    f.show();
    QFile::remove(printer.outputFileName());
    f.MyButton1Click();
    // Must stop the test on failure, as the next line takes the first message.
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("Mark")) << qPrintable(dialogs.Messages()[0]);
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}

// Every text is printed whole: one longer than its column runs into the next,
// and the texts after it move clear of it; one wider than the page goes on
// over more lines. Read back without blanks, each project's texts stand whole
// and in their order, on the printer's page and on a coarse one.
TEST_F(ListProjectsTest, LongTextsArePrintedWhole) {
    const QList<ProjectListRow> rows{
        {"1", "Demo", "Family house, ground floor windows", "2015-03-12", "Demo Client"},
        {"2", "Office building, curtain wall", "Offer", "2015-04-02", "Popescu Construct SRL, Cluj-Napoca"},
        {"3", "Mill",
         "Offices, workshop and stores of the old mill by the river, south wing, with the loading bay, the boiler "
         "house and the lodge by the gate",
         "2016-01-20", "Ref Mill"},
        {"4", QStringLiteral("N").repeated(150), "D", "2016-02-01", "Ref Long"},
        {"5", "Barn", "Barn doors", "2014-07-02", "Ref Barn"},
    };
    // Takes its text by value because remove() changes the string in place. With all blanks gone,
    // column gaps and line breaks inside a text no longer matter.
    const auto squeezed = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s+"))); };
    QString expected;
    // Row 5, for instance, adds "5BarnBarndoors2014-07-02RefBarn". A text cut short, or one
    // printed over its neighbour, breaks this run of characters.
    for (const ProjectListRow& r : rows) expected += squeezed(r.Nr + r.Name + r.Design + r.Date + r.Ref);

    const auto check = [&](const QString& file) {
        const QStringList text = PdfPages(file);
        // A failed ASSERT leaves only this lambda, not the test, so the other resolution is still
        // tried.
        ASSERT_EQ(text.size(), 1);
        const QString all = squeezed(text[0]);
        EXPECT_TRUE(all.startsWith(squeezed("No Name Designation Date Ref"))) << text[0].toStdString();
        EXPECT_TRUE(all.endsWith(expected)) << text[0].toStdString();
    };
    for (const int dpi : {300, 72}) {
        SCOPED_TRACE(dpi);
        const QString file = dir.File(QStringLiteral("whole%1.pdf").arg(dpi));
        QPdfWriter pdf(file);
        pdf.setResolution(dpi);
        ASSERT_EQ(PrintProjectList(pdf, rows), 1);
        // The writer is still alive here, so the file has to be complete as soon as
        // PrintProjectList returns.
        check(file);
    }
    // On the program's printer, from the form.
    ASSERT_TRUE(state.ADOConnection1.Exec(
        "UPDATE PROJ_GENERAL SET PG_NAME = 'Office building, curtain wall', "
        "PG_DESIGN = 'Family house, ground floor windows', PG_REF = 'Popescu Construct SRL, Cluj-Napoca' "
        "WHERE PG_NR = 5"));
    TF_ListProjects f;
    f.show();
    Mark(f, {"Office building, curtain wall"});
    QFile::remove(printer.outputFileName());
    f.MyButton1Click();
    const QStringList text = PdfPages(printer.outputFileName());
    ASSERT_EQ(text.size(), 1);
    EXPECT_TRUE(squeezed(text[0]).endsWith(
        squeezed("5 Office building, curtain wall Family house, ground floor windows 2014-07-02 "
                 "Popescu Construct SRL, Cluj-Napoca")))
        << text[0].toStdString();
}

TEST_F(ListProjectsTest, WithoutAPrinterTheListGoesToTheFileTheUserNames) {
    QPrinter none{QPrinter::HighResolution};
    none.setOutputFormat(QPrinter::PdfFormat);  // what Qt offers when no printer is installed
    // The result is not kept: it is the fixture's own printer, and prevPrinter must go on holding
    // the one from before the test.
    SetSharedPrinter(&none);
    TF_ListProjects f;
    f.show();
    Mark(f, {"Barn"});
    dialogs.AnswerFile(std::nullopt);
    f.MyButton1Click();  // cancelled: nothing written
    const QString file = dir.File(QStringLiteral("chosen.pdf"));
    dialogs.AnswerFile(file);
    f.MyButton1Click();
    // Put back before `none` goes out of scope, so the shared pointer is not left on a destroyed
    // printer.
    SetSharedPrinter(&printer);
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
    const QStringList pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(NamesInOrder(pages[0], kNames), QStringList({"Barn"}));
}

// A file that cannot be written whole: told once, naming it and the cause,
// no file nor part of one left; the next print lands.
TEST_F(ListProjectsTest, APrintThatCannotBeWrittenIsToldAndLeavesNoFile) {
    TF_ListProjects f;
    f.show();
    Mark(f, {"Mill", "Barn", "Chapel"});
    const QString folder = dir.File(QStringLiteral("out"));
    const QString whole = dir.File(QStringLiteral("whole.pdf"));
    printer.setOutputFileName(whole);
    f.MyButton1Click();
    ASSERT_TRUE(dialogs.Messages().isEmpty());
    // The size of a good print serves twice: half of it is the limit that stops a print midway,
    // and all of it is what the later good print must reach.
    const qint64 size = QFileInfo(whole).size();
    ASSERT_GT(size, 64);
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        // In bytes; 0 sets no limit, and the obstacle is then what `make` puts at the path.
        long long limit;
        QString cause;
    } rows[] = {
        {"a full disk", [](const QString&) {}, size / 2, "the system refused to write it (the disk may be full)"},
        {"a full device", [](const QString& p) { test::MakeFullDevice(p); }, 0,
         "the system refused to write it (the disk may be full)"},
        {"a folder in its place", [](const QString& p) { QDir().mkpath(p); }, 0,
         "a folder of that name is in its place"},
    };
    for (const auto& row : rows) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/list.pdf");
        row.make(path);
        if (!QFileInfo::exists(path) && row.limit == 0) continue;  // no device can be made here
        // Hidden and system entries are listed too, so a leftover temporary file would show. In
        // the full disk case the list is empty.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot);
        printer.setOutputFileName(path);
        dialogs.Clear();
        {
            // The limit covers just this one print: it ends with the block, before the folder is
            // looked at and the good print is made.
            std::optional<test::ScopedFileSizeLimit> full;
            if (row.limit > 0) full.emplace(row.limit);
            f.MyButton1Click();
        }
        // Joining the messages checks their number as well: a second one would add a line to the
        // text.
        EXPECT_EQ(dialogs.Messages().join(QLatin1Char('\n')).toStdString(),
                  QStringLiteral("The file \"%1\" could not be written: %2.").arg(path, row.cause).toStdString())
            << row.name;
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  before)
            << row.name;
        // A failed print must leave the printer's file name as it was set.
        EXPECT_EQ(printer.outputFileName(), path) << row.name;
        const QString good = folder + QStringLiteral("/good.pdf");
        printer.setOutputFileName(good);
        dialogs.Clear();
        f.MyButton1Click();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << row.name;
        EXPECT_EQ(QFileInfo(good).size(), size) << row.name;
    }
}

TEST_F(ListProjectsTest, LongListBreaksPagesWithoutRepeatingTheHeading) {
    QList<ProjectListRow> rows;
    for (int i = 1; i <= 300; ++i)
        rows.append({QString::number(i), QStringLiteral("Project%1").arg(i), QStringLiteral("D"), QString(), QString()});
    const QString file = dir.File(QStringLiteral("long.pdf"));
    QPdfWriter pdf(file);
    pdf.setResolution(300);
    const int pages = PrintProjectList(pdf, rows);
    ASSERT_GT(pages, 1);
    const QStringList text = PdfPages(file);
    // The page count returned must agree with the pages really in the file.
    ASSERT_EQ(text.size(), pages);
    EXPECT_TRUE(text[0].contains("Designation"));
    int seen = 0, last = 0;
    for (int p = 0; p < pages; ++p) {
        if (p > 0) EXPECT_FALSE(text[p].contains("Designation")) << "page " << p + 1;
        // Every project once, in order, across the pages.
        static const QRegularExpression re(QStringLiteral("Project(\\d+)"));
        for (auto it = re.globalMatch(text[p]); it.hasNext();) {
            const int n = it.next().captured(1).toInt();
            // `last` carries over from page to page, so a project lost or repeated at a break
            // fails here. With 1, 2, 4, 5 only the 4 fails, as `last` then moves on to it.
            EXPECT_EQ(n, last + 1);
            last = n;
            ++seen;
        }
    }
    EXPECT_EQ(seen, 300);
    // A narrow page prints at scale 1 and still breaks.
    QPdfWriter narrow(dir.File(QStringLiteral("narrow.pdf")));
    narrow.setResolution(50);
    // Makes sure the page is as narrow as this case needs before the list is printed on it.
    EXPECT_LT(narrow.width(), 700);
    EXPECT_GT(PrintProjectList(narrow, rows), 1);
}
