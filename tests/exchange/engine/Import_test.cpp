// The project import and the catalog row imports: the demo project exported
// and imported into fresh databases comes back row for row; names that are
// taken are refused; catalog rows are added, overwritten only when chosen;
// damaged files are refused; a failure half-way leaves the databases as they
// were.
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "exchange/engine/CatalogImport.h"
#include "exchange/engine/ExchangeFile.h"
#include "exchange/engine/ProjectExport.h"
#include "exchange/engine/ProjectImport.h"
#include "ExchangeFixture.h"
#include "support/DatabaseFaults.h"
#include "support/RefusedReads.h"

using namespace kesto;

namespace {

struct ImportTest : test::ExchangeFixture {
    test::ProgramFolder target;
    Database targetProjects{QStringLiteral("xtest-tp")};
    Database targetSettings{QStringLiteral("xtest-ts")};
    Database file{QStringLiteral("xtest-kpr")};
    QString kpr;

    void SetUp() override {
        ExchangeFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(settings.Exec("INSERT INTO Set_Help (ID, Code, Type, Caption, Parent) VALUES "
                                  "(7, 'DLG1', 1, 'Frame', -1), (8, 'DLG1', 2, 'Check', 7), (9, 'DLG2', 2, 'x', -1)"));
        for (const auto& [table, key] : std::vector<std::pair<QString, QVariant>>{
                 {"Proj_Items", "K50-101"}, {"Proj_Items", "K50-201"}, {"Proj_Profiles", "K50-101"},
                 {"Proj_Sets", "DK-50"}, {"Proj_GlazingSets", *settings.Scalar("SELECT MIN(id_geam) FROM GEAM")},
                 {"Proj_GlazingSets", *settings.Scalar("SELECT MAX(id_geam) FROM GEAM")}, {"Proj_SetsHelp", "DLG1"},
                 {"Proj_OptParam", *settings.Scalar("SELECT MIN(OptNr) FROM Opt_Params")}, {"Proj_SeriesSets", "K50"}}) {
            const QString column = projects.Columns(table).value(1);
            ASSERT_TRUE(projects.Exec(QString("INSERT INTO %1 (PG_nr, %2) VALUES (1, ?)").arg(table, column), {key}));
        }
        kpr = folder.File("demo.kpr");
        ASSERT_TRUE(ExportProjects(projects, settings, {1}, kpr, {}, told)) << qPrintable(Told());
        target.MakeProjectsDb("db1.mdb", false);
        target.MakeSettingsDb("db2.mdb", false);
        ASSERT_TRUE(targetProjects.Open(target.File("db1.mdb")));
        ASSERT_TRUE(targetSettings.Open(target.File("db2.mdb")));
        ASSERT_TRUE(OpenExchangeFile(file, kpr, told)) << qPrintable(Told());
    }
    int FilePg() { return file.Scalar("SELECT PG_NR FROM PROJ_GENERAL")->toInt(); }

    // Every row of every table of a database: what "as it was" compares.
    static QStringList Everything(Database& db) {
        QStringList out;
        QSqlQuery q = db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        QStringList tables;
        while (q.next()) tables << q.value(0).toString();
        for (const QString& t : tables)
            for (const QString& r : RowsOf(db, t, "", {})) out << t + ": " + r;
        return out;
    }

    std::vector<CatalogRowChoice> AllRows(const CatalogRowTable& t, bool overwrite) {
        std::vector<FileCatalogRow> rows;
        EXPECT_TRUE(ReadFileCatalogRows(file, targetSettings, t, rows, told)) << qPrintable(Told());
        std::vector<CatalogRowChoice> out;
        for (const FileCatalogRow& r : rows) out.push_back({r.rowid, overwrite});
        return out;
    }
};

}  // namespace

TEST_F(ImportTest, TheExportedDemoProjectComesBackRowForRow) {
    QList<int32_t> imported;
    QStringList names;
    ASSERT_TRUE(ImportProjects(file, targetProjects, {{FilePg(), "Demo"}}, {[&](const QString& n) { names << n; }, {}},
                               &imported, told))
        << qPrintable(Told());
    ASSERT_EQ(imported.size(), 1);
    EXPECT_EQ(names, QStringList{"Demo"});
    const auto map = ExpectSameProject(projects, 1, targetProjects, imported[0]);
    EXPECT_EQ(int(map.size()), Count(projects, "SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1"));
    // No per-project list travels.
    EXPECT_EQ(Count(targetProjects, "SELECT COUNT(*) FROM Proj_Items"), 0);

    // The catalog rows, into an empty catalog: every row added as SETTINGS had it.
    for (const CatalogRowTable& t : CatalogRowTables()) {
        SCOPED_TRACE(t.table.toStdString());
        CatalogImportCount n;
        const auto rows = AllRows(t, false);
        ASSERT_FALSE(rows.empty());
        ASSERT_TRUE(ImportCatalogRows(file, targetSettings, t, rows, &n, told)) << qPrintable(Told());
        EXPECT_EQ(n.added, int(rows.size()));
        EXPECT_EQ(RowsOf(targetSettings, t.table, "", {}, t.notCarried), RowsOf(file, t.table, "", {}, t.notCarried));
    }
    for (const CatalogGroupTable& t : CatalogGroupTables()) {
        QStringList groups;
        ASSERT_TRUE(ReadFileGroups(file, t, groups, told));
        ASSERT_FALSE(groups.isEmpty());
        ASSERT_TRUE(ImportCatalogGroups(file, targetSettings, t, groups, nullptr, told)) << qPrintable(Told());
        EXPECT_EQ(RowsOf(targetSettings, t.table, "", {}), RowsOf(file, t.table, "", {})) << qPrintable(t.table);
    }
    EXPECT_EQ(Count(targetSettings, "SELECT COUNT(*) FROM GEAM"), 2);
}

TEST_F(ImportTest, ANameThatIsTakenIsRefusedAndSeveralProjectsGetTheirOwnNumbers) {
    ASSERT_TRUE(ImportProjects(file, targetProjects, {{FilePg(), "Demo"}}, {}, nullptr, told)) << qPrintable(Told());
    EXPECT_EQ(ProjectNameTaken(targetProjects, "Demo"), std::optional<bool>(true));
    // A name in other letters or with blanks at its ends is the same name.
    for (const char* same : {"demo", " DEMO ", "dEmO\t"})
        EXPECT_EQ(ProjectNameTaken(targetProjects, same), std::optional<bool>(true)) << same;
    EXPECT_EQ(ProjectNameTaken(targetProjects, "Demo 2"), std::optional<bool>(false));
    const QStringList before = Everything(targetProjects);
    EXPECT_FALSE(ImportProjects(file, targetProjects, {{FilePg(), "Demo"}}, {}, nullptr, told));
    EXPECT_TRUE(Told().contains("Demo")) << qPrintable(Told());
    EXPECT_EQ(Everything(targetProjects), before);

    // The same project twice more under new names: new numbers, the nesting kept.
    QList<int32_t> imported;
    ASSERT_TRUE(ImportProjects(file, targetProjects, {{FilePg(), "Demo 2"}, {FilePg(), ""}}, {}, &imported, told))
        << qPrintable(Told());
    ASSERT_EQ(imported.size(), 2);
    EXPECT_NE(imported[0], imported[1]);
    for (const int32_t pg : imported) {
        const auto map = ExpectSameProject(file, FilePg(), targetProjects, pg, true);
        for (const auto& [from, to] : map) EXPECT_NE(from, -1);
    }
    EXPECT_EQ(targetProjects.Scalar("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?", {imported[1]})->toString(), "");
}

TEST_F(ImportTest, CatalogRowsAreOverwrittenOnlyWhenChosen) {
    // SETTINGS holds every key of the file with other values, and a glazing
    // set under another ID_GEAM.
    for (const CatalogRowTable& t : CatalogRowTables())
        ASSERT_TRUE(ImportCatalogRows(file, targetSettings, t, AllRows(t, false), nullptr, told)) << qPrintable(Told());
    ASSERT_TRUE(targetSettings.Exec("UPDATE ITEMS SET ITEM_DESIGNATION = 'changed'"));
    ASSERT_TRUE(targetSettings.Exec("UPDATE GEAM SET id_geam = id_geam + 100, DISTANCE_H = -1"));
    ASSERT_TRUE(file.Exec("INSERT INTO Items (ITEM_NO, ITEM_DESIGNATION) VALUES ('NEW-1', 'new')"));

    const CatalogRowTable& items = *FindCatalogRowTable("Items");
    std::vector<FileCatalogRow> rows;
    ASSERT_TRUE(ReadFileCatalogRows(file, targetSettings, items, rows, told));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].inSettings && rows[1].inSettings);
    EXPECT_FALSE(rows[2].inSettings);
    EXPECT_EQ(rows[0].keyText, "K50-101");
    // Overwrite the first, keep the second, add the new one.
    CatalogImportCount n;
    ASSERT_TRUE(ImportCatalogRows(file, targetSettings, items,
                                  {{rows[0].rowid, true}, {rows[1].rowid, false}, {rows[2].rowid, false}}, &n, told))
        << qPrintable(Told());
    EXPECT_EQ(n.overwritten, 1);
    EXPECT_EQ(n.kept, 1);
    EXPECT_EQ(n.added, 1);
    EXPECT_EQ(RowsOf(targetSettings, "ITEMS", "ITEM_NO", "K50-101"), RowsOf(file, "Items", "ITEM_NO", "K50-101"));
    EXPECT_EQ(targetSettings.Scalar("SELECT ITEM_DESIGNATION FROM ITEMS WHERE ITEM_NO = 'K50-201'")->toString(), "changed");
    EXPECT_EQ(targetSettings.Scalar("SELECT ITEM_DESIGNATION FROM ITEMS WHERE ITEM_NO = 'NEW-1'")->toString(), "new");

    // Glazing sets are the same by series, glass and bead; an overwritten one keeps its ID_GEAM.
    const CatalogRowTable& geam = *FindCatalogRowTable("GEAM");
    const QStringList ids = RowsOf(targetSettings, "GEAM", "", {}).filter("ID_GEAM=");
    ASSERT_TRUE(ImportCatalogRows(file, targetSettings, geam, AllRows(geam, true), &n, told)) << qPrintable(Told());
    EXPECT_EQ(n.overwritten, 2);
    EXPECT_EQ(n.added, 0);
    EXPECT_EQ(Count(targetSettings, "SELECT COUNT(*) FROM GEAM WHERE id_geam > 100 AND DISTANCE_H <> -1"), 2);
    EXPECT_EQ(RowsOf(targetSettings, "GEAM", "", {}, {"ID_GEAM"}), RowsOf(file, "GEAM", "", {}, {"ID_GEAM"}));
}

TEST_F(ImportTest, AGroupIsReplacedWholeAndAFailedGroupStaysAsItWas) {
    const CatalogGroupTable& help = *FindCatalogGroupTable("Set_Help");
    // SETTINGS has more rows of the group than the file, and a group whose
    // name holds a wildcard of LIKE.
    ASSERT_TRUE(targetSettings.Exec("INSERT INTO Set_Help (ID, Code, Caption, Parent) VALUES (1, 'DLG1', 'old', -1), "
                                    "(2, 'DLG1', 'old', -1), (3, 'DLG1', 'only here', -1), (4, 'DLG_', 'kept', -1)"));
    ASSERT_TRUE(ImportCatalogGroups(file, targetSettings, help, {"DLG1"}, nullptr, told)) << qPrintable(Told());
    EXPECT_EQ(RowsOf(targetSettings, "Set_Help", "Code", "DLG1"), RowsOf(file, "Set_Help", "Code", "DLG1"));
    EXPECT_EQ(Count(targetSettings, "SELECT COUNT(*) FROM Set_Help WHERE Code = 'DLG_'"), 1);
    // The group whose name holds the wildcard replaces that group alone: the
    // rows of 'DLG1', which '_' would match as a pattern, stay.
    ASSERT_TRUE(file.Exec("INSERT INTO Set_Help (ID, Code, Caption, Parent) VALUES (940, 'DLG_', 'from the file', -1)"));
    const QStringList dlg1 = RowsOf(targetSettings, "Set_Help", "Code", "DLG1");
    ASSERT_FALSE(dlg1.isEmpty());
    ASSERT_TRUE(ImportCatalogGroups(file, targetSettings, help, {"DLG_"}, nullptr, told)) << qPrintable(Told());
    EXPECT_EQ(RowsOf(targetSettings, "Set_Help", "Code", "DLG1"), dlg1);
    EXPECT_EQ(RowsOf(targetSettings, "Set_Help", "Code", "DLG_"), RowsOf(file, "Set_Help", "Code", "DLG_"));
    EXPECT_EQ(Count(targetSettings, "SELECT COUNT(*) FROM Set_Help WHERE Caption = 'kept'"), 0);

    // A row ID that another dialog uses: the group fails and stays as it was.
    ASSERT_TRUE(targetSettings.Exec("DELETE FROM Set_Help WHERE Code = 'DLG1'"));
    ASSERT_TRUE(targetSettings.Exec("INSERT INTO Set_Help (ID, Code, Caption, Parent) VALUES (5, 'DLG1', 'mine', -1), "
                                    "(8, 'OTHER', 'uses 8', -1)"));
    const QStringList before = Everything(targetSettings);
    EXPECT_FALSE(ImportCatalogGroups(file, targetSettings, help, {"DLG1"}, nullptr, told));
    EXPECT_TRUE(Told().contains("Set_Help")) << qPrintable(Told());
    EXPECT_EQ(Everything(targetSettings), before);
}

// A read of the file that fails after its first rows: the groups and the
// rows offered are told as the table not read with the database's reason, in
// the user's language; nothing is offered in part.
TEST_F(ImportTest, AFileReadThatFailsPartWayIsToldAndOffersNothing) {
    const CatalogGroupTable& help = *FindCatalogGroupTable("Set_Help");
    const CatalogRowTable& items = *FindCatalogRowTable("Items");
    const auto kept = MessageTable;
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        {
            SCOPED_TRACE(testing::Message() << "the groups offered, language " << lang);
            test::ReadFailingPartWay failing(file, "Set_Help", test::AfterTheFirstRowWhere("Set_Help", "1"));
            ASSERT_TRUE(failing.Ok()) << qPrintable(file.LastError());
            told.Texts.clear();
            QStringList groups{"left over"};
            EXPECT_FALSE(ReadFileGroups(file, help, groups, told));
            EXPECT_TRUE(groups.isEmpty());
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "Set_Help", test::ReadFailingPartWay::Reason());
        }
        {
            SCOPED_TRACE(testing::Message() << "the rows offered, language " << lang);
            test::ReadFailingPartWay failing(file, items.table, test::AfterTheFirstRowWhere(items.table, "1"));
            ASSERT_TRUE(failing.Ok()) << qPrintable(file.LastError());
            told.Texts.clear();
            std::vector<FileCatalogRow> rows;
            EXPECT_FALSE(ReadFileCatalogRows(file, targetSettings, items, rows, told));
            EXPECT_TRUE(rows.empty());
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, items.table, test::ReadFailingPartWay::Reason());
        }
    }
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith("Tabelul"));
    MessageTable = kept;
}

TEST_F(ImportTest, AFailureHalfWayLeavesTheDatabasesAsTheyWere) {
    // The first project lands; the second carries a value PROJECTS cannot
    // take in its last position: nothing of it stays.
    ASSERT_TRUE(ImportProjects(file, targetProjects, {{FilePg(), "First"}}, {}, nullptr, told)) << qPrintable(Told());
    const QStringList before = Everything(targetProjects);
    ASSERT_TRUE(file.Exec("ALTER TABLE WD_Fields ADD COLUMN Smuggled TEXT"));
    ASSERT_TRUE(file.Exec("UPDATE WD_Fields SET Smuggled = 'x' WHERE POS_NR = (SELECT MAX(POS_NR) FROM WD_Fields)"));
    EXPECT_FALSE(ImportProjects(file, targetProjects, {{FilePg(), "Second"}}, {}, nullptr, told));
    EXPECT_TRUE(Told().contains("WD_Fields") && Told().contains("Smuggled")) << qPrintable(Told());
    EXPECT_EQ(Everything(targetProjects), before);

    // A catalog run that fails on its second row adds nothing.
    const QStringList settingsBefore = Everything(targetSettings);
    ASSERT_TRUE(file.Exec("UPDATE Items SET ITEM_PRICE_UNIT = 'cheap' WHERE rowid = (SELECT MAX(rowid) FROM Items)"));
    const CatalogRowTable& items = *FindCatalogRowTable("Items");
    told.Texts.clear();
    EXPECT_FALSE(ImportCatalogRows(file, targetSettings, items, AllRows(items, true), nullptr, told));
    EXPECT_TRUE(Told().contains("ITEM_PRICE_UNIT")) << qPrintable(Told());
    EXPECT_EQ(Everything(targetSettings), settingsBefore);
}

TEST_F(ImportTest, DamagedFilesAreRefusedWithAMessageThatNamesTheFault) {
    file.Close();
    const QByteArray good = Bytes(kpr);
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder.File(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return folder.File(name);
    };
    auto altered = [&](const QString& name, const QString& sql) {
        const QString path = write(name, good);
        Database d("xtest-alter");
        EXPECT_TRUE(d.Open(path));
        EXPECT_TRUE(d.Exec(sql)) << qPrintable(d.LastError());
        return path;
    };
    struct Case {
        const char* name;
        QString path;
        QString expected;    // a part of the message in language 1
        QString expected2;   // and in language 2
    };
    const std::vector<Case> cases{
        {"missing", folder.File("none.kpr"), "does not exist", "nu exista"},
        {"empty", write("empty.kpr", {}), "not a project exchange file", "nu este un fisier de schimb"},
        {"text", write("text.kpr", "PG_NR;PG_NAME\n1;Demo\n"), "not a project exchange file",
         "nu este un fisier de schimb"},
        {"truncated", write("cut.kpr", good.left(good.size() / 2)), "damaged", "deteriorat"},
        {"missing table", altered("table.kpr", "DROP TABLE WD_Corners"), "lacks the table WD_Corners",
         "lipseste tabelul WD_Corners"},
        {"missing key column", altered("column.kpr", "ALTER TABLE POSITIONS DROP COLUMN POS_TYPE"),
         "lacks the column POS_TYPE", "lipseste coloana POS_TYPE"},
        {"newer layout", altered("newer.kpr", "PRAGMA user_version = 2"), "newer", "mai noua"},
    };
    const QStringList before = Everything(targetProjects);
    // The refusal is told in the language of the messages.
    for (const int32_t lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in language " + std::to_string(lang));
            Database d("xtest-damaged");
            told.Texts.clear();
            EXPECT_FALSE(OpenExchangeFile(d, c.path, told));
            EXPECT_TRUE(Told().contains(lang == 1 ? c.expected : c.expected2)) << qPrintable(Told());
            // One message that names the file once, with no cause of the
            // program's own in another language tacked on.
            EXPECT_EQ(told.Texts.size(), 1) << qPrintable(Told());
            EXPECT_EQ(Told().count(c.path), 1) << qPrintable(Told());
            EXPECT_FALSE(Told().contains("Not a database file") || Told().contains("File not found"))
                << qPrintable(Told());
            EXPECT_FALSE(d.IsConnected());
        }
    }
    CollectedMessages loadNotes;
    LoadMessages(settings, 1, loadNotes);
    EXPECT_EQ(Everything(targetProjects), before);
    EXPECT_EQ(Bytes(kpr), good);
}

// A settings database made by an earlier build holds message 5462 with the
// database engine's cause after it ("...: %2"); the refusal it gives now names
// the file and leaves the cause's place out, with no "%2" shown as it stands.
TEST_F(ImportTest, AnEarlierFormOfTheNotAnExchangeFileMessageStillReadsWhole) {
    file.Close();
    const QString path = folder.File("empty.kpr");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        int32_t lang;
        const char* earlier;
        const char* shown;  // with "%1" for the file
    } cases[] = {
        {1, "%1 is not a project exchange file: %2", "%1 is not a project exchange file."},
        {2, "%1 nu este un fisier de schimb de proiecte: %2", "%1 nu este un fisier de schimb de proiecte."},
        {1, "%1 is not a project exchange file.", "%1 is not a project exchange file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earlier);
        ASSERT_TRUE(settings.Exec("UPDATE Messages SET Msg = ? WHERE ID = 5462 AND LangID = ?",
                                  {QString::fromUtf8(c.earlier), c.lang}));
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, c.lang, loadNotes));
        Database d("xtest-earlier");
        told.Texts.clear();
        EXPECT_FALSE(OpenExchangeFile(d, path, told));
        EXPECT_EQ(Told().toStdString(), QString::fromUtf8(c.shown).arg(path).toStdString());
    }
    CollectedMessages loadNotes;
    LoadMessages(settings, 1, loadNotes);
}

// PROJECTS refusing the write, at its first row or at a position: one
// message names the project not taken in, in the user's language, then the
// database's reason; nothing of it stays.
TEST_F(ImportTest, AProjectTheDatabaseRefusesIsNamedAsNotTakenIn) {
    struct Case {
        const char* refusal;
        const char* undo;
        const char* reason;
    };
    const Case cases[] = {
        {"PRAGMA query_only = ON", "PRAGMA query_only = OFF", test::kNotWritable},
        {"CREATE TRIGGER refuse BEFORE INSERT ON POSITIONS BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "refused here"},
    };
    const QStringList before = Everything(targetProjects);
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.refusal << " in language " << lang);
            told.Texts.clear();
            ASSERT_TRUE(targetProjects.Exec(k.refusal));
            EXPECT_FALSE(ImportProjects(file, targetProjects, {{FilePg(), "Demo"}}, {}, nullptr, told));
            ASSERT_TRUE(targetProjects.Exec(k.undo));
            ASSERT_EQ(told.Texts.size(), 1) << qPrintable(Told());
            EXPECT_TRUE(told.Texts[0].startsWith(GetMessage(kMsgProjectNotTakenIn).section("%2", 0, 0).arg("Demo")))
                << qPrintable(Told());
            EXPECT_TRUE(test::TellsReason(told.Texts[0], k.reason)) << qPrintable(Told());
            EXPECT_EQ(Everything(targetProjects), before) << "nothing half-stored";
        }
    }
    // The common causes, in the program's words and no engine English.
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        for (const test::DbFault fault : test::kDbFaults) {
            SCOPED_TRACE(testing::Message() << test::DbFaultName(fault) << " in language " << lang);
            told.Texts.clear();
            test::ScopedDbFault refusing(targetProjects, fault, {"PROJ_GENERAL", "POSITIONS"});
            ASSERT_TRUE(refusing.Ok()) << qPrintable(targetProjects.LastError());
            EXPECT_FALSE(ImportProjects(file, targetProjects, {{FilePg(), "Demo"}}, {}, nullptr, told));
            refusing.Undo();
            ASSERT_EQ(told.Texts.size(), 1) << qPrintable(Told());
            EXPECT_TRUE(told.Texts[0].startsWith(GetMessage(kMsgProjectNotTakenIn).section("%2", 0, 0).arg("Demo")))
                << qPrintable(Told());
            EXPECT_TRUE(test::TellsCause(told.Texts[0], fault));
            EXPECT_EQ(Everything(targetProjects), before) << "nothing half-stored";
        }
    }
    EXPECT_TRUE(GetMessage(kMsgProjectNotTakenIn).startsWith("Proiectul"));
    MessageTable.clear();
}

// What the import could not store, in the user's language: a name taken,
// and a row PROJECTS refuses, named by its position and its table, then the
// database's reason; no "Table ..., row ..." of the copy's own.
TEST_F(ImportTest, WhatTheImportDidNotStoreIsNamedInTheUsersLanguage) {
    ASSERT_TRUE(ImportProjects(file, targetProjects, {{FilePg(), "Taken"}}, {}, nullptr, told)) << qPrintable(Told());
    const QString first =
        file.Scalar("SELECT POS_NAME FROM POSITIONS WHERE Parent IS NULL OR Parent = -1 ORDER BY POS_NR")->toString();
    ASSERT_FALSE(first.isEmpty());
    const struct Case {
        int32_t lang;
        const char* refusal;  // none: the name is taken
        const char* undo;
        const char* name;
        const char* text;  // the message begins so: %1 the first position
    } cases[] = {
        {1, nullptr, nullptr, "Taken", "A project named \"Taken\" exists already."},
        {2, nullptr, nullptr, "Taken", "Un proiect cu numele \"Taken\" exista deja."},
        {1, "CREATE TRIGGER refuse BEFORE INSERT ON POSITIONS BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "Demo",
         "The project \"Demo\" was not taken in: the position \"%1\" could not be copied: the row POS_NR="},
        {2, "CREATE TRIGGER refuse BEFORE INSERT ON POSITIONS BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "Demo",
         "Proiectul \"Demo\" nu a fost preluat: pozitia \"%1\" nu a putut fi copiata: randul POS_NR="},
        {1, "CREATE TRIGGER refuse BEFORE INSERT ON WD_Lines BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "Demo",
         "The project \"Demo\" was not taken in: the position \"%1\" could not be copied: the row POS_NR="},
        {2, "CREATE TRIGGER refuse BEFORE INSERT ON WD_Lines BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "Demo",
         "Proiectul \"Demo\" nu a fost preluat: pozitia \"%1\" nu a putut fi copiata: randul POS_NR="},
    };
    const QStringList before = Everything(targetProjects);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.refusal ? c.refusal : "name taken") << " in language " << c.lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, c.lang, loadNotes));
        told.Texts.clear();
        if (c.refusal) ASSERT_TRUE(targetProjects.Exec(c.refusal));
        EXPECT_FALSE(ImportProjects(file, targetProjects, {{FilePg(), c.name}}, {}, nullptr, told));
        if (c.undo) ASSERT_TRUE(targetProjects.Exec(c.undo));
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(Told());
        const QString text = told.Texts[0];
        // The position whose row is refused first: the first one copied where
        // POSITIONS refuses, one that has lines where WD_Lines does.
        const QString expected = QString::fromUtf8(c.text);
        const QString table = c.refusal ? QString(c.refusal).section(' ', 6, 6) : QString();
        if (table == "POSITIONS" || !c.refusal) {
            EXPECT_TRUE(text.startsWith(expected.arg(first))) << qPrintable(text);
        } else {
            EXPECT_TRUE(text.startsWith(expected.section("%1", 0, 0))) << qPrintable(text);
            EXPECT_TRUE(text.contains(expected.section("%1", 1, 1))) << qPrintable(text);
        }
        if (c.refusal) {
            EXPECT_TRUE(text.contains(c.lang == 1 ? " of the table " + table + " was not stored: refused here"
                                                  : " al tabelului " + table + " nu a fost salvat: refused here"))
                << qPrintable(text);
        }
        EXPECT_FALSE(text.contains("Table ")) << qPrintable(text);
        EXPECT_EQ(Everything(targetProjects), before) << "nothing half-stored";
    }
    MessageTable.clear();
}

// What the copy of a project and the catalog import refuse on their own is
// told in the user's language too: a project number the file does not hold,
// a copy stopped, a position number used twice in the file's project, a
// column the table does not have; nothing is stored. English is read from
// the message table too: with its English row reworded, the message follows.
TEST_F(ImportTest, WhatTheCopyRefusesIsToldInTheUsersLanguage) {
    const CatalogRowTable& items = *FindCatalogRowTable("Items");
    const struct Case {
        int32_t lang;
        const char* what;
        int id;            // the message
        const char* text;  // the message holds it (in English after "Reworded: ")
    } cases[] = {
        {1, "missing", kMsgNoProjectNumber, "There is no project number 9999."},
        {2, "missing", kMsgNoProjectNumber, "Nu exista proiectul cu numarul 9999."},
        {1, "stopped", kMsgCopyStopped, "Stopped."},
        {2, "stopped", kMsgCopyStopped, "Oprit."},
        {1, "twice", kMsgNumberUsedTwice, "POSITIONS: the number %1 is used twice."},
        {2, "twice", kMsgNumberUsedTwice, "POSITIONS: numarul %1 este folosit de doua ori."},
        {1, "column", kMsgNoSuchColumn, "Items: there is no column NO_SUCH_COLUMN."},
        {2, "column", kMsgNoSuchColumn, "Items: nu exista coloana NO_SUCH_COLUMN."},
    };
    const QString reworded = QStringLiteral("Reworded: ");
    // A file whose POSITIONS lost its key holds a position twice: the first
    // position of the project, again.
    const QString twice = file.Scalar("SELECT MIN(POS_NR) FROM POSITIONS WHERE PG_NR = ?", {FilePg()})->toString();
    const QStringList projectsBefore = Everything(targetProjects);
    const QStringList settingsBefore = Everything(targetSettings);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " in language " << c.lang);
        const QString rewordSql = QStringLiteral("UPDATE Messages SET Msg = ? || Msg WHERE ID = ? AND LangID = 1");
        if (c.lang == 1) ASSERT_TRUE(settings.Exec(rewordSql, {reworded, c.id}));
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, c.lang, loadNotes));
        if (c.lang == 1)
            ASSERT_TRUE(settings.Exec("UPDATE Messages SET Msg = substr(Msg, ?) WHERE ID = ? AND LangID = 1",
                                      {int(reworded.size()) + 1, c.id}));
        const std::vector<CatalogRowChoice> all = AllRows(items, true);
        ASSERT_FALSE(all.empty());
        told.Texts.clear();
        const std::string what = c.what;
        if (what == "missing") {
            EXPECT_FALSE(ImportProjects(file, targetProjects, {{9999, "Other"}}, {}, nullptr, told));
        } else if (what == "stopped") {
            EXPECT_FALSE(ImportProjects(file, targetProjects, {{FilePg(), "Other"}},
                                        {{}, [](int, int) { return false; }}, nullptr, told));
        } else if (what == "twice") {
            ASSERT_TRUE(file.Exec("SAVEPOINT twice"));
            ASSERT_TRUE(file.Exec("ALTER TABLE POSITIONS RENAME TO POSITIONS_KEYED"));
            ASSERT_TRUE(file.Exec("CREATE TABLE POSITIONS AS SELECT * FROM POSITIONS_KEYED"));
            ASSERT_TRUE(file.Exec("INSERT INTO POSITIONS SELECT * FROM POSITIONS_KEYED WHERE POS_NR = ?", {twice}));
            EXPECT_FALSE(ImportProjects(file, targetProjects, {{FilePg(), "Other"}}, {}, nullptr, told));
            ASSERT_TRUE(file.Exec("ROLLBACK TO twice"));
            ASSERT_TRUE(file.Exec("RELEASE twice"));
        } else {
            CatalogRowChoice bad = all.front();
            bad.values.insert("NO_SUCH_COLUMN", 1);
            EXPECT_FALSE(ImportCatalogRows(file, targetSettings, items, {bad}, nullptr, told));
        }
        // Every row runs to its end, whatever an earlier one found.
        EXPECT_EQ(told.Texts.size(), 1) << qPrintable(Told());
        QString text = (c.lang == 1 ? reworded : QString()) + QString::fromUtf8(c.text);
        if (what == "twice") text = text.arg(twice);
        EXPECT_TRUE(told.Texts.value(0).contains(text.chopped(1), Qt::CaseInsensitive)) << qPrintable(Told());
        EXPECT_EQ(Everything(targetProjects), projectsBefore) << "nothing half-stored";
        EXPECT_EQ(Everything(targetSettings), settingsBefore) << "nothing half-stored";
    }
    MessageTable.clear();
}
