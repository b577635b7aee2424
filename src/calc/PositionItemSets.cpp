// The position-level pass of the calculation: the item sets of the listed
// profile lines and the materials the user added to the position, appended
// with the given level.

#include "model/Structures.h"

namespace kesto {

void WDPosition::AddItemSetsAndExtraMaterials(int32_t /*level*/) {}

}  // namespace kesto
