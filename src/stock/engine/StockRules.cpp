/*
 * Finds, raises, lowers and deletes balances in Stocks, and stores and reads stock documents with
 * their lines. A movement's kind decides which column is its amount and whether the length belongs
 * to the key; the first row of that key is then changed, or a row is inserted when an addition
 * finds none. AddToStock and TakeFromStock turn a negative amount into the opposite change, so
 * they check its range before negating it. Functions that change stock report through StockResult,
 * while those that only read tell their failures to the message sink. TakeBackStockMoves and
 * WriteStockDocument wrap their several writes in one transaction.
 */
#include "stock/engine/StockRules.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// An empty text is bound as '' (a null QString would bind as NULL).
QVariant TextValue(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

// Nothing becomes a NULL of integer type and not 0, so a quantity column the item's kind does not
// use stays NULL in the table.
QVariant OptionalInt(const std::optional<qint64>& v) {
    return v ? QVariant(qlonglong(*v)) : QVariant(QMetaType(QMetaType::LongLong));
}

// Keeps NULL apart from a stored 0, which lets a row be written back with its unused column still
// NULL.
std::optional<qint64> IntOrNull(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return v.toLongLong();
}

// The colour condition: an empty colour matches empty and NULL colours.
QString ColourCondition(const QString& column, const QString& colour, QVariantList& params) {
    // This branch has no placeholder and leaves params alone; the other one appends the colour.
    // Callers must therefore add their own values in the order in which the question marks stand
    // in the finished condition.
    if (colour.isEmpty()) return QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column);
    params << colour;
    return column + QStringLiteral(" = ?");
}

// ReadStockRow reads these columns by position, so the order here and the indexes there must
// change together.
const QString kStockColumns = QStringLiteral("rowid, Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare");

StockRow ReadStockRow(const QSqlQuery& q) {
    StockRow r;
    r.rowId = q.value(0).toLongLong();
    r.itemNo = q.value(1).toString();
    r.newCode = q.value(2).toString();
    r.pieces = IntOrNull(q.value(3));
    r.length = IntOrNull(q.value(4));
    r.colour = q.value(5).toString();
    return r;
}

// The balances of a condition; nothing when the query fails (db.LastError() tells why).
std::optional<std::vector<StockRow>> RunStockQuery(Database& db, const QString& where, const QVariantList& params,
                                                   bool firstOnly = false) {
    QString sql = QStringLiteral("SELECT ") + kStockColumns + QStringLiteral(" FROM Stocks");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY rowid");
    if (firstOnly) sql += QStringLiteral(" LIMIT 1");
    QSqlQuery q = db.Query(sql, params);
    // An inactive query means failure and gives nothing; a query that merely finds no row goes on
    // and gives an empty vector. Callers rely on the difference to tell a database error from a
    // missing balance.
    if (!q.isActive()) return std::nullopt;
    std::vector<StockRow> rows;
    while (q.next()) rows.push_back(ReadStockRow(q));
    // Rows read before a failure are not all the balances.
    if (db.ReadFailed(q)) return std::nullopt;
    return rows;
}

// What a reader of the balances read; a failure of its query is told to
// `messages` as a read of the table that failed.
template <class Rows>
std::optional<Rows> Told(Database& db, std::optional<Rows> rows, MessageSink& messages) {
    if (!rows) TellTableNotRead(messages, QStringLiteral("Stocks"), db.LastError());
    return rows;
}

// Writes the new quantity of a found row.
StockResult SetQuantity(Database& db, const StockRow& row, const StockMove& m, qint64 newValue) {
    // Writes just the column that the kind moves. For a bar that is Pieces: its Length is part of
    // the key and must stay, or the row would turn into the balance of another bar length.
    const QString sql = KindHasPieces(m.kind) ? QStringLiteral("UPDATE Stocks SET Pieces = ? WHERE rowid = ?")
                                              : QStringLiteral("UPDATE Stocks SET Length = ? WHERE rowid = ?");
    if (!db.Exec(sql, {QVariant(qlonglong(newValue)), QVariant(row.rowId)})) return StockResult::Failed(db.LastError());
    return StockResult::Done();
}

StockResult DeleteRow(Database& db, const StockRow& row) {
    if (!db.Exec(QStringLiteral("DELETE FROM Stocks WHERE rowid = ?"), {QVariant(row.rowId)}))
        return StockResult::Failed(db.LastError());
    return StockResult::Done();
}

// For a bar the amount is the number of bars; its length only says which balance is meant.
qint64 MovedAmount(const StockMove& m) { return KindHasPieces(m.kind) ? m.pieces : m.length; }

int TooLargeMessage(StockKind kind) { return KindHasPieces(kind) ? kMsgPiecesTooLarge : kMsgLengthTooLarge; }

// An amount that no movement takes, either way (checked before it is negated or summed).
bool BeyondMaximum(qint64 amount) { return amount > kMaxStockQuantity || amount < -kMaxStockQuantity; }

// Lowers `row` by `amount` with the take-out checks.
StockResult Lower(Database& db, const std::optional<StockRow>& row, const StockMove& m, qint64 amount) {
    // The order of the checks decides the answer: a missing row gives 53 before any quantity is
    // compared. With 10 in the row, taking 12 gives 54, taking 10 deletes the row and taking 4
    // leaves 6. The amount must not be negative here; both callers see to that.
    if (!row) return StockResult::Refused(53);
    const qint64 have = row->Quantity(m.kind);
    if (have < amount) return StockResult::Refused(54);
    if (have == amount) return DeleteRow(db, *row);
    return SetQuantity(db, *row, m, have - amount);
}

}  // namespace

// Unit "S" settles the kind without a look at the material type. Unit "M" makes a bar only
// together with type 1, so an "M" item whose group is unknown is kept as a length item.
StockKind StockKindOf(const QString& unit, std::optional<int> groupMatType) {
    if (unit == QLatin1String("S")) return StockKind::Pieces;
    if (unit == QLatin1String("M") && groupMatType && *groupMatType == 1) return StockKind::Bar;
    return StockKind::Length;
}

bool ItemGroupMatType(Database& settings, const QString& itemNo, std::optional<int>& matType, MessageSink& messages) {
    matType.reset();
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT MatType FROM Item_Groups, Items WHERE Item_Group = GroupNr AND Item_No = ?"),
        {TextValue(itemNo)});
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("Item_Groups"), settings.LastError());
        return false;
    }
    // The query joins both tables, so an item without a group row yields no row and leaves matType
    // empty, which is still a success. A NULL MatType reads as 0 and so never makes a bar.
    if (q.next()) matType = q.value(0).toInt();
    return true;
}

bool ItemUnitOf(Database& settings, const QString& itemNo, std::optional<QString>& unit, MessageSink& messages) {
    unit.reset();
    QSqlQuery q = settings.Query(QStringLiteral("SELECT Item_Unit FROM Items WHERE Item_No = ?"), {TextValue(itemNo)});
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("ITEMS"), settings.LastError());
        return false;
    }
    // An item whose unit is NULL gives an empty text, which callers can tell from the nothing
    // given for an item that is not there.
    if (q.next()) unit = q.value(0).toString();
    return true;
}

std::optional<StockKind> ItemStockKind(Database& settings, const QString& itemNo, const QString& unit,
                                       MessageSink& messages) {
    // The material type matters for "M" alone, so other units are settled without a query and
    // cannot fail here.
    if (unit != QLatin1String("M")) return StockKindOf(unit, std::nullopt);
    std::optional<int> matType;
    if (!ItemGroupMatType(settings, itemNo, matType, messages)) return std::nullopt;
    return StockKindOf(unit, matType);
}

QString StockMessageText(int id, const QString& text) {
    // The replacement works on a copy, and a text without "%1" comes back unchanged.
    if (id == kMsgPiecesTooLarge || id == kMsgLengthTooLarge || id == kMsgTotalTooLarge)
        return QString(text).replace(QStringLiteral("%1"), QString::number(kMaxStockQuantity));
    return text;
}

namespace {

// The messages of one count box.
struct CountMessages {
    // Filled by position in ReadTypedCounts, so the order of these fields must match the braces
    // there.
    int empty, notWhole, belowOne, tooLarge;
};

// One box: empty, not a whole number, zero or below, above the maximum, or its value.
int ReadCount(const QString& typed, const CountMessages& msg, qint64* value) {
    // Blanks around a number are dropped, but the test for an empty box looks at the text as
    // typed: a box holding only spaces fails to parse and is answered as not a whole number.
    const QString text = typed.trimmed();
    if (typed.isEmpty()) return msg.empty;
    bool ok = false;
    *value = text.toLongLong(&ok);
    if (!ok) {
        // Digits too many for any number: too large, or far below one.
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        // "12.5" or "abc" is not a whole number. Twenty nines overflow 64 bits yet are all digits,
        // so they count as too large, and the same digits after a minus sign as below one.
        if (!digits.match(text).hasMatch()) return msg.notWhole;
        return text.startsWith(QLatin1Char('-')) ? msg.belowOne : msg.tooLarge;
    }
    if (*value < 1) return msg.belowOne;
    if (*value > kMaxStockQuantity) return msg.tooLarge;
    return 0;
}

}  // namespace

// Pieces are checked before the length and the first refusal ends the reading. A bar typed as "3"
// and "6000" gives pieces 3, length 6000 and messageId 0. The counts are to be used only when
// messageId is 0, since a refused number may already have been stored in them.
TypedCounts ReadTypedCounts(StockKind kind, const QString& piecesText, const QString& lengthText) {
    TypedCounts t;
    // Compared without trimming: " 0" or "00" in a box the kind does not use is refused like any
    // other entry.
    auto unused = [](const QString& text) { return text.isEmpty() || text == QLatin1String("0"); };
    if (KindHasPieces(kind)) {
        // The assignment inside the condition is intended: ReadCount gives 0 for an accepted box,
        // and any other number is the message to return.
        if ((t.messageId = ReadCount(piecesText, {47, 48, kMsgPiecesBelowOne, kMsgPiecesTooLarge}, &t.pieces)))
            return t;
    } else if (!unused(piecesText)) {
        t.messageId = 49;
        return t;
    }
    if (KindHasLength(kind)) {
        if ((t.messageId = ReadCount(lengthText, {50, 51, kMsgLengthBelowOne, kMsgLengthTooLarge}, &t.length)))
            return t;
    } else if (!unused(lengthText)) {
        t.messageId = 52;
        return t;
    }
    return t;
}

qint64 StockRow::Quantity(StockKind kind) const {
    const auto& v = KindHasPieces(kind) ? pieces : length;
    return v.value_or(0);
}

std::optional<std::vector<StockRow>> LoadStockRows(Database& projects, const QString& itemNo, const QString& colour,
                                                   MessageSink& messages) {
    QVariantList params{TextValue(itemNo)};
    // Built in a statement of its own because ColourCondition may append to params, which has to
    // be complete before the query is run.
    const QString where = QStringLiteral("Item_No = ? AND ") + ColourCondition(QStringLiteral("cod_culoare"), colour, params);
    return Told(projects, RunStockQuery(projects, where, params), messages);
}

std::optional<std::vector<StockRow>> LoadAllStockRows(Database& projects, const QString& itemPrefix,
                                                      MessageSink& messages) {
    std::optional<std::vector<StockRow>> rows = Told(projects, RunStockQuery(projects, {}, {}), messages);
    // A failed read and an empty prefix both return at once. The prefix is compared in memory and
    // not by LIKE, so "%" and "_" in it are ordinary characters.
    if (!rows || itemPrefix.isEmpty()) return rows;
    std::vector<StockRow> kept;
    for (auto& r : *rows)
        if (r.itemNo.startsWith(itemPrefix, Qt::CaseInsensitive)) kept.push_back(std::move(r));
    return kept;
}

namespace {

// Returns a failure without telling anyone: FindBalanceRow and FindBalanceRows pass the result
// through Told, while the functions that change stock put the database error into their
// StockResult.
std::optional<std::vector<StockRow>> BalanceRows(Database& projects, StockKind kind, const QString& itemNo,
                                                 const QString& colour, qint64 barLength, bool firstOnly) {
    QVariantList params{TextValue(itemNo)};
    QString where = QStringLiteral("Item_No = ?");
    if (kind == StockKind::Bar) {
        where += QStringLiteral(" AND Length = ?");
        params << qlonglong(barLength);
    }
    where += QStringLiteral(" AND ") + ColourCondition(QStringLiteral("cod_culoare"), colour, params);
    return RunStockQuery(projects, where, params, firstOnly);
}

// The balance row a movement changes (none: an empty row inside); nothing when the query fails.
std::optional<std::optional<StockRow>> MovedRow(Database& projects, const StockMove& m) {
    // The length is handed over for every kind, but BalanceRows makes it part of the key for a bar
    // only. For a length item it is the amount moved and must not narrow the search.
    const std::optional<std::vector<StockRow>> rows = BalanceRows(projects, m.kind, m.itemNo, m.colour, m.length, true);
    if (!rows) return std::nullopt;
    return rows->empty() ? std::optional<StockRow>() : std::optional<StockRow>(rows->front());
}

}  // namespace

bool FindBalanceRow(Database& projects, StockKind kind, const QString& itemNo, const QString& colour,
                    qint64 barLength, std::optional<StockRow>& row, MessageSink& messages) {
    // Cleared first, so that neither a failure nor a missing balance leaves the caller with a row
    // from an earlier search.
    row.reset();
    const std::optional<std::vector<StockRow>> rows =
        Told(projects, BalanceRows(projects, kind, itemNo, colour, barLength, true), messages);
    if (!rows) return false;
    if (!rows->empty()) row = rows->front();
    return true;
}

std::optional<std::vector<StockRow>> FindBalanceRows(Database& projects, StockKind kind, const QString& itemNo,
                                                     const QString& colour, qint64 barLength, MessageSink& messages) {
    return Told(projects, BalanceRows(projects, kind, itemNo, colour, barLength, false), messages);
}

StockResult AddToStock(Database& projects, const StockMove& m) {
    const qint64 amount = MovedAmount(m);
    // Comes before any arithmetic: within the limit, the negation and the sum further down cannot
    // overflow 64 bits.
    if (BeyondMaximum(amount)) return StockResult::Refused(TooLargeMessage(m.kind));
    // A bar's length is not the amount, so it needs a check of its own before it can be stored in
    // a new row.
    if (m.kind == StockKind::Bar && BeyondMaximum(m.length)) return StockResult::Refused(kMsgLengthTooLarge);
    const std::optional<std::optional<StockRow>> found = MovedRow(projects, m);
    if (!found) return StockResult::Failed(projects.LastError());
    const std::optional<StockRow>& row = *found;
    // A negative addition follows the take-out rules: adding -4 to a balance of 10 leaves 6, and
    // adding -12 is refused with 54.
    if (amount < 0) return Lower(projects, row, m, -amount);
    if (row) {
        const qint64 have = row->Quantity(m.kind);
        // Compares with the room that is left. With 999999990 in stock and 20 to add, the limit is
        // 999999980, so the addition is refused and the row stays as it is.
        if (have > kMaxStockQuantity - amount) return StockResult::Refused(kMsgTotalTooLarge);
        return SetQuantity(projects, *row, m, have + amount);
    }
    // A new row gets a value only in the columns its kind uses: a pieces item has a NULL Length, a
    // length item NULL Pieces, and a bar has both.
    const std::optional<qint64> pieces = KindHasPieces(m.kind) ? std::optional<qint64>(m.pieces) : std::nullopt;
    const std::optional<qint64> length = KindHasLength(m.kind) ? std::optional<qint64>(m.length) : std::nullopt;
    if (!projects.Exec(QStringLiteral("INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {TextValue(m.itemNo), TextValue(m.newCode), OptionalInt(pieces), OptionalInt(length),
                        TextValue(m.colour)}))
        return StockResult::Failed(projects.LastError());
    return StockResult::Done();
}

StockResult TakeFromStock(Database& projects, const StockMove& m) {
    const qint64 amount = MovedAmount(m);
    if (BeyondMaximum(amount)) return StockResult::Refused(TooLargeMessage(m.kind));
    const std::optional<std::optional<StockRow>> row = MovedRow(projects, m);
    if (!row) return StockResult::Failed(projects.LastError());
    // A negative take-out is an addition: taking out -5 adds 5. The amount passed on is above
    // zero, so AddToStock raises the balance and the two functions do not call each other in
    // circles.
    if (amount < 0) {
        StockMove back = m;
        (KindHasPieces(m.kind) ? back.pieces : back.length) = -amount;
        if (m.kind == StockKind::Bar) back.length = m.length;
        return AddToStock(projects, back);
    }
    return Lower(projects, *row, m, amount);
}

StockResult TryStockMove(Database& projects, const StockMove& m, bool takeOut) {
    // Rolled back as it goes.
    Transaction trial(projects);
    // Without an open transaction the trial would change the stock for good, so nothing is tried
    // when it could not be started.
    if (!trial.Ok()) return StockResult::Failed(projects.LastError());
    return takeOut ? TakeFromStock(projects, m) : AddToStock(projects, m);
}

StockResult TakeBackStockMoves(Database& projects, const std::vector<StockMoveMade>& made) {
    Transaction t(projects);
    if (!t.Ok()) return StockResult::Failed(projects.LastError());
    // The order matters. Say 5 were added to an empty stock and 3 then taken out, leaving 2: going
    // backwards adds 3 and then takes out 5, while going forwards would try to take 5 from 2 and
    // be refused with 54.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        StockResult r = it->takenOut ? AddToStock(projects, it->move) : TakeFromStock(projects, it->move);
        // Returning before Commit drops the steps already taken back, so one refused movement
        // leaves all of them standing.
        if (!r.ok) {
            r.item = it->move.itemNo;
            return r;
        }
    }
    if (!t.Commit()) return StockResult::Failed(projects.LastError());
    return StockResult::Done();
}

StockMoveMade MoveMadeOfLine(StockKind kind, const QString& itemNo, const QString& colour, const QString& newCode,
                             qint64 pieces, qint64 length) {
    // Only the quantity that the kind moves tells the direction. A bar line with pieces -3 and
    // length 6000 becomes a take-out of 3 bars of 6000; a quantity of 0 counts as an addition.
    const bool out = (KindHasPieces(kind) ? pieces : length) < 0;
    const qint64 p = KindHasPieces(kind) ? (pieces < 0 ? -pieces : pieces) : 0;
    const qint64 l = KindHasLength(kind) ? (length < 0 ? -length : length) : 0;
    // The values fill StockMove by position: colour comes before the new code, and pieces before
    // length.
    return {{kind, itemNo, colour, newCode, p, l}, out};
}

StockResult ConsumeFromStock(Database& projects, const StockMove& m, qint64* taken) {
    // Set at once, so that a return on failure leaves a defined 0 and not the caller's old value.
    if (taken) *taken = 0;
    // Reads all the rows of the key, since one consumption may use up several balances; the other
    // movements change just the first.
    const std::optional<std::vector<StockRow>> rows =
        BalanceRows(projects, m.kind, m.itemNo, m.colour, m.length, false);
    if (!rows) return StockResult::Failed(projects.LastError());
    qint64 left = MovedAmount(m);
    qint64 took = 0;
    for (const StockRow& row : *rows) {
        if (left <= 0) break;
        const qint64 have = row.Quantity(m.kind);
        if (have <= 0) continue;  // an empty balance gives nothing and stays as it is
        // Takes the smaller of what the row holds and what is still wanted. With rows of 4 and 5
        // and 7 asked, the first row is deleted and the second lowered to 2; with 12 asked both
        // are deleted and 9 is reported as taken.
        const qint64 part = std::min(have, left);
        const StockResult r = part == have ? DeleteRow(projects, row) : SetQuantity(projects, row, m, have - part);
        if (!r.ok) return r;
        left -= part;
        took += part;
    }
    if (taken) *taken = took;
    return StockResult::Done();
}

StockResult LowerBalanceRow(Database& projects, const StockRow& row, qint64 pieces, qint64 length) {
    // Zero is allowed and means that this column is not to be lowered; only negative amounts are
    // refused.
    if (pieces < 0) return StockResult::Refused(kMsgPiecesBelowOne);
    if (length < 0) return StockResult::Refused(kMsgLengthBelowOne);
    // The row as it is now: another writer may have changed it since it was read.
    const std::optional<std::vector<StockRow>> now =
        RunStockQuery(projects, QStringLiteral("rowid = ?"), {QVariant(row.rowId)}, true);
    if (!now) return StockResult::Failed(projects.LastError());
    if (now->empty()) return StockResult::Refused(53);
    const StockRow& r = now->front();
    const qint64 havePieces = r.pieces.value_or(0), haveLength = r.length.value_or(0);
    // Both amounts are checked before anything is written, so a row with enough pieces but too
    // little length is left untouched.
    if (pieces > havePieces || length > haveLength) return StockResult::Refused(54);
    // One column reaching zero is enough to delete the row, whatever the other still holds: taking
    // 2 pieces from a row of 2 bars of 6000 removes it. The tests for above zero keep a column
    // that is already 0 or NULL from deleting the row when nothing is taken from it.
    if ((pieces > 0 && pieces == havePieces) || (length > 0 && length == haveLength)) return DeleteRow(projects, r);
    // Placed after the checks, so that even a call with two zeros answers 53 when the row is gone.
    if (pieces == 0 && length == 0) return StockResult::Done();
    const auto lowered = [](const std::optional<qint64>& have, qint64 by) {
        // When by is above zero, the check against the row has passed and have holds a value.
        // Otherwise the column is written back as it was, NULL included.
        return by > 0 ? std::optional<qint64>(*have - by) : have;
    };
    if (!projects.Exec(QStringLiteral("UPDATE Stocks SET Pieces = ?, Length = ? WHERE rowid = ?"),
                       {OptionalInt(lowered(r.pieces, pieces)), OptionalInt(lowered(r.length, length)),
                        QVariant(r.rowId)}))
        return StockResult::Failed(projects.LastError());
    return StockResult::Done();
}

// An invalid date gives an empty text; WriteStockDocument tests the date itself and stores NULL
// instead.
QString StockDateText(const QDate& d) { return d.isValid() ? d.toString(QLatin1String(kStockDateFormat)) : QString(); }

QString StockDocumentNotSaved(const QString& doc, const QString& why) {
    // Both texts go into one call of arg, so a "%2" inside a document name is not taken for a
    // placeholder.
    return GetMessageOr(kMsgStockDocumentNotSaved, QStringLiteral("The stock document \"%1\" was not saved: %2"))
        .arg(doc.trimmed(), why);
}

qint64 WriteStockDocument(Database& projects, const StockDocument& d, const std::vector<StockLine>& lines,
                          MessageSink& messages) {
    // Told once it is rolled back: the document not saved, then why.
    qint64 written = -1;
    const std::optional<QString> why = WhyNotStored(projects, [&](QString&) {
        // The header goes in first because its lines need its Id. An invalid date is stored as
        // NULL.
        if (!projects.Exec(QStringLiteral("INSERT INTO Transactions (Doc, Nr, Data, Cust_Id, Company, Tip, Observatii) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {TextValue(d.doc), d.nr, d.date.isValid() ? QVariant(StockDateText(d.date)) : QVariant(),
                            d.custId, TextValue(d.company), d.tip, TextValue(d.remarks)}))
            return false;
        // The key of the document just inserted, inside the same transaction.
        const std::optional<QVariant> key = projects.Scalar(QStringLiteral("SELECT MAX(Id) AS m FROM Transactions"));
        // MAX over a table without rows gives NULL, so a missing key is treated as a failure and
        // no line is written under a wrong Id.
        if (!key || key->isNull()) return false;
        const qint64 id = key->toLongLong();
        // The first line that is refused ends the work with false, so a document is not kept with
        // part of its lines.
        for (const StockLine& l : lines) {
            if (!projects.Exec(QStringLiteral("INSERT INTO Trans_Details (ID, Item_No, Item_cod_fabrica, Qty, Length, "
                                              "Color) VALUES (?, ?, ?, ?, ?, ?)"),
                               {QVariant(id), TextValue(l.itemNo), TextValue(l.newCode), OptionalInt(l.qty),
                                OptionalInt(l.length), TextValue(l.colour)}))
                return false;
        }
        written = id;
        return true;
    });
    if (why) {
        messages.Message(StockDocumentNotSaved(d.doc, *why), MsgIcon::Error);
        // Returned outright, because written already holds an Id once the steps above have run to
        // their end.
        return -1;
    }
    return written;
}

std::optional<std::vector<StockLine>> LoadDocumentLines(Database& projects, qint64 documentId, MessageSink& messages) {
    QSqlQuery q = projects.Query(
        QStringLiteral("SELECT Item_No, Item_cod_fabrica, Qty, Length, Color FROM Trans_Details WHERE ID = ? ORDER BY rowid"),
        {QVariant(documentId)});
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("Trans_Details"), projects.LastError());
        return std::nullopt;
    }
    std::vector<StockLine> lines;
    while (q.next()) {
        StockLine l;
        l.itemNo = q.value(0).toString();
        l.newCode = q.value(1).toString();
        // A NULL quantity stays empty in the line, so callers can tell a line without Qty from one
        // with 0.
        l.qty = IntOrNull(q.value(2));
        l.length = IntOrNull(q.value(3));
        l.colour = q.value(4).toString();
        lines.push_back(std::move(l));
    }
    // The loop also ends when reading breaks off, and the lines gathered by then may be only part
    // of the document. A failure is returned in that case; an empty list means a document without
    // lines.
    if (projects.ReadFailed(q)) {
        TellTableNotRead(messages, QStringLiteral("Trans_Details"), projects.LastError());
        return std::nullopt;
    }
    return lines;
}

}  // namespace kesto
