/*
 * Reads the profile numbers whose type code contains a given code, sorted by stock, and tells
 * which role codes a drawing tool accepts in the current kind of grid. The two functions share no
 * state. The query adds to the caller's list, so several calls can fill one list, without removing
 * repeats between them.
 */
#include "designer/engine/ProfileQuery.h"

#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"

#include "platform/Database.h"

namespace kesto {

void BuildProfileQuery(Database& settings, const QString& typeCode, const QString& series, QStringList& out,
                       QString* notRead) {
    // The stock value serves as sort key: a profile without an item or with a null stock sorts as
    // 'Z', one with an empty stock as 'ZZ' after it. DISTINCT covers the pair of number and stock.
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
    QStringList read;
    while (q.isActive() && q.next()) read << q.value(0).toString();
    // Rows are gathered apart and added only after a complete read, so a failure midway leaves
    // `out` untouched. An earlier message in `notRead` is kept.
    if (!settings.ReadFailed(q)) {
        out += read;
    } else if (notRead && notRead->isEmpty()) {
        *notRead = AsSentence(TableNotRead(QStringLiteral("Series_Profiles"), settings.LastError()));
    }
}

QStringList ProfileRoleCodes(ProfileTool tool, bool curtainWall, bool layerCurrent) {
    const QString frame = QStringLiteral("01"), mullion = QStringLiteral("04"), transom = QStringLiteral("03"),
                  inner = QStringLiteral("05"), layer = QStringLiteral("09");
    const bool layerTool = curtainWall && layerCurrent;
    switch (tool) {
        case ProfileTool::Frame:
            return curtainWall ? QStringList{} : QStringList{frame};
        case ProfileTool::Mullion:
            return layerTool ? QStringList{inner, mullion, layer} : QStringList{inner, mullion};
        case ProfileTool::Transom:
            return layerTool ? QStringList{inner, transom, layer} : QStringList{inner, transom};
        default:
            break;
    }
    // This test has to follow the first switch: with a current layer Mullion still gets 05, 04 and
    // 09, while the line tools get no codes.
    if (layerTool) return {};
    switch (tool) {
        case ProfileTool::OuterVerticalLine:
            return curtainWall ? QStringList{inner, transom} : QStringList{frame};
        case ProfileTool::OuterHorizontalLine:
            return curtainWall ? QStringList{inner, mullion} : QStringList{frame};
        case ProfileTool::InnerVerticalLine:
            return {inner, transom};
        case ProfileTool::InnerHorizontalLine:
            return {inner, mullion};
        default:
            return {};
    }
}

}  // namespace kesto
