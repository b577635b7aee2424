/*
 * Sets up a CatalogPicker over SETS that shows number and designation and returns the number.
 */
#include "exchange/pickers/SelSet.h"

#include <QLineEdit>

namespace kesto {

TF_SelSet* F_SelSet = nullptr;

TF_SelSet::TF_SelSet(QWidget* parent)
    : CatalogPicker(parent, QStringLiteral("F_SelSet"), QStringLiteral("Select Set"),
                    QStringLiteral("SELECT SETS_NR, SETS_DESIGNATION FROM SETS ORDER BY SETS_NR"), {"SETS_NR", "SETS_DESIGNATION"}, {{0, QStringLiteral("Set nr")}, {1, QStringLiteral("Designation")}}, 0) {
    // Query column 0 is SETS_NR: the search looks at the number alone, and the designation is only
    // there to read.
    Edit1 = AddSearchBox(QStringLiteral("Label1"), QStringLiteral("Search"), QStringLiteral("Edit1"), 0);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
}

std::optional<QString> PickSet(QWidget* parent) { return PickFrom(F_SelSet, parent); }

}  // namespace kesto
