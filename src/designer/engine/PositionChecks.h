#pragma once
// The check of a position's grid before its reports: a profile on every grid
// line. (The main profiles that reports and the profile colours need are
// checked by MissingMainProfileMessage, dialogs/engine/ProfileColours.h.)

#include <cstdint>

namespace kesto {

class WDPosition;

inline constexpr int32_t kMsgGridLineWithoutProfile = 325;

// Every column line, then every row line, must have a profile code: the
// message number 325 when one has none, 0 when all have one.
int32_t MissingGridLineProfile(const WDPosition& position);

}  // namespace kesto
