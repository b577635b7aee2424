#pragma once
// Checks of a position's grid profiles made before its reports and its
// profile colours: the main profiles that must be there, and a profile on
// every grid line. They return the number of the message that tells what is
// missing, 0 when nothing is.

#include <cstdint>

namespace kesto {

class WDPosition;

inline constexpr int32_t kMsgNoFrameProfile = 67;        // first row or first column line without a profile
inline constexpr int32_t kMsgNoSecondColumnProfile = 68;  // more than two column lines, the second without one
inline constexpr int32_t kMsgNoSecondRowProfile = 69;     // more than two row lines, the second without one
inline constexpr int32_t kMsgGridLineWithoutProfile = 325;

// The main profiles, checked in this order: the first row line and the first
// column line (67); with more than two row lines, the second row line (69);
// with more than two column lines, the second column line (68).
int32_t MissingMainProfile(const WDPosition& position);

// Every column line, then every row line, must have a profile code (325).
int32_t MissingGridLineProfile(const WDPosition& position);

}  // namespace kesto
