#include "app/engine/DealerPrice.h"

#include <QLocale>
#include <cmath>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/Files.h"
#include "platform/UserDialogs.h"

namespace kesto {

QString DealerPriceFile() { return App().AppDir + QStringLiteral("dpa.cfg"); }

std::optional<double> ParseDealerPercent(const QString& text) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool WriteDealerPriceAddition(const QString& path, double percent) {
    BinaryWriter w;
    w.F64(percent * static_cast<double>(kDealerPriceFactor));
    return WriteFileAtomically(path, w.Data());
}

std::optional<double> ReadDealerPriceAddition(const QString& path) {
    QByteArray data;
    if (!ReadWholeFile(path, data) || data.size() != 8) return std::nullopt;
    BinaryReader r(data);
    double v = 0;
    if (!r.F64(v)) return std::nullopt;
    return v / static_cast<double>(kDealerPriceFactor);
}

void AskDealerPriceAddition() {
    // The stored addition is offered, so the user sees what is in force.
    QString text;
    if (const auto current = ReadDealerPriceAddition(DealerPriceFile()); current && std::isfinite(*current))
        text = QLocale::c().toString(*current, 'g', 15);
    for (;;) {
        const auto typed = Dialogs().InputText(GetMessage(322), GetMessage(323), text);
        if (!typed) return;
        text = *typed;
        const auto value = ParseDealerPercent(text);
        if (!value) {
            Dialogs().Message(GetMessage(324));
            continue;
        }
        if (*value < kLeastDealerPercent) {
            Dialogs().Message(QStringLiteral("The dealer price addition cannot be below %1 %: prices would "
                                             "become negative.")
                                  .arg(kLeastDealerPercent));
            continue;
        }
        if (!WriteDealerPriceAddition(DealerPriceFile(), *value))
            Dialogs().Message(QStringLiteral("File could not be written"));
        return;
    }
}

}  // namespace kesto
