/*
 * Looks up a profile's type code in the settings database, keeping an absent row (empty text)
 * apart from a failed read (nothing, already told).
 */
#include "app/engine/SeriesProfiles.h"

#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

std::optional<QString> SeriesProfileTypeCode(Database& settings, const QString& prof, const QString& series,
                                             MessageSink& messages) {
    if (!settings.IsConnected()) return QString();
    QSqlQuery q = settings.Query(QStringLiteral("SELECT TypeCode FROM Series_Profiles WHERE Prof_Nr = ? "
                                                "AND (Series = ? OR Series = 'all') ORDER BY rowid"),
                                 {prof, series});
    // The lowest rowid wins, so an 'all' row stored before the series' own row is the one used.
    if (q.next()) return q.value(0).toString();
    if (settings.ReadFailed(q)) {
        TellTableNotRead(messages, QStringLiteral("Series_Profiles"), settings.LastError());
        return std::nullopt;
    }
    return QString();
}

}  // namespace kesto
