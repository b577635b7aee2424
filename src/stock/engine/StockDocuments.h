#pragma once
// The stock documents as the document form and the list of documents use
// them: the headers, a line moved together with its balance, the reversal of
// a deleted document, and the list's filters.
//
// A line and its balance change are one transaction; so are the reversal of
// every line of a deleted document and the deletion of its rows: a refused or
// failed step leaves the stock and the documents as they were.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "stock/engine/StockRules.h"

namespace kesto {

class Database;
class MessageSink;

// One row of Transactions.
struct StockDocumentRow {
    qint64 id = 0;
    QString doc;
    QVariant nr;        // a number or NULL
    QDate date;         // invalid when the row has none
    QVariant custId;    // NULL when the document has no company
    QString company;
    int tip = kReceipt; // an empty type reads as a receipt
    QString remarks;
};

// The conditions of the list of documents; an unset one does not narrow it.
// The date range includes both days.
struct StockDocumentFilter {
    std::optional<qint64> nr;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> company;  // compared without regard to case
    std::optional<int> tip;
    std::optional<QString> docPrefix;  // document names that start with it
};

// The readers of the documents give nothing (false for LoadStockDocument),
// `messages` told why, when the query fails.

// The documents that pass the filter (an empty one: all), in table order (by Id).
std::optional<std::vector<StockDocumentRow>> LoadStockDocuments(Database& projects, const StockDocumentFilter& f,
                                                                MessageSink& messages);
// The document of Id `id` into `doc`; nothing when there is none.
bool LoadStockDocument(Database& projects, qint64 id, std::optional<StockDocumentRow>& doc, MessageSink& messages);

// The types that occur in Transactions, ascending (an empty type as 0).
std::optional<std::vector<int>> StockDocumentTypes(Database& projects, MessageSink& messages);

// A document other than `exceptId` of the company `custId` with the name
// `doc` and the number `nr` into `found` (the first by Id; nothing when there
// is none): names compared trimmed and without regard to case, companies by
// Cust_Id (a NULL or empty one: the documents without a company). Suppliers
// number their documents each their own way, so a name and number of another
// company's document do not count. False (`messages` told why) when the
// query fails.
bool FindCompanyDocumentNamed(Database& projects, const QString& doc, qint64 nr, const QVariant& custId,
                              qint64 exceptId, std::optional<StockDocumentRow>& found, MessageSink& messages);

// Stores a header: a new row when `d.id` is 0 (its Id returned), else the row
// of that Id. -1 (`messages` told why) when the database refused it.
qint64 SaveStockDocumentHeader(Database& projects, const StockDocumentRow& d, MessageSink& messages);

// A movement of the stock document form: the item's line in the document and
// its balance move together. Add raises both (a new line or balance row when
// there is none; a line found, and the balance found of a pieces or length
// item, get their unused quantity column emptied: NULL, never 0). Take out
// lowers the line and the balance, deleting either at zero: no line 221, more
// than the line 54, no balance 53, more than the balance 54; every check is
// made before anything changes. A count of zero or below, or above kMaxStockQuantity, is refused
// (kMsgPiecesBelowOne, kMsgLengthBelowOne, kMsgPiecesTooLarge,
// kMsgLengthTooLarge); so is an addition that would raise the line or the
// balance beyond the maximum (kMsgTotalTooLarge).
StockResult AddDocumentMovement(Database& projects, qint64 documentId, const StockMove& m);
StockResult TakeOutDocumentMovement(Database& projects, qint64 documentId, const StockMove& m);
// What AddDocumentMovement (takeOut false) or TakeOutDocumentMovement would
// answer for `m`, nothing written: the movement is made and taken back.
StockResult TryDocumentMovement(Database& projects, qint64 documentId, const StockMove& m, bool takeOut);

// Deletes a document with its lines and takes what its lines brought into the
// stock back out of it (a consumption's lines are put back instead, and the
// offcuts it returned, lines without Qty and with a negative length, go out). Lines
// whose item is empty or not in ITEMS (`settings`), or whose quantity does
// not fit the item's kind, move nothing. A line whose reversal the balance
// cannot take (no balance 53, a lower one 54) refuses the whole deletion;
// `StockResult::item` then names the item.
StockResult DeleteStockDocument(Database& projects, Database& settings, qint64 documentId);

}  // namespace kesto
