// The computation sheet of a position laid out on a report canvas: the
// header, the list of parts and the table of interior dimensions, over a small
// catalog made in the test and positions built line by line.
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QFile>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "calc/Calculate.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/output/engine/ReportCanvas.h"
#include "reports/contents/CanvasText.h"
#include "reports/contents/CatalogScope.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Appends one material line to the position and returns a reference to it, so a test can add
// Surface, Text, DimText or other cuts. The callers finish with that reference before they append
// the next line.
MyNewLine& AddLine(WDPosition& p, const QString& item, const QString& group, int quantity, double length,
                   int kind = 2, const QString& colour = QString()) {
    MyNewLine* l = p.Materials.Append();
    l->Item = item;
    l->ItemGroup = group;
    l->Quantity = quantity;
    l->Length = length;
    l->Kind = kind;
    l->Colour = colour;
    // Both ends start without a cut, which keeps the Cut cell empty. A 0 would not do that: 0/0 is
    // a pair of its own and draws 90°|===|90°.
    l->LeftCut = kCutNone;
    l->RightCut = kCutNone;
    return *l;
}

class ComputationSheetTest : public test::DemoStateFixture {
protected:
    // The base fixture goes first because the message texts are loaded through its connections.
    // The ASSERT ends the set-up if they can't be loaded. Groups and items come after the catalog
    // scope, since the helpers below write through it.
    void SetUp() override {
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        catalog = std::make_unique<test::CatalogScope>();
        AddGroup(QStringLiteral("1"), QStringLiteral("Profiles"), 1);
        AddGroup(QStringLiteral("2"), QStringLiteral("Accessories"), 2);
        AddItem(QStringLiteral("K7"), QStringLiteral("1"), QStringLiteral("Frame"));
        AddItem(QStringLiteral("ACC"), QStringLiteral("2"), QStringLiteral("Gasket"));
        AddItem(QStringLiteral("PCS"), QStringLiteral("2"), QStringLiteral("Screw"));
        AddItem(QStringLiteral("CONT"), QStringLiteral("2"), QStringLiteral("Sealing tape"));
        // Group 9 is not added above, so this item exists but its group can't be found. The parts
        // list is expected to leave such a line out.
        AddItem(QStringLiteral("LOST"), QStringLiteral("9"), QStringLiteral("Group unknown"));
        catalog->Colour(QStringLiteral("RAL9016"), 1);
        // The result of FindColour is used directly as an index, so the colour has to be in the
        // catalog before this line. The text is what the header prints after "Designation :".
        ColourCache[size_t(FindColour(QStringLiteral("RAL9016")))].Descriere = QStringLiteral("Traffic white");
        canvas.StartReport(kSheetParts);
    }
    // Works in the reverse order of SetUp: the catalog scope ends while the base fixture is still
    // set up.
    void TearDown() override {
        catalog.reset();
        DemoStateFixture::TearDown();
    }

    // Gives the item a different text in each field, so a row shows which field it was filled
    // from: "N-K7" is the Code cell, "K7" the Old code cell, and "Frame" without "(en)" the
    // Designation.
    void AddItem(const QString& no, const QString& group, const QString& designation) {
        tagITEM& it = catalog->Item(no, group, QStringLiteral("S"));
        it.item_cod_fabrica = QStringLiteral("N-") + no;
        it.item_designation = designation;
        it.item_design_1 = designation + QStringLiteral(" (en)");
    }
    // The listing text is the heading expected above the group's table, for example "Accessories".
    // As with the colour, the group must be added before its index is looked up.
    void AddGroup(const QString& nr, const QString& listing, int matType) {
        catalog->Group(nr, matType);
        ItemGroupCache[size_t(FindItemGroup(nr))].DesigListing = listing;
    }

    // Builds a new context at each call, so options changed by one case don't reach the next. With
    // these settings the parts list has the columns Old code, Qty, mark, Length, Cut, Surface and
    // element. Setting f1 to 2 puts Code in front, and checking f[2] and f[3] brings in
    // Designation and Colour.
    SheetContext Context() {
        SheetContext c{canvas, state.ADOConnection1, state.ADOConnection2, messages};
        c.Project = 1;
        c.Config.f1 = 1;  // old name only
        c.Config.f[2].Checked = false;
        c.Config.f[3].Checked = false;
        return c;
    }

    QStringList Labels() const { return test::CanvasLabels(canvas); }
    // One string per table row, cells joined by "|", with the rows of all tables in one list. A
    // second table's head row therefore turns up in the middle of the result.
    QStringList Rows() const { return test::CanvasRows(canvas); }

    // Held by pointer so that its life can begin after the base SetUp and end before the base
    // TearDown.
    std::unique_ptr<test::CatalogScope> catalog;
    CollectedMessages messages;
    ReportCanvas canvas;
};

TEST(SheetTexts, NumbersCodesAndCutDiagrams) {
    EXPECT_EQ(SheetNumber(1200), QStringLiteral("1200"));
    EXPECT_EQ(SheetNumber(1234.5), QStringLiteral("1234.5"));
    // A float widened to double keeps its binary error, and the sheet shows it: 1234.56f prints as
    // 1234.56005859375, which is 15 significant digits. The next check sets the other bound, as
    // 0.30000000000000004 must come out as 0.3.
    EXPECT_EQ(SheetNumber(double(1234.56f)), QStringLiteral("1234.56005859375"));
    EXPECT_EQ(SheetNumber(0.1 + 0.2), QStringLiteral("0.3"));

    // The display code loses a leading @ and everything from the # on. CodeBeforeHash cuts at the
    // #, and ItemKey also turns the code to upper case, so "abc#2" and "ABC" share one key.
    EXPECT_EQ(ProfileDisplayCode(QStringLiteral("@K7#3")), QStringLiteral("K7"));
    EXPECT_EQ(ProfileDisplayCode(QStringLiteral("K7")), QStringLiteral("K7"));
    EXPECT_EQ(CodeBeforeHash(QStringLiteral("K1#B")), QStringLiteral("K1"));
    EXPECT_EQ(ItemKey(QStringLiteral("abc#2")), QStringLiteral("ABC"));

    // Pairs of left and right cut with the drawing expected for them. The order of the ends
    // matters: 0/4 draws a left end, while 4/0 gives an empty text, as does 9/0.
    const struct {
        int left, right;
        const char* diagram;
    } cuts[] = {
        {1, 1, "45°/===\\45°"}, {0, 4, "90°|==="}, {4, 0, ""},  {0, 0, "90°|===|90°"},
        {2, 2, "<===>"},        {3, 3, "#===#"},   {10, 10, "45°/===/45°"}, {11, 11, "45°\\===\\45°"},
        {9, 0, ""},
    };
    for (const auto& c : cuts)
        EXPECT_EQ(CutDiagram(c.left, c.right), QString::fromUtf8(c.diagram)) << c.left << "/" << c.right;

    // The first call also hands back the unmultiplied parts, 1 and 35, which feed the next one.
    // Minutes carry over after multiplying: 2 x 1h 35min is 2h 70min, so 3h 10min, and 3 x 1h
    // 40min is 3h 120min, so 5h 0min.
    int32_t h = 0, m = 0;
    EXPECT_EQ(HoursMinutesText(95, &h, &m), QStringLiteral("1h 35min"));
    EXPECT_EQ(FormatHoursMinutes(h, m, 2), QStringLiteral("3h 10min"));
    EXPECT_EQ(FormatHoursMinutes(1, 40, 3), QStringLiteral("5h 0min"));
}

TEST_F(ComputationSheetTest, HeaderByKindColoursAndProfiles) {
    auto p = std::make_unique<WDPosition>();
    p->POS_NAME = QStringLiteral("W1");
    p->POS_DESIGN = QStringLiteral("Kitchen");
    p->POS_PIECES = 2;
    p->Width = 1200;
    p->Height = 1234.56f;
    // With a single row profile the first is also the last, so K7 is expected as both top and
    // bottom. Of the three column profiles, the first is left, the last is right, and the one
    // between is listed as inner profile 1.
    p->RowProfiles.Count = 1;
    p->RowProfiles.Prof_nr[0] = QStringLiteral("@K7#3");
    p->ColumnProfiles.Count = 3;
    p->ColumnProfiles.Prof_nr[0] = QStringLiteral("L1");
    p->ColumnProfiles.Prof_nr[1] = QStringLiteral("M2#x");
    p->ColumnProfiles.Prof_nr[2] = QStringLiteral("R3");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);

    // The colour cases cover an empty surface, one colour, and a pair split at the #. A # with
    // nothing behind it still counts as a pair, so the inside line appears with an empty colour
    // name.
    const struct {
        int kind;
        const char* surf;
        QStringList expected;
    } cases[] = {
        {kSheetHeaderOnly, "RAL9016", {"Position: W1", "Designation: Kitchen", "Pieces: 2"}},
        {kSheetCost,
         "",
         {"Colour: none", "Size (width/height): 1200/1234.56005859375",
          "Frame top: K7   bottom: K7   left: L1   right: R3", "Inner column profiles:", "  1:M2"}},
        {kSheetCost,
         "RAL9016#X1",
         {"Colour outside: RAL9016        Designation : Traffic white", "Colour inside: X1 does not exist!"}},
        {kSheetCost, "RAL9016#", {"Colour outside: RAL9016        Designation : Traffic white", "Colour inside:  does not exist!"}},
        {kSheetCost, "RAL9016", {"Colour: RAL9016        Designation : Traffic white"}},
    };
    for (const auto& c : cases) {
        // Starting the report again empties the canvas. Otherwise the labels and pictures of the
        // case before would be counted with this one.
        canvas.StartReport(0);
        p->POS_SURF = QString::fromUtf8(c.surf);
        SheetContext ctx = Context();
        ReportPosition(ctx, c.kind, *p, picture);
        const QStringList labels = Labels();
        SCOPED_TRACE(labels.join(QStringLiteral(" / ")).toStdString());
        // The expected lines follow each other.
        const qsizetype first = labels.indexOf(c.expected.front());
        // indexOf gives -1 when the line is absent, so the test stops here before that value is
        // used as a start position.
        ASSERT_GE(first, 0);
        EXPECT_EQ(labels.mid(first, c.expected.size()), c.expected);
        // The cost sheet leaves out the position's name but places the picture; the header-only
        // kind does the opposite and writes just its three lines.
        EXPECT_EQ(labels.contains(QStringLiteral("Position: W1")), c.kind != kSheetCost);
        EXPECT_EQ(canvas.Pictures.size(), c.kind == kSheetHeaderOnly ? 0u : 1u);
        if (c.kind == kSheetHeaderOnly) EXPECT_EQ(labels.size(), 3);
    }
}

// The inner profiles are gathered into one text, which is placed as soon as it is longer than 100
// characters. An entry such as "  1:PROFILE1" has 12 characters, so eight make 96 and the ninth
// brings the text to 108.
TEST_F(ComputationSheetTest, InnerProfilesArePlacedOnceTheTextPassesOneHundredCharacters) {
    auto p = std::make_unique<WDPosition>();
    p->POS_SURF = QStringLiteral("RAL9016");
    p->RowProfiles.Count = 40;
    // Numbering from 0 makes each name match its inner number. Entries 0 and 39 are the outer
    // profiles, so the inner list runs from 1 to 38.
    for (int i = 0; i < 40; ++i) p->RowProfiles.Prof_nr[i] = QStringLiteral("PROFILE%1").arg(i);
    // Two column profiles are just left and right, so no heading for inner columns may appear.
    p->ColumnProfiles.Count = 2;
    SheetContext ctx = Context();
    WritePositionHeader(ctx, kSheetCost, *p, QImage());
    const QStringList labels = Labels();
    EXPECT_FALSE(labels.contains(QStringLiteral("Inner column profiles:")));
    const qsizetype head = labels.indexOf(QStringLiteral("Inner row profiles:"));
    ASSERT_GE(head, 0);
    const QStringList texts = labels.mid(head + 1);
    ASSERT_GE(texts.size(), 2);
    // The last text is left out of the check because it holds whatever remains and may be shorter.
    for (int i = 0; i + 1 < texts.size(); ++i) EXPECT_GT(texts[i].size(), 100) << texts[i].toStdString();
    EXPECT_TRUE(texts.front().startsWith(QStringLiteral("  1:PROFILE1  2:PROFILE2")));
    EXPECT_TRUE(texts.back().endsWith(QStringLiteral("38:PROFILE38")));
    for (const ReportLabel& l : canvas.Labels)
        if (l.Caption.startsWith(QStringLiteral("  "))) EXPECT_EQ(l.Left, 100);
}

// Lines of one item are merged into a single row, and the material decides what is added up. The
// accessory lines make a run of 2 x 1000 + 1000 + 2 x 500 = 4000, shown as "4 m" or "4000"
// depending on CostPerPiece. Lines without a length are counted: (4 + 6) x 2 pieces = 20. Kind 5
// is rounded up to whole metres before the pieces are applied: 2300 gives 3, and 3 x 2 = 6,
// whereas rounding 4.6 at the end would give 5.
TEST_F(ComputationSheetTest, PartsListRowsByMaterial) {
    const struct {
        const char* name;
        bool costPerPiece;
        int pieces;
        std::vector<std::tuple<const char*, int, double, int>> lines;  // item, quantity, length, kind
        const char* row;  // quantity|mark|length|cut|surface|element
    } cases[] = {
        {"accessory run, cost per piece", true, 1, {{"ACC", 2, 1000, 2}, {"ACC", 1, 1000, 2}, {"ACC", 2, 500, 2}},
         "1||4 m|||"},
        {"accessory run, cost per unit", false, 1, {{"ACC", 2, 1000, 2}, {"ACC", 1, 1000, 2}, {"ACC", 2, 500, 2}},
         "1||4000|||"},
        {"pieces", true, 2, {{"PCS", 4, 0, 2}, {"PCS", 6, 0, 2}}, "20|||||"},
        {"whole metres, cost per piece", true, 2, {{"CONT", 1, 2300, 5}}, "6|||||"},
        {"whole metres, cost per unit", false, 2, {{"CONT", 1, 1500, 5}, {"CONT", 1, 800, 2}}, "6|||||"},
        {"item codes with #", true, 1, {{"ACC#1", 1, 0, 2}, {"acc#2", 2, 0, 2}}, "3|||||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.StartReport(0);
        auto p = std::make_unique<WDPosition>();
        p->POS_PIECES = c.pieces;
        for (const auto& [item, q, len, kind] : c.lines)
            AddLine(*p, QString::fromUtf8(item), QStringLiteral("2"), q, len, kind);
        SheetContext ctx = Context();
        ctx.Options.CostPerPiece = c.costPerPiece;
        WritePartsList(ctx, *p);
        const QStringList rows = Rows();
        // The head row plus one row: this is what proves that the lines were merged, also for
        // "ACC#1" and "acc#2".
        ASSERT_EQ(rows.size(), 2) << rows.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(rows[0], QStringLiteral("Old code|Qty| |Length|Cut|Surface| "));
        // The item cell shows the key of the merged lines, which is the code before the # in upper
        // case.
        const QString item = QString::fromUtf8(std::get<0>(c.lines.front())).section(QLatin1Char('#'), 0, 0).toUpper();
        EXPECT_EQ(rows[1], item + QLatin1Char('|') + QString::fromUtf8(c.row));
        EXPECT_TRUE(Labels().contains(QStringLiteral("Accessories")));
    }
}

// Bars keep a row for each different length or cut, and the item's code, designation and colour
// stand only in the first of them. Quantities are multiplied by the two pieces, so the line with 2
// bars shows 4.
TEST_F(ComputationSheetTest, PartsListBarsGroupsAndSkippedLines) {
    auto p = std::make_unique<WDPosition>();
    p->POS_PIECES = 2;
    MyNewLine& a = AddLine(*p, QStringLiteral("K7"), QStringLiteral("1"), 1, 1234.567, 0, QStringLiteral("RAL9016"));
    a.LeftCut = 1;
    a.RightCut = 1;
    a.Surface = QStringLiteral("1");
    a.Text = QStringLiteral("left");
    MyNewLine& b = AddLine(*p, QStringLiteral("K7"), QStringLiteral("1"), 2, 800, 1, QStringLiteral("RAL9016"));
    b.LeftCut = 0;
    b.RightCut = 4;
    MyNewLine& d = AddLine(*p, QStringLiteral("K7"), QStringLiteral("1"), 1, 500, 0, QStringLiteral("RAL9016"));
    // The pair 4/0 has no drawing, so this row is expected with an empty Cut cell although both
    // cuts are set.
    d.LeftCut = 4;
    d.RightCut = 0;
    // Three lines that must not give a row: a code starting with @, an item that is not in the
    // catalog, and an item whose own catalog group is unknown.
    AddLine(*p, QStringLiteral("@K7"), QStringLiteral("1"), 1, 500, 0);
    AddLine(*p, QStringLiteral("NONE"), QStringLiteral("1"), 1, 500, 0);
    AddLine(*p, QStringLiteral("LOST"), QStringLiteral("1"), 1, 500, 0);
    MyNewLine& g = AddLine(*p, QStringLiteral("K7"), QStringLiteral("8"), 1, 100, 2);
    // A DimText takes the place of the length, even if it is a single blank: the expected Length
    // cell is " " and not 100.
    g.DimText = QStringLiteral(" ");
    SheetContext ctx = Context();
    ctx.Config.f1 = 2;
    ctx.Config.f[2].Checked = true;
    ctx.Config.f[3].Checked = true;
    WritePartsList(ctx, *p);
    const QStringList rows = Rows();
    const QStringList expected = {
        "Code|Old code|Designation|Colour|Qty| |Length|Cut|Surface| ",
        "N-K7|K7|Frame|RAL9016|2|||1234.57|45°/===\\45°|1|left",
        "||||4|-|800|90°|===||",
        "||||2|||500|||",
        "Code|Old code|Designation|Colour|Qty| |Length|Cut|Surface| ",
        "N-K7|K7|Frame||2|| |||",
    };
    EXPECT_EQ(rows.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    const QStringList labels = Labels();
    EXPECT_TRUE(labels.contains(QStringLiteral("Profiles")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Other materials")));  // group 8 is not in the catalog
}

TEST_F(ComputationSheetTest, ContinuedTableShowsTheItemAgain) {
    auto p = std::make_unique<WDPosition>();
    // The lengths all differ, so no two lines merge, and 150 rows are enough to run past the first
    // page.
    for (int i = 0; i < 150; ++i) AddLine(*p, QStringLiteral("K7"), QStringLiteral("1"), 1, 1000 + i, 0);
    SheetContext ctx = Context();
    WritePartsList(ctx, *p);
    ASSERT_GE(canvas.Tables.size(), 2u);
    const ReportTable& next = canvas.Tables[1];
    // On the first table row 0 is the head, row 1 names the item and row 2 leaves it blank. The
    // continued table opens straight with a parts row, which must name the item again so that the
    // page can be read by itself.
    EXPECT_EQ(next.Text(0, 0), QStringLiteral("K7"));
    EXPECT_EQ(canvas.Tables[0].Text(2, 0), QString());
    EXPECT_GT(canvas.PageCount(), 1);
}

TEST_F(ComputationSheetTest, AreasAndWorkingTimes) {
    auto p = std::make_unique<WDPosition>();
    p->Width = 1200;
    p->Height = 1500;
    p->POS_PIECES = 2;
    // The total is worked out from the unrounded area: 1.234 x 2 = 2.468 gives 2.47, whereas the
    // printed 1.23 doubled would be 2.46.
    p->GlassArea = 1.234;
    SheetContext ctx = Context();
    WritePartsList(ctx, *p);
    // Without material lines no table is opened, but the areas are still written. With all times
    // at zero the working times are left out as well, heading included.
    EXPECT_TRUE(canvas.Tables.empty());
    QStringList labels = Labels();
    EXPECT_EQ(labels, (QStringList{"Area of one piece = 1.8 sqm x 2 pcs = 3.6 sqm",
                                   "Glass area of one piece = 1.23 sqm x 2 pcs = 2.47 sqm"}));

    canvas.StartReport(0);
    p->POS_t_manufactura = 95;
    p->POS_t_op_sup = 20;
    WritePartsList(ctx, *p);
    labels = Labels();
    // The first two labels are the areas already checked. Once one time is set all three lines
    // appear, so mounting is printed with 0h 0min.
    EXPECT_EQ(labels.mid(2), (QStringList{"Working times", "      Manufacturing 1h 35min x 2 pcs = 3h 10min",
                                          "      Mounting 0h 0min x 2 pcs = 0h 0min",
                                          "      Supplementary operations 0h 20min x 2 pcs = 0h 40min"}));
}

class InteriorDimensionsTest : public ComputationSheetTest {
protected:
    // A position of `surfaces` surfaces, each owned on level 0 by field slot 0.
    std::unique_ptr<WDPosition> Position(int surfaces) {
        auto p = std::make_unique<WDPosition>();
        p->Fields.Field[0].Sets_nr = QStringLiteral("DK-50");
        p->Fields.Field[0].Casement = QStringLiteral("K1#B");
        p->Fields.Field[0].KickPlate = QStringLiteral("KP");
        p->Surfaces.Count = surfaces;
        for (int s = 0; s < surfaces; ++s) {
            MySurface& sf = p->Surfaces.Surface[s];
            // The place in Owner is the level and the value is the field slot that owns the
            // surface there; -1 means that the level has no owner.
            sf.Owner = {0, -1, -1};
            SurfaceMeasures& m = sf.Measures[0];
            // Dimensions are printed with at most two decimals, so 1000.004 appears as 1000. The
            // sash cells expected below are 80 less than Bn and H: 500 gives 420, 520.56 gives
            // 440.56 and 1210 gives 1130.
            m.b = 1000.004;
            m.h = 1200;
            m.H = 1210;
            m.X = 40;
            m.KickPlateShare = 80;
            m.Bn[0] = 500;
            m.Bn[1] = 520.56;
        }
        return p;
    }
    // Prints the position held by the fixture and reads back the rows. The position must be
    // assigned first, and the canvas restarted before a second call, because Rows returns
    // everything still on it.
    QStringList Table() {
        SheetContext ctx = Context();
        WriteInteriorDimensions(ctx, *position);
        return Rows();
    }
    std::unique_ptr<WDPosition> position;
};

TEST_F(InteriorDimensionsTest, CasementPartCells) {
    const QString head = QStringLiteral("Surface|Clear size|Set|Part|Sash size|Casement|Kick plate");
    // The open code has one character per casement part. An @ drops that part, but the others keep
    // their numbers and widths: "@R" leaves 1.2 with 440.56, now on the row that carries the
    // surface's cells. A blank set is printed as it is and empties the Casement and Kick plate
    // cells.
    const struct {
        const char* name;
        int parts;
        const char* openCode;
        const char* set;
        QStringList rows;
    } cases[] = {
        {"two parts", 2, "LR", "DK-50",
         {"1 / window|1000*1200|DK-50|1.1|420*1130|K1|KP", "|||1.2|440.56*1130|K1|KP"}},
        {"first part closed", 2, "@R", "DK-50", {"1 / window|1000*1200|DK-50|1.2|440.56*1130|K1|KP"}},
        {"no casement part", 0, "", "DK-50", {"1 / window|1000*1200|DK-50||||"}},
        {"blank set", 1, "L", " ", {"1 / window|1000*1200| |1.1|420*1130||"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.StartReport(0);
        position = Position(1);
        position->Surfaces.Surface[0].CasementParts[0] = c.parts;
        position->Surfaces.Surface[0].OpenCode[0] = QString::fromUtf8(c.openCode);
        position->Fields.Field[0].Sets_nr = QString::fromUtf8(c.set);
        EXPECT_EQ(Table(), QStringList{head} + c.rows);
        EXPECT_TRUE(Labels().contains(QStringLiteral("Interior dimensions")));
    }
}

TEST_F(InteriorDimensionsTest, LevelsCurtainWallsAndEmptyPositions) {
    position = Position(0);
    EXPECT_EQ(Table().size(), 2);  // the head row and one empty row
    EXPECT_EQ(Rows().at(1), QStringLiteral("||||||"));

    canvas.StartReport(0);
    position = Position(2);
    // Surface 1 now has no owner on level 0, so it gets no window row, just one for the fly screen
    // and one for the shutter. Their measures were not filled, hence 0*0.
    position->Surfaces.Surface[0].Owner = {-1, 10, 20};
    position->Fields.Field[10].Sets_nr = QStringLiteral("FS");
    position->Fields.Field[20].Sets_nr = QStringLiteral("SH");
    QStringList rows = Table();
    EXPECT_EQ(rows.mid(1), (QStringList{"1 / fly screen|0*0|FS||||", "1 / shutter|0*0|SH||||",
                                        "2 / window|1000*1200|DK-50||||"}));

    canvas.StartReport(0);
    // In a curtain wall the surface is shown by its number alone, and the rows of levels 1 and 2
    // disappear. Surface 1 has nothing on level 0, so surface 2 is the only one left.
    position->CurtainWall = 1;
    rows = Table();
    EXPECT_EQ(rows.mid(1), (QStringList{"2|1000*1200|DK-50||||"}));
}

TEST_F(InteriorDimensionsTest, NestedPositionRows) {
    position = Position(1);
    MySurface& sf = position->Surfaces.Surface[0];
    sf.CasementParts[0] = 2;
    // These two replace b and h in the clear size: the row reads 1100*1300.13 instead of
    // 1000*1200.
    sf.Measures[0].Bn[7] = 1100;
    sf.Measures[0].Bn[8] = 1300.126;
    position->Fields.Field[0].Glass = QStringLiteral("#CHILD");
    // Ties the nested surfaces to their place in the outer position. SurfaceIndex, PartRecords and
    // PartTexts count from 0, but SinSurface is filled from 1, so a count of 2 means entries 1 and
    // 2.
    pSinS rec;
    rec.SurfaceIndex = 0;
    rec.Level = 0;
    SinS& one = rec.PartRecords[0];  // part 1: two nested surfaces
    one.SinSurfaceCount = 2;
    one.SinSurface[1].SizeText = QStringLiteral("400*500");
    one.SinSurface[1].SetText = QStringLiteral("F1");
    one.SinSurface[2].SizeText = QStringLiteral("400*600");
    one.SinSurface[2].SetText = QStringLiteral("F2");
    one.SinSurface[2].PartCount = 2;
    one.SinSurface[2].PartTexts[0] = {QStringLiteral("300*500"), QStringLiteral("C1#x"), QStringLiteral("???")};
    one.SinSurface[2].PartTexts[1] = {QStringLiteral("310*500"), QStringLiteral("C2"), QStringLiteral("P2#y")};
    SinS& two = rec.PartRecords[1];  // part 2: one nested surface
    two.SinSurfaceCount = 1;
    two.SinSurface[1].SizeText = QStringLiteral("420*900");
    two.SinSurface[1].SetText = QStringLiteral("???");
    // The vector stores a copy, so the record has to be complete here; later changes through one
    // or two would not reach the position.
    position->NestedPositions.push_back(rec);
    EXPECT_EQ(Table().mid(1), (QStringList{
                                  "1 / window|1100*1300.13|DK-50|1.1|420*1130|K1|KP",
                                  "|||1.2|440.56*1130|K1|KP",
                                  "1.1:1|400*500|F1||||",
                                  "1.1:2|400*600|F2|1.1:2.1|300*500|C1|???",
                                  "|||1.1:2.2|310*500|C2|P2",
                                  "1:1|420*900|???||||",
                              }));

    // Without its record the nested rows are left out.
    canvas.StartReport(0);
    position->NestedPositions.clear();
    // The head row and the two casement rows remain.
    EXPECT_EQ(Table().size(), 3);
}

TEST_F(InteriorDimensionsTest, ErrorsAreToldAndTheRowsSoFarStay) {
    position = Position(2);
    // Twelve casement parts are refused. The row of surface 1, written before the error, must
    // stay, and the message counts surfaces from 1, so index 1 is told as surface 2.
    position->Surfaces.Surface[1].CasementParts[0] = 12;
    const QStringList rows = Table();
    EXPECT_EQ(rows.mid(1), (QStringList{"1 / window|1000*1200|DK-50||||"}));
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts.front().startsWith(QStringLiteral("Interior dimensions: surface 2 has 12")));
    // The sheet goes on: a later table opens normally.
    canvas.BeginTable(50, canvas.PageY, 2, false);
    // Two cells fill the one row of this two-column table. Finding "x" at its start shows that the
    // failed table did not stay open and take the cells.
    canvas.AddCell(QStringLiteral("x"));
    canvas.AddCell(QStringLiteral("y"));
    canvas.EndTable();
    EXPECT_EQ(canvas.Tables.back().Text(0, 0), QStringLiteral("x"));
}

// --- the sheets of the demo positions, printed by kesto-calc ---

class DemoSheets : public ::testing::Test {
protected:
    // The reader program is checked first, so that a machine without it fails with a clear
    // message. A fatal failure inside a helper only leaves that helper, so the last call is
    // wrapped to stop the set-up too.
    void SetUp() override {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext (Debian package poppler-utils) is needed to read the printed sheets back";
        folder.MakeProjectsDb("db1.mdb", true);
        folder.MakeSettingsDb("db2.mdb", true);
        ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    }

    // The text of the sheet's PDF, every run of blanks made one blank.
    QStringList Sheet(const QStringList& arguments, int* exitCode = nullptr) {
        const QString pdf = folder.File(QStringLiteral("sheet.pdf"));
        // Every call writes to the same file name. Without the removal, a run that prints nothing
        // would be judged by the sheet of the run before.
        QFile::remove(pdf);
        QProcess calc;
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"),
                   QStringList{"--sheet"} + arguments + QStringList{pdf});
        EXPECT_TRUE(calc.waitForFinished(120000));
        // A caller that passes exitCode judges the result itself, as the test of an unknown
        // position does; otherwise anything but 0 is a failure.
        if (exitCode) *exitCode = calc.exitCode();
        else EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        QProcess text;
        // The -layout switch keeps the cells of a table row on one text line, and the final "-"
        // sends the text to standard output. If there is no PDF to read, the program fails and the
        // list comes back empty.
        text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {"-layout", pdf, "-"});
        if (!text.waitForFinished(120000) || text.exitCode() != 0) return {};
        QStringList lines;
        for (QString l : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // Column gaps shrink to one blank and empty cells vanish, so the expected lines can be
            // written without regard to the column widths.
            l = l.simplified();
            if (!l.isEmpty()) lines << l;
        }
        return lines;
    }

    test::ProgramFolder folder;
};

TEST_F(DemoSheets, PartsLengthsAndClearSizesOfEveryPosition) {
    // Each expected line must equal a whole printed line, though the order is not checked. The
    // figures can be followed by hand: a pane of 710*910 mm is 0.6461 sqm, printed as 0.65, and W2
    // has 2.4 sqm x 2 pieces = 4.8 sqm.
    const struct {
        const char* position;
        std::vector<const char*> lines;
    } cases[] = {
        {"F1",
         {"Position: F1", "Size (width/height): 800/1000", "1 / window 700*900 FIX-50 1.1 700*900",
          "5010100 K50-101 Toc 50 mm RAL9016#RAL7016 2 - 700 90°|===|90°", "SIL-300 Silicon 300 ml 2",
          "9041640 GL4-16-4 Geam termopan 4-16-4 1 710*910=0.65 sqm 1",
          "Area of one piece = 0.8 sqm x 1 pcs = 0.8 sqm"}},
        // Worked by hand in the calculation's tests: clear 665 x 1115, sash 469 x 935.
        {"W2",
         {"Pieces: 2", "1 / window 665*1115 DK-50 1.1 469*935 K50-201", "3 / window 1400*315 FIX-50 3.1 1400*315",
          "5020100 K50-201 Canat 50 mm RAL9016 4 - 681 45°/===\\45° 1", "4 | 1131 45°/===\\45° 2",
          "9041640 GL4-16-4 Geam termopan 4-16-4 2 479*945=0.45 sqm 1",
          "Area of one piece = 2.4 sqm x 2 pcs = 4.8 sqm"}},
        {"CW1",
         {"Inner column profiles:", "1:K50-103 2:K50-103", "1 925*1125 FIX-50 1.1 925*1125",
          "5 950*1125 FIX-50 5.1 950*1125", "5030200 K50-302 Profil cuplare 30 mm RAL9016 6 - 955 90°|===|90°"}},
        // The nested casement of the lower surface, with its own rows.
        {"W3",
         {"Inner row profiles:", "1 / window 1100*515 FIX-50 1.1 1100*515", "1:1 944*359 DK-50 1:1.1 748*179 K50-201",
          "2 / window 1100*1315 FIX-50 2.1 1100*1315", "8000400 G-EPDM-4 Garnitura EPDM 4 mm 1 13.05 m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const QStringList lines = Sheet({folder.File("db1.mdb"), "Demo", c.position});
        SCOPED_TRACE(lines.join(QLatin1Char('\n')).toStdString());
        EXPECT_TRUE(lines.contains(QStringLiteral("Interior dimensions")));
        for (const char* line : c.lines) EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    }

    // An unknown position must end with an exit code other than 0 and leave no sheet behind.
    // Passing rc turns off the check for 0 inside Sheet.
    int rc = 0;
    EXPECT_TRUE(Sheet({folder.File("db1.mdb"), "Demo", "NO-SUCH"}, &rc).isEmpty());
    EXPECT_NE(rc, 0);
}

}  // namespace
