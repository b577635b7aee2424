#pragma once
// The candidate profiles of a role: the codes of Series_Profiles whose role
// codes contain the role, for the position's series (or "all"), ordered by
// stock text (no ITEMS row as "Z", an empty stock as "ZZ"), then by code.

#include <QStringList>

namespace kesto {

class Database;

// Appends the candidates of `typeCode` to `out`; an empty series takes every
// series. The role and series are bound values, so "%" or "_" in them match
// only themselves. A read that fails, at once or part-way, appends nothing
// and is named in `notRead` (when given and still empty): a sentence: the table, then why.
void BuildProfileQuery(Database& settings, const QString& typeCode, const QString& series, QStringList& out,
                       QString* notRead = nullptr);

// The tools that give grid lines their profile.
enum class ProfileTool {
    Frame,
    Mullion,
    Transom,
    OuterVerticalLine,
    OuterHorizontalLine,
    InnerVerticalLine,
    InnerHorizontalLine
};

// The role codes a tool collects candidates for, in order: a window or door,
// a curtain wall's main grid, or a curtain wall with a layer current. Empty
// where the tool does not work (the frame of a curtain wall, a double click
// while a layer is current).
QStringList ProfileRoleCodes(ProfileTool tool, bool curtainWall, bool layerCurrent);

}  // namespace kesto
