// The stock engine: kinds of items, the balance rules of a movement, the
// balances an optimisation reads, and documents written whole or not at all.
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <limits>

#include "stock/engine/StockDatabases.h"
#include "support/DatabaseFaults.h"
#include "support/RefusedReads.h"

using namespace kesto;

namespace {

// Runs the stock engine against real tables in two databases: projects holds the balances and
// documents, settings holds the items, their groups and the message texts. A database test usually
// lays down balance rows with Put, calls one engine function, and compares the whole Stocks table,
// read back through Balances as strings, so a stray or missing row shows as well as a wrong
// number. Tables of cases share one fixture, so each case empties Stocks itself before it starts,
// except where steps build on each other. Refusals by a stock rule are checked through a message
// number, database failures through an error text or a message sink. The StockCounts tests need no
// database and call the pure text functions directly.
struct StockDbs : test::StockDatabases {
    void SetUp() override {
        StockDatabases::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so control comes back here.
        // Without this check the DELETEs would run on databases that may not have been set up.
        if (HasFatalFailure()) return;
        // Start from an empty stock; each test lays down what it needs.
        ASSERT_TRUE(projects.Exec("DELETE FROM Stocks"));
        ASSERT_TRUE(projects.Exec("DELETE FROM Trans_Details"));
        ASSERT_TRUE(projects.Exec("DELETE FROM Transactions"));
    }

    // An empty QVariant is bound as SQL NULL, which is how a row without pieces, length or colour
    // is laid down; an empty string stays an empty string. The ASSERT inside leaves only this
    // helper, so a failed insert marks the test as failed but the caller runs on.
    void Put(const QString& item, QVariant pieces, QVariant length, QVariant colour) {
        ASSERT_TRUE(projects.Exec(
            "INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES (?, '', ?, ?, ?)",
            {item, pieces, length, colour}));
    }

    // Every balance as "item/pieces/length/colour", NULL as "-", in table order.
    QStringList Balances() {
        QStringList out;
        // The empty prefix selects every balance, so rows that a movement should not have touched
        // are compared too.
        const std::optional<std::vector<StockRow>> rows = LoadAllStockRows(projects, {}, messages);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns a list. A failed read is reported here and then gives an empty
        // list.
        EXPECT_TRUE(rows.has_value()) << qPrintable(messages.Texts.join('\n'));
        // The colour is the one field without a dash for NULL: it is put in as the reader gives
        // it, so a row without a colour ends in a bare slash. All four texts go into one arg call,
        // which fills them in a single pass; a percent sign in an item number is therefore not
        // taken for a placeholder.
        for (const StockRow& r : rows.value_or(std::vector<StockRow>()))
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(r.itemNo, r.pieces ? QString::number(*r.pieces) : "-",
                            r.length ? QString::number(*r.length) : "-", r.colour);
        return out;
    }

    // The table name is joined into the SQL text because a name cannot be bound as a value, so
    // pass only literals.
    int Count(const QString& table) { return projects.Scalar("SELECT COUNT(*) FROM " + table)->toInt(); }
};

}  // namespace

// Each item goes through two calls: ItemUnitOf reads its unit, and ItemStockKind combines that
// unit with the item's group. Only "M" together with material type 1 gives Bar, and "S" gives
// Pieces; the other combinations here fall to Length.
TEST_F(StockDbs, KindOfAnItemFollowsItsUnitAndItsGroup) {
    // An "M" item whose group has no row is a length item.
    ASSERT_TRUE(settings.Exec("INSERT INTO ITEMS (ITEM_NO, ITEM_GROUP, ITEM_UNIT) VALUES ('NOGRP', '99', 'M')"));
    // Group 10 is the profiles group, so this item would be a bar if the group alone decided. It
    // shows that an empty unit gives Length whatever the group.
    ASSERT_TRUE(settings.Exec("INSERT INTO ITEMS (ITEM_NO, ITEM_GROUP, ITEM_UNIT) VALUES ('NOUNIT', '10', '')"));
    const struct {
        const char* item;
        StockKind kind;
    } cases[] = {
        {"K50-101", StockKind::Bar},      // "M", profiles group (material type 1)
        {"G-EPDM-4", StockKind::Length},  // "M", gaskets group
        {"S-200", StockKind::Length},     // "M", sheet metal group
        {"NOGRP", StockKind::Length},     // "M", group missing
        {"C50-01", StockKind::Pieces},    // "S"
        {"GL4-16-4", StockKind::Length},  // "Q"
        {"NOUNIT", StockKind::Length},    // empty unit, even in the profiles group
    };
    for (const auto& c : cases) {
        std::optional<QString> unit;
        ASSERT_TRUE(ItemUnitOf(settings, c.item, unit, messages)) << c.item;
        // An item whose unit is an empty string still has a value here; an absent value is kept
        // for an item that does not exist.
        ASSERT_TRUE(unit.has_value()) << c.item;
        EXPECT_EQ(ItemStockKind(settings, c.item, *unit, messages), c.kind) << c.item;
        // A missing group, as for NOGRP, is an ordinary case and must not leave a message. The
        // sink is shared by all the cases, so checking it in the loop ties a message to the item
        // that caused it.
        EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('\n'));
    }
    // Starts with a value so that the check below proves ItemUnitOf clears it for an unknown item.
    // The call still returns true, because finding no row is not a failed read.
    std::optional<QString> unit = "?";
    EXPECT_TRUE(ItemUnitOf(settings, "NO-SUCH-ITEM", unit, messages));
    EXPECT_FALSE(unit.has_value());
    // The rule by itself, with unit and material type given directly: type 1 makes a bar only of
    // an "M" item, and a "Q" item stays a length item even with type 1.
    EXPECT_EQ(StockKindOf("M", 1), StockKind::Bar);
    EXPECT_EQ(StockKindOf("M", 2), StockKind::Length);
    EXPECT_EQ(StockKindOf("Q", 1), StockKind::Length);
}

// A movement finds its balance by item and colour, and for bars by length as well. Adding makes a
// new row when none matches, while taking out never makes one: with no matching row it is refused
// with 53, and with too small a balance with 54.
TEST_F(StockDbs, BalanceRulesPerKind) {
    struct Case {
        const char* what;
        QStringList before;  // item/pieces/length/colour rows ("-" NULL)
        StockMove move;
        bool takeOut;
        int message;          // 0: done
        QStringList after;
    };
    // For a bar the length is part of the key and only the pieces are counted, so adding 3 to a
    // row of 2 bars of 6000 gives 5 bars of 6000.
    auto bar = [](int pieces, int length, const char* colour = "RAL9016") {
        return StockMove{StockKind::Bar, "K50-101", colour, "", pieces, length};
    };
    // The 0 length only fills the field: a row made by this movement stores NULL as its length,
    // seen as "-" in the expected balances.
    const StockMove screws{StockKind::Pieces, "C50-01", "", "", 100, 0};
    // For length goods the quantity is the length and the pieces stay NULL: 10000 mm and 2500 mm
    // become one row of 12500, not two rows.
    const StockMove gasketMm{StockKind::Length, "G-EPDM-4", "", "", 0, 2500};
    // Area goods use the length field too, counted in hundredths: 350 and 125 give 475, which is
    // 4.75 m².
    const StockMove glassQ{StockKind::Length, "GL4-16-4", "", "", 0, 125};  // 1.25 m²
    // The last case adds -6 to a balance of 5, which would leave -1. An addition is thus held to
    // the same floor as a take-out and answers 54 with the row unchanged.
    const Case cases[] = {
        {"bar: add to an existing length", {"K50-101/2/6000/RAL9016"}, bar(3, 6000), false, 0,
         {"K50-101/5/6000/RAL9016"}},
        {"bar: a new length is a new row", {"K50-101/2/6000/RAL9016"}, bar(1, 6500), false, 0,
         {"K50-101/2/6000/RAL9016", "K50-101/1/6500/RAL9016"}},
        {"bar: another colour is another row", {"K50-101/2/6000/RAL9016"}, bar(1, 6000, "RAL7016"), false, 0,
         {"K50-101/2/6000/RAL9016", "K50-101/1/6000/RAL7016"}},
        {"metre goods in mm land in one row", {"G-EPDM-4/-/10000/"}, gasketMm, false, 0, {"G-EPDM-4/-/12500/"}},
        {"metre goods: a first row has no pieces", {}, gasketMm, false, 0, {"G-EPDM-4/-/2500/"}},
        {"area goods in hundredths of m²", {"GL4-16-4/-/350/"}, glassQ, false, 0, {"GL4-16-4/-/475/"}},
        {"pieces: a first row has no length", {}, screws, false, 0, {"C50-01/100/-/"}},
        {"pieces: add to a row whose colour is NULL", {"C50-01/5/-/NULL"}, screws, false, 0, {"C50-01/105/-/"}},
        {"take out part of a bar balance", {"K50-101/5/6000/RAL9016"}, bar(2, 6000), true, 0,
         {"K50-101/3/6000/RAL9016"}},
        {"take out exactly the balance deletes it", {"K50-101/2/6000/RAL9016", "K50-101/1/1250/RAL9016"},
         bar(2, 6000), true, 0, {"K50-101/1/1250/RAL9016"}},
        {"take out past the balance: 54", {"K50-101/2/6000/RAL9016"}, bar(3, 6000), true, 54,
         {"K50-101/2/6000/RAL9016"}},
        {"take out of a length with no balance: 53", {"K50-101/2/6000/RAL9016"}, bar(1, 5000), true, 53,
         {"K50-101/2/6000/RAL9016"}},
        {"take out of metre goods past the balance: 54", {"G-EPDM-4/-/2000/"}, gasketMm, true, 54,
         {"G-EPDM-4/-/2000/"}},
        {"take out of metre goods", {"G-EPDM-4/-/3000/"}, gasketMm, true, 0, {"G-EPDM-4/-/500/"}},
        {"take out pieces exactly", {"C50-01/100/-/"}, screws, true, 0, {}},
        {"take out pieces with no balance: 53", {}, screws, true, 53, {}},
        {"a negative addition never goes below zero", {"C50-01/5/-/"},
         StockMove{StockKind::Pieces, "C50-01", "", "", -6, 0}, false, 54, {"C50-01/5/-/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(projects.Exec("DELETE FROM Stocks"));
        for (const QString& row : c.before) {
            // split keeps empty parts, so a row text ending in a slash still gives four fields and
            // f[3] is the empty colour.
            const QStringList f = row.split('/');
            // The word NULL stands for a colour that is NULL in the table, while an empty field is
            // stored as an empty string. Both must be found as the same colour by a movement
            // without one.
            Put(f[0], f[1] == "-" ? QVariant() : QVariant(f[1].toInt()), f[2] == "-" ? QVariant() : QVariant(f[2].toInt()),
                f[3] == "NULL" ? QVariant() : QVariant(f[3]));
        }
        const StockResult r = c.takeOut ? TakeFromStock(projects, c.move) : AddToStock(projects, c.move);
        // A refusal by a stock rule is told only through messageId. The error text is for failures
        // of the database, so it stays empty even in the cases that expect 53 or 54.
        EXPECT_TRUE(r.error.isEmpty()) << qPrintable(r.error);
        EXPECT_EQ(r.ok, c.message == 0);
        EXPECT_EQ(r.messageId, c.message);
        EXPECT_EQ(Balances(), c.after);
    }
}

// A movement the database refuses for a common cause (held by another
// connection, read-only, full) is told by the program's cause, in each
// language, and leaves the balances as they were.
TEST_F(StockDbs, AMovementTheDatabaseRefusesTellsTheProgramsCause) {
    // LoadMessages fills the shared MessageTable, so each round replaces the texts from which the
    // cause is told.
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        for (const bool takeOut : {false, true})
            for (const test::DbFault fault : test::kDbFaults) {
                SCOPED_TRACE(testing::Message() << test::DbFaultName(fault) << (takeOut ? ", take-out" : ", addition")
                                                << ", language " << lang);
                ASSERT_TRUE(projects.Exec("DELETE FROM Stocks"));
                // The 5 pieces let both directions pass the balance rules with a movement of 2.
                // With no row, the take-out would be refused with 53 and would not show how a
                // refused write is told.
                Put("C50-01", 5, QVariant(), "");
                // Read before the fault is set, since the fault may stop reads as well as writes.
                const QStringList before = Balances();
                const StockMove move{StockKind::Pieces, "C50-01", "", "", 2, 0};
                test::ScopedDbFault refusing(projects, fault, {"Stocks"});
                ASSERT_TRUE(refusing.Ok());
                const StockResult r = takeOut ? TakeFromStock(projects, move) : AddToStock(projects, move);
                // Lifted before the checks because Balances reads the same table, and the next
                // round begins with a DELETE on it.
                refusing.Undo();
                EXPECT_FALSE(r.ok);
                EXPECT_TRUE(test::TellsCause(r.error, fault));
                EXPECT_EQ(Balances(), before);
            }
    }
    // The table is shared by the whole program, so it is emptied to keep the texts of the last
    // language from reaching later tests.
    MessageTable.clear();
}

// Item and colour are compared without regard to letter case, and a NULL colour, an empty one and
// a null QString all ask for the same rows. An item or colour with no balance gives an empty list,
// not a failure.
TEST_F(StockDbs, StockRowsOfAnItemAndColour) {
    Put("K50-101", 4, 6000, "RAL9016");
    Put("K50-101", 1, 1250, "RAL9016");
    Put("K50-101", 1, 900, "RAL7016");
    Put("K50-101", 2, 1700, QVariant());  // colour NULL
    Put("K50-101", 1, 800, "");
    Put("K50-201", 1, 6000, "RAL9016");
    // A missing length becomes -1, a value no row here holds, so a NULL that slipped into the
    // result would show in the comparison.
    auto lengths = [](const std::vector<StockRow>& rows) {
        QList<int> out;
        for (const auto& r : rows) out << r.length.value_or(-1);
        return out;
    };
    EXPECT_EQ(lengths(Rows("K50-101", "RAL9016")), (QList<int>{6000, 1250}));
    EXPECT_EQ(lengths(Rows("k50-101", "ral7016")), (QList<int>{900}));
    // The 1700 row has a NULL colour and the 800 row an empty one; asking for no colour must find
    // both, but not the rows that have a colour.
    EXPECT_EQ(lengths(Rows("K50-101", "")), (QList<int>{1700, 800}));
    EXPECT_EQ(lengths(Rows("K50-101", QString())), (QList<int>{1700, 800}));
    EXPECT_TRUE(Rows("K50-301", "RAL9016").empty());
    const std::vector<StockRow> rows = Rows("K50-101", "RAL9016");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pieces, 4);
    EXPECT_EQ(rows[0].colour, "RAL9016");
    // A quote in a value is data, not SQL.
    EXPECT_TRUE(Rows("K50' OR '1'='1", "").empty());
    // The prefix search of the balances.
    EXPECT_EQ(LoadAllStockRows(projects, "k50-1", messages).value().size(), 5u);
}

TEST_F(StockDbs, ADocumentIsWrittenWithItsLines) {
    StockDocument d{"Inventory", 7, QDate(2026, 3, 1), 1, "Kesto Atelier", kInventoryOperation, "count"};
    // The sign of a line sits on the quantity its kind counts. The bar line has -4 pieces and
    // keeps 6000 as a plain bar length, while the gasket line has 0 pieces and carries its minus
    // on the length. The third line has no length at all, which is different from 0.
    const std::vector<StockLine> lines{{"K50-101", "5010100", -4, 6000, "RAL9016"},
                                       {"G-EPDM-4", "", 0, -2500, ""},
                                       {"C50-01", "", 10, std::nullopt, ""}};
    const qint64 id = WriteStockDocument(projects, d, lines, messages);
    ASSERT_GT(id, 0) << qPrintable(messages.Texts.join('\n'));
    // The header is read with plain SQL, so the stored columns are checked themselves, not through
    // a reader of the engine. The date is expected as ISO text.
    QSqlQuery h = projects.Query("SELECT Doc, Nr, Data, Cust_Id, Company, Tip, Observatii FROM Transactions WHERE Id = ?", {id});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), "Inventory");
    EXPECT_EQ(h.value(1).toInt(), 7);
    EXPECT_EQ(h.value(2).toString(), "2026-03-01");
    EXPECT_EQ(h.value(3).toInt(), 1);
    EXPECT_EQ(h.value(5).toInt(), 2);
    // The lines come back through the engine's own reader, in the order they were written. Signs
    // must survive the round trip, and a line without a length must return without one, not with
    // 0.
    const std::vector<StockLine> back = LoadDocumentLines(projects, id, messages).value();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].itemNo, "K50-101");
    EXPECT_EQ(back[0].qty, -4);
    EXPECT_EQ(back[0].length, 6000);
    EXPECT_EQ(back[1].length, -2500);
    EXPECT_EQ(back[2].qty, 10);
    EXPECT_FALSE(back[2].length.has_value());
    // A second document gets the next key.
    EXPECT_GT(WriteStockDocument(projects, d, {}, messages), id);
}

// A trigger makes one chosen insert fail in each round. RAISE(ABORT) undoes only the statement
// that fired it and leaves the transaction open, so the rows written before it disappear only if
// WriteStockDocument rolls back itself.
TEST_F(StockDbs, ADocumentFailingAtAnyStatementLeavesNothing) {
    const StockDocument d{"Inventory", 1, QDate(2026, 3, 1), 1, "Kesto Atelier", kInventoryOperation, ""};
    const std::vector<StockLine> lines{{"A", "", 1, 0, ""}, {"B", "", 2, 0, ""}, {"C", "", 3, 0, ""}};
    const int before = Count("Transactions");
    // Statement 0 is the header; 1..3 the lines.
    for (int failing = 0; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        // The trigger of the previous round is still there and has the same name, so CREATE
        // TRIGGER would fail without this.
        ASSERT_TRUE(projects.Exec("DROP TRIGGER IF EXISTS fail_doc"));
        // Round 0 stops the header. Later rounds pick the item by letter: 'A' + failing - 1 gives
        // A for 1, B for 2 and C for 3. In round 3 the header and two lines are already written
        // when the failure comes.
        ASSERT_TRUE(projects.Exec(failing == 0
                                      ? QString("CREATE TRIGGER fail_doc BEFORE INSERT ON Transactions "
                                                "BEGIN SELECT RAISE(ABORT, 'injected'); END")
                                      : QString("CREATE TRIGGER fail_doc BEFORE INSERT ON Trans_Details "
                                                "WHEN NEW.Item_No = '%1' BEGIN SELECT RAISE(ABORT, 'injected'); END")
                                            .arg(QChar('A' + failing - 1))));
        // A new sink for each round, so the check for exactly one text counts only this round's
        // failure.
        CollectedMessages failure;
        EXPECT_EQ(WriteStockDocument(projects, d, lines, failure), -1);
        ASSERT_EQ(failure.Texts.size(), 1);
        EXPECT_TRUE(failure.Texts[0].contains("injected")) << qPrintable(failure.Texts[0]);
        EXPECT_EQ(Count("Transactions"), before);
        EXPECT_EQ(Count("Trans_Details"), 0);
        // A transaction left open would take in whatever is written next on this connection, and
        // that work could be lost with it.
        EXPECT_FALSE(projects.InTransaction());
    }
    ASSERT_TRUE(projects.Exec("DROP TRIGGER fail_doc"));
    // The same document goes in once the trigger is gone, which shows that the injected failure
    // was the only obstacle and that the failed rounds left the connection usable.
    EXPECT_GT(WriteStockDocument(projects, d, lines, messages), 0);
    EXPECT_EQ(Count("Trans_Details"), 3);
}

// Renaming the tables makes each query fail outright, which must be told apart from a query that
// finds no rows. In settings only Items is renamed, so the group look-ups have to fail on the item
// table.
TEST_F(StockDbs, AReaderWhoseQueryFailsTellsWhyAndGivesNothing) {
    ASSERT_TRUE(projects.Exec("ALTER TABLE Stocks RENAME TO Stocks_gone"));
    ASSERT_TRUE(projects.Exec("ALTER TABLE Trans_Details RENAME TO Details_gone"));
    ASSERT_TRUE(settings.Exec("ALTER TABLE Items RENAME TO Items_gone"));
    std::optional<StockRow> row;
    std::optional<int> matType;
    std::optional<QString> unit;
    // Each entry turns its reader into true for success: some return a bool and fill an output,
    // the others return an optional that is empty on failure. The kind is asked with "M" because
    // that is the unit for which the group decides between Bar and Length.
    test::ExpectEachFailsOnAMissingTable({
        {"group test", [&](MessageSink& m) { return ItemGroupMatType(settings, "K50-101", matType, m); }},
        {"unit", [&](MessageSink& m) { return ItemUnitOf(settings, "K50-101", unit, m); }},
        {"kind", [&](MessageSink& m) { return ItemStockKind(settings, "K50-101", "M", m).has_value(); }},
        {"rows of an item", [&](MessageSink& m) { return LoadStockRows(projects, "K50-101", "", m).has_value(); }},
        {"all rows", [&](MessageSink& m) { return LoadAllStockRows(projects, "K", m).has_value(); }},
        {"balance row",
         [&](MessageSink& m) { return FindBalanceRow(projects, StockKind::Bar, "K50-101", "", 6000, row, m); }},
        {"balance rows",
         [&](MessageSink& m) { return FindBalanceRows(projects, StockKind::Pieces, "C50-01", "", 0, m).has_value(); }},
        {"document lines", [&](MessageSink& m) { return LoadDocumentLines(projects, 1, m).has_value(); }},
    });
}

// The balances, the document lines and the item look-ups a movement reads,
// refused while another connection holds the database.
TEST_F(StockDbs, AReadTheDatabaseRefusesIsToldAsSuchInTheUsersLanguage) {
    LoadDemoMessages(1);
    std::optional<StockRow> row;
    std::optional<int> matType;
    std::optional<QString> unit;
    // Each entry also names the database and the table on which its read is to be refused, since
    // item look-ups go to settings while balances and lines go to projects. An entry added here
    // must name a table its reader really reads.
    test::ExpectEachRefusedReadIsTold(settings, {
        {"group test", &settings, "Item_Groups",
         [&](MessageSink& m) { return ItemGroupMatType(settings, "K50-101", matType, m); }},
        {"unit", &settings, "ITEMS", [&](MessageSink& m) { return ItemUnitOf(settings, "K50-101", unit, m); }},
        {"kind", &settings, "Item_Groups",
         [&](MessageSink& m) { return ItemStockKind(settings, "K50-101", "M", m).has_value(); }},
        {"rows of an item", &projects, "Stocks",
         [&](MessageSink& m) { return LoadStockRows(projects, "K50-101", "", m).has_value(); }},
        {"all rows", &projects, "Stocks", [&](MessageSink& m) { return LoadAllStockRows(projects, "K", m).has_value(); }},
        {"balance row", &projects, "Stocks",
         [&](MessageSink& m) { return FindBalanceRow(projects, StockKind::Bar, "K50-101", "", 6000, row, m); }},
        {"balance rows", &projects, "Stocks",
         [&](MessageSink& m) { return FindBalanceRows(projects, StockKind::Pieces, "C50-01", "", 0, m).has_value(); }},
        {"document lines", &projects, "Trans_Details",
         [&](MessageSink& m) { return LoadDocumentLines(projects, 1, m).has_value(); }},
    });
}

// The balances and a document's lines, their read stopping with an error after
// the first row: no shorter list is given, and the read is told as one that
// failed, in the user's language.
TEST_F(StockDbs, AReadThatFailsPartWayGivesNoRowsAndIsTold) {
    // Every reader below needs at least two rows of its own, or there would be nothing left to
    // read after the first: two bar rows of one item and colour, two rows of one pieces item, and
    // two lines of document 1.
    Put("K50-101", 2, 6000, "RAL9016");
    Put("K50-101", 1, 4000, "RAL9016");
    Put("C50-01", 10, QVariant(), "");
    Put("C50-01", 5, QVariant(), "");
    // Written with plain SQL so that the key is known to be 1, the document the last reader asks
    // for.
    ASSERT_TRUE(projects.Exec("INSERT INTO Transactions (Id, Doc, Nr, Tip) VALUES (1, 'NIR', 101, 0)"));
    ASSERT_TRUE(projects.Exec("INSERT INTO Trans_Details (ID, Item_No, Qty) VALUES (1, 'C50-01', 3), (1, 'C50-01', 4)"));
    const std::vector<test::RefusedRead> reads = {
        {"rows of an item", &projects, "Stocks",
         [&](MessageSink& m) { return LoadStockRows(projects, "K50-101", "RAL9016", m).has_value(); }},
        {"all rows", &projects, "Stocks", [&](MessageSink& m) { return LoadAllStockRows(projects, "", m).has_value(); }},
        {"balance rows", &projects, "Stocks",
         [&](MessageSink& m) { return FindBalanceRows(projects, StockKind::Pieces, "C50-01", "", 0, m).has_value(); }},
        {"document lines", &projects, "Trans_Details",
         [&](MessageSink& m) { return LoadDocumentLines(projects, 1, m).has_value(); }},
    };
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        LoadDemoMessages(lang);
        // Proves that the language has really changed: this text begins with "Tabelul" in language
        // 2 and not in language 1. Otherwise the second round could pass on the texts of the
        // first.
        EXPECT_EQ(GetMessage(kMsgTableNotRead).startsWith("Tabelul"), lang == 2);
        test::ExpectEachPartWayReadIsTold(reads);
    }
}

// Surrounding spaces are dropped, and a "0" in the field a kind does not use counts as left empty:
// pieces with length "0" pass, with "10" they give 52. For length goods "1" in the pieces field
// gives 49. An empty needed field, one that is not a whole number and one out of range each have
// their own message.
TEST(StockCounts, TypedCountsPerKind) {
    // Range is judged on the number as typed, not on a narrowed one: 4294967296 would become 0 in
    // 32 bits, yet it must be told as too large, not as below one. Numbers of twenty digits still
    // get the message for their sign instead of the one for text that is no number. 1000000000 is
    // the last value accepted.
    const struct {
        StockKind kind;
        const char* pieces;
        const char* length;
        int message;
        // The expected counts matter only when the message is 0; in the refused cases they are
        // fillers that are not compared.
        qint64 p, l;
    } cases[] = {
        {StockKind::Pieces, "5", "", 0, 5, 0},   {StockKind::Pieces, " 5 ", "0", 0, 5, 0},
        {StockKind::Pieces, "", "", 47, 0, 0},   {StockKind::Pieces, "2.5", "", 48, 0, 0},
        {StockKind::Pieces, "5", "10", 52, 0, 0}, {StockKind::Bar, "2", "6000", 0, 2, 6000},
        {StockKind::Bar, "2", "", 50, 0, 0},     {StockKind::Bar, "2", "6m", 51, 0, 0},
        {StockKind::Length, "", "2500", 0, 0, 2500}, {StockKind::Length, "0", "2500", 0, 0, 2500},
        {StockKind::Length, "1", "2500", 49, 0, 0},  {StockKind::Length, "", "", 50, 0, 0},
        // Zero, below zero and beyond the maximum, up to numbers no 64-bit value holds.
        {StockKind::Pieces, "0", "", kMsgPiecesBelowOne, 0, 0},
        {StockKind::Pieces, "-5", "", kMsgPiecesBelowOne, 0, 0},
        {StockKind::Pieces, "-2147483648", "", kMsgPiecesBelowOne, 0, 0},
        {StockKind::Pieces, "-99999999999999999999", "", kMsgPiecesBelowOne, 0, 0},
        {StockKind::Pieces, "1000000000", "", 0, 1000000000, 0},
        {StockKind::Pieces, "1000000001", "", kMsgPiecesTooLarge, 0, 0},
        {StockKind::Pieces, "2147483647", "", kMsgPiecesTooLarge, 0, 0},
        {StockKind::Pieces, "99999999999999999999", "", kMsgPiecesTooLarge, 0, 0},
        {StockKind::Bar, "2", "0", kMsgLengthBelowOne, 0, 0},
        {StockKind::Bar, "2147483648", "6000", kMsgPiecesTooLarge, 0, 0},
        {StockKind::Bar, "1", "4294967296", kMsgLengthTooLarge, 0, 0},
        {StockKind::Length, "", "-2500", kMsgLengthBelowOne, 0, 0},
        {StockKind::Length, "", "1000000000", 0, 0, 1000000000},
        {StockKind::Length, "", "+1000000001", kMsgLengthTooLarge, 0, 0},
    };
    for (const auto& c : cases) {
        const TypedCounts t = ReadTypedCounts(c.kind, c.pieces, c.length);
        EXPECT_EQ(t.messageId, c.message) << c.pieces << " / " << c.length;
        if (c.message == 0) {
            EXPECT_EQ(t.pieces, c.p);
            EXPECT_EQ(t.length, c.l);
        }
    }
}

// A consumption differs from TakeFromStock in that a short balance is no refusal: it takes what
// there is and still reports success, where a take-out would answer 53 or 54.
TEST_F(StockDbs, AConsumptionLowersOrRemovesTheBalanceButNeverBelowZero) {
    Put("C50-01", 10, QVariant(), "");
    Put("K50-101", 2, 6000, "RAL9016");
    const StockMove screws{StockKind::Pieces, "C50-01", "", "", 4, 0};
    ASSERT_TRUE(ConsumeFromStock(projects, screws).ok);
    EXPECT_EQ(Balances(), (QStringList{"C50-01/6/-/", "K50-101/2/6000/RAL9016"}));
    // 10 less 4 leaves 6, so asking for 9 empties the row, and the row is deleted, not kept at 0.
    const StockMove more{StockKind::Pieces, "C50-01", "", "", 9, 0};
    ASSERT_TRUE(ConsumeFromStock(projects, more).ok);  // more than there is: the row goes
    EXPECT_EQ(Balances(), (QStringList{"K50-101/2/6000/RAL9016"}));
    ASSERT_TRUE(ConsumeFromStock(projects, more).ok);  // nothing left: nothing to do
    const StockMove bars{StockKind::Bar, "K50-101", "RAL9016", "", 2, 6000};
    ASSERT_TRUE(ConsumeFromStock(projects, bars).ok);
    EXPECT_TRUE(Balances().isEmpty());
}

TEST_F(StockDbs, AConsumptionSpreadsOverTheRowsOfItsKeyAndSaysWhatItTook) {
    Put("G-EPDM-4", QVariant(), 3000, QVariant());  // an empty colour: NULL ...
    Put("G-EPDM-4", QVariant(), 2000, "");           // ... and '' are one key
    Put("G-EPDM-4", QVariant(), 9000, "RAL9016");    // another colour: not touched
    Put("K50-101", 1, 6000, "ral9016");              // letter case does not matter
    Put("K50-101", 2, 6000, "RAL9016");
    Put("K50-101", 5, 5000, "RAL9016");              // another bar length: not touched
    // The steps build on each other, each starting from the rows the one before left. First, 4000
    // out of 3000 and 2000 removes one row and leaves 1000 in the other. Then 2 bars out of rows
    // of 1 and 2 remove the first row and take one bar from the second. The last step asks for an
    // item without a balance and takes 0.
    const struct {
        StockMove move;
        // Counted in the unit of the kind: millimetres for length goods, but pieces for bars, so
        // two bars of 6000 give 2 and not 12000.
        int taken;
        QStringList after;
    } steps[] = {
        {{StockKind::Length, "G-EPDM-4", "", "", 0, 4000}, 4000,
         {"G-EPDM-4/-/1000/", "G-EPDM-4/-/9000/RAL9016", "K50-101/1/6000/ral9016", "K50-101/2/6000/RAL9016",
          "K50-101/5/5000/RAL9016"}},
        {{StockKind::Bar, "k50-101", "RAL9016", "", 2, 6000}, 2,
         {"G-EPDM-4/-/1000/", "G-EPDM-4/-/9000/RAL9016", "K50-101/1/6000/RAL9016", "K50-101/5/5000/RAL9016"}},
        // More than the key holds: all of it is taken, no more, and it says so.
        {{StockKind::Length, "G-EPDM-4", "", "", 0, 2500}, 1000,
         {"G-EPDM-4/-/9000/RAL9016", "K50-101/1/6000/RAL9016", "K50-101/5/5000/RAL9016"}},
        {{StockKind::Bar, "K50-101", "RAL9016", "", 3, 6000}, 1, {"G-EPDM-4/-/9000/RAL9016", "K50-101/5/5000/RAL9016"}},
        {{StockKind::Pieces, "C50-01", "", "", 3, 0}, 0, {"G-EPDM-4/-/9000/RAL9016", "K50-101/5/5000/RAL9016"}},
    };
    for (const auto& s : steps) {
        // Starts at -1, which no consumption reports, so an expected 0 proves that the call has
        // written the value.
        qint64 taken = -1;
        ASSERT_TRUE(ConsumeFromStock(projects, s.move, &taken).ok) << qPrintable(s.move.itemNo);
        EXPECT_EQ(taken, s.taken) << qPrintable(s.move.itemNo);
        EXPECT_EQ(Balances(), s.after) << qPrintable(s.move.itemNo);
    }
}

// Counts and balances at the extremes: read and summed as 64-bit values, and
// nothing beyond the maximum is stored (the table runs clean under UBSan).
TEST_F(StockDbs, CountsAndBalancesBeyondTheMaximumAreRefusedAndChangeNothing) {
    constexpr qint64 kMax = kMaxStockQuantity;
    const qint64 int64Min = std::numeric_limits<qint64>::min();
    const qint64 int64Max = std::numeric_limits<qint64>::max();
    struct Case {
        const char* what;
        QStringList before;  // item/pieces/length/colour rows ("-" NULL)
        StockMove move;
        bool takeOut;
        int message;  // 0: done
        QStringList after;
    };
    auto screws = [](qint64 n) { return StockMove{StockKind::Pieces, "C50-01", "", "", n, 0}; };
    auto gasket = [](qint64 mm) { return StockMove{StockKind::Length, "G-EPDM-4", "", "", 0, mm}; };
    auto bar = [](qint64 n, qint64 length) { return StockMove{StockKind::Bar, "K50-101", "RAL9016", "", n, length}; };
    const QString max = QString::number(kMax);
    // The amount is judged first by itself, then together with the balance, each with its own
    // message: onto 4 pieces, kMax - 4 gives exactly the maximum and passes, kMax - 3 gives one
    // more and is refused. The smallest 64-bit value has no positive counterpart, so its size must
    // be tested without negating it. A stored balance already above the maximum can still be
    // lowered but not raised.
    const Case cases[] = {
        {"the largest count onto an empty stock", {}, screws(kMax), false, 0, {"C50-01/" + max + "/-/"}},
        {"one more onto the largest balance", {"C50-01/" + max + "/-/"}, screws(1), false, kMsgTotalTooLarge,
         {"C50-01/" + max + "/-/"}},
        {"a count that fills the balance exactly", {"C50-01/4/-/"}, screws(kMax - 4), false, 0,
         {"C50-01/" + max + "/-/"}},
        {"a count that passes the maximum with the balance", {"C50-01/4/-/"}, screws(kMax - 3), false,
         kMsgTotalTooLarge, {"C50-01/4/-/"}},
        {"the largest 32-bit count onto 4 pieces", {"C50-01/4/-/"}, screws(2147483647), false, kMsgPiecesTooLarge,
         {"C50-01/4/-/"}},
        {"the largest 32-bit count onto an empty stock", {}, screws(2147483647), false, kMsgPiecesTooLarge, {}},
        {"taking out the smallest 32-bit count", {"C50-01/4/-/"}, screws(-2147483648LL), true, kMsgPiecesTooLarge,
         {"C50-01/4/-/"}},
        {"taking out the smallest 64-bit count", {"C50-01/4/-/"}, screws(int64Min), true, kMsgPiecesTooLarge,
         {"C50-01/4/-/"}},
        {"adding the smallest 64-bit count", {"C50-01/4/-/"}, screws(int64Min), false, kMsgPiecesTooLarge,
         {"C50-01/4/-/"}},
        {"a balance stored beyond 32 bits reads whole and can be taken from", {"C50-01/4294967294/-/"}, screws(1),
         true, 0, {"C50-01/4294967293/-/"}},
        {"a balance stored beyond 32 bits takes no more", {"C50-01/4294967294/-/"}, screws(1), false,
         kMsgTotalTooLarge, {"C50-01/4294967294/-/"}},
        {"the largest 64-bit balance takes no more", {"C50-01/" + QString::number(int64Max) + "/-/"}, screws(kMax),
         false, kMsgTotalTooLarge, {"C50-01/" + QString::number(int64Max) + "/-/"}},
        {"a length beyond the maximum", {"G-EPDM-4/-/10/"}, gasket(kMax + 1), false, kMsgLengthTooLarge,
         {"G-EPDM-4/-/10/"}},
        {"a length that passes the maximum with the balance", {"G-EPDM-4/-/10/"}, gasket(kMax - 9), false,
         kMsgTotalTooLarge, {"G-EPDM-4/-/10/"}},
        {"a bar length beyond the maximum", {}, bar(1, kMax + 1), false, kMsgLengthTooLarge, {}},
        {"bars that pass the maximum with the balance", {"K50-101/5/6000/RAL9016"}, bar(kMax - 4, 6000), false,
         kMsgTotalTooLarge, {"K50-101/5/6000/RAL9016"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(projects.Exec("DELETE FROM Stocks"));
        for (const QString& row : c.before) {
            const QStringList f = row.split('/');
            // toLongLong is needed because toInt gives 0 for a number beyond 32 bits, and
            // 4294967294 would be laid down as 0.
            Put(f[0], f[1] == "-" ? QVariant() : QVariant(f[1].toLongLong()),
                f[2] == "-" ? QVariant() : QVariant(f[2].toLongLong()), f[3]);
        }
        const StockResult r = c.takeOut ? TakeFromStock(projects, c.move) : AddToStock(projects, c.move);
        EXPECT_TRUE(r.error.isEmpty()) << qPrintable(r.error);
        EXPECT_EQ(r.ok, c.message == 0);
        EXPECT_EQ(r.messageId, c.message);
        EXPECT_EQ(Balances(), c.after);
    }
}

TEST(StockCounts, TheMessagesOfTheMaximumNameIt) {
    // Only the three messages about the maximum have their %1 filled, with 1000000000. Another
    // message keeps a %1 it happens to contain, as the last check shows.
    for (int id : {kMsgPiecesTooLarge, kMsgLengthTooLarge, kMsgTotalTooLarge})
        EXPECT_EQ(StockMessageText(id, "at most %1!"), "at most 1000000000!") << id;
    // Other messages are shown as they stand.
    EXPECT_EQ(StockMessageText(54, "100%1"), "100%1");
}

// One balance row lowered as it was counted: by pieces, by length, or both;
// deleted when a lowered quantity reaches zero; refused, changing nothing,
// when the row is gone, holds less than the amount (as it is now, not as it
// was read), or the amount is below zero.
TEST_F(StockDbs, ABalanceRowIsLoweredByWhatWasCountedOfIt) {
    // A take of 0 leaves its quantity alone, so lowering 3 bars of 6000 by 2 gives 1 bar of 6000,
    // and 0 for both passes with no change. Only amounts below zero get the messages for values
    // below one. A quantity that is NULL holds nothing, so taking 1 piece from such a row gives
    // 54.
    const struct {
        const char* name;
        QVariant pieces, length;  // the row
        qint64 takePieces, takeLength;
        int message;      // 0: done
        QString after;    // the balances after, joined; the row is "X/pieces/length/RAL"
    } cases[] = {
        {"pieces lowered", 10, QVariant(), 4, 0, 0, "X/6/-/RAL"},
        {"pieces all taken: deleted", 10, QVariant(), 10, 0, 0, ""},
        {"length lowered", QVariant(), 5000, 0, 1200, 0, "X/-/3800/RAL"},
        {"length all taken: deleted", QVariant(), 5000, 0, 5000, 0, ""},
        {"bars lowered, their length kept", 3, 6000, 2, 0, 0, "X/1/6000/RAL"},
        {"nothing taken: unchanged", 3, 6000, 0, 0, 0, "X/3/6000/RAL"},
        {"more pieces than the row holds", 3, QVariant(), 4, 0, 54, "X/3/-/RAL"},
        {"more length than the row holds", QVariant(), 100, 0, 101, 54, "X/-/100/RAL"},
        {"pieces of a row without pieces", QVariant(), 100, 1, 0, 54, "X/-/100/RAL"},
        {"pieces below zero", 3, QVariant(), -1, 0, kMsgPiecesBelowOne, "X/3/-/RAL"},
        {"length below zero", QVariant(), 100, 0, -1, kMsgLengthBelowOne, "X/-/100/RAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(projects.Exec("DELETE FROM Stocks"));
        Put("X", c.pieces, c.length, "RAL");
        const std::optional<std::vector<StockRow>> rows = LoadAllStockRows(projects, {}, messages);
        ASSERT_TRUE(rows && rows->size() == 1);
        const StockResult r = LowerBalanceRow(projects, rows->front(), c.takePieces, c.takeLength);
        EXPECT_EQ(r.ok, c.message == 0) << qPrintable(r.error);
        EXPECT_EQ(r.messageId, c.message);
        // Joining turns an empty table into an empty text, which is what the cases that delete the
        // row expect.
        EXPECT_EQ(Balances().join(' '), c.after);
    }

    // The row as it is now counts: lowered since it was read, or gone.
    ASSERT_TRUE(projects.Exec("DELETE FROM Stocks"));
    Put("X", 5, QVariant(), "RAL");
    // This copy keeps saying 5 pieces while the table is changed underneath it; the calls below
    // use it only to point at the row.
    const StockRow read = LoadAllStockRows(projects, {}, messages).value().front();
    ASSERT_TRUE(projects.Exec("UPDATE Stocks SET Pieces = 2"));
    // 3 is within the 5 that were read but more than the 2 there now, so it is refused with 54.
    // Taking 2 then empties the row although the copy still says 5, and a further take finds no
    // row and gives 53.
    EXPECT_EQ(LowerBalanceRow(projects, read, 3, 0).messageId, 54);
    EXPECT_EQ(Balances(), QStringList{"X/2/-/RAL"});
    ASSERT_TRUE(LowerBalanceRow(projects, read, 2, 0).ok);
    EXPECT_TRUE(Balances().isEmpty());
    EXPECT_EQ(LowerBalanceRow(projects, read, 1, 0).messageId, 53);
}

// Movements made by hand, recorded as their document lines carry them, are
// taken back (the newest first) to the balances they started from: over
// pieces, bar and length items, additions, take-outs, and an item added and
// then taken out again where it had no balance.
TEST_F(StockDbs, MovementsAreTakenBackToTheBalancesTheyStartedFrom) {
    struct Move {
        StockKind kind;
        const char* item;
        qint64 pieces, length;  // as typed
        bool out;
    };
    const StockKind P = StockKind::Pieces, B = StockKind::Bar, L = StockKind::Length;
    // The last case runs every balance through changes that depend on order: screws go 10, 0, 2,
    // the gasket 5000, 5300, 0, and the bars 4, 3, 4, 0. Undone from the end, each step finds the
    // balance it needs.
    const struct {
        const char* what;
        std::vector<Move> moves;
    } cases[] = {
        {"pieces added", {{P, "SCREW", 3, 0, false}}},
        {"pieces taken out", {{P, "SCREW", 4, 0, true}}},
        {"bars added", {{B, "BAR", 2, 6000, false}}},
        {"bars taken out", {{B, "BAR", 3, 6000, true}}},
        {"bars of a length not in stock added", {{B, "BAR", 2, 2500, false}}},
        {"length added", {{L, "GASKET", 0, 700, false}}},
        {"length taken out", {{L, "GASKET", 0, 1200, true}}},
        {"length taken out whole", {{L, "GASKET", 0, 5000, true}}},
        {"pieces not in stock added, then taken out", {{P, "NEW", 3, 0, false}, {P, "NEW", 3, 0, true}}},
        {"bars not in stock added, then taken out", {{B, "NEWBAR", 2, 3000, false}, {B, "NEWBAR", 2, 3000, true}}},
        {"length not in stock added, then taken out", {{L, "NEWROLL", 0, 900, false}, {L, "NEWROLL", 0, 900, true}}},
        {"every kind, both ways",
         {{P, "SCREW", 10, 0, true},
          {L, "GASKET", 0, 300, false},
          {B, "BAR", 1, 6000, true},
          {P, "SCREW", 2, 0, false},
          {L, "GASKET", 0, 5300, true},
          {B, "BAR", 1, 6000, false},
          {B, "BAR", 4, 6000, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(projects.Exec("DELETE FROM Stocks"));
        Put("SCREW", 10, QVariant(), "");
        Put("BAR", 4, 6000, "RAL");
        Put("GASKET", QVariant(), 5000, "");
        // In any order: a row emptied and made again comes last.
        const auto balances = [this] {
            QStringList b = Balances();
            b.sort();
            return b;
        };
        const QStringList start = balances();
        std::vector<StockMoveMade> made;
        for (const Move& m : c.moves) {
            // Only the bars are laid down with a colour, and a movement must name the same colour
            // to find their row.
            const QString colour = m.kind == B ? QStringLiteral("RAL") : QString();
            const StockMove move{m.kind, m.item, colour, {}, m.pieces, m.length};
            const StockResult r = m.out ? TakeFromStock(projects, move) : AddToStock(projects, move);
            ASSERT_TRUE(r.ok) << m.item << " " << r.messageId << " " << qPrintable(r.error);
            // Its line: a take-out's quantity negative, a bar's length kept.
            const int sign = m.out ? -1 : 1;
            // Taking out 3 bars of 6000 gives a line of -3 and 6000, taking out 1200 mm of gasket
            // gives 0 and -1200. A minus on the bar length would point at a bar length that does
            // not exist.
            const qint64 pieces = m.kind == L ? 0 : sign * m.pieces;
            const qint64 length = m.kind == P ? 0 : m.kind == B ? m.length : sign * m.length;
            // No direction is passed: MoveMadeOfLine has to work it out from the signs, and the
            // check below compares it with the movement really made.
            made.push_back(MoveMadeOfLine(m.kind, m.item, colour, {}, pieces, length));
            EXPECT_EQ(made.back().takenOut, m.out) << m.item;
        }
        // The list is handed over oldest first, and the order of undoing matters. For 3 pieces
        // added and then taken out of an empty stock, undoing the addition first would take 3 from
        // nothing and be refused; undoing the take-out first puts the 3 back for it.
        const StockResult back = TakeBackStockMoves(projects, made);
        EXPECT_TRUE(back.ok) << back.messageId << " " << qPrintable(back.error) << " " << qPrintable(back.item);
        EXPECT_EQ(balances(), start);
    }
}
