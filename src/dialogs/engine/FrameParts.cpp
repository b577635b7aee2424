#include "dialogs/engine/FrameParts.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kesto {

namespace {
// At most this many parts are reversed (the grid's column capacity).
constexpr int kMaxParts = 100;
}  // namespace

QString ReversePartList(const QString& text, int nrCols) {
    if (text.isEmpty()) return QString();
    const int parts = std::clamp(nrCols - 1, 0, kMaxParts);
    QList<double> values(parts, 0.0);
    const QStringList entries = text.split(QLatin1Char('/'));
    for (int k = 0; k < parts && k < entries.size(); ++k) {
        bool ok = false;
        const double v = entries[k].trimmed().toDouble(&ok);
        values[k] = ok && std::isfinite(v) ? v : 0.0;
    }
    auto number = [](double v) { return QString::number(v, 'g', 15); };
    QString result;
    for (int k = parts - 1; k >= 1; --k)
        result += (values[k] == 0.0 ? QString() : number(values[k])) + QLatin1Char('/');
    if (parts > 0 && values[0] != 0.0) result += number(values[0]);
    // Entries past the last part describe no span; they stay after the parts
    // as typed, as an unmirrored list keeps them, so nothing typed is lost
    // and a second reversal gives the list back whole.
    if (entries.size() > parts) {
        const QStringList extra = entries.mid(parts);
        result += (parts > 0 ? QStringLiteral("/") : QString()) + extra.join(QLatin1Char('/'));
    }
    return result;
}

}  // namespace kesto
