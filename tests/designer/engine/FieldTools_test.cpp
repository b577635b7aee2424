// The designer's field tools on the demo window W2 (two tilt-and-turn
// casements on surfaces 1 and 2 under a fixed light on surface 3): which
// tools a field's set allows and the profiles they offer, the glazing beads
// by the depth they must fit, a value reaching only the chosen surface, and
// the glass search.
#include <gtest/gtest.h>

#include <functional>

#include "app/engine/CatalogCache.h"
#include "designer/engine/FieldTools.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "support/DemoProject.h"
#include "support/RefusedReads.h"

namespace kesto {
namespace {

class FieldTools : public test::DemoProjectFixture {
protected:
    void BeforeCatalog() override {
        Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'CAS-X', '06X')");
        Exec("INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA) VALUES (900, 'all', '4-16-4', 'BX')");
    }
    void Exec(const QString& sql) { ASSERT_TRUE(state.ADOConnection2.Query(sql).isActive()) << qPrintable(sql); }
    void SetUp() override {
        test::DemoProjectFixture::SetUp();
        const auto nr = state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = 'W2'");
        ASSERT_TRUE(nr.has_value());
        ASSERT_TRUE(p.Load(nr->toInt(), QString(), QString(), state.ADOConnection1));
        p.BuildSurfaces();
        ASSERT_EQ(p.Surfaces.Count, 3);
    }
    QStringList Candidates(int surface, FieldMember member, bool* applies) {
        return FieldProfileCandidates(state.ADOConnection2, p, OwningField(p, surface, 0), member, told, applies);
    }
    BeadChoice Beads(int surface) { return GlazingBeadChoice(state.ADOConnection2, p, OwningField(p, surface, 0), told); }
    MyField& FieldOf(int surface) { return p.Fields.Field[OwningField(p, surface, 0)]; }

    WDPosition p;
    CollectedMessages told;
};

TEST_F(FieldTools, EachProfileToolWorksOnlyWhereTheSetHasItsMember) {
    struct Case {
        int surface;
        FieldMember member;
        bool applies;
    };
    const std::vector<Case> cases{
        {1, FieldMember::Casement, true},     {1, FieldMember::KickPlate, false},
        {1, FieldMember::AdjProfile, false},  {1, FieldMember::MeetingRail, false},
        {3, FieldMember::Casement, false},    {3, FieldMember::KickPlate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surface * 10 + int(c.member));
        bool applies = !c.applies;
        const QStringList got = Candidates(c.surface, c.member, &applies);
        EXPECT_EQ(applies, c.applies);
        if (!c.applies) EXPECT_TRUE(got.isEmpty());
    }
    // A set that has a kick plate offers the kick-plate profiles of the series.
    FieldOf(3).Sets_nr = "DD-50";
    Exec("UPDATE SETS SET SETS_KPYN = 'Y' WHERE SETS_NR = 'DD-50'");
    bool applies = false;
    EXPECT_EQ(Candidates(3, FieldMember::KickPlate, &applies), QStringList{"K50-302"});
    EXPECT_TRUE(applies);
    // A surface without a field on the level: nothing.
    EXPECT_TRUE(FieldProfileCandidates(state.ADOConnection2, p, -1, FieldMember::Casement, told, &applies).isEmpty());
    EXPECT_FALSE(applies);
}

TEST_F(FieldTools, CasementsFollowTheSetsProfileCodeOfTheSeries) {
    bool applies = false;
    QStringList plain = Candidates(1, FieldMember::Casement, &applies);
    EXPECT_TRUE(plain.contains("K50-201") && plain.contains("CAS-X")) << plain.join(',').toStdString();
    // With a profile code the role must be followed by it.
    Exec("UPDATE Series_Sets SET Prof_Code = 'X' WHERE Sets_Nr = 'DK-50'");
    EXPECT_EQ(Candidates(1, FieldMember::Casement, &applies), QStringList{"CAS-X"});
    // Without a series: every casement profile, the code not used.
    p.POS_SERIES.clear();
    plain = Candidates(1, FieldMember::Casement, &applies);
    EXPECT_TRUE(plain.contains("K50-201") && plain.contains("CAS-X")) << plain.join(',').toStdString();
}

TEST_F(FieldTools, GlazingBeadsFitTheDepthOfTheCasementOrFrame) {
    // The casement K50-201 is 58 deep: the float glass takes both beads.
    FieldOf(1).Glass = "FLOAT4";
    BeadChoice c = Beads(1);
    EXPECT_TRUE(c.Applies);
    EXPECT_EQ(c.Message, 0);
    EXPECT_EQ(c.Depth, 58);
    EXPECT_EQ(QSet<QString>(c.Candidates.begin(), c.Candidates.end()), (QSet<QString>{"K50-401", "K50-402"}));
    // The fixed light takes the frame's 50: the deeper bead does not fit.
    FieldOf(3).Glass = "FLOAT4";
    c = Beads(3);
    EXPECT_EQ(c.Depth, 50);
    EXPECT_EQ(c.Candidates, QStringList{"K50-401"});
    // A glass with a dot is looked up by the text after it.
    FieldOf(3).Glass = "ABC.4-16-4";
    EXPECT_EQ(Beads(3).Candidates, QStringList{"BX"});
    // No profile to take the depth from.
    FieldOf(1).Casement.clear();
    EXPECT_EQ(Beads(1).Message, 311);
    EXPECT_TRUE(Beads(1).Candidates.isEmpty());
    p.ColumnProfiles.Prof_nr[0].clear();
    EXPECT_EQ(Beads(3).Message, 312);
    p.Parent = 4;
    for (int i = 0; i < p.ColumnProfiles.Count; ++i) p.ColumnProfiles.Prof_nr[i].clear();
    for (int i = 0; i < p.RowProfiles.Count; ++i) p.RowProfiles.Prof_nr[i].clear();
    EXPECT_EQ(Beads(3).Message, 313);
    // A nested position in the field, or no field: the tool does nothing.
    FieldOf(3).Glass = "#A";
    EXPECT_FALSE(Beads(3).Applies);
    EXPECT_FALSE(GlazingBeadChoice(state.ADOConnection2, p, -1, told).Applies);
}

TEST_F(FieldTools, AValueReachesOnlyTheChosenSurface) {
    // Surfaces 1 and 2 share one field.
    const int32_t k1 = OwningField(p, 1, 0), k2 = OwningField(p, 2, 0);
    p.Fields.Field[k1].Field_nr = "1-2";
    p.Fields.Field[k2].Field_nr = "9";
    for (int level = 0; level < 3; ++level) p.AssignOpeningCodes(level);
    ASSERT_EQ(OwningField(p, 2, 0), k1);
    const int32_t slot = SetSurfaceFieldMember(p, 2, 0, FieldMember::Glass, "FLOAT4");
    ASSERT_GE(slot, 0);
    EXPECT_NE(slot, k1);
    EXPECT_EQ(OwningField(p, 2, 0), slot);
    EXPECT_EQ(p.Fields.Field.Get(slot).Glass, "FLOAT4");
    EXPECT_EQ(p.Fields.Field.Get(slot).Casement, "K50-201");  // the rest of the field came along
    EXPECT_EQ(p.Fields.Field.Get(k1).Glass, "GL4-16-4");
    EXPECT_EQ(p.Fields.Field.Get(k1).Field_nr, "1");
    // A surface that owns its field alone keeps it.
    EXPECT_EQ(SetSurfaceFieldMember(p, 2, 0, FieldMember::GlazingBead, "K50-402$K50-401!"), slot);
    EXPECT_EQ(p.Fields.Field.Get(slot).GlazingBead, "K50-402$K50-401!");
    // No such surface: nothing changes.
    FieldSplitError error = FieldSplitError::None;
    EXPECT_EQ(SetSurfaceFieldMember(p, 7, 0, FieldMember::Casement, "X", &error), -1);
    EXPECT_EQ(error, FieldSplitError::BadArguments);
}

TEST_F(FieldTools, GlassSearch) {
    struct Case {
        const char* series;
        const char* typed;
        QStringList want;
    };
    const std::vector<Case> cases{
        {"K50", "", {"4-16-4", "FLOAT4", "GL4-16-4", "LOWE"}},
        {"K50", "l", {"FLOAT4", "GL4-16-4", "LOWE"}},
        {"K50", "LOW", {"LOWE.G4-16-4"}},  // one glass: its items
        {"K50", "FLOAT", {"FLOAT4.G4"}},
        {"X60", "", {"4-16-4", "GL4-16-4", "LOWE"}},  // the series has no glass of its own
        {"K50", "%", {}},                   // typed text is matched as it stands
        {"K50", "4' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " / " + c.typed);
        EXPECT_EQ(SearchGlass(state.ADOConnection2, c.series, c.typed, told), c.want);
    }
}

// A tool whose set or list cannot be read (the settings held by another
// connection, or the list's read failing part-way) offers nothing and does
// nothing; the table not read is told once, with why, in the user's language.
TEST_F(FieldTools, AToolWhoseListCannotBeReadIsToldAndOffersNothing) {
    Database& settings = state.ADOConnection2;
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    FieldOf(1).Glass = "FLOAT4";
    // What a tool offers (empty when it does nothing), told to `told`.
    using Tool = std::function<QStringList(CollectedMessages&)>;
    const Tool casements = [&](CollectedMessages& m) {
        bool applies = false;
        QStringList got = FieldProfileCandidates(settings, p, OwningField(p, 1, 0), FieldMember::Casement, m, &applies);
        return applies ? got : QStringList{};
    };
    const Tool beads = [&](CollectedMessages& m) {
        const BeadChoice c = GlazingBeadChoice(settings, p, OwningField(p, 1, 0), m);
        return c.Applies ? c.Candidates : QStringList{};
    };
    const Tool glasses = [&](CollectedMessages& m) { return SearchGlass(settings, "K50", "", m); };
    const Tool glassItems = [&](CollectedMessages& m) { return SearchGlass(settings, "K50", "LOW", m); };
    const struct {
        const char* what;
        Tool tool;
        bool partWay;
        const char* table;  // the table not read
        QString failsAt;
    } cases[] = {
        {"casements held", casements, false, "SETS", ""},
        {"casements part-way", casements, true, "Series_Profiles",
         test::AfterTheFirstRowWhere("Series_Profiles", "instr(TypeCode, '06') > 0")},
        {"set flags failing", casements, true, "SETS", "SETS_NR = 'DK-50'"},
        {"profile code failing", casements, true, "Series_Sets", "Sets_Nr = 'DK-50'"},
        {"beads held", beads, false, "GEAM", ""},
        {"beads part-way", beads, true, "GEAM", test::AfterTheFirstRowWhere("GEAM", "GEAM = 'FLOAT4'")},
        {"glasses held", glasses, false, "GEAM", ""},
        {"glasses part-way", glasses, true, "GEAM", test::AfterTheFirstRowWhere("GEAM", "GEAM <> ''")},
        {"glass items part-way", glassItems, true, "ITEMS", "ITEM_GROUP = '29'"},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            CollectedMessages whole;
            ASSERT_FALSE(c.tool(whole).isEmpty());
            ASSERT_TRUE(whole.Texts.isEmpty()) << qPrintable(whole.Texts.join('|'));
            CollectedMessages told;
            QStringList offered{"not run"};
            const QString reason =
                test::RunRefused(settings, holder, c.partWay, c.table, c.failsAt, [&] { offered = c.tool(told); });
            EXPECT_TRUE(offered.isEmpty()) << qPrintable(offered.join(','));
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, c.table, reason);
        }
    });
}

}  // namespace
}  // namespace kesto
