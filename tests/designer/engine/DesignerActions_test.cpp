// The designer's tools as actions on a session, without a window: each case
// starts from the same small window (two columns, one row, surface 1 a
// turn-tilt casement), does one thing a user does, and checks what the window
// is told to bring up to date, whether the position counts as changed and
// what became of it. No action asks for a redraw by itself.
#include <gtest/gtest.h>

#include <functional>

#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "designer/engine/DesignerActions.h"
#include "designer/engine/DesignerSession.h"
#include "designer/engine/OpeningSets.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "support/DemoDatabases.h"

namespace kesto {
namespace {

class Actions : public test::DemoDesignerTest {
protected:
    // The starting window: 1500 x 1600, frame K50-101, the middle bar K50-102,
    // surface 1 with set DK-50, surface 2 without a field; as loaded (not changed).
    void MakeWindow(DesignerSession& s) {
        WDPosition& p = s.EditedPosition();
        p.POS_NAME = "A1";
        p.PG_NR = 1;
        p.POS_SERIES = "K50";
        p.Width = 1500;
        p.Height = 1600;
        p.ViewSide = 1;
        GridLines lines;
        GridCorners corners;
        ASSERT_TRUE(BuildRegularGrid(2, 3, lines, corners));
        ASSERT_TRUE(s.ApplyGrid(lines, corners, 2, 3));
        for (int r = 0; r < 2; ++r) p.RowProfiles.Prof_nr[r] = "K50-101";
        for (int c = 0; c < 3; ++c) p.ColumnProfiles.Prof_nr[c] = "K50-101";
        p.ColumnProfiles.Prof_nr[1] = "K50-102";
        MyField& f = p.Fields.Field[0];
        f.Sets_nr = "DK-50";
        f.Casement = "K50-201";
        f.Glass = "GL4-16-4";
        f.GlazingBead = "K50-401";
        f.Field_nr = "1";
        f.Layernr = "0";
        p.Fields.SetFieldCount(0, 1);
        for (int l = 0; l < kFieldLevels; ++l) p.AssignOpeningCodes(l);
        s.AfterDialog(true);
        s.SetChanged(false);
    }

};

// What one case does and what it expects.
struct Case {
    const char* name;
    std::function<DesignerRedraw(DesignerSession&, FixedSpans& fixedColumn, FixedSpans& fixedRow, Database& settings)>
        act;
    DesignerRedraw redraw;
    bool changed;
    std::function<void(const DesignerSession&, const FixedSpans& fixedColumn)> check;
};

constexpr DesignerRedraw kDrawing = DesignerRedraw::Drawing;
constexpr DesignerRedraw kNothing = DesignerRedraw::Nothing;

TEST_F(Actions, EachToolChangesTheSessionAndSaysWhatToRedraw) {
    const auto unchangedFrame = [](const DesignerSession& s, const FixedSpans&) {
        const WDPosition& p = s.EditedPosition();
        EXPECT_EQ(p.RowProfiles.Prof_nr[0], "K50-101");
        EXPECT_EQ(p.ColumnProfiles.Prof_nr[1], "K50-102");
        EXPECT_EQ(p.ColumnProfiles.Prof_nr[2], "K50-101");
    };
    const std::vector<Case> cases = {
        {"the other side", [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return FlipViewSide(s); },
         kDrawing, false, [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.EditedPosition().ViewSide, 0); }},
        {"frame profile picked",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ChooseFrameProfile(s, "K50-103"); },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             const WDPosition& p = s.EditedPosition();
             EXPECT_EQ(p.RowProfiles.Prof_nr[0], "K50-103");
             EXPECT_EQ(p.RowProfiles.Prof_nr[1], "K50-103");
             EXPECT_EQ(p.ColumnProfiles.Prof_nr[0], "K50-103");
             EXPECT_EQ(p.ColumnProfiles.Prof_nr[2], "K50-103");
             EXPECT_EQ(p.ColumnProfiles.Prof_nr[1], "K50-102");  // the inner bar keeps its own
         }},
        {"frame picker cancelled: drawn, nothing changed",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ChooseFrameProfile(s, ""); }, kDrawing,
         false, unchangedFrame},
        {"transom on the inner vertical bar",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             return ChooseInnerProfile(s, false, -1, "K50-103");
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().ColumnProfiles.Prof_nr[1], "K50-103");
             EXPECT_EQ(s.EditedPosition().ColumnProfiles.Prof_nr[0], "K50-101");
         }},
        {"mullion without an inner horizontal bar does nothing",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             return ChooseInnerProfile(s, true, -1, "K50-103");
         },
         kNothing, false, unchangedFrame},
        {"inner picker cancelled",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ChooseInnerProfile(s, false, -1, ""); },
         kNothing, false, unchangedFrame},
        {"double click on a bar takes the code picked",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             LineTarget line;
             line.Hit = true;
             line.Rows = false;
             line.Entry = 2;
             line.Writable = true;
             return ChooseLineProfile(s, line, "K50-103");
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().ColumnProfiles.Prof_nr[2], "K50-103");
         }},
        {"a holder's line is not written, only drawn again",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             LineTarget line;
             line.Hit = true;
             line.Entry = 2;
             line.Writable = false;
             return ChooseLineProfile(s, line, "K50-103");
         },
         kDrawing, false, unchangedFrame},
        {"a double click beside every line",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ChooseLineProfile(s, LineTarget{}, "K50-103"); },
         kNothing, false, unchangedFrame},
        {"glass for surface 2: a field of its own",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             return SetSurfaceMember(s, 2, 0, FieldMember::Glass, "GL4-16-4");
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             const int32_t k = OwningField(s.EditedPosition(), 2, 0);
             ASSERT_GE(k, 0);
             EXPECT_EQ(s.EditedPosition().Fields.Field.Get(k).Glass, "GL4-16-4");
             EXPECT_EQ(OwningField(s.EditedPosition(), 1, 0), 0);
         }},
        {"a surface that is not there",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             FieldSplitError error = FieldSplitError::None;
             const DesignerRedraw r = SetSurfaceMember(s, 9, 0, FieldMember::Glass, "GL4-16-4", &error);
             EXPECT_EQ(error, FieldSplitError::BadArguments);
             return r;
         },
         kNothing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.EditedPosition().Fields.FieldCount(0), 1); }},
        {"opening type: surface 2 gets the fixed set",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database& settings) {
             return ChooseOpeningSet(s, 0, 2, "FIX-50", "GL4-16-4", settings);
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             const int32_t k = OwningField(s.EditedPosition(), 2, 0);
             ASSERT_GE(k, 0);
             EXPECT_EQ(s.EditedPosition().Fields.Field.Get(k).Sets_nr, "FIX-50");
         }},
        {"opening type the surface already has",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database& settings) {
             return ChooseOpeningSet(s, 0, 1, "DK-50", "", settings);
         },
         kNothing, false,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().Fields.Field.Get(0).Sets_nr, "DK-50");
         }},
        {"a regular grid of 3 x 3 lines",
         [](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             GridLines lines;
             GridCorners corners;
             EXPECT_TRUE(BuildRegularGrid(3, 3, lines, corners));
             return ApplyGrid(s, -1, lines, corners, 3, 3, false, fc, fr);
         },
         DesignerRedraw::Drawing | DesignerRedraw::LayerRadios, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().NRROWS(), 3);
             EXPECT_EQ(s.EditedPosition().Surfaces.Count, 4);  // surfaces found again at once
         }},
        {"a grid too large to hold",
         [](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             return ApplyGrid(s, -1, GridLines{}, GridCorners{}, kMaxProfilesPerAxis + 1, 3, false, fc, fr);
         },
         kNothing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.EditedPosition().NRROWS(), 2); }},
        {"clear while the main grid is edited",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ClearCurrentLayer(s); }, kNothing, false,
         unchangedFrame},
        {"a width typed",
         [](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             DimensionLabelHit hit;
             hit.Which = DimensionLabelHit::OverallWidth;
             return ApplyTypedDimension(s, hit, 2000, false, fc, fr);
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.EditedPosition().Width, 2000.0f); }},
        {"a column typed is fixed",
         [](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             DimensionLabelHit hit;
             hit.Which = DimensionLabelHit::Column;
             hit.Index = 0;
             return ApplyTypedDimension(s, hit, 500, false, fc, fr);
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans& fixedColumn) {
             EXPECT_DOUBLE_EQ(s.EditedPosition().ColumnWidths[0], 500.0);
             EXPECT_DOUBLE_EQ(s.EditedPosition().ColumnWidths[1], 1000.0);
             EXPECT_EQ(fixedColumn[0], 1);
         }},
        {"no dimension under the pointer",
         [](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             return ApplyTypedDimension(s, DimensionLabelHit{}, 500, false, fc, fr);
         },
         kNothing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.EditedPosition().Width, 1500.0f); }},
        {"the fly-screen radio shows level 1",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             return ChooseLayerRadio(s, false, LayerRadio::FlyScreen);
         },
         kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.FieldLevel(), 1);
             EXPECT_EQ(s.CurrentLayer(), -1);
         }},
        {"a curtain wall's Layer2 radio edits grid layer 1",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             return ChooseLayerRadio(s, true, LayerRadio::Layer2);
         },
         kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.CurrentLayer(), 1);
             EXPECT_EQ(s.FieldLevel(), 0);
         }},
        {"a curtain wall's layer cleared",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             ChooseLayerRadio(s, true, LayerRadio::Layer1);
             s.EditedPosition().Layers[0].struct_defined = 1;
             s.EditedPosition().Layers[0].RowProfiles.Prof_nr[0] = "K50-103";
             return ClearCurrentLayer(s);
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().Layers[0].struct_defined, 0);
             EXPECT_TRUE(s.EditedPosition().Layers[0].RowProfiles.Prof_nr[0].isEmpty());
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignerSession s(context);
        MakeWindow(s);
        ASSERT_FALSE(s.Changed());
        int requested = 0;
        s.RedrawRequested = [&] { ++requested; };
        FixedSpans fixedColumn{}, fixedRow{};
        EXPECT_EQ(c.act(s, fixedColumn, fixedRow, settings), c.redraw);
        EXPECT_EQ(s.Changed(), c.changed);
        EXPECT_EQ(requested, 0);  // the window redraws as the result says
        c.check(s, fixedColumn);
        // A window calculates without a word (a curtain wall without fastening
        // parts says it is calculated as one part).
        if (!s.EditedPosition().CurtainWall)
            EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('\n').toStdString();
        messages.Texts.clear();
    }
}

}  // namespace
}  // namespace kesto
