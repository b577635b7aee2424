// The project exchange file and the project export: the file's tables, every
// row of the demo project carried with its numbers mapped, catalog rows once,
// and a failure that leaves the previous file as it was.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "support/RefusedReads.h"
#include "exchange/engine/ExchangeFile.h"
#include "exchange/engine/ProjectExport.h"
#include "exchange/engine/ProjectLists.h"
#include "ExchangeFixture.h"

using namespace kesto;

namespace {

struct ExportTest : test::ExchangeFixture {
    void SetUp() override {
        ExchangeFixture::SetUp();
        if (HasFatalFailure()) return;
        // The demo project's catalog lists name one row of each catalog table,
        // an item twice and a profile the catalog does not hold.
        ASSERT_TRUE(settings.Exec("INSERT INTO Set_Help (ID, Code, Type, Caption, Parent) VALUES "
                                  "(7, 'DLG1', 1, 'Frame', -1), (8, 'DLG1', 2, 'Check', 7), (9, 'DLG2', 2, 'x', -1)"));
        for (const auto& [table, key] : std::vector<std::pair<QString, QVariant>>{
                 {"Proj_Items", "K50-101"}, {"Proj_Items", "k50-101"}, {"Proj_Items", "K50-201"},
                 {"Proj_Profiles", "K50-101"}, {"Proj_Profiles", "NO-SUCH"}, {"Proj_Sets", "DK-50"},
                 {"Proj_GlazingSets", firstGlazingSet()}, {"Proj_SetsHelp", "DLG1"}, {"Proj_OptParam", firstOptParam()},
                 {"Proj_SeriesSets", "K50"}}) {
            const QString column = projects.Columns(table).value(1);
            ASSERT_TRUE(projects.Exec(QString("INSERT INTO %1 (PG_nr, %2) VALUES (1, ?)").arg(table, column), {key}));
        }
        target = folder.File("out.kpr");
    }
    QVariant firstGlazingSet() { return *settings.Scalar("SELECT id_geam FROM GEAM ORDER BY id_geam"); }
    QVariant firstOptParam() { return *settings.Scalar("SELECT OptNr FROM Opt_Params ORDER BY OptNr"); }

    bool Export(const QList<int32_t>& pgs, ExportCallbacks cb = {}) {
        told.Texts.clear();
        return ExportProjects(projects, settings, pgs, target, cb, told);
    }
    // The files of the folder: no temporary file is left behind.
    QStringList Files() { return QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden); }

    QString target;
};

}  // namespace

TEST(ExchangeSchema, EveryTableHasTheColumnsOfItsSourceInOrder) {
    test::ProgramFolder dir;
    dir.MakeProjectsDb("p.mdb", false);
    dir.MakeSettingsDb("s.mdb", false);
    Database p("schema-p"), s("schema-s"), x("schema-x");
    ASSERT_TRUE(p.Open(dir.File("p.mdb")));
    ASSERT_TRUE(s.Open(dir.File("s.mdb")));
    CollectedMessages told;
    ASSERT_TRUE(CreateExchangeFile(x, dir.File("x.kpr"), told)) << qPrintable(told.Texts.join('\n'));
    auto upper = [](QStringList l) {
        for (QString& c : l) c = c.toUpper();
        return l;
    };
    for (const QString& t : ExchangeProjectTables()) EXPECT_EQ(upper(x.Columns(t)), upper(p.Columns(t))) << qPrintable(t);
    for (const QString& t : ExchangeCatalogTables()) EXPECT_EQ(upper(x.Columns(t)), upper(s.Columns(t))) << qPrintable(t);
    EXPECT_EQ(x.Scalar("PRAGMA user_version")->toInt(), kExchangeLayout);
    // Every catalog list names a catalog table of the file and its key column.
    for (const CatalogList& l : CatalogLists()) {
        EXPECT_TRUE(ExchangeCatalogTables().contains(l.catalogTable)) << qPrintable(l.catalogTable);
        EXPECT_TRUE(upper(x.Columns(l.catalogTable)).contains(l.catalogKey.toUpper())) << qPrintable(l.catalogKey);
        EXPECT_TRUE(upper(p.Columns(l.listTable)).contains(l.listKey.toUpper())) << qPrintable(l.listTable);
    }
}

TEST_F(ExportTest, TheDemoProjectTravelsWholeWithItsCatalogRows) {
    const int positions = Count(projects, "SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1");
    ASSERT_GE(positions, 4);
    ASSERT_GT(Count(projects, "SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1 AND Parent >= 0"), 0);
    ASSERT_GT(Count(projects, "SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1 AND POS_TYPE = 2"), 0);
    ASSERT_GT(Count(projects, "SELECT COUNT(*) FROM mat_add"), 0);
    QStringList names;
    std::vector<std::pair<int, int>> steps;
    ASSERT_TRUE(Export({1}, {[&](const QString& n) { names << n; },
                             [&](int done, int total) {
                                 steps.emplace_back(done, total);
                                 return true;
                             }}))
        << qPrintable(Told());
    EXPECT_EQ(names, QStringList{"Demo"});
    ASSERT_EQ(int(steps.size()), positions);
    EXPECT_EQ(steps.back(), std::make_pair(positions, positions));

    Database file("xtest-file");
    ASSERT_TRUE(OpenExchangeFile(file, target, told)) << qPrintable(Told());
    ASSERT_EQ(Count(file, "SELECT COUNT(*) FROM PROJ_GENERAL"), 1);
    const int filePg = file.Scalar("SELECT PG_NR FROM PROJ_GENERAL")->toInt();
    const auto map = ExpectSameProject(projects, 1, file, filePg);
    EXPECT_EQ(int(map.size()), positions);

    // Catalog rows: each named key once, equal to SETTINGS; a key the catalog
    // lacks is left out.
    EXPECT_EQ(RowsOf(file, "Items", "", {}), RowsOf(settings, "ITEMS", "", {}).filter(QRegularExpression("^ITEM_NO=K50-(101|201)\\|")));
    EXPECT_EQ(RowsOf(file, "Profiles", "", {}), RowsOf(settings, "PROFILES", "PROF_NR", "K50-101"));
    EXPECT_EQ(RowsOf(file, "Sets", "", {}), RowsOf(settings, "SETS", "SETS_NR", "DK-50"));
    EXPECT_EQ(RowsOf(file, "GEAM", "", {}), RowsOf(settings, "GEAM", "id_geam", firstGlazingSet()));
    EXPECT_EQ(RowsOf(file, "Opt_Params", "", {}), RowsOf(settings, "Opt_Params", "OptNr", firstOptParam()));
    EXPECT_EQ(RowsOf(file, "Set_Help", "", {}), RowsOf(settings, "Set_Help", "Code", "DLG1"));
    EXPECT_EQ(RowsOf(file, "Series_Sets", "", {}), RowsOf(settings, "Series_Sets", "Series", "K50"));
    EXPECT_EQ(Count(file, "SELECT COUNT(*) FROM Set_Help"), 2);
    // The file holds no list of its own and nothing of the other projects.
    EXPECT_FALSE(file.HasTable("Proj_Items"));
    EXPECT_EQ(Count(file, "SELECT COUNT(*) FROM POSITIONS"), positions);
    EXPECT_EQ(Files().filter(QRegularExpression("^\\.")), QStringList());
}

TEST_F(ExportTest, SeveralProjectsShareCatalogRowsAndHoldersComeFirst) {
    // Project 2 names an item of project 1 too; a holder with a higher
    // number than its nested position; a special position.
    ASSERT_TRUE(projects.Exec("INSERT INTO Proj_Items (PG_nr, Item_no) VALUES (2, 'K50-201')"));
    ASSERT_TRUE(projects.Exec("INSERT INTO POSITIONS (POS_NAME, POS_TYPE, PG_NR, Parent) VALUES ('S1', 3, 2, -1)"));
    const qint64 special = projects.Scalar("SELECT MAX(POS_NR) FROM POSITIONS")->toLongLong();
    ASSERT_TRUE(projects.Exec("INSERT INTO POSITIONS (POS_NAME, POS_TYPE, PG_NR, Parent) VALUES ('Z', 3, 2, -1)"));
    const qint64 holder = projects.Scalar("SELECT MAX(POS_NR) FROM POSITIONS")->toLongLong();
    ASSERT_TRUE(projects.Exec("UPDATE POSITIONS SET Parent = ? WHERE POS_NR = ?", {holder, special}));
    ASSERT_TRUE(projects.Exec("INSERT INTO mat_add (pos_nr, item) VALUES (?, 'K50-101')", {special}));

    ASSERT_TRUE(Export({2, 1})) << qPrintable(Told());
    Database file("xtest-file");
    ASSERT_TRUE(OpenExchangeFile(file, target, told)) << qPrintable(Told());
    EXPECT_EQ(RowsOf(file, "PROJ_GENERAL", "", {}, {"PG_NR"}).size(), 2);
    const int pg2 = file.Scalar("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = 'Office'")->toInt();
    const int pg1 = file.Scalar("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = 'Demo'")->toInt();
    EXPECT_NE(pg1, pg2);
    const auto map2 = ExpectSameProject(projects, 2, file, pg2);
    ExpectSameProject(projects, 1, file, pg1);
    ASSERT_TRUE(map2.count(special) && map2.count(holder));
    EXPECT_EQ(file.Scalar("SELECT Parent FROM POSITIONS WHERE POS_NR = ?", {map2.at(special)})->toLongLong(),
              map2.at(holder));
    // A special position travels as its POSITIONS row alone.
    EXPECT_EQ(Count(file, "SELECT COUNT(*) FROM MAT_ADD WHERE POS_NR = ?", {map2.at(special)}), 0);
    EXPECT_EQ(Count(file, "SELECT COUNT(*) FROM Items WHERE ITEM_NO = 'K50-201'"), 1);
    EXPECT_EQ(Count(file, "SELECT COUNT(*) FROM Items WHERE ITEM_NO = 'K50-101'"), 1);
}

TEST_F(ExportTest, NoProjectGivesAnEmptyValidFile) {
    ASSERT_TRUE(Export({})) << qPrintable(Told());
    Database file("xtest-file");
    ASSERT_TRUE(OpenExchangeFile(file, target, told)) << qPrintable(Told());
    for (const QString& t : ExchangeProjectTables() + ExchangeCatalogTables())
        EXPECT_EQ(Count(file, QString("SELECT COUNT(*) FROM %1").arg(t)), 0) << qPrintable(t);
}

TEST_F(ExportTest, AFailureHalfWayLeavesThePreviousFile) {
    ASSERT_TRUE(Export({2})) << qPrintable(Told());
    const QByteArray before = Bytes(target);
    ASSERT_FALSE(before.isEmpty());

    // A value the file cannot take, in a position's fields: the message names
    // the table, the row and the column, and the old file stays.
    ASSERT_TRUE(projects.Exec("ALTER TABLE WD_Fields ADD COLUMN Extra TEXT"));
    const qint64 pos = projects.Scalar("SELECT MAX(POS_NR) FROM WD_Fields WHERE POS_NR IN (SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1)")->toLongLong();
    ASSERT_TRUE(projects.Exec("UPDATE WD_Fields SET Extra = 'kept' WHERE POS_NR = ?", {pos}));
    EXPECT_FALSE(Export({1}));
    EXPECT_TRUE(Told().contains("WD_Fields") && Told().contains("Extra") && Told().contains(QString("POS_NR=%1").arg(pos)))
        << qPrintable(Told());
    EXPECT_EQ(Bytes(target), before);

    // A text where the file keeps a number.
    ASSERT_TRUE(projects.Exec("UPDATE WD_Fields SET Extra = NULL"));
    ASSERT_TRUE(projects.Exec("UPDATE WD_Lines SET STARTPOINTX = 'left' WHERE POS_NR = ?", {pos}));
    EXPECT_FALSE(Export({1}));
    EXPECT_TRUE(Told().contains("WD_Lines") && Told().contains("STARTPOINTX")) << qPrintable(Told());
    EXPECT_EQ(Bytes(target), before);
    ASSERT_TRUE(projects.Exec("UPDATE WD_Lines SET STARTPOINTX = 0 WHERE STARTPOINTX = 'left'"));

    // Stopped after the second position.
    EXPECT_FALSE(Export({1}, {{}, [](int done, int) { return done < 2; }}));
    EXPECT_EQ(Bytes(target), before);
    // A project that does not exist.
    EXPECT_FALSE(Export({2, 99}));
    EXPECT_TRUE(Told().contains("99")) << qPrintable(Told());
    EXPECT_EQ(Bytes(target), before);
    EXPECT_EQ(Files().filter(QRegularExpression("^\\.")), QStringList());

    // And a good export replaces the file whole.
    ASSERT_TRUE(Export({1})) << qPrintable(Told());
    Database file("xtest-file");
    ASSERT_TRUE(OpenExchangeFile(file, target, told)) << qPrintable(Told());
    EXPECT_EQ(RowsOf(file, "PROJ_GENERAL", "", {}, {"PG_NR"}), RowsOf(projects, "PROJ_GENERAL", "PG_NR", 1, {"PG_NR"}));
}

// A failure of the file itself carries its numbered message, so the window
// tells it in the user's language; a failure in a project carries none.
TEST_F(ExportTest, AFaultOfTheFileNamesItsMessage) {
    QDir(folder.Path()).mkdir("sub");
    const struct {
        QString target;
        QList<int32_t> projects;
        bool ok;
        int messageId;
    } cases[] = {
        {folder.File("good.kpr"), {1}, true, 0},
        {QString(), {1}, false, kMsgExportNotCreated},
        {folder.File("sub"), {1}, false, kMsgExportNotCreated},
        {folder.File("no-such-folder/x.kpr"), {1}, false, kMsgExportNotCreated},
        {folder.File("bad.kpr"), {99}, false, 0},
    };
    for (const auto& c : cases) {
        CollectedMessages why;
        int messageId = -1;
        EXPECT_EQ(ExportProjects(projects, settings, c.projects, c.target, {}, why, &messageId), c.ok)
            << qPrintable(c.target);
        EXPECT_EQ(messageId, c.messageId) << qPrintable(c.target) << " " << qPrintable(why.Texts.join('\n'));
        // A failure is told once.
        EXPECT_EQ(why.Texts.size(), c.ok ? 0 : 1) << qPrintable(c.target);
    }
}

// --- a disk that fills ---

namespace {

// SQLite's own file layer, with every write to a file whose name holds
// `marker` refused as a full disk refuses it once `room` bytes were written.
// Registered as the default for the life of the object, so the program's
// connections use it as they are.
class FullDisk {
public:
    FullDisk(const char* marker, sqlite3_int64 room) {
        marker_ = marker;
        room_ = room;
        written_ = 0;
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "kesto-full-disk";
        vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
        vfs_.xOpen = &Open;
        vfs_.pNext = nullptr;
        EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
    }
    ~FullDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }

private:
    struct File {
        sqlite3_file file;
        sqlite3_file* real;
        bool watched;
    };
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
        File* file = Of(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->watched = name && std::strstr(name, marker_.c_str());
        const int rc = base_->xOpen(base_, name, file->real, flags, out);
        file->file.pMethods = file->real->pMethods ? &methods_ : nullptr;
        return rc;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (Of(f)->watched) {
            if (written_ + n > room_) return SQLITE_FULL;
            written_ += n;
        }
        return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

    static inline sqlite3_vfs* base_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline std::string marker_;
    static inline sqlite3_int64 room_ = 0, written_ = 0;
    // Version 1: no shared memory, no memory mapping; a rollback journal.
    static inline const sqlite3_io_methods methods_{1,        &Close,     &Read,         &Write,
                                                    &Truncate, &Sync,      &FileSize,     &Lock,
                                                    &Unlock,   &CheckReservedLock, &FileControl, &SectorSize,
                                                    &DeviceCharacteristics};
};

}  // namespace

TEST_F(ExportTest, AFullDiskIsToldAsSuchForTheFileChosen) {
    ASSERT_TRUE(Export({1})) << qPrintable(Told());
    const QByteArray before = Bytes(target);
    const sqlite3_int64 size = before.size();
    ASSERT_GT(size, 0);
    // Full before the file's first page, half-way through the tables, and near the end of the rows.
    for (const sqlite3_int64 room : {sqlite3_int64(0), size / 4, size * 3 / 4}) {
        SCOPED_TRACE(room);
        {
            const FullDisk disk(".out.kpr.", room);
            EXPECT_FALSE(Export({1}));
        }
        // The file and the cause alone: no statement of the file's layout, no row.
        EXPECT_EQ(Told(), FileNotWritten(target, DiskFullCause()));
        EXPECT_TRUE(Told().contains("disk is full")) << qPrintable(Told());
        EXPECT_FALSE(Told().contains(".out.kpr.")) << "no word of the save file: " << qPrintable(Told());
        EXPECT_FALSE(Told().contains("Not a database")) << qPrintable(Told());
        EXPECT_EQ(Bytes(target), before);
        EXPECT_EQ(Files().filter(QRegularExpression("^\\.")), QStringList());
    }
    // With room again the export goes through.
    ASSERT_TRUE(Export({1})) << qPrintable(Told());
}

// A read of the project's rows that stops part-way is told as
// a read that failed: no file is left that holds some of the project's rows
// as if they were all of them.
TEST_F(ExportTest, ARowReadThatFailsPartWayIsToldAndLeavesNoFile) {
    ASSERT_GE(Count(projects, "SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1"), 2);
    const struct {
        Database* db;
        const char* table;
        const char* rows;  // the rows read; the second of them fails
    } cases[] = {
        {&projects, "POSITIONS", "PG_NR = 1"},
        {&projects, "Proj_Items", "PG_nr = 1"},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.table << " in language " << lang);
            {
                test::ReadFailingPartWay failing(*c.db, c.table, test::AfterTheFirstRowWhere(c.table, c.rows));
                ASSERT_TRUE(failing.Ok()) << qPrintable(c.db->LastError());
                EXPECT_FALSE(Export({1}));
            }
            ASSERT_EQ(told.Texts.size(), 1) << qPrintable(Told());
            EXPECT_TRUE(Told().startsWith(GetMessage(kMsgFileNotWritten).section("%2", 0, 0).arg(target))) << qPrintable(Told());
            EXPECT_TRUE(Told().contains(TableNotRead(c.table, test::ReadFailingPartWay::Reason()))) << qPrintable(Told());
            EXPECT_FALSE(QFileInfo::exists(target));
            EXPECT_EQ(Files().filter(QRegularExpression("^\\.")), QStringList());
        }
    });
}

// The projects offered for an export, read part-way, are told as a read that
// failed: the list never offers some of the projects as all of them.
TEST_F(ExportTest, AProjectListReadPartWayIsToldAndOffersNothing) {
    ASSERT_GE(Count(projects, "SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR <> 0"), 2);
    test::InEachLanguage(settings, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        std::vector<ProjectSummary> offered;
        CollectedMessages listed;
        {
            test::ReadFailingPartWay failing(projects, "PROJ_GENERAL",
                                             test::AfterTheFirstRowWhere("PROJ_GENERAL", "PG_NR <> 0"));
            ASSERT_TRUE(failing.Ok()) << qPrintable(projects.LastError());
            EXPECT_FALSE(ReadProjectSummaries(projects, offered, listed));
        }
        EXPECT_TRUE(offered.empty());
        test::ExpectToldOnceAsNotRead(listed.Texts, kMsgTableNotRead, "PROJ_GENERAL", test::ReadFailingPartWay::Reason());
        CollectedMessages whole;
        EXPECT_TRUE(ReadProjectSummaries(projects, offered, whole)) << qPrintable(whole.Texts.join('|'));
        EXPECT_GE(offered.size(), 2u);
    });
}

// A project's catalog list (Proj_Items ... Proj_SeriesSets) that cannot be
// read, held by another connection or failing part-way, gives no rows and is
// told once, as a whole sentence naming the list's table and the reason, in
// the user's language; one row per list.
TEST_F(ExportTest, ACatalogListThatCannotBeReadIsToldOnceAsASentence) {
    const auto kept = MessageTable;
    std::vector<std::vector<ListRow>> rows(CatalogLists().size());
    std::vector<QByteArray> names;
    for (const CatalogList& list : CatalogLists()) {
        names.push_back(list.listTable.toUtf8());
        // A second row of the project, so that a read failing after its first row fails.
        const QString column = projects.Columns(list.listTable).value(1);
        ASSERT_TRUE(projects.Exec(QString("INSERT INTO %1 (PG_nr, %2) VALUES (1, 'ZZ')").arg(list.listTable, column)))
            << qPrintable(projects.LastError());
    }
    std::vector<test::RefusedRead> reads;
    for (size_t i = 0; i < CatalogLists().size(); ++i)
        reads.push_back({names[i].constData(), &projects, CatalogLists()[i].listTable, [&, i](MessageSink& m) {
                             const bool read = ReadListRows(projects, CatalogLists()[i], 1, rows[i], m);
                             EXPECT_EQ(read, !rows[i].empty()) << "a list not read gives no rows";
                             return read;
                         }});
    ASSERT_EQ(reads.size(), 7u) << "Proj_Items ... Proj_SeriesSets";
    test::ExpectEachRefusedReadIsTold(settings, reads);
    test::ExpectEachPartWayReadIsTold(reads);
    MessageTable = kept;
}
