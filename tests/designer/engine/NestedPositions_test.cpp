// The steps of the nested-position tool that need no window: which field of
// a surface may hold a child, the names the user may give it, the field the
// surface gets, the stored child found by name, and the size the holder's
// calculation gives it; with the grid-profile checks of the reports.
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/NestedPositions.h"
#include "designer/engine/PositionChecks.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/DemoDatabases.h"

namespace kesto {
namespace {

class Nested : public test::DemoDesignerTest {
protected:
    static MyField& AddField(WDPosition& p, int level, const QString& set, const QString& surfaces,
                             const QString& glass) {
        const int slot = MyFields::FirstSlot(level) + p.Fields.FieldCount(level);
        MyField& f = p.Fields.Field[slot];
        f = MyField();
        f.Sets_nr = set;
        f.Field_nr = surfaces;
        f.Layernr = QString::number(level);
        f.Glass = glass;
        f.GlazingBead = "K50-401";
        p.Fields.SetFieldCount(level, p.Fields.FieldCount(level) + 1);
        return f;
    }

    // A fixed light of 1200 x 2000 with a transom: two surfaces, the lower
    // (number 1) 1400 and the upper (number 2) 600 high, each glazed in a
    // field of its own.
    static void Holder(WDPosition& p) {
        p.POS_NAME = "H1";
        p.PG_NR = 1;
        p.POS_SERIES = "K50";
        p.POS_SURF = "RAL9016";
        p.POS_PIECES = 1;
        p.Width = 1200;
        p.Height = 2000;
        p.PartWidth = "1200";
        p.PartHeight = "1400/600";
        ASSERT_TRUE(BuildRegularGrid(3, 2, p.Lines, p.Corners));
        p.RowProfiles.Count = 3;
        p.ColumnProfiles.Count = 2;
        for (int r = 0; r < 3; ++r) p.RowProfiles.Prof_nr[r] = r == 1 ? "K50-102" : "K50-101";
        for (int c = 0; c < 2; ++c) p.ColumnProfiles.Prof_nr[c] = "K50-101";
        p.GridDefined = 1;
        AddField(p, 0, "FIX-50", "1", "GL4-16-4");
        AddField(p, 0, "FIX-50", "2", "GL4-16-4");
        p.UpdateSpans();
        p.BuildSurfaces();
    }

    static int Lines(const WDPosition& p, const QString& item) {
        int n = 0;
        for (int32_t i = 0; i < p.Materials.Count; ++i)
            if (p.Materials.Line.Get(i).Item == item) ++n;
        return n;
    }

};

TEST(NestedNames, WhatTheUserMayCallAChild) {
    const struct {
        const char* value;
        NestedNameAnswer answer;
    } cases[] = {
        {"#B", NestedNameAnswer::Reference},  {"#Door 1", NestedNameAnswer::Reference},
        {"#", NestedNameAnswer::Unchanged},   {"B", NestedNameAnswer::Unchanged},
        {"", NestedNameAnswer::Unchanged},    {"GL4-16-4", NestedNameAnswer::Unchanged},
        {"#A_B", NestedNameAnswer::Refused},  {"_", NestedNameAnswer::Refused},
        {"B_", NestedNameAnswer::Refused},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckNestedName(c.value), c.answer) << c.value;
    EXPECT_TRUE(IsNestedPositionRef("#A"));
    EXPECT_FALSE(IsNestedPositionRef("#"));
    EXPECT_FALSE(IsNestedPositionRef("A#"));
}

TEST_F(Nested, TheFieldOfTheMarkedSurface) {
    auto p = std::make_unique<WDPosition>();
    Holder(*p);
    ASSERT_EQ(p->Surfaces.Count, 2);
    NestedSurface s = NestedSurfaceField(*p, 2, 0);
    EXPECT_EQ(s.State, NestedSurfaceState::Ok);
    EXPECT_EQ(s.Field, 1);
    for (int32_t surface : {0, 3, -1}) EXPECT_EQ(NestedSurfaceField(*p, surface, 0).State, NestedSurfaceState::NoSurface);
    EXPECT_EQ(NestedSurfaceField(*p, 1, 3).State, NestedSurfaceState::NoSurface);
    // No field on the fly-screen level: the tool stops instead of reading field -1.
    s = NestedSurfaceField(*p, 1, 1);
    EXPECT_EQ(s.State, NestedSurfaceState::NoField);
    EXPECT_EQ(s.Field, -1);
    // The field that takes every remaining surface.
    p->Fields.Field[1].Field_nr.clear();
    p->AssignOpeningCodes(0);
    s = NestedSurfaceField(*p, 2, 0);
    EXPECT_EQ(s.State, NestedSurfaceState::SharedField);
    EXPECT_EQ(s.Field, 1);
}

TEST_F(Nested, ASurfaceSharingItsFieldGetsOneOfItsOwn) {
    auto p = std::make_unique<WDPosition>();
    Holder(*p);
    p->Fields.SetFieldCount(0, 1);
    p->Fields.Field[0].Field_nr = "1,2";
    p->AssignOpeningCodes(0);
    ASSERT_EQ(NestedSurfaceField(*p, 2, 0).Field, 0);
    const int32_t slot = SetNestedReference(*p, 2, 0, 0, "#B");
    ASSERT_EQ(slot, 1);
    EXPECT_EQ(p->Fields.FieldCount(0), 2);
    EXPECT_EQ(p->Fields.Field.Get(0).Field_nr, "1");
    EXPECT_EQ(p->Fields.Field.Get(0).Glass, "GL4-16-4");
    EXPECT_EQ(p->Fields.Field.Get(1).Field_nr, "2");
    EXPECT_EQ(p->Fields.Field.Get(1).Glass, "#B");
    EXPECT_EQ(p->Fields.Field.Get(1).Sets_nr, "FIX-50") << "the copy keeps the field's set";
    EXPECT_EQ(p->Surfaces.Surface.Get(1).Owner[0], 1);
    // A surface alone in its field keeps that field.
    EXPECT_EQ(SetNestedReference(*p, 2, 1, 0, "#C"), 1);
    EXPECT_EQ(p->Fields.FieldCount(0), 2);
    EXPECT_EQ(p->Fields.Field.Get(1).Glass, "#C");
}

TEST_F(Nested, AChildIsFoundByNameAndSizedToItsSurface) {
    auto p = std::make_unique<WDPosition>();
    Holder(*p);
    ASSERT_TRUE(p->Save(projects, PositionFileLocation{context.PositionFilesFolder, QString(), "Demo"}));
    ASSERT_NE(p->POS_NR, -1);

    // The clear opening of the lower surface with its glass.
    const NestedChildSize none = SizeNestedChild(*p, context, 0, "B");
    EXPECT_FALSE(none.Found);
    const SurfaceMeasures glazed = p->Surfaces.Surface.Get(1).Measures[0];
    ASSERT_GT(glazed.b, 0.0);
    ASSERT_GT(glazed.h, 0.0);
    EXPECT_LT(glazed.b, 1200.0);
    EXPECT_LT(glazed.h, 1400.0);

    // Named in the field but stored nowhere: a new child of that size.
    p->Fields.Field[1].Glass = "#B";
    EXPECT_EQ(FindNestedChild(projects, p->POS_NR, "B"), -1);
    NestedChildSize size = SizeNestedChild(*p, context, 0, "B");
    ASSERT_TRUE(size.Found);
    EXPECT_DOUBLE_EQ(size.Width, glazed.b);
    EXPECT_DOUBLE_EQ(size.Height, glazed.h);
    EXPECT_EQ(Lines(*p, "K50-201"), 0);

    // Stored under the holder: found by its name and parent, and calculated
    // into the holder's list at the size of its surface.
    auto child = std::make_unique<WDPosition>();
    child->POS_NAME = "B";
    child->PG_NR = 1;
    child->Parent = p->POS_NR;
    child->POS_SERIES = "K50";
    child->Width = float(size.Width);
    child->Height = float(size.Height);
    ASSERT_TRUE(BuildRegularGrid(2, 2, child->Lines, child->Corners));
    child->RowProfiles.Count = 2;
    child->ColumnProfiles.Count = 2;
    for (int i = 0; i < 2; ++i) child->RowProfiles.Prof_nr[i] = child->ColumnProfiles.Prof_nr[i] = "K50-201";
    child->GridDefined = 1;
    MyField& f = AddField(*child, 0, "DK-50", "1", "GL4-16-4");
    f.Casement = "K50-201";
    ASSERT_TRUE(child->Save(projects, PositionFileLocation{context.PositionFilesFolder, "H1", "Demo"}));
    EXPECT_EQ(FindNestedChild(projects, p->POS_NR, "B"), child->POS_NR);
    EXPECT_EQ(FindNestedChild(projects, p->POS_NR, "C"), -1);
    EXPECT_EQ(FindNestedChild(projects, child->POS_NR, "B"), -1) << "a child of another holder";
    size = SizeNestedChild(*p, context, 0, "B");
    ASSERT_TRUE(size.Found);
    EXPECT_NEAR(size.Width, glazed.b, 0.01);
    EXPECT_NEAR(size.Height, glazed.h, 0.01);
    EXPECT_GT(Lines(*p, "K50-201"), 0) << "the child's profiles are in the holder's list";

    // Two surfaces naming the same child: the first one gives the size.
    p->Fields.Field[0].Glass = "#B";
    size = SizeNestedChild(*p, context, 0, "B");
    ASSERT_TRUE(size.Found);
    EXPECT_NEAR(size.Height, p->Surfaces.Surface.Get(0).Measures[0].h, 0.01);
    EXPECT_GT(size.Height, glazed.h + 500.0) << "the 1400 surface comes first";
    EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('\n').toStdString();
}

// A surface that holds a child has no glazing bead of its own: the tool
// clears the field's bead, and a field stored holding a child with its bead
// left is calculated as if it had none. The holder's surface is charged no
// bead and no gasket; the child's own lines, and the glazing of the other
// surface, stay as they are.
TEST_F(Nested, ASurfaceHoldingAChildHasNoBeadOfItsOwn) {
    struct Case {
        const char* what;
        const char* set;
        const char* casement;
        const char* bead;       // the surface's bead before it holds the child
        bool byTool;            // made to hold it by the tool, else stored so with its bead left
        const char* childBead;  // the child's own bead
    };
    const Case cases[] = {
        {"fixed, by the tool", "FIX-50", "", "K50-401", true, "K50-401"},
        {"fixed, by the tool, child without a bead", "FIX-50", "", "K50-401", true, ""},
        {"fixed, stored with its bead", "FIX-50", "", "K50-401", false, "K50-401"},
        {"fixed, stored with two beads", "FIX-50", "", "K50-401$K50-401!", false, ""},
        {"casement, by the tool", "DK-50", "K50-201", "K50-401", true, "K50-401"},
        {"casement, stored with its bead", "DK-50", "K50-201", "K50-401", false, ""},
    };
    // Surface text, item, kind, length and quantity of the lines of surface 1
    // (`child` false: the holder's own, true: the child's).
    const auto linesOf = [](const WDPosition& p, bool child) {
        QStringList out;
        for (int32_t i = 0; i < p.Materials.Count; ++i) {
            const MyNewLine& l = p.Materials.Line.Get(i);
            if (l.Surface.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('.'), 0, 0) != "1") continue;
            if (l.Surface.contains(QLatin1Char(':')) != child) continue;
            out << QStringLiteral("%1 %2 %3 %4 x%5")
                       .arg(l.Surface, l.Item)
                       .arg(l.Kind)
                       .arg(l.Length, 0, 'f', 2)
                       .arg(l.Quantity);
        }
        return out;
    };
    const auto count = [](const QStringList& lines, const QString& item) {
        return lines.filter(QLatin1Char(' ') + item + QLatin1Char(' ')).size();
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = std::make_unique<WDPosition>();
        Holder(*p);
        p->POS_NAME = QStringLiteral("H%1").arg(++n);  // each holder has its children's files
        MyField& field = p->Fields.Field[0];
        field.Sets_nr = c.set;
        field.Casement = c.casement;
        field.GlazingBead = c.bead;
        ASSERT_TRUE(p->Save(projects, PositionFileLocation{context.PositionFilesFolder, QString(), "Demo"}));

        // The child B: a glazed fixed light in a K50-101 frame.
        auto child = std::make_unique<WDPosition>();
        child->POS_NAME = "B";
        child->PG_NR = 1;
        child->Parent = p->POS_NR;
        child->POS_SERIES = "K50";
        child->Width = 1000;
        child->Height = 1200;
        ASSERT_TRUE(BuildRegularGrid(2, 2, child->Lines, child->Corners));
        child->RowProfiles.Count = 2;
        child->ColumnProfiles.Count = 2;
        for (int i = 0; i < 2; ++i) child->RowProfiles.Prof_nr[i] = child->ColumnProfiles.Prof_nr[i] = "K50-101";
        child->GridDefined = 1;
        AddField(*child, 0, "FIX-50", "1", "GL4-16-4").GlazingBead = c.childBead;
        ASSERT_TRUE(child->Save(projects, PositionFileLocation{context.PositionFilesFolder, p->POS_NAME, "Demo"}));

        // Before: the surface is glazed with its bead and gaskets.
        SizeNestedChild(*p, context, 0, "B");
        ASSERT_GT(count(linesOf(*p, false), "K50-401"), 0);
        ASSERT_GT(count(linesOf(*p, false), "G-EPDM-4"), 0);

        if (c.byTool) {
            ASSERT_EQ(SetNestedReference(*p, 1, 0, 0, "#B"), 0);
            EXPECT_EQ(p->Fields.Field.Get(0).GlazingBead, "") << "the tool leaves the surface no bead";
        } else {
            field.Glass = "#B";
        }
        const NestedChildSize size = SizeNestedChild(*p, context, 0, "B");
        ASSERT_TRUE(size.Found);
        const QStringList own = linesOf(*p, false), childLines = linesOf(*p, true);
        EXPECT_EQ(count(own, "K50-401"), 0) << own.join(" | ").toStdString();
        EXPECT_EQ(count(own, "G-EPDM-4"), 0) << own.join(" | ").toStdString();
        EXPECT_EQ(count(own, "GL4-16-4"), 0) << "the child holds the glass";
        if (*c.casement) EXPECT_GT(count(own, c.casement), 0) << "the casement is still the holder's";
        // The child keeps its own glazing.
        EXPECT_EQ(count(childLines, "GL4-16-4"), 1);
        EXPECT_EQ(count(childLines, "K50-401"), *c.childBead ? 2 : 0) << childLines.join(" | ").toStdString();
        EXPECT_EQ(count(childLines, "G-EPDM-4"), *c.childBead ? 4 : 0);
        // ... line for line as with a holder that never had a bead.
        field.GlazingBead.clear();
        SizeNestedChild(*p, context, 0, "B");
        EXPECT_EQ(linesOf(*p, true), childLines);
        EXPECT_EQ(linesOf(*p, false), own);
        // The other surface keeps its glazing.
        int beads = 0;
        for (int32_t i = 0; i < p->Materials.Count; ++i)
            if (p->Materials.Line.Get(i).Surface == "2" && p->Materials.Line.Get(i).Item == "K50-401") ++beads;
        EXPECT_EQ(beads, 2);
        EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('\n').toStdString();
        messages.Texts.clear();
    }
}

TEST(PositionChecks, EveryGridLineHasAProfile) {
    struct Case {
        int rows, cols;
        QStringList rowCodes, colCodes;
        int32_t missing;
    };
    const std::vector<Case> cases{
        {2, 2, {"F", "F"}, {"F", "F"}, 0},
        {2, 2, {"", "F"}, {"F", "F"}, kMsgGridLineWithoutProfile},
        {2, 2, {"F", ""}, {"F", "F"}, kMsgGridLineWithoutProfile},
        {2, 3, {"F", "F"}, {"F", "", "F"}, kMsgGridLineWithoutProfile},  // an inner column line
        {4, 4, {"F", "T", "", "F"}, {"F", "M", "M", "F"}, kMsgGridLineWithoutProfile},
        {4, 4, {"F", "T", "T", "F"}, {"F", "M", "M", "F"}, 0},
        // Entries past the counts are no lines.
        {2, 2, {"F", "F", ""}, {"F", "F", ""}, 0},
        {0, 0, {}, {}, 0},
    };
    for (const Case& c : cases) {
        auto p = std::make_unique<WDPosition>();
        p->RowProfiles.Count = c.rows;
        p->ColumnProfiles.Count = c.cols;
        for (int i = 0; i < c.rowCodes.size(); ++i) p->RowProfiles.Prof_nr[i] = c.rowCodes[i];
        for (int i = 0; i < c.colCodes.size(); ++i) p->ColumnProfiles.Prof_nr[i] = c.colCodes[i];
        EXPECT_EQ(MissingGridLineProfile(*p), c.missing) << (c.rowCodes.join(',') + " / " + c.colCodes.join(',')).toStdString();
    }
}

}  // namespace
}  // namespace kesto
