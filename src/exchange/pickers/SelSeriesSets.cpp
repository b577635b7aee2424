/*
 * Sets up a CatalogPicker over the series names found in Series_Sets and returns the chosen name.
 */
#include "exchange/pickers/SelSeriesSets.h"

#include <QLineEdit>

namespace kesto {

TF_SelSeriesSets* F_SelSeriesSets = nullptr;

// DISTINCT lists a series once, however many rows it has; the key therefore stands for the series,
// not for one row.
TF_SelSeriesSets::TF_SelSeriesSets(QWidget* parent)
    : CatalogPicker(parent, QStringLiteral("F_SelSeriesSets"), QStringLiteral("F_SelSeriesSets"),
                    QStringLiteral("SELECT DISTINCT series FROM Series_Sets ORDER BY series"), {"series"}, {{0, QStringLiteral("Series")}}, 0) {
    Edit1 = AddSearchBox(QStringLiteral("Label1"), QStringLiteral("Search"), QStringLiteral("Edit1"), 0);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
}

std::optional<QString> PickSeriesSets(QWidget* parent) { return PickFrom(F_SelSeriesSets, parent); }

}  // namespace kesto
