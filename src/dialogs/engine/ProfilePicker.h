#pragma once
// What the profile picker shows and answers, without its widgets: the working
// list built from the caller's candidates, the search, the placement of a
// drawing on its tile, and the chosen code mapped back to the caller's list.

#include <QRect>
#include <QStringList>

namespace kesto {

// The codes shown as tiles: every candidate without its joining mark, a
// "A$B" pair split into A and B appended at the end, each code once at its
// first place.
QStringList ProfileWorkingList(const QStringList& candidates);

// The search box's text as used: upper case.
QString ProfileSearchText(const QString& typed);

// The candidates containing `search` (all of them for an empty search), as a
// working list.
QStringList FilterProfileCandidates(const QStringList& candidates, const QString& search);

// Where a drawing of w x h stands on its 150 x 100 tile: the longer side
// becomes 150; a wide drawing is centred vertically, a tall one horizontally
// (its lower part is cut by the tile). Empty for a drawing without area.
QRect ProfileTilePlacement(int w, int h);

// The position of the first candidate equal to `code`, -1 when none is.
int CandidateIndexOf(const QStringList& candidates, const QString& code);

}  // namespace kesto
