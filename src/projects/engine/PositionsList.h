#pragma once
// What the positions list of the open project works on, without widgets: the
// top-level positions of a project with their sorting, the name box's lookup,
// and the copy of positions from another project (or from the predefined
// structures) into the open one.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kesto {

class Database;
class MessageSink;
struct AppState;

// POS_TYPE of a position.
inline constexpr int32_t kWindowDoorPosition = 1;
inline constexpr int32_t kCurtainWallPosition = 2;
inline constexpr int32_t kSpecialPosition = 3;

// One row of the list: a top-level position (Parent -1) of the project.
struct PositionRow {
    int32_t PosNr = -1;
    QString Name, Surf, Series, Design;
    int32_t Pieces = 1;
    int32_t Type = kWindowDoorPosition;
};

// The top-level positions of project `pgNr`, by name ascending (ties by number).
// None when they cannot be read whole: told to `messages`, and `failed`, when
// given, set (an empty list is then no list of none).
QList<PositionRow> ListTopLevelPositions(Database& projects, int32_t pgNr, MessageSink& messages,
                                         bool* failed = nullptr);

// The grid's columns, in order: "Position", "Surf", "Series", "Design", the
// hidden number, "Pieces".
inline constexpr int kPositionColumns = 6;
inline constexpr int kHiddenNumberColumn = 4;
// The sort text a click on column `column`'s title makes from `current`
// ("POS_NAME ASC" and the like): the column's name with " ASC" or " DESC",
// the direction the opposite of the current text's, whichever column that
// sorts (so a column clicked after an ascending sort first sorts descending).
// Empty for the hidden column and unknown columns (nothing changes).
QString NextSortText(const QString& current, int column);
// Sorts the rows by a sort text as NextSortText makes it (ties by name, then
// number); an unknown text sorts by name ascending.
void SortPositionRows(QList<PositionRow>& rows, const QString& sortText);

// The index of the row `text` names, -1 none: names are one in any letter case
// and without end blanks. The closest row comes first (ClosestName), of
// equally close ones the first in `rows` (the first the list shows).
int FindPositionRow(const QList<PositionRow>& rows, const QString& text);
int FindPositionRowByNr(const QList<PositionRow>& rows, int32_t posNr);

// A top-level position found by its name, with the name it is stored under.
struct NamedPosition {
    int32_t Nr = -1;
    QString Name;
    int32_t Type = kWindowDoorPosition;
};
// The top-level positions of project `pgNr` that `name` names (in any letter
// case, without end blanks), the closest first as MatchName ranks them, of
// equally close ones the lowest number first. None when the positions cannot
// be read whole (`failed`, when given, then set; LastError() says why).
QList<NamedPosition> TopLevelPositionsNamed(Database& projects, int32_t pgNr, const QString& name,
                                            bool* failed = nullptr);

// One copy: the source position's name and the name of the copy.
struct PositionCopyPair {
    QString Source, Target;
};
// The pairs of a ";" list of source names and a ";" list of new names, taken
// side by side while both have a next name; the longer list's rest is ignored.
QList<PositionCopyPair> PairCopyNames(const QString& sources, const QString& targets);
// The positions of project `pgNr` that the pairs' target names would replace,
// by the names they are stored under, each once, in list order: for each
// target as typed (a target given again is left out) the first that
// TopLevelPositionsNamed finds. These are the names `replace` takes.
QStringList ClashingCopyNames(Database& projects, int32_t pgNr, const QList<PositionCopyPair>& pairs);

struct PositionCopyResult {
    // False when the source project does not exist (nothing was copied).
    bool SourceProjectFound = true;
    // Source names the source project holds no top-level position of.
    QStringList MissingSources;
    // Target names that clashed and were not to be replaced: not copied.
    QStringList SkippedTargets;
    // Pairs that failed to copy, each with why in the user's language, told
    // by nothing else; each pair was rolled back and its files put back first.
    QStringList Failures;
    int Copied = 0;
    // The number of the last copy and whether it is a curtain wall.
    int32_t LastPosNr = -1;
    bool LastIsCurtainWall = false;
};

// Copies the pairs from project `sourceProject` into the open project
// (s.CurrentProject): each source top-level position with its nested positions
// (after their holder, pointing at the copy) and the added materials of both,
// under new numbers. The source project is found as FindStoredProject finds it
// and read from the folder of its stored name. Special positions are skipped.
// Names are one in any letter case and without end blanks: a source is looked
// up as typed, and so is the position a target replaces (TopLevelPositionsNamed,
// the closest first). A source is read under the name it is stored under; a
// copy is stored under its target name without end blanks. A target name that
// names a top-level position of the open project already replaces that one
// position (deleted first, with its nested positions and their files) when its
// stored name is in `replace` (ClashingCopyNames), else the pair is skipped; a
// name copied earlier in the same run is skipped. Each pair is one unit of
// work: a pair that fails leaves the position it was to replace whole, its
// files put back as they were. Every value is bound. The state is only read:
// the open project's number, its folder and the projects folder.
PositionCopyResult CopyPositions(AppState& s, const QString& sourceProject, const QList<PositionCopyPair>& pairs,
                                 const QSet<QString>& replace);

}  // namespace kesto
