/*
 * Orders material lines by a chain of keys and folds equal lines into one. Sorting works on a copy
 * of the lines and writes them back to the same slots, while merging compacts the list in place
 * and then shortens it. Merging finds equals through a hash, so it needs no sorted input, and the
 * lines it keeps stay in their relative order.
 */
#include "calc/MaterialOrder.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "model/Structures.h"

namespace kesto {

namespace {

// QString::compare promises only the sign of its result, so it is reduced to -1, 0 or 1 here.
int Sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

int CompareTexts(const QString& a, const QString& b) {
    return Sign(QString::compare(a, b, Qt::CaseSensitive));
}

}  // namespace

int CompareMaterialLines(const MyNewLine& a, const MyNewLine& b) {
    if (int c = CompareTexts(a.ItemGroup, b.ItemGroup)) return c;
    if (int c = CompareTexts(a.Colour, b.Colour)) return c;
    if (int c = CompareTexts(a.Item, b.Item)) return c;
    // Kinds 0, 1 and 2 therefore sort as 1, 0, 2.
    if (a.Kind != b.Kind) {
        if (a.Kind == 2) return 1;
        if (b.Kind == 2) return -1;
        return a.Kind > b.Kind ? -1 : 1;
    }
    if (int c = CompareTexts(a.PosName, b.PosName)) return c;
    if (int c = CompareTexts(a.Surface, b.Surface)) return c;
    return CompareTexts(a.Text, b.Text);
}

void SortMaterialLines(MyNewLines& list) {
    const int n = std::max(0, list.Count);
    std::vector<MyNewLine> lines;
    lines.reserve(size_t(n));
    for (int i = 0; i < n; ++i) lines.push_back(list.Line.Get(i));
    std::stable_sort(lines.begin(), lines.end(), [](const MyNewLine& a, const MyNewLine& b) {
        return CompareMaterialLines(a, b) < 0;
    });
    for (int i = 0; i < n; ++i) list.Line[i] = std::move(lines[size_t(i)]);
}

void MergeEqualMaterialLines(MyNewLines& list) {
    const int n = std::max(0, list.Count);
    // The first line of each set of equal lines, by the fields that make lines equal.
    QHash<QString, int> first;
    // Next slot to write, never ahead of i, so no unread line is overwritten. For lines A, B, A, C
    // it ends at 3, with C moved from slot 3 to slot 2.
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const MyNewLine& l = list.Line.Get(i);
        const double length = l.Length == 0 ? 0.0 : l.Length;  // -0 equals 0
        uint64_t lengthBits = 0;
        std::memcpy(&lengthBits, &length, sizeof lengthBits);
        // Without a separator, "AB" + "C" and "A" + "BC" would give the same key.
        const QChar sep(0x1f);
        const QString key = l.Item + sep + l.ItemGroup + sep + QString::number(l.Kind) + sep + l.Colour + sep +
                            l.Surface + sep + l.Text + sep + QString::number(lengthBits) + sep + l.DimText + sep +
                            QString::number(l.LeftCut) + sep + QString::number(l.RightCut);
        const auto it = first.constFind(key);
        if (it != first.constEnd()) {
            list.Line[*it].Quantity += l.Quantity;
            continue;
        }
        // Stores the slot after compaction, not i, because later duplicates add their quantity
        // there.
        first.insert(key, kept);
        if (kept != i) list.Line[kept] = l;
        ++kept;
    }
    list.Line.Shrink(kept);
    list.Count = kept;
}

}  // namespace kesto
