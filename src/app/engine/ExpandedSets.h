#pragma once
// Expanded sets: a set (tagSET) whose lines name
// sub-sets ("*" + set number) resolved once into a tree of nodes kept in
// `ExpandedSetCache`. A field of a position keeps the node index of its set;
// the set-line expansion reads the nodes and follows `sub`.
//
//     const int n = GetExpandedSet(QStringLiteral("DK-50"));
//     if (n >= 0) for (int k = 0; k < 16; ++k) {
//         const setare& s = ExpandedSetCache[n];
//         if (s.sub[k] >= 0) ... ExpandedSetCache[s.sub[k]] ...  // the sub-set of line k
//         else ... s.number[k], s.piece[k], s.length[k], s.condition[k] ...
//     }
//
// A node index, and the node itself (references too), stay valid until the
// cache is emptied (ResetExpandedSets / FreeExpandedSets).

#include <QString>
#include <array>
#include <cstdint>
#include <deque>

#include "app/engine/CatalogCache.h"
#include "platform/MessageSink.h"

namespace kesto {

inline constexpr int kExpandedSetCapacity = 2000;

// One set that has been asked for.
struct setare {
    QString name;  // the set number as the first caller gave it
    std::array<QString, kSetLines> number;
    std::array<QString, kSetLines> piece;
    std::array<QString, kSetLines> length;
    std::array<QString, kSetLines> condition;
    // For line k: the index in ExpandedSetCache of the node of the sub-set the
    // line names, or -1 when it names none or an unknown set (or the cache was full).
    std::array<int32_t, kSetLines> sub;
};

// The nodes, 0 .. ExpandedSetLast().
extern std::deque<setare> ExpandedSetCache;
inline int ExpandedSetLast() { return int(ExpandedSetCache.size()) - 1; }

// The node index of set `setNr` (keys compared as the caches do, a..z as A..Z),
// built on first demand with its sub-sets; -1 when the set is not in SetCache.
// A set whose sub-sets lead back to itself is expanded once: the line that
// names it gets the index of the node already made. At most 2000 nodes are
// kept between two emptyings; a further set gives -1 (and its line sub -1) and
// `messages` is told once.
int32_t GetExpandedSet(const QString& setNr, MessageSink& messages = DialogsSink());
// Empties the cache.
void ResetExpandedSets();
// Releases every node and empties the cache.
void FreeExpandedSets();

}  // namespace kesto
