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
