#include "app/engine/SeriesProfiles.h"

#include <QSqlQuery>

#include "platform/Database.h"

namespace kesto {

std::optional<QString> SeriesProfileTypeCode(Database& settings, const QString& prof, const QString& series) {
    if (!settings.IsConnected()) return std::nullopt;
    QSqlQuery q = settings.Query(QStringLiteral("SELECT TypeCode FROM Series_Profiles WHERE Prof_Nr = ? "
                                                "AND (Series = ? OR Series = 'all') ORDER BY rowid"),
                                 {prof, series});
    if (!q.isActive() || !q.next()) return std::nullopt;
    return q.value(0).toString();
}

}  // namespace kesto
