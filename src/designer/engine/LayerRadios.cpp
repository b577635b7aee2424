/*
 * Turns the checked layer radio into a grid layer or a field level and reads from the cached frame
 * profile which extra levels can be chosen; nothing is kept between calls.
 */
#include "designer/engine/LayerRadios.h"

#include "app/engine/CatalogCache.h"
#include "model/Structures.h"

namespace kesto {

ExtraLevels ExtraLevelsOf(const WDPosition& position) {
    ExtraLevels levels;
    const QString& frame = position.ColumnProfiles.Prof_nr[0];
    if (frame.isEmpty()) return levels;
    const int i = FindProfile(frame);
    if (i < 0) return levels;
    const auto& p = ProfileCache[size_t(i)];
    levels.FlyScreen = p.prof_breite_int1 > 0.0;
    levels.Shutters = p.prof_breite_int2 > 0.0;
    return levels;
}

int32_t CurrentLayerOf(bool curtainWallMode, LayerRadio checked) {
    if (!curtainWallMode) return -1;
    switch (checked) {
    case LayerRadio::Layer1: return 0;
    case LayerRadio::Layer2: return 1;
    case LayerRadio::Layer3: return 2;
    // Besides the main radio this takes the fly screens and shutters, which are field levels and
    // not grid layers.
    default: return -1;
    }
}

int32_t FieldLevelOf(bool curtainWallMode, LayerRadio checked) {
    if (curtainWallMode) return 0;
    if (checked == LayerRadio::FlyScreen) return 1;
    if (checked == LayerRadio::Shutters) return 2;
    return 0;
}

}  // namespace kesto
