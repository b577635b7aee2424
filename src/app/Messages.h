#pragma once
// The numbered message table: every text the program shows from code is
// fetched by number in the current language.

#include <QString>

namespace kesto {

// The text of message `id` in the current language, or
// "Unknown message (id=N) !" when the table has no such number.
QString GetMessage(int id);

}  // namespace kesto
