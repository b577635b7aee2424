#include <QDate>
#include <QSqlQuery>
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "app/engine/CatalogCache.h"
#include "app/engine/CompanyStore.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/OptimisationResults.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"
#include "stock/engine/StockRules.h"

namespace kesto {

namespace {

bool SameCode(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The stock as it was read once, and what the entries of the list take of
// it. Each entry meets one balance row, the first in table order that
// matches it: a bar the first row of its item, bar length and colour (an
// empty colour: empty or NULL); pieces, metres and square metres the first
// row of their item, whatever the colour and length of that row. What earlier
// entries took of a row is taken off it, so two entries never count the same
// balance. The list counts with it and the booking lowers exactly what it
// took, so the two always agree.
class StockSnapshot {
public:
    explicit StockSnapshot(std::vector<StockRow> rows) : rows_(std::move(rows)), taken_(rows_.size()) {}

    struct Use {
        int row = -1;       // the balance row met, -1 when none
        int64_t have = 0;   // what it still held for this entry
        int64_t taken = 0;  // what the entry takes of it (at most the need)
    };
    Use Take(const QString& item, const QString& colour, const EntryNeed& n) {
        Use u;
        for (size_t i = 0; i < rows_.size() && u.row < 0; ++i)
            if (Matches(rows_[i], item, colour, n)) u.row = int(i);
        if (u.row < 0) return u;
        const size_t i = size_t(u.row);
        int64_t& took = KindHasPieces(n.kind) ? taken_[i].first : taken_[i].second;
        u.have = std::max<int64_t>(0, rows_[i].Quantity(n.kind) - took);
        u.taken = std::clamp<int64_t>(n.need, 0, u.have);
        took += u.taken;
        return u;
    }

    size_t size() const { return rows_.size(); }
    const StockRow& Row(size_t i) const { return rows_[i]; }
    // What the entries took of row i: pieces, length.
    std::pair<int64_t, int64_t> Taken(size_t i) const { return taken_[i]; }

private:
    static bool Matches(const StockRow& r, const QString& item, const QString& colour, const EntryNeed& n) {
        if (!SameCode(r.itemNo, item)) return false;
        if (n.kind != StockKind::Bar) return true;
        if (colour.isEmpty() ? !r.colour.isEmpty() : !SameCode(r.colour, colour)) return false;
        return r.length.value_or(0) == n.barLength;
    }

    std::vector<StockRow> rows_;
    std::vector<std::pair<int64_t, int64_t>> taken_;  // pieces, length
};

int32_t Clamp(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

QString NewCodeOf(const QString& item) {
    const int i = FindItem(item);
    return i >= 0 ? ItemCache[size_t(i)].item_cod_fabrica : QString();
}

}  // namespace

EntryNeed NeedOfEntry(const LItemsD& t, int e) {
    EntryNeed n;
    if (e < 0 || e >= t.nr_entries()) return n;
    const int64_t length = t.lengths[size_t(e)];
    const int64_t count = size_t(e) < t.counts.size() ? t.counts[size_t(e)] : 0;
    n.valid = true;
    switch (t.unit.unicode()) {
        case 'P':
            n.kind = StockKind::Bar;
            n.barLength = int32_t(length);
            n.need = count;
            break;
        case 'S':
            n.kind = StockKind::Pieces;
            n.need = count;
            break;
        case 'Q':
            n.kind = StockKind::Length;
            n.need = length;
            break;
        case 'M':
            n.kind = StockKind::Length;
            n.wholeMetres = length == 0 && count > 0;
            n.need = n.wholeMetres ? count * 1000 : length;
            break;
        default:
            n.valid = false;
    }
    return n;
}

void ReportShoppingList(ProjectReportContext& ctx, const ListaItems& totals, std::vector<resturi_materiale> offcuts) {
    // A stock that cannot be read stops the report (told as the read that failed).
    std::optional<std::vector<StockRow>> rows = LoadAllStockRows(ctx.Projects, QString(), ctx.Messages);
    if (!rows) throw RunStopped();
    StockSnapshot stock(std::move(*rows));

    ReportCanvas& f = ctx.Canvas;
    BeginReportSection(ctx);
    f.AddTextLines(GetMessage(163));
    const int nameMode = ctx.Config.f1;
    MaterialGroupTables tables(ctx, 6);
    bool allInStock = true;
    for (const LItemsD& t : totals.items) {
        tables.Enter(t.group);
        const bool known = t.item_index >= 0 && t.item_index < int(ItemCache.size());
        const tagITEM* rec = known ? &ItemCache[size_t(t.item_index)] : nullptr;
        for (int e = 0; e < t.nr_entries(); ++e) {
            const EntryNeed n = NeedOfEntry(t, e);
            if (!n.valid) continue;  // a unit none of P, M, S and Q: no row
            const size_t k = size_t(e);
            const int64_t taken = n.need > 0 ? stock.Take(t.item, t.colour, n).taken : 0;
            const int64_t missing = std::max<int64_t>(0, n.need - taken);
            if (missing > 0) allInStock = false;
            const double share = n.need > 0 ? double(missing) / double(n.need) : 0;
            double weight = (k < t.weights.size() ? t.weights[k] : 0) * share;
            double value = (k < t.values.size() ? t.values[k] : 0) * share;
            if (missing == 0) weight = value = 0;

            WriteItemIdentityCells(ctx, nameMode, rec ? rec->item_cod_fabrica : QString(), t.item,
                                   ItemDesignation(ctx, t.item_index), t.colour);
            switch (t.unit.unicode()) {
                case 'P':
                    WriteQuantityCells(ctx, Clamp(missing), missing ? n.barLength : 0, QStringLiteral("m"));
                    break;
                case 'S':
                    WriteQuantityCells(ctx, 0, Clamp(missing * 1000), GetMessage(109));
                    break;
                case 'Q':
                    WriteQuantityCells(ctx, 0, Clamp(missing * 10), GetMessage(108));
                    break;
                default: {  // 'M'
                    int32_t count = missing ? t.counts[k] : 0;
                    int32_t length = Clamp(missing);
                    if (n.wholeMetres) {
                        count = 0;  // whole metres are shown as they are, never as bars
                    } else if (missing > 0 && rec && !rec->item_optimise.isEmpty()) {
                        BarsForOptParams(ctx.Settings, ctx.Messages, t.item_index, count, length, weight, value);
                    }
                    WriteQuantityCells(ctx, count, length, QStringLiteral("m"));
                }
            }
            WriteWeightPriceCells(ctx, weight, value);
            tables.Add(weight, value);
        }
    }
    const double total = tables.Finish();
    f.AddTextLines(QString());
    WriteMaterialsTotalLines(ctx, total);
    f.AddTextLines(QString());

    // The list is laid out whole: a booking that fails is told once, in its
    // own words (the consumption not booked, then why), and takes nothing
    // back from the report.
    if (allInStock && ctx.BookConsumption && ctx.ConfirmBooking && ctx.ConfirmBooking(GetMessage(66), GetMessage(65)))
        BookShoppingList(ctx, totals, offcuts, ctx.Messages);
}

BookingOutcome BookShoppingList(ProjectReportContext& ctx, const ListaItems& totals,
                                const std::vector<resturi_materiale>& offcuts, MessageSink& failure) {
    Database& db = ctx.Projects;
    // Told once, after the rollback: the consumption not booked, then why.
    auto failed = [&](const QString& why) {
        failure.Message(GetMessageOr(kMsgConsumptionNotBooked,
                                     QStringLiteral("The consumption of the project \"%1\" was not booked in the stock: %2"))
                            .arg(ctx.ProjectName, why),
                        MsgIcon::Error);
        return BookingOutcome::Failed;
    };
    const auto toldText = [](const CollectedMessages& told) { return told.Texts.join(QLatin1Char('\n')); };

    // The customer of the document.
    bool lookupFailed = false;
    const std::optional<CompanyRef> customer =
        FindCompany(ctx.Settings, ctx.ProjectCustomer.isNull() ? QStringLiteral("") : ctx.ProjectCustomer, &lookupFailed);
    if (lookupFailed) return failed(ctx.Settings.LastError());
    const QVariant custId = customer ? customer->CustId : QVariant();
    const QString company = customer ? customer->Company : QString();
    if (custId.isNull() || custId.toString().isEmpty()) {
        ctx.Messages.Message(GetMessage(167));
        return BookingOutcome::NoCustomer;
    }

    bool bookedBefore = false;
    const std::optional<QString> why = WhyNotStored(db, [&](QString& refused) {
        // A project booked before (in another window, or by a second Yes) is not booked again.
        QSqlQuery p = db.Query(QStringLiteral("SELECT Executed FROM PROJ_GENERAL WHERE PG_NR = ?"), {ctx.Project});
        if (!p.isActive()) return false;
        if (!p.next()) {
            refused = GetMessage(63);
            return false;
        }
        bookedBefore = p.value(0).toInt() != 0;
        p.finish();
        if (bookedBefore) return true;  // nothing written

        // The stock is met as the list met it, entry by entry, and the rows it
        // counted are lowered by exactly what it took of them.
        CollectedMessages readFailure;
        std::optional<std::vector<StockRow>> rows = LoadAllStockRows(db, QString(), readFailure);
        if (!rows) {
            refused = toldText(readFailure);
            return false;
        }
        StockSnapshot stock(std::move(*rows));
        std::vector<StockLine> lines;
        for (const LItemsD& total : totals.items) {
            const QString newCode = NewCodeOf(total.item);
            // Pieces, metres and square metres: one line per row taken from (in
            // its colour, so that deleting the document puts them back there).
            std::vector<std::pair<int, StockLine>> byRow;
            for (int e = 0; e < total.nr_entries(); ++e) {
                const EntryNeed n = NeedOfEntry(total, e);
                if (!n.valid || n.need <= 0) continue;
                const StockSnapshot::Use u = stock.Take(total.item, total.colour, n);
                if (u.taken <= 0) continue;
                const QString colour = stock.Row(size_t(u.row)).colour;
                if (n.kind == StockKind::Bar) {
                    // One line per bar length: so many bars of that length.
                    lines.push_back({total.item, newCode, u.taken, n.barLength, colour});
                    continue;
                }
                auto at = std::find_if(byRow.begin(), byRow.end(), [&](const auto& r) { return r.first == u.row; });
                if (at == byRow.end()) at = byRow.insert(byRow.end(), {u.row, {total.item, newCode, 0, 0, colour}});
                *(n.kind == StockKind::Pieces ? at->second.qty : at->second.length) += u.taken;
            }
            for (auto& [row, line] : byRow) lines.push_back(std::move(line));
        }
        for (size_t i = 0; i < stock.size(); ++i) {
            const auto [pieces, length] = stock.Taken(i);
            if (pieces <= 0 && length <= 0) continue;
            if (StockResult r = LowerBalanceRow(db, stock.Row(i), pieces, length); !r.ok) {
                refused = r.messageId ? GetMessage(r.messageId) : r.error;
                return false;
            }
        }
        for (const resturi_materiale& o : offcuts) {
            StockMove m;
            m.kind = StockKind::Bar;
            m.itemNo = o.item;
            m.colour = o.colour;
            m.pieces = 1;
            m.length = o.length;
            if (StockResult r = AddToStock(db, m); !r.ok) {
                refused = r.messageId ? StockMessageText(r.messageId, GetMessage(r.messageId)) : r.error;
                return false;
            }
            lines.push_back({o.item, NewCodeOf(o.item), std::nullopt, -o.length, o.colour});
        }

        StockDocument d;
        d.doc = ctx.ProjectName;
        d.nr = ctx.Project;
        d.date = QDate::currentDate();
        d.custId = custId;
        d.company = company;
        d.tip = kConsumption;
        d.remarks = ctx.ProjectRemarks;
        CollectedMessages writeFailure;
        if (WriteStockDocument(db, d, lines, writeFailure) < 0) {
            refused = toldText(writeFailure);
            return false;
        }
        return db.Exec(QStringLiteral("UPDATE PROJ_GENERAL SET Executed = 1 WHERE PG_NR = ?"), {ctx.Project});
    });
    if (why) return failed(*why);
    ctx.ProjectExecuted = true;
    if (bookedBefore) {
        ctx.Messages.Message(GetMessage(4042));
        return BookingOutcome::AlreadyBooked;
    }
    ctx.Messages.Message(GetMessage(14));
    return BookingOutcome::Booked;
}

}  // namespace kesto
