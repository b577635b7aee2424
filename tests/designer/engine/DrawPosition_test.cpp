// The whole drawing of a position: background, fit, surfaces, bars, surface
// numbers, dimension chains with their pixel lists and number boxes, the
// thumbnail, and the kesto-draw tool on the demo project.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "designer/DrawFixtures.h"
#include "designer/engine/Primitives.h"
#include "app/engine/AppState.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "support/TestSupport.h"

using namespace kesto;
using namespace kesto::test;

namespace {

class PositionDrawTest : public FixedWindowDrawTest {
protected:
    static int NotIn(const Canvas& c, int32_t colour, const TRect& r) {
        return (r.right - r.left) * (r.bottom - r.top) - CountIn(c, colour, r.left, r.top, r.right - 1, r.bottom - 1);
    }
};

// 800 x 600 with the margin of 100: the grid from (50, 50) to (570, 550).
TEST_F(PositionDrawTest, FixedWindowAtTheDesignersSize) {
    DrawingLayout layout;
    WDPosition p;
    FixedWindow(p);
    QImage img = Picture(800, 600);
    Canvas c(img);
    PositionDrawing d(p, layout, c);
    d.Draw(0, true);
    EXPECT_EQ(c.Pixel(5, 5), kColourWhite);
    EXPECT_EQ(c.Pixel(790, 590), kColourWhite);
    EXPECT_EQ(d.FillColour, kColourWhite);
    // Frame: the left bar in the column colour, the top bar in the row colour.
    EXPECT_EQ(c.Pixel(47, 300), kGreen);
    EXPECT_EQ(c.Pixel(300, 47), kRed);
    // Glass inside the frame, and the "0" of the fixed glazing on it.
    EXPECT_EQ(c.Pixel(150, 150), kGlassColour);
    EXPECT_EQ(c.Pixel(286, 300), kColourRed);
    // The surface number in its 36 x 36 box.
    EXPECT_EQ(layout.SurfaceLabelRects.Get(0), (TRect{292, 282, 328, 318}));
    EXPECT_GT(CountIn(c, kColourBlack, 300, 290, 327, 317), 5);
    EXPECT_EQ(CountIn(c, kColourBlack, 150, 150, 250, 250), 0);
    // Overall dimensions in magenta, reaching d beyond the outer lines.
    EXPECT_EQ(c.Pixel(44, 25), kColourMagenta);
    EXPECT_EQ(c.Pixel(576, 25), kColourMagenta);
    EXPECT_EQ(c.Pixel(44, 15), kColourMagenta);
    EXPECT_NE(c.Pixel(43, 25), kColourMagenta);
    EXPECT_EQ(c.Pixel(595, 100), kColourMagenta);
    EXPECT_EQ(layout.WidthLabelRects.Get(0), (TRect{295, 10, 340, 40}));
    EXPECT_EQ(layout.HeightLabelRects.Get(0), (TRect{580, 292, 620, 308}));
    EXPECT_NE(c.Pixel(296, 25), kColourMagenta);  // the number covers the line
    // Labels off: no number, the chains still there.
    img.fill(0);
    PositionDrawing(p, layout, c).Draw(0, false);
    EXPECT_EQ(CountIn(c, kColourBlack, 292, 282, 327, 317), 0);
    EXPECT_EQ(c.Pixel(44, 25), kColourMagenta);
}

TEST_F(PositionDrawTest, FitAndBackground) {
    DrawingLayout layout;
    struct Case {
        float w, h;
        TRect box;
    };
    // 850 x 600: ia = 800 / 600.
    const Case cases[] = {{1000, 2000, {50, 50, 312, 550}}, {2000, 1000, {50, 50, 750, 383}}, {0, 1000, {50, 50, 575, 550}}};
    for (const Case& k : cases) {
        WDPosition p;
        FixedWindow(p);
        p.Width = k.w;
        p.Height = k.h;
        p.UpdateSpans();
        QImage img = Picture(850, 600);
        Canvas c(img);
        PositionDrawing(p, layout, c).Draw(0, false);
        if (k.w > 0) {
            EXPECT_EQ(layout.ColumnLinePixels[0], k.box.left);
            EXPECT_EQ(layout.ColumnLinePixels[1], k.box.right);
            EXPECT_EQ(layout.RowLinePixels[1], k.box.bottom);
        } else {
            // No size: nothing of the grid is drawn, nothing divides by zero.
            EXPECT_EQ(layout.ColumnLinePixelsLast, -1);
            EXPECT_EQ(CountIn(c, kGlassColour, 0, 0, 849, 599), 0);
        }
    }
    // In the designer's own picture the background is the designer's colour.
    App().ImageBackground = 0x00C0C0C0;
    WDPosition p;
    FixedWindow(p);
    QImage img = Picture(800, 600);
    Canvas c(img);
    PositionDrawing d(p, layout, c, ProgramDrawingInputs(p));
    d.Draw(0, true, true);
    EXPECT_EQ(c.Pixel(5, 5), 0xC0C0C0);
    EXPECT_EQ(d.BackgroundColour, 0xC0C0C0);
    d.Draw(0, true, false);
    EXPECT_EQ(c.Pixel(5, 5), kColourWhite);
    EXPECT_EQ(d.BackgroundColour, kColourWhite);
    // Without the program's inputs the designer's picture is white too.
    PositionDrawing(p, layout, c).Draw(0, true, true);
    EXPECT_EQ(c.Pixel(5, 5), kColourWhite);
    App().ImageBackground = 0xFFFFFF;
}

// A span of four digits fits the number box of its chain, whatever font the
// desktop gives its windows.
TEST_F(PositionDrawTest, FourDigitSpansFitTheirNumberBoxes) {
    DrawingLayout layout;
    WDPosition p;
    FixedWindow(p, 3, 2);
    QImage img = Picture(800, 600);
    Canvas c(img);
    PositionDrawing(p, layout, c).Draw(0, true);
    for (const QString& text : {QStringLiteral("1400"), QStringLiteral("2000"), QStringLiteral("1000")}) {
        const TRect row = layout.HeightLabelRects.Get(1);
        EXPECT_LE(row.left + c.TextWidth(text), row.right) << text.toStdString();
        const TRect height = layout.HeightLabelRects.Get(0);
        EXPECT_LE(height.left + 5 + c.TextWidth(text), height.right) << text.toStdString();
    }
}

// Columns 300 / 700 over 520 px: the middle line at 206 (normal) or 414 (mirrored).
TEST_F(PositionDrawTest, DimensionChainsPixelListsAndNumberBoxes) {
    DrawingLayout layout;
    WDPosition p;
    FixedWindow(p, 2, 3);
    p.PartWidth = QStringLiteral("300/700");
    p.UpdateSpans();
    QImage img = Picture(800, 600);
    Canvas c(img);
    PositionDrawing(p, layout, c).Draw(0, true);
    ASSERT_EQ(layout.ColumnLinePixelsLast, 2);
    EXPECT_EQ(layout.ColumnLinePixels[0], 50);
    EXPECT_EQ(layout.ColumnLinePixels[1], 206);
    EXPECT_EQ(layout.ColumnLinePixels[2], 570);
    ASSERT_EQ(layout.RowLinePixelsLast, 1);
    EXPECT_EQ(layout.RowLinePixels[0], 50);
    EXPECT_EQ(layout.RowLinePixels[1], 550);
    EXPECT_EQ(layout.WidthLabelRects.Get(1), (TRect{107, 560, 143, 590}));
    EXPECT_EQ(layout.WidthLabelRects.Get(2), (TRect{373, 560, 409, 590}));
    EXPECT_EQ(layout.HeightLabelRects.Get(1), (TRect{10, 292, 40, 308}));
    EXPECT_GT(NotIn(c, kColourWhite, layout.WidthLabelRects.Get(1)), 5);  // "300"
    EXPECT_EQ(c.Pixel(44, 570), kColourBlack);   // end mark of the first span
    EXPECT_EQ(c.Pixel(48, 572), kColourBlack);   // its arrowhead points left
    EXPECT_EQ(c.Pixel(100, 575), kColourBlack);  // dimension line
    EXPECT_EQ(c.Pixel(25, 100), kColourBlack);   // row chain
    EXPECT_EQ(c.Pixel(15, 44), kColourBlack);

    p.ViewSide = 0;
    img.fill(0);
    PositionDrawing(p, layout, c).Draw(0, true);
    EXPECT_EQ(layout.ColumnLinePixels[1], 414);
    EXPECT_EQ(layout.WidthLabelRects.Get(1), (TRect{477, 560, 513, 590}));
    EXPECT_EQ(layout.WidthLabelRects.Get(2), (TRect{211, 560, 247, 590}));
    EXPECT_EQ(c.Pixel(576, 570), kColourBlack);
    EXPECT_EQ(c.Pixel(572, 572), kColourBlack);
    // The mirrored view shows the columns from the other side: the rows red
    // bar still on top, the glass under the bars.
    EXPECT_EQ(c.Pixel(300, 47), kRed);
    EXPECT_EQ(c.Pixel(150, 150), kGlassColour);

    // A curtain wall: the height further right and the fastening spans.
    p.ViewSide = 1;
    p.CurtainWall = 1;
    p.PartDimPrinderi = QStringLiteral("600/400");
    p.ParsePartDimensions();
    img.fill(0);
    PositionDrawing(p, layout, c).Draw(0, true);
    EXPECT_EQ(c.Pixel(625, 100), kColourMagenta);
    EXPECT_EQ(c.Pixel(580, 44), kColourRed);
    // The spans from the top: 400 (the list holds "600/400" from the bottom up), then 600.
    ASSERT_EQ(p.LastPartIndex, 1);
    EXPECT_EQ(c.Pixel(590, 250), kColourRed);
    EXPECT_EQ(c.Pixel(600, 556), kColourRed);
    EXPECT_EQ(c.Pixel(590, 100), kColourBlack);
    EXPECT_EQ(layout.HeightLabelRects.Get(0), (TRect{615, 292, 660, 308}));
}

TEST_F(PositionDrawTest, Thumbnail) {
    DrawingLayout layout;
    WDPosition p;
    FixedWindow(p);
    QImage img = Picture(800, 600);
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawThumbnail(false);
    // Thin lines, no bars, no glass, no chains; the symbol in grey.
    EXPECT_NE(c.Pixel(50, 300), kColourWhite);
    EXPECT_EQ(c.Pixel(47, 300), kColourWhite);
    EXPECT_EQ(c.Pixel(150, 150), kColourWhite);
    EXPECT_EQ(c.Pixel(100, 25), kColourWhite);
    EXPECT_EQ(c.Pixel(290, 300), 0xABABAB);
}

// The demo project through the command-line tool.
class DemoDraw : public ::testing::Test {
protected:
    void SetUp() override {
        folder.MakeProjectsDb(QStringLiteral("db1.mdb"), true);
        folder.MakeSettingsDb(QStringLiteral("db2.mdb"), true);
        ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    }
    int Draw(const QStringList& args, QString* err = nullptr) {
        QProcess draw;
        draw.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-draw"), args);
        if (!draw.waitForFinished(120000)) return -1;
        if (err) *err = QString::fromUtf8(draw.readAllStandardError());
        return draw.exitCode();
    }
    test::ProgramFolder folder;
};

TEST_F(DemoDraw, ToolWritesThePicture) {
    const QString out = folder.File(QStringLiteral("w3.png"));
    QString err;
    ASSERT_EQ(Draw({folder.File("db1.mdb"), "Demo", "W3", out}, &err), 0) << err.toStdString();
    // Nothing but the platform's own notes (a missing runtime folder).
    QStringList told = err.split('\n', Qt::SkipEmptyParts);
    told.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("QStandardPaths:")); });
    EXPECT_EQ(told, QStringList());
    QImage img(out);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(800, 600));
    // W3 holds the nested casement: its symbol in magenta.
    int magenta = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) ++magenta;
    EXPECT_GT(magenta, 50);

    const QString thumb = folder.File(QStringLiteral("t.png"));
    ASSERT_EQ(Draw({"--thumbnail", "--size", "330x330", folder.File("db1.mdb"), "1", "W2", thumb}), 0);
    EXPECT_EQ(QImage(thumb).size(), QSize(330, 330));

    EXPECT_NE(Draw({folder.File("db1.mdb"), "Demo", "NO-SUCH", folder.File("x.png")}), 0);
    EXPECT_NE(Draw({folder.File("db1.mdb"), "Demo", "W2"}), 0);
    EXPECT_NE(Draw({"--size", "0x5", folder.File("db1.mdb"), "Demo", "W2", folder.File("x.png")}), 0);
    EXPECT_FALSE(QFile::exists(folder.File("x.png")));

    // A picture that cannot be written whole (the disk full: here a file size
    // limit of 1 kB) is a failure, and no part of it is left behind.
    QProcess full;
    full.setChildProcessModifier([] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    full.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-draw"),
               {folder.File("db1.mdb"), "Demo", "W2", folder.File(QStringLiteral("full.png"))});
    ASSERT_TRUE(full.waitForFinished(120000));
    EXPECT_EQ(full.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(full.readAllStandardError())
                    .contains(QStringLiteral("\"%1\" could not be written: ").arg(folder.File(QStringLiteral("full.png")))));
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("full.png"))));
}

// A target that is not a regular file (a pipe here; /dev/stdout is the same)
// is written directly: renaming a finished file over it would fail, or, for
// the superuser, replace the node itself with the picture.
TEST_F(DemoDraw, ToolWritesIntoAPipe) {
    const QString pipe = folder.File(QStringLiteral("picture.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess reader;
    reader.start(QStringLiteral("cat"), {pipe});
    ASSERT_TRUE(reader.waitForStarted(120000));
    QString err;
    EXPECT_EQ(Draw({folder.File("db1.mdb"), "Demo", "W2", pipe}, &err), 0) << err.toStdString();
    ASSERT_TRUE(reader.waitForFinished(120000));
    QImage img;
    EXPECT_TRUE(img.loadFromData(reader.readAllStandardOutput(), "PNG"));
    EXPECT_EQ(img.size(), QSize(800, 600));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
