#include "app/engine/ExpandedSets.h"

#include <QHash>
#include <vector>

#include "app/engine/Messages.h"
#include "platform/MessageSink.h"

namespace kesto {

std::deque<setare> ExpandedSetCache;

namespace {
bool g_capacityToldOnce = false;

// The nodes by their name with a..z folded to A..Z (the key order of the
// caches): the same answer as comparing the name with every node in turn.
QHash<QString, int32_t> g_nodeIndex;

QString FoldedName(QStringView name) {
    QString s = name.toString();
    for (QChar& c : s)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(char16_t(c.unicode() - 32));
    return s;
}

int32_t FindNode(QStringView name) {
    // Stale when someone emptied the cache by hand.
    if (g_nodeIndex.size() != qsizetype(ExpandedSetCache.size())) {
        g_nodeIndex.clear();
        for (int i = 0; i < int(ExpandedSetCache.size()); ++i)
            g_nodeIndex.insert(FoldedName(ExpandedSetCache[size_t(i)].name), i);
    }
    return g_nodeIndex.value(FoldedName(name), -1);
}

// Appends the node of set slot `slot` under `name`; -1 when the cache is full.
int32_t AppendNode(const QString& name, int slot, MessageSink& messages) {
    if (int(ExpandedSetCache.size()) >= kExpandedSetCapacity) {
        if (!g_capacityToldOnce) {
            g_capacityToldOnce = true;
            messages.Message(GetMessageOr(kMsgTooManySetsInUse,
                                          QStringLiteral("More than %1 different sets are in use: the set %2 and "
                                                         "any further set cannot be expanded."))
                                 .arg(kExpandedSetCapacity)
                                 .arg(name));
        }
        return -1;
    }
    const tagSET& s = SetCache[size_t(slot)];
    setare n;
    n.name = name;
    n.number = s.number;
    n.piece = s.piece;
    n.length = s.length;
    n.condition = s.condition;
    n.sub.fill(-1);
    ExpandedSetCache.push_back(std::move(n));
    const int32_t index = int32_t(ExpandedSetCache.size() - 1);
    g_nodeIndex.insert(FoldedName(name), index);
    return index;
}
}  // namespace

int32_t GetExpandedSet(const QString& setNr, MessageSink& messages) {
    if (const int32_t i = FindNode(setNr); i >= 0) return i;
    const int slot = FindSet(setNr);
    if (slot < 0) return -1;
    const int32_t root = AppendNode(setNr, slot, messages);
    if (root < 0) return -1;

    // Depth first, in line order, as the recursive resolution would go, but
    // with an explicit stack: a node is appended before its lines are
    // resolved, so a line naming a set that is already a node (the set itself
    // or one of its ancestors) takes that node and the walk ends.
    struct Frame {
        int32_t node;
        int line;
    };
    std::vector<Frame> stack{{root, 0}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.line >= kSetLines) {
            stack.pop_back();
            continue;
        }
        const int k = f.line++;
        const QString& number = ExpandedSetCache[size_t(f.node)].number[size_t(k)];
        if (number.isEmpty() || number.at(0) != QLatin1Char('*')) continue;
        const QString subName = number.mid(1);
        if (const int32_t existing = FindNode(subName); existing >= 0) {
            ExpandedSetCache[size_t(f.node)].sub[size_t(k)] = existing;
            continue;
        }
        const int subSlot = FindSet(subName);
        if (subSlot < 0) continue;
        const int32_t child = AppendNode(subName, subSlot, messages);
        ExpandedSetCache[size_t(f.node)].sub[size_t(k)] = child;
        if (child >= 0) stack.push_back({child, 0});  // `f` is not used after this
    }
    return root;
}

void ResetExpandedSets() {
    ExpandedSetCache.clear();
    g_nodeIndex.clear();
    g_capacityToldOnce = false;
}

void FreeExpandedSets() {
    while (!ExpandedSetCache.empty()) ExpandedSetCache.pop_back();
    g_nodeIndex.clear();
    g_capacityToldOnce = false;
}

}  // namespace kesto
