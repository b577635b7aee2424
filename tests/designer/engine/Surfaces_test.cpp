// Opening symbols and the surfaces of a position: casement parts, their
// symbols in both views and in thumbnails, part widths, nested positions.
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

#include "designer/DrawFixtures.h"
#include "designer/engine/Primitives.h"
#include "app/engine/AppState.h"
#include "designer/engine/OpeningSymbols.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

using namespace kesto;
using namespace kesto::test;

namespace {

void AddSet(const char* nr, const char* numca, const char* opencode) {
    tagSET s;
    s.sets_nr = QString::fromLatin1(nr);
    s.sets_numca = QString::fromLatin1(numca);
    s.sets_opencode = QString::fromLatin1(opencode);
    SetCache.push_back(s);
    SortSetCache();
}

MyField& AddDrawField(WDPosition& p, const QString& set, const QString& surfaces) {
    const int slot = p.Fields.FieldCount(0);
    MyField& f = p.Fields.Field[slot];
    f = MyField();
    f.Sets_nr = set;
    f.Field_nr = surfaces;
    f.Layernr = QStringLiteral("0");
    p.Fields.SetFieldCount(0, slot + 1);
    return f;
}

class SurfaceTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        AddSet("FIX", "0", "0");
        AddSet("TWO", "2", "17");
        AddSet("THREE", "3", "111");
        AddSet("MANY", "12", "111111111111");
        AddSet("DOOR", "1", "1");
    }
    // One surface of 1000 x 500 mm, drawn into (100, 50)-(500, 250): 0.4 px per mm.
    static void OneSurface(WDPosition& p, const QString& set) {
        MakeDrawGrid(p, 2, 2);
        p.Height = 500;
        p.UpdateSpans();
        AddDrawField(p, set, QString());
        p.BuildSurfaces();
    }
};

TEST_F(SurfaceTest, SymbolShapesAndMirrorExchange) {
    WDPosition p;
    QImage img = Picture(400, 300);
    Canvas c(img);
    c.SetPenColour(kRed);
    // "0": a plus sign a tenth of the box; box given right to left.
    DrawOpeningSymbol(c, p.ViewSide, kDefaultProfileOffset, 300, 180, 100, 60, QLatin1Char('0'));
    EXPECT_EQ(c.Pixel(190, 120), kRed);
    EXPECT_EQ(c.Pixel(209, 120), kRed);
    EXPECT_NE(c.Pixel(211, 120), kRed);
    EXPECT_EQ(c.Pixel(200, 114), kRed);
    EXPECT_NE(c.Pixel(200, 112), kRed);
    // "7" in a box 100 wide: the shaft from L + 16 to R - 16.
    img.fill(ColourToRgb(kBackground));
    DrawOpeningSymbol(c, p.ViewSide, kDefaultProfileOffset, 0, 0, 100, 150, QLatin1Char('7'));
    EXPECT_EQ(c.Pixel(16, 75), kRed);
    EXPECT_EQ(c.Pixel(83, 75), kRed);
    EXPECT_NE(c.Pixel(84, 75), kRed);
    EXPECT_NE(c.Pixel(15, 75), kRed);
    // "1" points right in the normal view, left in the mirrored one.
    for (const uint8_t view : {uint8_t(1), uint8_t(0)}) {
        img.fill(ColourToRgb(kBackground));
        p.ViewSide = view;
        DrawOpeningSymbol(c, p.ViewSide, kDefaultProfileOffset, 0, 0, 200, 100, QLatin1Char('1'));
        const bool right = view != 0;
        EXPECT_EQ(c.Pixel(right ? 6 : 194, 6), kRed) << int(view);
        EXPECT_EQ(c.Pixel(right ? 194 : 6, 50), kRed) << int(view);
        EXPECT_NE(c.Pixel(right ? 6 : 194, 50), kRed) << int(view);
    }
    // Characters without a symbol draw nothing.
    img.fill(ColourToRgb(kBackground));
    for (const char ch : {'A', ':', 'F', ' '}) DrawOpeningSymbol(c, p.ViewSide, kDefaultProfileOffset, 0, 0, 200, 100, QLatin1Char(ch));
    EXPECT_EQ(CountIn(c, kRed, 0, 0, 399, 299), 0);
    // The thumbnail: no inset, grey, the caller's pen colour kept; the "0"
    // strokes at least 4 px each way from an even centre.
    p.ViewSide = 1;
    DrawOpeningSymbolThumbnail(c, p.ViewSide, 0, 0, 200, 100, QLatin1Char('1'));
    EXPECT_EQ(c.Pixel(0, 0), kThumbnailSymbolColour);
    EXPECT_EQ(c.PenColour(), kRed);
    img.fill(ColourToRgb(kBackground));
    DrawOpeningSymbolThumbnail(c, p.ViewSide, 0, 0, 41, 31, QLatin1Char('0'));
    EXPECT_EQ(c.Pixel(16, 16), kThumbnailSymbolColour);
    EXPECT_EQ(c.Pixel(20, 12), kThumbnailSymbolColour);
    EXPECT_NE(c.Pixel(15, 16), kThumbnailSymbolColour);
}

// Two parts "1" and "7" over 400 px: part 1 from 100 to 300, part 2 from
// 300 to 500. Seen from the other side part 1 lies at the right, its wedge
// pointing left, and the arrow of part 2 points right.
TEST_F(SurfaceTest, TwoCasementSymbolsInBothViews) {
    DrawingLayout layout;
    WDPosition p;
    OneSurface(p, QStringLiteral("TWO"));
    ASSERT_EQ(p.Surfaces.Count, 1);
    QImage img = Picture(600, 300);
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
    EXPECT_EQ(c.Pixel(106, 56), kColourRed);
    EXPECT_EQ(c.Pixel(294, 150), kColourRed);  // tip of the wedge
    EXPECT_EQ(c.Pixel(400, 150), kColourRed);  // shaft of the arrow
    EXPECT_NE(c.Pixel(200, 150), kColourRed);
    EXPECT_EQ(layout.SurfaceLabelRects.Get(0), (TRect{282, 132, 318, 168}));
    EXPECT_EQ(c.BrushColour(), kColourWhite);

    img.fill(ColourToRgb(kBackground));
    p.ViewSide = 0;
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
    EXPECT_EQ(p.ViewSide, 0);
    EXPECT_EQ(c.Pixel(494, 56), kColourRed);
    EXPECT_EQ(c.Pixel(306, 150), kColourRed);  // wedge of part 1, at the right
    EXPECT_EQ(c.Pixel(200, 150), kColourRed);  // arrow of part 2, at the left
    EXPECT_NE(c.Pixel(400, 150), kColourRed);
    EXPECT_NE(c.Pixel(294, 150), kColourRed);

    // "*side=R": the code read from the other end and drawn as seen from the
    // other side: part 1 gets the arrow of "7" pointing right, part 2 the
    // wedge of "1" pointing left.
    img.fill(ColourToRgb(kBackground));
    p.ViewSide = 1;
    p.Fields.Field[0].Properties = QStringLiteral("*side=R|");
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
    EXPECT_EQ(p.ViewSide, 1);
    EXPECT_EQ(c.Pixel(200, 150), kColourRed);
    EXPECT_EQ(c.Pixel(306, 150), kColourRed);
    EXPECT_NE(c.Pixel(294, 150), kColourRed);
    EXPECT_NE(c.Pixel(400, 150), kColourRed);
    p.Fields.Field[0].Properties.clear();

    // The thumbnail: grey symbols without inset.
    img.fill(ColourToRgb(kBackground));
    p.ViewSide = 1;
    PositionDrawing(p, layout, c).DrawSurfacesThumbnail(100, 50, 500, 250, false);
    EXPECT_EQ(c.Pixel(100, 50), kThumbnailSymbolColour);
    EXPECT_EQ(c.Pixel(400, 150), kThumbnailSymbolColour);
    EXPECT_EQ(CountIn(c, kColourRed, 0, 0, 599, 299), 0);
}

// Part widths: fixed, automatic from the surface's own width, refused and
// shared equally; parts marked "@" draw nothing.
TEST_F(SurfaceTest, PartWidths) {
    DrawingLayout layout;
    struct Case {
        const char* set;
        const char* widths;
        const char* code;  // the surface's opening code
        int tipX;          // x of the first part's wedge tip ("1" points right: R - 6)
    };
    // 0.4 px per mm, surface 400 px = 1000 mm.
    const Case cases[] = {
        {"THREE", "", "111", 100 + 133 - 6},          // equal automatic shares
        {"TWO", "250", "11", 100 + 100 - 6},          // fixed 250 mm = 100 px
        {"TWO", "2000", "11", 100 + 200 - 6},         // wider than the surface: equal shares
        {"THREE", "/300", "111", 100 + 140 - 6},      // automatic: (1000 - 300) / 2 = 350 mm
        {"THREE", "/100/100/100", "111", 100 + 133 - 6},  // divisor 3 - 3 = 0: equal shares
    };
    for (const Case& k : cases) {
        WDPosition p;
        OneSurface(p, QString::fromLatin1(k.set));
        p.Fields.Field[0].PartWidth = QString::fromLatin1(k.widths);
        p.Surfaces.Surface[0].OpenCode[0] = QString::fromLatin1(k.code);
        QImage img = Picture(600, 300);
        Canvas c(img);
        PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
        EXPECT_EQ(c.Pixel(k.tipX, 150), kColourRed) << k.set << " " << k.widths;
        EXPECT_NE(c.Pixel(k.tipX + 1, 150), kColourRed) << k.set << " " << k.widths;
    }
    // The automatic width shares the surface's own width: the top light of a
    // W2-like grid spans both columns (300 + 700 mm), so "/300" leaves 700 mm
    // (280 px) to its first part.
    {
        WDPosition p;
        MakeDrawGrid(p, 3, 3);
        p.Height = 500;
        p.PartWidth = QStringLiteral("300/700");
        p.UpdateSpans();
        RemoveDrawSegment(p, VerticalSegmentId(1, 0, 3, 3));
        AddDrawField(p, QStringLiteral("TWO"), QString()).PartWidth = QStringLiteral("/300");
        p.BuildSurfaces();
        ASSERT_EQ(p.Surfaces.Count, 3);
        QImage img = Picture(600, 300);
        Canvas c(img);
        PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
        EXPECT_EQ(c.Pixel(374, 100), kColourRed);
        EXPECT_NE(c.Pixel(375, 100), kColourRed);
    }
    // "@" parts get nothing, but keep their width.
    WDPosition p;
    OneSurface(p, QStringLiteral("TWO"));
    p.Surfaces.Surface[0].OpenCode[0] = QStringLiteral("1@");
    p.Fields.Field[0].Glass = QStringLiteral("G4");
    QImage img = Picture(600, 300);
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
    EXPECT_EQ(c.Pixel(200, 100), kGlassColour);
    EXPECT_EQ(c.Pixel(400, 100), kBackground);
    EXPECT_EQ(c.Pixel(294, 150), kColourRed);
}

TEST_F(SurfaceTest, TooManyPartsAreRefusedWithAFaultTheDrawingReturns) {
    DrawingLayout layout;
    ScriptedDialogs dialogs;
    ScopedDialogs scoped(dialogs);
    WDPosition p;
    OneSurface(p, QStringLiteral("MANY"));
    p.Fields.Field[0].Glass = QStringLiteral("G4");
    QImage img = Picture(600, 300);
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
    EXPECT_TRUE(dialogs.Log().empty()) << "painting shows no message";
    ASSERT_EQ(layout.Faults.size(), 1);
    EXPECT_TRUE(layout.Faults[0].endsWith(QStringLiteral("MANY")));
    EXPECT_EQ(CountIn(c, kGlassColour, 0, 0, 599, 299), 0);
    EXPECT_EQ(layout.SurfaceLabelRects.Get(0), (TRect{282, 132, 318, 168}));

    // The whole drawing starts with no faults and returns those it met.
    const QStringList faults = DrawPosition(p, c, 0, true);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].endsWith(QStringLiteral("MANY")));
    DrawingLayout kept;
    kept.Faults << QStringLiteral("old");
    PositionDrawing(p, kept, c).Draw(0, true);
    EXPECT_EQ(kept.Faults, faults);
    EXPECT_TRUE(dialogs.Log().empty());
}

TEST_F(SurfaceTest, FixedGlazingCrossAndSizeZero) {
    DrawingLayout layout;
    WDPosition p;
    OneSurface(p, QStringLiteral("FIX"));
    QImage img = Picture(600, 300);
    Canvas c(img);
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
    // s = min(400 / 4, 200 / 4) = 50: a cross from cx - 25 to cx + 25.
    EXPECT_EQ(c.Pixel(275, 150), kColourRed);
    EXPECT_EQ(c.Pixel(300, 125), kColourRed);
    EXPECT_NE(c.Pixel(274, 150), kColourRed);
    // Glass covers the cross; the "0" of the part, a tenth of its size, stays on top.
    p.Fields.Field[0].Glass = QStringLiteral("G4");
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
    EXPECT_EQ(c.Pixel(275, 150), kGlassColour);
    EXPECT_EQ(c.Pixel(280, 150), kColourRed);
    EXPECT_EQ(c.Pixel(300, 140), kColourRed);

    img.fill(ColourToRgb(kBackground));
    p.Width = 0;
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 500, 250, true);
    p.Width = 1000;
    PositionDrawing(p, layout, c).DrawSurfaces(0, 100, 50, 100, 250, true);
    EXPECT_EQ(CountIn(c, kBackground, 0, 0, 599, 299), 600 * 300);
}

// A curtain wall of two fields, 2000 x 1000 mm, drawn into (100, 100)-(500, 300);
// the right field's glass names the door "D'1" stored under it.
class NestedTest : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        folder.MakeProjectsDb(QStringLiteral("db1.mdb"), true);
        folder.MakeSettingsDb(QStringLiteral("db2.mdb"), true);
        previous_ = SetApp(&state_);
        state_.AppDir = folder.Path();
        state_.ProjectsFolder = folder.Path() + QStringLiteral("Projects_db1");
        state_.UpdateLogPath = folder.File(QStringLiteral("update.log"));
        ASSERT_TRUE(state_.ADOConnection1.Open(folder.File(QStringLiteral("db1.mdb")), ProjectsRequiredTables()));
        ASSERT_TRUE(state_.ADOConnection2.Open(folder.File(QStringLiteral("db2.mdb")), SettingsRequiredTables()));
        state_.CurrentProject = 1;
        state_.ProjectDirName = state_.ADOConnection1.Scalar(QStringLiteral("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR=1"))
                                    .value_or(QVariant())
                                    .toString()
                                    .trimmed();
        MakeDrawGrid(wall, 2, 3);
        wall.POS_NAME = QStringLiteral("CWN");
        wall.PG_NR = 1;
        wall.CurtainWall = 1;
        wall.Width = 2000;
        wall.PartWidth = QStringLiteral("1000/1000");
        wall.UpdateSpans();
        AddDrawField(wall, QStringLiteral("FIX"), QStringLiteral("1")).Glass = QStringLiteral("G4");
        AddDrawField(wall, QStringLiteral("FIX"), QStringLiteral("2")).Glass = QStringLiteral("#D'1");
        ASSERT_TRUE(wall.Save(state_.ADOConnection1, PositionFileLocation{state_.PositionFilesFolder(), QString(),
                                                                       state_.ProjectDirName}));

        WDPosition door;
        MakeDrawGrid(door, 2, 2);
        door.POS_NAME = QStringLiteral("D'1");
        door.PG_NR = 1;
        door.Parent = wall.POS_NR;
        door.POS_SURF = QStringLiteral("GRN");
        AddDrawField(door, QStringLiteral("DOOR"), QString()).Casement = QStringLiteral("K1");
        ASSERT_TRUE(door.Save(state_.ADOConnection1, PositionFileLocation{state_.PositionFilesFolder(), wall.POS_NAME,
                                                                           state_.ProjectDirName}));
        wall.BuildSurfaces();
        ASSERT_EQ(wall.Surfaces.Count, 2);
    }
    void TearDown() override {
        state_.ADOConnection1.Close();
        state_.ADOConnection2.Close();
        SetApp(previous_);
        SurfaceTest::TearDown();
    }
    ProgramFolder folder;
    AppState state_;
    AppState* previous_ = nullptr;
    WDPosition wall;
};

TEST_F(NestedTest, DoorDrawnInsideItsField) {
    DrawingLayout layout;
    QImage img = Picture(600, 400);
    Canvas c(img);
    // The door is read before the paint, through the program's context; the
    // paint itself reads no connection.
    const DrawingInputs inputs = ProgramDrawingInputs(wall);
    ASSERT_EQ(inputs.Nested.size(), 1);
    const auto door = inputs.Nested.value(QStringLiteral("D'1"));
    ASSERT_TRUE(door);
    EXPECT_EQ(door->POS_NAME, QStringLiteral("D'1"));
    state_.ADOConnection1.Close();
    PositionDrawing(wall, layout, c, inputs).DrawSurfaces(0, 100, 100, 500, 300, true);
    // The door, sized to the field (200 px = 1000 mm, 200 px = 1000 mm), has
    // its own casement with its symbol in magenta; the wall's "0" in red on top.
    EXPECT_FLOAT_EQ(door->Width, 1000.0f);  // the stored door is left as it is
    EXPECT_EQ(c.Pixel(306, 106), kColourMagenta);
    EXPECT_EQ(c.Pixel(480, 193), kColourMagenta);
    EXPECT_EQ(c.Pixel(395, 200), kColourRed);
    // The left field is plain glass with its cross.
    EXPECT_EQ(c.Pixel(150, 150), kGlassColour);
    EXPECT_EQ(CountIn(c, kColourMagenta, 100, 100, 299, 300), 0);
    // The wall's layout keeps the wall's own label boxes; the child, drawn with
    // a layout of its own, fills the field, so its box is the field's.
    EXPECT_EQ(layout.SurfaceLabelRects.Get(1), (TRect{382, 182, 418, 218}));

    // A left-out part ("@") gets no child; a position never saved looks nothing up.
    img.fill(ColourToRgb(kBackground));
    wall.Surfaces.Surface[1].OpenCode[0] = QStringLiteral("@");
    PositionDrawing(wall, layout, c, inputs).DrawSurfaces(0, 100, 100, 500, 300, true);
    EXPECT_EQ(CountIn(c, kColourMagenta, 300, 100, 500, 300), 0);
    img.fill(ColourToRgb(kBackground));
    wall.Surfaces.Surface[1].OpenCode[0] = QStringLiteral("0");
    wall.POS_NR = -1;
    PositionDrawing(wall, layout, c, inputs).DrawSurfaces(0, 100, 100, 500, 300, true);
    EXPECT_EQ(CountIn(c, kColourMagenta, 300, 100, 500, 300), 0);
    // Without the children read first, the paint draws none.
    img.fill(ColourToRgb(kBackground));
    wall.POS_NR = door->Parent;
    PositionDrawing(wall, layout, c).DrawSurfaces(0, 100, 100, 500, 300, true);
    EXPECT_EQ(CountIn(c, kColourMagenta, 300, 100, 500, 300), 0);
    PositionDrawing(wall, layout, c, inputs).DrawSurfaces(0, 100, 100, 500, 300, true);
    EXPECT_GT(CountIn(c, kColourMagenta, 300, 100, 500, 300), 0);
}

// A field holding a child is drawn without a bead of its own, even one it
// still stores; the glazed field beside it shows its bead. (A child drawn
// there covers the inside of the field: the field is seen bare while its
// child is not stored yet, here a paint that read no children.)
TEST_F(NestedTest, AFieldHoldingAChildIsDrawnWithoutABead) {
    for (int32_t slot : {0, 1}) {
        wall.Fields.Field[slot].GlazingBead = QStringLiteral("B");
        wall.Fields.Field[slot].FGB_Color = QStringLiteral("DKB");
    }
    DrawingLayout layout;
    QImage img = Picture(600, 400);
    Canvas c(img);
    PositionDrawing(wall, layout, c).DrawSurfaces(0, 100, 100, 500, 300, true);
    EXPECT_GT(CountIn(c, kDarkBlue, 100, 100, 299, 300), 0) << "the glazed field's bead";
    EXPECT_EQ(CountIn(c, kDarkBlue, 300, 100, 500, 300), 0);
}

}  // namespace
