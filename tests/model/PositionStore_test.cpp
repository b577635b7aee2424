// Positions in the PROJECTS tables: saving, loading from the tables, deleting
// with nested positions, the grid, profile-list and field rows, and the
// change-log lines of the predefined structures' grid rows.

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/engine/AppState.h"
#include "app/engine/ChangeLog.h"
#include "app/engine/Messages.h"
#include "model/KeptFiles.h"
#include "model/Structures.h"
#include "model/ModelFixtures.h"
#include "platform/MessageSink.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/UserDialogs.h"
#include "support/Immutable.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;
using kesto::test::AddField;
using kesto::test::MakeGrid;

namespace {

const QStringList kPositionTables{"POSITIONS",     "WD_Positions",  "CW_Positions",   "WD_Lines",
                                  "WD_Corners",    "WD_Vertical",   "WD_Horizontal",  "WD_Fields",
                                  "LAYER_Lines",   "LAYER_Corners", "LAYER_Vertical", "LAYER_Horizontal"};

class PositionStore : public ::testing::Test {
protected:
    void SetUp() override {
        prev = SetApp(&state);
        folder.MakeProjectsDb();
        folder.MakeSettingsDb();
        state.AppDir = folder.Path();
        state.ProjectsFolder = folder.Path() + "Projects_db1";
        state.ProjectDirName = "Demo";
        state.UpdateLogPath = folder.File("update.log");
        ASSERT_TRUE(state.ADOConnection1.Open(folder.File("db1.mdb"), ProjectsRequiredTables()));
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
    }
    void TearDown() override {
        state.ADOConnection1.Close();
        state.ADOConnection2.Close();
        SetApp(prev);
    }

    Database& db() { return state.ADOConnection1; }
    // Where the open project keeps the position files.
    PositionFileLocation Here() const {
        return PositionFileLocation{state.PositionFilesFolder(), state.ParentPositionName, state.ProjectDirName};
    }
    QString PrjPath(const QString& base) const { return state.ProjectsFolder + "/Demo/" + base + ".prj"; }

    qlonglong Count(const QString& table, const QString& where = QString(), const QVariantList& params = {}) {
        auto v = db().Scalar("SELECT COUNT(*) FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where),
                             params);
        EXPECT_TRUE(v.has_value()) << qPrintable(table) << " " << qPrintable(db().LastError());
        return v ? v->toLongLong() : -1;
    }
    qlonglong RowsOf(const QString& table, int32_t nr) { return Count(table, "POS_NR=?", {nr}); }
    // The rows of every position table, one line per row, to compare a whole database state.
    QStringList Dump() {
        QStringList out;
        for (const QString& t : kPositionTables) {
            QSqlQuery q = db().Query("SELECT * FROM " + t + " ORDER BY 1, 2");
            while (q.next()) {
                QStringList cells{t};
                for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
                out << cells.join('|');
            }
        }
        return out;
    }

    // A window of 3 x 3 lines (two casements under a transom) with fields on two levels.
    static WDPosition Window(const QString& name) {
        WDPosition p;
        p.POS_NAME = name;
        p.POS_SURF = "RAL9016";
        p.POS_SERIES = "K50";
        p.POS_DESIGN = "Two casements and a transom";
        p.PG_NR = 1;
        p.POS_PIECES = 2;
        p.Width = 1234.5f;
        p.Height = 1400;
        p.PartWidth = "600/634.5";
        p.PartHeight = "400/1000";
        p.POS_t_manufactura = 1.5f;
        MakeGrid(p, 3, 3, "K50-101");
        p.ColumnProfiles.Prof_nr[1] = "@K50-102";
        p.ColumnProfiles.Color[0] = "RAL9016";
        p.Lines.Line[4].DELETED = 1;
        AddField(p, 0, "FIX-50", "1");
        AddField(p, 0, "DK-50", "2");
        AddField(p, 1, "HW-50", "3");
        p.Fields.Field[1].Casement = "K50-201";
        p.Fields.Field[1].Glass = "GL4-16-4";
        p.Fields.Field[1].FCA_Color = "RAL7016";
        return p;
    }

    // A curtain wall of 4 columns x 3 rows whose first layer is defined and
    // whose second layer holds counts but is not defined.
    static WDPosition CurtainWall(const QString& name) {
        WDPosition p = Window(name);
        p.CurtainWall = 1;
        MakeGrid(p, 3, 4, "K50-103");
        p.PartDimPrinderi = "500/500";
        p.PartRostDil = "10";
        p.PartPrindMont = "250/250";
        Layer& l0 = p.Layers[0];
        BuildRegularGrid(3, 4, l0.Lines, l0.Corners);
        l0.struct_defined = 1;
        l0.RowProfiles.Count = 1;  // the save makes it follow the main grid
        for (int i = 0; i < 4; ++i) l0.ColumnProfiles.Prof_nr[i] = "K50-302";
        for (int i = 0; i < 3; ++i) l0.RowProfiles.Prof_nr[i] = i == 1 ? "@K50-402" : "K50-302";
        Layer& l1 = p.Layers[1];
        BuildRegularGrid(2, 2, l1.Lines, l1.Corners);
        l1.struct_defined = 0;
        return p;
    }

    test::ProgramFolder folder;
    AppState state;
    AppState* prev = nullptr;
    ScriptedDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

void ExpectSameGrid(const GridLines& a, const GridCorners& ac, const GridLines& b, const GridCorners& bc) {
    ASSERT_EQ(a.NRLINES, b.NRLINES);
    ASSERT_EQ(ac.NRCORNERS, bc.NRCORNERS);
    for (int i = 0; i < a.NRLINES; ++i) EXPECT_EQ(a.Line.Get(i), b.Line.Get(i)) << "segment " << i;
    for (int i = 0; i < ac.NRCORNERS; ++i) EXPECT_EQ(ac.Corner.Get(i), bc.Corner.Get(i)) << "corner " << i;
}

void ExpectSameList(const ProfList& a, const ProfList& b, int count) {
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(a.Prof_nr.Get(i), b.Prof_nr.Get(i)) << "entry " << i;
        EXPECT_EQ(a.Color.Get(i), b.Color.Get(i)) << "entry " << i;
    }
}

void ExpectSamePosition(const WDPosition& a, const WDPosition& b) {
    EXPECT_EQ(a.POS_NR, b.POS_NR);
    EXPECT_EQ(a.POS_NAME, b.POS_NAME);
    EXPECT_EQ(a.POS_SURF, b.POS_SURF);
    EXPECT_EQ(a.POS_SERIES, b.POS_SERIES);
    EXPECT_EQ(a.POS_DESIGN, b.POS_DESIGN);
    EXPECT_EQ(a.POS_Pv, b.POS_Pv);
    EXPECT_EQ(a.POS_L, b.POS_L);
    EXPECT_EQ(a.PG_NR, b.PG_NR);
    EXPECT_EQ(a.POS_PIECES, b.POS_PIECES);
    EXPECT_EQ(a.Parent, b.Parent);
    EXPECT_EQ(a.CurtainWall, b.CurtainWall);
    EXPECT_EQ(a.POS_t_manufactura, b.POS_t_manufactura);
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Height, b.Height);
    EXPECT_EQ(a.PartWidth, b.PartWidth);
    EXPECT_EQ(a.PartHeight, b.PartHeight);
    ExpectSameGrid(a.Lines, a.Corners, b.Lines, b.Corners);
    ASSERT_EQ(a.NRCOLS(), b.NRCOLS());
    ASSERT_EQ(a.NRROWS(), b.NRROWS());
    ExpectSameList(a.ColumnProfiles, b.ColumnProfiles, a.NRCOLS());
    ExpectSameList(a.RowProfiles, b.RowProfiles, a.NRROWS());
    for (int level = 0; level < kFieldLevels; ++level) {
        ASSERT_EQ(a.Fields.FieldCount(level), b.Fields.FieldCount(level)) << "level " << level;
        for (int k = 0; k < a.Fields.FieldCount(level); ++k) {
            const int slot = MyFields::FirstSlot(level) + k;
            // The expanded-set index is looked up again on loading, not stored.
            MyField fb = b.Fields.Field.Get(slot);
            fb.ExpandedSetIndex = a.Fields.Field.Get(slot).ExpandedSetIndex;
            EXPECT_EQ(a.Fields.Field.Get(slot), fb) << "slot " << slot;
        }
    }
    if (a.CurtainWall == 1) {
        EXPECT_EQ(a.PartDimPrinderi, b.PartDimPrinderi);
        EXPECT_EQ(a.PartRostDil, b.PartRostDil);
        EXPECT_EQ(a.PartPrindMont, b.PartPrindMont);
        for (int L = 0; L < kMaxLayers; ++L) {
            const Layer& la = a.Layers[size_t(L)];
            const Layer& lb = b.Layers[size_t(L)];
            EXPECT_EQ(la.struct_defined, lb.struct_defined) << "layer " << L;
            EXPECT_EQ(la.Lines.NRLINES, lb.Lines.NRLINES) << "layer " << L;
            EXPECT_EQ(la.Corners.NRCORNERS, lb.Corners.NRCORNERS) << "layer " << L;
            if (!la.struct_defined) continue;
            ExpectSameGrid(la.Lines, la.Corners, lb.Lines, lb.Corners);
            ExpectSameList(la.ColumnProfiles, lb.ColumnProfiles, a.NRCOLS());
            ExpectSameList(la.RowProfiles, lb.RowProfiles, a.NRROWS());
        }
    }
}

TEST_F(PositionStore, SavingTwiceKeepsOneHeaderAndOneSetOfRows) {
    WDPosition other = Window("W0");
    ASSERT_TRUE(other.Save(db(), Here()));
    const QStringList otherRows = [&] {
        QStringList rows;
        for (const QString& r : Dump())
            if (r.section('|', 1, 1) == QString::number(other.POS_NR)) rows << r;
        return rows;
    }();

    WDPosition p = Window("W1");
    ASSERT_TRUE(p.Save(db(), Here()));
    ASSERT_NE(p.POS_NR, -1);
    ASSERT_NE(p.POS_NR, other.POS_NR);
    const int32_t nr = p.POS_NR;
    EXPECT_TRUE(QFileInfo::exists(PrjPath("W1")));

    p.POS_PIECES = 5;
    ASSERT_TRUE(p.Save(db(), Here()));
    EXPECT_EQ(p.POS_NR, nr);
    EXPECT_EQ(RowsOf("POSITIONS", nr), 1);
    EXPECT_EQ(RowsOf("WD_Positions", nr), 1);
    EXPECT_EQ(RowsOf("CW_Positions", nr), 0);
    EXPECT_EQ(RowsOf("WD_Lines", nr), p.Lines.NRLINES);
    EXPECT_EQ(RowsOf("WD_Corners", nr), p.Corners.NRCORNERS);
    EXPECT_EQ(RowsOf("WD_Vertical", nr), 3);
    EXPECT_EQ(RowsOf("WD_Horizontal", nr), 3);
    EXPECT_EQ(RowsOf("WD_Fields", nr), 3);
    EXPECT_EQ(db().Scalar("SELECT POS_PIECES FROM POSITIONS WHERE POS_NR=?", {nr})->toInt(), 5);
    // Fields of levels 0 and 1 go to slots 0, 1 and 10; 2 + 10 x 1 fields pack to 12.
    QSqlQuery q = db().Query("SELECT Row_nr FROM WD_Fields WHERE POS_NR=? ORDER BY Row_nr", {nr});
    QList<int> rowNrs;
    while (q.next()) rowNrs << q.value(0).toInt();
    EXPECT_EQ(rowNrs, (QList<int>{0, 1, 10}));
    EXPECT_EQ(db().Scalar("SELECT NrFields FROM WD_Positions WHERE POS_NR=?", {nr})->toInt(), 12);
    EXPECT_EQ(db().Scalar("SELECT Width FROM WD_Positions WHERE POS_NR=?", {nr})->toDouble(), 1234.5);

    // The other position's rows are untouched.
    QStringList after;
    for (const QString& r : Dump())
        if (r.section('|', 1, 1) == QString::number(other.POS_NR)) after << r;
    EXPECT_EQ(after, otherRows);
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
}

TEST_F(PositionStore, CurtainWallStoresItsLayerCountsAndOnlyDefinedLayers) {
    WDPosition p = CurtainWall("CW1");
    ASSERT_TRUE(p.Save(db(), Here()));
    const int32_t nr = p.POS_NR;
    EXPECT_EQ(db().Scalar("SELECT POS_TYPE FROM POSITIONS WHERE POS_NR=?", {nr})->toInt(), 2);
    QSqlQuery q = db().Query("SELECT NRLINES1, NRCORNERS1, struct_defined1, NRLINES2, NRCORNERS2, struct_defined2, "
                             "struct_defined3 FROM CW_Positions WHERE POS_NR=?",
                             {nr});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), p.Layers[0].Lines.NRLINES);
    EXPECT_EQ(q.value(1).toInt(), p.Layers[0].Corners.NRCORNERS);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toInt(), 4);  // a 2 x 2 grid: four segments, four corners
    EXPECT_EQ(q.value(4).toInt(), 4);
    EXPECT_EQ(q.value(5).toInt(), 0);
    EXPECT_EQ(q.value(6).toInt(), 0);
    for (const QString& t : {"LAYER_Lines", "LAYER_Corners", "LAYER_Vertical", "LAYER_Horizontal"}) {
        EXPECT_EQ(Count(t, "POS_NR=? AND Layer_nr=1", {nr}), 0) << qPrintable(t);
        EXPECT_EQ(Count(t, "POS_NR=? AND Layer_nr=2", {nr}), 0) << qPrintable(t);
    }
    EXPECT_EQ(Count("LAYER_Lines", "POS_NR=? AND Layer_nr=0", {nr}), p.Layers[0].Lines.NRLINES);
    // One profile per vertical and horizontal line of the main grid, whatever the counts held.
    EXPECT_EQ(Count("LAYER_Vertical", "POS_NR=? AND Layer_nr=0", {nr}), 4);
    EXPECT_EQ(Count("LAYER_Horizontal", "POS_NR=? AND Layer_nr=0", {nr}), 3);
    EXPECT_EQ(p.Layers[0].RowProfiles.Count, 3);
    EXPECT_EQ(p.Layers[0].ColumnProfiles.Count, 4);

    // Saved again as an ordinary window, it keeps no curtain-wall rows.
    p.CurtainWall = 0;
    ASSERT_TRUE(p.Save(db(), Here()));
    EXPECT_EQ(RowsOf("CW_Positions", nr), 0);
    EXPECT_EQ(RowsOf("LAYER_Lines", nr), 0);
}

TEST_F(PositionStore, ProfileCodesKeepTheirMarker) {
    struct Case {
        QString held;
        QVariant stored;
        int flag;
        QString loaded;
    };
    const Case cases[] = {
        {"@P12", "P12", 1, "@P12"},
        {"P12", "P12", 0, "P12"},
        {"@", QVariant(), 1, ""},
        {"", QVariant(), 0, ""},
    };
    ProfList list;
    list.Count = int(std::size(cases));
    for (int i = 0; i < list.Count; ++i) list.Prof_nr[i] = cases[i].held;
    list.Color[0] = "RAL9016";
    ASSERT_TRUE(WDPosition::SaveProfList(list, "WD_Horizontal", 77, -1, db()));
    ProfList back;
    ASSERT_TRUE(WDPosition::LoadProfList(back, "wd_horizontal", 77, -1, db()));
    for (int i = 0; i < list.Count; ++i) {
        QSqlQuery q = db().Query("SELECT Prof_nr, AreARONDinfata, Color FROM WD_Horizontal WHERE POS_NR=77 AND Nr=?",
                                 {i});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).isNull(), cases[i].stored.isNull()) << qPrintable(cases[i].held);
        if (!cases[i].stored.isNull()) EXPECT_EQ(q.value(0).toString(), cases[i].stored.toString());
        EXPECT_EQ(q.value(1).toInt(), cases[i].flag) << qPrintable(cases[i].held);
        EXPECT_EQ(q.value(2).isNull(), i != 0);
        EXPECT_EQ(back.Prof_nr.Get(i), cases[i].loaded) << qPrintable(cases[i].held);
    }
    EXPECT_EQ(back.Color.Get(0), "RAL9016");
}

TEST_F(PositionStore, LoadsFromTheTablesWhenTheFileIsGone) {
    for (bool curtainWall : {false, true}) {
        WDPosition p = curtainWall ? CurtainWall("CW2") : Window("W2");
        // A level with ten fields, which the packed count cannot hold.
        for (int k = 0; k < 9; ++k) AddField(p, 2, "HW-50");
        AddField(p, 2, "HW-50", QString(), "");
        ASSERT_EQ(p.Fields.FieldCount2, 10);
        ASSERT_TRUE(p.Save(db(), Here()));
        p.Fields.Field[29].Layernr = "0";  // an empty level is stored as "0"
        const QString file = PrjPath(p.POS_NAME);

        // While the file is there it is read, not the tables.
        ASSERT_TRUE(db().Exec("UPDATE POSITIONS SET POS_SURF='tables' WHERE POS_NR=?", {p.POS_NR}));
        WDPosition fromFile;
        ASSERT_TRUE(fromFile.Load(p.POS_NR, state.PositionFilesFolder(), p.POS_NAME, db()));
        EXPECT_EQ(fromFile.POS_SURF, "RAL9016");
        ASSERT_TRUE(db().Exec("UPDATE POSITIONS SET POS_SURF='RAL9016' WHERE POS_NR=?", {p.POS_NR}));

        ASSERT_TRUE(QFile::remove(file));
        WDPosition q;
        q.Materials.Count = 3;
        q.Surfaces.Count = 2;
        ASSERT_TRUE(q.Load(p.POS_NR, state.PositionFilesFolder(), p.POS_NAME, db()))
            << qPrintable(dialogs.Messages().join('\n'));
        ExpectSamePosition(p, q);
        // An undefined layer keeps its counts but not its records.
        WDPosition expected = p;
        for (Layer& l : expected.Layers)
            if (!l.struct_defined) {
                l.Lines.Line.Release();
                l.Corners.Corner.Release();
            }
        EXPECT_EQ(q.EncodePrj(), expected.EncodePrj());
        EXPECT_EQ(q.Materials.Count, 0);
        EXPECT_EQ(q.Surfaces.Count, 0);
        EXPECT_EQ(q.OldPosNr, -1);
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
}

TEST_F(PositionStore, OlderHeadersWithoutTheirOwnCountsAreUnpacked) {
    WDPosition p = Window("W3");
    AddField(p, 0, "FIX-50");
    AddField(p, 1, "HW-50");
    ASSERT_TRUE(p.Save(db(), Here()));  // 3 fields on level 0, 2 on level 1
    ASSERT_TRUE(QFile::remove(PrjPath("W3")));
    ASSERT_TRUE(db().Exec("UPDATE WD_Positions SET FieldCount0=NULL, FieldCount1=NULL, FieldCount2=NULL "
                          "WHERE POS_NR=?",
                          {p.POS_NR}));
    EXPECT_EQ(db().Scalar("SELECT NrFields FROM WD_Positions WHERE POS_NR=?", {p.POS_NR})->toInt(), 23);
    WDPosition q;
    ASSERT_TRUE(q.Load(p.POS_NR, state.PositionFilesFolder(), "W3", db()));
    EXPECT_EQ(q.Fields.FieldCount0, 3);
    EXPECT_EQ(q.Fields.FieldCount1, 2);
    EXPECT_EQ(q.Fields.FieldCount2, 0);
}

TEST_F(PositionStore, RowNumbersAndCountsBeyondTheCapacityAreRefused) {
    WDPosition p = Window("W4");
    ASSERT_TRUE(p.Save(db(), Here()));
    ASSERT_TRUE(QFile::remove(PrjPath("W4")));
    struct Case {
        const char* sql;
        const char* what;
    };
    const Case cases[] = {
        {"UPDATE WD_Lines SET LINE_NR=8000 WHERE POS_NR=? AND LINE_NR=0", "segment number"},
        {"UPDATE WD_Vertical SET Nr=100 WHERE POS_NR=? AND Nr=0", "profile number"},
        {"UPDATE WD_Fields SET Row_nr=30 WHERE POS_NR=? AND Row_nr=10", "field slot"},
        {"UPDATE WD_Positions SET NRCORNERS=8000 WHERE POS_NR=?", "corner count"},
        {"UPDATE WD_Positions SET FieldCount1=11 WHERE POS_NR=?", "field count"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(db().Begin());
        ASSERT_TRUE(db().Exec(c.sql, {p.POS_NR})) << c.what;
        dialogs.Clear();
        WDPosition q;
        q.POS_NAME = "untouched";
        EXPECT_FALSE(q.Load(p.POS_NR, state.PositionFilesFolder(), "W4", db())) << c.what;
        EXPECT_EQ(q.POS_NAME, "untouched") << c.what;
        EXPECT_EQ(dialogs.Messages().size(), 1) << c.what;
        ASSERT_TRUE(db().Rollback());
    }
}

TEST_F(PositionStore, DeleteRemovesThePositionAndItsNestedPositionsOnly) {
    WDPosition w = Window("W1");
    ASSERT_TRUE(w.Save(db(), Here()));
    state.ParentPositionName = "W1";
    std::vector<int32_t> children;
    for (const char* name : {"A", "B"}) {
        WDPosition c = Window(name);
        c.Parent = w.POS_NR;
        ASSERT_TRUE(c.Save(db(), Here()));
        children.push_back(c.POS_NR);
    }
    WDPosition grandChild = Window("G");
    grandChild.Parent = children[0];
    ASSERT_TRUE(grandChild.Save(db(), Here()));
    state.ParentPositionName.clear();
    // Another top-level position whose name the old file pattern "W1_*" would catch.
    WDPosition neighbour = CurtainWall("W1_C");
    ASSERT_TRUE(neighbour.Save(db(), Here()));
    ASSERT_TRUE(QFileInfo::exists(PrjPath("W1_A")));
    ASSERT_TRUE(QFileInfo::exists(PrjPath("W1_B")));
    const qlonglong neighbourRows = [&] {
        qlonglong n = 0;
        for (const QString& t : kPositionTables) n += RowsOf(t, neighbour.POS_NR);
        return n;
    }();

    ASSERT_TRUE(w.Delete(db(), Here()));
    for (int32_t nr : {w.POS_NR, children[0], children[1], grandChild.POS_NR})
        for (const QString& t : kPositionTables) EXPECT_EQ(RowsOf(t, nr), 0) << qPrintable(t) << " " << nr;
    for (const char* base : {"W1", "W1_A", "W1_B"}) EXPECT_FALSE(QFileInfo::exists(PrjPath(base))) << base;
    EXPECT_TRUE(QFileInfo::exists(PrjPath("W1_C")));
    qlonglong left = 0;
    for (const QString& t : kPositionTables) left += RowsOf(t, neighbour.POS_NR);
    EXPECT_EQ(left, neighbourRows);

    // An unsaved position touches nothing.
    const QStringList before = Dump();
    WDPosition fresh = Window("W1_C");
    ASSERT_TRUE(fresh.Delete(db(), Here()));
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(QFileInfo::exists(PrjPath("W1_C")));
}

TEST_F(PositionStore, DeletingANestedPositionRemovesOnlyItsFile) {
    WDPosition w = Window("W5");
    ASSERT_TRUE(w.Save(db(), Here()));
    state.ParentPositionName = "W5";
    WDPosition a = Window("A");
    a.Parent = w.POS_NR;
    ASSERT_TRUE(a.Save(db(), Here()));
    ASSERT_TRUE(a.Delete(db(), Here()));
    EXPECT_FALSE(QFileInfo::exists(PrjPath("W5_A")));
    EXPECT_TRUE(QFileInfo::exists(PrjPath("W5")));
    EXPECT_EQ(RowsOf("POSITIONS", a.POS_NR), 0);
    EXPECT_EQ(RowsOf("WD_Lines", a.POS_NR), 0);
    EXPECT_EQ(RowsOf("POSITIONS", w.POS_NR), 1);
}

TEST_F(PositionStore, AnInterruptedSaveLeavesThePreviousVersion) {
    WDPosition p = CurtainWall("W6");
    ASSERT_TRUE(p.Save(db(), Here()));
    const int32_t nr = p.POS_NR;
    const QStringList tablesBefore = Dump();
    QFile f(PrjPath("W6"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray fileBefore = f.readAll();
    f.close();

    // The last table written fails.
    ASSERT_TRUE(db().Exec("CREATE TRIGGER refuse BEFORE INSERT ON WD_Fields BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    WDPosition changed = p;
    changed.POS_PIECES = 9;
    changed.Layers[0].struct_defined = 0;
    MakeGrid(changed, 4, 4, "K50-101");
    AddField(changed, 1, "HW-50");
    EXPECT_FALSE(changed.Save(db(), Here()));
    EXPECT_EQ(changed.POS_NR, nr);
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(Dump(), tablesBefore);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fileBefore);
    f.close();

    // A new position that cannot be stored leaves no row, no number and no file.
    WDPosition fresh = Window("W7");
    EXPECT_FALSE(fresh.Save(db(), Here()));
    EXPECT_EQ(fresh.POS_NR, -1);
    EXPECT_EQ(Dump(), tablesBefore);
    EXPECT_FALSE(QFileInfo::exists(PrjPath("W7")));
}

// The position file is part of the save: one that cannot be written is
// reported and stores nothing, and the old file stays as it was (the tables
// hold nothing it could stand in for).
TEST_F(PositionStore, AFileThatCannotBeWrittenIsReportedAndStoresNothing) {
    // A name so long that the file can be there but not be rewritten beside a temporary copy.
    const QString name(250, QChar('L'));
    WDPosition old = Window(name);
    QDir().mkpath(state.ProjectsFolder + "/Demo");
    QFile stale(PrjPath(name));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    const QByteArray staleBytes = old.EncodePrj();
    stale.write(staleBytes);
    stale.close();
    const QStringList tablesBefore = Dump();

    WDPosition p = Window(name);
    p.POS_PIECES = 4;
    EXPECT_FALSE(p.Save(db(), Here()));
    EXPECT_EQ(dialogs.Messages().size(), 1) << "the failed file is reported";
    EXPECT_EQ(p.POS_NR, -1);
    EXPECT_EQ(Dump(), tablesBefore);
    ASSERT_TRUE(stale.open(QIODevice::ReadOnly));
    EXPECT_EQ(stale.readAll(), staleBytes);
    stale.close();

    // A folder in the file's place: the same, for a stored position too, and
    // told to the sink the caller gives rather than to the user.
    WDPosition kept = Window("W5");
    ASSERT_TRUE(kept.Save(db(), Here()));
    ASSERT_TRUE(QFile::remove(PrjPath("W5")));
    ASSERT_TRUE(QDir().mkdir(PrjPath("W5")));
    const QStringList keptBefore = Dump();
    const int32_t nr = kept.POS_NR;
    kept.POS_PIECES = 9;
    dialogs.Clear();
    CollectedMessages told;
    EXPECT_FALSE(kept.Save(db(), Here(), nullptr, &told));
    EXPECT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join("\n"));
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join("\n"));
    EXPECT_EQ(kept.POS_NR, nr);
    EXPECT_EQ(Dump(), keptBefore);
    EXPECT_TRUE(QFileInfo(PrjPath("W5")).isDir());
}

// Something in the position file's place that cannot be read (as root every
// plain file can be: a named pipe stands for it) could not be put back once
// written over: the save stores nothing and leaves it where it is, never
// writing it over nor removing it, for a stored position and a new one, also
// where the tables would have refused the rows.
TEST_F(PositionStore, AFileThatCannotBeReadIsLeftWhereItIs) {
    WDPosition kept = Window("W5");
    ASSERT_TRUE(kept.Save(db(), Here()));
    ASSERT_TRUE(db().Exec("CREATE TRIGGER refuse BEFORE INSERT ON WD_Lines BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    for (const char* name : {"W5", "W8"}) {
        SCOPED_TRACE(name);
        QFile::remove(PrjPath(name));
        ASSERT_EQ(mkfifo(PrjPath(name).toLocal8Bit().constData(), 0600), 0);
        const QStringList tablesBefore = Dump();
        WDPosition p = QString(name) == "W5" ? kept : Window(name);
        p.POS_PIECES = 6;
        const int32_t nr = p.POS_NR;
        CollectedMessages told;
        EXPECT_FALSE(p.Save(db(), Here(), nullptr, &told));
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join("\n"));
        EXPECT_TRUE(told.Texts[0].contains("\"" + PrjPath(name) + "\" could not be read")) << qPrintable(told.Texts[0]);
        EXPECT_EQ(p.POS_NR, nr);
        EXPECT_EQ(Dump(), tablesBefore);
        const QFileInfo there(PrjPath(name));
        EXPECT_TRUE(there.exists() && !there.isFile() && !there.isDir()) << "the pipe is where it was";
        QFile::remove(PrjPath(name));
    }
}

// While no project folder is named, the position files lie in the projects
// folder itself (which is not made a second time).
TEST_F(PositionStore, WithoutAProjectFolderTheFilesLieInTheProjectsFolder) {
    state.ProjectDirName.clear();
    WDPosition p = Window("S1");
    ASSERT_TRUE(p.Save(db(), Here()));
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join("\n"));
    EXPECT_TRUE(QFileInfo(state.ProjectsFolder + "/S1.prj").isFile());
    EXPECT_EQ(RowsOf("POSITIONS", p.POS_NR), 1);

    // Read back from the file, not the tables.
    ASSERT_TRUE(db().Exec("UPDATE POSITIONS SET POS_PIECES = 99 WHERE POS_NR = ?", {p.POS_NR}));
    WDPosition q;
    ASSERT_TRUE(q.Load(p.POS_NR, state.PositionFilesFolder(), "S1", db()));
    EXPECT_EQ(q.POS_PIECES, 2);
    ASSERT_TRUE(q.Delete(db(), Here()));
    EXPECT_FALSE(QFileInfo::exists(state.ProjectsFolder + "/S1.prj"));
}

// A position whose name can be no file name is not saved at all.
TEST_F(PositionStore, ARefusedNameStoresNoRows) {
    WDPosition kept = Window("W1");
    ASSERT_TRUE(kept.Save(db(), Here()));
    const QStringList before = Dump();
    for (const QString& name : {QString("a/b"), QString(".."), QString()}) {
        dialogs.Clear();
        WDPosition p = Window(name);
        EXPECT_FALSE(p.Save(db(), Here())) << qPrintable(name);
        EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(name);
        EXPECT_EQ(p.POS_NR, -1);
        EXPECT_EQ(Dump(), before) << qPrintable(name);
    }
    // An existing position renamed to such a name keeps its stored version.
    dialogs.Clear();
    WDPosition renamed = kept;
    renamed.POS_NAME = "x:y";
    renamed.POS_PIECES = 7;
    EXPECT_FALSE(renamed.Save(db(), Here()));
    EXPECT_EQ(Dump(), before);
}

TEST_F(PositionStore, GridRowsOfStructuresGoToTheChangeLog) {
    GridCorners corners;
    GridCorner& c = corners.Corner[0];
    c.POINTX = 1;
    c.POINTY = 1;
    c.LINEDR = 0;
    c.LINEST = -1;
    c.LINESUS = -1;
    c.LINEJOS = 3;
    c.LAYER = 1;
    corners.NRCORNERS = 1;
    QStringList changeLog;
    ASSERT_TRUE(WDPosition::SaveGridCorners(corners, "WDS_Corners", 7, -1, state.ADOConnection2, &changeLog));
    GridLines lines;
    lines.Line[0] = GridLine{1, 1, 2, 1, 0, 0, 0, 1, 1, 255};
    lines.NRLINES = 1;
    ASSERT_TRUE(WDPosition::SaveGridLines(lines, "WDS_Lines", 7, -1, state.ADOConnection2, &changeLog));
    EXPECT_EQ(changeLog, QStringList({"insert into WDS_Corners values (7, 0, 1, 1, 0, -1, -1, 3, 1)",
                                      "insert into WDS_Lines values (7, 0, 1, 1, 2, 1, 1, 0, 1, 0, 0, 255)"}));
    // The lines written to the log as they stand, one statement a line.
    CollectedMessages logNotes;
    ASSERT_TRUE(AppendChangeLog(changeLog, logNotes));
    QFile log(state.UpdateLogPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              "insert into WDS_Corners values (7, 0, 1, 1, 0, -1, -1, 3, 1);\n"
              "insert into WDS_Lines values (7, 0, 1, 1, 2, 1, 1, 0, 1, 0, 0, 255);\n");
    log.close();
    const qint64 logSize = QFileInfo(state.UpdateLogPath).size();

    // The rows read back, and the logged statements replay to the same rows.
    GridCorners back;
    ASSERT_TRUE(WDPosition::LoadGridCorners(back, "WDS_Corners", 7, -1, state.ADOConnection2));
    EXPECT_EQ(back.Corner.Get(0), c);
    ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM WDS_Corners"));
    ASSERT_TRUE(state.ADOConnection2.Exec("insert into WDS_Corners values (7, 0, 1, 1, 0, -1, -1, 3, 1)"));
    GridCorners replayed;
    ASSERT_TRUE(WDPosition::LoadGridCorners(replayed, "WDS_Corners", 7, -1, state.ADOConnection2));
    EXPECT_EQ(replayed.Corner.Get(0), c);

    // Rows saved without a change-log list are logged nowhere, whatever the
    // connection.
    ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM WDS_Corners"));
    ASSERT_TRUE(WDPosition::SaveGridCorners(corners, "WDS_Corners", 7, -1, state.ADOConnection2));
    ASSERT_TRUE(WDPosition::SaveGridCorners(corners, "WD_Corners", 7, -1, db()));
    EXPECT_EQ(QFileInfo(state.UpdateLogPath).size(), logSize);
}

// A save given a change-log list adds its grid rows only once it has landed;
// a rolled-back save adds nothing. The lines are those of every grid of the
// position, its layers' too.
TEST_F(PositionStore, ChangeLogLinesOfASaveWaitForItsCommit) {
    folder.MakeProjectsDb("structures.mdb", false);
    state.ADOConnection2.Close();
    ASSERT_TRUE(state.ADOConnection2.Open(folder.File("structures.mdb")));
    Database& settings = state.ADOConnection2;
    ASSERT_TRUE(settings.Exec("CREATE TRIGGER refuse BEFORE INSERT ON WD_Fields BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    WDPosition p = CurtainWall("S1");
    QStringList changeLog{"kept"};
    EXPECT_FALSE(p.Save(settings, Here(), &changeLog));
    EXPECT_EQ(changeLog, QStringList{"kept"}) << "a rolled-back save adds nothing";

    ASSERT_TRUE(settings.Exec("DROP TRIGGER refuse"));
    dialogs.Clear();
    changeLog.clear();
    ASSERT_TRUE(p.Save(settings, Here(), &changeLog));
    const Layer& l0 = p.Layers[0];
    EXPECT_EQ(changeLog.size(), p.Lines.NRLINES + p.Corners.NRCORNERS + l0.Lines.NRLINES + l0.Corners.NRCORNERS);
    EXPECT_EQ(changeLog.filter("insert into WDS_Lines values (").size(), p.Lines.NRLINES + l0.Lines.NRLINES);
    EXPECT_EQ(changeLog.filter("insert into WDS_Corners values (").size(), p.Corners.NRCORNERS + l0.Corners.NRCORNERS);

    // Without a list the save logs nothing.
    ASSERT_TRUE(p.Save(settings, Here()));
    EXPECT_FALSE(QFileInfo::exists(state.UpdateLogPath));
}

TEST_F(PositionStore, LayerRowsAreReadByTheirLayerAndTableNamesAreChecked) {
    GridLines a, b;
    GridCorners ca, cb;
    BuildRegularGrid(2, 3, a, ca);
    BuildRegularGrid(3, 2, b, cb);
    ASSERT_TRUE(WDPosition::SaveGridLines(a, "LAYER_Lines", 5, 0, db()));
    ASSERT_TRUE(WDPosition::SaveGridLines(b, "LAYER_Lines", 5, 2, db()));
    GridLines back;
    ASSERT_TRUE(WDPosition::LoadGridLines(back, "LAYER_Lines", 5, 2, db()));
    for (int i = 0; i < b.NRLINES; ++i) EXPECT_EQ(back.Line.Get(i), b.Line.Get(i));

    const QStringList bad{"WD_Lines; DROP TABLE POSITIONS", "WD_Fields", "POSITIONS"};
    for (const QString& t : bad) EXPECT_FALSE(WDPosition::SaveGridLines(a, t, 5, -1, db())) << qPrintable(t);
    EXPECT_FALSE(WDPosition::SaveGridLines(a, "WD_Lines", 5, 1, db()));
    EXPECT_FALSE(WDPosition::LoadGridLines(back, "LAYER_Lines", 5, -1, db()));
    EXPECT_TRUE(db().HasTable("POSITIONS"));
    EXPECT_EQ(dialogs.Messages().size(), bad.size() + 2);
}

// A table the row routines cannot take, or a layer its table cannot have, is
// told in the user's language; nothing is written.
TEST_F(PositionStore, ATableOrLayerTheRowsCannotTakeIsToldInTheUsersLanguage) {
    GridLines a;
    GridCorners ca;
    BuildRegularGrid(2, 3, a, ca);
    const struct {
        int32_t lang;
        const char* notRows;
        const char* notLayer;
    } langs[] = {
        {1, "\"POSITIONS\" is not a table of grid, profile or field rows.",
         "The table WD_Lines cannot be used with the layer 1."},
        {2, "\"POSITIONS\" nu este un tabel de randuri de grila, profile sau campuri.",
         "Tabelul WD_Lines nu poate fi folosit cu stratul 1."},
    };
    const qlonglong before = db().Scalar("SELECT COUNT(*) FROM WD_Lines")->toLongLong();
    for (const auto& l : langs) {
        SCOPED_TRACE(l.lang);
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, l.lang, notes));
        dialogs.Clear();
        EXPECT_FALSE(WDPosition::SaveGridLines(a, "POSITIONS", 5, -1, db()));
        EXPECT_FALSE(WDPosition::SaveGridLines(a, "WD_Lines", 5, 1, db()));
        EXPECT_EQ(dialogs.Messages(), QStringList({l.notRows, l.notLayer}));
    }
    EXPECT_EQ(db().Scalar("SELECT COUNT(*) FROM WD_Lines")->toLongLong(), before);
    MessageTable.clear();
}

// The whole of a position's file bytes, by path, under the project's folder.
QMap<QString, QByteArray> FilesUnder(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile file(f);
        out.insert(f, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return out;
}

// Whether another connection can take the write lock of `path` now (it
// waits for no lock).
bool AnotherCanWrite(const QString& path) {
    static int n = 0;
    const QString name = QStringLiteral("another%1").arg(++n);
    bool ok = false;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", name);
        other.setDatabaseName(path);
        other.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        if (other.open()) {
            QSqlQuery q(other);
            ok = q.exec("BEGIN IMMEDIATE");
            if (ok) q.exec("ROLLBACK");
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The user's dialogs, which look at what the store left as each message box
// comes up (the box holds the program until it is closed).
class DialogsLookingOn : public ScriptedDialogs {
public:
    std::function<void()> AtMessage;
    void Message(const QString& text, const QString& caption, MsgIcon icon) override {
        if (AtMessage) AtMessage();
        ScriptedDialogs::Message(text, caption, icon);
    }
};

// A delete lands whole or not at all: a position file that cannot be removed
// (immutable, or its folder immutable) or the database refusing the rows
// leaves every row and every file as it was (a nested file removed before
// comes back), and is told once, in the user's language, naming the
// position not deleted, then why: told to a caller that gives no sink of its
// own (the designer's Delete) only once the rows are rolled back and the
// files are back, while the box is up the database free for another
// program's write.
TEST_F(PositionStore, ADeleteThatCannotLandWholeChangesNothingAndIsToldOnce) {
    enum class Fault { FileImmutable, FolderImmutable, Trigger, QueryOnly };
    const struct Case {
        const char* what;
        int32_t lang;
        Fault fault;
        const char* head;   // the message begins so
        const char* cause;  // and holds this
    } cases[] = {
        {"file immutable", 1, Fault::FileImmutable, "The position \"W1\" was not deleted: its file \"",
         "could not be removed: the file may not be changed."},
        {"file immutable, Romanian", 2, Fault::FileImmutable, "Pozitia \"W1\" nu a fost stearsa: fisierul lui \"",
         "nu a putut fi sters: fisierul nu poate fi modificat."},
        {"folder immutable", 1, Fault::FolderImmutable, "The position \"W1\" was not deleted: its file \"",
         "could not be removed: its folder may not be written to."},
        {"folder immutable, Romanian", 2, Fault::FolderImmutable, "Pozitia \"W1\" nu a fost stearsa: fisierul lui \"",
         "nu a putut fi sters: in dosarul lui nu se poate scrie."},
        {"rows refused", 1, Fault::Trigger, "The position \"W1\" was not deleted: ", "the lines are kept"},
        {"rows refused, Romanian", 2, Fault::Trigger, "Pozitia \"W1\" nu a fost stearsa: ", "the lines are kept"},
        {"database read-only", 1, Fault::QueryOnly, "The position \"W1\" was not deleted: ",
         "the database file cannot be written."},
        {"database read-only, Romanian", 2, Fault::QueryOnly, "Pozitia \"W1\" nu a fost stearsa: ",
         "fisierul bazei de date nu poate fi scris."},
    };
    WDPosition w = Window("W1");
    ASSERT_TRUE(w.Save(db(), Here()));
    state.ParentPositionName = "W1";
    WDPosition a = Window("A");
    a.Parent = w.POS_NR;
    ASSERT_TRUE(a.Save(db(), Here()));
    state.ParentPositionName.clear();
    const QString projectFolder = state.ProjectsFolder + "/Demo";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, notes));
        const QStringList rowsBefore = Dump();
        const QMap<QString, QByteArray> filesBefore = FilesUnder(projectFolder);
        ASSERT_EQ(filesBefore.size(), 2);
        std::unique_ptr<test::ScopedImmutable> blocked;
        switch (c.fault) {
        case Fault::FileImmutable: blocked = std::make_unique<test::ScopedImmutable>(PrjPath("W1")); break;
        case Fault::FolderImmutable: blocked = std::make_unique<test::ScopedImmutable>(projectFolder); break;
        case Fault::Trigger:
            ASSERT_TRUE(db().Exec("CREATE TRIGGER keep BEFORE DELETE ON WD_Lines BEGIN "
                                  "SELECT RAISE(ABORT, 'the lines are kept'); END"));
            break;
        case Fault::QueryOnly: ASSERT_TRUE(db().Exec("PRAGMA query_only = ON")); break;
        }
        if (blocked && !blocked->Took()) GTEST_SKIP() << "chattr stops nothing here";
        DialogsLookingOn lookingOn;
        const ScopedDialogs looking(lookingOn);
        QStringList rowsAtMessage;
        QMap<QString, QByteArray> filesAtMessage;
        bool anotherCouldWrite = false;
        lookingOn.AtMessage = [&] {
            rowsAtMessage = Dump();
            filesAtMessage = FilesUnder(projectFolder);
            anotherCouldWrite = AnotherCanWrite(db().Path());
        };
        WDPosition gone = w;
        EXPECT_FALSE(gone.Delete(db(), Here()));
        const QStringList told = lookingOn.Messages();
        blocked.reset();
        if (c.fault == Fault::Trigger) ASSERT_TRUE(db().Exec("DROP TRIGGER keep"));
        if (c.fault == Fault::QueryOnly) ASSERT_TRUE(db().Exec("PRAGMA query_only = OFF"));

        ASSERT_EQ(told.size(), 1) << qPrintable(told.join("\n---\n"));
        EXPECT_TRUE(told[0].startsWith(QString::fromUtf8(c.head))) << qPrintable(told[0]);
        EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.cause))) << qPrintable(told[0]);
        if (c.lang == 2)
            for (const char* english : {"could not", "was not", "position", "folder", "file \"", "Deleting", "failed"})
                EXPECT_FALSE(told[0].contains(english)) << "English in the Romanian message: " << qPrintable(told[0]);
        EXPECT_EQ(rowsAtMessage, rowsBefore) << "the rows are rolled back as the message shows";
        EXPECT_EQ(filesAtMessage, filesBefore) << "every file is there with its bytes as the message shows";
        EXPECT_TRUE(anotherCouldWrite) << "the message shows while the database is held";
        EXPECT_EQ(Dump(), rowsBefore);
        EXPECT_EQ(FilesUnder(projectFolder), filesBefore);
        EXPECT_FALSE(db().InTransaction());
    }
    // The cause gone, the same delete lands.
    dialogs.Clear();
    EXPECT_TRUE(w.Delete(db(), Here())) << qPrintable(dialogs.Messages().join("\n"));
    EXPECT_TRUE(FilesUnder(projectFolder).isEmpty());
    EXPECT_EQ(RowsOf("POSITIONS", w.POS_NR) + RowsOf("POSITIONS", a.POS_NR), 0);
    MessageTable.clear();
}

// A save the database refuses is told, to a caller that gives no sink of its
// own (the designer's session), only once the rows are rolled back and the
// file is put back: while the box is up the database is free for another
// program's write. For a stored position and a new one.
TEST_F(PositionStore, ASaveRefusedIsToldOnceItsRowsAreRolledBack) {
    WDPosition kept = Window("W1");
    ASSERT_TRUE(kept.Save(db(), Here()));
    ASSERT_TRUE(db().Exec("CREATE TRIGGER refuse BEFORE INSERT ON WD_Lines BEGIN "
                          "SELECT RAISE(ABORT, 'the lines are refused'); END"));
    const QString projectFolder = state.ProjectsFolder + "/Demo";
    for (const char* name : {"W1", "W2"}) {
        SCOPED_TRACE(name);
        const QStringList rowsBefore = Dump();
        const QMap<QString, QByteArray> filesBefore = FilesUnder(projectFolder);
        DialogsLookingOn lookingOn;
        const ScopedDialogs looking(lookingOn);
        QStringList rowsAtMessage;
        QMap<QString, QByteArray> filesAtMessage;
        bool anotherCouldWrite = false;
        lookingOn.AtMessage = [&] {
            rowsAtMessage = Dump();
            filesAtMessage = FilesUnder(projectFolder);
            anotherCouldWrite = AnotherCanWrite(db().Path());
        };
        WDPosition p = QString(name) == "W1" ? kept : Window(name);
        p.POS_PIECES = 7;
        EXPECT_FALSE(p.Save(db(), Here()));
        ASSERT_EQ(lookingOn.Messages().size(), 1) << qPrintable(lookingOn.Messages().join("\n"));
        EXPECT_TRUE(lookingOn.Messages()[0].contains("the lines are refused")) << qPrintable(lookingOn.Messages()[0]);
        EXPECT_EQ(rowsAtMessage, rowsBefore) << "the rows are rolled back as the message shows";
        EXPECT_EQ(filesAtMessage, filesBefore) << "the file is put back as the message shows";
        EXPECT_TRUE(anotherCouldWrite) << "the message shows while the database is held";
        EXPECT_EQ(Dump(), rowsBefore);
    }
}

// Something in a position file's place whose bytes cannot be read could not
// be put back: a save is refused and a delete refused whole, rows and files
// as they were, told once in the user's language naming the file, the cause
// and the way out. As root every plain file can be read: a named pipe, a
// folder and a link to a file whose read fails stand for one; a file that may
// not be read is tried when not root.
TEST_F(PositionStore, APositionFileThatCannotBeReadIsToldWithItsCause) {
    enum class StandIn { Pipe, Folder, ReadFails, NotReadable };
    enum class Op { Save, Delete };
    const struct Case {
        const char* what;
        StandIn standIn;
        Op op;
        int32_t lang;
        const char* head;   // %1 the file
        const char* cause;  // and the way out
    } cases[] = {
        {"save, pipe", StandIn::Pipe, Op::Save, 1, "The position \"W1\" cannot be saved: the position file \"%1\" could not be read: ",
         "it is not a plain file (move it out of its folder, then try again)."},
        {"save, pipe, Romanian", StandIn::Pipe, Op::Save, 2,
         "Pozitia \"W1\" nu poate fi salvata: fisierul pozitiei \"%1\" nu a putut fi citit: ",
         "nu este un fisier obisnuit (mutati-l din dosarul lui, apoi incercati din nou)."},
        {"save, read fails", StandIn::ReadFails, Op::Save, 1,
         "The position \"W1\" cannot be saved: the position file \"%1\" could not be read: ",
         "the system refused to read it (move it out of its folder, then try again)."},
        {"save, read fails, Romanian", StandIn::ReadFails, Op::Save, 2,
         "Pozitia \"W1\" nu poate fi salvata: fisierul pozitiei \"%1\" nu a putut fi citit: ",
         "sistemul a refuzat citirea (mutati-l din dosarul lui, apoi incercati din nou)."},
        {"save, not readable", StandIn::NotReadable, Op::Save, 1,
         "The position \"W1\" cannot be saved: the position file \"%1\" could not be read: ",
         "the file may not be read (move it out of its folder, then try again)."},
        {"delete, pipe", StandIn::Pipe, Op::Delete, 1, "The position \"W1\" was not deleted: its file \"%1\" could not be read: ",
         "it is not a plain file (move it out of its folder, then try again)."},
        {"delete, pipe, Romanian", StandIn::Pipe, Op::Delete, 2,
         "Pozitia \"W1\" nu a fost stearsa: fisierul lui \"%1\" nu a putut fi citit: ",
         "nu este un fisier obisnuit (mutati-l din dosarul lui, apoi incercati din nou)."},
        {"delete, folder", StandIn::Folder, Op::Delete, 1,
         "The position \"W1\" was not deleted: its file \"%1\" could not be read: ",
         "a folder of that name is in its place (move it out of its folder, then try again)."},
        {"delete, read fails", StandIn::ReadFails, Op::Delete, 1,
         "The position \"W1\" was not deleted: its file \"%1\" could not be read: ",
         "the system refused to read it (move it out of its folder, then try again)."},
        {"delete, read fails, Romanian", StandIn::ReadFails, Op::Delete, 2,
         "Pozitia \"W1\" nu a fost stearsa: fisierul lui \"%1\" nu a putut fi citit: ",
         "sistemul a refuzat citirea (mutati-l din dosarul lui, apoi incercati din nou)."},
        {"delete, not readable", StandIn::NotReadable, Op::Delete, 1,
         "The position \"W1\" was not deleted: its file \"%1\" could not be read: ",
         "the file may not be read (move it out of its folder, then try again)."},
    };
    WDPosition w = Window("W1");
    ASSERT_TRUE(w.Save(db(), Here()));
    state.ParentPositionName = "W1";
    WDPosition a = Window("A");
    a.Parent = w.POS_NR;
    ASSERT_TRUE(a.Save(db(), Here()));
    state.ParentPositionName.clear();
    const QString projectFolder = state.ProjectsFolder + "/Demo";
    const QString file = PrjPath("W1");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, notes));
        ASSERT_TRUE(QFile::remove(file));
        switch (c.standIn) {
        case StandIn::Pipe: ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0); break;
        case StandIn::Folder: ASSERT_TRUE(QDir().mkdir(file)); break;
        case StandIn::ReadFails:
            // Read from its start, a process's memory gives an input/output error.
            ASSERT_TRUE(QFile::link("/proc/self/mem", file));
            break;
        case StandIn::NotReadable: {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            ASSERT_TRUE(f.setPermissions(QFileDevice::Permissions()));
            break;
        }
        }
        const QFileInfo standIn(file);
        if (c.standIn == StandIn::ReadFails || c.standIn == StandIn::NotReadable) {
            QByteArray read;
            if (ReadWholeFile(file, read)) {
                QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                QFile::remove(file);
                ASSERT_TRUE(saved.open(QIODevice::WriteOnly) && saved.write(bytes) == bytes.size());
                saved.close();
                continue;  // this user reads it (root reads any file)
            }
        }
        const QStringList rowsBefore = Dump();
        QStringList entriesBefore = QDir(projectFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        dialogs.Clear();
        if (c.op == Op::Save) {
            WDPosition p = w;
            p.POS_PIECES = 7;
            EXPECT_FALSE(p.Save(db(), Here()));
            EXPECT_EQ(p.POS_NR, w.POS_NR);
        } else {
            WDPosition gone = w;
            EXPECT_FALSE(gone.Delete(db(), Here()));
        }
        const QStringList told = dialogs.Messages();
        ASSERT_EQ(told.size(), 1) << qPrintable(told.join("\n---\n"));
        EXPECT_EQ(told[0], QString::fromUtf8(c.head).arg(file) + QString::fromUtf8(c.cause));
        EXPECT_EQ(Dump(), rowsBefore) << "the rows are as they were";
        EXPECT_EQ(QDir(projectFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), entriesBefore);
        EXPECT_EQ(QFileInfo(file).isDir(), standIn.isDir());
        EXPECT_EQ(QFileInfo(file).isSymLink(), standIn.isSymLink()) << "the stand-in is where it was";
        EXPECT_EQ(QFileInfo(file).isFile(), standIn.isFile());
        // The file of the position back in place.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (QFileInfo(file).isDir() && !QFileInfo(file).isSymLink()) ASSERT_TRUE(QDir(file).removeRecursively());
        else ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly) && saved.write(bytes) == bytes.size());
        saved.close();
    }
    // With the file readable again the delete lands.
    dialogs.Clear();
    EXPECT_TRUE(w.Delete(db(), Here())) << qPrintable(dialogs.Messages().join("\n"));
    EXPECT_TRUE(FilesUnder(projectFolder).isEmpty());
    MessageTable.clear();
}

// The folders a store made go again when it is put back; one that cannot be
// taken away (its holder immutable) is told once, in the user's language,
// naming it and why: not again for the folder made around it.
TEST_F(PositionStore, AFolderMadeThatStaysIsToldOnceWhenPutBack) {
    const struct Case {
        const char* what;
        int32_t lang;
        bool blocked;
        const char* told;  // %1 the folder that stays; empty: nothing told
    } cases[] = {
        {"nothing in the way", 1, false, ""},
        {"its holder immutable", 1, true, "The folder \"%1\" could not be removed: its folder may not be written to."},
        {"its holder immutable, Romanian", 2, true,
         "Dosarul \"%1\" nu a putut fi sters: in dosarul lui nu se poate scrie."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, notes));
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString outer = tmp.path() + "/Projects";
        const QString inner = outer + "/NewP";
        KeptPositionFiles files;
        files.KeepFolder(outer);
        files.KeepFolder(inner);
        ASSERT_TRUE(QDir().mkpath(inner));
        std::unique_ptr<test::ScopedImmutable> blocked;
        if (c.blocked) {
            blocked = std::make_unique<test::ScopedImmutable>(outer);
            if (!blocked->Took()) GTEST_SKIP() << "chattr stops nothing here";
        }
        const QStringList told = files.PutBack();
        blocked.reset();
        if (c.blocked) {
            EXPECT_EQ(told, QStringList{QString::fromUtf8(c.told).arg(inner)});
            EXPECT_TRUE(QFileInfo(inner).isDir());
        } else {
            EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join("\n"));
            EXPECT_FALSE(QFileInfo::exists(outer)) << "the folders made go";
        }
    }
    MessageTable.clear();
}

// A save or a load the database refuses, and counts a position cannot hold,
// are told in the user's language: what was not stored or loaded, then why.
// Rows that stop coming part-way are told as a read that failed, never taken
// as all of them: no position is loaded with some of its rows (to be saved
// over the rest), none deleted leaving some of its nested positions.
TEST_F(PositionStore, RowsReadPartWayAreToldAndNeverTakenAsAllOfThem) {
    WDPosition w = Window("W2");
    ASSERT_TRUE(w.Save(db(), Here()));
    state.ParentPositionName = "W2";
    for (const char* name : {"A", "B"}) {
        WDPosition c = Window(name);
        c.Parent = w.POS_NR;
        ASSERT_TRUE(c.Save(db(), Here()));
    }
    state.ParentPositionName.clear();
    // Read from the tables: the file is out of the way.
    ASSERT_TRUE(QFile::remove(PrjPath("W2")));
    const QString mine = QStringLiteral("POS_NR = %1").arg(w.POS_NR);
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        for (const QString table : {"WD_Lines", "WD_Corners", "WD_Fields"}) {
            SCOPED_TRACE(testing::Message() << qPrintable(table) << " in language " << lang);
            ASSERT_GE(RowsOf(table, w.POS_NR), 2);
            test::ReadFailingPartWay failing(db(), table, test::AfterTheFirstRowWhere(table, mine));
            ASSERT_TRUE(failing.Ok()) << qPrintable(db().LastError());
            CollectedMessages told;
            WDPosition back;
            EXPECT_FALSE(back.Load(w.POS_NR, Here().Folder, "W2", db(), &told));
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, table, test::ReadFailingPartWay::Reason());
            // Loaded with no sink of its own, the same is told to the user.
            dialogs.Clear();
            EXPECT_FALSE(back.Load(w.POS_NR, state.PositionFilesFolder(), "W2", db()));
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, table,
                                          test::ReadFailingPartWay::Reason());
        }
        SCOPED_TRACE(testing::Message() << "a delete in language " << lang);
        const QStringList before = Dump();
        CollectedMessages told;
        {
            const QString nested = QStringLiteral("Parent = %1").arg(w.POS_NR);
            test::ReadFailingPartWay failing(db(), "POSITIONS", test::AfterTheFirstRowWhere("POSITIONS", nested));
            ASSERT_TRUE(failing.Ok()) << qPrintable(db().LastError());
            EXPECT_FALSE(w.Delete(db(), Here(), nullptr, &told));
        }
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('|'));
        const QString& text = told.Texts.front();
        EXPECT_TRUE(text.startsWith(GetMessage(kMsgPositionNotDeleted).section("%2", 0, 0).arg("W2"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(AsCause(TableNotRead("POSITIONS", test::ReadFailingPartWay::Reason()))))
            << qPrintable(text);
        EXPECT_EQ(Dump(), before);
        EXPECT_TRUE(QFileInfo::exists(PrjPath("W2_A")));
    });
}

TEST_F(PositionStore, WhatTheTablesRefuseIsToldInTheUsersLanguage) {
    enum class Step { SaveRefused, LoadUnreadable, LoadTooLarge };
    const struct Case {
        int32_t lang;
        Step step;
        const char* text;  // the message begins so (%1 the position's number); a load refused holds the whole
    } cases[] = {
        {1, Step::SaveRefused, "The table WD_Fields could not be written: the fields are kept"},
        {2, Step::SaveRefused, "Tabelul WD_Fields nu a putut fi scris: the fields are kept"},
        {1, Step::LoadUnreadable, "The table WD_Lines could not be read: the database has no table WD_Lines."},
        {2, Step::LoadUnreadable, "Tabelul WD_Lines nu a putut fi citit: baza de date nu are tabelul WD_Lines."},
        {1, Step::LoadTooLarge,
         "The position \"W2\" (number %1) is stored with 9000 segments (at most 7999): it was not loaded."},
        {2, Step::LoadTooLarge,
         "Pozitia \"W2\" (numarul %1) este salvata cu 9000 segmente (cel mult 7999): nu a fost incarcata."},
    };
    ASSERT_EQ(kMaxGridLines, 8000) << "the expected texts name the most segments kept";
    WDPosition w = Window("W2");
    ASSERT_TRUE(w.Save(db(), Here()));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.step) << " in language " << c.lang);
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, notes));
        // What a load is shown is taken back after it; the save's trigger goes.
        if (c.step != Step::SaveRefused) ASSERT_TRUE(db().Exec("SAVEPOINT fault"));
        switch (c.step) {
        case Step::SaveRefused:
            ASSERT_TRUE(db().Exec("CREATE TRIGGER keep BEFORE INSERT ON WD_Fields BEGIN "
                                  "SELECT RAISE(ABORT, 'the fields are kept'); END"));
            break;
        case Step::LoadUnreadable: ASSERT_TRUE(db().Exec("DROP TABLE WD_Lines")); break;
        case Step::LoadTooLarge:
            ASSERT_TRUE(db().Exec("UPDATE WD_Positions SET NRLINES = 9000 WHERE POS_NR = ?", {w.POS_NR}));
            break;
        }
        const QByteArray file = [&] {
            QFile f(PrjPath("W2"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        CollectedMessages told;
        if (c.step == Step::SaveRefused) {
            WDPosition changed = w;
            changed.POS_PIECES = 7;
            EXPECT_FALSE(changed.Save(db(), Here(), nullptr, &told));
        } else {
            // Read from the tables: the file is out of the way.
            ASSERT_TRUE(QFile::remove(PrjPath("W2")));
            WDPosition back;
            EXPECT_FALSE(back.Load(w.POS_NR, Here().Folder, "W2", db(), &told));
            QFile f(PrjPath("W2"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        if (c.step == Step::SaveRefused) {
            ASSERT_TRUE(db().Exec("DROP TRIGGER keep"));
        } else {
            ASSERT_TRUE(db().Exec("ROLLBACK TO fault"));
            ASSERT_TRUE(db().Exec("RELEASE fault"));
        }
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join("\n---\n"));
        const QString text = QString::fromUtf8(c.text).arg(w.POS_NR);
        if (c.step == Step::LoadTooLarge)
            EXPECT_EQ(told.Texts[0].toStdString(), text.toStdString());
        else
            EXPECT_TRUE(told.Texts[0].startsWith(text)) << qPrintable(told.Texts[0]);
    }
    MessageTable.clear();
}

}  // namespace
