/*
 * Sets up a CatalogPicker over the GEAM rows, sorted by series and glass, and returns the key of
 * the chosen one.
 */
#include "exchange/pickers/SelGlazingSet.h"

#include <QLineEdit>

namespace kesto {

TF_SelGlazingSet* F_SelGlazingSet = nullptr;

// The key is query column 3, ID_GEAM, which is read but has no grid column; the grid shows columns
// 0 to 2.
TF_SelGlazingSet::TF_SelGlazingSet(QWidget* parent)
    : CatalogPicker(parent, QStringLiteral("F_SelGlazingSet"), QStringLiteral("Select Glazing Set"),
                    QStringLiteral("SELECT SERIA, GEAM, BAGHETA, ID_GEAM FROM GEAM ORDER BY SERIA, GEAM, ID_GEAM"), {"SERIA", "GEAM", "BAGHETA", "ID_GEAM"}, {{0, QStringLiteral("Series")}, {1, QStringLiteral("Glass")}, {2, QStringLiteral("Glazing bead")}}, 3) {
    Edit1 = AddSearchBox(QStringLiteral("Label1"), QStringLiteral("Series:"), QStringLiteral("Edit1"), 0);
    Edit2 = AddSearchBox(QStringLiteral("Label2"), QStringLiteral("Glass:"), QStringLiteral("Edit2"), 1);
    // Both boxes run the same filter, which looks at both texts, so a row must match series and
    // glass.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
}

std::optional<QString> PickGlazingSet(QWidget* parent) { return PickFrom(F_SelGlazingSet, parent); }

}  // namespace kesto
