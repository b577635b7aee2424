#pragma once
// The profiles of a series in the SETTINGS table Series_Profiles: which
// profiles a series uses and the type code of each. A row whose Series is
// 'all' belongs to every series.

#include <QString>
#include <optional>

namespace kesto {

class Database;

// The TypeCode of the first row of Series_Profiles whose Prof_Nr is `prof`
// and whose Series is `series` or 'all' (codes compared whole, without regard
// to the case of a..z); nothing when there is no such row or the table cannot
// be read.
std::optional<QString> SeriesProfileTypeCode(Database& settings, const QString& prof, const QString& series);

}  // namespace kesto
