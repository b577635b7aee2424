#include "model/Structures.h"

namespace kesto {

WDPosition::WDPosition() { Reset(); }

void WDPosition::Reset() {}

}  // namespace kesto
