/*
 * Tries three readings of a number in a fixed order: a leading "*" sends the rest to SETS, then
 * the length and characters are matched against the role patterns, and what fits none is looked up
 * in ITEMS. Empty text passes "no match" from one step to the next. Since the patterns come first,
 * an item numbered "3" or "8L" never shows its own designation.
 */
#include "catalog/engine/SetLineMeaning.h"

#include <array>

#include "platform/Database.h"

namespace kesto {

namespace {

// The position is the digit itself, so reordering the names changes what stored numbers mean.
const std::array<const char*, 8> kRoles{"AdjoiningProfile",   "Casement",           "KickPlate",
                                        "Profile1/Casement",  "Profile2/Casement",  "Profile1/KickPlate",
                                        "Profile2/KickPlate", "MeetingRail"};

// The bounds are ASCII, so digits of other scripts match no pattern.
bool InRange(QChar c, char lo, char hi) { return c >= QLatin1Char(lo) && c <= QLatin1Char(hi); }

// The caption of a number the set language gives a meaning of its own; empty
// when it is none of them.
QString RoleMeaning(const QString& n) {
    const qsizetype len = n.size();
    if (len == 1 && InRange(n[0], '0', '7')) return SetLineRoleName(n[0].digitValue());
    if (len == 2) {
        const QString u = n.toUpper();
        if ((u[0] == QLatin1Char('8') || u[0] == QLatin1Char('9'))) {
            const char* side = nullptr;
            switch (u[1].unicode()) {
                case 'L': side = "Left"; break;
                case 'R': side = "Right"; break;
                case 'D': side = "Down"; break;
                case 'U': side = "Up"; break;
                default: break;
            }
            // Another second letter, as in "8X", leaves `side` null and the number goes on to the
            // item lookup.
            if (side)
                return QString::fromLatin1(u[0] == QLatin1Char('8') ? "Profile1/" : "Profile2/") +
                       QLatin1String(side) + QLatin1String(" Frame");
        }
        return {};
    }
    if (len == 3) {
        // "3.2" gives "Acc2/Profile1/Casement"; "3.0" is no accessory and falls through.
        if (InRange(n[0], '0', '7') && n[1] == QLatin1Char('.') && InRange(n[2], '1', '7'))
            return QLatin1String("Acc") + n[2] + QLatin1Char('/') + SetLineRoleName(n[0].digitValue());
        if (n[0] == QLatin1Char('0') && n[1] == QLatin1Char('$') && InRange(n[2], '1', '4'))
            return SetLineRoleName(0) + QLatin1Char('/') + n[2];
        return {};
    }
    // The accessory digit moves to the front: "0$2.5" gives "Acc5/AdjoiningProfile/2".
    if (len == 5 && n[0] == QLatin1Char('0') && n[1] == QLatin1Char('$') && InRange(n[2], '1', '4') &&
        n[3] == QLatin1Char('.') && InRange(n[4], '1', '7'))
        return QLatin1String("Acc") + n[4] + QLatin1Char('/') + SetLineRoleName(0) + QLatin1Char('/') + n[2];
    return {};
}

QString LookUp(Database& db, const QString& sql, const QString& key) {
    const auto v = db.Scalar(sql, {key});
    return v ? v->toString() : QString();
}

}  // namespace

QString SetLineRoleName(int digit) {
    if (digit < 0 || digit >= int(kRoles.size())) return {};
    return QString::fromLatin1(kRoles[size_t(digit)]);
}

QString ShowLineMeaning(const QString& number, Database& settings, bool english) {
    if (number.isEmpty()) return {};
    // Returns at once, so an unknown set is not tried as an item.
    if (number.startsWith(QLatin1Char('*')))
        return LookUp(settings, QStringLiteral("SELECT SETS_DESIGNATION FROM SETS WHERE SETS_NR = ?"), number.mid(1));
    const QString role = RoleMeaning(number);
    if (!role.isEmpty()) return role;
    return LookUp(settings,
                  english ? QStringLiteral("SELECT ITEM_DESIGN_1 FROM ITEMS WHERE ITEM_NO = ?")
                          : QStringLiteral("SELECT ITEM_DESIGNATION FROM ITEMS WHERE ITEM_NO = ?"),
                  number);
}

}  // namespace kesto
