#include "catalog/engine/SetsEditor.h"

#include "app/engine/CatalogCache.h"

namespace kesto {

EditorSetup SetsEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("SETS");
    s.keyColumn = QStringLiteral("SETS_NR");
    s.cache = EditorCache::Sets;
    s.cacheMissingMessage = 200;
    return s;
}

EditorSetup ProfilesEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("PROFILES");
    s.keyColumn = QStringLiteral("PROF_NR");
    s.cache = EditorCache::Profiles;
    s.cacheMissingMessage = 201;
    // The profile's widths and depths are measures of the profile itself,
    // and its static values moments of inertia: none is below zero (an empty
    // box reads as 0). The offsets dX and dY (Ins, PNr) and the deductions
    // at a bar's ends (Diff-45, Diff-90) shift a point or a length either
    // way, so they take any number.
    const auto notBelowZero = [](const QVariant& v) { return v.isNull() || v.toDouble() >= 0; };
    for (const char* column :
         {"PROF_BREITE_INT", "PROF_BREITE_INT1", "PROF_BREITE_INT2", "PROF_BREITE_AEX", "PROF_BREITE_AINT",
          "PROF_BREITE_AU1", "PROF_BREITE_AU2", "PROF_BREITE_IN1", "PROF_BREITE_IN2", "PROF_TIEFE_INT",
          "PROF_TIEFE_AEX", "PROF_TIEFE_AINT", "PROF_JXW", "PROF_JYW"})
        s.valueRules[QLatin1String(column)] = notBelowZero;
    return s;
}

QString SetLineColumn(int line, SetLinePart part) {
    static const char* const kParts[] = {"NUMBER", "PIECE", "LENGTH", "CONDITION"};
    return QStringLiteral("SETS_%1_%2")
        .arg(line + 1, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kParts[int(part)]));
}

int SetLineBoxAfterArrow(int box, bool up) {
    if (box < 0 || box >= kSetLines * kSetLineParts) return -1;
    const int target = up ? box - kSetLineParts : box + kSetLineParts;
    return target >= 0 && target < kSetLines * kSetLineParts ? target : -1;
}

}  // namespace kesto
