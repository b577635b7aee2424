// The fields of a level as the fields dialog edits them: the mirrored part
// widths, which cells a set lets the user fill, the catalog values offered,
// the glass code and glazing-bead rules, the check with the cell each fault
// selects, and storing the rows with what belongs to each field.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <functional>

#include "app/engine/CatalogCache.h"
#include "dialogs/engine/FieldsGrid.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

class FieldsGrid : public ::testing::Test {
protected:
    void SetUp() override {
        folder.MakeSettingsDb("db2.mdb", true);
        ASSERT_TRUE(settings.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        // A set of three casement parts that allows every member, and sets and
        // profiles that tell the role and series conditions apart.
        Exec("INSERT INTO SETS (SETS_NR, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN) "
             "VALUES ('T3', '3', 'Y', 'Y', 'Y', 'Y')");
        Exec("INSERT INTO SETS (SETS_NR, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN) "
             "VALUES ('T6', '1.5', 'Y', 'N', 'N', 'N')");
        Exec("INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '1B100', 'T6', 'A')");
        Exec("INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '1B010', 'T3', '')");
        Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'CAS-A', '06A')");
        Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'CAS-B', '06B')");
        Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('X60', 'INF-1', '15')");
        Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'INF-2', '16')");
        Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('all', 'INF-3', '15')");
        Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'KP-1', '07')");
        CollectedMessages loadNotes;
        ASSERT_GT(LoadSets(settings, loadNotes), 0);
        ASSERT_GT(LoadProfiles(settings, loadNotes), 0);
        ASSERT_GE(FindProfile(QStringLiteral("K50-301")), 0);
        infillDepth = ProfileCache[size_t(FindProfile(QStringLiteral("K50-301")))].prof_tiefe_int;
        infillCode = QStringLiteral("G") + QString::number(RoundHalfUp(infillDepth));
        Exec("INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA) VALUES (900, 'all', '" + infillCode + "', 'K50-401')");
    }
    void TearDown() override { ClearCatalogCaches(); }

    void Exec(const QString& sql) { ASSERT_TRUE(settings.Query(sql).isActive()) << qPrintable(sql); }

    static FieldRow Row(std::initializer_list<const char*> cells) {
        FieldRow r;
        int c = 0;
        for (const char* s : cells) r.Cells[size_t(c++)] = QString::fromUtf8(s);
        r.Last = r.Cells;
        return r;
    }
    static QString Message(int n) {
        QString args;
        if (n == kFieldRowWithoutSetMessage) args = QStringLiteral(" row %1");
        if (n == kFieldNoSuchSurfaceMessage) args = QStringLiteral(" %1/%2/%3/%4");
        if (n == kFieldNoSurfacesMessage || n == kFieldPartWidthNotANumberMessage ||
            n == kFieldEmptySurfaceItemMessage || n == kFieldUnknownProfileMessage)
            args = QStringLiteral(" %1/%2/%3");
        return QStringLiteral("m") + QString::number(n) + args;
    }

    test::ProgramFolder folder;
    Database settings{QStringLiteral("fields settings")};
    double infillDepth = 0;
    QString infillCode;
};

TEST_F(FieldsGrid, MirroredPartWidthsKeepDecimalsAndEveryEntry) {
    struct Case {
        const char* text;
        const char* set;
        const char* want;
    };
    const std::vector<Case> cases{
        {"500/600/700", "T3", "700/600/500"},
        {"500//700", "T3", "700//500"},
        {"/600", "T3", "/600/"},
        {"500.5/600", "DD-50", "600/500.5"},
        {"500/600/700/800", "T3", "700/600/500/800"},  // past the last part: kept as typed
        {"abc/600", "DD-50", "600/"},              // not a number: automatic
        {"", "T3", ""},
        {"500/600", "", ""},
        {"500/600", "NOPE", ""},  // not in the catalog
        {"500/600", "DK-50", ""},  // one part
        {"500/600", "T6", ""},     // a part count that is not a whole number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.set);
        EXPECT_EQ(MirroredPartWidths(c.text, c.set), c.want);
    }
    // Mirrored twice: the widths as they were.
    EXPECT_EQ(MirroredPartWidths(MirroredPartWidths("500.5//700.25", "T3"), "T3"), "500.5//700.25");
}

TEST_F(FieldsGrid, ColumnsApplyByTheFlagsOfTheRowsSet) {
    struct Case {
        const char* set;
        const char* glass;
        const char* want;  // columns 0..8: 1 selectable
    };
    const std::vector<Case> cases{
        {"DK-50", "GL4-16-4", "110110001"},  // casement, one part
        {"DD-50", "GL4-16-4", "110110111"},  // casement, meeting rail, two parts
        {"FIX-50", "GL4-16-4", "100110001"},
        {"T3", "", "111111111"},
        {"T3", "#A", "111101111"},      // a nested position takes no bead
        {"NOPE", "GL4-16-4", "100110001"},  // unknown set: no flags, no parts
        {"", "", "100010001"},          // no set: no glass yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " / " + c.glass);
        const FieldSetFlags flags = ReadFieldSetFlags(settings, c.set);
        QString got;
        for (int col = 0; col < kFieldColumns; ++col)
            got += FieldCellSelectable(col, c.set, c.glass, flags) ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(FieldsGrid, ValueListsKeepTheSeriesConditionApartFromTheRoles) {
    // Infill profiles: either role, but only of the series or "all".
    EXPECT_EQ(FieldColumnValues(settings, kFieldGlass, 0, "K50", ""), (QStringList{"INF-2", "INF-3"}));
    EXPECT_EQ(FieldColumnValues(settings, kFieldGlass, 0, "", ""), (QStringList{"INF-1", "INF-2", "INF-3"}));
    // The glasses of the series or of every series, each once.
    Exec("INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA) VALUES (901, 'X60', 'GX60', 'K50-401')");
    Exec("INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA) VALUES (902, 'K50', 'GK50', 'K50-401')");
    Exec("INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA) VALUES (903, 'K50', 'GK50', 'K50-402')");
    QStringList glasses = GlassesOfSeries(settings, "K50");
    EXPECT_TRUE(glasses.contains("GK50") && glasses.contains(infillCode) && !glasses.contains("GX60"))
        << glasses.join(',').toStdString();
    EXPECT_EQ(glasses.removeDuplicates(), 0);
    EXPECT_TRUE(GlassesOfSeries(settings, "").contains("GX60"));
    EXPECT_FALSE(GlassesOfSeries(settings, "K50' OR '1'='1").contains("GX60"));
    // Casements: the role followed by the set's profile code of the series.
    const QString code = SeriesProfileCode(settings, "K50", "T6");
    EXPECT_EQ(code, "A");
    EXPECT_EQ(FieldColumnValues(settings, kFieldCasement, 0, "K50", code), QStringList{"CAS-A"});
    QStringList all = FieldColumnValues(settings, kFieldCasement, 0, "", "");
    EXPECT_TRUE(all.contains("K50-201") && all.contains("CAS-A") && all.contains("CAS-B")) << all.join(',').toStdString();
    EXPECT_EQ(all.removeDuplicates(), 0);
    EXPECT_EQ(FieldColumnValues(settings, kFieldKickPlate, 0, "K50", ""), (QStringList{"K50-302", "KP-1"}));
    // Sets by the level flag of their opening type (two characters: every level).
    const QStringList level0 = FieldColumnValues(settings, kFieldSet, 0, "K50", "");
    const QStringList level1 = FieldColumnValues(settings, kFieldSet, 1, "K50", "");
    EXPECT_TRUE(level0.contains("T6") && !level0.contains("T3") && level0.contains("DK-50")) << level0.join(',').toStdString();
    EXPECT_TRUE(level1.contains("T3") && !level1.contains("T6") && level1.contains("DD-50")) << level1.join(',').toStdString();
    // Typed text is a value, never SQL.
    EXPECT_EQ(FieldColumnValues(settings, kFieldGlass, 0, "K50' OR '1'='1", ""), QStringList{"INF-3"});
    EXPECT_EQ(SeriesProfileCode(settings, "K50", "T6' OR '1'='1"), "");
    EXPECT_EQ(FieldColumnValues(settings, kFieldCasement, 0, "K50", "%"), QStringList{});
    EXPECT_TRUE(FieldColumnValues(settings, kFieldBead, 0, "K50", "").isEmpty());
    EXPECT_TRUE(FieldColumnValues(settings, kFieldPartWidth, 0, "K50", "").isEmpty());
}

TEST_F(FieldsGrid, GlassCodeRule) {
    struct Case {
        QString cell;
        bool needDirection;
        QString code;
        GlassCode::Fault error;
        QString infill;
    };
    const std::vector<Case> cases{
        {"GL4-16-4", true, "GL4-16-4", GlassCode::None, ""},
        {"abc.gl4-16-4", true, "GL4-16-4", GlassCode::None, ""},  // after the first dot, upper case
        {"x.K50-301-", true, infillCode, GlassCode::None, "K50-301"},  // infill laid horizontally
        {"x.k50-301!", true, infillCode, GlassCode::None, "K50-301"},
        {"x.K50-301", true, "", GlassCode::NoDirection, "K50-301"},
        {"x.K50-301", false, infillCode, GlassCode::None, "K50-301"},
        {"x.NOPE-", true, "", GlassCode::UnknownInfill, "NOPE"},
        {"x.NOPE", true, "NOPE", GlassCode::None, ""},      // a catalog glass code without "G"
        {"float4", true, "FLOAT4", GlassCode::None, ""},
        {"", true, "", GlassCode::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        const GlassCode g = GlassCodeOfCell(c.cell, c.needDirection);
        EXPECT_EQ(g.Code, c.code);
        EXPECT_EQ(g.Error, c.error);
        EXPECT_EQ(g.Infill, c.infill);
    }
    // The infill's depth is rounded half up.
    tagPROF half;
    half.prof_Nr = "HALF";
    half.prof_tiefe_int = 62.5;
    ProfileCache.push_back(half);
    SortProfileCache();
    EXPECT_EQ(GlassCodeOfCell("HALF-", true).Code, "G63");
}

TEST_F(FieldsGrid, GlazingBeadDepthAndCandidates) {
    auto p = std::make_unique<WDPosition>();
    p->ColumnProfiles.Count = 2;
    p->RowProfiles.Count = 2;
    const auto depth = [](const char* code) { return ProfileCache[size_t(FindProfile(QString(code)))].prof_tiefe_int; };
    struct Case {
        int32_t parent;
        const char* column0;
        const char* row1;
        bool casementSet;
        const char* casement;
        double depth;
        int message;
    };
    const std::vector<Case> cases{
        {-1, "K50-101", "", true, "K50-201", depth("K50-201"), 0},  // the casement's depth
        {-1, "K50-101", "", true, "", 0, 311},
        {-1, "K50-101", "", false, "", depth("K50-101"), 0},  // the frame's
        {-1, "", "K50-101", false, "", 0, 312},
        {7, "", "K50-103", false, "", depth("K50-103"), 0},  // nested: the first profile found
        {7, "", "", false, "", 0, 313},
        {-1, "NOPE", "", false, "", 0, 0},  // a profile not in the catalog
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column0) + " / " + c.row1 + " / " + c.casement);
        p->Parent = c.parent;
        p->ColumnProfiles.Prof_nr[0] = c.column0;
        p->RowProfiles.Prof_nr[1] = c.row1;
        const BeadDepth d = GlazingBeadDepth(*p, c.casementSet, c.casement);
        EXPECT_EQ(d.Depth, c.depth);
        EXPECT_EQ(d.Message, c.message);
    }
    // The demo glass has one bead for any depth and one for depth 62 only.
    QStringList at62 = GlazingBeadCandidates(settings, "GL4-16-4", "K50", 62);
    QStringList at70 = GlazingBeadCandidates(settings, "GL4-16-4", "K50", 70);
    EXPECT_EQ(at62.count("K50-401"), 2);  // a row of the series and one of "all"
    at62.removeDuplicates();
    at70.removeDuplicates();
    EXPECT_EQ(QSet<QString>(at62.begin(), at62.end()), (QSet<QString>{"K50-401", "K50-402"}));
    EXPECT_EQ(at70, QStringList{"K50-401"});
    EXPECT_TRUE(GlazingBeadCandidates(settings, "GL4-16-4' OR '1'='1", "", 62).isEmpty());
    // The project's bead: no depth of its own fits any frame; one of 62 fits 62 only.
    EXPECT_TRUE(ProjectBeadFits(settings, "K50-401", "K50", "GL4-16-4", 70));
    EXPECT_TRUE(ProjectBeadFits(settings, "K50-402", "K50", "GL4-16-4", 62));
    EXPECT_FALSE(ProjectBeadFits(settings, "K50-402", "K50", "GL4-16-4", 70));
}

TEST_F(FieldsGrid, CheckStopsAtTheFirstFaultWithItsCell) {
    struct Case {
        std::vector<std::array<const char*, 9>> rows;
        int row, column;
        const char* text;  // empty: the check passes
    };
    const std::vector<Case> cases{
        {{{"NOPE", "", "", "", "", "", "", "", ""}}, 0, 0, "m15 NOPE: m75"},
        {{{"DK-50", "", "", "GL4-16-4", "K50-401", "", "", "", ""}}, 0, 1, "m15 m93 !"},
        {{{"DK-50", "K50-101", "", "GL4-16-4", "K50-401", "", "", "", ""}}, 0, 1, "m15 m93 K50-101!"},
        {{{"T3", "K50-201", "", "GL4-16-4", "K50-401", "K50-201", "", "", ""}}, 0, 5, "m15 m96 K50-201!"},
        {{{"DK-50", "K50-201", "", "GL4-16-4", "  ", "", "", "", ""}}, 0, 4, "m15 m13"},
        {{{"FIX-50", "", "", "a.K50-301", "K50-401", "", "", "", ""}}, 0, 3, "m15 m12 (-,!) !"},
        {{{"FIX-50", "", "", "LOWE", "K50-401", "", "", "", ""}}, 0, 4, "m15 m42K50-401!"},
        {{{"FIX-50", "", "", "a.NOPE!", "K50-401", "", "", "", ""}}, 0, 3, "m15 m42 NOPE!"},
        {{{"FIX-50", "", "", "GNONE", "K50-401", "", "", "", ""}}, 0, 3, "m15 m18"},
        {{{"FIX-50", "", "", "GL4-16-4", "K50-499", "", "", "", ""}}, 0, 4, "m15 m42K50-499!"},
        {{{"FIX-50", "", "", "GL4-16-4", "K50-401$K50-499*", "", "", "", ""}}, 0, 4, "m15 m42K50-499!"},
        {{{"FIX-50", "", "", "", "K50-401", "", "", "", ""}}, 0, 4, "m15 m18"},
        {{{"FIX-50", "", "", "#A", "", "", "", "", " "}}, 0, 8, "m15 m257 ???"},
        // Passing rows: beads of a pair with a joining mark, an infill with its
        // direction, a nested position with its surfaces, rows with nothing
        // typed (blanks are nothing).
        {{{"FIX-50", "", "", "GL4-16-4", "K50-402$K50-401^", "", "", "", ""},
          {"DK-50", "K50-201", "", "FLOAT4", "K50-402", "", "", "", ""},
          {"", "", "", "", "", "", "", "", ""},
          {"FIX-50", "", "", "x.K50-301-", "K50-401", "", "", "", ""},
          {"FIX-50", "", "", "#A", "", "", "", "", "2"},
          {" ", "", "  ", "", "", "", "", "", ""},
          {"FIX-50", "", "", "", "", "", "", "", ""}},
         -1, 0, ""},
        // Something typed into a row without a set: refused at its set cell,
        // the row named (from 1), whatever the other cells hold.
        {{{"FIX-50", "", "", "GL4-16-4", "K50-401", "", "", "", ""},
          {"", "", "", "", "K", "", "", "", ""}},
         1, 0, "m15 m5760 row 2"},
        {{{"", "", "", "", "", "", "", "", ""},
          {"FIX-50", "", "", "GL4-16-4", "K50-401", "", "", "", ""},
          {"  ", "", "", "", "", "", "", "", "3"}},
         2, 0, "m15 m5760 row 3"},
        // The first faulty row is the one selected.
        {{{"FIX-50", "", "", "GL4-16-4", "K50-401", "", "", "", ""},
          {"FIX-50", "", "", "GL4-16-4", "", "", "", "", ""}},
         1, 4, "m15 m13"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<FieldRow> rows;
        for (const auto& cells : cases[i].rows) {
            FieldRow r;
            for (int c = 0; c < kFieldColumns; ++c) r.Cells[size_t(c)] = QString::fromUtf8(cells[size_t(c)]);
            rows.push_back(r);
        }
        const std::optional<FieldCheckFault> fault = CheckFieldRows(settings, "K50", 6, rows, &FieldsGrid::Message);
        if (!*cases[i].text) {
            EXPECT_FALSE(fault.has_value()) << (fault ? fault->Text.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->Row, cases[i].row);
        EXPECT_EQ(fault->Column, cases[i].column);
        EXPECT_EQ(fault->Text, cases[i].text);
    }
    // A casement of the set's own profile code passes; another does not.
    std::vector<FieldRow> own{Row({"T6", "CAS-A", "", "GL4-16-4", "K50-401"})};
    EXPECT_FALSE(CheckFieldRows(settings, "K50", 6, own, &FieldsGrid::Message).has_value());
    own[0].Cells[kFieldCasement] = "K50-201";
    EXPECT_TRUE(CheckFieldRows(settings, "K50", 6, own, &FieldsGrid::Message).has_value());
    // Eleven fields do not fit a level; empty rows among them are no fields.
    std::vector<FieldRow> eleven(11, Row({"FIX-50"}));
    eleven.insert(eleven.begin() + 2, Row({"", " "}));
    const auto tooMany = CheckFieldRows(settings, "K50", 6, eleven, &FieldsGrid::Message);
    ASSERT_TRUE(tooMany.has_value());
    EXPECT_EQ(tooMany->Row, 11);
    EXPECT_EQ(tooMany->Text, "m15 m4002");
    eleven.pop_back();
    EXPECT_FALSE(CheckFieldRows(settings, "K50", 6, eleven, &FieldsGrid::Message).has_value());
}

// A list a value is checked against that cannot be read (the file held by
// another connection, or the list's read failing): the check stops at the
// cell it was wanted for with the table not read and why, in the user's
// language, and does not refuse the value as not in the list.
TEST_F(FieldsGrid, AListThatCannotBeReadIsToldAtItsCellNotAsARefusal) {
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    const struct {
        const char* what;
        bool partWay;
        const char* table;
        const char* failsAt;
        std::array<const char*, 5> cells;
        int column;
    } cases[] = {
        {"held", false, "Series_Sets", "", {"DK-50", "K50-201", "", "GL4-16-4", "K50-401"}, kFieldSet},
        {"casements", true, "Series_Profiles", "1", {"DK-50", "K50-201", "", "GL4-16-4", "K50-401"}, kFieldCasement},
        {"beads", true, "GEAM", "GEAM = 'GL4-16-4'", {"FIX-50", "", "", "GL4-16-4", "K50-401"}, kFieldBead},
        // What the set has, so what of the row is checked.
        {"set", true, "SETS", "SETS_NR = 'DK-50'", {"DK-50", "K50-201", "", "GL4-16-4", "K50-401"}, kFieldSet},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            std::vector<FieldRow> rows{Row({c.cells[0], c.cells[1], c.cells[2], c.cells[3], c.cells[4]})};
            ASSERT_FALSE(CheckFieldRows(settings, "K50", 6, rows, &FieldsGrid::Message).has_value());
            std::optional<FieldCheckFault> fault;
            const QString reason = test::RunRefused(settings, holder, c.partWay, c.table, c.failsAt, [&] {
                fault = CheckFieldRows(settings, "K50", 6, rows, &FieldsGrid::Message);
            });
            ASSERT_TRUE(fault.has_value());
            EXPECT_EQ(fault->Row, 0);
            EXPECT_EQ(fault->Column, c.column);
            test::ExpectToldOnceAsNotRead({fault->Text}, kMsgTableNotRead, c.table, reason);
        }
    });
}

// The look-ups of a cell's list, of the project's bead and of a set's flags
// when the settings cannot be read (held by another connection, or the read
// failing at its first row or part-way): no list, no fit, no flags, and the
// table not read named with why, in the user's language.
TEST_F(FieldsGrid, LookUpsThatCannotBeReadGiveNothingAndNameTheTable) {
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    // Each look-up, whole first: what it gives when read, then what it gives refused.
    const struct {
        const char* what;
        const char* table;
        QString failsAt;  // empty: held only
        std::function<QString(QString*)> read;
        QString whole;
    } cases[] = {
        {"project bead", "GEAM", "GEAM = 'GL4-16-4'",
         [&](QString* notRead) {
             return QString(ProjectBeadFits(settings, "K50-401", "K50", "GL4-16-4", 70, notRead) ? "fits" : "no");
         },
         "fits"},
        {"beads", "GEAM", test::AfterTheFirstRowWhere("GEAM", "GEAM = 'GL4-16-4'"),
         [&](QString* notRead) {
             QStringList beads = GlazingBeadCandidates(settings, "GL4-16-4", "K50", 62, notRead);
             beads.removeDuplicates();
             beads.sort();
             return beads.join(',');
         },
         "K50-401,K50-402"},
        {"glasses", "GEAM", test::AfterTheFirstRowWhere("GEAM", "GEAM <> ''"),
         [&](QString* notRead) { return GlassesOfSeries(settings, "K50", notRead).join(','); }, ""},
        {"set flags", "SETS", "SETS_NR = 'T3'",
         [&](QString* notRead) {
             const FieldSetFlags f = ReadFieldSetFlags(settings, "T3", notRead);
             return QStringLiteral("%1 %2 %3").arg(f.Found).arg(f.Casement).arg(f.Parts);
         },
         "1 1 3"},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (const auto& c : cases) {
            QString notRead;
            const QString whole = c.read(&notRead);
            ASSERT_TRUE(notRead.isEmpty()) << qPrintable(notRead);
            if (!c.whole.isEmpty()) EXPECT_EQ(whole, c.whole) << c.what;
            ASSERT_FALSE(whole.isEmpty()) << c.what;
            for (const bool partWay : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.what << (partWay ? ", failing" : ", held") << ", language " << lang);
                QString got;
                notRead.clear();
                const QString reason = test::RunRefused(settings, holder, partWay, c.table, c.failsAt,
                                                        [&] { got = c.read(&notRead); });
                EXPECT_NE(got, whole);
                EXPECT_TRUE(got.isEmpty() || got == "no" || got == "0 0 0") << qPrintable(got);
                test::ExpectToldOnceAsNotRead({notRead}, kMsgTableNotRead, c.table, reason);
            }
        }
    });
}

// The meeting rail, the part widths and the surface numbers a user typed are
// checked at Save, naming the row and the cell; what was stored so and not
// changed stays as it is.
TEST_F(FieldsGrid, TypedMeetingRailPartWidthsAndSurfacesAreChecked) {
    struct Case {
        int column;
        const char* typed;
        int surfaces;  // of the position
        const char* text;  // empty: the check passes
    };
    const std::vector<Case> cases{
        {kFieldMeetingRail, "QQ-999", 3, "m15 m6083 2/m258/QQ-999"},
        {kFieldMeetingRail, " QQ-999 ", 3, "m15 m6083 2/m258/QQ-999"},
        {kFieldMeetingRail, "K50-201", 3, ""},
        {kFieldPartWidth, "abc", 3, "m15 m5922 2/m256/abc"},
        {kFieldPartWidth, "500/ab c", 3, "m15 m5922 2/m256/ab c"},
        {kFieldPartWidth, "-5", 3, "m15 m5922 2/m256/-5"},
        {kFieldPartWidth, "500//700", 3, ""},
        {kFieldPartWidth, " 0/600.5 ", 3, ""},
        {kFieldNumbers, "5", 3, "m15 m5920 2/m257/5/3"},
        {kFieldNumbers, "2", 1, "m15 m5920 2/m257/2/1"},
        {kFieldNumbers, "0", 3, "m15 m5920 2/m257/0/3"},
        {kFieldNumbers, "1,x", 3, "m15 m5920 2/m257/x/3"},
        {kFieldNumbers, "2-5", 3, "m15 m5920 2/m257/2-5/3"},
        {kFieldNumbers, "3-1", 3, "m15 m5920 2/m257/3-1/3"},
        {kFieldNumbers, "1,,3", 3, "m15 m6082 2/m257/1,,3"},
        {kFieldNumbers, ",1", 3, "m15 m6082 2/m257/,1"},
        {kFieldNumbers, "1,,", 3, "m15 m6082 2/m257/1,,"},
        {kFieldNumbers, ",", 3, "m15 m6082 2/m257/,"},
        // A closing comma ends the list; the items before it are checked
        // and a bad one is named alone.
        {kFieldNumbers, "1,", 3, ""},
        {kFieldNumbers, "1,2-3, ", 3, ""},
        {kFieldNumbers, "1,5,", 3, "m15 m5920 2/m257/5/3"},
        {kFieldNumbers, "2-5,", 3, "m15 m5920 2/m257/2-5/3"},
        {kFieldNumbers, "0,", 3, "m15 m5920 2/m257/0/3"},
        {kFieldNumbers, "-1", 3, "m15 m5920 2/m257/-1/3"},
        {kFieldNumbers, "1", 0, "m15 m5921 2/m257/1"},
        {kFieldNumbers, " 1 , 2-3 ", 3, ""},
        {kFieldNumbers, "3", 3, ""},
    };
    for (const bool stored : {false, true}) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::to_string(i) + (stored ? " stored" : " typed"));
            // The second row holds a double casement with a meeting rail.
            std::vector<FieldRow> rows{Row({"FIX-50", "", "", "GL4-16-4", "K50-401", "", "", "", "1"}),
                                       Row({"DD-50", "K50-201", "", "GL4-16-4", "K50-401", "", "", "", ""})};
            rows[0].Stored = rows[0].Cells;
            rows[1].Cells[size_t(c.column)] = QString::fromUtf8(c.typed);
            if (stored) rows[1].Stored = rows[1].Cells;
            const std::optional<FieldCheckFault> fault =
                CheckFieldRows(settings, "K50", c.surfaces, rows, &FieldsGrid::Message);
            if (!*c.text || stored) {
                EXPECT_FALSE(fault.has_value()) << (fault ? fault->Text.toStdString() : "");
                continue;
            }
            ASSERT_TRUE(fault.has_value());
            EXPECT_EQ(fault->Row, 1);
            EXPECT_EQ(fault->Column, c.column);
            EXPECT_EQ(fault->Text, c.text);
        }
    }
    // Loaded rows remember their cells as stored; a new row has none.
    WDPosition p;
    p.Fields.Field[0].Sets_nr = "DD-50";
    p.Fields.Field[0].Casement = "K50-201";
    p.Fields.Field[0].MeetingRail = "QQ-999";
    p.Fields.Field[0].Field_nr = "9";
    p.Fields.SetFieldCount(0, 1);
    std::vector<FieldRow> loaded = LoadFieldRows(p, 0);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].Stored, loaded[0].Cells);
    EXPECT_EQ(loaded[1].Stored, FieldRow{}.Stored);
    loaded.pop_back();
    EXPECT_FALSE(CheckFieldRows(settings, "K50", 3, loaded, &FieldsGrid::Message).has_value());
}

class FieldsGridStore : public FieldsGrid {
protected:
    void SetUp() override {
        FieldsGrid::SetUp();
        p = std::make_unique<WDPosition>();
        const char* sets[] = {"FIX-50", "DK-50", "DD-50"};
        for (int i = 0; i < 3; ++i) {
            MyField& f = p->Fields.Field[i];
            f.Sets_nr = sets[i];
            f.Glass = "GL4-16-4";
            f.GlazingBead = "K50-401";
            f.Field_nr = QString::number(i + 1);
            f.Properties = QStringLiteral("P%1|").arg(i);
            f.FCA_Color = f.FAP_Color = f.FGB_Color = f.FKP_Color = f.FMR_Color = f.FGL_Color =
                QStringLiteral("C%1").arg(i);
            f.ExpandedSetIndex = 100 + i;
            f.Layernr = "0";
        }
        p->Fields.SetFieldCount(0, 3);
    }
    std::unique_ptr<WDPosition> p;
};

TEST_F(FieldsGridStore, DeletingTheFirstOfThreeRowsKeepsTheColoursOfTheOtherTwo) {
    std::vector<FieldRow> rows = LoadFieldRows(*p, 0);
    ASSERT_EQ(rows.size(), 4u);  // three fields and the empty row
    const FieldTakeOver t = TakeOverFieldCell(rows, 0, kFieldSet, "", true, {});
    EXPECT_TRUE(t.RowRemoved);
    ASSERT_EQ(rows.size(), 3u);
    rows.pop_back();
    ASSERT_TRUE(StoreFieldRows(*p, 0, rows, settings));
    EXPECT_EQ(p->Fields.FieldCount(0), 2);
    for (int i = 0; i < 2; ++i) {
        const MyField& f = p->Fields.Field.Get(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(f.Field_nr, QString::number(i + 2));
        EXPECT_EQ(f.Properties, QStringLiteral("P%1|").arg(i + 1));
        for (const QString* c : {&f.FCA_Color, &f.FAP_Color, &f.FGB_Color, &f.FKP_Color, &f.FMR_Color, &f.FGL_Color})
            EXPECT_EQ(*c, QStringLiteral("C%1").arg(i + 1));
        EXPECT_EQ(f.ExpandedSetIndex, 101 + i);
    }
}

TEST_F(FieldsGridStore, RowsMovedOrAddedCarryTheirOwnFieldData) {
    std::vector<FieldRow> rows = LoadFieldRows(*p, 0);
    // The third field first: each row keeps the slot it came from.
    std::rotate(rows.begin(), rows.begin() + 2, rows.begin() + 3);
    // A new field typed into the empty row: a new empty row below it.
    const FieldTakeOver typed =
        TakeOverFieldCell(rows, 3, kFieldSet, "DK-50", false, [](const QString& s) { return s + "=defaults|"; });
    EXPECT_TRUE(typed.Changed && typed.RowAppended);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3].Properties, "DK-50=defaults|");
    // The same value again is no change; a nested position empties the bead.
    EXPECT_FALSE(TakeOverFieldCell(rows, 3, kFieldSet, "DK-50", false, {}).Changed);
    rows[3].Cells[kFieldBead] = rows[3].Last[kFieldBead] = "K50-401";
    EXPECT_TRUE(TakeOverFieldCell(rows, 3, kFieldGlass, "#A", false, {}).BeadCleared);
    EXPECT_EQ(rows[3].Cells[kFieldBead], "");
    rows.pop_back();
    ASSERT_TRUE(StoreFieldRows(*p, 0, rows, settings));
    EXPECT_EQ(p->Fields.FieldCount(0), 4);
    EXPECT_EQ(p->Fields.Field.Get(0).Sets_nr, "DD-50");
    EXPECT_EQ(p->Fields.Field.Get(0).FGL_Color, "C2");
    EXPECT_EQ(p->Fields.Field.Get(0).ExpandedSetIndex, 102);
    EXPECT_EQ(p->Fields.Field.Get(1).FGL_Color, "C0");
    EXPECT_EQ(p->Fields.Field.Get(3).Sets_nr, "DK-50");
    EXPECT_EQ(p->Fields.Field.Get(3).FGL_Color, "");  // a new field has the position's colour
    EXPECT_EQ(p->Fields.Field.Get(3).ExpandedSetIndex, ExpandedSetIndexOf("DK-50"));
    EXPECT_EQ(p->Fields.Field.Get(3).Layernr, "0");
    // Another level's slots are untouched.
    EXPECT_EQ(p->Fields.Field.Get(10), MyField{});
}

// A row typed into and emptied again is no field: it is left out, and the
// fields after it take the slots in order.
TEST_F(FieldsGridStore, EmptyRowsAreNotStored) {
    std::vector<FieldRow> rows = LoadFieldRows(*p, 0);
    rows.insert(rows.begin() + 1, Row({"", "", "", "", " "}));
    TakeOverFieldCell(rows, 4, kFieldBead, "K", false, {});
    TakeOverFieldCell(rows, 4, kFieldBead, "", false, {});
    ASSERT_EQ(rows.size(), 6u);  // three fields, two empty rows, the empty last row
    rows.pop_back();
    ASSERT_TRUE(StoreFieldRows(*p, 0, rows, settings));
    EXPECT_EQ(p->Fields.FieldCount(0), 3);
    const char* sets[] = {"FIX-50", "DK-50", "DD-50"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p->Fields.Field.Get(i).Sets_nr, sets[i]);
        EXPECT_EQ(p->Fields.Field.Get(i).FGL_Color, QStringLiteral("C%1").arg(i));
    }
    EXPECT_EQ(p->Fields.Field.Get(3), MyField{});
}

TEST_F(FieldsGridStore, TenFieldsFillALevelAndMirroredWidthsAreStoredInOrder) {
    std::vector<FieldRow> rows = LoadFieldRows(*p, 0);
    for (int r = 3; r < 10; ++r) TakeOverFieldCell(rows, r, kFieldSet, "FIX-50", false, {});
    ASSERT_EQ(rows.size(), 11u);
    const FieldTakeOver eleventh = TakeOverFieldCell(rows, 10, kFieldSet, "FIX-50", false, {});
    EXPECT_TRUE(eleventh.Refused);
    EXPECT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[10].Cells[kFieldSet], "");
    std::vector<FieldRow> eleven(rows.begin(), rows.end());
    eleven[10].Cells[kFieldSet] = "FIX-50";
    const WDPosition before = *p;
    EXPECT_FALSE(StoreFieldRows(*p, 0, eleven, settings));
    EXPECT_EQ(p->Fields.FieldCount(0), before.Fields.FieldCount(0));

    // Mirrored: shown reversed, stored in the drawing's order.
    p->ViewSide = 0;
    p->Fields.Field[2].PartWidth = " 500.5/700 ";
    std::vector<FieldRow> mirrored = LoadFieldRows(*p, 0);
    EXPECT_EQ(mirrored[2].Cells[kFieldPartWidth], "700/500.5");
    mirrored[2].Cells[kFieldPartWidth] = "700/600";
    mirrored.pop_back();
    ASSERT_TRUE(StoreFieldRows(*p, 0, mirrored, settings));
    EXPECT_EQ(p->Fields.Field.Get(2).PartWidth, "600/700");
}

// A cell a row's set has not is no member of its field, whatever the row
// holds there (typed before the set was changed, or stored so): Save neither
// refuses it nor stores it, and the cells the set has are stored as they
// are. The sets' flags are read before anything is written: a read that
// fails stores nothing and names the table.
TEST_F(FieldsGridStore, CellsTheSetHasNotAreNeitherCheckedNorStored) {
    const struct {
        const char* what;
        std::array<const char*, kFieldColumns> cells;
        std::array<const char*, kFieldColumns> stored;
    } cases[] = {
        {"fixed light, a casement part", {"FIX-50", "7", "", "GL4-16-4", "K50-401", "", "", "", "1"},
         {"FIX-50", "", "", "GL4-16-4", "K50-401", "", "", "", "1"}},
        {"fixed light, part widths", {"FIX-50", "", "", "GL4-16-4", "K50-401", "", "", "7", "1"},
         {"FIX-50", "", "", "GL4-16-4", "K50-401", "", "", "", "1"}},
        {"fixed light, every member it has not",
         {"FIX-50", "K50-201", "K50-201", "GL4-16-4", "K50-401", "K50-201", "QQ-999", "x", "1"},
         {"FIX-50", "", "", "GL4-16-4", "K50-401", "", "", "", "1"}},
        {"nested position, a glazing bead", {"FIX-50", "", "", "#A", "7", "", "", "", "1"},
         {"FIX-50", "", "", "#A", "", "", "", "", "1"}},
        {"single casement, meeting rail and part widths",
         {"DK-50", "K50-201", "7", "GL4-16-4", "K50-401", "7", "QQ-999", "x", "2"},
         {"DK-50", "K50-201", "", "GL4-16-4", "K50-401", "", "", "", "2"}},
        {"double casement: its rail and widths kept",
         {"DD-50", "K50-201", "7", "GL4-16-4", "K50-401", "7", "K50-201", "500/600", "3"},
         {"DD-50", "K50-201", "", "GL4-16-4", "K50-401", "", "K50-201", "500/600", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FieldRow> rows{Row({})};
        for (int i = 0; i < kFieldColumns; ++i) rows[0].Cells[size_t(i)] = QString::fromUtf8(c.cells[size_t(i)]);
        const std::optional<FieldCheckFault> fault = CheckFieldRows(settings, "K50", 6, rows, &FieldsGrid::Message);
        EXPECT_FALSE(fault.has_value()) << (fault ? fault->Text.toStdString() : "");
        ASSERT_TRUE(StoreFieldRows(*p, 0, rows, settings));
        ASSERT_EQ(p->Fields.FieldCount(0), 1);
        const MyField& f = p->Fields.Field.Get(0);
        const std::array<QString, kFieldColumns> stored{f.Sets_nr,     f.Casement,  f.AdjProfile,
                                                        f.Glass,       f.GlazingBead, f.KickPlate,
                                                        f.MeetingRail, f.PartWidth, f.Field_nr};
        for (int i = 0; i < kFieldColumns; ++i) EXPECT_EQ(stored[size_t(i)], c.stored[size_t(i)]) << "column " << i;
    }

    // The flags cannot be read: nothing is stored, and the table is named.
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    std::vector<FieldRow> rows{Row({"FIX-50", "7", "", "GL4-16-4", "K50-401", "", "", "", "1"})};
    test::InEachLanguage(settings, [&](int lang) {
        for (const bool partWay : {false, true}) {
            SCOPED_TRACE(testing::Message() << (partWay ? "failing" : "held") << ", language " << lang);
            const WDPosition before = *p;
            QString notRead;
            bool storedAny = true;
            const QString reason = test::RunRefused(settings, holder, partWay, "SETS", "SETS_NR = 'FIX-50'",
                                                    [&] { storedAny = StoreFieldRows(*p, 0, rows, settings, &notRead); });
            EXPECT_FALSE(storedAny);
            EXPECT_EQ(p->Fields.FieldCount(0), before.Fields.FieldCount(0));
            for (int slot = 0; slot < kMaxFieldsPerLevel; ++slot)
                EXPECT_EQ(p->Fields.Field.Get(slot), before.Fields.Field.Get(slot)) << "slot " << slot;
            test::ExpectToldOnceAsNotRead({notRead}, kMsgTableNotRead, "SETS", reason);
        }
    });
}

}  // namespace
}  // namespace kesto
