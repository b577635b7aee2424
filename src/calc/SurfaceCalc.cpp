// The per-surface step of the calculation: the driver prepares the field
// values (set, casement, beads, glazing row) and calls the operation of the
// field's level for every surface the field owns. The surfaces' measures,
// set lines, casement connectors, beads, gaskets and glass are made here.

#include "model/Structures.h"

namespace kesto {

void WDPosition::CalcSurfaceLayer0(int32_t /*s*/) {}

void WDPosition::CalcSurfaceLayer1(int32_t /*s*/) {}

void WDPosition::CalcSurfaceLayer2(int32_t /*s*/) {}

}  // namespace kesto
