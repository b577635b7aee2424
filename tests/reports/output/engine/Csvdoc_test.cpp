// The CSV document and the CSV export of a report.
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"
#include "reports/ReportExportSupport.h"
#include "reports/output/engine/Csvdoc.h"
#include "reports/output/engine/ReportExport.h"

using namespace kesto;
using kesto::test::ParseCsv;

namespace {

// Checks the CSV writer at two levels. The first tests drive a document by hand, in the order
// Reset, NewRow, PutCell, and compare its text, or the rows ParseCsv reads back from it. The
// fixture's tests lay out a report on a canvas, finish it and let FillCsvFromReport fill the
// document. Where rows are written, an empty first row is expected, because NewRow ends the
// current line before it starts another.
QString Lines(const CsvDocument& d) { return QString::fromUtf8(d.Text()); }

TEST(CsvDocument, CellsOfEveryKindReadBackAsTheyWere) {
    const QStringList cells = {QStringLiteral("plain"), QStringLiteral("say \"hi\""), QStringLiteral("a,b"),
                               QStringLiteral("two\r\nlines"), QStringLiteral("Fenêtre Ω 8×2 €"),
                               QStringLiteral(""), QStringLiteral("\"")};
    CsvDocument d;
    d.Reset();
    d.NewRow();
    // Columns count from 1. The written row ends in a comma, yet ParseCsv must give back seven
    // cells and no empty eighth, or the comparison below fails.
    for (int i = 0; i < cells.size(); ++i) d.PutCell(i + 1, cells[i]);
    d.NewRow();
    d.PutCell(1, QStringLiteral("next"));
    const auto rows = ParseCsv(QString::fromUtf8(d.Text()));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].isEmpty());
    EXPECT_EQ(rows[1], cells);
    EXPECT_EQ(rows[2], QStringList{QStringLiteral("next")});
    // UTF-8 without a byte-order mark.
    EXPECT_FALSE(d.Text().startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(d.Text().contains(QStringLiteral("Fenêtre").toUtf8()));
}

TEST(CsvDocument, AppendedCellsAreQuotedOverwrittenCellsBare) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> puts;
        const char* line;  // the second line of the file
    };
    // A put to the right of the previous one is quoted, and a put to its left is bare even if that
    // cell was still empty, unless a comma in the value forces quotes. With 3=c, 2=b, 3=d the line
    // goes from ,,"c", to ,b,"c", and ends as ,b,"d", because column 3 lies to the right of the
    // column 2 just written.
    const Case cases[] = {
        {"two cells in order", {{1, "a"}, {2, "b"}}, "\"a\",\"b\","},
        {"column 2 first", {{2, "x"}}, ",\"x\","},
        {"column 1 after column 2", {{2, "b"}, {1, "a"}}, "a,\"b\","},
        {"column 2 after column 3", {{3, "c"}, {2, "b"}}, ",b,\"c\","},
        {"column 3 again after an overwrite", {{3, "c"}, {2, "b"}, {3, "d"}}, ",b,\"d\","},
        {"a later column cuts the row", {{3, "c"}, {1, "a"}, {4, "e"}}, "a,,\"c\",\"e\","},
        {"an overwritten value with a comma keeps its cell", {{2, "b"}, {1, "x,y"}}, "\"x,y\",\"b\","},
    };
    for (const Case& c : cases) {
        CsvDocument d;
        d.Reset();
        d.NewRow();
        for (const auto& [col, v] : c.puts) d.PutCell(col, QString::fromUtf8(v));
        EXPECT_EQ(Lines(d), QStringLiteral("\r\n") + QString::fromUtf8(c.line) + QStringLiteral("\r\n")) << c.name;
    }
}

// Members are built in this order and destroyed in reverse, so the program state outlives the
// canvas. SetUp starts the report; a test adds its items and calls FinishReport before it exports.
class CsvExportTest : public ::testing::Test {
protected:
    void SetUp() override { canvas.StartReport(0); }
    test::ScopedProgramState program;
    test::NoPrinterCanvas canvas;
    CsvDocument doc;
};

TEST_F(CsvExportTest, LabelsAndTablesInLayoutOrderPicturesAndRulesLeftOut) {
    canvas.AddLabel(50, canvas.PageY, QStringLiteral("Title, \"quoted\""));
    canvas.AddLabel(400, canvas.PageY, QStringLiteral("beside"));
    canvas.PageY += 18;
    canvas.AddRule(canvas.PageY);
    QImage pic(40, 20, QImage::Format_RGB32);
    pic.fill(Qt::black);
    canvas.AddImage(pic);
    canvas.BeginTable(50, canvas.PageY, 2, false);
    for (const char* t : {"Head1", "Head2", "r1c1", "r1c2", "r2c1", "r2c2"}) canvas.AddCell(QString::fromLatin1(t));
    canvas.EndTable();
    canvas.NewPage();
    canvas.AddLabel(50, canvas.PageY, QStringLiteral("last"));
    canvas.FinishReport();

    ASSERT_TRUE(FillCsvFromReport(canvas, doc));
    const auto rows = ParseCsv(QString::fromUtf8(doc.Text()));
    // Two labels at the same height still get a row each, while the rule and the picture leave no
    // trace. The empty row before "last" separates the table from the next page's label.
    const std::vector<QStringList> expected = {
        {},
        {QStringLiteral("Title, \"quoted\"")},
        {QStringLiteral("beside")},
        {QStringLiteral("Head1"), QStringLiteral("Head2")},
        {QStringLiteral("r1c1"), QStringLiteral("r1c2")},
        {QStringLiteral("r2c1"), QStringLiteral("r2c2")},
        {},
        {QStringLiteral("last")},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(CsvExportTest, OnlyPicturesAndRulesGiveOneEmptyLine) {
    canvas.AddRule(canvas.PageY);
    QImage pic(10, 10, QImage::Format_RGB32);
    pic.fill(Qt::red);
    canvas.AddImage(pic);
    canvas.FinishReport();
    ASSERT_TRUE(FillCsvFromReport(canvas, doc));
    // With no row started, all that remains is the line end that closes the text.
    EXPECT_EQ(doc.Text(), QByteArray("\r\n"));
}

TEST_F(CsvExportTest, MoreLabelsThanTheOldLimitAllLand) {
    for (int i = 0; i < 2500; ++i) {
        canvas.AddLabel(50, canvas.PageY, QStringLiteral("L%1").arg(i));
        canvas.PageY += 18;
    }
    canvas.FinishReport();
    ASSERT_TRUE(FillCsvFromReport(canvas, doc));
    const auto rows = ParseCsv(QString::fromUtf8(doc.Text()));
    // The empty first row shifts the labels by one: label i is in row i + 1, so L2499 is in row
    // 2500.
    ASSERT_EQ(rows.size(), 2501u);
    EXPECT_EQ(rows[2500], QStringList{QStringLiteral("L2499")});
}

TEST_F(CsvExportTest, ClosingTheReportStopsTheExport) {
    for (int i = 0; i < 10; ++i) canvas.AddLabel(50, canvas.PageY + 18 * i, QStringLiteral("x"));
    canvas.FinishReport();
    int steps = 0;
    // The callback always returns true, so only the closed report can end the fill. It runs for i
    // = 0, 1, 2 and 3 and closes the report in the last of these, hence four steps.
    const bool done = FillCsvFromReport(canvas, doc, [&](int i, int) {
        ++steps;
        if (i == 3) canvas.CloseReport();
        return true;
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(steps, 4);
}

}  // namespace
