// Predefined grid structures in the SETTINGS database: "Save Structure" with
// its questions, the change log and the preview picture, replaying the log,
// loading and its refusals.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/ChangeLog.h"
#include "app/engine/Messages.h"
#include "designer/Grid.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/GridStructures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "support/DatabaseFaults.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Runs the structure functions on a bare GridEditor, without the form, against a settings database
// in a folder of its own. SaveAs scripts the number and goes through the asking path; Dump and
// LogLines take snapshots of the tables and the change log, which tests compare before and after a
// save, a refusal or a replay. No messages are loaded here, so a test that checks translated texts
// loads them itself.
class GridStructuresTest : public ::testing::Test {
protected:
    void SetUp() override {
        prev = SetApp(&state);
        folder.MakeSettingsDb();
        state.AppDir = folder.Path();
        state.UpdateLogPath = folder.File("update.log");
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        ASSERT_TRUE(QDir(folder.Path()).mkpath("wdstruct"));
    }
    void TearDown() override {
        state.ADOConnection2.Close();
        SetApp(prev);
    }
    Database& db() { return state.ADOConnection2; }

    // An 8 x 8 lattice with a deleted segment and a mitred corner.
    void Make8x8() {
        // 8 x 8 grid lines give 8 * 7 horizontal and 7 * 8 vertical segments, 112 in all, and 64
        // corners. The deletion below does not lower these counts.
        ASSERT_TRUE(ed.Draw("8", "8", DialogsSink()));
        // A removed segment carries the DELETED flag and is also unlinked; its row stays in the
        // array and is stored with the rest.
        ed.Lines.Line[ed.FindGridLine(2, 1, 3, 1)].DELETED = 1;
        ed.UnlinkGridLine(ed.FindGridLine(2, 1, 3, 1));
        ed.Corners.Corner[0].LAYER = 2;
    }
    // Scripts only the number. When the structure already exists a second question asks whether to
    // overwrite it, and the caller has to script AnswerYes beforehand.
    StructureSave SaveAs(const QString& text) {
        dialogs.AnswerText(text);
        return AskAndSaveGridStructure(ed, db(), state.AppDir);
    }
    QStringList LogLines() const {
        QFile f(state.UpdateLogPath);
        // A log that cannot be opened, such as one not yet written, reads as empty. The last
        // newline would add an empty entry, which SkipEmptyParts drops.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Every row of the structure tables, to compare two catalogs.
    static QStringList Dump(Database& d) {
        // The ORDER BY clauses make two dumps equal whenever the rows are equal, whatever order
        // they were inserted in. Values are compared as text.
        QStringList out;
        for (const char* sql : {"SELECT * FROM WDStructures ORDER BY ID",
                                "SELECT * FROM WDS_Lines ORDER BY POS_NR, LINE_NR",
                                "SELECT * FROM WDS_Corners ORDER BY POS_NR, CORNER_NR"}) {
            QSqlQuery q = d.Query(sql);
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
                out << row.join(',');
            }
        }
        return out;
    }
    qlonglong Count(const QString& sql) { return db().Scalar(sql)->toLongLong(); }

    AppState state;
    AppState* prev = nullptr;
    kesto::test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    GridEditor ed;
};

TEST_F(GridStructuresTest, SavingAnEightByEightStructureWritesItsRowsLogAndPicture) {
    Make8x8();
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();
    // The four numbers are in the WHERE clause, so the count is 1 only if the row exists and all
    // of them match.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM WDStructures WHERE ID=5 AND NRLINES=112 AND NRCORNERS=64 AND "
                    "NRCOLS=8 AND NRROWS=8"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM WDS_Lines WHERE POS_NR=5"), 112);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM WDS_Corners WHERE POS_NR=5"), 64);
    // An image file that is missing or unreadable gives a null QImage of size 0 x 0, so the size
    // check also proves that the picture was written.
    const QImage pic(folder.File("wdstruct/5.jpg"));
    EXPECT_EQ(pic.size(), QSize(100, 100));

    // Three deletions that make the log replace the structure anywhere, then the inserts.
    const QStringList log = LogLines();
    // 180 statements, one to a line: 3 deletions, 1 structure row, 112 segments and 64 corners.
    ASSERT_EQ(log.size(), 3 + 1 + 112 + 64);
    EXPECT_EQ(log[0], "delete from WDS_Lines where POS_NR=5;");
    EXPECT_EQ(log[1], "delete from WDS_Corners where POS_NR=5;");
    EXPECT_EQ(log[2], "delete from WDStructures where ID=5;");
    EXPECT_EQ(log[3], "insert into WDStructures values (5, 112, 64, 8, 8);");
    EXPECT_TRUE(log[4].startsWith("insert into WDS_Lines values (5, 0, "));
    // Index 116 is 4 + 112: four statements come first, then the segments at 4 to 115, then the
    // first corner.
    EXPECT_TRUE(log[116].startsWith("insert into WDS_Corners values (5, 0, 1, 1, "));

    // An administrator's save writes the same rows and no log line.
    state.AdministratorMode = true;
    dialogs.AnswerYes(true);
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    EXPECT_EQ(LogLines().size(), log.size());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM WDS_Lines WHERE POS_NR=5"), 112);
}

TEST_F(GridStructuresTest, ALogThatCannotBeOpenedIsReportedOnceAndTheStructureIsStored) {
    // The folder in this path does not exist, so the log cannot be opened. The save has 180
    // statements to log, yet the failure is told once and the result is still Saved.
    state.UpdateLogPath = folder.File("no such folder/update.log");
    Make8x8();
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    EXPECT_EQ(dialogs.Messages(), QStringList{"Cannot open update log file for writing"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM WDS_Lines WHERE POS_NR=5"), 112);
}

TEST_F(GridStructuresTest, TheLogReplaysOnACatalogThatAlreadyHoldsTheStructure) {
    // Structure 5 as a 3 x 3 grid on both catalogs, stored without logging.
    state.AdministratorMode = true;
    // An administrator's save adds nothing to the log, so what is replayed later is the 8 x 8 save
    // alone.
    ASSERT_TRUE(ed.Draw("3", "3", DialogsSink()));
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    // Copied before the overwrite, so both catalogs start from the same 3 x 3 structure with 12
    // segments and 9 corners.
    ASSERT_TRUE(QFile::copy(folder.File("db2.mdb"), folder.File("copy.mdb")));
    state.AdministratorMode = false;

    // Overwritten here by an 8 x 8 grid (Yes to the question): the old rows go.
    Make8x8();
    dialogs.AnswerYes(true);
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM WDS_Lines WHERE POS_NR=5"), 112);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM WDS_Corners WHERE POS_NR=5"), 64);

    Database copy("replay_copy");
    ASSERT_TRUE(copy.Open(folder.File("copy.mdb")));
    // Differing dumps here make sure that the equality further down is the work of the replay.
    ASSERT_NE(Dump(copy), Dump(db()));
    const auto counts = ReplayChangeLog(copy, state.UpdateLogPath);
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->failed, 0);
    // The 3 deletions, 1 structure row, 112 segments and 64 corners of the one logged save. The
    // deletions come first, which removes the copy's 3 x 3 rows and also lets a second replay run
    // without doubling anything.
    EXPECT_EQ(counts->ok, 180);
    EXPECT_EQ(Dump(copy), Dump(db()));
    // Replayed twice: still no duplicates.
    ReplayChangeLog(copy, state.UpdateLogPath);
    EXPECT_EQ(Dump(copy), Dump(db()));
    copy.Close();
}

// A number that is not a whole number of 0 or more is refused with a message
// naming it; the number's question cancelled, or a No, ends it unsaid.
TEST_F(GridStructuresTest, EntriesThatAreNoNumberAreRefusedAndANoChangesNothing) {
    state.LangId = 1;
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(loadNotes));
    Make8x8();
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    const QStringList rows = Dump(db());
    const QStringList log = LogLines();
    // "1e3" is refused although it reads as 1000 in floating point, and "99999999999" although it
    // is whole; it is larger than a 32-bit integer can hold.
    for (const char* text : {"", "abc", "-1", "-3", "2.5", "1e3", "99999999999"}) {
        dialogs.Clear();
        EXPECT_EQ(SaveAs(text), StructureSave::Cancelled) << text;
        ASSERT_EQ(dialogs.Messages().size(), 1) << text;
        EXPECT_EQ(dialogs.Messages()[0], GetMessage(kMsgNotAStructureNumber).arg(text)) << text;
        EXPECT_TRUE(dialogs.Messages()[0].contains(QStringLiteral("\"%1\"").arg(text))) << "names it";
    }
    // A settings database made before the refusal: told in English.
    ASSERT_TRUE(db().Exec(QStringLiteral("DELETE FROM Messages WHERE ID = %1").arg(kMsgNotAStructureNumber)));
    // The messages live in memory once loaded, so the deleted row shows only after loading again;
    // the text then comes from the built-in English one.
    ASSERT_TRUE(LoadMessages(loadNotes));
    dialogs.Clear();
    EXPECT_EQ(SaveAs("abc"), StructureSave::Cancelled);
    EXPECT_EQ(dialogs.Messages(),
              QStringList{"\"abc\" is not a structure number: type a whole number of 0 or more."});
    dialogs.Clear();
    dialogs.AnswerText(std::nullopt);
    EXPECT_EQ(AskAndSaveGridStructure(ed, db(), state.AppDir), StructureSave::Cancelled);
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    ASSERT_TRUE(ed.Draw("3", "3", DialogsSink()));
    dialogs.AnswerYes(false);
    EXPECT_EQ(SaveAs("5"), StructureSave::Cancelled);
    EXPECT_EQ(Dump(db()), rows);
    EXPECT_EQ(LogLines(), log);
}

TEST_F(GridStructuresTest, ASaveThatFailsLeavesTablesAndLogAsTheyWere) {
    Make8x8();
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    const QStringList rows = Dump(db());
    const QStringList log = LogLines();
    // With the corner table out of the way the save fails on the corners while the other two
    // tables can still be written. What was written or deleted by then has to be rolled back, and
    // no statement of it may reach the log.
    ASSERT_TRUE(db().Exec("ALTER TABLE WDS_Corners RENAME TO WDS_Corners_gone"));
    ASSERT_TRUE(ed.Draw("3", "3", DialogsSink()));
    dialogs.AnswerYes(true);
    EXPECT_EQ(SaveAs("5"), StructureSave::Failed);
    EXPECT_FALSE(dialogs.Messages().isEmpty());
    // Renamed back before Dump, which reads all three tables.
    ASSERT_TRUE(db().Exec("ALTER TABLE WDS_Corners_gone RENAME TO WDS_Corners"));
    EXPECT_EQ(Dump(db()), rows);
    EXPECT_EQ(LogLines(), log);
}

// A structure the database refuses to store: one message names the
// structure, in the user's language, then the database's reason; the tables
// and the log stay as they were, and the editor keeps the grid drawn.
TEST_F(GridStructuresTest, AStructureTheDatabaseRefusesIsNamedInTheUsersLanguage) {
    Make8x8();
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    const QStringList rows = Dump(db());
    const QStringList log = LogLines();
    ASSERT_TRUE(ed.Draw("3", "3", DialogsSink()));
    // The whole database refusing, or only the table of the lines or of the
    // corners (refused by the row writers, inside the structure's transaction).
    const struct Refusal {
        const char* on;
        const char* off;
        const char* reason;
        const char* table;  // the row writers name the table refused
    } refusals[] = {
        {"PRAGMA query_only = ON", "PRAGMA query_only = OFF", test::kNotWritable, nullptr},
        {"CREATE TRIGGER refuse BEFORE INSERT ON WDS_Lines BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "refused here", "WDS_Lines"},
        {"CREATE TRIGGER refuse BEFORE INSERT ON WDS_Corners BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "refused here", "WDS_Corners"},
    };
    // Six runs, three refusals in two languages. In SQLite RAISE(ABORT) undoes only the statement
    // that failed and keeps the transaction open, so rows stored earlier in the same save vanish
    // only if the save rolls back. The unchanged dump is the check for that.
    for (const Refusal& r : refusals)
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << r.on << " in language " << lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db(), lang, loadNotes));
        dialogs.Clear();
        ASSERT_TRUE(db().Exec(r.on));
        CollectedMessages told;
        // Called below the questions, with a sink of its own: no number and no overwrite answer
        // are needed, and the check on dialogs shows that the message goes to the sink passed in
        // and not to the user's dialogs.
        EXPECT_FALSE(StoreGridStructure(5, ed, db(), told));
        ASSERT_TRUE(db().Exec(r.off));
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        // Every row runs to its end, whatever an earlier one found.
        EXPECT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('|'));
        const QString text = told.Texts.value(0);
        // section keeps the part of the message before "%2", and arg puts 5 in place of %1, so the
        // fixed opening is compared without knowing the reason that fills %2.
        EXPECT_TRUE(text.startsWith(GetMessage(kMsgStructureNotSaved).section("%2", 0, 0).arg("5"))) << qPrintable(text);
        EXPECT_TRUE(test::TellsReason(text, r.reason)) << qPrintable(text);
        // The row writers' message is looked for inside the longer one; mid(1) leaves its first
        // character out of the comparison. The refusal of the whole database has no table to look
        // for.
        if (r.table)
            EXPECT_TRUE(text.contains(GetMessage(kMsgTableNotWritten).section("%2", 0, 0).arg(r.table).mid(1)))
                << qPrintable(text);
        EXPECT_EQ(Dump(db()), rows);
        EXPECT_EQ(LogLines(), log);
        EXPECT_EQ(ed.RowCount, 3) << "the grid drawn stays";
    }
    EXPECT_TRUE(GetMessage(kMsgStructureNotSaved).startsWith("Structura"));
    // MessageTable outlives the test; left filled, it would give later tests texts in language 2.
    MessageTable.clear();
}

TEST_F(GridStructuresTest, AMissingPictureFolderIsReportedAfterTheStructureIsStored) {
    ASSERT_TRUE(QDir(folder.File("wdstruct")).removeRecursively());
    Make8x8();
    EXPECT_EQ(SaveAs("007"), StructureSave::Saved);
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM WDS_Lines WHERE POS_NR=7"), 112);
    // The picture is named by the number, not by the text typed.
    ASSERT_TRUE(QDir(folder.Path()).mkpath("wdstruct"));
    // Structure 7 was stored above in spite of the missing picture folder, so this save has to
    // confirm the overwrite.
    dialogs.AnswerYes(true);
    EXPECT_EQ(SaveAs(" 007"), StructureSave::Saved);
    EXPECT_TRUE(QFile::exists(folder.File("wdstruct/7.jpg")));
    EXPECT_FALSE(QFile::exists(folder.File("wdstruct/007.jpg")));
}

TEST_F(GridStructuresTest, LoadingGivesBackTheGridAndRefusesBrokenStructures) {
    Make8x8();
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    const GridLines lines = ed.Lines;
    const GridCorners corners = ed.Corners;

    // Starts with another size, 3 x 4, so the 8 x 8 counts can only come from the load.
    GridEditor other;
    ASSERT_TRUE(other.Draw("3", "4", DialogsSink()));
    ASSERT_TRUE(LoadGridStructure(5, other, db(), DialogsSink()));
    EXPECT_EQ(other.RowCount, 8);
    EXPECT_EQ(other.ColCount, 8);
    EXPECT_EQ(other.Lines.NRLINES, 112);
    EXPECT_EQ(other.Corners.NRCORNERS, 64);
    EXPECT_TRUE(other.Lines.Line == lines.Line);
    EXPECT_TRUE(other.Corners.Corner == corners.Corner);
    EXPECT_EQ(other.Corners.Corner.Get(0).LAYER, 2);

    // Each broken form is refused with one message and leaves the editor as it was.
    GridEditor small;
    ASSERT_TRUE(small.Draw("2", "3", DialogsSink()));
    const GridLines smallLines = small.Lines;
    struct Case {
        const char* what;
        const char* breakSql;
        const char* mendSql;
    };
    // Each statement breaks one rule: 100 segments where 8 x 8 needs 112; 80 grid lines where 70
    // is the most; segment 7 moved to structure 99, leaving 111 rows; corner 63, the last of 0 to
    // 63, renumbered 500, so the row count is right but a number is out of range.
    for (const Case& c :
         {Case{"count", "UPDATE WDStructures SET NRLINES=100 WHERE ID=5", "UPDATE WDStructures SET NRLINES=112"},
          Case{"too big", "UPDATE WDStructures SET NRCOLS=80, NRROWS=80 WHERE ID=5",
               "UPDATE WDStructures SET NRCOLS=8, NRROWS=8"},
          Case{"row missing", "UPDATE WDS_Lines SET POS_NR=99 WHERE POS_NR=5 AND LINE_NR=7",
               "UPDATE WDS_Lines SET POS_NR=5 WHERE POS_NR=99"},
          Case{"row beyond", "UPDATE WDS_Corners SET CORNER_NR=500 WHERE POS_NR=5 AND CORNER_NR=63",
               "UPDATE WDS_Corners SET CORNER_NR=63 WHERE CORNER_NR=500"}}) {
        ASSERT_TRUE(db().Exec(c.breakSql)) << c.what;
        dialogs.Clear();
        EXPECT_FALSE(LoadGridStructure(5, small, db(), DialogsSink())) << c.what;
        EXPECT_EQ(dialogs.Messages().size(), 1) << c.what;
        EXPECT_EQ(small.RowCount, 2);
        EXPECT_TRUE(small.Lines.Line == smallLines.Line) << c.what;
        ASSERT_TRUE(db().Exec(c.mendSql)) << c.what;
        // Loaded into other and not into small, which has to keep its 2 x 3 grid for the next
        // case. Success shows that the mending worked and that the next refusal has its own cause.
        EXPECT_TRUE(LoadGridStructure(5, other, db(), DialogsSink())) << c.what << " mended";
    }
    dialogs.Clear();
    EXPECT_FALSE(LoadGridStructure(9, small, db(), DialogsSink()));
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(small.ColCount, 3);
}

// What drawing a grid, saving it as a structure and loading a structure
// refuse is told in the user's language, whole, once.
TEST_F(GridStructuresTest, WhatDrawingSavingAndLoadingRefuseIsToldInTheUsersLanguage) {
    Make8x8();
    ASSERT_EQ(SaveAs("5"), StructureSave::Saved);
    const struct Case {
        const char* what;
        const char* english;
        const char* romanian;
    } cases[] = {
        {"not whole", "The numbers of rows and columns must be whole numbers.",
         "Numerele de randuri si de coloane trebuie sa fie numere intregi."},
        {"too small", "A structure needs at least one row and one column and two grid lines in one direction.",
         "O structura are nevoie de cel putin un rand si o coloana si de doua linii de grila pe o directie."},
        {"too wide", "A structure has at most 70 grid lines in each direction.",
         "O structura are cel mult 70 linii de grila pe fiecare directie."},
        {"too many segments", "70 x 70 grid lines make 9660 segments; a structure holds at most 7999.",
         "70 x 70 linii de grila fac 9660 segmente; o structura are cel mult 7999."},
        {"nothing drawn", "Draw or load a structure before saving it.",
         "Desenati sau incarcati o structura inainte de a o salva."},
        {"counts", "Structure 5 cannot be loaded: its counts (100 segments, 64 corners) do not make a lattice of 8 x 8 "
                   "grid lines.",
         "Structura 5 nu poate fi incarcata: numerele ei (100 segmente, 64 colturi) nu formeaza o retea de 8 x 8 linii "
         "de grila."},
        {"rows", "Structure 5 cannot be loaded: its stored segments or corners do not match its counts.",
         "Structura 5 nu poate fi incarcata: segmentele sau colturile ei salvate nu corespund numerelor ei."},
        {"lattice", "Structure 5 cannot be loaded: A structure has at most 70 grid lines in each direction.",
         "Structura 5 nu poate fi incarcata: O structura are cel mult 70 linii de grila pe fiecare directie."},
    };
    ASSERT_EQ(kMaxNodeAxis, 70) << "the expected texts name the most grid lines";
    ASSERT_EQ(kMaxGridLines, 8000) << "the expected texts name the most segments";
    for (const int lang : {1, 2})
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " in language " << lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db(), lang, loadNotes));
        dialogs.Clear();
        // A std::string, so that == compares the characters and not two pointers.
        const std::string what = c.what;
        GridEditor drawn;
        // A grid already in place for each case: whatever is refused, its 3 rows must still be
        // there at the end.
        ASSERT_TRUE(drawn.Draw("3", "3", DialogsSink()));
        if (what == "not whole") {
            EXPECT_FALSE(drawn.Draw("2.5", "3", DialogsSink()));
        } else if (what == "too small") {
            // 1 x 1 grid lines have a single corner and no segment.
            EXPECT_FALSE(drawn.Draw("1", "1", DialogsSink()));
        } else if (what == "too wide") {
            EXPECT_FALSE(drawn.Draw("71", "3", DialogsSink()));
        } else if (what == "too many segments") {
            // Each direction is within the limit of 70, but 70 * 69 + 69 * 70 = 9660 segments
            // exceed 7999.
            EXPECT_FALSE(drawn.Draw("70", "70", DialogsSink()));
        } else if (what == "nothing drawn") {
            GridEditor empty;
            EXPECT_EQ(AskAndSaveGridStructure(empty, db(), state.AppDir), StructureSave::Cancelled);
        } else {
            const char* breakSql = what == "counts" ? "UPDATE WDStructures SET NRLINES=100 WHERE ID=5"
                                   : what == "rows" ? "UPDATE WDS_Lines SET POS_NR=99 WHERE POS_NR=5 AND LINE_NR=7"
                                                    : "UPDATE WDStructures SET NRCOLS=80, NRROWS=80 WHERE ID=5";
            // The savepoint lets the damage be undone without a mending statement. ROLLBACK TO
            // restores the rows but leaves the savepoint open, so RELEASE is needed to end it;
            // otherwise the next run would start inside it.
            ASSERT_TRUE(db().Exec("SAVEPOINT broken"));
            ASSERT_TRUE(db().Exec(breakSql));
            EXPECT_FALSE(LoadGridStructure(5, drawn, db(), DialogsSink()));
            ASSERT_TRUE(db().Exec("ROLLBACK TO broken"));
            ASSERT_TRUE(db().Exec("RELEASE broken"));
        }
        EXPECT_EQ(drawn.RowCount, 3) << "the grid drawn stays";
        EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromUtf8(lang == 1 ? c.english : c.romanian)});
    }
    MessageTable.clear();
}

}  // namespace
