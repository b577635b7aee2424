#pragma once
#include <QString>

namespace kesto {
// Numbers are written and read with "." as the decimal separator whatever the
// user's locale: stored texts and set lengths are written that way.
void UseDotDecimalSeparator();
}  // namespace kesto
