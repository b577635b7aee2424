#pragma once
// The profile colours of a position without the window: one row for every
// distinct pair of profile code and colour the position uses (grid lines of
// the main grid and of a curtain wall's defined layers, and the profile parts
// of its fields), each remembering every place it stands for; a new colour of
// a row is written into all of them. Empty colours stand for the position's
// colour (POS_SURF).

#include <QList>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace kesto {

class WDPosition;

// Where an entry lives (list entry or field slot in ProfColors::Indexes).
enum ColourSourceKind : int32_t {
    kColourColumns = 0,        // the position's columns list
    kColourRows = 1,           // the position's rows list
    kColourLayerColumns = 2,   // 2, 3, 4: layer 0, 1, 2 columns list
    kColourLayerRows = 5,      // 5, 6, 7: layer 0, 1, 2 rows list
    kColourCasement = 8,       // FCA_Color
    kColourAdjProfile = 9,     // FAP_Color
    kColourBeadFirst = 10,     // first part of a two-part bead: FGB_Color before "-"
    kColourBeadSecond = 11,    // second part: FGB_Color after "-"
    kColourBead = 12,          // a one-part bead: FGB_Color
    kColourKickPlate = 13,     // FKP_Color
    kColourMeetingRail = 14,   // FMR_Color
    kColourGlassProfile = 15,  // FGL_Color of a profile used as a panel
};

struct ProfColors {
    QString ProfNr;
    QString Color;
    QList<int32_t> Kinds;
    QList<int32_t> Indexes;  // parallel to Kinds
};

// The first row with exactly this profile and colour (case-sensitive), -1 when none.
int32_t FindProfileRow(const std::vector<ProfColors>& rows, const QString& profile, const QString& colour);

// The rows of `p`, in the order the grid shows them. `isProfile` tells
// whether a code is a catalog profile (a panel in a glass field is listed
// only then).
std::vector<ProfColors> CollectProfileColours(const WDPosition& p,
                                              const std::function<bool(const QString&)>& isProfile);

// The two colour parts of a bead colour text: both `surface` when empty,
// before and after the first "-" when it has one, else the whole text twice.
std::pair<QString, QString> BeadColourParts(const QString& beadColour, const QString& surface);

// A chosen "interior#exterior" colour as a profile of role code `typeCode`
// takes it: a code beginning with "+" keeps the exterior colour, one beginning
// with "-" the interior colour; any other colour or role keeps the whole text.
// The role code is the profile's in its series (SeriesProfileTypeCode).
QString ReduceTwoSidedColour(const QString& chosen, const QString& typeCode);

// Writes `colour` into every place `row` stands for. A bead part keeps the
// other part's colour that the field holds at that moment.
void ApplyRowColour(WDPosition& p, const ProfColors& row, const QString& colour);

// The grid's main profiles a colour choice needs: 67 when the first row line
// or the first column line has no code, 69 when a second of more than two row
// lines has none, 68 the same for the column lines; 0 when all are there.
int32_t MissingMainProfileMessage(const WDPosition& p);

}  // namespace kesto
