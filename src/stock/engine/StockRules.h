#pragma once
// The stock of the workshop: the balances in table Stocks, the stock documents
// in Transactions and their lines in Trans_Details (PROJECTS database).
//
// Every writer of the stock goes through this file: the Stocks form, the stock
// document form, the consumption booked by the project reports; the cutting
// optimisation reads the bar balances of an item and colour as remnants.
//
// Stock kinds of an item:
//   pieces  unit "S"                                  Pieces            key item + colour
//   bar     unit "M", item group of material type 1   Pieces + Length   key item + length + colour
//   length  any other unit or group                   Length            key item + colour
// A length item keeps its whole quantity in Length: millimetres for unit "M",
// hundredths of a square metre for unit "Q".
//
// A take-out never leaves a balance negative: it is refused (message 53 when
// there is no balance, 54 when it is lower than the take-out), and a balance
// that reaches exactly zero is deleted. Every function that changes more than
// one row does it in one transaction (a savepoint when the caller has one
// open), so a failure leaves the stock and the documents as they were.
//
// All values are bound. An empty colour finds the balances whose colour is
// empty or NULL; item numbers and colours compare without regard to case.
//
// Counts, balances and document lines are read and summed as 64-bit values.
// No movement takes a count, and no balance or document line grows, beyond
// kMaxStockQuantity: such a movement is refused and changes nothing.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace kesto {

class Database;
class MessageSink;

enum class StockKind { Pieces, Bar, Length };

// The largest count, length, balance or document line the stock keeps.
inline constexpr qint64 kMaxStockQuantity = 1'000'000'000;

// Messages of the count checks (texts in table Messages; "%1" stands for kMaxStockQuantity).
enum StockCountMessage {
    kMsgPiecesBelowOne = 1101,  // a number of pieces of zero or below
    kMsgLengthBelowOne = 1102,  // a length of zero or below
    kMsgPiecesTooLarge = 1103,  // a number of pieces above the maximum
    kMsgLengthTooLarge = 1104,  // a length above the maximum
    kMsgTotalTooLarge = 1105,   // a balance or document line that would pass the maximum
};

// The text of a stock message as the user reads it: `text` (message `id`)
// with the maximum put in for "%1" where the message names it.
QString StockMessageText(int id, const QString& text);

// Document types (column Tip; an empty Tip reads as a receipt).
enum StockDocumentType { kReceipt = 0, kConsumption = 1, kInventoryOperation = 2 };

inline bool KindHasPieces(StockKind k) { return k != StockKind::Length; }
inline bool KindHasLength(StockKind k) { return k != StockKind::Pieces; }

// The kind by the item's unit and the material type of its item group
// (nothing when the item has no group row). Units compare as typed: "S", "M".
StockKind StockKindOf(const QString& unit, std::optional<int> groupMatType);

// The group test on SETTINGS: `matType` gets MatType of the item's group,
// nothing when the item or its group has no row. False (`messages` told why)
// when the query fails.
bool ItemGroupMatType(Database& settings, const QString& itemNo, std::optional<int>& matType,
                      MessageSink& messages);

// The item's unit from SETTINGS ITEMS into `unit`; nothing when the item is
// not there. False (`messages` told why) when the query fails.
bool ItemUnitOf(Database& settings, const QString& itemNo, std::optional<QString>& unit, MessageSink& messages);

// The kind of an item of the given unit (the group test is made for "M" only);
// nothing (`messages` told why) when the group test fails.
std::optional<StockKind> ItemStockKind(Database& settings, const QString& itemNo, const QString& unit,
                                       MessageSink& messages);

// One balance row (a value record; rowId finds the row again).
struct StockRow {
    qint64 rowId = 0;
    QString itemNo;
    QString newCode;  // ITEM_COD_FABRICA
    std::optional<qint64> pieces;
    std::optional<qint64> length;
    QString colour;

    // The quantity a movement of this kind changes: Pieces, or Length for a length item (NULL reads 0).
    qint64 Quantity(StockKind kind) const;
};

// The balances of an item and colour in table order (for a bar item: one row
// per bar length, the remnants and full bars the optimisation may use).
// An empty colour matches the rows whose colour is empty or NULL.
// Each reader of the balances gives nothing (`messages` told why) when the
// query fails.
std::optional<std::vector<StockRow>> LoadStockRows(Database& projects, const QString& itemNo, const QString& colour,
                                                   MessageSink& messages);

// Every balance in table order; with a prefix (empty: all), those whose item
// number starts with it (without regard to case).
std::optional<std::vector<StockRow>> LoadAllStockRows(Database& projects, const QString& itemPrefix,
                                                      MessageSink& messages);

// The balance row that a movement changes into `row`: the first row of the
// item and colour (and, for a bar, of the bar length); nothing when there is
// none. False (`messages` told why) when the query fails.
bool FindBalanceRow(Database& projects, StockKind kind, const QString& itemNo, const QString& colour,
                    qint64 barLength, std::optional<StockRow>& row, MessageSink& messages);

// One movement of the balances.
struct StockMove {
    StockKind kind = StockKind::Pieces;
    QString itemNo;
    QString colour;
    QString newCode;    // stored in a new balance row only
    qint64 pieces = 0;  // pieces or bars (pieces and bar kinds)
    qint64 length = 0;  // bar length (bar) or quantity (length kind)
};

// The counts typed for a movement of an item of `kind` (the pieces and the
// length box). An item without pieces (or length) takes an empty box or "0"
// there. Refused with 47 / 48 (pieces empty / not a whole number), 49 (pieces
// given for a length item), 50 / 51 (length), 52 (length given for a pieces
// item); a count of zero or below with kMsgPiecesBelowOne / kMsgLengthBelowOne,
// one above kMaxStockQuantity with kMsgPiecesTooLarge / kMsgLengthTooLarge.
struct TypedCounts {
    int messageId = 0;  // 0: accepted
    qint64 pieces = 0;
    qint64 length = 0;
};
TypedCounts ReadTypedCounts(StockKind kind, const QString& piecesText, const QString& lengthText);

// The outcome of a change: done, refused with a message number, or failed in
// the database (error text). A refused or failed change left nothing changed.
struct StockResult {
    bool ok = false;
    int messageId = 0;
    QString error;
    QString item;  // the item a refusal concerns, when the caller moved several

    static StockResult Done() { return {true, 0, {}, {}}; }
    static StockResult Refused(int id) { return {false, id, {}, {}}; }
    static StockResult Failed(const QString& e) { return {false, 0, e, {}}; }
};

// Raises the balance: a found row gets the pieces (pieces, bar) or the length
// (length kind) added; otherwise a row is appended with Pieces (NULL for a
// length item), Length (NULL for a pieces item), the colour and the new code.
// An addition of a negative amount that would leave the balance below zero is
// refused like a take-out (53 no row, 54 not enough). An amount beyond
// kMaxStockQuantity either way is refused with kMsgPiecesTooLarge /
// kMsgLengthTooLarge, a balance it would raise beyond it with kMsgTotalTooLarge.
StockResult AddToStock(Database& projects, const StockMove& m);

// Lowers the balance: no row 53; the row's quantity lower than the take-out
// 54; equal: the row is deleted; greater: lowered.
StockResult TakeFromStock(Database& projects, const StockMove& m);

// What AddToStock (takeOut false) or TakeFromStock would answer for `m`,
// nothing written: the move is made and taken back.
StockResult TryStockMove(Database& projects, const StockMove& m, bool takeOut);

// A movement made on the balances: an addition, or a take-out.
struct StockMoveMade {
    StockMove move;  // its amounts as typed (above zero)
    bool takenOut = false;
};
// Takes movements made on the balances back, the last first, in one
// transaction: an addition is taken out again, a take-out added back. A
// movement the balances can no longer give back (53 no balance, 54 a lower
// one) refuses the whole, `StockResult::item` naming its item, and nothing
// changes.
StockResult TakeBackStockMoves(Database& projects, const std::vector<StockMoveMade>& made);
// A movement as an inventory operation's line carries it (signed pieces and
// length: a take-out's quantity negative, a bar's length kept), as made: a
// take-out is told by the quantity the item's kind moves (pieces of a pieces
// item or a bar, the length of a length item).
StockMoveMade MoveMadeOfLine(StockKind kind, const QString& itemNo, const QString& colour, const QString& newCode,
                             qint64 pieces, qint64 length);

// Every balance row of a movement's key (item and colour, and for a bar the
// bar length) in table order.
std::optional<std::vector<StockRow>> FindBalanceRows(Database& projects, StockKind kind, const QString& itemNo,
                                                     const QString& colour, qint64 barLength, MessageSink& messages);

// A consumption: takes the amount (pieces, bars or length by the kind) from
// the balance rows of the key in table order, deleting each row it empties,
// and never more than the rows hold. `taken` (when given) receives what was
// taken: less than asked when the balances hold less, 0 when there are none.
StockResult ConsumeFromStock(Database& projects, const StockMove& m, qint64* taken = nullptr);

// Lowers the balance row `row` (as it was read) by `pieces` of its Pieces and
// `length` of its Length, deleting it when a lowered quantity reaches zero.
// Refused with 53 when the row is gone, 54 when it holds less than the amount
// (nothing changed then); an amount below zero is refused with
// kMsgPiecesBelowOne / kMsgLengthBelowOne.
StockResult LowerBalanceRow(Database& projects, const StockRow& row, qint64 pieces, qint64 length);

// --- documents ---

struct StockDocument {
    QString doc;          // document name
    QVariant nr;          // document number (a number, or NULL)
    QDate date;           // stored as "yyyy-MM-dd"
    QVariant custId;      // Cust_ID of the company in SETTINGS, or NULL
    QString company;
    int tip = kReceipt;
    QString remarks;      // Observatii
};

// One line of a document. A NULL Qty or Length reads as 0.
struct StockLine {
    QString itemNo;
    QString newCode;
    std::optional<qint64> qty;
    std::optional<qint64> length;
    QString colour;
};

// The text stored in Transactions.Data for a date, which is also the one form
// the stock forms show and take a date in, in every language ("2015-03-02",
// as the rest of the program shows dates).
QString StockDateText(const QDate& d);
inline constexpr char kStockDateFormat[] = "yyyy-MM-dd";

// What a stock document (`doc` its name) the database did not store says,
// `why` the database's reason.
QString StockDocumentNotSaved(const QString& doc, const QString& why);
// Inserts the document and its lines in one transaction; the new document's
// Id, or -1 (`messages` told why; nothing written then).
qint64 WriteStockDocument(Database& projects, const StockDocument& d, const std::vector<StockLine>& lines,
                          MessageSink& messages);

// The lines of a document in table order; nothing (`messages` told why) when
// the query fails.
std::optional<std::vector<StockLine>> LoadDocumentLines(Database& projects, qint64 documentId, MessageSink& messages);

}  // namespace kesto
