/*
 * Builds the item numbers of glass panes, takes them apart again and lists the columns logged for
 * a new or changed pane.
 */
#include "catalog/engine/GlassItems.h"

namespace kesto {

QString GlassItemNo(const QString& name, const QString& dimension) {
    if (name.isEmpty()) return QStringLiteral("G") + dimension;
    return name + QStringLiteral(".G") + dimension;
}

bool SplitGlassItemNo(const QString& itemNo, QString& name, QString& dimension) {
    // The first ".G" is the cut, and one at position 0 is not accepted because the name would be
    // empty: "FLOAT4.G1000x2000" is cut at 6 into "FLOAT4" and "1000x2000".
    const qsizetype at = itemNo.indexOf(QStringLiteral(".G"));
    if (at > 0) {
        name = itemNo.left(at);
        dimension = itemNo.mid(at + 2);
        return true;
    }
    // "G" + a dimension that holds a "." (a pane without a name).
    if (itemNo.startsWith(QLatin1Char('G')) && itemNo.contains(QLatin1Char('.'))) {
        // "G33.1" ends here with the dimension "33.1". When neither form fits, both outputs keep
        // what the caller had in them.
        name.clear();
        dimension = itemNo.mid(1);
        return true;
    }
    return false;
}

QString GlassCode(const QString& itemNo) {
    const qsizetype dot = itemNo.indexOf(QLatin1Char('.'));
    return dot >= 0 ? itemNo.left(dot) : itemNo;
}

const QStringList& GlassInsertColumns() {
    static const QStringList c{QStringLiteral("item_no"),          QStringLiteral("item_matchcode"),
                               QStringLiteral("item_group"),       QStringLiteral("item_unit"),
                               QStringLiteral("item_designation"), QStringLiteral("item_cod_fabrica"),
                               QStringLiteral("item_weight"),      QStringLiteral("item_price_unit")};
    return c;
}

const QStringList& GlassUpdateColumns() {
    static const QStringList c{QStringLiteral("item_designation"), QStringLiteral("item_weight"),
                               QStringLiteral("item_price_unit"), QStringLiteral("item_cod_fabrica")};
    return c;
}

}  // namespace kesto
