/*
 * Stores, lists and deletes stock documents, and moves stock on their behalf so that a document's
 * lines and the stock balances stay in step. Transactions holds the documents, Trans_Details their
 * lines and Stocks the balances. The readers tell a failure to a MessageSink, while the movements
 * collect such texts and hand them back in a StockResult. Adding to or taking out of a document
 * changes its line and the balance inside one transaction, so both change or neither does.
 * Deleting a document walks its lines and undoes each one's effect on the stock before the rows
 * go.
 */
#include "stock/engine/StockDocuments.h"

#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// Qt binds a null QString as SQL NULL, and a comparison such as "Item_No = ?" with NULL matches no
// row. Turning it into empty text keeps both stored values and lookups on ''.
QVariant TextValue(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

// An unset amount becomes a null of integer type, so the column is stored as NULL and not as 0;
// DeleteStockDocument depends on telling a NULL Qty from a zero one.
QVariant OptionalInt(const std::optional<qint64>& v) {
    return v ? QVariant(qlonglong(*v)) : QVariant(QMetaType(QMetaType::LongLong));
}

// ReadDocument picks these columns by position, so a change in their order or number has to be
// made there too.
const QString kDocumentColumns = QStringLiteral("Id, Doc, Nr, Data, Cust_Id, Company, Tip, Observatii");

// Nr and Cust_Id stay variants so that a NULL remains distinguishable from 0 or empty text. A NULL
// Tip reads as 0, and a date that is NULL or not in ISO form gives an invalid QDate.
StockDocumentRow ReadDocument(const QSqlQuery& q) {
    StockDocumentRow d;
    d.id = q.value(0).toLongLong();
    d.doc = q.value(1).toString();
    d.nr = q.value(2);
    d.date = QDate::fromString(q.value(3).toString(), Qt::ISODate);
    d.custId = q.value(4);
    d.company = q.value(5).toString();
    d.tip = q.value(6).toInt();
    d.remarks = q.value(7).toString();
    return d;
}

// The document line an item, colour (and, for a bar, bar length) moves.
struct LineRef {
    // The SQLite rowid, used to update or delete exactly this line. A NULL Qty or Length in the
    // table reads as 0 in the two fields below.
    qint64 rowId = 0;
    qint64 qty = 0;
    qint64 length = 0;
};

// Two outcomes return no line: a failed query, which fills error, and a document without such a
// line, which leaves error untouched. Callers therefore pass an empty string and look at it before
// they look at the result.
std::optional<LineRef> FindLine(Database& db, qint64 documentId, const StockMove& m, QString* error) {
    QString sql = QStringLiteral("SELECT rowid, Qty, Length FROM Trans_Details WHERE ID = ? AND Item_No = ?");
    QVariantList params{QVariant(documentId), TextValue(m.itemNo)};
    // Length is part of the identity of a bar line only: bars of 3000 and of 6000 are separate
    // lines, while for other kinds the length is an amount and must not narrow the search.
    if (m.kind == StockKind::Bar) {
        sql += QStringLiteral(" AND Length = ?");
        params << qlonglong(m.length);
    }
    // No colour may be stored as NULL or as '', and "= ?" would miss the NULL rows, so both forms
    // are asked for.
    if (m.colour.isEmpty()) {
        sql += QStringLiteral(" AND (Color IS NULL OR Color = '')");
    } else {
        sql += QStringLiteral(" AND Color = ?");
        params << m.colour;
    }
    // If several lines match, the one with the lowest rowid is taken, so repeated movements keep
    // landing on the same line.
    sql += QStringLiteral(" ORDER BY rowid LIMIT 1");
    QSqlQuery q = db.Query(sql, params);
    if (!q.isActive()) {
        *error = db.LastError();
        return std::nullopt;
    }
    if (!q.next()) return std::nullopt;
    return LineRef{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
}

// The figure a movement adds or takes: pieces wherever the kind counts them, bars included, and
// length otherwise. Four bars of 6000 give 4, not 24000.
qint64 Amount(const StockMove& m) { return KindHasPieces(m.kind) ? m.pieces : m.length; }

// A document movement takes counts from 1 to the maximum.
StockResult RefuseOutOfRange(const StockMove& m) {
    // Only the quantities that the kind uses are checked; the other one may hold anything. The
    // upper limit also keeps the later sums and differences far from overflow.
    if (KindHasPieces(m.kind) && m.pieces < 1) return StockResult::Refused(kMsgPiecesBelowOne);
    if (KindHasPieces(m.kind) && m.pieces > kMaxStockQuantity) return StockResult::Refused(kMsgPiecesTooLarge);
    if (KindHasLength(m.kind) && m.length < 1) return StockResult::Refused(kMsgLengthBelowOne);
    if (KindHasLength(m.kind) && m.length > kMaxStockQuantity) return StockResult::Refused(kMsgLengthTooLarge);
    return StockResult::Done();
}

// A change that failed on what a reader told.
StockResult FailedWith(const CollectedMessages& failure) {
    return StockResult::Failed(failure.Texts.join(QLatin1Char('\n')));
}

// Tells that Transactions could not be read, why in projects.LastError().
std::nullopt_t TransactionsNotRead(Database& projects, MessageSink& messages) {
    // Returning nullopt_t lets a caller report and return in one statement, whatever type its
    // optional holds.
    TellTableNotRead(messages, QStringLiteral("Transactions"), projects.LastError());
    return std::nullopt;
}

}  // namespace

// Each set part of the filter adds one condition and one parameter, and the two lists must grow in
// the same order because the placeholders are positional. With number 12 and type 1 the clause is
// "Nr = ? AND IFNULL(Tip, 0) = ?" with 12 and 1 bound. An unset result means the read failed; an
// empty vector means that nothing matched.
std::optional<std::vector<StockDocumentRow>> LoadStockDocuments(Database& projects, const StockDocumentFilter& f,
                                                                MessageSink& messages) {
    QStringList where;
    QVariantList params;
    if (f.nr) {
        where << QStringLiteral("Nr = ?");
        params << QVariant(*f.nr);
    }
    if (f.from) {
        where << QStringLiteral("Data >= ?");
        // Both bounds are inclusive. A document with a NULL date meets neither comparison, so it
        // drops out as soon as one bound is set.
        params << StockDateText(*f.from);
    }
    if (f.to) {
        where << QStringLiteral("Data <= ?");
        params << StockDateText(*f.to);
    }
    if (f.company) {
        where << QStringLiteral("Company = ? COLLATE NOCASE");
        // A company that is set but empty still narrows the list, to rows holding ''. NOCASE in
        // SQLite ignores case for ASCII letters only.
        params << TextValue(*f.company);
    }
    if (f.tip) {
        where << QStringLiteral("IFNULL(Tip, 0) = ?");
        // A NULL type counts as 0 here, as it does in ReadDocument and StockDocumentTypes, so a
        // type offered for choice finds its documents.
        params << *f.tip;
    }
    QString sql = QStringLiteral("SELECT ") + kDocumentColumns + QStringLiteral(" FROM Transactions");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY Id");
    QSqlQuery q = projects.Query(sql, params);
    if (!q.isActive()) return TransactionsNotRead(projects, messages);
    std::vector<StockDocumentRow> out;
    while (q.next()) {
        StockDocumentRow d = ReadDocument(q);
        // The prefix is tested on the rows read and not in SQL, which gives Qt's case folding and
        // needs no escaping of LIKE wildcards.
        if (f.docPrefix && !d.doc.startsWith(*f.docPrefix, Qt::CaseInsensitive)) continue;
        out.push_back(std::move(d));
    }
    // A list cut short by a failure is not the list.
    if (projects.ReadFailed(q)) return TransactionsNotRead(projects, messages);
    return out;
}

// The return value tells only whether the read worked. An id that does not exist gives true with
// doc unset, so callers have to check both.
bool LoadStockDocument(Database& projects, qint64 id, std::optional<StockDocumentRow>& doc, MessageSink& messages) {
    doc.reset();
    QSqlQuery q = projects.Query(
        QStringLiteral("SELECT ") + kDocumentColumns + QStringLiteral(" FROM Transactions WHERE Id = ?"), {QVariant(id)});
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("Transactions"), projects.LastError());
        return false;
    }
    if (q.next()) doc = ReadDocument(q);
    return true;
}

// Lists each type in use once, in ascending order; documents without a type appear together with
// those of type 0.
std::optional<std::vector<int>> StockDocumentTypes(Database& projects, MessageSink& messages) {
    QSqlQuery q = projects.Query(QStringLiteral("SELECT DISTINCT IFNULL(Tip, 0) FROM Transactions ORDER BY 1"));
    if (!q.isActive()) return TransactionsNotRead(projects, messages);
    std::vector<int> out;
    while (q.next()) out.push_back(q.value(0).toInt());
    if (projects.ReadFailed(q)) return TransactionsNotRead(projects, messages);
    return out;
}

// Looks for another document with the same number, company and name; exceptId keeps a document
// being edited from matching itself. SQL narrows by number and id, and the loop compares the rest,
// so "Aviz " and "aviz" count as the same name. As in LoadStockDocument, true with found unset
// means there is none, and false means the read failed.
bool FindCompanyDocumentNamed(Database& projects, const QString& doc, qint64 nr, const QVariant& custId,
                              qint64 exceptId, std::optional<StockDocumentRow>& found, MessageSink& messages) {
    found.reset();
    QSqlQuery q = projects.Query(QStringLiteral("SELECT ") + kDocumentColumns +
                                     QStringLiteral(" FROM Transactions WHERE Nr = ? AND Id <> ? ORDER BY Id"),
                                 {QVariant(nr), QVariant(exceptId)});
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("Transactions"), projects.LastError());
        return false;
    }
    // Company ids are compared as trimmed text, so a number 7 and a text "7" are equal, and NULL
    // equals empty: two documents without a company can match each other.
    const auto companyKey = [](const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); };
    const QString wanted = doc.trimmed();
    const QString company = companyKey(custId);
    while (q.next()) {
        StockDocumentRow d = ReadDocument(q);
        if (companyKey(d.custId) != company) continue;
        if (d.doc.trimmed().compare(wanted, Qt::CaseInsensitive) != 0) continue;
        found = std::move(d);
        return true;
    }
    // A document the read stopped before is not taken as none.
    if (projects.ReadFailed(q)) {
        TransactionsNotRead(projects, messages);
        return false;
    }
    return true;
}

// An id of 0 inserts a document and any other id updates that row. Returns the id the document is
// stored under, or -1 after the failure has been told.
qint64 SaveStockDocumentHeader(Database& projects, const StockDocumentRow& d, MessageSink& messages) {
    // An invalid date is stored as NULL, which ReadDocument turns back into an invalid date.
    const QVariant date = d.date.isValid() ? QVariant(StockDateText(d.date)) : QVariant();
    // The order follows the placeholders of both statements below; the update only appends the id
    // for its WHERE.
    const QVariantList values{TextValue(d.doc), d.nr, date, d.custId, TextValue(d.company), d.tip, TextValue(d.remarks)};
    // Told once it is rolled back: the document not saved, then why.
    qint64 saved = d.id;
    const std::optional<QString> why = WhyNotStored(projects, [&](QString&) {
        if (d.id != 0) {
            QVariantList params = values;
            params << QVariant(d.id);
            return projects.Exec(QStringLiteral("UPDATE Transactions SET Doc = ?, Nr = ?, Data = ?, Cust_Id = ?, "
                                                "Company = ?, Tip = ?, Observatii = ? WHERE Id = ?"),
                                 params);
        }
        if (!projects.Exec(QStringLiteral("INSERT INTO Transactions (Doc, Nr, Data, Cust_Id, Company, Tip, "
                                          "Observatii) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           values))
            return false;
        // The new document's key is read back as the highest Id, so this must directly follow the
        // insert and relies on new rows getting ascending ids.
        const std::optional<QVariant> key = projects.Scalar(QStringLiteral("SELECT MAX(Id) AS m FROM Transactions"));
        if (!key || key->isNull()) return false;
        saved = key->toLongLong();
        return true;
    });
    if (why) {
        messages.Message(StockDocumentNotSaved(d.doc, *why), MsgIcon::Error);
        return -1;
    }
    return saved;
}

// Books a movement into a document: the balance grows through AddToStock, and the document's line
// is created or increased to match. Range and line limits are checked before the transaction
// opens; each later return short of Commit leaves nothing stored.
StockResult AddDocumentMovement(Database& projects, qint64 documentId, const StockMove& m) {
    if (StockResult r = RefuseOutOfRange(m); !r.ok) return r;
    QString e;
    const std::optional<LineRef> line = FindLine(projects, documentId, m, &e);
    if (!e.isEmpty()) return StockResult::Failed(e);
    // The line may not grow beyond the maximum either (the balance is checked by AddToStock).
    if (line) {
        const qint64 onLine = m.kind == StockKind::Length ? line->length : line->qty;
        // Written as a subtraction so that the sum is never formed beyond the limit. With 10 to
        // add, a line holding the maximum less 10 passes and ends at the maximum; one more on the
        // line is refused.
        if (onLine > kMaxStockQuantity - Amount(m)) return StockResult::Refused(kMsgTotalTooLarge);
    }
    Transaction t(projects);
    if (!t.Ok()) return StockResult::Failed(projects.LastError());
    std::optional<StockRow> balance;
    CollectedMessages failure;
    // Looked up before AddToStock so that balance tells whether the row existed beforehand;
    // afterwards a row created by this movement could not be told from an older one.
    if (!FindBalanceRow(projects, m.kind, m.itemNo, m.colour, m.length, balance, failure)) return FailedWith(failure);
    if (StockResult r = AddToStock(projects, m); !r.ok) return r;
    // A document's receipt onto a balance it finds also empties that
    // balance's other quantity (a pieces item keeps no length, a length item
    // no pieces; an older row may hold 0 there), as its lines do; the stock
    // form leaves it as it was.
    if (balance && m.kind != StockKind::Bar) {
        const QString other = m.kind == StockKind::Pieces
                                  ? QStringLiteral("UPDATE Stocks SET Length = NULL WHERE rowid = ?")
                                  : QStringLiteral("UPDATE Stocks SET Pieces = NULL WHERE rowid = ?");
        if (!projects.Exec(other, {QVariant(balance->rowId)})) return StockResult::Failed(projects.LastError());
    }
    bool ok = false;
    if (!line) {
        // A new line stores NULL for the quantity its kind does not use; a bar line stores both,
        // the number of bars and the length of one.
        const std::optional<qint64> qty = KindHasPieces(m.kind) ? std::optional<qint64>(m.pieces) : std::nullopt;
        const std::optional<qint64> length = KindHasLength(m.kind) ? std::optional<qint64>(m.length) : std::nullopt;
        ok = projects.Exec(QStringLiteral("INSERT INTO Trans_Details (ID, Item_No, Item_cod_fabrica, Qty, Length, Color) "
                                          "VALUES (?, ?, '', ?, ?, ?)"),
                           {QVariant(documentId), TextValue(m.itemNo), OptionalInt(qty), OptionalInt(length),
                            TextValue(m.colour)});
    } else if (m.kind == StockKind::Pieces) {
        // The new total is worked out from the line read earlier: 5 on the line and 3 added store
        // 8. Length is cleared because a pieces line carries none.
        ok = projects.Exec(QStringLiteral("UPDATE Trans_Details SET Qty = ?, Length = NULL WHERE rowid = ?"),
                           {qlonglong(line->qty + m.pieces), QVariant(line->rowId)});
    } else if (m.kind == StockKind::Length) {
        ok = projects.Exec(QStringLiteral("UPDATE Trans_Details SET Length = ?, Qty = NULL WHERE rowid = ?"),
                           {qlonglong(line->length + m.length), QVariant(line->rowId)});
    } else {
        // A bar line grows in pieces only; its length already equals the movement's, since
        // FindLine matched on it.
        ok = projects.Exec(QStringLiteral("UPDATE Trans_Details SET Qty = ? WHERE rowid = ?"),
                           {qlonglong(line->qty + m.pieces), QVariant(line->rowId)});
    }
    if (!ok) return StockResult::Failed(projects.LastError());
    if (!t.Commit()) return StockResult::Failed(projects.LastError());
    return StockResult::Done();
}

// The reverse of AddDocumentMovement: both the document's line and the stock balance must hold at
// least the amount, otherwise the movement is refused. A line can be short although the stock is
// ample, and the other way round when the goods have since been used.
StockResult TakeOutDocumentMovement(Database& projects, qint64 documentId, const StockMove& m) {
    if (StockResult r = RefuseOutOfRange(m); !r.ok) return r;
    const qint64 amount = Amount(m);
    QString e;
    const std::optional<LineRef> line = FindLine(projects, documentId, m, &e);
    if (!e.isEmpty()) return StockResult::Failed(e);
    if (!line) return StockResult::Refused(221);
    const qint64 onLine = KindHasPieces(m.kind) ? line->qty : line->length;
    if (onLine < amount) return StockResult::Refused(54);
    // The balance is checked before the line changes, so a refusal changes nothing.
    std::optional<StockRow> balance;
    CollectedMessages failure;
    if (!FindBalanceRow(projects, m.kind, m.itemNo, m.colour, m.length, balance, failure)) return FailedWith(failure);
    if (!balance) return StockResult::Refused(53);
    if (balance->Quantity(m.kind) < amount) return StockResult::Refused(54);

    Transaction t(projects);
    if (!t.Ok()) return StockResult::Failed(projects.LastError());
    bool ok;
    // A line brought to nothing is deleted instead of being kept at zero: taking 5 from 5 removes
    // it, taking 2 leaves 3.
    if (onLine == amount) {
        ok = projects.Exec(QStringLiteral("DELETE FROM Trans_Details WHERE rowid = ?"), {QVariant(line->rowId)});
    } else if (KindHasPieces(m.kind)) {
        ok = projects.Exec(QStringLiteral("UPDATE Trans_Details SET Qty = ? WHERE rowid = ?"),
                           {qlonglong(onLine - amount), QVariant(line->rowId)});
    } else {
        ok = projects.Exec(QStringLiteral("UPDATE Trans_Details SET Length = ? WHERE rowid = ?"),
                           {qlonglong(onLine - amount), QVariant(line->rowId)});
    }
    if (!ok) return StockResult::Failed(projects.LastError());
    // TakeFromStock can still refuse or fail here, and returning before Commit then undoes the
    // change to the line as well.
    if (StockResult r = TakeFromStock(projects, m); !r.ok) return r;
    if (!t.Commit()) return StockResult::Failed(projects.LastError());
    return StockResult::Done();
}

// Tells whether a movement would succeed by really carrying it out inside a transaction that is
// not committed. The answer thus comes from the same checks and statements as the real movement.
StockResult TryDocumentMovement(Database& projects, qint64 documentId, const StockMove& m, bool takeOut) {
    // Rolled back as it goes.
    Transaction trial(projects);
    if (!trial.Ok()) return StockResult::Failed(projects.LastError());
    return takeOut ? TakeOutDocumentMovement(projects, documentId, m) : AddDocumentMovement(projects, documentId, m);
}

// Undoes a document's effect on the stock, then removes its lines and the document, all in one
// transaction: if a single line cannot be reversed, the whole document stays. The settings
// database supplies each item's unit and kind, which decide how its quantities are read.
StockResult DeleteStockDocument(Database& projects, Database& settings, qint64 documentId) {
    CollectedMessages failure;
    std::optional<StockDocumentRow> doc;
    if (!LoadStockDocument(projects, documentId, doc, failure)) return FailedWith(failure);
    // When no document row has this id, lines found under it are treated as a receipt's, so their
    // quantities are taken out of the stock.
    const int tip = doc ? doc->tip : kReceipt;
    const std::optional<std::vector<StockLine>> lines = LoadDocumentLines(projects, documentId, failure);
    if (!lines) return FailedWith(failure);

    Transaction t(projects);
    if (!t.Ok()) return StockResult::Failed(projects.LastError());
    for (const StockLine& l : *lines) {
        // A line without an item number, or whose item yields no unit below, moves no stock, but
        // it is still deleted with the others.
        if (l.itemNo.isEmpty()) continue;
        std::optional<QString> unit;
        if (!ItemUnitOf(settings, l.itemNo, unit, failure)) return FailedWith(failure);
        if (!unit) continue;
        const std::optional<StockKind> itemKind = ItemStockKind(settings, l.itemNo, *unit, failure);
        if (!itemKind) return FailedWith(failure);
        const StockKind kind = *itemKind;
        const qint64 qty = l.qty.value_or(0);
        const qint64 length = l.length.value_or(0);
        // A line with Qty NULL and Length -1200 in a consumption stands for one bar of 1200
        // returned to stock, so one such bar is taken out. It must be handled before the checks
        // below, which would skip it for having no pieces.
        if (tip == kConsumption && kind == StockKind::Bar && !l.qty && length < 0) {
            if (length < -kMaxStockQuantity) return StockResult{false, kMsgLengthTooLarge, {}, l.itemNo};
            // An offcut that the consumption put back into the stock (no Qty,
            // its length negative) goes out again.
            StockResult r = TakeFromStock(projects, {StockKind::Bar, l.itemNo, l.colour, QString(), 1, -length});
            if (!r.ok) {
                r.item = l.itemNo;
                return r;
            }
            continue;
        }
        // Only a line whose quantities fit the item's present kind is reversed: pieces alone,
        // length alone, or both for a bar. For a pieces item, Qty 5 without a length is reversed,
        // while Qty 5 with Length 300 is passed over.
        if (KindHasPieces(kind) ? qty == 0 : qty != 0) continue;
        if (KindHasLength(kind) ? length == 0 : length != 0) continue;
        const StockMove m{kind, l.itemNo, l.colour, QString(), qty, length};
        // What a consumption took out goes back; what any other document brought in goes out.
        StockResult r = tip == kConsumption ? AddToStock(projects, m) : TakeFromStock(projects, m);
        if (!r.ok) {
            // Names the item that stopped the deletion, since the caller gave only a document id
            // and cannot tell which line failed.
            r.item = l.itemNo;
            return r;
        }
    }
    // The rows go only after every line has been handled, and the lines before their document. If
    // the first delete fails, the second is not attempted.
    if (!projects.Exec(QStringLiteral("DELETE FROM Trans_Details WHERE ID = ?"), {QVariant(documentId)}) ||
        !projects.Exec(QStringLiteral("DELETE FROM Transactions WHERE Id = ?"), {QVariant(documentId)}))
        return StockResult::Failed(projects.LastError());
    if (!t.Commit()) return StockResult::Failed(projects.LastError());
    return StockResult::Done();
}

}  // namespace kesto
