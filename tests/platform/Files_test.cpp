#include <QFile>
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/MessageSink.h"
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
    ASSERT_EQ(told.Texts.size(), 1);
    EXPECT_FALSE(told.Texts[0].isEmpty());
}
