/*
 * Turns the typed input of a price change into one UPDATE of table ITEMS and runs it.
 * BuildPriceStatement checks the multiple, the percentages and the group list in that order and
 * stops at the first refusal, leaving the SQL empty. RunPriceChange takes that result, and after a
 * successful update writes the log line and reloads the items. The SQL binds the group codes as
 * parameters, while the log line carries them as literals so that it can be read by itself.
 */
#include "catalog/engine/PriceChange.h"

#include <QLocale>
#include <QRegularExpression>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ChangeLog.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

const QStringList& PriceColumns() {
    static const QStringList columns = [] {
        // The order is a contract: index 0 is the unit price, 1 to 10 are the surface prices and
        // 11 is the price, and the percentages and names of a request are read by the same index.
        QStringList c{QStringLiteral("item_price_unit")};
        for (int i = 1; i <= 10; ++i) c << QStringLiteral("item_price_surf%1").arg(i);
        c << QStringLiteral("item_price");
        return c;
    }();
    return columns;
}

QStringList ParseItemGroups(const QString& text, bool* ok) {
    *ok = true;
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char(';'))) t.chop(1);
    // An empty text, or a lone ";", is valid and gives an empty list, which BuildPriceStatement
    // takes as every item.
    if (t.trimmed().isEmpty()) return {};
    static const QRegularExpression code(QStringLiteral("^[A-Za-z0-9._-]+$"));
    QStringList out;
    for (const QString& part : t.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        // The pattern needs at least one character, so "3,,4" is refused as a whole, while "3, 4;"
        // gives "3" and "4".
        if (!code.match(p).hasMatch()) {
            *ok = false;
            return {};
        }
        out << p;
    }
    return out;
}

PriceStatement BuildPriceStatement(const PriceChangeRequest& r) {
    PriceStatement s;
    QString m;
    if (r.rounding != PriceRounding::None) {
        bool ok = false;
        const double d = r.multiple.trimmed().toDouble(&ok);
        // Written as a negated comparison so that a typed "nan" fails too; an infinite value
        // passes here and is refused by the upper limit below.
        if (!ok || !(d > 0)) {
            s.messageId = 35;
            return s;
        }
        // Rounded to a multiple past every price, each price would become 0
        // or the multiple itself.
        if (!(d <= kMaxRoundingMultiple)) {
            s.refusal = GetMessageOr(kMsgRoundingMultipleTooLarge,
                                     QStringLiteral("The multiple to round to must be a number greater than 0 and "
                                                    "not greater than %2; '%1' is not. Nothing is changed."))
                            .arg(r.multiple.trimmed(), QLocale::c().toString(kMaxRoundingMultiple, 'g', 15));
            return s;
        }
        m = QString::number(d, 'g', 15);
    }
    QString tpl;
    switch (r.rounding) {
    case PriceRounding::None: tpl = QStringLiteral("%s"); break;
    // Up moves away from zero. With a multiple of 0.05, 10.01 gives 200.2 + 0.9999999, cut to 201
    // and so 10.05; an exact 10.00 gives 200.9999999, cut to 200, and stays as it is. The sign
    // factor takes -10.01 to -10.05 in the same way.
    case PriceRounding::Up: tpl = QStringLiteral("fix(%s/") + m + QStringLiteral("+sgn(%s)*0.9999999)*") + m; break;
    case PriceRounding::Down: tpl = QStringLiteral("fix(%s/") + m + QStringLiteral(")*") + m; break;
    case PriceRounding::Nearest: tpl = QStringLiteral("round(%s/") + m + QStringLiteral(")*") + m; break;
    }
    // The column set to itself changes nothing; it lets each price column below be added with a
    // leading comma.
    QString sql = QStringLiteral("update ITEMS set item_group=item_group");
    const QStringList& columns = PriceColumns();
    bool changesAPrice = r.rounding != PriceRounding::None;
    for (int i = 0; i < columns.size(); ++i) {
        bool ok = false;
        const QString typed = r.percentages[size_t(i)].trimmed();
        // An empty box is not a number and is refused, so a price that is to stay needs a typed 0.
        const double p = typed.toDouble(&ok);
        // -100 makes the prices 0; less would change their sign (and a
        // negative price is a price per kilogram); more than the limit is no
        // change of a price list.
        if (!ok || !(p >= -100 && p <= kMaxPricePercentage)) {
            QString name = r.names[size_t(i)];
            if (name.isEmpty())
                name = i == 0                    ? QStringLiteral("Unit price")
                       : i == columns.size() - 1 ? QStringLiteral("Price")
                                                 : QStringLiteral("Surface prices %1").arg(i);
            s.refusal = GetMessageOr(kMsgPricePercentageRefused,
                                     QStringLiteral("%1: a percentage must be a number from -100 to %3; '%2' is "
                                                    "not. Nothing is changed."))
                            .arg(name, typed, QLocale::c().toString(kMaxPricePercentage, 'g', 15));
            return s;
        }
        if (p != 0) changesAPrice = true;
        // A percentage of 10 gives "item_price*1.1", and -100 gives a factor of 0. The operand
        // needs no parentheses in the rounding templates, because * and / are worked out from left
        // to right.
        const QString operand = columns[i] + QStringLiteral("*") + QString::number(p * 0.01 + 1, 'g', 15);
        // The replacement works on a copy of the template, since it changes the string in place
        // and the next column needs the "%s" again.
        sql += QStringLiteral(", ") + columns[i] + QStringLiteral("=") + QString(tpl).replace(QStringLiteral("%s"), operand);
    }
    bool ok = false;
    const QStringList groups = ParseItemGroups(r.groups, &ok);
    if (!ok) {
        s.refusal = GetMessage(kMsgNotItemGroupList).arg(r.groups);
        return s;
    }
    // Every price times 1, none rounded: a statement that changes nothing is
    // neither run nor written to the change log.
    if (!changesAPrice) {
        s.refusal = GetMessageOr(kMsgPriceChangeChangesNothing,
                                 QStringLiteral("Every percentage is 0 and no rounding is chosen: no price would "
                                                "change. Nothing is changed."));
        return s;
    }
    // The SQL is first set here, after the last check, so a refused request leaves it empty. For
    // "3,4;" it ends in "in (?,?)" with the parameters 3 and 4.
    s.logLine = sql;
    s.sql = sql;
    if (!groups.isEmpty()) {
        QStringList marks, literals;
        for (const QString& g : groups) {
            marks << QStringLiteral("?");
            literals << SqlLiteral(g);
            s.params << g;
        }
        s.sql += QStringLiteral(" where item_group in (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        s.logLine += QStringLiteral(" where item_group in (") + literals.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return s;
}

bool RunPriceChange(Database& settings, const PriceStatement& s, MessageSink& messages) {
    // An empty statement is a refused one; nothing is told here, so the caller has to show its
    // messageId or refusal.
    if (s.sql.isEmpty()) return false;
    if (!settings.Exec(s.sql, s.params)) {
        messages.Message(GetMessageOr(kMsgPricesNotChanged, QStringLiteral("The prices were not changed: %1"))
                             .arg(settings.LastError()),
                         MsgIcon::Error);
        return false;
    }
    // Logged after the database has accepted the statement, so a refused change leaves no line in
    // the log.
    AppendChangeLog(s.logLine, messages);
    // The next calculation uses the new prices.
    LoadItems(CatalogConnection(), messages);
    return true;
}

}  // namespace kesto
