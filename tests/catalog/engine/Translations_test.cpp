/*
 * Tests the catalog's language texts, price changes and sheet imports and exports by running them
 * on database files made for each test and reading the tables back. The fixture installs its own
 * application state, whose connection is the catalog under test, and keeps a second catalog on
 * which the change log can be replayed. Sheet tests pass rows from the shared CsvDoc through a
 * saved file and a reader into an import, or hand rows straight to it. Refusal tests load the
 * messages of a language first, then make the database fail, call the code, undo the failure and
 * compare message and tables with what stood before.
 */
#include <functional>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/ChangeLog.h"
#include "app/engine/Messages.h"
#include "catalog/engine/CatalogExchange.h"
#include "catalog/engine/PriceChange.h"
#include "catalog/engine/Spreadsheet.h"
#include "catalog/engine/Translations.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/output/engine/Csvdoc.h"
#include "support/DatabaseFaults.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// The macro has to expand to a string literal, since the compiler joins it to the path. The
// closing slash lets the tests append a bare file name.
const QString kData = QStringLiteral(KESTO_SOURCE_DIR "/tests/catalog/data/");

// Holds two catalogs with the same starting content: the one the tests change, reached through
// db(), and the copy that takes the replayed log. GoogleTest builds a new fixture for each test,
// so neither rows nor log lines pass from one test to the next.
class TranslationFixture : public ::testing::Test {
protected:
    // The order matters: the state is installed first, then the files are made, then opened.
    // LoadMessages comes last because it is given no connection and needs the installed state with
    // its catalog open. A failed ASSERT here keeps the test body from running, but TearDown still
    // runs.
    void SetUp() override {
        prev = SetApp(&state);
        folder.MakeSettingsDb();
        folder.MakeSettingsDb("copy.mdb");
        state.UpdateLogPath = folder.File("update.log");
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        ASSERT_TRUE(copy.Open(folder.File("copy.mdb"), SettingsRequiredTables()));
        CollectedMessages loadNotes;
        LoadMessages(loadNotes);
    }
    // Closes both connections by hand because folder is declared after state and copy, and is
    // therefore destroyed before them. The earlier state goes back while this one still exists, so
    // the application is not left pointing at a dead object.
    void TearDown() override {
        state.ADOConnection2.Close();
        copy.Close();
        SetApp(prev);
    }
    Database& db() { return state.ADOConnection2; }
    // Gives -1 when the query yields no value, so a failed count is not taken for a count of 0.
    // Two failed counts would still be equal, which is why tests that compare two counts also
    // check one of them against 0.
    qlonglong Count(Database& d, const QString& sql, const QVariantList& params = {}) {
        auto v = d.Scalar(sql, params);
        return v ? v->toLongLong() : -1;
    }
    // Flattens each row to one string, its cells joined by '|', so whole tables compare as lists
    // and a failure prints readably. NULL and an empty text look the same here, and a query
    // without rows gives an empty list.
    QStringList Rows(Database& d, const QString& sql) {
        QStringList out;
        QSqlQuery q = d.Query(sql);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
            out << cells.join('|');
        }
        return out;
    }
    // The texts of every language but by name, so two catalogs compare whatever numbers they gave.
    QStringList Texts(Database& d) {
        // The inner joins drop a language that has neither strings nor messages. Tests that must
        // notice a bare new language therefore read the Languages table as well.
        return Rows(d, "SELECT l.Language, s.Form, s.Component, s.Field, s.Text FROM Strings s JOIN Languages l "
                       "ON l.ID = s.LangID ORDER BY 1, 2, 3, 4") +
               Rows(d, "SELECT l.Language, m.ID, m.Msg FROM Messages m JOIN Languages l ON l.ID = m.LangID "
                       "ORDER BY 1, 2");
    }
    // Applies the whole log to the copy. No value means that the replay itself could not be done,
    // while failed counts the lines that did not go through. An ASSERT in a helper ends the
    // helper, not the test that called it.
    void Replay() {
        const auto counts = ReplayChangeLog(copy, state.UpdateLogPath);
        ASSERT_TRUE(counts.has_value());
        EXPECT_EQ(counts->failed, 0);
    }

    // SetApp keeps the address of this object from SetUp to TearDown. It is declared first and so
    // outlives the other members.
    AppState state;
    AppState* prev = nullptr;
    Database copy{"translation-copy"};
    test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    // Refers to dialogs, so it has to be declared after it: members are destroyed in reverse
    // order, and the scope ends while the dialogs it names still exist.
    ScopedDialogs scope{dialogs};
};

}  // namespace

TEST_F(TranslationFixture, NewLanguageTranslatedAndReplayedOnAnotherCatalog) {
    // The other catalog numbers its languages differently: the log must name the new one.
    ASSERT_TRUE(copy.Exec("INSERT INTO Languages (ID, Language) VALUES (7, 'Klingon')"));
    // With 5 taken here and 7 in the copy, the number this catalog gives the new language cannot
    // be counted on to mean the same language there. The comparison after the replay goes by name
    // for that reason.
    ASSERT_TRUE(db().Exec("INSERT INTO Languages (ID, Language) VALUES (5, 'Elvish')"));
    CollectedMessages error;
    // Language 2 is the source: the new language starts with as many strings and messages as it
    // has. The counts below check this before any text is edited.
    const auto id = NewLanguage(db(), "Türkçe", 2, error);
    ASSERT_TRUE(id) << qPrintable(error.Texts.join('\n'));
    // Asks for more than 0 first, because the equality below would also hold if both languages had
    // no strings.
    EXPECT_GT(Count(db(), "SELECT COUNT(*) FROM Strings WHERE LangID=?", {*id}), 0);
    EXPECT_EQ(Count(db(), "SELECT COUNT(*) FROM Strings WHERE LangID=?", {*id}),
              Count(db(), "SELECT COUNT(*) FROM Strings WHERE LangID=2"));
    EXPECT_EQ(Count(db(), "SELECT COUNT(*) FROM Messages WHERE LangID=?", {*id}),
              Count(db(), "SELECT COUNT(*) FROM Messages WHERE LangID=2"));
    // The quotes have to survive being written into an SQL line of the log, and the percent sign
    // must not be taken for a placeholder. The message after it adds a line break, which a log
    // read by lines has to carry to the copy too.
    ASSERT_TRUE(UpdateStringText(db(), "F_Main", "File1", "Caption", *id, "&Dosya 'x' 100%", error));
    ASSERT_TRUE(UpdateMessageText(db(), 30, *id, "Proje yok\nsatır", error));
    // Both refused calls are made before the replay, so anything they had wrongly logged would be
    // replayed with the rest and could show as a failed line or a changed text.
    EXPECT_FALSE(NewLanguage(db(), "Türkçe", 1, error)) << "a second language of that name";
    EXPECT_FALSE(UpdateMessageText(db(), 999999, *id, "x", error)) << "no such message";

    Replay();
    // Rows from Strings and from Messages both begin with the language name, so one anchored
    // pattern picks them out of the joined list. The '|' is escaped because it means "or" in a
    // regular expression.
    const QStringList expected = Texts(db()).filter(QRegularExpression("^Türkçe\\|"));
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(Texts(copy).filter(QRegularExpression("^Türkçe\\|")), expected);
    // Inside an SQL literal a doubled quote is one quote, so this looks for the text exactly as it
    // was typed: &Dosya 'x' 100%. The replay must neither double the quotes nor lose them.
    EXPECT_EQ(Count(copy, "SELECT COUNT(*) FROM Strings s JOIN Languages l ON l.ID=s.LangID WHERE "
                          "l.Language='Türkçe' AND s.Text='&Dosya ''x'' 100%'"),
              1);
}

TEST_F(TranslationFixture, DeletingALanguage) {
    CollectedMessages error;
    // The last id is the language in use. Here 2 is in use while 1 is to be deleted, so the
    // refusal comes from the rule on language 1. In the next call both ids are 2, which tests the
    // other rule.
    EXPECT_FALSE(DeleteLanguage(db(), 1, 2, error)) << "language 1 stays";
    EXPECT_FALSE(DeleteLanguage(db(), 2, 2, error)) << "the language in use stays";
    // Copied from language 2, so that there are strings and messages to delete and not just a
    // name.
    const auto id = NewLanguage(db(), "Scratch", 2, error);
    ASSERT_TRUE(id);
    ASSERT_TRUE(DeleteLanguage(db(), *id, 1, error)) << qPrintable(error.Texts.join('\n'));
    // All three tables are checked, since rows left under a deleted id would belong to no language
    // and might turn up under a later one given the same number.
    EXPECT_EQ(Count(db(), "SELECT COUNT(*) FROM Strings WHERE LangID=?", {*id}), 0);
    EXPECT_EQ(Count(db(), "SELECT COUNT(*) FROM Messages WHERE LangID=?", {*id}), 0);
    EXPECT_EQ(Count(db(), "SELECT COUNT(*) FROM Languages WHERE ID=?", {*id}), 0);
}

TEST_F(TranslationFixture, ExportAndImportThroughEverySpreadsheetKind) {
    CollectedMessages error;
    const auto id = NewLanguage(db(), "Turkish", 2, error);
    ASSERT_TRUE(id);
    // Export to CSV and import the file back: the same texts.
    ASSERT_TRUE(ExportLanguageTexts(db(), TextTable::Strings, *id, CsvDoc, error));
    ASSERT_TRUE(CsvDoc.SaveTo(folder.File("strings.csv"), DialogsSink()));
    CsvDoc.Clear();
    const QStringList before = Rows(db(), QString("SELECT Form, Component, Field, Text FROM Strings WHERE LangID=%1 "
                                                  "ORDER BY 1, 2, 3").arg(*id));
    // Makes sure the round trip carries a real body of texts. With an empty list the comparison
    // after the import would prove nothing.
    ASSERT_GT(before.size(), 10);
    auto csv = ReadSpreadsheet(folder.File("strings.csv"), error);
    ASSERT_TRUE(csv) << qPrintable(error.Texts.join('\n'));
    EXPECT_EQ(csv->first(), QStringList({"Form", "Component", "Field", "Text"}));
    // ImportLanguageTexts takes the data rows alone, so mid(1) drops the title row. ImportCatalog,
    // used further down, is given the sheet with its titles.
    ASSERT_TRUE(ImportLanguageTexts(db(), TextTable::Strings, *id, csv->mid(1), error)) << qPrintable(error.Texts.join('\n'));
    EXPECT_EQ(Rows(db(), QString("SELECT Form, Component, Field, Text FROM Strings WHERE LangID=%1 ORDER BY 1, 2, 3")
                             .arg(*id)),
              before);

    // The workbook made for the test, in both Excel formats, gives the same rows.
    for (const QString& file : {kData + "strings.xls", kData + "strings.xlsx"}) {
        auto sheet = ReadSpreadsheet(file, error);
        ASSERT_TRUE(sheet) << qPrintable(file) << " " << qPrintable(error.Texts.join('\n'));
        // The title row and three rows of texts.
        ASSERT_EQ(sheet->size(), 4) << qPrintable(file);
        EXPECT_EQ(sheet->at(2), QStringList({"F_Main", "Edit1", "Caption", "Düzen \"x\""})) << qPrintable(file);
        ASSERT_TRUE(ImportLanguageTexts(db(), TextTable::Strings, *id, sheet->mid(1), error));
        // These three rows are now all the strings of the language, where more than ten stood
        // before: an import replaces the language's texts instead of merging into them. The second
        // pass therefore starts from the first one's result and must end at the same.
        EXPECT_EQ(Rows(db(), QString("SELECT Component, Text FROM Strings WHERE LangID=%1 ORDER BY Form, Component")
                                 .arg(*id)),
                  QStringList({"Edit1|Düzen \"x\"", "File1|&Dosya", "Label1|Dil"}));
    }
    // Read after all three imports, so a line logged by one of them would raise the count.
    QFile log(state.UpdateLogPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count('\n'), 3) << "the new language's three lines; imports log nothing";
}

TEST_F(TranslationFixture, AnImportWithABadRowLeavesTheLanguageAsItWas) {
    CollectedMessages error;
    const QStringList before = Rows(db(), "SELECT ID, Msg FROM Messages WHERE LangID=2 ORDER BY ID");
    auto sheet = ReadSpreadsheet(kData + "messages-bad.xls", error);
    ASSERT_TRUE(sheet) << qPrintable(error.Texts.join('\n'));
    EXPECT_FALSE(ImportLanguageTexts(db(), TextTable::Messages, 2, sheet->mid(1), error));
    // Row numbers in messages are those of the sheet, with the title row as row 1, although the
    // import was handed the rows without it. Row 3 is thus the second row of data.
    EXPECT_TRUE(error.Texts.join('\n').contains("Row 3")) << qPrintable(error.Texts.join('\n'));
    EXPECT_EQ(Rows(db(), "SELECT ID, Msg FROM Messages WHERE LangID=2 ORDER BY ID"), before);
    EXPECT_FALSE(ReadSpreadsheet(folder.File("none.xls"), error));
    // The workbook copied here is one that the export test reads well under its own name, so the
    // changed file ending is what makes the read fail.
    ASSERT_TRUE(QFile::copy(kData + "strings.xlsx", folder.File("broken.xls")));
    EXPECT_FALSE(ReadSpreadsheet(folder.File("broken.xls"), error)) << "an .xlsx is not read as .xls";
}

// An empty file or a title row alone once replaced a language's texts by
// nothing: it is refused and the language keeps them.
TEST_F(TranslationFixture, ASheetWithoutRowsLeavesTheLanguageItsTexts) {
    // No bytes at all, the titles of a messages sheet and the titles of a strings sheet. Each is
    // tried with both kinds below, so a title row that does not fit the kind is met as well, six
    // cases in all.
    const QByteArray files[] = {"", "ID,Message,\r\n", "Form,Component,Field,Text,\r\n"};
    for (const QByteArray& bytes : files) {
        // The same name is used for each content, so the file is truncated before it is written.
        // It is closed before the reader opens it, which also flushes the bytes.
        QFile f(folder.File("texts.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        for (const ExchangeKind kind : {ExchangeKind::Messages, ExchangeKind::Strings}) {
            SCOPED_TRACE(bytes.constData());
            const QString table = kind == ExchangeKind::Messages ? "Messages" : "Strings";
            // A table name cannot be bound as a parameter, so it is joined into the text. It comes
            // from the fixed pair above.
            const qlonglong before = Count(db(), "SELECT COUNT(*) FROM " + table + " WHERE LangID = 1");
            ASSERT_GT(before, 0);
            CollectedMessages error;
            const auto sheet = ReadSpreadsheet(folder.File("texts.csv"), error);
            // Reading must succeed even for the empty file: the refusal under test belongs to the
            // import, not to the reader.
            ASSERT_TRUE(sheet) << qPrintable(error.Texts.join('\n'));
            ExchangeChoice c;
            c.kind = kind;
            // Starts at -1 so that the 0 checked below can only have been written by the import.
            int updated = -1;
            EXPECT_FALSE(ImportCatalog(db(), c, *sheet, &updated, error));
            EXPECT_EQ(error.Texts, QStringList{"The sheet holds no rows to import; the language keeps its texts."});
            EXPECT_EQ(updated, 0);
            EXPECT_EQ(Count(db(), "SELECT COUNT(*) FROM " + table + " WHERE LangID = 1"), before);
        }
    }
}

TEST_F(TranslationFixture, PriceStatementOfTheExampleAndItsEffect) {
    // Raises the first price by 10 percent, leaves the others at 0 percent, and rounds down to
    // multiples of 0.05 in groups 20 and 21. A percentage p becomes the factor 1 + p/100, so 10
    // gives 1.1 and 0 gives 1. The semicolon that ends the group list is dropped, and the groups
    // come out as ('20','21').
    PriceChangeRequest r;
    r.rounding = PriceRounding::Down;
    r.multiple = "0.05";
    r.percentages.fill("0");
    r.percentages[0] = "10";
    r.groups = "20,21;";
    const PriceStatement s = BuildPriceStatement(r);
    ASSERT_EQ(s.messageId, 0);
    ASSERT_TRUE(s.refusal.isEmpty());
    // Setting item_group to itself changes nothing, but it gives the list a first assignment, so
    // each price can follow with a leading comma. A price with 0 percent still gets its rounding.
    EXPECT_TRUE(s.logLine.startsWith("update ITEMS set item_group=item_group, "
                                     "item_price_unit=fix(item_price_unit*1.1/0.05)*0.05, "
                                     "item_price_surf1=fix(item_price_surf1*1/0.05)*0.05"))
        << qPrintable(s.logLine);
    EXPECT_TRUE(s.logLine.endsWith("item_price=fix(item_price*1/0.05)*0.05 where item_group in ('20','21')"));

    // An item outside both groups serves as the control: its price must come through the change
    // untouched.
    const auto other = db().Scalar("SELECT ITEM_NO FROM ITEMS WHERE ITEM_GROUP NOT IN ('20','21') LIMIT 1");
    ASSERT_TRUE(other);
    const double otherBefore =
        db().Scalar("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO=?", {other->toString()})->toDouble();
    const auto item = db().Scalar("SELECT ITEM_NO FROM ITEMS WHERE ITEM_GROUP='20' LIMIT 1");
    ASSERT_TRUE(item);
    ASSERT_TRUE(db().Exec("UPDATE ITEMS SET ITEM_PRICE_UNIT=3.97 WHERE ITEM_NO=?", {item->toString()}));
    CollectedMessages told;
    // Refused by the database: the prices named as not changed, then why, and none changed.
    const QStringList prices = Rows(db(), "SELECT ITEM_NO, ITEM_PRICE_UNIT FROM ITEMS ORDER BY rowid");
    // SQLite now refuses writes on this connection but still answers reads. The prices were listed
    // after 3.97 was set, so they are the right state to compare with once the refused change has
    // returned.
    ASSERT_TRUE(db().Exec("PRAGMA query_only = ON"));
    EXPECT_FALSE(RunPriceChange(db(), s, told));
    ASSERT_TRUE(db().Exec("PRAGMA query_only = OFF"));
    ASSERT_EQ(told.Texts.size(), 1);
    // Filling the placeholder with an empty text leaves the fixed wording, which the message must
    // begin with. The database's reason is checked on its own in the next line.
    EXPECT_TRUE(told.Texts[0].startsWith(GetMessage(kMsgPricesNotChanged).arg(QString()))) << qPrintable(told.Texts[0]);
    EXPECT_TRUE(test::TellsCause(told.Texts[0], test::DbFault::ReadOnly));
    EXPECT_EQ(Rows(db(), "SELECT ITEM_NO, ITEM_PRICE_UNIT FROM ITEMS ORDER BY rowid"), prices);
    told.Texts.clear();
    ASSERT_TRUE(RunPriceChange(db(), s, told)) << qPrintable(told.Texts.join('|'));
    // 3.97 * 1.1 = 4.367, down to a multiple of 0.05.
    EXPECT_NEAR(db().Scalar("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO=?", {item->toString()})->toDouble(), 4.35,
                1e-9);
    EXPECT_DOUBLE_EQ(
        db().Scalar("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO=?", {other->toString()})->toDouble(),
        otherBefore);
    // The cache follows at once.
    const int k = FindItem(item->toString());
    // The test never loads the items itself, so the new price in the cache is the work of
    // RunPriceChange. A negative index means not found and has to stop here, before it is cast to
    // an unsigned one.
    ASSERT_GE(k, 0);
    EXPECT_NEAR(ItemCache[size_t(k)].item_price_unit, 4.35, 1e-9);
    // The log replays on the other catalog to the same price.
    ASSERT_TRUE(copy.Exec("UPDATE ITEMS SET ITEM_PRICE_UNIT=3.97 WHERE ITEM_NO=?", {item->toString()}));
    // The log holds a formula on the old price, not the result, which is why the copy was set to
    // 3.97 first. This also shows that the refused attempt was not logged: a second replayed line
    // would turn 4.35 into 4.785 and round it down to 4.75.
    Replay();
    EXPECT_NEAR(copy.Scalar("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO=?", {item->toString()})->toDouble(), 4.35,
                1e-9);
}

TEST_F(TranslationFixture, PriceChangeRefusals) {
    // A refusal comes in one of two forms: a message number, or a text in the statement with the
    // number left at 0. That is why message and refused are kept apart, and some cases expect 0
    // together with true.
    struct Case {
        PriceRounding rounding;
        QString multiple, percentage, groups;
        int message;
        bool refused;
    };
    // The multiple is checked only when prices are rounded: "abc" is refused with Up and ignored
    // with None. A percentage has to be a number, so an empty one and "x" are refused. In the
    // groups a space after a comma and one final semicolon pass, while a second semicolon or SQL
    // text does not. The rows with statements hidden in them must be refused before any SQL is
    // built.
    const Case cases[] = {
        {PriceRounding::Up, "abc", "0", "", 35, true},
        {PriceRounding::None, "abc", "5", "", 0, false},
        {PriceRounding::Nearest, "0", "0", "", 35, true},
        {PriceRounding::None, "0.01", "", "", 0, true},
        {PriceRounding::None, "0.01", "x", "", 0, true},
        {PriceRounding::None, "0.01", "5", "1);drop table x", 0, true},
        {PriceRounding::None, "0.01", "5", "1,2;;", 0, true},
        {PriceRounding::None, "0.01", "5", "1, 2;", 0, false},
        {PriceRounding::Down, "0.05); drop table ITEMS; --", "5", "", 35, true},
        // -100 makes the price 0; below it a price would change its sign.
        {PriceRounding::None, "0.01", "-100", "", 0, false},
        {PriceRounding::None, "0.01", "-100.5", "", 0, true},
        // Every percentage 0: nothing changes unless the prices are rounded.
        {PriceRounding::None, "0.01", "0", "", 0, true},
        {PriceRounding::None, "0.01", " -0 ", "", 0, true},
        {PriceRounding::Nearest, "0.1", "0", "", 0, false},
    };
    for (const Case& c : cases) {
        PriceChangeRequest r;
        r.rounding = c.rounding;
        r.multiple = c.multiple;
        r.percentages.fill("0");
        // The last of the percentages, the one applied to item_price, takes the value of the case.
        // The rest stay at "0" so that they cannot cause a refusal of their own or hide the rule
        // that a change must change something.
        r.percentages[11] = c.percentage;
        r.groups = c.groups;
        const PriceStatement s = BuildPriceStatement(r);
        EXPECT_EQ(s.messageId, c.message) << qPrintable(c.multiple + " " + c.percentage + " " + c.groups);
        EXPECT_EQ(s.messageId != 0 || !s.refusal.isEmpty(), c.refused)
            << qPrintable(c.multiple + " " + c.percentage + " " + c.groups);
        EXPECT_EQ(s.sql.isEmpty(), c.refused) << "a refused change has no statement to run";
        EXPECT_EQ(s.logLine.isEmpty(), c.refused) << "nor one to log";
    }
    // -100 for the price: the factor 0.
    PriceChangeRequest r;
    // The rounding is left at its default here. The expected ending has no fix() around the price,
    // so the default is no rounding, and 1 - 100/100 gives the factor 0.
    r.percentages.fill("0");
    r.percentages[11] = "-100";
    EXPECT_TRUE(BuildPriceStatement(r).sql.endsWith(", item_price=item_price*0")) << qPrintable(BuildPriceStatement(r).sql);
    // Every box 0 and no rounding: the refusal says that nothing would change.
    r.percentages[11] = "0";
    EXPECT_TRUE(BuildPriceStatement(r).refusal.contains("no price would change")) << qPrintable(BuildPriceStatement(r).refusal);
    // The texts with "drop table" went through the builder above. The table is still in the
    // schema.
    EXPECT_EQ(Count(db(), "SELECT COUNT(*) FROM sqlite_master WHERE name='ITEMS'"), 1);
}

TEST_F(TranslationFixture, CatalogExportAndImportOfItemDesignations) {
    CollectedMessages loadNotes;
    // SetUp loads messages but no items, and the checks below measure the sheet against the size
    // and first entry of the cache.
    LoadItems(db(), loadNotes);
    ASSERT_FALSE(ItemCache.empty());
    ExchangeChoice c;
    c.kind = ExchangeKind::Items;
    ASSERT_TRUE(ExportCatalog(db(), c, CsvDoc, DialogsSink()));
    CollectedMessages error;
    ASSERT_TRUE(CsvDoc.SaveTo(folder.File("items.csv"), DialogsSink()));
    CsvDoc.Clear();
    auto sheet = ReadSpreadsheet(folder.File("items.csv"), error);
    ASSERT_TRUE(sheet);
    // One row for each cached item and the title row. Sheet row 1 is therefore cache entry 0,
    // which the edit below and the check after the import rely on.
    ASSERT_EQ(sheet->size(), qsizetype(ItemCache.size() + 1));
    // Change one designation in the sheet, add an unknown key: the first is written, the second skipped.
    (*sheet)[1][1] = "Renamed, \"quoted\"";
    sheet->append(QStringList{"NO-SUCH-ITEM", "x"});
    int updated = 0;
    ASSERT_TRUE(ImportCatalog(db(), c, *sheet, &updated, error)) << qPrintable(error.Texts.join('\n'));
    // Counts the rows that found their item, including those whose designation did not change. The
    // appended key found none and is left out without stopping the import.
    EXPECT_EQ(updated, int(ItemCache.size()));
    EXPECT_EQ(ItemCache[0].item_designation, "Renamed, \"quoted\"") << "the cache was reloaded";
    EXPECT_EQ(Count(db(), "SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO='NO-SUCH-ITEM'"), 0);

    // Prices: a cell that is not a number stops the import and nothing is written.
    c.prices = true;
    ASSERT_TRUE(ExportCatalog(db(), c, CsvDoc, DialogsSink()));
    ASSERT_TRUE(CsvDoc.SaveTo(folder.File("prices.csv"), DialogsSink()));
    CsvDoc.Clear();
    sheet = ReadSpreadsheet(folder.File("prices.csv"), error);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->first().size(), 12);
    (*sheet)[1][1] = "99.5";
    (*sheet)[2][1] = "cheap";
    // The good price 99.5 stands in the row before the bad cell "cheap", so an import that wrote
    // row by row and stopped at the error would have let it through.
    EXPECT_FALSE(ImportCatalog(db(), c, *sheet, &updated, error));
    EXPECT_NE(ItemCache[0].item_price_unit, 99.5);
}

// By the maker's code ("New" key), every row updates the one item it stands
// for, as the export wrote them, even where panes share a code; the shared
// code is reported.
TEST_F(TranslationFixture, ImportByMakersCodeUpdatesOneItemPerRow) {
    // Two different items now share one maker's code, which makes that key ambiguous.
    ASSERT_TRUE(db().Exec("UPDATE ITEMS SET item_cod_fabrica = 'PANE' WHERE item_no IN ('FLOAT4.G4', 'GL4-16-4')"));
    CollectedMessages loadNotes;
    LoadItems(db(), loadNotes);
    ExchangeChoice c;
    c.kind = ExchangeKind::Items;
    // The export and the import have to use the same choice, as it decides what the first column
    // holds: here the maker's code instead of the item number.
    c.newKey = true;
    ASSERT_TRUE(ExportCatalog(db(), c, CsvDoc, DialogsSink()));
    CollectedMessages error;
    ASSERT_TRUE(CsvDoc.SaveTo(folder.File("new.csv"), DialogsSink()));
    CsvDoc.Clear();
    auto sheet = ReadSpreadsheet(folder.File("new.csv"), error);
    ASSERT_TRUE(sheet);
    QList<int> paneRows;
    // Starts at 1 to pass over the titles. value(0) gives an empty text for a row without cells,
    // where an index would be out of range.
    for (int r = 1; r < sheet->size(); ++r)
        if ((*sheet)[r].value(0) == "PANE") paneRows << r;
    ASSERT_EQ(paneRows.size(), 2);
    (*sheet)[paneRows[0]][1] = "First pane";
    (*sheet)[paneRows[1]][1] = "Second pane";
    // The shared code told once, in the user's language.
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        ASSERT_TRUE(LoadMessages(db(), lang, loadNotes));
        // Blanks both designations before each pass, so the second language cannot pass on what
        // the first import left behind.
        ASSERT_TRUE(db().Exec("UPDATE ITEMS SET item_designation = '' WHERE item_cod_fabrica = 'PANE'"));
        int updated = 0;
        error.Texts.clear();
        ASSERT_TRUE(ImportCatalog(db(), c, *sheet, &updated, error));
        // Two rows carry the shared code, yet there must be one message. The list was cleared just
        // before the call, so nothing older is counted.
        ASSERT_EQ(error.Texts.size(), 1) << qPrintable(error.Texts.join('|'));
        EXPECT_TRUE(error.Texts[0].startsWith(GetMessage(kMsgMakerCodeAmbiguous).section("%1", 0, 0)))
            << qPrintable(error.Texts[0]);
        EXPECT_TRUE(error.Texts[0].contains("PANE")) << qPrintable(error.Texts[0]);
        // In rowid order, the first sheet row with the code must have gone to the first item and
        // the second to the other. Updating by code alone would leave "Second pane" in both.
        const QStringList designations =
            Rows(db(), "SELECT item_designation FROM ITEMS WHERE item_cod_fabrica = 'PANE' ORDER BY rowid");
        EXPECT_EQ(designations, QStringList({"First pane", "Second pane"})) << "one item per row, not both by each";
    }
    // The checks in the loop take their expected wording from GetMessage too and would agree even
    // if the language never changed. The loop ends in language 2, so a fixed piece of its wording
    // settles that.
    EXPECT_TRUE(GetMessage(kMsgMakerCodeAmbiguous).startsWith("Codul de fabricant"));
}

// The items of the makers' codes cannot be read, the database held by another
// connection: nothing is imported, and told so with the database's reason.
TEST_F(TranslationFixture, AnImportByMakersCodeWhoseItemsCannotBeReadImportsNothing) {
    ExchangeChoice c;
    c.kind = ExchangeKind::Items;
    c.newKey = true;
    // No such file is made: the rows are handed over directly, and the name is there to be quoted
    // in the message.
    c.file = folder.File("new.csv");
    const QStringList before = Rows(db(), "SELECT item_no, item_designation FROM ITEMS ORDER BY rowid");
    // A lock has to come from a second connection to the same file, because a connection is not
    // shut out by its own transaction.
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(db().Path()));
    // With no waiting time a locked database fails at once instead of holding up the test until a
    // timeout runs out.
    ASSERT_TRUE(db().Exec("PRAGMA busy_timeout = 0"));
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        CollectedMessages loadNotes, told;
        ASSERT_TRUE(LoadMessages(db(), lang, loadNotes));
        // Taken after the messages are loaded and given back before the table is read again, since
        // this test's own reads would be refused as well while the lock is held.
        ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE"));
        int updated = -1;
        EXPECT_FALSE(ImportCatalog(db(), c, {{"Code"}, {"PANE", "First pane"}}, &updated, told));
        ASSERT_TRUE(holder.Exec("ROLLBACK"));
        EXPECT_EQ(updated, 0);
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('|'));
        EXPECT_TRUE(told.Texts[0].startsWith(GetMessage(kMsgFileNotImported).arg(c.file).section("%2", 0, 0)))
            << qPrintable(told.Texts[0]);
        EXPECT_TRUE(test::TellsCause(told.Texts[0], test::DbFault::Held));
        EXPECT_EQ(Rows(db(), "SELECT item_no, item_designation FROM ITEMS ORDER BY rowid"), before);
    }
}

// A workbook of tens of thousands of rows, most of them empty (as a fuzzer
// made it: 38,665 rows of 4 columns from 5.6 KB), imported as the set help
// captions: every row whose key names a caption writes it, the rest of the
// catalog stays as it was, and the import takes one statement for all rows.
TEST_F(TranslationFixture, AWorkbookOfThousandsOfRowsWritesTheRowsItNames) {
    CollectedMessages error;
    auto sheet = ReadSpreadsheet(kData + "long-sheet.xls", error);
    ASSERT_TRUE(sheet) << qPrintable(error.Texts.join('\n'));
    // Guards the point of the test: with a much smaller workbook the checks below could pass
    // without trying a long import.
    ASSERT_GT(sheet->size(), 30000);
    QHash<QString, QString> before;
    QStringList ids;
    {
        // The query lives in a block of its own, so it is destroyed and its read of Set_Help ended
        // before the import writes to that table.
        QSqlQuery q = db().Query("SELECT ID, Caption FROM Set_Help ORDER BY ID");
        while (q.next()) {
            before.insert(q.value(0).toString(), q.value(1).toString());
            ids << q.value(0).toString();
        }
    }
    ASSERT_GE(ids.size(), 2);
    // A few rows far apart name captions: the first, one in the middle and the
    // last row of the sheet, the last two naming the same caption.
    (*sheet)[1] = QStringList{ids[0], "First row"};
    (*sheet)[sheet->size() / 2] = QStringList{ids[1], "Middle row"};
    (*sheet)[sheet->size() - 1] = QStringList{ids[1], "Last row"};
    // What the sheet says of each caption: its last row of that key wins.
    QHash<QString, QString> named;
    // Counts rows, not captions, because that is what the import reports. The middle row and the
    // last row name the same caption and count as two.
    int naming = 0;
    for (qsizetype r = 1; r < sheet->size(); ++r) {
        const QStringList& cells = (*sheet)[r];
        // Works out the expected result by the import's own rules: a row without cells or with an
        // unknown key is passed over, and insert() overwrites, so a later row with the same key
        // wins.
        if (cells.isEmpty() || !before.contains(cells.value(0))) continue;
        named.insert(cells.value(0), cells.value(1));
        ++naming;
    }
    ExchangeChoice c;
    c.kind = ExchangeKind::SetHelp;
    int updated = -1;
    ASSERT_TRUE(ImportCatalog(db(), c, *sheet, &updated, error)) << qPrintable(error.Texts.join('\n'));
    EXPECT_EQ(updated, naming);
    EXPECT_GE(naming, 3);
    EXPECT_EQ(named.value(ids[0]), "First row");
    EXPECT_EQ(named.value(ids[1]), "Last row");
    QSqlQuery q = db().Query("SELECT ID, Caption FROM Set_Help");
    int rows = 0;
    while (q.next()) {
        ++rows;
        const QString id = q.value(0).toString();
        // A caption named in the sheet must have the text of its last row there. One that is not
        // named falls back to the text read before the import.
        EXPECT_EQ(q.value(1).toString(), named.value(id, before.value(id))) << "caption " << qPrintable(id);
    }
    // Together with the loop this shows that no caption was added or lost, as an unknown key in
    // the sheet must not create a row.
    EXPECT_EQ(rows, before.size());
}

// A sheet the database refuses to store, at its first row or half-way:
// nothing of it is stored, and one message names the file, in the user's
// language, then the database's reason.
TEST_F(TranslationFixture, AnImportTheDatabaseRefusesNamesTheFileNotImported) {
    struct Case {
        const char* refusal;  // what makes the database refuse, and undoes it
        const char* undo;
        const char* reason;   // what its reason says
    };
    // The first case refuses writes from the first row on. The trigger lets RAL9016 pass and stops
    // at RAL7016, the second row of data, so there something might already have been written that
    // has to be taken back.
    const Case cases[] = {
        {"PRAGMA query_only = ON", "PRAGMA query_only = OFF", test::kNotWritable},
        {"CREATE TRIGGER refuse BEFORE UPDATE ON culori WHEN NEW.cod_culoare = 'RAL7016' "
         "BEGIN SELECT RAISE(ABORT, 'refused here'); END",
         "DROP TRIGGER refuse", "refused here"},
    };
    ExchangeChoice c;
    c.kind = ExchangeKind::Colours;
    c.file = folder.File("colours.csv");
    const QList<QStringList> sheet{{"Code", "Description"}, {"RAL9016", "White renamed"}, {"RAL7016", "Grey renamed"}};
    const QStringList before = Rows(db(), "SELECT * FROM culori ORDER BY rowid");
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db(), lang, loadNotes));
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.refusal << " in language " << lang);
            ASSERT_TRUE(db().Exec(k.refusal));
            CollectedMessages told;
            int updated = -1;
            EXPECT_FALSE(ImportCatalog(db(), c, sheet, &updated, told));
            // Undone before the checks, so that a failed ASSERT cannot skip it and the next case
            // meets its own refusal alone.
            ASSERT_TRUE(db().Exec(k.undo));
            ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('\n'));
            // The template is cut at %2 before the file name is filled in, which leaves the
            // wording up to the database's reason.
            EXPECT_TRUE(told.Texts[0].startsWith(GetMessage(kMsgFileNotImported).section("%2", 0, 0).arg(c.file)))
                << qPrintable(told.Texts[0]);
            EXPECT_TRUE(test::TellsReason(told.Texts[0], k.reason)) << qPrintable(told.Texts[0]);
            EXPECT_EQ(updated, 0);
            EXPECT_EQ(Rows(db(), "SELECT * FROM culori ORDER BY rowid"), before) << "nothing half-stored";
        }
    }
    EXPECT_TRUE(GetMessage(kMsgFileNotImported).startsWith("Nimic din fisierul"));
}

// The translations' writes the database refuses (every write refused, or one
// row of a sheet): one message names what was not stored, in the user's
// language, then the database's reason; no language, text or message is
// half-stored.
TEST_F(TranslationFixture, AWriteTheDatabaseRefusesNamesWhatWasNotStoredInTheUsersLanguage) {
    // Statements that bring the refusal about, those that take it away again, and the words
    // expected in the reason. One refusal may need several triggers, so both are lists.
    struct Refusal {
        QStringList make, undo;
        const char* reason;
    };
    QStringList triggers, drops;
    // Nine triggers, one for each pair of table and operation. Whatever table a write touches
    // first, and however it does so, it is refused.
    for (const char* table : {"Strings", "Messages", "Languages"})
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            const QString name = QStringLiteral("refuse_%1_%2").arg(QLatin1String(table), QLatin1String(op));
            triggers << QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                            .arg(name, QLatin1String(op), QLatin1String(table));
            drops << QStringLiteral("DROP TRIGGER %1").arg(name);
        }
    const Refusal refusals[] = {
        {{"PRAGMA query_only = ON"}, {"PRAGMA query_only = OFF"}, test::kNotWritable},
        {triggers, drops, "refused here"},
        // One row of a sheet: the others were stored before it.
        {{"CREATE TRIGGER refuse_row BEFORE INSERT ON Messages WHEN NEW.ID = 66 "
          "BEGIN SELECT RAISE(ABORT, 'row refused'); END",
          "CREATE TRIGGER refuse_string BEFORE INSERT ON Strings WHEN NEW.Text = 'second' "
          "BEGIN SELECT RAISE(ABORT, 'row refused'); END"},
         {"DROP TRIGGER refuse_row", "DROP TRIGGER refuse_string"},
         "row refused"},
    };
    // Takes the key of a string that exists, so the update of a text fails because of the database
    // and not because there is no such string.
    QSqlQuery first = db().Query("SELECT Form, Component, Field FROM Strings WHERE LangID = 2 ORDER BY rowid LIMIT 1");
    ASSERT_TRUE(first.next());
    const QString form = first.value(0).toString(), component = first.value(1).toString(),
                  field = first.value(2).toString();
    // In both sheets the first row is acceptable and the second is the one the row triggers stop,
    // by number 66 or by the text "second".
    const QList<QStringList> messageRows{{"65", "first"}, {"66", "second"}};
    const QList<QStringList> stringRows{{form, component, field, "first"}, {"F_X", "C_X", "second", "second"}};
    // Each write, the message that names what it did not store (with its
    // arguments but the reason), and whether a row refused alone stops it.
    struct Write {
        const char* what;
        std::function<bool(CollectedMessages&)> write;
        int message;
        QStringList args;
        bool byRow;
    };
    // The calls are ones the code's own rules allow, so that the database is what refuses them:
    // language 2 may be deleted here because 1 is given as the one in use. " Deutsch " is passed
    // with spaces, and the message must name it without them.
    const std::vector<Write> writes = {
        {"a text translated",
         [&](CollectedMessages& m) { return UpdateStringText(db(), form, component, field, 2, "typed", m); },
         kMsgStringTextNotSaved, {form, component, field, "Romana"}, false},
        {"a message translated", [&](CollectedMessages& m) { return UpdateMessageText(db(), 65, 2, "typed", m); },
         kMsgMessageTextNotSaved, {"65", "Romana"}, false},
        {"a language added", [&](CollectedMessages& m) { return NewLanguage(db(), " Deutsch ", 1, m).has_value(); },
         kMsgLanguageNotAdded, {"Deutsch"}, false},
        {"a language deleted", [&](CollectedMessages& m) { return DeleteLanguage(db(), 2, 1, m); },
         kMsgLanguageNotDeleted, {"Romana"}, false},
        {"messages imported",
         [&](CollectedMessages& m) { return ImportLanguageTexts(db(), TextTable::Messages, 2, messageRows, m); },
         kMsgLanguageTextsNotImported, {"Romana"}, true},
        {"strings imported",
         [&](CollectedMessages& m) { return ImportLanguageTexts(db(), TextTable::Strings, 2, stringRows, m); },
         kMsgLanguageTextsNotImported, {"Romana"}, true},
    };
    // Adds the Languages table itself, since Texts() would not show a language row that was stored
    // without any texts.
    const auto stored = [this] { return Texts(db()) + Rows(db(), "SELECT ID, Language FROM Languages ORDER BY ID"); };
    const QStringList before = stored();
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db(), lang, loadNotes));
        for (const Refusal& k : refusals) {
            const bool oneRow = QString::fromLatin1(k.reason) == "row refused";
            for (const Write& w : writes) {
                // The row triggers fire just for the rows of the two sheets. The other writes
                // would succeed under them and really change the catalog.
                if (oneRow && !w.byRow) continue;
                SCOPED_TRACE(testing::Message() << w.what << ", " << k.reason << ", language " << lang);
                for (const QString& sql : k.make) ASSERT_TRUE(db().Exec(sql)) << qPrintable(db().LastError());
                CollectedMessages told;
                EXPECT_FALSE(w.write(told));
                for (const QString& sql : k.undo) ASSERT_TRUE(db().Exec(sql));
                ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join('\n'));
                // The message with its arguments, up to the database's reason.
                QString expected = GetMessage(oneRow ? kMsgLanguageRowNotImported : w.message);
                // A refused row is named by its number in the sheet and its cells: for the
                // messages "3" and "66, second", the title row being row 1.
                const QStringList args = oneRow ? QStringList{"3", QStringList(w.what == QString("messages imported")
                                                                                   ? messageRows[1]
                                                                                   : stringRows[1])
                                                                       .join(", ")}
                                                : w.args;
                for (const QString& a : args) expected = expected.arg(a);
                // Each arg() call fills the lowest placeholder left, so after the loop the first
                // '%' marks the place of the reason. Cutting there leaves the part that can be
                // compared.
                expected = expected.section('%', 0, 0);
                EXPECT_TRUE(told.Texts[0].startsWith(expected)) << qPrintable(told.Texts[0]) << "\n"
                                                                << qPrintable(expected);
                EXPECT_TRUE(test::TellsReason(told.Texts[0], k.reason)) << qPrintable(told.Texts[0]);
                EXPECT_EQ(stored(), before) << "nothing half-stored";
            }
        }
    }
    EXPECT_TRUE(GetMessage(kMsgLanguageNotAdded).startsWith("Limba"));
}

// A row of a sheet that names no text (no number, no form): refused before
// anything is stored, named by its row, in the user's language.
TEST_F(TranslationFixture, ARowOfASheetThatNamesNoTextIsRefusedInTheUsersLanguage) {
    const QStringList before = Texts(db());
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db(), lang, loadNotes));
        CollectedMessages told;
        EXPECT_FALSE(ImportLanguageTexts(db(), TextTable::Messages, 2, {{"65", "first"}, {"x", "second"}}, told));
        // The number differs from the one below by the title row: ImportLanguageTexts gets data
        // rows alone and counts the missing titles, so its second row is 3. ImportCatalog gets the
        // titles in the sheet, so its second row is 2.
        EXPECT_EQ(told.Texts, QStringList{GetMessage(kMsgLanguageRowRefused).arg("3", "x, second")});
        ExchangeChoice c;
        c.kind = ExchangeKind::Items;
        c.prices = true;
        c.file = folder.File("prices.csv");
        told.Texts.clear();
        // The caller may pass null for the count if it has no use for it.
        EXPECT_FALSE(ImportCatalog(db(), c, {{"Item"}, {"C50-01", "no price"}}, nullptr, told));
        EXPECT_EQ(told.Texts, QStringList{GetMessage(kMsgCatalogRowRefused).arg("2", "C50-01, no price")});
        // The first row of the messages sheet was a good one, so unchanged texts show that the
        // rows are checked before the first is stored.
        EXPECT_EQ(Texts(db()), before);
    }
    EXPECT_TRUE(GetMessage(kMsgLanguageRowRefused).startsWith("Randul"));
    EXPECT_TRUE(GetMessage(kMsgCatalogRowRefused).startsWith("Randul"));
}

// An export whose table cannot be read is told as a read that failed and
// leaves nothing to be written: no file is told as written with some or none
// of its rows.
TEST_F(TranslationFixture, AnExportWhoseTableCannotBeReadIsToldAndLeavesNothingToWrite) {
    ExchangeChoice help;
    help.kind = ExchangeKind::SetHelp;
    ExchangeChoice messages;
    messages.kind = ExchangeKind::Messages;
    messages.langId = 1;
    // The export runs first, as the argument of this helper, and the helper then checks that
    // CsvDoc holds nothing ready to save. It hands the result on unchanged.
    const auto exported = [&](bool done) {
        EXPECT_FALSE(CsvDoc.IsReady()) << "rows left to be written";
        return done;
    };
    test::ExpectEachRefusedReadIsTold(db(), {
        {"the sets' help", &db(), "Set_Help",
         [&](MessageSink& m) { return exported(ExportCatalog(db(), help, CsvDoc, m)); }},
        {"the messages", &db(), "Messages",
         [&](MessageSink& m) { return exported(ExportCatalog(db(), messages, CsvDoc, m)); }},
        {"the strings", &db(), "Strings",
         [&](MessageSink& m) { return exported(ExportLanguageTexts(db(), TextTable::Strings, 1, CsvDoc, m)); }},
    });
    // CsvDoc is shared with the other tests, so it is left empty for them.
    CsvDoc.Clear();
}

// A new language whose source cannot be read, the database held by another
// connection: told as a read that failed (the source is there), nothing added.
TEST_F(TranslationFixture, ANewLanguageWhoseSourceCannotBeReadIsToldSoAndAddsNothing) {
    const QStringList before = Texts(db()) + Rows(db(), "SELECT ID, Language FROM Languages ORDER BY ID");
    test::ExpectEachRefusedReadIsTold(db(), {
        {"a language added", &db(), "Languages",
         [&](MessageSink& m) { return NewLanguage(db(), "Deutsch", 1, m).has_value(); }},
    });
    EXPECT_EQ(Texts(db()) + Rows(db(), "SELECT ID, Language FROM Languages ORDER BY ID"), before);
    // SetUp only sets the path of the log and makes no file, so a file here would mean that a
    // change had been logged.
    EXPECT_FALSE(QFile::exists(state.UpdateLogPath)) << "no change logged";
}

// The list of languages the translation forms offer, not read whole (the
// database held by another connection, or the table failing after its first
// row): no language, never the ones read before the failure as if all; told
// once as a table that could not be read, in the user's language.
TEST_F(TranslationFixture, ALanguageListNotReadWholeOffersNoLanguageAndIsTold) {
    // Each reader reports success as true. Here that means a list with something in it, so a list
    // cut short by the failure would count as a wrong success. The list of reads is kept because
    // it goes through both kinds of failure below.
    const std::vector<test::RefusedRead> reads = {
        {"the languages", &db(), "Languages",
         [&](MessageSink& m) { return !ReadLanguageList(db(), m).isEmpty(); }},
    };
    test::ExpectEachRefusedReadIsTold(db(), reads);
    test::InEachLanguage(db(), [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        test::ExpectEachPartWayReadIsTold(reads);
    });
    CollectedMessages none;
    // Once nothing stands in the way the same call finds both languages, so the empty lists above
    // came from the failed reads and not from an empty table.
    EXPECT_EQ(ReadLanguageList(db(), none).size(), 2);
}
