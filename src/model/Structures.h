#pragma once
// WDPosition: one window, door or curtain-wall position.

namespace kesto {

class WDPosition {
public:
    WDPosition();
    void Reset();
};

}  // namespace kesto
