/*
 * Runs the position-level step of the calculation on hand-made lines, and calls its neighbours for
 * finish colours, statics, work time and operation costs directly. The fixture opens two databases
 * without demo rows, installs its own application state and fills the global catalog caches;
 * TearDown clears these and puts the former state back. Catalog entries have to be in place before
 * the step runs. Lines enter through a position's Materials and come back there with the added
 * ones, while messages land in the scripted dialogs or in a sink passed with the context.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Helpers.h"
#include "model/ModelFixtures.h"
#include "model/Structures.h"
#include "platform/UserDialogs.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

// The position-level step on the lines of `w`, as the calculation runs it
// after the bars; the lines and the glass area end in `w`.
void ItemSets(WDPosition& w, const CalcContext& context = CalcContext()) {
    PositionCalculation run(w, context);
    // The step works on the list held by run, so the lines go in as a copy and come back with what
    // was added; the glass area has to be carried over by hand.
    run.Materials = w.Materials;
    run.AddItemSetsAndExtraMaterials(0);
    w.Materials = std::move(run.Materials);
    w.GlassArea = run.GlassArea;
}

// Both databases without demo rows, a hand-made catalog and the messages the
// tests look for, each text "M<number>".
class PositionLevel : public ::testing::Test {
protected:
    void SetUp() override {
        // SetApp hands back the state in force before, which TearDown needs to reinstate it.
        prev = SetApp(&state);
        folder.MakeProjectsDb("db1.mdb", false);
        folder.MakeSettingsDb("db2.mdb", false);
        state.AppDir = folder.Path();
        state.ProjectsFolder = folder.Path() + "Projects_db1";
        state.ProjectDirName = "Demo";
        state.UpdateLogPath = folder.File("update.log");
        ASSERT_TRUE(state.ADOConnection1.Open(folder.File("db1.mdb"), ProjectsRequiredTables()));
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        // The caches are global, so entries from an earlier test have to go before this one adds
        // its own.
        ClearCatalogCaches();
        ResetExpandedSets();
        // With the table emptied and refilled below, a message text gives nothing but its number,
        // such as "M81", and TearDown can restore the real table from the copy.
        savedMessages = MessageTable;
        MessageTable.clear();
        for (int id : {81, 82, 83, 84, 85, 149, 150, 151, 1401, 1402, 1403, 1404})
            MessageTable.push_back({id, QStringLiteral("M%1").arg(id)});
        // The material type decides how a line is treated: in the tests below an added item of
        // group 20 ends without a colour, and glass of group 29 adds to the glass area.
        Group("10", 1);
        Group("20", 2);
        Group("29", 4);
        Profile("F", 50);
        Item("F", "10");
        Item("G1", "29");
    }
    void TearDown() override {
        MessageTable = savedMessages;
        ClearCatalogCaches();
        ResetExpandedSets();
        state.ADOConnection1.Close();
        state.ADOConnection2.Close();
        SetApp(prev);
    }
    static tagPROF& Profile(const QString& code, double width) {
        tagPROF p;
        p.prof_Nr = code;
        p.prof_breite_int = width;
        ProfileCache.push_back(p);
        SortProfileCache();
        // Sorting may have moved the new entry, so it is looked up again. The reference holds
        // until the next call, which can reallocate or reorder the cache; set further fields at
        // once.
        return ProfileCache[size_t(FindProfile(code))];
    }
    static tagITEM& Item(const QString& code, const QString& group, const QString& unit = "M") {
        tagITEM i;
        i.item_no = code;
        i.item_group = group;
        i.item_unit = unit;
        ItemCache.push_back(i);
        SortItemCache();
        return ItemCache[size_t(FindItem(code))];
    }
    static void Group(const QString& nr, int matType) {
        tagITEM_GROUP g;
        g.GroupNr = nr;
        g.MatType = matType;
        ItemGroupCache.push_back(g);
        SortItemGroupCache();
    }
    static void Colour(const QString& code, int group) {
        tagCULORI c;
        c.cod_culoare = code;
        c.cod_pret = group;
        ColourCache.push_back(c);
        SortColourCache();
    }
    static tagSET& Set(const QString& nr, const QString& numca, const QString& cayn) {
        tagSET s;
        s.sets_nr = nr;
        s.sets_numca = numca;
        s.sets_cayn = cayn;
        SetCache.push_back(s);
        SortSetCache();
        return SetCache[size_t(FindSet(nr))];
    }
    // A rows x cols frame of profile F, sized and spanned.
    static void Frame(WDPosition& p, double width, double height, int rows = 2, int cols = 2) {
        test::MakeGrid(p, rows, cols, "F");
        p.Width = float(width);
        p.Height = float(height);
        // Spans are worked out last, when grid and size are both set. Surfaces are not built here;
        // a test that needs them calls BuildSurfaces itself.
        p.UpdateSpans();
    }
    // A line appended by hand.
    static MyNewLine& Line(WDPosition& p, const QString& item, int kind, double length, int quantity = 1) {
        MyNewLine& l = *p.Materials.Append();
        l.Item = item;
        l.Kind = kind;
        l.Length = length;
        l.Quantity = quantity;
        return l;
    }
    std::vector<QString> Items(const WDPosition& p) const {
        std::vector<QString> out;
        for (int i = 0; i < p.Materials.Count; ++i) out.push_back(p.Materials.Line.Get(i).Item);
        return out;
    }

    AppState state;
    AppState* prev = nullptr;
    test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    // Members are built in order of declaration, so scoped has to come after dialogs, to which it
    // is bound.
    ScopedDialogs scoped{dialogs};
    std::vector<tagMESSAGE> savedMessages;
};

// --- nested positions ---

class Nested : public PositionLevel {
protected:
    void SetUp() override {
        // The base goes first: it clears the caches, and would wipe entries added before it.
        PositionLevel::SetUp();
        tagPROF& cas = Profile("CAS", 60);
        // Added to the width of 60 this makes 68 for each casement side, the 2 x 68 = 136 taken
        // off a part's width in the test below.
        cas.prof_breite_aex = 8;
        // Set CS2 splits its field into two parts, which show up as surfaces 1.1 and 1.2; FS0
        // leaves the field whole.
        Set("CS2", "2", "Y");
        Set("FS0", "0", "N");
    }
    // Saves a position; the parent's name names the child's file.
    int32_t Save(WDPosition& p, const QString& parentName = QString()) {
        EXPECT_TRUE(p.Save(state.ADOConnection1,
                           PositionFileLocation{state.PositionFilesFolder(), parentName, state.ProjectDirName}));
        return p.POS_NR;
    }
    // A 1000 x 1000 holder whose one field, of set `set`, holds "#C".
    std::unique_ptr<WDPosition> Holder(const QString& set) {
        // Saving comes last, with the surfaces built, and before any child: Child takes this
        // position's number as its Parent and its name for the file location.
        auto p = std::make_unique<WDPosition>();
        p->POS_NAME = "W";
        Frame(*p, 1000, 1000);
        test::AddField(*p, 0, set, "1");
        p->Fields.Field[0].Glass = "#C";
        p->Fields.Field[0].Casement = "CAS";
        p->BuildSurfaces();
        Save(*p);
        return p;
    }
    // Child C of `parent`: a frame whose fixed field is glazed with G1 (or
    // holds `glass`).
    void Child(const WDPosition& parent, const QString& name = "C", const QString& glass = "G1") {
        WDPosition c;
        c.POS_NAME = name;
        c.Parent = parent.POS_NR;
        // 500 x 500 is just a starting size. The calculation fits the child to the holder's
        // opening, for instance 900 x 900.
        Frame(c, 500, 500);
        test::AddField(c, 0, "FS0", "1");
        c.Fields.Field[0].Glass = glass;
        c.BuildSurfaces();
        Save(c, parent.POS_NAME);
    }
    // A line from a nested position carries a colon in Surface: before it stands the holder's
    // surface and part, after it the child's own surface. "1.2:1" is surface 1 of the child in
    // part 2, and bars have nothing after the colon.
    static std::vector<QString> Surfaces(const WDPosition& p) {
        std::vector<QString> out;
        for (int i = 0; i < p.Materials.Count; ++i)
            if (p.Materials.Line.Get(i).Surface.contains(':')) out.push_back(p.Materials.Line.Get(i).Surface);
        return out;
    }
};

TEST_F(Nested, EachCasementPartHoldsTheChildAtItsWidth) {
    auto p = Holder("CS2");
    Child(*p);
    Calculate(*p, ProgramCalcContext());
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    // Four bars and a pane per part.
    const std::vector<QString> want{"1.1:", "1.1:", "1.1:", "1.1:", "1.1:1", "1.2:", "1.2:", "1.2:", "1.2:", "1.2:1"};
    EXPECT_EQ(Surfaces(*p), want);

    ASSERT_EQ(p->NestedPositions.size(), 1u);
    const pSinS& r = p->NestedPositions[0];
    EXPECT_EQ(r.SurfaceIndex, 0);
    EXPECT_EQ(r.Level, 0);
    const SurfaceMeasures& m = p->Surfaces.Surface.Get(0).Measures[0];
    // The child's clear opening: its width (the part less the two casement
    // widths, 2 x 68) and height less its frame of 50 on each side.
    for (int k = 0; k < 2; ++k) {
        const SinS& part = r.PartRecords.Get(k);
        EXPECT_EQ(part.SinSurfaceCount, 1);
        // Both figures lose 100 for the child's frame, 2 x 50; the casement's 136 comes off the
        // width here, whereas m.h is taken as it stands.
        const double w = RoundTo2(m.Bn[size_t(k)] - 136) - 100;
        const double h = RoundTo2(m.h) - 100;
        // Parts are counted from 0, but the child's surfaces from 1.
        EXPECT_EQ(part.SinSurface.Get(1).SizeText, ShortestDecimalText(w) + "*" + ShortestDecimalText(h)) << k;
        EXPECT_EQ(part.SinSurface.Get(1).SetText, "FS0");
    }
    // The holder keeps its own clear size in B8 and B9.
    EXPECT_EQ(m.Bn[7], 900);
    EXPECT_EQ(m.Bn[8], 900);

    // Calculated again: still one record.
    Calculate(*p, ProgramCalcContext());
    EXPECT_EQ(p->NestedPositions.size(), 1u);
}

TEST_F(Nested, FixedFieldWholeOpeningAndMissingChild) {
    struct Case {
        const char* childName;
        std::vector<QString> surfaces;
    };
    const std::vector<Case> cases{
        {"C", {"1:", "1:", "1:", "1:", "1:1"}},  // the child sized to 900 x 900, calculated once
        {"OTHER", {}},                       // no child of that name: nothing, silently
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.childName);
        // Holder and Child write their positions anew in each round, so the rows of the round
        // before must go, or a lookup by name could find them.
        state.ADOConnection1.Exec("DELETE FROM POSITIONS");
        auto p = Holder("FS0");
        Child(*p, c.childName);
        Calculate(*p, ProgramCalcContext());
        EXPECT_EQ(Surfaces(*p), c.surfaces);
        EXPECT_TRUE(dialogs.Messages().isEmpty());
        if (!c.surfaces.empty()) {
            ASSERT_EQ(p->NestedPositions.size(), 1u);
            // The opening of 900 less a frame of 50 on both sides.
            EXPECT_EQ(p->NestedPositions[0].PartRecords.Get(0).SinSurface.Get(1).SizeText, "800*800");
        }
    }
}

// A nested position that cannot be looked up, at once or part-way, is told
// as a read that failed, in the user's language, never taken silently as a
// position the project lacks.
TEST_F(Nested, AChildThatCannotBeLookedUpIsTold) {
    auto p = Holder("FS0");
    Child(*p);
    folder.MakeSettingsDb("texts.mdb", true);
    Database texts("texts");
    ASSERT_TRUE(texts.Open(folder.File("texts.mdb")));
    CollectedMessages told;
    CalcContext context = ProgramCalcContext();
    context.Messages = &told;
    // The child is found while nothing stands in the way, so a later 0 comes from the refused
    // read.
    ASSERT_EQ(ReadNestedPositions(*p, context).size(), 1);
    test::HeldThenPartWay(texts, state.ADOConnection1, [&](Database& holder, bool partWay) {
        // Cleared on each pass, because the check below expects the failure to be told once.
        told.Texts.clear();
        // -1 is no possible size, so it would show that the read was not reached.
        qsizetype found = -1;
        const QString reason = test::RunRefused(state.ADOConnection1, holder, partWay, "POSITIONS", "POS_NAME = 'C'",
                                                [&] { found = ReadNestedPositions(*p, context).size(); });
        EXPECT_EQ(found, 0);
        test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "POSITIONS", reason);
    });
}

TEST_F(Nested, ASecondLevelIsRefused) {
    auto p = Holder("FS0");
    Child(*p, "C", "#D");
    // D below C: it would be nested in the nested position.
    const int32_t c = state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'C'")->toInt();
    WDPosition d;
    d.POS_NAME = "D";
    d.Parent = c;
    Frame(d, 300, 300);
    d.BuildSurfaces();
    Save(d, "C");
    Calculate(*p, ProgramCalcContext());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith("M1401")) << dialogs.Messages()[0].toStdString();
    EXPECT_TRUE(dialogs.Messages()[0].contains("D"));
    // C's own lines are there, none of D's.
    for (const QString& s : Surfaces(*p)) EXPECT_EQ(s.count(':'), 1) << s.toStdString();
    EXPECT_FALSE(Surfaces(*p).empty());
}

TEST_F(Nested, NameIsBoundAndUnsavedHolderTakesItAsGlass) {
    auto p = Holder("FS0");
    Child(*p, "C' OR '1'='1");
    // The quotes in the name would end a string literal if it were pasted into the SQL text. Bound
    // as a value, it is compared as a whole, and the child's four bars and pane turn up.
    p->Fields.Field[0].Glass = "#C' OR '1'='1";
    Calculate(*p, ProgramCalcContext());
    EXPECT_EQ(Surfaces(*p).size(), 5u);  // found by its very name

    auto unsaved = Holder("FS0");
    // Without a number the holder has no children to look up, so "#C" is taken as a glass code and
    // no line with a colon appears.
    unsaved->POS_NR = -1;
    unsaved->OldPosNr = -1;
    Calculate(*unsaved, ProgramCalcContext());
    EXPECT_TRUE(Surfaces(*unsaved).empty());
}

// --- position-level pass ---

TEST_F(PositionLevel, DependentItemsAndTheirCycles) {
    tagPROF& p = Profile("P", 50);
    p.prof_abh_pr[3] = "G*2";
    p.prof_abh_pr[4] = "*X";
    Item("P", "10");
    Item("G", "20");
    // Two kinds of cycle: S names itself, A and B name each other.
    Profile("S", 50).prof_abh_pr[3] = "S";
    Profile("A", 50).prof_abh_pr[3] = "B";
    Profile("B", 50).prof_abh_pr[3] = "A";

    WDPosition w;
    MyNewLine& bar = Line(w, "P", 1, 1200, 1);
    bar.LeftCut = 1;
    bar.RightCut = 0;
    bar.Colour = "RAL";
    ItemSets(w);
    ASSERT_EQ(w.Materials.Count, 3);
    const MyNewLine& g = w.Materials.Line.Get(1);
    EXPECT_EQ(g.Item, "G");
    EXPECT_EQ(g.Quantity, 2);
    EXPECT_EQ(g.Length, 1200);
    EXPECT_EQ(g.LeftCut, 1);
    EXPECT_EQ(g.ItemGroup, "20");
    EXPECT_EQ(g.Colour, "");  // an accessory takes no colour
    const MyNewLine& x = w.Materials.Line.Get(2);
    EXPECT_EQ(x.Item, "*X");
    EXPECT_EQ(x.ItemGroup, "??");
    EXPECT_EQ(x.Text, "P - *X");

    for (const char* start : {"S", "A"}) {
        SCOPED_TRACE(start);
        dialogs.Clear();
        WDPosition c;
        Line(c, start, 0, 1000);
        ItemSets(c);
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].startsWith("M81"));
        // The limit shows that the cycle ended: A may add B, but B does not add A again.
        EXPECT_LE(c.Materials.Count, 2);
        EXPECT_TRUE(c.Materials.Line.Get(0).PosName.isEmpty());  // the later passes did not run
    }
}

TEST_F(PositionLevel, AddedMaterials) {
    Item("MQ", "20", "Q");
    Item("MM", "20", "M");
    Item("MS", "20", "S");
    struct Case {
        const char* item;
        const char* dim1;
        const char* dim2;
        const char* quantity;
        const char* angle1;
        const char* angle2;
        double length;
        const char* dimText;
        int kind, count, left, right;
    };
    // Two dimensions become an area in square metres, 1000 x 500 giving 0.5; one stays a length in
    // millimetres, and none gives 1.0. Unit S leaves the length at 0. "B" and "H" stand for the
    // position's 800 and 600. Without a cut digit an angle of 45 gives cut 1, 90 gives 0, and 0 or
    // blank gives 4.
    const std::vector<Case> cases{
        {"MQ", "1000", "500", "1", "", "", 0.5, " ", 2, 1, 4, 4},
        {"MM", "1200", "", "1", "", "", 1200, "", 2, 1, 4, 4},
        {"MM", "1000", "500", "1", "", "", 0.5, "", 2, 1, 4, 4},
        {"MM", "", "", "1", "", "", 1.0, "", 2, 1, 4, 4},
        {"MS", "1000", "", "1", "", "", 0, "", 2, 1, 4, 4},
        {"MM", "B", "", " 3.2- ", "90", "90", 800, "", 1, 3, 1, 0},  // cut digit: angles ignored
        {"MM", "H", "", "3", "45", "90", 600, "", 2, 3, 1, 0},
        {"MM", "100", "", "2!", "0", "0", 100, "", 0, 2, 4, 4},
        {"MM", "100", "", "x.y", "", "", 100, "", 2, 1, 4, 4},      // not numbers: defaults
        {"MM", "100", "", "1.5", "", "", 100, "", 2, 1, 2, 2},
        {"MM", "100", "", "1.7", "", "", 100, "", 2, 1, 0, 3},
        {"MM", "100", "", "1.8", "", "", 100, "", 2, 1, 3, 3},
        {"MM", "100", "", "1.9", "45", "", 100, "", 2, 1, 4, 4},
        {"NOPE", "100", "200", "1", "", "", 0.02, "", 2, 1, 4, 4},  // not in ITEMS: reported, as metres
    };
    WDPosition w;
    w.Width = 800;
    w.Height = 600;
    w.POS_NR = 7;
    for (const Case& c : cases)
        ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO mat_add (pos_nr, item, diez, dim1, dim2, quantity, angle1, "
                                              "angle2, text) VALUES (7, ?, '', ?, ?, ?, ?, ?, 'T')",
                                              {c.item, c.dim1, c.dim2, c.quantity, c.angle1, c.angle2}));
    // Belongs to position 8, so it must not show up in the list of position 7.
    ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO mat_add (pos_nr, item, quantity) VALUES (8, 'MS', '1')"));
    // The step reads the connections of the context it is given, and tells its sink.
    CollectedMessages messages;
    CalcContext context;
    context.Settings = &state.ADOConnection2;
    context.Projects = &state.ADOConnection1;
    context.Messages = &messages;
    ItemSets(w, context);
    ASSERT_EQ(w.Materials.Count, int(cases.size()));
    // Lines are matched to cases by index, so the rows have to be read in the order they were
    // inserted.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const MyNewLine& l = w.Materials.Line.Get(int(i));
        SCOPED_TRACE(std::to_string(i) + " " + c.quantity);
        EXPECT_EQ(l.Item, c.item);
        EXPECT_NEAR(l.Length, c.length, 1e-9);
        EXPECT_EQ(l.DimText, c.dimText);
        EXPECT_EQ(l.Kind, c.kind);
        EXPECT_EQ(l.Quantity, c.count);
        EXPECT_EQ(l.LeftCut, c.left);
        EXPECT_EQ(l.RightCut, c.right);
        EXPECT_EQ(l.Text, "T");
        EXPECT_EQ(l.PosName, w.POS_NAME);
    }
    EXPECT_EQ(w.Materials.Line.Get(int(cases.size()) - 1).ItemGroup, "??");
    EXPECT_EQ(messages.Texts, QStringList{"M1403 NOPE"});
    // The sink in the context takes the place of the dialogs; a message here would have bypassed
    // it.
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// The added materials that cannot be read (the file held by another
// connection, or the read failing after the first rows): told once, as
// mat_add not read with the database's reason, in the message table's words;
// the rows read before the failure are not listed as if they were all.
TEST_F(PositionLevel, AddedMaterialsThatCannotBeReadAreToldAndNotListedInPart) {
    Item("MM", "20", "M");
    // %1 is the table and %2 the database's reason; the check below is given both.
    MessageTable.push_back({kMsgTableNotRead, QStringLiteral("M6358 %1: %2")});
    for (const char* text : {"first", "second", "third"})
        ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO mat_add (pos_nr, item, quantity, text) VALUES (7, 'MM', '1', ?)",
                                              {QString::fromLatin1(text)}));
    Database holder("holder");
    ASSERT_TRUE(holder.Open(state.ADOConnection1.Path()));
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "part-way" : "held");
        CollectedMessages messages;
        CalcContext context;
        context.Settings = &state.ADOConnection2;
        context.Projects = &state.ADOConnection1;
        context.Messages = &messages;
        WDPosition w;
        w.Width = 800;
        w.Height = 600;
        w.POS_NR = 7;
        // In the part-way round the read fails at the third row, after two good ones; the count of
        // 0 below shows that those two were discarded.
        const QString reason = test::RunRefused(state.ADOConnection1, holder, partWay, "mat_add", "text = 'third'",
                                                [&] { ItemSets(w, context); });
        EXPECT_EQ(w.Materials.Count, 0);
        test::ExpectToldOnceAsNotRead(messages.Texts, kMsgTableNotRead, "mat_add", reason);
    }
}

// Type codes that cannot be read (the catalog held by another connection)
// are told once for the whole pass, in the user's language, and no face is
// chosen on a guess: every two-sided colour keeps both faces.
TEST_F(PositionLevel, TypeCodesThatCannotBeReadAreToldOnceAndKeepBothFaces) {
    Colour("A", 1);
    Colour("B", 2);
    for (const char* code : {"PP", "PM"}) {
        // Both items have a price for either face, so neither face falls back to "MILL.FINISHED"
        // and "A#B" can come through unchanged.
        tagITEM& i = Item(code, "10");
        i.item_price_surf[1] = 10;
        i.item_price_surf[2] = 5;
    }
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES "
                                          "('S1', 'PP', '+01'), ('S1', 'PM', '-01')"));
    // The messages in both languages, from a catalog that holds them.
    folder.MakeSettingsDb("texts.mdb", true);
    Database texts("texts");
    ASSERT_TRUE(texts.Open(folder.File("texts.mdb")));
    Database holder("holder");
    ASSERT_TRUE(holder.Open(state.ADOConnection2.Path()));
    test::InEachLanguage(texts, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        CollectedMessages messages;
        CalcContext context;
        context.Settings = &state.ADOConnection2;
        context.Messages = &messages;
        WDPosition w;
        w.POS_SERIES = "S1";
        // Three lines of two codes: a report per line or per code would give more than the one
        // text expected.
        for (const char* item : {"PP", "PM", "PP"}) Line(w, item, 1, 1000).Colour = "A#B";
        const QString reason = test::RunRefused(state.ADOConnection2, holder, false, "Series_Profiles", QString(),
                                                [&] { ItemSets(w, context); });
        ASSERT_EQ(w.Materials.Count, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Materials.Line.Get(i).Colour, "A#B") << i;
        test::ExpectToldOnceAsNotRead(messages.Texts, kMsgTableNotRead, "Series_Profiles", reason);
    });
}

TEST_F(PositionLevel, ItemSetsByKindOfLine) {
    // The conditions choose by kind of line: "!" holds for vertical bars, "-" for horizontal ones,
    // and a blank one for lines of any kind.
    tagSET& s = Set("ACC", "0", "N");
    s.number[0] = "VA";
    s.piece[0] = "1";
    s.condition[0] = "!";
    s.number[1] = "HA";
    s.piece[1] = "1";
    s.condition[1] = "-";
    s.number[2] = "ALL";
    s.piece[2] = "2";
    for (const char* i : {"VA", "HA", "ALL"}) Item(i, "20", "S");
    Profile("P", 50).prof_armg1 = "*ACC";
    Profile("Q", 50).prof_armg2 = "ACC";  // without a first set: none
    Item("P", "10");
    struct Case {
        int kind;
        std::vector<QString> items;
    };
    const std::vector<Case> cases{
        {0, {"P", "VA", "ALL"}},  // -1: vertical bar
        {1, {"P", "HA", "ALL"}},  // -2: horizontal bar
        {2, {"P", "ALL"}},        // -3: any other line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        WDPosition w;
        Line(w, "P", c.kind, 1000);
        Line(w, "Q", c.kind, 1000);
        ItemSets(w);
        std::vector<QString> want = c.items;
        // New lines are appended after the given ones, so Q keeps second place, ahead of what P's
        // set adds.
        want.insert(want.begin() + 1, "Q");
        EXPECT_EQ(Items(w), want);
    }
}

TEST_F(PositionLevel, GlazingBeadRuns) {
    const QString bead = "@PGB.Q4120-Q4133";
    // Eight lines with an item each, so the list tells how far the expansions went: L1 counts
    // those that ran, and L7 those that reached the seventh line.
    tagSET& s = Set("Q4121-4122", "0", "N");
    for (int k = 0; k < 8; ++k) {
        s.number[size_t(k)] = QStringLiteral("L%1").arg(k + 1);
        s.piece[size_t(k)] = "1";
        Item(QStringLiteral("L%1").arg(k + 1), "20", "S");
    }
    Profile("PGB.Q4120-Q4133", 20).prof_armg1 = "*Q4121-4122";
    struct Case {
        const char* name;
        std::vector<int> beads;  // positions of horizontal beads among `total` lines
        int total;
        int l1, l7;              // expansions of the set's first and seventh line
    };
    const std::vector<Case> cases{
        // 6 + 4 + 2 + 2 lines: L1 four times, L5 once (the first run of 6), L7 never.
        {"alternating", {0, 2, 4}, 7, 4, 0},
        {"lone", {0}, 2, 2, 0},
        // lines 0 and 1 four lines each, line 2 the whole set.
        {"consecutive", {0, 1, 2}, 4, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WDPosition w;
        for (int i = 0; i < c.total; ++i) {
            // The remaining lines are "X", which is not in the catalog and adds nothing; they just
            // separate the beads.
            const bool isBead = std::find(c.beads.begin(), c.beads.end(), i) != c.beads.end();
            Line(w, isBead ? bead : QStringLiteral("X"), 1, 500);
        }
        ItemSets(w);
        const std::vector<QString> items = Items(w);
        EXPECT_EQ(std::count(items.begin(), items.end(), "L1"), c.l1);
        EXPECT_EQ(std::count(items.begin(), items.end(), "L7"), c.l7);
    }
}

TEST_F(PositionLevel, ContinuationItemsNamesAndGlassArea) {
    // An entry multiplies the line's quantity: 2 K give 2 x 3 = 6 K1 and 2 K2. For the K of kind 1
    // the added lines get kind 5, and kind 2 stays 2.
    Item("K", "20", "S").item_contin = "K1*3, K2";
    Item("K1", "20", "S");
    Item("K2", "20", "S");
    Item("LOOP", "20", "S").item_contin = "LOOP";
    WDPosition w;
    w.POS_NAME = "W9";
    Line(w, "K", 2, 0, 2);
    Line(w, "K", 1, 2500, 1);
    // The glass area takes length times quantity, 0.5 x 3 = 1.5.
    Line(w, "G1", 2, 0.5, 3).ItemGroup = "29";
    Line(w, "LOOP", 2, 0);
    ItemSets(w);
    struct Want {
        const char* item;
        int kind, quantity;
    };
    const std::vector<Want> want{{"K", 2, 2}, {"K", 1, 1}, {"G1", 2, 3}, {"LOOP", 2, 1},
                                 {"K1", 2, 6}, {"K2", 2, 2}, {"K1", 5, 3}, {"K2", 5, 1}};
    ASSERT_EQ(w.Materials.Count, int(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        const MyNewLine& l = w.Materials.Line.Get(int(i));
        EXPECT_EQ(l.Item, want[i].item) << i;
        EXPECT_EQ(l.Kind, want[i].kind) << i;
        EXPECT_EQ(l.Quantity, want[i].quantity) << i;
        EXPECT_EQ(l.PosName, "W9") << i;
    }
    EXPECT_DOUBLE_EQ(w.GlassArea, 1.5);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    // LOOP names itself, so it is reported and adds no line.
    EXPECT_EQ(dialogs.Messages()[0], "M81LOOP");
}

// An empty entry of the continuation list ends it: a trailing comma or an
// empty entry adds no line with an empty item.
TEST_F(PositionLevel, AnEmptyContinuationEntryEndsTheList) {
    Item("HG-50", "20", "S");
    Item("HG-51", "20", "S");
    struct Case {
        const char* contin;
        std::vector<QString> added;
    } cases[] = {{"HG-50,", {"HG-50"}},
                 {"HG-50, ,HG-51", {"HG-50"}},
                 {",HG-50", {}},
                 {"*2", {}},
                 {"HG-50*2, HG-51", {"HG-50", "HG-51"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contin);
        // K is added anew each round; the list goes to the entry that FindItem returns among those
        // equal codes.
        Item("K", "20", "S").item_contin = c.contin;
        WDPosition w;
        Line(w, "K", 2, 0, 1);
        ItemSets(w);
        std::vector<QString> items = Items(w);
        ASSERT_FALSE(items.empty());
        // Drops K itself, leaving what the list added.
        items.erase(items.begin());
        EXPECT_EQ(items, c.added);
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// A dependent item marked "@" whose entry names itself: the line is copied
// without its marker, then the copy names itself and message 81 names the code
// without the marker. An unmarked line naming itself stops at once.
TEST_F(PositionLevel, ASelfNamingDependentItemIsNamedWithoutItsMarker) {
    Profile("PSELF", 50).prof_abh_pr[3] = "PSELF";
    struct Case {
        const char* item;
        std::vector<QString> lines;
    } cases[] = {{"@PSELF", {"@PSELF", "PSELF"}}, {"PSELF", {"PSELF"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        dialogs.Clear();
        WDPosition w;
        Line(w, c.item, 0, 1000, 3);
        ItemSets(w);
        EXPECT_EQ(Items(w), c.lines);
        // An entry without a count passes the quantity on as it is.
        if (w.Materials.Count == 2) EXPECT_EQ(w.Materials.Line.Get(1).Quantity, 3);
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_EQ(dialogs.Messages()[0], "M81PSELF");
    }
}

TEST_F(PositionLevel, FinishColours) {
    // Prices are set below for groups 1 and 2, those of A and B. P0, without prices, falls back to
    // "MILL.FINISHED". Z, of group 0, is kept as it is, and BAD, of group 11, is refused with a
    // message.
    Colour("A", 1);
    Colour("B", 2);
    Colour("Z", 0);
    Colour("BAD", 11);
    for (const char* code : {"P", "PP", "PM", "PN"}) {
        tagITEM& i = Item(code, "10");
        i.item_price_surf[1] = 10;
        i.item_price_surf[2] = 5;
    }
    Item("P0", "10");
    // The sign of the type code settles which face of "A#B" counts: "+01" takes the second, "-01"
    // the first, and a code without a sign keeps both. Series S2 has no entry for PP, so both
    // faces stay there too.
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES "
                                          "('S1', 'PP', '+01'), ('S1', 'PM', '-01'), ('all', 'PN', '01')"));
    struct Case {
        const char* item;
        const char* colour;
        const char* series;
        const char* want;
        bool message;
    };
    const std::vector<Case> cases{
        {"P", "MILL.FINISHED", "S1", "MILL.FINISHED", false},
        {"P", "A", "S1", "A", false},
        {"P", "UNKNOWN", "S1", "MILL.FINISHED", false},
        {"P", "Z", "S1", "Z", false},
        {"P0", "A", "S1", "MILL.FINISHED", false},
        {"P", "BAD", "S1", "", true},
        {"P", "A#A", "S1", "A", false},
        {"P0", "A#B", "S1", "MILL.FINISHED", false},
        {"PP", "A#B", "S1", "B", false},
        {"PM", "A#B", "S1", "A", false},
        {"PN", "A#B", "S1", "A#B", false},
        {"PP", "A#B", "S2", "A#B", false},
        {"PN", "A#UNKNOWN", "S1", "A#MILL.FINISHED", false},
        {"PP", "A#BAD", "S1", "", true},  // the face that cannot be read is empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.colour + " " + c.series);
        dialogs.Clear();
        EXPECT_EQ(ResolveFinishColour(c.item, c.colour, FindItem(QString(c.item)), c.series, &state.ADOConnection2,
                                      DialogsSink()), c.want);
        EXPECT_EQ(dialogs.Messages().size(), c.message ? 1 : 0);
        if (c.message) EXPECT_TRUE(dialogs.Messages()[0].startsWith(QStringLiteral("M82") + c.item + " M83 "));
    }

    // In the pass: a line without colour takes POS_SURF, a blank POS_SURF "MILL.FINISHED".
    for (const char* surf : {"B", " "}) {
        WDPosition w;
        w.POS_SURF = surf;
        Line(w, "P", 1, 1000);
        // A colour on the line itself wins over POS_SURF, as this line shows.
        Line(w, "P", 1, 1000).Colour = "A";
        ItemSets(w);
        EXPECT_EQ(w.Materials.Line.Get(0).Colour, QString(surf) == " " ? "MILL.FINISHED" : "B");
        EXPECT_EQ(w.Materials.Line.Get(1).Colour, "A");
    }
}

TEST_F(PositionLevel, NestedPositionGetsNoPassOfItsOwn) {
    Item("K", "20", "S").item_contin = "K1";
    Item("K1", "20", "S");
    WDPosition w;
    Frame(w, 1000, 1000);
    w.BuildSurfaces();
    // The parent number alone makes w nested; no position 3 exists in the database.
    w.Parent = 3;
    Calculate(w, ProgramCalcContext());
    const std::vector<QString> items = Items(w);
    EXPECT_TRUE(std::all_of(items.begin(), items.end(), [](const QString& i) { return i == "F"; }));
    // The pass writes the position's name into its lines, so an empty PosName shows that it did
    // not run.
    EXPECT_TRUE(w.Materials.Line.Get(0).PosName.isEmpty());
}

// --- statics ---

TEST_F(PositionLevel, StaticsRequiredInertiaAndWeakProfiles) {
    // prof_jyw is compared with the required value: at 47.35, C40 falls short and C50 suffices; at
    // 2241.51, C3000 suffices. A weak profile is named once, even if both columns use it.
    Profile("C40", 50).prof_jyw = 40;
    Profile("C50", 50).prof_jyw = 50;
    Profile("C3000", 50).prof_jyw = 3000;
    struct Case {
        const char* name;
        double width, height;
        int rows;
        const char* pv;
        const char* l;
        std::vector<QString> columns;
        QString want;
    };
    const QString weak = "M150 M151";
    const std::vector<Case> cases{
        // W 120, H 240, L 240, r 1, kB 0.8, kR 1, kH 1.
        {"1200 x 2400", 1200, 2400, 2, "0.0001", "10", {"C40", "C50"}, "C40" + weak + "47.35"},
        {"same code twice", 1200, 2400, 2, "0.0001", "10", {"C40", "C40"}, "C40" + weak + "47.35"},
        {"strong enough", 1200, 2400, 2, "0.0001", "10", {"C50", "C50"}, "M149" + QString("47.35")},
        // Span 6000, surfaces 1500 x 3000: r 0.5, kB 1.1, kR 1, kH 1.25.
        {"6000 span", 1500, 6000, 3, "0.0001", "25", {"C3000", "C40"}, "C40" + weak + "2241.51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WDPosition w;
        Frame(w, c.width, c.height, c.rows, 2);
        for (int k = 0; k < 2; ++k) w.ColumnProfiles.Prof_nr[k] = c.columns[size_t(k)];
        // Frame has already worked out the spans with F in the columns, so this is repeated once
        // the codes are replaced, and before the surfaces are built.
        w.UpdateSpans();
        w.BuildSurfaces();
        w.POS_Pv = c.pv;
        w.POS_L = c.l;
        EXPECT_EQ(CalcStatics(w, DialogsSink()), c.want);
        EXPECT_TRUE(dialogs.Messages().isEmpty());
    }
}

TEST_F(PositionLevel, StaticsThatCannotBeWorkedOut) {
    struct Case {
        const char* pv;
        const char* l;
        float height;
        const char* message;
    };
    const std::vector<Case> cases{
        {"abc", "10", 2400, "M84"},
        {"0.0001", "", 2400, "M85"},
        {"0.0001", "10", 0, "M1404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.Clear();
        WDPosition w;
        Frame(w, 1200, 2400);
        w.BuildSurfaces();
        // Changed after the surfaces are built, so that in the last case the position's height is
        // 0 while its surfaces come from a frame 2400 high.
        w.Height = c.height;
        w.POS_Pv = c.pv;
        w.POS_L = c.l;
        EXPECT_EQ(CalcStatics(w, DialogsSink()), "");
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].startsWith(c.message));
    }
}

// --- work time and costs ---

TEST(WorkTime, HoursAndMinutesTexts) {
    struct Case {
        int h, m, factor;
        const char* want;
    };
    // (60 + 50) x 2 = 220 minutes make 3h 40min. Negative minutes are not borrowed from the hours.
    // The last row comes to 4294967294 minutes, 71582788 x 60 + 14, which needs more than 32
    // signed bits.
    const std::vector<Case> cases{
        {1, 50, 2, "3h 40min"}, {0, 59, 1, "0h 59min"}, {0, 60, 1, "1h 0min"},
        {2, 5, 1, "2h 5min"},   {1, -5, 1, "1h -5min"}, {0, 2147483647, 2, "71582788h 14min"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatHoursMinutes(c.h, c.m, c.factor), c.want) << c.h << " " << c.m;
}

// An operation's cost that cannot be read is told as a read that failed (the
// text the message table gives), never taken as a cost of nothing: at once
// (the database held by another connection) or part-way through its rows.
TEST_F(PositionLevel, ACostThatCannotBeReadIsToldNotTakenAsNothing) {
    MessageTable.push_back({kMsgTableNotRead, QStringLiteral("M6358 %1: %2")});
    Database& settings = state.ADOConnection2;
    ASSERT_TRUE(settings.Exec("INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (2, 'a', 30), (2, 'b', 12)"));
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "part-way" : "held");
        CollectedMessages told;
        // -1 is neither the refused result, 0, nor the real cost, so it would show a call that did
        // not assign.
        double cost = -1;
        const QString reason = test::RunRefused(settings, holder, partWay, "OpCost",
                                                test::AfterTheFirstRowWhere("OpCost", "IdOp = 2"),
                                                [&] { cost = GetOperationCost(settings, 2, told); });
        EXPECT_DOUBLE_EQ(cost, 0.0);
        test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "OpCost", reason);
    }
    CollectedMessages told;
    // Read freely, the components add up to 30 + 12 = 42, and 42 / 60 = 0.7 is the cost. The rows
    // can be read, so the 0 above came from the refusal.
    EXPECT_DOUBLE_EQ(GetOperationCost(settings, 2, told), 0.7);
    EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
}

TEST_F(PositionLevel, WorkTimeTotalAndOperationCost) {
    WDPosition w;
    // Ten operation times, of which the first three can be set; index 0 holds operation 1.
    auto times = [](float op1, float op2, float op3) {
        std::vector<float> t(10, 0.0f);
        t[0] = op1;
        t[1] = op2;
        t[2] = op3;
        return t;
    };
    struct Case {
        int pieces;
        std::vector<float> quantities;
        std::vector<std::vector<float>> times;
        double want;
    };
    // Operations 1 and 3 count: 1.5 + 2 = 3.5 per unit, times 4 + 2 is 21, divided by 2 pieces is
    // 10.5. In the fourth case three quantities meet two time lists, so the last two are paired, 4
    // + 2 again, and the 1 is left out.
    const std::vector<Case> cases{
        {2, {4, 2}, {times(1.5, 0, 2), times(1.5, 0, 2)}, 10.5},
        {1, {4}, {times(0, 7, 0)}, 0},                                // operation 2 is not counted here
        {1, {}, {}, 0},
        {1, {1, 4, 2}, {times(1.5, 0, 2), times(1.5, 0, 2)}, 21},     // paired from the ends
        {0, {4}, {times(1, 0, 0)}, 4},                                // no pieces: as one
    };
    for (const Case& c : cases) {
        w.POS_PIECES = c.pieces;
        std::vector<totals> items(c.quantities.size());
        EXPECT_DOUBLE_EQ(GetWorkTimeTotal(w, ProgramCalcContext(), items, c.quantities, c.times), c.want);
    }

    ASSERT_TRUE(state.ADOConnection2.Exec(
        "INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (3, 'Labour', 30), (3, 'Energy', 12)"));
    CollectedMessages told;
    EXPECT_DOUBLE_EQ(GetOperationCost(state.ADOConnection2, 3, told), 0.7);
    // An operation without rows costs 0 with no message, unlike one whose rows cannot be read.
    EXPECT_DOUBLE_EQ(GetOperationCost(state.ADOConnection2, 4, told), 0.0);
    EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
}

}  // namespace
}  // namespace kesto
