/*
 * Converts numbers and codes to and from text and reads the "/"-lists of a position.
 * ParsePartDimensions builds on the list reader: it shares the height left over among the open
 * parts, fits the other two lists to the same number of parts and reverses all three, so Height
 * must be set before it runs. The refresh functions look up the fields' expanded sets again, then
 * renew spans and profiles.
 */
#include "model/Helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/NameLookup.h"
#include "model/Structures.h"

namespace kesto {

const std::array<QString, 6> ItemCodeSuffixes = {
    QStringLiteral(".S"), QStringLiteral(".SS"), QStringLiteral(".B"),
    QStringLiteral(".BS"), QStringLiteral(".M"), QStringLiteral(".MS")};
const std::array<QString, 4> ItemCodeSuffixes4 = {QStringLiteral(".SS"), QStringLiteral(".S"),
                                                  QStringLiteral(".B"), QStringLiteral(".M")};

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2. Infinity gives 0, like NaN.
int32_t RoundHalfUp(double x) {
    const double s = std::floor(x + 0.5);
    if (!std::isfinite(s)) return 0;
    // The low 32 bits of the whole number, also beyond the 64-bit range.
    double m = std::fmod(s, 4294967296.0);
    // fmod keeps the sign of its argument, so a negative remainder is moved into 0..2^32-1 before
    // the cast: -1 becomes 4294967295, which reads as -1 again. 4294967301 gives 5.
    if (m < 0) m += 4294967296.0;
    return int32_t(uint32_t(m));
}

// 0.125 gives 0.13, while -0.125 gives -0.12.
double RoundTo2(double x) {
    const double k = std::floor(x * 100.0 + 0.5);
    return k / 100.0;
}

QString ShortestDecimalText(double x) {
    if (x == 0) return QStringLiteral("0");  // also -0
    // Fifteen digits drop the binary noise of a double: 0.1 + 0.2 prints as 0.3. Very large or
    // small values still come in exponent form.
    return QString::number(x, 'g', 15);
}

QString ShortestFloatText(float x) {
    if (x == 0) return QStringLiteral("0");  // also -0
    if (!std::isfinite(x)) return QString::number(double(x));
    // The shortest text that reads back as the same float, written out in full.
    char buffer[64];
    // The buffer has room for any finite float in fixed form; the largest has 39 digits.
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    if (r.ec != std::errc()) return QString::number(double(x), 'g', 9);
    return QString::fromLatin1(buffer, r.ptr - buffer);
}

bool SameNameOrCode(const QString& a, const QString& b) { return MatchName(a, b) != NameMatch::None; }

// INT32_MIN has no positive counterpart in 32 bits and comes back unchanged, since negating it
// would overflow.
int32_t IntAbs(int32_t n) { return n >= 0 ? n : (n == INT32_MIN ? n : -n); }

double FloatAbs(double x) { return x < 0 ? -x : x; }

QVariant TextToVariant(const QString& s) {
    // The Null keeps the string type, so it is a typed Null and not an invalid QVariant.
    if (s.isEmpty()) return QVariant(QMetaType::fromType<QString>());
    return QVariant(s);
}

QString TextAfterDot(const QString& s) {
    const qsizetype p = s.indexOf(QLatin1Char('.'));
    return p >= 0 ? s.mid(p + 1) : s;
}

// A known profile gives its cached prof_tiefe_int, rounded. Otherwise the first character is
// dropped and the rest read as a number, cut and not rounded: "K.P60.5!" becomes "P60.5" and gives
// 60. Text that is no number gives 0.
int32_t ProfileCodeValue(const QString& s) {
    QString t = TextAfterDot(s.trimmed());
    if (t.isEmpty()) return 0;
    if (t.front() == QLatin1Char('#')) return 0;
    if (t.back() == QLatin1Char('-') || t.back() == QLatin1Char('!')) t.chop(1);
    const int i = FindProfile(t);
    if (i >= 0) return RoundHalfUp(ProfileCache[size_t(i)].prof_tiefe_int);
    bool ok = false;
    const double v = t.mid(1).toDouble(&ok);
    // The range check must come before the cast, which is undefined for a value outside int32_t.
    if (!ok || !std::isfinite(v) || std::fabs(v) >= 2147483648.0) return 0;
    return int32_t(std::trunc(v));
}

QString StripCodeMarker(const QString& s) {
    if (s.isEmpty()) return s;
    const QChar last = s.back();
    if (last == QLatin1Char('!') || last == QLatin1Char('*') || last == QLatin1Char('^')) return s.left(s.size() - 1);
    return s;
}

int32_t SurfaceNumberFromText(const WDPosition& p, const QString& s) {
    if (s.isEmpty()) return 0;
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    if (!ok) return 0;
    if (n >= 1 && n <= p.Surfaces.Count) return n;
    return 0;
}

namespace {

// One reading of a "/"-list; `mounting` doubles every number and adds 1 to the first.
bool ParseList(std::span<double> out, int32_t& last, QString s, double def, bool mounting) {
    // last is the index of the last stored number, so -1 means an empty list. An empty text also
    // gives -1, but returns true.
    last = -1;
    auto store = [&](double v) {
        if (last + 1 >= int32_t(out.size())) return false;
        // The test of last must come before it is raised: "5/3" is stored as 11 and 6.
        if (mounting) v = v * 2 + (last == -1 ? 1 : 0);
        out[size_t(++last)] = v;
        return true;
    };
    auto number = [](const QString& part, double& v) {
        bool ok = false;
        v = part.toDouble(&ok);
        return ok && std::isfinite(v);
    };
    auto fail = [&]() {
        last = -1;
        return false;
    };
    while (!s.isEmpty()) {
        const qsizetype p = s.indexOf(QLatin1Char('/'));
        if (p > 0) {
            double v = 0;
            if (!number(s.left(p), v) || !store(v)) return fail();
            s.remove(0, p + 1);
            // A text ending in "/" has one more, empty part: with def 0, "5/" gives 5 and 0.
            if (s.isEmpty() && !store(def)) return fail();
        } else if (p == 0) {
            if (def < 0) return fail();
            if (!store(def)) return fail();
            s.remove(0, 1);
            if (s.isEmpty() && !store(def)) return fail();
        } else {
            double v = 0;
            if (!number(s, v) || !store(v)) return fail();
            s.clear();
        }
    }
    return true;
}

}  // namespace

bool ParseSlashList(std::span<double> out, int32_t& last, const QString& s, double def) {
    return ParseList(out, last, s, def, false);
}

bool ParseMountingList(std::span<double> out, int32_t& last, const QString& s, double def) {
    return ParseList(out, last, s, def, true);
}

void WDPosition::ParsePartDimensions() {
    // Without a text the whole height is one part.
    if (PartDimPrinderi.isEmpty()) PartDimPrinderi = QString::number(double(Height), 'g', 15);
    ParseSlashList(PartDimPrinderiList, LastPartIndex, PartDimPrinderi, 0);
    const int32_t last = LastPartIndex;
    int zeros = 0;
    double sum = 0;
    for (int k = 0; k <= last; ++k) {
        if (PartDimPrinderiList[size_t(k)] == 0) ++zeros;
        else sum += PartDimPrinderiList[size_t(k)];
    }
    // Parts given as 0 share what the others leave: with Height 3000, "1000//" reads as 1000, 0, 0
    // and becomes three parts of 1000.
    if (zeros > 0)
        for (int k = 0; k <= last; ++k)
            if (PartDimPrinderiList[size_t(k)] == 0) PartDimPrinderiList[size_t(k)] = (double(Height) - sum) / zeros;

    // Brings a list to the number of parts. A single value is repeated for all of them; a longer
    // but incomplete list, or an empty one, is filled up with the default.
    auto complete = [last](std::array<double, kMaxCurtainParts>& list, int32_t r, double fill) {
        if (r == 0) {
            for (int k = 1; k <= last; ++k) list[size_t(k)] = list[0];
        } else if (r == -1 || r < last) {
            for (int k = r + 1; k <= last; ++k) list[size_t(k)] = fill;
        }
    };
    int32_t r = -1;
    ParseSlashList(PartRostDilList, r, PartRostDil, 0);
    complete(PartRostDilList, r, 0.0);
    r = -1;
    ParseMountingList(PartPrindMontList, r, PartPrindMont, 0);
    complete(PartPrindMontList, r, 4.0);

    // Without parts (an unreadable part text) there is nothing to reverse.
    if (last < 0) return;
    for (auto* list : {&PartDimPrinderiList, &PartRostDilList, &PartPrindMontList})
        for (int k = 0; k < (last + 1) / 2; ++k) std::swap((*list)[size_t(k)], (*list)[size_t(last - k)]);
}

int32_t ExpandedSetIndexOf(const QString& setNr) { return GetExpandedSet(setNr); }

void RefreshExpandedSets(WDPosition& p) {
    for (int level = 0; level < kFieldLevels; ++level) {
        // Clamped because the count is taken as it stands, and no level may be walked beyond its
        // kFieldsPerLevel fields.
        const int count = std::clamp(p.Fields.FieldCount(level), 0, kFieldsPerLevel);
        for (int k = 0; k < count; ++k) {
            MyField& f = p.Fields.Field[MyFields::FirstSlot(level) + k];
            f.ExpandedSetIndex = GetExpandedSet(f.Sets_nr);
        }
    }
}

void RefreshPosition(WDPosition& p) {
    RefreshExpandedSets(p);
    p.UpdateSpans();
    p.NormaliseOuterProfiles();
}

}  // namespace kesto
