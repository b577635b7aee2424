// The static check of a position: for every span between two fastenings (the
// whole height without a list of spans) the moment of inertia a mullion needs
// for the wind load, from the widest surface and the tallest part of a surface
// in that span, the wind pressure (POS_Pv) and the height of the building
// (POS_L); the column profiles whose PROF_JYW is below it are listed.

#include <QStringList>
#include <cmath>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "calc/Calculate.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {

inline constexpr int kMsgWindPressureNotANumber = 84;
inline constexpr int kMsgBuildingHeightNotANumber = 85;
inline constexpr int kMsgStaticsProfilesFit = 149;
inline constexpr int kMsgStaticsProfilesTooWeak = 150;
inline constexpr int kMsgStaticsRequired = 151;
inline constexpr int kMsgStaticsSpanZero = 1404;

namespace {

// Text such as "inf" or "nan" converts successfully and is refused by the finite test. The output
// is left alone on failure.
bool ReadNumber(const QString& text, double& out) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Takes the tallest part in a tenth of the position's measure. A lower bound belongs to its step:
// 250 gives 1.04 and 249.9 gives 1.0.
double HeightFactor(double h) {
    if (h < 250) return 1.0;
    if (h < 260) return 1.04;
    if (h < 270) return 1.08;
    if (h < 280) return 1.12;
    if (h < 290) return 1.17;
    if (h < 300) return 1.21;
    if (h < 325) return 1.25;
    if (h < 350) return 1.35;
    if (h < 375) return 1.46;
    if (h < 400) return 1.56;
    if (h == 400) return 1.67;
    return 2.0;
}

// Takes the ratio of the tallest part to the span, and the span in a tenth of its measure. Only
// high ratios on long spans raise the result: r = 0.8 with l = 520 gives 1.17, while r = 0.7 with
// l = 520 stays at 1.0.
double SpanFactor(double r, double l) {
    if (r >= 0.66 && r < 0.75 && l >= 550) return 1.01;
    if (r >= 0.75 && l >= 450 && l < 500) return 1.05;
    if (r >= 0.75 && l >= 500 && l < 550) return 1.17;
    if (r >= 0.75 && l >= 550) return 1.28;
    return 1.0;
}

}  // namespace

QString CalcStatics(const WDPosition& p, MessageSink& messages) {
    double pv = 0, l = 0;
    // Both values are needed: without them the check has nothing to weigh.
    if (!ReadNumber(p.POS_Pv, pv)) {
        messages.Message(GetMessage(kMsgWindPressureNotANumber));
        return QString();
    }
    if (!ReadNumber(p.POS_L, l)) {
        messages.Message(GetMessage(kMsgBuildingHeightNotANumber));
        return QString();
    }
    // An index of -1 means there is no list of spans, so the whole height is checked as one.
    if (p.LastPartIndex == -1) return CheckSpanInertia(p, 0, p.Height, pv, l, messages);
    QString text;
    double start = 0;
    for (int32_t i = 0; i <= p.LastPartIndex && i < kMaxCurtainParts; ++i) {
        // Each span adds a line break before its text, so the result begins with one, and a
        // refused span leaves just its break.
        text += QLatin1Char('\n') + CheckSpanInertia(p, start, p.PartDimPrinderiList[size_t(i)], pv, l, messages);
        // Spans lie end to end: after a first span of 3000 the second one starts at 3000.
        start += p.PartDimPrinderiList[size_t(i)];
    }
    return text;
}

QString CheckSpanInertia(const WDPosition& p, double start, double span, double windPressure, double buildingHeight,
                         MessageSink& messages) {
    // Written as a negation so that NaN is refused along with zero and negative spans; the
    // formulas below divide by the span.
    if (!(span > 0) || !std::isfinite(span) || !std::isfinite(start)) {
        messages.Message(GetMessage(kMsgStaticsSpanZero) + QLatin1Char(' ') + ShortestDecimalText(span));
        return QString();
    }
    const int32_t cols = p.NRCOLS();
    double maxW = -1, maxH = -1;
    if (cols > 0) {
        for (int32_t s = 0; s < p.Surfaces.Count; ++s) {
            const MySurface& f = p.Surfaces.Surface.Get(s);
            // Corners are numbered row by row: with 4 columns, corner 6 lies in row 1 (6 / 4) and
            // column 2 (6 % 4). The last argument is 0 for distances between rows and 1 between
            // columns.
            const double y0 = p.GetLineDistance(0, f.CornerTL / cols, 0);
            const double y1 = p.GetLineDistance(0, f.CornerBL / cols, 0);
            const double width = p.GetLineDistance(f.CornerBL % cols, f.CornerBR % cols, 1);
            const double height = p.GetLineDistance(f.CornerTL / cols, f.CornerBL / cols, 0);
            if (!(start + span >= y0 && y1 >= start)) continue;
            double inSpan = height;
            // Only the part inside the span counts: for a span from 3000 to 5500, a surface from
            // 2000 to 4000 contributes 1000.
            if (y0 < start) inSpan = y1 - start;
            else if (start + span < y1) inSpan = start + span - y0;
            if (width > maxW) maxW = width;
            if (inSpan > maxH) maxH = inSpan;
        }
    }
    // The formula and both factor tables take a tenth of the position's measures, so 5000 becomes
    // 500.
    const double W = maxW * 0.1, H = maxH * 0.1, L = span * 0.1;
    const double r = H / L;
    // Proportional to the wind pressure. For W = 100 and L = 500 the bracket is 3.125e11 - 2e10 +
    // 3.2e8 = 2.9282e11.
    const double F = 0.0000223 * windPressure * (25 * L * L * L * W - 40 * L * W * W * W + 16 * std::pow(W, 5) / L);
    const double kB = buildingHeight <= 8 ? 0.5 : buildingHeight <= 20 ? 0.8 : 1.1;
    const double J = F * kB * SpanFactor(r, L) * HeightFactor(H);

    QStringList weak;
    QStringList seen;
    for (int32_t c = 0; c < cols; ++c) {
        const QString code = p.ColumnProfiles.Prof_nr.Get(c);
        // A profile used in several columns is judged and listed once, in column order.
        if (seen.contains(code)) continue;
        seen << code;
        const int pi = FindProfile(code);
        // A code the catalog does not know is passed over, not listed. The comparison uses the
        // unrounded J, while the text shows it rounded to two places.
        if (pi >= 0 && ProfileCache[size_t(pi)].prof_jyw < J) weak << code;
    }
    const QString value = ShortestDecimalText(RoundTo2(J));
    if (weak.isEmpty()) return GetMessage(kMsgStaticsProfilesFit) + value;
    return weak.join(QLatin1Char(',')) + GetMessage(kMsgStaticsProfilesTooWeak) + QLatin1Char(' ') +
           GetMessage(kMsgStaticsRequired) + value;
}

}  // namespace kesto
