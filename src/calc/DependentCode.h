#pragma once
// Dependent codes of set lines: a short set-line number that names a profile
// of the field owning the set, or a profile or item depending on one.
//
//   d        the field's profile of role d (0 adjoining, 1 casement, 2 kick
//            plate, 7 meeting rail; 3/4 dependent profile 1/2 of the casement,
//            5/6 of the kick plate)
//   0n       (three characters, n 1..4) part n of the "$"-separated adjoining
//            profiles, e.g. "0$2"
//   d.k      dependent item k (1..7) of the profile of role d
//   0$n.k    dependent item k of part n of the adjoining profiles
//   8L 8R 8U 8D, 9L ...   dependent profile 1 (8) or 2 (9) of the outer
//            frame line on the left, right, top or bottom
//   anything else "??"

#include <QString>
#include <QStringView>

namespace kesto {

// The texts of the field that the codes name.
struct DependentField {
    QString AdjProfile, FAP_Color;
    QString Casement, FCA_Color;
    QString KickPlate, FKP_Color;
    QString MeetingRail, FMR_Color;
};

// One outer line of the grid: its profile and colour; `present` false when
// the grid has no line there.
struct OuterLine {
    QString Prof_nr;
    QString Color;
    bool present = false;
};

struct OuterLines {
    OuterLine Left, Right, Top, Bottom;
};

// The dependent profiles and items of the profiles of the catalog.
class DependentProfiles {
public:
    virtual ~DependentProfiles() = default;
    // prof_abh_pr<which> (1 or 2) of the profile `code`; false when unknown.
    virtual bool DependentProfile(QStringView code, int which, QString& out) const = 0;
    // prof_abh_zub<k> (1..7) of the profile `code`; false when unknown.
    virtual bool DependentItem(QStringView code, int k, QString& out) const = 0;
};

// The item code that `number` names for the field, and through `colour` its
// colour (left as it was where the code sets none).
QString ResolveDependentCodeIn(const DependentField& field, const OuterLines& outer,
                               const DependentProfiles& catalog, QStringView number,
                               QString& colour);

// Part n of a "$"-separated list; the last part when there are fewer.
QString AdjoiningPart(const QString& adj, int n);

}  // namespace kesto
