// Damaged or hostile DXF files: each is read (or refused) at once, with a
// drawing of bounded size, and the section view reports a refused one.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "designer/engine/DxfSection.h"
#include "platform/Canvas.h"
#include "platform/UserDialogs.h"

using namespace kesto;

namespace {

QByteArray Entities(const QByteArray& body) {
    return "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n";
}

// Blocks "B1".."B<depth>", each a line and (but the last) `count` inserts of
// the next one; the model space inserts B1.
QByteArray NestedBlocks(int depth, int count) {
    QByteArray b = "0\nSECTION\n2\nBLOCKS\n";
    for (int n = 1; n <= depth; ++n) {
        b += "0\nBLOCK\n2\nB" + QByteArray::number(n) + "\n70\n0\n10\n0\n20\n0\n30\n0\n";
        b += "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n";
        if (n < depth) {
            for (int i = 0; i < count; ++i)
                b += "0\nINSERT\n8\n0\n2\nB" + QByteArray::number(n + 1) + "\n10\n" + QByteArray::number(i) +
                     "\n20\n0\n30\n0\n";
        }
        b += "0\nENDBLK\n";
    }
    b += "0\nENDSEC\n";
    return b + Entities("0\nINSERT\n8\n0\n2\nB1\n10\n0\n20\n0\n30\n0\n");
}

struct Case {
    const char* name;
    QByteArray bytes;
    bool read;            // ReadDxfShape accepts it
    size_t mostSegments;  // and draws no more lines than this
};

}  // namespace

// Each of these once hung the reader or took memory without bound.
TEST(DxfFiles, DamagedFilesReadAtOnceOrAreRefused) {
    const Case cases[] = {
        // The start angle of an arc far out: the end angle was turned up by
        // 360 degrees until it passed it, for ever.
        {"arc with a huge start angle", Entities("0\nARC\n8\n0\n10\n0\n20\n0\n40\n5\n50\n1e300\n51\n0\n"), true, 37},
        {"arc with an endless end angle", Entities("0\nARC\n8\n0\n10\n0\n20\n0\n40\n5\n50\n10\n51\n-1e400\n"), true,
         37},
        // An arc of a billion degrees was cut into a hundred million pieces.
        {"arc of a billion degrees", Entities("0\nARC\n8\n0\n10\n0\n20\n0\n40\n5\n50\n0\n51\n1e9\n"), true, 37},
        // An arc as written: from 200 to 340 degrees, counter-clockwise.
        {"arc as written", Entities("0\nARC\n8\n0\n10\n0\n20\n0\n40\n4\n50\n200\n51\n340\n"), true, 14},
        // Blocks of ten inserts each, eight deep: eleven million lines.
        {"blocks inserted into blocks", NestedBlocks(9, 10), false, 0},
        {"blocks inserted, a few", NestedBlocks(3, 10), true, 111},
        // dxflib reserves a light-weight polyline's points from the count the
        // file gives, before reading them: 100 million points are 3.2 GB.
        {"polyline with a huge point count",
         Entities("0\nLWPOLYLINE\n8\n0\n90\n100000000\n70\n0\n10\n0\n20\n0\n10\n1\n20\n1\n"), false, 0},
        {"spline with a huge knot count", Entities("0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n200000000\n"), false, 0},
        {"leader with a huge point count", Entities("0\nLEADER\n8\n0\n76\n200000000\n"), false, 0},
        // A number with nothing but blanks was read by dxflib as whatever its
        // variable held: the same file drew once and was refused the next time.
        {"arc whose radius is an empty line", Entities("0\nARC\n8\n0\n10\n48\n20\n0\n40\n\r\n50\n0\n51\n90\n"),
         false, 0},
        {"circle whose radius is blanks", Entities("0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n  \t\n"), false, 0},
        {"line whose end is blank", Entities("0\nLINE\n8\n0\n10\n0\n20\n0\n11\n \n21\n1\n"), false, 0},
        {"polyline point that is blank",
         Entities("0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n10\n1\n20\n\n"), false, 0},
        {"block base that is blank",
         "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n70\n0\n10\n\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
         "0\nENDBLK\n0\nENDSEC\n" +
             Entities("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n"),
         false, 0},
        {"arc whose radius is written", Entities("0\nARC\n8\n0\n10\n48\n20\n0\n40\n2\n50\n0\n51\n90\n"), true, 9},
        {"polyline with its true count",
         Entities("0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n"), true, 3},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("section.dxf");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        DxfShape shape;
        EXPECT_EQ(ReadDxfShape(path, shape), c.read);
        EXPECT_LE(shape.Segments.size(), c.mostSegments);
        if (c.read && c.mostSegments > 0) EXPECT_FALSE(shape.Degenerate());
    }
}

// A refused file is a section that cannot be drawn: the view keeps its faults
// once, for the form to tell, and draws only the cross on the insertion point.
TEST(DxfFiles, TheSectionViewReportsARefusedFile) {
    ScriptedDialogs dialogs;
    ScopedDialogs scoped(dialogs);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("DXFs"));
    QFile f(dir.filePath("DXFs/HUGE.dxf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(NestedBlocks(9, 10));
    f.close();
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    DxfSections sections(dir.path() + "/");
    QStringList faults;
    sections.DrawDxfSection(canvas, "HUGE", 0, false, false, 100, 100, 1.0, faults);
    sections.DrawDxfSection(canvas, "HUGE", 0, false, false, 100, 100, 1.0, faults);
    ASSERT_EQ(faults.size(), 2);
    EXPECT_EQ(faults.first(), "Cannot open the DXF file!");
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << "a drawing shows no message";
    EXPECT_EQ(canvas.Pixel(110, 150), 0xFFFFFF) << "nothing but the cross";
    EXPECT_EQ(canvas.Pixel(100, 100), 0);
}
