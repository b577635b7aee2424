/*
 * Reads a project's top-level positions for the picker and keeps the text of names collected from
 * them.
 */
#include "projects/engine/PositionPicker.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/Database.h"

namespace kesto {

QList<PickerPosition> TopLevelPositions(Database& projects, int32_t projectNr) {
    QList<PickerPosition> out;
    // POS_NR settles the order of equal names, so FindPositionByName returns the lowest number
    // among them.
    QSqlQuery q = projects.Query(QStringLiteral("SELECT POS_NAME, POS_SURF, POS_SERIES, POS_DESIGN, POS_NR FROM POSITIONS "
                                                "WHERE PG_NR = ? AND Parent = -1 ORDER BY POS_NAME, POS_NR"),
                                 {projectNr});
    // A query that failed is not active and gives an empty list.
    while (q.isActive() && q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toInt()});
    return out;
}

// The returned reference is to the member itself and changes with the next Append, Typed or Clear.
const QString& PositionNameList::Append(const QString& name) {
    text_ += name + QLatin1Char(';');
    return text_;
}

int FindPositionByName(const QList<PickerPosition>& rows, const QString& text) {
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].Name == text) return i;
    return -1;
}

}  // namespace kesto
