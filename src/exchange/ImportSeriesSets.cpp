/*
 * Sets up the shared catalog group import for the Series_Sets table, with Series as the grouping
 * column.
 */
#include "exchange/ImportSeriesSets.h"

namespace kesto {

TF_ImportSeriesSets* F_ImportSeriesSets = nullptr;

TF_ImportSeriesSets::TF_ImportSeriesSets(QWidget* parent)
    : CatalogGroupImport(parent, QStringLiteral("F_ImportSeriesSets"), QStringLiteral("Import SeriesSets"), QStringLiteral("Series_Sets"), QStringLiteral("Series")) {}

}  // namespace kesto
