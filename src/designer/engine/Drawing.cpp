/*
 * Small rules without state of their own: colours are looked up in the colour cache or split by
 * view side, and pixel values are cut and limited before they become integers.
 */
#include "designer/engine/Drawing.h"

#include <cmath>

#include "app/engine/CatalogCache.h"
#include "platform/Canvas.h"

namespace kesto {

int32_t CacheColour(int k) {
    const int32_t rgb = ColourCache[size_t(k)].rgb;
    return rgb < 0 ? kColourWhite : rgb;
}

bool BrushToCodeColour(Canvas& canvas, const QString& code) {
    const int k = FindColour(code);
    if (k < 0) return false;
    canvas.SetBrushColour(CacheColour(k));
    return true;
}

QString ViewSideColour(const QString& code, uint8_t viewSide) {
    const qsizetype p = code.indexOf(QLatin1Char('#'));
    // The first # splits, so A#B#C seen mirrored gives B#C.
    if (p < 0) return code;
    return viewSide != 0 ? code.left(p) : code.mid(p + 1);
}

int32_t PixelFromDouble(double v) {
    constexpr double kLimit = 1.0e9;
    // Tested first: NaN would slip past both comparisons below, and converting it to an integer is
    // undefined.
    if (std::isnan(v)) return 0;
    if (v > kLimit) return int32_t(kLimit);
    if (v < -kLimit) return -int32_t(kLimit);
    return int32_t(std::trunc(v));
}

int32_t SectionModeEdge(int32_t edge) {
    const long double e = edge;
    return PixelFromDouble(double(std::trunc(e - static_cast<long double>(0.4) * e)));
}

int32_t ContrastTextColour(int32_t colour) {
    const uint32_t c = uint32_t(colour);
    // Adding the channels makes their order irrelevant; 125 + 125 + 125 is 375 and still gets
    // white.
    const int sum = int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF);
    return sum > 375 ? kColourBlack : kColourWhite;
}

}  // namespace kesto
