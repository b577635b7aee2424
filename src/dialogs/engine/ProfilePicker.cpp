/*
 * Does the text and geometry work behind choosing a profile or glazing bead, keeping no state
 * between calls; lists and bead pairs belong to the caller. Candidates are searched first and then
 * broken down into single codes for the tiles. A picked code goes back into a bead text: one code,
 * or two joined by "$", with the joining mark as the last character. That place for the mark is
 * what the reading and the writing functions agree on.
 */
#include "dialogs/engine/ProfilePicker.h"

#include <QPainter>
#include <QPolygon>
#include <QSet>

#include "model/Helpers.h"

namespace kesto {

namespace {

constexpr int kTileWidth = 150, kTileHeight = 100;

// The set only answers whether a code was seen; the separate output list keeps the first places in
// order.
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
        // The index stays put after the removal because the next candidate has moved into this
        // place. {"A$B", "C"} ends as C, A, B. A half with a further "$" is split again when the
        // loop reaches it, and each split uses up one "$", so the loop ends.
        list.removeAt(i);
        for (const QString& half : {s.left(dollar), s.mid(dollar + 1)})
            if (!half.isEmpty()) list << half;
    }
    RemoveDuplicates(list);
    return list;
}

QString ProfileSearchText(const QString& typed) { return typed.toUpper(); }

// The search runs on the candidates as given, before pairs are split: searching "B" finds "A$B"
// and then shows both A and B. Letter case counts in the match.
QStringList FilterProfileCandidates(const QStringList& candidates, const QString& search) {
    QStringList matches;
    for (const QString& c : candidates)
        if (search.isEmpty() || c.contains(search)) matches << c;
    return ProfileWorkingList(matches);
}

QRect ProfileTilePlacement(int w, int h) {
    if (w <= 0 || h <= 0) return {};
    if (h > w) {
        // The 64-bit product keeps large drawing sizes from overflowing. A 100 x 200 drawing gets
        // width 75 at x = 37.
        const int width = int(int64_t(w) * kTileWidth / h);
        return {(kTileWidth - width) / 2, 0, width, kTileWidth};
    }
    // Square drawings come here too: 100 x 100 becomes 150 x 150 at y = -25, so the tile cuts it
    // at top and bottom. 200 x 100 becomes 150 x 75 at y = 12.
    const int height = int(int64_t(h) * kTileWidth / w);
    return {0, (kTileHeight - height) / 2, kTileWidth, height};
}

// Looks for the whole text, so a half split from a pair is found only if it is also a candidate by
// itself.
int CandidateIndexOf(const QStringList& candidates, const QString& code) {
    return int(candidates.indexOf(code));
}

// Also works on a two-bead text, whose mark stands at the very end: "A$B*" gives 3.
int JoiningOfText(const QString& text) {
    if (text.isEmpty()) return 1;
    const QChar last = text.back();
    if (last == QLatin1Char('!')) return 2;
    if (last == QLatin1Char('*')) return 3;
    if (last == QLatin1Char('^')) return 4;
    return 1;
}

QString JoiningMark(int joining) {
    switch (joining) {
        case 2: return QStringLiteral("!");
        case 3: return QStringLiteral("*");
        case 4: return QStringLiteral("^");
        default: return {};
    }
}

QString JoinedBead(const QString& code, int joining) { return StripCodeMarker(code) + JoiningMark(joining); }

// A text naming a single bead leaves both names empty, not just Two false.
BeadPair BeadsOfText(const QString& text) {
    BeadPair b;
    const qsizetype dollar = text.indexOf(QLatin1Char('$'));
    if (dollar < 0) return b;
    b.Two = true;
    b.Horizontal = StripCodeMarker(text.left(dollar));
    b.Vertical = StripCodeMarker(text.mid(dollar + 1));
    return b;
}

// Picking A, B, C in turn gives A, then A with B, then C with B.
bool PickTwoBeads(BeadPair& beads, const QString& code) {
    const QString c = StripCodeMarker(code);
    if (beads.Horizontal.isEmpty())
        beads.Horizontal = c;
    else if (beads.Vertical.isEmpty())
        beads.Vertical = c;
    else
        beads.Horizontal = c;
    if (beads.Horizontal != beads.Vertical) return true;
    // With the vertical bead emptied, the next pick goes there and the horizontal one stays.
    beads.Vertical.clear();
    return false;
}

QString TwoBeadsText(const BeadPair& beads, int joining) {
    if (beads.Horizontal.isEmpty() || beads.Vertical.isEmpty()) return {};
    return beads.Horizontal + QLatin1Char('$') + beads.Vertical + JoiningMark(joining);
}

bool AddAdjoiningProfile(QString& list, const QString& code, int casementParts) {
    if (list.isEmpty()) {
        list = code;
        return true;
    }
    // With 4 casement parts "A$B" has one "$", below 2, and takes a third code; the next is
    // refused. The first code is taken above whatever the number of parts.
    if (list.count(QLatin1Char('$')) >= casementParts - 2) return false;
    list += QLatin1Char('$') + code;
    return true;
}

QImage JoiningPicture(int joining) {
    constexpr int kSize = 19, kBead = 4, kFar = kSize - kBead;  // beads 4 pixels wide
    QImage img(kSize, kSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the ground must be cleared before drawing.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(192, 192, 192));
    // Each bead as a polygon of pixel corners (drawn inclusive of its outline).
    const auto bead = [&](std::initializer_list<QPoint> pts) { p.drawPolygon(QPolygon(QList<QPoint>(pts))); };
    // The last pixel is 18 and the far beads start at 15, so the beads cover pixels 0 to 3 and 15
    // to 18.
    const int m = kSize - 1;
    switch (joining) {
    case 2:  // sides full height, top and bottom between them
        bead({{0, 0}, {kBead - 1, 0}, {kBead - 1, m}, {0, m}});
        bead({{kFar, 0}, {m, 0}, {m, m}, {kFar, m}});
        bead({{kBead, 0}, {kFar - 1, 0}, {kFar - 1, kBead - 1}, {kBead, kBead - 1}});
        bead({{kBead, kFar}, {kFar - 1, kFar}, {kFar - 1, m}, {kBead, m}});
        break;
    case 3:  // each bead along its edge only, the corners open
        bead({{kBead, 0}, {kFar - 1, 0}, {kFar - 1, kBead - 1}, {kBead, kBead - 1}});
        bead({{kBead, kFar}, {kFar - 1, kFar}, {kFar - 1, m}, {kBead, m}});
        bead({{0, kBead}, {kBead - 1, kBead}, {kBead - 1, kFar - 1}, {0, kFar - 1}});
        bead({{kFar, kBead}, {m, kBead}, {m, kFar - 1}, {kFar, kFar - 1}});
        break;
    case 4:  // mitred corners
        // Neighbouring beads share their slanted edge, from (0, 0) to (3, 3) at the top left; the
        // common outline shows as the mitre.
        bead({{0, 0}, {m, 0}, {kFar, kBead - 1}, {kBead - 1, kBead - 1}});
        bead({{0, m}, {kBead - 1, kFar}, {kFar, kFar}, {m, m}});
        bead({{0, 0}, {kBead - 1, kBead - 1}, {kBead - 1, kFar}, {0, m}});
        bead({{m, 0}, {m, m}, {kFar, kFar}, {kFar, kBead - 1}});
        break;
    default:  // top and bottom full width, sides between them
        bead({{0, 0}, {m, 0}, {m, kBead - 1}, {0, kBead - 1}});
        bead({{0, kFar}, {m, kFar}, {m, m}, {0, m}});
        bead({{0, kBead}, {kBead - 1, kBead}, {kBead - 1, kFar - 1}, {0, kFar - 1}});
        bead({{kFar, kBead}, {m, kBead}, {m, kFar - 1}, {kFar, kFar - 1}});
        break;
    }
    return img;
}

}  // namespace kesto
