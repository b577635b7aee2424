#pragma once
// The check of a position's grid before its reports: a profile on every grid
// line. (The main profiles that reports and the profile colours need are
// checked by MissingMainProfileMessage, dialogs/engine/ProfileColours.h.)

#include <cstdint>

namespace kesto {

class WDPosition;
struct CalcContext;

inline constexpr int32_t kMsgGridLineWithoutProfile = 325;
// A field whose set opens as a casement (SETS_CAYN) has no casement profile.
inline constexpr int32_t kMsgCasementWithoutProfile = 311;

// Every column line, then every row line, must have a profile code: the
// message number 325 when one has none, 0 when all have one.
int32_t MissingGridLineProfile(const WDPosition& position);

// Whether a document (the offer, the project report, a computation sheet) can
// price `position`, as the designer's reports check it: a profile on every
// line of its grid (MissingGridLineProfile), its main profiles among them
// (MissingMainProfileMessage), and a casement profile in every field whose
// set opens as a casement; and of every position nested in its fields, read
// as the calculation reads them (ReadNestedPositions), a profile on each
// inner line (its outer lines lie on the holder's field, which gives them
// none) and its casements' profiles. A nested position that cannot be read is
// not checked here: the calculation tells it.
// When the check fails, `calc`'s sink is told one failure naming the position
// ("W2: Every line of the grid must have a profile!", a nested one as
// "W3 / A: ...") and false is given: priced, the position would come out short.
bool CheckPositionPriceable(const WDPosition& position, const CalcContext& calc);

}  // namespace kesto
