#pragma once
// What the number of a set line stands for, as the sets editor shows it beside
// the line: a profile role of the field ("3" Profile1/Casement), a frame side
// ("9d" Profile2/Down Frame), an accessory of a role ("3.2"), a part of the
// adjoining profile ("0$3", "0$2.5"), a sub-set ("*" + set number: its
// designation) or an item (its designation).

#include <QString>

namespace kesto {

class Database;

// The role names of the digits 0 .. 7: "AdjoiningProfile", "Casement", ...
QString SetLineRoleName(int digit);

// The caption of a line whose number is `number`; empty when the number is
// empty, names no known set or item, or "*" + a set number that is no set.
// Sets and items are looked up in `settings` by exact key (bound values);
// `english` takes an item's ITEM_DESIGN_1 instead of ITEM_DESIGNATION.
QString ShowLineMeaning(const QString& number, Database& settings, bool english);

}  // namespace kesto
