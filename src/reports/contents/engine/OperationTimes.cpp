// The operation times of a position's items: one record per item of the
// material list with the item's ten operation times and the quantity by which
// they count. Nothing is printed here; the execution cost of the cost sheets
// and of the client offer (mode 3) prices them.

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/contents/engine/PiecePrice.h"

namespace kesto {

namespace {

inline constexpr int kOperations = 10;

// ITEM_OP1 .. ITEM_OP10 of the items, read once per item.
class OperationTimesOf {
public:
    OperationTimesOf(Database& settings, MessageSink& messages) : db_(settings), messages_(messages) {}

    std::vector<float> Of(const QString& item) {
        const auto it = cache_.constFind(item);
        if (it != cache_.cend()) return *it;
        std::vector<float> times;
        QSqlQuery q = db_.Query(QStringLiteral("SELECT item_op1, item_op2, item_op3, item_op4, item_op5, item_op6, "
                                               "item_op7, item_op8, item_op9, item_op10 FROM ITEMS "
                                               "WHERE item_no = ? COLLATE NOCASE"),
                                {item});
        if (!q.isActive()) {
            if (!told_)
                TellTableNotRead(messages_, QStringLiteral("ITEMS"), db_.LastError());
            told_ = true;
        } else if (q.next()) {
            times.resize(kOperations);
            for (int k = 0; k < kOperations; ++k) times[size_t(k)] = float(q.value(k).toDouble());
        }
        cache_.insert(item, times);
        return times;
    }

private:
    Database& db_;
    MessageSink& messages_;
    QHash<QString, std::vector<float>> cache_;
    bool told_ = false;
};

}  // namespace

std::vector<OperationRecord> CollectOperationTimes(Database& settings, MessageSink& messages, const WDPosition& p,
                                                  int32_t pieces, bool costPerPiece) {
    std::vector<OperationRecord> out;
    OperationTimesOf times(settings, messages);
    const int32_t n = p.Materials.Count;
    for (int32_t i = 0; i < n; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        if (l.Item.startsWith(QLatin1Char('@'))) continue;
        const QString key = ItemKey(l.Item);
        if (out.empty() || out.back().Item != key) out.push_back({key, times.Of(key), 0.0f});
        OperationRecord& record = out.back();

        const int item = FindItem(key);
        if (item < 0) continue;
        const int group = FindItemGroup(ItemCache[size_t(item)].item_group);
        if (group < 0) continue;

        float amount = 0;
        if (ItemGroupCache[size_t(group)].MatType == 1) {
            amount = float(l.Quantity);
        } else if (!l.DimText.isEmpty()) {
            if (!costPerPiece) amount = float(l.Length);
            else amount = l.DimText == QLatin1String(" ") ? 1.0f : float(l.Quantity);
        } else {
            // A run of lines of the item, whatever their colours.
            int32_t last = i;
            while (last + 1 < n && ItemKey(p.Materials.Line.Get(last + 1).Item) == key) ++last;
            double length = 0;
            if (l.Length > 0) {
                for (int32_t j = i; j <= last; ++j) {
                    const MyNewLine& r = p.Materials.Line.Get(j);
                    length += double(r.Quantity) * r.Length;
                }
                amount = costPerPiece ? 0.0f : float(0.001 * length);
            } else {
                for (int32_t j = i; j <= last; ++j) amount += float(p.Materials.Line.Get(j).Quantity);
            }
            if (l.Kind == 5) amount = float(std::ceil(0.001 * length));
            i = last;
        }
        // A material without an amount counts once per piece.
        record.Quantity += amount > 0 ? float(pieces) * amount : float(pieces);
    }
    return out;
}

}  // namespace kesto
