/*
 * Checks the byte layout and round trip of the binary writer and reader, then the all-or-nothing
 * promise of WriteFileAtomically. The file tests work in their own ProgramFolder and collect
 * messages in a CollectedMessages, so each failed write can be matched to what was told. Contents
 * are read back with ReadWholeFile to show which version survived.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/MessageSink.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

using namespace kesto;

TEST(BinaryIO, LittleEndianRoundTrip) {
    BinaryWriter w;
    w.I32(-2);
    w.U32(0x01020304u);
    w.I16(-3);
    w.U8(0xAB);
    w.F64(1.5);
    w.Text(QStringLiteral("W\u00e41"));
    // Ten bytes cover the first three values, low byte first: -2 gives feffffff, 0x01020304 gives
    // 04030201 and -3 gives fdff.
    EXPECT_EQ(w.Data().left(10).toHex(), QByteArray("feffffff04030201fdff"));
    BinaryReader r(w.Data());
    int32_t a; uint32_t b; int16_t c; uint8_t d; double e; QString t;
    ASSERT_TRUE(r.I32(a) && r.U32(b) && r.I16(c) && r.U8(d) && r.F64(e) && r.Text(t, 255));
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0x01020304u);
    EXPECT_EQ(c, -3);
    EXPECT_EQ(d, 0xAB);
    EXPECT_EQ(e, 1.5);
    EXPECT_EQ(t, QStringLiteral("W\u00e41"));
    EXPECT_EQ(r.Left(), 0);
    EXPECT_FALSE(r.Short());
    // Reading past the end fails, sets Short and zeroes the target: a held -2 until here.
    EXPECT_FALSE(r.I32(a));
    EXPECT_TRUE(r.Short());
    EXPECT_EQ(a, 0);
}

TEST(AtomicWrite, ReplacesWholeFileAndKeepsOldOnFailure) {
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("f.bin"));
    CollectedMessages told;
    ASSERT_TRUE(WriteFileAtomically(path, "first", told));
    ASSERT_TRUE(WriteFileAtomically(path, "second", told));
    EXPECT_TRUE(told.Texts.isEmpty());
    QByteArray got;
    ASSERT_TRUE(ReadWholeFile(path, got));
    EXPECT_EQ(got, QByteArray("second"));
    EXPECT_FALSE(WriteFileAtomically(dir.File(QStringLiteral("no/such/dir/f.bin")), "x", told));
    // The two successful writes told nothing, so this one message belongs to the failed write.
    ASSERT_EQ(told.Texts.size(), 1);
    EXPECT_FALSE(told.Texts[0].isEmpty());
}

// A disk that fills while the file is written: told, and no file, not even an
// empty one, is left; a file already there keeps its bytes. A short file is
// refused only when it is flushed, a long one at its first write.
TEST(AtomicWrite, AFullDiskLeavesNoFileAndTellsIt) {
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("full.csv"));
    const QString kept = dir.File(QStringLiteral("kept.csv"));
    CollectedMessages told;
    ASSERT_TRUE(WriteFileAtomically(kept, "old bytes", told));
    // Listed once kept.csv exists, and with hidden files, so a leftover temporary shows up even
    // under a dotted name.
    const QStringList filesBefore = QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const qsizetype size : {qsizetype(10), qsizetype(100), qsizetype(1000000)}) {
        SCOPED_TRACE(size);
        const QByteArray data(size, 'x');
        told.Texts.clear();
        {
            // The limit lasts only for this block; the last write of the test needs it lifted to
            // succeed.
            const test::ScopedFileSizeLimit full(5);
            EXPECT_FALSE(WriteFileAtomically(path, data, told));
            EXPECT_FALSE(WriteFileAtomically(kept, data, told));
        }
        // One message for each refused write; the list is cleared for every size.
        EXPECT_EQ(told.Texts.size(), 2);
        EXPECT_FALSE(QFile::exists(path));
        QByteArray got;
        ASSERT_TRUE(ReadWholeFile(kept, got));
        EXPECT_EQ(got, QByteArray("old bytes"));
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore)
            << "no temporary file is left";
    }
    // With room again the write lands.
    EXPECT_TRUE(WriteFileAtomically(path, "whole", told));
}
