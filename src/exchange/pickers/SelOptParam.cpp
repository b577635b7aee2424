/*
 * Sets up a CatalogPicker over Opt_Params with a single column that is shown, searched and
 * returned.
 */
#include "exchange/pickers/SelOptParam.h"

#include <QLineEdit>

namespace kesto {

TF_SelOptParam* F_SelOptParam = nullptr;

TF_SelOptParam::TF_SelOptParam(QWidget* parent)
    : CatalogPicker(parent, QStringLiteral("F_SelOptParam"), QStringLiteral("F_SelOptParam"),
                    QStringLiteral("SELECT OptNr FROM Opt_Params ORDER BY OptNr"), {"OptNr"}, {{0, QStringLiteral("OptNr")}}, 0) {
    // Numbers are matched as text by their beginning: "1" keeps 1, 10 and 12, but not 21.
    Edit1 = AddSearchBox(QStringLiteral("Label1"), QStringLiteral("Search"), QStringLiteral("Edit1"), 0);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
}

std::optional<QString> PickOptParam(QWidget* parent) { return PickFrom(F_SelOptParam, parent); }

}  // namespace kesto
