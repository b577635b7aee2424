/*
 * Checks how a position is encoded to bytes, decoded again and kept as a file on disk. A small
 * window, W1, is compared with bytes put together by hand, and those same bytes are then cut
 * short, patched or written to disk to see what the decoder refuses. A richer curtain wall goes
 * through encode, decode and encode again, which covers layers, several field levels and the part
 * lists. The tests on disk run against an application state of their own in a temporary folder,
 * with scripted dialogs that record what the user would be told.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

#include "ModelFixtures.h"
#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "model/Structures.h"
#include "platform/UserDialogs.h"

namespace kesto {
namespace {

// The expected bytes are put together here by hand, item by item, so that a
// fault of the writer shows up as a difference.
struct Bytes {
    QByteArray b;
    // Writes the low byte first whatever the host's byte order, so 7 becomes 07 00 00 00. The cast
    // to unsigned gives negative values a defined pattern: -1 becomes four FF bytes.
    void i32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    }
    // The float's bit pattern is copied, not its value converted: 1200 is 0x44960000 and is
    // written as 00 00 96 44.
    void f32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        i32(int32_t(u));
    }
    void u8(uint8_t v) { b.append(char(v)); }
    // A text is its byte length followed by the bytes, with no terminator: "W1" takes 6 bytes and
    // an empty text takes 4.
    void text(const char* s) {
        i32(int32_t(std::strlen(s)));
        b.append(s);
    }
    void zeros(int n) { b.append(QByteArray(n, '\0')); }
    // One record is 40 bytes: eight integers (32), one byte, three bytes of padding and a last
    // integer. The `layer` value fills two neighbouring integers; c1 and c2 are the indexes of the
    // corners at the two ends.
    void segment(int sx, int sy, int ex, int ey, int layer, int c1, int c2) {
        for (int v : {sx, sy, ex, ey, layer, layer, c1, c2}) i32(v);
        u8(0);
        zeros(3);
        i32(0xFF0000);
    }
    // Seven integers, 28 bytes. The four links are segment indexes, with -1 where no segment
    // leaves the corner on that side.
    void corner(int x, int y, int down, int up, int left, int right, int kind) {
        for (int v : {x, y, down, up, left, right, kind}) i32(v);
    }
};

// Pieces and parent are left at their defaults, which ExpectedW1 spells out as 1 and -1; a changed
// default shows up as a byte difference.
WDPosition MakeW1() {
    WDPosition p;
    p.POS_NAME = QStringLiteral("W1");
    p.PG_NR = 7;
    p.Width = 1200;
    p.Height = 1400;
    test::MakeGrid(p, 2, 2, QStringLiteral("P1"));
    test::AddField(p, 0, QStringLiteral("S1"));
    return p;
}

// The sizes add up to 550: 99 bytes of header, 5 x 40 for segments, 5 x 28 for corners, 4 x 10 for
// profiles and 71 for the field. Both grid tables hold one zeroed record more than their count.
// Other tests patch or cut these bytes at fixed offsets, so a change of layout here has to be
// carried over to them.
QByteArray ExpectedW1() {
    Bytes e;
    e.text("W1");
    for (int i = 0; i < 5; ++i) e.text("");  // surface colour, series, Pv, L, design
    e.u8(1);                                 // window or door
    e.i32(7);                                // project
    e.i32(1);                                // pieces
    e.i32(-1);                               // parent
    e.f32(0), e.f32(0), e.f32(0);            // times
    e.i32(4), e.i32(4);                      // segments, corners
    e.i32(2), e.i32(2);                      // column lines, row lines
    e.i32(1), e.i32(1), e.i32(0), e.i32(0);  // packed count and the three levels
    e.f32(1200), e.f32(1400);
    e.text(""), e.text("");  // part widths and heights
    e.segment(1, 1, 2, 1, 0, 0, 1);  // top
    e.segment(1, 2, 2, 2, 0, 2, 3);  // bottom
    e.segment(1, 1, 1, 2, 1, 0, 2);  // left
    e.segment(2, 1, 2, 2, 1, 1, 3);  // right
    e.zeros(40);                     // spare segment
    // Segments are numbered horizontals first: 0 top, 1 bottom, 2 left, 3 right. The top left
    // corner therefore links down to 2 and right to 0.
    e.corner(1, 1, 2, -1, -1, 0, 1);
    e.corner(2, 1, 3, -1, 0, -1, 1);
    e.corner(1, 2, -1, 2, -1, 1, 1);
    e.corner(2, 2, -1, 3, 1, -1, 1);
    e.zeros(28);  // spare corner
    for (int i = 0; i < 4; ++i) e.text("P1"), e.text("");  // columns, then rows
    // A field is 17 texts, from the set to the level. The closing "0" is the level that AddField
    // fills in when it is given none.
    e.text("S1");
    for (int i = 0; i < 15; ++i) e.text("");
    e.text("0");
    return e.b;
}

TEST(PositionFile, WindowIsWrittenByteForByte) {
    const QByteArray expected = ExpectedW1();
    ASSERT_EQ(expected.size(), 550);
    const QByteArray written = MakeW1().EncodePrj();
    ASSERT_EQ(written.size(), 550);
    // Comparing byte by byte stops at the first wrong offset, which can be looked up in the layout
    // above. The size checks before it keep the indexing in range.
    for (int i = 0; i < 550; ++i) ASSERT_EQ(written[i], expected[i]) << "first difference at byte " << i;
}

TEST(PositionFile, TextsAreCountedInUtf8Bytes) {
    WDPosition p = MakeW1();
    // The design is empty in W1 and its length prefix is already part of the 550, so the file
    // grows by the 8 text bytes alone.
    p.POS_DESIGN = QStringLiteral("Fenêtre");  // 7 characters, 8 bytes
    EXPECT_EQ(p.EncodePrj().size(), 550 + 8);
}

WDPosition MakeCurtainWall() {
    WDPosition p;
    p.POS_NAME = QStringLiteral("CW");
    p.POS_SURF = QStringLiteral("RAL9016#RAL7016");
    p.POS_SERIES = QStringLiteral("FW50");
    p.POS_Pv = QStringLiteral("0.6");
    p.POS_L = QStringLiteral("3");
    p.POS_DESIGN = QStringLiteral("Hall");
    p.CurtainWall = 1;
    p.PG_NR = 3;
    p.POS_PIECES = 2;
    p.Parent = -1;
    p.POS_t_manufactura = 1.5f;
    p.POS_t_montaj = 2.25f;
    p.POS_t_op_sup = 0.5f;
    p.Width = 2400;
    p.Height = 3000;
    p.PartWidth = QStringLiteral("800//800");
    p.PartHeight = QStringLiteral("1000/");
    p.PartDimPrinderi = QStringLiteral("1000//500");
    p.PartRostDil = QStringLiteral("10");
    p.PartPrindMont = QStringLiteral("2/3");
    // Three by three lines give 12 segments (3 x 2 across and 3 x 2 down) and 9 corners, so
    // segment 7 and corner 4, changed below, exist. The grid has to be built before single entries
    // are altered.
    test::MakeGrid(p, 3, 3, QStringLiteral("M1"));
    p.ColumnProfiles.Color[1] = QStringLiteral("C9");
    p.Lines.Line[7].DELETED = 1;
    p.Corners.Corner[4].LAYER = 2;
    test::AddField(p, 0, QStringLiteral("S1"), QStringLiteral("1,3-4"));
    test::AddField(p, 0, QStringLiteral("S2"));
    test::AddField(p, 1, QStringLiteral("FS"), QStringLiteral("2"));
    test::AddField(p, 2, QStringLiteral("RL"), QString(), QStringLiteral("2"));
    // Taken after the AddField calls, because AddField resets its slot before filling it.
    MyField& f = p.Fields.Field[0];
    f.Casement = QStringLiteral("K1");
    f.Glass = QStringLiteral("4.16.4");
    f.Properties = QStringLiteral("A=1;B=2");
    f.FGL_Color = QStringLiteral("clear");
    Layer& l = p.Layers[0];
    // This builds segments and corners; the layer's profile counts are not set here, yet its row
    // entry 2 is expected back after reading.
    BuildRegularGrid(3, 3, l.Lines, l.Corners);
    l.ColumnProfiles.Prof_nr[0] = QStringLiteral("L0");
    l.RowProfiles.Prof_nr[2] = QStringLiteral("L2");
    l.RowProfiles.Color[2] = QStringLiteral("C2");
    l.struct_defined = 1;
    return p;
}

TEST(PositionFile, CurtainWallWithLayersReadsBackEqual) {
    const WDPosition p = MakeCurtainWall();
    const QByteArray bytes = p.EncodePrj();
    WDPosition q;
    ASSERT_TRUE(q.DecodePrj(bytes));
    // Written again, the position read back gives the same bytes.
    EXPECT_EQ(q.EncodePrj(), bytes);
    // A value the writer left out would be missing from both encodings and pass the byte
    // comparison, so single values are checked too.
    EXPECT_EQ(q.CurtainWall, 1);
    EXPECT_EQ(q.POS_SURF, p.POS_SURF);
    EXPECT_EQ(q.POS_t_montaj, 2.25f);
    EXPECT_EQ(q.Lines.NRLINES, 12);
    EXPECT_EQ(q.Lines.Line[7].DELETED, 1);
    EXPECT_EQ(q.Corners.Corner[4].LAYER, 2);
    EXPECT_EQ(q.ColumnProfiles.Color[1], QStringLiteral("C9"));
    EXPECT_EQ(q.Fields.FieldCount0, 2);
    EXPECT_EQ(q.Fields.FieldCount1, 1);
    EXPECT_EQ(q.Fields.FieldCount2, 1);
    EXPECT_EQ(q.Fields.Field[0], p.Fields.Field[0]);
    // Each level has ten slots, so the first field of level 1 is in slot 10 and that of level 2 in
    // slot 20.
    EXPECT_EQ(q.Fields.Field[10].Field_nr, QStringLiteral("2"));
    EXPECT_EQ(q.Fields.Field[20].Sets_nr, QStringLiteral("RL"));
    EXPECT_EQ(q.Layers[0].struct_defined, 1);
    EXPECT_EQ(q.Layers[0].Lines.NRLINES, 12);
    EXPECT_EQ(q.Layers[0].RowProfiles.Color[2], QStringLiteral("C2"));
    EXPECT_EQ(q.Layers[1].struct_defined, 0);
    // The curtain-wall part lists are made as the file is read.
    EXPECT_EQ(q.LastPartIndex, 2);
    // The values fit "1000//500" taken from its end, with the empty middle part getting what is
    // left of the height: 3000 - 1000 - 500 = 1500.
    EXPECT_EQ(q.PartDimPrinderiList[0], 500);
    EXPECT_EQ(q.PartDimPrinderiList[1], 1500);
    EXPECT_EQ(q.PartPrindMontList[0], 4);
}

TEST(PositionFile, ReadingSetsLevelsOfFieldsWithoutOneAndTheirExpandedSets) {
    ClearCatalogCaches();
    tagSET s;
    s.sets_nr = QStringLiteral("S1");
    // The cache has to hold S1 before decoding, since the expanded set is looked up while reading.
    // Field 0 uses S1 and gets an index; field 1 uses S2, which is not in the cache, and keeps -1.
    SetCache.push_back(s);
    SortSetCache();
    ResetExpandedSets();
    WDPosition p = MakeCurtainWall();
    p.CurtainWall = 0;
    for (int slot : {0, 1, 10, 20}) p.Fields.Field[slot].Layernr.clear();
    WDPosition q;
    ASSERT_TRUE(q.DecodePrj(p.EncodePrj()));
    EXPECT_EQ(q.Fields.Field[0].Layernr, QStringLiteral("0"));
    EXPECT_EQ(q.Fields.Field[1].Layernr, QStringLiteral("0"));
    EXPECT_EQ(q.Fields.Field[10].Layernr, QStringLiteral("1"));
    EXPECT_EQ(q.Fields.Field[20].Layernr, QStringLiteral("2"));
    EXPECT_GE(q.Fields.Field[0].ExpandedSetIndex, 0);
    EXPECT_EQ(q.Fields.Field[1].ExpandedSetIndex, -1);
    // The set cache and the expanded sets outlive the test, so they are emptied for the tests that
    // follow.
    ClearCatalogCaches();
    ResetExpandedSets();
}

TEST(PositionFile, AnyTypeByteButTwoIsAWindow) {
    QByteArray bytes = MakeW1().EncodePrj();
    ASSERT_EQ(bytes[26], char(1));  // the type byte follows the six texts
    bytes[26] = char(7);
    WDPosition q;
    // Set beforehand so that the 0 expected below must come from decoding and not from the
    // default.
    q.CurtainWall = 1;
    ASSERT_TRUE(q.DecodePrj(bytes));
    EXPECT_EQ(q.CurtainWall, 0);
}

TEST(PositionFile, EveryShortenedFileIsRefusedAndChangesNothing) {
    const QByteArray bytes = MakeCurtainWall().EncodePrj();
    // Cuts at every length from 0 to one byte short. Each round uses a fresh position, so a partly
    // applied read would show in its name or segment count.
    for (int n = 0; n < bytes.size(); ++n) {
        WDPosition q;
        q.POS_NAME = QStringLiteral("keep");
        ASSERT_FALSE(q.DecodePrj(bytes.left(n))) << "length " << n;
        ASSERT_EQ(q.POS_NAME, QStringLiteral("keep"));
        ASSERT_EQ(q.Lines.NRLINES, 0);
    }
    WDPosition q;
    EXPECT_FALSE(q.DecodePrj(bytes + QByteArray(1, '\0')));  // trailing bytes
}

TEST(PositionFile, ImpossibleCountsAndLengthsAreRefused) {
    const QByteArray good = ExpectedW1();
    struct Case {
        int offset;
        int32_t value;
        const char* what;
    };
    // The offsets follow ExpectedW1: the type byte is at 26, and 12 bytes of numbers and 12 of
    // times put the segment count at 51. The values lie just past a limit (11 fields where a level
    // has ten slots), are negative, or are far larger than the data.
    const Case cases[] = {
        {0, 0x7FFFFFFF, "name length"},  {0, -1, "negative name length"},
        {51, 0x7FFFFFFF, "segments"},    {51, -2, "negative segments"},
        {51, 8000, "segments at the capacity"},
        {55, 1 << 30, "corners"},        {59, 101, "column lines"},
        {63, -1, "row lines"},           {71, 11, "level-0 fields"},
        {79, 1000000, "level-2 fields"},
    };
    for (const Case& c : cases) {
        QByteArray bad = good;
        for (int i = 0; i < 4; ++i) bad[c.offset + i] = char((uint32_t(c.value) >> (8 * i)) & 0xFF);
        WDPosition q;
        EXPECT_FALSE(q.DecodePrj(bad)) << c.what;
        EXPECT_TRUE(q.POS_NAME.isEmpty()) << c.what;
    }
}

// Each test gets its own temporary folder and state. SetUp names the project folder without
// creating it, so a test that needs it there makes it or lets a write do so.
class PositionFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        prev = SetApp(&state);
        state.ProjectsFolder = dir.path() + QStringLiteral("/Projects");
        state.ProjectDirName = QStringLiteral("Proj");
    }
    void TearDown() override { SetApp(prev); }
    QString PathOf(const QString& base) const { return state.ProjectsFolder + "/Proj/" + base + ".prj"; }
    // Where the open project keeps the position files.
    PositionFileLocation Here() const {
        // Built from the state at each call, so a test sets ParentPositionName before calling
        // this.
        return PositionFileLocation{state.PositionFilesFolder(), state.ParentPositionName, state.ProjectDirName};
    }

    QTemporaryDir dir;
    AppState state;
    AppState* prev = nullptr;
    ScriptedDialogs dialogs;
    // Declared after `dialogs`, which it refers to, so that it is destroyed first.
    ScopedDialogs scoped{dialogs};
};

TEST_F(PositionFileOnDisk, WritesCreatesTheFoldersAndReadsBack) {
    WDPosition p = MakeW1();
    ASSERT_TRUE(p.WritePrjFile(Here()));
    QFile f(PathOf("W1"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ExpectedW1());
    WDPosition q;
    q.OldPosNr = 12;
    ASSERT_TRUE(q.ReadPrjFile(state.PositionFilesFolder(), QStringLiteral("W1")));
    // The old number is reset by reading, not taken from the file.
    EXPECT_EQ(q.OldPosNr, -1);
    EXPECT_EQ(q.POS_NAME, QStringLiteral("W1"));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(PositionFileOnDisk, FailedWriteIsReported) {
    // A folder where the file should go: the file cannot be put in place.
    ASSERT_TRUE(QDir().mkpath(PathOf("W1")));
    WDPosition p = MakeW1();
    EXPECT_FALSE(p.WritePrjFile(Here()));
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(QFileInfo(PathOf("W1")).isDir());
}

TEST_F(PositionFileOnDisk, NestedPositionIsNamedAfterItsHolder) {
    WDPosition p = MakeW1();
    p.POS_NAME = QStringLiteral("A");
    // A parent other than -1 makes the position nested, and its file name becomes holder,
    // underscore, name: W1_A.
    p.Parent = 4;
    state.ParentPositionName = QStringLiteral("W1");
    ASSERT_TRUE(p.WritePrjFile(Here()));
    EXPECT_TRUE(QFile::exists(PathOf("W1_A")));
}

TEST_F(PositionFileOnDisk, MissingOrDamagedFileLeavesThePosition) {
    WDPosition q;
    q.POS_NAME = QStringLiteral("keep");
    q.OldPosNr = 5;
    EXPECT_FALSE(q.ReadPrjFile(state.PositionFilesFolder(), QStringLiteral("nothing")));
    // The old number is reset even when the read fails, while the rest of the position, such as
    // its name, stays.
    EXPECT_EQ(q.OldPosNr, -1);
    QDir().mkpath(state.ProjectsFolder + "/Proj");
    QFile f(PathOf("cut"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header and segments end at byte 299, so 300 bytes break off one byte into the first
    // corner.
    f.write(ExpectedW1().left(300));
    f.close();
    EXPECT_FALSE(q.ReadPrjFile(state.PositionFilesFolder(), QStringLiteral("cut")));
    EXPECT_EQ(q.POS_NAME, QStringLiteral("keep"));
}

TEST_F(PositionFileOnDisk, NamesThatAreNoFileNamesAreRefusedBeforeWriting) {
    const QString bad[] = {QString(), QStringLiteral(".."), QStringLiteral("."), QStringLiteral("../W1"),
                           QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("C:x"),
                           QStringLiteral("a\nb"), QStringLiteral("a\x01")};
    for (const QString& name : bad) {
        // Cleared for each name, so the count of one below belongs to that name alone.
        dialogs.Clear();
        WDPosition p = MakeW1();
        p.POS_NAME = name;
        EXPECT_FALSE(p.WritePrjFile(Here())) << name.toStdString();
        EXPECT_EQ(dialogs.Messages().size(), 1) << name.toStdString();
    }
    // The holder's name of a nested position is checked as well.
    dialogs.Clear();
    WDPosition p = MakeW1();
    p.POS_NAME = QStringLiteral("A");
    p.Parent = 1;
    state.ParentPositionName = QStringLiteral("../../evil");
    EXPECT_FALSE(p.WritePrjFile(Here()));
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // A successful write creates missing folders, so their absence shows that the name was refused
    // before anything was made on disk.
    EXPECT_FALSE(QDir(state.ProjectsFolder).exists());
    WDPosition q;
    EXPECT_FALSE(q.ReadPrjFile(state.PositionFilesFolder(), QStringLiteral("../Proj/W1")));
}

}  // namespace
}  // namespace kesto
