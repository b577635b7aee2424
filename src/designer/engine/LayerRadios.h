#pragma once
// The rules behind the designer's layer radios, without widgets: which further
// field levels the frame profile of a position has room for, and which grid
// layer a checked radio makes current.

#include <cstdint>

namespace kesto {

class WDPosition;

// Whether the fly-screen level (1) and the shutter level (2) can be chosen.
struct ExtraLevels {
    bool FlyScreen = false;
    bool Shutters = false;
};

// By the frame profile, the first entry of the position's column profiles: a
// level is offered when the profile's inner width on that level
// (prof_breite_int1, prof_breite_int2) is above 0. No code, or a code the
// profile cache does not hold, offers neither.
ExtraLevels ExtraLevelsOf(const WDPosition& position);

// The layer radios of the designer, in order: "Main Layer", "Layer1",
// "Layer2", "Layer3", "Fly Screen", "Shutters".
enum class LayerRadio { Main = 0, Layer1, Layer2, Layer3, FlyScreen, Shutters };

// The grid layer the checked radio makes current: in curtain-wall mode the
// main grid (-1) or further layer 0, 1, 2; outside it always the main grid.
int32_t CurrentLayerOf(bool curtainWallMode, LayerRadio checked);

// The field level the set picker offers for the checked radio: 1 for the fly
// screens, 2 for the shutters, else 0 (always 0 in curtain-wall mode).
int32_t FieldLevelOf(bool curtainWallMode, LayerRadio checked);

}  // namespace kesto
