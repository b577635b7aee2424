#pragma once
// What the profile picker shows and answers, without its widgets: the working
// list built from the caller's candidates, the search, the placement of a
// drawing on its tile, and the chosen code mapped back to the caller's list.

#include <QImage>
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

// Joining mode: how the beads of a pane meet, 1 (no mark), 2 "!", 3 "*",
// 4 "^", read from the last character of a glazing-bead text.
int JoiningOfText(const QString& text);
QString JoiningMark(int joining);
// The 19 x 19 picture beside a joining's radio button: the four beads of a
// pane seen from the front on a transparent ground. 1: top and bottom beads
// run the full width; 2: the side beads run the full height; 3: every bead
// only along its edge, the corners open; 4: mitred corners.
QImage JoiningPicture(int joining);
// A bead code with the joining's mark in place of any mark it had.
QString JoinedBead(const QString& code, int joining);

// The beads a glazing-bead text names: two when it holds "$" (horizontal
// before it, vertical after it, both without mark), else none.
struct BeadPair {
    bool Two = false;
    QString Horizontal, Vertical;
};
BeadPair BeadsOfText(const QString& text);

// A tile picked in the two-bead variant fills the horizontal bead, then the
// vertical one, then the horizontal one again. False when both now name the
// same bead: the vertical one is emptied again (the user is told).
bool PickTwoBeads(BeadPair& beads, const QString& code);
// "horizontal$vertical" with the joining's mark; empty while a bead is missing.
QString TwoBeadsText(const BeadPair& beads, int joining);

// Adjoining mode: adds `code` to the "$"-list of adjoining profiles, which
// holds at most one less than the set's casement parts (always at least one
// code). False, with the list unchanged, when it is full.
bool AddAdjoiningProfile(QString& list, const QString& code, int casementParts);

}  // namespace kesto
