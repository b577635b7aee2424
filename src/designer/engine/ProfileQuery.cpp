#include "designer/engine/ProfileQuery.h"

#include <QSqlQuery>

#include "platform/Database.h"

namespace kesto {

void BuildProfileQuery(Database& settings, const QString& typeCode, const QString& series, QStringList& out) {
    QString sql = QStringLiteral(
        "SELECT DISTINCT SPQ.Prof_Nr, SPQ.Stock FROM (SELECT Series_Profiles.Prof_Nr AS Prof_Nr, "
        "CASE WHEN ITEMS.ITEM_NO IS NULL OR ITEMS.ITEM_STOCK IS NULL THEN 'Z' "
        "WHEN ITEMS.ITEM_STOCK = '' THEN 'ZZ' ELSE ITEMS.ITEM_STOCK END AS Stock "
        "FROM Series_Profiles LEFT JOIN ITEMS ON ITEMS.ITEM_NO = Series_Profiles.Prof_Nr "
        "WHERE instr(Series_Profiles.TypeCode, ?) > 0");
    QVariantList binds{typeCode};
    if (!series.isEmpty()) {
        sql += QStringLiteral(" AND (Series_Profiles.Series = ? OR Series_Profiles.Series = 'all')");
        binds << series;
    }
    sql += QStringLiteral(") AS SPQ ORDER BY SPQ.Stock ASC, SPQ.Prof_Nr ASC");
    QSqlQuery q = settings.Query(sql, binds);
    while (q.isActive() && q.next()) out << q.value(0).toString();
}

}  // namespace kesto
