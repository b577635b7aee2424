// The descriptors of the stored records agree with the tables' columns (in
// order: the change log writes rows by position) and with the file's record
// sizes, and a record goes through a table row and through the file unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "model/StoredRecords.h"
#include "platform/Database.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

GridLine SampleLine() { return GridLine{1, 2, 3, 4, 1, 0, 7, 8, 1, 0x123456}; }
GridCorner SampleCorner() { return GridCorner{1, 2, 3, 4, 5, 6, 2}; }
// The sixteen texts differ, t1 to t16, so a member that the descriptor leaves out, or reads back
// into the wrong place, makes the round trip fail.
MyField SampleField() {
    MyField f;
    int k = 0;
    for (QString* s : {&f.Sets_nr, &f.Casement, &f.AdjProfile, &f.Glass, &f.GlazingBead, &f.KickPlate, &f.MeetingRail,
                       &f.PartWidth, &f.Field_nr, &f.Properties, &f.FCA_Color, &f.FAP_Color, &f.FGB_Color,
                       &f.FKP_Color, &f.FMR_Color, &f.FGL_Color})
        *s = QStringLiteral("t%1").arg(++k);
    f.Layernr = QStringLiteral("2");
    return f;
}
ProfileListEntry SampleProfile() { return ProfileListEntry{"@P12", "RAL9016"}; }

// Puts the position number and the record's number column in front, because ColumnNames leaves
// both out.
template <class R>
QStringList RowColumns(const StoredRecord<R>& rec) {
    return QStringList{"POS_NR", rec.NumberColumn} << rec.ColumnNames();
}

// Takes the list by value, so the caller's copy keeps its case. With both sides in upper case, the
// spelling of a column name in the schema does not matter.
QStringList Upper(QStringList l) {
    for (QString& s : l) s = s.toUpper();
    return l;
}

TEST(StoredRecords, TableColumnsInTheSchemasOrder) {
    test::ProgramFolder folder;
    folder.MakeProjectsDb("db1.mdb", false);
    folder.MakeSettingsDb("db2.mdb", false);
    Database projects(QStringLiteral("stored projects")), settings(QStringLiteral("stored settings"));
    ASSERT_TRUE(projects.Open(folder.File("db1.mdb")));
    ASSERT_TRUE(settings.Open(folder.File("db2.mdb")));
    const QStringList lines = Upper(RowColumns(GridLineRecord()));
    const QStringList corners = Upper(RowColumns(GridCornerRecord()));
    EXPECT_EQ(Upper(projects.Columns("WD_Lines")), lines);
    EXPECT_EQ(Upper(projects.Columns("WD_Corners")), corners);
    // The LAYER tables have the same columns with LAYER_NR behind them. The copy is needed because
    // << appends in place and lines is compared again below.
    EXPECT_EQ(Upper(projects.Columns("LAYER_Lines")), QStringList(lines) << "LAYER_NR");
    EXPECT_EQ(Upper(projects.Columns("LAYER_Corners")), QStringList(corners) << "LAYER_NR");
    // The change log's "insert into WDS_... values (...)" relies on this order.
    EXPECT_EQ(Upper(settings.Columns("WDS_Lines")), lines);
    EXPECT_EQ(Upper(settings.Columns("WDS_Corners")), corners);
    const QStringList profiles = Upper(RowColumns(ProfileListRecord()));
    for (const char* t : {"WD_Vertical", "WD_Horizontal"}) EXPECT_EQ(Upper(projects.Columns(t)), profiles) << t;
    for (const char* t : {"LAYER_Vertical", "LAYER_Horizontal"})
        EXPECT_EQ(Upper(projects.Columns(t)), QStringList(profiles) << "LAYER_NR") << t;
    const QStringList fields = Upper(projects.Columns("WD_Fields"));
    // Only the presence of the columns is checked for this table and for POSITIONS, not their
    // order, so both may hold further columns and writing them by position is not covered.
    for (const QString& c : Upper(RowColumns(FieldRecord()))) EXPECT_TRUE(fields.contains(c)) << c.toStdString();
    const QStringList positions = Upper(projects.Columns("POSITIONS"));
    for (const QString& c : Upper(RowColumns(PositionRecord()))) EXPECT_TRUE(positions.contains(c)) << c.toStdString();
}

TEST(StoredRecords, PositionRowInTheFileAndTheTable) {
    WDPosition p;
    p.POS_NAME = "W1";
    p.POS_DESIGN = "";  // empty: stored as '' in the table
    p.CurtainWall = 1;
    p.PG_NR = 3;
    p.POS_PIECES = 2;
    p.Parent = 7;
    p.POS_t_montaj = 1.25f;
    const StoredRecord<WDPosition>& rec = PositionRecord();
    const QVariantList values = StoredValues(rec, p);
    // The values leave out the two key columns just as ColumnNames does, so an index found there
    // is also the index of the value.
    ASSERT_EQ(values.size(), rec.ColumnNames().size());
    // CurtainWall 1 is stored as type 2, in the table and in the file alike, and reading the file
    // turns it back into 1.
    EXPECT_EQ(values[rec.ColumnNames().indexOf("POS_TYPE")], 2);
    // An empty text must not become null here, whereas an empty profile code does.
    EXPECT_FALSE(values[rec.ColumnNames().indexOf("POS_DESIGN")].isNull());
    EXPECT_EQ(values[rec.ColumnNames().indexOf("POS_t_montaj")].toDouble(), 1.25);

    BinaryWriter w;
    WriteStoredRecord(w, rec, p);
    // Six texts of 4 + length bytes, the type byte, three numbers, three floats.
    EXPECT_EQ(w.Data().size(), 6 * 4 + 2 + 1 + 3 * 4 + 3 * 4);
    // Only POS_NAME has characters, so the texts take 6 * 4 + 2 = 26 bytes and the type byte sits
    // at offset 26. The whole record has 26 + 1 + 12 + 12 = 51 bytes.
    EXPECT_EQ(w.Data().at(6 * 4 + 2), char(2));
    WDPosition back;
    BinaryReader r(w.Data());
    ASSERT_TRUE(ReadStoredRecord(r, rec, back, 1 << 20));
    EXPECT_EQ(back.POS_NAME, "W1");
    EXPECT_EQ(back.CurtainWall, 1);
    EXPECT_EQ(back.Parent, 7);
    EXPECT_EQ(back.POS_PIECES, 2);
    // 1.25 has an exact binary form, so the float can be compared without a tolerance.
    EXPECT_EQ(back.POS_t_montaj, 1.25f);
}

TEST(StoredRecords, FileRecordsKeepTheirSizeAndRoundTrip) {
    struct Case {
        const char* name;
        int bytes;  // -1: texts, no fixed size
        std::function<QByteArray()> write;
        std::function<bool(const QByteArray&)> readBackEqual;
    };
    // Makes a writer and a checker for one record type. The descriptor is captured by reference
    // and must outlive both functions; the sample is a temporary at the call, so it is captured by
    // copy.
    const auto roundTrip = [](const auto& rec, const auto& value) {
        using R = std::decay_t<decltype(value)>;
        return std::pair<std::function<QByteArray()>, std::function<bool(const QByteArray&)>>{
            [&rec, value] {
                BinaryWriter w;
                WriteStoredRecord(w, rec, value);
                return w.Data();
            },
            [&rec, value](const QByteArray& data) {
                BinaryReader r(data);
                R back{};
                // The reader must also end exactly at the last byte; otherwise a record with bytes
                // left over would pass.
                return ReadStoredRecord(r, rec, back, 1 << 20) && back == value && r.Left() == 0;
            }};
    };
    const auto line = roundTrip(GridLineRecord(), SampleLine());
    const auto corner = roundTrip(GridCornerRecord(), SampleCorner());
    const auto field = roundTrip(FieldRecord(), SampleField());
    const auto profile = roundTrip(ProfileListRecord(), SampleProfile());
    // The fixed sizes follow from four bytes per number: ten numbers make 40 for a segment, seven
    // make 28 for a corner.
    for (const Case& c : {Case{"segment", 40, line.first, line.second}, Case{"corner", 28, corner.first, corner.second},
                          Case{"field", -1, field.first, field.second},
                          Case{"profile list entry", -1, profile.first, profile.second}}) {
        SCOPED_TRACE(c.name);
        const QByteArray data = c.write();
        if (c.bytes >= 0) EXPECT_EQ(data.size(), c.bytes);
        EXPECT_TRUE(c.readBackEqual(data));
        // A record cut short is refused.
        EXPECT_FALSE(c.readBackEqual(data.left(data.size() - 1)));
    }
    // The segment's flag is one byte and three zero bytes after the two corners.
    BinaryWriter w;
    WriteStoredRecord(w, GridLineRecord(), SampleLine());
    // Offset 32 comes after eight numbers of four bytes, and the tenth number fills the last four
    // of the 40.
    EXPECT_EQ(w.Data().mid(32, 4), QByteArray("\x01\x00\x00\x00", 4));
    // A profile list entry is its code, marker kept, and its colour.
    BinaryWriter p, texts;
    WriteStoredRecord(p, ProfileListRecord(), SampleProfile());
    texts.Text("@P12");
    texts.Text("RAL9016");
    // The expected bytes come from the same writer, so this fixes which texts are written and in
    // what order, not how a text is encoded.
    EXPECT_EQ(p.Data(), texts.Data());
}

TEST(StoredRecords, ATableRowReadsBackAsWritten) {
    test::ProgramFolder folder;
    folder.MakeProjectsDb("db1.mdb", false);
    Database db(QStringLiteral("stored rows"));
    ASSERT_TRUE(db.Open(folder.File("db1.mdb")));
    const StoredRecord<GridLine>& rec = GridLineRecord();
    const QStringList cols = RowColumns(rec);
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i) marks << "?";
    // Position number 5 and record number 0 stand first, in step with RowColumns.
    QVariantList values{5, 0};
    values << StoredValues(rec, SampleLine());
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO WD_Lines (%1) VALUES (%2)").arg(cols.join(", "), marks.join(", ")),
                        values));
    QSqlQuery q = db.Query(QStringLiteral("SELECT %1 FROM WD_Lines WHERE POS_NR = 5").arg(rec.ColumnNames().join(", ")));
    ASSERT_TRUE(q.next());
    GridLine back;
    // The SELECT names no key columns, so the record starts at result column 0.
    ReadStoredRow(rec, q, 0, back);
    EXPECT_EQ(back, SampleLine());
    // This order is not that of the members: the 0 given sixth in SampleLine comes ninth here,
    // behind 7, 8 and 1.
    EXPECT_EQ(StoredNumbers(rec, back), (std::vector<int32_t>{1, 2, 3, 4, 1, 7, 8, 1, 0, 0x123456}));
}

// A profile code's marker is a column of its own in the tables.
TEST(StoredRecords, AProfileCodesMarkerIsAColumnOfItsOwn) {
    struct Case {
        QString code;
        QVariant stored;
        int marker;
    };
    // The "@" is cut from the stored code and becomes 1 in the marker column. An empty code is
    // stored as null with marker 0.
    const Case cases[] = {{"@P12", "P12", 1}, {"P12", "P12", 0}, {"", QVariant(), 0}};
    const StoredRecord<ProfileListEntry>& rec = ProfileListRecord();
    const int code = int(rec.ColumnNames().indexOf("Prof_nr")), marker = int(rec.ColumnNames().indexOf("AreARONDinfata"));
    ASSERT_GE(code, 0);
    ASSERT_GT(marker, code);  // the marker is put in front of the code read before it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const QVariantList v = StoredValues(rec, ProfileListEntry{c.code, "C"});
        EXPECT_EQ(v[code].isNull(), c.stored.isNull());
        if (!c.stored.isNull()) EXPECT_EQ(v[code].toString(), c.stored.toString());
        EXPECT_EQ(v[marker].toInt(), c.marker);
    }
}

}  // namespace
}  // namespace kesto
