#include "catalog/engine/SetsEditor.h"

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Structures.h"

namespace kesto {

EditorSetup SetsEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("SETS");
    s.keyColumn = QStringLiteral("SETS_NR");
    s.cache = EditorCache::Sets;
    s.cacheMissingMessage = 200;
    return s;
}

void AttachSetHeaderCheck(RecordEditor& editor) {
    TableDataset& d = editor.Data();
    // The number of casement parts: the calculation reads it as a whole
    // number (and stops at any other text), a surface holds at most nine.
    d.SetValueRule(
        QStringLiteral("SETS_NUMCA"),
        [](const QVariant& v) {
            bool ok = false;
            const int n = v.toString().trimmed().toInt(&ok);
            return ok && n >= 0 && n <= kMaxCasementParts;
        },
        [&d](const QVariant& v) {
            const QString caption = d.FieldCaptionOf(QStringLiteral("SETS_NUMCA"));
            if (v.toString().trimmed().isEmpty()) return GetMessageOr(kMsgRowKeyNeedsValue, QStringLiteral("The field %1 needs a value; the record is not saved."))
                    .arg(caption);
            return RefusalMessage(kMsgValueNotAmongMeanings)
                .arg(v.toString(), caption, QStringLiteral("0 ... %1").arg(kMaxCasementParts));
        });
    // The flags: "Y" is yes, "N" (or nothing) no.
    for (const char* column : {"SETS_CAYN", "SETS_APYN", "SETS_KPYN", "SETS_MRYN"})
        AttachFixedMeanings(d, QLatin1String(column), {QStringLiteral("Y"), QStringLiteral("N")});
    // Inside or outside.
    AttachFixedMeanings(d, QStringLiteral("SETS_IA"), {QStringLiteral("I"), QStringLiteral("A")});
}

EditorSetup ProfilesEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("PROFILES");
    s.keyColumn = QStringLiteral("PROF_NR");
    s.cache = EditorCache::Profiles;
    s.cacheMissingMessage = 201;
    // Only the sizes of the material are never below zero: its widths on the
    // three levels (Int., Int.1, Int.2), its depth (Int.) and its moments of
    // inertia (an empty box reads as 0). The rest are additions and offsets
    // that count either way: AEx is added to a bar's length at each mitred end
    // and to a casement's width, AInt and the depth's AEx are compared
    // between the profiles of a corner, the widths Au-1 .. In-2 are additions
    // of the same kind, the depth's Ins and PNr pairs are offsets dX and dY
    // that move a point, and the deductions at a bar's ends (Diff-45,
    // Diff-90) shorten it.
    for (const char* column :
         {"PROF_BREITE_INT", "PROF_BREITE_INT1", "PROF_BREITE_INT2", "PROF_TIEFE_INT", "PROF_JXW", "PROF_JYW"}) {
        s.valueRules[QLatin1String(column)] = NotBelowZero();
        s.takesTexts[QLatin1String(column)] = NotBelowZeroText();
    }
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
