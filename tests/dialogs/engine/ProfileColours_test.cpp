// The rows of the profile colours dialog and the colours written back, on
// positions made here; the role code of a profile on the demo catalog.
#include <gtest/gtest.h>

#include "app/engine/SeriesProfiles.h"
#include "dialogs/engine/ProfileColours.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

// A 3 x 3 window: frame K1 in colour "white" (rows 0 and 2 and column 0; the
// right column empty, i.e. the position's colour), inner lines M1.
WDPosition Window() {
    WDPosition p;
    p.POS_SURF = "surf";
    p.RowProfiles.Count = 3;
    p.ColumnProfiles.Count = 3;
    for (int i : {0, 2}) {
        p.RowProfiles.Prof_nr[i] = "K1";
        p.RowProfiles.Color[i] = "white";
    }
    p.ColumnProfiles.Prof_nr[0] = "K1";
    p.ColumnProfiles.Color[0] = "white";
    p.ColumnProfiles.Prof_nr[2] = "K1";
    p.RowProfiles.Prof_nr[1] = "M1";
    p.RowProfiles.Color[1] = "white";
    p.ColumnProfiles.Prof_nr[1] = "";  // no code: not listed
    return p;
}

std::vector<std::string> Describe(const std::vector<ProfColors>& rows) {
    std::vector<std::string> out;
    for (const ProfColors& r : rows) {
        std::string s = (r.ProfNr + " " + r.Color + ":").toStdString();
        for (qsizetype k = 0; k < r.Kinds.size(); ++k)
            s += " " + std::to_string(r.Kinds[k]) + "/" + std::to_string(r.Indexes[k]);
        out.push_back(s);
    }
    return out;
}

const auto kProfiles = [](const QString& code) { return code == "P20" || code == "K1"; };

TEST(ProfileColours, RowsOfGridLinesAndFields) {
    WDPosition p = Window();
    p.Fields.FieldCount0 = 2;
    p.Fields.FieldCount1 = 1;
    MyField& a = p.Fields.Field[0];
    a.Casement = "CA1";
    a.AdjProfile = "@ADJ";          // "@" codes of a field are not listed
    a.GlazingBead = "B1$B2!";
    a.FGB_Color = "c1-c2";
    a.KickPlate = "KP";
    a.FKP_Color = "red";
    a.Glass = "G4";                 // a glass, never listed
    MyField& b = p.Fields.Field[1];
    b.Casement = "CA1";
    b.FCA_Color = "";               // the position's colour
    b.GlazingBead = "B1$B3";
    b.FGB_Color = "c1-";            // an empty second part takes the first
    b.MeetingRail = "MR";
    b.Glass = "P20!";               // a panel profile, listed without its mark
    b.FGL_Color = "blue";
    MyField& fly = p.Fields.Field[10];
    fly.GlazingBead = "B9*";
    fly.FGB_Color = "c5-c6";        // one part: the colour before "-"
    fly.Glass = "X9-";              // not a catalog profile
    p.Fields.Field[2].Casement = "UNUSED";  // beyond the level's count

    // An "@" code on a grid line is listed.
    p.ColumnProfiles.Prof_nr[1] = "@G1";
    EXPECT_EQ(Describe(CollectProfileColours(p, kProfiles))[1], "@G1 surf: 0/1");
    p.ColumnProfiles.Prof_nr[1].clear();

    EXPECT_EQ(Describe(CollectProfileColours(p, kProfiles)),
              (std::vector<std::string>{"K1 white: 0/0 1/0 1/2", "K1 surf: 0/2", "M1 white: 1/1", "CA1 surf: 8/0 8/1",
                                        "B1 c1: 10/0 10/1", "B2 c2: 11/0", "B3 c1: 11/1", "KP red: 13/0",
                                        "MR surf: 14/1", "P20 blue: 15/1", "B9 c5: 12/10"}));
}

// A field that holds a nested position has no bead to colour, even one it
// still stores; its casement is still listed.
TEST(ProfileColours, AFieldHoldingANestedPositionListsNoBead) {
    WDPosition p = Window();
    p.Fields.FieldCount0 = 2;
    MyField& nested = p.Fields.Field[0];
    nested.Glass = "#C";
    nested.GlazingBead = "B1";
    nested.FGB_Color = "c1";
    nested.Casement = "CA1";
    MyField& glazed = p.Fields.Field[1];
    glazed.Glass = "G4";
    glazed.GlazingBead = "B2";
    glazed.FGB_Color = "c2";
    const std::vector<ProfColors> rows = CollectProfileColours(p, kProfiles);
    EXPECT_EQ(FindProfileRow(rows, "B1", "c1"), -1);
    EXPECT_GE(FindProfileRow(rows, "CA1", "surf"), 0);
    EXPECT_GE(FindProfileRow(rows, "B2", "c2"), 0);
}

TEST(ProfileColours, CurtainWallLayersOnlyWhenDefined) {
    WDPosition p = Window();
    p.CurtainWall = 1;
    p.Layers[0].ColumnProfiles.Prof_nr[1] = "L0";
    p.Layers[1].RowProfiles.Prof_nr[2] = "L1";
    p.Layers[1].RowProfiles.Color[2] = "grey";
    p.Layers[1].struct_defined = 1;
    const std::vector<ProfColors> rows = CollectProfileColours(p, kProfiles);
    EXPECT_EQ(FindProfileRow(rows, "L0", "surf"), -1);
    const int32_t r = FindProfileRow(rows, "L1", "grey");
    ASSERT_GE(r, 0);
    EXPECT_EQ(rows[size_t(r)].Kinds, QList<int32_t>{kColourLayerRows + 1});
    EXPECT_EQ(rows[size_t(r)].Indexes, QList<int32_t>{2});
    // A window's layers are never read.
    p.CurtainWall = 0;
    EXPECT_EQ(FindProfileRow(CollectProfileColours(p, kProfiles), "L1", "grey"), -1);
}

TEST(ProfileColours, NewColoursReachEveryPlaceOfTheRow) {
    WDPosition p = Window();
    p.CurtainWall = 1;
    p.Layers[2].struct_defined = 1;
    p.Layers[2].ColumnProfiles.Prof_nr[0] = "K1";
    p.Layers[2].ColumnProfiles.Color[0] = "white";
    p.Fields.FieldCount0 = 3;
    p.Fields.Field[0].GlazingBead = "a$b";
    p.Fields.Field[0].FGB_Color = "c1-c2";
    p.Fields.Field[1].GlazingBead = "a$d";
    p.Fields.Field[1].FGB_Color = "c1-c3";
    p.Fields.Field[2].GlazingBead = "a";
    p.Fields.Field[2].FGB_Color = "c1-c9";
    p.Fields.Field[2].Casement = "CA";
    std::vector<ProfColors> rows = CollectProfileColours(p, kProfiles);
    auto row = [&](const char* code, const char* colour) {
        const int32_t r = FindProfileRow(rows, code, colour);
        EXPECT_GE(r, 0) << code << " " << colour;
        return rows[size_t(std::max(r, 0))];
    };

    // Both frame lines and the layer's line of K1 white.
    ApplyRowColour(p, row("K1", "white"), "n");
    EXPECT_EQ(p.RowProfiles.Color[0], "n");
    EXPECT_EQ(p.RowProfiles.Color[2], "n");
    EXPECT_EQ(p.ColumnProfiles.Color[0], "n");
    EXPECT_EQ(p.Layers[2].ColumnProfiles.Color[0], "n");
    EXPECT_EQ(p.RowProfiles.Color[1], "white");  // M1 is a row of its own

    // The first bead part: "n-c2" in the first field, the other keeps its c3;
    // the one-part bead listed with c1 takes the colour alone.
    ApplyRowColour(p, row("a", "c1"), "n");
    EXPECT_EQ(p.Fields.Field[0].FGB_Color, "n-c2");
    EXPECT_EQ(p.Fields.Field[1].FGB_Color, "n-c3");
    EXPECT_EQ(p.Fields.Field[2].FGB_Color, "n");
    // Then the second part of the first field: both changes kept.
    ApplyRowColour(p, row("b", "c2"), "m");
    EXPECT_EQ(p.Fields.Field[0].FGB_Color, "n-m");
    // A casement listed with the position's colour gets a colour of its own.
    ApplyRowColour(p, row("CA", "surf"), "k");
    EXPECT_EQ(p.Fields.Field[2].FCA_Color, "k");
}

TEST(ProfileColours, BeadPartsAndTwoSidedColours) {
    using Parts = std::pair<QString, QString>;
    EXPECT_EQ(BeadColourParts("", "s"), Parts("s", "s"));
    EXPECT_EQ(BeadColourParts("c1-c2", "s"), Parts("c1", "c2"));
    EXPECT_EQ(BeadColourParts("c1-", "s"), Parts("c1", ""));
    EXPECT_EQ(BeadColourParts("c1", "s"), Parts("c1", "c1"));

    struct Case {
        const char* chosen;
        const char* typeCode;
        const char* want;
    };
    for (const Case& c : std::vector<Case>{{"int#ext", "+01", "ext"},
                                           {"int#ext", "-01", "int"},
                                           {"int#ext", "01", "int#ext"},
                                           {"int#ext", "", "int#ext"},
                                           {"plain", "+01", "plain"}}) {
        SCOPED_TRACE(std::string(c.chosen) + " " + c.typeCode);
        EXPECT_EQ(ReduceTwoSidedColour(c.chosen, c.typeCode), c.want);
    }
}

TEST(ProfileColours, MainProfilesNeeded) {
    WDPosition p = Window();
    p.ColumnProfiles.Prof_nr[1] = "M2";
    EXPECT_EQ(MissingMainProfileMessage(p), 0);
    struct Case {
        bool row;
        int entry;
        int32_t want;
    };
    for (const Case& c : std::vector<Case>{{true, 0, 67}, {false, 0, 67}, {true, 1, 69}, {false, 1, 68}}) {
        WDPosition q = p;
        (c.row ? q.RowProfiles : q.ColumnProfiles).Prof_nr[c.entry].clear();
        EXPECT_EQ(MissingMainProfileMessage(q), c.want) << c.row << c.entry;
    }
    // Two lines only: no second line asked for.
    p.RowProfiles.Count = 2;
    p.RowProfiles.Prof_nr[1].clear();
    EXPECT_EQ(MissingMainProfileMessage(p), 0);
    EXPECT_EQ(MissingMainProfileMessage(WDPosition()), 67);
}

using ProfileTypeCodes = test::DemoStateFixture;

TEST_F(ProfileTypeCodes, OfTheSeriesOrAll) {
    CollectedMessages told;
    const auto code = [&](const char* prof, const char* series) {
        return SeriesProfileTypeCode(state.ADOConnection2, prof, series, told);
    };
    EXPECT_EQ(code("K50-102", "K50"), "+01");
    EXPECT_EQ(code("k50-102", "K50"), "+01");
    EXPECT_EQ(code("K50-302", "K50"), "07");  // series 'all'
    EXPECT_EQ(code("K50-102", "OTHER"), "");    // no row: a real answer, told nothing
    EXPECT_EQ(code("K50-10_", "K50"), "");      // no pattern
    EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
}

// A role that cannot be read is told as a read that failed, never taken for
// a profile without one (which would keep the wrong faces of a colour).
TEST_F(ProfileTypeCodes, ARoleThatCannotBeReadIsToldAsSuch) {
    const auto kept = MessageTable;
    test::ExpectEachRefusedReadIsTold(state.ADOConnection2, {
        {"type code", &state.ADOConnection2, "Series_Profiles",
         [&](MessageSink& m) { return SeriesProfileTypeCode(state.ADOConnection2, "K50-102", "K50", m).has_value(); }},
    });
    MessageTable = kept;
}

}  // namespace
}  // namespace kesto
