/*
 * Turns a short set-line number into a profile or item code, reading only the field's texts, the
 * outer lines and the catalog handed in. The first character picks a base code and usually its
 * colour; the length and punctuation of the whole number then decide whether that base is the
 * answer, a dependent item of it is looked up, or an outer line's profile replaces it. Nothing is
 * kept between calls: the result is the return value plus `colour`.
 */
#include "calc/DependentCode.h"

namespace kesto {

namespace {

QStringView WithoutAt(QStringView s) { return s.startsWith(u'@') ? s.sliced(1) : s; }

bool IsIn(QChar c, char16_t from, char16_t to) { return c.unicode() >= from && c.unicode() <= to; }

// The part of the adjoining profiles a number selects, or 0 for all of them.
int SelectedPart(QStringView number) {
    if (number.size() == 3 && IsIn(number[2], u'1', u'4'))
        return number[2].unicode() - u'0';
    if (number.size() == 5 && number[0] == u'0' && number[1] == u'$' && number[3] == u'.' &&
        IsIn(number[2], u'1', u'4'))
        return number[2].unicode() - u'0';
    return 0;
}

// Dependent item k (text of one character) of a profile: "??" for a k out of
// 1..7, empty for a profile not in the catalog.
QString DependentItemOf(const DependentProfiles& catalog, const QString& base, QChar k) {
    if (!IsIn(k, u'1', u'7'))
        return QStringLiteral("??");
    QString out;
    // The catalog is asked without a leading "@", so "@X" and "X" find the same profile.
    if (!catalog.DependentItem(WithoutAt(base), k.unicode() - u'0', out))
        return QString();
    return out;
}

QString SideCode(const OuterLines& outer, const DependentProfiles& catalog, QStringView number,
                 QString& colour) {
    // Upper-casing makes "8l" and "8L" the same code.
    const QString code = number.toString().toUpper();
    static const char* const kCodes[] = {"8L", "8R", "8U", "8D", "9L", "9R", "9U", "9D"};
    for (int i = 0; i < 8; ++i) {
        if (code != QLatin1String(kCodes[i]))
            continue;
        const OuterLine* lines[] = {&outer.Left, &outer.Right, &outer.Top, &outer.Bottom};
        // The table's order carries the meaning: i % 4 is the side and i < 4 the choice of
        // dependent profile. "9U" is entry 6, so side 2 (top) and dependent profile 2. Reordering
        // kCodes or lines alone would mix up the sides.
        const OuterLine& line = *lines[i % 4];
        QString out;
        if (line.present && catalog.DependentProfile(WithoutAt(line.Prof_nr), i < 4 ? 1 : 2, out)) {
            colour = line.Color;
            return out;
        }
        break;
    }
    return QStringLiteral("??");
}

}  // namespace

QString AdjoiningPart(const QString& adj, int n) {
    QStringView s = adj;
    // Each pass drops one leading part. For "A$B$C" and n 2 this leaves "B$C", cut below to "B";
    // for "A$B" and n 3 the search runs out and "B" stays.
    for (int j = 1; j < n; ++j) {
        qsizetype d = s.indexOf(u'$');
        if (d < 0)
            break;
        s = s.sliced(d + 1);
    }
    qsizetype d = s.indexOf(u'$');
    return (d < 0 ? s : s.first(d)).toString();
}

QString ResolveDependentCodeIn(const DependentField& field, const OuterLines& outer,
                               const DependentProfiles& catalog, QStringView number,
                               QString& colour) {
    if (number.isEmpty())
        return QStringLiteral("??");

    // The base code and its colour, from the first character.
    auto dependentOf = [&](const QString& code, int which) {
        QString out;
        if (!catalog.DependentProfile(WithoutAt(code), which, out))
            return QString();
        return out;
    };
    QString base;
    switch (number[0].unicode()) {
    case u'0': {
        const int part = SelectedPart(number);
        base = part ? AdjoiningPart(field.AdjProfile, part) : field.AdjProfile;
        colour = field.FAP_Color;
        break;
    }
    case u'1': base = field.Casement; colour = field.FCA_Color; break;
    case u'2': base = field.KickPlate; colour = field.FKP_Color; break;
    case u'3': base = dependentOf(field.Casement, 1); colour = field.FCA_Color; break;
    case u'4': base = dependentOf(field.Casement, 2); colour = field.FCA_Color; break;
    case u'5': base = dependentOf(field.KickPlate, 1); colour = field.FKP_Color; break;
    case u'6': base = dependentOf(field.KickPlate, 2); colour = field.FKP_Color; break;
    case u'7': base = field.MeetingRail; colour = field.FMR_Color; break;
    default: base = QStringLiteral("??"); break;
    }

    // The result, by the form of the number.
    const qsizetype len = number.size();
    if (len == 1)
        return base;
    if (number.contains(u'$') && len != 5)
        return base;
    if (len == 2)
        return SideCode(outer, catalog, number, colour);
    if (base == u"??")
        return base;
    if (len == 3 && number[1] == u'.') {
        // The colour taken above belongs to the profile, not to the item that depends on it.
        colour.clear();
        return DependentItemOf(catalog, base, number[2]);
    }
    // In "0$2.5" the base is already part 2, and the last character asks for its item 5.
    if (len == 5 && number[0] == u'0' && number[1] == u'$' && number[3] == u'.') {
        colour.clear();
        return DependentItemOf(catalog, base, number[4]);
    }
    return QStringLiteral("??");
}

}  // namespace kesto
