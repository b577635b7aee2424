// The designer's tools as actions on a session, without a window: each case
// starts from the same small window (two columns, one row, surface 1 a
// turn-tilt casement), does one thing a user does (a tool, a zoom, a save, a
// delete), and checks what the window is told to bring up to date, whether
// the position counts as changed and what became of it. No action asks for a
// redraw by itself.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <map>
#include <QSqlQuery>
#include <functional>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "designer/engine/DesignerActions.h"
#include "designer/engine/DesignerSession.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/GridStructures.h"
#include "designer/engine/NestedPositions.h"
#include "designer/engine/OpeningSets.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/MessageSink.h"
#include "support/DemoDatabases.h"
#include "support/RefusedReads.h"
#include "support/DemoFields.h"

namespace kesto {
namespace {

// The helpers take the session as an argument instead of keeping one in the fixture, so a case can
// hold two at once: the edited one and the one StoreAnother opens to put a clashing name into the
// same database. The database handles and the message collector belong to the fixture, so they
// outlive a single session and carry over from one table case to the next.
class Actions : public test::DemoDesignerTest {
protected:
    // The starting window: 1500 x 1600, frame K50-101, the middle bar K50-102,
    // surface 1 with set DK-50, surface 2 without a field; as loaded (not changed).
    void MakeWindow(DesignerSession& s) {
        // A reference, not a copy: the grid applied through the session further down is seen
        // through `p` as well, and what is written through `p` is what the session edits.
        WDPosition& p = s.EditedPosition();
        // Cases rely on this name. The rename cases pass "A1" as the name before the dialog, and
        // the failing read test stores a position "A1" so that this one clashes with it. Change it
        // here and those cases no longer test what they say.
        p.POS_NAME = "A1";
        p.PG_NR = 1;
        p.POS_SERIES = "K50";
        p.Width = 1500;
        p.Height = 1600;
        p.ViewSide = 1;
        GridLines lines;
        GridCorners corners;
        // The counts are lines, not surfaces: 2 row lines and 3 column lines enclose 1 row and 2
        // columns. A failed ASSERT leaves this helper alone, not the test that called it, so a
        // caller goes on with a half-built window.
        ASSERT_TRUE(BuildRegularGrid(2, 3, lines, corners));
        ASSERT_TRUE(s.ApplyGrid(lines, corners, 2, 3));
        // With two row lines both are outer, so both carry the frame profile. Of the three column
        // lines, entries 0 and 2 are the frame and entry 1 is the inner bar.
        for (int r = 0; r < 2; ++r) p.RowProfiles.Prof_nr[r] = "K50-101";
        for (int c = 0; c < 3; ++c) p.ColumnProfiles.Prof_nr[c] = "K50-101";
        // Must follow the loop, which has just given entry 1 the frame's code. The different code
        // lets a case tell a tool that writes the frame from one that writes the inner bar.
        p.ColumnProfiles.Prof_nr[1] = "K50-102";
        test::MakeTurnTiltField(p);
        for (int l = 0; l < kFieldLevels; ++l) p.AssignOpeningCodes(l);
        s.AfterDialog(true);
        // Last on purpose: whatever the steps above do to the flag, a case starts from an
        // unchanged position, so a flag found set afterwards comes from the case's own action.
        s.SetChanged(false);
    }

    // The whole save as the window runs it: the checks (`told` hears a
    // refusal), then the store with the user's answer `replace` to a clash;
    // `clash` gets the stored position of the same name. The columns
    // `fixedColumn` were typed.
    DesignerRedraw Save(DesignerSession& s, MessageSink& told, bool replace = false, int32_t* clash = nullptr,
                        const FixedSpans& fixedColumn = {}) {
        DesignerSaveState state;
        // Only the typed columns go into the state; typed rows stay as a new state has them. A
        // case that wants typed rows kept across a save has to extend this helper first.
        state.FixedColumn = fixedColumn;
        const SaveCheck check = CheckBeforeSave(s, state, projects, told, SaveTexts{"empty name"});
        // Handed out before the store runs, so the caller learns the clashing number also when the
        // answer is not to replace and SaveChecked returns Nothing.
        if (clash) *clash = check.Clash;
        // The check's outcome is not looked at here: a refused check goes on to SaveChecked too,
        // which answers Nothing for it. The blank name case runs through this path.
        return SaveChecked(s, state, projects, s.FileLocation(), check, replace, told);
    }
    // A position `name` stored before the case, as another session saved it.
    int32_t StoreAnother(const QString& name) {
        DesignerSession other(context);
        MakeWindow(other);
        // Has to come after MakeWindow, which names the position "A1" itself.
        other.EditedPosition().POS_NAME = name;
        // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in
        // a function that returns a number.
        EXPECT_NE(Save(other, messages), DesignerRedraw::Nothing);
        // The number is read after the save. Before it, a window from MakeWindow has -1, the mark
        // of a position not stored yet.
        return other.EditedPosition().POS_NR;
    }
    // The stored positions named `name`, by number.
    QList<int32_t> Stored(const QString& name) {
        QList<int32_t> numbers;
        // The name is bound as a parameter, not written into the statement. Since the result lists
        // all positions of that name, comparing it with a list of one number checks two things at
        // once: that the position is there and that no second one is.
        QSqlQuery q = projects.Query("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = ? ORDER BY POS_NR", {name});
        while (q.next()) numbers.append(q.value(0).toInt());
        return numbers;
    }
    // A picture file of a predefined structure and its old ".bmp" beside it.
    QString MakePicture(const QString& name) {
        const QString picture = folder.File(name + ".jpg");
        // The files hold plain text, not image data, since the delete cases only ask whether they
        // exist. Each QFile is closed when its turn of the loop ends, so neither is still open
        // when the action tries to remove it.
        for (const QString& path : {picture, folder.File(name + ".bmp")}) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("picture");
        }
        // Only the ".jpg" path is returned. An action that also removes the ".bmp" has to work out
        // that name by itself.
        return picture;
    }
};

// What one case does and what it expects.
struct Case {
    const char* name;
    // Runs on a fresh window and returns what the tool returned. Its arguments are the things a
    // tool may write besides the position: the marks of typed columns and rows, and the settings
    // database. It returns a value, so checks inside it have to be EXPECT.
    std::function<DesignerRedraw(DesignerSession&, FixedSpans& fixedColumn, FixedSpans& fixedRow, Database& settings)>
        act;
    // Compared as a whole, not flag by flag: a tool that reports one part more than expected fails
    // just like one that reports too little.
    DesignerRedraw redraw;
    // The state of the flag after the action, not whether the action touched it. A save that
    // succeeds expects false although the case set the flag before.
    bool changed;
    // Returns nothing, so ASSERT may be used here, as before reading a field by an index that
    // could be negative. It gets the column marks but not the row marks.
    std::function<void(const DesignerSession&, const FixedSpans& fixedColumn)> check;
};

constexpr DesignerRedraw kDrawing = DesignerRedraw::Drawing;
constexpr DesignerRedraw kNothing = DesignerRedraw::Nothing;

TEST_F(Actions, EachToolChangesTheSessionAndSaysWhatToRedraw) {
    // Shared by cases that must leave the profiles alone. It looks at one outer row, the inner bar
    // and the right frame column, so a tool that wrongly writes the frame or the bar shows up,
    // while a change of size or grid would not.
    const auto unchangedFrame = [](const DesignerSession& s, const FixedSpans&) {
        const WDPosition& p = s.EditedPosition();
        EXPECT_EQ(p.RowProfiles.Prof_nr[0], "K50-101");
        EXPECT_EQ(p.ColumnProfiles.Prof_nr[1], "K50-102");
        EXPECT_EQ(p.ColumnProfiles.Prof_nr[2], "K50-101");
    };
    // Lambdas capture `this` where they need the fixture's databases, folder or messages. The view
    // side case expects an unchanged position: which side is looked at is drawn again but does not
    // ask for a save.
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
             // The flag chooses the direction: false for the column lines, true for the row lines.
             // The -1 is the main grid, as in the other calls that take a layer.
             return ChooseInnerProfile(s, false, -1, "K50-103");
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().ColumnProfiles.Prof_nr[1], "K50-103");
             EXPECT_EQ(s.EditedPosition().ColumnProfiles.Prof_nr[0], "K50-101");
         }},
        {"mullion without an inner horizontal bar does nothing",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // The window has two row lines and both belong to the frame, so there is no inner one
             // to write. The answer is Nothing, not Drawing, and the valid code that was picked
             // goes nowhere.
             return ChooseInnerProfile(s, true, -1, "K50-103");
         },
         kNothing, false, unchangedFrame},
        {"inner picker cancelled",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ChooseInnerProfile(s, false, -1, ""); },
         kNothing, false, unchangedFrame},
        {"double click on a bar takes the code picked",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // Entry 2 is the right frame line. A double click reaches a line by its entry, so
             // unlike ChooseInnerProfile it can change one side of the frame and leave the others.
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
             // Hit but not writable gives Drawing with the flag left clear. The default LineTarget
             // of the next case hits nothing and gives Nothing, so the two refusals differ in what
             // the window does afterwards.
             line.Writable = false;
             return ChooseLineProfile(s, line, "K50-103");
         },
         kDrawing, false, unchangedFrame},
        {"a double click beside every line",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ChooseLineProfile(s, LineTarget{}, "K50-103"); },
         kNothing, false, unchangedFrame},
        {"glass for surface 2: a field of its own",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // The arguments are surface 2, then field level 0. Surface 2 starts without a field,
             // so setting its glass has to make one first.
             return SetSurfaceMember(s, 2, 0, FieldMember::Glass, "GL4-16-4");
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             const int32_t k = OwningField(s.EditedPosition(), 2, 0);
             // The index is negative when no field covers the surface, so this has to stop the
             // check before Get is called with it.
             ASSERT_GE(k, 0);
             EXPECT_EQ(s.EditedPosition().Fields.Field.Get(k).Glass, "GL4-16-4");
             // Surface 1 still belongs to field 0, which shows that surface 2 got a new field and
             // did not take over the existing one.
             EXPECT_EQ(OwningField(s.EditedPosition(), 1, 0), 0);
         }},
        {"another glass for surface 1",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ChooseGlass(s, 1, 0, "GL6-16-6"); },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().Fields.Field.Get(OwningField(s.EditedPosition(), 1, 0)).Glass, "GL6-16-6");
         }},
        {"the glass surface 1 has already",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ChooseGlass(s, 1, 0, "GL4-16-4"); },
         kNothing, false, unchangedFrame},
        {"a surface that is not there",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // Starts as None, so BadArguments can only have been written by the call. Surface 9
             // lies beyond the two surfaces of the window; the check then confirms that level 0
             // still has its single field.
             FieldSplitError error = FieldSplitError::None;
             const DesignerRedraw r = SetSurfaceMember(s, 9, 0, FieldMember::Glass, "GL4-16-4", &error);
             EXPECT_EQ(error, FieldSplitError::BadArguments);
             return r;
         },
         kNothing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.EditedPosition().Fields.FieldCount(0), 1); }},
        {"the properties of a surface without a field",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database& settings) {
             // A case that provokes a message collects it in a sink of its own. The loop at the
             // end expects the fixture's `messages` to be empty, so the same text sent there would
             // fail the case.
             CollectedMessages told;
             EXPECT_FALSE(PropertyDialogOfSurface(s, 2, settings, told));
             EXPECT_EQ(told.Texts, QStringList{GetMessage(kMsgSurfaceWithoutField)});
             return kNothing;
         },
         kNothing, false, unchangedFrame},
        {"the properties of a set that asks nothing",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database& settings) {
             CollectedMessages told;
             EXPECT_FALSE(PropertyDialogOfSurface(s, 1, settings, told));
             EXPECT_EQ(told.Texts, QStringList{GetMessage(kMsgSetWithoutPropertyDialog).arg("DK-50")});
             return kNothing;
         },
         kNothing, false, unchangedFrame},
        {"the properties answered",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database& settings) {
             // Written straight into the field, which does not set the changed flag. The flag this
             // case expects therefore comes from SetSurfaceProperties.
             s.EditedPosition().Fields.Field[0].Sets_nr = "DKP-50";
             const std::optional<SurfacePropertyDialog> dialog = PropertyDialogOfSurface(s, 1, settings, messages);
             EXPECT_TRUE(dialog && dialog->Ask && !dialog->Tree.empty());
             // The dialog is tested again because EXPECT_TRUE does not stop the case: without the
             // test, an empty optional would be dereferenced here.
             return dialog ? SetSurfaceProperties(s, *dialog, QString("side=R")) : kNothing;
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().Fields.Field.Get(0).Properties, "side=R");
         }},
        {"the property dialog cancelled",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database& settings) {
             s.EditedPosition().Fields.Field[0].Sets_nr = "DKP-50";
             s.EditedPosition().Fields.Field[0].Properties = "side=L";
             const std::optional<SurfacePropertyDialog> dialog = PropertyDialogOfSurface(s, 1, settings, messages);
             // The dialog must open with the values the field has now, not with the set's
             // defaults, or a user who only looks would see the wrong answers.
             EXPECT_TRUE(dialog && dialog->Values == "side=L");
             // No value stands for a cancelled dialog, which is not the same as an answer that is
             // an empty text. Cancelling still returns Drawing, but "side=L" and the clear flag
             // remain.
             return dialog ? SetSurfaceProperties(s, *dialog, std::nullopt) : kNothing;
         },
         kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().Fields.Field.Get(0).Properties, "side=L");
         }},
        {"opening type: surface 2 gets the fixed set",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database& settings) {
             // The order differs from SetSurfaceMember: here the field level (0) comes first and
             // the surface (2) second. Both are plain numbers, so swapping them compiles.
             return ChooseOpeningSet(s, 0, 2, "FIX-50", "GL4-16-4", settings, DialogsSink());
         },
         kDrawing, true,
         [](const DesignerSession& s, const FixedSpans&) {
             const int32_t k = OwningField(s.EditedPosition(), 2, 0);
             ASSERT_GE(k, 0);
             EXPECT_EQ(s.EditedPosition().Fields.Field.Get(k).Sets_nr, "FIX-50");
         }},
        {"opening type the surface already has",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database& settings) {
             return ChooseOpeningSet(s, 0, 1, "DK-50", "", settings, DialogsSink());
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
             // The -1 applies the lattice to the main grid. 3 x 3 lines enclose 2 x 2 = 4
             // surfaces, the count checked below; a new grid also brings the layer radios up to
             // date, not the drawing alone.
             return ApplyGrid(s, -1, lines, corners, 3, 3, false, fc, fr);
         },
         DesignerRedraw::Drawing | DesignerRedraw::LayerRadios, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().NRROWS(), 3);
             EXPECT_EQ(s.EditedPosition().Surfaces.Count, 4);  // surfaces found again at once
         }},
        {"a regular grid typed",
         [this](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             // The counts arrive as typed text, rows first. 3 row lines and 4 column lines give 2
             // x 3 = 6 surfaces.
             return ApplyRegularGrid(s, -1, "3", "4", messages, false, fc, fr);
         },
         DesignerRedraw::Drawing | DesignerRedraw::LayerRadios, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().NRROWS(), 3);
             EXPECT_EQ(s.EditedPosition().NRCOLS(), 4);
             EXPECT_EQ(s.EditedPosition().Surfaces.Count, 6);
         }},
        {"a regular grid the editor cannot build",
         [](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             CollectedMessages told;
             const DesignerRedraw r = ApplyRegularGrid(s, -1, "500", "4", told, false, fc, fr);
             // Only the number of messages is checked, so the case holds whatever the wording or
             // language. The grid of 2 row lines must survive the refusal.
             EXPECT_EQ(told.Texts.size(), 1);
             return r;
         },
         kNothing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.EditedPosition().NRROWS(), 2); }},
        {"a stored grid structure",
         [this](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database& settings) {
             GridEditor structure;
             EXPECT_TRUE(structure.Draw("4", "3", messages));
             // The structure has to be stored before it can be applied by its number, 40. The
             // settings database is shared by the cases that follow, so the structure stays there;
             // the next case uses 99 because nothing here stores that number.
             EXPECT_TRUE(StoreGridStructure(40, structure, settings, messages));
             return ApplyGridStructure(s, 40, settings, messages, false, fc, fr);
         },
         DesignerRedraw::Drawing | DesignerRedraw::LayerRadios, true,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().NRROWS(), 4);
             EXPECT_EQ(s.EditedPosition().NRCOLS(), 3);
             EXPECT_EQ(s.EditedPosition().Surfaces.Count, 6);
         }},
        {"a grid structure that is not stored",
         [](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database& settings) {
             CollectedMessages told;
             const DesignerRedraw r = ApplyGridStructure(s, 99, settings, told, false, fc, fr);
             EXPECT_EQ(told.Texts, QStringList{GetMessage(23)});
             return r;
         },
         kNothing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.EditedPosition().NRROWS(), 2); }},
        {"a grid too large to hold",
         [](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             // One line more than an axis can hold. The lattice passed is empty, so the refusal
             // has to come from the count before the lines are used, and the old grid stays.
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
             // Typing 500 for the first column leaves the overall width at 1500, so the second
             // column takes the rest: 1500 - 500 = 1000. The mark in `fixedColumn[0]` records that
             // this width was typed.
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
             // The second argument tells whether the window is a curtain wall. For an ordinary
             // window the fly-screen radio moves the field level to 1 and stays on the main grid,
             // layer -1.
             return ChooseLayerRadio(s, false, LayerRadio::FlyScreen);
         },
         kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.FieldLevel(), 1);
             EXPECT_EQ(s.CurrentLayer(), -1);
         }},
        {"a curtain wall's Layer2 radio edits grid layer 1",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // For a curtain wall the radios choose a grid layer, counted from 0: Layer2 is layer
             // 1, and Layer1, used by the last case, is layer 0. The field level stays at 0.
             return ChooseLayerRadio(s, true, LayerRadio::Layer2);
         },
         kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.CurrentLayer(), 1);
             EXPECT_EQ(s.FieldLevel(), 0);
         }},
        {"a new position from the project's defaults",
         [this](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             PositionToOpen open;
             open.Name = "N1";
             open.Project = 1;
             open.Series = "K50";
             open.Colour = "RAL9016";
             open.FieldLevel = 1;
             QString inherited = "RAL7016";
             // A mark left over from the position open before. The check expects it to be 0 again,
             // so opening a position has to clear the marks.
             fc[1] = 1;
             const DesignerRedraw r = OpenPosition(s, open, projects, inherited, fc, fr);
             // The inherited colour is taken and emptied only when a nested position is opened.
             // Here the position has its own colour, RAL9016, and the text must still be there for
             // later.
             EXPECT_EQ(inherited, "RAL7016");  // for a nested position only
             return r;
         },
         DesignerRedraw::Children | kDrawing, false,
         [](const DesignerSession& s, const FixedSpans& fixedColumn) {
             const WDPosition& p = s.EditedPosition();
             EXPECT_EQ(p.POS_NAME, "N1");
             EXPECT_EQ(p.PG_NR, 1);
             EXPECT_EQ(p.POS_SERIES, "K50");
             EXPECT_EQ(p.POS_SURF, "RAL9016");
             EXPECT_EQ(p.Parent, -1);
             EXPECT_EQ(p.ViewSide, 1);  // seen from the inside
             EXPECT_EQ(p.GridDefined, 0);
             EXPECT_EQ(s.FieldLevel(), 1);
             EXPECT_EQ(fixedColumn[1], 0);
         }},
        {"a new nested position fills its surface in the holder's colour",
         [this](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             PositionToOpen open;
             open.Name = "B";
             open.ParentPosNr = 5;
             // The check expects 700.46: the surface's size is rounded to two decimals as it
             // becomes the position's width.
             open.SurfaceWidth = 700.456;
             open.SurfaceHeight = 900;
             open.Series = "K50";
             QString inherited = "RAL7016";
             const DesignerRedraw r = OpenPosition(s, open, projects, inherited, fc, fr);
             // Emptied once it has been used, so the next position opened does not get this
             // holder's colour as well.
             EXPECT_TRUE(inherited.isEmpty()) << "used up";
             return r;
         },
         DesignerRedraw::Children | kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) {
             const WDPosition& p = s.EditedPosition();
             EXPECT_EQ(p.Parent, 5);
             EXPECT_FLOAT_EQ(p.Width, 700.46f);
             EXPECT_FLOAT_EQ(p.Height, 900.0f);
             EXPECT_EQ(p.POS_SURF, "RAL7016");
             EXPECT_EQ(p.POS_SERIES, "K50");
         }},
        {"a stored position opened: its typed width is fixed again",
         [this](DesignerSession& s, FixedSpans& fc, FixedSpans& fr, Database&) {
             DimensionLabelHit hit;
             hit.Which = DimensionLabelHit::Column;
             hit.Index = 0;
             ApplyTypedDimension(s, hit, 500, false, fc, fr);
             s.EditedPosition().POS_NAME = "O1";
             // The name was changed to "O1" first, and the typed marks go into the save with `fc`.
             // They have to reach the database here, or opening could not bring them back.
             EXPECT_NE(Save(s, messages, false, nullptr, fc), kNothing);
             // Clears the marks in memory, so the 1 the check finds in column 0 can only have come
             // from the stored position.
             fc.fill(0);
             PositionToOpen open;
             open.PosNr = s.EditedPosition().POS_NR;
             open.Name = "O1";
             QString inherited;
             // Set by hand so that the expected false shows that opening a position clears the
             // flag, and not that it was clear all along.
             s.SetChanged(true);
             return OpenPosition(s, open, projects, inherited, fc, fr);
         },
         DesignerRedraw::Children | kDrawing, false,
         [](const DesignerSession& s, const FixedSpans& fixedColumn) {
             const WDPosition& p = s.EditedPosition();
             EXPECT_EQ(p.POS_NAME, "O1");
             EXPECT_EQ(p.GridDefined, 1);
             EXPECT_EQ(p.Surfaces.Count, 2);
             EXPECT_DOUBLE_EQ(p.ColumnWidths[0], 500.0);
             EXPECT_DOUBLE_EQ(p.ColumnWidths[1], 1000.0);
             EXPECT_EQ(fixedColumn[0], 1);
             EXPECT_EQ(fixedColumn[1], 0);
         }},
        {"fit to a scroll box of 404 x 304",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return FitView(s, QSize(404, 304)); }, kDrawing,
         false, [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.PictureSize(), QSize(400, 300)); }},
        {"a scroll box too small still leaves a pixel",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return FitView(s, QSize(3, 0)); }, kDrawing,
         false, [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.PictureSize(), QSize(1, 1)); }},
        {"zoom in by a sixth",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // The fit takes 4 pixels off each side length: 404 x 304 gives 400 x 300, and the box
             // of 3 x 0 in the case above is held at 1 x 1. Zooming in adds a sixth and drops the
             // fraction: 400 * 7 / 6 = 466, 300 * 7 / 6 = 350.
             FitView(s, QSize(404, 304));
             return ZoomIn(s, messages);
         },
         kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.PictureSize(), QSize(466, 350)); }},
        {"zoom in past the largest picture is refused",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // A sixth more would be 10500 x 9333. The zoom is refused as a whole, with a message,
             // and the size is not cut down to the largest one allowed.
             s.SetPictureSize(QSize(9000, 8000));
             CollectedMessages told;
             const DesignerRedraw r = ZoomIn(s, told);
             EXPECT_EQ(told.Texts, QStringList{GetMessage(212)});
             return r;
         },
         kNothing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.PictureSize(), QSize(9000, 8000)); }},
        {"zoom out stops at the fit for an ordinary user",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // Zooming out takes a sixth off, so it does not undo a zoom in: 466 x 350 would
             // become about 388 x 291. That is smaller than the fit of 400 x 300, and an ordinary
             // user stops at the fit.
             s.SetPictureSize(QSize(466, 350));
             return ZoomOut(s, QSize(404, 304), false);
         },
         kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.PictureSize(), QSize(400, 300)); }},
        {"an administrator zooms out past the fit",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             s.SetPictureSize(QSize(400, 300));
             // The last argument lifts the lower limit: 400 x 300 less a sixth is 333 x 250, below
             // the fit. In the case that follows, the picture has no size yet, so there is nothing
             // to take a sixth from, even with this right.
             return ZoomOut(s, QSize(404, 304), true);
         },
         kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) { EXPECT_EQ(s.PictureSize(), QSize(333, 250)); }},
        {"nothing to zoom out before a fit",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) { return ZoomOut(s, QSize(404, 304), true); },
         kNothing, false, [](const DesignerSession& s, const FixedSpans&) { EXPECT_TRUE(s.PictureSize().isEmpty()); }},
        {"saved as a new position",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             s.EditedPosition().POS_NAME = "S1";
             // Set so that the expected false shows the save clearing the flag.
             s.SetChanged(true);
             return Save(s, messages);
         },
         DesignerRedraw::Children, false,
         [this](const DesignerSession& s, const FixedSpans&) {
             EXPECT_GE(s.EditedPosition().POS_NR, 0);
             EXPECT_EQ(Stored("S1"), QList<int32_t>{s.EditedPosition().POS_NR});
         }},
        {"a predefined structure is saved with its picture",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             s.EditedPosition().POS_NAME = "S2";
             // Project number 0 marks a predefined structure. It is the only difference from the
             // case above, and it adds the picture to what has to be brought up to date.
             s.EditedPosition().PG_NR = 0;
             return Save(s, messages);
         },
         DesignerRedraw::Children | DesignerRedraw::PreDefPicture, false,
         [this](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(Stored("S2"), QList<int32_t>{s.EditedPosition().POS_NR});
         }},
        {"a position without a name is refused",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // A blank counts as no name. The refusal leaves the changed flag set, so the window
             // still knows there is work not saved, and the position keeps -1 as its number.
             s.EditedPosition().POS_NAME = " ";
             s.SetChanged(true);
             CollectedMessages told;
             const DesignerRedraw r = Save(s, told);
             EXPECT_EQ(told.Texts, QStringList{"empty name"});
             return r;
         },
         kNothing, true,
         [this](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().POS_NR, -1);
             EXPECT_TRUE(Stored(" ").isEmpty());
         }},
        {"the name of a stored position, kept",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             const int32_t other = StoreAnother("S3");
             s.EditedPosition().POS_NAME = "S3";
             s.SetChanged(true);
             int32_t clash = -1;
             const DesignerRedraw r = Save(s, messages, false, &clash);
             // The clash is reported as the number of the stored position, which is what the
             // window needs in order to ask. With `replace` left false nothing is stored, and the
             // edited position stays new and changed.
             EXPECT_EQ(clash, other);
             return r;
         },
         kNothing, true,
         [this](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().POS_NR, -1);
             EXPECT_EQ(Stored("S3").size(), 1);
         }},
        {"the name of a stored position, replaced",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             const int32_t other = StoreAnother("S4");
             s.EditedPosition().POS_NAME = "S4";
             int32_t clash = -1;
             // The answer is to replace. The check then finds one position of that name, the
             // edited one: the old one must go, or the name would be there twice.
             const DesignerRedraw r = Save(s, messages, true, &clash);
             EXPECT_EQ(clash, other);
             return r;
         },
         DesignerRedraw::Children, false,
         [this](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(Stored("S4"), QList<int32_t>{s.EditedPosition().POS_NR});
         }},
        {"renamed in the general data",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // A number given by hand, as if the position had been stored. Renaming moves it out
             // of POS_NR, which becomes -1, into OldPosNr, and into the save state too, so the
             // next save can still tell where the position came from.
             s.EditedPosition().POS_NR = 7;
             s.EditedPosition().POS_NAME = "B1";
             DesignerSaveState state;
             const DesignerRedraw r = RenameAfterGeneralData(s, state, projects, "A1", "", "");
             EXPECT_EQ(state.OldPosNr, 7);
             return r;
         },
         DesignerRedraw::Caption | kDrawing, false,
         [](const DesignerSession& s, const FixedSpans&) {
             EXPECT_EQ(s.EditedPosition().POS_NR, -1);  // the next save stores a new position
             EXPECT_EQ(s.EditedPosition().OldPosNr, 7);
         }},
        {"the general data closed on the same name",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             DesignerSaveState state;
             // The window is still named "A1", the old name passed here, so there is no rename and
             // neither the caption nor the drawing is asked for.
             return RenameAfterGeneralData(s, state, projects, "A1", "", "");
         },
         kNothing, false, unchangedFrame},
        {"a position never stored is closed",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // The position has no number, so there is nothing in the database to delete. The
             // result is still Closed, because the window has to close either way.
             return DeleteEditedPosition(s, projects, s.FileLocation(), QString());
         },
         DesignerRedraw::Closed, false, unchangedFrame},
        {"a predefined structure goes with its picture",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             s.EditedPosition().POS_NAME = "D1";
             s.EditedPosition().PG_NR = 0;
             EXPECT_NE(Save(s, messages), kNothing);
             // The picture is made while the arguments are evaluated, after the save and before
             // the delete. Its presence beforehand is thus down to MakePicture and its absence
             // afterwards to the delete, the old ".bmp" included.
             const DesignerRedraw r = DeleteEditedPosition(s, projects, s.FileLocation(), MakePicture("D1"));
             EXPECT_FALSE(QFile::exists(folder.File("D1.jpg")));
             EXPECT_FALSE(QFile::exists(folder.File("D1.bmp")));
             return r;
         },
         DesignerRedraw::Closed, false,
         [this](const DesignerSession&, const FixedSpans&) { EXPECT_TRUE(Stored("D1").isEmpty()); }},
        {"a project's position leaves a picture of that name alone",
         [this](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             s.EditedPosition().POS_NAME = "D2";
             EXPECT_NE(Save(s, messages), kNothing);
             // The same call as in the case above, with a picture path passed as well. Only the
             // project number differs (1 from MakeWindow, not 0), and that alone must keep both
             // files on disk.
             const DesignerRedraw r = DeleteEditedPosition(s, projects, s.FileLocation(), MakePicture("D2"));
             EXPECT_TRUE(QFile::exists(folder.File("D2.jpg")));
             EXPECT_TRUE(QFile::exists(folder.File("D2.bmp")));
             return r;
         },
         DesignerRedraw::Closed, false,
         [this](const DesignerSession&, const FixedSpans&) { EXPECT_TRUE(Stored("D2").isEmpty()); }},
        {"a curtain wall's layer cleared",
         [](DesignerSession& s, FixedSpans&, FixedSpans&, Database&) {
             // Makes layer 0 the current one; the result is dropped because this is only
             // preparation. Without it the current layer is -1 and ClearCurrentLayer does nothing,
             // as in the case about the main grid.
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

    // Each case gets a new session, but the databases and the folder are shared by the whole loop.
    // Stored positions therefore use a name of their own per case (S1, S2, D1 and so on); a name
    // used twice would turn a plain save into a clash.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignerSession s(context);
        MakeWindow(s);
        ASSERT_FALSE(s.Changed());
        int requested = 0;
        // Attached after MakeWindow, so requests made while the window is built do not count.
        s.RedrawRequested = [&] { ++requested; };
        // The empty braces set all marks to 0: nothing counts as typed unless the case itself does
        // it.
        FixedSpans fixedColumn{}, fixedRow{};
        // The action runs inside this comparison, so the flag, the request count and the case's
        // own check, which follow it, see the session as the action left it.
        EXPECT_EQ(c.act(s, fixedColumn, fixedRow, settings), c.redraw);
        EXPECT_EQ(s.Changed(), c.changed);
        EXPECT_EQ(requested, 0);  // the window redraws as the result says
        c.check(s, fixedColumn);
        // A window calculates without a word (a curtain wall without fastening
        // parts says it is calculated as one part).
        if (!s.EditedPosition().CurtainWall)
            EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('\n').toStdString();
        // Cleared for each case, also a curtain wall whose messages were not checked, so that what
        // one case was told cannot fail the next.
        messages.Texts.clear();
    }
}

// The grid editor starts from the main grid, or from a curtain-wall layer's
// own lattice once it has one; the counts are the position's.
// A save whose look for a position of the same name cannot read the
// positions whole is told as a read that failed and stores nothing: never a
// second position of a name that was among those not read.
TEST_F(Actions, ASaveThatCannotReadThePositionsWholeIsToldAndStoresNothing) {
    // Stored before "A1" so that the read can deliver a row and then break off with "A1" still
    // unread. With "A1" alone, the one row read would be the clash itself.
    StoreAnother("A0");
    const int32_t first = StoreAnother("A1");
    test::InEachLanguage(settings, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        DesignerSession s(context);
        MakeWindow(s);
        CollectedMessages told;
        // Starts as something other than Nothing, so the expectation below cannot pass on the
        // starting value.
        DesignerRedraw r = DesignerRedraw::Drawing;
        {
            // Reads of the table fail only as long as this object lives. The block has to end
            // before Stored is called below, since that reads the same table.
            test::ReadFailingPartWay failing(
                projects, "POSITIONS", test::AfterTheFirstRowWhere("POSITIONS", "PG_NR = 1 AND Parent = -1"));
            // Shows that the failure was set up. Were it not, the save would meet an ordinary
            // clash, which also returns Nothing, and the test would look at the wrong case.
            ASSERT_TRUE(failing.Ok()) << qPrintable(projects.LastError());
            r = Save(s, told);
        }
        EXPECT_EQ(r, DesignerRedraw::Nothing);
        // Told as the save that did not happen, the table not read its cause.
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('\n'));
        // The text is checked in parts, in each language: it begins with the "not saved" message
        // up to its second placeholder, with the name filled in, and then holds the cause up to
        // its first colon and the reason the read gave.
        const QString text = told.Texts.front();
        EXPECT_TRUE(text.startsWith(GetMessage(kMsgPositionNotSaved)
                                        .section(QStringLiteral("%2"), 0, 0)
                                        .arg(s.EditedPosition().POS_NAME)))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(AsCause(TableNotRead(QStringLiteral("POSITIONS"), QString())).trimmed()
                                      .section(QLatin1Char(':'), 0, 0)))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(test::ReadFailingPartWay::Reason())) << qPrintable(text);
        // Still the one position stored at the start. A save that took the broken read for "no
        // such name" would have added a second number here.
        EXPECT_EQ(Stored("A1"), QList<int32_t>{first});
    });
}

TEST_F(Actions, TheGridEditorStartsFromTheLatticeOfTheLayer) {
    DesignerSession s(context);
    MakeWindow(s);
    WDPosition& p = s.EditedPosition();
    p.CurtainWall = 1;
    Layer& own = p.Layers[1];
    ASSERT_TRUE(BuildRegularGrid(2, 3, own.Lines, own.Corners));
    // Both lattices are built from the same counts, so without this mark a grid editor that took
    // the wrong one would pass unnoticed.
    own.Lines.Line[0].DELETED = 1;  // unlike the main grid
    // This is what gives layer 1 a lattice of its own. Layer 0 is left without it and so falls
    // back on the main grid, the second row of the table.
    own.struct_defined = 1;
    const struct {
        int32_t layer;
        // A reference into the position, which lives as long as the test does; the expected
        // lattice is not copied into the table.
        const GridLines& expected;
    } cases[] = {{-1, p.Lines}, {0, p.Lines}, {1, own.Lines}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        GridEditor editor;
        GridToEdit(s, c.layer, editor);
        EXPECT_EQ(editor.RowCount, 2);
        EXPECT_EQ(editor.ColCount, 3);
        EXPECT_EQ(editor.Lines.NRLINES, c.expected.NRLINES);
        EXPECT_EQ(editor.Lines.Line[0].DELETED, c.expected.Line[0].DELETED);
    }
}

// The surface the field tools act on, chosen as a double click on its number
// chooses it, by an arrow key or by its number typed: six surfaces in two
// rows of three, drawn.
// On an irregular grid the arrows go first to a surface that lies more that
// way than across, though one that lies more across is nearer: a tall
// surface left of a column split in two, with a wide tall surface beyond it,
// goes Right to the wide one, not to the near top half of the split column.
TEST_F(Actions, TheArrowsPreferASurfaceInLineOnAnIrregularGrid) {
    DesignerSession s(context);
    MakeWindow(s);
    WDPosition& p = s.EditedPosition();
    p.Width = 1000;
    p.Height = 600;
    // Three column widths that add up to the width of 1000: a narrow left surface, a narrow split
    // column and a wide right surface. The arrow test rests on these proportions.
    p.PartWidth = "100/100/800";
    GridLines lines;
    GridCorners corners;
    ASSERT_TRUE(BuildRegularGrid(3, 4, lines, corners));
    // The middle row line only across the middle column: its segments in
    // the first and the last column taken out as the grid editor takes a
    // segment out (deleted, and no corner leads to it).
    int removed = 0;
    for (int i = 0; i < lines.NRLINES; ++i) {
        GridLine& l = lines.Line[i];
        // Grid points count from 1, so of the three row lines number 2 is the middle one. The last
        // condition keeps segments that span one column.
        if (l.STARTPOINTY != 2 || l.ENDPOINTY != 2 || std::abs(l.ENDPOINTX - l.STARTPOINTX) != 1) continue;
        if (std::min(l.STARTPOINTX, l.ENDPOINTX) == 2) continue;
        l.DELETED = 1;
        ++removed;
        for (int32_t n = 0; n < corners.NRCORNERS; ++n) {
            GridCorner& k = corners.Corner[n];
            // A corner holds up to four line numbers, with -1 for none. Any that still name the
            // deleted line have to be cleared, or the lattice would lead to a line that is no
            // longer there.
            for (int32_t* link : {&k.LINEJOS, &k.LINESUS, &k.LINEST, &k.LINEDR})
                if (*link == i) *link = -1;
            const int links = (k.LINEJOS != -1) + (k.LINESUS != -1) + (k.LINEST != -1) + (k.LINEDR != -1);
            // Recomputed for a corner left with a single link: 0 if that link is LINEST or LINEDR,
            // 1 if it is one of the other two. Corners with more links keep their value.
            if (links == 1) k.LAYER = (k.LINEST != -1 || k.LINEDR != -1) ? 0 : 1;
        }
    }
    // The middle row line has three segments, one for each column; two go and one stays. The six
    // surfaces of the full lattice become 1 + 2 + 1 = 4.
    ASSERT_EQ(removed, 2);
    ASSERT_TRUE(s.ApplyGrid(lines, corners, 3, 4));
    ASSERT_EQ(p.Surfaces.Count, 4);
    QImage picture(800, 600, QImage::Format_RGB32);
    {
        Canvas canvas(picture);
        // Drawn before the layout is read: the rectangles of the surface numbers used below come
        // from it, and the arrows are judged by where those numbers stand.
        s.Draw(canvas);
    }
    // The surfaces by where their numbers stand: left, the split column's
    // top and bottom, right.
    std::vector<std::pair<QPoint, int32_t>> numbers;
    for (int32_t i = 0; i < 4; ++i) {
        const TRect& r = s.Layout().SurfaceLabelRects.Get(i);
        numbers.push_back({QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), i + 1});
    }
    // Sorted by x, then by y, so the order is left, top half, bottom half, right. This relies on
    // the two halves having their numbers centred on the same x; otherwise y would not decide
    // between them.
    std::sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
        return a.first.x() != b.first.x() ? a.first.x() < b.first.x() : a.first.y() < b.first.y();
    });
    const int32_t left = numbers[0].second, top = numbers[1].second, bottom = numbers[2].second,
                  right = numbers[3].second;
    // Were the numbers at the centres of the surfaces, they would stand at (50,300), (150,150) and
    // (600,300). To the top half it is 100 along and 150 across, counted 100 + 2 * 150 = 400; to
    // the right surface 550 along and 0 across, counted 550. The three assertions below make sure
    // the drawing really has this shape.
    const QPoint l = numbers[0].first, t = numbers[1].first, r = numbers[3].first;
    // The top half lies more across than Right of the tall surface, and is
    // nearer by the count of a step across double than the wide surface.
    ASSERT_LT(t.x() - l.x(), std::abs(t.y() - l.y())) << "the split column's top half is not in line";
    ASSERT_LT((t.x() - l.x()) + 2 * std::abs(t.y() - l.y()), (r.x() - l.x()) + 2 * std::abs(r.y() - l.y()))
        << "the top half is the nearer";
    ASSERT_GE(r.x() - l.x(), std::abs(r.y() - l.y())) << "the wide surface is in line";
    const struct {
        const char* what;
        int32_t from;
        SurfaceStep step;
        int32_t to;
    } steps[] = {
        {"Right from the tall left surface", left, SurfaceStep::Right, right},
        {"Left from the wide right surface", right, SurfaceStep::Left, left},
        {"Down from the top half", top, SurfaceStep::Down, bottom},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(c.what);
        ChooseSurface(s, c.from);
        EXPECT_EQ(StepSurface(s, c.from, c.step), DesignerRedraw::Surface);
        // The table and the step count surfaces from 1, the session from 0.
        EXPECT_EQ(s.CurrentSurface(), c.to - 1);
    }
}

TEST_F(Actions, ArrowsAndTypedNumbersChooseASurface) {
    DesignerSession s(context);
    MakeWindow(s);
    GridLines lines;
    GridCorners corners;
    ASSERT_TRUE(BuildRegularGrid(3, 4, lines, corners));
    ASSERT_TRUE(s.ApplyGrid(lines, corners, 3, 4));
    ASSERT_EQ(s.EditedPosition().Surfaces.Count, 6);
    // Cleared after the new grid, so that the later check on the flag speaks of the choosing
    // alone.
    s.SetChanged(false);
    QImage picture(800, 600, QImage::Format_RGB32);
    {
        Canvas canvas(picture);
        s.Draw(canvas);
    }
    // The surface (1-based) whose number stands in row `r`, column `c` of the drawing.
    std::map<std::pair<int, int>, int32_t> at;
    {
        std::vector<std::pair<QPoint, int32_t>> numbers;
        for (int32_t i = 0; i < 6; ++i) {
            const TRect& r = s.Layout().SurfaceLabelRects.Get(i);
            numbers.push_back({QPoint(r.left, r.top), i + 1});
        }
        // Sorted by y, then x, which puts the numbers in reading order. It needs the numbers of
        // one row to share exactly the same top edge.
        std::sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
            return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
        });
        // Entry 4, for example, goes to row 4 / 3 = 1 and column 4 % 3 = 1. The table below can
        // then name cells and does not depend on how the session numbers its surfaces.
        for (int i = 0; i < 6; ++i) at[{i / 3, i % 3}] = numbers[size_t(i)].second;
        // Confirms that the sort found two rows at different heights. If all six tops were equal,
        // x alone would decide and the cells would be mixed up.
        ASSERT_LT(s.Layout().SurfaceLabelRects.Get(at[{0, 0}] - 1).top,
                  s.Layout().SurfaceLabelRects.Get(at[{1, 0}] - 1).top)
            << "two rows";
    }

    // Chosen: the session's surface, and the chooser shown.
    EXPECT_EQ(ChooseSurface(s, 4), DesignerRedraw::Surface);
    // The argument counts from 1 and 0 means none, while the session counts from 0 and uses -1 for
    // none: 4 becomes 3, 0 becomes -1.
    EXPECT_EQ(s.CurrentSurface(), 3);
    EXPECT_EQ(ChooseSurface(s, 0), DesignerRedraw::Surface);
    EXPECT_EQ(s.CurrentSurface(), -1) << "none";
    ChooseSurface(s, 7);
    EXPECT_EQ(s.CurrentSurface(), -1) << "no such surface";
    EXPECT_FALSE(s.Changed()) << "a choice changes nothing of the position";

    using Cell = std::pair<int, int>;
    // Not a cell of the drawing, so it has to be tested for before the map is read: looking it up
    // would add an entry with surface 0.
    const Cell none{-1, -1};
    const struct {
        Cell from;
        SurfaceStep step;
        Cell to;  // none: nothing that way
    } steps[] = {
        {{0, 0}, SurfaceStep::Right, {0, 1}}, {{0, 1}, SurfaceStep::Right, {0, 2}}, {{0, 2}, SurfaceStep::Right, none},
        {{0, 2}, SurfaceStep::Left, {0, 1}},  {{0, 0}, SurfaceStep::Left, none},    {{0, 1}, SurfaceStep::Down, {1, 1}},
        {{1, 2}, SurfaceStep::Up, {0, 2}},    {{1, 0}, SurfaceStep::Down, none},    {{0, 0}, SurfaceStep::Up, none},
        {{1, 0}, SurfaceStep::Right, {1, 1}},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(testing::Message() << c.from.first << "," << c.from.second << " step " << int(c.step));
        const int32_t from = at[c.from];
        ChooseSurface(s, from);
        const DesignerRedraw redraw = StepSurface(s, from, c.step);
        if (c.to == none) {
            EXPECT_EQ(redraw, DesignerRedraw::Nothing);
            // An arrow at the edge keeps the surface chosen; it neither wraps to the other end nor
            // drops the choice.
            EXPECT_EQ(s.CurrentSurface(), from - 1) << "stays";
        } else {
            EXPECT_EQ(redraw, DesignerRedraw::Surface);
            EXPECT_EQ(s.CurrentSurface(), at[c.to] - 1);
        }
    }
    ChooseSurface(s, 0);
    // Left has nothing to start from here, yet the first surface is chosen: with none chosen, the
    // direction does not matter.
    EXPECT_EQ(StepSurface(s, 0, SurfaceStep::Left), DesignerRedraw::Surface);
    EXPECT_EQ(s.CurrentSurface(), 0) << "with none chosen, the first";

    // Typed numbers over twelve surfaces.
    ASSERT_TRUE(BuildRegularGrid(4, 5, lines, corners));
    ASSERT_TRUE(s.ApplyGrid(lines, corners, 4, 5));
    ASSERT_EQ(s.EditedPosition().Surfaces.Count, 12);
    // The digit is first added to the text: "1" and '2' give 12. If that is no surface, it starts
    // anew: "1" and '5' would be 15, so 5 is chosen. If neither fits, as 20 and 0 after "2",
    // nothing is chosen and the text stays. A letter is ignored.
    const struct {
        const char* before;
        char digit;
        int32_t chosen;  // 1-based; 0: nothing chosen by it
        const char* after;
    } typed[] = {
        {"", '1', 1, "1"},   {"1", '2', 12, "12"}, {"1", '5', 5, "5"},  {"12", '3', 3, "3"},
        {"1", '0', 10, "10"}, {"", '0', 0, ""},    {"2", '0', 0, "2"}, {"", 'x', 0, ""},
    };
    for (const auto& c : typed) {
        SCOPED_TRACE(testing::Message() << "'" << c.before << "' then " << c.digit);
        // Starts each row with none chosen, so a row that chooses nothing expects 0 - 1 = -1, and
        // a surface left from the row before cannot pass for a result.
        ChooseSurface(s, 0);
        QString text = QString::fromLatin1(c.before);
        // The text goes in as typed so far and comes back as it stands for the next key, which is
        // why it is a variable of its own and is compared afterwards.
        const DesignerRedraw redraw = TypeSurfaceDigit(s, text, QLatin1Char(c.digit));
        EXPECT_EQ(redraw, c.chosen ? DesignerRedraw::Surface : DesignerRedraw::Nothing);
        EXPECT_EQ(s.CurrentSurface(), c.chosen - 1);
        EXPECT_EQ(text, QString::fromLatin1(c.after));
    }
}

}  // namespace
}  // namespace kesto
