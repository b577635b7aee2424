#pragma once
// The profiles of a series in the SETTINGS table Series_Profiles: which
// profiles a series uses and the type code of each. A row whose Series is
// 'all' belongs to every series.

#include <QString>
#include <optional>

namespace kesto {

class Database;
class MessageSink;

// The TypeCode of the first row of Series_Profiles whose Prof_Nr is `prof`
// and whose Series is `series` or 'all' (codes compared whole, without regard
// to the case of a..z); empty when there is no such row (or no connection).
// Nothing when the table cannot be read (told to `messages`): a type code not
// read is never taken for a profile without one.
std::optional<QString> SeriesProfileTypeCode(Database& settings, const QString& prof, const QString& series,
                                             MessageSink& messages);

}  // namespace kesto
