#pragma once
// The demo catalog's turn-tilt casement as a field of a position under test.

#include "model/Structures.h"

namespace kesto::test {

// Field 0 becomes the only field of level 0, listing surface 1: set DK-50
// with casement K50-201, glass GL4-16-4 and glazing bead K50-401.
inline void MakeTurnTiltField(WDPosition& p) {
    MyField& f = p.Fields.Field[0];
    f.Sets_nr = "DK-50";
    f.Field_nr = "1";
    f.Layernr = "0";
    f.Casement = "K50-201";
    f.Glass = "GL4-16-4";
    f.GlazingBead = "K50-401";
    p.Fields.SetFieldCount(0, 1);
}

}  // namespace kesto::test
