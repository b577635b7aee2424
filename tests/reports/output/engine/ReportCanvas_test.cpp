// The report page model, headless: page geometry, tables across pages, labels,
// rules and pictures, the furniture, page ranges and page navigation.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "reports/output/engine/PageSelection.h"
#include "reports/output/engine/ReportCanvas.h"
#include "reports/output/engine/ReportFurniture.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// A canvas on a printer page of the given size (none: no printer).
class TestCanvas : public ReportCanvas {
public:
    // Starts as a default PrinterPage, which the geometry test takes as "no printer". A test that
    // wants a printer sets this before StartReport, because the page height and PrintAvailable are
    // worked out there.
    PrinterPage page;

protected:
    // The canvas gets its printer page through this override, so the tests see the same geometry
    // on a machine with or without printers.
    PrinterPage QueryPrinterPage() const override { return page; }
};

// App() with a program folder of its own and no project open.
class CanvasTest : public ::testing::Test {
protected:
    // Points App() at the fixture's own state before the test body runs. Letterhead, title and
    // description files are then looked up in the fixture's folder, and SetApp hands back the
    // former state for TearDown to restore.
    void SetUp() override {
        state.AppDir = dir.Path();
        prev = SetApp(&state);
    }
    // Runs before the members are destroyed, so App() stops pointing at `state` while that object
    // still exists.
    void TearDown() override { SetApp(prev); }

    // The canvas reads these files when a report starts, so a test calls this before StartReport.
    // A failed ASSERT leaves this helper but not the test that called it. The data is flushed when
    // `f` goes out of scope.
    void WriteFile(const QString& name, const QByteArray& data) {
        QFile f(dir.File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // A started report whose content may reach down to `pageHeight`.
    void Start(int pageHeight) {
        // StartReport sets PageHeight itself, 1500 without a printer, so the test's own height has
        // to be assigned after it.
        c.StartReport(0);
        c.PageHeight = pageHeight;
    }

    // A table of `columns` with a header row and `rows` rows of texts "r<row>c<col>".
    void Table(int columns, int rows, bool fixedColumn = false) {
        // Cells are filled row by row from the left and the canvas moves on by itself, so the
        // order of the AddCell calls decides where a text lands. With 3 columns the fourth call,
        // "r0c0", opens the second row. A table that fits its page ends with `rows` + 1 rows, the
        // header counted.
        c.BeginTable(50, c.PageY, columns, fixedColumn);
        for (int col = 0; col < columns; ++col) c.AddCell(QStringLiteral("Head%1").arg(col));
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < columns; ++col) c.AddCell(QStringLiteral("r%1c%2").arg(r).arg(col));
        c.EndTable();
    }

    // Declared before `c`, so the canvas is destroyed first and the folder and the state outlive
    // it.
    test::ProgramFolder dir;
    AppState state;
    AppState* prev = nullptr;
    TestCanvas c;
};

// Every text of a furniture picture lies inside the picture, as wide as its
// text, and apart from every other text.
void ExpectApart(const FurnitureLayout& layout, int pictureHeight, const char* what) {
    const auto& texts = layout.Texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        const FurnitureText& t = texts[i];
        const QRect& b = t.Box;
        EXPECT_GE(b.x(), 0) << what << ": " << qPrintable(t.Text);
        // x + width is one past the last pixel, so a text that ends exactly at the edge passes.
        // QRect::right() would be one less.
        EXPECT_LE(b.x() + b.width(), kFurnitureWidth) << what << ": " << qPrintable(t.Text);
        EXPECT_GE(b.y(), 0) << what << ": " << qPrintable(t.Text);
        EXPECT_LE(b.y() + b.height(), pictureHeight) << what << ": " << qPrintable(t.Text);
        // The width is measured again with the text's own size and weight, so a box narrower than
        // what it holds is caught even when no boxes overlap.
        EXPECT_EQ(b.width(), ReportTextWidth(t.Text, t.Points, t.Bold ? kStyleBold : kStyleNone))
            << what << ": " << qPrintable(t.Text);
        // j starts after i, so a pair is compared once and a box is not held against itself. Boxes
        // that merely touch share no pixel and do not count as intersecting.
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(b.intersects(texts[j].Box))
                << what << ": " << qPrintable(t.Text) << " and " << qPrintable(texts[j].Text);
    }
}

// The texts of a layout one after the other, a blank between two.
QString Joined(const FurnitureLayout& layout) {
    QStringList all;
    // A long text is wrapped into several entries that lose the blank at the break. Putting one
    // back makes the wrapped lines comparable with the unwrapped source text.
    for (const FurnitureText& t : layout.Texts) all << t.Text;
    return all.join(QLatin1Char(' '));
}

QImage WhiteImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the extent tests need a known white ground.
    img.fill(Qt::white);
    return img;
}

}  // namespace

// Works through the vertical positions that StartReport derives from the heights of the furniture
// pictures, first without a project, title files or printer, then again on the same canvas with a
// printer page.
TEST_F(CanvasTest, StartFixesThePageGeometry) {
    c.StartReport(0);
    EXPECT_EQ(c.LetterheadImage.height(), 81) << "no project open";
    EXPECT_EQ(c.TitleBlockImage.height(), 19) << "no title files";
    // 30 pixels above the letterhead, its own 81 and a gap of 10 put the title block at 121.
    EXPECT_EQ(c.TitleBlockTop, 30 + 81 + 10);
    EXPECT_EQ(c.PageY, 121 + 19 + 20) << "page 1 content starts below the title block";
    EXPECT_EQ(c.PageHeight, 1500) << "no printer";
    EXPECT_FALSE(c.PrintAvailable);
    c.NewPage();
    // Without a title block the content begins 30 below the letterhead: 30 + 81 + 30 = 141. Later
    // tests use this number as the top of a continued page.
    EXPECT_EQ(c.PageY, 141) << "later pages start below the letterhead";
    EXPECT_EQ(c.CurrentPage, 2);
    EXPECT_EQ(c.LayoutLog, std::vector<int>{kLogPageBreak});

    // A printer page 9260 pixels wide prints at scale 10; narrower than 980 at scale 1.
    EXPECT_EQ(ReportCanvas::PrintScale(9260), 10);
    EXPECT_EQ(ReportCanvas::PrintScale(979), 1);
    // The scale stays at 1 on a page far narrower than the report and does not drop to 0.
    EXPECT_EQ(ReportCanvas::PrintScale(100), 1);
    c.page = {true, 9260, 13000};
    // The printer is asked again at the start of a report, so the new page takes effect here and
    // not at the assignment above.
    c.StartReport(0);
    EXPECT_TRUE(c.PrintAvailable);
    // Printer pixels are brought back to report pixels by the scale: 13000 / 10 = 1300, less the
    // footer and a margin of 10.
    EXPECT_EQ(c.PageHeight, 1300 - c.FooterImage.height() - 10);
    EXPECT_TRUE(c.LayoutLog.empty()) << "a new report starts from nothing";
}

TEST_F(CanvasTest, LetterheadWithAProjectAndTitleBlockFromTheFiles) {
    // An open project makes the letterhead 149 pixels high instead of 81, and the content below it
    // moves down by the same 68 pixels.
    state.CurrentProject = 7;
    state.ProjectDirName = QStringLiteral("House");
    c.StartReport(3);
    EXPECT_EQ(c.LetterheadImage.height(), 149);
    c.NewPage();
    EXPECT_EQ(c.PageY, 209);

    // A title file whose first line is empty and no description: 19 pixels.
    WriteFile(QStringLiteral("report3.rt"), "\nSecond line\n");
    // Report number 3 picks the files report3.rt and report3.rd. An empty first line counts as no
    // title, even with text on the second line, so the block keeps the height it has without
    // files.
    c.StartReport(3);
    EXPECT_EQ(c.TitleBlockImage.height(), 19);
    EXPECT_EQ(c.PageY, 30 + 149 + 10 + 19 + 20);

    // A title and a one-line description: 50 + one line of text + 19, with the rule.
    WriteFile(QStringLiteral("report3.rt"), "Cutting list\n");
    WriteFile(QStringLiteral("report3.rd"), "All the bars of the project.\n");
    c.StartReport(3);
    // The height of a text line depends on the font, so the test allows a range: above 69 and
    // below 109 pixels.
    const int h = c.TitleBlockImage.height();
    EXPECT_GT(h, 50 + 19);
    EXPECT_LT(h, 50 + 19 + 40);
    bool rule = false;
    // Samples ten points of the row 13 pixels above the bottom edge, that is 6 into the last 19.
    // One black point is enough, so the rule need not start at the left edge.
    for (int x = 0; x < 920; x += 100) rule = rule || c.TitleBlockImage.pixelColor(x, h - 19 + 6) == Qt::black;
    EXPECT_TRUE(rule) << "a rule below the description";
}

// A project header whose designation, customer and remarks are each longer
// than the page: the letterhead grows, its lines wrapped, and keeps every
// text inside the page and off every other text.
TEST_F(CanvasTest, LongProjectLinesWrapInsideTheLetterhead) {
    const QString designation = QStringLiteral(
        "Clădire de birouri «Nord» – etajele 1–4, ferestre și uși din aluminiu cu rupere de punte termică, "
        "pereți cortină pe fațada principală și luminatoare în atriu, Str. Ștefan cel Mare nr. 12, Iași");
    const QString customer = QStringLiteral(
        "Societatea Comercială de Construcții și Instalații «Șantierul Nordului» S.R.L. – punct de lucru Bacău, "
        "depozitul central de materiale și atelierul de tâmplărie");
    // The remarks are long in all three cases, also in the one that expects 149 pixels, so a long
    // remark alone must not make the letterhead grow.
    const QString remark = designation + QStringLiteral(" – ") + customer;
    // Eight repeats make a text too long for the four lines it may take, which is what forces the
    // cut.
    const QString veryLong = (designation + QLatin1Char(' ')).repeated(8);
    const struct {
        const char* what;
        QString designation, customer;
        // `grows` says that the letterhead gets higher than 149 pixels, `whole` that the
        // designation is shown without being cut.
        bool grows, whole;
    } cases[] = {
        {"short lines", QStringLiteral("Family house"), QStringLiteral("Demo Client"), false, true},
        {"long designation and customer", designation, customer, true, true},
        {"designation of several pages", veryLong, QStringLiteral("Demo Client"), true, false},
    };
    for (const auto& k : cases) {
        // The state changes between two reports on one canvas. StartReport has to lay out the
        // letterhead anew, with nothing left of the case before.
        state.CurrentProject = 12;
        state.ProjectDirName = QStringLiteral("Birouri Nord");
        state.ProjectDate = QStringLiteral("2026-12-13");
        state.ProjectSystem = QStringLiteral("DORVEX");
        state.ProjectDesign = k.designation;
        state.ProjectRef = k.customer;
        state.ProjectRemarks = remark;
        c.StartReport(5);
        const FurnitureLayout& texts = c.LetterheadTexts;
        const int height = c.LetterheadImage.height();
        ExpectApart(texts, height, k.what);
        EXPECT_EQ(texts.Height, height) << k.what;
        const QString designationLine = GetMessage(101) + QStringLiteral(" : ") + k.designation;
        // The customer line has to survive whole in all three cases, also next to a designation
        // that is cut.
        const QString customerLine = GetMessage(89) + QStringLiteral(" : ") + k.customer;
        const QString shown = Joined(texts);
        EXPECT_TRUE(shown.contains(customerLine)) << k.what << ": " << qPrintable(shown);
        EXPECT_EQ(shown.contains(designationLine), k.whole) << k.what << ": " << qPrintable(shown);
        if (!k.grows) {
            // Each row on one line: the right-hand text ends at the right edge.
            EXPECT_EQ(height, 149) << k.what;
            ASSERT_EQ(texts.Texts.size(), 6u) << k.what;
            const FurnitureText& last = texts.Texts.back();
            EXPECT_EQ(last.Text, designationLine);
            // Right-aligned: the box starts at the page width less its own width. Its top, 121, is
            // 85 + 2 * 18, the same row the filter below starts from.
            EXPECT_EQ(last.Box.topLeft(), QPoint(kFurnitureWidth - last.Box.width(), 121));
        } else {
            EXPECT_GT(height, 149) << k.what;
        }
        if (!k.whole) {
            // Cut at its fourth line, which ends with "...".
            QStringList lines;
            // Collects the lines of the cut designation: texts at y 121 or lower, leaving out
            // those that begin at the left edge.
            for (const FurnitureText& t : texts.Texts)
                if (t.Box.y() >= 85 + 2 * 18 && t.Box.x() > 0) lines << t.Text;
            EXPECT_EQ(lines.size(), 4) << k.what;
            EXPECT_TRUE(!lines.isEmpty() && lines.last().endsWith(QStringLiteral("..."))) << k.what;
        }
        // Later pages start below the letterhead, however high it is.
        c.NewPage();
        EXPECT_EQ(c.PageY, 30 + height + 30) << k.what;
    }
}

// A title and a description longer than the page: the title wraps, centred,
// the description ends with "..." where the title block reaches its limit.
TEST_F(CanvasTest, LongTitleAndDescriptionStayInsideTheTitleBlock) {
    // Ends with a blank, so that repeats join as separate words. The comparison with the title
    // trims the last one.
    const QString words = QStringLiteral("Oferta pentru tâmplăria din aluminiu a clădirii «Nord» – etajele 1–4 ");
    WriteFile(QStringLiteral("report5.rt"), words.repeated(3).toUtf8());
    // Sixty lines of four repeats each are far more than 500 pixels can show, so the description
    // has to be cut.
    WriteFile(QStringLiteral("report5.rd"), (words.repeated(4) + QLatin1Char('\n')).repeated(60).toUtf8());
    c.StartReport(5);
    const FurnitureLayout& texts = c.TitleBlockTexts;
    const int height = c.TitleBlockImage.height();
    ExpectApart(texts, height, "title block");
    EXPECT_LE(height, 500);
    // The last text is read with back() below, which needs a list that is not empty.
    ASSERT_GT(texts.Texts.size(), 3u);
    int titleLines = 0;
    for (const FurnitureText& t : texts.Texts) {
        // The title lines are the bold ones; the description lines are passed over, as they are
        // not centred.
        if (!t.Bold) continue;
        ++titleLines;
        EXPECT_EQ(t.Box.x(), (kFurnitureWidth - t.Box.width()) / 2) << "centred: " << qPrintable(t.Text);
    }
    EXPECT_GT(titleLines, 1) << "the title is wrapped";
    // The title comes first in the layout, so joining its lines again must give the source text
    // with no word lost at a break.
    EXPECT_TRUE(Joined(texts).startsWith(words.repeated(3).trimmed())) << "the whole title";
    EXPECT_TRUE(texts.Texts.back().Text.endsWith(QStringLiteral("..."))) << qPrintable(texts.Texts.back().Text);
    ASSERT_GE(texts.RuleY, 0) << "a rule below the description";
    // The rule is 3 pixels thick and has to end inside the picture.
    EXPECT_LE(texts.RuleY + 3, height);
    EXPECT_GT(texts.RuleY, texts.Texts.back().Box.y());

    ExpectApart(c.FooterTexts, c.FooterImage.height(), "footer");
    // The contact text has several lines, laid out as separate texts. Its line ends are turned
    // into the blanks that Joined puts between them.
    EXPECT_EQ(Joined(c.FooterTexts),
              FooterCompanyLine() + QLatin1Char(' ') + FooterContactText().replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

// The two pictures are independent: antet.bmp belongs to the left area and antetre.bmp to the
// company block. One that cannot be read must not keep the other from being drawn.
TEST_F(CanvasTest, UnreadableLetterheadPicturesLeaveTheirAreaBlank) {
    WriteFile(QStringLiteral("antet.bmp"), "not a bitmap at all");
    QImage logo = WhiteImage(50, 20);
    logo.fill(Qt::red);
    // Stops here if the picture cannot be saved, since the red check below would then fail for the
    // wrong reason.
    ASSERT_TRUE(logo.save(dir.File(QStringLiteral("antetre.bmp")), "BMP"));
    c.StartReport(0);
    EXPECT_EQ(c.LetterheadImage.pixelColor(100, 30), Qt::white) << "the logo area stays empty";
    EXPECT_EQ(c.LetterheadImage.pixelColor(600, 30), Qt::red) << "the company block is drawn";
}

TEST_F(CanvasTest, TableLongerThanAPageContinuesWithoutHeader) {
    Start(0);
    const int top = c.PageY;
    // The height is taken from where the content starts, so it can be set only after Start: 160 +
    // 95 = 255.
    c.PageHeight = top + 19 * 5;  // five rows fit
    Table(3, 20);
    ASSERT_GE(c.Tables.size(), 2u);
    const ReportTable& first = c.Tables[0];
    EXPECT_EQ(first.Tag, 1);
    // The header and r0 to r4. The sixth row starts at 255, the page height itself, and is still
    // placed; the break comes with the row after it.
    EXPECT_EQ(first.RowCount, 6) << "the row that reaches past the page stays on it";
    // A table of n rows is 19 * n + 1 pixels high, so six rows take 115 and end at 160 + 115 =
    // 275, which is 255 + 20.
    EXPECT_EQ(first.Top + first.Height, c.PageHeight + 20);
    EXPECT_TRUE(first.FixedRow);
    const ReportTable& second = c.Tables[1];
    EXPECT_EQ(second.Tag, 2);
    EXPECT_EQ(second.Left, 50);
    EXPECT_EQ(second.Top, 141);
    EXPECT_FALSE(second.FixedRow) << "no header on the continuation";
    EXPECT_FALSE(second.FixedColumn);
    EXPECT_EQ(second.Text(0, 0), "r5c0") << "the continuation starts with the next row";
    EXPECT_TRUE(c.TableContinued);
    // A column may get wider on the continuation, for a longer text, but not narrower than on the
    // first page.
    for (int col = 0; col < 3; ++col) EXPECT_GE(second.ColWidths[size_t(col)], first.ColWidths[size_t(col)]);
    // A table is logged where it begins, so the continuation gets an entry of its own after the
    // break.
    EXPECT_EQ(c.LayoutLog[0], kLogTable);
    EXPECT_EQ(c.LayoutLog[1], kLogPageBreak);
    EXPECT_EQ(c.LayoutLog[2], kLogTable);
    // Twenty rows and the header. A row lost or repeated at a break would change the sum.
    int rows = 0;
    for (const ReportTable& t : c.Tables) rows += t.RowCount;
    EXPECT_EQ(rows, 21) << "every row in exactly one table";
    c.FinishReport();
    // Each page holds one part of the table, so pages and tables agree in number.
    EXPECT_EQ(c.PageCount(), int(c.Tables.size()));
}

TEST_F(CanvasTest, ColumnWidthIsTheWidestTextPlusFive) {
    Start(1500);
    c.BeginTable(50, c.PageY, 2, false);
    c.AddCell(QStringLiteral("A"));
    c.AddCell(QStringLiteral("B"));
    // SetCellText adds to the current cell and stays in it, and NextCell moves on. AddCell does
    // both in one call.
    c.SetCellText(QStringLiteral("long "));
    c.SetCellText(QStringLiteral("text"));
    c.NextCell();
    // The empty cell completes the second row. Without it "long text" would be dropped with the
    // incomplete row.
    c.AddCell(QString());
    c.EndTable();
    ASSERT_EQ(c.Tables.size(), 1u);
    const ReportTable& t = c.Tables[0];
    EXPECT_EQ(t.Text(1, 0), "long text") << "several calls build one cell";
    // The widest text of a column decides, header or not. Here it is the second row; in the other
    // column the header "B" wins over an empty cell.
    EXPECT_EQ(t.ColWidths[0], ReportTextWidth(QStringLiteral("long text"), 8) + 5);
    EXPECT_EQ(t.ColWidths[1], ReportTextWidth(QStringLiteral("B"), 8) + 5);
    // One pixel more than the columns together, just as the height is one more than the rows.
    EXPECT_EQ(t.Width, t.ColWidths[0] + t.ColWidths[1] + 1);
}

// A later row that reaches past the page is still placed and the table continues on the next page.
// A first row without room takes the table along instead, so no empty table stays behind.
TEST_F(CanvasTest, FirstRowThatDoesNotFitMovesTheTableWhole) {
    Start(1000);
    c.BeginTable(50, c.PageY, 2, false);
    // Only 10 pixels remain above the page height of 1000, less than the 19 of a row.
    c.PageY = 990;  // a builder moved the page position meanwhile
    c.AddCell(QStringLiteral("a"));
    c.AddCell(QStringLiteral("b"));
    c.AddCell(QStringLiteral("c"));
    c.AddCell(QStringLiteral("d"));
    c.EndTable();
    ASSERT_EQ(c.Tables.size(), 1u);
    // Tag holds the page number and has to follow the move, since BeginTable ran on page 1.
    EXPECT_EQ(c.Tables[0].Tag, 2);
    EXPECT_EQ(c.Tables[0].Top, 141);
    EXPECT_EQ(c.Tables[0].RowCount, 2);
    // The log order alone does not give the page of this table: its entry stands before the break
    // although its Tag is 2.
    EXPECT_EQ(c.LayoutLog, (std::vector<int>{kLogTable, kLogPageBreak})) << "the entry stays before the break";
}

TEST_F(CanvasTest, EmptyAndShortTables) {
    Start(1500);
    const int y = c.PageY;
    // No complete row: removed with the texts written into it.
    c.BeginTable(50, y, 3, false);
    c.AddCell(QStringLiteral("only one cell"));
    // One cell of three makes no row, so EndTable takes back the table, its text and its log
    // entry, leaves the page position alone and sets EndedTable to -1.
    c.EndTable();
    EXPECT_TRUE(c.Tables.empty());
    EXPECT_TRUE(c.LayoutLog.empty());
    EXPECT_EQ(c.PageY, y);
    EXPECT_EQ(c.EndedTable, -1);

    // The header row only: two rows, the second empty.
    c.BeginTable(50, c.PageY, 2, false);
    c.AddCell(QStringLiteral("H1"));
    c.AddCell(QStringLiteral("H2"));
    // This starts a second row that is not completed. The text is dropped but the row stays,
    // empty, so the height is 2 * 19 + 1 = 39.
    c.AddCell(QStringLiteral("half"));
    c.EndTable();
    ASSERT_EQ(c.Tables.size(), 1u);
    EXPECT_EQ(c.Tables[0].RowCount, 2);
    EXPECT_EQ(c.Tables[0].Height, 39);
    EXPECT_EQ(c.Tables[0].Text(1, 0), "");
    EXPECT_EQ(c.PageY, y + 39);
    c.EndTable();
    EXPECT_EQ(c.PageY, y + 39) << "a second end does nothing";

    // With a fixed first column one complete row is one row.
    c.BeginTable(50, c.PageY, 2, true);
    c.AddCell(QStringLiteral("Name"));
    c.AddCell(QStringLiteral("F1"));
    c.EndTable();
    ASSERT_EQ(c.Tables.size(), 2u);
    // The fixed column does away with the empty second row of the case above, which leaves 19 + 1
    // = 20 pixels.
    EXPECT_EQ(c.Tables[1].RowCount, 1);
    EXPECT_EQ(c.Tables[1].Height, 20);
}

TEST_F(CanvasTest, LabelsAndTextLines) {
    Start(1000);
    c.PageY = 989;  // 11 above the page height: stays
    c.AddLabel(300, 500, QStringLiteral("stays"), kStyleBold, 12);
    ASSERT_EQ(c.Labels.size(), 1u);
    EXPECT_EQ(c.Labels[0].Tag, 1);
    EXPECT_EQ(c.Labels[0].Left, 300);
    // The label stands at the y it was given. PageY decides just whether the page still has room.
    EXPECT_EQ(c.Labels[0].Top, 500);
    EXPECT_EQ(c.Labels[0].Size, 12);
    EXPECT_EQ(c.Labels[0].Style, kStyleBold);
    EXPECT_EQ(c.PageY, 989) << "a label does not move the page position";
    c.PageY = 990;  // 10 above: a new page, at its start whatever y was given
    c.AddLabel(300, 500, QStringLiteral("moves"), 7, -1);
    ASSERT_EQ(c.Labels.size(), 2u);
    EXPECT_EQ(c.Labels[1].Tag, 2);
    // The given 500 was meant for the page before, so after the break it gives way to the content
    // start of the new page.
    EXPECT_EQ(c.Labels[1].Top, 141);
    // A size of -1 falls back to 8 points.
    EXPECT_EQ(c.Labels[1].Size, 8);
    EXPECT_EQ(c.Labels[1].Style, kStyleNone) << "an unknown style is none";
    c.AddLabel(0, 0, QString());
    EXPECT_EQ(c.Labels.size(), 2u) << "an empty text places nothing";

    // A line takes 18 pixels even when it is empty, though an empty one places no label.
    // "a\r\n\nb" has three lines, so it gives 2 labels and 3 * 18 = 54 pixels. "one\n" ends with
    // an empty second line, so it advances by 36.
    const struct {
        const char* text;
        size_t labels;
        int advance;
    } cases[] = {{"one\ntwo", 2, 36}, {"", 0, 18}, {"one\n", 1, 36}, {"a\r\n\nb", 2, 54}};
    for (const auto& k : cases) {
        // Starts a new report for each case, so that labels and page position do not add up.
        Start(1500);
        const int y = c.PageY;
        c.AddTextLines(QString::fromLatin1(k.text));
        EXPECT_EQ(c.Labels.size(), k.labels) << k.text;
        EXPECT_EQ(c.PageY, y + k.advance) << k.text;
        if (k.labels == 2) {
            EXPECT_EQ(c.Labels[0].Left, 50);
            EXPECT_EQ(c.Labels[0].Top, y);
            EXPECT_FALSE(c.Labels[0].Caption.endsWith(QLatin1Char('\r')));
        }
    }
}

TEST_F(CanvasTest, RulesAndPictures) {
    Start(1500);
    const int y = c.PageY;
    // A rule takes its y as given and its left edge and width from the page, and it leaves the
    // page position where it was.
    c.AddRule(y + 5);
    ASSERT_EQ(c.Rules.size(), 1u);
    EXPECT_EQ(c.Rules[0].Left, 30);
    EXPECT_EQ(c.Rules[0].Top, y + 5);
    EXPECT_EQ(c.Rules[0].Width, 920);
    EXPECT_EQ(c.Rules[0].Height, 3);
    EXPECT_EQ(c.PageY, y);

    // A picture is cropped to its non-white extent and moves the page position.
    QImage pic = WhiteImage(300, 200);
    {
        // The painter has a block of its own, so that it has finished before the image is read.
        QPainter p(&pic);
        // Covers x 20 to 119 and y 10 to 69. Cropping works at the right and bottom only, so the
        // blank margin at the left and top stays and the size is 120 x 70.
        p.fillRect(QRect(20, 10, 100, 60), Qt::black);
    }
    c.AddImage(pic);
    ASSERT_EQ(c.Pictures.size(), 1u);
    EXPECT_EQ(c.Pictures[0].Left, 0);
    EXPECT_EQ(c.Pictures[0].Top, y);
    EXPECT_EQ(c.Pictures[0].Width, 120);
    EXPECT_EQ(c.Pictures[0].Height, 70);
    EXPECT_EQ(c.PageY, y + 70);
    pic.fill(Qt::green);  // the canvas keeps its own copy
    EXPECT_EQ(c.Pictures[0].Image.pixelColor(50, 50), Qt::black);
    // No pixel is found to crop to, so the extent stays at the full size.
    c.AddImage(WhiteImage(90, 40));
    EXPECT_EQ(c.Pictures[1].Width, 90) << "a white picture keeps its size";
    EXPECT_EQ(c.Pictures[1].Height, 40);

    // Scaled pictures fill the 200 pixels above the page position.
    const int before = c.PageY;
    // Scaled to a width of 370, half of 740, which makes the height 400 / 2 = 200.
    QImage wide(740, 400, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    c.AddScaledImage(wide);
    EXPECT_EQ(c.Pictures[2].Width, 370);
    EXPECT_EQ(c.Pictures[2].Height, 200);
    EXPECT_EQ(c.Pictures[2].Left, 30);
    EXPECT_EQ(c.Pictures[2].Top, before - 200);
    // Scaled up by two to 370 x 300. The height follows the width and is not held to 200, and the
    // page position stays as it was.
    QImage low(185, 150, QImage::Format_RGB32);
    low.fill(Qt::blue);
    c.AddScaledImage(low);
    EXPECT_EQ(c.Pictures[3].Width, 370);
    EXPECT_EQ(c.Pictures[3].Height, 300);
    EXPECT_EQ(c.PageY, before);

    // A side picture is copied whole and moves the page position by its height.
    c.AddSideImage(WhiteImage(60, 45), 600, before);
    ASSERT_EQ(c.SidePictures.size(), 1u);
    EXPECT_EQ(c.SidePictures[0].Left, 600);
    EXPECT_EQ(c.PageY, before + 45);
    // Scaled pictures are logged like cropped ones, while a side picture has a kind of its own.
    EXPECT_EQ(c.LayoutLog, (std::vector<int>{kLogRule, kLogPicture, kLogPicture, kLogPicture, kLogPicture,
                                             kLogSidePicture}));
}

TEST(ImageExtent, StopsAtTheLastPixelOtherThanWhite) {
    QImage img = WhiteImage(100, 80);
    {
        QPainter p(&img);
        p.fillRect(QRect(10, 5, 30, 25), Qt::black);  // x 10..39, y 5..29
    }
    // w and h go in as the full size, because FindImageExtent writes them only when it finds a
    // pixel.
    int w = 100, h = 80;
    FindImageExtent(img, &w, &h);
    // The last black column is 39 and the last black row 29; the extent is a size and so one more
    // than each.
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    // Pixels in the last two columns and rows are not looked at.
    img = WhiteImage(100, 80);
    // Column 99 lies beyond the scan for the width, and the scan for the height leaves out the
    // last five columns, so both miss this pixel. The one in row 79 is missed in the same way.
    img.setPixelColor(99, 40, Qt::black);
    img.setPixelColor(50, 79, Qt::black);
    // Set back to the full size, as the first call left 40 and 30 here.
    w = 100;
    h = 80;
    FindImageExtent(img, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 80);
    // A tiny picture has nothing to scan.
    QImage tiny(2, 2, QImage::Format_RGB32);
    tiny.fill(Qt::black);
    // The scan would begin at column 2 - 3 = -1, so it does not run and both sizes stay.
    w = h = 2;
    FindImageExtent(tiny, &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
}

// The extent read column by column, as its rule says it.
void PlainExtent(const QImage& img, int* width, int* height) {
    // The mask drops the alpha byte and compares the rest exactly, so 255, 255, 254 already counts
    // as drawn.
    const auto white = [](QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; };
    bool found = false;
    // Goes left from the third column from the right and stops at the first one with a pixel other
    // than white. Column 0, row 0 and the last five rows are not looked at. For a picture of 100 x
    // 80 that means x from 97 down to 1 and y from 1 to 74.
    for (int x = img.width() - 3; x >= 1 && !found; --x)
        for (int y = 1; y < img.height() - 5 && !found; ++y)
            if (!white(img.pixel(x, y))) {
                *width = x + 1;
                // Ends both loops at once, so the rightmost column found is the one that counts.
                found = true;
            }
    // Reset for the second pass, which finds the height in the same way with rows and columns
    // exchanged. A pass that finds nothing leaves its output as the caller set it.
    found = false;
    for (int y = img.height() - 3; y >= 1 && !found; --y)
        for (int x = 1; x < img.width() - 5 && !found; ++x)
            if (!white(img.pixel(x, y))) {
                *height = y + 1;
                found = true;
            }
}

// Holds FindImageExtent against the plain version above on 200 random pictures. Their sides run
// from 1 to 59, so pictures too small to scan can come up as well.
TEST(ImageExtent, SameAsTheColumnByColumnRule) {
    for (int seed = 1; seed <= 200; ++seed) {
        // The seed is fixed for each round and printed on failure, which tells which round to run
        // again.
        QRandomGenerator rng{quint32(seed)};
        QImage img = WhiteImage(rng.bounded(1, 60), rng.bounded(1, 60));
        // Draws zero to three pixels, so a picture may stay white. Near-white is mixed in because
        // it must count as drawn.
        for (int i = rng.bounded(0, 4); i > 0; --i)
            img.setPixelColor(rng.bounded(img.width()), rng.bounded(img.height()),
                              rng.bounded(2) ? QColor(Qt::black) : QColor(255, 255, 254));
        // -1 cannot be a result, so it shows that both versions leave an output alone when they
        // find nothing.
        int w = -1, h = -1, plainW = -1, plainH = -1;
        FindImageExtent(img, &w, &h);
        PlainExtent(img, &plainW, &plainH);
        EXPECT_EQ(w, plainW) << seed;
        EXPECT_EQ(h, plainH) << seed;
    }
}

// A kept picture shows the pixels of the part it was given, packed or not.
TEST(ReportImage, KeepsThePixelsOfItsPart) {
    // Painted without antialiasing, so the drawing has four colours in all: white, light blue, red
    // and black.
    QImage drawing = WhiteImage(400, 300);
    {
        QPainter p(&drawing);
        p.fillRect(QRect(20, 10, 200, 150), QColor(200, 230, 250));
        p.setPen(Qt::red);
        p.drawLine(20, 10, 220, 160);
        p.setPen(Qt::black);
        p.drawRect(QRect(20, 10, 200, 150));
    }
    QImage noise(120, 90, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    // Random pixels give nearly as many colours as there are pixels, which is what keeps this
    // picture unpacked. The OR sets the alpha byte to opaque.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, rng.generate() | 0xFF000000u);
    QImage translucent(80, 60, QImage::Format_ARGB32);
    // One translucent colour in a format other than RGB32. The kept picture has to come back as
    // RGB32 all the same.
    translucent.fill(QColor(10, 20, 30, 128));
    const struct {
        const char* name;
        QImage image;
        int width, height;
        bool packed;
    } cases[] = {
        {"a drawing of few colours", drawing, 230, 170, true},
        {"the whole drawing", drawing, 400, 300, true},
        {"a picture of many colours", noise, 100, 80, false},
        {"another format", translucent, 50, 40, true},
        {"a part larger than the picture", drawing, 500, 400, true},
    };
    for (const auto& c : cases) {
        const ReportImage kept = ReportImage::Packed(c.image, c.width, c.height);
        // The part is limited to the size of the picture: 500 x 400 asked of 400 x 300 gives 400 x
        // 300. QImage::copy past the edge would add filler pixels that the kept picture does not
        // have.
        const QImage expected =
            c.image.copy(0, 0, std::min(c.width, c.image.width()), std::min(c.height, c.image.height()))
                .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(kept.IsPacked(), c.packed) << c.name;
        ASSERT_EQ(kept.width(), expected.width()) << c.name;
        ASSERT_EQ(kept.height(), expected.height()) << c.name;
        const QImage shown = kept.ToImage();
        EXPECT_EQ(shown.format(), QImage::Format_RGB32) << c.name;
        EXPECT_TRUE(shown == expected) << c.name;
        // Single pixels are checked apart from ToImage, for packed and unpacked pictures alike.
        // Points outside the part are skipped: at 50 x 40 the first two remain.
        for (const QPoint at : {QPoint(0, 0), QPoint(25, 12), QPoint(120, 80), QPoint(21, 100)})
            if (at.x() < expected.width() && at.y() < expected.height())
                EXPECT_EQ(kept.pixelColor(at.x(), at.y()), expected.pixelColor(at.x(), at.y())) << c.name;
        // One column past the right edge must give an invalid colour and not a pixel of the next
        // row.
        EXPECT_FALSE(kept.pixelColor(expected.width(), 0).isValid()) << c.name;
    }
    // Drawing on the picture afterwards leaves the kept one as it was.
    const ReportImage kept = ReportImage::Packed(drawing, 400, 300);
    const QImage before = kept.ToImage();
    drawing.fill(Qt::green);
    EXPECT_TRUE(kept.ToImage() == before);
    // A part without width gives a null picture.
    EXPECT_TRUE(ReportImage::Packed(drawing, 0, 10).isNull());
}

TEST_F(CanvasTest, CallsAfterTheWindowClosedAreIgnored) {
    Start(1500);
    c.BeginTable(50, c.PageY, 2, false);
    c.AddCell(QStringLiteral("a"));
    c.CloseReport();  // the user closed the window while the table was open
    EXPECT_TRUE(c.Tables.empty());
    EXPECT_TRUE(c.LetterheadImage.isNull());
    // The table this cell belonged to went with the report, so the call has to return before it
    // looks for the open table.
    c.AddCell(QStringLiteral("b"));
    c.NextCell();
    c.EndTable();
    c.AddLabel(50, 50, QStringLiteral("late"));
    c.AddTextLines(QStringLiteral("x\ny"));
    c.AddRule(10);
    c.AddImage(WhiteImage(10, 10));
    c.AddScaledImage(WhiteImage(10, 10));
    c.AddSideImage(WhiteImage(10, 10), 0, 0);
    c.NewPage();
    c.FinishReport();
    EXPECT_FALSE(c.IsOpen());
    // FinishReport on a closed report does not mark it as finished.
    EXPECT_FALSE(c.IsFinished());
    EXPECT_TRUE(c.Labels.empty());
    EXPECT_TRUE(c.Pictures.empty());
    EXPECT_TRUE(c.LayoutLog.empty());
    // The next report starts as usual.
    Start(1500);
    // The table left open must not reach the new report, which ends with this one table alone.
    Table(2, 1);
    c.FinishReport();
    EXPECT_EQ(c.Tables.size(), 1u);
    EXPECT_TRUE(c.IsFinished());
}

TEST_F(CanvasTest, NoCapacityLimitsTheModel) {
    // High enough for 1201 rows of 19 pixels, 22819 in all, so that the table is not split.
    Start(1000000);
    Table(150, 1200);  // more columns and rows than the original window held
    ASSERT_EQ(c.Tables.size(), 1u);
    EXPECT_EQ(c.Tables[0].RowCount, 1201);
    // Row 0 is the header, so the text r1199 stands in row 1200.
    EXPECT_EQ(c.Tables[0].Text(1200, 149), "r1199c149");
    for (int i = 0; i < 1200; ++i) c.NewPage();
    c.FinishReport();
    EXPECT_EQ(c.PageCount(), 1201);
    // The last page is empty and still has a bottom.
    EXPECT_GT(c.PageBottomOf(1201), 0);
}

TEST_F(CanvasTest, PageNavigation) {
    Start(1500);
    for (int page = 1; page <= 5; ++page) {
        c.AddLabel(50, c.PageY, QStringLiteral("page %1").arg(page));
        // Gives each page a different height, so a footer left at the position of another page is
        // noticed.
        c.PageY += 18 * page;
        // No break after page 5, as it would add an empty sixth page.
        if (page < 5) c.NewPage();
    }
    c.FinishReport();
    EXPECT_EQ(c.PageCount(), 5);
    // FinishReport shows page 1 and puts the footer at its bottom without a navigation call.
    EXPECT_EQ(c.ShownPage, 1);
    EXPECT_TRUE(c.TitleBlockVisible);
    EXPECT_EQ(c.FooterTop, c.PageBottomOf(1));
    c.PreviousPage();
    EXPECT_EQ(c.ShownPage, 1) << "nothing before page 1";
    c.LastPage();
    EXPECT_EQ(c.ShownPage, 5);
    EXPECT_FALSE(c.TitleBlockVisible);
    EXPECT_EQ(c.FooterTop, c.PageBottomOf(5));
    c.NextPage();
    EXPECT_EQ(c.ShownPage, 5) << "nothing after the last page";
    c.PreviousPage();
    EXPECT_EQ(c.ShownPage, 4);
    EXPECT_EQ(c.FooterTop, c.PageBottomOf(4));
    EXPECT_NE(c.PageBottomOf(4), c.PageBottomOf(5));
    ASSERT_EQ(c.ElementsOfPage(4).size(), 1u);
    // Index is used in the list of the element's kind. Labels is the right one here because a
    // label is all that page 4 holds.
    EXPECT_EQ(c.Labels[size_t(c.ElementsOfPage(4)[0].Index)].Caption, "page 4");
    c.FirstPage();
    EXPECT_EQ(c.ShownPage, 1);
    EXPECT_TRUE(c.TitleBlockVisible);
    EXPECT_EQ(c.FooterTop, c.PageBottomOf(1));

    // A one-page report keeps page 1 with its title block.
    Start(1500);
    c.AddTextLines(QStringLiteral("only"));
    c.FinishReport();
    c.NextPage();
    c.LastPage();
    EXPECT_EQ(c.ShownPage, 1);
    EXPECT_TRUE(c.TitleBlockVisible);
}

TEST(Progress, NeverDividesByZero) {
    const struct {
        // 1 of 0 counts as complete and 0 of 0 as not begun. Results stay between 0 and 100, so 5
        // of 4 gives 100 and -1 of 4 gives 0. In the last case done * 100 does not fit into 32
        // bits; the true value is 95.2, cut to 95.
        int done, total, percent;
    } cases[] = {{0, 0, 0}, {1, 0, 100}, {0, 1, 0}, {1, 1, 100}, {1, 4, 25}, {5, 4, 100}, {-1, 4, 0},
                 {2000000000, 2100000000, 95}};
    for (const auto& k : cases) EXPECT_EQ(ProgressPercent(k.done, k.total), k.percent) << k.done << "/" << k.total;
}

TEST(PageSelectionTest, RangeTexts) {
    // Read for a report of 5 pages. Pages keep the order typed, so "4,2" gives 4 then 2, and a
    // repeated page is kept once. A range running backwards is empty and no error, but its ends
    // are still checked, which makes "7-5" out of range. In "-2" the hyphen is a range sign with
    // no number before it. `title` is true where page 1 is among the pages.
    const struct {
        const char* text;
        PageSelectionError error;
        std::vector<int> pages;
        bool title;
    } cases[] = {
        {"1-3,5", PageSelectionError::None, {1, 2, 3, 5}, true},
        {"2,4", PageSelectionError::None, {2, 4}, false},
        {"4,2", PageSelectionError::None, {4, 2}, false},
        {"2,2", PageSelectionError::None, {2}, false},
        {"1-3,2-4", PageSelectionError::None, {1, 2, 3, 4}, true},
        {"1,3-4", PageSelectionError::None, {1, 3, 4}, true},
        {" 2 , 3 ", PageSelectionError::None, {2, 3}, false},
        {"3-1", PageSelectionError::None, {}, false},
        {"0", PageSelectionError::OutOfRange, {}, false},
        {"7", PageSelectionError::OutOfRange, {}, false},
        {"2-9", PageSelectionError::OutOfRange, {}, false},
        {"7-5", PageSelectionError::OutOfRange, {}, false},
        {"abc", PageSelectionError::NotANumber, {}, false},
        {"1,", PageSelectionError::NotANumber, {}, false},
        {"1-", PageSelectionError::NotANumber, {}, false},
        {"-2", PageSelectionError::NotANumber, {}, false},
        {"1,,2", PageSelectionError::NotANumber, {}, false},
    };
    for (const auto& k : cases) {
        PageSelection sel;
        const PageSelectionResult r = ParsePageSelection(QString::fromLatin1(k.text), false, 5, &sel);
        EXPECT_EQ(r.Error, k.error) << k.text;
        // After an error the test expects nothing of the contents of `sel`.
        if (k.error != PageSelectionError::None) continue;
        EXPECT_FALSE(sel.All) << k.text;
        EXPECT_EQ(sel.Pages, k.pages) << k.text;
        EXPECT_EQ(sel.PrintTitleBlock, k.title) << k.text;
        for (int page = 1; page <= 5; ++page)
            EXPECT_EQ(IsPageSelected(sel, page),
                      std::find(k.pages.begin(), k.pages.end(), page) != k.pages.end())
                << k.text << " page " << page;
    }
    // Kept for the next two calls, so the second one also shows that the title block flag set by
    // the first is cleared.
    PageSelection sel;
    EXPECT_TRUE(ParsePageSelection(QStringLiteral("garbage"), true, 5, &sel).Ok()) << "Print All ignores the text";
    EXPECT_TRUE(sel.All);
    EXPECT_TRUE(sel.PrintTitleBlock);
    EXPECT_TRUE(ParsePageSelection(QString(), false, 5, &sel).Ok());
    EXPECT_TRUE(sel.All) << "an empty range prints every page";
    EXPECT_FALSE(sel.PrintTitleBlock) << "without the title block";
    EXPECT_TRUE(IsPageSelected(sel, 3));

    // The range dialog converts without bounds.
    EXPECT_TRUE(CheckPageRangeText(QStringLiteral("0,99-120")).Ok());
    EXPECT_EQ(CheckPageRangeText(QStringLiteral("1,x")).Error, PageSelectionError::NotANumber);
    // Item names the part that could not be read, here the second.
    EXPECT_EQ(CheckPageRangeText(QStringLiteral("1,x")).Item, "x");
}
