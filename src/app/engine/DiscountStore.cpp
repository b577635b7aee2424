#include "app/engine/DiscountStore.h"

#include <QSqlQuery>

#include "platform/Database.h"

namespace kesto {

QList<DiscountRow> LoadDiscountRows(Database& projects, int32_t pgNr, bool* failed) {
    QList<DiscountRow> out;
    QSqlQuery q = projects.Query(
        QStringLiteral("SELECT MatType, Discount, Type FROM Discounts WHERE PG_nr = ? ORDER BY rowid"), {pgNr});
    while (q.next()) out.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
    // Some of the rows are not all of them: a read that fails gives none.
    const bool unread = projects.ReadFailed(q);
    if (failed) *failed = unread;
    return unread ? QList<DiscountRow>() : out;
}

}  // namespace kesto
