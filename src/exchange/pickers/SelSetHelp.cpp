/*
 * Sets up a CatalogPicker over the codes found in Set_Help and returns the chosen code.
 */
#include "exchange/pickers/SelSetHelp.h"

#include <QLineEdit>

namespace kesto {

TF_SelSetHelp* F_SelSetHelp = nullptr;

// Several rows may share a code; DISTINCT gives one line for them, so the key names the code, not
// a row.
TF_SelSetHelp::TF_SelSetHelp(QWidget* parent)
    : CatalogPicker(parent, QStringLiteral("F_SelSetHelp"), QStringLiteral("Select Set-Help"),
                    QStringLiteral("SELECT DISTINCT code FROM Set_Help ORDER BY code"), {"code"}, {{0, QStringLiteral("Code")}}, 0) {
    Edit1 = AddSearchBox(QStringLiteral("Label1"), QStringLiteral("Select"), QStringLiteral("Edit1"), 0);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
}

std::optional<QString> PickSetHelp(QWidget* parent) { return PickFrom(F_SelSetHelp, parent); }

}  // namespace kesto
