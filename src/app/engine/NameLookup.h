#pragma once
// How a name typed finds the stored one it means. Names are one in any letter
// case and without blanks at their ends; where older data holds several such
// names, the closest to the name as typed is the one meant:
//  1. the very name, byte for byte;
//  2. the same letters in another case, blanks as typed;
//  3. the name without its end blanks: a stored name that is the typed one
//     without its end blanks before a stored one that is itself so only
//     without its own, each with the very letters before other letters.
// Of names equally close, the caller's order decides: the first row shown
// where the user sees a list, the lowest number elsewhere.

#include <QString>
#include <cstdint>

namespace kesto {

// How closely a stored name answers a name typed, from none to the very name
// (each closer than the one before it).
enum class NameMatch {
    None,
    // Both without their end blanks, in other letters.
    BothTrimmedOtherLetters,
    // Both without their end blanks, the very letters.
    BothTrimmed,
    // The typed name without its end blanks, in other letters.
    TypedTrimmedOtherLetters,
    // The typed name without its end blanks, the very letters.
    TypedTrimmed,
    // The typed name in other letters, its blanks as typed.
    OtherLetters,
    VeryName,
};
NameMatch MatchName(const QString& stored, const QString& typed);

// The stored name a typed one means, among candidates offered one by one: the
// closest match, of equally close ones the lowest `order` (the row shown
// first, or the row's number).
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
