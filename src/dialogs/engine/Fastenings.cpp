/*
 * Turns the three typed lists into one value per part and then writes them to the position in
 * reverse order. CheckFastenings settles the distances first, because their number fixes how many
 * parts the joints and fixings must cover. ParseList reads each text, and Complete brings the two
 * later lists to that length, asking the user where values are lacking. ApplyFastenings expects
 * the lists of a check that returned true; after a refusal they may be only partly filled.
 */
#include "dialogs/engine/Fastenings.h"

#include <cmath>

#include "app/engine/Messages.h"
#include "model/Structures.h"

namespace kesto {

namespace {
// Sums typed to make up the height are compared within this much (mm).
constexpr double kHeightTolerance = 0.01;
// Message: the position keeps at most kMaxCurtainParts parts.
constexpr int kMsgTooManyParts = 3110;

bool ToNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// Completes `list` to `parts` values: one value applies to all parts, fewer
// values are completed with `fill` once the user agrees.
bool Complete(QList<double>& list, qsizetype parts, double fill, const QString& caption, int question,
              const std::function<bool(const QString&)>& confirm, MessageSink& messages) {
    if (list.size() > parts) {
        messages.Message(GetMessage(41) + caption);
        return false;
    }
    // A single value is spread before the test for a short list, so it needs no question: "5" for
    // three parts becomes 5, 5, 5.
    if (list.size() == 1) {
        list = QList<double>(parts, list[0]);
        return true;
    }
    if (list.size() < parts) {
        if (!confirm(GetMessage(238) + QStringLiteral(" '") + caption + QStringLiteral("'.") + GetMessage(question))) return false;
        while (list.size() < parts) list.append(fill);
    }
    return true;
}
}  // namespace

bool ParseList(QList<double>& list, const QString& text, double defaultValue) {
    list.clear();
    QString rest = text;
    while (!rest.isEmpty()) {
        // Each pass takes the item before the next slash: "100//50" gives 100, the default and 50.
        // An item of blanks alone is not empty here and fails as a number.
        const qsizetype p = rest.indexOf(QLatin1Char('/'));
        double value = defaultValue;
        if (p > 0) {
            if (!ToNumber(rest.left(p), value)) {
                list.clear();
                return false;
            }
            list.append(value);
            rest.remove(0, p + 1);
            if (rest.isEmpty()) list.append(defaultValue);
        } else if (p == 0) {
            list.append(defaultValue);
            rest.remove(0, 1);
            if (rest.isEmpty()) list.append(defaultValue);
        } else {
            if (!ToNumber(rest, value)) {
                list.clear();
                return false;
            }
            list.append(value);
            rest.clear();
        }
    }
    return true;
}

bool CheckFastenings(const FastenTexts& texts, const std::function<bool(const QString&)>& confirm,
                     FastenLists& out, MessageSink& messages) {
    out = FastenLists{};
    if (texts.Distances.trimmed().isEmpty()) return true;

    QList<double>& d = out.Distances;
    if (!ParseList(d, texts.Distances, 0.0)) {
        messages.Message(GetMessage(22) + texts.DistancesCaption);
        return false;
    }
    if (d.size() > kMaxCurtainParts) {
        messages.Message(texts.DistancesCaption + QStringLiteral(" : ") + GetMessage(kMsgTooManyParts));
        return false;
    }
    // A distance of 0, typed or left empty, stands for an equal share of the height that the
    // others leave. With height 3000, "1000//" reads as 1000, 0, 0 and becomes 1000, 1000, 1000.
    int zeros = 0;
    double sum = 0.0;
    for (double v : d) {
        if (v == 0.0)
            ++zeros;
        else
            sum += v;
    }
    double height = 0.0;
    // The result is not tested: a height that is no number counts as 0.
    ToNumber(texts.Height, height);
    if (zeros > 0) {
        if (sum > height + kHeightTolerance) {
            messages.Message(GetMessage(22) + texts.DistancesCaption + QStringLiteral(" : ") + GetMessage(39));
            return false;
        }
        for (double& v : d)
            if (v == 0.0) v = (height - sum) / zeros;
    } else if (std::fabs(sum - height) > kHeightTolerance) {
        messages.Message(GetMessage(22) + texts.DistancesCaption + QStringLiteral(" : ") + GetMessage(40));
        return false;
    }

    if (!ParseList(out.ExpansionJoints, texts.Joints, 0.0)) {
        messages.Message(GetMessage(22) + texts.JointsCaption);
        return false;
    }
    if (!Complete(out.ExpansionJoints, d.size(), 0.0, texts.JointsCaption, 239, confirm, messages)) return false;
    if (!ParseList(out.FixingCounts, texts.Fixings, 2.0)) {
        messages.Message(GetMessage(22) + texts.FixingsCaption);
        return false;
    }
    return Complete(out.FixingCounts, d.size(), 2.0, texts.FixingsCaption, 240, confirm, messages);
}

void ApplyFastenings(WDPosition& p, const FastenLists& lists, const FastenTexts& texts) {
    // Part i takes typed item n - i: "1000/2000" stores 2000 at index 0 and 1000 at index 1. With
    // two fixings each, index 0 gets 4 and index 1 gets 5. Empty lists give -1, and only the texts
    // are stored.
    const int n = int(std::min<qsizetype>(lists.Distances.size(), kMaxCurtainParts)) - 1;
    p.LastPartIndex = n;
    for (int i = 0; i <= n; ++i) {
        p.PartDimPrinderiList[size_t(i)] = lists.Distances[n - i];
        p.PartRostDilList[size_t(i)] = lists.ExpansionJoints.value(n - i, 0.0);
        p.PartPrindMontList[size_t(i)] = 2.0 * lists.FixingCounts.value(n - i, 2.0) + (i == n ? 1.0 : 0.0);
    }
    p.PartDimPrinderi = texts.Distances;
    p.PartRostDil = texts.Joints;
    p.PartPrindMont = texts.Fixings;
}

}  // namespace kesto
