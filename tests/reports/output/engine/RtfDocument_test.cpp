// The RTF document and the RTF export of a report.
#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "reports/ReportExportSupport.h"
#include "reports/output/engine/ReportExport.h"
#include "reports/output/engine/RtfDocument.h"

using namespace kesto;

namespace {

// What WriteParagraph puts before a text when the paragraph settings are untouched. The blank at
// the end belongs to it: it closes the last control word, so that the text does not run into it.
const QByteArray kDefaultParagraph =
    "\\pard\\plain\\ql\\fi0\\li0\\ri0\\sb0\\sa0\\sl0\\animtext0\\expndtw0\\kerning0\\charscalex100\\f0\\fs15\\cf0"
    "\\b0\\caps0\\striked0\\i0\\outl0\\shad0\\scaps0\\strike0\\ulnone ";

TEST(RtfDocument, HeaderDefinesTheFontTheTextUsesAndEndsWithTheSection) {
    RtfDocument d;
    d.WriteHeader();
    const QByteArray t = d.Text();
    EXPECT_TRUE(t.startsWith("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 DejaVu Sans;}"));
    EXPECT_TRUE(t.contains("{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red192\\green192\\blue192;"
                           "\\red255\\green255\\blue255;}"));
    EXPECT_TRUE(t.contains("\\viewkind1\\viewscale100\\paperw12240\\paperh15840\\margl900\\margr900\\margt1440"
                           "\\margb1440\\gutter0"));
    EXPECT_TRUE(t.endsWith("\n\\sectd\\sbknone\\pgwsxn12240\\pghsxn15840\\marglsxn900\\margrsxn900\\margtsxn1440"
                           "\\margbsxn1440\\guttersxn0\\headery720\\footery720"));
    // Text() grows with each call, so endsWith looks at what the last call added. The second
    // argument asks for a paragraph break first; with false the paragraph words follow without
    // one.
    d.WriteParagraph(QStringLiteral("x"), true);
    EXPECT_TRUE(d.Text().endsWith("\n\\par" + kDefaultParagraph + "x"));
    d.Paragraph.InTable = true;
    d.WriteParagraph(QStringLiteral("y"), false);
    QByteArray cell = kDefaultParagraph;
    // Inside a table the paragraph carries the table word in place of the plain one, and the rest
    // of the string is unchanged.
    cell.replace("\\plain", "\\intbl");
    EXPECT_TRUE(d.Text().endsWith("\n" + cell + "y"));
    d.EndDocument();
    EXPECT_TRUE(d.Text().endsWith("y\n\\par}"));
    // The file has CR LF after every line.
    const QByteArray file = d.FileBytes();
    EXPECT_TRUE(file.endsWith("\\par}\r\n"));
    // Text() has no line end after its last line but the file does, hence one more.
    EXPECT_EQ(file.count("\r\n"), d.Text().count('\n') + 1);
}

TEST(RtfDocument, TextIsEscaped) {
    // Characters beyond ASCII are written as a number followed by "?", the one substitute
    // character that uc1 in the header announces. The numbers are signed 16-bit values: the first
    // half of the surrogate pair, 0xD83D = 55357, becomes 55357 - 65536 = -10179.
    const struct {
        QString in;
        QByteArray out;
    } cases[] = {
        {QStringLiteral("a\\b{c}d"), "a\\\\b\\{c\\}d"},
        {QStringLiteral("Fenêtre"), "Fen\\u234?tre"},
        {QStringLiteral("€ Ω"), "\\u8364? \\u937?"},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?"},  // a surrogate pair: two escapes
        {QStringLiteral("a\tb\nc"), "a\\tab b\\line c"},
    };
    for (const auto& c : cases) EXPECT_EQ(RtfDocument::Escape(c.in), c.out) << c.in.toStdString();
}

TEST(RtfDocument, KeywordTables) {
    // Border and underline numbers run from 0 to 17 and shading numbers from 1 to 12. One outside
    // its range gives an empty word. The second argument of ShadingKeyword picks the cell form of
    // the word.
    EXPECT_EQ(RtfDocument::BorderKeyword(0), "\\brdrs");
    EXPECT_EQ(RtfDocument::BorderKeyword(17), "\\brdrengrave");
    EXPECT_EQ(RtfDocument::BorderKeyword(18), "");
    EXPECT_EQ(RtfDocument::BorderKeyword(-1), "");
    EXPECT_EQ(RtfDocument::ShadingKeyword(1, false), "\\bghoriz");
    EXPECT_EQ(RtfDocument::ShadingKeyword(12, true), "\\clbgdkdcross");
    EXPECT_EQ(RtfDocument::ShadingKeyword(0, true), "");
    EXPECT_EQ(RtfDocument::ShadingKeyword(13, false), "");
    EXPECT_EQ(RtfDocument::UnderlineKeyword(0), "\\ulnone");
    EXPECT_EQ(RtfDocument::UnderlineKeyword(17), "\\ulwave");
    EXPECT_EQ(RtfDocument::UnderlineKeyword(18), "");
    // The size is passed because the first byte is zero and would otherwise end the text.
    EXPECT_EQ(RtfDocument::HexEncode(QByteArray("\x00\x0f\xa0\xff", 4)), "000fa0ff");

    RtfDocument d;
    d.WriteHeader();
    d.Cell.Bottom.Present = true;
    d.Cell.Bottom.Style = 3;
    // Amount 2500, pattern 4, colours 1 and 3, as the expected words below show. Of the borders
    // just the bottom one is present, so no words for the other three sides are written.
    d.Cell.Shading = {true, 2500, 4, 1, 3};
    d.DefineCell(1200);
    EXPECT_TRUE(d.Text().endsWith("\n\\tcelld\\clvertalc\\cltxlrtb\\clbrdrb\\brdrdb\\brdrw5\\brsp0\\brdrcf0"
                                  "\\clbgbdiag\\clshdng2500\\clcfpat1\\clcbpat3\\cellx1200"));
    d.BeginRow();
    EXPECT_TRUE(d.Text().endsWith("\n\\trowd\\trgaph115\\trql\\trleft0\\trrh0\\trpaddb0\\trpaddfb3\\trpaddl0"
                                  "\\trpaddfl3\\trpaddr0\\trpaddfr3\\trpaddt0\\trpaddft3"));
}

class RtfExportTest : public ::testing::Test {
protected:
    // The report has to be started before a test adds to it. `program` is declared before the
    // canvas, so the program state is set up first and outlives it.
    void SetUp() override { canvas.StartReport(0); }
    // Finishes the report, so a test calls it once, after adding its last element. It uses EXPECT
    // because ASSERT does not compile in a function that returns a value.
    QByteArray Export() {
        canvas.FinishReport();
        EXPECT_TRUE(FillRtfFromReport(canvas, doc));
        return doc.Text();
    }
    test::ScopedProgramState program;
    test::NoPrinterCanvas canvas;
    RtfDocument doc;
};

TEST_F(RtfExportTest, EmptyReportIsTheHeaderAndTheEnd) {
    RtfDocument header;
    header.WriteHeader();
    // Letterhead, title block and footer belong to the canvas and leave nothing in the document.
    EXPECT_EQ(Export(), header.Text() + "\n\\par}");
}

TEST_F(RtfExportTest, TablesLabelsAndPictures) {
    canvas.AddLabel(50, canvas.PageY, QStringLiteral("Fenêtre {A}\\1"));
    canvas.AddLabel(400, canvas.PageY, QStringLiteral("beside"));
    // The first two labels share one y; this step makes "below" a new line of the report.
    canvas.PageY += 18;
    canvas.AddLabel(50, canvas.PageY, QStringLiteral("below"));
    canvas.PageY += 18;
    canvas.BeginTable(50, canvas.PageY, 3, false);
    for (const char* t : {"H1", "H2", "H3", "a", "b", "c"}) canvas.AddCell(QString::fromLatin1(t));
    canvas.EndTable();
    QImage pic(200, 100, QImage::Format_RGB32);
    pic.fill(Qt::white);
    pic.setPixel(199, 99, qRgb(255, 0, 0));  // full extent kept by the canvas
    canvas.AddImage(pic);
    canvas.AddRule(canvas.PageY);
    canvas.NewPage();
    const QByteArray t = Export();

    // Labels: own paragraph, then an empty one; a new line of the report one more before it.
    const QByteArray p = "\n\\par" + kDefaultParagraph;
    EXPECT_TRUE(t.contains(p + "Fen\\u234?tre \\{A\\}\\\\1" + p + p + "beside" + p + p + p + "below" + p));
    // Every row: three cells 1200 twips wide, shaded white with no pattern word.
    EXPECT_EQ(t.count("\\trowd"), 2);
    // Cell edges add up from the left: 1200, 2400, 3600. Background 3 is white, as the header's
    // colour table counts from 0: black, red, grey, white.
    EXPECT_EQ(t.count("\\tcelld\\clvertalc\\cltxlrtb\\clshdng0\\clcfpat0\\clcbpat3\\cellx1200"), 2);
    EXPECT_EQ(t.count("\\cellx2400"), 2);
    EXPECT_EQ(t.count("\\cellx3600"), 2);
    EXPECT_EQ(t.count("\\cell "), 6);
    EXPECT_EQ(t.count("\\row\\pard"), 2);
    EXPECT_TRUE(t.contains("\\intbl\\ql"));
    // The picture: PNG bytes whose hex matches the picture, 200 x 100, goal 4500 x 4500 twips.
    const QRegularExpression pict(QStringLiteral("\\{\\\\pict\\\\pngblip\\\\picw(\\d+)\\\\pich(\\d+)\\\\picwgoal(\\d+)"
                                                 "\\\\pichgoal(\\d+)\\n([0-9a-f]+)\\}"));
    const auto m = pict.match(QString::fromLatin1(t));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1), QStringLiteral("200"));
    EXPECT_EQ(m.captured(2), QStringLiteral("100"));
    EXPECT_EQ(m.captured(3), QStringLiteral("4500"));
    EXPECT_EQ(m.captured(4), QStringLiteral("4500"));
    // Decoding the hex again checks the picture itself, whatever bytes the PNG writer chose.
    const QImage back = QImage::fromData(QByteArray::fromHex(m.captured(5).toLatin1()), "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(200, 100));
    EXPECT_EQ(back.pixel(199, 99), qRgb(255, 0, 0));
    // Rules and page breaks leave no trace; braces stay balanced outside escapes.
    EXPECT_FALSE(t.contains("\\page"));
    QByteArray unescaped = t;
    // Escaped backslashes go first. Where one stands right before a real brace, removing escaped
    // braces first would take the real brace too.
    unescaped.replace("\\\\", "").replace("\\{", "").replace("\\}", "");
    EXPECT_EQ(unescaped.count('{'), unescaped.count('}'));
    // Nothing beyond ASCII reaches the file.
    for (char c : doc.FileBytes()) ASSERT_GE(static_cast<signed char>(c), 0);
}

TEST_F(RtfExportTest, SidePicturesLeaveNoTrace) {
    QImage pic(20, 20, QImage::Format_RGB32);
    // A solid colour, so a missing picture cannot be put down to blank content.
    pic.fill(Qt::blue);
    canvas.AddSideImage(pic, 600, canvas.PageY);
    EXPECT_FALSE(Export().contains("\\pict"));
}

}  // namespace
