// The set language on a position: letters read from the surfaces and the
// position, words from the owning field, dependent codes from the catalog
// cache, and set expansion into the position's material list.
#include <gtest/gtest.h>

#include <memory>

#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "calc/PositionCalculation.h"
#include "calc/PositionSetLanguage.h"
#include "model/Structures.h"
#include "platform/UserDialogs.h"

namespace kesto {
namespace {

// Runs the set language against a real position instead of hand-filled measures. Surface 0 belongs
// to field 0 on level 0 and to no field on levels 1 and 2, so a test chooses between a surface
// with an owning field and one without by the level it passes.
class PositionSetLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalog caches and the expanded sets outlive a test, so they are emptied before and
        // after each one; a node number got in one test must not be used in another.
        ClearCatalogCaches();
        FreeExpandedSets();
        doc = std::make_unique<WDPosition>();
        WDPosition& p = *doc;
        p.Width = 1500; p.Height = 1300;
        MySurface& s = p.Surfaces.Surface[0];
        p.Surfaces.Count = 1;
        SurfaceMeasures& m = s.Measures[0];
        m.B = 1000; m.b = 980; m.H = 1200; m.h = 1180; m.Bn[0] = 500; m.Bn[1] = 480;
        m.T = 75; m.X = 70; m.G = 24;
        s.Insets[0].IL = 60; s.Insets[0].IU = 50; s.Insets[0].ID = 70;
        s.Measures[1].B = 900; s.Measures[1].T = 40;
        s.Owner = {0, -1, -1};
        MyField& f = p.Fields.Field[0];
        // In "*name=value" the value is the word that holds, while a plain entry is a word itself:
        // "Tilt" and "Handle" hold here, "Opening" does not.
        f.Properties = "*Opening=Tilt|Handle|";
        f.Casement = "@CAS"; f.FCA_Color = "white";
        f.KickPlate = "KP"; f.FKP_Color = "grey";
        p.Fields.FieldCount0 = 1;
        p.ColumnProfiles.Count = 2;
        // Entry 0 is the left column or the upper row, entry 1 the right column or the lower row.
        // The differing colours show which entry a side letter picked.
        p.ColumnProfiles.Prof_nr[0] = "FRAME"; p.ColumnProfiles.Color[0] = "cL";
        p.ColumnProfiles.Prof_nr[1] = "FRAME"; p.ColumnProfiles.Color[1] = "cR";
        p.RowProfiles.Count = 2;
        p.RowProfiles.Prof_nr[0] = "FRAME"; p.RowProfiles.Color[0] = "cU";
        p.RowProfiles.Prof_nr[1] = "SILL"; p.RowProfiles.Color[1] = "cD";

        for (const char* code : {"I1", "I2", "S1"}) {
            tagITEM it;
            it.item_no = code;
            ItemCache.push_back(it);
        }
        SortItemCache();
        AddProfile("CAS", "CASDEP", "");
        AddProfile("FRAME", "FR1", "FR2");
        AddProfile("SILL", "SI1", "SI2");
        SortProfileCache();
        // The run reads the position as it stands now (its surfaces copied).
        pos = std::make_unique<PositionCalculation>(p, CalcContext());
        // These two answer T and G at position level. The item length of -1 leaves B and H there
        // to the position's own width and height, 1500 and 1300.
        pos->FrameDepth = 68; pos->MaxGlassValue = 24;
        pos->ItemNSource = -1; pos->ItemLength = -1.0;
    }
    void TearDown() override {
        ClearCatalogCaches();
        FreeExpandedSets();
    }
    static void AddProfile(const QString& code, const QString& pr1, const QString& pr2) {
        tagPROF p;
        p.prof_Nr = code;
        // Slot 1 answers the numbers "3", "8L" and "8D", slot 2 answers "9R" and "9u".
        p.prof_abh_pr[1] = pr1;
        p.prof_abh_pr[2] = pr2;
        for (int k = 1; k <= 7; ++k)
            p.prof_abh_zub[size_t(k)] = code + "-Z" + QString::number(k);
        ProfileCache.push_back(p);
    }
    // The reference points into SetCache. Fill the set before adding another or sorting, since
    // both can move the entries.
    static tagSET& AddSet(const QString& nr) {
        SetCache.emplace_back();
        SetCache.back().sets_nr = nr;
        return SetCache.back();
    }
    static void Line(tagSET& s, int i, QString number, QString piece, QString length,
                     QString condition = QString()) {
        s.number[size_t(i)] = number; s.piece[size_t(i)] = piece;
        s.length[size_t(i)] = length; s.condition[size_t(i)] = condition;
    }

    // Declared before the run built from it, so it is destroyed after that run.
    std::unique_ptr<WDPosition> doc;
    std::unique_ptr<PositionCalculation> pos;
};

TEST_F(PositionSetLanguage, LettersOfTheSurfaceAndOfThePosition) {
    struct C { int surface; int level; const char* text; double expected; };
    // Surface -1 means the position itself. On surface 0, "B-2*IL" is 1000 - 2*60 = 880 and
    // "H-IU-ID" is 1200 - 50 - 70 = 1080.
    const C cases[] = {
        {0, 0, "B-2*IL", 880}, {0, 0, "B1+B2", 980}, {0, 0, "H-IU-ID", 1080},
        {0, 0, "T", 75}, {0, 1, "B", 900}, {0, 1, "T", 40},
        {-1, 0, "B", 1500}, {-1, 0, "h", 1300}, {-1, 0, "G", 24}, {-1, 0, "T", 68},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvalLength(*pos, c.surface, c.text, "", 0, c.level), c.expected) << c.text;
        EXPECT_EQ(pos->EvalLength(c.surface, c.text, "", 0, c.level), c.expected) << c.text;
    }
    EXPECT_TRUE(pos->EvalCondition(0, "500<=B<=1500", "", 0, 0));
    EXPECT_FALSE(pos->EvalCondition(0, "B<500", "", 0, 0));

    pos->Surfaces.Surface[0].Measures[0].T = 0;  // no depth on level 0: the frame's
    // Level 1 has a depth of 40 of its own, but it is passed over while level 0 has none, which
    // gives the frame depth of 68.
    EXPECT_EQ(EvalLength(*pos, 0, "T", "", 0, 1), 68);
    pos->ItemLength = 2400;
    pos->ItemNSource = 7;
    // An item length replaces the position's height, and an N source of 7 makes N 3: 2400 + 3.
    EXPECT_EQ(EvalLength(*pos, -1, "H+N", "", -1, 0), 2403);
}

TEST_F(PositionSetLanguage, WordsReadTheFieldOwningTheSurfaceOnTheLevel) {
    EXPECT_TRUE(EvalCondition(*pos, 0, "Tilt", "", 0, 0));
    EXPECT_FALSE(EvalCondition(*pos, 0, "Opening", "", 0, 0));
    EXPECT_FALSE(EvalCondition(*pos, 0, "Tilt", "", 0, 1));  // no field on level 1
    // A negative kind makes a word false even where the surface has an owning field.
    EXPECT_FALSE(EvalCondition(*pos, 0, "Tilt", "", -3, 0));
    EXPECT_TRUE(EvalCondition(*pos, 0, "500<=B<=1500,Handle", "", 0, 0));
}

TEST_F(PositionSetLanguage, DependentCodesFromTheCatalog) {
    struct C { const char* number; const char* item; const char* colour; };
    // "1" and "2" give the field's own codes with their colours; "1.4" gives the casement's
    // accessory 4, without a colour. For 8 and 9 the letter picks the side, in either case: "8D"
    // looks up the lower row's SILL and takes its first dependent profile, SI1, in that row's
    // colour.
    const C cases[] = {
        {"1", "@CAS", "white"}, {"3", "CASDEP", "white"}, {"1.4", "CAS-Z4", ""},
        {"2", "KP", "grey"},    {"2.1", "", ""},  // KP is not in the catalog
        {"8L", "FR1", "cL"},    {"9R", "FR2", "cR"}, {"8D", "SI1", "cD"}, {"9u", "FR2", "cU"},
    };
    for (const auto& c : cases) {
        QString colour;
        EXPECT_EQ(ResolveDependentCode(*pos, 0, c.number, colour), c.item) << c.number;
        EXPECT_EQ(colour, c.colour) << c.number;
    }
}

TEST_F(PositionSetLanguage, ExpandsIntoTheMaterialList) {
    tagSET& sub = AddSet("SUB");
    // The digit after the point in the piece field sets the cuts: ".4" gives 0 and 0, ".1" gives 1
    // and 1. In the length field, what follows "$" becomes the line's text, here "inner" without
    // the comma.
    Line(sub, 0, "I2", "2.4", "b$inner,");
    tagSET& top = AddSet("TOP");
    // On level 0 this line gives 2 pieces times the caller's 2, so 4, at a length of 1200 - 2*70 =
    // 1060.
    Line(top, 0, "1", "2.1!", "H-2*X", "Tilt");
    Line(top, 1, "*SUB", "3", "");
    Line(top, 2, "2", "", "B", "B=1");  // false
    Line(top, 3, "2.3", "", "B");       // a kick-plate line; KP is unknown: dropped
    Line(top, 4, "9x", "", "B");        // "??": dropped
    SortSetCache();
    const int node = GetExpandedSet("TOP");
    ASSERT_GE(node, 0);

    // Cleared so that the counts below come from this prescan alone. It notes kick-plate lines in
    // Calc and adds nothing to the material list.
    pos->Calc.KickFound = false; pos->Calc.KickLines = 0; pos->Calc.CasementLines = 0;
    PrescanSetLines(*pos, 0, 0, node, 0);
    EXPECT_TRUE(pos->Calc.KickFound);
    EXPECT_EQ(pos->Calc.KickLines, 1);
    EXPECT_EQ(pos->Materials.Count, 0);

    // level 1: the surface has no field there, so "Tilt" does not hold
    ExpandSet(*pos, 0, 0, node, 2, 1);
    ASSERT_EQ(pos->Materials.Count, 1);
    const MyNewLine& b = pos->Materials.Line[0];
    EXPECT_EQ(b.Item, "I2");
    EXPECT_EQ(b.Quantity, 12);  // 2 x 3 x 2
    EXPECT_EQ(b.Text, "inner");
    EXPECT_EQ(b.LeftCut, 0);
    EXPECT_EQ(b.RightCut, 0);
    EXPECT_EQ(b.Level, 1);
    EXPECT_EQ(b.Length, 0);  // no b measured on level 1
    EXPECT_EQ(pos->Calc.CasementLines, 0);

    // ExpandSet appends, so the level 1 result has to go before the lines are counted again.
    pos->Materials.Clear();
    ExpandSet(*pos, 0, 0, node, 2, 0);
    ASSERT_EQ(pos->Materials.Count, 2);
    const MyNewLine& a = pos->Materials.Line[0];
    EXPECT_EQ(a.Item, "@CAS");
    EXPECT_EQ(a.Colour, "white");
    EXPECT_EQ(a.Quantity, 4);
    EXPECT_EQ(a.Kind, 0);
    EXPECT_EQ(a.LeftCut, 1);
    EXPECT_EQ(a.RightCut, 1);
    EXPECT_EQ(a.Length, 1060);
    EXPECT_EQ(a.Level, 0);
    // The surface is written counting from 1, so index 0 becomes "1"; at position level the text
    // stays empty.
    EXPECT_EQ(a.Surface, "1");
    // Kind 0 also occurs on grid bars, so the kind alone does not make a line one.
    EXPECT_FALSE(IsGridBar(a));
    EXPECT_EQ(pos->Materials.Line[1].Length, 980);
    EXPECT_EQ(pos->Calc.CasementLines, 1);

    // first lines only
    pos->Materials.Clear();
    ExpandSetFirstLines(*pos, -1, -1, node, 1, 1, 0);
    EXPECT_EQ(pos->Materials.Count, 0);  // an item set: "1" is no item
    ExpandSetFirstLines(*pos, -1, -1, node, 1, 2, 0);
    ASSERT_EQ(pos->Materials.Count, 1);
    EXPECT_EQ(pos->Materials.Line[0].Surface, "");
}

// "*a" finds set A although its case differs, which closes the ring A, B, A. The items met before
// the repeat, I1 and I2, stay in the list.
TEST_F(PositionSetLanguage, SetLeadingBackToItselfIsStopped) {
    tagSET& a = AddSet("A");
    Line(a, 0, "I1", "", "1");
    Line(a, 1, "*B", "", "");
    tagSET& b = AddSet("B");
    Line(b, 0, "I2", "", "2");
    Line(b, 1, "*a", "2", "");
    SortSetCache();
    const int node = GetExpandedSet("A");
    // Installed after GetExpandedSet, so the one message counted comes from ExpandSet.
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    ExpandSet(*pos, 0, 0, node, 1, 0);
    EXPECT_EQ(pos->Materials.Count, 2);
    EXPECT_EQ(d.Messages().size(), 1);
}

TEST_F(PositionSetLanguage, FullMaterialListStopsWithAMessage) {
    tagSET& s = AddSet("S");
    for (int i = 0; i < 4; ++i)
        Line(s, i, "I1", "", QString::number(i));
    SortSetCache();
    const int node = GetExpandedSet("S");
    // Leaves room for two of the four lines. Their lengths are 0 to 3, so the last slot ends up
    // with length 1.
    pos->Materials.Count = kMaxMaterials - 2;
    ScriptedDialogs d;
    ScopedDialogs scope(d);
    ExpandSet(*pos, 0, 0, node, 1, 0);
    EXPECT_EQ(pos->Materials.Count, kMaxMaterials);
    EXPECT_EQ(pos->Materials.Line[kMaxMaterials - 1].Length, 1);
    EXPECT_EQ(d.Messages().size(), 1);
    ExpandSet(*pos, 0, 0, node, 1, 0);  // the list says it once per calculation
    EXPECT_EQ(pos->Materials.Count, kMaxMaterials);
    EXPECT_EQ(d.Messages().size(), 1);
}

}  // namespace
}  // namespace kesto
