#pragma once
// Glass panes are items of item group 29 whose number is made of a name and a
// dimension: name + ".G" + dimension ("FLOAT4.G1000x2000"), or "G" + dimension
// when the pane has no name ("G33.1"). The pane's code (ITEM_COD_FABRICA) is
// its number up to the first ".".

#include <QString>
#include <QStringList>

namespace kesto {

inline constexpr const char* kGlassItemGroup = "29";

// The item number of a pane.
QString GlassItemNo(const QString& name, const QString& dimension);

// The name and dimension a number was made of. False for a number that was
// not made from them (then it is edited as it stands).
bool SplitGlassItemNo(const QString& itemNo, QString& name, QString& dimension);

// The code stored with a pane: its number up to the first ".".
QString GlassCode(const QString& itemNo);

// The columns the glass editor logs for a new pane and for a changed one.
const QStringList& GlassInsertColumns();
const QStringList& GlassUpdateColumns();

}  // namespace kesto
