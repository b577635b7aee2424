#pragma once
// What the glass picker offers: the glass codes of a series' glazing sets
// (table GEAM) and the glass items (ITEMS of group 29) whose number contains a
// code.

#include <QString>
#include <QStringList>
#include <vector>

namespace kesto {

class Database;
class MessageSink;

// The distinct GEAM codes of the glazing sets of `seriesCode` (compared as
// the database compares texts, without wildcards; the rows of the series
// "all" are not offered), in the order the table holds them. False
// (`messages` told why) when the query fails.
bool GlassCodesOfSeries(Database& settings, const QString& seriesCode, QStringList& out, MessageSink& messages);

struct GlassItem {
    QString itemNo;
    QString designation;
};

// The items of group 29 whose ITEM_NO contains `code` anywhere (the code's
// characters match as themselves), in ITEM_NO order. An empty code gives none.
// False (`messages` told why) when the query fails.
bool GlassItemsContaining(Database& settings, const QString& code, std::vector<GlassItem>& out,
                          MessageSink& messages);

// The lath direction of the picker's radio buttons: "-" horizontal, "!" vertical.
inline QString LathDirectionOf(bool horizontal) { return horizontal ? QStringLiteral("-") : QStringLiteral("!"); }

}  // namespace kesto
