// Stock documents: lines moved with their balances, the reversal of a deleted
// document, failures that leave everything as it was, and the list's filters.
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <limits>

#include "stock/engine/StockDatabases.h"
#include "stock/engine/StockDocuments.h"
#include "support/RefusedReads.h"

using namespace kesto;

namespace {

struct DocumentDbs : test::StockDatabases {
    // Balances and lines as text, to compare whole states.
    std::string Dump(const QString& sql) {
        QStringList out;
        QSqlQuery q = projects.Query(sql);
        while (q.next()) {
            QStringList f;
            for (int i = 0; i < q.record().count(); ++i) f << (q.isNull(i) ? "-" : q.value(i).toString());
            out << f.join('/');
        }
        return out.join(' ').toStdString();
    }
    std::string Stock() { return Dump("SELECT Item_No, Pieces, Length, cod_culoare FROM Stocks ORDER BY rowid"); }
    std::string Lines(qint64 id) {
        return Dump(QString("SELECT Item_No, Qty, Length, Color FROM Trans_Details WHERE ID = %1 ORDER BY rowid").arg(id));
    }
    std::string Documents() { return Dump("SELECT Id, Doc FROM Transactions ORDER BY Id"); }

    qint64 NewReceipt(const QString& doc = "Receipt", qint64 nr = 5) {
        StockDocumentRow d;
        d.doc = doc;
        d.nr = nr;
        d.date = QDate(2026, 5, 10);
        d.custId = 2;
        d.company = "Alu Profile SRL";
        const qint64 id = SaveStockDocumentHeader(projects, d, messages);
        EXPECT_GT(id, 0) << qPrintable(messages.Texts.join('\n'));
        return id;
    }

    // The document of an Id; nothing (and a failed check) when it cannot be read.
    std::optional<StockDocumentRow> Document(qint64 id) {
        std::optional<StockDocumentRow> d;
        EXPECT_TRUE(LoadStockDocument(projects, id, d, messages)) << qPrintable(messages.Texts.join('\n'));
        return d;
    }

    static StockMove Bar(qint64 pieces, qint64 length) { return {StockKind::Bar, "K50-101", "RAL9016", "", pieces, length}; }
    static StockMove Screws(qint64 pieces) { return {StockKind::Pieces, "C50-01", "", "", pieces, 0}; }
    static StockMove Gasket(qint64 mm) { return {StockKind::Length, "G-EPDM-4", "", "", 0, mm}; }
};

}  // namespace

TEST_F(DocumentDbs, AReceiptRaisesTheBalancesAndItsDeletionRestoresThem) {
    const std::string before = Stock();
    const qint64 id = NewReceipt();
    for (const StockMove& m : {Bar(3, 6000), Screws(5), Gasket(2500), Bar(2, 6500), Screws(5)}) {
        const StockResult r = AddDocumentMovement(projects, id, m);
        ASSERT_TRUE(r.ok) << r.messageId << qPrintable(r.error);
    }
    // One line per item and colour (per bar length for bars); the same key adds up.
    EXPECT_EQ(Lines(id), "K50-101/3/6000/RAL9016 C50-01/10/-/ G-EPDM-4/-/2500/ K50-101/2/6500/RAL9016");
    EXPECT_EQ(Stock(),
              "K50-101/7/6000/RAL9016 K50-101/1/2300/RAL9016 K50-101/2/1250/RAL9016 K50-101/1/1800/RAL7016 "
              "K50-201/2/6000/RAL9016 K50-201/1/950/RAL9016 K50-301/1/3100/RAL9016 K50-401/3/1400/ "
              "C50-01/50/-/ H-100/12/-/RAL9016 G-EPDM-4/-/52500/ GL4-16-4/-/350/ K50-101/2/6500/RAL9016");

    const StockResult r = DeleteStockDocument(projects, settings, id);
    ASSERT_TRUE(r.ok) << r.messageId << qPrintable(r.error);
    // The 6500 bars were new: their row is gone again; every other balance
    // holds what it held, the pieces item and the length item found by the
    // receipt with their other quantity still empty.
    EXPECT_EQ(Stock(), before);
    EXPECT_EQ(Lines(id), "");
    EXPECT_FALSE(Document(id).has_value());
}

// A pieces item keeps no length and a length item no pieces: a receipt
// leaves that column of its line and of its balance empty, whether the line
// or the balance is new, found, or found holding 0 (as older versions wrote).
TEST_F(DocumentDbs, AReceiptLeavesTheQuantityAnItemKeepsNoneOfEmpty) {
    const struct {
        const char* what;
        StockMove move;
        int adds;                 // the movement made so many times in one document
        const char* beforeSql;    // run on the stock first; %1 the document's Id
        const char* afterFirstSql;  // run after the first movement
        const char* line;         // the document's line afterwards
        const char* balance;      // the item's balances afterwards
    } cases[] = {
        {"screws onto their balance", Screws(5), 1, nullptr, nullptr, "C50-01/5/-/", "C50-01/45/-/"},
        {"screws twice onto one line", Screws(5), 2, nullptr, nullptr, "C50-01/10/-/", "C50-01/50/-/"},
        {"screws onto a balance holding a length of 0", Screws(5), 1,
         "UPDATE Stocks SET Length = 0 WHERE Item_No = 'C50-01'", nullptr, "C50-01/5/-/", "C50-01/45/-/"},
        {"screws onto a line holding a length of 0", Screws(5), 2, nullptr,
         "UPDATE Trans_Details SET Length = 0 WHERE ID = %1", "C50-01/10/-/", "C50-01/50/-/"},
        {"a gasket onto its balance", Gasket(100), 1, nullptr, nullptr, "G-EPDM-4/-/100/", "G-EPDM-4/-/50100/"},
        {"a gasket twice onto one line", Gasket(100), 2, nullptr, nullptr, "G-EPDM-4/-/200/", "G-EPDM-4/-/50200/"},
        {"a gasket onto a balance holding 0 pieces", Gasket(100), 1,
         "UPDATE Stocks SET Pieces = 0 WHERE Item_No = 'G-EPDM-4'", nullptr, "G-EPDM-4/-/100/", "G-EPDM-4/-/50100/"},
        {"a gasket onto a line holding 0 pieces", Gasket(100), 2, nullptr,
         "UPDATE Trans_Details SET Qty = 0 WHERE ID = %1", "G-EPDM-4/-/200/", "G-EPDM-4/-/50200/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(projects.Exec("DELETE FROM Stocks WHERE Item_No IN ('C50-01', 'G-EPDM-4')"));
        ASSERT_TRUE(projects.Exec("INSERT INTO Stocks (Item_No, Pieces, Length, cod_culoare) VALUES "
                                  "('C50-01', 40, NULL, ''), ('G-EPDM-4', NULL, 50000, '')"));
        const qint64 id = NewReceipt("Receipt", 100 + qint64(&c - cases));
        if (c.beforeSql) ASSERT_TRUE(projects.Exec(QString(c.beforeSql).arg(id)));
        for (int i = 0; i < c.adds; ++i) {
            const StockResult r = AddDocumentMovement(projects, id, c.move);
            ASSERT_TRUE(r.ok) << r.messageId << qPrintable(r.error);
            if (i == 0 && c.afterFirstSql) ASSERT_TRUE(projects.Exec(QString(c.afterFirstSql).arg(id)));
        }
        EXPECT_EQ(Lines(id), c.line);
        EXPECT_EQ(Dump(QString("SELECT Item_No, Pieces, Length, cod_culoare FROM Stocks WHERE Item_No = '%1'")
                           .arg(c.move.itemNo)),
                  c.balance);
    }
}

TEST_F(DocumentDbs, TakeOutChecksTheLineAndTheBalanceBeforeChangingEither) {
    const qint64 id = NewReceipt();
    ASSERT_TRUE(AddDocumentMovement(projects, id, Screws(10)).ok);
    ASSERT_TRUE(AddDocumentMovement(projects, id, Bar(2, 6000)).ok);
    // The bars taken out elsewhere in the meantime: the balance holds fewer than the line.
    ASSERT_TRUE(projects.Exec("UPDATE Stocks SET Pieces = 1 WHERE Item_No = 'K50-101' AND Length = 6000"));
    const struct {
        const char* what;
        StockMove move;
        int message;
    } refusals[] = {
        {"no line of the item in this document", Gasket(100), 221},
        {"no line of that bar length", Bar(1, 6500), 221},
        {"more than the line", Screws(11), 54},
        {"more than the balance", Bar(2, 6000), 54},
        {"a negative count", Screws(-1), kMsgPiecesBelowOne},
        {"a count of zero", Screws(0), kMsgPiecesBelowOne},
        {"the smallest 32-bit count", Screws(-2147483648LL), kMsgPiecesBelowOne},
        {"a count beyond the maximum", Screws(2147483647), kMsgPiecesTooLarge},
    };
    const std::string stock = Stock(), lines = Lines(id);
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        const StockResult r = TakeOutDocumentMovement(projects, id, c.move);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.messageId, c.message);
        EXPECT_EQ(Stock(), stock);
        EXPECT_EQ(Lines(id), lines);
    }
    // The balance row gone: 53, and the line stays.
    ASSERT_TRUE(projects.Exec("DELETE FROM Stocks WHERE Item_No = 'C50-01'"));
    EXPECT_EQ(TakeOutDocumentMovement(projects, id, Screws(4)).messageId, 53);
    EXPECT_EQ(Lines(id), lines);
    ASSERT_TRUE(AddToStock(projects, Screws(30)).ok);
    // A part, then exactly the rest: the line goes at zero, the balance keeps the other 20.
    ASSERT_TRUE(TakeOutDocumentMovement(projects, id, Screws(4)).ok);
    EXPECT_EQ(Lines(id), "C50-01/6/-/ K50-101/2/6000/RAL9016");
    ASSERT_TRUE(TakeOutDocumentMovement(projects, id, Screws(6)).ok);
    EXPECT_EQ(Lines(id), "K50-101/2/6000/RAL9016");
    EXPECT_EQ(Rows("C50-01", "").front().pieces, 20);
}

TEST_F(DocumentDbs, ADeletionTheStockCannotTakeIsRefusedWhole) {
    const qint64 id = NewReceipt();
    ASSERT_TRUE(AddDocumentMovement(projects, id, Screws(5)).ok);
    ASSERT_TRUE(AddDocumentMovement(projects, id, Bar(2, 6000)).ok);
    // Most of the bars were consumed since: the receipt can no longer be taken out.
    ASSERT_TRUE(projects.Exec("UPDATE Stocks SET Pieces = 1 WHERE Item_No = 'K50-101' AND Length = 6000"));
    const std::string stock = Stock(), lines = Lines(id), docs = Documents();
    const StockResult r = DeleteStockDocument(projects, settings, id);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messageId, 54);
    EXPECT_EQ(r.item, "K50-101");
    EXPECT_EQ(Stock(), stock);  // the screws taken out first are back too
    EXPECT_EQ(Lines(id), lines);
    EXPECT_EQ(Documents(), docs);
}

TEST_F(DocumentDbs, DeletingAnInventoryOrAConsumptionUndoesItsOwnDirection) {
    // An inventory operation: 2 bars taken out, 1000 mm of gasket added.
    const StockDocument inv{"Inventory", 1, QDate(2026, 5, 1), 1, "Kesto Atelier", kInventoryOperation, ""};
    ASSERT_TRUE(TakeFromStock(projects, Bar(2, 6000)).ok);
    ASSERT_TRUE(AddToStock(projects, Gasket(1000)).ok);
    const qint64 invId = WriteStockDocument(
        projects, inv, {{"K50-101", "", -2, 6000, "RAL9016"}, {"G-EPDM-4", "", 0, 1000, ""}}, messages);
    ASSERT_GT(invId, 0);
    ASSERT_TRUE(DeleteStockDocument(projects, settings, invId).ok);
    EXPECT_EQ(Rows("K50-101", "RAL9016").front().pieces, 4);
    EXPECT_EQ(Rows("G-EPDM-4", "").front().length, 50000);
    // A consumption of 10 screws: deleting it puts them back.
    const StockDocument use{"Consumption", 2, QDate(2026, 5, 2), 1, "Kesto Atelier", kConsumption, ""};
    ASSERT_TRUE(TakeFromStock(projects, Screws(10)).ok);
    const qint64 useId = WriteStockDocument(projects, use, {{"C50-01", "", 10, std::nullopt, ""}}, messages);
    ASSERT_TRUE(DeleteStockDocument(projects, settings, useId).ok);
    EXPECT_EQ(Rows("C50-01", "").front().pieces, 40);
}

TEST_F(DocumentDbs, AFailingStatementLeavesStockAndDocumentsAsBefore) {
    const qint64 id = NewReceipt();
    ASSERT_TRUE(AddDocumentMovement(projects, id, Screws(5)).ok);
    ASSERT_TRUE(AddDocumentMovement(projects, id, Bar(1, 6000)).ok);
    // Each statement of an add, a take-out and a deletion, made to fail in turn.
    const struct {
        const char* trigger;
        int op;  // 0 add screws, 1 take out screws, 2 delete the document
    } cases[] = {
        {"BEFORE UPDATE ON Stocks", 0},        {"BEFORE UPDATE ON Trans_Details", 0},
        {"BEFORE INSERT ON Stocks", 0},         // a first balance row (the screws' row removed below)
        {"BEFORE UPDATE ON Trans_Details", 1}, {"BEFORE UPDATE ON Stocks", 1},
        {"BEFORE DELETE ON Stocks", 2},         {"BEFORE UPDATE ON Stocks", 2},
        {"BEFORE DELETE ON Trans_Details", 2}, {"BEFORE DELETE ON Transactions", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " op " + std::to_string(c.op));
        const bool newRow = QString(c.trigger).contains("INSERT ON Stocks");
        if (newRow) ASSERT_TRUE(projects.Exec("DELETE FROM Stocks WHERE Item_No = 'C50-01'"));
        // Let the deletion's bar balance equal its line, so that the reversal deletes that row.
        if (c.op == 2) ASSERT_TRUE(projects.Exec("UPDATE Stocks SET Pieces = 1 WHERE Item_No = 'K50-101' AND Length = 6000"));
        const std::string stock = Stock(), lines = Lines(id), docs = Documents();
        ASSERT_TRUE(projects.Exec(QString("CREATE TRIGGER fail %1 BEGIN SELECT RAISE(ABORT, 'injected'); END").arg(c.trigger)));
        StockResult r;
        if (c.op == 0) r = AddDocumentMovement(projects, id, Screws(1));
        if (c.op == 1) r = TakeOutDocumentMovement(projects, id, Screws(1));
        if (c.op == 2) r = DeleteStockDocument(projects, settings, id);
        ASSERT_TRUE(projects.Exec("DROP TRIGGER fail"));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains("injected")) << qPrintable(r.error);
        EXPECT_EQ(Stock(), stock);
        EXPECT_EQ(Lines(id), lines);
        EXPECT_EQ(Documents(), docs);
        EXPECT_FALSE(projects.InTransaction());
        if (newRow) ASSERT_TRUE(AddToStock(projects, Screws(40)).ok);
    }
}

TEST_F(DocumentDbs, AReaderOrHeaderWhoseStatementFailsTellsWhy) {
    const qint64 id = NewReceipt();
    ASSERT_TRUE(projects.Exec("ALTER TABLE Transactions RENAME TO Transactions_gone"));
    StockDocumentRow header;
    header.doc = "New";
    std::optional<StockDocumentRow> doc;
    test::ExpectEachFailsOnAMissingTable({
        {"list", [&](MessageSink& m) { return LoadStockDocuments(projects, {}, m).has_value(); }},
        {"one document", [&](MessageSink& m) { return LoadStockDocument(projects, id, doc, m); }},
        {"types", [&](MessageSink& m) { return StockDocumentTypes(projects, m).has_value(); }},
        {"same name", [&](MessageSink& m) { return FindCompanyDocumentNamed(projects, "NIR", 101, 2, 0, doc, m); }},
        {"new header", [&](MessageSink& m) { return SaveStockDocumentHeader(projects, header, m) >= 0; }},
        {"changed header",
         [&](MessageSink& m) {
             header.id = id;
             return SaveStockDocumentHeader(projects, header, m) >= 0;
         }},
    });
}

// The documents' reads, refused while another connection holds the database.
TEST_F(DocumentDbs, AReadTheDatabaseRefusesIsToldAsSuchInTheUsersLanguage) {
    const qint64 id = NewReceipt();
    LoadDemoMessages(1);
    std::optional<StockDocumentRow> doc;
    test::ExpectEachRefusedReadIsTold(settings, {
        {"list", &projects, "Transactions",
         [&](MessageSink& m) { return LoadStockDocuments(projects, {}, m).has_value(); }},
        {"one document", &projects, "Transactions",
         [&](MessageSink& m) { return LoadStockDocument(projects, id, doc, m); }},
        {"types", &projects, "Transactions", [&](MessageSink& m) { return StockDocumentTypes(projects, m).has_value(); }},
        {"same name", &projects, "Transactions",
         [&](MessageSink& m) { return FindCompanyDocumentNamed(projects, "NIR", 101, 2, 0, doc, m); }},
    });
}

// The documents' reads stopping with an error after the first row: no shorter
// list, no document taken as none, told as a read that failed, in the user's
// language.
TEST_F(DocumentDbs, AReadThatFailsPartWayGivesNoListAndIsTold) {
    ASSERT_TRUE(projects.Exec("DELETE FROM Transactions"));
    ASSERT_TRUE(projects.Exec("INSERT INTO Transactions (Doc, Nr, Data, Cust_Id, Company, Tip) VALUES "
                              "('NIR', 101, '2016-01-05', 1, 'Kesto', 0), ('NIR', 101, '2016-01-06', 3, 'Other', 1), "
                              "('NIR', 101, '2016-01-07', 2, 'Alu Profile SRL', 2)"));
    std::optional<StockDocumentRow> doc;
    const std::vector<test::RefusedRead> reads = {
        {"list", &projects, "Transactions",
         [&](MessageSink& m) { return LoadStockDocuments(projects, {}, m).has_value(); }},
        {"types", &projects, "Transactions",
         [&](MessageSink& m) { return StockDocumentTypes(projects, m).has_value(); }},
        // The document of that name sits after the row the read stops at.
        {"same name", &projects, "Transactions",
         [&](MessageSink& m) { return FindCompanyDocumentNamed(projects, "NIR", 101, 2, 0, doc, m); }},
    };
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        LoadDemoMessages(lang);
        EXPECT_EQ(GetMessage(kMsgTableNotRead).startsWith("Tabelul"), lang == 2);
        test::ExpectEachPartWayReadIsTold(reads);
    }
    EXPECT_TRUE(doc.has_value());
}

// A name and number are another document's only within its company: the
// names trimmed and in any letter case, the document itself left out.
TEST_F(DocumentDbs, ADocumentOfTheSameNameAndNumberIsFoundWithinItsCompany) {
    ASSERT_TRUE(projects.Exec("INSERT INTO Transactions (Doc, Nr, Data, Cust_Id, Company, Tip) VALUES "
                              "('BC', 7, '2016-01-05', NULL, '', 1), ('Count', 3, '2016-02-01', '1', 'Kesto', 2)"));
    const qint64 bc = projects.Scalar("SELECT Id FROM Transactions WHERE Doc = 'BC'")->toLongLong();
    const struct {
        const char* doc;
        qint64 nr;
        QVariant custId;
        qint64 except;
        qint64 found;  // the Id found, 0 none
    } cases[] = {
        {"NIR", 101, 2, 0, 1},
        {"  nir ", 101, QVariant(QStringLiteral("2")), 0, 1},  // a Cust_Id as text, as Stock Operation has it
        {"NIR-1", 101, 2, 0, 0},
        {"NIR", 101, 3, 0, 0},          // another supplier's
        {"NIR", 101, QVariant(), 0, 0},  // a document without a company
        {"NIR", 102, 2, 0, 0},
        {"NIR", 101, 2, 1, 0},  // the document itself
        {"bc", 7, QVariant(), 0, bc},
        {"bc", 7, QVariant(QStringLiteral(" ")), 0, bc},
        {"bc", 7, 2, 0, 0},
        {"count", 3, 1, 0, bc + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.doc) + " " + std::to_string(c.nr) + " of " + c.custId.toString().toStdString());
        std::optional<StockDocumentRow> found;
        ASSERT_TRUE(FindCompanyDocumentNamed(projects, c.doc, c.nr, c.custId, c.except, found, messages));
        EXPECT_EQ(found ? found->id : 0, c.found);
        if (found && found->id == 1) EXPECT_EQ(found->date, QDate(2015, 3, 2));
    }
}

TEST_F(DocumentDbs, TheListFilters) {
    ASSERT_TRUE(projects.Exec("DELETE FROM Transactions"));
    const struct {
        qint64 nr;
        QDate date;
        const char* company;
        QVariant tip;
    } docs[] = {
        {12, QDate(2026, 1, 31), "Alu Profile SRL", 0},  {12, QDate(2026, 2, 1), "Kesto Atelier", 2},
        {13, QDate(2026, 2, 15), "Alu Profile SRL", QVariant()},  // an empty type is a receipt
        {14, QDate(2026, 2, 28), "Kesto Atelier", 1},   {12, QDate(2026, 3, 1), "Alu Profile SRL", 2},
        {15, QDate(2026, 10, 2), "Alu Profile SRL", 0},  // "2026-10-02" sorts after "2026-09-..": dates, not day numbers
    };
    for (const auto& d : docs)
        ASSERT_TRUE(projects.Exec("INSERT INTO Transactions (Doc, Nr, Data, Company, Tip) VALUES ('D', ?, ?, ?, ?)",
                                  {d.nr, StockDateText(d.date), d.company, d.tip}));
    auto numbers = [&](const StockDocumentFilter& f) {
        CollectedMessages told;
        QStringList out;
        const std::optional<std::vector<StockDocumentRow>> read = LoadStockDocuments(projects, f, told);
        EXPECT_TRUE(read.has_value()) << qPrintable(told.Texts.join('\n'));
        for (const auto& d : read.value_or(std::vector<StockDocumentRow>()))
            out << QString("%1@%2").arg(d.nr.toInt()).arg(d.date.toString("MMdd"));
        return out.join(' ').toStdString();
    };
    StockDocumentFilter nr12;
    nr12.nr = 12;
    StockDocumentFilter feb;
    feb.from = QDate(2026, 2, 1);
    feb.to = QDate(2026, 2, 28);
    StockDocumentFilter sept;
    sept.from = QDate(2026, 9, 1);
    sept.to = QDate(2026, 12, 31);
    StockDocumentFilter alu;
    alu.company = "alu profile srl";
    StockDocumentFilter receipts;
    receipts.tip = 0;
    StockDocumentFilter combined;
    combined.nr = 12;
    combined.tip = 2;
    StockDocumentFilter all4 = combined;
    all4.from = QDate(2026, 2, 2);
    all4.to = QDate(2026, 3, 1);
    all4.company = "Alu Profile SRL";
    StockDocumentFilter quote;
    quote.company = "x' OR '1'='1";
    const struct {
        const char* what;
        StockDocumentFilter f;
        const char* expected;
    } cases[] = {
        {"none", {}, "12@0131 12@0201 13@0215 14@0228 12@0301 15@1002"},
        {"number", nr12, "12@0131 12@0201 12@0301"},
        {"dates, both days included", feb, "12@0201 13@0215 14@0228"},
        {"dates across months", sept, "15@1002"},
        {"company", alu, "12@0131 13@0215 12@0301 15@1002"},
        {"type 0 takes the empty type", receipts, "12@0131 13@0215 15@1002"},
        {"number and type", combined, "12@0201 12@0301"},
        {"all four", all4, "12@0301"},
        {"a quote is data", quote, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(numbers(c.f), c.expected) << c.what;
    EXPECT_EQ(StockDocumentTypes(projects, messages), (std::vector<int>{0, 1, 2}));
}

// A document line and its balance at the extremes: a line never grows beyond
// the maximum, and a refused addition leaves the line and the balance as they were.
TEST_F(DocumentDbs, ADocumentLineBeyondTheMaximumIsRefusedWithItsBalance) {
    const qint64 id = NewReceipt();
    ASSERT_TRUE(projects.Exec("DELETE FROM Stocks WHERE Item_No IN ('C50-01', 'G-EPDM-4', 'K50-101')"));
    ASSERT_TRUE(AddDocumentMovement(projects, id, Screws(10)).ok);
    ASSERT_TRUE(AddDocumentMovement(projects, id, Gasket(10)).ok);
    ASSERT_TRUE(AddDocumentMovement(projects, id, Bar(10, 6000)).ok);
    const struct {
        const char* what;
        StockMove move;
        int message;
    } refusals[] = {
        {"the largest 32-bit count onto a line of 10", Screws(2147483647), kMsgPiecesTooLarge},
        {"a count that passes the maximum with the line", Screws(kMaxStockQuantity - 9), kMsgTotalTooLarge},
        {"a length that passes the maximum with the line", Gasket(kMaxStockQuantity - 9), kMsgTotalTooLarge},
        {"bars that pass the maximum with the line", Bar(kMaxStockQuantity - 9, 6000), kMsgTotalTooLarge},
        {"a bar length of zero", Bar(1, 0), kMsgLengthBelowOne},
        {"a length beyond the maximum", Gasket(kMaxStockQuantity + 1), kMsgLengthTooLarge},
        {"the smallest 64-bit length", Gasket(std::numeric_limits<qint64>::min()), kMsgLengthBelowOne},
    };
    const std::string stock = Stock(), lines = Lines(id);
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        const StockResult r = AddDocumentMovement(projects, id, c.move);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.messageId, c.message);
        EXPECT_EQ(Stock(), stock);
        EXPECT_EQ(Lines(id), lines);
    }
    // Up to the maximum exactly is kept, and read back whole.
    ASSERT_TRUE(AddDocumentMovement(projects, id, Screws(kMaxStockQuantity - 10)).ok);
    EXPECT_EQ(Lines(id), "C50-01/1000000000/-/ G-EPDM-4/-/10/ K50-101/10/6000/RAL9016");
    // The balance is the limit when it holds more than the line: the line 10, the balance near the maximum.
    ASSERT_TRUE(projects.Exec("UPDATE Stocks SET Length = 999999995 WHERE Item_No = 'G-EPDM-4'"));
    EXPECT_EQ(AddDocumentMovement(projects, id, Gasket(6)).messageId, kMsgTotalTooLarge);
    // Lines and balances stored beyond 32 bits read whole.
    ASSERT_TRUE(projects.Exec("UPDATE Trans_Details SET Qty = 4294967294 WHERE Item_No = 'K50-101'"));
    const std::vector<StockLine> read = LoadDocumentLines(projects, id, messages).value();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].qty, 4294967294LL);
}
