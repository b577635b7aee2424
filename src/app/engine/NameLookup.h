#pragma once
// How a name typed finds the stored one it means. Names are one in any letter
// case and without blanks at their ends; where older data holds several such
// names, the very name typed comes first, then one that differs from it only
// by end blanks, then one in other letters.

#include <QString>
#include <cstdint>

namespace kesto {

// How closely a stored name answers a name typed, from none to the very name.
enum class NameMatch { None, OtherLetters, OtherEndBlanks, VeryName };
NameMatch MatchName(const QString& stored, const QString& typed);

// The stored name a typed one means, among candidates offered one by one: the
// closest match, of equally close ones the lowest `order` (the row's number).
class ClosestName {
public:
    explicit ClosestName(const QString& typed) : typed_(typed) {}
    // True when `stored` is the one meant so far: the caller keeps its row.
    bool Offer(const QString& stored, int64_t order);
    bool Found() const { return best_ != NameMatch::None; }

private:
    QString typed_;
    NameMatch best_ = NameMatch::None;
    int64_t order_ = 0;
};

}  // namespace kesto
