#include "catalog/engine/SetChooser.h"

#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "app/engine/PictureFiles.h"
#include "platform/Database.h"

namespace kesto {

QString OpeningTypeCode(int tag) {
    if (tag < 0 || tag >= 20) return {};
    return QString(QChar(u'1' + tag / 4)) + QChar(u'A' + tag % 4);
}

bool SetsForOpeningType(Database& settings, const QString& code, const QString& seriesCode, int level,
                        std::vector<SetChoice>& out, MessageSink& messages) {
    out.clear();
    static const char* const kLevelFlags[] = {"__1__", "___1_", "____1"};
    if (level < 0 || level > 2) {
        messages.Message(GetMessageOr(kMsgFieldLevelRefused, QStringLiteral("Field level %1 is not 0, 1 or 2.")).arg(level));
        return false;
    }
    if (code.isEmpty()) {
        messages.Message(GetMessageOr(kMsgNoOpeningType, QStringLiteral("No opening type.")));
        return false;
    }
    // The code comes from a button and the series from the position; both are
    // bound, and the code's characters match as themselves.
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT SETS.SETS_NR, SETS.SETS_DESIGNATION FROM Series_Sets, SETS "
                       "WHERE Series_Sets.Sets_Nr = SETS.SETS_NR "
                       "AND (Series_Sets.Coords LIKE ? OR Series_Sets.Coords LIKE '__') "
                       "AND Series_Sets.Coords LIKE ? ESCAPE '\\' "
                       "AND (Series_Sets.Series = ? OR Series_Sets.Series = 'all') "
                       "ORDER BY SETS.SETS_NR"),
        {QString::fromLatin1(kLevelFlags[level]), BeginningPattern(code), seriesCode});
    // A set assigned both to the series and to "all" (or under two Coords) is listed once.
    while (q.next()) {
        const QString nr = q.value(0).toString();
        if (!out.empty() && out.back().setNr == nr) continue;
        out.push_back({nr, q.value(1).toString()});
    }
    // A read that stops part-way offers no set rather than some as if all.
    if (settings.ReadFailed(q)) {
        out.clear();
        TellTableNotRead(messages, QStringLiteral("Series_Sets"), settings.LastError());
        return false;
    }
    return true;
}

QRect SetPicturePlacement(int w, int h) {
    const QSize sz = ScaledPictureSize(w, h, kSetPictureBox);
    if (sz.isEmpty()) return {};
    return {kSetPictureLeft + (kSetPictureBox - sz.width()) / 2, kSetPictureTop + (kSetPictureBox - sz.height()) / 2,
            sz.width(), sz.height()};
}

QString SetPictureFile(const QString& setNr) {
    if (setNr.isEmpty()) return {};
    return PictureFile(QStringLiteral("SETS"), setNr, QStringLiteral(".wmf"));
}

}  // namespace kesto
