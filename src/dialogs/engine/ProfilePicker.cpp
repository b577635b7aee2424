#include "dialogs/engine/ProfilePicker.h"

#include <QSet>

#include "model/Helpers.h"

namespace kesto {

namespace {

constexpr int kTileWidth = 150, kTileHeight = 100;

void RemoveDuplicates(QStringList& list) {
    QSet<QString> seen;
    QStringList out;
    out.reserve(list.size());
    for (const QString& s : list)
        if (!seen.contains(s)) {
            seen.insert(s);
            out << s;
        }
    list = out;
}

}  // namespace

QStringList ProfileWorkingList(const QStringList& candidates) {
    QStringList list = candidates;
    // Pairs are split to the end of the list; their halves are normalised in turn.
    for (qsizetype i = 0; i < list.size();) {
        const QString s = StripCodeMarker(list[i]);
        const qsizetype dollar = s.indexOf(QLatin1Char('$'));
        if (dollar < 0) {
            list[i] = s;
            ++i;
            continue;
        }
        list.removeAt(i);
        for (const QString& half : {s.left(dollar), s.mid(dollar + 1)})
            if (!half.isEmpty()) list << half;
    }
    RemoveDuplicates(list);
    return list;
}

QString ProfileSearchText(const QString& typed) { return typed.toUpper(); }

QStringList FilterProfileCandidates(const QStringList& candidates, const QString& search) {
    QStringList matches;
    for (const QString& c : candidates)
        if (search.isEmpty() || c.contains(search)) matches << c;
    return ProfileWorkingList(matches);
}

QRect ProfileTilePlacement(int w, int h) {
    if (w <= 0 || h <= 0) return {};
    if (h > w) {
        const int width = int(int64_t(w) * kTileWidth / h);
        return {(kTileWidth - width) / 2, 0, width, kTileWidth};
    }
    const int height = int(int64_t(h) * kTileWidth / w);
    return {0, (kTileHeight - height) / 2, kTileWidth, height};
}

int CandidateIndexOf(const QStringList& candidates, const QString& code) {
    return int(candidates.indexOf(code));
}

}  // namespace kesto
