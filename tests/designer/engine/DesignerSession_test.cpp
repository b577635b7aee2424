// The designer session without a window: each edit brings the position, its
// material list and the drawing layout up to date, and what it saves loads
// back equal.
#include <gtest/gtest.h>

#include <QImage>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "designer/engine/DesignerSession.h"
#include "designer/engine/DrawingLayout.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/DemoDatabases.h"
#include "support/DemoFields.h"

namespace kesto {
namespace {

class Session : public test::DemoDesignerTest {
protected:
    // Draws the session's position as the designer window does on a redraw.
    void Redraw(DesignerSession& s) {
        ++redraws;
        picture.fill(Qt::white);
        Canvas canvas(picture);
        s.Draw(canvas);
    }

    // The distinct pixel columns (rows) of the last drawing.
    static std::vector<int32_t> Columns(const DrawingLayout& l) {
        return {l.ColumnLinePixels.begin(), l.ColumnLinePixels.begin() + (l.ColumnLinePixelsLast + 1)};
    }
    static std::vector<int32_t> Rows(const DrawingLayout& l) {
        return {l.RowLinePixels.begin(), l.RowLinePixels.begin() + (l.RowLinePixelsLast + 1)};
    }
    static bool HasItem(const WDPosition& p, const QString& item) {
        for (int32_t i = 0; i < p.Materials.Count; ++i)
            if (p.Materials.Line.Get(i).Item == item) return true;
        return false;
    }

    QImage picture{800, 600, QImage::Format_RGB32};
    int redraws = 0;
};

TEST_F(Session, GridFieldAndSizeEditsKeepTheLayoutAndTheStoredPosition) {
    DesignerSession s(context);
    s.RedrawRequested = [&] { Redraw(s); };
    WDPosition& p = s.EditedPosition();
    p.POS_NAME = "S1";
    p.PG_NR = 1;
    p.POS_SERIES = "K50";
    p.POS_SURF = "RAL9016";
    p.Width = 1500;
    p.Height = 1600;

    // 1. A grid of 2 x 3 lines: two columns, one row, four-sided frame.
    GridLines lines;
    GridCorners corners;
    ASSERT_TRUE(BuildRegularGrid(2, 3, lines, corners));
    ASSERT_TRUE(s.ApplyGrid(lines, corners, 2, 3));
    EXPECT_TRUE(s.Changed());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(p.Surfaces.Count, 2);
    EXPECT_EQ(s.Layout().PixelLines.NRLINES, lines.NRLINES);
    ASSERT_EQ(Columns(s.Layout()).size(), 3u);
    ASSERT_EQ(Rows(s.Layout()).size(), 2u);
    const std::vector<int32_t> narrow = Columns(s.Layout());
    EXPECT_NEAR(narrow[1] - narrow[0], narrow[2] - narrow[1], 1);  // 750 / 750
    // The grid has no profiles yet: nothing to cut.
    EXPECT_FALSE(HasItem(p, "K50-101"));

    // 2. Frame profiles and a casement set in surface 1.
    for (int r = 0; r < 2; ++r) p.RowProfiles.Prof_nr[r] = "K50-101";
    for (int c = 0; c < 3; ++c) p.ColumnProfiles.Prof_nr[c] = "K50-101";
    p.ColumnProfiles.Prof_nr[1] = "K50-102";
    test::MakeTurnTiltField(p);
    s.SetCurrentSurface(0);
    s.AfterDialog(true);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(p.Surfaces.Surface.Get(0).Owner[0], 0);  // the opening codes follow the field
    EXPECT_EQ(p.Surfaces.Surface.Get(1).Owner[0], -1);
    EXPECT_TRUE(HasItem(p, "K50-101"));
    EXPECT_TRUE(HasItem(p, "K50-201"));
    const TRect first = s.Layout().SurfaceLabelRects.Get(0);
    EXPECT_GT(first.right, first.left);
    EXPECT_GT(s.Layout().SurfaceLabelRects.Get(1).left, first.left);

    // 3. Twice as wide: the drawing refits, the spans' pixels follow.
    const TRect widthBox = s.Layout().WidthLabelRects.Get(0);
    p.Width = 3000;
    s.AfterDialog(true);
    EXPECT_EQ(redraws, 3);
    const std::vector<int32_t> wide = Columns(s.Layout());
    ASSERT_EQ(wide.size(), 3u);
    EXPECT_GT(wide[2] - wide[0], narrow[2] - narrow[0]);
    EXPECT_NE(s.Layout().WidthLabelRects.Get(0), widthBox);
    EXPECT_DOUBLE_EQ(p.ColumnWidths[0], 1500.0);

    // A dialog closed without a change: nothing is redone.
    const int32_t lineCount = p.Materials.Count;
    s.AfterDialog(false);
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(p.Materials.Count, lineCount);
    EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('\n').toStdString();

    // 4. Saved, then loaded by a second session: the same position, list and layout.
    ASSERT_TRUE(s.Save(projects));
    EXPECT_FALSE(s.Changed());
    ASSERT_NE(p.POS_NR, -1);
    DesignerSession loaded(context);
    ASSERT_TRUE(loaded.Load(p.POS_NR, "S1", projects));
    EXPECT_FALSE(loaded.Changed());
    EXPECT_EQ(loaded.EditedPosition().EncodePrj(), p.EncodePrj());
    EXPECT_EQ(loaded.EditedPosition().Materials.Count, p.Materials.Count);
    QImage again(800, 600, QImage::Format_RGB32);
    again.fill(Qt::white);
    {
        Canvas canvas(again);
        loaded.Draw(canvas);
    }
    EXPECT_EQ(again, picture);
    EXPECT_EQ(Columns(loaded.Layout()), wide);
    EXPECT_EQ(loaded.Layout().SurfaceLabelRects.Get(0), s.Layout().SurfaceLabelRects.Get(0));

    // A nested designer is a session of its own under this position's name.
    const std::unique_ptr<DesignerSession> nested = s.NestedSession();
    EXPECT_EQ(nested->ParentPositionName(), "S1");
    EXPECT_EQ(nested->FileLocation().Folder, context.PositionFilesFolder);
    EXPECT_EQ(s.ParentPositionName(), "");
}

TEST_F(Session, ChoicesStayWithinThePosition) {
    DesignerSession s(context);
    GridLines lines;
    GridCorners corners;
    ASSERT_TRUE(BuildRegularGrid(3, 3, lines, corners));
    EXPECT_FALSE(s.ApplyGrid(lines, corners, 1, 3));  // one row line is no grid
    EXPECT_EQ(s.EditedPosition().NRROWS(), 0);
    EXPECT_FALSE(s.Changed());
    ASSERT_TRUE(s.ApplyGrid(lines, corners, 3, 3));
    EXPECT_EQ(s.EditedPosition().Surfaces.Count, 4);

    s.SetCurrentSurface(3);
    EXPECT_EQ(s.CurrentSurface(), 3);
    s.SetCurrentSurface(4);
    EXPECT_EQ(s.CurrentSurface(), -1);
    s.SetFieldLevel(5);
    EXPECT_EQ(s.FieldLevel(), 2);
    s.SetCurrentLayer(1);  // not a curtain wall: no layers
    EXPECT_EQ(s.CurrentLayer(), -1);
    s.EditedPosition().CurtainWall = 1;
    s.SetCurrentLayer(1);
    EXPECT_EQ(s.CurrentLayer(), 1);
    // A layer takes a lattice of the main grid's counts only.
    EXPECT_FALSE(s.ApplyGrid(lines, corners, 2, 3));
    ASSERT_TRUE(s.ApplyGrid(lines, corners, 3, 3));
    EXPECT_EQ(s.EditedPosition().Layers[1].struct_defined, 1);
    EXPECT_EQ(s.Layout().Layer, 1);
}

}  // namespace
}  // namespace kesto
