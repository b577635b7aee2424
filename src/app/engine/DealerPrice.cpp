/*
 * Carries a percentage from typed text to an eight-byte file and back. ParseDealerPercent makes
 * the number, DealerPercentRefusal says whether it may be stored, and WriteDealerPriceAddition
 * saves it multiplied by kDealerPriceFactor. Both readers share one decoder that divides by that
 * factor. The writer checks no range itself, so the refusal has to be asked for before writing.
 */
#include "app/engine/DealerPrice.h"

#include <QLocale>
#include <cmath>

#include "app/engine/AppState.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

QString DealerPriceFile() { return App().AppDir + QStringLiteral("dpa.cfg"); }

std::optional<double> ParseDealerPercent(const QString& text) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text.trimmed(), &ok);
    // The conversion also takes words such as "inf" and "nan", so success alone does not prove a
    // usable number.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool WriteDealerPriceAddition(const QString& path, double percent) {
    BinaryWriter w;
    // With the factor 4, an addition of 12.5 is stored as 50.0.
    w.F64(percent * static_cast<double>(kDealerPriceFactor));
    CollectedMessages why;  // the caller tells its own text
    return WriteFileAtomically(path, w.Data(), why);
}

namespace {

std::optional<double> DecodeDealerPriceAddition(const QByteArray& data) {
    // The size must match exactly: a longer file is refused, not read by its first eight bytes.
    if (data.size() != 8) return std::nullopt;
    BinaryReader r(data);
    double v = 0;
    if (!r.F64(v)) return std::nullopt;
    return v / static_cast<double>(kDealerPriceFactor);
}

}  // namespace

// A stored NaN or infinity is handed back as it is; the overload taking messages refuses it.
std::optional<double> ReadDealerPriceAddition(const QString& path) {
    QByteArray data;
    if (!ReadWholeFile(path, data)) return std::nullopt;
    return DecodeDealerPriceAddition(data);
}

std::optional<double> ReadDealerPriceAddition(const QString& path, MessageSink& messages) {
    QByteArray data;
    const auto fits = [](const QByteArray& bytes) {
        const auto v = DecodeDealerPriceAddition(bytes);
        return v && std::isfinite(*v);
    };
    if (ReadSettingFile(path, data, fits, messages) != SettingFile::Read) return std::nullopt;
    return DecodeDealerPriceAddition(data);
}

QString DealerPercentRefusal(double percent) {
    // NaN compares false here and is caught by the finiteness test further down.
    if (percent < kLeastDealerPercent)
        return GetMessageOr(kMsgDealerBelowLeast,
                            QStringLiteral("The dealer price addition cannot be below %1 %: prices would become negative."))
            .arg(kLeastDealerPercent);
    // What the file holds is the percentage times the factor: that value must
    // be a number the reader turns back into the same percentage.
    const double written = percent * static_cast<double>(kDealerPriceFactor);
    // 1e308 is finite, but times 4 it overflows to infinity and is refused.
    if (!std::isfinite(percent) || !std::isfinite(written) ||
        written / static_cast<double>(kDealerPriceFactor) != percent)
        return GetMessageOr(kMsgDealerTooLarge,
                            QStringLiteral("The dealer price addition %1 % is too large to be stored."))
            .arg(QLocale::c().toString(percent, 'g', 15));
    return QString();
}

QString StoredDealerPercentText(const QString& path, MessageSink& messages) {
    const auto current = ReadDealerPriceAddition(path, messages);
    if (!current || !std::isfinite(*current)) return QString();
    return QLocale::c().toString(*current, 'g', 15);
}

}  // namespace kesto
