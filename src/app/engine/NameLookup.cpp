#include "app/engine/NameLookup.h"

namespace kesto {

NameMatch MatchName(const QString& stored, const QString& typed) {
    if (stored == typed) return NameMatch::VeryName;
    const QString a = stored.trimmed(), b = typed.trimmed();
    if (a == b) return NameMatch::OtherEndBlanks;
    if (a.compare(b, Qt::CaseInsensitive) == 0) return NameMatch::OtherLetters;
    return NameMatch::None;
}

bool ClosestName::Offer(const QString& stored, int64_t order) {
    const NameMatch m = MatchName(stored, typed_);
    if (m == NameMatch::None || m < best_ || (m == best_ && order >= order_)) return false;
    best_ = m;
    order_ = order;
    return true;
}

}  // namespace kesto
