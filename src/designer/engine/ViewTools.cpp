/*
 * Works out picture sizes, scroll positions and typed dimensions from plain values, with no state
 * kept between calls; zooming out takes its lower limit from the same fitting size that callers
 * can ask for.
 */
#include "designer/engine/ViewTools.h"

#include <algorithm>

#include "model/Helpers.h"

namespace kesto {

QSize ZoomedInSize(QSize picture) {
    return {picture.width() + picture.width() / 6, picture.height() + picture.height() / 6};
}

bool PictureSizeAllowed(QSize picture) {
    constexpr qint64 kMaxPictureBytes = qint64(256) * 1024 * 1024;
    if (picture.width() < 1 || picture.height() < 1) return false;
    return qint64(picture.width()) * qint64(picture.height()) * 4 <= kMaxPictureBytes;
}

QSize FittedSize(QSize box) { return {box.width() - 4, box.height() - 4}; }

QSize ZoomedOutSize(QSize picture, QSize box, bool administrator) {
    // w - w / 6 with the exact sixth, truncated: 5w / 6 in whole numbers.
    const auto fiveSixths = [](int v) { return int(qint64(v) * 5 / 6); };
    QSize smaller(fiveSixths(picture.width()), fiveSixths(picture.height()));
    const QSize fit = FittedSize(box);
    if (!administrator && smaller.width() < fit.width() && smaller.height() < fit.height()) smaller = fit;
    return smaller;
}

int PannedScrollPosition(int position, int lastPointer, int pointer, int maximum) {
    // A negative maximum is raised to 0 first, because std::clamp needs an upper bound that is not
    // below the lower one.
    return std::clamp(position + (lastPointer - pointer), 0, std::max(0, maximum));
}

QString InPlaceDimensionText(double value) { return QString::number(RoundTo2(value), 'g', 15); }

double InPlaceDimensionResult(const QString& text, double value) {
    bool ok = false;
    const double typed = text.trimmed().toDouble(&ok);  // QString::toDouble reads "." always
    if (!ok) return 0.0;
    // Compared before rounding: for a value of 12.344, typing 12.34 counts as a change and gives
    // 12.34.
    if (typed == value) return -1.0;
    return RoundTo2(typed);
}

}  // namespace kesto
