// The project report on a headless report canvas: the section frame with its
// heads, total rows and guard, the row cells, and the Cutting Details,
// Profiles and Glasses sections.
#include <QDir>
#include <QStringList>
#include <functional>
#include <new>
#include <stdexcept>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "app/engine/WmfImage.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/CanvasText.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/engine/OptimisationResults.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportDriver.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Drives the report writers with hand-made cuts, totals and material lines, then reads back what
// they left on the canvas as text, cells, pictures and page position. Set-up loads the messages
// first, then a two-item catalogue, then opens the report. The context made last writes to the
// fixture's own canvas and message list, so a test calls a writer through `ctx` and inspects
// `canvas` and `messages`. Tests that lay out a second report call StartReport again, which drops
// the earlier output. Expected texts come from GetMessage, so they follow whichever language was
// loaded last.
class ProjectReport : public test::DemoStateFixture {
protected:
    void SetUp() override {
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        // Messages sit in a table shared by the program, and some tests switch it to language 2.
        // Loading language 1 here for each test keeps those switches from leaking into the next
        // one.
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        catalog = std::make_unique<test::CatalogScope>();
        catalog->Group("10", 1);
        catalog->Group("29", 4);
        catalog->Colour("RAL", 1);
        tagITEM& k = catalog->Item("K-1", "10", "M");
        k.item_cod_fabrica = "N-K1";
        k.item_designation = "Rama";
        k.item_design_1 = "Frame";
        // Weight and price are per unit of the item: per metre for K-1, per square metre for GL.
        // 10 m of K-1 thus weigh 12 kg.
        k.item_weight = 1.2;
        k.item_price_unit = 13;
        k.item_optimise = "1";
        tagITEM& g = catalog->Item("GL", "29", "Q");
        g.item_cod_fabrica = "N-GL";
        g.item_designation = "Sticla";
        g.item_weight = 25;
        g.item_price_unit = 40;
        // The canvas needs an open report before a table or label is placed. PageY, which the
        // tests pass to BeginTable, is read after this call.
        canvas.StartReport(4);
        ctx = std::make_unique<ProjectReportContext>(
            ProjectReportContext{canvas, state.ADOConnection1, state.ADOConnection2, messages});
        ctx->Project = 1;
        ctx->Options.DefaultCurrency = "EUR";
        ctx->Options.SecondCurrency = "USD";
        // A rate of 2 makes the second currency easy to tell in the expected rows: it is the first
        // price doubled, as 253.5 and 507.
        ctx->Options.ExchangeRate = 2;
    }
    void TearDown() override {
        // The catalogue entries go before the base fixture takes its state down, the reverse of
        // the order in which SetUp made them.
        catalog.reset();
        DemoStateFixture::TearDown();
    }

    QStringList Labels() const { return test::CanvasLabels(canvas); }
    QStringList Rows() const { return test::CanvasRows(canvas); }
    // Writes `cells` into a fresh table and gives back its only row.
    template <class F>
    QStringList OneRow(int columns, F cells) {
        // `cells` must write at least one cell. EndTable keeps no table that stayed empty, so the
        // back() below would then give an earlier table, or be undefined if there is none.
        canvas.BeginTable(50, canvas.PageY, columns, false);
        cells();
        canvas.EndTable();
        const ReportTable& t = canvas.Tables.back();
        QStringList out;
        for (int c = 0; c < t.ColCount; ++c) out << t.Text(0, c);
        return out;
    }
    // Looks the item up in the catalogue at once, so it has to be there before the total is made.
    // `min_rest` is the shortest rest in millimetres that counts as reusable; with the default 0
    // no rest is too short.
    LItemsD Total(const char* item, int min_rest = 0) {
        LItemsD t;
        t.item = item;
        t.item_index = FindItem(QString::fromLatin1(item));
        t.colour = "RAL";
        t.unit = 'P';
        t.min_rest = min_rest;
        return t;
    }
    // Lengths are in millimetres and the two cut values are codes for the ends: 0 is a straight
    // cut, 1 a 45 degree one. Item and colour match those of Total("K-1"), so pieces and total
    // speak of the same profile.
    static cut_details_int Cut(int pieces, double length, int left, int right, const char* pos = "W1") {
        cut_details_int c;
        c.pieces = pieces;
        c.length = length;
        c.left_cut = left;
        c.right_cut = right;
        c.position = pos;
        c.item = "K-1";
        c.colour = "RAL";
        return c;
    }
    // A material list of one line: `quantity` pieces of K-1 in RAL, `length` long.
    static MyNewLines FramePieces(int quantity, double length) {
        MyNewLines list;
        MyNewLine* l = list.Append();
        l->Item = "K-1";
        l->ItemGroup = "10";
        l->Colour = "RAL";
        l->Quantity = quantity;
        l->Length = length;
        return list;
    }
    // `group` is the index into the totals list, 0 for its first item. `rest` is what remains of
    // one bar, not of all `bars` together; callers keep it consistent with the pieces, as 2 x 1500
    // + 3020 + 480 = 6500.
    static cut_details Pattern(int group, int bars, double length, double rest, std::vector<cut_details_int> cuts) {
        cut_details p;
        p.group_index = group;
        p.nr_bars = bars;
        p.bar_length = length;
        p.rest = rest;
        p.cuts = std::move(cuts);
        return p;
    }

    std::unique_ptr<test::CatalogScope> catalog;
    ReportCanvas canvas;
    CollectedMessages messages;  // what the report tells
    // Declared after the canvas and the messages it writes to, so it is destroyed before them.
    std::unique_ptr<ProjectReportContext> ctx;
};

TEST_F(ProjectReport, HeadsHaveTheColumnsOfTheirKind) {
    // Every box ticked, both names.
    const struct {
        int kind;
        int cells;
    } kinds[] = {{4, 9}, {5, 11}, {6, 11}, {3, 8}, {7, 9}};
    for (const auto& k : kinds) {
        // The column count comes from the ticked boxes and sizes the table, while the head writer
        // decides by itself which cells to write. The test holds the two together: one cell too
        // few or too many would shift all rows beneath.
        const int columns = ctx->Config.ReportColumnCount(k.kind);
        EXPECT_EQ(columns, k.cells) << k.kind;
        if (k.kind == 3 || k.kind == 7) {
            // This head opens its own table and leaves it open, so there is no BeginTable on this
            // path; the EndTable at the end of the loop closes it. The materials head writes into
            // a table the caller has begun.
            WriteProfilesTableHead(*ctx, k.kind);
        } else {
            canvas.BeginTable(50, canvas.PageY, columns, false);
            WriteMaterialsTableHead(*ctx, k.kind, "bars");
        }
        const ReportTable& t = canvas.Tables.back();
        EXPECT_EQ(canvas.CellRow, 1) << "one head row, filled exactly: kind " << k.kind;
        // The canvas moves to column 0 of the next row once a row is full. Row 1 with column 0
        // therefore means exactly `columns` cells were written.
        EXPECT_EQ(canvas.CellColumn, 0) << k.kind;
        EXPECT_EQ(t.Text(0, columns - 1), GetMessage(112) + " USD") << k.kind;
        if (k.kind != 3 && k.kind != 7) {
            // The price of 1 is passed on through the rate; what matters here is only that the row
            // fills up and the cursor stands at the start of row 2.
            WriteMaterialsTotalRow(*ctx, k.kind, 1, 1);
            EXPECT_EQ(canvas.CellRow, 2) << "the total row lines up with the head: kind " << k.kind;
            EXPECT_EQ(canvas.CellColumn, 0) << k.kind;
        } else if (k.kind == 7) {
            WriteMaterialsTotalRow(*ctx, 7, 1, 1);
            EXPECT_EQ(canvas.CellRow, 2);
            EXPECT_EQ(canvas.CellColumn, 0);
        }
        canvas.EndTable();
    }
    // f8 adds nothing to a materials head, f5 and f6 nothing to kind 4.
    ctx->Config.f[8].Checked = false;
    EXPECT_EQ(ctx->Config.ReportColumnCount(5), 11);
    ctx->Config.f[5].Checked = ctx->Config.f[6].Checked = false;
    EXPECT_EQ(ctx->Config.ReportColumnCount(4), 9);
}

TEST_F(ProjectReport, UnitHeadInTheUsersLanguage) {
    // "Pieces" is message 87 in English; in Romanian the head shows "Bucati".
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 2, loadNotes));
    const int columns = ctx->Config.ReportColumnCount(5);
    canvas.BeginTable(50, canvas.PageY, columns, false);
    // The unit is passed by its English text and translated through the message table. A text that
    // is found nowhere is shown as it came, as the second table checks.
    WriteMaterialsTableHead(*ctx, 5, "Pieces");
    EXPECT_EQ(canvas.Tables.back().Text(0, 4), "Bucati");
    canvas.EndTable();
    canvas.BeginTable(50, canvas.PageY, columns, false);
    WriteMaterialsTableHead(*ctx, 5, "it's no message");  // a quote is bound, not a failure
    EXPECT_EQ(canvas.Tables.back().Text(0, 4), "it's no message");
    canvas.EndTable();
}

TEST_F(ProjectReport, RowCells) {
    // 3 pieces of 6500 mm give 6.5 m each and 19.5 m together. The first argument after the
    // context of the identity cells chooses the names: 2 writes all four cells, 1 leaves out the
    // first.
    EXPECT_EQ(OneRow(11, [&] {
                  WriteItemIdentityCells(*ctx, 2, "N", "O", "D", "C");
                  WriteQuantityCells(*ctx, 3, 6500, "m");
                  WriteWeightPriceCells(*ctx, 23.4, 253.5);
              }),
              (QStringList{"N", "O", "D", "C", "3", "6.5", "19.5", "m", "23.4", "253.5", "507"}));
    // A quantity of 0 leaves its cell blank and the total repeats the single length, instead of
    // turning to 0. A weight of 0 is blank too, but a price of 0 is written as 0.
    EXPECT_EQ(OneRow(10, [&] {
                  WriteItemIdentityCells(*ctx, 1, "N", "O", "D", "C");
                  WriteQuantityCells(*ctx, 0, 1234, "m");
                  WriteWeightPriceCells(*ctx, 0, 0);
              }),
              (QStringList{"O", "D", "C", "", "1.23", "1.23", "m", "", "0", "0"}));
    EXPECT_EQ(OneRow(3, [&] { WriteQuantityCells(*ctx, 0, 1236, "m"); })[1], "1.24");
    // Together these three boxes take out the piece count, the unit and the weight, which leaves
    // length, total length and the two prices.
    ctx->Config.f[5].Checked = ctx->Config.f[7].Checked = ctx->Config.f[9].Checked = false;
    EXPECT_EQ(OneRow(4, [&] {
                  WriteQuantityCells(*ctx, 2, 1000, "m");
                  // The second price is worked out from the price before rounding: 1.004 x 2 =
                  // 2.008 gives 2.01, where the rounded 1 would have given 2.
                  WriteWeightPriceCells(*ctx, 5, 1.004);  // only the second price is a rounded product
              }),
              (QStringList{"1", "2", "1", "2.01"}));
}

TEST_F(ProjectReport, TotalRows) {
    // The materials total rounds both prices, and a weight of 0 stays blank. The profiles total
    // below rounds the length and the second price but writes the first price in full, 1234.5678.
    EXPECT_EQ(OneRow(11, [&] { WriteMaterialsTotalRow(*ctx, 5, 0, 1234.5678); }),
              (QStringList{GetMessage(157), "", "", "", "", "", "", "", "", "1234.57", "2469.14"}));
    EXPECT_EQ(OneRow(8, [&] { WriteProfilesTotalRow(*ctx, 2, 12.345, 0, 1234.5678); }),
              (QStringList{GetMessage(157), "", "", "", "12.35", "0", "1234.5678", "2469.14"}));
    // OneRow can't be used here, as no table is left to read. The writer puts out nothing for a
    // price of 0 although length and weight are given, and EndTable then discards the table; the
    // materials total keeps its row in the same case.
    const size_t before = canvas.Tables.size();
    canvas.BeginTable(50, canvas.PageY, 8, false);
    WriteProfilesTotalRow(*ctx, 2, 12, 3, 0);
    canvas.EndTable();
    EXPECT_EQ(canvas.Tables.size(), before) << "no total row for a price total of 0";
    EXPECT_EQ(OneRow(9, [&] { WriteMaterialsTotalRow(*ctx, 7, 75, 0); }),
              (QStringList{GetMessage(157), "", "", "", "", "", "75", "0", "0"}));
}

TEST_F(ProjectReport, SectionsStartAndGuard) {
    // RunReportSection runs the body and returns true if it came to its end. The suffix is used
    // only for the message of a failure.
    EXPECT_TRUE(RunReportSection(*ctx, " 2 !", [&] {
        BeginReportSection(*ctx);
        canvas.AddTextLines("first");
    }));
    EXPECT_EQ(canvas.CurrentPage, 1) << "the first section goes on where the page is";
    // Taken after the first section so that the failed one can be compared with it: the guard must
    // bring back labels, tables, page position and page number.
    const QStringList before = Labels();
    const int pageY = canvas.PageY;
    EXPECT_FALSE(RunReportSection(*ctx, " 3 !", [&] {
        BeginReportSection(*ctx);
        canvas.AddTextLines("half");
        // The table is still open with one of two cells written when the failure comes, so the
        // guard has to drop a half-filled table as well as finished text.
        canvas.BeginTable(50, canvas.PageY, 2, false);
        canvas.AddCell("x");
        ListaItems none;
        // Asking an empty list for entry 4 throws, which ends the section in the same way as a
        // failure deep inside a real one.
        MaterialTotalAt(none, 4);  // fails
    }));
    ASSERT_EQ(messages.Texts.size(), 1);
    const QStringList told = messages.Texts[0].split('\n');
    EXPECT_EQ(told[0], GetMessage(7) + " 3 !");
    EXPECT_EQ(told.size(), 2) << "the cause beneath: " << messages.Texts[0].toStdString();
    EXPECT_EQ(Labels(), before) << "nothing of the failed section stays";
    EXPECT_TRUE(canvas.Tables.empty());
    EXPECT_EQ(canvas.PageY, pageY);
    // The failed section had already begun a new page, since it was not the first. The page is
    // taken back with the rest, so the next section lands on page 2, not 3.
    EXPECT_EQ(canvas.CurrentPage, 1);
    EXPECT_TRUE(RunReportSection(*ctx, " 7 !", [&] {
        BeginReportSection(*ctx);
        canvas.AddTextLines("next");
    }));
    EXPECT_EQ(canvas.CurrentPage, 2) << "a later section starts on a new page";
    EXPECT_EQ(Labels().last(), "next");
}

// A section that stops shows message 7 with its suffix and, beneath it, the
// cause its failure carries; a failure without a text, or memory running
// out, shows the message alone.
TEST_F(ProjectReport, AStoppedSectionNamesItsCause) {
    // `shown` is the whole message expected. An empty cause must not leave a trailing line break,
    // and for bad_alloc the exception's own text is not shown.
    const struct {
        const char* what;
        std::function<void()> fail;
        QString shown;
    } cases[] = {
        {"a database's text", [] { throw std::runtime_error("no such table: Stocks"); },
         GetMessage(7) + " 6!\nno such table: Stocks"},
        {"a text of two lines", [] { throw std::runtime_error("injected fault\nUnable to fetch row"); },
         GetMessage(7) + " 6!\ninjected fault\nUnable to fetch row"},
        {"no text", [] { throw std::runtime_error(""); }, GetMessage(7) + " 6!"},
        {"memory", [] { throw std::bad_alloc(); }, GetMessage(7) + " 6!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The messages pile up over the cases, so they are cleared to let the comparison below
        // also prove that one message was shown and no more.
        messages.Texts.clear();
        EXPECT_FALSE(RunReportSection(*ctx, " 6!", c.fail));
        EXPECT_EQ(messages.Texts, QStringList{c.shown});
    }
}

TEST_F(ProjectReport, PieceMarksAndLines) {
    const QString deg = QString(QChar(0xB0));
    // The count is padded to four places and the length to twelve, so lines stand in columns. A
    // longer count such as 12345 is written in full and pushes the rest to the right.
    EXPECT_EQ(PieceListLine(10, 1500, 1, 1),
              "  10 " + GetMessage(87) + "        1500 mm   45" + deg + "/===\\45" + deg);
    EXPECT_EQ(PieceListLine(12345, 1234.5, 2, 3), "12345 " + GetMessage(87) + "      1234.5 mm   <===#");
    // The second argument picks the end: true puts the stroke before the angle, false after it.
    // The third allows marks for codes 2 and 3; without it they give an empty text, as an unknown
    // code such as 4 does either way.
    EXPECT_EQ(CutEndMark(0, false, false), "90" + deg + "|");
    EXPECT_EQ(CutEndMark(0, true, false), "|90" + deg);
    // Codes 10 and 11 are drawn as 45 degree cuts, like code 1.
    EXPECT_EQ(CutEndMark(10, true, false), "/45" + deg);
    EXPECT_EQ(CutEndMark(11, false, false), "45" + deg + "\\");
    EXPECT_EQ(CutEndMark(3, false, true), " #");
    EXPECT_EQ(CutEndMark(2, true, false), "");
    EXPECT_EQ(CutEndMark(4, false, true), "");
}

TEST_F(ProjectReport, UsageBar) {
    // The bar has 2.5 pixels per percent: 80, 10 and 10 become 200, 25 and 25, plus one pixel for
    // the closing line, which makes 251.
    const QImage bar = DrawUsageBar(80, 10, 10);  // a = 200, b = 25, c = 25
    ASSERT_EQ(bar.size(), QSize(251, 18));
    EXPECT_EQ(bar.pixel(100, 8), qRgb(255, 255, 255));  // used
    EXPECT_EQ(bar.pixel(200, 8), qRgb(0, 0, 0));        // the lines between the parts
    EXPECT_EQ(bar.pixel(225, 8), qRgb(0, 0, 0));
    EXPECT_EQ(bar.pixel(240, 8), qRgb(255, 0, 0));      // waste
    // The reusable part is hatched, so a single pixel may fall between two strokes. Counting the
    // green ones between the two dividing lines avoids depending on where the strokes lie.
    int green = 0;
    for (int x = 201; x < 225; ++x)
        for (int y = 1; y < 17; ++y) green += bar.pixel(x, y) == qRgb(0, 128, 0);
    EXPECT_GT(green, 20);  // hatched
    // With no reusable part the used part reaches to 95 x 2.5 = 237.5. The loop stops before that
    // and expects no trace of hatching.
    const QImage none = DrawUsageBar(95, 0, 5);
    for (int x = 1; x < 237; ++x) EXPECT_NE(none.pixel(x, 8), qRgb(0, 128, 0)) << x;
}

TEST_F(ProjectReport, ProfilePicture) {
    // The trailing slash is needed, because the file path is made by appending to this text.
    const QString data = QDir(test::DbScriptDir()).absoluteFilePath(QStringLiteral("../data")) + "/";
    const QImage pic = ProfileSectionPicture(data, "K50-101");
    ASSERT_FALSE(pic.isNull());
    // The longer side is brought to exactly 250 and the other follows the drawing's proportions,
    // so either may be the one that hits the limit.
    EXPECT_TRUE(pic.width() == 250 || pic.height() == 250) << pic.width() << "x" << pic.height();
    EXPECT_LE(std::max(pic.width(), pic.height()), 250);
    // Inverted against the drawing at the same size, inside the grey dotted frame.
    const QImage plain = LoadWmf(data + "profiles/K50-101.wmf")
                             .convertToFormat(QImage::Format_RGB32)
                             .scaled(pic.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int inverted = 0;
    // Samples every seventh pixel and stays 5 pixels inside the edge, so that the frame is not
    // compared. The mask drops the alpha byte, which the inversion would flip as well.
    for (int y = 5; y < pic.height() - 5; y += 7)
        for (int x = 5; x < pic.width() - 5; x += 7)
            inverted += (pic.pixel(x, y) & 0xFFFFFF) == (~plain.pixel(x, y) & 0xFFFFFF);
    EXPECT_GT(inverted, 100);
    int grey = 0;
    for (int x = 0; x < pic.width(); ++x) grey += (pic.pixel(x, 0) & 0xFFFFFF) == 0x808080u;
    EXPECT_GT(grey, pic.width() / 4) << "the dotted frame";
    EXPECT_TRUE(ProfileSectionPicture(data, "NO-SUCH").isNull());
    // From the profiles folder this name would lead back to an existing drawing. It still gives no
    // picture, so a name with a path in it is refused and not merely not found.
    EXPECT_TRUE(ProfileSectionPicture(data, "../profiles/K50-101").isNull());
}

TEST_F(ProjectReport, CuttingDetails) {
    ListaItems totals;
    // With a minimum of 300 the rest of 480 is reusable and the one of 220 is lost.
    totals.items.push_back(Total("K-1", 300));
    // Three bars with two pieces of 1500 (45/45) and one with four: one line of 10.
    std::vector<cut_details> patterns = {
        Pattern(0, 3, 6500, 480, {Cut(2, 1500, 1, 1), Cut(1, 3020, 0, 0, "W2")}),
        Pattern(0, 1, 6500, 220, {Cut(4, 1500, 1, 1, "W2"), Cut(1, 280, 2, 3)}),
    };
    ReportCuttingDetails(*ctx, patterns, totals);
    const QStringList labels = Labels();
    const QString deg = QString(QChar(0xB0));
    EXPECT_EQ(labels.first(), GetMessage(152));
    // Equal length and equal ends merge across patterns, times the bars: 3 x 2 + 1 x 4 = 10. The
    // position plays no part, as W1 and W2 fall into one line.
    EXPECT_TRUE(labels.contains(PieceListLine(10, 1500, 1, 1))) << labels.join('\n').toStdString();
    EXPECT_TRUE(labels.contains(PieceListLine(3, 3020, 0, 0)));
    EXPECT_TRUE(labels.contains(PieceListLine(1, 280, 2, 3)));
    // A pattern cut from several bars shows their number; one cut from a single bar shows the
    // length alone.
    EXPECT_TRUE(labels.contains("3x6500 :"));
    EXPECT_TRUE(labels.contains("6500 :"));
    EXPECT_TRUE(labels.contains("4x"));
    EXPECT_TRUE(labels.contains("===  " + GetMessage(155) + ":   W1")) << "codes 2 and 3 unmarked in a pattern";
    EXPECT_TRUE(labels.contains(GetMessage(154) + ":   480   "));
    // Pieces 15000 + 9060 + 280 = 24.34 m of 26 m; reusable 3 x 480.
    EXPECT_TRUE(labels.contains(GetMessage(157) + ":     24.34  " + GetMessage(114) + "     29.21  " + GetMessage(113)));
    EXPECT_TRUE(labels.contains(GetMessage(157) + ":     4  " + GetMessage(161) + "        26  " + GetMessage(114) +
                                "        31.2  " + GetMessage(113)));
    // 26 - 24.34 = 1.66 m not used, of which 0.22 m is lost and 3 x 0.48 = 1.44 m reusable. Each
    // percentage is of the 26 m and rounded on its own, so 0.85 and 5.54 add up to 6.39 beside
    // 6.38.
    EXPECT_TRUE(labels.contains("\t" + GetMessage(157) + "\t\t1.66 " + GetMessage(114) + "\t( 6.38% )"));
    EXPECT_TRUE(labels.contains("\t" + GetMessage(158) + "\t0.22 " + GetMessage(114) + "\t( 0.85% )"));
    EXPECT_TRUE(labels.contains("\t" + GetMessage(159) + "\t1.44 " + GetMessage(114) + "\t( 5.54% )"));
    EXPECT_EQ(Rows(), (QStringList{GetMessage(99) + "|" + GetMessage(100) + "|" + GetMessage(101) + "|" + GetMessage(102),
                                   "N-K1|K-1|Rama|RAL"}));
    EXPECT_EQ(canvas.SidePictures.size(), 1u) << "the usage bar; no profile picture in the test folder";
    // The report marks each cut as it gathers equal pieces, and does so in the caller's patterns.
    // That is why they are not const here, unlike those handed to the profile summaries.
    for (const cut_details& p : patterns)
        for (const cut_details_int& c : p.cuts) EXPECT_TRUE(c.counted);
}

TEST_F(ProjectReport, CuttingDetailsSummaryPercentages) {
    // L 13 m, P 12.3 m, R 0.48 m.
    ListaItems totals;
    totals.items.push_back(Total("K-1", 300));
    // Both bars hold one straight piece. The shares are of 13 m: 0.7 is 5.38%, 0.22 is 1.69% and
    // 0.48 is 3.69%.
    std::vector<cut_details> patterns = {Pattern(0, 1, 6500, 480, {Cut(1, 6020, 0, 0)}),
                                         Pattern(0, 1, 6500, 220, {Cut(1, 6280, 0, 0)})};
    ReportCuttingDetails(*ctx, patterns, totals);
    const QString m = " " + GetMessage(114) + "\t( ";
    const QStringList labels = Labels();
    EXPECT_TRUE(labels.contains("\t" + GetMessage(157) + "\t\t0.7" + m + "5.38% )"));
    EXPECT_TRUE(labels.contains("\t" + GetMessage(158) + "\t0.22" + m + "1.69% )"));
    EXPECT_TRUE(labels.contains("\t" + GetMessage(159) + "\t0.48" + m + "3.69% )"));
}

TEST_F(ProjectReport, ProfileSummaries) {
    // F 10, E 10, B 4, P 5; 2 bars of 4762 with rest 300: 2 x 1200 (0/1) and 1 x 2000 (1/1).
    ctx->Wastes = {10, 10, 5, 4};
    ListaItems totals;
    totals.items.push_back(Total("K-1", 500));
    const std::vector<cut_details> patterns = {
        Pattern(0, 2, 4762, 300, {Cut(2, 1200, 0, 1), Cut(1, 2000, 1, 1)})};
    std::vector<ProfileSummary> s = SummariseProfiles(*ctx, patterns, totals);
    ASSERT_EQ(s.size(), 1u);
    // 2 bars x (2 x 1200 + 2000) = 8800 mm.
    EXPECT_NEAR(s[0].used, 8.8, 1e-9);
    // Per bar: trims 20, -5, positioning 15, blades 8 + 12 + 12 = 32: 62; twice, and 600 of short rests.
    EXPECT_NEAR(s[0].loss, 0.724, 1e-9);
    EXPECT_EQ(s[0].offcut, 0);
    EXPECT_NEAR(s[0].used + s[0].loss + s[0].offcut, 2 * 4.762, 1e-9) << "the length of the bars cut";
    EXPECT_DOUBLE_EQ(s[0].weight_per_metre, 1.2);
    EXPECT_DOUBLE_EQ(s[0].price_per_metre, 13 + 1.9 * 0);  // the colour has no surface price here

    // A rest equal to the minimum is reusable: the 2 x 300 mm move from loss to offcut and only
    // the 2 x 62 mm of cutting remain lost.
    totals.items[0].min_rest = 300;
    s = SummariseProfiles(*ctx, patterns, totals);
    EXPECT_NEAR(s[0].loss, 0.124, 1e-9);
    EXPECT_NEAR(s[0].offcut, 0.6, 1e-9);

    // No trims: two positionings per bar (rest 6000 - 10 - 5000).
    s = SummariseProfiles(*ctx, {Pattern(0, 3, 6000, 990, {Cut(1, 5000, 0, 0)})}, totals);
    // Three bars at 10 mm of positioning lose 30 mm, and 3 x 990 = 2970 mm are kept.
    EXPECT_NEAR(s[0].loss, 0.03, 1e-9);
    EXPECT_NEAR(s[0].offcut, 2.97, 1e-9);
    // Straight pieces in a row share their cuts: 20 + 8 + 4 + 4 of 6000 - 4000 - 1964.
    s = SummariseProfiles(*ctx, {Pattern(0, 1, 6000, 1964, {Cut(3, 1000, 0, 0), Cut(1, 1000, 0, 0)})}, totals);
    EXPECT_NEAR(s[0].loss, 0.036, 1e-9);
}

TEST_F(ProjectReport, ProfilesSection) {
    ctx->Wastes = {10, 10, 5, 4};
    ctx->Options.PricesIn = 2;
    ListaItems totals;
    totals.items.push_back(Total("K-1", 500));
    // A negative price counts per kilogram: 2.5 x 1.2 kg = 3 per metre. It is changed in the cache
    // after the total was made, which works because the total carries only the item's index.
    ItemCache[size_t(FindItem(QStringLiteral("K-1")))].item_price_unit = -2.5;  // per kilogram: 3 per metre
    const std::vector<cut_details> patterns = {
        Pattern(0, 2, 4762, 300, {Cut(2, 1200, 0, 1), Cut(1, 2000, 1, 1)})};
    ReportProfiles(*ctx, patterns, totals);
    const QStringList rows = Rows();
    // Used 8.8 m, 10.56 kg, 26.4; loss 0.724 m; table 4: 9.524 m.
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL|8.8|10.56|26.4|52.8")) << rows.join('\n').toStdString();
    // 0.724 m x 1.2 = 0.8688 kg, and x 3 = 2.172. All of it is worked out from the unrounded
    // length; 0.72 m would give 2.16.
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL|0.72|0.87|2.17|4.34"));
    EXPECT_TRUE(rows.contains("N-K1|K-1|Rama|RAL|9.52|11.43|28.57|57.14"));
    EXPECT_EQ(rows.count(GetMessage(99) + "|" + GetMessage(100) + "|" + GetMessage(101) + "|" + GetMessage(102) + "|" +
                         GetMessage(170) + "|" + GetMessage(113) + "|" + GetMessage(112) + " EUR|" + GetMessage(112) +
                         " USD"),
              4);
    // The minimum of 500 turns the rest of 300 into loss, so the offcut table has a price total of
    // 0 and gets no total row.
    EXPECT_EQ(rows.filter(GetMessage(157) + "|").size(), 3) << "no total row for the empty offcut table";
    EXPECT_TRUE(Labels().contains(GetMessage(178) + " 9.52 m 11.43 " + GetMessage(113) + " , 28.57 EUR ( 57.14 USD )"));

    // Nothing cut: heads only, and a consumption line of zeros.
    canvas.StartReport(4);
    // With 2 the consumption line gives both currencies; with 0 it ends after the first.
    ctx->Options.PricesIn = 0;
    ReportProfiles(*ctx, {}, totals);
    EXPECT_EQ(Rows().size(), 8) << "four heads, each with its empty row";
    EXPECT_EQ(Rows().filter(GetMessage(157) + "|").size(), 0);
    EXPECT_TRUE(Labels().contains(GetMessage(178) + " 0 m 0 " + GetMessage(113) + " , 0 EUR"));
}

TEST_F(ProjectReport, Glasses) {
    catalog->Item("GX", "29", "Q");  // another glass
    MyNewLines list;
    // For a glass line Length holds the area in square metres, not a length, and DimText the size
    // as text.
    auto add = [&](const char* item, const char* group, int qty, double area, const char* dim) {
        MyNewLine* l = list.Append();
        l->Item = item;
        l->ItemGroup = group;
        l->Quantity = qty;
        l->Length = area;
        l->DimText = dim;
    };
    add("K-1", "10", 4, 1000, "");
    add("GL", "29", 2, 0.75, "1000*750=0.75sm");
    // Lines merge by glass and size text. 4 x 0.75 = 3 comes from the first area; adding up each
    // line's own would give 3.02.
    add("GL", "29", 2, 0.76, "1000*750=0.75sm");  // merged, the first area counts
    add("GL", "29", 1, 0.5, "1000*500=0.5sm");
    add("NOPE", "29", 9, 1, "x");                 // not in the catalog: left out
    add("GX", "29", 1, 1, "1000*1000=1sm");
    ReportGlasses(*ctx, list);
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 5) << rows.join('\n').toStdString();
    // The sizes show their area in the unit of the message table, as the area column.
    const QString sqm = " " + GetMessage(108);
    // 3 square metres x 25 = 75 kg and x 40 = 120, doubled to 240 in the second currency.
    EXPECT_EQ(rows[1], "N-GL|GL|Sticla|4|1000*750=0.75" + sqm + "|3" + sqm + "|75|120|240");
    // The name cells are blank because the row belongs to the same glass as the one above; they
    // are filled again when the glass changes.
    EXPECT_EQ(rows[2], "||" "|1|1000*500=0.5" + sqm + "|0.5" + sqm + "|12.5|20|40");
    EXPECT_EQ(rows[3], "|GX||1|1000*1000=1" + sqm + "|1" + sqm + "||0|0");
    EXPECT_EQ(rows[4], GetMessage(157) + "||||||87.5|140|280");
    // ... in the language of the program.
    CollectedMessages notes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 2, notes));
    canvas.StartReport(4);
    ReportGlasses(*ctx, list);
    // Only the size and area fields are compared, the ones in which the unit appears.
    EXPECT_EQ(Rows().value(1).section('|', 4, 5), "1000*750=0.75 mp|3 mp");

    canvas.StartReport(4);
    ReportGlasses(*ctx, MyNewLines());
    // An empty list still gets its total row, with a blank weight and prices of 0.
    EXPECT_EQ(Rows().last(), GetMessage(157) + "||||||" "|0|0");
}

TEST_F(ProjectReport, DriverRunsTheChosenSections) {
    for (auto& r : ctx->Config.r) r.Checked = false;
    ctx->Config.r[7].Checked = true;
    const MyNewLines list = FramePieces(2, 2000);
    // The list holds no glass at all, yet the chosen section is laid out with its title.
    OptimisationResults r = BuildReports(*ctx, list);
    EXPECT_EQ(r.totals.nr_items(), 0) << "Glasses alone need no optimisation";
    EXPECT_EQ(Labels().first(), GetMessage(254));

    ctx->Config.r[3].Checked = true;
    canvas.StartReport(4);
    // The flag is cleared by the first section and StartReport does not set it again. Left as it
    // was, the Profiles section would begin on page 2 and Glasses on page 3.
    ctx->FirstSection = true;
    r = BuildReports(*ctx, list);
    ASSERT_EQ(r.totals.nr_items(), 1);
    EXPECT_EQ(r.patterns.size(), 1u);
    EXPECT_EQ(Labels().first(), GetMessage(175));
    EXPECT_EQ(canvas.CurrentPage, 2) << "Glasses on a page of its own";
    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('\n'));
}

TEST(ReportWindow, SmallScreens) {
    // The window takes 90% of the width and 80% of the height: 1280 becomes 1152 and 720 becomes
    // 576. One short side is enough, be it the height here or the width of 800 below; 1024 x 768
    // itself no longer counts as small.
    EXPECT_EQ(SmallScreenReportSize({1280, 720}), QSize(1152, 576));
    EXPECT_EQ(SmallScreenReportSize({1024, 768}), std::nullopt);
    EXPECT_EQ(SmallScreenReportSize({800, 1200}), QSize(720, 960));
}

}  // namespace

// The project's general price addition that cannot be read, at once or
// part-way, is told as a read that failed, in the user's language, and stops
// the report before any section: it is never taken silently as no addition,
// nor do the report's prices go without it.
TEST_F(ProjectReport, AGeneralAdditionThatCannotBeReadIsTold) {
    // Shows first that the value is read properly and without a message, so the failures below can
    // only come from the refused read.
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_PREFERENCES SET PP_GEN = 19 WHERE PG_NR = 1"));
    ASSERT_EQ(ReadReportPpGen(*ctx), 19);
    ASSERT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
    test::HeldThenPartWay(state.ADOConnection2, state.ADOConnection1, [&](Database& holder, bool partWay) {
        messages.Texts.clear();
        // The same failure is tried on the bare read and through the driver, to show that
        // BuildReports lets RunStopped pass and adds no second message.
        for (const bool wholeReport : {false, true}) {
            SCOPED_TRACE(wholeReport ? "the report driver" : "the read alone");
            messages.Texts.clear();
            // A fresh report empties the canvas, so a label found afterwards must come from this
            // run.
            canvas.StartReport(4);
            bool stopped = false;
            const QString reason =
                test::RunRefused(state.ADOConnection1, holder, partWay, "PROJ_PREFERENCES", "PG_NR = 1", [&] {
                    // RunStopped is caught inside the callback, so it does not travel through the
                    // helper, which still has to return the reason.
                    try {
                        if (wholeReport) BuildReports(*ctx, FramePieces(1, 1000));
                        else ReadReportPpGen(*ctx);
                    } catch (const RunStopped&) {
                        stopped = true;
                    }
                });
            EXPECT_TRUE(stopped);
            test::ExpectToldOnceAsNotRead(messages.Texts, kMsgTableNotRead, "PROJ_PREFERENCES", reason);
            EXPECT_TRUE(Labels().isEmpty()) << "no section laid out";
        }
    });
}

TEST_F(ProjectReport, TheStockBarsAreTheBalancesWithPiecesAndALength) {
    Database& projects = state.ADOConnection1;
    ASSERT_TRUE(projects.Exec("DELETE FROM Stocks"));
    // One row for each case: no pieces and no length are left out, a missing colour is read as
    // empty, and 3000000000 pieces exceed a 32-bit integer and are held at 2147483647.
    ASSERT_TRUE(projects.Exec("INSERT INTO Stocks (Item_No, Pieces, Length, cod_culoare) VALUES "
                              "('K-1', 2, 6000, 'RAL'), ('K-1', 0, 5000, 'RAL'), ('S-1', 10, NULL, ''), "
                              "('K-2', 1, 1200, NULL), ('K-3', 3000000000, 4000, '')"));
    CollectedMessages told;
    const std::optional<std::vector<StockBars>> bars = LoadStockBars(projects, told);
    ASSERT_TRUE(bars.has_value()) << qPrintable(told.Texts.join('\n'));
    QStringList read;
    // The two-text arg fills %1 and %2 in one go; each later arg then takes the lowest number
    // left, so length comes before pieces.
    for (const StockBars& b : *bars) read << QString("%1/%2/%3/%4").arg(b.Item, b.Colour).arg(b.Length).arg(b.Pieces);
    EXPECT_EQ(read, (QStringList{"K-1/RAL/6000/2", "K-2//1200/1", "K-3//4000/2147483647"}));

    // A stock that cannot be read: the bars are not read, and a report that
    // optimises stops, told once as the read that failed.
    ASSERT_TRUE(projects.Exec("ALTER TABLE Stocks RENAME TO Stocks_gone"));
    // Replaced as a whole, since clearing the texts would leave the Failed flag as it was.
    told = CollectedMessages();
    EXPECT_FALSE(LoadStockBars(projects, told).has_value());
    ASSERT_EQ(told.Texts.size(), 1);
    EXPECT_TRUE(told.Failed);
    EXPECT_TRUE(told.Texts[0].contains(test::NoTableCause("Stocks"))) << qPrintable(told.Texts[0]);
    for (auto& r : ctx->Config.r) r.Checked = false;
    // This section needs the optimisation and with it the stock. Glasses alone would finish
    // without reading it, and the test would prove nothing.
    ctx->Config.r[5].Checked = true;
    // The assignment keeps the same object, so the context goes on writing to the list that is
    // checked below.
    messages = CollectedMessages();
    bool stopped = false;
    try {
        BuildReports(*ctx, FramePieces(1, 1000));
        ADD_FAILURE() << "the report went on without the stock";
    } catch (const RunStopped&) {
        stopped = true;
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(messages.Failed);
    ASSERT_EQ(messages.Texts.size(), 1) << qPrintable(messages.Texts.join('|'));
    EXPECT_TRUE(messages.Texts[0].contains("Stocks")) << qPrintable(messages.Texts[0]);
    EXPECT_TRUE(messages.Texts[0].contains(test::NoTableCause("Stocks"))) << qPrintable(messages.Texts[0]);
    test::ExpectToldOnceAsNotRead(messages.Texts, kMsgTableNotRead, "Stocks", test::NoTableCause("Stocks"));
}
