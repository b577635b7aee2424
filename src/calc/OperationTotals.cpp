// Operation 2 is counted at the ends of the grid bars that meet a crossing
// profile: each item carries in ITEM_OP2 the amount for one such end.

#include <QHash>
#include <set>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

double GetOperationCost(Database& settings, int32_t idOp, MessageSink& messages) {
    QSqlQuery q = settings.Query(QStringLiteral("SELECT Cost FROM OpCost WHERE IdOp = ?"), {idOp});
    double sum = 0.0;
    bool any = false;
    while (q.next()) {
        sum += q.value(0).toDouble();
        any = true;
    }
    // A cost not read is not a cost of nothing: the price would be too low.
    if (settings.ReadFailed(q)) {
        TellTableNotRead(messages, QStringLiteral("OpCost"), settings.LastError());
        return 0.0;
    }
    return any ? sum * (1.0 / 60.0) : 0.0;
}

namespace {

// ITEM_OP2 of the items asked for during one total; an item without a row or
// without a value adds nothing. A read that fails adds nothing either, but is
// not the item's answer: it is told, once a total, and the total is short of it.
class Op2Values {
public:
    Op2Values(Database* db, MessageSink& messages) : db_(db), messages_(messages) {}
    double Of(const QString& item) {
        const auto it = cache_.constFind(item);
        if (it != cache_.cend()) return *it;
        double v = 0.0;
        if (db_ && db_->IsConnected()) {
            QSqlQuery q = db_->Query(QStringLiteral("SELECT ITEM_OP2 FROM ITEMS WHERE ITEM_NO = ?"), {item});
            if (q.next() && !q.value(0).isNull()) {
                bool ok = false;
                const double read = q.value(0).toDouble(&ok);
                if (ok) v = read;
            } else if (db_->ReadFailed(q)) {
                if (!told_)
                    TellTableNotRead(messages_, QStringLiteral("ITEMS"), db_->LastError());
                told_ = true;
            }
        }
        cache_.insert(item, v);
        return v;
    }

private:
    Database* db_;
    MessageSink& messages_;
    QHash<QString, double> cache_;
    bool told_ = false;
};

bool InCache(const ProfList& list, int32_t line) { return FindProfile(list.Prof_nr.Get(line)) >= 0; }

double SumEnds(const WDPosition& p, Database* settings, MessageSink& messages, double factor) {
    const int32_t cols = p.NRCOLS(), rows = p.NRROWS();
    if (cols <= 0 || rows <= 0) return 0.0;
    Op2Values op2(settings, messages);
    auto joint = [&](int32_t k) { return p.Corners.Corner.Get(k).LAYER; };
    double total = 0.0;
    // The pieces of a split curtain-wall mullion keep the bar's end corners:
    // the bar's ends count once.
    std::set<int32_t> countedBars;
    for (int32_t i = 0; i < p.Materials.Count; ++i) {
        const MyNewLine& b = p.Materials.Line.Get(i);
        if (b.GridLayer != -1 || b.Kind != 0 || !IsGridBar(b)) continue;
        if (!countedBars.insert(b.StartCorner).second) continue;
        const int32_t s = b.StartCorner, e = b.EndCorner;
        if (s >= cols || (joint(s) == 0 && InCache(p.RowProfiles, b.StartSegment))) total += op2.Of(b.Item) * factor;
        if (e < (rows - 1) * cols || (joint(e) == 0 && InCache(p.RowProfiles, b.EndSegment)))
            total += op2.Of(b.Item) * factor;
    }
    for (int32_t i = 0; i < p.Materials.Count; ++i) {
        const MyNewLine& b = p.Materials.Line.Get(i);
        if (b.GridLayer != -1 || b.Kind != 1) continue;
        const int32_t s = b.StartCorner, e = b.EndCorner;
        if (s % cols != 0 || joint(s) == 1) total += op2.Of(b.Item) * factor;
        if ((e + 1) % cols != 0 || joint(e) == 1) total += op2.Of(b.Item) * factor;
    }
    return total;
}

}  // namespace

double SumOperation2(const WDPosition& p, const CalcContext& context) {
    return SumEnds(p, context.Settings, context.Sink(), 1.0);
}

double SumOperation2Cost(const WDPosition& p, const CalcContext& context) {
    if (!context.DetailedOpCosts || !context.Settings) return SumOperation2(p, context);
    return SumEnds(p, context.Settings, context.Sink(), GetOperationCost(*context.Settings, 2, context.Sink()));
}

}  // namespace kesto

namespace kesto {

double GetWorkTimeTotal(const WDPosition& p, const CalcContext& context, std::vector<totals> items,
                        std::vector<float> quantities, std::vector<std::vector<float>> times) {
    // Paired from the ends of the three lists; operation 2 is counted by the
    // bar ends (SumOperation2), not by the items.
    double total = 0.0;
    while (!items.empty() && !quantities.empty() && !times.empty()) {
        const std::vector<float>& t = times.back();
        double sum = 0.0;
        for (size_t k = 1; k <= 10; ++k)
            if (k != 2 && k - 1 < t.size()) sum += double(t[k - 1]);
        total += double(quantities.back()) * sum;
        items.pop_back();
        quantities.pop_back();
        times.pop_back();
    }
    // A position of no pieces is taken as one piece.
    const int32_t pieces = p.POS_PIECES > 0 ? p.POS_PIECES : 1;
    return SumOperation2(p, context) + total / pieces;
}

QString FormatHoursMinutes(int32_t hours, int32_t minutes, int32_t factor) {
    int64_t h = int64_t(hours) * factor;
    int64_t m = int64_t(minutes) * factor;
    if (m > 59) {
        h += m / 60;
        m %= 60;
    }
    return QString::number(h) + QStringLiteral("h ") + QString::number(m) + QStringLiteral("min");
}

}  // namespace kesto
