// Saving and deleting the designer's position without the window: the part
// sizes written back, the name clash, a rename that takes added materials and
// nested positions along, and a delete that leaves nothing behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlQuery>
#include <functional>
#include <memory>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "designer/engine/PositionSave.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/DemoDatabases.h"

namespace kesto {
namespace {

class PositionSave : public test::DemoDatabasesTest {
protected:
    void SetUp() override {
        OpenDemoDatabases();
        LoadDemoCatalog();
        location.Folder = folder.Path() + "Projects_db1/Test";
    }

    // A window of `cols` x `rows` grid lines with frame profiles, in project 1.
    static void MakeWindow(WDPosition& p, const QString& name, int rows = 2, int cols = 3) {
        p.Reset();
        p.POS_NAME = name;
        p.PG_NR = 1;
        p.POS_SERIES = "K50";
        p.Width = 1500;
        p.Height = 1200;
        ASSERT_TRUE(BuildRegularGrid(rows, cols, p.Lines, p.Corners));
        p.RowProfiles.Count = rows;
        p.ColumnProfiles.Count = cols;
        for (int r = 0; r < rows; ++r) p.RowProfiles.Prof_nr[r] = "K50-101";
        for (int c = 0; c < cols; ++c) p.ColumnProfiles.Prof_nr[c] = "K50-101";
        p.GridDefined = 1;
        p.UpdateSpans();
    }

    int Count(const QString& sql, const QVariantList& params = {}) {
        QSqlQuery q = projects.Query(sql, params);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // The whole save as the designer runs it, with the user's answer to a clash.
    SaveResult Save(WDPosition& p, DesignerSaveState& state, bool replace) {
        if (!PrepareSave(p, state, projects, messages, SaveTexts{"empty name"})) return {};
        const int32_t clash = FindNameClash(p, state, projects);
        asked = clash >= 0;
        return StorePosition(p, state, projects, location, clash, replace, messages);
    }

    // A position `name` of project 1 with an added material `item` and a
    // nested position "Inner" (its file named after its holder).
    void StoreWithNested(WDPosition& p, DesignerSaveState& state, const QString& name, const QString& item) {
        MakeWindow(p, name);
        ASSERT_TRUE(Save(p, state, false).Saved);
        ASSERT_TRUE(projects.Exec("INSERT INTO mat_add (pos_nr, item, text) VALUES (?, ?, 'kept')", {p.POS_NR, item}));
        WDPosition child;
        MakeWindow(child, "Inner");
        child.Parent = p.POS_NR;
        child.Width = 700;
        ASSERT_TRUE(child.Save(projects, PositionFileLocation{location.Folder, name, QString()}));
    }

    // What a save may change: the rows of every position (their numbers,
    // names and holders, grid lines and added materials) and every position
    // file with its bytes.
    struct Stored {
        QStringList Rows;
        QMap<QString, QByteArray> Files;
    };
    Stored Everything() {
        Stored s;
        for (const char* sql : {"SELECT POS_NR || ':' || POS_NAME || ':' || PG_NR || ':' || Parent FROM POSITIONS "
                                "ORDER BY POS_NR",
                                "SELECT POS_NR || ':' || NRLINES || ':' || NRROWS || ':' || Width || ':' || Height "
                                "FROM WD_Positions ORDER BY POS_NR",
                                "SELECT POS_NR || ':' || COUNT(*) FROM WD_Lines GROUP BY POS_NR ORDER BY POS_NR",
                                "SELECT pos_nr || ':' || item || ':' || IFNULL(text, '') FROM mat_add ORDER BY rowid"}) {
            QSqlQuery q = projects.Query(sql);
            while (q.next()) s.Rows << q.value(0).toString();
            s.Rows << "--";
        }
        const QDir dir(location.Folder);
        for (const QString& f : dir.entryList({"*.prj"}, QDir::Files)) {
            QFile file(dir.filePath(f));
            if (file.open(QIODevice::ReadOnly)) s.Files.insert(f, file.readAll());
        }
        return s;
    }
    void ExpectUnchanged(const Stored& before) { ExpectSame(Everything(), before, true); }
    // `after` holds what `before` held: its files, and its rows unless
    // `rows` is false (read while the connection was gone).
    static void ExpectSame(const Stored& after, const Stored& before, bool rows) {
        if (rows) EXPECT_EQ(after.Rows.join(' ').toStdString(), before.Rows.join(' ').toStdString());
        EXPECT_EQ(QStringList(after.Files.keys()).join(' ').toStdString(),
                  QStringList(before.Files.keys()).join(' ').toStdString());
        for (const QString& f : before.Files.keys())
            EXPECT_TRUE(after.Files.value(f) == before.Files.value(f)) << f.toStdString() << " changed";
    }

    // The commit of a transaction that removes position `nr` is refused: a
    // row that needs it is checked only at the commit.
    void HoldAtCommit(int32_t nr) {
        ASSERT_TRUE(projects.Exec("PRAGMA foreign_keys = ON"));
        ASSERT_TRUE(projects.Exec("CREATE TABLE IF NOT EXISTS held (pos_nr INTEGER REFERENCES POSITIONS(POS_NR) "
                                  "DEFERRABLE INITIALLY DEFERRED)"));
        ASSERT_TRUE(projects.Exec("INSERT INTO held (pos_nr) VALUES (?)", {nr}));
    }
    void ReleaseHolds() {
        ASSERT_TRUE(projects.Exec("DELETE FROM held"));
        ASSERT_TRUE(projects.Exec("PRAGMA foreign_keys = OFF"));
    }

    // Removes a stored top-level position with what it holds.
    void Remove(int32_t nr, const QString& name) {
        WDPosition gone;
        gone.POS_NR = nr;
        gone.POS_NAME = name;
        gone.Parent = -1;
        ASSERT_TRUE(DeletePosition(gone, projects, location));
    }

    // The one message of a failed save, through the sink given, naming `name`.
    void ExpectOneMessageNaming(const QString& name) {
        ASSERT_EQ(messages.Texts.size(), 1) << messages.Texts.join("\n").toStdString();
        EXPECT_TRUE(messages.Texts[0].contains("\"" + name + "\"")) << messages.Texts[0].toStdString();
    }

    PositionFileLocation location;
    bool asked = false;
};

TEST_F(PositionSave, PartSizeTextsKeepOnlyTheTypedSizes) {
    struct Case {
        int cols;
        std::vector<uint8_t> fixed;
        const char* expected;
    };
    const Case cases[] = {
        {4, {0, 1, 0}, "/500/"},   // three columns, the middle one typed
        {4, {0, 0, 0}, "//"},      // all automatic
        {1, {1}, ""},              // a single column line: no spans
        {2, {0}, ""},              // one automatic column
        {3, {1, 1}, "500/500"},
    };
    for (const Case& c : cases) {
        WDPosition p;
        MakeWindow(p, "W", 2, std::max(c.cols, 2));
        p.ColumnProfiles.Count = c.cols;
        p.Width = float(500 * std::max(c.cols - 1, 1));
        p.UpdateSpans();
        std::array<uint8_t, kMaxProfilesPerAxis> fixed{};
        for (size_t i = 0; i < c.fixed.size(); ++i) fixed[i] = c.fixed[i];
        EXPECT_EQ(FixedPartWidthText(p, fixed), c.expected) << c.cols;
    }
    // Rows are written from the bottom up: a fixed top row is the last entry.
    WDPosition p;
    MakeWindow(p, "W", 4, 2);
    p.PartHeight = "";
    p.Height = 900;
    p.RowHeights[0] = 200.25;
    std::array<uint8_t, kMaxProfilesPerAxis> fixed{};
    fixed[0] = 1;
    EXPECT_EQ(FixedPartHeightText(p, fixed), "//200.25");

    // A nested position keeps its texts; a top-level one gets them on save.
    DesignerSaveState state;
    MakeWindow(p, "Top", 2, 4);
    p.PartWidth = "stale";
    state.FixedColumn[1] = 1;
    p.ColumnWidths[1] = 500;
    ASSERT_TRUE(PrepareSave(p, state, projects, messages, SaveTexts{"empty"}));
    EXPECT_EQ(p.PartWidth, "/500/");
    MakeWindow(p, "Child", 2, 4);
    p.Parent = 7;
    p.PartWidth = "kept";
    ASSERT_TRUE(PrepareSave(p, state, projects, messages, SaveTexts{"empty"}));
    EXPECT_EQ(p.PartWidth, "kept");
}

TEST_F(PositionSave, RefusedSavesStoreNothing) {
    const int before = Count("SELECT COUNT(*) FROM POSITIONS");
    DesignerSaveState state;
    WDPosition p;
    MakeWindow(p, "  ");
    EXPECT_FALSE(Save(p, state, false).Saved);
    EXPECT_EQ(messages.Texts, QStringList{"empty name"});
    MakeWindow(p, "NoGrid");
    p.GridDefined = 0;
    EXPECT_FALSE(Save(p, state, false).Saved);
    EXPECT_EQ(messages.Texts.size(), 1);  // no grid: refused without a message
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
}

TEST_F(PositionSave, NewNameClashAnsweredYesOrNo) {
    DesignerSaveState state;
    WDPosition first;
    MakeWindow(first, "W1");
    const SaveResult saved = Save(first, state, false);
    ASSERT_TRUE(saved.Saved);
    EXPECT_FALSE(asked);
    EXPECT_EQ(state.PosNrToOpen, first.POS_NR);
    projects.Exec("INSERT INTO mat_add (pos_nr, item) VALUES (?, 'X')", {first.POS_NR});
    // Saved again: an update, never a question.
    ASSERT_TRUE(Save(first, state, false).Saved);
    EXPECT_FALSE(asked);
    EXPECT_EQ(state.PosNrToOpen, saved.PosNr);

    // A second new position of the same name, answered No: nothing changes.
    DesignerSaveState other;
    WDPosition second;
    MakeWindow(second, "W1");
    second.Width = 900;
    const int before = Count("SELECT COUNT(*) FROM POSITIONS");
    EXPECT_FALSE(Save(second, other, false).Saved);
    EXPECT_TRUE(asked);
    EXPECT_EQ(other.PosNrToOpen, -1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=?", {first.POS_NR}), 1);

    // A name with a quote is a plain name to the query.
    WDPosition quoted;
    MakeWindow(quoted, "W1' OR '1'='1");
    DesignerSaveState q;
    EXPECT_TRUE(Save(quoted, q, false).Saved);
    EXPECT_FALSE(asked);

    // The same at another level (nested) is no clash.
    WDPosition nested;
    MakeWindow(nested, "W1");
    nested.Parent = first.POS_NR;
    DesignerSaveState n;
    n.ParentPosNr = first.POS_NR;
    EXPECT_EQ(FindNameClash(nested, n, projects), -1);

    // Answered Yes: the old one goes with its added materials, the new one is stored.
    ASSERT_TRUE(Save(second, other, true).Saved);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=?", {first.POS_NR}), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=?", {first.POS_NR}), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NAME='W1' AND PG_NR=1 AND Parent=-1"), 1);
    EXPECT_EQ(other.PosNrToOpen, second.POS_NR);
}

// A name in other letters or with blanks at its ends is the stored one: a
// new position of it is asked about, and Yes replaces the other with its
// files, named as it is stored; one of the very name is found first, then
// one that differs only by end blanks.
TEST_F(PositionSave, ANameInOtherLettersClashesWithTheStoredPosition) {
    DesignerSaveState state;
    WDPosition first;
    MakeWindow(first, "Wx");
    ASSERT_TRUE(Save(first, state, false).Saved);
    ASSERT_TRUE(QFile::exists(location.Folder + "/Wx.prj"));
    for (const char* name : {"WX", "wx", " Wx ", "wX\t"}) {
        SCOPED_TRACE(name);
        WDPosition other;
        MakeWindow(other, name);
        EXPECT_EQ(FindNameClash(other, DesignerSaveState{}, projects), first.POS_NR);
    }
    WDPosition unlike;
    MakeWindow(unlike, "Wx1");
    EXPECT_EQ(FindNameClash(unlike, DesignerSaveState{}, projects), -1);

    // No: nothing beside it.
    DesignerSaveState otherState;
    WDPosition second;
    MakeWindow(second, "WX");
    second.Width = 900;
    EXPECT_FALSE(Save(second, otherState, false).Saved);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE UPPER(POS_NAME)='WX' AND PG_NR=1"), 1);
    EXPECT_FALSE(QFile::exists(location.Folder + "/WX.prj"));

    // Yes: the stored one goes, its file too.
    ASSERT_TRUE(Save(second, otherState, true).Saved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=?", {first.POS_NR}), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE UPPER(POS_NAME)='WX' AND PG_NR=1"), 1);
    EXPECT_FALSE(QFile::exists(location.Folder + "/Wx.prj")) << "the replaced position's file goes with it";
    EXPECT_TRUE(QFile::exists(location.Folder + "/WX.prj"));

    // Rows stored before names were one: the very name is the clash.
    WDPosition lower;
    MakeWindow(lower, "wx");
    lower.PG_NR = 1;
    ASSERT_TRUE(lower.Save(projects, location));
    WDPosition again;
    MakeWindow(again, "wx");
    EXPECT_EQ(FindNameClash(again, DesignerSaveState{}, projects), lower.POS_NR);
    again.POS_NAME = "WX";
    EXPECT_EQ(FindNameClash(again, DesignerSaveState{}, projects), second.POS_NR);
    // Then the name without end blanks, before one in other letters of a lower number.
    again.POS_NAME = "wx ";
    EXPECT_EQ(FindNameClash(again, DesignerSaveState{}, projects), lower.POS_NR);
    again.POS_NAME = " WX";
    EXPECT_EQ(FindNameClash(again, DesignerSaveState{}, projects), second.POS_NR);
}

// Yes to replacing the stored position, then a save that fails (the database
// refuses the grid rows): the stored position stays whole, its rows and its
// file byte for byte, also where the new one's file has its very name.
TEST_F(PositionSave, AFailedSaveOverAnotherLeavesItWhole) {
    for (const char* name : {"Wr", "WR"}) {
        SCOPED_TRACE(name);
        DesignerSaveState state;
        WDPosition first;
        MakeWindow(first, "Wr");
        ASSERT_TRUE(Save(first, state, false).Saved);
        projects.Exec("INSERT INTO mat_add (pos_nr, item) VALUES (?, 'X')", {first.POS_NR});
        QFile file(location.Folder + "/Wr.prj");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        ASSERT_FALSE(bytes.isEmpty());

        ASSERT_TRUE(projects.Exec("CREATE TRIGGER refuse_lines BEFORE INSERT ON WD_Lines "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        DesignerSaveState otherState;
        WDPosition second;
        MakeWindow(second, name);
        second.Width = 900;
        EXPECT_FALSE(Save(second, otherState, true).Saved);
        EXPECT_TRUE(asked);
        ASSERT_TRUE(projects.Exec("DROP TRIGGER refuse_lines"));

        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=? AND POS_NAME='Wr'", {first.POS_NR}), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM WD_Lines WHERE POS_NR=?", {first.POS_NR}), first.Lines.NRLINES);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=?", {first.POS_NR}), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE UPPER(POS_NAME)='WR' AND PG_NR=1"), 1);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
        file.close();
        if (QString(name) != "Wr") EXPECT_FALSE(QFile::exists(location.Folder + "/" + name + ".prj"));
        ASSERT_TRUE(DeletePosition(first, projects, location));
    }
}

// Yes to replacing a stored position whose removal the database refuses
// only at the commit (a row still needs it): nothing is saved. The stored
// position stays whole, its rows and its files and its nested position's byte
// for byte, no file of the new one is left, and the sink the caller gives
// names the position once. A renamed position's copies of its added
// materials and nested position go as well. Saved again once the row is
// gone, it lands.
TEST_F(PositionSave, ASaveOverAnotherWhoseCommitFailsLeavesItWhole) {
    struct Case {
        const char* name;
        bool renamed;
    };
    const Case cases[] = {{"Wc", false}, {"WC", false}, {"Wc", true}, {"WC", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.renamed ? " renamed" : " new"));
        DesignerSaveState otherState;
        WDPosition other;
        StoreWithNested(other, otherState, "Wc", "X");
        DesignerSaveState state;
        WDPosition p;
        int32_t oldNr = -1;
        if (c.renamed) {
            StoreWithNested(p, state, "Old", "A");
            oldNr = p.POS_NR;
            p.POS_NAME = c.name;
            ASSERT_TRUE(ApplyRename(p, state, projects, "Old", p.PartWidth, p.PartHeight));
        } else {
            MakeWindow(p, c.name);
        }
        p.Width = 900;
        HoldAtCommit(other.POS_NR);
        const Stored before = Everything();
        messages.Texts.clear();
        dialogs.Clear();

        EXPECT_FALSE(Save(p, state, true).Saved);
        EXPECT_TRUE(asked);
        ReleaseHolds();
        ExpectUnchanged(before);
        ExpectOneMessageNaming(c.name);
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("\n").toStdString();
        EXPECT_EQ(p.POS_NR, -1);
        EXPECT_EQ(state.PosNrToOpen, c.renamed ? oldNr : -1);
        EXPECT_EQ(state.OldPosNr, oldNr);

        ASSERT_TRUE(Save(p, state, true).Saved);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=?", {other.POS_NR}), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent=?", {p.POS_NR}), c.renamed ? 1 : 0);
        Remove(p.POS_NR, p.POS_NAME);
        if (c.renamed) Remove(oldNr, "Old");
    }
}

// A renamed position's save takes copies of its added materials and nested
// position along; one of them refused stores nothing of the save, beside
// another position or over it. The old position and the other stay whole,
// rows and files byte for byte, the sink the caller gives names the position
// once, and the next save copies them.
TEST_F(PositionSave, ARenamedSaveWhoseCopyIsRefusedStoresNothing) {
    struct Case {
        const char* what;
        const char* refusal;
        bool over;
    };
    const char* const materials =
        "CREATE TRIGGER refuse_copy BEFORE INSERT ON mat_add BEGIN SELECT RAISE(ABORT, 'disk full'); END";
    const char* const nested = "CREATE TRIGGER refuse_copy BEFORE INSERT ON POSITIONS WHEN NEW.Parent <> -1 "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END";
    const Case cases[] = {{"added materials", materials, false},
                          {"added materials over another", materials, true},
                          {"nested position", nested, false},
                          {"nested position over another", nested, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignerSaveState otherState;
        WDPosition other;
        StoreWithNested(other, otherState, "Wn", "X");
        DesignerSaveState state;
        WDPosition p;
        StoreWithNested(p, state, "Old", "A");
        const int32_t oldNr = p.POS_NR;
        const QString name = c.over ? "Wn" : "New";
        p.POS_NAME = name;
        ASSERT_TRUE(ApplyRename(p, state, projects, "Old", p.PartWidth, p.PartHeight));
        ASSERT_TRUE(projects.Exec(c.refusal));
        const Stored before = Everything();
        messages.Texts.clear();

        EXPECT_FALSE(Save(p, state, c.over).Saved);
        EXPECT_EQ(asked, c.over);
        ASSERT_TRUE(projects.Exec("DROP TRIGGER refuse_copy"));
        ExpectUnchanged(before);
        ExpectOneMessageNaming(name);
        EXPECT_EQ(p.POS_NR, -1);
        EXPECT_EQ(state.PosNrToOpen, oldNr);
        EXPECT_EQ(state.OldPosNr, oldNr);

        ASSERT_TRUE(Save(p, state, c.over).Saved);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=? AND item='A'", {p.POS_NR}), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent=? AND POS_NAME='Inner'", {p.POS_NR}), 1);
        EXPECT_TRUE(QFile::exists(location.Folder + "/" + name + "_Inner.prj"));
        Remove(p.POS_NR, name);
        Remove(oldNr, "Old");
        if (!c.over) Remove(other.POS_NR, "Wn");
    }
}

// Keeps each message with a look at what the save left at that moment.
class LookingSink : public MessageSink {
public:
    explicit LookingSink(std::function<void()> look) : look_(std::move(look)) {}
    void Message(const QString& text, MsgIcon) override {
        Texts << text;
        look_();
    }
    QStringList Texts;

private:
    std::function<void()> look_;
};

// A save whose position file, or a nested position's, cannot be written (a
// folder of its name in its place), whose nested position cannot be read, or
// whose transaction cannot start (the connection gone) stores nothing: a
// plain save, one over another position, a renamed one and a renamed one
// over another. The rows and files are as they were, byte for byte, already
// when the user hears of it (no transaction left open), and the user hears
// once, naming the position and the cause. Saved again once the fault is
// gone, it lands.
TEST_F(PositionSave, ASaveWhoseFilesOrNestedPositionsFailStoresNothing) {
    LoadDemoMessages(1);
    enum class Way { Plain, Over, Renamed, RenamedOver };
    enum class Fault { OwnFile, NestedFile, NestedUnread, NoTransaction };
    struct Case {
        const char* what;
        Way way;
        Fault fault;
    };
    const Case cases[] = {
        {"own file, plain", Way::Plain, Fault::OwnFile},
        {"own file, over another", Way::Over, Fault::OwnFile},
        {"own file, renamed", Way::Renamed, Fault::OwnFile},
        {"own file, renamed over another", Way::RenamedOver, Fault::OwnFile},
        {"nested file, renamed", Way::Renamed, Fault::NestedFile},
        {"nested file, renamed over another", Way::RenamedOver, Fault::NestedFile},
        {"nested position unread, renamed", Way::Renamed, Fault::NestedUnread},
        {"nested position unread, renamed over another", Way::RenamedOver, Fault::NestedUnread},
        {"no transaction, plain", Way::Plain, Fault::NoTransaction},
        {"no transaction, over another", Way::Over, Fault::NoTransaction},
        {"no transaction, renamed", Way::Renamed, Fault::NoTransaction},
    };
    const int lastNr = Count("SELECT IFNULL(MAX(POS_NR), 0) FROM POSITIONS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool over = c.way == Way::Over || c.way == Way::RenamedOver;
        const bool renamed = c.way == Way::Renamed || c.way == Way::RenamedOver;
        // Another position, with an added material and a nested position;
        // replaced by "WO" where the save goes over it (its files then are
        // removed and must come back).
        DesignerSaveState otherState;
        WDPosition other;
        StoreWithNested(other, otherState, "Wo", "X");
        DesignerSaveState state;
        WDPosition p;
        const QString name = c.way == Way::Plain ? "Wp" : over ? "WO" : "Wn";
        if (c.way == Way::Plain) {
            StoreWithNested(p, state, "Wp", "A");
            // Changed: another grid and width.
            ASSERT_TRUE(BuildRegularGrid(3, 3, p.Lines, p.Corners));
            p.RowProfiles.Count = 3;
            p.RowProfiles.Prof_nr[2] = "K50-101";
            p.Width = 900;
            p.UpdateSpans();
        } else if (renamed) {
            StoreWithNested(p, state, "Old", "A");
            p.POS_NAME = name;
            ASSERT_TRUE(ApplyRename(p, state, projects, "Old", p.PartWidth, p.PartHeight));
            p.Width = 900;
        } else {
            MakeWindow(p, name);
            p.Width = 900;
        }
        const QString folderInPlace =
            location.Folder + "/" + name + (c.fault == Fault::NestedFile ? "_Inner.prj" : ".prj");
        if (c.fault == Fault::OwnFile || c.fault == Fault::NestedFile) {
            QFile::remove(folderInPlace);
            ASSERT_TRUE(QDir().mkdir(folderInPlace));
        }
        if (c.fault == Fault::NestedUnread) {
            // Neither its file nor its grid rows are there.
            const int childNr = Count("SELECT POS_NR FROM POSITIONS WHERE Parent=? AND POS_NAME='Inner'", {p.POS_NR == -1 ? state.OldPosNr : p.POS_NR});
            ASSERT_GT(childNr, 0);
            ASSERT_TRUE(QFile::remove(location.Folder + "/Old_Inner.prj"));
            ASSERT_TRUE(projects.Exec("DELETE FROM WD_Positions WHERE POS_NR=?", {childNr}));
        }
        const Stored before = Everything();
        const int32_t nrBefore = p.POS_NR;
        const DesignerSaveState stateBefore = state;
        dialogs.Clear();
        messages.Texts.clear();

        // What the save left when the message came.
        bool inTransaction = true;
        bool connected = false;
        Stored atMessage;
        LookingSink told([&] {
            inTransaction = projects.InTransaction();
            connected = projects.IsConnected();
            atMessage = Everything();
        });
        ASSERT_TRUE(PrepareSave(p, state, projects, messages, SaveTexts{"empty name"}));
        const int32_t clash = FindNameClash(p, state, projects);
        ASSERT_EQ(clash >= 0, over);
        if (c.fault == Fault::NoTransaction) projects.Close();
        EXPECT_FALSE(StorePosition(p, state, projects, location, clash, true, told).Saved);
        if (c.fault == Fault::NoTransaction) {
            ASSERT_TRUE(projects.Open(folder.File("db1.mdb")));
        }

        EXPECT_EQ(told.Texts.size(), 1) << told.Texts.join("\n").toStdString();
        const QString text = told.Texts.value(0);
        EXPECT_TRUE(text.startsWith("The position \"" + name + "\" was not saved: ")) << text.toStdString();
        QString cause;
        switch (c.fault) {
        case Fault::OwnFile:
            cause = "the position file \"" + folderInPlace + "\" could not be written: a folder of that name is in "
                    "its place.";
            break;
        case Fault::NestedFile:
            cause = "its nested position \"Inner\" could not be copied: the position file \"" + folderInPlace +
                    "\" could not be written: a folder of that name is in its place.";
            break;
        case Fault::NestedUnread: cause = "its nested position \"Inner\" could not be read: "; break;
        case Fault::NoTransaction: cause = "not connected"; break;
        }
        EXPECT_TRUE(text.contains(cause)) << text.toStdString();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("\n").toStdString();
        EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join("\n").toStdString();
        EXPECT_FALSE(inTransaction) << "the transaction was still open while the user was told";
        EXPECT_EQ(connected, c.fault != Fault::NoTransaction);
        ExpectSame(atMessage, before, connected);
        ExpectUnchanged(before);
        EXPECT_EQ(p.POS_NR, nrBefore);
        EXPECT_EQ(state.PosNrToOpen, stateBefore.PosNrToOpen);
        EXPECT_EQ(state.OldPosNr, stateBefore.OldPosNr);

        if (c.fault == Fault::OwnFile || c.fault == Fault::NestedFile) ASSERT_TRUE(QDir().rmdir(folderInPlace));
        if (c.fault != Fault::NestedUnread) {
            ASSERT_TRUE(Save(p, state, true).Saved);
            EXPECT_TRUE(QFile::exists(location.Folder + "/" + name + ".prj"));
            EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent=? AND POS_NAME='Inner'", {p.POS_NR}),
                      c.way == Way::Over ? 0 : 1);
        }
        // The next case starts from an empty project folder.
        QSqlQuery q = projects.Query("SELECT POS_NR, POS_NAME FROM POSITIONS WHERE POS_NR > ? AND Parent = -1",
                                     {lastNr});
        QList<QPair<int32_t, QString>> made;
        while (q.next()) made.append({q.value(0).toInt(), q.value(1).toString()});
        q.finish();
        for (const auto& [nr, madeName] : made) Remove(nr, madeName);
        ASSERT_TRUE(QDir(location.Folder).removeRecursively());
    }
}

// The file that cannot be written is told in the user's language, the cause
// in the program's own words.
TEST_F(PositionSave, AFileThatCannotBeWrittenIsToldInTheUsersLanguage) {
    LoadDemoMessages(2);
    DesignerSaveState state;
    WDPosition p;
    MakeWindow(p, "Wr");
    const QString path = location.Folder + "/Wr.prj";
    ASSERT_TRUE(QDir().mkpath(path));
    const Stored before = Everything();
    LookingSink told([] {});
    ASSERT_TRUE(PrepareSave(p, state, projects, messages, SaveTexts{"empty name"}));
    EXPECT_FALSE(StorePosition(p, state, projects, location, FindNameClash(p, state, projects), false, told).Saved);
    ExpectUnchanged(before);
    EXPECT_EQ(told.Texts, QStringList{"Pozitia \"Wr\" nu a fost salvata: fisierul pozitiei \"" + path +
                                      "\" nu a putut fi scris: in locul lui se afla un dosar cu acelasi nume."});
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("\n").toStdString();
}

// Yes to replacing another position whose rows the database refuses to
// delete: nothing changes, and the user hears once, the database's cause
// named (not "no reason was given"), nothing through the dialogs.
TEST_F(PositionSave, ASaveOverAnotherWhoseDeleteFailsChangesNothing) {
    LoadDemoMessages(1);
    DesignerSaveState otherState;
    WDPosition other;
    StoreWithNested(other, otherState, "Wd", "X");
    ASSERT_TRUE(projects.Exec("CREATE TRIGGER hold_lines BEFORE DELETE ON WD_Lines "
                              "BEGIN SELECT RAISE(ABORT, 'the rows are held'); END"));
    DesignerSaveState state;
    WDPosition p;
    MakeWindow(p, "WD");
    p.Width = 900;
    const Stored before = Everything();
    messages.Texts.clear();
    dialogs.Clear();
    EXPECT_FALSE(Save(p, state, true).Saved);
    EXPECT_TRUE(asked);
    ASSERT_TRUE(projects.Exec("DROP TRIGGER hold_lines"));
    ExpectUnchanged(before);
    ExpectOneMessageNaming("WD");
    EXPECT_TRUE(messages.Texts.value(0).contains("the rows are held")) << messages.Texts.value(0).toStdString();
    EXPECT_FALSE(messages.Texts.value(0).contains("no reason was given")) << messages.Texts.value(0).toStdString();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("\n").toStdString();
    ASSERT_TRUE(Save(p, state, true).Saved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=?", {other.POS_NR}), 0);
}

// A position file whose folder cannot be made (a file in the folder's place)
// names that cause, in the user's language, as one sentence: no capital
// after the colon, one full stop at its end.
TEST_F(PositionSave, AFileWhoseFolderCannotBeMadeNamesThatCause) {
    const char* const expected[] = {
        "The position \"Wf\" was not saved: the position file \"%1\" could not be written: its folder could not be "
        "made.",
        "Pozitia \"Wf\" nu a fost salvata: fisierul pozitiei \"%1\" nu a putut fi scris: dosarul lui nu a putut fi "
        "creat."};
    location.Folder = folder.Path() + "Projects_db1/Blocked";
    ASSERT_TRUE(QDir().mkpath(folder.Path() + "Projects_db1"));
    QFile inPlace(location.Folder);
    ASSERT_TRUE(inPlace.open(QIODevice::WriteOnly));
    inPlace.write("a file in the folder's place");
    inPlace.close();
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        LoadDemoMessages(lang);
        DesignerSaveState state;
        WDPosition p;
        MakeWindow(p, "Wf");
        const int rows = Count("SELECT COUNT(*) FROM POSITIONS");
        LookingSink told([] {});
        ASSERT_TRUE(PrepareSave(p, state, projects, messages, SaveTexts{"empty name"}));
        EXPECT_FALSE(StorePosition(p, state, projects, location, -1, false, told).Saved);
        EXPECT_EQ(told.Texts, QStringList{QString::fromUtf8(expected[lang - 1]).arg(location.Folder + "/Wf.prj")});
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), rows);
        EXPECT_TRUE(QFileInfo(location.Folder).isFile());
    }
}

// A file of the position replaced that could not be put back is told in the
// one message, after the cause: the save wrote it anew, then its commit was
// refused. (Its name is so long that the file, once there, cannot be written
// over beside a temporary copy.)
TEST_F(PositionSave, AFileThatCouldNotBePutBackIsTold) {
    LoadDemoMessages(1);
    const QString name(250, QChar('L'));
    DesignerSaveState otherState;
    WDPosition other;
    MakeWindow(other, "Wl");
    ASSERT_TRUE(Save(other, otherState, false).Saved);
    ASSERT_TRUE(projects.Exec("UPDATE POSITIONS SET POS_NAME=? WHERE POS_NR=?", {name, other.POS_NR}));
    const QString path = location.Folder + "/" + name + ".prj";
    ASSERT_TRUE(QFile::rename(location.Folder + "/Wl.prj", path));
    const Stored before = Everything();
    DesignerSaveState state;
    WDPosition p;
    MakeWindow(p, name);
    p.Width = 900;
    LookingSink told([] {});
    ASSERT_TRUE(PrepareSave(p, state, projects, messages, SaveTexts{"empty name"}));
    const int32_t clash = FindNameClash(p, state, projects);
    ASSERT_EQ(clash, other.POS_NR);
    HoldAtCommit(other.POS_NR);
    EXPECT_FALSE(StorePosition(p, state, projects, location, clash, true, told).Saved);
    ReleaseHolds();
    ASSERT_EQ(told.Texts.size(), 1) << told.Texts.join("\n").toStdString();
    const QStringList lines = told.Texts[0].split('\n');
    ASSERT_EQ(lines.size(), 2) << told.Texts[0].toStdString();
    EXPECT_TRUE(lines[0].startsWith("The position \"" + name + "\" was not saved: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("The position file \"" + path + "\" could not be put back as it was: "))
        << lines[1].toStdString();
    // The rows are whole; only the file that was told differs.
    const Stored after = Everything();
    EXPECT_EQ(after.Rows, before.Rows);
    EXPECT_TRUE(QFile::exists(path));
}

// A renamed position takes a copy of each of its own nested positions, each
// read under its own name and written under the new holder's, and none of
// another holder's.
TEST_F(PositionSave, ARenameCopiesEachOfItsOwnNestedPositions) {
    DesignerSaveState otherState;
    WDPosition other;
    StoreWithNested(other, otherState, "Other", "X");
    DesignerSaveState state;
    WDPosition p;
    MakeWindow(p, "Old");
    ASSERT_TRUE(Save(p, state, false).Saved);
    const int32_t oldNr = p.POS_NR;
    for (const auto& [childName, width] : {std::pair{"B", 800}, std::pair{"A", 700}}) {
        WDPosition child;
        MakeWindow(child, childName);
        child.Parent = oldNr;
        child.Width = float(width);
        ASSERT_TRUE(child.Save(projects, PositionFileLocation{location.Folder, "Old", QString()}));
    }
    // The tables say the sizes; the files say them too, and are what is read.
    p.POS_NAME = "New";
    ASSERT_TRUE(ApplyRename(p, state, projects, "Old", p.PartWidth, p.PartHeight));
    ASSERT_TRUE(Save(p, state, false).Saved);
    ASSERT_NE(p.POS_NR, oldNr);
    QSqlQuery q = projects.Query("SELECT P.POS_NAME || ':' || CAST(W.Width AS INTEGER) FROM POSITIONS P JOIN WD_Positions W "
                                 "ON W.POS_NR = P.POS_NR WHERE P.Parent=? ORDER BY P.POS_NAME",
                                 {p.POS_NR});
    QStringList copies;
    while (q.next()) copies << q.value(0).toString();
    EXPECT_EQ(copies, (QStringList{"A:700", "B:800"}));
    for (const char* childName : {"A", "B"}) {
        EXPECT_TRUE(QFile::exists(location.Folder + "/Old_" + childName + ".prj")) << childName;
        QFile copy(location.Folder + "/New_" + childName + ".prj");
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << childName;
        WDPosition read;
        ASSERT_TRUE(read.DecodePrj(copy.readAll())) << childName;
        EXPECT_EQ(read.POS_NAME, childName);
        EXPECT_EQ(read.Parent, p.POS_NR);
    }
    EXPECT_FALSE(QFile::exists(location.Folder + "/New_Inner.prj"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent=?", {other.POS_NR}), 1);
}

// A rename in other letters or end blanks only is no rename: the position
// keeps the name its files are named by. Renamed away and back in other
// letters, it is the stored position again, under its stored name.
TEST_F(PositionSave, ARenameInOtherLettersKeepsTheStoredPosition) {
    DesignerSaveState state;
    WDPosition p;
    MakeWindow(p, "Old");
    ASSERT_TRUE(Save(p, state, false).Saved);
    const int32_t nr = p.POS_NR;
    const qlonglong before = Count("SELECT COUNT(*) FROM POSITIONS");
    for (const char* typed : {"OLD", " old "}) {
        SCOPED_TRACE(typed);
        p.POS_NAME = typed;
        EXPECT_FALSE(ApplyRename(p, state, "Old", p.PartWidth, p.PartHeight));
        EXPECT_EQ(p.POS_NAME, "Old");
        EXPECT_EQ(p.POS_NR, nr);
    }
    p.POS_NAME = "Other";
    ASSERT_TRUE(ApplyRename(p, state, "Old", p.PartWidth, p.PartHeight));
    p.POS_NAME = "oLD";
    ASSERT_TRUE(ApplyRename(p, state, "Other", p.PartWidth, p.PartHeight));
    ASSERT_TRUE(Save(p, state, true).Saved);
    EXPECT_FALSE(asked) << "no question about itself";
    EXPECT_EQ(p.POS_NR, nr);
    EXPECT_EQ(p.POS_NAME, "Old");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=? AND POS_NAME='Old'", {nr}), 1);
    EXPECT_FALSE(QFile::exists(location.Folder + "/oLD.prj"));
}

// A position not stored under the name it had before the rename (renamed
// since its save, or never saved) takes a name in other letters or with end
// blanks as a new name: it may be another position's, asked about at the
// save. Back to the name it is stored under, in any letters, it takes that
// name again.
TEST_F(PositionSave, APositionNotStoredUnderItsNameTakesANameInOtherLetters) {
    DesignerSaveState state;
    WDPosition p, other;
    MakeWindow(p, "Old");
    ASSERT_TRUE(Save(p, state, false).Saved);
    const int32_t nr = p.POS_NR;
    MakeWindow(other, "Two");
    ASSERT_TRUE(other.Save(projects, location));

    p.POS_NAME = "two";
    ASSERT_TRUE(ApplyRename(p, state, projects, "Old", p.PartWidth, p.PartHeight));
    EXPECT_EQ(FindNameClash(p, state, projects), other.POS_NR);
    // Saved without replacing: nothing is stored, and it is still "two".
    EXPECT_FALSE(Save(p, state, false).Saved);
    EXPECT_TRUE(asked);
    EXPECT_EQ(p.POS_NAME, "two");

    p.POS_NAME = "Two";
    EXPECT_TRUE(ApplyRename(p, state, projects, "two", p.PartWidth, p.PartHeight));
    EXPECT_EQ(p.POS_NAME, "Two");
    EXPECT_EQ(p.POS_NR, -1);
    EXPECT_EQ(state.OldPosNr, nr);
    EXPECT_EQ(FindNameClash(p, state, projects), other.POS_NR);

    // Back to its stored name in other letters: that name, and no clash.
    p.POS_NAME = "OLD";
    EXPECT_TRUE(ApplyRename(p, state, projects, "Two", p.PartWidth, p.PartHeight));
    EXPECT_EQ(p.POS_NAME, "Old");
    ASSERT_TRUE(Save(p, state, false).Saved);
    EXPECT_FALSE(asked);
    EXPECT_EQ(p.POS_NR, nr);

    // Never saved: the name in other letters is taken.
    DesignerSaveState fresh;
    WDPosition n;
    MakeWindow(n, "New9");
    n.POS_NAME = "new9";
    EXPECT_TRUE(ApplyRename(n, fresh, projects, "New9", n.PartWidth, n.PartHeight));
    EXPECT_EQ(n.POS_NAME, "new9");
    EXPECT_EQ(n.POS_NR, -1);
    EXPECT_EQ(fresh.OldPosNr, -1);
}

TEST_F(PositionSave, RenameCopiesAddedMaterialsAndChildren) {
    DesignerSaveState state;
    WDPosition p;
    MakeWindow(p, "Old");
    ASSERT_TRUE(Save(p, state, false).Saved);
    const int32_t oldNr = p.POS_NR;
    projects.Exec("INSERT INTO mat_add (pos_nr, item, quantity, text) VALUES (?, 'A1', '2', 'first')", {oldNr});
    projects.Exec("INSERT INTO mat_add (pos_nr, item, quantity, text) VALUES (?, 'A2', '1', 'second')", {oldNr});
    // A nested position in it, stored under the holder's name.
    WDPosition child;
    MakeWindow(child, "Inner");
    child.Parent = oldNr;
    ASSERT_TRUE(child.Save(projects, PositionFileLocation{location.Folder, "Old", QString()}));
    ASSERT_TRUE(QFile::exists(location.Folder + "/Old_Inner.prj"));

    // Renamed twice before the save: the copy still comes from the stored one.
    const QString width = p.PartWidth, height = p.PartHeight;
    p.POS_NAME = "Mid";
    ASSERT_TRUE(ApplyRename(p, state, "Old", width, height));
    EXPECT_EQ(p.POS_NR, -1);
    EXPECT_EQ(state.OldPosNr, oldNr);
    p.POS_NAME = "New";
    ASSERT_TRUE(ApplyRename(p, state, "Mid", width, height));
    EXPECT_EQ(state.OldPosNr, oldNr);
    EXPECT_FALSE(ApplyRename(p, state, "New", width, height));

    ASSERT_TRUE(Save(p, state, false).Saved);
    EXPECT_FALSE(asked);
    const int32_t newNr = p.POS_NR;
    ASSERT_NE(newNr, oldNr);
    EXPECT_EQ(state.OldPosNr, -1);
    EXPECT_EQ(p.OldPosNr, -1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=?", {newNr}), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=? AND item='A2' AND text='second'", {newNr}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=?", {oldNr}), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent=? AND POS_NAME='Inner'", {newNr}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent=? AND POS_NAME='Inner'", {oldNr}), 1);
    EXPECT_TRUE(QFile::exists(location.Folder + "/New_Inner.prj"));
    EXPECT_TRUE(QFile::exists(location.Folder + "/Old_Inner.prj"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=? AND POS_NAME='Old'", {oldNr}), 1);

    // A second save of the new one copies nothing again.
    ASSERT_TRUE(Save(p, state, false).Saved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=?", {newNr}), 2);

    // Renamed back to its stored name: it is that position again, not a clash.
    p.POS_NAME = "Other";
    ASSERT_TRUE(ApplyRename(p, state, "New", p.PartWidth, p.PartHeight));
    p.POS_NAME = "New";
    ASSERT_TRUE(Save(p, state, true).Saved);
    EXPECT_FALSE(asked);
    EXPECT_EQ(p.POS_NR, newNr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=?", {newNr}), 2);
}

TEST_F(PositionSave, DeleteLeavesNoOrphanRows) {
    DesignerSaveState state;
    WDPosition p;
    MakeWindow(p, "Gone");
    ASSERT_TRUE(Save(p, state, false).Saved);
    const int32_t nr = p.POS_NR;
    WDPosition child;
    MakeWindow(child, "Kid");
    child.Parent = nr;
    ASSERT_TRUE(child.Save(projects, PositionFileLocation{location.Folder, "Gone", QString()}));
    projects.Exec("INSERT INTO mat_add (pos_nr, item) VALUES (?, 'A1')", {nr});
    projects.Exec("INSERT INTO mat_add (pos_nr, item) VALUES (?, 'A2')", {child.POS_NR});
    const int keptMatAdd = Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr NOT IN (?, ?)", {nr, child.POS_NR});

    ASSERT_TRUE(DeletePosition(p, projects, location));
    for (int32_t n : {nr, child.POS_NR}) {
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR=?", {n}), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM WD_Lines WHERE POS_NR=?", {n}), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr=?", {n}), 0);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add"), keptMatAdd);
    EXPECT_FALSE(QFile::exists(location.Folder + "/Gone.prj"));
    EXPECT_FALSE(QFile::exists(location.Folder + "/Gone_Kid.prj"));

    // A position never saved deletes nothing.
    WDPosition fresh;
    MakeWindow(fresh, "Fresh");
    const int before = Count("SELECT COUNT(*) FROM POSITIONS");
    EXPECT_TRUE(DeletePosition(fresh, projects, location));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
}

}  // namespace
}  // namespace kesto
