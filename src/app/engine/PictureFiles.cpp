/*
 * Builds the path of a picture file and fits a picture's size into a square box.
 */
#include "app/engine/PictureFiles.h"

#include "app/engine/AppState.h"

namespace kesto {

QString PictureFile(const QString& folder, const QString& name, const QString& ext) {
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return QString();
    return App().AppDir + folder + QLatin1Char('/') + name + ext;
}

QSize ScaledPictureSize(int w, int h, int box) {
    if (w <= 0 || h <= 0) return {};
    // 400 x 300 in a box of 100 gives 100 x 75; the 64-bit product keeps h * box from overflowing.
    if (h <= w) return {box, int(int64_t(h) * box / w)};
    return {int(int64_t(w) * box / h), box};
}

}  // namespace kesto
