/*
 * Drives the catalog's record editors against a demo database in a test folder and checks what
 * reaches the tables, the change log, the colour cache and the user's messages. The replay tests
 * type into the TableDataset behind a RecordEditor, post or delete through the editor's buttons,
 * then run the resulting log on a second database that started out alike. The refusal tests load
 * the messages and prepare the editor first, make the database refuse a read or a write, and lift
 * the refusal before they check the result. The application state, colour cache, message table and
 * lookups are shared by the whole process, so the fixture sets them up and puts them back around
 * its tests. The swatch and colour choice tests need no database.
 */
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ChangeLog.h"
#include "app/engine/Messages.h"
#include "catalog/engine/ColourChoice.h"
#include "catalog/engine/EditorSetups.h"
#include "catalog/engine/SeriesColourCompanySetups.h"
#include "catalog/engine/TableDataset.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "support/DatabaseFaults.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

// The demo catalog twice: the editors change "db2.mdb" as an ordinary user,
// and their change log is replayed on "copy.mdb".
struct EditorsFixture : ::testing::Test {
    test::ProgramFolder dir;
    ScriptedDialogs dialogs;
    // Members are built in the order they stand and destroyed in reverse, so `dialogs` exists
    // before `scope` refers to it and outlives it.
    ScopedDialogs scope{dialogs};
    AppState state;
    AppState* prev = nullptr;
    // A connection name of its own keeps the copy apart from the connection that `state` opens;
    // both are open during a test.
    Database copy{QStringLiteral("replay-copy")};

    // The database files must exist before FormCreate, which connects to them. The lookups and the
    // colours are then read over that connection. Both settings databases come from the same
    // maker, which is what lets a replay end in equal rows.
    void SetUp() override {
        dir.MakeProjectsDb();
        dir.MakeSettingsDb();
        dir.MakeSettingsDb(QStringLiteral("copy.mdb"));
        state.FormCreate(dir.Path());
        ASSERT_TRUE(state.ADOConnection2.IsConnected());
        // The state that was current before is kept so that TearDown can put it back. GoogleTest
        // runs TearDown even when an assertion in SetUp fails; if the connection check above
        // fails, `prev` is still null there.
        prev = SetApp(&state);
        ASSERT_TRUE(OpenCatalogLookups(state.ADOConnection2, DialogsSink()));
        CollectedMessages loadNotes;
        LoadColours(state.ADOConnection2, loadNotes);
        ASSERT_TRUE(copy.Open(dir.File("copy.mdb")));
    }
    void TearDown() override {
        // The colour cache and the message table outlive the fixture. Left filled, they would
        // carry one test's colours and language into the next.
        ColourCache.clear();
        MessageTable.clear();
        CloseCatalogLookups();
        copy.Close();
        SetApp(prev);
    }

    // One logged statement is one line, so the size of the list is the number of logged changes. A
    // log that does not exist gives an empty list, just like an empty one; a test that must tell
    // them apart asks for the file itself.
    QStringList LogLines() const {
        QFile f(state.UpdateLogPath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Reads whole rows in rowid order, so comparing two results checks the values of the columns
    // and the order of insertion. A query that fails yields no rows, the same as an empty table.
    static QList<QVariantList> Rows(Database& db, const QString& table) {
        QSqlQuery q = db.Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        QList<QVariantList> out;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i) row << q.value(i);
            out << row;
        }
        return out;
    }

    // Replays the change log on the copy: every line runs, and the table
    // holds the same rows as the edited database.
    void ExpectReplayGivesSameRows(const QString& table, int statements) {
        EXPECT_EQ(LogLines().size(), statements) << LogLines().join('\n').toStdString();
        // The tables must differ before the replay. Otherwise the equality at the end would also
        // hold for an edit that changed nothing, or for two tables that could not be read.
        EXPECT_NE(Rows(state.ADOConnection2, table), Rows(copy, table));
        const auto c = ReplayChangeLog(copy, state.UpdateLogPath);
        // A fatal assertion in a helper leaves only the helper; the test that called it goes on
        // with its next line.
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->ok, statements);
        EXPECT_EQ(c->failed, 0);
        EXPECT_EQ(Rows(state.ADOConnection2, table), Rows(copy, table));
    }

    // Moves the dataset to the first row whose column, taken as text, equals `value`. With no
    // match the position is left alone and the result is false, so the tests assert it before they
    // type. The move goes to the dataset directly, not through the editor, so pending edits are
    // posted beforehand.
    static bool Locate(RecordEditor& e, const QString& column, const QString& value) {
        TableDataset& d = e.Data();
        for (int r = 0; r < d.RecordCount(); ++r)
            if (d.RowValues(r).value(d.FieldIndex(column)).toString() == value) return d.MoveTo(r);
        return false;
    }
};

TEST_F(EditorsFixture, CompanyChangesReplayIncludingAQuoteAndATwoLineAddress) {
    RecordEditor e(state.ADOConnection2, CompaniesEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();

    // A new client with a quote in its name and an address of two lines.
    ASSERT_TRUE(e.Press(Button::Insert));
    // The quote must be doubled in the log, or it would end the SQL text after the O and the
    // insert could not be replayed.
    d.SetText(QStringLiteral("Company"), QStringLiteral("O'Brien & Fiul"));
    d.SetText(QStringLiteral("CodFiscal"), QStringLiteral("RO77"));
    d.SetText(QStringLiteral("Address"), QStringLiteral("Str. Lunga 7\nBistrita"));
    d.SetText(QStringLiteral("Tel"), QStringLiteral("0263-111"));
    // Set as a number, not as text. The last check of this test wants -1 back from the copy, so a
    // flag that came through the log as 1 would fail.
    d.SetValue(QStringLiteral("Client"), -1);
    d.SetValue(QStringLiteral("Furnizor"), 0);
    ASSERT_TRUE(e.Press(Button::Post)) << dialogs.Messages().join('|').toStdString();
    // A changed phone, a renamed company, a deleted one.
    ASSERT_TRUE(Locate(e, "Company", "Alu Profile SRL"));
    d.SetText(QStringLiteral("Tel"), QStringLiteral("0268-999999"));
    ASSERT_TRUE(e.Press(Button::Post));
    // A rename changes the very column that identifies the record, so the logged update has to
    // search by the name from before the edit.
    ASSERT_TRUE(Locate(e, "Company", "Ionescu Ion"));
    d.SetText(QStringLiteral("Company"), QStringLiteral("Ionescu Ion PFA"));
    ASSERT_TRUE(e.Press(Button::Post));
    ASSERT_TRUE(Locate(e, "Company", "Popescu Construct"));
    ASSERT_TRUE(e.DeleteAsks()) << "the form asks first";
    ASSERT_TRUE(e.Press(Button::Delete));

    const QStringList lines = LogLines();
    // Insert, changed phone, rename and delete make four lines. The line break inside the new
    // address must therefore not split its insert in two.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("insert into COMPANIES")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("'O''Brien & Fiul'"));
    // The two literals join into blank, quote, comma, blank: the end of a text padded with a
    // blank. An empty text '' does not match, since a second quote stands between the blank and
    // the comma.
    EXPECT_FALSE(lines[0].contains(" '"  ", ")) << "no blank before a closing quote";
    // The copy still holds the old name when this statement runs there. Searching for 'Ionescu Ion
    // PFA' would find no row.
    EXPECT_TRUE(lines[2].contains("where Company = 'Ionescu Ion'")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "delete from COMPANIES where Company = 'Popescu Construct';");
    ExpectReplayGivesSameRows(QStringLiteral("Companies"), 4);
    // Read from the copy, so this has to follow the replay that puts the company there. It shows
    // that the line break in the address came back as a real one.
    EXPECT_EQ(copy.Scalar("SELECT Address FROM Companies WHERE Company = ?", {"O'Brien & Fiul"})->toString(),
              "Str. Lunga 7\nBistrita");
    EXPECT_EQ(copy.Scalar("SELECT Client FROM Companies WHERE Company = ?", {"O'Brien & Fiul"})->toInt(), -1);
}

// LoadColours runs only in SetUp and the test does not call it again, so the cache changes checked
// below have to come from the editor's own posts and its delete.
TEST_F(EditorsFixture, ColourChangesReplayAndKeepTheColourCache) {
    RecordEditor e(state.ADOConnection2, ColoursEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();
    ASSERT_TRUE(e.Press(Button::Insert));
    d.SetText(QStringLiteral("cod_culoare"), QStringLiteral("RAL3000"));
    d.SetText(QStringLiteral("Descriere"), QStringLiteral("Flame red"));
    d.SetText(QStringLiteral("cod_pret"), QStringLiteral("2"));
    d.SetText(QStringLiteral("rgb"), QStringLiteral("255"));
    ASSERT_TRUE(e.Press(Button::Post)) << dialogs.Messages().join('|').toStdString();
    ASSERT_TRUE(Locate(e, "cod_culoare", "WOOD-OAK"));
    // The code and its price code change in one post, which gives one log line: with the insert
    // and the delete that makes the three statements replayed at the end.
    d.SetText(QStringLiteral("cod_culoare"), QStringLiteral("WOOD-OAK2"));
    d.SetText(QStringLiteral("cod_pret"), QStringLiteral("4"));
    ASSERT_TRUE(e.Press(Button::Post));
    ASSERT_TRUE(Locate(e, "cod_culoare", "NONE"));
    ASSERT_TRUE(e.DeleteAsks()) << "the form asks first";
    ASSERT_TRUE(e.Press(Button::Delete));

    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();
    // FindColour gives an index into ColourCache, or a negative number when the code is not there.
    // The assertion guards the indexing two lines below.
    const int red = FindColour(QStringLiteral("RAL3000"));
    ASSERT_GE(red, 0);
    EXPECT_EQ(ColourCache[size_t(red)].rgb, 255);
    EXPECT_GE(FindColour(QStringLiteral("WOOD-OAK2")), 0);
    // A rename must take the old code out of the cache as well as put the new one in; otherwise
    // lookups would still accept a colour the table no longer has.
    EXPECT_LT(FindColour(QStringLiteral("WOOD-OAK")), 0);
    EXPECT_LT(FindColour(QStringLiteral("NONE")), 0);
    // value(1) gives an empty text when the log has fewer than two lines, so a missing statement
    // fails the check instead of reading past the list.
    EXPECT_TRUE(LogLines().value(1).contains("where cod_culoare = 'WOOD-OAK'")) << LogLines().value(1).toStdString();
    ExpectReplayGivesSameRows(QStringLiteral("culori"), 3);
}

// AdministratorMode is left as the fixture has it, unlike in the test that copies a glazing set.
// The update is identified by id_geam alone.
TEST_F(EditorsFixture, GlazingDistancesOfAnOrdinaryUserReplayByIdAndAnEmptyOneIsNull) {
    RecordEditor e(state.ADOConnection2, GlazingSetsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();
    ASSERT_TRUE(Locate(e, "id_geam", "102"));
    d.SetText(QStringLiteral("DISTANCE_H"), QStringLiteral("12.25"));
    d.SetText(QStringLiteral("DISTANCE_W"), QStringLiteral("7"));
    d.SetText(QStringLiteral("SP_DIST"), QString());
    ASSERT_TRUE(e.Press(Button::Post)) << dialogs.Messages().join('|').toStdString();
    const QString line = LogLines().value(0);
    // Numbers stand in the log without quotes and with a decimal point, and the emptied field is
    // written as NULL, not as '' or 0.
    EXPECT_TRUE(line.startsWith("update GEAM set distance_h = 12.25, distance_w = 7, sp_dist = NULL"))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith("where id_geam = 102;")) << line.toStdString();

    // A distance that is no number is refused and nothing is logged.
    d.SetText(QStringLiteral("GARN_DIST_W"), QStringLiteral("1O"));
    // The typed text ends in the letter O, not a zero: it looks like 10 but is no number.
    EXPECT_FALSE(e.Press(Button::Post));
    e.Press(Button::Cancel);
    // The count of 1 covers both posts: the first logged its update, and the refused one must have
    // added nothing.
    ExpectReplayGivesSameRows(QStringLiteral("GEAM"), 1);
}

TEST_F(EditorsFixture, OptimisationParameterChangesReplayWithAnEmptyStepAsNull) {
    RecordEditor e(state.ADOConnection2, OptParamsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();
    // "S" on set 1: a copy at the end, renumbered 4, with an empty step.
    ASSERT_TRUE(Locate(e, "OptNr", "1"));
    ASSERT_TRUE(CopyAsNewAtEnd(e));
    EXPECT_EQ(d.CurrentRow(), d.RecordCount() - 1);
    // Add45 was not typed here, so the 5 shows that the copy took its values over from set 1.
    EXPECT_EQ(d.Text(QStringLiteral("Add45")), "5");
    // The copy starts with the number of its source, so it is renumbered before the post.
    d.SetText(QStringLiteral("OptNr"), QStringLiteral("4"));
    d.SetText(QStringLiteral("Step"), QString());
    ASSERT_TRUE(e.Press(Button::Post)) << dialogs.Messages().join('|').toStdString();
    ASSERT_TRUE(Locate(e, "OptNr", "2"));
    d.SetText(QStringLiteral("Min"), QStringLiteral("5800"));
    ASSERT_TRUE(e.Press(Button::Post));
    ASSERT_TRUE(Locate(e, "OptNr", "3"));
    ASSERT_TRUE(e.DeleteAsks()) << "the form asks first";
    ASSERT_TRUE(e.Press(Button::Delete));

    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 3);
    // Only the number and the step were typed; the description, 6000, 6500 and 500 come from set
    // 1. The set number is quoted as text while the measures are bare numbers.
    EXPECT_EQ(lines[0],
              "insert into OPT_PARAMS (optnr, description, min, max, step, minrest) "
              "values ('4', 'Profile bars 6000-6500', 6000, 6500, NULL, 500);");
    EXPECT_TRUE(lines[1].startsWith("update OPT_PARAMS set description = ")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "delete from OPT_PARAMS where optnr = '3';");
    // The additions per cut are not logged: the replayed copy of set 4 lacks them.
    EXPECT_FALSE(lines[0].contains("add45", Qt::CaseInsensitive));
    // ExpectReplayGivesSameRows compares whole rows and would fail here, because the additions per
    // cut are missing from the log. The six logged columns are compared instead.
    const auto c = ReplayChangeLog(copy, state.UpdateLogPath);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->failed, 0);
    // The order comes from OptNr, so the result does not depend on where the rows lie in either
    // table.
    for (const char* sql : {"SELECT OptNr, Description, Min, Max, Step, MinRest FROM Opt_Params ORDER BY OptNr"}) {
        QSqlQuery a = state.ADOConnection2.Query(sql), b = copy.Query(sql);
        int n = 0;
        while (a.next()) {
            ASSERT_TRUE(b.next());
            for (int i = 0; i < 6; ++i) EXPECT_EQ(a.value(i), b.value(i)) << n << ":" << i;
            ++n;
        }
        // The copy must have no row beyond those matched above; without this, a delete that was
        // not replayed could pass unseen.
        EXPECT_FALSE(b.next());
        // Sets 1, 2 and 4 remain: three to begin with, one copied and one deleted.
        EXPECT_EQ(n, 3);
    }
}

TEST_F(EditorsFixture, AHyphenInASeriesCodeWarnsAndStillPosts) {
    state.AdministratorMode = true;
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
    RecordEditor e(state.ADOConnection2, SeriiEditorSetup(), DialogsSink());
    // The check is attached before the editor opens, so it is in place for both posts.
    AttachSeriesHyphenCheck(e);
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();
    ASSERT_TRUE(e.Press(Button::Insert));
    d.SetText(QStringLiteral("Seria"), QStringLiteral("K-60"));
    d.SetText(QStringLiteral("tip"), QStringLiteral("1"));
    // The post succeeds although the code has a hyphen: the message is a warning, not a refusal.
    ASSERT_TRUE(e.Press(Button::Post));
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages()[0], GetMessage(55) + "\n\r" + GetMessage(32) + "\n\r'-'");
    // Without loaded texts, both sides of the comparison above would be built from the same
    // placeholder and agree. This rules that out.
    EXPECT_FALSE(GetMessage(55).startsWith("Unknown message"));
    EXPECT_EQ(state.ADOConnection2.Scalar("SELECT tip FROM Serii WHERE Seria = 'K-60'")->toInt(), 1);

    ASSERT_TRUE(e.Press(Button::Insert));
    d.SetText(QStringLiteral("Seria"), QStringLiteral("K60"));
    d.SetText(QStringLiteral("tip"), QStringLiteral("2"));  // a series has a type
    ASSERT_TRUE(e.Press(Button::Post));
    // Still the one message from K-60, as the dialogs are not cleared in between: K60 has no
    // hyphen and adds none.
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(LogLines().isEmpty());  // the series are never logged
}

TEST_F(EditorsFixture, SeriesSearchCombinesItsTwoBoxes) {
    RecordEditor e(state.ADOConnection2, SeriesSetsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    const int all = e.Data().RecordCount();
    // The demo rows that pass each pair of boxes (DK-50, DD-50 of K50; FIX-50
    // of K50 and all; the rows of all).
    auto rows = [&](const char* where) {
        // Counts straight from the table, past the editor, to have an independent number. A failed
        // query gives -1, which no record count can equal.
        const auto n = state.ADOConnection2.Scalar(QStringLiteral("SELECT COUNT(*) FROM Series_Sets WHERE ") +
                                                   QLatin1String(where));
        return n ? n->toInt() : -1;
    };
    SearchColumns(e, {{"Series", "K5"}, {"Sets_Nr", "D"}});
    EXPECT_EQ(e.Data().RecordCount(), rows("Series LIKE 'K5%' AND Sets_Nr LIKE 'D%'"));
    // Keeps the comparison above from passing with zero rows on both sides.
    EXPECT_GE(e.Data().RecordCount(), 2);
    // An empty box sets no condition, so only the other one narrows the rows. The box filled in
    // the search before must not linger.
    SearchColumns(e, {{"Series", ""}, {"Sets_Nr", "FIX"}});
    EXPECT_EQ(e.Data().RecordCount(), rows("Sets_Nr LIKE 'FIX%'"));
    EXPECT_GE(e.Data().RecordCount(), 2);
    // Typed in small letters and compared with SQLite's LIKE, which takes no account of case in
    // ASCII letters.
    SearchColumns(e, {{"Series", "al"}, {"Sets_Nr", ""}});
    EXPECT_EQ(e.Data().RecordCount(), rows("Series LIKE 'al%'"));
    EXPECT_LT(e.Data().RecordCount(), all);
    SearchColumns(e, {{"Series", ""}, {"Sets_Nr", ""}});
    EXPECT_EQ(e.Data().RecordCount(), all);
}

TEST_F(EditorsFixture, CopyOfAGlazingSetGetsItsOwnId) {
    state.AdministratorMode = true;
    RecordEditor e(state.ADOConnection2, GlazingSetsEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    ASSERT_TRUE(Locate(e, "id_geam", "101"));
    // Taken before the copy is made, because afterwards the editor stands on the new row.
    const QVariantList source = e.Data().Values();
    ASSERT_TRUE(CopyAsNewAtEnd(e, 1));
    ASSERT_TRUE(e.Press(Button::Post)) << dialogs.Messages().join('|').toStdString();
    // Read after the post, since what counts is the id that the stored record was given.
    const QVariantList copied = e.Data().StoredValues();
    EXPECT_NE(copied[0], source[0]);
    EXPECT_FALSE(copied[0].isNull());
    // Column 0 is the id and has been checked to differ; the other columns must match the source.
    // They are compared as text, so a number that comes back in another type still counts as
    // equal.
    for (int i = 1; i < source.size(); ++i) EXPECT_EQ(copied[i].toString(), source[i].toString()) << i;
}

// The number holds red in its lowest byte, then green, then blue: 15397105 is 0xEAF0F1, so red is
// F1, green F0 and blue EA, and 65536 is a blue of 1. Zero and negative numbers give no colour,
// while an empty text or one that is no number gives Keep.
TEST(ColourSwatch, PositiveZeroNegativeEmpty) {
    struct Case {
        const char* text;
        Swatch::Kind kind;
        QColor colour;
    } cases[] = {
        {"255", Swatch::Kind::Colour, QColor(255, 0, 0)},
        {"15397105", Swatch::Kind::Colour, QColor(0xF1, 0xF0, 0xEA)},
        {"65536", Swatch::Kind::Colour, QColor(0, 0, 1)},
        {"0", Swatch::Kind::None, QColor()},
        {"-1", Swatch::Kind::None, QColor()},
        {"", Swatch::Kind::Keep, QColor()},
        {"red", Swatch::Kind::Keep, QColor()},
    };
    for (const Case& c : cases) {
        const Swatch s = SwatchFromRgbText(QString::fromLatin1(c.text));
        EXPECT_EQ(s.kind, c.kind) << c.text;
        if (c.kind == Swatch::Kind::Colour) EXPECT_EQ(s.colour, c.colour) << c.text;
    }
}

TEST(ColourChoice, BiColourFillsInteriorThenExteriorAndNeedsBoth) {
    ColourChoice c;
    c.Reset();
    QString answer;
    // With one colour, the answer is the code handed in, and no box has to be filled first.
    ASSERT_TRUE(c.Answer(QStringLiteral("RAL9016"), answer));
    EXPECT_EQ(answer, "RAL9016");

    c.SetBiColour(true);
    c.RowChosen(QStringLiteral("RAL9016"));
    EXPECT_EQ(c.Interior(), "RAL9016");
    EXPECT_FALSE(c.Answer(QStringLiteral("RAL9016"), answer));  // one box empty: the window stays
    c.Enter(ColourChoice::Box::Exterior);
    c.RowChosen(QStringLiteral("RAL7016"));
    // A second choice in the same box replaces the first: the exterior goes from RAL7016 to
    // WOOD-OAK and the interior stays as it was.
    c.RowChosen(QStringLiteral("WOOD-OAK"));
    EXPECT_EQ(c.Interior(), "RAL9016");
    EXPECT_EQ(c.Exterior(), "WOOD-OAK");
    c.Enter(ColourChoice::Box::Interior);
    c.RowChosen(QStringLiteral("ANOD-NAT"));
    // The empty code handed in does not matter for two colours: the answer comes from the boxes,
    // the interior first, joined by '#'.
    ASSERT_TRUE(c.Answer(QString(), answer));
    EXPECT_EQ(answer, "ANOD-NAT#WOOD-OAK");
}

TEST(ColourChoice, SearchKeepsCodesThatContainTheText) {
    const std::vector<ColourRow> rows{{"RAL9016", "1"}, {"RAL7016", ""}, {"ANOD-NAT", "0"}, {"X016", "2"}};
    auto codes = [](const std::vector<ColourRow>& r) {
        QStringList out;
        for (const ColourRow& c : r) out << c.code;
        return out;
    };
    // The text may stand anywhere in the code, the order of the rows is kept, and case does not
    // count: "nod" finds ANOD-NAT. An empty text keeps the four rows.
    EXPECT_EQ(codes(FilterColourRows(rows, "016")), (QStringList{"RAL9016", "RAL7016", "X016"}));
    EXPECT_EQ(codes(FilterColourRows(rows, "nod")), (QStringList{"ANOD-NAT"}));
    EXPECT_EQ(codes(FilterColourRows(rows, "")).size(), 4);
    EXPECT_TRUE(FilterColourRows(rows, "zzz").empty());
}

}  // namespace

// A write the database refuses, a post, a delete, or a record being edited
// posted as the editor leaves it (a grid's move, +, a copy as a new record):
// one message names what was not stored, in the user's language, then the
// database's reason; nothing is stored, nothing logged, and an edited record
// stays in edit with what was typed.
TEST_F(EditorsFixture, AWriteTheDatabaseRefusesNamesWhatWasNotStoredInTheUsersLanguage) {
    // Post and Delete are refused directly. The other ways leave a record in edit, which has to be
    // stored first, so the refusal must also stop the move, the new row or the copy.
    enum class Way { Post, Delete, Next, MoveTo, Insert, CopyAsNew, CopyAtTheEnd };
    struct Case {
        const char* what;
        EditorSetup (*setup)();
        const char* key;  // the record's column and value that find it (and name it)
        const char* value;
        const char* field;  // the field typed into (none: the record deleted)
        const char* typed;
        Way way;
        int message;
    };
    const Case cases[] = {
        {"a colour", &ColoursEditorSetup, "cod_culoare", "RAL7016", "Descriere", "typed", Way::Post,
         kMsgColourNotSaved},
        {"an item", &ItemsEditorSetup, "ITEM_NO", "C50-01", "item_designation", "typed", Way::Post, kMsgItemNotSaved},
        {"a company", &CompaniesEditorSetup, "Company", "Ionescu Ion", "Tel", "typed", Way::Post, kMsgRecordNotSaved},
        {"a colour deleted", &ColoursEditorSetup, "cod_culoare", "RAL7016", nullptr, nullptr, Way::Delete,
         kMsgRecordNotDeleted},
        {"a cost left for the next row", &OpCostEditorSetup, "Componenta", "Labour", "Cost", "45", Way::Next,
         kMsgRecordNotSaved},
        {"a cost left for a row clicked", &OpCostEditorSetup, "Componenta", "Labour", "Cost", "45", Way::MoveTo,
         kMsgRecordNotSaved},
        {"a cost left by +", &OpCostEditorSetup, "Componenta", "Labour", "Cost", "45", Way::Insert,
         kMsgRecordNotSaved},
        {"a colour copied as new", &ColoursEditorSetup, "cod_culoare", "RAL7016", "Descriere", "typed",
         Way::CopyAsNew, kMsgColourNotSaved},
        {"a company copied at the end", &CompaniesEditorSetup, "Company", "Ionescu Ion", "Tel", "typed",
         Way::CopyAtTheEnd, kMsgRecordNotSaved},
    };
    Database& db = state.ADOConnection2;
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db, lang, loadNotes));
        for (const Case& c : cases)
        for (const test::DbFault fault : test::kDbFaults) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << test::DbFaultName(fault) << ", in language " << lang);
            dialogs.Clear();
            RecordEditor e(db, c.setup(), DialogsSink());
            ASSERT_TRUE(e.Open());
            ASSERT_TRUE(Locate(e, c.key, c.value));
            TableDataset& d = e.Data();
            const int row = d.CurrentRow();
            // Next and MoveTo(row + 1) need a row to go to. On the last row they could fail for a
            // reason other than the refused write.
            ASSERT_LT(row + 1, d.RecordCount());
            const QString table = d.Table();
            const QList<QVariantList> before = Rows(db, table);
            const QString field = QString::fromLatin1(c.field);
            if (c.field) ASSERT_TRUE(d.SetText(field, QString::fromLatin1(c.typed)));
            // Set only after the editor is open, on its record and typed into, so the write is the
            // step that meets the fault.
            test::ScopedDbFault refusing(db, fault, {table});
            ASSERT_TRUE(refusing.Ok());
            switch (c.way) {
            case Way::Post: EXPECT_FALSE(e.Press(Button::Post)); break;
            case Way::Delete: EXPECT_FALSE(e.Press(Button::Delete)); break;
            case Way::Next: EXPECT_FALSE(e.Press(Button::Next)); break;
            case Way::MoveTo: EXPECT_FALSE(e.MoveTo(row + 1)); break;
            case Way::Insert: EXPECT_FALSE(e.Press(Button::Insert)); break;
            case Way::CopyAsNew: EXPECT_FALSE(e.CopyAsNew()); break;
            case Way::CopyAtTheEnd: EXPECT_FALSE(CopyAsNewAtEnd(e, 1)); break;
            }
            // Lifted before the checks, because they read the table again and some faults could
            // refuse that read too.
            refusing.Undo();
            ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
            const QString told = dialogs.Messages().front();
            // What was not stored, by its name, then the database's reason.
            EXPECT_TRUE(told.startsWith(GetMessage(c.message).section(QStringLiteral("%2"), 0, 0).arg(c.value)))
                << qPrintable(told);
            EXPECT_TRUE(test::TellsCause(told, fault));
            EXPECT_EQ(Rows(db, table), before) << "nothing half-stored";
            EXPECT_EQ(d.CurrentRow(), row);
            if (c.field) {
                EXPECT_EQ(d.GetState(), TableDataset::State::Edit);
                EXPECT_EQ(d.Text(field), QString::fromLatin1(c.typed)) << "what was typed stays";
            }
            // Holds across the whole run because no write in this test succeeds; a single logged
            // change would leave the file there for the cases after it.
            EXPECT_FALSE(QFile::exists(state.UpdateLogPath)) << "no change logged";
            d.Cancel();
        }
    }
    // Language 2 was loaded last. The checks above take both sides from GetMessage, so these fixed
    // words show that the texts really were the Romanian ones.
    EXPECT_TRUE(GetMessage(kMsgColourNotSaved).startsWith(QStringLiteral("Culoarea")));
    EXPECT_TRUE(GetMessage(kMsgRecordNotSaved).startsWith(QStringLiteral("Inregistrarea")));
}

TEST_F(EditorsFixture, ATableTheDatabaseCannotReadIsToldSoAndReadAgainOnTheNextOpen) {
    Database& db = state.ADOConnection2;
    // Another connection holds the file: a read gives up at once.
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(db.Path()));
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA busy_timeout = 0")));
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        CollectedMessages loadNotes;
        // Loaded before the lock is taken, because the messages are read from the same database
        // and would be refused as well.
        ASSERT_TRUE(LoadMessages(db, lang, loadNotes));
        dialogs.Clear();
        ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
        RecordEditor e(db, ItemsEditorSetup(), DialogsSink());
        EXPECT_FALSE(e.Open());
        // Released before anything is asserted, so that a failed check does not leave the database
        // held.
        ASSERT_TRUE(holder.Exec(QStringLiteral("ROLLBACK")));
        ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
        const QString told = dialogs.Messages().front();
        EXPECT_TRUE(told.startsWith(GetMessage(kMsgTableNotRead).section(QStringLiteral("%2"), 0, 0).arg("ITEMS")))
            << qPrintable(told);
        EXPECT_TRUE(test::TellsCause(told, test::DbFault::Held));
        EXPECT_FALSE(told.contains(QStringLiteral("missing"))) << qPrintable(told);
        test::ExpectWholeSentence(told);
        EXPECT_FALSE(e.Data().IsOpen());
        // Readable again: the same editor reads the table whole.
        ASSERT_TRUE(e.Open()) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_EQ(e.Data().RecordCount(), Rows(db, QStringLiteral("ITEMS")).size());
        // Rules out that the editor and the plain query agree only because both found nothing.
        EXPECT_GT(e.Data().RecordCount(), 0);
    }
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith(QStringLiteral("Tabelul")));
}

// A table whose look-up in the database's list of tables is refused at its
// first row (the statement prepared, its step refused: another connection
// holds the file) is told as a table that could not be read, in each
// language, never as a table missing: whether it is there or not, the
// database has not said.
TEST_F(EditorsFixture, ATableWhoseLookUpIsRefusedAtItsFirstRowIsToldAsNotRead) {
    Database& db = state.ADOConnection2;
    ASSERT_TRUE(db.Exec(QStringLiteral("DROP TABLE GEAM")));
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA busy_timeout = 0")));
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(db.Path()));
    test::InEachLanguage(db, [&](int) {
        for (const char* table : {"ITEMS", "GEAM"}) {  // there, and not there
            SCOPED_TRACE(table);
            // SQLite reads the schema when it first prepares a statement. With the schema already
            // known to this connection, the prepare below succeeds under the lock and the refusal
            // falls on the first step.
            ASSERT_TRUE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")));  // the schema read
            ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
            {
                // The look-up's statement is prepared; its first step is refused.
                QSqlQuery probe(db.Handle());
                // Proves that the lock causes exactly the situation under test before TableDataset
                // meets it. The braces end this statement before the dataset opens.
                ASSERT_TRUE(probe.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?")));
                probe.addBindValue(QString::fromLatin1(table));
                ASSERT_FALSE(probe.exec());
            }
            TableDataset d(db, QString::fromLatin1(table));
            const bool opened = d.Open();
            ASSERT_TRUE(holder.Exec(QStringLiteral("ROLLBACK")));
            EXPECT_FALSE(opened);
            EXPECT_FALSE(d.IsOpen());
            const QString told = d.LastError();
            EXPECT_TRUE(told.startsWith(
                GetMessage(kMsgTableNotRead).section(QStringLiteral("%2"), 0, 0).arg(QString::fromLatin1(table))))
                << qPrintable(told);
            EXPECT_TRUE(told.contains(test::HeldCause())) << qPrintable(told);
            // SQLite's own wording for a held file speaks of a locked database; the user is to be
            // told the cause in the program's words instead.
            EXPECT_FALSE(told.contains(QStringLiteral("locked"))) << qPrintable(told);
            // Takes the part of the "missing" message after the table's name, which in English
            // ends "is missing in the database.", so the check does not depend on the name.
            EXPECT_FALSE(told.contains(GetMessage(kMsgTableMissingInDatabase).section(QStringLiteral("%1"), 1)))
                << qPrintable(told);
        }
    });
    // Readable again: the table there opens, the one not there is told as missing.
    TableDataset there(db, QStringLiteral("ITEMS")), gone(db, QStringLiteral("GEAM"));
    EXPECT_TRUE(there.Open()) << qPrintable(there.LastError());
    // GEAM was dropped at the start. Now that the database answers, the failure is a table truly
    // missing, and the message says so.
    EXPECT_FALSE(gone.Open());
    EXPECT_EQ(gone.LastError(), QStringLiteral("The table GEAM is missing in the database."));
}

// The colour picker's list not read whole (the database held by another
// connection, or culori failing after its first row): no colour, never the
// ones read before the failure as if all; told once as a table that could not
// be read, in the user's language.
TEST_F(EditorsFixture, AColourListNotReadWholeOffersNoColourAndIsTold) {
    Database& db = state.ADOConnection2;
    // The reader's result tells whether it offered any colour, so a list cut short after its first
    // row counts as offered and does not pass for an empty one.
    const std::vector<test::RefusedRead> reads = {
        {"the colours", &db, "culori", [&](MessageSink& m) { return !ReadColourRows(db, m).empty(); }},
    };
    test::ExpectEachRefusedReadIsTold(db, reads);
    test::InEachLanguage(db, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        test::ExpectEachPartWayReadIsTold(reads);
    });
}
