// The position nested in a field: a field whose glass reads "#" and the name
// of a child position of this one holds that position instead of a pane. The
// surface calculation hands such a surface here with the casement width
// allowance and the clear height inside the casement.

#include "model/Structures.h"

namespace kesto {

// The child is not loaded, sized and calculated yet: the surface gets no
// nested lines and no glass.
void WDPosition::CalcNestedPosition(int32_t /*s*/, int32_t /*level*/, double /*widthAllowance*/,
                                    double /*casementHeight*/) {}

}  // namespace kesto
