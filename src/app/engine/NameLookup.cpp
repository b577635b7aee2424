/*
 * Grades how closely a stored name matches a typed one, exact first, and keeps the best candidate
 * offered.
 */
#include "app/engine/NameLookup.h"

namespace kesto {

// Strictest test first: stored "Oak" against typed " oak" fails until the typed blanks go, giving
// TypedTrimmedOtherLetters.
NameMatch MatchName(const QString& stored, const QString& typed) {
    if (stored == typed) return NameMatch::VeryName;
    if (stored.compare(typed, Qt::CaseInsensitive) == 0) return NameMatch::OtherLetters;
    const QString wanted = typed.trimmed();
    if (stored == wanted) return NameMatch::TypedTrimmed;
    if (stored.compare(wanted, Qt::CaseInsensitive) == 0) return NameMatch::TypedTrimmedOtherLetters;
    const QString own = stored.trimmed();
    if (own == wanted) return NameMatch::BothTrimmed;
    if (own.compare(wanted, Qt::CaseInsensitive) == 0) return NameMatch::BothTrimmedOtherLetters;
    return NameMatch::None;
}

bool ClosestName::Offer(const QString& stored, int64_t order) {
    const NameMatch m = MatchName(stored, typed_);
    // Relies on closer matches having larger enumerators; between equals, the lower order wins.
    if (m == NameMatch::None || m < best_ || (m == best_ && order >= order_)) return false;
    best_ = m;
    order_ = order;
    return true;
}

}  // namespace kesto
