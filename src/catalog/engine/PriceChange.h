#pragma once
// The price change of the catalog: one statement that multiplies the twelve
// price columns of ITEMS by a percentage each, rounds them to a multiple when
// asked, for every item or for the items of a list of item groups.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>

namespace kesto {

class MessageSink;

class Database;

enum class PriceRounding { None = 0, Up = 1, Down = 2, Nearest = 3 };

struct PriceChangeRequest {
    PriceRounding rounding = PriceRounding::None;
    QString multiple = QStringLiteral("0.01");
    // Percentages for item_price_unit, item_price_surf1 .. item_price_surf10, item_price.
    std::array<QString, 12> percentages;
    QString groups;  // "3,4;" - item-group codes separated by commas
    // The names of the percentage boxes, as the form shows them, for a
    // refusal (empty: "Unit price", "Surface prices 1" .. "10", "Price").
    std::array<QString, 12> names;
};

// A percentage changes prices when it is -100 or more (-100 makes them 0,
// more keeps their sign: a negative one is a price per kilogram) and not
// above this (a price a hundred and one times what it was); a multiple to
// round to is above 0 and not above kMaxRoundingMultiple.
inline constexpr double kMaxPricePercentage = 10000;
inline constexpr double kMaxRoundingMultiple = 1000000;

struct PriceStatement {
    QString sql;           // with one "?" per item group
    QVariantList params;   // the item groups
    QString logLine;       // the same statement with the groups written as literals
    int messageId = 0;     // not 0: refused with this message (35); nothing to run
    QString refusal;       // refused for another reason (a change that would change
                           // no price among them): what to tell the user
};

// The twelve price columns in statement order.
const QStringList& PriceColumns();

// The item-group codes of a typed list: one trailing ";" dropped, codes
// separated by commas, each letters, digits, ".", "-" or "_"; nothing for an
// empty text; `ok` false for anything else.
QStringList ParseItemGroups(const QString& text, bool* ok);

PriceStatement BuildPriceStatement(const PriceChangeRequest& r);

// Runs the statement, appends it to the change log and reloads the item
// cache; false (`messages` told why) when the database refused it.
bool RunPriceChange(Database& settings, const PriceStatement& s, MessageSink& messages);

}  // namespace kesto
